#pragma once
// A stock book in its first month (March 2010): lpfs with records 1 and 2,
// CHM, CHD and CHB open as the main window leaves them; helpers to put items
// and lines in, to restart the book from its files, and to copy and restore
// the data folder around a fault run.

#include <gtest/gtest.h>

#include "inventory/GroupLists.h"
#include "inventory/StockFiles.h"
#include "inventory/StockProcessing.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/FaultyFileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/StoreError.h"
#include "support/StopPoints.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vz::inventory::testing {

// Opens the inventory book as the main window does: lpfs record 1 names the
// current month record; record 2's controlValue is the processing flag.
inline void OpenStockBook(Session& s) {
  s.files.open<store::InventoryMonthRecord>(store::FileInventoryMonths,
                                            store::DataPath(store::InventoryMonthsFileName));
  const auto rec1 = s.files.read<store::InventoryMonthRecord>(store::FileInventoryMonths, 1);
  s.st.invMonthIndex = s.st.invLatestMonthIndex = rec1.controlValue;
  s.st.invProcessingPending =
      s.files.read<store::InventoryMonthRecord>(store::FileInventoryMonths, 2).controlValue;
  store::OpenInventoryFiles(s.st, s.files);
}

// A new data folder with the first stock month, March 2010, and the book open.
inline void CreateFirstStockMonth(Session& s, const QString& company = QStringLiteral("测试建筑公司")) {
  if (!QDir(store::DataFolder()).exists()) s.files.createFolder(store::DataFolder());
  s.st.companyName = company;
  s.files.open<store::InventoryMonthRecord>(store::FileInventoryMonths,
                                            store::DataPath(store::InventoryMonthsFileName));
  store::InventoryMonthRecord rec1;
  rec1.periodYear = 2010;
  rec1.periodMonth = 3;
  rec1.adminPassword = QStringLiteral("      ");
  rec1.controlValue = 1;
  s.files.write(store::FileInventoryMonths, 1, rec1);
  s.files.close(store::FileInventoryMonths);
  OpenStockBook(s);
}

// Closes every file and opens the book again from what the files hold, as a
// new start of the program would.
inline void RestartStockBook(Session& s) {
  s.files.closeAll();
  s.st = store::SharedState{};
  OpenStockBook(s);
}

