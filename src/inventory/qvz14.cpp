// qvz14: construction, the mode table, activation by menu code, and the way
// back to the main window (the panel of the functions not built yet too).

#include "inventory/qvz14.h"

#include "session/Session.h"
#include "store/MenuCodes.h"

namespace vz::inventory {

using namespace store;

namespace {

using Mode = qvz14::Mode;
using Panel = qvz14::Panel;

const ui::ModeTable<Mode>& Modes() {
  static const ui::ModeTable<Mode> modes{{
      {MenuInventoryCategories, Panel::Lists, u"存货类别", u"", GroupKind::Categories,
       u"存货类别编号", u"存货类别名称", u"存货类别编号：1--300", u"类别编号重复", u"输入缺项"},
      {MenuIssueDepartments, Panel::Lists, u"领用部门", u"", GroupKind::IssueDepartments,
       u"领用部门编号", u"领用部门名称", u"领用部门编号：1--100", u"领用部门编号重复",
       u"未输入领用部门编号或名称"},
      {MenuSalesDepartments, Panel::Lists, u"销售部门(或人员)", u"", GroupKind::SalesDepartments,
       u"销售部门编号", u"销售部门名称", u"销售部门(或人员)编号：1--100", u"销售部门编号重复",
       u"未输入销售部门编号或名称"},
      {MenuInventoryLogin, Panel::Password, u"进销存管理", u"管理员密码"},
      {MenuInventoryPasswordChange, Panel::Password, u"设置或修改进销存管理密码", u"输入原密码"},
      {MenuInventoryPasswordNew, Panel::Password, u"设置或修改进销存管理密码", u"输入新密码"},
      {MenuInventoryCatalogue, Panel::Catalogue, u"存货目录"},
      {MenuInventoryDocuments, Panel::Later, u"单据增删或修改"},
      {MenuInventoryProcessing, Panel::Later, u"数据处理"},
      {MenuInventoryMonthEnd, Panel::Later, u"结转至下月"},
      {MenuInventoryDetailTable, Panel::Later, u"进销存明细表"},
  }};
  return modes;
}

QString Text(const char16_t* t) { return QString::fromUtf16(t); }

}  // namespace

const qvz14::Mode& qvz14::mode() const {
  static const Mode none{0, Panel::None, u""};
  const Mode* m = Modes().find(s_.st.menuCode);
  return m ? *m : none;
}

qvz14::qvz14(Session& s)
    : Form(QStringLiteral("qvz14")), s_(s), book_(s.files, s.st), groups_(s.files, s.st) {
  buildLayout();
  codePress_.reserve(kRows);
  for (int r = 1; r <= kRows; ++r) codePress_.emplace_back(mb(r), ui::QBColor(15), ui::QBColor(7));
  for (ui::ControlArrayBase* column :
       std::initializer_list<ui::ControlArrayBase*>{&mb, &mq2, &mq3, &mq4, &mq5})
    grid_.addColumn(*column);
  grid_.setCellText([this](int row, int column) { return cellText(row, column); });
  grid_.setRowCount(0);

  on(gd1.Change, &qvz14::gd1_Change);
  on(mb.Click, &qvz14::mb_Click);
  on(mb.MouseDown, &qvz14::mb_MouseDown);
  on(mb.MouseUp, &qvz14::mb_MouseUp);
  on(Tx1.KeyDown, &qvz14::Tx1_KeyDown);
  on(Tx2.KeyDown, &qvz14::Tx2_KeyDown);
  on(Tx3.KeyDown, &qvz14::Tx3_KeyDown);
  on(Tx4.KeyDown, &qvz14::Tx4_KeyDown);
  on(Tx5.KeyDown, &qvz14::Tx5_KeyDown);
  on(Tx1.LostFocus, &qvz14::Tx1_LostFocus);
  on(Tx2.LostFocus, &qvz14::Tx2_LostFocus);
  on(Tx3.LostFocus, &qvz14::Tx3_LostFocus);
  on(Tx4.LostFocus, &qvz14::Tx4_LostFocus);
  on(Tx5.LostFocus, &qvz14::Tx5_LostFocus);
  on(Tx41.Click, &qvz14::Tx41_Click);
  on(Li6.Click, &qvz14::Li6_Click);
  on(Li6.KeyDown, &qvz14::Li6_KeyDown);
  on(Li6.LostFocus, &qvz14::Li6_LostFocus);
  on(an1.Click, &qvz14::an1_Click);
  on(an2.Click, &qvz14::an2_Click);
  on(an3.Click, &qvz14::an3_Click);
  on(an4.Click, &qvz14::an4_Click);
  on(dy1.Click, &qvz14::dy1_Click);
  on(Te1.KeyDown, &qvz14::Te1_KeyDown);
  on(Te2.KeyDown, &qvz14::Te2_KeyDown);
  on(Te3.KeyDown, &qvz14::Te3_KeyDown);
  on(Te4.KeyDown, &qvz14::Te4_KeyDown);
  on(Te1.LostFocus, &qvz14::Te1_LostFocus);
  on(Te2.LostFocus, &qvz14::Te2_LostFocus);
  on(Te3.LostFocus, &qvz14::Te3_LostFocus);
  on(Te4.LostFocus, &qvz14::Te4_LostFocus);
  on(Li1.Click, &qvz14::Li1_Click);
  on(Li1.KeyDown, &qvz14::Li1_KeyDown);
  on(am1.Click, &qvz14::am1_Click);
  on(wb29.KeyDown, &qvz14::wb29_KeyDown);
  on(an5.Click, &qvz14::an5_Click);
  on(bq7.Click, &qvz14::bq7_Click);
  on(fm9Exit.Click, &qvz14::fm9Exit_Click);
}

void qvz14::Form_Activate() {
  const SharedState& st = s_.st;
  bq10.setCaption(QString());
  bq11.setCaption(QString());
  listStatus_.clear();
  bq3.setCaption(QString());
  bq4.setCaption(st.companyName);
  bq1.setCaption(st.companyName);
  catalogueEditing_ = false;

  const Mode& m = mode();
  switch (m.panel) {
    case Panel::Lists:
      openList();
      break;
    case Panel::Password:
      if (st.menuCode == MenuInventoryPasswordChange) oldPasswordAccepted_ = false;
      fm4.setVisible(true);
      bq2.setCaption(Text(m.title));
      bq6.setCaption(Text(m.prompt));
      lbPwNote.setCaption(QString());
      wb29.SetFocus();
      break;
    case Panel::Catalogue:
      openCatalogue();
      break;
    case Panel::Later:
      fm9Title.setCaption(Text(m.title));
      fm9.setVisible(true);
      fm9Exit.SetFocus();
      break;
    case Panel::None:
      break;
  }
}

GroupKind qvz14::listKind() const { return mode().kind; }

// The title-bar close box leaves the panel on show as its own 退 出 does.
void qvz14::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  if (fm1.visible()) an3_Click();
  else if (fm2.visible()) am1_Click();
  else if (fm4.visible()) bq7_Click();
  else if (fm9.visible()) fm9Exit_Click();
  else ui::ReturnToMainForm(*this);
}

void qvz14::fm9Exit_Click() { ui::ReturnToMainForm(*this, &fm9); }

}  // namespace vz::inventory
