// A damaged voucher file is never posted: the month in use at the start, or
// a past month picked in the month list, whose PZ is missing, cut, overwritten
// or holds a line no voucher can hold, stops the program in order naming the
// file (and the line), before anything is created, written or deleted.

#include "MonthEndFixture.h"
#include "shell/ShellFixture.h"
#include "store/StoreError.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace vz;
using namespace vz::store;
using namespace vz::test;
namespace user = vz::ui::user;

namespace {

constexpr int kLines = 4;

// Writes `value` at `offset` of record `line` of the file.
template <class T>
void Poke(const QString& path, int line, int offset, T value) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(static_cast<qint64>(line - 1) * VoucherLine::kLength + offset);
  f.write(reinterpret_cast<const char*>(&value), sizeof value);
}

void Fill(const QString& path, const std::function<char(int)>& byte) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QByteArray b(kLines * VoucherLine::kLength, 0);
  for (int i = 0; i < b.size(); ++i) b[i] = byte(i);
  f.write(b);
}

struct Damage {
  const char* what;
  const char* line;  // what the message names besides the file ("" for none)
  std::function<void(const QString&)> apply;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const Damage kDamages[] = {
    {"missing", "", [](const QString& p) { QFile::remove(p); }},
    {"cut inside a line", "", [](const QString& p) { QFile(p).resize(2 * VoucherLine::kLength + 50); }},
    {"0xFF bytes", "第 1 条", [](const QString& p) { Fill(p, [](int) { return char(0xFF); }); }},
    {"random bytes", "", [](const QString& p) {
       std::mt19937 rng(35);
       Fill(p, [&](int) { return static_cast<char>(rng() & 0xFF); });
     }},
    {"a NaN debit", "第 3 条", [](const QString& p) { Poke(p, 3, 70, kNaN); }},
    {"an infinite credit", "第 2 条", [](const QString& p) { Poke(p, 2, 78, -kInf); }},
    {"a debit beyond the amount boxes", "第 1 条", [](const QString& p) { Poke(p, 1, 70, 1e15); }},
    {"day 0", "第 4 条", [](const QString& p) { Poke(p, 4, 0, int16_t{0}); }},
    {"day 32", "第 2 条", [](const QString& p) { Poke(p, 2, 0, int16_t{32}); }},
    {"month 13", "第 3 条", [](const QString& p) { Poke(p, 3, 127, int16_t{13}); }},
    // Account codes that are no text: no account could match them, and the
    // line's amounts would drop out of the books unseen.
    {"FF FF FF FF over an account code", "第 1 条", [](const QString& p) { Poke(p, 1, 40, ~uint32_t{0}); }},
    {"a lead byte followed by a blank in an account code", "第 2 条",
     [](const QString& p) { Poke(p, 2, 40, std::array<char, 2>{'\xB0', ' '}); }},
    {"a lead byte alone at an account code's end", "第 4 条", [](const QString& p) { Poke(p, 4, 47, '\x81'); }},
};

std::vector<VoucherLine> MarchLines() {
  std::vector<VoucherLine> lines = {Line(1, "6602", 300, 0), Line(1, "1001", 0, 300),
                                    Line(2, "1001", 50, 0, "", "", 9), Line(2, "1002", 0, 50, "", "", 9)};
  LinkLines(lines, 3);
  return lines;
}

// March 2010 past (its ZH, PZ with `lines`, CB and HG), April in use with a
// voucher and a unit, so that leaving April deletes no file.
void WritePastMarch(const std::vector<VoucherLine>& lines) {
  LedgerSpec spec;
  spec.year = 2010;
  spec.month = 4;
  spec.monthIndex = 2;
  spec.chart = {Account("1001", 1000), Account("1002"), Account("6602")};
  spec.lines = {Line(1, "6602", 10, 0), Line(1, "1001", 0, 10)};
  spec.mgmt.resize(1);
  spec.mgmt[0].unitCode = QStringLiteral("U1");
  spec.mgmt[0].unitNextRecord = 2;
  spec.units = 1;
  WriteLedger(spec);
  RecordFiles f;
  f.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  auto march = f.read<SystemRecord>(FileSystemRecords, 1);
  march.voucherNextRecord = static_cast<int16_t>(lines.size() + 1);
  f.write(FileSystemRecords, 1, march);
  f.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 3));
  f.writeRange(FileAccounts, 1, spec.chart);
  f.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 3));
  f.writeRange(FileVouchers, 1, lines);
  f.open<StatementRow>(FileStatementRows, MonthFilePath(StemStatementRows, 2010, 3));
  f.write(FileStatementRows, 1, StatementRow{});
  f.open<ManagementRecord>(FileManagement, MonthFilePath(StemManagement, 2010, 3));
  f.write(FileManagement, 1, spec.mgmt[0]);
}

