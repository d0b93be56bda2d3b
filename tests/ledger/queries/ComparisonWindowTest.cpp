// Window qvz9 and its printouts: the tables on screen, the hand-over from
// and back to qvz5, the item summary panel, and the printed pages against
// the recording canvas.

#include "ledger/queries/qvz9.h"

#include "common/RecordingCanvas.h"
#include "ledger/printing/LedgerBook.h"
#include "ledger/printing/LedgerBuild.h"
#include "ledger/printing/LedgerMonths.h"
#include "ledger/printing/LedgerPrint.h"
#include "ledger/queries/ComparisonPrint.h"
#include "ledger/queries/qvz5.h"
#include "ledger/vouchers/Posting.h"
#include "store/MenuCodes.h"
#include "support/PaperCheck.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"
#include "ledger/printing/RenderPdf.h"
#include "ui/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>


namespace vz::ledger {
namespace {

using testing::Acct;
using testing::Charged;
using testing::LedgerBook;
using testing::Line;
using testing::WithMonth;

class TablesWindow : public ::testing::Test {
 protected:
  LedgerBook b;
  qvz9* w = nullptr;
  qvz5* ledger = nullptr;
  void SetUp() override {
    store::AccountRecord fee = WithMonth(Acct("5502", "管理费用"), 130, 0, 130, 0);
    fee.managementFlag = QStringLiteral("z");
    b.month(2023, 10,
            {WithMonth(Acct("1002", "银行存款", 200, 500), 1000, 0, 700, 0),
             WithMonth(Acct("100201", "工商银行", 200, 500), 1000, 0, 700, 0), Acct("1131", "应收账款"),
             fee},
            {Charged(Line(1, "5502", 100, 0), "z", "Z1  "), Charged(Line(2, "5502", 30, 0), "z", "Z2  ")});
    store::ManagementRecord m1, m2;
    m1.itemCode = "Z1  ";
    m1.itemName = QStringLiteral("办公费");
    m1.itemAccountCode = "5502";
    m1.itemPriorDebit = 50;
    m2.itemCode = "Z2  ";
    m2.itemName = QStringLiteral("差旅费");
    m2.itemAccountCode = "5502";
    m1.itemNextRecord = 3;
    b.management(2023, 10, {m1, m2});
    b.open(1);
    b.st().companyName = QStringLiteral("华建第三工程有限公司");
    b.s().forms.make<testing::StandInForm>(QStringLiteral("qvz2"));
    ledger = &b.s().forms.make<qvz5>(b.s());
    w = &b.s().forms.make<qvz9>(b.s());
  }
  void open(int code) {
    b.st().menuCode = code;
    w->Show();
  }
};

TEST_F(TablesWindow, LevelOneTableAndItsExit) {
  open(store::MenuLevel1Comparison);
  EXPECT_EQ(w->bq29.caption(), QStringLiteral("总分类账户本期发生额及余额对照表"));
  EXPECT_EQ(w->bq1(1).caption(), QStringLiteral("1002"));
  EXPECT_EQ(w->bq3(1).caption(), QString());  // netted: credit side only
  EXPECT_EQ(w->bq4(1).caption(), QStringLiteral("          300.00"));
  EXPECT_EQ(w->bq5(1).caption(), QStringLiteral("        1,000.00"));
  EXPECT_EQ(w->bq1(4).caption(), QString());
  EXPECT_EQ(w->bq13.caption().trimmed(), QStringLiteral("1,130.00"));
  ui::user::click(w->an1);
  EXPECT_FALSE(w->visible());
  EXPECT_TRUE(b.s().forms.get("qvz2").visible());
}

TEST_F(TablesWindow, ParentPickedInTheLedgerWindowAndBack) {
  b.st().menuCode = store::MenuLevel2Comparison;
  ledger->Show();
  ui::user::select(ledger->bk, 0);  // 1002
  ASSERT_TRUE(w->visible());
  EXPECT_EQ(w->bq29.caption(), QStringLiteral("银行存款分类账户本期发生额及余额对照表"));
  EXPECT_EQ(w->bq1(1).caption(), QStringLiteral("100201"));
  ui::user::click(w->an1);
  EXPECT_TRUE(ledger->visible());
  EXPECT_EQ(ledger->bk.listCount(), 1);
}

TEST_F(TablesWindow, ItemSummaryPanelAndItsPrintout) {
  open(store::MenuItemSummary);
  EXPECT_TRUE(w->fm1.visible());
  ASSERT_EQ(w->Li1.listCount(), 1);
  EXPECT_EQ(w->wq8.caption(), QStringLiteral("         0.00(借)"));  // nothing picked yet
  ui::user::select(w->Li1, 0);
  EXPECT_EQ(w->wq5.caption(), QStringLiteral("管理费用"));
  EXPECT_EQ(w->wq1(1).caption(), QStringLiteral(" 1 办公费") + QString(10, u' '));  // the name as stored
  EXPECT_EQ(w->wq2(1).caption(), QStringLiteral("       100.00"));
  EXPECT_EQ(w->lq4(1).caption(), QStringLiteral("       150.00(借)"));
  EXPECT_EQ(w->wq6.caption().trimmed(), QStringLiteral("130.00"));
  b.dialogs().yes();
  ui::user::click(w->dy2);
  ASSERT_EQ(b.printer().jobs().size(), 1u);
  const QStringList& lines = b.printer().jobs()[0].lines;
  EXPECT_TRUE(lines.contains(QStringLiteral("text 4350 720 s16 bold \"管理项目汇总表\"")));
  EXPECT_TRUE(lines.contains(QStringLiteral("text 1060 2320 s9 \" 1 办公费     \"")));
  ui::user::click(w->an2);
  EXPECT_TRUE(b.s().forms.get("qvz2").visible());
}

// ---- printouts ----------------------------------------------------------------

ComparisonTable RowsTable(int n) {
  ComparisonTable t;
  for (int i = 0; i < n; ++i) {
    TableRow r;
    r.code = QString::number(1000 + i);
    r.name = QStringLiteral("科目");
    r.amount[PeriodDebit] = 1;
    t.rows.push_back(r);
    t.total[PeriodDebit] += 1;
  }
  return t;
}

TEST(ComparisonPrint, PagesOfBothLayouts) {
  struct Case {
    int rows;
    bool all;
    int pages;
  } cases[] = {{0, false, 1}, {38, false, 1}, {39, false, 2}, {53, true, 1}, {54, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    common::RecordingCanvas canvas;
    PrintComparisonTable(canvas, RowsTable(c.rows), c.all,
                         c.all ? store::MenuAllAccountsComparison : store::MenuLevel1Comparison, {},
                         {QStringLiteral("公司"), 2010, 3});
    EXPECT_EQ(canvas.pageCount(), c.pages);
    const QStringList lines = canvas.lines();
    const QString label = c.all ? QStringLiteral("\"         总  计\"") : QStringLiteral("\"         合  计\"");
    // The totals line stands on the last page, at the line counter the last row left.
    const double p = c.all ? 260 : 350;
    const int line = c.rows == 0 ? 1 : (c.rows - 1) % (c.all ? 53 : 38) + 2;
    EXPECT_TRUE(lines.contains(QStringLiteral("text 630 %1 s9 %2")
                                   .arg(common::RecordingCanvas::twips((line + 5) * p - 120), label)))
        << lines.join('\n').toStdString();
  }
  // The second page's head carries its number.
  common::RecordingCanvas canvas;
  PrintComparisonTable(canvas, RowsTable(39), false, store::MenuLevel1Comparison, {}, {{}, 2010, 3});
  EXPECT_TRUE(canvas.lines().contains(QStringLiteral("text 9600 1050 s9 \"第 2 页\"")) ||
              canvas.lines().filter(QStringLiteral(" 2 ")).size() > 0);
}

TEST(ComparisonPrint, TitleSidesAndTotals) {
  for (auto [name, x] : {std::pair{"应收账款", 2400}, {"其他应收款", 2100}, {"长期待摊费用款", 1750}}) {
    common::RecordingCanvas canvas;
    PrintComparisonTable(canvas, {}, false, store::MenuLevel2Comparison, QString::fromUtf8(name), {{}, 2010, 3});
    EXPECT_TRUE(canvas.lines().filter(QStringLiteral("text %1 350 s16 bold").arg(x)).size() == 1) << name;
  }
  ComparisonTable t;
  TableRow r;
  r.code = "1002";
  r.name = QStringLiteral("银行存款");
  r.amount[OpeningDebit] = 100.004;
  r.amount[OpeningCredit] = 100;
  t.rows.push_back(r);
  t.total[OpeningDebit] = 100.004;
  t.total[OpeningCredit] = 100;
  common::RecordingCanvas canvas;
  PrintComparisonTable(canvas, t, false, store::MenuLevel1Comparison, {}, {{}, 2010, 3});
  const QStringList lines = canvas.lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("text 3430 1900 s9 \"            0.00(借)\"")))
      << lines.join('\n').toStdString();
  EXPECT_EQ(lines.filter(QStringLiteral("text 3430")).size(), 1);  // the totals' sides differ in no cent
}

TEST(ItemSummaryPrint, BreaksPagesOnlyWhenTheSummaryIsLong) {
  for (auto [rows, pages] : {std::pair{3, 1}, {37, 1}, {40, 2}}) {
    ItemSummary s;
    for (int i = 0; i < rows; ++i) s.rows.push_back({"Z", QStringLiteral("项目%1").arg(i), 1, 0, 1, 1});
    s.totalDebit = s.totalNet = s.totalCumulative = rows;
    common::RecordingCanvas canvas;
    PrintItemSummary(canvas, s, {{}, 2010, 3});
    EXPECT_EQ(canvas.pageCount(), pages) << rows;
    const QStringList lines = canvas.lines();
    EXPECT_EQ(lines.filter(QStringLiteral("\" 制表：\"")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("\"管理项目汇总表\"")).size(), pages);
    if (rows == 3) {
      // The Part's single page: totals band after 3 rows, bottom rule at (3 + 7) x 360 + 100.
      EXPECT_TRUE(lines.contains(QStringLiteral("line 1000 3700 9800 3700 w1")));
    }
  }
}

// A person looks at build/screenshots/tables-*.png.
TEST_F(TablesWindow, Screenshots) {
  test::gui::EnsureApp();
  ui::qt::QtFrontEnd front(b.s().forms);
  front.run([&] { open(store::MenuLevel1Comparison); });
  front.flush();
  test::gui::Settle();
  test::gui::SaveShot(front, *w, QStringLiteral("tables-level1"));
  front.run([&] { ui::user::click(w->an1); });
  // A level-3 table carries its general account on the banner's line.
  b.st().pickedCode = QStringLiteral("100201");
  b.st().pickedName = QStringLiteral("工商银行");
  front.run([&] { open(store::MenuLevel3Comparison); });
  front.flush();
  test::gui::Settle();
  test::gui::SaveShot(front, *w, QStringLiteral("tables-level3"));
  front.run([&] { ui::user::click(w->an1); });
  front.run([&] { open(store::MenuItemSummary); });
  front.run([&] { ui::user::select(w->Li1, 0); });
  front.flush();
  test::gui::Settle();
  test::gui::SaveShot(front, *w, QStringLiteral("tables-items"));
}

// The printouts as PDF and PNG in build/screenshots/, for a person to look at.
using testing::RenderPdf;

// Every layout with codes and names as long as their fields and amounts as
// wide as their forms, or wider, over several pages, stays on the paper and
// inside its columns' rules. `row` is every amount of a row, `total` of the
// totals.
void ExpectTablesOnThePaper(double row, double total) {
  const PrintHead head{QStringLiteral("中国建筑第八工程局第三建设"), 2010, 12};
  ComparisonTable t;
  t.title = QStringLiteral("明细分类账户对照表");
  t.secondLine = QStringLiteral("一级科目：1002 银行存款");
  t.codeHead = QStringLiteral("科目编码及名称");
  t.generalCode = QStringLiteral("1002");
  t.generalName = QStringLiteral("银行存款");
  for (int i = 0; i < 120; ++i) {
    TableRow r;
    r.code = QStringLiteral("10020101");  // as long as the field
    r.name = QStringLiteral("中国工商银行北京分行营");
    r.amount = {row, 0, row, row, 0, row};
    t.rows.push_back(r);
  }
  t.total = {total, 0, total, total, 0, total};
  for (int code : {store::MenuLevel1Comparison, store::MenuLevel2Comparison, store::MenuLevel3Comparison,
                   store::MenuAllAccountsComparison, store::MenuUnitSummary}) {
    SCOPED_TRACE(code);
    common::RecordingCanvas c;
    PrintComparisonTable(c, t, code == store::MenuAllAccountsComparison, code,
                         QStringLiteral("中国工商银行北京分行营"), head);
    EXPECT_TRUE(vz::test::OnThePaper(c.lines(), vz::test::Rules::Kept));
  }
  ItemSummary s{"55020101", QStringLiteral("管理费用一二三四五六七"), {}, 0, 0, 0, 0};
  for (int i = 0; i < 80; ++i) s.rows.push_back({"Z123", QStringLiteral("业务招待费一二三"), row, row, -row, -row});
  s.totalDebit = s.totalCredit = total;
  s.totalNet = s.totalCumulative = -total;
  common::RecordingCanvas c;
  PrintItemSummary(c, s, head);
  EXPECT_TRUE(vz::test::OnThePaper(c.lines(), vz::test::Rules::Kept));
}

TEST(ComparisonPrint, OnThePaper) {
  const struct {
    double row, total;
  } sizes[] = {
      {999999999.99, 9999999999.99},                 // inside the forms
      {9999999999999.99, 10000000080000.49},          // a voucher at the limit of an amount, and one more
      {-9999999999999.99, -327659999999999672.33},   // a month of lines at the limit
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.total);
    ExpectTablesOnThePaper(size.row, size.total);
  }
}

