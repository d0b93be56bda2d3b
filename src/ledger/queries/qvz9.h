#pragma once
// qvz9 "会计账务管理": the comparison tables and the management summaries.
//
// Files:
//   qvz9.h            this class
//   qvz9.cpp          construction, activation (the mode table), the table
//                     grid, the item-summary panel and the exits
//   qvz9_layout.cpp   geometry, fonts, captions, tab order
//   ComparisonTables.h  the tables as plain data (pure)
//   ComparisonPrint.h   their printouts
//
// The window itself shows the comparison table of the menu code (31 level-1
// accounts, 32 and 33 the children of the parent picked in qvz5, 34 all
// accounts) or the unit summary (411): 19 rows over the table, the totals
// row, 打 印 and 退 出. The frame fm1 covers it for the management-item
// summary (413): the list of item-managed accounts, 11 rows over the picked
// account's items, its totals, 打  印 and 退  出.

#include "ledger/queries/ComparisonTables.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/WindowKit.h"

namespace vz {
struct Session;
}

namespace vz::ledger {

class qvz9 : public ui::Form {
 public:
  explicit qvz9(Session& s);
  static constexpr int kTableRows = 19;
  static constexpr int kItemRows = 11;

  ui::Shape band{this, "band"};  // decoration: the banner behind the company
  ui::Line bandRule{this, "bandRule"};
  ui::Label bq27{this, "bq27"};  // company
  ui::Label bq29{this, "bq29"};  // title
  ui::Label bq30{this, "bq30"};  // second title line
  ui::Label bq26{this, "bq26"};
  ui::Label Label36{this, "Label36"};
  ui::Label bq28{this, "bq28"};
  ui::Label Label38{this, "Label38"};
  ui::Label Label39{this, "Label39"};
  ui::Shape gridOutline{this, "gridOutline"};  // decoration: the table's frame
  ui::Shape headBand{this, "headBand"};  // decoration: behind the column heads
  ui::Label bq9{this, "bq9"};
  ui::Label bq10{this, "bq10"};
  ui::Label bq19{this, "bq19"};
  ui::Label bq23{this, "bq23"};
  ui::Label bq17{this, "bq17"};
  ui::Label bq18{this, "bq18"};
  ui::Label bq21{this, "bq21"};
  ui::Label bq22{this, "bq22"};
  ui::Label bq24{this, "bq24"};
  ui::Label bq25{this, "bq25"};
  ui::ControlArray<ui::Label> bq1{this, "bq1", 1, kTableRows};
  ui::ControlArray<ui::Label> bq2{this, "bq2", 1, kTableRows};
  ui::ControlArray<ui::Label> bq3{this, "bq3", 1, kTableRows};
  ui::ControlArray<ui::Label> bq4{this, "bq4", 1, kTableRows};
  ui::ControlArray<ui::Label> bq5{this, "bq5", 1, kTableRows};
  ui::ControlArray<ui::Label> bq6{this, "bq6", 1, kTableRows};
  ui::ControlArray<ui::Label> bq7{this, "bq7", 1, kTableRows};
  ui::ControlArray<ui::Label> bq8{this, "bq8", 1, kTableRows};
  ui::VScrollBar gd{this, "gd"};
  ui::Shape totalBand{this, "totalBand"};  // decoration: behind the totals row
  ui::Label bq20{this, "bq20"};
  ui::Label bq11{this, "bq11"};
  ui::Label bq12{this, "bq12"};
  ui::Label bq13{this, "bq13"};
  ui::Label bq14{this, "bq14"};
  ui::Label bq15{this, "bq15"};
  ui::Label bq16{this, "bq16"};
  ui::CommandButton dy1{this, "dy1"};  // 打 印
  ui::CommandButton an1{this, "an1"};  // 退 出

  // --- fm1: the management-item summary --------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};
  ui::Line fm1Rule{&fm1, "fm1Rule"};
  ui::Label Label11{&fm1, "Label11"};  // title
  ui::Label lbCompany1{&fm1, "lbCompany1"};  // the company, on the page's banner
  ui::Label Label10{&fm1, "Label10"};
  ui::Label wq5{&fm1, "wq5"};  // the picked account
  ui::Label wq9{&fm1, "wq9"};
  ui::Label Label7{&fm1, "Label7"};
  ui::Label wq10{&fm1, "wq10"};
  ui::Label Label8{&fm1, "Label8"};
  ui::Label Label9{&fm1, "Label9"};
  ui::Frame Frame2{&fm1, "Frame2"};
  ui::Shape itemOutline{&Frame2, "itemOutline"};  // decoration: the summary's frame
  ui::Shape itemHeadBand{&Frame2, "itemHeadBand"};
  ui::Label Label1{&Frame2, "Label1"};
  ui::Label Label2{&Frame2, "Label2"};
  ui::Label Label3{&Frame2, "Label3"};
  ui::Label Label4{&Frame2, "Label4"};
  ui::Label Label13{&Frame2, "Label13"};
  ui::ControlArray<ui::Label> wq1{&Frame2, "wq1", 1, kItemRows};
  ui::ControlArray<ui::Label> wq2{&Frame2, "wq2", 1, kItemRows};
  ui::ControlArray<ui::Label> wq3{&Frame2, "wq3", 1, kItemRows};
  ui::ControlArray<ui::Label> wq4{&Frame2, "wq4", 1, kItemRows};
  ui::ControlArray<ui::Label> lq4{&Frame2, "lq4", 1, kItemRows};
  ui::Shape itemTotalBand{&Frame2, "itemTotalBand"};
  ui::Label Label5{&Frame2, "Label5"};
  ui::Label wq6{&Frame2, "wq6"};
  ui::Label wq7{&Frame2, "wq7"};
  ui::Label wq8{&Frame2, "wq8"};
  ui::Label lq5{&Frame2, "lq5"};
  ui::VScrollBar gd1{&Frame2, "gd1"};
  ui::Label Label6{&fm1, "Label6"};
  ui::ListBox Li1{&fm1, "Li1"};
  ui::CommandButton dy2{&fm1, "dy2"};  // 打  印
  ui::CommandButton an2{&fm1, "an2"};  // 退  出

  // --- event procedures ----------------------------------------------------
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void gd_Change();
  void an1_Click();
  void dy1_Click();
  void Li1_Click();
  void gd1_Change();
  void an2_Click();
  void dy2_Click();

  // --- state, for the tests ------------------------------------------------
  struct Mode {
    int code;
    bool itemPanel;     // 413
    bool backToLedger;  // 32, 33: the exit returns to qvz5
  };
  static const ui::ModeTable<Mode> kModes;
  const ComparisonTable& table() const { return table_; }
  const ItemSummary& summary() const { return summary_; }

 private:
  const Mode& mode() const;
  void buildLayout();
  QString tableCell(int row, int column) const;
  QString itemCell(int row, int column) const;
  void showTotals();
  void showItemTotals();

  Session& s_;
  ComparisonTable table_;
  ItemSummaryData itemData_;
  ItemSummary summary_;
  ui::GridWindow grid_{gd, kTableRows};
  ui::GridWindow itemGrid_{gd1, kItemRows};
};

}  // namespace vz::ledger
