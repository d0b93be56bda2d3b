// The report window qvz15 on a processed month: each panel as the menu
// opens it, its cells, scrolling, printing and exit; the yearly summary and
// the continuous ledger reading other months without moving the book.

#include "ProcessedBook.h"

#include "common/RecordingCanvas.h"
#include "inventory/reports/qvz15.h"
#include "store/MenuCodes.h"
#include "ui/UserInput.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;
namespace user = vz::ui::user;

namespace {

class MainStandIn : public ui::Form {
 public:
  MainStandIn() : Form(QStringLiteral("qvz2")) {}
};

class ReportWindow : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
  SharedState& st = t.s.st;
  MainStandIn& main = t.s.forms.make<MainStandIn>();
  qvz15& w = t.s.forms.make<qvz15>(t.s);

  // The main form is hidden first, so backAtMain() can only pass if the window's exit showed it
  // again.
  void open(int menuCode) {
    main.Hide();
    st.menuCode = menuCode;
    w.Show();
  }
  bool backAtMain() const { return !w.visible() && main.visible(); }
  // Reads the captions from lbound to ubound and drops trailing blanks only. The size is therefore
  // the last filled row, and blank rows in between stay as "".
  static QStringList column(const ui::ControlArray<ui::Label>& cells) {
    QStringList out;
    for (int r = cells.lbound(); r <= cells.ubound(); ++r) out << cells(r).caption();
    while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
  }
};

TEST_F(ReportWindow, CategorySummaryShowsPrintsAndLeaves) {
  WriteBook(s, {ProcessedMarch()}, 1);
  open(MenuCategorySummary);
  EXPECT_TRUE(w.fm1.visible());
  EXPECT_EQ(w.aq11.caption(), QStringLiteral(" 2010"));
  EXPECT_EQ(w.aq12.caption(), QStringLiteral(" 3"));
  EXPECT_EQ(w.aq13.caption(), QStringLiteral("测试建筑公司    "));
  EXPECT_EQ(column(w.bq1), (QStringList{QStringLiteral("钢材") + QString(12, u' '), QStringLiteral("水泥") + QString(12, u' '),
                                        QStringLiteral("油料") + QString(12, u' '), QStringLiteral("其 它")}));
  // Both codes of the range are padded to 8 characters, and the range is shown as first ～ last.
  EXPECT_EQ(w.bq2(1).caption(), QStringLiteral("1000    ～1999    "));
  EXPECT_EQ(w.bq2(4).caption(), QStringLiteral("        ～"));
  EXPECT_EQ(w.bq3(1).caption(), QStringLiteral("        20,000.00"));
  EXPECT_EQ(w.bq9(1).caption(), QStringLiteral("      4,400.00"));
  EXPECT_EQ(w.bq10(3).caption(), QString());  // no movement, nothing in stock
  EXPECT_EQ(w.aq4.caption(), QStringLiteral("       8,250.00"));
  EXPECT_EQ(w.aq10.caption(), QStringLiteral("        30,850.00"));
  // Four rows give a grid maximum of 11, the same value as with no categories further below.
  EXPECT_EQ(w.gd1.max(), 11);

  // The first click is answered No and nothing is printed. The second click takes the default
  // answer and prints once.
  t.dialogs.no();
  user::click(w.dy1);
  EXPECT_TRUE(t.printer.jobs().empty());
  user::click(w.dy1);  // Yes, the default
  ASSERT_EQ(t.printer.jobs().size(), 1u);
  EXPECT_EQ(t.dialogs.log().back().title, QStringLiteral("分类进销存明细表"));

  user::closeWindow(w);  // the close box runs the exit
  EXPECT_TRUE(backAtMain());
  // The exit also cleared the cells, so the next opening starts empty.
  EXPECT_TRUE(column(w.bq1).isEmpty());
  EXPECT_TRUE(w.aq10.caption().isEmpty());
}

