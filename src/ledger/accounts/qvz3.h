#pragma once
// qvz3 "会计账务管理": the chart of accounts window.
//
// Two frames, one shown per menu code:
//   fm1  the account list with its edit panel:
//        11  add, rename and delete accounts, print the chart
//        13  opening balances and year-to-date amounts (roll-up at the exit)
//        17  journal accounts
//        141 management kinds (unit-managed "x", item-managed "z")
//   Fm2  the grid of receivable/payable units (142) or expense items (143)
//
// The event procedures below work on a Chart and a ManagementGrid held in
// memory (Chart.h, ManagementGrid.h) and write the records a change touches.
// In a past month (acctViewingPast = -1) the screens show and write nothing.
//
// Files of this class:
//   qvz3.cpp           construction (event bindings), activation by menu code,
//                      the exits of fm1 (an3) and Fm2 (an5)
//   qvz3_layout.cpp    geometry, fonts, captions and tab order of both frames
//   qvz3_accounts.cpp  fm1: the list, picking, adding, renaming and deleting
//                      accounts (11), the flags (17, 141), the printed chart
//   qvz3_amounts.cpp   fm1: opening balances and year-to-date amounts (13)
//   qvz3_grid.cpp      Fm2: the units (142) and items (143) grid
//   qvz3_parts.h       fonts, measures and status texts the files share
// The bookkeeping they call lives in plain classes beside them: Chart.h (the
// chart in memory), ChartFile.h (its records), ManagementGrid.h (the units
// and items), ChartPrint.h (the printed chart).

#include <QString>

#include <vector>

#include "ledger/accounts/Chart.h"
#include "ledger/accounts/ChartPrint.h"
#include "ledger/accounts/ManagementGrid.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/WindowKit.h"

namespace vz {
struct Session;
}

namespace vz::ledger {

class qvz3 : public ui::Form {
 public:
  explicit qvz3(Session& s);

  // --- fm1: the account screen ------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};  // decoration: the banner behind the title, company and period
  ui::Line fm1Rule{&fm1, "fm1Rule"};   // decoration: the rule under it
  ui::Label lbTitle1{&fm1, "lbTitle1"};  // the window's title on the banner
  ui::Label bq8{&fm1, "bq8"};  // company name
  ui::Label Label1{&fm1, "Label1"};
  ui::Label bb2{&fm1, "bb2"};
  ui::Label bb19{&fm1, "bb19"};
  ui::Label bb3{&fm1, "bb3"};
  ui::Label bb20{&fm1, "bb20"};
  ui::Label bq9{&fm1, "bq9"};  // hint above the list
  ui::ListBox Li1{&fm1, "Li1"};
  ui::Label bq1{&fm1, "bq1"};  // help text
  ui::Label bq3{&fm1, "bq3"};
  ui::TextBox wb2{&fm1, "wb2"};  // code
  ui::Label bq2{&fm1, "bq2"};
  ui::TextBox wb1{&fm1, "wb1"};  // name
  ui::Label bq4{&fm1, "bq4"};
  ui::TextBox wb3{&fm1, "wb3"};  // opening debit
  ui::Label bq6{&fm1, "bq6"};
  ui::TextBox wb4{&fm1, "wb4"};  // opening credit
  ui::Label bq10{&fm1, "bq10"};
  ui::TextBox wb5{&fm1, "wb5"};  // year-to-date debit
  ui::Label bq11{&fm1, "bq11"};
  ui::TextBox wb6{&fm1, "wb6"};  // year-to-date credit
  ui::CheckBox dx1{&fm1, "dx1"};
  ui::CheckBox dx2{&fm1, "dx2"};
  ui::Label df3{&fm1, "df3"};
  ui::Label df4{&fm1, "df4"};
  ui::Label bq5{&fm1, "bq5"};  // status line
  ui::CommandButton an1{&fm1, "an1"};  // 保 存
  ui::CommandButton an4{&fm1, "an4"};  // 删 除
  ui::CommandButton an3{&fm1, "an3"};  // 退 出
  ui::CommandButton dy1{&fm1, "dy1"};  // 打印科目表

  // --- Fm2: the units and items grid -------------------------------------
  ui::Frame Fm2{this, "Fm2"};
  ui::Shape Fm2Band{&Fm2, "Fm2Band"};  // decoration: the band behind the title, company and period
  ui::Line Fm2Rule{&Fm2, "Fm2Rule"};   // decoration: the rule under it
  ui::Label wf13{&Fm2, "wf13"};  // title
  ui::Label wf11{&Fm2, "wf11"};  // company name
  ui::Label wf9{&Fm2, "wf9"};
  ui::Label Label6{&Fm2, "Label6"};
  ui::Label wf10{&Fm2, "wf10"};
  ui::Label Label7{&Fm2, "Label7"};
  ui::Shape gridOutline{&Fm2, "gridOutline"};  // decoration: the grid's frame
  ui::Shape gridHeadBand{&Fm2, "gridHeadBand"};  // decoration: behind the column heads
  ui::Label wf1{&Fm2, "wf1"};
  ui::Label wf2{&Fm2, "wf2"};
  ui::Label wf3{&Fm2, "wf3"};
  ui::Label wf4{&Fm2, "wf4"};
  ui::Label wf5{&Fm2, "wf5"};
  ui::Label wf6{&Fm2, "wf6"};
  ui::ControlArray<ui::TextBox> we1{&Fm2, "we1", 1, 10};
  ui::ControlArray<ui::TextBox> we2{&Fm2, "we2", 1, 10};
  ui::ControlArray<ui::TextBox> we3{&Fm2, "we3", 1, 10};
  ui::ControlArray<ui::TextBox> we4{&Fm2, "we4", 1, 10};
  ui::ControlArray<ui::TextBox> we5{&Fm2, "we5", 1, 10};
  ui::ControlArray<ui::TextBox> we6{&Fm2, "we6", 1, 10};
  ui::VScrollBar gd{&Fm2, "gd"};
  ui::Label wf7{&Fm2, "wf7"};
  ui::Label wf8{&Fm2, "wf8"};  // total of the balances
  ui::Label wf12{&Fm2, "wf12"};  // status line
  ui::Label wf14{&Fm2, "wf14"};
  ui::Label wf15{&Fm2, "wf15"};
  ui::ListBox Li4{&Fm2, "Li4"};  // management accounts (143)
  ui::CommandButton an5{&Fm2, "an5"};  // 退 出

