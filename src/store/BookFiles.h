#pragma once
// Opening and closing a book's month files for the month the shared state
// names. Every step that makes a month of a book the month in use (start-up,
// creation of the data set, month selection, reverse carry-forward, carry-
// forward to the next month) goes through these.
//
// API
//   // Ledger: lbfs record st.acctMonthIndex gives acctYear, acctMonth,
//   // accountNextRec and voucherLineNextRec; then OpenLedgerMonthFiles.
//   void OpenLedgerFiles(SharedState& st, RecordFiles& files);
//   // The four paths (ZH, PZ, CB, HG) of acctYear/acctMonth are set, the files
//   // opened under FileAccounts, FileVouchers, FileStatementRows and
//   // FileManagement, and HG record 1 gives mgmtItemNextRec, mgmtUnitNextRec.
//   // (Used alone where the month record is not written yet.)
//   void OpenLedgerMonthFiles(SharedState& st, RecordFiles& files);
//   void CloseLedgerFiles(RecordFiles& files);
//
//   // Assets: gzfy record st.assetMonthIndex gives assetYear, assetMonth,
//   // assetNextRec, assetCategoryNextRec, assetDeptNextRec; GZC is opened
//   // under FileAssets (assetFilePath).
//   void OpenAssetFiles(SharedState& st, RecordFiles& files);
//   void CloseAssetFiles(RecordFiles& files);
//
//   // Inventory: lpfs record st.invMonthIndex gives invYear, invMonth,
//   // invItemNextRec, invDocLineNextRec; CHM, CHD, CHB are opened under
//   // FileInventoryItems, FileInventoryDocuments, FileInventoryGroups and CHB
//   // record 1 gives invCategoryNextRec, invIssueDeptNextRec,
//   // invSalesDeptNextRec.
//   void OpenInventoryFiles(SharedState& st, RecordFiles& files);
//   void CloseInventoryFiles(RecordFiles& files);
//
//   // Payroll: gxfs record st.payMonthIndex gives payYear, payMonth,
//   // payEntryNextRec; GX is opened under FilePayroll (payFilePath).
//   void OpenPayrollFiles(SharedState& st, RecordFiles& files);
//   void ClosePayrollFiles(RecordFiles& files);
//
// Rules: the book's month table (lbfs, gzfy, lpfs, gxfs) must be open; the
// month files must not be open under their numbers (close them first). A
// counter stored as 0 reads as 1 (an empty list). A month-record number
// outside 1 .. 32767 can only come from a damaged month table: it reads as
// the empty record (year and month 0) instead of stopping the program. The
// month tables are never written here; flags (viewing past, pending
// processing) are the caller's.

namespace vz::store {

// A next-record counter as read from a record: a stored 0 (never written)
// stands for an empty list, 1.
inline int CounterOrOne(int stored) { return stored == 0 ? 1 : stored; }

struct SharedState;
class RecordFiles;

void OpenLedgerFiles(SharedState& st, RecordFiles& files);
void OpenLedgerMonthFiles(SharedState& st, RecordFiles& files);
void CloseLedgerFiles(RecordFiles& files);

void OpenAssetFiles(SharedState& st, RecordFiles& files);
void CloseAssetFiles(RecordFiles& files);

void OpenInventoryFiles(SharedState& st, RecordFiles& files);
void CloseInventoryFiles(RecordFiles& files);

void OpenPayrollFiles(SharedState& st, RecordFiles& files);
void ClosePayrollFiles(RecordFiles& files);

}  // namespace vz::store
