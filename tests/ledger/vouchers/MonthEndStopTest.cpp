// The carry-forward and the pre-processing stopped at every system call
// (a failure once, failures from then on, a crash): the next start finds the
// book whole in the old month or whole in the new one, and a run from there
// ends with exactly the files of an uninterrupted run.

#include <gtest/gtest.h>

#include "MonthEndFixture.h"
#include "ledger/vouchers/MonthEnd.h"
#include "store/FaultyFileLayer.h"
#include "store/StoreError.h"

#include <functional>

using namespace vz;
using namespace vz::ledger;
using namespace vz::store;
using namespace vz::test;

namespace {

// A working month: 330 accounts in three levels, 300 voucher lines with unit
// and item lines, 30 units, 20 items, three categories, and (optionally)
// 40 lines saved for the next month by a pre-processing run.
LedgerSpec WorkingMonth(bool nextMonthVouchers) {
  LedgerSpec s;
  std::vector<QString> leaves;
  for (int a = 0; a < 30; ++a) {
    const QString c1 = QString::number(a < 25 ? 1001 + a : 5001 + a);
    const char* flag = a == 27 ? "z" : a == 3 ? "x" : " ";
    s.chart.push_back(Account(c1.toLatin1().constData(), 0, 0, flag));
    for (int b = 1; b <= 3; ++b) {
      const QString c2 = c1 + QStringLiteral("0%1").arg(b);
      s.chart.push_back(Account(c2.toLatin1().constData()));
      for (int c = 1; c <= 2; ++c) {
        const QString c3 = c2 + QStringLiteral("0%1").arg(c);
        const double amount = 100.0 * (a + b + c);
        s.chart.push_back(Account(c3.toLatin1().constData(), (a + b + c) % 2 ? amount : 0,
                                  (a + b + c) % 2 ? 0 : amount));
        leaves.push_back(c3);
      }
    }
  }
  for (AccountRecord& r : s.chart) r.priorDebit = 3, r.priorCredit = 1;
  for (int u = 1; u <= 30; ++u) {
    ManagementRecord m;
    m.unitCode = QStringLiteral("U%1").arg(u, 3, 10, QLatin1Char('0'));
    m.unitName = QStringLiteral("单位%1").arg(u);
    m.unitOpening = 10.0 * u;
    if (u <= 20) {
      m.itemCode = QStringLiteral("I%1").arg(u, 3, 10, QLatin1Char('0'));
      m.itemName = QStringLiteral("项目%1").arg(u);
      m.itemPriorDebit = u;
    }
    s.mgmt.push_back(m);
  }
  s.units = 30;
  s.items = 20;
  auto lines = [&](int count, int seed) {
    std::vector<VoucherLine> out;
    for (int i = 0; i < count; i += 2) {
      const int n = i / 2 + 1;
      const QByteArray d = leaves[static_cast<size_t>((i * 7 + seed) % leaves.size())].toLatin1();
      const QByteArray c = leaves[static_cast<size_t>((i * 11 + 3 + seed) % leaves.size())].toLatin1();
      const double amount = 12.5 * (i % 17 + 1);
      const QByteArray unit = QStringLiteral("U%1").arg(i % 30 + 1, 3, 10, QLatin1Char('0')).toLatin1();
      const QByteArray item = QStringLiteral("I%1").arg(i % 20 + 1, 3, 10, QLatin1Char('0')).toLatin1();
      out.push_back(Line(n, d.constData(), amount, 0, i % 3 ? "x" : "z", i % 3 ? unit.constData() : item.constData(),
                         28 - i % 27));
      out.push_back(Line(n, c.constData(), 0, amount, "", "", 28 - i % 27));
    }
    return out;
  };
  s.lines = lines(300, 0);
  if (nextMonthVouchers) s.nextLines = lines(40, 5);
  s.rows.resize(60);
  for (int r = 0; r < 60; ++r) {
    s.rows[static_cast<size_t>(r)].leftCaption = QStringLiteral("行%1").arg(r + 1);
    s.rows[static_cast<size_t>(r)].leftYearStart = r;
  }
  s.categoryLast = {12, 4, 9};
  return s;
}

// Files that are not part of the book: the temporary of the lbfs rewrite.
std::map<QString, QByteArray> BookFiles() {
  auto s = Snapshot();
  s.erase(QString::fromLatin1(SystemFileTempName));
  return s;
}

using Step = std::function<void(Book&)>;

struct StopCount {
  int stops = 0, oldMonth = 0, newMonth = 0;
};

// Runs `step` on the folder `prepare` writes, stopped at call 1, 2, ... in
// each mode until a run completes. After each stop a fresh start must find
// the book in the old month (every file of it as before, but for those in
// `mayChange`, which hold their state before or after) and a second run must
// then give the uninterrupted run's files; or in the new month with exactly
// those files (and perhaps the old month's empty files still to delete).
StopCount ExpectWholeAtEveryStop(const std::function<void()>& prepare, const Step& step,
                                 const std::vector<QString>& mayChange) {
  auto fresh = [&] {
    QDir(DataFolder()).removeRecursively();
    prepare();
  };
  fresh();
  const auto before = BookFiles();
  const int oldIndex = Book().lbfs(1).settingValue;
  {
    Book b;
    step(b);
  }
  const auto after = BookFiles();
  EXPECT_NE(before, after);

  StopCount count;
  for (auto mode : {FaultyFileLayer::Mode::FailOnce, FaultyFileLayer::Mode::FailFromThenOn,
                    FaultyFileLayer::Mode::Crash}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", call " << n);
      fresh();
      FaultyFileLayer layer;
      bool stopped = false;
      {
        Book b(layer);
        layer.arm(n, mode);
        try {
          step(b);
        } catch (const StoreError&) {
          stopped = true;
        } catch (const SimulatedCrash&) {
          stopped = true;
        }
        EXPECT_EQ(stopped, layer.fired());
        layer.disarm();
      }
      if (!stopped) {
        EXPECT_EQ(BookFiles(), after);
        break;
      }
      ++count.stops;
      const int index = Book().lbfs(1).settingValue;
      const auto found = BookFiles();
      if (index == oldIndex) {
        ++count.oldMonth;
        for (const auto& [name, bytes] : before) {
          auto it = found.find(name);
          const bool changes = std::find(mayChange.begin(), mayChange.end(), name) != mayChange.end();
          if (it == found.end()) {
            ADD_FAILURE() << "missing " << name.toStdString();
          } else if (!(it->second == bytes || (changes && it->second == after.at(name)))) {
            ADD_FAILURE() << "changed " << name.toStdString();
          }
        }
        Book b;
        step(b);
        EXPECT_EQ(BookFiles(), after);
      } else {
        ++count.newMonth;
        // The old month's empty files are deleted after the commit: a stop
        // in between leaves them, empty, for the exit to delete.
        auto rest = found;
        for (auto it = rest.begin(); it != rest.end();)
          it = !after.count(it->first) && it->second.isEmpty() ? rest.erase(it) : std::next(it);
        EXPECT_EQ(rest, after);
      }
    }
  }
  std::printf("[ stop points ] %d checked: %d in the old month, %d in the new\n", count.stops,
              count.oldMonth, count.newMonth);
  return count;
}

