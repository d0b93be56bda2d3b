// The main window's start-up: settings from lbfs, every book's current
// month, books whose month table is missing, the history purge, and folders
// whose files were damaged.

#include "ShellFixture.h"
#include "ledger/vouchers/Posting.h"
#include "support/MonthRecords.h"


using namespace vz;
using namespace vz::test;
using namespace vz::store;

namespace {

class StartupTest : public ShellTest {
 protected:
  // A run on the folder as it is now.
  ProgramRun& again() {
    // restart drops the current run, or does nothing if it was already reset, then builds a new
    // run on the same folder before logging in.
    restart().startAndLogIn();
    return *run;
  }
};

TEST_F(StartupTest, ANeverStartedDataSetOpensOnlyLbfs) {
  run->startAndLogIn();
  const SharedState& st = run->s.st;
  EXPECT_EQ(run->main().startMarker, 99);
  // A data set that was never started has only lbfs, holding records 1 and 2.
  EXPECT_EQ(DataFiles(), QStringList{QStringLiteral("lbfs")});
  EXPECT_EQ(FileBytes(Data("lbfs")).size(), 2 * SystemRecord::kLength) << "records 3 to 7 not written";
  const SystemRecord rec2 = ReadRecordOf<SystemRecord>(Data("lbfs"), 2);
  // Record 2 gets the code length 4 and a next common-summary entry of 2 on this first start.
  EXPECT_EQ(rec2.settingValue, 4);
  EXPECT_EQ(rec2.listNextEntry, 2);
  EXPECT_EQ(st.level1CodeLength, 4);
  EXPECT_EQ(st.commonSummaryNextRec, 2);
  EXPECT_EQ(st.voucherCategoryNextRec, 1);
  EXPECT_EQ(st.historyViewYears, 10);
  EXPECT_EQ(st.acctKeepYears, 10);
  EXPECT_EQ(st.assetKeepYears, 5);
  EXPECT_EQ(st.invKeepYears, 5);
  EXPECT_EQ(st.payKeepYears, 5);
  EXPECT_EQ(st.acctMonthIndex, 0);
  // Of every file number only the system records are open.
  for (int n = 1; n <= kFileNumberCount; ++n)
    EXPECT_EQ(run->s.files.isOpen(static_cast<FileNo>(n)), n == FileSystemRecords) << n;
  EXPECT_FALSE(run->main().wz1.visible());
  EXPECT_FALSE(run->main().bq4.visible());
}

TEST_F(StartupTest, SettingsAreReadAndTheCodeLengthRewritten) {
  MakeDataFolder();
  SystemRecord r;
  r.settingValue = 0;
  WriteRecord(Data("lbfs"), 1, r);
  r.settingValue = 9;        // code length: rewritten as 4
  r.listNextEntry = 7;       // 6 common summaries: kept
  WriteRecord(Data("lbfs"), 2, r);
  // Records 3 to 7 in order: history view years, then the keep years of ledger, assets, inventory
  // and payroll, as the expectations below read them.
  const int settings[] = {3, 2, 7, 1, 4};  // records 3 .. 7
  for (int i = 0; i < 5; ++i) {
    SystemRecord s;
    s.settingValue = static_cast<int16_t>(settings[i]);
    WriteRecord(Data("lbfs"), 3 + i, s);
  }
  run->startAndLogIn();
  const SharedState& st = run->s.st;
  EXPECT_EQ(st.historyViewYears, 3);
  EXPECT_EQ(st.acctKeepYears, 2);
  EXPECT_EQ(st.assetKeepYears, 7);
  EXPECT_EQ(st.invKeepYears, 1);
  EXPECT_EQ(st.payKeepYears, 4);
  EXPECT_EQ(st.commonSummaryNextRec, 7);
  const SystemRecord rec2 = ReadRecordOf<SystemRecord>(Data("lbfs"), 2);
  EXPECT_EQ(rec2.settingValue, 4);
  EXPECT_EQ(rec2.listNextEntry, 7);
}

// The ledger moved on to April 2010 (month record 2) by hand.
void MoveLedgerToApril() {
  SystemRecord r1 = ReadRecordOf<SystemRecord>(Data("lbfs"), 1);
  // Record 1's setting 2 makes month record 2 current; April's accounts and statement rows start
  // as copies of March's.
  r1.settingValue = 2;
  WriteRecord(Data("lbfs"), 1, r1);
  SystemRecord r2 = ReadRecordOf<SystemRecord>(Data("lbfs"), 2);
  r2.periodYear = 2010;
  r2.periodMonth = 4;
  r2.accountNextRecord = 134;
  WriteRecord(Data("lbfs"), 2, r2);
  QFile::copy(Data("ZH2010.3"), Data("ZH2010.4"));
  QFile::copy(Data("CB2010.3"), Data("CB2010.4"));
}

TEST_F(StartupTest, MissingAssetAndInventoryBooksStartAtTheLedgersMonth) {
  run->startAndLogIn();
  run->startDataSet(QStringLiteral("2010.03"));
  run.reset();
  MoveLedgerToApril();
  // The control files and March files of the asset and inventory books go, so the next start finds
  // neither book's month table.
  for (const char* f : {"gzfy", "GZC2010.3", "lpfs", "CHM2010.3", "CHD2010.3", "CHB2010.3"})
    QFile::remove(Data(f));

  // The start rebuilds both books at the ledger's month, April, each with month record 1 current
  // and fresh files for April.
  again();
  const SharedState& st = run->s.st;
  EXPECT_EQ(st.acctMonth, 4);
  const AssetMonthRecord a1 = ReadRecordOf<AssetMonthRecord>(Data("gzfy"), 1);
  EXPECT_EQ(a1.periodYear, 2010);
  EXPECT_EQ(a1.periodMonth, 4);
  EXPECT_EQ(a1.currentMonthRecord, 1);
  EXPECT_EQ(a1.adminPassword, QStringLiteral("      "));
  EXPECT_TRUE(Exists(Data("GZC2010.4")));
  EXPECT_EQ(run->s.files.path(FileAssets), Data("GZC2010.4"));
  EXPECT_EQ(st.assetMonth, 4);
  const InventoryMonthRecord i1 = ReadRecordOf<InventoryMonthRecord>(Data("lpfs"), 1);
  EXPECT_EQ(i1.periodMonth, 4);
  EXPECT_EQ(i1.controlValue, 1);
  for (const char* f : {"CHM2010.4", "CHD2010.4", "CHB2010.4"}) EXPECT_TRUE(Exists(Data(f))) << f;
  EXPECT_EQ(st.invMonth, 4);
  EXPECT_EQ(st.invItemNextRec, 1);
  // The payroll book had its month: it stays in March.
  EXPECT_EQ(st.payMonth, 3);
  EXPECT_EQ(run->main().payrollTableNeeded, 0);
}

TEST_F(StartupTest, AMissingPayrollBookGetsTheSameDefaultTableAsACreation) {
  run->startAndLogIn();
  run->startDataSet(QStringLiteral("2010.03"));
  const QByteArray createdTable = FileBytes(Data("GX2010.3"));
  const QByteArray createdMonths = FileBytes(Data("gxfs"));
  run.reset();
  MoveLedgerToApril();
  QFile::remove(Data("gxfs"));

  again();
  EXPECT_EQ(run->main().payrollTableNeeded, -2);
  EXPECT_EQ(FileBytes(Data("GX2010.4")), createdTable);
  // The rebuilt month table differs from the one made at creation only in the 16-bit month at
  // offset 2, stored low byte first.
  QByteArray months = createdMonths;
  months.replace(2, 2, QByteArray("\x04\x00", 2));  // April
  EXPECT_EQ(FileBytes(Data("gxfs")), months);
  EXPECT_EQ(run->s.st.payMonth, 4);
  EXPECT_EQ(run->s.st.payEntryNextRec, 1);
}

// A folder with 26 months in every book, from January 2010 to February 2012,
// each month's files present, and the history years given.
class PurgeTest : public StartupTest {
 protected:
  static constexpr int kMonths = 26;
  // The month files each month has.
  static constexpr const char* kStems[] = {"ZH", "PZ", "CB", "HG", "GZC", "CHM", "CHD", "CHB", "GX"};

