// A past month opened for reading is only looked at: its pay tables and
// statements, opened and left, write nothing, and a month left by the
// selection keeps its files while they hold anything, whatever its counters
// say.

#include "PanelsFixture.h"

#include "payroll/reports/qvz10.h"
#include "ledger/statements/qvz12.h"
#include "ledger/statements/qvz13.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

class PastMonthViewTest : public PanelsTest {
 protected:
  // January and February 2010 in every book; February in use.
  void SetUp() override {
    PrepareFolder(2010, 1, 2);
    run->startAndLogIn();
    st().assetAdminUnlocked = st().invAdminUnlocked = st().payAdminUnlocked = -1;
  }
  // Picks January 2010 (the first entry) in the month list of a book.
  void pickJanuary(const char* item) {
    dialogs().no();  // a question of the ledgers running on, where asked
    run->pick(item);
    user::select(main().Li2, 0);
  }
};

TEST_F(PastMonthViewTest, PayTablesAndStatementsWriteNothing) {
  // January's organisation as an interrupted deletion would leave it at the
  // latest month: the counter says two entries, the second record is blank.
  PayrollMonthRecord jan = files().read<PayrollMonthRecord>(FilePayrollMonths, 1);
  jan.entryNextRecord = 3;
  files().write(FilePayrollMonths, 1, jan);
  files().sync(FilePayrollMonths);
  WriteRecord(Data("GX2010.1"), 2, PayrollRecord{});
  const QByteArray gxfs = FileBytes(Data("gxfs")), gx = FileBytes(Data("GX2010.1"));

  pickJanuary("cd734");
  ASSERT_EQ(st().payViewingPast, -1);
  run->pick("cd741");
  auto& tables = run->s.forms.get<payroll::qvz10>(QStringLiteral("qvz10"));
  ASSERT_TRUE(tables.visible());
  user::click(tables.an2);
  EXPECT_EQ(FileBytes(Data("gxfs")), gxfs) << "no counter, day or signatory written";
  EXPECT_EQ(FileBytes(Data("GX2010.1")), gx);

  const QByteArray cb = FileBytes(Data("CB2010.1"));
  pickJanuary("cd46");
  ASSERT_EQ(st().acctViewingPast, -1);
  run->pick("cd361");
  user::click(run->s.forms.get<ledger::qvz12>(QStringLiteral("qvz12")).an1);
  run->pick("cd363");
  user::click(run->s.forms.get<ledger::qvz13>(QStringLiteral("qvz13")).an1);
  EXPECT_EQ(FileBytes(Data("CB2010.1")), cb) << "the statement rows as they were";
}

// The month left by a selection loses only files that hold nothing: a
// voucher file whose counter reads empty but that holds lines, and a
// management file cut inside its first record, stay.
TEST_F(PastMonthViewTest, TheMonthLeftKeepsFilesThatHoldData) {
  VoucherLine line;
  line.accountCode = QStringLiteral("1001");
  WriteRecord(Data("PZ2010.2"), 1, line);
  QFile(Data("HG2010.2")).resize(ManagementRecord::kLength / 2);
  st().mgmtUnitNextRec = st().mgmtItemNextRec = 1;  // as a start reads the cut record
  ASSERT_EQ(st().voucherLineNextRec, 1);
  const QByteArray pz = FileBytes(Data("PZ2010.2")), hg = FileBytes(Data("HG2010.2"));

  pickJanuary("cd46");
  EXPECT_EQ(FileBytes(Data("PZ2010.2")), pz);
  EXPECT_EQ(FileBytes(Data("HG2010.2")), hg);
}

}  // namespace
