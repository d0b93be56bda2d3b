#pragma once
// The program run on a ledger folder of the month-end fixture, started again
// as a new process would start it, with the voucher screen's typing steps:
// what the tests that end a run in the middle of the voucher work share.

#include "MonthEndFixture.h"
#include "ledger/vouchers/qvz4.h"
#include "shell/ShellFixture.h"
#include "support/StopPoints.h"

#include <memory>

namespace vz::test {

// March 2010, the first month: 1001 with 1,000 debit, 1002 with 1,000
// credit, 6602 empty; `lines` saved in it (unposted).
inline LedgerSpec SmallLedger(std::vector<store::VoucherLine> lines = {}) {
  LedgerSpec spec;
  spec.monthIndex = 1;
  spec.chart = {Account("1001", 1000), Account("1002", 0, 1000), Account("6602")};
  spec.lines = std::move(lines);
  return spec;
}

struct VoucherProgram {
  WorkFolder folder;
  std::unique_ptr<ProgramRun> run;

  // Ends the run before as the process would end, starts and logs in.
  void start(store::FileLayer& layer = store::SystemFiles()) {
    run.reset();
    run = std::make_unique<ProgramRun>(layer);
    run->startAndLogIn();
  }
  ledger::qvz4& voucher() { return run->s.forms.get<ledger::qvz4>(QStringLiteral("qvz4")); }
  static void key(ui::Control& c) { ui::user::pressKey(c, ui::Key::Return); }

  // From the first summary box on: `debitCode` debit `amount` against
  // `creditCode`, then 保存; returns the status line's message.
  QString typeLinesAndSave(const QString& summary, const char* debitCode, const char* creditCode, double amount) {
    ledger::qvz4& w = voucher();
    ui::user::type(w.wd41, summary);
    key(w.wd41);
    ui::user::type(w.wb51, QString::fromLatin1(debitCode));
    key(w.wb51);
    ui::user::type(w.wb6(1), QString::number(amount));
    key(w.wb6(1));
    ui::user::type(w.wd42, QStringLiteral("."));
    key(w.wd42);
    ui::user::type(w.wb52, QString::fromLatin1(creditCode));
    key(w.wb52);
    key(w.wb6(2));
    ui::user::type(w.wb7(2), QString::number(amount));
    key(w.wb7(2));
    ui::user::click(w.an1);
    return w.bq22.caption().trimmed();
  }
};

}  // namespace vz::test
