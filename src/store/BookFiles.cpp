#include "store/BookFiles.h"

#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

namespace vz::store {

namespace {

int OrOne(int counter) { return counter == 0 ? 1 : counter; }

// A month record by number; a number no month table can hold reads as the
// empty record.
template <class R>
R ReadMonthRecord(const RecordFiles& files, FileNo file, int recNo) {
  if (recNo < 1 || recNo > kMaxRecordNumber) return R{};
  return files.read<R>(file, recNo);
}

}  // namespace

void OpenLedgerFiles(SharedState& st, RecordFiles& files) {
  const auto month = ReadMonthRecord<SystemRecord>(files, FileSystemRecords, st.acctMonthIndex);
  st.acctYear = month.periodYear;
  st.acctMonth = month.periodMonth;
  st.accountNextRec = OrOne(month.accountNextRecord);
  st.voucherLineNextRec = OrOne(month.voucherNextRecord);
  OpenLedgerMonthFiles(st, files);
}

void OpenLedgerMonthFiles(SharedState& st, RecordFiles& files) {
  st.accountFilePath = MonthFilePath(StemAccounts, st.acctYear, st.acctMonth);
  st.voucherFilePath = MonthFilePath(StemVouchers, st.acctYear, st.acctMonth);
  st.statementFilePath = MonthFilePath(StemStatementRows, st.acctYear, st.acctMonth);
  st.mgmtFilePath = MonthFilePath(StemManagement, st.acctYear, st.acctMonth);
  files.open<AccountRecord>(FileAccounts, st.accountFilePath);
  files.open<VoucherLine>(FileVouchers, st.voucherFilePath);
  files.open<StatementRow>(FileStatementRows, st.statementFilePath);
  files.open<ManagementRecord>(FileManagement, st.mgmtFilePath);
  const auto hg1 = files.read<ManagementRecord>(FileManagement, 1);
  st.mgmtItemNextRec = OrOne(hg1.itemNextRecord);
  st.mgmtUnitNextRec = OrOne(hg1.unitNextRecord);
}

void CloseLedgerFiles(RecordFiles& files) {
  files.close(FileAccounts);
  files.close(FileVouchers);
  files.close(FileStatementRows);
  files.close(FileManagement);
}

void OpenAssetFiles(SharedState& st, RecordFiles& files) {
  const auto month = ReadMonthRecord<AssetMonthRecord>(files, FileAssetMonths, st.assetMonthIndex);
  st.assetYear = month.periodYear;
  st.assetMonth = month.periodMonth;
  st.assetNextRec = OrOne(month.assetNextRecord);
  st.assetCategoryNextRec = OrOne(month.categoryNextRecord);
  st.assetDeptNextRec = OrOne(month.departmentNextRecord);
  st.assetFilePath = MonthFilePath(StemAssets, st.assetYear, st.assetMonth);
  files.open<AssetRecord>(FileAssets, st.assetFilePath);
}

void CloseAssetFiles(RecordFiles& files) { files.close(FileAssets); }

void OpenInventoryFiles(SharedState& st, RecordFiles& files) {
  const auto month =
      ReadMonthRecord<InventoryMonthRecord>(files, FileInventoryMonths, st.invMonthIndex);
  st.invYear = month.periodYear;
  st.invMonth = month.periodMonth;
  st.invItemNextRec = OrOne(month.itemNextRecord);
  st.invDocLineNextRec = OrOne(month.documentNextRecord);
  st.invItemFilePath = MonthFilePath(StemInventoryItems, st.invYear, st.invMonth);
  st.invDocFilePath = MonthFilePath(StemInventoryDocuments, st.invYear, st.invMonth);
  st.invGroupFilePath = MonthFilePath(StemInventoryGroups, st.invYear, st.invMonth);
  files.open<InventoryItemRecord>(FileInventoryItems, st.invItemFilePath);
  files.open<InventoryDocumentLine>(FileInventoryDocuments, st.invDocFilePath);
  files.open<InventoryGroupRecord>(FileInventoryGroups, st.invGroupFilePath);
  const auto chb1 = files.read<InventoryGroupRecord>(FileInventoryGroups, 1);
  st.invCategoryNextRec = OrOne(chb1.categoryNextRecord);
  st.invIssueDeptNextRec = OrOne(chb1.issueDeptNextRecord);
  st.invSalesDeptNextRec = OrOne(chb1.salesDeptNextRecord);
}

void CloseInventoryFiles(RecordFiles& files) {
  files.close(FileInventoryItems);
  files.close(FileInventoryDocuments);
  files.close(FileInventoryGroups);
}

void OpenPayrollFiles(SharedState& st, RecordFiles& files) {
  const auto month = ReadMonthRecord<PayrollMonthRecord>(files, FilePayrollMonths, st.payMonthIndex);
  st.payYear = month.periodYear;
  st.payMonth = month.periodMonth;
  st.payEntryNextRec = OrOne(month.entryNextRecord);
  st.payFilePath = MonthFilePath(StemPayroll, st.payYear, st.payMonth);
  files.open<PayrollRecord>(FilePayroll, st.payFilePath);
}

void ClosePayrollFiles(RecordFiles& files) { files.close(FilePayroll); }

}  // namespace vz::store
