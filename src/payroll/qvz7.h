#pragma once
// qvz7 "工资管理": the payroll window.
//
// One window, one panel per menu code (menuCode), all frames hidden until
// the activation shows the panel of the code:
//   71, 735 (1735)  Fm8   the administrator password, and its change
//   721             fm1   the organisation structure
//   722             fm2 + fm4  wage and deduction items, the income-tax table
//   731             fm2 + fm3 + fm5  personal data (the same grid of boxes)
//   732, 733        no panel: the calculation or the carry-forward runs,
//                   then the main window comes back
//
// Files:
//   qvz7.cpp             class, layout, activation, exits, close box
//   qvz7_password.cpp    Fm8
//   qvz7_structure.cpp   fm1
//   qvz7_items.cpp       fm2/fm4 under 722: boxes, pickers, editor, tax table
//   qvz7_personal.cpp    fm3/fm5 and the grid under 731; 732; 733
// Pure logic beside them: PayrollData (records, item table, person slots,
// working list), Organisation (codes, sorting, deletion, list lines),
// Calculation (income tax, the month's calculation), PayrollFile (every
// write, kept whole after a stop at any system call), NumberForms.

#include "payroll/PayrollData.h"
#include "ui/Form.h"
#include "ui/WindowKit.h"

#include <QString>

#include <vector>

namespace vz {
struct Session;
}

namespace vz::payroll {

class qvz7 : public ui::Form {
 public:
  explicit qvz7(Session& s);

  // The panels stand under the window's banner, this much lower than their
  // designed places.
  static constexpr int kDown = 28;
  // The item sheet, whose title stands on the banner, rises by the title's
  // place.
  static constexpr int kSheetUp = 56;

  ui::Shape shBanner{this, "shBanner"};  // decoration: the window's banner
  ui::Line lnBanner{this, "lnBanner"};
  ui::Label lbBanner{this, "lbBanner"};
  ui::Label lbBannerCompany{this, "lbBannerCompany"};  // the company, on the banner's second line

  // --- Fm8: administrator password -------------------------------------
  ui::Frame Fm8{this, "Fm8"};
  ui::Shape Fm8Band{&Fm8, "Fm8Band"};
  ui::Line Fm8Rule{&Fm8, "Fm8Rule"};
  ui::Label bq10{&Fm8, "bq10"};  // title, on the banner
  ui::Label lbPwCompany{&Fm8, "lbPwCompany"};
  ui::Shape Fm8Card{&Fm8, "Fm8Card"};
  ui::Label bq6{&Fm8, "bq6"};    // prompt
  ui::TextBox wb29{&Fm8, "wb29"};
  ui::Shape Shape1{&Fm8, "Shape1"};
  ui::Label an2{&Fm8, "an2"};  // "  确 定"
  ui::Shape Sh1{&Fm8, "Sh1"};
  ui::Label bq7{&Fm8, "bq7"};  // "  退 出"
  ui::Label bq11{&Fm8, "bq11"};  // refusal of a character the field cannot hold

  // --- fm1: organisation structure -------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};
  ui::Line fm1Rule{&fm1, "fm1Rule"};
  ui::Label fm1Title{&fm1, "fm1Title"};
  ui::Label bq8{&fm1, "bq8"};  // company name, on the banner
  ui::Label Label1{&fm1, "Label1"};
  ui::Label bb2{&fm1, "bb2"};
  ui::Label bb19{&fm1, "bb19"};
  ui::Label bb3{&fm1, "bb3"};
  ui::Label bb20{&fm1, "bb20"};
  ui::Label bq9{&fm1, "bq9"};
  ui::ListBox Li1{&fm1, "Li1"};
  ui::Frame Frame1{&fm1, "Frame1"};
  ui::Label bq1{&Frame1, "bq1"};  // help text
  ui::Label bq3{&fm1, "bq3"};
  ui::TextBox wb2{&fm1, "wb2"};  // code
  ui::Label bq4{&fm1, "bq4"};    // hint under the code box
  ui::Label bq2{&fm1, "bq2"};
  ui::TextBox wb1{&fm1, "wb1"};  // name
  ui::Label bq12{&fm1, "bq12"};  // hint under the name box
  ui::CommandButton an1{&fm1, "an1"};  // 保 存
  ui::CommandButton an4{&fm1, "an4"};  // 删 除
  ui::CommandButton an3{&fm1, "an3"};  // 退 出
  ui::Label bq5{&fm1, "bq5"};          // status line

