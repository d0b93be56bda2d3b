// Panel fm2: the stock categories (611), issuing departments (612) and sales
// departments (613) of CHB. An entry is added from the boxes (a department
// when its name box is left, a category when its last-code box is left) and
// deleted by choosing its line. Adding or deleting a category makes
// processing due (the flag is raised before CHB is written, so a stop in
// between leaves at worst a needless request to process); a department does
// not, since its sums move with it.

#include "inventory/qvz14.h"

#include "session/Session.h"
#include "store/MenuCodes.h"

#include <algorithm>

namespace vz::inventory {

using namespace store;

void qvz14::openList() {
  const Mode& m = mode();
  const bool categories = m.kind == GroupKind::Categories;
  fm2.setVisible(true);
  fm2Title.setCaption(QString::fromUtf16(m.title));
  bq8.setCaption(QString::fromUtf16(m.numberHead));
  bq9.setCaption(QString::fromUtf16(m.nameHead));
  bq10.setCaption(categories ? QStringLiteral("起始存货编码") : QString());
  bq11.setCaption(categories ? QStringLiteral("结止存货编码") : QString());
  bq3.setCaption(QString::fromUtf16(m.range));
  Te3.setVisible(categories);
  Te4.setVisible(categories);
  groupList_ = groups_.load(m.kind);
  showList();
  Te1.SetFocus();
}

void qvz14::showList() {
  const GroupKind kind = listKind();
  Li1.clear();
  for (const GroupEntry& e : groupList_) Li1.addItem(GroupLine(kind, e));
}

void qvz14::clearListEntry() {
  listEntryNumber_ = 0;
  listEntryName_.clear();
  listEntryFirstCode_.clear();
  listEntryLastCode_.clear();
  for (ui::TextBox* t : {&Te1, &Te2, &Te3, &Te4}) t->setText(QString());
}

// Any key in the number and name boxes clears the status line; Enter moves
// on (a department's name back to its number; a category's last code clears
// the status line on its way back to the number).
void qvz14::Te1_KeyDown(int& keyCode, int) {
  listStatus_.clear();
  if (listEnter_.key(Te1, keyCode)) keyCode = 0;
}

void qvz14::Te2_KeyDown(int& keyCode, int) {
  listStatus_.clear();
  if (listEnter_.key(Te2, keyCode)) keyCode = 0;
}

void qvz14::Te3_KeyDown(int& keyCode, int) {
  if (listEnter_.key(Te3, keyCode)) keyCode = 0;
}

void qvz14::Te4_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  listStatus_.clear();
  if (listEnter_.key(Te4, keyCode)) keyCode = 0;
}

void qvz14::Te1_LostFocus() {
  const GroupKind kind = listKind();
  const int n = ReadGroupNumber(Te1.text(), MaxGroupNumber(kind));
  listEntryNumber_ = 0;
  if (n == 0) {
    Te1.setText(QString());
    return;
  }
  const bool taken = std::any_of(groupList_.begin(), groupList_.end(),
                                 [n](const GroupEntry& e) { return e.number == n; });
  if (taken) {
    Te1.setText(QString());
    listStatus_.say(QString::fromUtf16(mode().repeated));
    if (kind == GroupKind::Categories) Te1.SetFocus();  // a department goes on
    return;
  }
  listEntryNumber_ = n;
}

void qvz14::Te2_LostFocus() {
  listEntryName_ = Te2.text().trimmed();
  if (listKind() != GroupKind::Categories) addDepartment();
}

void qvz14::Te3_LostFocus() { listEntryFirstCode_ = Te3.text().trimmed(); }

void qvz14::Te4_LostFocus() {
  listEntryLastCode_ = Te4.text().trimmed();
  addCategory();
}

void qvz14::addDepartment() {
  const GroupKind kind = listKind();
  if (listEntryName_.isEmpty() || listEntryNumber_ == 0) {
    listStatus_.say(QString::fromUtf16(mode().missing));
    return;
  }
  GroupEntry e;
  e.number = listEntryNumber_;
  e.name = listEntryName_;
  groupList_.push_back(e);
  listEntryNumber_ = 0;
  listEntryName_.clear();
  Te1.setText(QString());
  Te2.setText(QString());
  SortDepartments(groupList_);
  groups_.save(kind, groupList_);
  groupList_ = groups_.load(kind);
  showList();
}

void qvz14::addCategory() {
  // Both codes are cut to their 8-byte fields first, so that the range
  // checked is the range stored.
  const QString first = CategoryCodeField(listEntryFirstCode_);
  QString last = CategoryCodeField(listEntryLastCode_);
  if (!last.isEmpty() && !first.isEmpty() && QString::compare(last, first, Qt::CaseSensitive) < 0) {
    last.clear();
    listEntryLastCode_.clear();
    Te4.setText(QString());
  }
  if (listEntryName_.isEmpty() || listEntryNumber_ == 0 || first.isEmpty() || last.isEmpty()) {
    listStatus_.say(QString::fromUtf16(mode().missing));
    return;
  }
  GroupEntry e;
  e.number = listEntryNumber_;
  e.name = listEntryName_;
  e.firstCode = first;
  e.lastCode = last;
  groupList_.push_back(e);
  SortCategories(groupList_);
  book_.raiseProcessingDue();
  groups_.save(GroupKind::Categories, groupList_);
  groupList_ = groups_.load(GroupKind::Categories);
  showList();
  clearListEntry();
  listStatus_.clear();
}

void qvz14::Li1_Click() {
  const int i = Li1.listIndex();
  if (i < 0 || i >= static_cast<int>(groupList_.size())) return;
  if (!s_.dialogs.confirm(QStringLiteral("要删除吗？"), QString(), ui::MsgButtons::YesNo, 2)) return;
  const GroupKind kind = listKind();
  if (kind == GroupKind::Categories) book_.raiseProcessingDue();
  groupList_.erase(groupList_.begin() + i);
  groups_.save(kind, groupList_);
  showList();
  Te1.SetFocus();
}

void qvz14::Li1_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  Li1_Click();
}

void qvz14::am1_Click() {
  ui::ReturnToMainForm(*this, &fm2, [this] {
    Li1.clear();
    Te3.setVisible(true);
    Te4.setVisible(true);
    groupList_.clear();
  });
}

}  // namespace vz::inventory
