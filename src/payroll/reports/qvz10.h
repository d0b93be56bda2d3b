#pragma once
// qvz10 "工资管理": the pay tables of the payroll month in use, on screen and
// in print.
//
//   741  the level-1 table at once (Fm6)
//   742  the level-1 units with members (fm7); a click: the unit's table
//   743  the level-2 units with members (fm7); a click: the unit's table
//
// Files:
//   qvz10.cpp        class, layout, activation, exits, the grid, day and
//                    signatories
//   qvz10_print.cpp  the printed table, the pay slips, printing every unit
// Pure logic beside them: PayTables (entry rows, level-1 table, unit lists,
// unit tables, title and name shaping, amount cells), PayTablePrint (the
// printed table and the slips on PageCanvas).

#include "payroll/reports/PayTablePrint.h"
#include "payroll/reports/PayTables.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"

#include <memory>
#include <vector>

namespace vz {
struct Session;
}

namespace vz::payroll {

class qvz10 : public ui::Form {
 public:
  explicit qvz10(Session& s);

  // --- Fm6: the table panel ------------------------------------------------
  ui::Frame Fm6{this, "Fm6"};
  ui::Shape Fm6Band{&Fm6, "Fm6Band"};  // decoration: the banner and its rule
  ui::Line Fm6Rule{&Fm6, "Fm6Rule"};
  ui::Label Lc31{&Fm6, "Lc31"};  // title
  ui::Label lc34{&Fm6, "lc34"};  // unit heading
  ui::Label Lc32{&Fm6, "Lc32"};
  ui::Label Label15{&Fm6, "Label15"};  // 年
  ui::Label lc33{&Fm6, "lc33"};
  ui::Label Label17{&Fm6, "Label17"};  // 月
  ui::TextBox wb1{&Fm6, "wb1"};        // day
  ui::Label Label1{&Fm6, "Label1"};    // 日
  ui::Label Label5{&Fm6, "Label5"};    // 单位：元
  ui::Shape gridOutline{&Fm6, "gridOutline"};  // decoration: the table's frame
  ui::Label Label14{&Fm6, "Label14"};  // heading boxes
  ui::Label lc16{&Fm6, "lc16"};
  ui::Label Label19{&Fm6, "Label19"};
  ui::Label Label16{&Fm6, "Label16"};
  ui::Label Label20{&Fm6, "Label20"};
  ui::Label Lc29{&Fm6, "Lc29"};
  ui::ControlArray<ui::Label> ba{&Fm6, "ba", 1, 7};  // names
  ui::ControlArray<ui::Label> ca{&Fm6, "ca", 1, 7};  // gross pay
  ui::ControlArray<ui::Label> da{&Fm6, "da", 1, 7};  // net pay
  ui::Label Label28{&Fm6, "Label28"};  // "  合 计"
  ui::VScrollBar gd{&Fm6, "gd"};
  ui::Label Label2{&Fm6, "Label2"};
  ui::TextBox wb2{&Fm6, "wb2"};
  ui::Label Label3{&Fm6, "Label3"};
  ui::TextBox wb3{&Fm6, "wb3"};
  ui::Label Label4{&Fm6, "Label4"};
  ui::TextBox wb4{&Fm6, "wb4"};
  ui::CommandButton dy1{&Fm6, "dy1"};  // 打印工资条
  ui::CommandButton dy2{&Fm6, "dy2"};  // 打印工资表
  ui::CommandButton an2{&Fm6, "an2"};  // 退  出

  // --- beside the unit list: what the list is for (decoration) -----------
  ui::Frame fmListFace{this, "fmListFace"};
  ui::Shape fmListBand{&fmListFace, "fmListBand"};
  ui::Line fmListRule{&fmListFace, "fmListRule"};
  ui::Label lbListTitle{&fmListFace, "lbListTitle"};
  ui::Label lbListMonth{&fmListFace, "lbListMonth"};
  ui::Label lbListHint{&fmListFace, "lbListHint"};

  // --- fm7: the unit list -------------------------------------------------
  ui::Frame fm7{this, "fm7"};
  ui::Label Label6{&fm7, "Label6"};
  ui::ListBox Li7{&fm7, "Li7"};
  ui::CommandButton dy3{&fm7, "dy3"};
  ui::CommandButton dy4{&fm7, "dy4"};
  ui::CommandButton an7{&fm7, "an7"};

  // The columns made at construction: wage item j (ba1..ba15), deduction i
  // (ca1..ca9), their headings and the totals cells.
  ui::ControlArray<ui::Label>& wageCells(int j) { return *wageCells_[j - 1]; }
  ui::ControlArray<ui::Label>& deductionCells(int i) { return *deductionCells_[i - 1]; }
  ui::Label& wageHeading(int j) { return *wageHeadings_[j - 1]; }
  ui::Label& deductionHeading(int i) { return *deductionHeadings_[i - 1]; }
  // Totals: 1..15 wage items, 16 gross, 17..25 deductions, 26 net.
  ui::Label& totalCell(int k) { return *totalCells_[k - 1]; }

  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void an2_Click();
  void an7_Click();
  void Li7_Click();
  void gd_Change();
  void wb1_KeyDown(int& keyCode, int shift);
  void wb1_LostFocus();
  void wb2_KeyDown(int& keyCode, int shift);
  void wb2_LostFocus();
  void wb3_KeyDown(int& keyCode, int shift);
  void wb3_LostFocus();
  void wb4_KeyDown(int& keyCode, int shift);
  void wb4_LostFocus();
  void dy1_Click();
  void dy2_Click();
  void dy3_Click();
  void dy4_Click();

  // The model (read by the tests).
  std::vector<PayTableRow> entryRows;
  Attendance attendance;
  std::vector<ListedUnit> units;
  PayTable table;
  std::array<QString, 25> itemNames;  // 1..24
  int tableDay = 0;

 private:
  void layoutGrid();
  void showTable();
  void showList(bool shown);
  void clearGrid();
  QString cellText(int row, int column) const;
  void saveDay();
  void saveName(ui::TextBox& box, int record);
  void returnToMainForm();
  PrintContext printContext() const;
  void printAll(bool slips);

  Session& s_;
  std::vector<std::unique_ptr<ui::ControlArray<ui::Label>>> wageCells_, deductionCells_;
  std::vector<std::unique_ptr<ui::Label>> wageHeadings_, deductionHeadings_, totalCells_;
  std::unique_ptr<ui::GridWindow> grid_;
};

}  // namespace vz::payroll
