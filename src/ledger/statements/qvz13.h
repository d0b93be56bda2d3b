#pragma once
// qvz13 "会计账务管理": the income statement (损益表) of the month in use.
//
// 17 rows: caption box wb5, row number wb4, formula box wb1 (本月数 once
// evaluated) and wb2 (累计数 once evaluated). Editing mode takes captions
// under their rules and formulas; 预 览 (or 打 印) evaluates once and the
// window stays evaluated until it is left. 退 出 saves formulas, captions,
// the four signatories and the captions mark into CB in one write.

#include "ledger/statements/IncomeStatement.h"
#include "ledger/statements/StatementRows.h"
#include "ui/Form.h"
#include "ui/WindowKit.h"

namespace vz {
struct Session;
}

namespace vz::ledger {

class qvz13 : public ui::Form {
 public:
  explicit qvz13(Session& s);

  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};  // decoration: the title band
  ui::Line fm1Rule{&fm1, "fm1Rule"};   // decoration: its gold rule
  ui::Label bq1{&fm1, "bq1"};          // "损 益 表"
  ui::Label bq2{&fm1, "bq2"};          // "编制单位:"
  ui::Label bq3{&fm1, "bq3"};          // company name
  ui::Label bq4{&fm1, "bq4"};          // date
  ui::Label bq5{&fm1, "bq5"};          // "单位:元"
  ui::Label bq6{&fm1, "bq6"};          // column heads
  ui::Label bq7{&fm1, "bq7"};
  ui::Label bq8{&fm1, "bq8"};
  ui::Label bq9{&fm1, "bq9"};
  ui::ControlArray<ui::TextBox> wb5{&fm1, "wb5", 1, kIncomeRows};  // caption
  ui::ControlArray<ui::Label> wb4{&fm1, "wb4", 1, kIncomeRows};    // row number
  ui::ControlArray<ui::TextBox> wb1{&fm1, "wb1", 1, kIncomeRows};  // formula / 本月数
  ui::ControlArray<ui::TextBox> wb2{&fm1, "wb2", 1, kIncomeRows};  // 累计数
  ui::Label bq15{&fm1, "bq15"};  // help text, editing mode
  ui::CommandButton an3{&fm1, "an3"};  // " 预 览"
  ui::CommandButton an2{&fm1, "an2"};  // "打 印"
  ui::CommandButton an1{&fm1, "an1"};  // "退 出"
  ui::Label Label1{&fm1, "Label1"};
  ui::TextBox wb11{&fm1, "wb11"};  // 单位负责人
  ui::Label Label2{&fm1, "Label2"};
  ui::TextBox wb12{&fm1, "wb12"};  // 财务负责人
  ui::Label Label3{&fm1, "Label3"};
  ui::TextBox wb13{&fm1, "wb13"};  // 复核
  ui::Label Label4{&fm1, "Label4"};
  ui::TextBox wb14{&fm1, "wb14"};  // 制表

  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void wb1_LostFocus(int index);
  void wb5_LostFocus(int index);
  void row_KeyDown(int index, int& keyCode, int shift);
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
  const IncomeTexts& formulas() const { return formulas_; }
  const IncomeTexts& captions() const { return captions_; }
  const IncomeColumns& columns() const { return cols_; }
  const Signatories& signatories() const { return names_; }

 private:
  void evaluate();      // aa8 and the evaluated form of the boxes
  void showAmounts();
  void setBoxForms();

  Session& s_;
  IncomeTexts formulas_, captions_;
  IncomeColumns cols_;
  IncomeAccounts accounts_;
  Signatories names_;
  bool evaluated_ = false;
};

// The caption rules, applied when a caption box is left: the total rows get
// their caption back, the 加/减 rows keep their "加：" or "减：" under a
// 7-blank indent, the item rows stand under an 11-blank indent, row 1 is
// free. `typed` is the box text, `kept` the row's caption so far.
QString IncomeCaptionRule(int row, const QString& typed, const QString& kept);

}  // namespace vz::ledger