TEST_F(ReportWindow, CategorySummaryScrollsAndShowsTheWholeBookWithoutCategories) {
  StockMonth m = ProcessedMarch();
  m.categories = 12;
  // Twelve named categories plus the remainder make 13 group records.
  m.groups.resize(13);
  for (int i = 0; i < 12; ++i) m.groups[static_cast<size_t>(i)].categoryName = QStringLiteral("类别%1").arg(i + 1);
  WriteBook(s, {m}, 1);
  open(MenuCategorySummary);
  EXPECT_EQ(w.gd1.min(), 11);
  EXPECT_EQ(w.gd1.max(), 13);
  // Eleven cells show rows; scrolling to 13 shows rows 13 - 11 + 1 = 3 through 13, with the
  // remainder 其 它 in the last cell.
  user::scroll(w.gd1, 13);
  EXPECT_EQ(w.bq1(1).caption().trimmed(), QStringLiteral("类别3"));
  EXPECT_EQ(w.bq1(11).caption(), QStringLiteral("其 它"));
  user::click(w.an1);

  // With no categories, one row remains: an empty name, code 全 部, and the month's totals, such as
  // receipts of 8,250.00.
  StockMonth none = ProcessedMarch();
  none.categories = 0;
  WriteBook(s, {none}, 1);
  open(MenuCategorySummary);
  EXPECT_EQ(w.bq1(1).caption(), QString());
  EXPECT_EQ(w.bq2(1).caption(), QStringLiteral("  全 部"));
  EXPECT_EQ(w.bq4(1).caption(), QStringLiteral("       8,250.00"));
  EXPECT_TRUE(w.bq2(2).caption().isEmpty());
  EXPECT_EQ(w.gd1.max(), 11);
}

TEST_F(ReportWindow, MonthlySalesAndIssueSummaries) {
  StockMonth m = ProcessedMarch();
  WriteBook(s, {m}, 1);
  open(MenuMonthSalesSummary);
  EXPECT_EQ(w.Lq21.caption(), QStringLiteral("本月销售汇总表"));
  EXPECT_EQ(w.Lq8.caption(), QStringLiteral("销售单位"));
  // Two departments plus the 其他销售 remainder give 3 rows.
  EXPECT_EQ(column(w.lq1).size(), 3);
  EXPECT_EQ(w.lq1(3).caption(), QStringLiteral("其他销售"));
  EXPECT_EQ(w.lq2(3).caption(), QStringLiteral("            300.00"));
  EXPECT_TRUE(w.lq4(3).caption().isEmpty());  // amount = cost
  EXPECT_EQ(w.lq17(3).caption(), QStringLiteral("           900.00"));
  EXPECT_EQ(w.lq12.caption(), QStringLiteral("          3,800.00"));
  user::click(w.dy2);
  ASSERT_EQ(t.printer.jobs().size(), 1u);
  EXPECT_EQ(t.dialogs.log().back().title, QStringLiteral("汇总表"));
  user::click(w.an2);
  EXPECT_TRUE(backAtMain());

  open(MenuMonthIssueSummary);
  EXPECT_EQ(w.Lq8.caption(), QStringLiteral("领用单位"));
  EXPECT_EQ(w.lq1(3).caption(), QStringLiteral("其他领用"));
  // The issue remainder's month amount is 0, and it prints as an empty cell rather than 0.00.
  EXPECT_TRUE(w.lq2(3).caption().isEmpty());
  user::click(w.an2);

  // With no sales departments, the single 全部销售 row carries the same figure as the total.
  m.salesDepts = 0;
  WriteBook(s, {m}, 1);
  open(MenuMonthSalesSummary);
  EXPECT_EQ(column(w.lq1), QStringList{QStringLiteral("全部销售")});
  EXPECT_EQ(w.lq2(1).caption(), w.lq12.caption());
}