TEST(ComparisonPrint, RenderedPages) {
  // A month of a small book: balanced openings, the month's vouchers posted
  // (every debit has its credit), each closing the opening and the month
  // netted to one side.
  const struct {
    const char* code;
    const char* name;
    double openingDebit, openingCredit, monthDebit, monthCredit;
  } accounts[] = {
      {"1002", "银行存款", 213450.25, 0, 68400, 93500.25},
      {"1122", "应收账款", 64200, 0, 58500, 45000},
      {"1123", "预付账款", 12000, 0, 6000, 0},
      {"1231", "其他应收款", 3500, 0, 1500, 0},
      {"1403", "原材料", 48750, 0, 20000, 18250.75},
      {"1406", "库存商品", 26300, 0, 18250.75, 0},
      {"1601", "固定资产", 320000, 0, 12800, 0},
      {"1602", "累计折旧", 0, 86400, 0, 0},
      {"2202", "应付账款", 0, 58600, 30000, 23400},
      {"2211", "应付职工薪酬", 0, 36000, 36000, 0},
      {"2221", "应交税费", 0, 7200.25, 10600.25, 11900},
      {"4001", "实收资本", 0, 500000, 0, 0},
      {"6001", "主营业务收入", 0, 0, 0, 70000},
  };
  ComparisonTable t;
  for (const auto& a : accounts) {
    TableRow r;
    r.code = QString::fromLatin1(a.code);
    r.name = QString::fromUtf8(a.name);
    const double closing = a.openingDebit - a.openingCredit + a.monthDebit - a.monthCredit;
    r.amount = {a.openingDebit, a.openingCredit, a.monthDebit, a.monthCredit, std::max(closing, 0.0),
                std::max(-closing, 0.0)};
    for (int k = 0; k < 6; ++k) t.total[k] += r.amount[k];
    t.rows.push_back(r);
  }
  for (int k = 0; k < 6; k += 2) EXPECT_NEAR(t.total[k], t.total[k + 1], 0.001) << k;  // the book balances
  RenderPdf(QStringLiteral("tables-print-level1"), [&](common::PageCanvas& c) {
    PrintComparisonTable(c, t, false, store::MenuLevel1Comparison, {},
                         {QStringLiteral("华建第三工程有限公司"), 2010, 3});
  });
  ItemSummary s{"5502", QStringLiteral("管理费用"), {}, 0, 0, 0, 0};
  const char* items[] = {"办公费", "差旅费", "业务招待费", "工资"};
  for (int i = 0; i < 4; ++i) {
    const double d = 1000.5 * (i + 1), c = i == 2 ? 4500 : 0;
    s.rows.push_back({QStringLiteral("Z%1").arg(i + 1), QString::fromUtf8(items[i]), d, c, d - c, d - c + 300});
    s.totalDebit += d;
    s.totalCredit += c;
    s.totalCumulative += d - c + 300;
  }
  s.totalNet = s.totalDebit - s.totalCredit;
  RenderPdf(QStringLiteral("tables-print-items"), [&](common::PageCanvas& c) {
    PrintItemSummary(c, s, {QStringLiteral("华建第三工程有限公司"), 2010, 3});
  });
}


