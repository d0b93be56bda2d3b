// The monthly detail table: its rows in code order and its totals on
// screen, and the printout (page head, two lines an item, the break after
// line 52 keeping the last item on its page, the footers).

#include "WindowFixture.h"

#include "common/RecordingCanvas.h"
#include "inventory/DetailTable.h"
#include "inventory/StockProcessing.h"
#include "support/PaperCheck.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;
namespace user = vz::ui::user;

namespace {

// Builds an item with a long name and specification, opening figures equal to closing ones, and no
// count.
InventoryItemRecord Item(const QString& code, double openingQty, double openingAmount) {
  InventoryItemRecord r;
  r.itemCode = ItemCodeField(code);
  r.itemName = QStringLiteral("螺纹钢筋热轧带肋");
  r.specification = QStringLiteral("HRB400Φ25毫米");
  r.unit = QStringLiteral("吨");
  r.openingQty = r.closingQty = openingQty;
  r.openingAmount = r.closingAmount = openingAmount;
  r.countedQty = kNoCount;
  return r;
}

TEST(DetailCells, FormsAndBlanks) {
  InventoryItemRecord r = Item("1001", 12.34567, 1234.5);
  r.estimatedQty = 2;
  r.openingEstimatedQty = 1;
  r.estimatedAmount = 20;
  // Columns 12 and 13 add the estimates to the closing figures. The quantity becomes -3.00004 + 3
  // = -0.00004, which prints blank; the amount becomes -30 + 20 = -10.00.
  r.closingQty = -0.00004 - 3;  // with the estimates: rounding noise
  r.closingAmount = -30;
  EXPECT_EQ(DetailCellText(r, 1), QStringLiteral("1001"));
  EXPECT_EQ(DetailCellText(r, 3), QStringLiteral("吨"));
  // Quantities print with four decimals in 11 characters; amounts print with separators and two
  // decimals in 14.
  EXPECT_EQ(DetailCellText(r, 4), QStringLiteral("    12.3457"));
  EXPECT_EQ(DetailCellText(r, 5), QStringLiteral("      1,234.50"));
  EXPECT_EQ(DetailCellText(r, 6), QStringLiteral("          3"));
  EXPECT_EQ(DetailCellText(r, 8), QString());
  EXPECT_EQ(DetailCellText(r, 12), QString());  // -0.00004 is no quantity
  EXPECT_EQ(DetailCellText(r, 13), QStringLiteral("         -10.00"));
  r.openingQty = 0;
  r.openingAmount = 0.00004;
  // A zero quantity and an amount of 0.00004 both leave their cells empty.
  EXPECT_EQ(DetailCellText(r, 4), QString());
  EXPECT_EQ(DetailCellText(r, 5), QString());
}

class DetailPanel : public InventoryWindow {};

TEST_F(DetailPanel, RowsInCodeOrderAndTheTotalsRow) {
  // Forty items are added from code 1040 down, so record 40 holds 1001 and the rows run opposite
  // to record order.
  for (int i = 40; i >= 1; --i) book().addItem({QString::number(1000 + i), QStringLiteral("材料%1").arg(i), {}, QStringLiteral("吨"), 0});
  // Record r gets quantity r and amount 10r, so the amounts total 10 × 820 = 8,200.
  for (int r = 1; r <= 40; ++r) {
    auto rec = book().item(r);
    rec.openingQty = r;
    rec.openingAmount = r * 10;
    book().putItem(r, rec);
  }
  RunProcessing(s.files, s.st);
  open(MenuInventoryDetailTable);
  EXPECT_TRUE(w.fm3.visible());
  EXPECT_EQ(w.wq15.caption(), QStringLiteral("2010"));
  EXPECT_EQ(w.wq1(1).caption(), QStringLiteral("1001"));  // record 40
  EXPECT_EQ(w.wq4(1).caption().trimmed(), QStringLiteral("40"));
  EXPECT_EQ(w.wq12(1).caption().trimmed(), QStringLiteral("40"));
  EXPECT_TRUE(w.wq8(1).caption().isEmpty());
  EXPECT_EQ(w.gd3.max(), 40);
  // At 40 the sixteen rows show 1025 to 1040, the end of the list.
  user::scroll(w.gd3, 40);
  EXPECT_EQ(w.wq1(1).caption(), QStringLiteral("1025"));
  EXPECT_EQ(w.wq1(16).caption(), QStringLiteral("1040"));
  EXPECT_EQ(w.wq17.caption(), QStringLiteral("                  8,200.00"));
  EXPECT_EQ(w.wq19.caption(), QStringLiteral("         0.00"));
  EXPECT_EQ(w.wq21.caption().trimmed(), QStringLiteral("8,200.00"));
  user::click(w.aq1);
  EXPECT_TRUE(backAtMain());
  // Leaving the table clears its rows.
  EXPECT_TRUE(w.wq1(1).caption().isEmpty());
}

QStringList Texts(const QStringList& lines, const QString& what) {
  // Collects, in recording order, each text line that contains what.
  QStringList out;
  for (const QString& l : lines)
    if (l.startsWith("text") && l.contains(what)) out << l;
  return out;
}

TEST(DetailPrint, HeadItemsBreakAndFooters) {
  struct Case { int items; int pages; };
  // 24 items would end their footer at 16,120 twips, past the printable
  // bottom: the last two go to a page of their own.
  for (Case c : {Case{0, 1}, Case{23, 1}, Case{24, 2}, Case{25, 2}}) {
    SCOPED_TRACE(c.items);
    std::vector<InventoryItemRecord> items;
    // Each item has quantity 2 and amount 20, and the totals record carries their sum.
    for (int i = 0; i < c.items; ++i) items.push_back(Item(QString::number(1001 + i), 2, 20));
    InventoryItemRecord totals;
    totals.openingAmount = 20.0 * c.items;
    totals.closingAmount = 20.0 * c.items;
    common::RecordingCanvas canvas(QStringLiteral("存货进销存明细表"));
    // The unit name prints trimmed, and the year prints beside it.
    PrintDetailTable(canvas, {QStringLiteral(" 宏达建筑 "), 2010, 3}, items, totals);
    const QStringList lines = canvas.lines();
    EXPECT_EQ(canvas.pageCount(), c.pages) << Texts(lines, "单位负责人").join("|").toStdString();
    EXPECT_TRUE(vz::test::OnThePaper(lines));
    EXPECT_TRUE(lines.contains("text 4300 560 s16 bold \"存货进销存明细表\""));
    EXPECT_TRUE(lines.contains("text 260 1200 s9 \"宏达建筑\""));
    EXPECT_TRUE(lines.contains("text 5000 1200 s9 \" 2010 \""));
    EXPECT_TRUE(lines.contains("text 10000 1200 s9 \"第\""));
    EXPECT_EQ(Texts(lines, "单位负责人：").size(), size_t(c.pages));
    if (c.items == 0) {
      EXPECT_TRUE(lines.contains("text 440 2140 s9 \"合计\""));
      EXPECT_TRUE(lines.contains("text 9600 2140 s9 \"          0.00\""));
      continue;
    }
    // The first item: quantity line at 2040, amount line at 2320.
    EXPECT_TRUE(lines.contains("text 240 2040 s9 \"1001\""));
    EXPECT_TRUE(lines.contains("text 1010 2040 s9 \"螺纹钢筋热\""));
    // Every character of the item's size (规格), smaller to fit its column.
    EXPECT_TRUE(lines.contains("text 1990 2084 s6.50 \"HRB400Φ25毫米\""));
    EXPECT_TRUE(lines.contains("text 3300 2040 s9 \"          2\""));
    EXPECT_TRUE(lines.contains("text 3300 2320 s9 \"         20.00\""));
    if (c.items == 25) {
      // After 23 items the counter is 53: the footer, then page 2.
      EXPECT_TRUE(lines.contains("text 500 15020 s9 \"单位负责人：\""));
      EXPECT_TRUE(lines.contains("text 240 2040 s9 \"1024\""));
    }
    if (c.items == 24) {
      EXPECT_TRUE(lines.contains("text 500 14460 s9 \"单位负责人：\""));
      EXPECT_TRUE(lines.contains("text 240 2040 s9 \"1023\""));
    }
  }
}

}  // namespace
