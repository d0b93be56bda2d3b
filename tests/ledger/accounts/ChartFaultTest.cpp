// Every change of the chart window survives a stop at any system call: for
// N = 1, 2, ... until a run completes, call N fails once, every call from N
// on fails, or the program stops at call N; after each, a fresh start of the
// whole program must find the chart (accounts, counter, rolled-up parents,
// units) exactly as it was before the change or as it is after it.

#include "AccountsFixture.h"

#include "app/forms/Forms.h"
#include "shell/qvz1.h"
#include "shell/qvz2.h"
#include "store/FaultyFileLayer.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <map>

namespace vz::ledger::testing {
namespace {

using namespace vz::ui;
using store::FaultyFileLayer;

// One run of the whole program in the current folder.
struct ProgramRun {
  explicit ProgramRun(store::FileLayer& layer = store::SystemFiles()) : s(dialogs, printer, layer) {
    BuildAllForms(s);
  }
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s;

  qvz3& w() { return s.forms.get<qvz3>(QStringLiteral("qvz3")); }
  void startAndLogIn() {
    StartProgram(s);
    user::pressKey(s.forms.get<shell::qvz1>(QStringLiteral("qvz1")).mm3, Key::Return);
  }
  // Opens the chart window as the main menu does.
  void open(int menuCode) {
    s.st.menuCode = menuCode;
    s.forms.get(QStringLiteral("qvz2")).Hide();
    w().Show();
  }
  int line(const QString& code) {
    for (int k = 0; k < w().Li1.listCount(); ++k) {
      QString l = w().Li1.list(k);
      l.remove(QStringLiteral("●")).remove(QStringLiteral("★")).remove(QStringLiteral("■"));
      if (l.trimmed().section(u' ', 0, 0) == code) return k;
    }
    return -1;
  }
  void pick(const QString& code) { user::select(w().Li1, line(code)); }
  void typeIn(TextBox& box, const QString& text) {
    user::clear(box);
    if (!text.isEmpty()) user::type(box, text);
    user::pressKey(box, Key::Return);
  }
  void add(const QString& code, const QString& name) {
    typeIn(w().wb2, code);
    typeIn(w().wb1, name);
    user::click(w().an1);
  }
  void saveOpening(const QString& code, const QString& debit, const QString& priorDebit) {
    pick(code);
    user::clear(w().wb3);
    user::type(w().wb3, debit);
    user::clear(w().wb5);
    user::type(w().wb5, priorDebit);
    user::click(w().an1);
  }

