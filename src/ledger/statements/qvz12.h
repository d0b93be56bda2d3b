#pragma once
// qvz12 "会计账务管理": the balance sheet (资产负债表) of the month in use.
//
// One panel, fm1: 38 rows of two sides in a grid of 26 visible rows over the
// scroll bar gd (its value is the last row shown). Editing mode shows and
// takes captions, year-start amounts and formulas; 预 览 (or 打 印) evaluates
// the sheet once and the window stays in preview, the formula columns now
// showing the closing amounts, until it is left. 退 出 saves the rows and the
// four signatories into CB and returns to the main window.
//
// Opening the window on the latest month in December releases the year-start
// flag; opening it in January with the flag released fixes the new year's
// year-start amounts from the opening balances (StatementRows.h).

#include "ledger/statements/BalanceSheet.h"
#include "ledger/statements/StatementRows.h"
#include "ui/Form.h"
#include "ui/WindowKit.h"
#include "ui/GridWindow.h"

namespace vz {
struct Session;
}

namespace vz::ledger {

class qvz12 : public ui::Form {
 public:
  static constexpr int kGridRows = 26;

  explicit qvz12(Session& s);

  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};  // decoration: the title band
  ui::Line fm1Rule{&fm1, "fm1Rule"};   // decoration: its gold rule
  ui::Label bq9{&fm1, "bq9"};          // "资 产 负 债 表"
  ui::Label bq10{&fm1, "bq10"};        // "编制单位："
  ui::Label bq11{&fm1, "bq11"};        // company name
  ui::Label bq12{&fm1, "bq12"};        // date line
  ui::Label bq13{&fm1, "bq13"};        // "单位：元"
  ui::Shape gridOutline{&fm1, "gridOutline"};  // decoration: the grid's frame
  ui::Label bq1{&fm1, "bq1"};
  ui::Label bq2{&fm1, "bq2"};
  ui::Label bq3{&fm1, "bq3"};
  ui::Label bq4{&fm1, "bq4"};
  ui::Label bq5{&fm1, "bq5"};
  ui::Label bq6{&fm1, "bq6"};
  ui::Label bq7{&fm1, "bq7"};
  ui::Label bq8{&fm1, "bq8"};
  ui::ControlArray<ui::TextBox> wb1{&fm1, "wb1", 1, kGridRows};  // left caption
  ui::ControlArray<ui::TextBox> wb2{&fm1, "wb2", 1, kGridRows};  // left row number
  ui::ControlArray<ui::TextBox> wb3{&fm1, "wb3", 1, kGridRows};  // left year-start
  ui::ControlArray<ui::TextBox> wb4{&fm1, "wb4", 1, kGridRows};  // left formula / closing
  ui::ControlArray<ui::TextBox> wb5{&fm1, "wb5", 1, kGridRows};  // right caption
  ui::ControlArray<ui::TextBox> wb6{&fm1, "wb6", 1, kGridRows};  // right row number
  ui::ControlArray<ui::TextBox> wb7{&fm1, "wb7", 1, kGridRows};  // right year-start
  ui::ControlArray<ui::TextBox> wb8{&fm1, "wb8", 1, kGridRows};  // right formula / closing
  ui::VScrollBar gd{&fm1, "gd"};
  ui::Label bq14{&fm1, "bq14"};  // supplementary information
  ui::Label Label3{&fm1, "Label3"};
  ui::TextBox wb11{&fm1, "wb11"};  // 单位负责人
  ui::Label Label4{&fm1, "Label4"};
  ui::TextBox wb12{&fm1, "wb12"};  // 财务负责人
  ui::Label Label5{&fm1, "Label5"};
  ui::TextBox wb13{&fm1, "wb13"};  // 复核
  ui::Label Label6{&fm1, "Label6"};
  ui::TextBox wb14{&fm1, "wb14"};  // 制表
  ui::Label bqHelp{&fm1, "bqHelp"};  // heading over the help list
  ui::ListBox bq15{&fm1, "bq15"};    // help list, editing mode
  ui::CommandButton an3{&fm1, "an3"};  // " 预 览"
  ui::CommandButton an2{&fm1, "an2"};  // "打 印"
  ui::CommandButton an1{&fm1, "an1"};  // "退 出"

  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void gd_Change();
  void wb1_LostFocus(int index);
  void wb5_LostFocus(int index);
  void wb3_LostFocus(int index);
  void wb7_LostFocus(int index);
  void wb4_LostFocus(int index);
  void wb8_LostFocus(int index);
  void cell_KeyDown(int index, int& keyCode, int shift);
  // Enter in a signer's box moves on: wb11 → wb12 → wb13 → wb14 → an3.
  ui::EnterAdvance signersEnter_{{&wb11, &wb12, &wb13, &wb14}, &an3};
  void wb11_LostFocus();
  void wb12_LostFocus();
  void wb13_LostFocus();
  void wb14_LostFocus();
  void an3_Click();
  void an2_Click();
  void an1_Click();

  // --- state, for the tests --------------------------------------------
  bool evaluated() const { return evaluated_; }
  const BalanceSheetRows& rows() const { return rows_; }
  const BalanceColumns& columns() const { return cols_; }

 private:
  void evaluate();             // aa8: once per activation
  // Text of a cell of data row r (1..40): editing form, or preview form (ha1).
  QString cellText(int r, int column) const;
  void showRows();  // the grid's rows, a formula whole in its cell's tooltip
  void setCellForms();         // locks and alignment of the mode
  void storeCaptions(bool left);     // aa1
  void storeYearStarts(bool left);   // aa2 / aa5
  void storeFormulas(bool left);     // aa3 / aa6
  void backToTop();
  int dataRow(int d) const { return grid_.rowOf(d) + 1; }

  Session& s_;
  ui::GridWindow grid_;
  BalanceSheetRows rows_;
  BalanceColumns cols_;
  LeafTable leaves_;
  QString monthEndDay_;
  bool evaluated_ = false;
};

}  // namespace vz::ledger
