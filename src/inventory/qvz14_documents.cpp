// The documents panel fm5 with the month's document list Fm6 (menu 631):
// set-up, the header boxes (kind, month, day, number, handler, department,
// remark), opening a stored document, and 保 存, 刷 新, 删 除, 退 出.
//
// Focus moves that lead the entry on (number -> handler -> department ->
// the grid) are made when Enter leaves a box; a box left by a click takes
// its value and the focus goes where the user clicked.

#include "inventory/qvz14.h"

#include "common/Numbers.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/TextToWrite.h"

#include <algorithm>

namespace vz::inventory {

using namespace store;

namespace {
QString Text(const char16_t* t) { return QString::fromUtf16(t); }
// A typed whole number as the header boxes read it (halves to even); 0 when
// it is no number or beyond what a 16-bit field holds.
int ReadWhole(const QString& text) {
  // An empty result from TryInteger16 becomes 0. That is outside the day range 1..31, so a day box
  // holding no number is emptied.
  const auto n = common::TryInteger16(common::LeadingNumber(text));
  return n ? *n : 0;
}
}  // namespace

// ---- set-up ----

void qvz14::openDocuments() {
  // Opening always starts a new document: no correction is in progress, no compaction is owed, the
  // month is the stock month, and line entry has not begun (lineNextIndex_ 0, header step).
  const SharedState& st = s_.st;
  fm5.setVisible(true);
  Fm6.setVisible(true);
  docCorrecting_ = false;
  docCompactionDue_ = false;
  wh9.setCaption(QString::number(st.invYear));
  wh10.setText(QString::number(st.invMonth));
  wa15.setCaption(st.companyName);
  docMonth_ = st.invMonth;
  lineNextIndex_ = 0;
  docEntryStep_ = kStepHeader;

  // Each picker lists its departments in the vector's order. A list index is therefore also an
  // index into issueDepts_ or salesDepts_, which takeDepartment relies on.
  issueDepts_ = groups_.load(GroupKind::IssueDepartments);
  salesDepts_ = groups_.load(GroupKind::SalesDepartments);
  Li4.clear();
  for (const GroupEntry& d : issueDepts_) Li4.addItem(d.name.left(6));
  Li3.clear();
  for (const GroupEntry& d : salesDepts_) Li3.addItem(d.name.left(6));

  // Li8 and pickRows_ are filled in the same order, and pickIndex_ maps each trimmed code to that
  // shared position.
  pickRows_ = book_.catalogueRows();
  pickIndex_.clear();
  pickIndex_.reserve(pickRows_.size());
  Li8.clear();
  for (size_t k = 0; k < pickRows_.size(); ++k) {
    const CatalogueRow& row = pickRows_[k];
    const QString code = row.code.trimmed();
    QString item;
    // The 8 covers at most six characters of the name plus the two separating spaces.
    item.reserve(code.size() + 8 + row.spec.size());
    item += code;
    item += u' ';
    item += QStringView(row.name).left(6);
    item += u' ';
    item += row.spec;
    Li8.addItem(item);
    pickIndex_.emplace(code, static_cast<int>(k));
  }

  // Li7 mirrors docList_ row for row. Li7_Click reads docList_ at the list's index, and 删 除 erases
  // that same index from both.
  docList_ = book_.documentList();
  refillDocumentList();
  clearLines();
  drawLines();
  showTotals();
  wh1.SetFocus();
}

void qvz14::refillDocumentList() {
  // Rebuilding from docList_ keeps Li7's positions in step with docList_ after a correction
  // changes a number.
  Li7.clear();
  for (const auto& d : docList_) Li7.addItem(d.number.trimmed());
}

void qvz14::closeDocuments() {
  Li7.clear();
  Li8.clear();
  Li3.clear();
  Li4.clear();
  docList_.clear();
  pickRows_.clear();
  // Frees the catalogue's storage as well as its rows; openDocuments loads it again.
  pickRows_.shrink_to_fit();
  pickIndex_.clear();
  issueDepts_.clear();
  salesDepts_.clear();
  clearLines();
  clearHeader();
  docStatus_.clear();
  // Li7 is only emptied here. It goes out of sight with Fm6, which ah4_Click hides.
  for (ui::ListBox* l : {&Li2, &Li3, &Li4, &Li8}) l->setVisible(false);
}

// ---- kind ----

bool qvz14::kindChoosable() const { return !docCorrecting_ && docEntryStep_ == kStepHeader; }

// The kind can be chosen only while the header is being entered. Once takeNumber has begun line
// entry, or a stored document is open, the kind is fixed.
void qvz14::wh1_Click() {
  if (!kindChoosable()) return;
  Li2.setVisible(true);
  Li2.SetFocus();
}

void qvz14::ww1_Click() { wh1_Click(); }

// keyCode is set to 0 so the Enter goes no further. With a kind already chosen, Enter moves on to
// the day box and passes over the month; otherwise it opens the kind list.
void qvz14::wh1_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  if (!kindChoosable()) return;
  if (docKind_ != 0) {
    wh3.SetFocus();
    return;
  }
  Li2.setVisible(true);
  Li2.SetFocus();
}

