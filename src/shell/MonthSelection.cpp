/*
 * Lists the months still kept in one of four books' month tables and makes a picked one the book's
 * month in use. Now and ReadMonth map a Book to its shared-state fields and to its month-record
 * type, so the public functions take only a Book value. SelectMonth hands the pick to a per-book
 * routine: it clears the viewing-past flag, closes the book's files, stores the picked record as
 * the month index, reopens with MonthCheck::Selection and sets the flag again unless the pick is
 * the latest month. ListMonths and the routines compare against the same latestIndex fields.
 */
#include "shell/MonthSelection.h"

#include "common/Numbers.h"
#include "store/BookFiles.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "ui/Dialogs.h"


namespace vz::shell {
namespace {

using namespace store;

// Reads month record n of a book's month table: year, month and the counter
// that is 0 for a purged month.
struct MonthFields {
  int year, month, purgeCounter;
};

// The third field differs by record type (accountNextRecord, assetNextRecord, itemNextRecord,
// entryNextRecord), but each is read as the counter that is 0 once the month is purged.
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
  // Reached only for a Book value outside the four cases; nothing is read, and a year of 0 with
  // counter 0 never gets listed.
  return {0, 0, 0};
}

// Where the shared state keeps a book's month in use.
struct BookNow {
  const char* name;
  // A copy taken when Now is called; later changes to SharedState do not show in it.
  int year, month, monthIndex, latestIndex, viewingPast;
};

BookNow Now(Book book, const SharedState& st) {
  switch (book) {
    case Book::Accounting:
      return {"会计账务", st.acctYear, st.acctMonth, st.acctMonthIndex, st.acctLatestMonthIndex,
              st.acctViewingPast};
    case Book::Assets:
      return {"固定资产", st.assetYear, st.assetMonth, st.assetMonthIndex, st.assetLatestMonthIndex,
              st.assetViewingPast};
    case Book::Inventory:
      return {"进销存", st.invYear, st.invMonth, st.invMonthIndex, st.invLatestMonthIndex,
              st.invViewingPast};
    case Book::Payroll:
      return {"工资", st.payYear, st.payMonth, st.payMonthIndex, st.payLatestMonthIndex,
              st.payViewingPast};
  }
  return {"", 0, 0, 0, 0, 0};
}

// A past month other than December asks whether the ledgers run on through
// the months after it (Yes is the default).
bool AskContinuous(ui::Dialogs& dialogs, int month, const QString& prompt, const QString& title) {
  // The && short-circuits, so December shows no dialog and returns false.
  return month != 12 && dialogs.confirm(prompt, title, ui::MsgButtons::YesNo, 1);
}

void SelectAccountingMonth(const MonthEntry& e, SharedState& st, RecordFiles& files,
                           ui::Dialogs& dialogs) {
  // Both flags are reset first, so a pick of the latest month leaves them 0.
  st.acctViewingPast = 0;
  st.continuousPrint = 0;
  CloseLedgerFiles(files);
  // Runs while the index still names the month being left and after its files are closed, so the
  // counters and paths it checks belong to that month.
  DeleteEmptyLedgerFiles(st, files);
  st.acctMonthIndex = e.record;
  // E.g. latest record 14 and picked record 11 give 3; picking the latest gives 0.
  st.monthsToLatest = st.acctLatestMonthIndex - e.record;
  OpenLedgerFiles(st, files, MonthCheck::Selection);

  if (e.record != st.acctLatestMonthIndex) {
    // The December test reads st.acctMonth as it stands after OpenLedgerFiles.
    if (AskContinuous(dialogs, st.acctMonth, QStringLiteral("明细账日记账是否连续查询打印此后月份？"),
                      QStringLiteral("会计账务")))
      st.continuousPrint = ContinuousAccountLedgers;
    // Set whatever the answer, so a past month is always read-only here.
    st.acctViewingPast = -1;
  }
}

void SelectAssetMonth(const MonthEntry& e, SharedState& st, RecordFiles& files) {
  st.assetViewingPast = 0;
  CloseAssetFiles(files);
  st.assetMonthIndex = e.record;
  OpenAssetFiles(st, files, MonthCheck::Selection);
  if (e.record != st.assetLatestMonthIndex) st.assetViewingPast = -1;
}

void SelectInventoryMonth(const MonthEntry& e, SharedState& st, RecordFiles& files,
                          ui::Dialogs& dialogs) {
  st.invViewingPast = 0;
  st.continuousPrint = 0;
  CloseInventoryFiles(files);
  DeleteEmptyInventoryFiles(st, files);
  st.invMonthIndex = e.record;
  st.monthsToLatest = st.invLatestMonthIndex - e.record;
  OpenInventoryFiles(st, files, MonthCheck::Selection);
  // Taken from record 2 of the month table after the files are reopened.
  st.invProcessingPending = files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue;

  if (e.record != st.invLatestMonthIndex) {
    if (AskContinuous(dialogs, st.invMonth, QStringLiteral("存货明细账是否连续查询打印此后月份？"),
                      QStringLiteral("存货管理")))
      st.continuousPrint = ContinuousItemLedger;
    st.invViewingPast = -1;
    // Cleared for a past month, overriding the value just read.
    st.invProcessingPending = 0;
  }
}

// Unlike the ledger and the inventory, payroll deletes no empty files and asks no question.
void SelectPayrollMonth(const MonthEntry& e, SharedState& st, RecordFiles& files) {
  st.payViewingPast = 0;
  ClosePayrollFiles(files);
  st.payMonthIndex = e.record;
  OpenPayrollFiles(st, files, MonthCheck::Selection);
  st.payCalcPending = files.read<PayrollMonthRecord>(FilePayrollMonths, 2).controlValue;
  if (e.record != st.payLatestMonthIndex) {
    st.payViewingPast = -1;
    st.payCalcPending = 0;
  }
}

}  // namespace

