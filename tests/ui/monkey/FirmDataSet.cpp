/*
 * Builds the random-input test's data folder by driving the payroll windows through their test
 * fixture, then filling fixed assets and stock into the same files on that run. FirmBooks::make
 * runs every step in a fixed order and copies the finished data folder under the target.
 * SetPassword opens one record file on its own, rewrites a single field of one record and closes
 * it; ResetPasswords uses it to put the known password's field text into five records.
 */
#include "FirmDataSet.h"

#include "assets/AssetCard.h"
#include "assets/AssetFile.h"
#include "inventory/FirmStock.h"
#include "inventory/StockProcessing.h"
#include "payroll/WindowFixture.h"
#include "store/PasswordField.h"
#include "ui/qt/FirmLedger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vz::test::monkey {

namespace {

using namespace store;

// The payroll month entered through the program's windows, as its screens'
// tests enter it, then the other books filled in on the same run.
class FirmBooks : public payroll::testing::PayrollWindow {
 public:
  // Overridden empty so the fixture can be built and used outside a test run; make() calls SetUp
  // itself.
  void TestBody() override {}
  void make(const QString& target);

 private:
  void addAssets();
  void addStock();
};

void FirmBooks::addAssets() {
  RecordFiles& f = files();
  assets::test::AddFirmTables(f, st());
  const assets::test::FirmCard cards[] = {
      {u"FW001", u"办公楼", 1860000, 2005, 6, 1, 30, 1, 3}, {u"JX001", u"塔式起重机", 385000, 2009, 4, 3, 10, 2, 2},
      {u"JX002", u"混凝土搅拌机", 46800, 2008, 9, 2, 8, 2, 2}, {u"JX004", u"钢筋切断机", 8600, 2004, 2, 1, 5, 2, 2},
      {u"YS001", u"自卸汽车", 268000, 2009, 3, 2, 8, 3, 2},  {u"BG002", u"计算机", 6200, 2006, 5, 1, 4, 4, 3},
  };
  assets::test::AddFirmCards(f, st(), cards);
}

void FirmBooks::addStock() {
  inventory::testing::FillFirmStock(s());
  // Purchases (kind 1), a sale to the shop (kind 4, department 5) and issues
  // to the first project (kind 6, department 3).
  auto line = [](int kind, int day, const char* number, const char* code, double qty, double price, int dept) {
    InventoryDocumentLine l;
    l.documentKind = static_cast<int16_t>(kind);
    l.documentDay = static_cast<int16_t>(day);
    // Document numbers are padded on the left to six characters, so "R001" is stored as "  R001".
    l.documentNumber = QString::fromLatin1(number).rightJustified(6, u' ');
    l.itemCode = inventory::ItemCodeField(QString::fromLatin1(code));
    l.quantity = qty;
    l.unitPrice = price;
    l.departmentNumber = static_cast<int16_t>(dept);
    return l;
  };
  inventory::StockBook book(files(), st());
  // Per item: 1001 gets 40 in and 12.5 issued, 1009 gets 120 in and 20 sold, 1013 gets 300 in and
  // 80 issued; issues carry a price of 0, and RunProcessing then works through these lines.
  book.appendLines({line(1, 2, "R001", "1001", 40, 3850, 0), line(1, 2, "R001", "1009", 120, 410, 0),
                    line(1, 9, "R002", "1013", 300, 96, 0), line(4, 16, "S001", "1009", 20, 460, 5),
                    line(6, 18, "L001", "1001", 12.5, 0, 3), line(6, 22, "L002", "1013", 80, 0, 3)});
  inventory::RunProcessing(files(), st());
}

// Recurses into subfolders; QFile::copy leaves a target file that already exists untouched.
void CopyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString target = to + u'/' + fi.fileName();
    if (fi.isDir()) CopyFolder(fi.absoluteFilePath(), target);
    else QFile::copy(fi.absoluteFilePath(), target);
  }
}

void FirmBooks::make(const QString& target) {
  // SetUp runs first because no test runner calls it here. Passwords are reset before the copy, so
  // the copied folder holds the known password.
  SetUp();
  st().companyName = QStringLiteral("华建第三工程有限公司");
  unlock();
  enterCalculatedMonth();
  addAssets();
  addStock();
  run.reset();  // the program ends; the ledger's month is written after it
  WriteFirmMonth();
  ResetPasswords();
  CopyFolder(QDir::current().absoluteFilePath(DataFolder()), target + u'/' + DataFolder());
}

// Reads the record, replaces only the field given as a pointer to member, and writes the whole
// record back to the same number.
template <class R>
void SetPassword(FileNo id, const char* file, int recNo, QString R::*field, const QString& text) {
  RecordFiles f;
  f.open<R>(id, DataPath(QString::fromLatin1(file)));
  R rec = f.read<R>(id, recNo);
  rec.*field = text;
  f.write(id, recNo, rec);
  f.closeAll();
}

}  // namespace

void MakeFirmDataSet(const QString& workFolder) {
  FirmBooks books;
  books.make(workFolder);
}

void ResetPasswords() {
  const QString p = PasswordFieldText(KnownPassword());
  SetPassword(FileSystemRecords, SystemFileName, 1, &SystemRecord::password, p);  // login
  SetPassword(FileSystemRecords, SystemFileName, 2, &SystemRecord::password, p);  // audit and closing
  SetPassword(FileAssetMonths, AssetMonthsFileName, 1, &AssetMonthRecord::adminPassword, p);
  SetPassword(FileInventoryMonths, InventoryMonthsFileName, 1, &InventoryMonthRecord::adminPassword, p);
  SetPassword(FilePayrollMonths, PayrollMonthsFileName, 1, &PayrollMonthRecord::textValue, p);
}

}  // namespace vz::test::monkey
