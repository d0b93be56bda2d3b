#pragma once
// A ledger month with its accounts (ZH), statement rows (CB, the defaults of
// a new data set) and the system file lbfs open as the main window leaves
// them, for the statement tests. Accounts are written straight into ZH.

#include <gtest/gtest.h>

#include "ledger/statements/StatementAccounts.h"
#include "ledger/statements/StatementForms.h"
#include "session/Session.h"
#include "shell/DefaultTables.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "support/TestSession.h"

#include <QString>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vz::ledger::testing {
// Every digit of a Double (17 significant ones), so that two figures compare
// equal only when they are the same Double and a failure shows both whole.
inline std::string Digits(double x) { return QString::number(x, 'g', 17).toStdString(); }
}  // namespace vz::ledger::testing

namespace vz::ledger::testing {

// An account with its closing balance `net` (debit positive), its opening
// balance `open`, and the month and prior totals.
inline store::AccountRecord Account(const char* code, double net, double open = 0) {
  store::AccountRecord a;
  a.accountCode = QString::fromUtf8(code);
  a.accountName = QStringLiteral("科目") + a.accountCode;
  if (net >= 0) a.closingDebit = net; else a.closingCredit = -net;
  if (open >= 0) a.openingDebit = open; else a.openingCredit = -open;
  return a;
}

inline store::AccountRecord Totals(const char* code, double monthDebit, double monthCredit,
                                   double priorDebit = 0, double priorCredit = 0) {
  store::AccountRecord a = Account(code, 0);
  a.monthDebit = monthDebit;
  a.monthCredit = monthCredit;
  a.priorDebit = priorDebit;
  a.priorCredit = priorCredit;
  return a;
}

inline std::vector<MonthAccount> AsMonth(const std::vector<store::AccountRecord>& recs) {
  std::vector<MonthAccount> out;
  for (const auto& r : recs) {
    MonthAccount a;
    a.code = r.accountCode.trimmed();
    a.openingDebit = r.openingDebit;
    a.openingCredit = r.openingCredit;
    a.monthDebit = r.monthDebit;
    a.monthCredit = r.monthCredit;
    a.priorDebit = r.priorDebit;
    a.priorCredit = r.priorCredit;
    a.closingDebit = r.closingDebit;
    a.closingCredit = r.closingCredit;
    out.push_back(a);
  }
  return out;
}

// Opens lbfs, ZH and CB of (year, month) and writes the default statement
// rows. The month is the latest one.
inline void OpenLedgerMonth(Session& s, int year, int month, const QString& company) {
  auto& st = s.st;
  auto& files = s.files;
  if (!files.folderExists(store::DataFolder())) files.createFolder(store::DataFolder());
  st.acctYear = year;
  st.acctMonth = month;
  st.acctMonthIndex = 1;
  st.acctLatestMonthIndex = 1;
  st.acctViewingPast = 0;
  st.level1CodeLength = 4;
  st.companyName = company;
  files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
  files.open<store::AccountRecord>(store::FileAccounts,
                                   store::MonthFilePath(store::StemAccounts, year, month));
  files.open<store::StatementRow>(store::FileStatementRows,
                                  store::MonthFilePath(store::StemStatementRows, year, month));
  if (files.recordCount(store::FileStatementRows) == 0) shell::WriteDefaultStatementRows(files);
  st.accountNextRec = files.recordCount(store::FileAccounts) + 1;
}

inline void PutAccounts(Session& s, const std::vector<store::AccountRecord>& recs) {
  for (size_t i = 0; i < recs.size(); ++i)
    s.files.write(store::FileAccounts, static_cast<int>(i) + 1, recs[i]);
  s.st.accountNextRec = static_cast<int>(recs.size()) + 1;
}

// A month of a construction firm, worked out by hand against the default
// formulas. Parents hold nonsense: the balance sheet must never read them.
//   left:  L2 5,800  L5 3,700  L6 150  L7 3,550  L8 900  L10 250  L11 2,500
//          L12 2,000 (of which, outside L17)  L17 13,000  L21 20,000  L22 5,000
//          L23 15,000  L28 15,000  L38 28,000
//   right: R4 4,500  R5 30  R7 60  R8 1,200  R10 340  R17 6,130  R31 17,000
//          R33 2,000  R35 2,870  R36 21,870  R38 28,000
inline std::vector<store::AccountRecord> HandWorkedMonth() {
  return {
      Account("1001", 1000),
      Account("1002", 999999),  // parent
      Account("100201", 5000),
      Account("100202", -200),  // overdraft: "#" nets it
      Account("1122", 999999),
      Account("112201", 3000),
      Account("112202", -500),  // a customer paid ahead: goes right
      Account("1123", 800),
      Account("1231", 250),
      Account("1241", -150),    // bad-debt allowance: deduction row 6
      Account("1403", 2000),
      Account("1406", 500),
      Account("1601", 20000),
      Account("1602", -5000),   // depreciation: deduction row 22
      Account("2202", -999999),
      Account("220201", -4000),
      Account("220202", 700),   // a supplier paid ahead: goes left
      Account("2205", 999999),
      Account("220501", 100),
      Account("220502", -30),
      Account("2211", -1200),
      Account("2221", 0),
      Account("222101", 40),
      Account("222102", -380),
      Account("2241", -60),
      Account("4001", -17000),
      Account("4101", -2000),
      Account("4103", -3000),
      Account("4104", 130),
  };
}

}  // namespace vz::ledger::testing