void qvz14::Li2_Click() {
  if (kindChoosable()) chooseKind();
}

void qvz14::Li2_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  if (kindChoosable()) chooseKind();
}

void qvz14::Li2_LostFocus() { Li2.setVisible(false); }

void qvz14::hideDepartment() {
  wa12.setVisible(false);
  wh6.setVisible(false);
  ww2.setVisible(false);
}

void qvz14::applyKindCaptions(int kind, bool opened) {
  // Every kind-dependent caption and the status are cleared first, so kind 0 leaves the panel
  // blank with the department row hidden.
  for (ui::Label* l : {&wa11, &wa36, &wa37, &wa38, &wa14, &WA18, &wa19, &wa30}) l->setCaption(QString());
  docStatus_.clear();
  hideDepartment();
  if (!IsDocumentKind(kind)) return;
  const KindInfo& k = Kind(kind);
  wa36.setCaption(Text(k.title));
  wa37.setCaption(Text(k.rule));
  wa38.setCaption(Text(k.rule));
  WA18.setCaption(Text(k.qtyHead));
  wa11.setCaption(Text(k.priceHead));
  wa14.setCaption(Text(k.extraHead));
  wa19.setCaption(Text(k.vatHead));
  wa30.setCaption(Text(k.note));
  // An opened document of kind 3 shows no hint; every other case does.
  if (!(opened && kind == 3)) docStatus_.show(Text(k.hint));
  // The department row shows only if the kind uses a department list and that list has entries.
  // For example, a kind using the sales list with no sales departments loaded keeps the row
  // hidden.
  const bool hasList = (k.dept == DeptList::Sales && !salesDepts_.empty()) ||
                       (k.dept == DeptList::Issue && !issueDepts_.empty());
  if (hasList) {
    // An opened requisition or material return reads "领料单位".
    wa12.setCaption(opened && k.dept == DeptList::Issue ? QStringLiteral("领料单位") : Text(k.deptCaption));
    wa12.setVisible(true);
    wh6.setVisible(true);
    ww2.setVisible(true);
  }
}

void qvz14::chooseKind() {
  // Kinds are 1-based: the list's first row (index 0) is kind 1. With nothing highlighted (index
  // -1), only the captions are cleared and docKind_ keeps its value.
  const int h = Li2.listIndex();
  // The department is dropped because the list it comes from depends on the kind.
  docDepartment_ = 0;
  if (h >= 0) {
    docKind_ = h + 1;
    wh1.setText(Li2.list(h));
    wh6.setText(QString());
    applyKindCaptions(docKind_, false);
  } else {
    applyKindCaptions(0, false);
  }
  wh3.SetFocus();  // the month box is passed over
  Li2.setVisible(false);
}

// ---- date ----