  // --- fm2: wage and deduction items (and the person sheet) -------------
  ui::Frame fm2{this, "fm2"};
  ui::Label la6{&fm2, "la6"};  // title
  ui::Frame Fm21{&fm2, "Fm21"};
  ui::Label La5{&fm2, "La5"};  // the frame's caption, above its line
  ui::Label La7{&fm2, "La7"};
  ui::Label La10{&fm2, "La10"};  // "年"
  ui::Label La8{&fm2, "La8"};
  ui::Label La11{&fm2, "La11"};  // "月"
  ui::Label La1{&Fm21, "La1"};
  ui::Label La2{&Fm21, "La2"};
  ui::Label La3{&Fm21, "La3"};
  ui::Label La4{&Fm21, "La4"};
  ui::ControlArray<ui::TextBox> da{&Fm21, "da", 1, 15};  // names
  ui::ControlArray<ui::TextBox> db{&Fm21, "db", 1, 15};  // base amounts
  ui::ControlArray<ui::TextBox> dc{&Fm21, "dc", 1, 15};  // divisors / attendance
  ui::ControlArray<ui::TextBox> dd{&Fm21, "dd", 1, 15};  // coefficients
  ui::Frame Fm22{&fm2, "Fm22"};
  ui::Label lb5{&fm2, "lb5"};  // the frame's caption, above its line
  ui::Label Lb1{&Fm22, "Lb1"};
  ui::Label Lb2{&Fm22, "Lb2"};
  ui::Label Lb3{&Fm22, "Lb3"};
  ui::Label lb4{&Fm22, "lb4"};
  ui::ControlArray<ui::TextBox> ka{&Fm22, "ka", 1, 9};  // names
  ui::ControlArray<ui::TextBox> kb{&Fm22, "kb", 1, 9};  // method and value
  ui::ControlArray<ui::TextBox> kc{&Fm22, "kc", 1, 9};  // base
  ui::ControlArray<ui::TextBox> kd{&Fm22, "kd", 1, 9};  // object
  ui::Label lb6{&fm2, "lb6"};
  ui::Label lb8{&fm2, "lb8"};
  ui::CommandButton an5{&fm2, "an5"};  // 退 出 (items)
  ui::ListBox Li2{&fm2, "Li2"};        // method picker
  ui::ListBox Li3{&fm2, "Li3"};        // base picker
  ui::ListBox Li4{&fm2, "Li4"};        // object picker
  ui::Frame fm221{&fm2, "fm221"};      // the rate and amount editor
  ui::Label lb7{&fm221, "lb7"};
  ui::TextBox wk1{&fm221, "wk1"};
  ui::Label La9{&fm2, "La9"};  // the chosen person (731)

  // --- fm4: income-tax table --------------------------------------------
  ui::Frame fm4{this, "fm4"};
  ui::Label Label4{this, "Label4"};  // the table's caption, above its frame
  ui::Label Label8{&fm4, "Label8"};
  ui::Label Label6{&fm4, "Label6"};
  ui::Label Label7{&fm4, "Label7"};
  ui::TextBox kf0{&fm4, "kf0"};
  ui::ControlArray<ui::TextBox> ke{&fm4, "ke", 1, 10};  // rates
  ui::ControlArray<ui::TextBox> kf{&fm4, "kf", 1, 10};  // widths

  // --- fm3 / fm5: person list and personal attributes (731) --------------
  ui::Frame fm3{this, "fm3"};
  ui::Label lb9{this, "lb9"};  // the list's caption, above its frame
  ui::ListBox Li5{&fm3, "Li5"};
  ui::CommandButton an6{&fm3, "an6"};  // 退   出 (personal data)
  ui::Frame fm5{this, "fm5"};
  ui::Label lf1{&fm5, "lf1"};
  ui::OptionButton df1{&fm5, "df1"};  // 男
  ui::OptionButton df0{&fm5, "df0"};  // 女
  ui::Label lf2{&fm5, "lf2"};
  ui::TextBox df2{&fm5, "df2"};  // age
  ui::Label lf3{&fm5, "lf3"};
  ui::TextBox df3{&fm5, "df3"};  // ID number
  ui::Label lf4{&fm5, "lf4"};
  ui::TextBox df4{&fm5, "df4"};  // address
  ui::Label lf5{&fm5, "lf5"};
  ui::TextBox df5{&fm5, "df5"};  // phone

  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // Fm8
  void wb29_KeyDown(int& keyCode, int shift);
  void an2_Click();
  void bq7_Click();
  void an2_MouseDown(int button, int shift, int x, int y);
  void an2_MouseUp(int button, int shift, int x, int y);
  void bq7_MouseDown(int button, int shift, int x, int y);
  void bq7_MouseUp(int button, int shift, int x, int y);

