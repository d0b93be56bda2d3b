// The income-statement window: design captions until the first save, the
// caption rules, preview, print, the exit's save.

#include "StatementsFixture.h"

#include "ledger/statements/StatementForms.h"
#include "ledger/statements/qvz13.h"
#include "ui/UserInput.h"

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;
namespace user = vz::ui::user;

namespace {

// Each case pairs a row, the typed text and the caption already kept with IncomeCaptionRule's
// expected result. Rows 5, 10, 8 and 1 stand for the total, 加/减, item and free classes. An item
// row is trimmed and put under eleven blanks.
TEST(IncomeCaptionRules, EachClass) {
  struct Case {
    int row;
    const char* typed;
    const char* kept;
    const char* result;
  } cases[] = {
      // total rows: the caption comes back
      {5, "随便", "二、主营业务利润（亏损用“-”号） ", "二、主营业务利润（亏损用“-”号） "},
      // 加/减 rows: the typed prefix is replaced by the row's own
      {10, "       减：投资收益", "       加：投资收益", "       加：投资收益"},
      {10, "投资收益", "       加：投资收益", "       加：收益"},  // loses two characters
      {10, "加：投资收益", "       加：投资收益", "加：投资收益"},  // kept as typed
      // item rows: always under 11 blanks
      {8, "财务费用", "           财务费用", "           财务费用"},
      {8, "                 利息 ", "           财务费用", "           利息"},
      // row 1: free
      {1, " 营业收入", "一、主营业务收入", " 营业收入"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(IncomeCaptionRule(c.row, QString::fromUtf8(c.typed), QString::fromUtf8(c.kept)),
              QString::fromUtf8(c.result));
  }
}

// The fixture has only 6001 (credit 10,000 this month, 30,000 before), 6401 (debit 6,000) and 6602
// (debit 800). Preview therefore gives row 1 as 10,000 and 40,000, and row 17 as 10,000 − 6,000 −
// 800 = 3,200.
class IncomeStatementWindow : public StatementWindowTest<qvz13> {
 protected:
  IncomeStatementWindow() : StatementWindowTest("qvz13") {}
  void SetUp() override {
    StatementWindowTest::SetUp();
    PutAccounts(t.s, {Totals("6001", 0, 10000, 0, 30000), Totals("6401", 6000, 0, 18000, 0),
                      Totals("6602", 800, 0)});
  }
};

TEST_F(IncomeStatementWindow, DesignCaptionsUntilTheFirstSaveThenTheFile) {
  w->Show();
  EXPECT_EQ(w->bq4.caption(), QStringLiteral(" 2010 年 3月"));
  EXPECT_EQ(w->wb5(3).text(), QStringLiteral("           施工费用 "));
  EXPECT_EQ(w->wb1(6).text(), QStringLiteral("+6051-6402"));
  EXPECT_EQ(w->wb4(17).caption(), QStringLiteral(" 17"));

  set(w->wb5(10), QStringLiteral("       减：投资收益"));
  set(w->wb5(12), QStringLiteral("营业外收入合计"));
  set(w->wb1(5), QStringLiteral("+6001"));  // a total row: saved blank
  // Leaving the caption cells applies the caption rules: row 10 gets its 加 prefix back, and row 12
  // goes under eleven blanks.
  user::click(w->wb1(1));
  EXPECT_EQ(w->wb5(10).text(), QStringLiteral("       加：投资收益"));
  EXPECT_EQ(w->wb5(12).text(), QStringLiteral("           营业外收入合计"));
  user::click(w->an1);

  EXPECT_EQ(row(9).signatureText.trimmed(), QStringLiteral("-1"));
  EXPECT_EQ(row(52).rightFormula.trimmed(), QStringLiteral("营业外收入合计"));
  // The total rows' formulas are blank-filled at their 60 bytes, the one typed
  // on row 5 included.
  const QByteArray cb = FileBytes(t.s.files.path(store::FileStatementRows));
  // Income row r is record 40 + r, with its formula at bytes 100..159 of the record. Total rows 5,
  // 9, 15 and 17 are records 45, 49, 55 and 57, and all four are saved as blanks.
  for (int r : {45, 49, 55, 57})
    EXPECT_EQ(cb.mid((r - 1) * store::StatementRow::kLength + 100, 60), QByteArray(60, ' ')) << r;
  EXPECT_EQ(row(41).leftFormula.trimmed(), QStringLiteral("+6001"));
  // The balance-sheet fields of the same records are kept.
  EXPECT_EQ(row(41).leftCaption, QString());
  EXPECT_EQ(row(2).leftFormula.trimmed(), QStringLiteral("#1001#1002"));

  // From now on the captions come from the file, whatever the boxes held.
  w->wb5(12).setText(QStringLiteral("别的"));
  w->Show();
  EXPECT_EQ(w->wb5(12).text().trimmed(), QStringLiteral("营业外收入合计"));
}

TEST_F(IncomeStatementWindow, PreviewThenFormulasAreNoLongerStored) {
  w->Show();
  user::click(w->an3);
  EXPECT_TRUE(w->evaluated());
  EXPECT_FALSE(w->bq15.visible());
  EXPECT_EQ(w->wb1(1).text(), QStringLiteral("           10,000.00"));
  EXPECT_EQ(w->wb2(1).text(), QStringLiteral("           40,000.00"));
  EXPECT_EQ(w->wb1(17).text(), QStringLiteral("            3,200.00"));
  // Row 3 shows blank because no 6601 account exists, which makes its amount zero.
  EXPECT_EQ(w->wb1(3).text(), QString());
  set(w->wb1(3), QStringLiteral("-6401"));
  // A formula typed after preview is not stored, so record 43 keeps "-6601" rather than the typed
  // "-6401".
  user::click(w->wb1(4));
  user::click(w->an1);
  EXPECT_EQ(row(43).leftFormula.trimmed(), QStringLiteral("-6601"));
}

TEST_F(IncomeStatementWindow, PrintFromEditingEvaluatesBeforeAsking) {
  w->Show();
  set(w->wb12, QStringLiteral("李四五六七"));
  t.dialogs.no();
  user::click(w->an2);
  EXPECT_TRUE(w->evaluated());
  EXPECT_EQ(w->wb1(1).text(), QStringLiteral("           10,000.00"));
  EXPECT_TRUE(t.printer.jobs().empty());
  EXPECT_EQ(t.dialogs.log().at(0).title, QStringLiteral("损益表"));

  t.dialogs.yes();
  user::click(w->an2);
  ASSERT_EQ(t.printer.jobs().size(), 1u);
  EXPECT_EQ(t.printer.jobs()[0].pageCount, 1);
  const QString log = t.printer.printLog().join(u'\n');
  // Unlike the balance sheet, the income statement's print keeps the thousands separators. The
  // signatory is cut to four characters.
  EXPECT_TRUE(log.contains(QStringLiteral("text 5560 2700 s9 \"      10,000.00\"")));
  EXPECT_TRUE(log.contains(QStringLiteral("财会负责人:李四五六 ")));
}

TEST_F(IncomeStatementWindow, SignatoryBoxesAdvanceOnEnter) {
  w->Show();
  user::pressKey(w->wb11, ui::Key::Return);
  EXPECT_TRUE(w->wb12.hasFocus());
  user::pressKey(w->wb14, ui::Key::Return);
  EXPECT_TRUE(w->an3.hasFocus());
  // On a caption cell, Enter goes straight to an3, the same as on the last signature box wb14.
  user::pressKey(w->wb5(2), ui::Key::Return);
  EXPECT_TRUE(w->an3.hasFocus());
}

TEST(IncomeStatementWindowFaults, ExitIsWholeAtEveryStopPoint) {
  test::WorkFolder folder;
  const QString cbPath = store::MonthFilePath(store::StemStatementRows, 2010, 3);
  {
    PlainSession p;
    OpenLedgerMonth(p.s, 2010, 3, QStringLiteral("测试"));
  }
  // The prepared month has no accounts. open types a 复核 name and a row-11 formula, then clicks row
  // 1 so that the formula cell is left before exit.
  auto open = [](Session& s) {
    OpenLedgerMonth(s, 2010, 3, QStringLiteral("测试"));
    RegisterStatementForms(s);
    auto& w = s.forms.get<qvz13>(QStringLiteral("qvz13"));
    w.Show();
    user::type(w.wb13, QStringLiteral("孙"));
    user::type(w.wb1(11), QStringLiteral("+6111"));
    user::click(w.wb1(1));
  };
  auto leave = [](Session& s) { user::click(s.forms.get<qvz13>(QStringLiteral("qvz13")).an1); };
  const int points = ExitSaveStopPoints(cbPath, open, leave);
  EXPECT_GE(points, 1);
  RecordProperty("stop_points", points);
}

}  // namespace