TEST_F(ReportWindow, YearlySummaryReadsEachMonthByPathInABookStartedInApril) {
  std::vector<StockMonth> months;
  for (int mo = 4; mo <= 6; ++mo) {
    StockMonth m = ProcessedMarch();
    m.month = mo;
    m.totals.salesAmount = mo * 100;
    m.totals.salesReturnAmount = 0;
    // yearSalesAmount holds the year's sales before the month: 0 in April, 400 after April and 900
    // after May.
    m.totals.yearSalesAmount = mo == 4 ? 0 : (mo == 5 ? 400 : 900);
    months.push_back(m);
  }
  months[1].purged = true;  // May's files purged
  // The third month, June, becomes the month in use (invMonth 6 below).
  WriteBook(s, months, 3);
  // Snapshots of the data files, the shared state and the item file path, used to prove that the
  // yearly read changes none of them.
  const auto filesBefore = DataFiles();
  const SharedState before = st;
  const QString chm = s.files.path(FileInventoryItems);

  open(MenuYearSalesSummary);
  EXPECT_EQ(w.Lq8.caption(), QStringLiteral("月  份"));
  EXPECT_FALSE(w.lq7.visible());
  EXPECT_FALSE(w.Label26.visible());
  EXPECT_EQ(w.gd2.max(), 10);
  // Rows are indexed by month number: January to March are blank in a book started in April.
  EXPECT_EQ(column(w.lq1), (QStringList{"", "", "", "     4", "     5", "     6"}));
  EXPECT_EQ(w.lq2(4).caption(), QStringLiteral("            400.00"));
  // May's files were purged, so its row shows nothing.
  EXPECT_TRUE(w.lq2(5).caption().isEmpty());
  // June's year amount is 900 before it plus 600 in June, which gives 1,500.00.
  EXPECT_EQ(w.lq15(6).caption(), QStringLiteral("          1,500.00"));
  EXPECT_TRUE(w.lq12.caption().isEmpty());  // no totals line
  // Nothing created, deleted or moved.
  EXPECT_EQ(DataFiles(), filesBefore);
  EXPECT_EQ(s.files.path(FileInventoryItems), chm);
  EXPECT_EQ(st.invItemNextRec, before.invItemNextRec);
  EXPECT_EQ(st.invMonth, 6);

  // Leaving restores the columns that the yearly summary hid.
  user::click(w.an2);
  EXPECT_TRUE(w.lq7.visible());
  EXPECT_TRUE(w.Label26.visible());
}

TEST_F(ReportWindow, ItemLedgerListsTheItemsAndBuildsTheChosenOnesRows) {
  WriteBook(s, {ProcessedMarch()}, 1);
  open(MenuInventoryItemLedger);
  EXPECT_TRUE(w.fm4.visible());
  EXPECT_TRUE(w.fm44.visible());
  EXPECT_EQ(w.eq16.caption(), QStringLiteral(" 3"));
  // Each entry is the item code followed by its name padded to a fixed width.
  EXPECT_EQ(w.bk4.items(), (QStringList{QStringLiteral("1001 螺纹钢筋二级"), QStringLiteral("1002 圆钢    "),
                                        QStringLiteral("2001 水泥    "), QStringLiteral("9001 杂项    ")}));
  user::select(w.bk4, 0);
  EXPECT_EQ(w.eq3.caption(), QStringLiteral("1001"));
  EXPECT_EQ(w.eq6.caption(), QStringLiteral("吨"));
  EXPECT_EQ(w.eq11.caption(), QStringLiteral("         6"));
  EXPECT_EQ(w.eq15.caption(), QStringLiteral("  4016.67"));
  EXPECT_EQ(w.eq12.caption(), QStringLiteral("      24,100.00"));
  // Ten rows are expected, including the product row of quantity 0.
  EXPECT_EQ(column(w.wq3).size(), 10);  // the product row of quantity 0 shows at first
  EXPECT_EQ(w.wq0(1).caption(), QStringLiteral(" 3"));
  EXPECT_EQ(w.wq1(1).caption(), QStringLiteral(" 2"));
  EXPECT_EQ(w.wq5(1).caption(), QStringLiteral("  4100.00"));
  EXPECT_EQ(w.wq4(2).caption(), QStringLiteral("      -0.5"));
  EXPECT_EQ(w.wq8(4).caption(), QStringLiteral("  4050.00"));
  EXPECT_TRUE(w.wq4(4).caption().isEmpty());
  // The last row's balance, 4.965, equals the closing quantity shown in eq13 and the 本月合计 of the
  // printed ledger.
  EXPECT_EQ(w.wq10(10).caption(), QStringLiteral("     4.965"));
  EXPECT_EQ(w.eq13.caption(), QStringLiteral("     4.965"));
  EXPECT_EQ(w.eq14.caption(), QStringLiteral("      19,962.87"));
  EXPECT_EQ(w.gd4.max(), 14);

  // Item 9001 has no opening, so the opening quantity and price stay blank. Its one issue leaves a
  // closing of -1.
  user::select(w.bk4, 3);  // 9001: one issue, no opening
  EXPECT_TRUE(w.eq11.caption().isEmpty());
  EXPECT_TRUE(w.eq15.caption().isEmpty());
  EXPECT_EQ(column(w.wq3), QStringList{QStringLiteral("领料")});
  EXPECT_EQ(w.eq13.caption(), QStringLiteral("        -1"));

  user::click(w.dy4);
  ASSERT_EQ(t.printer.jobs().size(), 1u);
  EXPECT_EQ(t.dialogs.log().back().title, QStringLiteral("存货明细账"));
  user::click(w.an4);
  EXPECT_TRUE(backAtMain());
  EXPECT_FALSE(w.fm44.visible());
  // The exit empties the item list, so a new opening lists the items afresh.
  EXPECT_EQ(w.bk4.listCount(), 0);
}

