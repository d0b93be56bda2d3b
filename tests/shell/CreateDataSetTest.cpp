// 起用年月: reading the start month, and the files the creation of a data set
// leaves, byte for byte, in the order that keeps an interrupted creation
// harmless.

#include "ShellFixture.h"

#include "shell/DefaultTables.h"
#include "store/FaultyFileLayer.h"

#include <QtEndian>

using namespace vz;
using namespace vz::test;
using namespace vz::store;
using vz::shell::ReadStartMonth;
using vz::shell::StartMonth;

namespace {

// Each reply in the table is parsed once. The cases show the rule: the year comes from the first
// four characters, the fifth character is skipped, and the rest is read as a number and rounded to
// the month. Years 2005 to 2198 and months 1 to 12 pass; anything else is refused.
TEST(StartMonthReply, AcceptedAndRefusedReplies) {
  struct Case {
    const char* reply;
    int year, month;  // 0: refused
  } cases[] = {
      {"2010.03", 2010, 3},
      {"2010.3", 2010, 3},
      {"2010-3", 2010, 3},
      {"2010/03", 2010, 3},
      {"2010年3月", 2010, 3},
      {"201012", 2010, 2},  // character 5 skipped, "2 " gives month 2
      {"2010.12.31", 2010, 12},
      {"2010 12", 2010, 12},
      {"2005.1", 2005, 1},
      {"2198.12", 2198, 12},
      {"2010..9", 2010, 1},  // a month of 0.9 rounds to 1
      {"2010.+5", 2010, 5},
      {"2004.12", 0, 0},
      {"2199.01", 0, 0},
      {"10.3", 0, 0},
      {"2010.0", 0, 0},
      {"2010.13", 0, 0},
      {" 2010.3", 0, 0},  // the year part reads 201
      {"2010..5", 0, 0},  // a month of 0.5 rounds to 0
      {"2010.-1", 0, 0},
      {"2010", 0, 0},
      {"2010.", 0, 0},
      {"", 0, 0},  // a cancelled box
      {"abcdefg", 0, 0},
      {"２０１０.３", 0, 0},  // full-width digits are no number
      {"２０１０.03", 0, 0},
      {"2010。03", 2010, 3},  // any separator
      {"2010.1e1", 2010, 1},  // cut to "2010.1e": the month part "1e" reads 1
      {"1e400", 0, 0},
      {"+2010.3", 0, 0},      // the year part reads 201
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    std::optional<StartMonth> got = ReadStartMonth(QString::fromUtf8(c.reply));
    if (c.year == 0) {
      EXPECT_FALSE(got.has_value());
    } else {
      // ASSERT rather than EXPECT, so a refused reply never reaches the dereference of an empty
      // optional on the next line.
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, (StartMonth{c.year, c.month}));
    }
  }
  // The reply is cut to seven characters before it is read, as "2010.1e1" in the table shows. So
  // 100000 trailing 'x' characters leave "2010.03" and give month 3.
  EXPECT_EQ(ReadStartMonth(QStringLiteral("2010.03") + QString(100000, QChar('x'))),
            (StartMonth{2010, 3}));
}

// Logging in before each test puts the main window where a data set can be started, with only lbfs
// in the folder.
class CreateDataSetTest : public ShellTest {
 protected:
  void SetUp() override { run->startAndLogIn(); }
};

