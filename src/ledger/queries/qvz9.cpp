// qvz9: construction, activation, the table grid, the item-summary panel
// and the exits.

#include "ledger/queries/qvz9.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "ledger/printing/LedgerMonths.h"
#include "ledger/queries/ComparisonPrint.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

namespace vz::ledger {

namespace {

// A table cell: an amount right-aligned in `width` characters, blank when
// zero in whole cents.
QString TableAmount(double x, int width) {
  return common::IsZeroCents(x) ? QString() : common::RightAlign(common::AmountText(x), width);
}
// The widths of the six amount columns.
constexpr int kWidths[6] = {15, 16, 16, 16, 15, 16};

constexpr int kItemWidth = 13;
QString ItemAmount(double x) { return TableAmount(x, kItemWidth); }
// A net: the mark after the amount; `zero` shows 0.00(借) for a zero.
QString ItemNet(double x, bool zero) {
  if (!zero && common::IsZeroCents(x)) return {};
  return common::SidedBalance(x, {.width = kItemWidth, .sideByCents = true, .zeroBlank = false});
}

}  // namespace

// Only the item summary raises itemPanel, and only the level-2 and level-3 comparisons lead back
// to qvz5 on exit; every other listed code shows the comparison or unit table and exits through
// ReturnToMainForm.
const ui::ModeTable<qvz9::Mode> qvz9::kModes{
    {store::MenuLevel1Comparison, false, false}, {store::MenuLevel2Comparison, false, true},
    {store::MenuLevel3Comparison, false, true},  {store::MenuAllAccountsComparison, false, false},
    {store::MenuUnitSummary, false, false},      {store::MenuItemSummary, true, false},
};

// Each grid takes its label arrays in this order and asks tableCell or itemCell for every cell's
// text, so the column numbers those methods receive start at 1 in this order: for the table, 1
// code, 2 name, 3 to 8 the amounts.
qvz9::qvz9(Session& s) : Form("qvz9"), s_(s) {
  buildLayout();
  for (auto* c : {&bq1, &bq2, &bq3, &bq4, &bq5, &bq6, &bq7, &bq8}) grid_.addColumn(*c);
  grid_.setReadOnly(true);
  grid_.setCellText([this](int row, int column) { return tableCell(row, column); });
  for (auto* c : {&wq1, &wq2, &wq3, &wq4, &lq4}) itemGrid_.addColumn(*c);
  itemGrid_.setReadOnly(true);
  itemGrid_.setCellText([this](int row, int column) { return itemCell(row, column); });

  on(gd.Change, &qvz9::gd_Change);
  on(an1.Click, &qvz9::an1_Click);
  on(dy1.Click, &qvz9::dy1_Click);
  on(Li1.Click, &qvz9::Li1_Click);
  on(gd1.Change, &qvz9::gd1_Change);
  on(an2.Click, &qvz9::an2_Click);
  on(dy2.Click, &qvz9::dy2_Click);
}

const qvz9::Mode& qvz9::mode() const {
  // A menu code missing from kModes falls back to the first row, the level-1 comparison, so it
  // shows the table and exits to the main window.
  const Mode* m = kModes.find(s_.st.menuCode);
  return m ? *m : kModes.rows().front();
}

// Builds the table of the menu code (or loads the item summary's lists) at
// every showing.
void qvz9::Form_Activate() {
  auto& st = s_.st;
  bq26.setCaption(common::PlainNumberText(st.acctYear));
  bq28.setCaption(common::PlainNumberText(st.acctMonth));
  bq27.setCaption(st.companyName);
  // Account records are read from 1 up to but not including accountNextRec; both branches below
  // use this list.
  std::vector<store::AccountRecord> accounts;
  for (int r = 1; r < st.accountNextRec; ++r)
    accounts.push_back(s_.files.read<store::AccountRecord>(store::FileAccounts, r));
  LedgerMonths months(s_.files, st);

  // The summary is reset, so the item grid starts with no rows until an account is clicked in Li1.
  // The totals still show, with both nets as 0.00(借) because showItemTotals passes `zero`.
  if (mode().itemPanel) {
    std::vector<store::ManagementRecord> items;
    for (int r = 1; r < st.mgmtItemNextRec; ++r)
      items.push_back(s_.files.read<store::ManagementRecord>(store::FileManagement, r));
    itemData_ = LoadItemSummaryData(accounts, items, months, st.level1CodeLength);
    summary_ = ItemSummary{};
    lbCompany1.setCaption(st.companyName);
    wq9.setCaption(common::PlainNumberText(st.acctYear));
    wq10.setCaption(common::PlainNumberText(st.acctMonth));
    wq5.setCaption({});
    Li1.clear();
    for (const ItemAccount& a : itemData_.accounts) Li1.addItem(a.line);
    itemGrid_.setRowCount(0);
    itemGrid_.scrollToTop();
    itemGrid_.show();
    showItemTotals();
    fm1.setVisible(true);
    Li1.SetFocus();
    return;
  }

  // fm1 is hidden here because it covers the whole window. The level-2 and level-3 tables use
  // st.pickedCode and st.pickedName, which qvz5 sets when an entry is picked there.
  fm1.setVisible(false);
  if (st.menuCode == store::MenuUnitSummary) {
    std::vector<store::ManagementRecord> units;
    for (int r = 1; r < st.mgmtUnitNextRec; ++r)
      units.push_back(s_.files.read<store::ManagementRecord>(store::FileManagement, r));
    table_ = BuildUnitSummary(units, months);
  } else {
    table_ = BuildAccountTable(st.menuCode, accounts, st.pickedCode, st.pickedName, st.level1CodeLength);
  }
  bq9.setCaption(table_.codeHead);
  bq29.setCaption(table_.title);
  bq30.setCaption(table_.secondLine);
  // The row count gives the scroll bar its range; cells are then fetched through tableCell.
  grid_.setRowCount(static_cast<int>(table_.rows.size()));
  grid_.scrollToTop();
  grid_.show();
  showTotals();
  an1.SetFocus();
}

// Amount columns map to amount and width index column - 3; for example, column 5 reads amount[2]
// right-aligned in 16 characters.
QString qvz9::tableCell(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(table_.rows.size())) return {};
  const TableRow& r = table_.rows[static_cast<size_t>(row)];
  if (column == 1) return r.code;
  if (column == 2) return r.name;
  return TableAmount(r.amount[column - 3], kWidths[column - 3]);
}

