#pragma once
// A data set in its first month, March 2010, with the default chart of
// accounts and its files open as the main window leaves them: the window
// tests of the chart and the front-end screenshots start from it.

#include "ledger/accounts/ChartFile.h"
#include "session/Session.h"
#include "shell/DefaultTables.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

#include <QString>

namespace vz::ledger::testing {

inline void OpenFirstMonth(Session& s, const QString& companyName) {
  store::SharedState& st = s.st;
  store::RecordFiles& files = s.files;
  files.createFolder(store::DataFolder());
  st.acctYear = 2010;
  st.acctMonth = 3;
  st.acctMonthIndex = 1;
  st.acctLatestMonthIndex = 1;
  st.level1CodeLength = 4;
  st.companyName = companyName;
  files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
  files.open<store::AccountRecord>(store::FileAccounts,
                                   store::MonthFilePath(store::StemAccounts, 2010, 3));
  files.open<store::VoucherLine>(store::FileVouchers,
                                 store::MonthFilePath(store::StemVouchers, 2010, 3));
  files.open<store::ManagementRecord>(store::FileManagement,
                                      store::MonthFilePath(store::StemManagement, 2010, 3));
  shell::WriteDefaultAccounts(files);
  st.accountNextRec = shell::kDefaultAccountCount + 1;
  StoreAccountCounter(files, 1, st.accountNextRec);
  st.voucherLineNextRec = 1;
  st.mgmtUnitNextRec = 1;
  st.mgmtItemNextRec = 1;
}

}  // namespace vz::ledger::testing