// A refused reply and a cancelled box must both leave the data set never started. startMarker 99
// is that state, and 0 is a started one.
TEST_F(CreateDataSetTest, RefusedOrCancelledRepliesWriteNothingAndSayNothing) {
  const QByteArray lbfs = FileBytes(Data("lbfs"));
  EXPECT_TRUE(run->main().lbHint.caption().contains(QStringLiteral("起用年月")));
  for (const char* reply : {"2010..5", "2199.01", "", "2010.13"}) {
    SCOPED_TRACE(reply);
    run->dialogs.clearLog();
    run->startDataSet(QString::fromUtf8(reply));
    // Exactly one dialog, the input box itself, so a refused reply raises no error message after
    // it.
    ASSERT_EQ(run->dialogs.log().size(), 1u);
    EXPECT_TRUE(run->dialogs.log()[0].input);
    EXPECT_EQ(run->dialogs.log()[0].prompt, QStringLiteral("输入电子账务启用年月(****.**)"));
    // Only lbfs is in the folder and its bytes are unchanged, so nothing was created or written.
    EXPECT_EQ(DataFiles(), QStringList{QStringLiteral("lbfs")});
    EXPECT_EQ(FileBytes(Data("lbfs")), lbfs);
    EXPECT_EQ(run->main().startMarker, 99);
  }
  run->dialogs.clearLog();
  // The box is cancelled before the menu item is picked, so cd152 meets an empty reply. It must
  // create nothing either.
  run->dialogs.inputCancel();
  run->pick("cd152");
  EXPECT_EQ(DataFiles(), QStringList{QStringLiteral("lbfs")});
  EXPECT_EQ(run->main().startMarker, 99);
}

// The bytes of a 16-bit Integer field.
QByteArray Int16(int v) {
  // Two bytes, low byte first. For example, 2010 (7 * 256 + 218) gives 218 then 7.
  QByteArray b(2, '\0');
  qToLittleEndian<qint16>(static_cast<qint16>(v), b.data());
  return b;
}

