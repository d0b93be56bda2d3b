// qvz15 fm1 and fm2: the category summary and the sales and issue summaries.

#include "inventory/reports/qvz15.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "inventory/reports/ReportPrint.h"
#include "session/Session.h"
#include "store/SharedState.h"
#include "ui/WindowKit.h"

namespace vz::inventory {

using namespace store;
using common::AmountInWidth;

namespace {

// An amount in a cell of `width` characters; a zero leaves the cell empty.
QString Amount(double x, int width) { return x == 0 ? QString() : AmountInWidth(x, width); }

// A zero leaves the label empty, which is how the totals blank out after an2_Click resets the
// summary.
void SetAmount(ui::Label& label, double x, int width) { label.setCaption(Amount(x, width)); }

}  // namespace

// ---- fm1 -------------------------------------------------------------------

void qvz15::openCategorySummary() {
  const SharedState& st = s_.st;
  aq11.setCaption(common::SignPlaceText(st.invYear));
  aq12.setCaption(common::SignPlaceText(st.invMonth));
  aq13.setCaption(st.companyName);
  // A next-record value of 0 or 1 passes 0 to ReadGroups.
  const auto groups = ReadGroups(s_.files, st.invCategoryNextRec > 1 ? st.invCategoryNextRec : 0);
  // The item file's record at invItemNextRec, or record 1 when that is below 1, supplies the
  // totals.
  const auto totals = s_.files.read<InventoryItemRecord>(FileInventoryItems, std::max(st.invItemNextRec, 1));
  category_ = BuildCategorySummary(groups, totals);

  // With no groups the grid has one row, which categoryCell fills from the overall total.
  grid1_.setRowCount(category_.noGroups ? 1 : static_cast<int>(category_.rows.size()));
  grid1_.scrollToTop();
  grid1_.show();
  const CategorySummaryRow& t = category_.total;
  SetAmount(aq3, t.opening, 17);
  SetAmount(aq9, t.estimatedWithOpening(), 14);
  SetAmount(aq4, t.receipts, 15);
  SetAmount(aq5, t.issueCost, 15);
  SetAmount(aq6, t.issueAmount, 15);
  SetAmount(aq7, t.difference(), 14);
  SetAmount(aq8, t.stocktake, 14);
  // Only the closing amount is shown when zero; the other totals blank out.
  aq10.setCaption(AmountInWidth(t.closing(), 17));
  fm1.setVisible(true);
  dy1.SetFocus();
}

// Columns are 1-based as in the layout; column 2 joins the first and last code, or shows a fixed
// caption for the single total row; any other column number gives an empty cell.
QString qvz15::categoryCell(int row, int column) const {
  const CategorySummaryRow& r = category_.noGroups ? category_.total : category_.rows[static_cast<size_t>(row)];
  switch (column) {
    case 1: return category_.noGroups ? QString() : r.name;
    case 2: return category_.noGroups ? QStringLiteral("  全 部") : r.firstCode + QStringLiteral("～") + r.lastCode;
    case 3: return Amount(r.opening, 17);
    case 4: return Amount(r.estimatedWithOpening(), 14);
    case 5: return Amount(r.receipts, 15);
    case 6: return Amount(r.issueCost, 15);
    case 7: return Amount(r.issueAmount, 15);
    case 8: return Amount(r.difference(), 14);
    case 9: return Amount(r.stocktake, 14);
    case 10: return Amount(r.closing(), 17);
  }
  return QString();
}

// Scrolling redraws the visible rows.
void qvz15::gd1_Change() { grid1_.show(); }

void qvz15::an1_Click() {
  // The callback resets the summary, empties the grid and blanks the totals.
  ui::ReturnToMainForm(*this, &fm1, [this] {
    category_ = CategorySummary{};
    grid1_.setRowCount(0);
    grid1_.clearCells();
    for (ui::Label* l : {&aq3, &aq9, &aq4, &aq5, &aq6, &aq7, &aq8, &aq10}) l->setCaption(QString());
  });
}

void qvz15::dy1_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("分类进销存明细表"), ui::MsgButtons::YesNo, 1, ui::MsgIcon::None))
    return;
  auto canvas = s_.printer.startJob(QStringLiteral("存货分类进销存明细表"));
  PrintCategorySummary(*canvas, category_, {s_.st.companyName, s_.st.invYear, s_.st.invMonth});
}

// ---- fm2 -------------------------------------------------------------------

