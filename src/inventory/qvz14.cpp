// qvz14: construction, the mode table, activation by menu code, and the way
// back to the main window (the panel of the functions not built yet too).

#include "inventory/qvz14.h"

#include "session/Session.h"

#include <algorithm>
#include "inventory/DetailTable.h"
#include "inventory/StockProcessing.h"
#include "store/MenuCodes.h"

namespace vz::inventory {

using namespace store;

namespace {

using Mode = qvz14::Mode;
using Panel = qvz14::Panel;

// Built once, on the first call, as a function-local static; mode() looks it up by menu code. List
// entries carry the group kind and the list's texts, password entries a prompt, the rest only a
// title.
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
      {MenuInventoryDocuments, Panel::Documents, u"单据增删或修改"},
      {MenuInventoryProcessing, Panel::Processing, u"数据处理"},
      {MenuInventoryMonthEnd, Panel::MonthEnd, u"结转至下月"},
      {MenuInventoryDetailTable, Panel::Detail, u"进销存明细表"},
  }};
  return modes;
}

// Turns a title or prompt of the mode table into a QString for a caption.
QString Text(const char16_t* t) { return QString::fromUtf16(t); }

}  // namespace

// A menu code that is not in the table yields a static Mode with Panel::None, so Form_Activate
// shows nothing for it. Both objects are static, so the reference it returns stays valid.
const qvz14::Mode& qvz14::mode() const {
  static const Mode none{0, Panel::None, u""};
  const Mode* m = Modes().find(s_.st.menuCode);
  return m ? *m : none;
}

