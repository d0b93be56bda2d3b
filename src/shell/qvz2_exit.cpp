// 退出: the end of the program from the main window (also its title-bar
// close box). Closes every file and removes what holds nothing: the month
// files of the month in use whose counters say they are empty, the asset and
// inventory control files of a book that holds nothing at all, the
// provisional accounts file of a voucher pre-processing run, and the whole
// data folder of a data set that was never started and holds nothing but
// what an unfinished creation writes.

#include "shell/qvz2.h"

#include "shell/DataFolderCheck.h"
#include "shell/Guards.h"
#include "shell/MonthSelection.h"
#include "store/BookFiles.h"
#include "store/PasswordField.h"
#include "store/Paths.h"
#include "store/Records.h"

namespace vz::shell {

using namespace store;

void qvz2::cd80_Click() {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;
  if (!s_.dialogs.confirm(QStringLiteral("确实要退出吗？"), QString(), ui::MsgButtons::YesNo, 1))
    return;
  bq4.setText(QString());

  // What the control files say, read while they are still open.
  bool neverStarted = false;
  if (files.isOpen(FileSystemRecords)) {
    neverStarted = NeverStarted(files.read<SystemRecord>(FileSystemRecords, 1));
  }
  bool assetPasswordSet = false, invPasswordSet = false;
  if (files.isOpen(FileAssetMonths))
    assetPasswordSet = !PasswordFieldEmpty(
        files.read<AssetMonthRecord>(FileAssetMonths, 1).adminPassword);
  if (files.isOpen(FileInventoryMonths))
    invPasswordSet = !PasswordFieldEmpty(
        files.read<InventoryMonthRecord>(FileInventoryMonths, 1).adminPassword);

  files.close(FileAccounts);
  files.close(FileStatementRows);
  if (st.voucherPreprocessMode == -1) files.deleteFile(st.accountFilePath);
  for (FileNo f : {FileVouchers, FileSystemRecords, FileAssetMonths, FileAssets,
                   FileInventoryMonths, FileInventoryItems, FileInventoryDocuments,
                   FileInventoryGroups, FileManagement, FilePayroll, FilePayrollMonths})
    files.close(f);

  if (!neverStarted) {
    // Fixed assets: the month's file when it holds nothing; gzfy only when
    // the whole book holds nothing (one month, in use, empty, no password)
    // and the month's file is gone. A file that holds anything is kept
    // whatever its counters say (DeleteEmptyMonthFile).
    const bool assetMonthEmpty =
        st.assetCategoryNextRec == 1 && st.assetDeptNextRec == 1 && st.assetNextRec == 1;
    if (assetMonthEmpty && DeleteEmptyMonthFile(files, st.assetFilePath) &&
        st.assetLatestMonthIndex == 1 && st.assetMonthIndex == 1 && st.assetViewingPast != -1 &&
        !assetPasswordSet)
      files.deleteFile(DataPath(AssetMonthsFileName));
    DeleteEmptyLedgerFiles(st, files);
    if (st.accountNextRec == 1) {
      DeleteEmptyMonthFile(files, st.accountFilePath);
      DeleteEmptyMonthFile(files, st.statementFilePath);
    }
    const bool invFilesGone = DeleteEmptyInventoryFiles(st, files);
    // lpfs likewise only when the whole inventory book holds nothing.
    const bool invMonthEmpty = st.invItemNextRec == 1 && st.invDocLineNextRec == 1 &&
                               st.invCategoryNextRec == 1 && st.invIssueDeptNextRec == 1 &&
                               st.invSalesDeptNextRec == 1;
    if (invMonthEmpty && invFilesGone && st.invLatestMonthIndex == 1 && st.invMonthIndex == 1 &&
        st.invViewingPast != -1 && !invPasswordSet)
      files.deleteFile(DataPath(InventoryMonthsFileName));
  } else if (MayRemoveDataFolder(files)) {
    // Only a folder that holds nothing of the user's (DataFolderCheck.h).
    files.deleteFolder(DataFolder());
  }
  s_.quit();
}

}  // namespace vz::shell