void qvz14::wh10_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  wh3.SetFocus();
}

void qvz14::wh10_LostFocus() {
  // Only the stock month or the month before it is kept. With stock month 5, "4" and "5" stay,
  // while "3", "6" or an empty box fall back to 5. The box is rewritten from the number, so "04"
  // shows as "4".
  const int m = ReadWhole(wh10.text());
  const int stockMonth = s_.st.invMonth;
  if (m < stockMonth - 1 || m > stockMonth || wh10.text().trimmed().isEmpty()) {
    docMonth_ = stockMonth;
    wh10.setText(QString::number(stockMonth));
  } else {
    docMonth_ = m;
    wh10.setText(QString::number(m));
  }
}

void qvz14::wh3_KeyDown(int& keyCode, int) {
  docStatus_.clear();
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  wh4.SetFocus();
}

void qvz14::wh3_LostFocus() {
  // Only the range 1..31 is checked. An out-of-range or unreadable day empties the box and sets
  // docDay_ to 0, which takeNumber and 保 存 both refuse.
  const int d = ReadWhole(wh3.text());
  if (d < 1 || d > 31) {
    wh3.setText(QString());
    docDay_ = 0;
    return;
  }
  docDay_ = d;
  if (!docCorrecting_) docStatus_.clear();
}

// ---- number ----

qvz14::NumberOutcome qvz14::takeNumber() {
  // The checks run in the order kind, day, number, so a missing kind is reported before a missing
  // day.
  docStatus_.clear();
  docNumber_ = DocumentNumberField(wh4.text());
  // The box is rewritten with the trimmed stored form only when its text differs from it.
  if (wh4.text() != docNumber_.trimmed()) wh4.setText(docNumber_.trimmed());
  if (docKind_ == 0) {
    docStatus_.show(QStringLiteral("未确定单据类别"));
    return NumberOutcome::NoKind;
  }
  if (docDay_ == 0) {
    docStatus_.show(QStringLiteral("未输入日期"));
    return NumberOutcome::NoDay;
  }
  // An empty number is accepted but does not begin line entry; 保 存 refuses it later.
  if (docNumber_.isEmpty()) return NumberOutcome::Taken;
  for (size_t i = 0; i < docList_.size(); ++i) {
    // The document being corrected is skipped, so keeping its own number does not count as a
    // duplicate.
    if (docCorrecting_ && static_cast<int>(i) == docListIndex_) continue;
    if (docList_[i].number != docNumber_) continue;
    docStatus_.show(QStringLiteral("已有此单据号"));
    // On a duplicate, a correction gets its original number back, while a new document's number is
    // emptied.
    if (docCorrecting_) {
      docNumber_ = docOriginalNumber_;
      wh4.setText(docNumber_.trimmed());
    } else {
      docNumber_.clear();
      wh4.setText(QString());
    }
    return NumberOutcome::Refused;
  }
  if (!docCorrecting_ && lineNextIndex_ == 0) {
    // Line entry begins.
    lineNextIndex_ = 1;
    docEntryStep_ = kStepCode;
    lineGrid().setRowCount(0);
    lineGrid().scrollToTop();
    drawLines();
  }
  return NumberOutcome::Taken;
}

void qvz14::wh4_KeyDown(int& keyCode, int) {
  docStatus_.clear();
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  const NumberOutcome outcome = takeNumber();
  // While correcting, Enter always goes to 保 存, whatever the outcome.
  if (docCorrecting_) {
    ah1.SetFocus();
    return;
  }
  switch (outcome) {
    case NumberOutcome::NoKind: wh1.SetFocus(); break;
    case NumberOutcome::NoDay: wh3.SetFocus(); break;
    case NumberOutcome::Refused: break;  // stays in the number box
    case NumberOutcome::Taken: wh5.SetFocus(); break;
  }
}

void qvz14::wh4_LostFocus() { takeNumber(); }

// ---- handler ----