TEST_F(ReportWindow, LedgerScrollingPassesOverRowsWithoutQuantity) {
  StockMonth m = ProcessedMarch();
  m.lines.clear();
  for (int i = 1; i <= 20; ++i) {
    // Every fifth line has quantity 0 and an extra amount of 7.
    auto l = Line(1, i, QString::number(i), "1001", i % 5 == 0 ? 0 : 1, 10);
    l.extraAmount = i % 5 == 0 ? 7 : 0;
    m.lines.push_back(l);
  }
  WriteBook(s, {m}, 1);
  open(MenuInventoryItemLedger);
  user::select(w.bk4, 0);
  EXPECT_EQ(w.gd4.max(), 20);
  EXPECT_EQ(w.wq2(5).caption(), QStringLiteral("5"));  // first display: the amount counts
  user::scroll(w.gd4, 15);                             // from row 2 on, rows 5, 10, 15 passed over
  // Scrolling to 15 shows 14 rows, from row 2 to row 18. Rows 5, 10 and 15 are skipped.
  EXPECT_EQ(column(w.wq2), (QStringList{"2", "3", "4", "6", "7", "8", "9", "11", "12", "13", "14", "16", "17", "18"}));
  // Scrolling back to 14 brings row 1 to the top and skips row 5 here as well: 1, 2, 3, 4, 6.
  user::scroll(w.gd4, 14);
  EXPECT_EQ(w.wq2(1).caption(), QStringLiteral("1"));
  EXPECT_EQ(w.wq2(5).caption(), QStringLiteral("6"));
}

TEST_F(ReportWindow, ContinuousLedgerRunsThroughLaterMonthsAndLeavesTheBookWhereItWas) {
  std::vector<StockMonth> months;
  // The three months run across the turn of the year, and the book is opened at the first of them.
  for (auto [y, mo] : {std::pair{2010, 11}, {2010, 12}, {2011, 1}}) {
    StockMonth m = ProcessedMarch();
    m.year = y;
    m.month = mo;
    m.lines = {Line(1, 3, QString::number(mo), "1001", 1, 10), Line(6, 9, "9", "1001", 2, 0, 10)};
    months.push_back(m);
  }
  WriteBook(s, months, 1);
  st.continuousPrint = ContinuousItemLedger;
  const auto filesBefore = DataFiles();
  const QString chd = s.files.path(FileInventoryDocuments);
  open(MenuInventoryItemLedger);
  user::select(w.bk4, 0);
  const ItemLedger& l = w.itemLedger();
  ASSERT_EQ(l.rows.size(), 4u);
  EXPECT_EQ(l.rows[2].fileMonth, 12);
  // The fourth row's balance 2 is the opening 6 plus and minus the row quantities in order: 6 + 1
  // - 2 + 1 - 2.
  EXPECT_EQ(l.rows[3].balanceQty, 6 + 1 - 2 + 1 - 2);
  EXPECT_EQ(w.eq13.caption(), QStringLiteral("         4"));
  // Another item's ledger is built from November again and has no rows.
  user::select(w.bk4, 2);  // a second item starts from the month in use again
  EXPECT_EQ(w.itemLedger().rows.size(), 0u);
  // Reading later months created no files, left the documents file path as it was and kept the
  // month in use at November 2010.
  EXPECT_EQ(DataFiles(), filesBefore);
  EXPECT_EQ(s.files.path(FileInventoryDocuments), chd);
  EXPECT_EQ(st.invMonth, 11);
  EXPECT_EQ(st.invYear, 2010);

  user::select(w.bk4, 0);
  user::click(w.dy4);
  const QStringList printed = t.printer.printLog();
  // The printed continuous ledger has one 本月合计 per month that has rows.
  EXPECT_EQ(printed.filter(QStringLiteral("本月合计")).size(), 2);
}

