// Panel fm1: the stock catalogue of the month in use. Twelve rows over the
// list in code order (scroll bar gd1: the number of the last row shown),
// five entry boxes for a new item or the item chosen by its code cell, and
// 保 存, 删 除, 刷 新, 退 出 and the printed catalogue.
//
// An item is in use, and keeps its code, while it has figures that carry
// over or a live document line of the month names it. Leaving the panel
// compacts CHM when items were deleted and writes the code-order links.

#include "inventory/qvz14.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "session/Session.h"

#include <algorithm>

namespace vz::inventory {

using namespace store;

namespace {
// Turns a code into its stored field form, so that it compares equal to the codes in catalogue_,
// which are held as stored, blanks included.
QString CodeKey(const QString& code) { return ItemCodeField(code); }
}  // namespace

// The compaction flag is reset on each opening, and the rows are reloaded from book_ before the
// grid is sized, since the row count is taken from catalogue_.
void qvz14::openCatalogue() {
  fm1.setVisible(true);
  catalogueCompactionDue_ = false;
  catalogueStatus_.clear();
  catalogue_ = book_.catalogueRows();
  grid_.setRowCount(static_cast<int>(catalogue_.size()));
  drawFromTop();
  Tx1.SetFocus();
}

// Code, name, spec, unit (as held, with their blanks) and the planned price
// (blank when 0).
QString qvz14::cellText(int row, int column) const {
  // row is a 0-based index into catalogue_; columns 1 to 4 give code, name, spec and unit, and any
  // other column gives the planned price, so a price of 0 shows an empty cell.
  const CatalogueRow& r = catalogue_[static_cast<size_t>(row)];
  switch (column) {
    case 1: return r.code.trimmed();
    case 2: return r.name;
    case 3: return r.spec;
    case 4: return r.unit;
    default: return r.price != 0 ? CataloguePriceText(r.price) : QString();
  }
}

void qvz14::drawRows() { grid_.show(); }

// After a save or a deletion: the list from its first row.
void qvz14::drawFromTop() {
  // The row count is set again because a save or a deletion has just changed the size of
  // catalogue_.
  grid_.setRowCount(static_cast<int>(catalogue_.size()));
  grid_.scrollToTop();
  grid_.show();
}

void qvz14::gd1_Change() { grid_.show(); }

// k is the 1-based index of the code cell, and codePress_ holds one entry per cell, so entry k - 1
// belongs to cell k.
void qvz14::mb_MouseDown(int k, int, int, int, int) { codePress_[static_cast<size_t>(k) - 1].press(); }
void qvz14::mb_MouseUp(int k, int, int, int, int) { codePress_[static_cast<size_t>(k) - 1].release(); }

void qvz14::showChosen(const CatalogueRow& row) {
  // The code is kept as stored, untrimmed, so Tx1_LostFocus and an1_Click can compare it with the
  // stored codes; the boxes show trimmed text.
  itemEntryCode_ = row.code;
  itemEntryName_ = row.name.trimmed();
  itemEntrySpec_ = row.spec.trimmed();
  itemEntryUnit_ = row.unit.trimmed();
  itemEntryPrice_ = row.price;
  Tx1.setText(row.code.trimmed());
  Tx2.setText(itemEntryName_);
  Tx3.setText(itemEntrySpec_);
  Tx4.setText(itemEntryUnit_);
  Tx5.setText(row.price != 0 ? common::PlainNumberText(row.price) : QString());
}

void qvz14::mb_Click(int k) {
  // p is used as a 1-based position in catalogue_; a click on a row below the end of the list
  // falls outside 1 .. size and drops any choice instead of choosing.
  const int p = grid_.rowOf(k) + 1;
  catalogueStatus_.clear();
  if (p < 1 || p > static_cast<int>(catalogue_.size())) {
    catalogueEditing_ = false;
    Tx1.SetFocus();
    return;
  }
  // A chosen item puts the panel in edit mode, so 保 存 updates this row and 删 除 acts on it; focus
  // goes to 删 除.
  catalogueEditing_ = true;
  catalogueEditIndex_ = p;
  showChosen(catalogue_[static_cast<size_t>(p) - 1]);
  an2.SetFocus();
}

// ---- entry boxes ----

void qvz14::Tx1_KeyDown(int& keyCode, int) {
  catalogueStatus_.clear();
  // catalogueEnter_ moves focus on Enter (Tx5 goes on to 保 存); keyCode is zeroed only when it
  // handled the key, so the box does not also see it.
  if (catalogueEnter_.key(Tx1, keyCode)) keyCode = 0;
}
void qvz14::Tx2_KeyDown(int& keyCode, int) {
  if (catalogueEnter_.key(Tx2, keyCode)) keyCode = 0;
}
void qvz14::Tx3_KeyDown(int& keyCode, int) {
  if (catalogueEnter_.key(Tx3, keyCode)) keyCode = 0;
}
void qvz14::Tx4_KeyDown(int& keyCode, int) {
  if (catalogueEnter_.key(Tx4, keyCode)) keyCode = 0;
}
void qvz14::Tx5_KeyDown(int& keyCode, int) {
  if (catalogueEnter_.key(Tx5, keyCode)) keyCode = 0;
}

void qvz14::Tx1_LostFocus() {
  // The box is rewritten only when fitting changed the text, and itemEntryCode_ always takes the
  // fitted code.
  const QString code = FitItemCode(Tx1.text());
  if (Tx1.text() != code) Tx1.setText(code);
  itemEntryCode_ = code;
  const QString key = CodeKey(code);
  // except is a 1-based position to skip; passing 0 skips none, since positions start at 1.
  auto sameCodeAt = [&](int except) {
    for (int p = 1; p <= static_cast<int>(catalogue_.size()); ++p)
      if (p != except && catalogue_[static_cast<size_t>(p) - 1].code == key) return true;
    return false;
  };
  // In edit mode, an empty code, or one that another row already has, puts the stored code back;
  // keeping the row's own code is not a duplicate.
  if (catalogueEditing_) {
    const QString stored = catalogue_[static_cast<size_t>(catalogueEditIndex_) - 1].code;
    if (code.isEmpty()) {
      Tx1.setText(stored.trimmed());
      itemEntryCode_ = stored;
    } else if (sameCodeAt(catalogueEditIndex_)) {
      catalogueStatus_.say(QStringLiteral("已有相同编码"));
      Tx1.setText(stored.trimmed());
      itemEntryCode_ = stored;
      Tx1.SetFocus();
    }
  } else if (!code.isEmpty() && sameCodeAt(0)) {
    catalogueStatus_.say(QStringLiteral("已有相同编码"));
    Tx1.setText(QString());
    itemEntryCode_.clear();
    Tx1.SetFocus();
  }
}

void qvz14::Tx2_LostFocus() { itemEntryName_ = Tx2.text().trimmed(); }

void qvz14::Tx3_LostFocus() {
  // The spec is cut to kItemSpecBytes of byte width, and the box shows the cut text.
  itemEntrySpec_ = common::FitByteWidth(Tx3.text().trimmed(), kItemSpecBytes);
  if (Tx3.text() != itemEntrySpec_) Tx3.setText(itemEntrySpec_);
}

void qvz14::Tx4_LostFocus() { itemEntryUnit_ = Tx4.text().trimmed(); }

void qvz14::Tx5_LostFocus() {
  // On refusal itemEntryPrice_ keeps its earlier value; a negative number becomes 0 with an empty
  // box.
  if (ui::RefuseOutOfRange(Tx5, catalogueStatus_, QStringLiteral("计划单价"))) return;
  itemEntryPrice_ = common::LeadingNumber(Tx5.text());
  if (itemEntryPrice_ < 0) {
    itemEntryPrice_ = 0;
    Tx5.setText(QString());
  }
}

// ---- unit picker ----

void qvz14::Tx41_Click() {
  Li6.setVisible(true);
  Li6.SetFocus();
}

void qvz14::Li6_Click() {
  // A negative index means nothing is selected; the picker is hidden either way and entry goes on
  // at Tx5.
  const int i = Li6.listIndex();
  if (i >= 0) {
    itemEntryUnit_ = Li6.list(i);
    Tx4.setText(itemEntryUnit_);
  }
  Li6.setVisible(false);
  Tx5.SetFocus();
}

void qvz14::Li6_KeyDown(int& keyCode, int) {
  // Only Return acts as a click; other keys reach the list unchanged.
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  Li6_Click();
}

void qvz14::Li6_LostFocus() { Li6.setVisible(false); }

// ---- buttons ----

void qvz14::clearCodeSpecPrice() {
  // Name and unit are kept, so the next item can reuse them; an4_Click clears those as well.
  itemEntryCode_.clear();
  itemEntrySpec_.clear();
  itemEntryPrice_ = 0;
  Tx1.setText(QString());
  Tx3.setText(QString());
  Tx5.setText(QString());
}

void qvz14::an1_Click() {
  if (!catalogueEditing_) {
    // A new item with an empty code is dropped without a message; the appended row is read back
    // from what book_ stored, with its record number.
    if (itemEntryCode_.trimmed().isEmpty()) return;
    if (book_.catalogueFull()) {
      catalogueStatus_.say(QStringLiteral("存货目录已满（最多20000种），不能再增加"));
      return;
    }
    const ItemFields f{itemEntryCode_, itemEntryName_, itemEntrySpec_, itemEntryUnit_, itemEntryPrice_};
    const int rec = book_.addItem(f);
    const auto stored = book_.item(rec);
    catalogue_.push_back({stored.itemCode, stored.itemName, stored.specification, stored.unit,
                          stored.plannedPrice, rec});
    drawFromTop();
    clearCodeSpecPrice();
    Tx1.SetFocus();
    return;
  }

  // A code change is only tried when the typed code is non-empty and differs from the stored one;
  // a refusal saves nothing and leaves edit mode on.
  if (!s_.dialogs.confirm(QStringLiteral("是否保存修改？"), QStringLiteral("存货目录"))) return;
  CatalogueRow& row = catalogue_[static_cast<size_t>(catalogueEditIndex_) - 1];
  InventoryItemRecord rec = book_.item(row.record);
  const QString typed = itemEntryCode_.trimmed();
  if (!typed.isEmpty() && typed != row.code.trimmed()) {
    if (book_.itemInUse(rec, book_.codesInDocuments())) {
      catalogueStatus_.say(QStringLiteral("已使用编码不可修改"));
      Tx1.setText(row.code.trimmed());
      itemEntryCode_ = row.code;
      return;
    }
    rec.itemCode = ItemCodeField(typed);
  }
  SetItemTexts(rec, itemEntryName_, itemEntrySpec_, itemEntryUnit_);
  rec.plannedPrice = itemEntryPrice_;
  book_.putItem(row.record, rec);
  // The row is refreshed from the stored record, so the screen shows the texts as the file holds
  // them.
  const auto stored = book_.item(row.record);
  row.code = stored.itemCode;
  row.name = stored.itemName;
  row.spec = stored.specification;
  row.unit = stored.unit;
  row.price = stored.plannedPrice;
  clearCodeSpecPrice();
  catalogueEditing_ = false;
  Tx1.SetFocus();
  drawFromTop();
}

void qvz14::an2_Click() {
  if (!catalogueEditing_) return;
  // A copy, because the erase below would leave a reference to this row dangling; showChosen puts
  // back into the boxes any edits made after choosing.
  const CatalogueRow row = catalogue_[static_cast<size_t>(catalogueEditIndex_) - 1];
  showChosen(row);
  if (s_.dialogs.confirm(QStringLiteral("确实要删除吗？"), QStringLiteral("存货目录"),
                         ui::MsgButtons::YesNo, 2)) {
    if (book_.itemInUse(book_.item(row.record), book_.codesInDocuments())) {
      catalogueStatus_.say(QStringLiteral("已使用编码不可删除"));
    } else {
      // blankItem leaves a gap in CHM that leaveCatalogue compacts; the row leaves catalogue_ at
      // 0-based index catalogueEditIndex_ - 1.
      book_.blankItem(row.record);
      catalogueCompactionDue_ = true;
      catalogue_.erase(catalogue_.begin() + (catalogueEditIndex_ - 1));
      drawFromTop();
    }
  }
  // Whatever the answer or outcome, the boxes are cleared and edit mode ends.
  clearCodeSpecPrice();
  catalogueEditing_ = false;
  Tx1.SetFocus();
}

void qvz14::an4_Click() {
  clearCodeSpecPrice();
  itemEntryName_.clear();
  itemEntryUnit_.clear();
  Tx2.setText(QString());
  Tx4.setText(QString());
  catalogueEditing_ = false;
  Tx1.SetFocus();
}

void qvz14::an3_Click() { leaveCatalogue(); }

void qvz14::leaveCatalogue() {
  // Compaction runs first, so the code order written next is taken from the records as they stand
  // after it.
  if (catalogueCompactionDue_) book_.compactItems();
  catalogueCompactionDue_ = false;
  book_.writeCodeOrderLinks(book_.itemsSortedByCode());
  // The cleanup passed in frees the rows and resets every entry field and the picker, so the next
  // opening starts empty.
  ui::ReturnToMainForm(*this, &fm1, [this] {
    catalogue_.clear();
    catalogue_.shrink_to_fit();
    grid_.setRowCount(0);
    grid_.clearCells();
    clearCodeSpecPrice();
    itemEntryName_.clear();
    itemEntryUnit_.clear();
    Tx2.setText(QString());
    Tx4.setText(QString());
    catalogueEditing_ = false;
    Li6.setVisible(false);
  });
}

void qvz14::dy1_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("目录表"),
                          ui::MsgButtons::YesNo, 2))
    return;
  // The chosen item keeps being the one its save or delete acts on.
  const int chosenRecord =
      catalogueEditing_ ? catalogue_[static_cast<size_t>(catalogueEditIndex_) - 1].record : 0;
  // Links are written and catalogue_ is reloaded in code order, so both the screen and the
  // printout follow that order.
  const std::vector<int> order = book_.itemsSortedByCode();
  book_.writeCodeOrderLinks(order);
  catalogue_ = book_.catalogueRows(order);
  // Sorting can move the chosen item: if it sat at position 3 and sorts first, catalogueEditIndex_
  // becomes 1.
  if (chosenRecord != 0) {
    for (size_t p = 0; p < catalogue_.size(); ++p)
      if (catalogue_[p].record == chosenRecord) catalogueEditIndex_ = static_cast<int>(p) + 1;
  }
  drawRows();
  auto canvas = s_.printer.startJob(QStringLiteral("存货目录表"));
  PrintCatalogue(*canvas, catalogue_);
}

}  // namespace vz::inventory
