// The asset card fm1: add mode (52) appends assets; change mode (53) opens
// an asset from the list, saves or deletes it and goes back to the list.

#include "assets/qvz11.h"

#include "common/Amounts.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/TypedAmount.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/SharedState.h"

namespace vz::assets {

using namespace store;

namespace {
// A picker item: the number after one blank, one more blank, the name's first 10 characters.
QString PickerItem(const TableEntry& e) {
  return common::SignPlaceText(e.number) + QStringLiteral(" ") + e.name.left(10);
}
}  // namespace

// Both tables are read again and listed in file order, so item i of Li2 or Li4 stands for
// categories_[i] or departments_[i], which pick_Click relies on.
void qvz11::loadPickers() {
  categories_ = LoadTable(s_.files, s_.st, Table::Categories);
  departments_ = LoadTable(s_.files, s_.st, Table::Departments);
  Li2.clear();
  Li4.clear();
  for (const TableEntry& e : categories_) Li2.addItem(PickerItem(e));
  for (const TableEntry& e : departments_) Li4.addItem(PickerItem(e));
}

// Both the record and all fifteen boxes are reset, so the card's fields and what it shows agree
// again before loadCard fills it or the next asset is typed in.
void qvz11::clearCard() {
  card_ = AssetRecord{};
  card_.assetCode = card_.assetName = card_.model = card_.unit = card_.notes = QStringLiteral("");
  for (ui::TextBox* box : {&Tx1, &Tx2, &Tx4, &Tx5, &Tx6, &Tx7, &Tx8, &Tx9, &Tx10, &Tx11, &Tx12, &Tx13, &Tx14, &Tx15, &Tx16})
    box->setText(QString());
}

// Add mode compares only with the codes saved in this run of the card. Change mode scans the list
// rows but skips the row on the card, so an asset keeps its own code: editing row 2 with its code
// unchanged finds no clash.
bool qvz11::codeTaken(const QString& code) const {
  if (addMode()) return std::find(addedCodes_.begin(), addedCodes_.end(), code) != addedCodes_.end();
  for (size_t r = 0; r < report_.rows.size(); ++r)
    if (static_cast<int>(r) != cardListRow_ && report_.rows[r].code == code) return true;
  return false;
}

void qvz11::Tx1_KeyDown(int& keyCode, int) {
  cardStatus_.clear();
  if (keyCode == ui::Key::Return) {
    if (ui::Control* next = enterTarget(Tx1)) next->SetFocus();
  }
}

// The code rule and the duplicate test.
void qvz11::Tx1_LostFocus() {
  // The box gets the code as FitAssetCode fitted it, so it shows exactly what is stored.
  cardStatus_.clear();
  card_.assetCode = FitAssetCode(Tx1.text());
  Tx1.setText(card_.assetCode);
  if (card_.assetCode.isEmpty()) return;
  // A duplicate is dropped from both the record and the box, and an1_Click then refuses to save
  // because the code is empty.
  if (codeTaken(card_.assetCode)) {
    card_.assetCode = QStringLiteral("");
    Tx1.setText(QString());
    cardStatus_.show(QStringLiteral("已有相同编码"));
  }
}

// Where Enter goes from a box (nullptr: nowhere). In add mode the category,
// method, department and status are chosen from their pick lists.
ui::Control* qvz11::enterTarget(ui::TextBox& box) {
  // Outside add mode Enter goes straight to Save, or nowhere while viewingPast() holds.
  if (!addMode()) return viewingPast() ? nullptr : &an1;
  if (&box == &Tx1) return &Tx2;
  if (&box == &Tx2) return &Tx4;
  // Tx5, Tx11, Tx14 and Tx15 are filled only from pick lists, so the chain passes over them. With
  // no categories loaded it goes from the model straight to the unit.
  if (&box == &Tx4) return categories_.empty() ? static_cast<ui::Control*>(&Tx6) : &Li2;
  if (&box == &Tx6) return &Tx7;
  if (&box == &Tx7) return &Tx8;
  if (&box == &Tx8) return &Tx9;
  if (&box == &Tx9) return &Tx10;
  if (&box == &Tx10) return &Li3;
  if (&box == &Tx12) return &Tx13;
  // With no departments the department list is skipped and the status list comes next.
  if (&box == &Tx13) return departments_.empty() ? &Li5 : &Li4;
  if (&box == &Tx16) return &an1;
  return nullptr;
}

void qvz11::cardBox_KeyDown(ui::TextBox& box, int& keyCode) {
  if (keyCode != ui::Key::Return) return;
  // Boxes filled from a pick list ignore Enter and leave the key untouched.
  if (&box == &Tx5 || &box == &Tx11 || &box == &Tx14 || &box == &Tx15) return;
  keyCode = 0;
  // A number its field cannot hold keeps the focus, and nothing is stored.
  if (refusesNumber(box)) return;
  // A date is read at once. A text ReadDate rejects is blanked by takeBox, and the early return
  // keeps the focus in the box.
  if (&box == &Tx8 || &box == &Tx9) {
    takeBox(box);
    if (box.text().isEmpty()) return;  // not a date: the focus stays
  }
  ui::Control* next = enterTarget(box);
  if (!next) return;
  // A pick list is opened with openPick, which sizes and shows it, rather than merely focused.
  if (auto* list = dynamic_cast<ui::ListBox*>(next)) openPick(*list);
  else next->SetFocus();
}

void qvz11::cardBox_GotFocus(ui::TextBox& box) {
  // A focus hint never hides a refusal the box just left showed.
  static const QString kDateHint = QStringLiteral("按日期格式输入:####-##-##");
  static const QString kRateHint = QStringLiteral("用小数表示,如0.05。");
  const QString shown = cardStatus_.text();
  // A hint replaces only an empty status or another hint, so an out-of-range or duplicate message
  // stays visible.
  const bool mayHint = shown.trimmed().isEmpty() || shown == kDateHint || shown == kRateHint;
  if (mayHint && (&box == &Tx8 || &box == &Tx9)) cardStatus_.show(kDateHint);
  if (mayHint && &box == &Tx13) cardStatus_.show(kRateHint);
  // In change mode the pick lists are not opened on focus. They open only from their drop buttons.
  if (!addMode()) return;
  if (&box == &Tx5) {
    if (categories_.empty()) Tx6.SetFocus();
    else openPick(Li2);
  }
  if (&box == &Tx11) openPick(Li3);
  if (&box == &Tx14 && !departments_.empty()) openPick(Li4);
  if (&box == &Tx15) openPick(Li5);
}

// Leaving a box stores its value in card_, the same as Enter does.
void qvz11::cardBox_LostFocus(ui::TextBox& box) { takeBox(box); }

// A number box whose number its field cannot hold keeps the focus and
// stores nothing.
bool qvz11::refusesNumber(ui::TextBox& box) {
  // Only the life is checked against the 16-bit range; the other numbers use the helper's default
  // range.
  if (&box == &Tx7) return ui::RefuseOutOfRange(box, cardStatus_, QStringLiteral("数量"));
  if (&box == &Tx10) return ui::RefuseOutOfRange(box, cardStatus_, QStringLiteral("固定资产原值"));
  if (&box == &Tx12)
    return ui::RefuseOutOfRange(box, cardStatus_, QStringLiteral("使用年限"), common::kInteger16Range);
  if (&box == &Tx13) return ui::RefuseOutOfRange(box, cardStatus_, QStringLiteral("净残值率"));
  return false;
}

void qvz11::takeBox(ui::TextBox& box) {
  // A refused number leaves the stored field as it was.
  if (refusesNumber(box)) return;
  const QString text = box.text();
  if (&box == &Tx2) card_.assetName = text.trimmed();
  else if (&box == &Tx4) card_.model = text.trimmed();
  else if (&box == &Tx6) card_.unit = text.trimmed();
  else if (&box == &Tx16) card_.notes = text.trimmed();
  else if (&box == &Tx7) card_.quantity = common::LeadingNumber(text);
  else if (&box == &Tx10) card_.originalValue = common::RoundCents(common::LeadingNumber(text));
  else if (&box == &Tx13) {
    card_.residualRate = common::LeadingNumber(text);
    // Clearing the status removes the rate hint once a rate is taken.
    cardStatus_.clear();
  } else if (&box == &Tx12) {
    // The life's field holds a 16-bit whole number (a longer life was refused
    // above; Int(32767.3 + 0.5) is the one that still does not fit).
    const double years = common::IntFloor(common::LeadingNumber(text) + 0.5);
    // The life is rounded to the nearest whole year: "12.6" becomes IntFloor(13.1), which is 13. A
    // value that still does not fit stores 0 and blanks the box, and an1_Click refuses a life of
    // 0.
    const auto life = common::TryInteger16(years);
    card_.usefulLifeYears = life ? *life : 0;
    box.setText(life ? QString::number(*life) : QString());
    if (!life) cardStatus_.show(common::OutOfRangeText(QStringLiteral("使用年限")));
  } else if (&box == &Tx8 || &box == &Tx9) {
    // One reference serves both date boxes: Tx8 sets the purchase date, Tx9 the start date.
    double& field = &box == &Tx8 ? card_.purchaseDate : card_.startDate;
    if (const auto date = common::ReadDate(text)) {
      field = *date;
      cardStatus_.clear();
    } else {
      // An unreadable date stores 0, and a start date of 0 blocks saving.
      field = 0;
      box.setText(QString());
    }
  }
}

void qvz11::openPick(ui::ListBox& list) {
  // An empty list is never opened, so Enter leaves the focus where it was.
  if (list.listCount() == 0) return;
  // The list is 6 pixels plus 20 per item, up to 8 items: 3 items give 66 pixels, and 12 items
  // give 166.
  list.setHeight(6 + 20 * std::min(list.listCount(), 8));
  list.setVisible(true);
  list.selectSilently(0);
  list.SetFocus();
}

void qvz11::pick_KeyDown(ui::ListBox& list, int& keyCode) {
  if (keyCode != ui::Key::Return) return;
  // Enter on a list counts as a click, and the key is swallowed.
  keyCode = 0;
  pick_Click(list);
}

void qvz11::pick_Click(ui::ListBox& list) {
  const int i = list.listIndex();
  // A click with no selection, or on a hidden list, stores nothing.
  if (i < 0 || !list.visible()) return;
  // The category and department picks are checked against the loaded tables before they are
  // indexed.
  if (&list == &Li2 && i < static_cast<int>(categories_.size())) {
    card_.categoryNumber = static_cast<int16_t>(categories_[static_cast<size_t>(i)].number);
    Tx5.setText(categories_[static_cast<size_t>(i)].name.trimmed());
  } else if (&list == &Li4 && i < static_cast<int>(departments_.size())) {
    card_.departmentNumber = static_cast<int16_t>(departments_[static_cast<size_t>(i)].number);
    Tx14.setText(departments_[static_cast<size_t>(i)].name.trimmed());
  } else if (&list == &Li3) {
    // Method and status store the 1-based position in their list, so 1 to 3 follow the list order.
    // A value of 0 means nothing was chosen, which an1_Click refuses.
    card_.depreciationMethod = static_cast<int16_t>(i + 1);
    Tx11.setText(list.list(i));
  } else if (&list == &Li5) {
    card_.usageStatus = static_cast<int16_t>(i + 1);
    Tx15.setText(list.list(i));
  } else if (&list == &Li6) {
    card_.unit = list.list(i);
    Tx6.setText(list.list(i));
  }
  afterPick(list);
}

void qvz11::afterPick(ui::ListBox& list) {
  // After a change-mode pick the focus goes to Save, unless a past period is shown.
  if (!addMode()) {
    if (!viewingPast()) an1.SetFocus();
    list.setVisible(false);
    return;
  }
  // Add mode carries on through the card: category to unit, unit to quantity, method to life,
  // department to the status list, status to notes. The focus moves before the list is hidden.
  if (&list == &Li2) Tx6.SetFocus();
  else if (&list == &Li6) Tx7.SetFocus();
  else if (&list == &Li3) Tx12.SetFocus();
  else if (&list == &Li4) openPick(Li5);
  else if (&list == &Li5) Tx16.SetFocus();
  list.setVisible(false);
}

void qvz11::pick_LostFocus(ui::ListBox& list) { list.setVisible(false); }

// kap: the asset of list row `row` on the card.
void qvz11::loadCard(int row) {
  // The row is 0-based in report_.rows. Only its record number is used, and the card is read again
  // from the asset file.
  cardListRow_ = row;
  cardRecordNumber_ = report_.rows[static_cast<size_t>(row)].recordNumber;
  const AssetRecord r = s_.files.read<AssetRecord>(FileAssets, cardRecordNumber_);
  clearCard();
  SetCardColumns(card_, r);
  card_.assetCode = r.assetCode.trimmed();
  card_.assetName = r.assetName.trimmed();
  card_.model = r.model.trimmed();
  card_.unit = r.unit.trimmed();
  card_.notes = r.notes.trimmed();
  Tx1.setText(card_.assetCode);
  Tx2.setText(card_.assetName);
  Tx4.setText(card_.model);
  Tx6.setText(card_.unit);
  Tx16.setText(card_.notes);
  Tx7.setText(common::PlainNumberText(r.quantity));
  Tx10.setText(common::PlainNumberText(r.originalValue));
  Tx13.setText(common::PlainNumberText(r.residualRate));
  Tx12.setText(QString::number(r.usefulLifeYears));
  Tx8.setText(common::ShortDateText(r.purchaseDate));
  Tx9.setText(common::ShortDateText(r.startDate));
  // Category and department names come from the tables loaded by loadPickers.
  Tx5.setText(NameLookup(categories_).nameOf(r.categoryNumber).trimmed());
  Tx14.setText(NameLookup(departments_).nameOf(r.departmentNumber).trimmed());
  Tx11.setText(MethodName(r.depreciationMethod));
  Tx15.setText(StatusName(r.usageStatus));
}

void qvz11::an1_Click() {
  cardStatus_.clear();
  // Required fields are the code, the start date, a cost that is not zero to the cent, the method,
  // the life and the status. The name and the purchase date may stay empty.
  if (card_.assetCode.isEmpty() || card_.startDate == 0 || common::IsZeroCents(card_.originalValue) ||
      card_.depreciationMethod == 0 || card_.usefulLifeYears == 0 || card_.usageStatus == 0) {
    cardStatus_.show(QStringLiteral("编码不能为空或缺少项目"));
    return;
  }
  if (addMode()) {
    // A full month stores nothing, and the card keeps what was typed.
    if (AddAsset(s_.files, s_.st, card_) == AddResult::Full) {
      cardStatus_.show(QStringLiteral("本月固定资产已有 %1 项，不能再增加").arg(kMaxAssets));
      return;
    }
    assetsChanged_ = true;
    // The saved code is remembered for the duplicate test, and the card is cleared for the next
    // asset.
    addedCodes_.push_back(card_.assetCode);
    clearCard();
    Tx1.SetFocus();
    return;
  }
  if (!s_.dialogs.confirm(QStringLiteral("是否保存修改？"), QStringLiteral("固定资产卡片"), ui::MsgButtons::YesNo, 1))
    return;
  // After a confirmed change the list row and totals are brought up to date before the list is
  // shown again.
  ChangeAsset(s_.files, cardRecordNumber_, card_);
  assetsChanged_ = true;
  refreshListRow();
  showCard(false);
}

// The list row of the asset on the card, computed again; the totals follow.
void qvz11::refreshListRow() {
  // The old row's amounts leave the totals, the row is computed again from the stored record, and
  // the new amounts are added. A value changed from 1000 to 1200 turns a total of 5000 into 4000
  // and then 5200.
  AssetRow& row = report_.rows[static_cast<size_t>(cardListRow_)];
  report_.totalValue -= row.value;
  report_.totalAccumulated -= row.accumulated;
  report_.totalMonthOrNet -= row.monthOrNet;
  const LoadedAsset a{cardRecordNumber_, s_.files.read<AssetRecord>(FileAssets, cardRecordNumber_)};
  row = AssetListRow(a, NameLookup(categories_), NameLookup(departments_), {s_.st.assetYear, s_.st.assetMonth});
  report_.totalValue += row.value;
  report_.totalAccumulated += row.accumulated;
  report_.totalMonthOrNet += row.monthOrNet;
}

void qvz11::an2_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要删除吗？"), QStringLiteral("固定资产卡片"), ui::MsgButtons::YesNo, 2))
    return;
  DeleteAsset(s_.files, cardRecordNumber_);
  assetsChanged_ = true;
  // The totals lose the deleted row before it is erased. Later rows move up one index.
  const AssetRow& row = report_.rows[static_cast<size_t>(cardListRow_)];
  report_.totalValue -= row.value;
  report_.totalAccumulated -= row.accumulated;
  report_.totalMonthOrNet -= row.monthOrNet;
  report_.rows.erase(report_.rows.begin() + cardListRow_);
  cardStatus_.clear();
  showCard(false);
}