#include "store/FaultyFileLayer.h"
#include "support/DataFiles.h"
#include "support/StopPoints.h"
#include "ui/UserInput.h"

#include <QByteArray>
#include <functional>

namespace vz::ledger::testing {

using test::FileBytes;
using test::PutFileBytes;

// A session on the current folder, with scripted dialogs and a recording
// printer.
struct PlainSession {
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer};
};

// A session whose system calls go through a fault layer.
struct FaultySession {
  store::FaultyFileLayer layer;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer, layer};
};

// The stop-at-call-N check of a change to the files in `paths`: for N = 1,
// 2, ... until a run completes without the fault, and for each kind of
// fault (call N fails once, every call from N on fails, the program stops at
// call N), the files are put back as they were, `prepare` opens the session,
// the fault is armed, `change` runs, and `check` judges what a fresh start
// finds. Returns the number of stop points checked.
inline int ForEachStopPoint(const QStringList& paths, const std::function<void(Session&)>& prepare,
                            const std::function<void(Session&)>& change,
                            const std::function<void()>& check) {
  std::vector<QByteArray> before;
  for (const auto& p : paths) before.push_back(FileBytes(p));
  return test::ForEachStop(test::kEveryStopKind, [&](test::StopKind kind, int n) {
    for (qsizetype i = 0; i < paths.size(); ++i) PutFileBytes(paths[i], before[static_cast<size_t>(i)]);
    bool fired = false;
    {
      FaultySession f;
      prepare(f.s);
      fired = test::RunStoppedAt(f.layer, n, kind, [&] { change(f.s); });
    }
    check();
    return fired;
  });
}

// A window's exit save to the one file at `path`, at every stop point:
// `open` opens the window and edits, `leave` leaves it. Unstopped, the run
// changes the file; every stopped run leaves it as before or as after.
// Returns the number of stop points checked.
inline int ExitSaveStopPoints(const QString& path, const std::function<void(Session&)>& open,
                              const std::function<void(Session&)>& leave) {
  const QByteArray before = FileBytes(path);
  {
    PlainSession p;
    open(p.s);
    leave(p.s);
  }
  const QByteArray after = FileBytes(path);
  if (before == after) {
    ADD_FAILURE() << "leaving the window changes nothing";
    return 0;
  }
  PutFileBytes(path, before);
  return ForEachStopPoint({path}, open, leave, [&] {
    const QByteArray now = FileBytes(path);
    EXPECT_TRUE(now == before || now == after);
  });
}

// A statement window's test: a session on a fresh folder, the window `W`
// (named `name`) registered and the month open.
template <class W>
class StatementWindowTest : public ::testing::Test {
 protected:
  explicit StatementWindowTest(const char* name) : name_(QString::fromLatin1(name)) {}
  test::TestSession t;
  W* w = nullptr;
  void SetUp() override {
    RegisterStatementForms(t.s);
    w = &t.s.forms.get<W>(name_);
    OpenLedgerMonth(t.s, 2010, 3, QStringLiteral("宏达建筑公司"));
  }
  // The box emptied and `text` typed into it.
  void set(ui::TextBox& box, const QString& text) {
    ui::user::clear(box);
    ui::user::type(box, text);
  }
  store::StatementRow row(int r) {
    return t.s.files.read<store::StatementRow>(store::FileStatementRows, r);
  }

 private:
  QString name_;
};

}  // namespace vz::ledger::testing