void qvz14::wh5_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  docHandler_ = wh5.text().trimmed();
  // While correcting, Enter goes to 保 存. For a new document whose number has not yet begun line
  // entry, Enter returns to the number box.
  if (docCorrecting_) {
    ah1.SetFocus();
    return;
  }
  if (docEntryStep_ != kStepCode) {
    wh4.SetFocus();
    return;
  }
  handOverFromHandler();
}

void qvz14::wh5_LostFocus() { docHandler_ = wh5.text().trimmed(); }

void qvz14::handOverFromHandler() {
  const DeptList dept = IsDocumentKind(docKind_) ? Kind(docKind_).dept : DeptList::None;
  const bool hasList = (dept == DeptList::Sales && !salesDepts_.empty()) ||
                       (dept == DeptList::Issue && !issueDepts_.empty());
  if (hasList) {
    // A department already chosen sends the focus to its box, and none chosen opens the picker. A
    // kind without a usable list goes straight to the grid.
    if (docDepartment_ != 0) wh6.SetFocus();
    else showDepartmentPicker();
    return;
  }
  focusDueCell();
}

// ---- department ----

void qvz14::showDepartmentPicker() {
  const DeptList dept = IsDocumentKind(docKind_) ? Kind(docKind_).dept : DeptList::None;
  ui::ListBox* list = nullptr;
  // Li3 holds the sales departments and Li4 the issue departments; an empty or unused list shows
  // no picker.
  if (dept == DeptList::Sales && !salesDepts_.empty()) list = &Li3;
  if (dept == DeptList::Issue && !issueDepts_.empty()) list = &Li4;
  if (!list) return;
  list->setVisible(true);
  list->SetFocus();
}

void qvz14::wh6_Click() {
  // A click empties the department first, so it must be picked again.
  docDepartment_ = 0;
  wh6.setText(QString());
  showDepartmentPicker();
}

void qvz14::ww2_Click() { wh6_Click(); }

// The box is locked: any key empties the department, Enter opens the picker.
void qvz14::wh6_KeyDown(int& keyCode, int) {
  // Tab and Shift pass without touching the department, so the focus can still leave the box.
  if (keyCode == ui::Key::Tab || keyCode == ui::Key::Shift) return;
  docDepartment_ = 0;
  wh6.setText(QString());
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  showDepartmentPicker();
}

// A click takes the highlighted department; Enter (take = false) only hides
// the picker and hands over: the highlight may still stand on the department
// of an earlier document, which Enter must not carry into this one.
void qvz14::takeDepartment(ui::ListBox& list, const std::vector<GroupEntry>& depts, bool take) {
  const int h = list.listIndex();
  // h is checked against the vector, so an unhighlighted list (h = -1) takes nothing.
  if (take && h >= 0 && h < static_cast<int>(depts.size())) {
    docDepartment_ = depts[static_cast<size_t>(h)].number;
    wh6.setText(depts[static_cast<size_t>(h)].name.trimmed());
  }
  // During a new document's line entry, the focus moves on to the grid; otherwise it returns to
  // the department box. The picker is hidden only after the focus has moved.
  if (!docCorrecting_ && docEntryStep_ == kStepCode) focusDueCell();
  else wh6.SetFocus();
  list.setVisible(false);
}

void qvz14::Li3_Click() { takeDepartment(Li3, salesDepts_, true); }
void qvz14::Li4_Click() { takeDepartment(Li4, issueDepts_, true); }

void qvz14::Li3_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  takeDepartment(Li3, salesDepts_, false);
}

void qvz14::Li4_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  takeDepartment(Li4, issueDepts_, false);
}

void qvz14::Li3_LostFocus() { Li3.setVisible(false); }
void qvz14::Li4_LostFocus() { Li4.setVisible(false); }

// ---- remark ----

void qvz14::wh7_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  // The remark itself is stored by wh7_LostFocus when the focus leaves.
  ah1.SetFocus();
}

void qvz14::wh7_LostFocus() { docRemark_ = wh7.text().trimmed(); }

