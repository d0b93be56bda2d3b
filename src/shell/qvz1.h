#pragma once
// qvz1 "vozuziru": the login window, the first window of the program.
//
// Its load makes sure the data folder exists, reads the company name, the
// login password and whether the data set has been started from lbfs
// record 1, and blanks both passwords of a data set that was never started.
// The password is checked on Enter in mm3 or a click on 确 定; with no
// password stored, any key in the box (or 确 定) lets the user in. An
// accepted entry hides this window for good and shows the main window. A
// wrong entry only empties the box. 退 出 ends the program, removing the
// data folder when lbfs record 1 says the data set was never started.
//
// The entry is compared in the form it takes in the 6-byte password field
// (PasswordField.h), so a password of Chinese characters matches too.

#include "ui/Form.h"
#include "ui/WindowKit.h"

namespace vz {
struct Session;
}

namespace vz::shell {

class qvz1 : public ui::Form {
 public:
  explicit qvz1(Session& s);

  // --- controls (in stacking order) ------------------------------------
  ui::Shape Shape1{this, "Shape1"};   // the coloured band at the top
  ui::Label cxm{this, "cxm"};         // "澄元vozuziru"
  ui::Label Label1{this, "Label1"};   // the motto
  ui::Line Line1{this, "Line1"};
  ui::Label bq1{this, "bq1"};         // the company name
  ui::Frame mm1{this, "mm1"};         // holds the password prompt and box
  ui::Label mm2{&mm1, "mm2"};         // "输入密码：　"
  ui::TextBox mm3{&mm1, "mm3"};       // the password box: "*" per character, at most 6
  ui::Shape sh1{this, "sh1"};         // backing of an1: light grey, white while pressed
  ui::Label an1{this, "an1"};         // "  确 定"
  ui::Shape Sh2{this, "Sh2"};         // backing of an2
  ui::Label an2{this, "an2"};         // "  退 出"
  ui::Label Label3{this, "Label3"};   // the version

  // --- event procedures ------------------------------------------------
  void Form_Load() override;
  // The title-bar close box runs the exit.
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void mm3_KeyDown(int& keyCode, int shift);
  void an1_Click();
  void an2_Click();

  // --- form-level values -----------------------------------------------
  // lbfs record 1 as the load left it: both its current-month record number
  // and its month are 0 while the data set was never started.
  bool neverStarted = true;

 private:
  // The check of the entry in mm3 (Enter, 确 定, or any key without a
  // password): accepted -> the main window; refused -> only the box emptied.
  void CheckLogin();

  Session& s_;
  ui::PressFeedback an1Press_{sh1};  // light grey, white while pressed
  ui::PressFeedback an2Press_{Sh2};
};

}  // namespace vz::shell