  // What the program holds of the chart: the account records up to the
  // counter and the units and items of HG up to theirs.
  QByteArray chart() {
    const store::SharedState& st = s.st;
    QByteArray out;
    for (int r = 1; r < st.accountNextRec; ++r) {
      char rec[store::AccountRecord::kLength];
      s.files.readRaw(store::FileAccounts, r, rec, store::AccountRecord::kLength);
      out.append(rec, sizeof rec);
    }
    out.append("|");
    const int hg = std::max(st.mgmtUnitNextRec, st.mgmtItemNextRec);
    for (int r = 1; r < hg; ++r) {
      char rec[store::ManagementRecord::kLength];
      s.files.readRaw(store::FileManagement, r, rec, store::ManagementRecord::kLength);
      out.append(rec, sizeof rec);
    }
    return out;
  }
};

std::map<QString, QByteArray> Snapshot() {
  std::map<QString, QByteArray> m;
  for (const QString& f : QDir(store::DataFolder()).entryList(QDir::Files)) {
    QFile file(store::DataPath(f));
    if (file.open(QIODevice::ReadOnly)) m[f] = file.readAll();
  }
  return m;
}

void Restore(const std::map<QString, QByteArray>& snapshot) {
  QDir(store::DataFolder()).removeRecursively();
  QDir().mkpath(store::DataFolder());
  for (const auto& [name, bytes] : snapshot) {
    QFile f(store::DataPath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
}

struct Change {
  const char* what;
  int menuCode;
  std::function<void(ProgramRun&)> act;
};

class ChartFaultTest : public ::testing::Test {
 protected:
  test::WorkFolder folder;
  std::map<QString, QByteArray> base;

  // A data set started in March 2010 with 100201 added, an opening balance
  // on it and two units; the program then left.
  void SetUp() override {
    ProgramRun r;
    r.startAndLogIn();
    r.dialogs.input(QStringLiteral("2010.03"));
    user::pickMenu(r.s.forms.get<shell::qvz2>(QStringLiteral("qvz2")).menuItem(QStringLiteral("cd152")));
    r.open(store::MenuAccountEdit);
    r.add(QStringLiteral("100201"), QStringLiteral("工商银行"));
    user::click(r.w().an3);
    r.open(store::MenuOpeningBalances);
    r.saveOpening(QStringLiteral("100201"), QStringLiteral("80000"), QStringLiteral("5000"));
    user::click(r.w().an3);
    r.open(store::MenuManagementUnits);
    for (int k : {1, 2}) {
      user::clear(r.w().we1(k));
      user::type(r.w().we1(k), QString::number(k));
      user::clear(r.w().we2(k));
      user::type(r.w().we2(k), QStringLiteral("单位%1").arg(k));
    }
    user::click(r.w().an5);
    base = Snapshot();
  }

  // The chart a fresh start finds.
  QByteArray freshStart() {
    ProgramRun r;
    r.startAndLogIn();
    EXPECT_TRUE(r.s.forms.get(QStringLiteral("qvz2")).visible());
    return r.chart();
  }

  // Runs the change at every stop point; returns the points checked.
  int everyStopPoint(const Change& c) {
    SCOPED_TRACE(c.what);
    const bool failedBefore = ::testing::Test::HasFailure();
    Restore(base);
    const QByteArray before = freshStart();
    QByteArray after;
    {
      Restore(base);
      ProgramRun r;
      r.startAndLogIn();
      r.open(c.menuCode);
      c.act(r);
    }
    after = freshStart();
    EXPECT_NE(before, after) << "the change changes the chart";

    int points = 0;
    using Mode = FaultyFileLayer::Mode;
    for (Mode mode : {Mode::FailOnce, Mode::FailFromThenOn, Mode::Crash}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << " call " << n);
        Restore(base);
        FaultyFileLayer layer;
        bool fired = false;
        {
          ProgramRun r(layer);
          r.startAndLogIn();
          r.open(c.menuCode);
          layer.arm(n, mode);
          try {
            c.act(r);
          } catch (const store::StoreError&) {
          } catch (const store::SimulatedCrash&) {
          }
          fired = layer.fired();
          layer.disarm();
        }
        if (!fired) break;
        ++points;
        const QByteArray found = freshStart();
        EXPECT_TRUE(found == before || found == after) << "the chart half changed";
        // The start after that finds the same: the first one completed or
        // undid the change for good.
        EXPECT_EQ(freshStart(), found);
        if (::testing::Test::HasFailure() && !failedBefore) return points;
      }
    }
    return points;
  }
};

TEST_F(ChartFaultTest, EveryChangeIsWholeAfterAStopAtAnySystemCall) {
  const Change changes[] = {
      {"add 100202", store::MenuAccountEdit,
       [](ProgramRun& r) { r.add(QStringLiteral("100202"), QStringLiteral("建设银行")); }},
      {"add 1003 (the tail moves)", store::MenuAccountEdit,
       [](ProgramRun& r) { r.add(QStringLiteral("1003"), QStringLiteral("存放中央银行款项")); }},
      {"rename 100201", store::MenuAccountEdit,
       [](ProgramRun& r) {
         r.pick(QStringLiteral("100201"));
         r.typeIn(r.w().wb1, QStringLiteral("工行"));
         user::click(r.w().an1);
       }},
      {"delete 2205 with its sub-accounts", store::MenuAccountEdit,
       [](ProgramRun& r) {
         r.pick(QStringLiteral("2205"));
         r.dialogs.yes();
         user::click(r.w().an4);
       }},
      {"delete 6901, the last account", store::MenuAccountEdit,
       [](ProgramRun& r) {
         r.pick(QStringLiteral("6901"));
         r.dialogs.yes();
         user::click(r.w().an4);
       }},
      {"journal flag", store::MenuJournalFlags,
       [](ProgramRun& r) {
         r.pick(QStringLiteral("100201"));
         user::check(r.w().dx1);
         user::click(r.w().an1);
       }},
      {"management flag", store::MenuManagementFlags,
       [](ProgramRun& r) {
         r.pick(QStringLiteral("1231"));
         user::check(r.w().dx1);
         user::click(r.w().an1);
       }},
      {"opening balance and year-to-date", store::MenuOpeningBalances,
       [](ProgramRun& r) {
         r.saveOpening(QStringLiteral("100201"), QStringLiteral("150000"), QStringLiteral("7000"));
       }},
      {"units write-back", store::MenuManagementUnits,
       [](ProgramRun& r) {
         user::clear(r.w().we1(3));
         user::type(r.w().we1(3), QStringLiteral("3"));
         user::clear(r.w().we2(3));
         user::type(r.w().we2(3), QStringLiteral("单位3"));
         user::click(r.w().an5);
       }},
  };
  int total = 0;
  for (const Change& c : changes) {
    const int points = everyStopPoint(c);
    std::printf("%s: %d stop points checked\n", c.what, points);
    total += points;
    EXPECT_GE(points, 3) << c.what;  // a one-record save is one call: three points
  }
  std::printf("chart stop points checked: %d\n", total);
}

}  // namespace
}  // namespace vz::ledger::testing
