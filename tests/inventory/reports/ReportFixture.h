#pragma once
// Stock books for the report window's tests, written record by record
// through the store as processing and the month-end leave them: lpfs with
// one record a month, and for each month CHM (items, then the totals
// record), CHD (lines with their code and date links) and CHB (categories
// and departments with their sums). The book is then opened on one month
// as the main window opens it.

#include <gtest/gtest.h>

#include "inventory/StockFiles.h"
#include "inventory/reports/ReportData.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vz::inventory::testing {

using store::InventoryDocumentLine;
using store::InventoryGroupRecord;
using store::InventoryItemRecord;

inline InventoryItemRecord Item(const QString& code, const QString& name, double openingQty = 0,
                                double openingAmount = 0) {
  InventoryItemRecord r;
  r.itemCode = ItemCodeField(code);
  r.itemName = name;
  r.specification = QStringLiteral("Φ12");
  r.unit = QStringLiteral("吨");
  r.openingQty = openingQty;
  r.openingAmount = openingAmount;
  r.countedQty = -0.111;
  return r;
}

inline InventoryDocumentLine Line(int kind, int day, const QString& number, const QString& code, double qty,
                                  double price, double unitCost = 0, int dept = 0) {
  InventoryDocumentLine l;
  l.documentKind = static_cast<int16_t>(kind);
  l.documentDay = static_cast<int16_t>(day);
  l.documentNumber = number.rightJustified(6, u' ');
  l.itemCode = ItemCodeField(code);
  l.quantity = qty;
  l.unitPrice = price;
  l.unitCost = unitCost;
  l.departmentNumber = static_cast<int16_t>(dept);
  return l;
}

struct StockMonth {
  int year = 2010, month = 3;
  std::vector<InventoryItemRecord> items;
  InventoryItemRecord totals;
  std::vector<InventoryDocumentLine> lines;
  // Category i, issuing department i and sales department i share record i;
  // record categories + 1 holds the sums of the items in no category.
  std::vector<InventoryGroupRecord> groups;
  int categories = 0, issueDepts = 0, salesDepts = 0;
  bool purged = false;  // the lpfs counters 0
  bool keepLinks = false;  // the links as the test set them
};

// Code links and date links as processing writes them.
inline void LinkMonth(StockMonth& m) {
  if (!m.keepLinks) {
    for (auto& l : m.lines) l.lineRecordNumber = l.dateOrderRecord = 0;
    const auto byCode = LineCodeOrder(m.lines);
    for (size_t i = 0; i < byCode.size(); ++i) m.lines[i].lineRecordNumber = static_cast<int16_t>(byCode[i]);
    const auto byDate = LineDateOrder(m.lines, m.month);
    for (size_t i = 0; i < byDate.size(); ++i) m.lines[i].dateOrderRecord = static_cast<int16_t>(byDate[i]);
    std::vector<int> items(m.items.size());
    for (size_t i = 0; i < items.size(); ++i) items[i] = static_cast<int>(i) + 1;
    std::stable_sort(items.begin(), items.end(), [&](int a, int b) {
      return CodeLess(m.items[static_cast<size_t>(a - 1)].itemCode, m.items[static_cast<size_t>(b - 1)].itemCode);
    });
    for (size_t i = 0; i < items.size(); ++i) m.items[i].sortPosition = static_cast<int16_t>(items[i]);
  }
}

// Writes the months (lpfs records 1, 2, ...) and opens the book on month
// `open` (1-based); the latest month is the last one. `due`: processing of
// the latest month is due.
inline void WriteBook(Session& s, std::vector<StockMonth> months, int open, bool due = false) {
  using namespace store;
  s.files.closeAll();
  if (!QDir(DataFolder()).exists()) s.files.createFolder(DataFolder());
  s.files.open<InventoryMonthRecord>(FileInventoryMonths, DataPath(InventoryMonthsFileName));
  for (size_t k = 0; k < months.size(); ++k) {
    StockMonth& m = months[k];
    LinkMonth(m);
    InventoryMonthRecord rec;
    rec.periodYear = static_cast<int16_t>(m.year);
    rec.periodMonth = static_cast<int16_t>(m.month);
    rec.adminPassword = QStringLiteral("      ");
    rec.itemNextRecord = m.purged ? 0 : static_cast<int16_t>(m.items.size() + 1);
    rec.documentNextRecord = m.purged ? 0 : static_cast<int16_t>(m.lines.size() + 1);
    if (k == 0) rec.controlValue = static_cast<int16_t>(months.size());
    if (k == 1) rec.controlValue = due ? -1 : 0;
    s.files.write(FileInventoryMonths, static_cast<int>(k) + 1, rec);
    if (m.purged) continue;
    s.files.open<InventoryItemRecord>(FileTempNext, MonthFilePath(StemInventoryItems, m.year, m.month));
    int r = 1;
    for (const auto& item : m.items) s.files.write(FileTempNext, r++, item);
    s.files.write(FileTempNext, r, m.totals);
    s.files.close(FileTempNext);
    s.files.open<InventoryDocumentLine>(FileTempNext, MonthFilePath(StemInventoryDocuments, m.year, m.month));
    r = 1;
    for (const auto& l : m.lines) s.files.write(FileTempNext, r++, l);
    s.files.close(FileTempNext);
    s.files.open<InventoryGroupRecord>(FileTempNext, MonthFilePath(StemInventoryGroups, m.year, m.month));
    std::vector<InventoryGroupRecord> groups = m.groups;
    if (groups.empty()) groups.resize(1);
    groups[0].categoryNextRecord = static_cast<int16_t>(m.categories + 1);
    groups[0].issueDeptNextRecord = static_cast<int16_t>(m.issueDepts + 1);
    groups[0].salesDeptNextRecord = static_cast<int16_t>(m.salesDepts + 1);
    r = 1;
    for (const auto& g : groups) s.files.write(FileTempNext, r++, g);
    s.files.close(FileTempNext);
  }
  if (months.size() == 1) {
    auto rec2 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2);
    rec2.controlValue = due ? -1 : 0;
    s.files.write(FileInventoryMonths, 2, rec2);
  }
  s.st.invMonthIndex = open;
  s.st.invLatestMonthIndex = static_cast<int>(months.size());
  s.st.monthsToLatest = static_cast<int>(months.size()) - open;
  s.st.companyName = QStringLiteral("测试建筑公司    ");
  OpenInventoryFiles(s.st, s.files);
}

// Every file of the data folder with its bytes.
inline std::map<QString, QByteArray> DataFiles() {
  std::map<QString, QByteArray> out;
  for (const QString& name : QDir(store::DataFolder()).entryList(QDir::Files)) {
    QFile f(store::DataPath(name));
    if (f.open(QIODevice::ReadOnly)) out[name] = f.readAll();
  }
  return out;
}

// A processed March 2010: three categories (item 9001 in none), two sales
// and two issuing departments, lines of every kind.
StockMonth ProcessedMarch();

}  // namespace vz::inventory::testing