// From the card back to the list (change mode), or the card over the list.
void qvz11::showCard(bool show) {
  if (show) {
    Fm33.setVisible(false);
    fm1.setVisible(true);
    Tx1.SetFocus();
    return;
  }
  clearCard();
  fm1.setVisible(false);
  Fm33.setVisible(true);
  // The grid's row count is set again, since a delete shortens the list. Then the list starts
  // again from its first page.
  grid_.setRowCount(static_cast<int>(report_.rows.size()));
  grid_.scrollToTop();
  firstPage(ZeroForm::Show);
  showTotals();
  an5.SetFocus();
}

void qvz11::an4_Click() {
  cardStatus_.clear();
  clearCard();
  // In change mode, refreshing drops the edits and goes back to the list.
  if (addMode()) Tx1.SetFocus();
  else showCard(false);
}

void qvz11::an3_Click() {
  cardStatus_.clear();
  clearCard();
  if (!addMode()) {
    showCard(false);
    return;
  }
  an4.setVisible(false);
  Li2.clear();
  Li4.clear();
  // The file is compacted only if something was saved or deleted, and the flag is cleared.
  if (assetsChanged_) CompactAssets(s_.files, s_.st);
  assetsChanged_ = false;
  // The remembered codes are dropped through the callback passed to ReturnToMainForm.
  ui::ReturnToMainForm(*this, &fm1, [this] { addedCodes_.clear(); });
}

}  // namespace vz::assets
