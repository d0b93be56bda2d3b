// The detail lists: rows and totals of every receipt, sales and issue list
// of a processed month (signs of returns, issue price 0 replaced by the
// cost, the summaries' weighted prices, the count list counting an item
// twice, a deleted department and a deleted item), the panel on screen with
// its choice list, day box and scrolling, and the seven printed layouts.

#include "ReportFixture.h"

#include "common/Numbers.h"
#include "common/RecordingCanvas.h"
#include "inventory/reports/DetailPrint.h"
#include "inventory/reports/qvz15.h"
#include "store/MenuCodes.h"
#include "support/PaperCheck.h"

#include <QRegularExpression>
#include "ui/UserInput.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;
using common::RecordingCanvas;
namespace user = vz::ui::user;

namespace {

// March with VAT and other income on the sales, a second count line of
// 1001, an issue of a department that no longer exists and one of an item
// deleted from the catalogue.
StockMonth DetailMarch() {
  StockMonth m = ProcessedMarch();
  m.items[1].stocktakeQty = -1.2346;
  m.items[1].stocktakeAmount = -5000.13;
  m.lines[4].extraAmount = 10;      // the sale of 1001
  m.lines[4].vatOrDifference = 850;
  m.lines[5].vatOrDifference = 170; // its return
  auto count2 = Line(10, 31, "12", "1001", 7, 0, 4050);
  m.lines.push_back(count2);
  m.lines.push_back(Line(6, 7, "20", "2001", 2, 0, 300, 8));
  m.lines.push_back(Line(6, 7, "21", "7777", 1, 5, 4, 8));
  return m;
}

class DetailLists : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
  DetailMonth month;
  void SetUp() override {
    WriteBook(s, {DetailMarch()}, 1);
    month = ReadDetailMonth(s.files, s.st);
  }
  static QStringList codes(const DetailList& l) {
    QStringList out;
    for (const auto& r : l.rows) out << r.itemCode;
    return out;
  }
};

TEST_F(DetailLists, ReceiptListsRowsAndTotals) {
  const DetailList purchases = BuildReceiptList(month, 1);
  EXPECT_EQ(codes(purchases), (QStringList{"1001", "1001", "1002"}));
  EXPECT_EQ(purchases.rows[1].quantity, -0.5);  // the return: quantity and costs negative
  EXPECT_EQ(purchases.rows[1].extraAmount, -2);
  EXPECT_EQ(purchases.rows[1].unitPrice, 4000);
  EXPECT_EQ(purchases.rows[0].itemName, QStringLiteral("螺纹钢筋二级") + QString(6, u' '));
  EXPECT_EQ(purchases.rows[0].month, 3);
  EXPECT_EQ(purchases.totalGoodsOrVat, 8200 - 2000 + 100);
  EXPECT_EQ(purchases.totalCostOrExtra, -2);
  EXPECT_EQ(purchases.totalAmount, 8200);  // from the totals record

  struct Case {
    int code;
    int rows;
    double total;
  };
  for (Case c : {Case{2, 1, 300}, Case{3, 1, 50}, Case{4, 1, 1200}, Case{5, 2, -10000.26}, Case{6, 1, 24100.02}}) {
    const DetailList l = BuildReceiptList(month, c.code);
    EXPECT_EQ(static_cast<int>(l.rows.size()), c.rows) << c.code;
    EXPECT_NEAR(l.totalAmount, c.total, 1e-9) << c.code;
  }
  const DetailList counts = BuildReceiptList(month, 5);  // the item's gain/loss on both lines
  EXPECT_EQ(counts.rows[1].itemStocktakeAmount, -5000.13);
  EXPECT_EQ(counts.rows[1].quantity, 7);
  EXPECT_NEAR(BuildReceiptList(month, 6).rows[0].unitPrice, 4016.67, 1e-9);
  EXPECT_TRUE(BuildReceiptList(month, 0).rows.empty());
}

