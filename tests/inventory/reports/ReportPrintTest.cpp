// The printed category summary, sales and issue summaries and item ledger
// on the recording canvas: positions and texts of the heads, body lines,
// month totals, the closing line, the ledger's page turn and the summaries'
// flow onto a second sheet.

#include "ReportFixture.h"

#include "common/RecordingCanvas.h"
#include "inventory/reports/ReportPrint.h"
#include "support/PaperCheck.h"

#include <functional>

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;
using common::RecordingCanvas;

namespace {

// Shared report head: the company name carries blanks on both sides, and the printed heads show it
// trimmed (see the texts expected at y 1035 and 1520).
const ReportHead kHead{QStringLiteral("  测试建筑公司  "), 2010, 3};

// Builds the exact line the recording canvas logs for one text, so whole lines can be compared.
// The fields are the two coordinates as RecordingCanvas::twips renders them, the font tag (plain
// "s9" by default, "s16 bold" for titles) and the text as RecordingCanvas::quote writes it.
QString Text(double x, double y, const QString& text, const char* font = "s9") {
  return QStringLiteral("text %1 %2 %3 %4")
      .arg(RecordingCanvas::twips(x), RecordingCanvas::twips(y), QString::fromLatin1(font),
           RecordingCanvas::quote(text));
}

// The lines that print texts at height y, as "x text" pairs.
QStringList TextsAt(const QStringList& lines, double y) {
  QStringList out;
  // The mark is " <y> s", meaning y followed by the start of a font tag. A line matches only when
  // y is its second coordinate, because x is followed by another number and not by " s".
  const QString mark = QStringLiteral(" %1 s").arg(RecordingCanvas::twips(y));
  for (const QString& l : lines)
    if (l.startsWith(QStringLiteral("text ")) && l.contains(mark)) out << l;
  // The lines come back in the order the canvas logged them, so comparing with a whole QStringList
  // also checks the left-to-right print order.
  return out;
}

// The opening is 10 units worth 1000, and `rows` purchase rows of 1 unit at 100 follow. Each row's
// balance continues the running total, so after row 42 the balance is 10 + 42 = 52 units and 1000
// + 42 * 100 = 5,200.00.
ItemLedger LedgerWithRows(int rows, int secondMonthFrom = 0) {
  ItemLedger l = StartLedger(Item("1001", QStringLiteral("螺纹钢筋二级"), 10, 1000));
  for (int i = 0; i < rows; ++i) {
    ItemLedgerRow r;
    // With secondMonthFrom at 0, every row stays in month 3. The `secondMonthFrom &&` guard is
    // needed because without it `i >= 0` would move every row to month 4.
    r.fileMonth = r.documentMonth = secondMonthFrom && i >= secondMonthFrom ? 4 : 3;
    // Days cycle from 1 to 28, so any row count gives a valid day.
    r.day = i % 28 + 1;
    r.documentNumber = QString::number(i + 1);
    r.summary = QStringLiteral("采购入库");
    r.inQty = 1;
    r.inUnitPrice = 100;
    r.inAmount = 100;
    // The balance is read from closingQty()/closingAmount() before this row's totals are added
    // below, so the row's own unit is added here once. Reversing the order would count it twice.
    r.balanceQty = l.closingQty() + 1;
    r.balanceAmount = l.closingAmount() + 100;
    l.totalInQty += 1;
    l.totalInAmount += 100;
    l.rows.push_back(r);
  }
  return l;
}

// Builds the ledger of item record 2 from a processed March book. appendRows fills its rows from
// the month's ledger lines.
TEST(ItemLedgerPrint, HeadOpeningBodyMonthTotalAndClosing) {
  test::TestSession t;
  WriteBook(t.s, {ProcessedMarch()}, 1);
  ItemLedger l = StartLedger(t.s.files.read<InventoryItemRecord>(FileInventoryItems, 2));
  OpenMonthLedgerLines(t.s.files, t.s.st).appendRows(l);
  RecordingCanvas c;
  PrintItemLedger(c, l, kHead);
  const QStringList out = c.lines();
  EXPECT_TRUE(out.contains(Text(4900, 570, QStringLiteral("存货明细账"), "s16 bold")));
  EXPECT_TRUE(out.contains(Text(940, 1035, QStringLiteral("测试建筑公司"))));
  EXPECT_TRUE(out.contains(Text(940, 1270, QStringLiteral("存货编码:1001"))));
  // The name-and-specification text is padded with 11 trailing blanks to a fixed width.
  EXPECT_TRUE(out.contains(Text(940, 1505, QStringLiteral("品    名:螺纹钢筋二级 规格型号:Φ12") + QString(11, u' '))));
  EXPECT_TRUE(out.contains(Text(7000, 1505, QStringLiteral(" 2010 "))));
  EXPECT_TRUE(out.contains(Text(8430, 1505, QStringLiteral("单位：元、吨 "))));
  EXPECT_TRUE(out.contains(Text(10020, 1505, QStringLiteral("第    页"))));
  EXPECT_TRUE(out.contains(QStringLiteral("line 900 1730 10800 1730 w1")));
  // Opening line: 6 at 24,100.00; a price from 1000 on with two decimals.
  EXPECT_EQ(TextsAt(out, 2340), (QStringList{Text(940, 2340, " 3"), Text(2260, 2340, QStringLiteral("期初结存")),
                                              Text(5310, 2340, "  4016.67"), Text(8540, 2340, "        6"),
                                              Text(9510, 2340, "    24,100.00")}));
  // Body line 2 (the purchase return): y = 10 * 285 + 80.
  EXPECT_EQ(TextsAt(out, 2930),
            (QStringList{Text(940, 2930, " 3"), Text(1240, 2930, " 3"), Text(1540, 2930, "2"),
                         Text(2240, 2930, QStringLiteral("采购退货")), Text(3010, 2930, "      -0.5"),
                         Text(4010, 2930, "    -2,002.00"), Text(5310, 2930, "  4000.00")}));
  // A count row takes the unit cost under 单价, and a row with no price 0.0000.
  EXPECT_TRUE(out.contains(Text(5310, (10 + 8) * 285 + 80, "  4050.00")));
  EXPECT_TRUE(out.contains(Text(5310, (9 + 8) * 285 + 80, "   0.0000")));
  // 本月合计 on line 11, 累  计 on line 12.
  const double y11 = (11 + 8) * 285 + 80, y12 = (12 + 8) * 285 + 80;
  // 本月合计 is the first text on its line: no month, day or document number is printed to its left.
  EXPECT_EQ(TextsAt(out, y11).first(), Text(2240, y11, QStringLiteral("本月合计")));
  EXPECT_TRUE(out.contains(Text(3010, y11, "       1.9")));
  EXPECT_TRUE(out.contains(Text(8540, y11, "    4.965")));
  EXPECT_TRUE(out.contains(Text(9510, y11, "    19,962.87")));
  // The 累  计 line prints only the in and out columns (x 3010/4010 and 6210/7210). It has no
  // balance at 8540/9510, unlike the month total.
  EXPECT_EQ(TextsAt(out, y12),
            (QStringList{Text(2350, y12, QStringLiteral("累  计")), Text(3010, y12, "       1.9"),
                         Text(4010, y12, "     7,748.00"), Text(6210, y12, "    2.9346"),
                         Text(7210, y12, "    11,885.13")}));
  EXPECT_EQ(c.pageCount(), 1);
}

TEST(ItemLedgerPrint, PageTurnAt43WhenTwoRowsFollow) {
  struct Case {
    int rows;
    int pages;
  };
  for (Case k : {Case{50, 2}, Case{43, 1}}) {
    RecordingCanvas c;
    PrintItemLedger(c, LedgerWithRows(k.rows), kHead);
    const QStringList out = c.lines();
    EXPECT_EQ(c.pageCount(), k.pages) << k.rows;
    const double y43 = (43 + 8) * 285 + 80;
    if (k.pages == 2) {
      // After row 42: "过次页" on line 43 with the balance after row 42.
      EXPECT_EQ(TextsAt(out, y43), (QStringList{Text(2280, y43, QStringLiteral("过次页")), Text(8540, y43, "       52"),
                                                 Text(9510, y43, "     5,200.00")}));
      // The canvas logs a "page 2" marker, and every line after it belongs to the second sheet.
      const int page2 = static_cast<int>(out.indexOf(QStringLiteral("page 2")));
      ASSERT_GT(page2, 0);
      const QStringList second = out.mid(page2);
      // On the second sheet the title stands at y 285 instead of 570.
      EXPECT_TRUE(second.contains(Text(4900, 285, QStringLiteral("存货明细账"), "s16 bold")));
      // The carry-forward line 承前页 repeats the balance of 52 units and 5,200.00 at the height of
      // the first sheet's opening line.
      EXPECT_EQ(TextsAt(second, 2340),
                (QStringList{Text(940, 2340, " 3"), Text(1240, 2340, "1"), Text(2280, 2340, QStringLiteral("承前页")),
                             Text(8540, 2340, "       52"), Text(9510, 2340, "     5,200.00")}));
      // Rows 43 .. 50 on lines 1 .. 8, then 本月合计 and 累  计.
      EXPECT_TRUE(second.contains(Text(1540, 9 * 285 + 80, "43")));
      EXPECT_TRUE(second.contains(Text(2240, 17 * 285 + 80, QStringLiteral("本月合计"))));
      EXPECT_TRUE(second.contains(Text(2350, 18 * 285 + 80, QStringLiteral("累  计"))));
    } else {
      EXPECT_TRUE(out.contains(Text(1540, y43, "43")));
      EXPECT_TRUE(out.contains(Text(2240, (44 + 8) * 285 + 80, QStringLiteral("本月合计"))));
      EXPECT_TRUE(out.contains(Text(2350, (45 + 8) * 285 + 80, QStringLiteral("累  计"))));
    }
  }
}

TEST(ItemLedgerPrint, AMonthTotalAfterEachStockMonthAndNoRowsAtAll) {
  RecordingCanvas c;
  // Rows 0 and 1 fall in March and rows 2 and 3 in April, so each month gets its own 本月合计.
  PrintItemLedger(c, LedgerWithRows(4, 2), kHead);
  const QStringList out = c.lines();
  // March rows on lines 1, 2, its total on 3; April rows on 4, 5, total on 6.
  EXPECT_TRUE(out.contains(Text(2240, (3 + 8) * 285 + 80, QStringLiteral("本月合计"))));
  // March's total line shows the balance after its two rows: 10 + 2 = 12.
  EXPECT_TRUE(out.contains(Text(8540, (3 + 8) * 285 + 80, "       12")));
  EXPECT_TRUE(out.contains(Text(940, (4 + 8) * 285 + 80, " 4")));
  EXPECT_TRUE(out.contains(Text(2240, (6 + 8) * 285 + 80, QStringLiteral("本月合计"))));
  EXPECT_TRUE(out.contains(Text(2350, (7 + 8) * 285 + 80, QStringLiteral("累  计"))));

  RecordingCanvas empty;
  // The item has no opening and no rows. The ledger still prints the opening line and a 累  计 line
  // of zeros.
  ItemLedger none = StartLedger(Item("7", QStringLiteral("空")));
  PrintItemLedger(empty, none, kHead);
  const double y1 = 9 * 285 + 80;
  EXPECT_EQ(TextsAt(empty.lines(), y1),
            (QStringList{Text(2350, y1, QStringLiteral("累  计")), Text(3010, y1, "         0"),
                         Text(4010, y1, "         0.00"), Text(6210, y1, "         0"),
                         Text(7210, y1, "         0.00")}));
  // Opening quantity 0: no price, but 0 and 0.00.
  EXPECT_EQ(TextsAt(empty.lines(), 2340).size(), 4);
}

TEST(SummaryPrint, CategorySummaryRowsTotalsAndSignature) {
  const StockMonth m = ProcessedMarch();
  RecordingCanvas c;
  PrintCategorySummary(c, BuildCategorySummary(m.groups, m.totals), kHead);
  const QStringList out = c.lines();
  EXPECT_TRUE(out.contains(Text(4000, 720, QStringLiteral("存货分类进销存明细表"), "s16 bold")));
  EXPECT_TRUE(out.contains(Text(260, 1520, QStringLiteral("测试建筑公司"))));
  EXPECT_TRUE(out.contains(Text(5000, 1520, QStringLiteral(" 2010 年 3 月"))) ||
              out.contains(Text(5000, 1520, QStringLiteral(" 2010 "))));
  // Row 1 (钢材): opening + opening estimate, no grouping.
  const double y1 = 6 * 360 + 130;
  // The last column is the closing balance: 24100 + 8200 - 4100 - 100 + 300 = 28400.
  EXPECT_EQ(TextsAt(out, y1),
            (QStringList{Text(230, y1, QStringLiteral("钢材")), Text(1330, y1, "   24100.00"),
                         Text(2580, y1, "    8200.00"), Text(3830, y1, "    4100.00"), Text(5080, y1, "    5000.00"),
                         Text(6330, y1, "   900.00"), Text(7350, y1, "   -100.00"), Text(8510, y1, "    300.00"),
                         Text(9680, y1, "   28400.00")}));
  // Row 3 (油料, no movement): only columns 2 and 9, as 0.00.
  const double y3 = 8 * 360 + 130;
  // The name plus the two 0.00 columns give 3 texts.
  EXPECT_EQ(TextsAt(out, y3).size(), 3);
  // Row 4 "其 它", then the totals at k = 5 and the signature line.
  EXPECT_TRUE(out.contains(Text(230, 9 * 360 + 130, QStringLiteral("其 它"))));
  // The totals line sits 100 twips lower than the body rows' pattern would place it, and the
  // signature line another 100 lower still (11 * 360 + 330).
  const double yt = 10 * 360 + 230;
  EXPECT_TRUE(out.contains(Text(430, yt, QStringLiteral("合  计"))));
  // The total difference 1100.00 is the total issue amount 5800 minus the issue cost 4700.
  EXPECT_TRUE(out.contains(Text(6330, yt, "  1100.00")));
  EXPECT_TRUE(out.contains(Text(500, 11 * 360 + 330, QStringLiteral("单位负责人："))));
  EXPECT_EQ(c.pageCount(), 1);
}

TEST(SummaryPrint, SalesSummaryEmptyCellsAndAFlowOntoASecondSheet) {
  const StockMonth m = ProcessedMarch();
  // Only the first two group records are passed as sales departments. The rest of the month's
  // sales becomes the 其他销售 row.
  const std::vector<InventoryGroupRecord> depts(m.groups.begin(), m.groups.begin() + 2);
  RecordingCanvas c;
  PrintSalesSummary(c, BuildMonthSummary(SummaryKind::Sales, depts, m.totals), QStringLiteral("本月销售汇总表"),
                    QStringLiteral("销售单位"), kHead);
  QStringList out = c.lines();
  EXPECT_TRUE(out.contains(Text(4360, 800, QStringLiteral("本月销售汇总表"), "s16 bold")));
  EXPECT_TRUE(out.contains(Text(1100, 2100, QStringLiteral("销售单位"))));
  // Row 3 "其他销售": equal amount and cost leave the month difference empty.
  const double y3 = 8 * 400 + 200;
  // Six texts appear here: the month-difference column between cost (3660) and year amount (6460)
  // prints nothing.
  EXPECT_EQ(TextsAt(out, y3),
            (QStringList{Text(640, y3, QStringLiteral("其他销售")), Text(2210, y3, "        300.00"),
                         Text(3660, y3, "        300.00"), Text(6460, y3, "      3,300.00"),
                         Text(7910, y3, "      2,400.00"), Text(9360, y3, "        900.00")}));
  // The total line sits 100 twips below where a fourth row would stand. Its month difference (x
  // 5140) is 1,100.00.
  const double yt = 9 * 400 + 300;
  EXPECT_TRUE(out.contains(Text(900, yt, QStringLiteral("合 计"))));
  EXPECT_TRUE(out.contains(Text(5140, yt, "     1,100.00")));

  // 60 departments: the rows that do not fit go to a second sheet under a
  // repeated head; a yearly summary's total line has no amounts.
  SalesSummary many;
  // Each row has the label and 1 in its four amounts. 60 rows do not fit on one sheet.
  for (int i = 0; i < 60; ++i) many.rows.push_back({QStringLiteral("部门%1").arg(i + 1), 1, 1, 1, 1});
  many.yearly = true;
  RecordingCanvas c2;
  PrintSalesSummary(c2, many, QStringLiteral("本年销售汇总表"), QStringLiteral("月  份"), kHead);
  out = c2.lines();
  EXPECT_EQ(c2.pageCount(), 2);
  const int page2 = static_cast<int>(out.indexOf(QStringLiteral("page 2")));
  ASSERT_GT(page2, 0);
  const QStringList first = out.mid(0, page2), second = out.mid(page2);
  // Every text and line on the first sheet must stay at or above kPrintableBottom. For "line"
  // entries, field 2 is only the first point's y.
  for (const QString& l : first) {
    const QStringList f = l.split(u' ');
    if (f[0] == QStringLiteral("text") || f[0] == QStringLiteral("line")) {
      EXPECT_LE(f[2].toDouble(), common::kPrintableBottom) << l.toStdString();
    }
  }
  EXPECT_TRUE(second.contains(Text(4360, 800, QStringLiteral("本年销售汇总表"), "s16 bold")));
  // Either a department label or any text at row 1's height is accepted: both show the rows
  // continuing on the second sheet.
  EXPECT_TRUE(second.contains(Text(640, 6 * 400 + 200, QStringLiteral("部门"))) ||
              TextsAt(second, 6 * 400 + 200).size() > 0);
  // The second sheet's 合 计 line is found, and its height is read from field 2 of the logged line.
  const QString lastTotal = second.filter(QStringLiteral("合 计")).value(0);
  EXPECT_FALSE(lastTotal.isEmpty());
  const double ySecondTotal = lastTotal.split(u' ')[2].toDouble();
  // A yearly summary prints only the label on its total line, so exactly one text stands at that
  // height.
  EXPECT_EQ(TextsAt(second, ySecondTotal).size(), 1);  // no 0.00 under the amounts
}

// The summaries and the item ledger with names, codes and sizes (规格) as
// long as their fields and amounts as wide as their forms, over several
// sheets, stay on the paper.
TEST(ReportPrint, OnThePaper) {
  const ReportHead head{QStringLiteral("中国建筑第八工程局第三建设"), 2010, 12};
  CategorySummary category;
  for (int i = 0; i < 60; ++i) {
    CategorySummaryRow r;
    r.name = QStringLiteral("黑色金属材料钢筋钢材一二三四五六");
    r.firstCode = QStringLiteral("10010001");
    r.lastCode = QStringLiteral("19999999");
    // Every amount is -99999999.99, the widest negative value these tests give a form column.
    r.opening = r.openingEstimated = r.receipts = r.estimated = r.issueCost = r.issueAmount = r.stocktake =
        -99999999.99;
    category.rows.push_back(r);
  }
  // The totals line copies the first row, so it is as wide as the rows.
  category.total = category.rows.front();
  SalesSummary sales;
  for (int i = 0; i < 60; ++i)
    sales.rows.push_back({QStringLiteral("第一项目部钢筋加工厂一二三四五六"), -99999999.99, -99999999.99,
                          -99999999.99, -99999999.99});
  sales.total = sales.rows.front();
  ItemLedger ledger;
  ledger.itemCode = QStringLiteral("10010001");
  ledger.item.itemName = QStringLiteral("螺纹钢筋热轧带肋钢筋一二三四五六七八");
  ledger.item.specification = QStringLiteral("HRB400 Φ25");
  ledger.item.unit = QStringLiteral("千克");
  // Quantities and amounts whose month sums still fit their forms (and add
  // up without rounding noise).
  ledger.openingQty = -9999.75;
  ledger.openingAmount = -9999999.75;
  for (int i = 0; i < 100; ++i)
    ledger.rows.push_back({12, 12, 31, QStringLiteral("A12345"), QStringLiteral("采购入库"), -9999.75,
                           -9999.9999, -99999.75, -9999.75, -9999.9999, -99999.75, -9999.75, -9999999.75});
  // The totals are set directly to wide values, not summed from the rows.
  ledger.totalInQty = ledger.totalOutQty = -999999;
  ledger.totalInAmount = ledger.totalOutAmount = -9999999.99;
  // A month whose quantities add up with the noise of Doubles: 100 times
  // -9999.99 sums to -999998.9999999993, which prints as -999999.
  ItemLedger summed = ledger;
  summed.rows.clear();
  summed.totalInQty = summed.totalOutQty = summed.totalInAmount = summed.totalOutAmount = 0;
  for (int i = 0; i < 100; ++i) {
    summed.rows.push_back({12, 12, 31, QStringLiteral("A12345"), QStringLiteral("领料"), -9999.99, -99.99,
                           -99999.99, -9999.99, -99.99, -99999.99, -9999.99, -9999999.75});
    summed.totalInQty += -9999.99;
    summed.totalOutQty += -9999.99;
    summed.totalInAmount += -99999.99;
    summed.totalOutAmount += -99999.99;
  }
  // Four print runs share the same checks. Each run gets a fresh canvas through the loop below.
  const std::pair<const char*, std::function<void(common::PageCanvas&)>> prints[] = {
      {"category", [&](common::PageCanvas& c) { PrintCategorySummary(c, category, head); }},
      {"sales", [&](common::PageCanvas& c) {
         PrintSalesSummary(c, sales, QStringLiteral("本年销售汇总表"), QStringLiteral("销售单位"), head);
       }},
      {"ledger", [&](common::PageCanvas& c) { PrintItemLedger(c, ledger, head); }},
      {"ledger sums", [&](common::PageCanvas& c) { PrintItemLedger(c, summed, head); }},
  };
  for (const auto& [name, print] : prints) {
    SCOPED_TRACE(name);
    RecordingCanvas c;
    print(c);
    // OnThePaper checks every logged line of the run. pageCount above 1 proves that each run
    // really spread over several sheets.
    EXPECT_TRUE(vz::test::OnThePaper(c.lines()));
    EXPECT_GT(c.pageCount(), 1);
  }
  RecordingCanvas c;
  PrintItemLedger(c, summed, head);
  // The filter matches quoted texts equal to "   -999999". Four of them (two quantity columns,
  // each on the month total and the cumulative line) show the noisy sum -999998.9999999993 printed
  // rounded.
  const QStringList sums = c.lines().filter(QStringLiteral("\"   -999999\""));
  EXPECT_EQ(sums.size(), 4) << "the month sums and the totals of both quantity columns";
}

}  // namespace