// ---- clearing ----

void qvz14::clearHeader() {
  // The month box wh10 and docMonth_ are not cleared, so the month carries over to the next
  // document.
  for (ui::TextBox* b : {&wh1, &wh3, &wh4, &wh5, &wh6, &wh7}) b->setText(QString());
  docKind_ = 0;
  docDay_ = 0;
  docHandler_.clear();
  docDepartment_ = 0;
  docRemark_.clear();
  docNumber_.clear();
  // wa17, wa29 and wa10 form the grid's totals row, under the extra, VAT and total columns.
  for (ui::Label* l : {&wa11, &wa36, &wa37, &wa38, &wa10, &wa17, &wa29}) l->setCaption(QString());
  hideDepartment();  // no kind, no department
}

// ---- opening a stored document ----

void qvz14::Li7_Click() {
  const int i = Li7.listIndex();
  // An index of -1, or one past docList_'s end, opens nothing.
  if (i < 0 || i >= static_cast<int>(docList_.size())) return;
  docNumber_ = docList_[static_cast<size_t>(i)].number;
  // The original number lets takeNumber restore it if the user types a duplicate.
  docOriginalNumber_ = docNumber_;
  // Correcting mode locks the kind and sends Enter in the number and handler boxes to 保 存.
  docCorrecting_ = true;
  docFirstRecord_ = docList_[static_cast<size_t>(i)].firstRecord;
  docListIndex_ = i;
  openStoredDocument();
}

void qvz14::Li7_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  Li7_Click();
}

void qvz14::openStoredDocument() {
  // Kind 0 clears the previous document's captions and hides its department row before the records
  // are read.
  applyKindCaptions(0, true);
  clearLines();
  for (ui::TextBox* b : {&wh1, &wh3, &wh4, &wh5, &wh6, &wh7}) b->setText(QString());
  docKind_ = 0;
  docDay_ = 0;
  docHandler_.clear();
  docDepartment_ = 0;
  docRemark_.clear();

  const int stockMonth = s_.st.invMonth;
  int i = 0;
  InventoryDocumentLine rec;
  // A document's records are read consecutively from its first record. Reading stops at the first
  // record with another number, or after the last line. Every record repeats the header, so the
  // header fields end up holding the last record's values.
  for (int r = std::max(1, docFirstRecord_), n = book_.lineCount(); r <= n; ++r) {
    s_.files.read(FileInventoryDocuments, r, rec);
    if (rec.documentNumber != docNumber_) break;
    docKind_ = rec.documentKind;
    // A stored month of 0 reads as the stock month.
    docMonth_ = rec.documentMonth == 0 ? stockMonth : rec.documentMonth;
    docDay_ = rec.documentDay;
    docHandler_ = rec.handler.trimmed();
    docDepartment_ = rec.departmentNumber;
    docRemark_ = rec.remark.trimmed();
    ++i;
    DocLine& l = lineAt(i);
    l.code = rec.itemCode;
    l.quantity = rec.quantity;
    l.vat = rec.vatOrDifference;
    l.price = rec.unitPrice;
    l.extra = rec.extraAmount;
    l.total = OpenedLineTotal(l.quantity, l.price, l.extra, l.vat);
    // Name, spec and unit come from the catalogue; a code that is not found sets none of them.
    const int k = catalogueIndexOf(rec.itemCode.trimmed());
    if (k >= 0) {
      const CatalogueRow& row = pickRows_[static_cast<size_t>(k)];
      l.name = row.name;
      l.spec = row.spec;
      l.unit = row.unit.trimmed();
    }
    // lineRecords_ grows as needed so that entry i-1 holds the record number of line i. 保 存 and 删
    // 除 use these numbers to find the stored records.
    if (static_cast<int>(lineRecords_.size()) < i) lineRecords_.resize(static_cast<size_t>(i));
    lineRecords_[static_cast<size_t>(i) - 1] = r;
  }
  // With three records read, the next line is 4; with none read, it is 1.
  lineNextIndex_ = i + 1;

  applyKindCaptions(docKind_, true);
  wh1.setText(IsDocumentKind(docKind_) ? Text(Kind(docKind_).name) : QString());
  wh10.setText(QString::number(docMonth_));
  wh3.setText(docDay_ ? QString::number(docDay_) : QString());
  wh4.setText(docNumber_.trimmed());
  wh5.setText(docHandler_);
  const std::vector<GroupEntry>* depts = nullptr;
  // wh6 is visible only when applyKindCaptions showed the department row. A department number
  // missing from the list leaves the box empty.
  if (IsDocumentKind(docKind_) && wh6.visible())
    depts = Kind(docKind_).dept == DeptList::Sales ? &salesDepts_ : &issueDepts_;
  if (depts)
    for (const GroupEntry& d : *depts)
      if (d.number == docDepartment_) {
        wh6.setText(d.name.trimmed());
        break;
      }
  wh7.setText(docRemark_);
  lineGrid().setRowCount(docLines());
  lineGrid().scrollToTop();
  drawLines();
  showTotals();
}

