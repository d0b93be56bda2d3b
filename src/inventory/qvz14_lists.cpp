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

GroupKind qvz14::listKind() const {
  switch (s_.st.menuCode) {
    case MenuIssueDepartments: return GroupKind::IssueDepartments;
    case MenuSalesDepartments: return GroupKind::SalesDepartments;
    default: return GroupKind::Categories;
  }
}

void qvz14::OpenList() {
  const GroupKind kind = listKind();
  const bool categories = kind == GroupKind::Categories;
  fm2.setVisible(true);
  switch (kind) {
    case GroupKind::Categories:
      fm2Title.setCaption(QStringLiteral("存货类别"));
      bq8.setCaption(QStringLiteral("存货类别编号"));
      bq9.setCaption(QStringLiteral("存货类别名称"));
      bq10.setCaption(QStringLiteral("起始存货编码"));
      bq11.setCaption(QStringLiteral("结止存货编码"));
      bq3.setCaption(QStringLiteral("存货类别编号：1--300"));
      break;
    case GroupKind::IssueDepartments:
      fm2Title.setCaption(QStringLiteral("领用部门"));
      bq8.setCaption(QStringLiteral("领用部门编号"));
      bq9.setCaption(QStringLiteral("领用部门名称"));
      bq3.setCaption(QStringLiteral("领用部门编号：1--100"));
      break;
    case GroupKind::SalesDepartments:
      fm2Title.setCaption(QStringLiteral("销售部门(或人员)"));
      bq8.setCaption(QStringLiteral("销售部门编号"));
      bq9.setCaption(QStringLiteral("销售部门名称"));
      bq3.setCaption(QStringLiteral("销售部门(或人员)编号：1--100"));
      break;
  }
  Te3.setVisible(categories);
  Te4.setVisible(categories);
  groupList_ = groups_.load(kind);
  ShowList();
  Te1.SetFocus();
}

void qvz14::ShowList() {
  const GroupKind kind = listKind();
  Li1.clear();
  for (const GroupEntry& e : groupList_) Li1.addItem(GroupLine(kind, e));
}

void qvz14::ClearListEntry() {
  listEntryNumber_ = 0;
  listEntryName_.clear();
  listEntryFirstCode_.clear();
  listEntryLastCode_.clear();
  for (ui::TextBox* t : {&Te1, &Te2, &Te3, &Te4}) t->setText(QString());
}

void qvz14::Te1_KeyDown(int& keyCode, int) {
  bq12.setCaption(QString());
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  Te2.SetFocus();
}

void qvz14::Te2_KeyDown(int& keyCode, int) {
  bq12.setCaption(QString());
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  if (listKind() == GroupKind::Categories) Te3.SetFocus();
  else Te1.SetFocus();
}

void qvz14::Te3_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  Te4.SetFocus();
}

void qvz14::Te4_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  bq12.setCaption(QString());
  Te1.SetFocus();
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
    switch (kind) {
      case GroupKind::Categories:
        bq12.setCaption(QStringLiteral("类别编号重复"));
        Te1.SetFocus();
        break;
      case GroupKind::IssueDepartments: bq12.setCaption(QStringLiteral("领用部门编号重复")); break;
      case GroupKind::SalesDepartments: bq12.setCaption(QStringLiteral("销售部门编号重复")); break;
    }
    return;
  }
  listEntryNumber_ = n;
}

void qvz14::Te2_LostFocus() {
  listEntryName_ = Te2.text().trimmed();
  if (listKind() != GroupKind::Categories) AddDepartment();
}

void qvz14::Te3_LostFocus() { listEntryFirstCode_ = Te3.text().trimmed(); }

void qvz14::Te4_LostFocus() {
  listEntryLastCode_ = Te4.text().trimmed();
  AddCategory();
}

void qvz14::AddDepartment() {
  const GroupKind kind = listKind();
  if (listEntryName_.isEmpty() || listEntryNumber_ == 0) {
    bq12.setCaption(kind == GroupKind::IssueDepartments ? QStringLiteral("未输入领用部门编号或名称")
                                                        : QStringLiteral("未输入销售部门编号或名称"));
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
  ShowList();
}

void qvz14::AddCategory() {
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
    bq12.setCaption(QStringLiteral("输入缺项"));
    return;
  }
  GroupEntry e;
  e.number = listEntryNumber_;
  e.name = listEntryName_;
  e.firstCode = first;
  e.lastCode = last;
  groupList_.push_back(e);
  SortCategories(groupList_);
  book_.setProcessingDue(true);
  groups_.save(GroupKind::Categories, groupList_);
  groupList_ = groups_.load(GroupKind::Categories);
  ShowList();
  ClearListEntry();
  bq12.setCaption(QString());
}

void qvz14::Li1_Click() {
  const int i = Li1.listIndex();
  if (i < 0 || i >= static_cast<int>(groupList_.size())) return;
  if (!s_.dialogs.confirm(QStringLiteral("要删除吗？"), QString(), ui::MsgButtons::YesNo, 2)) return;
  const GroupKind kind = listKind();
  if (kind == GroupKind::Categories) book_.setProcessingDue(true);
  groupList_.erase(groupList_.begin() + i);
  groups_.save(kind, groupList_);
  ShowList();
  Te1.SetFocus();
}

void qvz14::Li1_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  Li1_Click();
}

void qvz14::am1_Click() {
  fm2.setVisible(false);
  Li1.clear();
  Te3.setVisible(true);
  Te4.setVisible(true);
  groupList_.clear();
  ReturnToMainForm();
}

}  // namespace vz::inventory