void qvz9::showTotals() {
  ui::Label* cells[] = {&bq11, &bq12, &bq13, &bq14, &bq15, &bq16};
  // The totals use the same widths as their columns, so they line up under them.
  for (int k = 0; k < 6; ++k) cells[k]->setCaption(TableAmount(table_.total[k], kWidths[k]));
}

void qvz9::gd_Change() { grid_.show(); }

// The exit: back to the parent list of qvz5 (32, 33) or the main window.
void qvz9::an1_Click() {
  // Both exits empty the table, grid and totals. The ledger path clears, hides this window and
  // shows qvz5 itself; the other path hands the same clearing to ReturnToMainForm.
  const bool back = mode().backToLedger;
  auto clear = [this] {
    table_ = ComparisonTable{};
    grid_.setRowCount(0);
    grid_.clearCells();
    for (ui::Label* l : {&bq11, &bq12, &bq13, &bq14, &bq15, &bq16}) l->setCaption({});
  };
  if (back) {
    clear();
    Hide();
    s_.forms.get(QStringLiteral("qvz5")).Show();
    return;
  }
  ui::ReturnToMainForm(*this, nullptr, clear);
}

void qvz9::dy1_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("发生额及余额对照表")))
    return;
  auto canvas = s_.printer.startJob(QStringLiteral("发生额及余额对照表"));
  // The table is printed as it was built at activation. The first flag is true only for the
  // all-accounts comparison.
  PrintComparisonTable(*canvas, table_, s_.st.menuCode == store::MenuAllAccountsComparison,
                       s_.st.menuCode, s_.st.pickedName,
                       {s_.st.companyName, s_.st.acctYear, s_.st.acctMonth});
}

// ---- fm1: the management-item summary ---------------------------------------

void qvz9::Li1_Click() {
  const int k = Li1.listIndex();
  // A click with no valid selection, such as index -1, is ignored. The list index matches
  // itemData_.accounts because Form_Activate filled Li1 in that order.
  if (k < 0 || k >= static_cast<int>(itemData_.accounts.size())) return;
  summary_ = BuildItemSummary(itemData_, itemData_.accounts[static_cast<size_t>(k)]);
  wq5.setCaption(summary_.accountName);
  itemGrid_.setRowCount(static_cast<int>(summary_.rows.size()));
  itemGrid_.scrollToTop();
  itemGrid_.show();
  showItemTotals();
}

QString qvz9::itemCell(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(summary_.rows.size())) return {};
  const ItemRow& r = summary_.rows[static_cast<size_t>(row)];
  switch (column) {
    // Items are numbered from 1 in display order, so row 0 gets NumberItemText(1) before its name.
    case 1: return common::NumberItemText(row + 1) + r.name;
    case 2: return ItemAmount(r.debit);
    case 3: return ItemAmount(r.credit);
    // Row nets pass false, so a net that is zero in whole cents is left blank.
    case 4: return ItemNet(r.net, false);
    case 5: return ItemNet(r.cumulative, false);
    default: return {};
  }
}

void qvz9::showItemTotals() {
  wq6.setCaption(ItemAmount(summary_.totalDebit));
  wq7.setCaption(ItemAmount(summary_.totalCredit));
  wq8.setCaption(ItemNet(summary_.totalNet, true));
  lq5.setCaption(ItemNet(summary_.totalCumulative, true));
}

void qvz9::gd1_Change() { itemGrid_.show(); }

void qvz9::an2_Click() {
  // The item-panel exit passes fm1 and clears the list, the loaded data, the summary, the grid and
  // the totals and account labels.
  ui::ReturnToMainForm(*this, &fm1, [this] {
    Li1.clear();
    itemData_ = ItemSummaryData{};
    summary_ = ItemSummary{};
    itemGrid_.setRowCount(0);
    itemGrid_.clearCells();
    for (ui::Label* l : {&wq6, &wq7, &wq8, &lq5, &wq5}) l->setCaption({});
  });
}

void qvz9::dy2_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("管理项目汇总表"))) return;
  auto canvas = s_.printer.startJob(QStringLiteral("管理项目汇总表"));
  PrintItemSummary(*canvas, summary_, {s_.st.companyName, s_.st.acctYear, s_.st.acctMonth});
}

void qvz9::Form_QueryUnload(int& cancel, int) {
  // Setting cancel to 1 stops the unload. Closing the window then acts like the exit button of the
  // current mode: an2 on the item panel, otherwise an1.
  cancel = 1;
  if (mode().itemPanel) an2_Click();
  else an1_Click();
}

}  // namespace vz::ledger