TEST_F(DetailLists, SalesListsByDepartmentMonthAndDay) {
  const DetailList shop = BuildSalesList(month, SalesView::Department, 5);
  ASSERT_EQ(shop.rows.size(), 2u);
  EXPECT_EQ(shop.rows[1].quantity, -0.2);  // the return
  EXPECT_EQ(shop.rows[1].vatAmount, -170);
  EXPECT_EQ(shop.totalAmount, 5000 + 10 - 1000);
  EXPECT_EQ(shop.totalCostOrExtra, 4050 - 810);
  EXPECT_EQ(shop.totalGoodsOrVat, 850 - 170);
  EXPECT_TRUE(BuildSalesList(month, SalesView::Department, 0).rows.empty());

  const DetailList detail = BuildSalesList(month, SalesView::MonthDetail);
  EXPECT_EQ(codes(detail), (QStringList{"1001", "1001", "2001"}));  // the sale of no department too
  const DetailList summary = BuildSalesList(month, SalesView::MonthSummary);
  ASSERT_EQ(codes(summary), (QStringList{"1001", "2001"}));
  EXPECT_DOUBLE_EQ(summary.rows[0].quantity, 0.8);
  EXPECT_DOUBLE_EQ(summary.rows[0].unitPrice, 5000);
  EXPECT_DOUBLE_EQ(summary.rows[0].settlementAmount, 4010);
  EXPECT_EQ(summary.rows[0].documentNumber, QStringLiteral("3"));
  EXPECT_EQ(summary.totalAmount, detail.totalAmount);

  // Day: a leading number; 7.5, 0 and a number beyond reading select nothing.
  EXPECT_EQ(BuildDaySalesList(month, 5, false).rows.size(), 2u);
  EXPECT_EQ(BuildDaySalesList(month, 5, true).rows.size(), 2u);
  EXPECT_EQ(BuildDaySalesList(month, 5, true).totalAmount, BuildDaySalesList(month, 5, false).totalAmount);
  for (double day : {7.5, 0.0, common::LeadingNumber(QStringLiteral("1e400"))})
    EXPECT_TRUE(BuildDaySalesList(month, day, false).rows.empty()) << day;
}

TEST_F(DetailLists, SummaryPriceOfPricedLinesOnly) {
  StockMonth m = DetailMarch();
  m.lines = {Line(4, 1, "1", "1001", 2, 10), Line(4, 1, "2", "1001", 3, 0), Line(4, 2, "3", "1001", 1, 12),
             Line(4, 2, "4", "1002", 1, 5), Line(5, 2, "5", "1002", 1, 5)};
  WriteBook(s, {m}, 1);
  const DetailList l = BuildSalesList(ReadDetailMonth(s.files, s.st), SalesView::MonthSummary);
  ASSERT_EQ(l.rows.size(), 2u);
  EXPECT_DOUBLE_EQ(l.rows[0].quantity, 6);
  EXPECT_DOUBLE_EQ(l.rows[0].unitPrice, (2 * 10 + 1 * 12) / 3.0);
  EXPECT_EQ(l.rows[1].unitPrice, 0);  // a sale and its full return
}

TEST_F(DetailLists, IssueListsByDepartmentOtherAndMonth) {
  const DetailList site = BuildIssueList(month, IssueView::Department, 3);
  ASSERT_EQ(site.rows.size(), 2u);
  EXPECT_EQ(site.rows[0].unitPrice, 4050);  // no price: the cost
  EXPECT_EQ(site.rows[1].quantity, -0.1);
  EXPECT_EQ(site.totalAmount, site.totalCostOrExtra);
  const DetailList other = BuildIssueList(month, IssueView::Other, 0, {3, 4});
  EXPECT_EQ(codes(other), (QStringList{"2001", "7777"}));
  EXPECT_TRUE(other.rows[1].itemName.isEmpty());  // the item is gone from the catalogue
  EXPECT_TRUE(other.rows[1].unit.isEmpty());
  EXPECT_EQ(BuildIssueList(month, IssueView::Month).rows.size(), 5u);
}

// ---- the panel ---------------------------------------------------------------

class MainStandIn : public ui::Form {
 public:
  MainStandIn() : Form(QStringLiteral("qvz2")) {}
};

class DetailPanel : public DetailLists {
 protected:
  MainStandIn& main = t.s.forms.make<MainStandIn>();
  qvz15& w = t.s.forms.make<qvz15>(t.s);
  void open(int code) {
    main.Hide();
    s.st.menuCode = code;
    w.Show();
  }
};