// ---- buttons ----

std::vector<InventoryDocumentLine> qvz14::linesToStore() const {
  std::vector<InventoryDocumentLine> out;
  // Lines with a blank code are skipped, so empty grid rows are never stored.
  for (int L = 1; L <= docLines(); ++L) {
    const DocLine& l = lines_[static_cast<size_t>(L) - 1];
    if (l.code.trimmed().isEmpty()) continue;
    InventoryDocumentLine rec;
    // Every record carries the whole header, narrowed to 16-bit fields.
    rec.documentKind = static_cast<int16_t>(docKind_);
    rec.documentMonth = static_cast<int16_t>(docMonth_);
    rec.documentDay = static_cast<int16_t>(docDay_);
    rec.documentNumber = store::TextToWrite(docNumber_);
    rec.handler = store::TextToWrite(docHandler_);
    rec.departmentNumber = static_cast<int16_t>(docDepartment_);
    rec.remark = store::TextToWrite(docRemark_);
    rec.itemCode = store::TextToWrite(l.code);
    rec.quantity = l.quantity;
    rec.vatOrDifference = l.vat;
    rec.unitPrice = l.price;
    rec.extraAmount = l.extra;
    out.push_back(rec);
  }
  return out;
}

void qvz14::ah1_Click() {
  // With invViewingPast at -1, nothing is saved.
  if (s_.st.invViewingPast == -1) return;
  if (!docCorrecting_) {
    if (docKind_ == 0) {
      docStatus_.show(QStringLiteral("未确定单据类别."));
      return;
    }
    if (docDay_ < 1 || docDay_ > 31) {
      wh3.SetFocus();
      docStatus_.show(QStringLiteral("未输入日期！"));
      return;
    }
    if (docNumber_.trimmed().isEmpty()) {
      docStatus_.show(QStringLiteral("未输入单据号."));
      wh4.SetFocus();
      return;
    }
    const auto lines = linesToStore();
    // The room check counts only the lines that will actually be stored, and runs before anything
    // is written.
    if (!book_.documentRoomFor(static_cast<int>(lines.size()))) {
      docStatus_.show(QStringLiteral("本月单据行已满（最多20000行），不能保存。"));
      return;
    }
    // A document with no coded lines is neither stored nor listed, but the entry is still cleared.
    if (!lines.empty()) {
      // appendLines returns the first record number, which openStoredDocument later starts reading
      // from. docList_ and Li7 grow together.
      const int first = book_.appendLines(lines);
      docList_.push_back({docNumber_, first});
      Li7.addItem(docNumber_.trimmed());
    }
    // The kind, day and handler stay for the next document. Number, remark and department are
    // cleared, and entry returns to the header step.
    clearLines();
    docNumber_.clear();
    docRemark_.clear();
    wh4.setText(QString());
    wh6.setText(QString());
    wh7.setText(QString());
    docEntryStep_ = kStepHeader;
    lineNextIndex_ = 0;
    docDepartment_ = 0;
    drawLines();
    showTotals();
    wh1.SetFocus();
    return;
  }

  // A correction asks for confirmation first, then checks the day and the number; the kind is
  // fixed and is not checked.
  if (!s_.dialogs.confirm(QStringLiteral("是否保存修改？"), QStringLiteral("存货单据"))) return;
  if (docDay_ < 1 || docDay_ > 31) {
    wh3.SetFocus();
    docStatus_.show(QStringLiteral("未输入日期！"));
    return;
  }
  if (docNumber_.trimmed().isEmpty()) {
    docStatus_.show(QStringLiteral("未输入单据号."));
    wh4.SetFocus();
    return;
  }
  std::vector<int> records;
  // Zero entries are left out, as are lines beyond the end of lineRecords_.
  for (int L = 1; L <= docLines() && L <= static_cast<int>(lineRecords_.size()); ++L)
    if (lineRecords_[static_cast<size_t>(L) - 1] != 0) records.push_back(lineRecords_[static_cast<size_t>(L) - 1]);
  // A rewrite that returns true leaves compaction owed for 退 出.
  if (book_.rewriteLines(records, linesToStore())) docCompactionDue_ = true;
  // docListIndex_ still points at the corrected document, so its entry takes the new number before
  // Li7 is rebuilt.
  docList_[static_cast<size_t>(docListIndex_)].number = docNumber_;
  refillDocumentList();
  clearLines();
  clearHeader();
  applyKindCaptions(0, false);
  docCorrecting_ = false;
  lineNextIndex_ = 0;
  drawLines();
  showTotals();
}

