// Writing vouchers: a new voucher, a correction, a deletion and the
// compaction, each whole after a failed or interrupted system call.

#include <gtest/gtest.h>

#include "ledger/vouchers/VoucherFile.h"
#include "store/BookFiles.h"
#include "store/FaultyFileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "store/StoreError.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>

using namespace vz;
using namespace vz::ledger;
using namespace vz::store;

namespace {

const QString kZh = MonthFilePath(StemAccounts, 2010, 3);
const QString kPz = MonthFilePath(StemVouchers, 2010, 3);

struct Month {
  std::unique_ptr<RecordFiles> files;
  SharedState st;
  // Opened as the start-up opens it: a change of PZ's count that a stop
  // interrupted is completed or undone first.
  explicit Month(FileLayer& layer = SystemFiles()) : files(std::make_unique<RecordFiles>(layer)) {
    files->open<SystemRecord>(FileSystemRecords, DataPath("lbfs"));
    st.acctYear = 2010;
    st.acctMonth = 3;
    st.acctMonthIndex = 1;
    st.accountNextRec = 4;
    st.voucherLineNextRec = CounterOrOne(files->read<SystemRecord>(FileSystemRecords, 1).voucherNextRecord);
    FinishStagedFile(*files, kPz, VoucherLine::kLength, st.voucherLineNextRec);
    files->open<AccountRecord>(FileAccounts, kZh);
    files->open<VoucherLine>(FileVouchers, kPz);
  }
  // The vouchers of the month as a reader finds them: live lines up to the counter.
  QStringList vouchers() const {
    QStringList out;
    for (int r = 1; r < st.voucherLineNextRec; ++r) {
      auto l = files->read<VoucherLine>(FileVouchers, r);
      if (l.accountCode.trimmed().isEmpty()) continue;
      out << QStringLiteral("#%1 %2/%3 %4 %5 %6:%7")
                 .arg(r).arg(l.category.trimmed()).arg(l.voucherNumber).arg(l.summary.trimmed())
                 .arg(l.accountCode.trimmed()).arg(l.debit).arg(l.credit);
    }
    return out;
  }
};

VoucherHead Head(int number) {
  VoucherHead h;
  h.month = 3;
  h.day = 8;
  h.category = QStringLiteral("记");
  h.number = number;
  h.preparer = QStringLiteral("张伟");
  h.attachments = 2;
  return h;
}

std::vector<VoucherLineData> Lines(double amount, const char* debitCode = "1001") {
  return {{QStringLiteral("提现"), QString::fromLatin1(debitCode), {}, {}, {}, amount, 0},
          {QStringLiteral("提现"), QStringLiteral("100201"), {}, {}, {}, 0, amount}};
}

class VoucherFileTest : public ::testing::Test {
 protected:
  test::WorkFolder folder;
  void SetUp() override {
    QDir().mkdir(DataFolder());
    Month m;
    std::vector<AccountRecord> chart(3);
    chart[0].accountCode = "1001";
    chart[1].accountCode = "1002";
    chart[2].accountCode = "100201";
    m.files->writeRange(FileAccounts, 1, chart);
  }
};

TEST_F(VoucherFileTest, SaveCorrectAndDeleteWriteTheRecordsAndTheCounter) {
  Month m;
  EXPECT_EQ(AppendVoucher(*m.files, m.st, Head(1), Lines(100)), 1);
  EXPECT_EQ(AppendVoucher(*m.files, m.st, Head(2), Lines(50)), 3);
  EXPECT_EQ(m.st.voucherLineNextRec, 5);
  EXPECT_EQ(m.files->read<SystemRecord>(FileSystemRecords, 1).voucherNextRecord, 5);
  auto first = m.files->read<VoucherLine>(FileVouchers, 1);
  EXPECT_EQ(first.day, 8);
  EXPECT_EQ(first.voucherMonth, 3);
  EXPECT_EQ(first.attachmentCount, 2);
  EXPECT_EQ(first.preparer.trimmed(), "张伟");
  EXPECT_TRUE(first.auditor.trimmed().isEmpty());

  // A correction of one line: the first record takes it, the second is blanked.
  EXPECT_TRUE(RewriteVoucher(*m.files, {1, 2}, Head(7), {Lines(0)[0]}));
  EXPECT_EQ(m.files->read<VoucherLine>(FileVouchers, 1).voucherNumber, 7);
  EXPECT_TRUE(m.files->read<VoucherLine>(FileVouchers, 2).accountCode.trimmed().isEmpty());
  EXPECT_FALSE(RewriteVoucher(*m.files, {3, 4}, Head(2), Lines(60)));
  BlankVoucher(*m.files, {1});
  EXPECT_EQ(m.vouchers(), (QStringList{"#3 记/2 提现 1001 60:0", "#4 记/2 提现 100201 0:60"}));

  // The compaction keeps the live lines in order, with links and spares reset.
  auto withLink = m.files->read<VoucherLine>(FileVouchers, 3);
  withLink.orderLink = 9;
  withLink.spareFlag2 = "Y";
  m.files->write(FileVouchers, 3, withLink);
  EXPECT_EQ(CompactVouchers(*m.files, m.st), 2);
  EXPECT_EQ(m.st.voucherLineNextRec, 3);
  EXPECT_EQ(m.files->read<SystemRecord>(FileSystemRecords, 1).voucherNextRecord, 3);
  EXPECT_EQ(m.files->recordCount(FileVouchers), 2);
  EXPECT_EQ(m.files->read<VoucherLine>(FileVouchers, 1).orderLink, 0);
  EXPECT_EQ(m.files->read<VoucherLine>(FileVouchers, 1).spareFlag2, " ");
  EXPECT_EQ(m.vouchers(), (QStringList{"#1 记/2 提现 1001 60:0", "#2 记/2 提现 100201 0:60"}));
  EXPECT_FALSE(QFile::exists(MonthFilePath(StemVouchersTemp, 2010, 3)));
}

TEST_F(VoucherFileTest, ALineOfAnAccountNoLongerInTheChartIsDroppedAndAFullMonthRefusesAVoucher) {
  Month m;
  AppendVoucher(*m.files, m.st, Head(1), Lines(10, "5555"));
  EXPECT_EQ(CompactVouchers(*m.files, m.st), 1);
  EXPECT_EQ(m.vouchers(), (QStringList{"#1 记/1 提现 100201 0:10"}));

  m.st.voucherLineNextRec = kMaxVoucherLines;  // one line left
  EXPECT_EQ(AppendVoucher(*m.files, m.st, Head(2), Lines(10)), 0);
  EXPECT_EQ(m.st.voucherLineNextRec, kMaxVoucherLines);
  EXPECT_EQ(m.files->recordCount(FileVouchers), 1);
}

// For N = 1, 2, ... until a run completes: call N fails once, fails from then
// on, or stops the program; a fresh start must find the month before or after.
void FreshFolder(const std::function<void(Month&)>& prepare) {
  QDir(DataFolder()).removeRecursively();
  QDir().mkdir(DataFolder());
  Month m;
  std::vector<AccountRecord> chart(3);
  chart[0].accountCode = "1001";
  chart[1].accountCode = "1002";
  chart[2].accountCode = "100201";
  m.files->writeRange(FileAccounts, 1, chart);
  prepare(m);
}

// For N = 1, 2, ... until a run completes: call N fails once, fails from then
// on, or stops the program; a fresh start must find the month before or after.
// The stop points of each mode are recorded as the test's properties.
void ExpectWholeAtEveryStop(const std::function<void(Month&)>& prepare,
                            const std::function<void(Month&)>& change) {
  FreshFolder(prepare);
  QStringList before, after;
  {
    Month m;
    before = m.vouchers();
    change(m);
  }
  after = Month().vouchers();
  ASSERT_NE(before, after);
  for (auto mode : {FaultyFileLayer::Mode::FailOnce, FaultyFileLayer::Mode::FailFromThenOn,
                    FaultyFileLayer::Mode::Crash}) {
    int stops = 0;
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", call " << n);
      FreshFolder(prepare);
      FaultyFileLayer layer;
      bool stopped = false;
      {
        Month m(layer);
        layer.arm(n, mode);
        try {
          change(m);
        } catch (const StoreError&) {
          stopped = true;
        } catch (const SimulatedCrash&) {
          stopped = true;
        }
        EXPECT_EQ(stopped, layer.fired());
        layer.disarm();  // closing the files is not part of the change
      }
      const QStringList found = Month().vouchers();
      if (!stopped) {
        EXPECT_EQ(found, after);
        break;
      }
      ++stops;
      EXPECT_TRUE(found == before || found == after) << found.join(u'|').toStdString();
    }
    EXPECT_GE(stops, 2);
    const char* names[] = {"", "stops_fail_once", "stops_fail_from_then_on", "stops_crash"};
    testing::Test::RecordProperty(names[int(mode)], stops);
  }
}

TEST_F(VoucherFileTest, ANewVoucherIsWholeAtEveryStop) {
  ExpectWholeAtEveryStop([](Month& m) { AppendVoucher(*m.files, m.st, Head(1), Lines(100)); },
                         [](Month& m) { AppendVoucher(*m.files, m.st, Head(2), Lines(70)); });
}

TEST_F(VoucherFileTest, TheCompactionIsWholeAtEveryStop) {
  ExpectWholeAtEveryStop(
      [](Month& m) {
        AppendVoucher(*m.files, m.st, Head(1), Lines(100));
        AppendVoucher(*m.files, m.st, Head(2), Lines(70));
        AppendVoucher(*m.files, m.st, Head(3), Lines(30));
        BlankVoucher(*m.files, {3, 4});
      },
      [](Month& m) { CompactVouchers(*m.files, m.st); });
}

}  // namespace