void DeleteEmptyLedgerFiles(const SharedState& st, RecordFiles& files) {
  // Its result is ignored; a file that is not deleted stays.
  if (st.voucherLineNextRec == 1) DeleteEmptyMonthFile(files, st.voucherFilePath);
  if (st.mgmtItemNextRec == 1 && st.mgmtUnitNextRec == 1) DeleteEmptyMonthFile(files, st.mgmtFilePath);
}

bool DeleteEmptyInventoryFiles(const SharedState& st, RecordFiles& files) {
  bool gone = true;
  // gone sits to the right of each &&, so every deletion is still tried after an earlier one
  // failed. E.g. invItemNextRec 3 leaves CHM and makes the result false, yet CHD and CHB are still
  // checked and deleted.
  gone = (st.invItemNextRec == 1 && DeleteEmptyMonthFile(files, st.invItemFilePath)) && gone;
  gone = (st.invDocLineNextRec == 1 && DeleteEmptyMonthFile(files, st.invDocFilePath)) && gone;
  gone = (st.invCategoryNextRec == 1 && st.invIssueDeptNextRec == 1 && st.invSalesDeptNextRec == 1 &&
          DeleteEmptyMonthFile(files, st.invGroupFilePath)) &&
         gone;
  return gone;
}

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

BookMonth CurrentBookMonth(Book book, const SharedState& st, bool started) {
  const BookNow c = Now(book, st);
  // A year of 0 or below or a month outside 1 to 12 reads as not started, even when started is
  // true.
  if (!started || c.year <= 0 || c.month < 1 || c.month > 12) return {QStringLiteral("尚未起用"), false};
  BookMonth m;
  m.text = QStringLiteral("%1 %2年%3月").arg(QString::fromUtf8(c.name)).arg(c.year).arg(c.month);
  // Only -1 counts as viewing a past month.
  m.viewingPast = c.viewingPast == -1;
  if (m.viewingPast) m.text += QStringLiteral("\n(查阅以前月份)");
  return m;
}

std::vector<MonthEntry> ListMonths(Book book, const SharedState& st, const RecordFiles& files) {
  const BookNow now = Now(book, st);
  const int currentYear = now.year, latest = now.latestIndex;
  std::vector<MonthEntry> out;
  // Stops at the latest month record or kMaxRecordNumber, whichever comes first.
  for (int n = 1; n <= latest && n <= kMaxRecordNumber; ++n) {
    MonthFields m = ReadMonth(book, files, n);
    // Counted from the year of the month in use, not the latest. E.g. year 2010 and
    // historyViewYears 2 keep months of 2008 onward that are not purged.
    if (m.year >= currentYear - st.historyViewYears && m.purgeCounter != 0)
      out.push_back({m.year, m.month, n});
  }
  return out;
}

int MonthInUse(Book book, const SharedState& st) { return Now(book, st).monthIndex; }

QString MonthEntryText(const MonthEntry& e) {
  return common::SignPlaceText(e.year) + QStringLiteral("年") + common::SignPlaceText(e.month) +
         QStringLiteral("月");
}

void SelectMonth(Book book, const MonthEntry& entry, SharedState& st, RecordFiles& files,
                 ui::Dialogs& dialogs) {
  // A Book value outside the four cases changes nothing.
  switch (book) {
    case Book::Accounting: SelectAccountingMonth(entry, st, files, dialogs); break;
    case Book::Assets: SelectAssetMonth(entry, st, files); break;
    case Book::Inventory: SelectInventoryMonth(entry, st, files, dialogs); break;
    case Book::Payroll: SelectPayrollMonth(entry, st, files); break;
  }
}

}  // namespace vz::shell
