/*
 * Declares two test windows made of the ui library's controls. tst1's constructor places every
 * control, fills the list, binds the handled events to member procedures with on() and fixes the
 * tab order. The controls are members, so they already exist when that body runs. Each procedure
 * appends one line to log, so a test can send input and compare log with the lines it expects.
 * keepOpen and enterMovesOn let a test change how closing and wb1's Return key behave. tst2 is a
 * bare window with one text box that can take the focus from tst1.
 */
#pragma once
// A window with one control of every kind, for the Qt front end's tests. Its
// procedures write what ran into `log`, one line each ("wb1.KeyDown 65 0").

#include "store/StoreError.h"
#include "ui/Form.h"

#include <QStringList>

namespace vz::test {

class tst1 : public ui::Form {
 public:
  tst1() : Form("tst1") {
    using namespace vz::ui;
    setCaption("前端测试窗口");
    move(0, 0, 560, 400);
    setBackColor(Rgb(236, 233, 216));

    bq1.move(16, 12, 300, 20);
    bq1.setCaption("建筑施工企业　前端测试");
    bq1.setFont({"宋体", 12, true});
    bq1.setForeColor(Rgb(0, 0, 128));
    bq1.setTransparent(true);

    bq2.move(16, 44, 70, 20);
    bq2.setCaption("编码：");
    bq2.setTransparent(true);
    wb1.move(90, 42, 120, 22);
    wb1.setMaxLength(8);
    wb1.setBackColor(Colors::WindowBack);
    bq3.move(16, 76, 70, 20);
    bq3.setCaption("密码：");
    bq3.setTransparent(true);
    wb2.move(90, 74, 120, 22);
    wb2.setMaxLength(6);
    wb2.setPasswordChar(u'*');
    wb2.setBackColor(Colors::WindowBack);

    Li1.move(240, 42, 300, 124);
    Li1.setBackColor(Colors::WindowBack);
    for (const char* s : {"1001  现金", "1002  银行存款", "1122  应收账款", "1221  其他应收款", "1403  原材料",
                          "1601  固定资产", "2202  应付账款", "4001  实收资本", "5001  工程施工"})
      Li1.addItem(QString::fromUtf8(s));

    dx1.move(16, 108, 150, 20);
    dx1.setCaption("日记账账户");

    fm1.move(16, 180, 300, 110);
    fm1.setCaption("余额方向");
    // op1, op2, gd and bq4 are built with fm1 as their parent rather than the window.
    op1.move(16, 28, 80, 20);
    op1.setCaption("借方");
    op1.setValue(true);
    op2.move(16, 56, 80, 20);
    op2.setCaption("贷方");
    gd.move(270, 20, 17, 80);
    // gd's value stays within 1 to 9; gd_Change logs each new value.
    gd.setMin(1);
    gd.setMax(9);
    gd.setLargeChange(3);
    bq4.move(110, 30, 140, 20);
    bq4.setFont({"等宽", 9});
    bq4.setAlignment(ui::Alignment::Right);
    bq4.setCaption("1,234.50");
    bq4.setTransparent(true);

    // sh1 lies under an1: the label's box (344..416, 306..326) sits inside the shape's (340..420,
    // 300..330). Because the label is transparent and its mouse procedures recolour the shape, the
    // pair behaves like a button.
    sh1.move(340, 300, 80, 30);
    sh1.setTransparent(false);
    sh1.setBackColor(ui::QBColor(7));
    an1.move(344, 306, 72, 20);
    an1.setCaption("  确 定");
    an1.setTransparent(true);
    an2.move(440, 300, 90, 30);
    an2.setCaption("退 出");
    an3.move(440, 340, 90, 30);
    an3.setCaption("写 文 件");

    bq5.move(16, 370, 300, 20);
    bq5.setForeColor(ui::QBColor(12));
    bq5.setTransparent(true);
    Line1.setPoints(16, 36, 540, 36);

    on(wb1.KeyDown, &tst1::wb1_KeyDown);
    on(wb1.KeyPress, &tst1::wb1_KeyPress);
    on(wb1.KeyUp, &tst1::wb1_KeyUp);
    on(wb1.Change, &tst1::wb1_Change);
    on(wb1.GotFocus, &tst1::wb1_GotFocus);
    on(wb1.LostFocus, &tst1::wb1_LostFocus);
    on(wb2.KeyPress, &tst1::wb2_KeyPress);
    on(wb2.GotFocus, &tst1::wb2_GotFocus);
    on(Li1.Click, &tst1::Li1_Click);
    on(Li1.DblClick, &tst1::Li1_DblClick);
    on(dx1.Click, &tst1::dx1_Click);
    on(op2.Click, &tst1::op2_Click);
    on(gd.Change, &tst1::gd_Change);
    on(an1.MouseDown, &tst1::an1_MouseDown);
    on(an1.MouseUp, &tst1::an1_MouseUp);
    on(an1.Click, &tst1::an1_Click);
    on(an2.Click, &tst1::an2_Click);
    on(an3.Click, &tst1::an3_Click);
    on(cd11.Click, &tst1::cd11_Click);
    // an1 is a Label and is left out of the list, so Tab never stops on it.
    setTabOrder({&wb1, &wb2, &Li1, &dx1, &op1, &op2, &gd, &an2, &an3});
  }