  // Month n counts from January 2010: n = 13 gives January 2011, n = 26 gives February 2012.
  static int YearOf(int n) { return 2010 + (n - 1) / 12; }
  static int MonthOf(int n) { return (n - 1) % 12 + 1; }

  // Month n writes record n of every control file; record 1 also carries `current` as the current
  // month and records 3 to 7 carry `keepYears`.
  void build(int current, int keepYears) {
    MakeDataFolder();
    for (int n = 1; n <= kMonths; ++n) {
      const int y = YearOf(n), m = MonthOf(n);
      SystemRecord s = ReadRecordOf<SystemRecord>(Data("lbfs"), n);
      SetPeriod(s, y, m);
      s.accountNextRecord = 5;
      s.voucherNextRecord = 3;
      if (n == 1) s.settingValue = static_cast<int16_t>(current);
      if (n == 2) {
        s.settingValue = 4;
        s.listNextEntry = 2;
      }
      if (n >= 3 && n <= 7) s.settingValue = static_cast<int16_t>(keepYears);
      WriteRecord(Data("lbfs"), n, s);

      auto a = MonthRecordOf<AssetMonthRecord>(y, m);
      a.assetNextRecord = 2;
      a.categoryNextRecord = 3;
      if (n == 1) a.currentMonthRecord = static_cast<int16_t>(current);
      WriteRecord(Data("gzfy"), n, a);

      auto i = MonthRecordOf<InventoryMonthRecord>(y, m);
      i.itemNextRecord = 2;
      i.documentNextRecord = 2;
      if (n == 1) i.controlValue = static_cast<int16_t>(current);
      WriteRecord(Data("lpfs"), n, i);

      auto p = MonthRecordOf<PayrollMonthRecord>(y, m);
      p.entryNextRecord = 2;
      if (n == 1) p.controlValue = static_cast<int16_t>(current);
      WriteRecord(Data("gxfs"), n, p);

      for (const char* stem : kStems) {
        QFile f(MonthFilePath(QString::fromLatin1(stem), y, m));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Enough bytes for the records the counters above name (in PZ zero
        // records, lines of no voucher: the posting judges every live line).
        f.write(QByteArray(4 * PayrollRecord::kLength, qstrcmp(stem, "PZ") == 0 ? '\0' : 'x'));
      }
      // The ledger month as the program leaves it: posted (the start-up
      // posts a month that is not).
      RecordFiles files;
      files.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, y, m));
      files.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, y, m));
      // A local state with this month's counters, so the posting runs on month n rather than on
      // the session's month.
      SharedState st;
      st.acctMonth = m;
      st.accountNextRec = 5;
      st.voucherLineNextRec = 3;
      st.level1CodeLength = 4;
      ledger::PostMonth(files, st);
    }
  }

  static bool MonthFilesExist(int n) {
    int present = 0;
    for (const char* stem : kStems)
      present += Exists(MonthFilePath(QString::fromLatin1(stem), YearOf(n), MonthOf(n)));
    // A month with only some of its files would mean a purge stopped halfway, which the
    // expectation below reports.
    const int all = static_cast<int>(std::size(kStems));
    EXPECT_TRUE(present == 0 || present == all) << "month " << n << ": all files or none";
    return present == all;
  }
};

