#pragma once
// Switching a book to one of its earlier months for reading, and back to its
// latest month.
//
//   auto book = BookOfMenuCode(st.menuCode);          // 46, 553, 617, 734
//   auto months = ListMonths(*book, st, files);       // what the list shows
//   SelectMonth(*book, months[p], st, files, dialogs);
//
// Every listed month carries the number of the month record it was read
// from, so a pick opens exactly that month whatever lies before it in the
// month table (purged months are not listed).
//
// A pick closes the book's month files and opens the same file numbers on the
// picked month's files, reads the book's counters again and sets the book's
// viewing-past flag (-1 for a month other than the latest). The ledger and
// the inventory delete the empty month files of the month they leave and, for
// a past month other than December, ask whether the ledgers continue through
// the following months (continuousPrint, monthsToLatest). The month tables
// are never written.

#include <QString>

#include <optional>
#include <vector>

namespace vz::store {
struct SharedState;
class RecordFiles;
}  // namespace vz::store

namespace vz::ui {
class Dialogs;
}

namespace vz::shell {

enum class Book { Accounting, Assets, Inventory, Payroll };

// The book whose month list a menu code opens; nullopt for any other code.
std::optional<Book> BookOfMenuCode(int menuCode);
// "会计账务管理", "固定资产管理", "进销存管理", "工资管理".
QString BookCaption(Book book);

struct MonthEntry {
  int year = 0;
  int month = 0;
  int record = 0;  // the month record of the book's month table
  bool operator==(const MonthEntry&) const = default;
};

// The months of the book that are still kept (their purge counter is not 0)
// and whose year is at least the year of the book's month in use minus
// historyViewYears, from the first month record to the latest, in order.
// The book's control file must be open.
std::vector<MonthEntry> ListMonths(Book book, const store::SharedState& st,
                                   const store::RecordFiles& files);

// The month record of the book's month in use (acctMonthIndex ...).
int MonthInUse(Book book, const store::SharedState& st);

// The book's month in use as the main window shows it: "会计账务 2010年3月",
// with a second line "(查阅以前月份)" while a past month is open for
// reading; "尚未起用" before the data set is started.
struct BookMonth {
  QString text;
  bool viewingPast = false;
};
BookMonth CurrentBookMonth(Book book, const store::SharedState& st, bool started);

// The list text of a month: " 2010年 3月".
QString MonthEntryText(const MonthEntry& entry);

// Makes the entry the book's month in use (see above).
void SelectMonth(Book book, const MonthEntry& entry, store::SharedState& st,
                 store::RecordFiles& files, ui::Dialogs& dialogs);

// The files of the ledger's (the inventory's) month in use that its counters
// say hold nothing, deleted when the book leaves the month (a pick, the
// exit) if they really hold nothing (DeleteEmptyMonthFile, BookFiles.h); the
// files must be closed. Ledger: the voucher file PZ (voucherLineNextRec 1)
// and the management file HG (mgmtItemNextRec and mgmtUnitNextRec 1).
// Inventory: CHM (invItemNextRec 1), CHD (invDocLineNextRec 1) and CHB (its
// three counters 1); true when none of the three is left.
void DeleteEmptyLedgerFiles(const store::SharedState& st, store::RecordFiles& files);
bool DeleteEmptyInventoryFiles(const store::SharedState& st, store::RecordFiles& files);

}  // namespace vz::shell
