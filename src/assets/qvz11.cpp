/*
 * Drives one window whose content is chosen by the session's menu code. A static mode table maps
 * each code to a panel and a title. Form_Activate reads the code from shared state, resets
 * captions, and then does one of these: shows the card, table or password frame, builds the
 * report, or runs the month-end carry-forward. The constructor builds the layout and attaches the
 * handlers, using capturing lambdas so that controls of one kind share a handler. Form_QueryUnload
 * turns a close request into the handler of the visible frame.
 */
#include "assets/qvz11.h"

#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/SharedState.h"

namespace vz::assets {

using namespace store;

// What the window shows for each menu code.
enum class Panel { Card, Table, Password, Report, MonthEnd };
// Each menu code's panel and the title shown for it; month end has no title.
struct qvz11::Mode {
  int code;
  Panel panel;
  const char16_t* title;  // the report's title (Fm33) or the table's (fm2)
};

namespace {
// Built once on first use; mode() looks the session's menu code up in it.
const ui::ModeTable<qvz11::Mode>& Modes() {
  static const ui::ModeTable<qvz11::Mode> kModes{
      {MenuAssetCategories, Panel::Table, u"固定资产分类（1--99）"},
      {MenuAssetDepartments, Panel::Table, u"固定资产使用部门（1--99）"},
      {MenuAssetLogin, Panel::Password, u" 固定资产管理"},
      {MenuAssetPasswordChange, Panel::Password, u"设置或修改固定资产管理密码"},
      {MenuAssetPasswordNew, Panel::Password, u"设置或修改固定资产管理密码"},
      {MenuAssetMonthEnd, Panel::MonthEnd, u""},
      {MenuAssetAdd, Panel::Card, u"固定资产卡片"},
      {MenuAssetEdit, Panel::Report, u"固定资产情况表"},
      {MenuDepreciationDetail, Panel::Report, u"固定资产折旧明细表"},
      {MenuFullyDepreciated, Panel::Report, u"已提足折旧固定资产情况表"},
      {MenuDepreciationByDepartment, Panel::Report, u"固定资产折旧表"},
      {MenuDepreciationByCategory, Panel::Report, u"固定资产折旧表"},
      {MenuAssetLedgerByDepartment, Panel::Report, u"固定资产台账"},
      {MenuAssetLedgerByCategory, Panel::Report, u"固定资产台账"},
  };
  return kModes;
}
}  // namespace

qvz11::qvz11(Session& s) : Form("qvz11"), s_(s) {
  buildLayout();

  // Card: boxes, pick lists and buttons.
  on(Tx1.KeyDown, &qvz11::Tx1_KeyDown);
  on(Tx1.LostFocus, &qvz11::Tx1_LostFocus);
  // These fourteen card boxes share three handlers, and each lambda captures its box so the
  // handler knows which box fired.
  for (ui::TextBox* box : {&Tx2, &Tx4, &Tx5, &Tx6, &Tx7, &Tx8, &Tx9, &Tx10, &Tx11, &Tx12, &Tx13, &Tx14, &Tx15, &Tx16}) {
    box->KeyDown = [this, box](int& keyCode, int) { cardBox_KeyDown(*box, keyCode); };
    box->LostFocus = [this, box] { cardBox_LostFocus(*box); };
    box->GotFocus = [this, box] { cardBox_GotFocus(*box); };
  }
  for (ui::ListBox* list : {&Li2, &Li3, &Li4, &Li5, &Li6}) {
    list->setClickOnArrowKeys(false);
    list->Click = [this, list] { pick_Click(*list); };
    list->KeyDown = [this, list](int& keyCode, int) { pick_KeyDown(*list, keyCode); };
    list->LostFocus = [this, list] { pick_LostFocus(*list); };
  }
  Tx41.Click = [this] { openPick(Li2); };
  Tx61.Click = [this] { openPick(Li6); };
  Tx111.Click = [this] { openPick(Li3); };
  tx141.Click = [this] { openPick(Li4); };
  Tx151.Click = [this] { openPick(Li5); };
  on(an1.Click, &qvz11::an1_Click);
  on(an2.Click, &qvz11::an2_Click);
  on(an3.Click, &qvz11::an3_Click);
  on(an4.Click, &qvz11::an4_Click);

  // Tables, pick list and password.
  Li1.setClickOnArrowKeys(false);
  on(Te1.KeyDown, &qvz11::Te1_KeyDown);
  on(Te1.LostFocus, &qvz11::Te1_LostFocus);
  on(Te2.KeyDown, &qvz11::Te2_KeyDown);
  on(Te2.LostFocus, &qvz11::Te2_LostFocus);
  on(Li1.Click, &qvz11::Li1_Click);
  // Return with an item selected is consumed (keyCode set to 0) and handled as a click. Without a
  // selection, the key passes on.
  Li1.KeyDown = [this](int& keyCode, int) {
    if (keyCode == ui::Key::Return && Li1.listIndex() >= 0) {
      keyCode = 0;
      Li1_Click();
    }
  };
  on(am1.Click, &qvz11::am1_Click);
  on(an6.Click, &qvz11::an6_Click);
  on(wb29.KeyDown, &qvz11::wb29_KeyDown);
  on(bq7.Click, &qvz11::bq7_Click);
  an6Press_.bind(an6);
  bq7Press_.bind(bq7);

  // Report page.
  on(gd.Change, &qvz11::gd_Change);
  on(wg.Click, &qvz11::wg_Click);
  on(wg.MouseDown, &qvz11::wg_MouseDown);
  on(wg.MouseUp, &qvz11::wg_MouseUp);
  on(an5.Click, &qvz11::an5_Click);
  on(dy1.Click, &qvz11::dy1_Click);
  // One press-feedback object per grid row, 1 .. kGridRows, held in cellPress_ for the form's
  // lifetime.
  for (int i = 1; i <= kGridRows; ++i)
    cellPress_.push_back(std::make_unique<ui::PressFeedback>(wg(i), ui::Colors::White, ui::Colors::LightGrey));
  // wg is the grid's first column and wb2..wb12 follow, twelve columns in all. Cell text is pulled
  // through cellText.
  grid_.addColumn(wg);
  for (auto* column : {&wb2, &wb3, &wb4, &wb5, &wb6, &wb7, &wb8, &wb9, &wb10, &wb11, &wb12}) grid_.addColumn(*column);
  grid_.setCellText([this](int row, int column) { return cellText(row, column); });
}

qvz11::~qvz11() = default;

// Null when the menu code is not in the mode table; Form_Activate then stops once the captions are
// reset.
const qvz11::Mode* qvz11::mode() const { return Modes().find(s_.st.menuCode); }
bool qvz11::viewingPast() const { return s_.st.assetViewingPast == -1; }
bool qvz11::addMode() const { return s_.st.menuCode == MenuAssetAdd; }
QString qvz11::companyName() const { return s_.st.companyName; }

void qvz11::Form_Activate() {
  const SharedState& st = s_.st;
  // Each activation hides all four frames and resets the captions and the changed flag before the
  // panel for the menu code acts.
  for (ui::Frame* f : {&fm1, &fm2, &fm4, &Fm33}) f->setVisible(false);
  bb19.setCaption(QStringLiteral(" "));
  ww20.setCaption(QStringLiteral(" "));
  ww21.setCaption(QStringLiteral(" "));
  ledgerGroupName_ = QStringLiteral(" ");
  bq1.setCaption(companyName());
  bq4.setCaption(companyName());
  ww17.setCaption(companyName());
  lbPwCompany.setCaption(companyName());
  assetsChanged_ = false;
  ww18.setCaption(QString::number(st.assetYear));
  ww19.setCaption(QString::number(st.assetMonth));
  La16.setCaption(QString::number(st.assetYear));
  La17.setCaption(QString::number(st.assetMonth));

  const Mode* m = mode();
  if (!m) return;
  switch (m->panel) {
    case Panel::MonthEnd:
      // The carry-forward runs only on Yes. Either way the form returns to the main form without
      // showing a frame.
      if (s_.dialogs.confirm(QStringLiteral("确实转入下月吗？"), QStringLiteral("本月固定资产管理结算已经完成。"),
                             ui::MsgButtons::YesNo, 2))
        CarryForward(s_.files, s_.st);
      ui::ReturnToMainForm(*this);
      return;
    case Panel::Password:
      bq8.setCaption(QString::fromUtf16(m->title));
      bq6.setFontBold(false);
      lbPwNote.setCaption(QString());
      if (st.menuCode == MenuAssetLogin) {
        bq6.setCaption(QStringLiteral("管理员密码"));
      } else {
        // Any password code other than login is rewritten in shared state to
        // MenuAssetPasswordChange, so both change codes start at the old-password step.
        passwordChangeStep_ = 0;
        s_.st.menuCode = MenuAssetPasswordChange;
        bq6.setCaption(QStringLiteral("输入原密码"));
      }
      fm4.setVisible(true);
      wb29.SetFocus();
      return;
    case Panel::Table:
      bq5.setCaption(QString::fromUtf16(m->title));
      bq9.setVisible(true);
      // Any table code other than categories gets the department captions.
      bq11.setCaption(st.menuCode == MenuAssetCategories ? QStringLiteral("类别编号:") : QStringLiteral("部门编号:"));
      bq12.setCaption(st.menuCode == MenuAssetCategories ? QStringLiteral("固定资产类别名称:")
                                                         : QStringLiteral("使用部门名称:"));
      tableStatus_.clear();
      tableEntryNumber_ = 0;
      Te1.setText(QString());
      Te2.setText(QString());
      listTable();
      fm2.setVisible(true);
      Te1.SetFocus();
      return;
    case Panel::Card:
      loadPickers();
      addedCodes_.clear();
      // addedCodes_ starts with the trimmed codes of the loaded assets.
      for (const LoadedAsset& a : LoadAssets(s_.files, s_.st)) addedCodes_.push_back(a.rec.assetCode.trimmed());
      an4.setVisible(true);
      an2.setVisible(false);
      an1.setVisible(true);
      clearCard();
      fm1.setVisible(true);
      Tx1.SetFocus();
      return;
    case Panel::Report:
      ww16.setCaption(QString::fromUtf16(m->title));
      buildReport();
      return;
  }
}

void qvz11::Form_QueryUnload(int& cancel, int) {
  // Closing is always cancelled and routed to the visible frame's handler. With no frame visible,
  // the form returns to the main form.
  cancel = 1;
  if (fm1.visible()) an3_Click();
  else if (fm2.visible()) am1_Click();
  else if (fm4.visible()) bq7_Click();
  else if (Fm33.visible()) an5_Click();
  else ui::ReturnToMainForm(*this);
}


}  // namespace vz::assets