// Counters beyond their files and links out of range: every panel opens,
// lines past the end read as blank lines and make no row.
TEST_F(ReportWindow, DamagedCountersAndLinksNeitherCrashNorInventRows) {
  StockMonth m = ProcessedMarch();
  // The damage: a line record number of 0, a date-order link of 999, an item sort position of 77,
  // and a line counter of 60 that points past the file's end.
  LinkMonth(m);
  m.keepLinks = true;
  m.lines[0].lineRecordNumber = 0;
  m.lines[1].dateOrderRecord = 999;
  m.items[0].sortPosition = 77;
  WriteBook(s, {m}, 1);
  st.invDocLineNextRec = 60;
  for (int code : {MenuCategorySummary, MenuMonthSalesSummary, MenuYearIssueSummary, MenuInventoryItemLedger,
                   MenuReceiptList, MenuSalesList, MenuIssueList}) {
    open(code);
    if (code == MenuInventoryItemLedger) {
      EXPECT_EQ(w.bk4.listCount(), 4);
      user::select(w.bk4, 0);
      // Despite the broken links, the ledger still builds its 10 rows and the receipt list its 3
      // rows.
      EXPECT_EQ(w.itemLedger().rows.size(), 10u);
    }
    if (code == MenuReceiptList) {
      EXPECT_EQ(w.detailList().rows.size(), 3u);
    }
    user::closeWindow(w);
    EXPECT_TRUE(backAtMain()) << code;
  }
}

// The book's own processing and month-end wrote the figures, links and sums:
// the reports agree with them.
TEST_F(ReportWindow, ReportsAgreeWithTheBooksOwnProcessing) {
  BuildProcessedBook(s);
  open(MenuCategorySummary);
  double closing = 0;
  for (const auto& r : w.categorySummary().rows) closing += r.closing();
  // The rows' closings add up to the total's closing, which holds only if no item is counted in
  // two rows.
  EXPECT_NEAR(closing, w.categorySummary().total.closing(), 1e-6);  // ranges do not overlap
  EXPECT_EQ(w.bq1(4).caption(), QStringLiteral("其 它"));
  EXPECT_EQ(w.bq3(4).caption(), QStringLiteral("         3,750.00"));
  user::click(w.an1);

  open(MenuMonthSalesSummary);
  EXPECT_EQ(w.lq1(3).caption(), QStringLiteral("其他销售"));  // the sale of department 9
  EXPECT_EQ(w.lq2(3).caption(), QStringLiteral("            820.00"));
  user::click(w.an2);

  // The ledger of 1001 from March on through April ends at April's closing
  // figures as processing computed them.
  open(MenuInventoryItemLedger);
  user::select(w.bk4, 0);
  const ItemLedger& l = w.itemLedger();
  ASSERT_FALSE(l.rows.empty());
  EXPECT_EQ(l.rows.front().fileMonth, 3);
  EXPECT_EQ(l.rows.back().fileMonth, 4);
  // April's item file is read directly through its monthly path, and record 1001 is found by a
  // linear search.
  const FileImage april = FileImage::Read(s.files, MonthFilePath(StemInventoryItems, 2010, 4), InventoryItemRecord::kLength);
  InventoryItemRecord a1001;
  for (int r = 1; r <= april.recordCount(); ++r)
    if (april.read<InventoryItemRecord>(r).itemCode == ItemCodeField("1001")) a1001 = april.read<InventoryItemRecord>(r);
  EXPECT_NEAR(l.closingQty(), a1001.closingQty, 1e-9);
  // The amount tolerance of 0.005 is half a cent. The quantity must match to 1e-9.
  EXPECT_NEAR(l.closingAmount(), a1001.closingAmount, 0.005);
  user::click(w.an4);
}

}  // namespace