// Every file of the data folder by name, for copies and comparisons.
inline std::map<QString, QByteArray> DataFiles() {
  std::map<QString, QByteArray> out;
  for (const QString& name : QDir(store::DataFolder()).entryList(QDir::Files)) {
    QFile f(store::DataPath(name));
    if (f.open(QIODevice::ReadOnly)) out[name] = f.readAll();
  }
  return out;
}
inline void RestoreDataFiles(const std::map<QString, QByteArray>& files) {
  QDir(store::DataFolder()).removeRecursively();
  QDir().mkdir(store::DataFolder());
  for (const auto& [name, bytes] : files) {
    QFile f(store::DataPath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }
}

inline ItemFields Item(const QString& code, const QString& name = QStringLiteral("钢筋"),
                       double price = 0) {
  return {code, name, QStringLiteral("Φ12"), QStringLiteral("吨"), price};
}

// The live codes of CHM in record order, trimmed.
inline QStringList LiveCodes(Session& s) {
  StockBook book(s.files, s.st);
  QStringList out;
  for (int r = 1; r <= book.itemCount(); ++r) {
    const QString c = book.item(r).itemCode.trimmed();
    if (!c.isEmpty()) out << c;
  }
  return out;
}

// A document line of a kind for an item code, appended at the counter.
inline void AppendLine(Session& s, int kind, const QString& code, double qty, double price,
                       const QString& number = QStringLiteral("     1")) {
  store::InventoryDocumentLine l;
  l.documentKind = static_cast<int16_t>(kind);
  l.documentMonth = 3;
  l.documentDay = 5;
  l.documentNumber = number;
  l.itemCode = ItemCodeField(code);
  l.quantity = qty;
  l.unitPrice = price;
  const int r = s.st.invDocLineNextRec;
  l.lineRecordNumber = static_cast<int16_t>(r);
  s.files.write(store::FileInventoryDocuments, r, l);
  StockBook(s.files, s.st).storeDocumentCounter(r + 1);
}

// A line of the month as processing reads it; each is its own document,
// numbered by its record.
struct StockLine {
  int kind;
  const char* code;
  double qty, price, extra = 0;
  int day = 5, dept = 0;
};

// The lines appended at the counter, dated in the stock month.
inline void AppendLines(Session& s, const std::vector<StockLine>& lines) {
  int r = s.st.invDocLineNextRec;
  for (const StockLine& l : lines) {
    store::InventoryDocumentLine d;
    d.documentKind = static_cast<int16_t>(l.kind);
    d.documentMonth = static_cast<int16_t>(s.st.invMonth);
    d.documentDay = static_cast<int16_t>(l.day);
    d.documentNumber = QStringLiteral("%1").arg(r, 6);
    d.itemCode = ItemCodeField(QString::fromLatin1(l.code));
    d.quantity = l.qty;
    d.unitPrice = l.price;
    d.extraAmount = l.extra;
    d.departmentNumber = static_cast<int16_t>(l.dept);
    d.lineRecordNumber = static_cast<int16_t>(r);
    s.files.write(store::FileInventoryDocuments, r++, d);
  }
  StockBook(s.files, s.st).storeDocumentCounter(r);
}

// A category of CHB with its code range, and a department with its sums
// of the months before.
inline GroupEntry Category(int number, const QString& name, const QString& first, const QString& last) {
  GroupEntry e;
  e.number = number;
  e.name = name;
  e.firstCode = CategoryCodeField(first);
  e.lastCode = CategoryCodeField(last);
  return e;
}
inline GroupEntry Department(int number, const QString& name, double priorAmount = 0, double priorCost = 0) {
  GroupEntry e;
  e.number = number;
  e.name = name;
  e.priorAmount = priorAmount;
  e.priorCost = priorCost;
  return e;
}

// A month as the processing and the month-end find it: the items, the
// month's lines, the categories and departments (a list left empty is not
// written), and processing due.
struct StockMonthSpec {
  std::vector<ItemFields> items;
  std::vector<StockLine> lines;
  std::vector<GroupEntry> categories, issueDepartments, salesDepartments;
};
inline void PutStockMonth(Session& s, const StockMonthSpec& m) {
  StockBook book(s.files, s.st);
  for (const ItemFields& item : m.items) book.addItem(item);
  AppendLines(s, m.lines);
  GroupFile chb(s.files, s.st);
  const std::pair<GroupKind, const std::vector<GroupEntry>*> lists[] = {
      {GroupKind::Categories, &m.categories},
      {GroupKind::IssueDepartments, &m.issueDepartments},
      {GroupKind::SalesDepartments, &m.salesDepartments}};
  for (const auto& [kind, list] : lists)
    if (!list->empty()) chb.save(kind, *list);
  book.setProcessingDue(true);
}

// A stock book in its first month, for the runs over the whole month
// (processing, month-end).
class StockMonthTest : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
  void SetUp() override { CreateFirstStockMonth(s); }

  // For each kind of fault and call 1, 2, ...: the data folder as it is now,
  // `change` run on it with the fault at that call, then `check` on a fresh
  // start. Records and returns the stop points of each kind.
  std::vector<int> stopAtEveryCall(const std::function<void(Session&)>& change,
                                   const std::function<void(Session&)>& check) {
    s.files.closeAll();
    const auto before = DataFiles();
    std::vector<int> stops;
    for (const test::StopKind& kind : test::kEveryStopKind) {
      stops.push_back(test::ForEachStop({kind}, [&](test::StopKind k, int n) {
        RestoreDataFiles(before);
        store::FaultyFileLayer layer;
        bool fired = false;
        {
          ui::ScriptedDialogs d;
          common::RecordingPrintTarget p;
          Session run(d, p, layer);
          OpenStockBook(run);
          fired = test::RunStoppedAt(layer, n, k, [&] { change(run); });
        }
        ui::ScriptedDialogs d;
        common::RecordingPrintTarget p;
        Session after(d, p);
        OpenStockBook(after);
        check(after);
        return fired;
      }));
      RecordProperty("stops_mode_" + std::to_string(static_cast<int>(kind.mode)), stops.back());
    }
    return stops;
  }
};

}  // namespace vz::inventory::testing