// book_ and groups_ keep references to the session's files and state, so each reads the current
// counters whenever it is asked.
qvz14::qvz14(Session& s)
    : Form(QStringLiteral("qvz14")), s_(s), book_(s.files, s.st), groups_(s.files, s.st) {
  buildLayout();
  // Reserving first keeps the elements from moving while the loop adds them; rows are numbered
  // from 1, as mb(r) takes them.
  codePress_.reserve(kRows);
  for (int r = 1; r <= kRows; ++r) codePress_.emplace_back(mb(r), ui::QBColor(15), ui::QBColor(7));
  // The five column arrays are added in this order, and cellText receives a column from this same
  // grid.
  for (ui::ControlArrayBase* column :
       std::initializer_list<ui::ControlArrayBase*>{&mb, &mq2, &mq3, &mq4, &mq5})
    grid_.addColumn(*column);
  grid_.setCellText([this](int row, int column) { return cellText(row, column); });
  // The grid starts with no rows; a list sets its row count when it opens.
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

  // Documents.
  for (ui::GridWindow* grid : {&newGrid_, &storedGrid_}) {
    // Both document grids get the same eight columns and the same lineCellText callback.
    for (ui::ControlArrayBase* column : std::initializer_list<ui::ControlArrayBase*>{
             &wa3, &wa4, &wa5, &wa6, &wa7, &wa9, &wa2, &wa8})
      grid->addColumn(*column);
    grid->setCellText([this](int row, int column) { return lineCellText(row, column); });
  }
  newGrid_.setRowCount(0);
  // Indexed with r - 1 for r from 1 to kLineRows, so kLineRows must not exceed these five cells.
  ui::TextBox* codeCells[] = {&wa21, &wa22, &wa23, &wa24, &wa25};
  ui::TextBox* pickButtons[] = {&wa31, &wa32, &wa33, &wa34, &wa35};
  pickPress_.reserve(kLineRows);
  for (int r = 1; r <= kLineRows; ++r) {
    ui::TextBox& code = *codeCells[r - 1];
    // Each lambda captures r by value, so a cell reports its own row to the shared handler.
    code.KeyDown = [this, r](int& keyCode, int shift) { codeCell_KeyDown(r, keyCode, shift); };
    code.LostFocus = [this, r] { codeCell_LostFocus(r); };
    ui::TextBox& pick = *pickButtons[r - 1];
    pick.Click = [this, r] { pickButton_Click(r); };
    pickPress_.emplace_back(pick, ui::QBColor(7), ui::QBColor(3));
    pickPress_.back().bind(pick);
  }
  on(wh1.Click, &qvz14::wh1_Click);
  on(wh1.KeyDown, &qvz14::wh1_KeyDown);
  on(ww1.Click, &qvz14::ww1_Click);
  on(Li2.Click, &qvz14::Li2_Click);
  on(Li2.KeyDown, &qvz14::Li2_KeyDown);
  on(Li2.LostFocus, &qvz14::Li2_LostFocus);
  on(wh10.KeyDown, &qvz14::wh10_KeyDown);
  on(wh10.LostFocus, &qvz14::wh10_LostFocus);
  on(wh3.KeyDown, &qvz14::wh3_KeyDown);
  on(wh3.LostFocus, &qvz14::wh3_LostFocus);
  on(wh4.KeyDown, &qvz14::wh4_KeyDown);
  on(wh4.LostFocus, &qvz14::wh4_LostFocus);
  on(wh5.KeyDown, &qvz14::wh5_KeyDown);
  on(wh5.LostFocus, &qvz14::wh5_LostFocus);
  on(wh6.Click, &qvz14::wh6_Click);
  on(wh6.KeyDown, &qvz14::wh6_KeyDown);
  on(ww2.Click, &qvz14::ww2_Click);
  on(Li3.Click, &qvz14::Li3_Click);
  on(Li3.KeyDown, &qvz14::Li3_KeyDown);
  on(Li3.LostFocus, &qvz14::Li3_LostFocus);
  on(Li4.Click, &qvz14::Li4_Click);
  on(Li4.KeyDown, &qvz14::Li4_KeyDown);
  on(Li4.LostFocus, &qvz14::Li4_LostFocus);
  on(wh7.KeyDown, &qvz14::wh7_KeyDown);
  on(wh7.LostFocus, &qvz14::wh7_LostFocus);
  on(gd5.Change, &qvz14::gd5_Change);
  on(wa6.KeyDown, &qvz14::wa6_KeyDown);
  on(wa7.KeyDown, &qvz14::wa7_KeyDown);
  on(wa9.KeyDown, &qvz14::wa9_KeyDown);
  on(wa2.KeyDown, &qvz14::wa2_KeyDown);
  on(wa6.LostFocus, &qvz14::wa6_LostFocus);
  on(wa7.LostFocus, &qvz14::wa7_LostFocus);
  on(wa9.LostFocus, &qvz14::wa9_LostFocus);
  on(wa2.LostFocus, &qvz14::wa2_LostFocus);
  on(wa72.Click, &qvz14::wa72_Click);
  on(Li8.DblClick, &qvz14::Li8_DblClick);
  on(Li8.KeyDown, &qvz14::Li8_KeyDown);
  on(Li8.LostFocus, &qvz14::Li8_LostFocus);
  on(Li7.Click, &qvz14::Li7_Click);
  on(Li7.KeyDown, &qvz14::Li7_KeyDown);
  on(ah1.Click, &qvz14::ah1_Click);
  on(ah2.Click, &qvz14::ah2_Click);
  on(ah3.Click, &qvz14::ah3_Click);
  on(ah4.Click, &qvz14::ah4_Click);

  // Detail table.
  for (ui::ControlArrayBase* column : std::initializer_list<ui::ControlArrayBase*>{
           &wq1, &wq2, &wq3, &wq4, &wq5, &wq6, &wq7, &wq8, &wq9, &wq10, &wq11, &wq12, &wq13})
    detailGrid_.addColumn(*column);
  // Rows index detailItems_ directly, so the row count must always follow its size, as
  // openDetailTable and aq1_Click keep it.
  detailGrid_.setCellText([this](int row, int column) {
    return DetailCellText(detailItems_[static_cast<size_t>(row)], column);
  });
  detailGrid_.setRowCount(0);
  on(gd3.Change, &qvz14::gd3_Change);
  on(dy3.Click, &qvz14::dy3_Click);
  on(aq1.Click, &qvz14::aq1_Click);
}