  // --- event procedures --------------------------------------------------
  void Form_Activate() override;
  // The title-bar close box leaves the screen as its 退 出 button does.
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Li1_Click();
  void Li1_KeyDown(int& keyCode, int shift);
  void Li1_GotFocus();
  void wb2_KeyDown(int& keyCode, int shift);
  void wb2_LostFocus();
  void wb1_KeyDown(int& keyCode, int shift);
  void wb1_LostFocus();
  void wb3_KeyDown(int& keyCode, int shift);
  void wb4_KeyDown(int& keyCode, int shift);
  void wb5_KeyDown(int& keyCode, int shift);
  void wb6_KeyDown(int& keyCode, int shift);
  void wb3_LostFocus();
  void wb4_LostFocus();
  void wb5_LostFocus();
  void wb6_LostFocus();
  void dx1_Click();
  void dx2_Click();
  void an1_Click();
  void an3_Click();
  void an4_Click();
  void dy1_Click();

  void gd_Change();
  void we1_KeyDown(int index, int& keyCode, int shift);
  void we2_KeyDown(int index, int& keyCode, int shift);
  void we3_KeyDown(int index, int& keyCode, int shift);
  void we4_KeyDown(int index, int& keyCode, int shift);
  void we5_KeyDown(int index, int& keyCode, int shift);
  void we6_KeyDown(int index, int& keyCode, int shift);
  void we1_LostFocus(int index);
  void we2_LostFocus(int index);
  void we3_LostFocus(int index);
  void we4_LostFocus(int index);
  void we5_LostFocus(int index);
  void we6_LostFocus(int index);
  void an5_Click();

  // --- state, for the tests ----------------------------------------------
  const Chart& chart() const { return chart_; }
  const ManagementGrid& grid() const { return grid_; }
  // Chart entries of the list lines (line k shows chart entry entries()[k]).
  const std::vector<int>& entries() const { return entries_; }
  int pickedIndex() const { return pickedIndex_; }  // list entry, -1 none
  bool accountPicked() const { return accountPicked_; }

 private:
  enum class AmountCase { None, OpeningAndPrior, OpeningOnly, PriorOnly };

  void buildLayout();  // qvz3_layout.cpp

  int mode() const;
  bool viewingPast() const;
  bool openingBoxesTake() const;  // wb3, wb4 take input
  bool priorBoxesTake() const;    // wb5, wb6 take input

  // fm1
  void activateList(int code);
  void loadChart();
  QString lineText(int chartIndex) const;
  void rebuildList();
  void pick();
  void clearTyped();
  void refuseCode(const QString& message);
  void saveAccount();    // code 11
  void saveAmounts();    // code 13
  void saveFlags();      // codes 141, 17
  // The amount boxes: what a box's text gives, with a note in the status
  // line when the text is not a plain amount (the save is then held back
  // once, so that the user sees what was read).
  void takeOpeningAmount(ui::TextBox& box, double& amount, ui::TextBox& otherBox, double& other,
                         const QString& negativeNote);
  void takePriorAmount(ui::TextBox& box, double& amount);
  void noteAmount(ui::TextBox& box, const QString& note);
  bool enterInAmountBox(int keyCode, bool boxTakes) const;
  void hideModeControls();
  void showAmountBoxes(bool opening, bool prior);

  // Fm2
  void activateGrid(int code);
  QString gridCellText(int row, int column) const;  // GridWindow's cell text
  void layoutGrid(bool units);
  void showBalanceTotal();
  void readColumn(int column);
  ui::ControlArray<ui::TextBox>& gridColumn(int column);
  QString managementAccountName(const QString& code) const;
  void nextColumn(int column);
  void gridKeyDown(int column, int keyCode);

  Session& s_;
  Chart chart_;
  std::vector<int> entries_;
  int pickedIndex_ = -1;
  bool accountPicked_ = false;
  AmountCase amountCase_ = AmountCase::None;
  QString typedCode_, typedName_;
  double typedOpeningDebit_ = 0, typedOpeningCredit_ = 0;
  double typedPriorDebit_ = 0, typedPriorCredit_ = 0;
  QString amountNote_;                     // why the text of a box was not a plain amount
  ui::TextBox* amountNoteBox_ = nullptr;   // that box

  ManagementGrid grid_;
  std::vector<PrintEntry> managementAccounts_;  // 143: leaf "z" accounts

  // The window kit's parts of the two frames.
  ui::StatusLine status_;                   // bq5
  ui::StatusLine amountStatus_;             // bq5, with the amount boxes' indent
  ui::EnterAdvance codeEnter_{{&wb2, &wb1}, &an1};              // 11
  ui::EnterAdvance amountEnter_{{&wb3, &wb4, &wb5, &wb6}, &an1};  // 13
  ui::GridWindow gridView_;                 // we1 .. we6 over grid_, with its open row
  ui::StatusLine gridStatus_;               // wf12
};

// Creates qvz3 and registers it in s.forms.
void RegisterAccountForms(Session& s);

}  // namespace vz::ledger