// A month with vouchers at the limit of an amount (9,999,999,999,999.99) and
// a few more lines on the same accounts, posted as the posting adds them:
// the general ledger and the comparison table print their sums past ten
// thousand billion whole, with their exact cents, narrowed into their cells
// (build/screenshots/ledger-print-general-wide.pdf, tables-print-wide.pdf,
// a PNG of each for a person to look at), and a reader of the saved file
// finds every amount whole. The printouts' text test reads them back too.
TEST(ComparisonPrint, AmountsPastTenThousandBillionPrintWholeWithTheirCents) {
  const double limit = 9999999999999.99;
  const double bank = limit + 80000.50, stock = 188866.19 + limit;
  const std::vector<store::AccountRecord> accounts = {
      WithMonth(Acct("1002", "银行存款"), bank, 0, bank, 0), WithMonth(Acct("1403", "原材料"), stock, 0, stock, 0),
      WithMonth(Acct("2202", "应付账款"), 0, stock, 0, stock), WithMonth(Acct("4001", "实收资本"), 0, limit, 0, limit),
      WithMonth(Acct("6001", "主营业务收入"), 0, 80000.50, 0, 80000.50)};
  LedgerBook b;
  b.month(2010, 3, accounts,
          {Line(3, "1002", limit, 0, 1), Line(3, "4001", 0, limit, 1), Line(8, "1002", 80000.50, 0, 2),
           Line(8, "6001", 0, 80000.50, 2), Line(12, "1403", 188866.19, 0, 3), Line(12, "2202", 0, 188866.19, 3),
           Line(20, "1403", limit, 0, 4), Line(20, "2202", 0, limit, 4)});
  b.open(1);
  const PrintHead head{QStringLiteral("华建第三工程有限公司"), 2010, 3};
  LedgerTable general;
  {
    LedgerMonths months(b.files(), b.st());
    general = BuildGeneralLedger(months, "1002");
  }
  const ComparisonTable table = BuildAccountTable(store::MenuLevel1Comparison, accounts, {}, {}, 4);
  PrintedAccount bankAccount;
  bankAccount.code = QStringLiteral("1002");
  bankAccount.name = QStringLiteral("银行存款");
  const QString folder = QStringLiteral(VZ_BUILD_DIR "/screenshots/");
  RenderPdf(QStringLiteral("ledger-print-general-wide"), [&](common::PageCanvas& c) {
    PrintGeneralLedger(c, general, bankAccount, {head.companyName, 2010, 3, 4});
  });
  RenderPdf(QStringLiteral("tables-print-wide"), [&](common::PageCanvas& c) {
    PrintComparisonTable(c, table, false, store::MenuLevel1Comparison, {}, head);
  });
  auto wordsOf = [&](const QString& name) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {folder + name + QStringLiteral(".pdf"), QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << "pdftotext " << name.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("\\s+")));
  };
  // Both sides of 10^13: the limit, and sums whose cents 15 significant
  // digits would not reach.
  const QStringList ledger = wordsOf(QStringLiteral("ledger-print-general-wide"));
  EXPECT_EQ(ledger.count(QStringLiteral("10,000,000,080,000.49")), 2) << ledger.join(u' ').toStdString();  // month, year
  EXPECT_TRUE(ledger.contains(QStringLiteral("10,000,000,080,000.49(借)")));
  const QStringList tables = wordsOf(QStringLiteral("tables-print-wide"));
  for (const char* amount : {"9,999,999,999,999.99(贷)", "10,000,000,080,000.49", "10,000,000,080,000.49(借)",
                             "10,000,000,188,866.18", "10,000,000,188,866.18(借)", "10,000,000,188,866.18(贷)",
                             "20,000,000,268,866.67", "80,000.50"})
    EXPECT_TRUE(tables.contains(QString::fromUtf8(amount))) << amount << "\n" << tables.join(u' ').toStdString();
}