  ui::Label bq1{this, "bq1"};
  ui::Label bq2{this, "bq2"};
  ui::TextBox wb1{this, "wb1"};
  ui::Label bq3{this, "bq3"};
  ui::TextBox wb2{this, "wb2"};
  ui::ListBox Li1{this, "Li1"};
  ui::CheckBox dx1{this, "dx1"};
  ui::Frame fm1{this, "fm1"};
  ui::OptionButton op1{&fm1, "op1"};
  ui::OptionButton op2{&fm1, "op2"};
  ui::VScrollBar gd{&fm1, "gd"};
  ui::Label bq4{&fm1, "bq4"};
  ui::Shape sh1{this, "sh1"};
  ui::Label an1{this, "an1"};
  ui::CommandButton an2{this, "an2"};
  ui::CommandButton an3{this, "an3"};
  ui::Label bq5{this, "bq5"};
  ui::Line Line1{this, "Line1"};
  ui::MenuItem cd1{this, "cd1", "文件(&F)"};
  ui::MenuItem cd11{&cd1, "cd11", "清除列表"};
  ui::MenuItem cd12{&cd1, "cd12", "-"};
  ui::MenuItem cd13{&cd1, "cd13", "退出"};
  ui::MenuItem cd2{this, "cd2", "帮助"};

  // Grows for the life of the window and is never cleared here; tests read it in order.
  QStringList log;
  // When true, every close request is refused through QueryUnload's cancel.
  bool keepOpen = false;
  bool enterMovesOn = true;

  void Form_QueryUnload(int& cancel, int mode) override {
    log << QStringLiteral("QueryUnload %1").arg(mode);
    if (keepOpen) cancel = 1;
  }
  void wb1_KeyDown(int& keyCode, int shift) {
    log << QStringLiteral("wb1.KeyDown %1 %2").arg(keyCode).arg(shift);
    // Moving the focus inside KeyDown means the matching KeyUp arrives at wb2, so no "wb1.KeyUp"
    // line follows a Return.
    if (keyCode == ui::Key::Return && enterMovesOn) wb2.SetFocus();
  }
  void wb1_KeyPress(int& keyAscii) {
    log << QStringLiteral("wb1.KeyPress %1").arg(keyAscii);
    // keyAscii is passed by reference, so the changed code is what the box receives. For example,
    // 'a' (97) becomes 65, 'A'.
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;  // codes in capitals
  }
  void wb1_KeyUp(int& keyCode, int shift) { log << QStringLiteral("wb1.KeyUp %1 %2").arg(keyCode).arg(shift); }
  void wb1_Change() { log << QStringLiteral("wb1.Change ") + wb1.text(); }
  void wb1_GotFocus() { log << QStringLiteral("wb1.GotFocus"); }
  void wb1_LostFocus() { log << QStringLiteral("wb1.LostFocus"); }
  void wb2_KeyPress(int& keyAscii) {
    // Return (13) is logged with wb2's text and left unchanged.
    if (keyAscii == 13) {
      log << QStringLiteral("wb2.Enter ") + wb2.text();
      return;
    }
    // Backspace (8) and '0' to '9' pass unchanged; any other key is zeroed, so 'x' (120) becomes
    // 0.
    if (keyAscii != 8 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;  // digits only
  }
  void wb2_GotFocus() { log << QStringLiteral("wb2.GotFocus"); }
  void Li1_Click() { log << QStringLiteral("Li1.Click %1").arg(Li1.listIndex()); }
  void Li1_DblClick() { log << QStringLiteral("Li1.DblClick %1").arg(Li1.listIndex()); }
  void dx1_Click() { log << QStringLiteral("dx1.Click %1").arg(dx1.value()); }
  void op2_Click() { log << QStringLiteral("op2.Click"); }
  void gd_Change() { log << QStringLiteral("gd.Change %1").arg(gd.value()); }
  void an1_MouseDown(int, int, int, int) {
    log << QStringLiteral("an1.MouseDown");
    // While the button is held the shape takes QBColor(15); MouseUp restores the QBColor(7) set in
    // the constructor.
    sh1.setBackColor(ui::QBColor(15));
  }
  void an1_MouseUp(int, int, int, int) {
    log << QStringLiteral("an1.MouseUp");
    sh1.setBackColor(ui::QBColor(7));
  }
  void an1_Click() { log << QStringLiteral("an1.Click"); }
  void an2_Click() { log << QStringLiteral("an2.Click ") + wb1.text(); }
  void an3_Click() {
    log << QStringLiteral("an3.Click");
    // The log line is written before the throw, so a test sees "an3.Click" even though the
    // procedure ends in a StoreError.
    throw store::StoreError(QStringLiteral("write"), QStringLiteral("财务数据库/PZ2010.3"), 28);
  }
  void cd11_Click() {
    log << QStringLiteral("cd11.Click");
    // Empties Li1; every later Li1 click then logs the list index of an empty list.
    Li1.clear();
  }
};

// A second window, to take the focus away from the first.
class tst2 : public ui::Form {
 public:
  // Only its caption, size and one text box are set. It binds no procedures and keeps no log.
  tst2() : Form("tst2") {
    setCaption("另一个窗口");
    move(0, 0, 300, 120);
    wb1.move(20, 20, 200, 22);
  }
  ui::TextBox wb1{this, "wb1"};
};

}  // namespace vz::test
