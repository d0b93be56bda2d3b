#include "shell/MonthSelection.h"

#include "store/MenuCodes.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "ui/Dialogs.h"

#include <cstdlib>

namespace vz::shell {
namespace {

using namespace store;

int OrOne(int counter) { return counter == 0 ? 1 : counter; }

void DeleteIfExists(RecordFiles& files, const QString& path) {
  if (!path.isEmpty() && files.fileExists(path)) files.deleteFile(path);
}

// Reads month record n of a book's month table: year, month and the counter
// that is 0 for a purged month.
struct MonthFields {
  int year, month, purgeCounter;
};

MonthFields ReadMonth(Book book, const RecordFiles& files, int n) {
  switch (book) {
    case Book::Accounting: {
      auto r = files.read<SystemRecord>(FileSystemRecords, n);
      return {r.periodYear, r.periodMonth, r.accountNextRecord};
    }
    case Book::Assets: {
      auto r = files.read<AssetMonthRecord>(FileAssetMonths, n);
      return {r.periodYear, r.periodMonth, r.assetNextRecord};
    }
    case Book::Inventory: {
      auto r = files.read<InventoryMonthRecord>(FileInventoryMonths, n);
      return {r.periodYear, r.periodMonth, r.itemNextRecord};
    }
    case Book::Payroll: {
      auto r = files.read<PayrollMonthRecord>(FilePayrollMonths, n);
      return {r.periodYear, r.periodMonth, r.entryNextRecord};
    }
  }
  return {0, 0, 0};
}

void SelectAccountingMonth(const MonthEntry& e, SharedState& st, RecordFiles& files,
                           ui::Dialogs& dialogs) {
  st.acctYear = e.year;
  st.acctMonth = e.month;
  st.acctViewingPast = 0;
  st.continuousPrint = 0;
  st.acctMonthIndex = e.record;
  st.monthsToLatest = st.acctLatestMonthIndex - e.record;

  files.close(FileAccounts);
  files.close(FileVouchers);
  files.close(FileStatementRows);
  files.close(FileManagement);
  // The month being left keeps no empty voucher or management file.
  if (st.voucherLineNextRec == 1) DeleteIfExists(files, st.voucherFilePath);
  if (st.mgmtItemNextRec == 1 && st.mgmtUnitNextRec == 1) DeleteIfExists(files, st.mgmtFilePath);

  st.accountFilePath = MonthFilePath(StemAccounts, st.acctYear, st.acctMonth);
  st.voucherFilePath = MonthFilePath(StemVouchers, st.acctYear, st.acctMonth);
  st.statementFilePath = MonthFilePath(StemStatementRows, st.acctYear, st.acctMonth);
  st.mgmtFilePath = MonthFilePath(StemManagement, st.acctYear, st.acctMonth);
  files.open<AccountRecord>(FileAccounts, st.accountFilePath);
  files.open<VoucherLine>(FileVouchers, st.voucherFilePath);
  files.open<StatementRow>(FileStatementRows, st.statementFilePath);
  files.open<ManagementRecord>(FileManagement, st.mgmtFilePath);

  auto month = files.read<SystemRecord>(FileSystemRecords, e.record);
  st.accountNextRec = OrOne(month.accountNextRecord);
  st.voucherLineNextRec = OrOne(month.voucherNextRecord);
  auto hg = files.read<ManagementRecord>(FileManagement, 1);
  st.mgmtItemNextRec = OrOne(hg.itemNextRecord);
  st.mgmtUnitNextRec = OrOne(hg.unitNextRecord);

  if (e.record != st.acctLatestMonthIndex) {
    if (st.acctMonth != 12 &&
        dialogs.confirm(QStringLiteral("明细账日记账是否连续查询打印此后月份？"),
                        QStringLiteral("会计账务"), ui::MsgButtons::YesNo, 1))
      st.continuousPrint = ContinuousAccountLedgers;
    st.acctViewingPast = -1;
  }
}

void SelectAssetMonth(const MonthEntry& e, SharedState& st, RecordFiles& files) {
  st.assetYear = e.year;
  st.assetMonth = e.month;
  st.assetViewingPast = 0;
  st.assetMonthIndex = e.record;
  files.close(FileAssets);
  auto month = files.read<AssetMonthRecord>(FileAssetMonths, e.record);
  st.assetFilePath = MonthFilePath(StemAssets, st.assetYear, st.assetMonth);
  files.open<AssetRecord>(FileAssets, st.assetFilePath);
  st.assetNextRec = OrOne(month.assetNextRecord);
  st.assetCategoryNextRec = OrOne(month.categoryNextRecord);
  st.assetDeptNextRec = OrOne(month.departmentNextRecord);
  if (e.record != st.assetLatestMonthIndex) st.assetViewingPast = -1;
}

void SelectInventoryMonth(const MonthEntry& e, SharedState& st, RecordFiles& files,
                          ui::Dialogs& dialogs) {
  st.invYear = e.year;
  st.invMonth = e.month;
  st.invViewingPast = 0;
  st.continuousPrint = 0;
  st.invMonthIndex = e.record;
  st.monthsToLatest = st.invLatestMonthIndex - e.record;

  files.close(FileInventoryItems);
  files.close(FileInventoryDocuments);
  files.close(FileInventoryGroups);
  if (st.invItemNextRec == 1) DeleteIfExists(files, st.invItemFilePath);
  if (st.invDocLineNextRec == 1) DeleteIfExists(files, st.invDocFilePath);
  if (st.invCategoryNextRec == 1 && st.invIssueDeptNextRec == 1 && st.invSalesDeptNextRec == 1)
    DeleteIfExists(files, st.invGroupFilePath);

  st.invItemFilePath = MonthFilePath(StemInventoryItems, st.invYear, st.invMonth);
  st.invDocFilePath = MonthFilePath(StemInventoryDocuments, st.invYear, st.invMonth);
  st.invGroupFilePath = MonthFilePath(StemInventoryGroups, st.invYear, st.invMonth);
  files.open<InventoryItemRecord>(FileInventoryItems, st.invItemFilePath);
  files.open<InventoryDocumentLine>(FileInventoryDocuments, st.invDocFilePath);
  files.open<InventoryGroupRecord>(FileInventoryGroups, st.invGroupFilePath);

  auto month = files.read<InventoryMonthRecord>(FileInventoryMonths, e.record);
  st.invItemNextRec = OrOne(month.itemNextRecord);
  st.invDocLineNextRec = OrOne(month.documentNextRecord);
  st.invProcessingPending = files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue;
  auto groups = files.read<InventoryGroupRecord>(FileInventoryGroups, 1);
  st.invCategoryNextRec = OrOne(groups.categoryNextRecord);
  st.invIssueDeptNextRec = OrOne(groups.issueDeptNextRecord);
  st.invSalesDeptNextRec = OrOne(groups.salesDeptNextRecord);

  if (e.record != st.invLatestMonthIndex) {
    if (st.invMonth != 12 &&
        dialogs.confirm(QStringLiteral("存货明细账是否连续查询打印此后月份？"),
                        QStringLiteral("存货管理"), ui::MsgButtons::YesNo, 1))
      st.continuousPrint = ContinuousItemLedger;
    st.invViewingPast = -1;
    st.invProcessingPending = 0;
  }
}

void SelectPayrollMonth(const MonthEntry& e, SharedState& st, RecordFiles& files) {
  st.payYear = e.year;
  st.payMonth = e.month;
  st.payViewingPast = 0;
  st.payMonthIndex = e.record;
  files.close(FilePayroll);
  st.payFilePath = MonthFilePath(StemPayroll, st.payYear, st.payMonth);
  files.open<PayrollRecord>(FilePayroll, st.payFilePath);
  st.payCalcPending = files.read<PayrollMonthRecord>(FilePayrollMonths, 2).controlValue;
  st.payEntryNextRec = OrOne(files.read<PayrollMonthRecord>(FilePayrollMonths, e.record).entryNextRecord);
  if (e.record != st.payLatestMonthIndex) {
    st.payViewingPast = -1;
    st.payCalcPending = 0;
  }
}

}  // namespace

std::optional<Book> BookOfMenuCode(int menuCode) {
  switch (menuCode) {
    case MenuSelectAccountingMonth: return Book::Accounting;
    case MenuSelectAssetMonth: return Book::Assets;
    case MenuSelectInventoryMonth: return Book::Inventory;
    case MenuSelectPayrollMonth: return Book::Payroll;
    default: return std::nullopt;
  }
}

QString BookCaption(Book book) {
  switch (book) {
    case Book::Accounting: return QStringLiteral("会计账务管理");
    case Book::Assets: return QStringLiteral("固定资产管理");
    case Book::Inventory: return QStringLiteral("进销存管理");
    case Book::Payroll: return QStringLiteral("工资管理");
  }
  return {};
}

std::vector<MonthEntry> ListMonths(Book book, const SharedState& st, const RecordFiles& files) {
  int currentYear = 0, latest = 0;
  switch (book) {
    case Book::Accounting: currentYear = st.acctYear, latest = st.acctLatestMonthIndex; break;
    case Book::Assets: currentYear = st.assetYear, latest = st.assetLatestMonthIndex; break;
    case Book::Inventory: currentYear = st.invYear, latest = st.invLatestMonthIndex; break;
    case Book::Payroll: currentYear = st.payYear, latest = st.payLatestMonthIndex; break;
  }
  std::vector<MonthEntry> out;
  for (int n = 1; n <= latest && n <= kMaxRecordNumber; ++n) {
    MonthFields m = ReadMonth(book, files, n);
    if (m.year >= currentYear - st.historyViewYears && m.purgeCounter != 0)
      out.push_back({m.year, m.month, n});
  }
  return out;
}

QString MonthEntryText(const MonthEntry& e) {
  auto number = [](int v) { return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(v)); };
  return number(e.year) + QStringLiteral("年") + number(e.month) + QStringLiteral("月");
}

void SelectMonth(Book book, const MonthEntry& entry, SharedState& st, RecordFiles& files,
                 ui::Dialogs& dialogs) {
  switch (book) {
    case Book::Accounting: SelectAccountingMonth(entry, st, files, dialogs); break;
    case Book::Assets: SelectAssetMonth(entry, st, files); break;
    case Book::Inventory: SelectInventoryMonth(entry, st, files, dialogs); break;
    case Book::Payroll: SelectPayrollMonth(entry, st, files); break;
  }
}

}  // namespace vz::shell
