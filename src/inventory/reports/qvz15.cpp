/*
 * Builds the inventory report window and, on each activation, opens the one panel that matches the
 * session's menu code; closing the window is routed through that panel's own exit. The constructor
 * wires every event procedure and binds each read-only grid window to its column arrays and to a
 * cell callback that draws from the report held in the form. The `Modes()` table maps a menu code
 * to its panel, summary kind, yearly flag, title and first column head. Both `Form_Activate` and
 * `Form_QueryUnload` look the mode up again from `s_.st.menuCode` each time they run.
 */
#include "inventory/reports/qvz15.h"

#include "common/Numbers.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/SharedState.h"
#include "ui/WindowKit.h"

namespace vz::inventory {

using namespace store;

using Panel = qvz15::Panel;

namespace {
const ui::ModeTable<qvz15::Mode>& Modes() {
  // Function-local static table, built once on the first call; the order of the fields follows
  // `qvz15::Mode`.
  static const ui::ModeTable<qvz15::Mode> kModes{
      {MenuCategorySummary, Panel::Category, SummaryKind::Sales, false, u" 存货分类进销存明细表", u""},
      {MenuMonthSalesSummary, Panel::Summary, SummaryKind::Sales, false, u"本月销售汇总表", u"销售单位"},
      {MenuMonthIssueSummary, Panel::Summary, SummaryKind::Issues, false, u"本月领用汇总表", u"领用单位"},
      {MenuYearSalesSummary, Panel::Summary, SummaryKind::Sales, true, u"本年销售汇总表", u"月  份"},
      {MenuYearIssueSummary, Panel::Summary, SummaryKind::Issues, true, u"本年领用汇总表", u"月  份"},
      {MenuReceiptList, Panel::Detail, SummaryKind::Sales, false, u"入库明细表", u""},
      {MenuSalesList, Panel::Detail, SummaryKind::Sales, false, u"销售明细表", u""},
      {MenuIssueList, Panel::Detail, SummaryKind::Issues, false, u"领用明细表", u""},
      {MenuInventoryItemLedger, Panel::Ledger, SummaryKind::Sales, false, u"存货明细账", u""},
  };
  return kModes;
}
}  // namespace

qvz15::qvz15(Session& s) : Form("qvz15"), s_(s) {
  buildLayout();
  on(gd1.Change, &qvz15::gd1_Change);
  on(gd2.Change, &qvz15::gd2_Change);
  on(gd4.Change, &qvz15::gd4_Change);
  on(an1.Click, &qvz15::an1_Click);
  on(an2.Click, &qvz15::an2_Click);
  on(an3.Click, &qvz15::an3_Click);
  on(bk3.Click, &qvz15::bk3_Click);
  on(gd3.Change, &qvz15::gd3_Change);
  on(dq25.KeyDown, &qvz15::dq25_KeyDown);
  on(dy3.Click, &qvz15::dy3_Click);
  // The insertion order fixes the grid column numbers: cq10 becomes column 8, ahead of cq8 and
  // cq9, and `detailCell` switches on these numbers.
  for (auto* column : {&cq1, &cq2, &cq3, &cq4, &cq5, &cq6, &cq7, &cq10, &cq8, &cq9, &cq11}) grid3_.addColumn(*column);
  grid3_.setReadOnly(true);
  grid3_.setCellText([this](int row, int column) { return detailCell(row, column); });
  on(an4.Click, &qvz15::an4_Click);
  on(dy1.Click, &qvz15::dy1_Click);
  on(dy2.Click, &qvz15::dy2_Click);
  on(dy4.Click, &qvz15::dy4_Click);
  // Arrow keys also fire Click, so stepping through the item list redraws the ledger for each item
  // passed.
  bk4.setClickOnArrowKeys(true);
  on(bk4.Click, &qvz15::bk4_Click);

  for (auto* column : {&bq1, &bq2, &bq3, &bq9, &bq4, &bq5, &bq6, &bq7, &bq8, &bq10}) grid1_.addColumn(*column);
  grid1_.setReadOnly(true);
  grid1_.setCellText([this](int row, int column) { return categoryCell(row, column); });
  for (auto* column : {&lq1, &lq2, &lq3, &lq4, &lq15, &lq16, &lq17}) grid2_.addColumn(*column);
  grid2_.setReadOnly(true);
  grid2_.setCellText([this](int row, int column) { return salesCell(row, column); });
  for (auto* column : {&wq0, &wq1, &wq2, &wq3, &wq4, &wq5, &wq6, &wq7, &wq9, &wq8, &wq10, &wq11})
    grid4_.addColumn(*column);
  grid4_.setReadOnly(true);
}

qvz15::~qvz15() = default;

// Yields null when the current menu code has no row in the table.
const qvz15::Mode* qvz15::mode() const { return Modes().find(s_.st.menuCode); }

void qvz15::Form_Activate() {
  // Every panel and side list is hidden first, so a new activation never leaves the previous
  // menu's panel on screen.
  for (ui::Frame* f : {&fm1, &fm2, &fm3, &Fm33, &fm4, &fm44}) f->setVisible(false);
  const Mode* m = mode();
  if (!m) return;
  switch (m->panel) {
    case Panel::Category:
      openCategorySummary();
      return;
    case Panel::Summary:
      openSalesSummary(*m);
      return;
    case Panel::Detail:
      openDetailLists(*m);
      return;
    case Panel::Ledger:
      openItemLedger();
      return;
  }
}

void qvz15::Form_QueryUnload(int& cancel, int) {
  // The close is always cancelled; the visible panel's exit button does the leaving, checked in
  // the order fm1, fm2, fm3, fm4, with a plain return to the main form when none is shown.
  cancel = 1;
  if (fm1.visible()) an1_Click();
  else if (fm2.visible()) an2_Click();
  else if (fm3.visible()) an3_Click();
  else if (fm4.visible()) an4_Click();
  else ui::ReturnToMainForm(*this);
}

}  // namespace vz::inventory