TEST_F(DetailPanel, ReceiptsOpenOnThePurchaseListAndChangeHeadsByKind) {
  open(MenuReceiptList);
  EXPECT_TRUE(w.fm3.visible());
  EXPECT_TRUE(w.Fm33.visible());
  EXPECT_EQ(w.bk3.listCount(), 6);
  EXPECT_EQ(w.dq13.caption(), QStringLiteral("采购入库明细表"));
  EXPECT_EQ(w.dq7.caption(), QStringLiteral("   采购单价"));
  EXPECT_EQ(w.cq2(2).caption(), QStringLiteral("1001"));
  EXPECT_EQ(w.cq6(2).caption(), QStringLiteral("     -0.5"));
  EXPECT_EQ(w.cq7(2).caption(), QStringLiteral("     4,000.00"));
  EXPECT_EQ(w.cq8(2).caption(), QStringLiteral("          -2.00"));
  EXPECT_EQ(w.dq19.caption(), QStringLiteral("       6,300.00"));
  EXPECT_EQ(w.dq12.caption(), QStringLiteral("       6,298.00"));

  user::select(w.bk3, 4);  // 盘存盈亏
  EXPECT_EQ(w.dq18.caption(), QStringLiteral("  盘存数量"));
  EXPECT_EQ(w.cq6(1).caption(), QStringLiteral("-1.2346"));
  EXPECT_EQ(w.cq9(1).caption(), QStringLiteral("      -5,000.13"));
  EXPECT_TRUE(w.cq11(1).caption().isEmpty());                        // counted 0
  EXPECT_EQ(w.cq11(2).caption(), QStringLiteral("            7"));  // the second count line
  EXPECT_EQ(w.dq12.caption(), QStringLiteral("     -10,000.26"));
  user::click(w.an3);
  EXPECT_TRUE(!w.visible() && main.visible());
  EXPECT_EQ(w.bk3.listCount(), 0);
}

TEST_F(DetailPanel, SalesDayBoxAndNoSelection) {
  open(MenuSalesList);
  EXPECT_EQ(w.bk3.items().mid(2), (QStringList{"月销售明细", "月销售汇总", "日销售明细", "日销售汇总"}));
  EXPECT_EQ(w.dq22.caption(), QStringLiteral("门市部") + QString(10, u' '));
  EXPECT_EQ(w.cq8(1).caption(), QStringLiteral("       5,000.00"));  // the sales price as an amount
  EXPECT_EQ(w.cq9(1).caption(), QStringLiteral("       5,010.00"));  // with the other income
  EXPECT_EQ(w.cq10(1).caption(), QStringLiteral("       4,050.00"));
  EXPECT_FALSE(w.dq25.visible());
  user::select(w.bk3, 5);  // 日销售汇总
  EXPECT_TRUE(w.dq25.visible());
  EXPECT_TRUE(w.dq25.hasFocus());
  EXPECT_TRUE(w.cq1(1).caption().isEmpty());
  user::type(w.dq25, QStringLiteral(" 5日"));
  user::pressKey(w.dq25, ui::Key::Return);
  EXPECT_EQ(w.detailList().rows.size(), 2u);
  t.dialogs.yes();
  user::click(w.dy3);
  EXPECT_TRUE(t.printer.printLog().join('\n').contains(QStringLiteral("\" 5 \"")));
  user::select(w.bk3, 0);
  EXPECT_FALSE(w.dq25.visible());
  user::clear(w.dq25);
  user::type(w.dq25, QStringLiteral("1e400"));
  EXPECT_EQ(w.detailList().rows.size(), 2u);  // Enter outside a daily view does nothing
}

TEST_F(DetailPanel, IssuesWithoutDepartmentsAndScrolling) {
  StockMonth m = DetailMarch();
  m.issueDepts = 0;
  for (int i = 0; i < 30; ++i) m.lines.push_back(Line(6, 9, QString::number(30 + i), "1002", i + 1, 0, 2, 3));
  WriteBook(s, {m}, 1);
  open(MenuIssueList);
  EXPECT_EQ(w.bk3.items(), QStringList{QStringLiteral("月领用明细")});
  EXPECT_EQ(w.detailList().rows.size(), 35u);
  EXPECT_EQ(w.gd3.max(), 35);
  user::scroll(w.gd3, 20);
  EXPECT_EQ(w.cq6(1).caption(), QStringLiteral("        7"));  // row 9: after two of 1001, the 7th of 1002
  EXPECT_EQ(w.cq7(1).caption(), QStringLiteral("       2.0000"));
  EXPECT_EQ(w.cq8(1).caption(), QStringLiteral("       2.0000"));  // price 0: the cost
  EXPECT_EQ(w.cq9(1).caption(), QStringLiteral("          14.00"));
  EXPECT_TRUE(w.cq11(1).caption().isEmpty());
}

// ---- printed layouts -------------------------------------------------------------