TEST_F(PurgeTest, KeepOneYearInFebruary2012PurgesTheMonthsOf2010) {
  build(26, 1);
  run->startAndLogIn();
  for (int n = 1; n <= kMonths; ++n) {
    SCOPED_TRACE(n);
    // Keeping one year from 2012 leaves the months of 2011 on, so the twelve months of 2010 go,
    // counters cleared, month records kept.
    const bool purged = n <= 12;
    EXPECT_EQ(MonthFilesExist(n), !purged);
    const SystemRecord s = ReadRecordOf<SystemRecord>(Data("lbfs"), n);
    EXPECT_EQ(s.accountNextRecord, purged ? 0 : 5);
    EXPECT_EQ(s.voucherNextRecord, purged ? 0 : 3);
    EXPECT_EQ(s.periodYear, YearOf(n)) << "month records stay";
    const AssetMonthRecord a = ReadRecordOf<AssetMonthRecord>(Data("gzfy"), n);
    EXPECT_EQ(a.assetNextRecord, purged ? 0 : 2);
    EXPECT_EQ(a.categoryNextRecord, 3) << "only the asset counter is cleared";
    const InventoryMonthRecord i = ReadRecordOf<InventoryMonthRecord>(Data("lpfs"), n);
    EXPECT_EQ(i.itemNextRecord, purged ? 0 : 2);
    EXPECT_EQ(i.documentNextRecord, purged ? 0 : 2);
    EXPECT_EQ(ReadRecordOf<PayrollMonthRecord>(Data("gxfs"), n).entryNextRecord, purged ? 0 : 2);
  }
  EXPECT_EQ(run->s.st.acctYear, 2012);
  EXPECT_EQ(run->s.st.acctMonth, 2);

  // A second start-up finds nothing more to do.
  const auto after = DataSnapshot();
  again();
  EXPECT_TRUE(DataSnapshot() == after) << "no file changed";
}

TEST_F(PurgeTest, KeptMonthsAndKeepYearsBeyondTheIntegerRange) {
  // Keeping two years from February 2012 reaches back into 2010, the first year present, so the
  // last case purges nothing either.
  struct Case {
    int current, keepYears;
  } cases[] = {
      {15, 1},      // March 2011: records 1 .. 3 lie in 2010 >= 2011 - 1
      {26, 3000},   // 12 x 3000 does not fit 16 bits: every month is kept
      {26, 32767},
      {26, -1},     // a damaged setting keeps every month too
      {26, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " keep " << c.keepYears);
    // Each case starts from a removed data folder, so one case's files cannot carry into the next.
    restartOnAnEmptyFolder();
    build(c.current, c.keepYears);
    // build has already posted every month, so a start that purges nothing must leave every byte
    // as it was.
    const auto before = DataSnapshot();
    run->startAndLogIn();
    for (int n = 1; n <= kMonths; ++n) EXPECT_TRUE(MonthFilesExist(n)) << n;
    EXPECT_TRUE(DataSnapshot() == before) << "no file changed";
  }
}

}  // namespace