// Clears the status captions and sets the company name before the dispatch, so a panel opened by
// another menu code never shows text left from the last one.
void qvz14::Form_Activate() {
  const SharedState& st = s_.st;
  bq10.setCaption(QString());
  bq11.setCaption(QString());
  listStatus_.clear();
  bq3.setCaption(QString());
  bq4.setCaption(st.companyName);
  bq1.setCaption(st.companyName);
  lbPwCompany.setCaption(st.companyName);
  catalogueEditing_ = false;

  const Mode& m = mode();
  switch (m.panel) {
    case Panel::Lists:
      openList();
      break;
    case Panel::Password:
      // Only the old-password step resets oldPasswordAccepted_; the new-password mode keeps the
      // acceptance from the step before it.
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
    case Panel::Documents:
      openDocuments();
      break;
    case Panel::Processing:
      runProcessing();
      break;
    case Panel::MonthEnd:
      runMonthEnd();
      break;
    case Panel::Detail:
      openDetailTable();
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
  // The close request is always refused. The panels are tried in this order, and the first visible
  // one is left through its own exit handler; with none visible the form goes straight back to the
  // main window.
  cancel = 1;
  if (fm1.visible()) an3_Click();
  else if (fm2.visible()) am1_Click();
  else if (fm4.visible()) bq7_Click();
  else if (fm5.visible()) ah4_Click();
  else if (fm3.visible()) aq1_Click();
  else if (fm9.visible()) fm9Exit_Click();
  else ui::ReturnToMainForm(*this);
}

void qvz14::fm9Exit_Click() { ui::ReturnToMainForm(*this, &fm9); }

// ---- the detail table ----

void qvz14::openDetailTable() {
  const SharedState& st = s_.st;
  fm3.setVisible(true);
  wq14.setCaption(st.companyName);
  wq15.setCaption(QString::number(st.invYear));
  wq16.setCaption(QString::number(st.invMonth));
  // The items are read in the order the CHM links give; when the links are not a permutation of
  // the records, the order taken from the codes is used.
  detailItems_.clear();
  for (int r : book_.itemsInLinkOrder()) detailItems_.push_back(book_.item(r));
  detailGrid_.setRowCount(static_cast<int>(detailItems_.size()));
  detailGrid_.scrollToTop();
  detailGrid_.show();
  // The totals record stands at the item counter, one past the last item. With 3 items the counter
  // is 4, so record 4 is read; max keeps the record number at 1 when the counter is 0.
  const DetailTotals t = DetailTotalTexts(book_.item(std::max(1, st.invItemNextRec)));
  wq17.setCaption(t.opening);
  wq18.setCaption(t.estimated);
  wq19.setCaption(t.receipts);
  wq22.setCaption(t.issues);
  wq20.setCaption(t.stocktake);
  wq21.setCaption(t.closing);
  aq1.SetFocus();
}

// Each change of gd3 redraws the detail grid.
void qvz14::gd3_Change() { detailGrid_.show(); }

// Prints the rows already loaded into detailItems_ when the panel opened, while the totals record
// is read again at the item counter.
void qvz14::dy3_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("进销存明细表"), ui::MsgButtons::YesNo, 2))
    return;
  const SharedState& st = s_.st;
  auto canvas = s_.printer.startJob(QStringLiteral("存货进销存明细表"));
  PrintDetailTable(*canvas, {st.companyName, st.invYear, st.invMonth}, detailItems_,
                   book_.item(std::max(1, st.invItemNextRec)));
}

void qvz14::aq1_Click() {
  // The cells and loaded items are cleared in the callback handed to ReturnToMainForm, so the next
  // opening starts from an empty grid.
  ui::ReturnToMainForm(*this, &fm3, [this] {
    detailGrid_.clearCells();
    detailItems_.clear();
    detailGrid_.setRowCount(0);
  });
}

// ---- the jobs without a panel ----

void qvz14::runProcessing() {
  // Declining returns to the main window without reading or writing any file.
  if (!s_.dialogs.confirm(QStringLiteral("要处理吗？ (各项数据录入或修改后,须经数据处理才能取得正确结果)"),
                          QStringLiteral("数据处理"))) {
    ui::ReturnToMainForm(*this);
    return;
  }
  xs1.setCaption(QStringLiteral("数据处理进行中···"));
  xs1.setVisible(true);
  paintNow();  // the notice is seen before the run, not after it
  // Runs to completion before control comes back, and xs1 is hidden only after it returns. The
  // processing-due flag is cleared inside, after the files are synced.
  RunProcessing(s_.files, s_.st);
  xs1.setVisible(false);
  ui::ReturnToMainForm(*this);
}

void qvz14::runMonthEnd() {
  // Declining leaves the month in use as it was.
  if (!s_.dialogs.confirm(QStringLiteral("确实要结转吗？"), QStringLiteral("本月工作结止，账户余额结转并进入下月。"),
                          ui::MsgButtons::YesNo, 2)) {
    ui::ReturnToMainForm(*this);
    return;
  }
  xs1.setCaption(QStringLiteral("月度结转进行中···"));
  xs1.setVisible(true);
  paintNow();  // the notice is seen before the run, not after it
  // On return the files are reopened on the next month and s_.st names it, so the next menu choice
  // works on the new month.
  RunMonthEnd(s_.files, s_.st);
  xs1.setVisible(false);
  ui::ReturnToMainForm(*this);
}

}  // namespace vz::inventory
