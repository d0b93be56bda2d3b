#pragma once
// Shared steps of the main-window panel tests: a logged-in run on a new data
// set, the lbfs fields the panels read and write, and prepared folders of
// several months written through the store.

#include "ShellFixture.h"
#include "support/MonthRecords.h"

#include "store/Gbk.h"
#include "store/MenuCodes.h"
#include "store/PasswordField.h"

#include <QStringList>

namespace vz::test {

class PanelsTest : public ShellTest {
 protected:
  shell::qvz2& main() { return run->main(); }
  store::SharedState& st() { return run->s.st; }
  store::RecordFiles& files() { return run->s.files; }
  ui::ScriptedDialogs& dialogs() { return run->dialogs; }

  // Logs in on a fresh folder and starts March 2010.
  void startNewDataSet(const QString& reply = QStringLiteral("2010.03")) {
    run->startAndLogIn();
    run->startDataSet(reply);
    ASSERT_EQ(st().acctMonthIndex, 1);
  }

  store::SystemRecord lbfs(int n) {
    return files().read<store::SystemRecord>(store::FileSystemRecords, n);
  }
  void setLbfs(int n, const store::SystemRecord& r) { files().write(store::FileSystemRecords, n, r); }
  // The 6 bytes of a password field of lbfs as they are on disk.
  QByteArray storedPassword(int record) {
    return FileBytes(Data("lbfs")).mid((record - 1) * store::SystemRecord::kLength + 28, 6);
  }
  void setPassword(int record, const QString& password) {
    store::SystemRecord r = lbfs(record);
    r.password = store::PasswordFieldText(password);
    setLbfs(record, r);
  }
  // 初始设置/企业名称: the box emptied, `name` typed, Enter.
  void nameCompany(const QString& name) {
    run->pick("cd151");
    ASSERT_TRUE(main().bq1.visible());
    ui::user::clear(main().bq3);
    if (!name.isEmpty()) ui::user::type(main().bq3, name);
    ui::user::pressKey(main().bq3, ui::Key::Return);
  }
};

// Panel tests that each begin logged in on a new data set of March 2010.
class NewDataSetPanelsTest : public PanelsTest {
 protected:
  void SetUp() override { startNewDataSet(); }
};

// A folder of `months` ledger months from January of `startYear`, with every
// book at its latest month (the last), as carry-forwards leave it. Each
// month's files carry a marker naming the month, so a test can see which
// month's file is open under a number. Per month: one account, two voucher
// lines (the last month none), one asset, one stock item, one payroll entry.
inline QString MonthMark(int year, int month) {
  return QString::number(year) + QLatin1Char('.') + QString::number(month);
}

struct PreparedMonth {
  int year, month;
};

inline PreparedMonth MonthOfRecord(int startYear, int startMonth, int record) {
  const int k = startMonth - 1 + record - 1;
  return {startYear + k / 12, k % 12 + 1};
}

inline void PrepareFolder(int startYear, int startMonth, int months) {
  using namespace store;
  MakeDataFolder();
  RecordFiles f;
  f.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  f.open<AssetMonthRecord>(FileAssetMonths, DataPath(AssetMonthsFileName));
  f.open<InventoryMonthRecord>(FileInventoryMonths, DataPath(InventoryMonthsFileName));
  f.open<PayrollMonthRecord>(FilePayrollMonths, DataPath(PayrollMonthsFileName));
  for (int r = 1; r <= months; ++r) {
    const PreparedMonth m = MonthOfRecord(startYear, startMonth, r);
    const bool latest = r == months;

    SystemRecord s = f.read<SystemRecord>(FileSystemRecords, r);
    SetPeriod(s, m.year, m.month);
    s.accountNextRecord = 2;
    s.voucherNextRecord = latest ? 0 : 3;
    f.write(FileSystemRecords, r, s);
    AssetMonthRecord a = f.read<AssetMonthRecord>(FileAssetMonths, r);
    SetPeriod(a, m.year, m.month);
    a.assetNextRecord = 2;
    a.categoryNextRecord = 1;
    a.departmentNextRecord = 1;
    f.write(FileAssetMonths, r, a);
    InventoryMonthRecord i = f.read<InventoryMonthRecord>(FileInventoryMonths, r);
    SetPeriod(i, m.year, m.month);
    i.itemNextRecord = 2;
    i.documentNextRecord = 1;
    f.write(FileInventoryMonths, r, i);
    PayrollMonthRecord p = f.read<PayrollMonthRecord>(FilePayrollMonths, r);
    SetPeriod(p, m.year, m.month);
    p.entryNextRecord = 2;
    f.write(FilePayrollMonths, r, p);

    const QString mark = MonthMark(m.year, m.month);
    AccountRecord acc;
    acc.accountCode = QStringLiteral("1001");
    acc.accountName = mark;
    WriteRecord(MonthFilePath(StemAccounts, m.year, m.month), 1, acc);
    if (!latest) {
      VoucherLine line;
      line.summary = mark;
      WriteRecord(MonthFilePath(StemVouchers, m.year, m.month), 1, line);
      WriteRecord(MonthFilePath(StemVouchers, m.year, m.month), 2, line);
    }
    StatementRow row;
    row.leftCaption = mark;
    WriteRecord(MonthFilePath(StemStatementRows, m.year, m.month), 1, row);
    ManagementRecord hg;
    hg.unitCode = QStringLiteral("U1");
    hg.unitNextRecord = 2;
    WriteRecord(MonthFilePath(StemManagement, m.year, m.month), 1, hg);
    AssetRecord asset;
    asset.assetCode = mark;
    WriteRecord(MonthFilePath(StemAssets, m.year, m.month), 1, asset);
    InventoryItemRecord item;
    item.itemCode = mark;
    WriteRecord(MonthFilePath(StemInventoryItems, m.year, m.month), 1, item);
    InventoryGroupRecord groups;
    groups.categoryNextRecord = 2;
    groups.categoryName = mark;
    WriteRecord(MonthFilePath(StemInventoryGroups, m.year, m.month), 1, groups);
    PayrollRecord entry;
    entry.entryCode = QStringLiteral("01");
    entry.entryName = mark;
    WriteRecord(MonthFilePath(StemPayroll, m.year, m.month), 1, entry);
  }
  SystemRecord s1 = f.read<SystemRecord>(FileSystemRecords, 1);
  s1.settingValue = static_cast<int16_t>(months);
  s1.password = QStringLiteral("      ");
  f.write(FileSystemRecords, 1, s1);
  SystemRecord s2 = f.read<SystemRecord>(FileSystemRecords, 2);
  s2.password = QStringLiteral("      ");
  f.write(FileSystemRecords, 2, s2);
  AssetMonthRecord a1 = f.read<AssetMonthRecord>(FileAssetMonths, 1);
  a1.currentMonthRecord = static_cast<int16_t>(months);
  f.write(FileAssetMonths, 1, a1);
  InventoryMonthRecord i1 = f.read<InventoryMonthRecord>(FileInventoryMonths, 1);
  i1.controlValue = static_cast<int16_t>(months);
  f.write(FileInventoryMonths, 1, i1);
  InventoryMonthRecord i2 = f.read<InventoryMonthRecord>(FileInventoryMonths, 2);
  i2.controlValue = -1;  // data changed since the last processing
  f.write(FileInventoryMonths, 2, i2);
  PayrollMonthRecord p1 = f.read<PayrollMonthRecord>(FilePayrollMonths, 1);
  p1.controlValue = static_cast<int16_t>(months);
  f.write(FilePayrollMonths, 1, p1);
  PayrollMonthRecord p2 = f.read<PayrollMonthRecord>(FilePayrollMonths, 2);
  p2.controlValue = -1;  // calculation due
  f.write(FilePayrollMonths, 2, p2);
  f.closeAll();
}

// The marker of the month whose file is open under a number.
inline QString OpenAccountsMonth(store::RecordFiles& f) {
  return f.read<store::AccountRecord>(store::FileAccounts, 1).accountName.trimmed();
}

}  // namespace vz::test
