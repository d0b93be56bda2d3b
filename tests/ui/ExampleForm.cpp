#include "ExampleForm.h"

#include "store/MenuCodes.h"
#include "ui/Style.h"

namespace vz::example {

using namespace vz::ui;

const ModeTable<demo1::Mode> demo1::kModes{
    {0, u"金额", u" ", true},
    {store::MenuAccountEdit, u"金额（只读）", u"点击列表科目可以修改", false},
    {store::MenuOpeningBalances, u"月初余额", u"点击列表账户初始化余额", true},
};

const demo1::Mode& demo1::mode() const {
  const Mode* m = kModes.find(s_.st.menuCode);
  return m ? *m : kModes.rows().front();
}

demo1::demo1(Session& s) : Form("demo1"), s_(s) {
  setCaption("示例窗口");
  move(0, 0, 520, 380);

  bq1.move(16, 10, 300, 24);
  bq1.setFont({"宋体", 12, true});
  bq1.setForeColor(Rgb(0, 0, 128));
  bq1.setTransparent(true);

  bq2.move(16, 48, 80, 20);
  bq2.setCaption("账户编码：");
  wb1.move(100, 46, 110, 22);
  wb1.setMaxLength(8);
  wb1.setToolTip("输入编码后按回车键确认");

  bq3.move(16, 80, 80, 20);
  bq3.setCaption("密码：");
  wb2.move(100, 78, 110, 22);
  wb2.setMaxLength(6);
  wb2.setPasswordChar(u'*');

  Li1.move(240, 46, 260, 120);
  Li1.setFont({FixedFontName, 10});  // the window model's name, never a platform font
  Li1.setToolTip("双击确认");

  dx1.move(16, 112, 140, 20);
  dx1.setCaption("日记账账户");

  fm1.move(16, 176, 300, 120);
  fm1.setCaption("金额");
  for (int k = 1; k <= kRows; ++k) {
    xh(k).move(10, 4 + 26 * k, 30, 20);
    wb6(k).move(44, 2 + 26 * k, 150, 22);
    wb6(k).setAlignment(Alignment::Right);
  }
  gd.move(200, 30, 17, 74);
  // GridWindow: the bar's value is the last row on show; screen row k shows
  // row value - kRows + k. Column 1 the row numbers, column 2 the amounts.
  grid_.addColumn(xh);
  grid_.addColumn(wb6);
  grid_.setColumnLocked(1, true);
  grid_.setCellText([this](int row, int column) {
    const double a = amounts[row + 1];
    if (column == 1) return QString::number(row + 1);
    return a != 0 ? QString::number(a, 'f', 2) : QString();
  });
  grid_.setRowCount(9);
  grid_.scrollToTop();
  op1.move(226, 30, 64, 20);
  op1.setCaption("借方");
  op1.setValue(true);
  op2.move(226, 56, 64, 20);
  op2.setCaption("贷方");

  sh1.move(340, 300, 76, 28);
  sh1.setTransparent(false);  // its colour: an1Press_
  an1.move(344, 306, 68, 18);
  an1.setCaption("  保 存");
  an1.setTransparent(true);
  an2.move(424, 300, 76, 28);
  an2.setCaption("退 出");

  bq5.move(16, 340, 480, 20);
  bq5.setForeColor(style::StatusRed);
  Line1.setPoints(16, 36, 500, 36);

  on(wb1.KeyDown, &demo1::wb1_KeyDown);
  on(wb2.KeyPress, &demo1::wb2_KeyPress);
  on(Li1.Click, &demo1::Li1_Click);
  on(dx1.Click, &demo1::dx1_Click);
  on(wb6.KeyDown, &demo1::wb6_KeyDown);
  on(wb6.LostFocus, &demo1::wb6_LostFocus);
  on(gd.Change, &demo1::gd_Change);
  an1Press_.bind(an1);  // MouseDown / MouseUp recolour sh1
  on(an1.Click, &demo1::an1_Click);
  on(an2.Click, &demo1::an2_Click);
  on(cd11.Click, &demo1::cd11_Click);
  on(cd12.Click, &demo1::cd12_Click);

  setTabOrder({&wb1, &wb2, &Li1, &dx1, &wb6(1), &wb6(2), &wb6(3), &gd, &op1, &op2, &an2});
}

void demo1::Form_Load() {
  bq1.setCaption(s_.st.companyName);
  Li1.addItem("1001     现金");
  Li1.addItem("1002     银行存款");
  Li1.addItem("1122     应收账款");
}

// The mode row decides the panel's caption, the hint and whether the cells
// take input; no procedure below tests a menu code.
void demo1::Form_Activate() {
  const Mode& m = mode();
  fm1.setCaption(QString::fromUtf16(m.panelCaption));
  status_.show(QString::fromUtf16(m.hint));
  grid_.setReadOnly(!m.amountsTake);
  grid_.show();
  wb1.SetFocus();
}

// EnterAdvance: Enter confirms the code and moves on to the next box; a
// refusal goes to the status line and the focus stays.
void demo1::wb1_KeyDown(int& keyCode, int) {
  if (keyCode != Key::Return) return;
  QString code = wb1.text().trimmed();
  for (int i = 0; i < Li1.listCount(); ++i) {
    if (Li1.list(i).section(' ', 0, 0) == code && !code.isEmpty()) {
      status_.clear();
      enter_.advance(wb1);
      return;
    }
  }
  status_.show("未输入正确账户编码");
}

// Only digits reach the box.
void demo1::wb2_KeyPress(int& keyAscii) {
  if (keyAscii == 8 || keyAscii == 13) return;
  if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

void demo1::Li1_Click() {
  if (Li1.listIndex() < 0) return;
  wb1.setText(Li1.list(Li1.listIndex()).section(' ', 0, 0));
}

void demo1::dx1_Click() {
  bq5.setCaption(dx1.value() == 1 ? "已设为日记账账户" : "已取消日记账账户");
}

// Enter moves down a row, Up/Down/PageUp/PageDown as their names say; the
// grid scrolls when the row lies outside the window. Enter on the last row
// goes on to 退 出.
void demo1::wb6_KeyDown(int index, int& keyCode, int) {
  const int delta = keyCode == Key::Return ? 1 : grid_.keyDelta(keyCode);
  if (delta == 0) return;
  storeCell(index);  // before the grid scrolls and redraws the cell
  if (keyCode == Key::Return && grid_.rowOf(index) + 1 >= grid_.reachableRows()) {
    an2.SetFocus();
    return;
  }
  wb6(grid_.step(index, delta)).SetFocus();
}

void demo1::wb6_LostFocus(int index) { storeCell(index); }

// The cell's amount is stored for the row it shows.
void demo1::storeCell(int index) {
  const int row = grid_.rowOf(index);
  if (!grid_.isRow(row)) return;
  bool ok = false;
  double v = wb6(index).text().trimmed().toDouble(&ok);
  amounts[row + 1] = ok ? v : 0;
  wb6(index).setText(ok && v != 0 ? QString::number(v, 'f', 2) : QString());
}

void demo1::gd_Change() { grid_.show(); }

void demo1::an1_Click() {
  if (!s_.dialogs.confirm("确实要保存吗？", "保存")) return;
  savedCode = wb1.text().trimmed();
  bq5.setCaption("已保存");
}

void demo1::an2_Click() {
  if (!s_.dialogs.confirm("确实要退出吗？", "退出")) return;
  s_.quit();
}

void demo1::cd11_Click() { Li1.clear(); }

void demo1::cd12_Click() { an2_Click(); }

}  // namespace vz::example