void qvz15::openSalesSummary(const Mode& m) {
  // The mode supplies the first head, the title, the kind and whether the summary is yearly.
  const SharedState& st = s_.st;
  lq6.setCaption(common::SignPlaceText(st.invYear));
  lq7.setCaption(common::SignPlaceText(st.invMonth));
  lq5.setCaption(st.companyName);
  Lq8.setCaption(QString::fromUtf16(m.firstHead));
  Lq21.setCaption(QString::fromUtf16(m.title));
  lq7.setVisible(!m.yearly);
  Label26.setVisible(!m.yearly);

  if (!m.yearly) {
    // The department list follows the sales or issue counter by kind; a counter of 0 or 1 passes
    // 0, a larger one passes one less.
    const int next = m.kind == SummaryKind::Sales ? st.invSalesDeptNextRec : st.invIssueDeptNextRec;
    const auto departments = ReadGroups(s_.files, next > 1 ? next - 1 : 0);
    const auto totals = s_.files.read<InventoryItemRecord>(FileInventoryItems, std::max(st.invItemNextRec, 1));
    sales_ = BuildMonthSummary(m.kind, departments, totals);
  } else {
    // Each month's totals record by its path; the month in use from the
    // open file. Nothing is opened under a file number, nothing created.
    std::vector<YearMonthTotals> months(static_cast<size_t>(std::max(st.invMonth, 0)));
    for (int month = 1; month <= st.invMonth; ++month) {
      // k counts back from invMonthIndex: with invMonthIndex 10 and invMonth 4, months 1 to 4 map
      // to 7 to 10; with invMonthIndex 2 they map to -1, 0, 1, 2, and months 1 and 2 stay out of
      // the book.
      const int k = st.invMonthIndex - st.invMonth + month;
      if (k < 1) continue;
      YearMonthTotals& t = months[static_cast<size_t>(month - 1)];
      t.inBook = true;
      if (month == st.invMonth) {
        // The month in use reads the live item file, as the monthly path does.
        t.totals = s_.files.read<InventoryItemRecord>(FileInventoryItems, std::max(st.invItemNextRec, 1));
      } else {
        const auto rec = s_.files.read<InventoryMonthRecord>(FileInventoryMonths, k);
        // A stored next-record of 0 leaves that month's totals at their default while inBook stays
        // set.
        if (rec.itemNextRecord > 0)
          t.totals = ReadMonthTotals(s_.files, st.invYear, month, rec.itemNextRecord);
      }
    }
    sales_ = BuildYearSummary(m.kind, months);
  }
  grid2_.setRowCount(static_cast<int>(sales_.rows.size()));
  grid2_.scrollToTop();
  grid2_.show();
  // The same call blanks the totals after an2_Click resets sales_, since zero amounts show empty.
  showSalesTotals();
  fm2.setVisible(true);
  dy2.SetFocus();
}

void qvz15::showSalesTotals() {
  const SalesSummaryRow& t = sales_.total;
  SetAmount(lq12, t.monthAmount, 18);
  SetAmount(lq13, t.monthCost, 18);
  SetAmount(lq14, t.monthDifference(), 17);
  SetAmount(lq18, t.yearAmount, 18);
  SetAmount(lq19, t.yearCost, 18);
  SetAmount(lq20, t.yearDifference(), 17);
}

QString qvz15::salesCell(int row, int column) const {
  const SalesSummaryRow& r = sales_.rows[static_cast<size_t>(row)];
  switch (column) {
    case 1: return r.label;
    case 2: return Amount(r.monthAmount, 18);
    case 3: return Amount(r.monthCost, 18);
    case 4: return Amount(r.monthDifference(), 17);
    case 5: return Amount(r.yearAmount, 18);
    case 6: return Amount(r.yearCost, 18);
    case 7: return Amount(r.yearDifference(), 17);
  }
  return QString();
}

void qvz15::gd2_Change() { grid2_.show(); }

void qvz15::an2_Click() {
  ui::ReturnToMainForm(*this, &fm2, [this] {
    // The month labels are shown again, undoing what yearly mode hid.
    lq7.setVisible(true);
    Label26.setVisible(true);
    sales_ = SalesSummary{};
    grid2_.setRowCount(0);
    grid2_.clearCells();
    showSalesTotals();
  });
}

void qvz15::dy2_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("汇总表"), ui::MsgButtons::YesNo, 1, ui::MsgIcon::None)) return;
  // Job name and printed title come from Lq21, the mode's title, and the first head from Lq8.
  auto canvas = s_.printer.startJob(Lq21.caption());
  PrintSalesSummary(*canvas, sales_, Lq21.caption(), Lq8.caption(), {s_.st.companyName, s_.st.invYear, s_.st.invMonth});
}

}  // namespace vz::inventory