class DamagedVoucherFileTest : public ::testing::Test {
 protected:
  WorkFolder folder;
  std::unique_ptr<ProgramRun> run;

  void start() {
    run.reset();
    run = std::make_unique<ProgramRun>();
    run->startAndLogIn();
  }
  // The folder as a run of the program leaves it; then `d` done to `path`
  // and `open` run on it: it must stop naming the file (and the line), and
  // leave every file as it was.
  void expectStop(const Damage& d, const QString& path, const std::function<void()>& open) {
    SCOPED_TRACE(d.what);
    start();
    run.reset();
    d.apply(path);
    const auto before = Snapshot();
    run.reset();
    run = std::make_unique<ProgramRun>();
    try {
      open();
      ADD_FAILURE() << "the program went on";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.operation, QStringLiteral("damaged"));
      EXPECT_EQ(e.path, path);
      EXPECT_TRUE(e.userMessage().contains(path));
      EXPECT_TRUE(e.userMessage().contains(QString::fromUtf8(d.line))) << e.userMessage().toStdString();
    }
    run->s.quit();  // the front end's orderly stop
    run.reset();
    const auto after = Snapshot();
    for (const auto& [name, bytes] : after)
      EXPECT_TRUE(before.contains(name) && before.at(name) == bytes) << name.toStdString() << " created or written";
    for (const auto& [name, bytes] : before) EXPECT_TRUE(after.contains(name)) << name.toStdString() << " deleted";
  }
};

TEST_F(DamagedVoucherFileTest, TheMonthInUseStopsTheStart) {
  const QString pz = MonthFilePath(StemVouchers, 2010, 3);
  for (const Damage& d : kDamages) {
    QDir(DataFolder()).removeRecursively();
    LedgerSpec spec;
    spec.monthIndex = 1;
    spec.chart = {Account("1001", 1000), Account("1002"), Account("6602")};
    spec.lines = MarchLines();
    WriteLedger(spec);
    expectStop(d, pz, [&] { run->startAndLogIn(); });
  }
}

// March 2010 is past, April in use; March is picked in the month list.
TEST_F(DamagedVoucherFileTest, APastMonthPickedInTheListStopsTheProgram) {
  const QString pz = MonthFilePath(StemVouchers, 2010, 3);
  for (const Damage& d : kDamages) {
    QDir(DataFolder()).removeRecursively();
    WritePastMarch(MarchLines());
    expectStop(d, pz, [&] {
      run->startAndLogIn();
      run->pick("cd46");
      const int march = static_cast<int>(run->main().Li2.items().indexOf(QStringLiteral(" 2010年 3月")));
      ASSERT_GE(march, 0);
      user::select(run->main().Li2, march);
    });
  }
}

// The same March whole: picked, posted and shown, with nothing to stop. A
// code that is text but names no account (here "现金") adds nothing.
TEST_F(DamagedVoucherFileTest, AWholePastMonthOpens) {
  std::vector<VoucherLine> lines = MarchLines();
  lines[1].day = 31;  // the day box takes 31 in every month
  lines[2].voucherMonth = 2;
  lines.push_back(Line(3, "", 70, 0));
  lines.back().accountCode = QStringLiteral("现金");
  LinkLines(lines, 3);
  WritePastMarch(lines);
  start();
  run->pick("cd46");
  user::select(run->main().Li2, static_cast<int>(run->main().Li2.items().indexOf(QStringLiteral(" 2010年 3月"))));
  EXPECT_EQ(run->s.st.acctMonth, 3);
  const auto cash = run->s.files.read<AccountRecord>(FileAccounts, 1);
  EXPECT_DOUBLE_EQ(cash.monthDebit, 50);
  EXPECT_DOUBLE_EQ(cash.closingDebit, 750);
}

}  // namespace