void qvz14::ah2_Click() {
  // 刷 新 discards the entry without touching the store and returns to a new document.
  clearLines();
  clearHeader();
  applyKindCaptions(0, false);
  docCorrecting_ = false;
  docEntryStep_ = kStepHeader;
  lineNextIndex_ = 0;
  drawLines();
  showTotals();
  wh1.SetFocus();
}

void qvz14::ah3_Click() {
  if (s_.st.invViewingPast == -1) return;
  // Outside a correction there is nothing to delete, so only the focus moves.
  if (!docCorrecting_) {
    wh1.SetFocus();
    return;
  }
  if (!s_.dialogs.confirm(QStringLiteral("确实要删除吗？"), QStringLiteral("存货单据"), ui::MsgButtons::YesNo, 2)) {
    wh1.SetFocus();
    return;
  }
  std::vector<int> records;
  for (int L = 1; L <= docLines() && L <= static_cast<int>(lineRecords_.size()); ++L)
    if (lineRecords_[static_cast<size_t>(L) - 1] != 0) records.push_back(lineRecords_[static_cast<size_t>(L) - 1]);
  book_.deleteLines(records);
  // Deleting always leaves compaction owed.
  docCompactionDue_ = true;
  // The entry is erased at the same index from docList_ and Li7, keeping the two aligned.
  if (docListIndex_ >= 0 && docListIndex_ < static_cast<int>(docList_.size())) {
    docList_.erase(docList_.begin() + docListIndex_);
    Li7.removeItem(docListIndex_);
  }
  clearLines();
  clearHeader();
  applyKindCaptions(0, false);
  docCorrecting_ = false;
  lineNextIndex_ = 0;
  drawLines();
  showTotals();
  wh1.SetFocus();
}

void qvz14::ah4_Click() {
  // Compaction runs at most once on leaving, and only after a correction or deletion has asked for
  // it.
  if (docCompactionDue_) book_.compactDocuments();
  docCompactionDue_ = false;
  // Closing the panel and hiding Fm6 are passed to ReturnToMainForm as its callback.
  ui::ReturnToMainForm(*this, &fm5, [this] {
    closeDocuments();
    Fm6.setVisible(false);
  });
}

}  // namespace vz::inventory