QStringList Print(DetailLayout layout, const DetailList& l, const DetailPrintHead& head) {
  RecordingCanvas c;
  PrintDetailList(c, layout, l, head);
  return c.lines();
}

QString TextLine(const QStringList& lines, const QString& text) {
  for (const QString& l : lines)
    if (l.endsWith(RecordingCanvas::quote(text))) return l;
  return QString();
}

TEST_F(DetailLists, PurchaseLayoutHeadBodyAndTotals) {
  const DetailPrintHead head{QStringLiteral(" 测试建筑公司 "), 2010, 3, QStringLiteral("采购入库"), {}, {}};
  const QStringList out = Print(DetailLayout::Purchases, BuildReceiptList(month, 1), head);
  // Title at x 4600, 16 points bold, after two empty lines.
  EXPECT_TRUE(TextLine(out, QStringLiteral("采购入库明细表")).startsWith(QStringLiteral("text 4600 ")));
  EXPECT_TRUE(TextLine(out, QStringLiteral("采购入库明细表")).contains(QStringLiteral("s16 bold")));
  EXPECT_TRUE(TextLine(out, QStringLiteral("测试建筑公司")).startsWith(QStringLiteral("text 360 ")));
  EXPECT_TRUE(TextLine(out, QStringLiteral("单位：元")).startsWith(QStringLiteral("text 9630 ")));
  EXPECT_EQ(out.filter(QString(58, QChar(0x2500))).size(), 3);  // three rules of 58 dashes
  EXPECT_TRUE(TextLine(out, QStringLiteral("进项增值税")).startsWith(QStringLiteral("text 9990 ")));
  // The return row: column 48 quantity, 62 price, 72 goods, 85 costs, 98 value.
  EXPECT_FALSE(TextLine(out, QStringLiteral("     -0.5")).isEmpty());
  EXPECT_TRUE(TextLine(out, QStringLiteral(" 4000.0000")).isEmpty());
  EXPECT_TRUE(TextLine(out, QStringLiteral("  4,000.00")).startsWith(QStringLiteral("text 5490 ")));
  EXPECT_TRUE(TextLine(out, QStringLiteral("    -2,000.00")).startsWith(QStringLiteral("text 6390 ")));
  EXPECT_TRUE(TextLine(out, QStringLiteral("        -2.00")).startsWith(QStringLiteral("text 7560 ")));
  EXPECT_TRUE(TextLine(out, QStringLiteral("     -2,002.00")).startsWith(QStringLiteral("text 8730 ")));
  // Totals: goods, costs, their sum.
  EXPECT_TRUE(TextLine(out, QStringLiteral("      合计")).startsWith(QStringLiteral("text 540 ")));
  EXPECT_FALSE(TextLine(out, QStringLiteral("     6,300.00")).isEmpty());
  EXPECT_FALSE(TextLine(out, QStringLiteral("      6,298.00")).isEmpty());
}

TEST_F(DetailLists, EveryLayoutPrintsItsFrameAndALongListFlows) {
  const DetailPrintHead head{QStringLiteral("测试建筑公司"), 2010, 3, QStringLiteral("盘点调整"), QStringLiteral("门市部"), 5.0};
  struct Case {
    DetailLayout layout;
    DetailList list;
    const char16_t* title;
    int dashes;
    const char16_t* total;
  };
  const Case cases[] = {
      {DetailLayout::Products, BuildReceiptList(month, 3), u"盘点调整明细表", 58, u"      合计"},
      {DetailLayout::Estimates, BuildReceiptList(month, 2), u"盘点调整明细表", 44, u"      合计"},
      {DetailLayout::Stocktake, BuildReceiptList(month, 4), u"盘点调整明细表", 50, u"      合计"},
      {DetailLayout::CountGainLoss, BuildReceiptList(month, 5), u"盘点调整明细表", 50, u"      合计"},
      {DetailLayout::Issues, BuildIssueList(month, IssueView::Department, 3), u"领用明细表", 58, u"          合计"},
      {DetailLayout::Sales, BuildDaySalesList(month, 5, false), u"销售明细表", 58, u"          合计"},
      {DetailLayout::SalesSummary, BuildSalesList(month, SalesView::MonthSummary), u"销售明细表", 58, u"          合计"},
  };
  for (const Case& c : cases) {
    const QStringList out = Print(c.layout, c.list, head);
    SCOPED_TRACE(QString::fromUtf16(c.title).toStdString());
    EXPECT_FALSE(TextLine(out, QString::fromUtf16(c.title)).isEmpty());
    EXPECT_EQ(out.filter(QString(c.dashes, QChar(0x2500))).size(), 3);
    EXPECT_FALSE(TextLine(out, QString::fromUtf16(c.total)).isEmpty());
  }
  // The stocktake date: "3. 9"; the sales head carries the day of the rows.
  EXPECT_FALSE(TextLine(Print(DetailLayout::Stocktake, BuildReceiptList(month, 4), head), QStringLiteral("3. 9")).isEmpty());
  EXPECT_TRUE(Print(DetailLayout::Sales, BuildDaySalesList(month, 5, false), head).join('\n').contains(QStringLiteral(" 5 ")));

  // 150 rows: onto a second sheet, no repeated title or column head there.
  DetailList many = BuildIssueList(month, IssueView::Department, 3);
  while (many.rows.size() < 150) many.rows.push_back(many.rows.front());
  RecordingCanvas c;
  PrintDetailList(c, DetailLayout::Issues, many, head);
  EXPECT_EQ(c.pageCount(), 2);
  const QStringList out = c.lines();
  const QStringList second = out.mid(static_cast<int>(out.indexOf(QStringLiteral("page 2"))));
  EXPECT_TRUE(TextLine(second, QStringLiteral("领用明细表")).isEmpty());
  EXPECT_TRUE(TextLine(second, QStringLiteral(" 结算单价")).isEmpty());
  EXPECT_FALSE(TextLine(second, QStringLiteral("          合计")).isEmpty());
  // No list chosen: nothing printed.
  RecordingCanvas none;
  PrintDetailList(none, DetailLayout::None, {}, head);
  EXPECT_EQ(none.pageCount(), 0);
}

