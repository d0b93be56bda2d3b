// Leaving the voucher screen after a deletion and a save (the last numbers,
// the compaction, the posting) stopped at every system call: for N = 1, 2,
// ... until a run completes, call N fails once, every call from N on fails,
// or the program stops at call N. The next start must open the folder with
// the month's vouchers as they were before the exit or after it, the
// accounts posted from them, and a voucher saved then must go in under a
// number of its own.

#include "VoucherProgram.h"

#include <cstdio>
#include <ostream>

using namespace vz;
using namespace vz::ledger;
using namespace vz::store;
using namespace vz::test;
namespace user = vz::ui::user;

namespace {

const QString kPz = MonthFilePath(StemVouchers, 2010, 3);
const QString kZh = MonthFilePath(StemAccounts, 2010, 3);

// The month's vouchers as a reader finds them: the live lines up to the
// counter of the month record, their fields without place or order link.
QStringList Vouchers() {
  const int next = CounterOrOne(ReadFileRecord<SystemRecord>(DataPath(SystemFileName), 1).voucherNextRecord);
  QStringList out;
  for (int r = 1; r < next; ++r) {
    const auto l = ReadFileRecord<VoucherLine>(kPz, r);
    if (l.accountCode.trimmed().isEmpty()) continue;
    out << QStringLiteral("%1/%2 %3.%4 %5 %6 %7:%8")
               .arg(l.category.trimmed()).arg(l.voucherNumber).arg(l.voucherMonth).arg(l.day)
               .arg(l.summary.trimmed(), l.accountCode.trimmed()).arg(l.debit).arg(l.credit);
  }
  return out;
}

QByteArray FileOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Restore(const std::map<QString, QByteArray>& snapshot) {
  QDir(DataFolder()).removeRecursively();
  QDir().mkpath(DataFolder());
  for (const auto& [name, bytes] : snapshot) {
    QFile f(DataPath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }
}

struct Setup {
  const char* what;
  bool categories;
};
void PrintTo(const Setup& s, std::ostream* os) { *os << s.what; }

class LeavingStopTest : public ::testing::TestWithParam<Setup>, protected VoucherProgram {
 protected:
  // March 2010: vouchers 1, 2 and 3, each of two lines; with categories in
  // category 类1 (last number 3), without them under the running number 4.
  void SetUp() override {
    std::vector<VoucherLine> lines;
    for (int v = 1; v <= 3; ++v) {
      lines.push_back(Line(v, "6602", 100.0 * v, 0, "", "", v));
      lines.push_back(Line(v, "1001", 0, 100.0 * v, "", "", v));
    }
    LedgerSpec spec = SmallLedger(lines);
    if (GetParam().categories) {
      for (auto& l : spec.lines) l.category = QStringLiteral("类1");
      spec.categoryLast = {3};
    } else {
      for (auto& l : spec.lines) l.category = QStringLiteral("   ");
      spec.runningNumber = 4;
    }
    WriteLedger(spec);
  }
  qvz4& w() { return voucher(); }

  // The number the screen offers for a new voucher on the given day.
  int offered(int day) {
    user::clear(w().wb1);
    user::type(w().wb1, QString::number(day));
    key(w().wb1);
    if (GetParam().categories) user::select(w().bk5, 0);  // the category's next number
    return w().wb3.text().toInt();  // without categories: proposed as the day box was left
  }
  // A voucher of 6602 against 1002 saved under `number` (0: the number
  // offered); returns the message of the status line.
  QString save(int day, double amount, int number = 0) {
    const int proposal = offered(day);
    user::clear(w().wb3);
    user::type(w().wb3, QString::number(number ? number : proposal));
    key(w().wb3);
    if (!w().wd41.hasFocus()) return w().bq22.caption().trimmed();
    return typeLinesAndSave(QStringLiteral("付材料款"), "6602", "1002", amount);
  }
  // The visit whose exit is stopped: voucher 2 deleted, voucher 4 saved.
  void visit() {
    run->pick("cd21");
    ASSERT_TRUE(w().fm1.visible());
    ASSERT_EQ(w().Li1.listCount(), 3);
    user::select(w().Li1, 1);
    run->dialogs.yes();
    user::click(w().an5);
    ASSERT_EQ(w().Li1.listCount(), 2);
    ASSERT_EQ(save(9, 40), QString());
    ASSERT_EQ(w().Li1.listCount(), 3);
  }
};

TEST_P(LeavingStopTest, EveryStopLeavesTheMonthWholeAndANumberFree) {
  const auto initial = Snapshot();
  // The vouchers as the exit finds them, and the accounts the next start
  // posts from them.
  start();
  ASSERT_NO_FATAL_FAILURE(visit());
  run.reset();
  const QStringList before = Vouchers();
  start();
  run.reset();
  const QByteArray postedZh = FileOf(kZh);
  // The exit in full compacts PZ and keeps the vouchers.
  Restore(initial);
  start();
  ASSERT_NO_FATAL_FAILURE(visit());
  user::click(w().an3);
  run.reset();
  ASSERT_EQ(Vouchers(), before);  // the same vouchers, without the blanked lines
  ASSERT_EQ(FileOf(kPz).size(), 6 * VoucherLine::kLength);

  const int stops = ForEachStop(kEveryStopKind, [&](StopKind kind, int n) {
    Restore(initial);
    FaultyFileLayer layer;
    start(layer);
    visit();
    const bool fired = RunStoppedAt(layer, n, kind, [&] { user::click(w().an3); });
    run.reset();

    try {
      start();
    } catch (const StoreError& e) {
      ADD_FAILURE() << "the next start stops: " << e.userMessage().toStdString();
      run.reset();
      return fired;
    }
    EXPECT_TRUE(run->main().visible()) << "the next start opens the folder";
    EXPECT_EQ(Vouchers(), before) << "every voucher once, before the exit or after it";
    EXPECT_EQ(FileOf(kZh), postedZh) << "the accounts are posted from the same vouchers";
    EXPECT_FALSE(QFile::exists(StagedPath(kPz)));

    // The number offered is free, and a voucher saved under it goes in
    // beside the others.
    run->pick("cd21");
    const int lines = run->s.st.voucherLineNextRec;
    const int number = offered(10);
    EXPECT_EQ(number, 5) << "4 is in use whether or not the exit stored it";
    EXPECT_EQ(save(10, 25), QString());
    EXPECT_EQ(run->s.st.voucherLineNextRec, lines + 2);
    EXPECT_EQ(ReadFileRecord<VoucherLine>(kPz, lines).voucherNumber, number);
    run.reset();
    return fired;
  });
  EXPECT_GT(stops, 0);
  std::printf("stop points checked (%s): %d\n", GetParam().what, stops);
  RecordProperty("stops", stops);
}

INSTANTIATE_TEST_SUITE_P(Exits, LeavingStopTest,
                         ::testing::Values(Setup{"with categories", true}, Setup{"without categories", false}),
                         [](const auto& info) { return info.param.categories ? "WithCategories" : "WithoutCategories"; });

}  // namespace
