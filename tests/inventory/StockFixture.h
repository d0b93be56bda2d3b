#pragma once
// A stock book in its first month (March 2010): lpfs with records 1 and 2,
// CHM, CHD and CHB open as the main window leaves them; helpers to put items
// and lines in, to restart the book from its files, and to copy and restore
// the data folder around a fault run.

#include <gtest/gtest.h>

#include "inventory/StockFiles.h"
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

}  // namespace vz::inventory::testing
