#pragma once
// An example window, written the way every window of the system is written on
// the window model. Copy its shape:
//
// - the class is named as the system names the window and derives from
//   ui::Form; its constructor takes the Session;
// - controls are public members named as the system names them, declared in
//   the order they lie (a backing shape before the label drawn on it), with
//   the form (`this`) or a frame (`&fm1`) as parent;
// - a control array is one member: wb6(1) .. wb6(3); its event procedures
//   take the element's index first;
// - event procedures are member functions named control_Event and take what
//   the original toolkit passes (KeyDown: key code by reference and shift;
//   KeyPress: character by reference, 0 drops it; MouseDown/MouseUp: button,
//   shift, x, y); the constructor binds them with on(...);
// - geometry in pixels, fonts and colours are set in the constructor, as a
//   form designer would have stored them; so is the tab order;
// - Form_Load runs once before the first showing, Form_Activate every time
//   another window shows this one;
// - other windows are reached only through s_.forms by name, and shared
//   values through s_.st;
// - the window kit does the shared steps (ui/WindowKit.h, ui/GridWindow.h,
//   ui/StyledParts.h): the grid's rows and scrolling (GridWindow), Enter
//   moving on (EnterAdvance), the status line (StatusLine), the label
//   button's press colour (PressFeedback), the menu codes the window serves
//   (ModeTable), the exit to the main window (ReturnToMainForm);
// - private helpers are camelCase, unused parameters unnamed, each constant
//   defined once.
//
// A real window splits into files as qvz2 and qvz3 do: qvz9.h (the class,
// listing its files), qvz9.cpp (construction, activation, mode dispatch,
// exit), qvz9_layout.cpp (geometry, fonts, captions, tab order), one file
// per panel or procedure family, and pure logic in plain classes beside
// them with their own tests.

#include "session/Session.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/WindowKit.h"

namespace vz::example {

class demo1 : public ui::Form {
 public:
  explicit demo1(Session& s);

  // --- controls --------------------------------------------------------
  ui::Label bq1{this, "bq1"};               // the company name
  ui::Label bq2{this, "bq2"};               // "账户编码："
  ui::TextBox wb1{this, "wb1"};             // account code, at most 8 characters
  ui::Label bq3{this, "bq3"};               // "密码："
  ui::TextBox wb2{this, "wb2"};             // digits only, shown as *
  ui::ListBox Li1{this, "Li1"};             // the account list
  ui::CheckBox dx1{this, "dx1"};            // "日记账账户"
  ui::Frame fm1{this, "fm1"};               // the amount panel
  ui::ControlArray<ui::Label> xh{&fm1, "xh", 1, 3};      // row numbers
  ui::ControlArray<ui::TextBox> wb6{&fm1, "wb6", 1, 3};  // amount cells
  ui::VScrollBar gd{&fm1, "gd"};            // the rows' scroll bar
  ui::OptionButton op1{&fm1, "op1"};        // "借方"
  ui::OptionButton op2{&fm1, "op2"};        // "贷方"
  ui::Shape sh1{this, "sh1"};               // backing of an1: light grey, white while pressed
  ui::Label an1{this, "an1"};               // label used as a button: "  保 存"
  ui::CommandButton an2{this, "an2"};       // "退 出"
  ui::Label bq5{this, "bq5"};               // the status line
  ui::Line Line1{this, "Line1"};            // layout only
  ui::MenuItem cd1{this, "cd1", "文件"};
  ui::MenuItem cd11{&cd1, "cd11", "清除列表"};
  ui::MenuItem cd12{&cd1, "cd12", "退出"};

  // --- event procedures -----------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void wb1_KeyDown(int& keyCode, int shift);
  void wb2_KeyPress(int& keyAscii);
  void Li1_Click();
  void dx1_Click();
  void wb6_KeyDown(int index, int& keyCode, int shift);
  void wb6_LostFocus(int index);
  void gd_Change();
  void an1_Click();
  void an2_Click();
  void cd11_Click();
  void cd12_Click();

  // --- form-level state ------------------------------------------------
  static constexpr int kRows = 3;
  std::vector<double> amounts = std::vector<double>(10, 0.0);  // rows 1 .. 9
  QString savedCode;

  // The modes the window serves, one row per menu code (ModeTable): the
  // amount panel's caption, the hint in the status line, whether the
  // amount cells take input. A code not in the table shows the first row.
  struct Mode {
    int code;
    const char16_t* panelCaption;
    const char16_t* hint;
    bool amountsTake;
  };
  static const ui::ModeTable<Mode> kModes;
  const Mode& mode() const;

 private:
  void storeCell(int index);  // wb6(index) into the row it shows
  Session& s_;
  ui::GridWindow grid_{gd, kRows};              // wb6(1..3), xh(1..3) over rows 1 .. 9
  ui::EnterAdvance enter_{{&wb1, &wb2}, &an2};  // Enter: code, password, 退 出
  ui::StatusLine status_{bq5, QString(), QStringLiteral(" ")};
  ui::PressFeedback an1Press_{sh1};             // light grey, white while held
};

}  // namespace vz::example