TEST_F(CreateDataSetTest, TheFilesOfANewDataSetByteForByte) {
  run->startDataSet(QStringLiteral("2010.03"));

  // Month files carry the start month in their name, as "ZH2010.3". The four lower-case files are
  // the month tables.
  EXPECT_EQ(DataFiles(), (QStringList{"CB2010.3", "CHB2010.3", "CHD2010.3", "CHM2010.3", "GX2010.3",
                                      "GZC2010.3", "HG2010.3", "PZ2010.3", "ZH2010.3", "gxfs", "gzfy",
                                      "lbfs", "lpfs"}));
  // Sizes: the default tables fill ZH (133 accounts), CB (rows up to 56) and
  // the GX item table (81 records); every other month file is empty.
  EXPECT_EQ(FileBytes(Data("ZH2010.3")).size(), 133 * AccountRecord::kLength);
  EXPECT_EQ(FileBytes(Data("CB2010.3")).size(), 56 * StatementRow::kLength);
  EXPECT_EQ(FileBytes(Data("GX2010.3")).size(), 81 * PayrollRecord::kLength);
  for (const char* empty : {"PZ2010.3", "HG2010.3", "GZC2010.3", "CHM2010.3", "CHD2010.3", "CHB2010.3"})
    EXPECT_EQ(FileBytes(Data(empty)).size(), 0) << empty;

  // lbfs: record 1 holds the start month, its number 1 and the account
  // counter; record 2 what the start-up gave it (code length 4, summaries 2).
  QByteArray lbfs(2 * SystemRecord::kLength, '\0');
  // Record 1 holds year 2010 at byte 22, month 3 at 24, month number 1 at 26, six blanks at 28,
  // and everything else zero. Record 2 begins at byte 144.
  lbfs.replace(22, 2, Int16(2010));
  lbfs.replace(24, 2, Int16(3));
  lbfs.replace(26, 2, Int16(1));
  lbfs.replace(28, 6, "      ");
  // 134 is the record after the 133 default accounts, the next free one, which matches
  // accountNextRec below.
  lbfs.replace(66, 2, Int16(134));
  lbfs.replace(144 + 26, 2, Int16(4));
  lbfs.replace(144 + 28, 6, "      ");
  lbfs.replace(144 + 70, 2, Int16(2));
  EXPECT_EQ(FileBytes(Data("lbfs")), lbfs);

  // Each book's month table gets one record for the start month. The 1 at byte 6 is where
  // DamagedBooksTest's kTables says record 1 keeps the current month's number.
  QByteArray gzfy(AssetMonthRecord::kLength, '\0');
  gzfy.replace(0, 2, Int16(2010));
  gzfy.replace(2, 2, Int16(3));
  gzfy.replace(6, 2, Int16(1));
  gzfy.replace(10, 6, "      ");
  EXPECT_EQ(FileBytes(Data("gzfy")), gzfy);

  // lpfs lays its record out differently from gzfy and gxfs. The blanks sit at byte 4 and the
  // current month's number at byte 14.
  QByteArray lpfs(InventoryMonthRecord::kLength, '\0');
  lpfs.replace(0, 2, Int16(2010));
  lpfs.replace(2, 2, Int16(3));
  lpfs.replace(4, 6, "      ");
  lpfs.replace(14, 2, Int16(1));
  EXPECT_EQ(FileBytes(Data("lpfs")), lpfs);

  QByteArray gxfs(PayrollMonthRecord::kLength, '\0');
  gxfs.replace(0, 2, Int16(2010));
  gxfs.replace(2, 2, Int16(3));
  gxfs.replace(6, 2, Int16(1));
  gxfs.replace(8, 6, "      ");
  EXPECT_EQ(FileBytes(Data("gxfs")), gxfs);

  // The chart: first and last account, the flags, and no amount anywhere.
  const auto first = ReadRecordOf<AccountRecord>(Data("ZH2010.3"), 1);
  EXPECT_EQ(first.accountCode.trimmed(), QStringLiteral("1001"));
  EXPECT_EQ(first.accountName.trimmed(), QStringLiteral("库存现金"));
  EXPECT_EQ(first.journalFlag, QStringLiteral("R"));
  const auto last = ReadRecordOf<AccountRecord>(Data("ZH2010.3"), 133);
  EXPECT_EQ(last.accountCode.trimmed(), QStringLiteral("6901"));
  EXPECT_EQ(last.accountName.trimmed(), QStringLiteral("以前年度损益调整"));
  const QByteArray zh = FileBytes(Data("ZH2010.3"));
  int journal = 0, units = 0, items = 0;
  for (int r = 0; r < 133; ++r) {
    const QByteArray rec = zh.mid(r * AccountRecord::kLength, AccountRecord::kLength);
    // Bytes 30 to 95 of every account record are zero, so no opening or running amount is set.
    EXPECT_EQ(rec.mid(30, 66), QByteArray(66, '\0')) << "record " << r + 1 << ": amounts";
    // Byte 96 holds the journal flag and byte 97 an 'x' or 'z' mark. Across the chart there is
    // exactly one 'R', nine 'x' and ten 'z'.
    journal += rec[96] == 'R';
    units += rec[97] == 'x';
    items += rec[97] == 'z';
  }
  EXPECT_EQ(journal, 1);
  EXPECT_EQ(units, 9);
  EXPECT_EQ(items, 10);

  // Statement rows: captions, formulas, the rows never written.
  const QByteArray cb = FileBytes(Data("CB2010.3"));
  // Rows are read by their 1-based number in the statement file.
  auto row = [&](int n) { return ReadRecordOf<StatementRow>(Data("CB2010.3"), n); };
  EXPECT_EQ(row(1).leftCaption.trimmed(), QStringLiteral("流动资产:"));
  EXPECT_EQ(row(1).rightCaption.trimmed(), QStringLiteral("流动负债:"));
  // startsWith rather than trimmed, because the two leading blanks are part of the stored caption.
  EXPECT_TRUE(row(2).leftCaption.startsWith(QStringLiteral("  货币资金"))) << "item captions keep their blanks";
  EXPECT_EQ(row(2).leftFormula.trimmed(), QStringLiteral("#1001#1002"));
  EXPECT_EQ(row(11).leftFormula.trimmed(), QStringLiteral("#1402#1403#1406#1411#1431#1461"));
  EXPECT_EQ(row(35).rightFormula.trimmed(), QStringLiteral("#4103#4104"));
  EXPECT_EQ(row(41).leftFormula.trimmed(), QStringLiteral("+6001"));
  EXPECT_EQ(row(56).leftFormula.trimmed(), QStringLiteral("-6801"));
  // These rows are all zero bytes. They were skipped, not filled with blanks, while the rows after
  // them were written at their fixed positions.
  for (int n : {39, 40, 45, 49, 51, 55})
    EXPECT_EQ(cb.mid((n - 1) * StatementRow::kLength, StatementRow::kLength),
              QByteArray(StatementRow::kLength, '\0'))
        << "row " << n;
  // Bytes 228 to 257 of rows 1 to 6 are blanks, not zeros.
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(cb.mid((n - 1) * StatementRow::kLength + 228, 30), QByteArray(30, ' ')) << "row " << n;

  // The payroll item and tax table: rates and amounts as Doubles, and no
  // organisation entry.
  auto pay = [&](int n) { return ReadRecordOf<PayrollRecord>(Data("GX2010.3"), n); };
  EXPECT_EQ(pay(1).itemLabel.trimmed(), QStringLiteral("基本工资"));
  EXPECT_EQ(pay(1).itemFlag, QStringLiteral("*"));
  EXPECT_EQ(pay(15).itemFlag, QStringLiteral("3"));
  EXPECT_EQ(pay(15).itemValue, 21.0);
  EXPECT_EQ(pay(32).itemValue, 0.7);
  EXPECT_EQ(pay(53).itemValue, 0.05);
  // Records 61 to 69 hold the nine rates, record 70 is zero, records 71 to 78 hold the widths, and
  // record 81 holds 2000.
  const double rates[] = {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(pay(61 + k).itemValue, rates[k]);
  EXPECT_EQ(pay(70).itemValue, 0.0);
  const double widths[] = {500, 1500, 3000, 15000, 20000, 20000, 20000, 20000};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(pay(71 + k).itemValue, widths[k]);
  EXPECT_EQ(pay(81).itemValue, 2000.0);
  const QByteArray gx = FileBytes(Data("GX2010.3"));
  // Past byte 17 every payroll record is zero, which is where an organisation entry would go.
  for (int r = 0; r < 81; ++r)
    EXPECT_EQ(gx.mid(r * PayrollRecord::kLength + 17, PayrollRecord::kLength - 17),
              QByteArray(PayrollRecord::kLength - 17, '\0'))
        << "record " << r + 1;
}

TEST_F(CreateDataSetTest, AfterTheStartEveryBookIsOpenAtTheStartMonth) {
  run->startDataSet(QStringLiteral("2010.03"));
  const SharedState& st = run->s.st;
  // Creation flips the marker from 99 to 0 within the same run, without a restart.
  EXPECT_EQ(run->main().startMarker, 0);
  EXPECT_EQ(st.acctYear, 2010);
  EXPECT_EQ(st.acctMonth, 3);
  EXPECT_EQ(st.acctMonthIndex, 1);
  EXPECT_EQ(st.acctLatestMonthIndex, 1);
  EXPECT_EQ(st.accountNextRec, 134);
  EXPECT_EQ(st.voucherLineNextRec, 1);
  EXPECT_EQ(st.mgmtUnitNextRec, 1);
  EXPECT_EQ(st.mgmtItemNextRec, 1);
  EXPECT_EQ(st.accountFilePath, Data("ZH2010.3"));
  EXPECT_EQ(st.mgmtFilePath, Data("HG2010.3"));
  EXPECT_EQ(st.assetMonthIndex, 1);
  EXPECT_EQ(st.assetYear, 2010);
  EXPECT_EQ(st.assetMonth, 3);
  EXPECT_EQ(st.assetNextRec, 1);
  EXPECT_EQ(st.invMonthIndex, 1);
  EXPECT_EQ(st.invGroupFilePath, Data("CHB2010.3"));
  EXPECT_EQ(st.invCategoryNextRec, 1);
  EXPECT_EQ(st.payMonthIndex, 1);
  EXPECT_EQ(st.payLatestMonthIndex, 1);
  EXPECT_EQ(st.payFilePath, Data("GX2010.3"));
  EXPECT_EQ(st.payEntryNextRec, 1);
  // -2 right after creation. The restart test below reads 0 for the same field.
  EXPECT_EQ(run->main().payrollTableNeeded, -2);
  // Every file number is open after the start except the two temporary ones.
  for (int n = 1; n <= kFileNumberCount; ++n) {
    const bool temp = n == FileTemp || n == FileTempNext;
    EXPECT_EQ(run->s.files.isOpen(static_cast<FileNo>(n)), !temp) << "file number " << n;
  }
  // No message announces it; the hint no longer asks for the start month.
  EXPECT_TRUE(run->main().visible());
  EXPECT_FALSE(run->main().lbHint.caption().contains(QStringLiteral("起用年月")));
  run->dialogs.clearLog();
  // A second start in the same run asks nothing and rewrites nothing. lbfs still holds 2010, not
  // 2011.
  run->startDataSet(QStringLiteral("2011.01"));
  EXPECT_TRUE(run->dialogs.log().empty());
  EXPECT_EQ(ReadRecordOf<SystemRecord>(Data("lbfs"), 1).periodYear, 2010);
}

TEST_F(CreateDataSetTest, RestartOpensTheSameMonthAndChangesNoFile) {
  run->startDataSet(QStringLiteral("2010.03"));
  const auto before = DataSnapshot();
  // The restart releases the folder and logs in again on the files the creation left.
  restart().startAndLogIn();
  // Opening the month must not touch any byte, so the whole folder is compared, not chosen files.
  EXPECT_TRUE(DataSnapshot() == before) << "no file changed";
  EXPECT_EQ(run->main().startMarker, 0);
  EXPECT_EQ(run->s.st.accountNextRec, 134);
  EXPECT_EQ(run->s.st.acctMonth, 3);
  EXPECT_EQ(run->s.files.path(FileAccounts), Data("ZH2010.3"));
  EXPECT_EQ(run->main().payrollTableNeeded, 0);
  EXPECT_FALSE(run->main().lbHint.caption().contains(QStringLiteral("起用年月")));
}

// The creation writes lbfs record 1's start month last: stopped at any
// system call, it leaves a data set that still counts as never started, and
// the next run creates exactly the same files.
TEST_F(CreateDataSetTest, AnInterruptedCreationLeavesANeverStartedDataSet) {
  // An uninterrupted creation gives the snapshot that every recovered run must match.
  run->startDataSet(QStringLiteral("2010.03"));
  const auto reference = DataSnapshot();

  int stops = 0;
  for (int n = 1;; ++n) {
    SCOPED_TRACE(testing::Message() << "stopped at call " << n);
    // Each round starts from an empty folder, so an earlier round's partial files cannot satisfy
    // this one.
    run.reset();
    QDir(DataFolder()).removeRecursively();
    FaultyFileLayer layer;
    {
      ProgramRun faulty(layer);
      faulty.startAndLogIn();
      // Armed after login, so n counts only the calls made by the creation.
      layer.arm(n, FaultyFileLayer::Mode::Crash);
      bool crashed = false;
      try {
        faulty.startDataSet(QStringLiteral("2010.03"));
      } catch (const SimulatedCrash&) {
        crashed = true;
      }
      // No crash means n is past the last call the creation makes. That ends the loop, and the
      // layer is disarmed first.
      if (!crashed) {
        layer.disarm();
        break;
      }
      ++stops;
    }
    // The next run must see the data set as never started and create it again. Its files must then
    // equal the reference byte for byte.
    ASSERT_NO_FATAL_FAILURE(expectNeverStartedAndStartAgain());
    ASSERT_TRUE(DataSnapshot() == reference) << "the same files as an uninterrupted creation";
  }
  // More than 100 interrupted rounds shows the creation makes many calls, each of which was tried
  // as a stop.
  EXPECT_GT(stops, 100) << "the creation was stopped at many points";
}

}  // namespace
