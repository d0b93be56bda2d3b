// The ledger window qvz5 on small books: the pick list, the view's cells,
// footer and scrolling, the journal's prompts, the hand-over to qvz9, and a
// screenshot of a full page through the Qt front end.

#include "ledger/queries/qvz5.h"

#include "ledger/printing/LedgerBook.h"
#include "store/MenuCodes.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace vz::ledger {
namespace {

using testing::Acct;
using testing::DatedIn;
using testing::LedgerBook;
using testing::Line;

class LedgerWindow : public ::testing::Test {
 protected:
  LedgerBook b;
  qvz5* w = nullptr;

  // October 2023 (latest unless more months follow): a bank account with a
  // credit opening of 500 and the cash account as a journal account.
  void SetUp() override {
    store::AccountRecord cash = Acct("1001", "现金", 80);
    cash.journalFlag = QStringLiteral("R");
    store::AccountRecord bank = Acct("1002", "银行存款", 0, 500);
    bank.priorDebit = 1000;
    std::vector<store::VoucherLine> lines{Line(3, "1002", 200, 0, 1), Line(8, "1002", 0, 50, 2),
                                          Line(3, "1001", 10, 0, 1), Line(12, "1001", 0, 5, 3),
                                          Line(15, "1001", 0, 1.5, 4)};
    b.month(2023, 10, {cash, bank, Acct("1131", "应收账款"), Acct("113101", "甲公司")}, lines);
    b.open(1);
    b.st().companyName = QStringLiteral("华建第三工程有限公司");
    b.s().forms.make<testing::StandInForm>(QStringLiteral("qvz2"));
    b.s().forms.make<testing::StandInForm>(QStringLiteral("qvz9"));
    w = &b.s().forms.make<qvz5>(b.s());
  }
  void open(int code) {
    b.st().menuCode = code;
    w->Show();
  }
  QStringList row(int r) {
    QStringList out;
    for (auto* col : {&w->bq1, &w->bq2, &w->bq3, &w->wb4, &w->bq5, &w->bq6, &w->bq7, &w->bq8})
      out << (*col)(r).caption().trimmed();
    return out;
  }
};

TEST_F(LedgerWindow, SubsidiaryLedgerRowsFooterAndExit) {
  open(store::MenuSubsidiaryLedger);
  ASSERT_EQ(w->bk.listCount(), 2);  // 1002 and 113101 (1001 is a journal account)
  EXPECT_EQ(w->bk.list(0), QStringLiteral("1002     银行存款"));
  EXPECT_TRUE(w->dy2.visible());
  ui::user::select(w->bk, 0);
  EXPECT_TRUE(w->fm1.visible());
  EXPECT_FALSE(w->fm2.visible());
  EXPECT_EQ(w->bq32.caption(), QStringLiteral("1002 银行存款"));
  EXPECT_EQ(w->bq28.caption(), QStringLiteral("月初余额"));
  EXPECT_EQ(w->bq31.caption(), QStringLiteral("(贷)        500.00"));
  EXPECT_EQ(row(1), (QStringList{"10", "3", "记", "1", "摘要", "200.00", "", "(贷)        300.00"}));
  EXPECT_EQ(row(2), (QStringList{"10", "8", "记", "2", "摘要", "", "50.00", "(贷)        350.00"}));
  // Total rows: no month, day, number or balance.
  EXPECT_EQ(row(3), (QStringList{"", "", "", "", "本月合计", "200.00", "50.00", ""}));
  EXPECT_EQ(row(4), (QStringList{"", "", "", "", "累    计", "1,200.00", "50.00", ""}));
  EXPECT_EQ(row(5), QStringList(8, QString()));
  EXPECT_TRUE(w->bq13.caption().isEmpty());  // the totals row stays empty
  EXPECT_DOUBLE_EQ(b.st().pickedOpening, -500);
  ui::user::click(w->an2);
  EXPECT_TRUE(w->fm2.visible());
  EXPECT_EQ(row(1), QStringList(8, QString()));
  EXPECT_EQ(w->bk.listCount(), 2);
  ui::user::click(w->an3);
  EXPECT_FALSE(w->visible());
  EXPECT_TRUE(b.s().forms.get("qvz2").visible());
}

TEST_F(LedgerWindow, JournalWithADayWindow) {
  open(store::MenuJournal);
  ASSERT_EQ(w->bk.listCount(), 1);
  b.dialogs().input(QStringLiteral("10"));
  b.dialogs().input(QStringLiteral("12"));
  ui::user::select(w->bk, 0);
  ASSERT_EQ(b.dialogs().log().size(), 2u);
  EXPECT_EQ(w->bq28.caption(), QStringLiteral("上日结转"));
  EXPECT_EQ(w->bq31.caption(), QStringLiteral("(借)         90.00"));
  EXPECT_EQ(row(1), (QStringList{"10", "12", "记", "3", "摘要", "", "5.00", "(借)         85.00"}));
  EXPECT_EQ(row(2), QStringList(8, QString()));
  EXPECT_EQ(w->bq12.caption().trimmed(), QStringLiteral("5.00"));
  EXPECT_EQ(w->bq13.caption(), QStringLiteral("(借)         85.00"));
}

TEST_F(LedgerWindow, ParentPickGoesToTheComparisonTable) {
  open(store::MenuLevel2Comparison);
  ASSERT_EQ(w->bk.listCount(), 1);
  EXPECT_EQ(w->bk.list(0), QStringLiteral("1131     应收账款"));
  ui::user::select(w->bk, 0);
  EXPECT_EQ(b.st().pickedCode, QStringLiteral("1131"));
  EXPECT_EQ(b.st().pickedName, QStringLiteral("应收账款"));
  EXPECT_FALSE(w->visible());
  EXPECT_TRUE(b.s().forms.get("qvz9").visible());
  // Back from the table: the list is built again.
  b.s().forms.get("qvz9").Hide();
  w->Show();
  EXPECT_EQ(w->bk.listCount(), 1);
}

// The month, day and voucher number cells of display row r, as shown.
QStringList NumberCells(qvz5& v, int r) { return {v.bq1(r).caption(), v.bq2(r).caption(), v.wb4(r).caption()}; }

TEST_F(LedgerWindow, GeneralLedgerAndScrollingAPageOfRows) {
  // 30 lines of 1002 and of the journal account 1001 in October: 32 rows of
  // the subsidiary ledger; scrolled to 30 the view shows rows 12 .. 30.
  std::vector<store::VoucherLine> lines;
  for (const char* code : {"1002", "1001"})
    for (int i = 1; i <= 30; ++i) lines.push_back(Line(i, code, i, 0, i, QStringLiteral("第%1笔").arg(i)));
  LedgerBook c;
  store::AccountRecord bank = Acct("1002", "银行存款", 100);
  bank.monthDebit = 465;
  store::AccountRecord cash = Acct("1001", "现金");
  cash.journalFlag = QStringLiteral("R");
  c.month(2023, 10, {cash, bank}, lines);
  c.open(1);
  c.s().forms.make<testing::StandInForm>(QStringLiteral("qvz2"));
  c.s().forms.make<testing::StandInForm>(QStringLiteral("qvz9"));
  qvz5& v = c.s().forms.make<qvz5>(c.s());
  c.st().menuCode = store::MenuSubsidiaryLedger;
  v.Show();
  ui::user::select(v.bk, 0);
  EXPECT_EQ(v.gd.max(), 32);
  // The builder's first screen shows the numbers plain, every screen the
  // scroll bar draws with the place of the sign in front.
  EXPECT_EQ(NumberCells(v, 1), (QStringList{"10", "1", "1"}));
  ui::user::scroll(v.gd, 30);
  EXPECT_EQ(v.bq5(1).caption().trimmed(), QStringLiteral("第12笔"));
  EXPECT_EQ(v.bq5(19).caption().trimmed(), QStringLiteral("第30笔"));
  EXPECT_EQ(NumberCells(v, 1), (QStringList{" 10", " 12", " 12"}));
  ui::user::scroll(v.gd, 32);
  EXPECT_EQ(NumberCells(v, 18), (QStringList{"", "", ""}));  // the month's total rows
  ui::user::scroll(v.gd, 19);
  EXPECT_EQ(NumberCells(v, 1), (QStringList{" 10", " 1", " 1"}));
  ui::user::click(v.an2);
  ui::user::click(v.an3);

  c.st().menuCode = store::MenuJournal;
  v.Show();
  c.dialogs().input(QString());  // from the first day
  c.dialogs().input(QString());  // to the last
  ui::user::select(v.bk, 0);
  EXPECT_EQ(NumberCells(v, 16), (QStringList{"10", "16", "16"}));
  ui::user::scroll(v.gd, 30);
  EXPECT_EQ(NumberCells(v, 5), (QStringList{" 10", " 16", " 16"}));
  ui::user::click(v.an2);
  ui::user::click(v.an3);

  c.st().menuCode = store::MenuGeneralLedger;
  v.Show();
  EXPECT_TRUE(v.bq37.visible());
  ui::user::select(v.bk, 1);
  EXPECT_EQ(v.bq28.caption(), QStringLiteral("期初余额"));
  EXPECT_EQ(v.bq5(1).caption(), kGeneralMonthLabel);
  EXPECT_EQ(NumberCells(v, 1), (QStringList{"10", "31", ""}));
  EXPECT_EQ(v.bq8(1).caption(), QStringLiteral("(借)        565.00"));
  EXPECT_TRUE(v.bq8(2).caption().isEmpty());
}

TEST_F(LedgerWindow, PrintTheLedgerOnViewAndEveryListedLedger) {
  open(store::MenuSubsidiaryLedger);
  ui::user::select(w->bk, 0);
  b.dialogs().no();
  ui::user::click(w->dy1);
  EXPECT_TRUE(b.printer().jobs().empty());
  b.dialogs().yes();
  ui::user::click(w->dy1);
  ASSERT_EQ(b.printer().jobs().size(), 1u);
  const QStringList& lines = b.printer().jobs()[0].lines;
  EXPECT_TRUE(lines.contains(QStringLiteral("text 4900 570 s16 bold \"银行存款明细账\"")));
  EXPECT_TRUE(lines.contains(QStringLiteral("text 8800 2340 s9 \"          500.00(贷)\"")));
  EXPECT_TRUE(lines.contains(QStringLiteral("text 8800 3215 s9 \"          350.00(贷)\"")));  // 本月合计
  ui::user::click(w->an2);

  // Every listed subsidiary ledger (1002 and 113101): one output, each
  // account on a fresh sheet, no empty sheet.
  b.printer().clear();
  b.dialogs().yes();
  ui::user::click(w->dy2);
  ASSERT_EQ(b.printer().jobs().size(), 1u);
  EXPECT_EQ(b.printer().jobs()[0].pageCount, 2);
  EXPECT_EQ(b.printer().jobs()[0].lines.filter(QStringLiteral("明细账\"")).size(), 2);
  EXPECT_TRUE(b.printer().jobs()[0].lines.contains(
      QStringLiteral("text 7900 1270 s9 \"总账账户：1131应收账款\"")));
  ui::user::click(w->an3);

  // Every general ledger (1001, 1002, 1131): three sheets of one output.
  b.printer().clear();
  open(store::MenuGeneralLedger);
  b.dialogs().yes();
  ui::user::click(w->dy2);
  ASSERT_EQ(b.printer().jobs().size(), 1u);
  EXPECT_EQ(b.printer().jobs()[0].pageCount, 3);
  ASSERT_EQ(b.dialogs().log().back().title, QStringLiteral("打印总分类账"));
}

// A person looks at build/screenshots/ledger-*.png.
TEST_F(LedgerWindow, Screenshots) {
  test::gui::EnsureApp();
  LedgerBook c;
  std::vector<store::VoucherLine> lines;
  for (int i = 1; i <= 24; ++i) {
    store::VoucherLine l = Line(1 + i, "100201", i % 3 ? 1234.5 * i : 0, i % 3 ? 0 : 880.25 * i, i);
    std::tie(l.summary, l.category) = testing::SampleBankEntry(l.debit != 0, i);
    if (i % 4 == 0) l = testing::Charged(l, "x", "A01 ");
    lines.push_back(i == 1 ? DatedIn(l, 9) : l);
  }
  c.month(2023, 10, {Acct("1002", "银行存款"), Acct("100201", "工商银行", 0, 3000)}, lines);
  store::ManagementRecord unit;
  unit.unitCode = "A01 ";
  unit.unitName = QStringLiteral("华东建材有限公司");
  unit.unitOpening = -12500;
  unit.unitAddress = QStringLiteral("建设路10号");
  unit.unitBank = QStringLiteral("工商银行城东支行");
  unit.unitBankAccount = QStringLiteral("622202001001");
  unit.unitNextRecord = 2;
  c.management(2023, 10, {unit});
  c.open(1);
  c.st().companyName = QStringLiteral("华建第三工程有限公司");
  c.s().forms.make<testing::StandInForm>(QStringLiteral("qvz2"));
  c.s().forms.make<testing::StandInForm>(QStringLiteral("qvz9"));
  qvz5& v = c.s().forms.make<qvz5>(c.s());
  ui::qt::QtFrontEnd front(c.s().forms);
  front.run([&] {
    c.st().menuCode = store::MenuSubsidiaryLedger;
    v.Show();
  });
  test::gui::Settle();
  front.flush();
  test::gui::SaveShot(front, v, QStringLiteral("ledger-list"));
  front.run([&] { ui::user::select(v.bk, 0); });
  front.flush();
  test::gui::Settle();
  test::gui::SaveShot(front, v, QStringLiteral("ledger-subsidiary"));
  EXPECT_FALSE(v.bq5(19).caption().isEmpty());
  front.run([&] { ui::user::click(v.an2); });
  front.run([&] { ui::user::click(v.an3); });
  front.run([&] {
    c.st().menuCode = store::MenuUnitLedger;
    v.Show();
  });
  front.run([&] { ui::user::select(v.bk, 0); });
  front.flush();
  test::gui::Settle();
  test::gui::SaveShot(front, v, QStringLiteral("ledger-unit"));
  EXPECT_EQ(v.wb9(1).caption(), QStringLiteral("工商银行"));
  // Every number with the place of the sign in front, the first screen too.
  EXPECT_EQ(NumberCells(v, 1), (QStringList{" 10", " 5", " 4"}));
  EXPECT_EQ(v.wb0(1).caption(), QStringLiteral(" 2023"));
  EXPECT_EQ(v.bb2.caption(), QStringLiteral(" 2023"));
  EXPECT_EQ(v.bu1.caption(), QStringLiteral("地  址:"));
}

}  // namespace
}  // namespace vz::ledger