// Every layout with rows as wide as their fields and amounts as wide as
// their forms stays on the paper, and an item's size (规格) keeps every character
// (without its blank, smaller where its column is narrow).
TEST(DetailListPrint, EveryLayoutOnThePaper) {
  const DetailPrintHead head{QStringLiteral("中国建筑第八工程局第三建设"), 2010, 12, QStringLiteral("估价入库"),
                             QStringLiteral("第一项目部钢筋加工厂"), 31.0};
  // A merged row of the sales summary holds a sum of quantities: 100 times
  // -9999.99 adds up to -999998.9999999993 and prints as -999999.
  double merged = 0;
  for (int k = 0; k < 100; ++k) merged += -9999.99;
  DetailList list;
  for (int i = 0; i < 120; ++i) {
    DetailListRow r;
    r.month = 12;
    r.day = 31;
    r.documentNumber = QStringLiteral("A12345");
    r.itemCode = QStringLiteral("10010001");
    r.itemName = QStringLiteral("螺纹钢筋热轧带肋钢筋一二三四五六七八");
    // 12 bytes: the product list's 10 cells keep every character too.
    r.specification = i % 2 ? QStringLiteral("HRB400 Φ25") : QStringLiteral("HRB400-25x12");
    r.unit = QStringLiteral("千克  ");
    r.quantity = i % 2 ? -9999.5 : merged;
    r.unitPrice = r.unitCost = 999.99;
    r.extraAmount = r.vatAmount = -99999.99;
    r.settlementAmount = -9999999.99;
    r.itemStocktakeQty = -9999.5;
    r.itemStocktakeAmount = -9999999.99;
    list.rows.push_back(r);
  }
  list.totalAmount = list.totalCostOrExtra = list.totalGoodsOrVat = list.totalReceiptVat = -999999999.99;
  for (DetailLayout layout : {DetailLayout::Purchases, DetailLayout::Products, DetailLayout::Estimates,
                              DetailLayout::Stocktake, DetailLayout::CountGainLoss, DetailLayout::Issues,
                              DetailLayout::Sales, DetailLayout::SalesSummary}) {
    SCOPED_TRACE(static_cast<int>(layout));
    const QStringList out = Print(layout, list, head);
    EXPECT_TRUE(vz::test::OnThePaper(out));
    EXPECT_FALSE(out.filter(QRegularExpression(QStringLiteral("\" *-999999\"$"))).isEmpty());
    if (layout == DetailLayout::Purchases || layout == DetailLayout::Issues || layout == DetailLayout::Sales ||
        layout == DetailLayout::Products) {
      EXPECT_FALSE(TextLine(out, QStringLiteral("HRB400Φ25")).isEmpty());
      EXPECT_FALSE(TextLine(out, QStringLiteral("HRB400-25x12")).isEmpty());
    }
  }
}

}  // namespace