class MonthEndStopTest : public ::testing::Test {
 protected:
  WorkFolder folder;
};

TEST_F(MonthEndStopTest, TheCarryForwardIsWholeAtEveryStop) {
  const StopCount c = ExpectWholeAtEveryStop(
      [] { WriteLedger(WorkingMonth(true)); },
      [](Book& b) { ASSERT_EQ(CarryForward(*b.files, b.st), CarryForwardResult::Done); },
      {QStringLiteral("HG2010.3")});
  EXPECT_GT(c.oldMonth, 10);
  EXPECT_GT(c.newMonth, 0);
}

TEST_F(MonthEndStopTest, TheCarryForwardOfAnEmptyMonthIsWholeAtEveryStop) {
  ExpectWholeAtEveryStop(
      [] {
        LedgerSpec s = WorkingMonth(false);
        s.lines.clear();
        s.mgmt.clear();
        s.units = s.items = 0;
        WriteLedger(s);
      },
      [](Book& b) { ASSERT_EQ(CarryForward(*b.files, b.st), CarryForwardResult::Done); }, {});
}

TEST_F(MonthEndStopTest, ThePreprocessingIsWholeAtEveryStop) {
  // lbfs may hold the restarted category numbers: the pre-processing sets
  // them, the month stays the old one.
  ExpectWholeAtEveryStop([] { WriteLedger(WorkingMonth(false)); },
                         [](Book& b) { Preprocess(*b.files, b.st); }, {QStringLiteral("lbfs")});
  ExpectWholeAtEveryStop([] { WriteLedger(WorkingMonth(true)); },
                         [](Book& b) { Preprocess(*b.files, b.st); }, {});
}

}  // namespace
