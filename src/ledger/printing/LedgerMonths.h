#pragma once
// The months a ledger reads: the open ledger month and the months after it
// in the month table, each read on its own (store::FileImage), so that a
// ledger running on through later months never moves the book's file
// numbers, paths, acctYear/acctMonth or counters. Nothing needs restoring
// afterwards and a failure half-way leaves the book on its month. No file is
// created or deleted.
//
//   LedgerMonths months(s.files, s.st);
//   for (int k = 0; k <= months.lastStep(); ++k) {
//     if (k > 0 && months.period(k).month == 1) break;   // stop before January
//     const VoucherMonth& m = months.vouchers(k);
//     for (int rec : m.order) ... m.line(rec) ...
//   }
//
// Step 0 is the open month (acctYear/acctMonth, its files as open under
// FileAccounts and FileVouchers, the counters of the shared state); step k
// is month record acctMonthIndex + k of the month table, whose counters give
// the lines and accounts of that month (0: purged, an empty month).

#include "store/FileImage.h"
#include "store/Records.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace vz::store {
class RecordFiles;
struct SharedState;
}  // namespace vz::store

namespace vz::ledger {

struct Period {
  int year = 0, month = 0;
};

// The last day of a month as the general ledger shows it: February has 29
// days in a year divisible by 4.
int LastDayOf(int year, int month);

// A month's voucher file with its voucher order.
struct VoucherMonth {
  Period period;
  store::FileImage file;
  int lineCount = 0;  // lines 1 .. lineCount (counter - 1)
  // Record numbers of the lines in voucher order, from the order links of
  // records 1 .. lineCount. Links of 0, links outside 1 .. lineCount and a
  // second link to a line already listed are left out.
  std::vector<int> order;

  const char* line(int recNo) const { return file.record(recNo); }
};

// A month's accounts file.
struct AccountMonth {
  Period period;
  store::FileImage file;
  int accountCount = 0;  // accounts 1 .. accountCount
};

class LedgerMonths {
 public:
  LedgerMonths(store::RecordFiles& files, const store::SharedState& st);

  // Steps after the open month: monthsToLatest (0 when the latest month is open).
  int lastStep() const { return lastStep_; }
  Period period(int step) const;
  // A month's files, read when first asked for. The open month's stay in
  // memory; of the later months only the one asked for last is kept (a walk
  // goes forward), so a reference returned here is valid until the next
  // call of the same function.
  const VoucherMonth& vouchers(int step);
  const AccountMonth& accounts(int step);

 private:
  store::SystemRecord monthRecord(int step) const;

  store::RecordFiles& files_;
  const store::SharedState& st_;
  int lastStep_ = 0;
  std::unique_ptr<VoucherMonth> openVouchers_, walkedVouchers_;
  std::unique_ptr<AccountMonth> openAccounts_, walkedAccounts_;
  int walkedVoucherStep_ = -1, walkedAccountStep_ = -1;
};

// Raw access to the fields of a voucher line's bytes (offsets of VoucherLine).
namespace line {
int16_t Day(const char* rec);
int16_t VoucherNumber(const char* rec);
int16_t OrderLink(const char* rec);
int16_t VoucherMonth(const char* rec);
double Debit(const char* rec);
double Credit(const char* rec);
char ManagementKind(const char* rec);
// The account code's bytes, trimmed of blanks (GBK as stored).
QByteArray AccountCodeBytes(const char* rec);
// True when the trimmed account code equals `code` (GBK bytes, trimmed).
bool AccountIs(const char* rec, const QByteArray& code);
QString Category(const char* rec);          // trimmed
QString Summary(const char* rec);           // as stored
QString ManagementCode(const char* rec);    // as stored
}  // namespace line

// The GBK bytes of a code, trimmed, for line::AccountIs.
QByteArray CodeBytes(const QString& code);

}  // namespace vz::ledger
