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
// Checks (MonthCheck::StartUp, given by the main window's start-up for the
// month in use of every book; MonthCheck::Selection, given by the month
// selection for the month it opens): the month record must name a possible
// month (PossibleMonth) and hold no negative counter; each month file that a
// counter of the month record says holds records must exist and hold at
// least that many; no folder may stand where a month file belongs; and the
// statement-row file CB must exist and hold something when the month has
// accounts. Else StoreError "damaged" naming the month table or the file,
// before anything is opened (so nothing is created over a missing file).
// Only the start-up first completes or undoes a change of a file's count
// that a stop interrupted (FinishStagedFile, RecordFiles.h): a past month's
// files are never written. Elsewhere (carry-forward, creation) the store's
// rule stands: a record beyond the end of a file reads blank, as a purged or
// empty month does.
//
// Rules: the book's month table (lbfs, gzfy, lpfs, gxfs) must be open; the
// month files must not be open under their numbers (close them first). A
// counter stored as 0 reads as 1 (an empty list). A month-record number
// outside 1 .. 32767 can only come from a damaged month table: it reads as
// the empty record (year and month 0) instead of stopping the program. The
// month tables are never written here; flags (viewing past, pending
// processing) are the caller's.

class QString;

namespace vz::store {

// A next-record counter as read from a record: a stored 0 (never written)
// stands for an empty list, 1.
inline int CounterOrOne(int stored) { return stored == 0 ? 1 : stored; }

// A month the system can hold: month 1 .. 12 of a year 1900 .. 9999.
bool PossibleMonth(int year, int month);

enum class MonthCheck { None, StartUp, Selection };

struct SharedState;
class RecordFiles;

void OpenLedgerFiles(SharedState& st, RecordFiles& files, MonthCheck check = MonthCheck::None);
void OpenLedgerMonthFiles(SharedState& st, RecordFiles& files,
                          MonthCheck check = MonthCheck::None);
void CloseLedgerFiles(RecordFiles& files);

void OpenAssetFiles(SharedState& st, RecordFiles& files, MonthCheck check = MonthCheck::None);
void CloseAssetFiles(RecordFiles& files);

void OpenInventoryFiles(SharedState& st, RecordFiles& files, MonthCheck check = MonthCheck::None);
void CloseInventoryFiles(RecordFiles& files);

void OpenPayrollFiles(SharedState& st, RecordFiles& files, MonthCheck check = MonthCheck::None);
void ClosePayrollFiles(RecordFiles& files);

// The deletion of a month file that its counters say is empty (an exit, a
// month selection, a carry-forward): the file goes only when it really holds
// nothing, that is when all its bytes are zero. A file that holds anything
// else is kept whatever its counters say, for a damaged counter must never
// cost a record. True when no file is left at the path. The file must not be
// open under a number.
bool DeleteEmptyMonthFile(RecordFiles& files, const QString& path);

// The detail of a "damaged" StoreError for a folder that stands where a data
// file belongs (the store's open, the start-up's and the login's checks).
QString FolderInPlaceOfFile();

}  // namespace vz::store
