#include "store/BookFiles.h"

#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <span>

namespace vz::store {

namespace {

// A month record by number; a number no month table can hold reads as the
// empty record.
template <class R>
R ReadMonthRecord(const RecordFiles& files, FileNo file, int recNo) {
  if (recNo < 1 || recNo > kMaxRecordNumber) return R{};
  return files.read<R>(file, recNo);
}

// A book's month file: its number, the stem of its name and where the shared
// state keeps its path.
struct MonthFile {
  FileNo file;
  const char* stem;
  QString SharedState::*path;
};

constexpr MonthFile kLedgerFiles[] = {
    {FileAccounts, StemAccounts, &SharedState::accountFilePath},
    {FileVouchers, StemVouchers, &SharedState::voucherFilePath},
    {FileStatementRows, StemStatementRows, &SharedState::statementFilePath},
    {FileManagement, StemManagement, &SharedState::mgmtFilePath},
};
constexpr MonthFile kAssetFiles[] = {{FileAssets, StemAssets, &SharedState::assetFilePath}};
constexpr MonthFile kInventoryFiles[] = {
    {FileInventoryItems, StemInventoryItems, &SharedState::invItemFilePath},
    {FileInventoryDocuments, StemInventoryDocuments, &SharedState::invDocFilePath},
    {FileInventoryGroups, StemInventoryGroups, &SharedState::invGroupFilePath},
};
constexpr MonthFile kPayrollFiles[] = {{FilePayroll, StemPayroll, &SharedState::payFilePath}};

// Names every month file of the book in the shared state first, so that all
// the paths speak of the same month even when an open fails, then opens each
// under its number.
void OpenMonthFiles(SharedState& st, RecordFiles& files, int year, int month,
                    std::span<const MonthFile> book) {
  for (const MonthFile& f : book) st.*f.path = MonthFilePath(f.stem, year, month);
  for (const MonthFile& f : book) files.open(f.file, st.*f.path, RecordLengthOf(f.file));
}

void CloseMonthFiles(RecordFiles& files, std::span<const MonthFile> book) {
  for (const MonthFile& f : book) files.close(f.file);
}

}  // namespace

void OpenLedgerFiles(SharedState& st, RecordFiles& files) {
  const auto month = ReadMonthRecord<SystemRecord>(files, FileSystemRecords, st.acctMonthIndex);
  st.acctYear = month.periodYear;
  st.acctMonth = month.periodMonth;
  st.accountNextRec = CounterOrOne(month.accountNextRecord);
  st.voucherLineNextRec = CounterOrOne(month.voucherNextRecord);
  OpenLedgerMonthFiles(st, files);
}

void OpenLedgerMonthFiles(SharedState& st, RecordFiles& files) {
  OpenMonthFiles(st, files, st.acctYear, st.acctMonth, kLedgerFiles);
  const auto hg1 = files.read<ManagementRecord>(FileManagement, 1);
  st.mgmtItemNextRec = CounterOrOne(hg1.itemNextRecord);
  st.mgmtUnitNextRec = CounterOrOne(hg1.unitNextRecord);
}

void CloseLedgerFiles(RecordFiles& files) { CloseMonthFiles(files, kLedgerFiles); }

void OpenAssetFiles(SharedState& st, RecordFiles& files) {
  const auto month = ReadMonthRecord<AssetMonthRecord>(files, FileAssetMonths, st.assetMonthIndex);
  st.assetYear = month.periodYear;
  st.assetMonth = month.periodMonth;
  st.assetNextRec = CounterOrOne(month.assetNextRecord);
  st.assetCategoryNextRec = CounterOrOne(month.categoryNextRecord);
  st.assetDeptNextRec = CounterOrOne(month.departmentNextRecord);
  OpenMonthFiles(st, files, st.assetYear, st.assetMonth, kAssetFiles);
}

void CloseAssetFiles(RecordFiles& files) { CloseMonthFiles(files, kAssetFiles); }

void OpenInventoryFiles(SharedState& st, RecordFiles& files) {
  const auto month =
      ReadMonthRecord<InventoryMonthRecord>(files, FileInventoryMonths, st.invMonthIndex);
  st.invYear = month.periodYear;
  st.invMonth = month.periodMonth;
  st.invItemNextRec = CounterOrOne(month.itemNextRecord);
  st.invDocLineNextRec = CounterOrOne(month.documentNextRecord);
  OpenMonthFiles(st, files, st.invYear, st.invMonth, kInventoryFiles);
  const auto chb1 = files.read<InventoryGroupRecord>(FileInventoryGroups, 1);
  st.invCategoryNextRec = CounterOrOne(chb1.categoryNextRecord);
  st.invIssueDeptNextRec = CounterOrOne(chb1.issueDeptNextRecord);
  st.invSalesDeptNextRec = CounterOrOne(chb1.salesDeptNextRecord);
}

void CloseInventoryFiles(RecordFiles& files) { CloseMonthFiles(files, kInventoryFiles); }

void OpenPayrollFiles(SharedState& st, RecordFiles& files) {
  const auto month = ReadMonthRecord<PayrollMonthRecord>(files, FilePayrollMonths, st.payMonthIndex);
  st.payYear = month.periodYear;
  st.payMonth = month.periodMonth;
  st.payEntryNextRec = CounterOrOne(month.entryNextRecord);
  OpenMonthFiles(st, files, st.payYear, st.payMonth, kPayrollFiles);
}

void ClosePayrollFiles(RecordFiles& files) { CloseMonthFiles(files, kPayrollFiles); }

}  // namespace vz::store