// Sixteen balanced vouchers on three accounts: two at the limit of an amount,
// then fourteen of a little over one yuan. Posted in whole cents, 4001's
// month credit is the exact sum of its lines (a sum of Doubles in line order
// ends a cent high), so the level-1 table balances on screen and its
// printout shows equal month totals and no closing difference.
TEST(ComparisonTable, AMonthPostedAtTheLimitBalancesOnScreenAndOnPaper) {
  const double limit = 9999999999999.99;
  std::vector<store::VoucherLine> lines;
  int16_t number = 0;
  auto voucher = [&](const char* debitCode, double amount) {
    ++number;
    lines.push_back(Line(number, QString::fromLatin1(debitCode), amount, 0, number));
    lines.push_back(Line(number, QStringLiteral("4001"), 0, amount, number));
  };
  voucher("1001", limit);
  voucher("1122", limit);
  for (double amount : {1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.01, 1.01, 1.01, 1.01, 1.01})
    voucher("1001", amount);
  LedgerBook b;
  b.month(2010, 3, {Acct("1001", "库存现金"), Acct("1122", "应收账款"), Acct("4001", "实收资本")}, lines);
  b.open(1);
  std::vector<store::AccountRecord> posted;
  ASSERT_TRUE(PostMonth(b.files(), b.st(), posted));
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted[0].monthDebit, 10000000000014.49);
  EXPECT_EQ(posted[1].monthDebit, 9999999999999.99);
  EXPECT_EQ(posted[2].monthCredit, 20000000000014.48);
  EXPECT_EQ(posted[2].closingCredit, 20000000000014.48);

  b.st().companyName = QStringLiteral("华建第三工程有限公司");
  b.s().forms.make<testing::StandInForm>(QStringLiteral("qvz2"));
  b.s().forms.make<qvz5>(b.s());
  qvz9& w = b.s().forms.make<qvz9>(b.s());
  b.st().menuCode = store::MenuLevel1Comparison;
  w.Show();
  const QString total = QStringLiteral("20,000,000,000,014.48");
  for (ui::Label* cell : {&w.bq13, &w.bq14, &w.bq15, &w.bq16})
    EXPECT_EQ(cell->caption().trimmed(), total) << cell->name().toStdString();
  EXPECT_EQ(w.bq11.caption().trimmed(), w.bq12.caption().trimmed());

  b.dialogs().yes();
  ui::user::click(w.dy1);
  ASSERT_EQ(b.printer().jobs().size(), 1u);
  const QString printed = b.printer().jobs()[0].lines.join(u'\n');
  // 4001's month and closing, the two month totals; the closing totals
  // print their difference, which is none.
  EXPECT_EQ(printed.count(total), 4) << printed.toStdString();
  EXPECT_FALSE(printed.contains(QStringLiteral("0.01"))) << printed.toStdString();
}

}  // namespace
}  // namespace vz::ledger