  // fm1
  void wb2_KeyDown(int& keyCode, int shift);
  void wb2_LostFocus();
  void wb1_KeyDown(int& keyCode, int shift);
  void wb1_LostFocus();
  void Li1_Click();
  void Li1_KeyDown(int& keyCode, int shift);
  void Li1_GotFocus();
  void an1_Click();
  void an4_Click();
  void an3_Click();

  // fm2 / fm4
  void da_KeyDown(int n, int& keyCode, int shift);
  void da_LostFocus(int n);
  void db_KeyDown(int n, int& keyCode, int shift);
  void db_LostFocus(int n);
  void dc_KeyDown(int n, int& keyCode, int shift);
  void dc_LostFocus(int n);
  void dd_KeyDown(int n, int& keyCode, int shift);
  void dd_LostFocus(int n);
  void ka_KeyDown(int i, int& keyCode, int shift);
  void ka_LostFocus(int i);
  void kb_Click(int i);
  void kc_Click(int i);
  void kd_Click(int i);
  void Li2_Click();
  void Li3_Click();
  void Li4_Click();
  void Li2_KeyDown(int& keyCode, int shift);
  void Li3_KeyDown(int& keyCode, int shift);
  void Li4_KeyDown(int& keyCode, int shift);
  void Li2_LostFocus();
  void Li3_LostFocus();
  void Li4_LostFocus();
  void wk1_KeyDown(int& keyCode, int shift);
  void wk1_LostFocus();
  void kf0_KeyDown(int& keyCode, int shift);
  void kf0_LostFocus();
  void ke_KeyDown(int k, int& keyCode, int shift);
  void ke_LostFocus(int k);
  void kf_KeyDown(int k, int& keyCode, int shift);
  void kf_LostFocus(int k);
  void an5_Click();

  // fm3 / fm5
  void Li5_Click();
  void an6_Click();
  void df0_Click();
  void df1_Click();
  void df2_KeyDown(int& keyCode, int shift);
  void df2_LostFocus();
  void df3_KeyDown(int& keyCode, int shift);
  void df3_LostFocus();
  void df4_KeyDown(int& keyCode, int shift);
  void df4_LostFocus();
  void df5_KeyDown(int& keyCode, int shift);
  void df5_LostFocus();

  // Window state (read by the tests).
  int passwordStep = 0;        // -1 while the new password is awaited
  int entryPicked = 0;         // -1 after a list line was picked (fm1)
  int currentSlot = 1;         // the picked line / chosen person, from 1
  int currentDeductionCell = 0;  // 1..9 method, 10..18 base, 19..27 object
  bool personChosen = false;   // a person of the list was chosen (731)
  QString entryCodeInput, entryNameInput;
  ItemTable items;             // the item table in memory
  std::vector<Person> persons;  // the person table (fm1: the entries; 731: the working list)
  std::vector<int> personRecordNumbers;  // GX record of each person (731)

 private:
  void layoutPassword();
  void layoutStructure();
  void layoutItems();
  void layoutPersonal();

  void openPassword(const QString& title, const QString& prompt);
  void confirmPassword();
  void openStructure();
  void refreshStructure();
  void showStructure();
  void clearStructureInputs();
  void testCode(bool byEnter);
  void openItems();
  void clearItemBoxes();
  void takeRate(int k, bool byEnter);
  void takeEditor();
  void openPersonal();
  void choosePerson(int slot);
  void lockSheet(bool locked);
  void showSheetCaptions();
  bool refusesNumber(ui::TextBox& box, const QString& field, common::NumberRange range = {});
  void calculate();
  void carryForward();
  // Hides every panel and this window and shows the main window.
  void returnToMainForm();
  bool personalMode() const;
  std::vector<ui::Control*> panels();

  Session& s_;
  ui::PressFeedback an2Press_{Shape1};
  ui::PressFeedback bq7Press_{Sh1};
  ui::StatusLine status_{bq5, QString(), QStringLiteral(" ")};
  ui::StatusLine noteLine_{lb6};  // the sheet's note line: refusals of its number boxes
  // Enter through the attribute boxes, back to the person list.
  ui::EnterAdvance attributesEnter_{{&df2, &df3, &df4, &df5}, &Li5};
  // Enter through the tax table: kf0, ke1, kf1 ... ke10, kf10, then 退 出
  // (a rate box moves on only when it accepts its rate).
  std::vector<ui::Control*> taxOrder();
  ui::EnterAdvance taxEnter_{taxOrder(), &an5};
};

}  // namespace vz::payroll
