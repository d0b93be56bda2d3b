// 起用年月: the start month of a new data set, and the creation of the data
// set from it (the first month of every book, every data file opened, the
// default chart of accounts, statement rows and payroll table written).

#include "common/Numbers.h"
#include "shell/DefaultTables.h"
#include "shell/Guards.h"
#include "shell/qvz2.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "ui/Style.h"

namespace vz::shell {

using namespace vz::store;

std::optional<StartMonth> ReadStartMonth(const QString& reply) {
  const QString text = reply.left(7).leftJustified(7, QLatin1Char(' '));
  const double year = common::LeadingNumber(text.mid(0, 4));
  const double month = common::LeadingNumber(text.mid(5, 2));
  if (!(year > 2004 && year < 2199 && month > 0 && month < 13)) return std::nullopt;
  const int y = common::ToInteger16(year);
  const int m = common::ToInteger16(month);
  // A fraction of a month (".5" in "2010..5") rounds to 0; a started data
  // set must hold a month of 1 to 12, so such a reply is refused as well.
  if (m < 1 || m > 12) return std::nullopt;
  return StartMonth{y, m};
}

void qvz2::cd152_Click() {
  HideNotices();
  if (!GuardNotStarted(s_.files)) return;
  const QString reply = s_.dialogs.inputBox(QStringLiteral("输入电子账务启用年月(****.**)"),
                                            ui::style::ProgramName, QString());
  const std::optional<StartMonth> start = ReadStartMonth(reply);
  if (!start) return;  // refused silently; nothing is written
  CreateDataSet(*start);
}

// Every book's first month and files are written first; lbfs record 1's
// start year, month and current-month number come last. Until that record is
// written the data set counts as never started, so a run that stops half-way
// leaves a folder that the next run starts afresh (or the login's exit
// removes), never a started data set with tables missing.
void qvz2::CreateDataSet(const StartMonth& start) {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;

  st.acctYear = start.year;
  st.acctMonth = start.month;
  st.acctMonthIndex = st.acctLatestMonthIndex = 1;

  OpenAssetBook();
  OpenInventoryBook(false);
  OpenLedgerMonthFiles(st, files);
  st.voucherLineNextRec = 1;

  WriteDefaultStatementCaptions(files);
  WriteDefaultAccounts(files);
  SystemRecord rec1 = files.read<SystemRecord>(FileSystemRecords, 1);
  rec1.accountNextRecord = static_cast<int16_t>(kDefaultAccountCount + 1);
  files.write(FileSystemRecords, 1, rec1);
  st.accountNextRec = kDefaultAccountCount + 1;
  WriteDefaultStatementFormulas(files);

  OpenPayrollBook(false);

  // The data set is started from here on.
  rec1 = files.read<SystemRecord>(FileSystemRecords, 1);
  rec1.periodYear = static_cast<int16_t>(start.year);
  rec1.periodMonth = static_cast<int16_t>(start.month);
  rec1.settingValue = 1;
  files.syncAll();  // every file above on disk before the record that starts the data set
  files.write(FileSystemRecords, 1, rec1);
  startMarker = 0;
  ShowFace();
}

}  // namespace vz::shell
