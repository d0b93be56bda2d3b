// qvz15 fm4 and fm44: the item list and the stock ledger of one item.

#include "inventory/reports/qvz15.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "inventory/StockFiles.h"
#include "inventory/reports/ReportPrint.h"
#include "session/Session.h"
#include "store/SharedState.h"
#include "ui/WindowKit.h"

namespace vz::inventory {

using namespace store;
using common::AmountInWidth;
using common::RightAlign;

namespace {

// A number as plain text, right-aligned to `width` characters.
QString Plain(double x, int width) { return RightAlign(common::PlainNumberText(x), width); }

}  // namespace

void qvz15::openItemLedger() {
  const SharedState& st = s_.st;
  eq1.setCaption(common::SignPlaceText(st.invYear));
  eq16.setCaption(common::SignPlaceText(st.invMonth));
  eq17.setCaption(st.companyName);

  // Dropping the cached following months makes the first pick after this reload them once.
  followingMonths_.reset();

  // The live items in the catalogue's code order (its links, or the order
  // taken from the codes when they are no permutation); deleted items that
  // wait for the catalogue's compaction are left out.
  ledgerItems_.clear();
  QStringList entries;
  for (const CatalogueRow& row : StockBook(s_.files, s_.st).catalogueRows()) {
    // ledgerItems_[p] is the record behind list entry p, since both are filled in the same order;
    // bk4_Click relies on this.
    ledgerItems_.push_back(row.record);
    // Each entry is the trimmed code, a space and the first six characters of the name.
    entries << row.code.trimmed() + QLatin1Char(' ') + row.name.left(6);
  }
  bk4.clear();
  for (const QString& e : entries) bk4.addItem(e);
  clearLedgerPanel();
  fm4.setVisible(true);
  fm44.setVisible(true);
  bk4.SetFocus();
}

void qvz15::clearLedgerPanel() {
  // Resetting ledgerChosen_ keeps dy4_Click from printing until an item is picked again.
  ledger_ = ItemLedger{};
  ledgerChosen_ = false;
  grid4_.setRowCount(0);
  grid4_.clearCells();
  for (ui::Label* l : {&eq3, &eq4, &eq5, &eq6, &eq7, &eq8, &eq9, &eq10, &eq11, &eq12, &eq13, &eq14, &eq15})
    l->setCaption(QString());
}

void qvz15::bk4_Click() {
  const int p = bk4.listIndex();
  // A list index of -1, with nothing picked, or one beyond the items does nothing.
  if (p < 0 || p >= static_cast<int>(ledgerItems_.size())) return;
  clearLedgerPanel();
  const auto item = s_.files.read<InventoryItemRecord>(FileInventoryItems, ledgerItems_[static_cast<size_t>(p)]);
  ledger_ = StartLedger(item);
  ledgerChosen_ = true;
  eq3.setCaption(item.itemCode.trimmed());
  eq4.setCaption(item.itemName);
  eq5.setCaption(item.specification);
  eq6.setCaption(item.unit.trimmed());
  if (ledger_.openingQty != 0) eq11.setCaption(common::QuantityInWidth(ledger_.openingQty, 10));
  // The opening price is amount over quantity, e.g. 200 over 8 gives 25, shown only when
  // HasBalancePrice accepts the quantity.
  if (HasBalancePrice(ledger_.openingQty))
    eq15.setCaption(RightAlign(common::BalancePriceText(ledger_.openingAmount / ledger_.openingQty), 9));
  if (ledger_.openingAmount != 0) eq12.setCaption(AmountInWidth(ledger_.openingAmount, 15));

  // The current month's lines come first; in continuous mode the following months are appended
  // after, loaded once and reused on later picks.
  OpenMonthLedgerLines(s_.files, s_.st).appendRows(ledger_);
  if (s_.st.continuousPrint == ContinuousItemLedger) {
    if (!followingMonths_) followingMonths_ = FollowingLedgerMonths(s_.files, s_.st);
    for (const LedgerMonthLines& m : *followingMonths_) m.appendRows(ledger_);
  }

  // The row count covers every ledger row, including those the display passes over.
  grid4_.setRowCount(static_cast<int>(ledger_.rows.size()));
  grid4_.scrollToTop();
  grid4_.clearCells();
  int slot = 1;
  // Slots count shown rows from 1 and r counts ledger rows, so rows with no in quantity, in amount
  // or out quantity use no slot, and filling stops after kLedgerRows slots.
  for (size_t r = 0; r < ledger_.rows.size() && slot <= kLedgerRows; ++r) {
    const ItemLedgerRow& row = ledger_.rows[r];
    if (row.inQty != 0 || row.inAmount != 0 || row.outQty != 0) showLedgerRow(static_cast<int>(r), slot++);
  }
  if (ledger_.totalInQty != 0) eq7.setCaption(common::QuantityInWidth(ledger_.totalInQty, 10));
  if (ledger_.totalInAmount != 0) eq8.setCaption(AmountInWidth(ledger_.totalInAmount, 15));
  if (ledger_.totalOutQty != 0) eq9.setCaption(common::QuantityInWidth(ledger_.totalOutQty, 10));
  if (ledger_.totalOutAmount != 0) eq10.setCaption(AmountInWidth(ledger_.totalOutAmount, 15));
  // Closing quantity, rounded to three decimals, and closing amount are shown even when zero,
  // unlike the totals above.
  eq13.setCaption(Plain(common::Round3(ledger_.closingQty()), 10));
  eq14.setCaption(AmountInWidth(ledger_.closingAmount(), 15));
}

void qvz15::showLedgerRow(int row, int slot) {
  const ItemLedgerRow& r = ledger_.rows[static_cast<size_t>(row)];
  // Writes ledger row `row` into visible slot `slot`; zero quantities, prices and amounts leave
  // their cells as clearCells left them.
  wq0(slot).setCaption(common::SignPlaceText(r.documentMonth));
  wq1(slot).setCaption(common::SignPlaceText(r.day));
  wq2(slot).setCaption(r.documentNumber);
  wq3(slot).setCaption(r.summary);
  if (r.inQty != 0) wq4(slot).setCaption(Plain(r.inQty, 10));
  if (r.inUnitPrice != 0) wq5(slot).setCaption(RightAlign(common::LedgerPriceText(r.inUnitPrice), 9));
  if (r.inAmount != 0) wq6(slot).setCaption(AmountInWidth(r.inAmount, 15));
  if (r.outQty != 0) wq7(slot).setCaption(Plain(r.outQty, 10));
  if (r.outUnitCost != 0) wq8(slot).setCaption(RightAlign(common::LedgerPriceText(r.outUnitCost), 9));
  if (r.outAmount != 0) wq9(slot).setCaption(AmountInWidth(r.outAmount, 15));
  wq10(slot).setCaption(Plain(common::Round3(r.balanceQty), 10));
  wq11(slot).setCaption(AmountInWidth(r.balanceAmount, 15));
}

// The window from row value - 13 on, passing over rows whose quantities are
// both 0, so it may reach beyond the bar's value.
void qvz15::gd4_Change() {
  const int v = gd4.value();
  // Bar values below kLedgerRows leave the shown rows as they are.
  if (v < kLedgerRows) return;
  // Clearing first leaves slots past the last matching row empty.
  grid4_.clearCells();
  int slot = 1;
  for (int r = v - kLedgerRows; r < static_cast<int>(ledger_.rows.size()) && slot <= kLedgerRows; ++r) {
    const ItemLedgerRow& row = ledger_.rows[static_cast<size_t>(r)];
    if (row.inQty != 0 || row.outQty != 0) showLedgerRow(r, slot++);
  }
}

void qvz15::an4_Click() {
  // fm44 is hidden first; the callback empties the list, the item records, the month cache and the
  // ledger panel.
  fm44.setVisible(false);
  ui::ReturnToMainForm(*this, &fm4, [this] {
    bk4.clear();
    ledgerItems_.clear();
    followingMonths_.reset();
    clearLedgerPanel();
  });
}

void qvz15::dy4_Click() {
  // Without a picked item there is nothing to print.
  if (!ledgerChosen_) return;
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("存货明细账"), ui::MsgButtons::YesNo, 1,
                          ui::MsgIcon::None))
    return;
  auto canvas = s_.printer.startJob(QStringLiteral("存货明细账"));
  PrintItemLedger(*canvas, ledger_, {s_.st.companyName, s_.st.invYear, s_.st.invMonth});
}

}  // namespace vz::inventory
