#pragma once
// A small ledger book written straight through the store, for the ledger
// tests: months in the month table (lbfs records 1, 2, ...), each with its
// accounts file and its voucher file (lines with their order links, as the
// posting leaves them), and the book opened on one month as the main window
// leaves it.
//
//   LedgerBook b;
//   b.month(2023, 10, {Acct("1002", "银行存款", 500, 0)},
//           {Line(3, "1002", 200, 0), Line(8, "1002", 0, 50)});
//   b.open(1, /*continuous=*/false);      // month record 1 in use
//   LedgerMonths months(b.files(), b.st());

#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "support/TestSession.h"
#include "ui/Form.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vz::ledger::testing {

inline store::AccountRecord Acct(const QString& code, const QString& name, double openingDebit = 0,
                                 double openingCredit = 0) {
  store::AccountRecord a;
  a.accountCode = code;
  a.accountName = name;
  a.openingDebit = openingDebit;
  a.openingCredit = openingCredit;
  return a;
}

// `a` with its month's totals and closing balances.
inline store::AccountRecord WithMonth(store::AccountRecord a, double monthDebit, double monthCredit,
                                      double closingDebit, double closingCredit) {
  a.monthDebit = monthDebit;
  a.monthCredit = monthCredit;
  a.closingDebit = closingDebit;
  a.closingCredit = closingCredit;
  return a;
}

inline store::VoucherLine Line(int day, const QString& account, double debit, double credit,
                               int number = 1, const QString& summary = QStringLiteral("摘要")) {
  store::VoucherLine l;
  l.day = static_cast<int16_t>(day);
  l.category = QStringLiteral("记");
  l.voucherNumber = static_cast<int16_t>(number);
  l.summary = summary;
  l.accountCode = account;
  l.debit = debit;
  l.credit = credit;
  return l;
}

// The same line charged to a unit ("x") or item ("z").
inline store::VoucherLine Charged(store::VoucherLine l, const QString& kind, const QString& code) {
  l.managementKind = kind;
  l.managementCode = code;
  return l;
}

inline store::VoucherLine DatedIn(store::VoucherLine l, int voucherMonth) {
  l.voucherMonth = static_cast<int16_t>(voucherMonth);
  return l;
}

// The summary and category of the i-th line of a sample bank ledger that a
// person looks at: a receipt (收款) on the debit side, a payment (付款) on
// the credit side.
inline std::pair<QString, QString> SampleBankEntry(bool debit, int i) {
  static const char* const receipts[] = {"收到工程款", "收回工程尾款"};
  static const char* const payments[] = {"支付材料款", "报销差旅费", "提取备用金", "支付工资"};
  if (debit) return {QString::fromUtf8(receipts[i % 2]), QStringLiteral("收款")};
  return {QString::fromUtf8(payments[i % 4]), QStringLiteral("付款")};
}

// A seeded walk of one account's lines around a large balance, with the
// exact running balance after each line in whole cents: amounts from 0.01 to
// 1,000,000.00, each a debit or a credit, the days rising through the month.
// A sum of Doubles taken line by line drifts off these cents at 10^12 and
// beyond.
struct BalanceWalk {
  long long openingCents = 0;
  std::vector<store::VoucherLine> lines;
  std::vector<long long> balanceCents;  // after each line
  long long debitCents = 0, creditCents = 0;  // the lines' sums
};

inline BalanceWalk WalkOfLines(const QString& account, long long openingCents, int count, std::uint64_t seed) {
  BalanceWalk w;
  w.openingCents = openingCents;
  std::uint64_t x = seed;
  long long balance = openingCents;
  for (int i = 0; i < count; ++i) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    const long long amount = static_cast<long long>((x >> 33) % 100000000) + 1;
    const bool debit = ((x >> 32) & 1) != 0;
    const double value = static_cast<double>(amount) / 100;
    w.lines.push_back(Line(1 + i * 28 / count, account, debit ? value : 0, debit ? 0 : value, i + 1));
    balance += debit ? amount : -amount;
    (debit ? w.debitCents : w.creditCents) += amount;
    w.balanceCents.push_back(balance);
  }
  return w;
}

// The Double nearest a count of cents.
inline double FromCents(long long cents) { return static_cast<double>(cents) / 100; }

// Stands for a window the ledger windows show (the main window, qvz9).
class StandInForm : public ui::Form {
 public:
  explicit StandInForm(const QString& name) : Form(name) {}
};

class LedgerBook {
 public:
  explicit LedgerBook(store::FileLayer& layer = store::SystemFiles())
      : session_(std::make_unique<Session>(dialogs_, printer_, layer)) {
    files().createFolder(store::DataFolder());
    files().open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
    st().level1CodeLength = 4;
  }

  Session& s() { return *session_; }
  store::SharedState& st() { return session_->st; }
  store::RecordFiles& files() { return session_->files; }
  ui::ScriptedDialogs& dialogs() { return dialogs_; }
  common::RecordingPrintTarget& printer() { return printer_; }

  // Adds the next month of the month table. `order` gives the voucher order
  // as record numbers (empty: file order); it is stored in the order links.
  int month(int year, int monthNo, const std::vector<store::AccountRecord>& accounts,
            const std::vector<store::VoucherLine>& lines, std::vector<int> order = {}) {
    const int index = ++months_;
    if (order.empty())
      for (size_t i = 1; i <= lines.size(); ++i) order.push_back(static_cast<int>(i));
    writeFile(store::MonthFilePath(store::StemAccounts, year, monthNo), accounts);
    std::vector<store::VoucherLine> withLinks = lines;
    for (size_t i = 0; i < withLinks.size(); ++i)
      withLinks[i].orderLink = static_cast<int16_t>(i < order.size() ? order[i] : 0);
    writeFile(store::MonthFilePath(store::StemVouchers, year, monthNo), withLinks);
    store::SystemRecord r = files().read<store::SystemRecord>(store::FileSystemRecords, index);
    r.periodYear = static_cast<int16_t>(year);
    r.periodMonth = static_cast<int16_t>(monthNo);
    r.accountNextRecord = static_cast<int16_t>(accounts.size() + 1);
    r.voucherNextRecord = static_cast<int16_t>(lines.size() + 1);
    files().write(store::FileSystemRecords, index, r);
    return index;
  }

  // Writes the management file of a month: units and items side by side.
  void management(int year, int monthNo, const std::vector<store::ManagementRecord>& recs) {
    std::vector<store::ManagementRecord> all = recs;
    if (all.empty()) all.resize(1);
    writeFile(store::MonthFilePath(store::StemManagement, year, monthNo), all);
  }

  // Opens month record `index` as the month in use, as the month selection
  // leaves it.
  void open(int index, bool continuous = false) {
    if (files().isOpen(store::FileAccounts)) store::CloseLedgerFiles(files());
    st().acctMonthIndex = index;
    st().acctLatestMonthIndex = months_;
    store::OpenLedgerFiles(st(), files());
    st().monthsToLatest = months_ - index;
    st().acctViewingPast = index == months_ ? 0 : -1;
    st().continuousPrint = continuous ? store::ContinuousAccountLedgers : 0;
  }

  template <class R> void writeFile(const QString& path, const std::vector<R>& recs) {
    files().openEmpty<R>(store::FileTemp, path);
    if (!recs.empty()) files().writeRange(store::FileTemp, 1, recs);
    files().close(store::FileTemp);
  }

 private:
  ui::ScriptedDialogs dialogs_;
  common::RecordingPrintTarget printer_;
  test::WorkFolder folder_;
  std::unique_ptr<Session> session_;
  int months_ = 0;
};

}  // namespace vz::ledger::testing
