// The month end through the program: 结转至下月 behind the audit/closing
// password shows the voucher window's panel fm2, whose mouse move asks and
// carries forward; 凭证预处理 returns to the main window in the next month.

#include "VoucherProgram.h"
#include "ledger/vouchers/MonthEndPanel.h"

#include <cmath>

using namespace vz;
using namespace vz::ledger;
using namespace vz::store;
using namespace vz::test;
namespace user = vz::ui::user;

namespace {

class MonthEndWindowTest : public ::testing::Test, protected VoucherProgram {
 protected:
  void start(const LedgerSpec& spec) {
    WriteLedger(spec);
    VoucherProgram::start();
  }
  // 结转至下月 with the (empty) audit/closing password.
  void openCarryForward() {
    run->pick("cd16");
    user::pressKey(run->main().ww1, ui::Key::Return);
  }
};

TEST_F(MonthEndWindowTest, AnUnbalancedFirstMonthIsRefusedUntilThePanelIsShownAgain) {
  LedgerSpec s;
  s.monthIndex = 1;
  s.chart = {Account("1001", 1000.01), Account("1002", 0, 1000.00)};
  start(s);
  const auto before = Snapshot();
  openCarryForward();
  ASSERT_TRUE(voucher().fm2.visible());
  EXPECT_EQ(voucher().yz2.caption(), kCarryForwardNotice);

  run->dialogs.yes();
  user::mouseMove(voucher().fm2);
  const auto& box = run->dialogs.log().back();
  EXPECT_EQ(box.title, kCarryForwardTitle);
  EXPECT_EQ(box.prompt, kCarryForwardQuestion);
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_EQ(voucher().yz2.caption(), kUnbalancedNotice);
  EXPECT_TRUE(voucher().visible());
  EXPECT_EQ(Snapshot(), before);

  // Corrected meanwhile, Yes still does nothing during this visit.
  AccountRecord bank = run->s.files.read<AccountRecord>(FileAccounts, 2);
  bank.openingCredit = 1000.01;
  run->s.files.write(FileAccounts, 2, bank);
  run->dialogs.yes();
  user::mouseMove(voucher().fm2);
  EXPECT_EQ(run->s.st.acctMonthIndex, 1);
  run->dialogs.no();
  user::mouseMove(voucher().fm2);
  EXPECT_FALSE(voucher().visible());
  EXPECT_TRUE(run->main().visible());

  // Shown again, the check runs afresh and the month is closed.
  openCarryForward();
  EXPECT_EQ(voucher().yz2.caption(), kCarryForwardNotice);
  run->dialogs.yes();
  user::mouseMove(voucher().fm2);
  EXPECT_TRUE(run->main().visible());
  EXPECT_EQ(run->s.st.acctMonthIndex, 2);
  EXPECT_EQ(run->s.st.acctMonth, 4);
}

TEST_F(MonthEndWindowTest, PreprocessingReturnsToTheMainWindowInTheNextMonth) {
  LedgerSpec s;
  s.chart = {Account("1001", 10), Account("1002", 0, 10)};
  start(s);
  run->dialogs.yes();
  run->pick("cd263");
  EXPECT_TRUE(run->main().visible());
  EXPECT_FALSE(voucher().visible());
  EXPECT_EQ(run->s.st.voucherPreprocessMode, -1);
  EXPECT_EQ(run->s.st.acctMonth, 4);
  EXPECT_TRUE(QFile::exists(MonthFilePath(StemAccounts, 2010, 4)));
  // The carry-forward waits for the next start.
  run->pick("cd16");
  EXPECT_FALSE(run->main().fm1.visible());
}

// 反结转至上月 right after 结转至下月: the month comes back as it was closed.
TEST_F(MonthEndWindowTest, AReverseCarryForwardGivesBackTheClosedMonth) {
  LedgerSpec s;
  s.chart = {Account("1001", 10), Account("1122", 0, 10, "x")};
  s.lines = {Line(1, "1001", 5, 0), Line(1, "1122", 0, 5, "x", "U001")};
  s.units = 1;
  s.mgmt.resize(1);
  s.mgmt[0].unitCode = "U001";
  start(s);
  const auto march = Snapshot();
  openCarryForward();
  run->dialogs.yes();
  user::mouseMove(voucher().fm2);
  ASSERT_EQ(run->s.st.acctMonth, 4);
  const auto closed = Snapshot();

  run->pick("cd12");
  run->dialogs.yes();
  user::pressKey(run->main().ww1, ui::Key::Return);
  EXPECT_EQ(run->s.st.acctMonth, 3);
  EXPECT_EQ(run->s.st.acctMonthIndex, 3);
  const auto back = Snapshot();
  for (const char* name : {"ZH2010.3", "PZ2010.3", "CB2010.3"})
    EXPECT_EQ(back.at(QString::fromLatin1(name)), march.at(QString::fromLatin1(name))) << name;
  // HG keeps the unit's month totals the carry-forward stored.
  EXPECT_EQ(back.at(QStringLiteral("HG2010.3")), closed.at(QStringLiteral("HG2010.3")));
  for (const char* name : {"ZH2010.4", "CB2010.4", "HG2010.4", "PZ2010.4"})
    EXPECT_FALSE(back.count(QString::fromLatin1(name))) << name;
  // Closed again, April comes out the same.
  openCarryForward();
  run->dialogs.yes();
  user::mouseMove(voucher().fm2);
  const auto again = Snapshot();
  for (const char* name : {"ZH2010.4", "CB2010.4", "HG2010.4"})
    EXPECT_EQ(again.at(QString::fromLatin1(name)), closed.at(QString::fromLatin1(name))) << name;
}

// December closed without the balance sheet opened in December: January's
// balance sheet still fills its year-start column from the new opening
// balances (the carry-forward cleared the year-start flag).
TEST_F(MonthEndWindowTest, JanuarysBalanceSheetFillsTheYearStartAfterTheCarryForward) {
  LedgerSpec s;
  s.month = 12;
  s.monthIndex = 10;
  s.chart = {Account("1001", 620), Account("4001", 0, 620)};
  s.rows.resize(60);
  for (auto& row : s.rows) {
    row.leftFormula = QStringLiteral("+1001");
    row.leftYearStart = 55;
  }
  start(s);
  openCarryForward();
  run->dialogs.yes();
  user::mouseMove(voucher().fm2);
  ASSERT_EQ(run->s.st.acctMonth, 1);
  ASSERT_EQ(run->s.files.read<StatementRow>(FileStatementRows, 2).leftYearStart, 0);

  run->pick("cd361");
  ASSERT_TRUE(run->form("qvz12").visible());
  int filled = 0;
  for (int r = 1; r <= 38; ++r) {
    const double y = run->s.files.read<StatementRow>(FileStatementRows, r).leftYearStart;
    EXPECT_TRUE(y == 0 || std::abs(y) == 620) << r;  // deduction rows turned round
    filled += y == 620;
  }
  EXPECT_GT(filled, 0);
}

}  // namespace
