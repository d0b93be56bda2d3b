// The balance-sheet window: editing under the fixed-row rules, preview,
// print, the exit's save (whole at every stop point) and the year-start
// rules as the window applies them.

#include "StatementsFixture.h"

#include "common/Amounts.h"
#include "ledger/statements/StatementForms.h"
#include "ledger/statements/qvz12.h"
#include "ledger/statements/qvz13.h"
#include "ui/UserInput.h"

#include <limits>

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;
namespace user = vz::ui::user;

namespace {

// Every test in this fixture opens the qvz12 window on the same hand-worked month. The base SetUp
// runs first so that the session exists before the month's accounts are written into it.
class BalanceSheetWindow : public StatementWindowTest<qvz12> {
 protected:
  BalanceSheetWindow() : StatementWindowTest("qvz12") {}
  void SetUp() override {
    StatementWindowTest::SetUp();
    PutAccounts(t.s, HandWorkedMonth());
  }
};

// Preview is reached through an3. Before it, the cells show captions, row numbers and formulas,
// and bq15 is visible. After it, the cells show amounts right-aligned with thousands separators,
// and a zero year-start shows as a blank cell.
TEST_F(BalanceSheetWindow, PreviewShowsTheEvaluatedSheetAndIgnoresInput) {
  w->Show();
  EXPECT_EQ(w->bq12.caption(), QStringLiteral(" 2010年 3月 31 日"));
  EXPECT_EQ(w->wb1(2).text(), QStringLiteral("  货币资金"));
  EXPECT_EQ(w->wb2(2).text(), QStringLiteral("1"));
  EXPECT_EQ(w->wb4(2).text(), QStringLiteral("#1001#1002"));
  EXPECT_TRUE(w->bq15.visible());

  user::click(w->an3);
  EXPECT_TRUE(w->evaluated());
  EXPECT_FALSE(w->bq15.visible());
  EXPECT_EQ(w->wb4(2).text(), QStringLiteral("        5,800.00"));
  EXPECT_EQ(w->wb4(7).text(), QStringLiteral("        3,550.00"));
  EXPECT_EQ(w->wb3(2).text(), QString());  // zero year-start: blank
  // With the grid scrolled to 40, display row d is sheet row d + 14. So wb4(24) is row 38, where
  // both sides total 28,000, and display row 26 is the empty row 40.
  user::scroll(w->gd, 40);                  // rows 15..40
  EXPECT_EQ(w->wb1(1).text(), w->rows().leftCaptions[15]);
  EXPECT_EQ(w->wb4(24).text(), QStringLiteral("       28,000.00"));
  EXPECT_EQ(w->wb8(24).text(), QStringLiteral("       28,000.00"));
  EXPECT_EQ(w->wb1(26).text(), QString());  // row 40

  // Typing in preview changes nothing; a second 预 览 does nothing.
  set(w->wb4(3), QStringLiteral("#1001"));
  // After the scroll, wb4(3) is row 17. The text typed there in preview reaches neither row 17's
  // formula nor the evaluated total, and the second an3 click leaves the columns as they were.
  user::click(w->an3);
  EXPECT_EQ(w->rows().leftFormulas[17], QString());
  EXPECT_DOUBLE_EQ(w->columns().leftClosing[38], 28000);
}

TEST_F(BalanceSheetWindow, EditingStoresColumnsUnderTheFixedRowRules) {
  w->Show();
  // After this scroll, display row d is sheet row d + 4. A free caption on row 10 is kept, while
  // row 5's fixed caption comes back as 应收账款.
  user::scroll(w->gd, 30);  // rows 5..30: row 10 is display row 6
  set(w->wb1(6), QStringLiteral("  其他应收款项"));
  set(w->wb1(1), QStringLiteral("  随便"));  // row 5: a fixed caption
  // Clicking a cell returns the grid to rows 1..26, and that is why wb3(17) below is sheet row 17
  // again.
  user::click(w->wb3(3));
  EXPECT_EQ(w->gd.value(), qvz12::kGridRows);  // back to rows 1..26
  EXPECT_EQ(w->rows().leftCaptions[10], QStringLiteral("  其他应收款项"));
  EXPECT_EQ(w->wb1(10).text(), QStringLiteral("  其他应收款项"));
  EXPECT_EQ(w->rows().leftCaptions[5], QStringLiteral("  应收账款"));

  set(w->wb3(3), QStringLiteral("12.346"));
  set(w->wb3(4), QStringLiteral("1,234.50"));
  set(w->wb3(17), QStringLiteral("999"));  // a computed row
  set(w->wb3(5), QStringLiteral("nan"));
  // Leaving the year-start cells stores their values. 12.346 is rounded to 12.35 and shown that
  // way. "1,234.50" is read only up to the comma, giving 1. A computed row stores 0, and "nan"
  // also gives 0.
  user::click(w->wb8(3));
  EXPECT_DOUBLE_EQ(w->rows().leftYearStart[3], 12.35);
  EXPECT_EQ(w->wb3(3).text(), QStringLiteral("12.35"));
  EXPECT_DOUBLE_EQ(w->rows().leftYearStart[4], 1);
  EXPECT_EQ(w->wb3(4).text(), QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(w->rows().leftYearStart[17], 0);
  EXPECT_DOUBLE_EQ(w->rows().leftYearStart[5], 0);

  set(w->wb8(3), QStringLiteral(" #2211 "));
  set(w->wb8(17), QStringLiteral("#2211"));  // a computed row: emptied
  // The right formula is stored trimmed, while computed row 17 is stored empty whatever was typed.
  user::click(w->wb11);
  EXPECT_EQ(w->rows().rightFormulas[3], QStringLiteral("#2211"));
  EXPECT_EQ(w->rows().rightFormulas[17], QString());

  // Enter moves on: a cell to 预 览, the signature boxes one to the next.
  user::pressKey(w->wb11, ui::Key::Return);
  EXPECT_TRUE(w->wb12.hasFocus());
  user::pressKey(w->wb4(2), ui::Key::Return);
  EXPECT_TRUE(w->an3.hasFocus());
}

// Year-start amounts past ten thousand billion (a January roll-over of large
// opening balances) keep their cents in the editing cells, which are read
// back whenever a year-start cell is left, and stand whole in the preview.
TEST_F(BalanceSheetWindow, YearStartsPastTenThousandBillionKeepTheirCents) {
  // Record 3 holds row 3. It is written to the file before Show so that the window loads these
  // amounts from it.
  auto r3 = row(3);
  r3.leftYearStart = 10000000080000.49;
  r3.rightYearStart = -10000000188866.18;
  t.s.files.write(store::FileStatementRows, 3, r3);
  w->Show();
  EXPECT_EQ(w->wb3(3).text(), QStringLiteral("10000000080000.49"));
  EXPECT_EQ(w->wb7(3).text(), QStringLiteral("-10000000188866.18"));
  set(w->wb3(4), QStringLiteral("5"));
  set(w->wb7(4), QStringLiteral("5"));  // leaving wb3(4) stores the left column
  user::click(w->wb8(3));               // leaving wb7(4) the right one
  // EXPECT_EQ is used rather than a near comparison, so the text shown in the cell must read back
  // to exactly the stored Double with its cents.
  EXPECT_EQ(w->rows().leftYearStart[3], 10000000080000.49);
  EXPECT_EQ(w->rows().rightYearStart[3], -10000000188866.18);
  EXPECT_EQ(w->rows().rightYearStart[4], 5);
  user::click(w->an3);
  EXPECT_EQ(w->wb3(3).text(), QStringLiteral("10,000,000,080,000.49"));
  EXPECT_EQ(w->wb7(3).text(), QStringLiteral("-10,000,000,188,866.18"));
}

// Printing first evaluates the sheet, even when the confirmation dialog is answered no. The dialog
// carries the sheet's title and defaults to button 2.
TEST_F(BalanceSheetWindow, PrintEvaluatesFirstThenAsks) {
  w->Show();
  set(w->wb1(2), QStringLiteral(" 货币资金"));
  set(w->wb14, QStringLiteral("王五六七八"));
  t.dialogs.no();
  user::click(w->an2);
  EXPECT_TRUE(w->evaluated());
  EXPECT_TRUE(t.printer.jobs().empty());
  ASSERT_EQ(t.dialogs.log().size(), 1u);
  EXPECT_EQ(t.dialogs.log()[0].prompt, QStringLiteral("确实要打印吗？"));
  EXPECT_EQ(t.dialogs.log()[0].title, QStringLiteral("资产负债表"));
  EXPECT_EQ(t.dialogs.log()[0].defaultButton, 2);

  t.dialogs.yes();
  user::click(w->an2);
  ASSERT_EQ(t.printer.jobs().size(), 1u);
  EXPECT_EQ(t.printer.jobs()[0].pageCount, 1);
  const QString log = t.printer.printLog().join(u'\n');
  EXPECT_TRUE(log.contains(QStringLiteral("text 530 2080 s9 \"  货币资金\"")));
  EXPECT_TRUE(log.contains(QStringLiteral("text 4500 2080 s9 \"      5800.00\"")));
  // The print shows the one-blank caption with two leading blanks and the amount without
  // separators. It shows only the first four characters of the five-character name, while record 4
  // keeps all five.
  EXPECT_TRUE(log.contains(QStringLiteral("制表：王五六七\"")));

  user::click(w->an1);  // the rewritten caption and the name are saved
  EXPECT_EQ(row(2).leftCaption.trimmed(), QStringLiteral("货币资金"));
  EXPECT_TRUE(row(2).leftCaption.startsWith(QStringLiteral("  货")));
  EXPECT_EQ(row(4).signatureText.trimmed(), QStringLiteral("王五六七八"));
  EXPECT_FALSE(w->visible());
}

// The income-statement window is saved first. Record 1's signature is shared between the two
// forms, but wb13 is not. The balance sheet's exit therefore leaves record 5 and the income rows,
// such as record 41's "+6001", as the income statement wrote them.
TEST_F(BalanceSheetWindow, ExitSavesRowsAndSignatoriesSharedWithTheIncomeStatement) {
  auto& is = t.s.forms.get<qvz13>(QStringLiteral("qvz13"));
  is.Show();
  set(is.wb11, QStringLiteral("赵一"));
  set(is.wb13, QStringLiteral("孙复核"));
  user::click(is.an1);
  w->Show();
  EXPECT_EQ(w->wb11.text(), QStringLiteral("赵一"));  // record 1 is shared
  EXPECT_EQ(w->wb13.text(), QString());               // 复核 are not
  set(w->wb11, QStringLiteral("钱二"));
  set(w->wb3(2), QStringLiteral("500"));
  user::click(w->an1);
  EXPECT_EQ(row(1).signatureText.trimmed(), QStringLiteral("钱二"));
  EXPECT_EQ(row(5).signatureText.trimmed(), QStringLiteral("孙复核"));
  EXPECT_DOUBLE_EQ(row(2).leftYearStart, 500);
  EXPECT_EQ(row(2).leftFormula.trimmed(), QStringLiteral("#1001#1002"));
  // The income statement's rows are untouched by the balance sheet's save.
  EXPECT_EQ(row(41).leftFormula.trimmed(), QStringLiteral("+6001"));
}

// The ledger is reopened at January 2011, with each opening amount set to its closing amount, so
// that the year-start cells can only come from those openings.
TEST_F(BalanceSheetWindow, JanuaryOnTheLatestMonthFixesTheYearStartOnce) {
  t.s.files.closeAll();
  OpenLedgerMonth(t.s, 2011, 1, QStringLiteral("宏达建筑公司"));
  auto recs = HandWorkedMonth();
  for (auto& a : recs) {
    a.openingDebit = a.closingDebit;
    a.openingCredit = a.closingCredit;
  }
  PutAccounts(t.s, recs);

  // With acctViewingPast at -1 the flag stays 0 and the year-start cells stay blank. With 0, Show
  // sets kYearStartFixed and fills the cells with plain numbers.
  t.s.st.acctViewingPast = -1;  // a past January: nothing happens
  w->Show();
  EXPECT_EQ(ReadYearStartFlag(t.s.files), 0);
  EXPECT_EQ(w->wb3(2).text(), QString());
  user::click(w->an1);

  t.s.st.acctViewingPast = 0;
  w->Show();
  EXPECT_EQ(ReadYearStartFlag(t.s.files), kYearStartFixed);
  EXPECT_FALSE(w->evaluated());  // the window opens in editing mode
  EXPECT_EQ(w->wb3(2).text(), QStringLiteral("5800"));
  EXPECT_EQ(w->wb3(6).text(), QStringLiteral("150"));
  // Row 7 is computed in preview as L5 − L6 = 3700 − 150 = 3550.
  user::click(w->an3);
  EXPECT_EQ(w->wb3(7).text(), QStringLiteral("        3,550.00"));  // L5 - L6
}

// Row 3 is damaged in several ways at once: a NaN and an infinite year-start, a formula full of
// stray signs and text, and its first two caption bytes overwritten. Typed "1e400" reads as 0 and
// "-1,234.5" reads as -1. Preview, print and exit all still complete.
TEST_F(BalanceSheetWindow, DamagedRowsShowAsReadAndNeverStopTheWindow) {
  auto r3 = row(3);
  r3.leftYearStart = std::numeric_limits<double>::quiet_NaN();
  r3.rightYearStart = std::numeric_limits<double>::infinity();
  r3.leftFormula = QStringLiteral("+1001 #1001.100201- +++ ###...1e400 nan 汉字+10");
  t.s.files.write(store::FileStatementRows, 3, r3);
  std::vector<char> raw(store::StatementRow::kLength);
  t.s.files.readRaw(store::FileStatementRows, 3, raw.data(), store::StatementRow::kLength);
  raw[0] = static_cast<char>(0xFF);  // a caption that is not GBK
  raw[1] = static_cast<char>(0x30);
  t.s.files.writeRaw(store::FileStatementRows, 3, raw.data(), store::StatementRow::kLength);
  w->Show();
  set(w->wb3(4), QStringLiteral("1e400"));
  set(w->wb7(4), QStringLiteral("-1,234.5"));
  user::click(w->wb4(2));
  EXPECT_DOUBLE_EQ(w->rows().leftYearStart[4], 0);
  EXPECT_DOUBLE_EQ(w->rows().rightYearStart[4], -1);
  user::click(w->an3);
  EXPECT_DOUBLE_EQ(w->columns().leftClosing[3], 7000);  // +1001 #1001 .100201
  t.dialogs.yes();
  user::click(w->an2);
  EXPECT_EQ(t.printer.jobs().size(), 1u);
  user::click(w->an1);
  EXPECT_FALSE(w->visible());
}

TEST(BalanceSheetWindowFaults, ExitIsWholeAtEveryStopPoint) {
  test::WorkFolder folder;
  const QString cbPath = store::MonthFilePath(store::StemStatementRows, 2010, 3);
  {
    // The first session lays down the month and its accounts. It ends at the closing brace, before
    // the measured runs reopen the ledger.
    PlainSession p;
    OpenLedgerMonth(p.s, 2010, 3, QStringLiteral("测试"));
    PutAccounts(p.s, HandWorkedMonth());
  }
  // open types a signature, a year-start and a caption. The final click leaves the caption cell,
  // so the edit is taken in as other tests show leaving a cell does. leave clicks an1 to exit.
  auto open = [](Session& s) {
    OpenLedgerMonth(s, 2010, 3, QStringLiteral("测试"));
    RegisterStatementForms(s);
    auto& w = s.forms.get<qvz12>(QStringLiteral("qvz12"));
    w.Show();
    user::type(w.wb11, QStringLiteral("钱二"));
    user::type(w.wb3(2), QStringLiteral("500"));
    user::type(w.wb1(3), QStringLiteral("改"));
    user::click(w.wb4(5));
  };
  auto leave = [](Session& s) { user::click(s.forms.get<qvz12>(QStringLiteral("qvz12")).an1); };
  // ExitSaveStopPoints gets the month's statement-row file path and both steps. The test requires
  // at least one stop point and records the count as a test property.
  const int points = ExitSaveStopPoints(cbPath, open, leave);
  EXPECT_GE(points, 1);
  RecordProperty("stop_points", points);
}

}  // namespace
