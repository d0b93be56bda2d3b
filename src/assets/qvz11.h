#pragma once
// qvz11 "固定资产管理": the fixed-asset window. One panel per menu code
// (kModes in qvz11.cpp):
//   fm1   the asset card: add (52), change or delete from the list (53)
//   fm2   the category (511) or department (512) table; the group pick
//         list of the ledgers (551, 552)
//   fm4   the module password (513) and its change (514, then 1514)
//   Fm33  the report page with the 18-row grid fm3: the asset list (53),
//         depreciation detail (541), fully depreciated (544), depreciation
//         tables by department and category (542, 543), ledgers (551, 552)
//   515   carries the book forward to the next month and goes straight back
//
// Files: qvz11.cpp (construction, activation, exits), qvz11_layout.cpp,
// qvz11_card.cpp (fm1), qvz11_tables.cpp (fm2, fm4), qvz11_reports.cpp
// (Fm33, its grid, printing). The logic lives in plain classes:
// Depreciation.h, AssetFile.h (file rules, compaction, carry-forward),
// AssetReports.h (rows and totals), AssetPrint.h (printed layouts).

#include "assets/AssetFile.h"
#include "assets/AssetReports.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/WindowKit.h"

#include <memory>
#include <optional>
#include <vector>

namespace vz {
struct Session;
}

namespace vz::assets {

class qvz11 : public ui::Form {
 public:
  explicit qvz11(Session& s);
  ~qvz11() override;

  static constexpr int kGridRows = 18;
  struct Mode;  // one row per menu code (qvz11.cpp)

  // --- fm1: the asset card ------------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};     // decoration: the banner and its rule
  ui::Line fm1Rule{&fm1, "fm1Rule"};
  ui::Label fm1Title{&fm1, "fm1Title"};   // "固定资产卡片"
  ui::Label bq1{&fm1, "bq1"};             // company
  ui::Label La16{&fm1, "La16"};           // year
  ui::Label lbYear1{&fm1, "lbYear1"};     // "年"
  ui::Label La17{&fm1, "La17"};           // month
  ui::Label lbMonth1{&fm1, "lbMonth1"};   // "月"
  ui::ControlArray<ui::Label> lbCard{&fm1, "lbCard", 1, 15};  // the boxes' captions
  ui::TextBox Tx1{&fm1, "Tx1"};    // 固定资产编码
  ui::TextBox Tx2{&fm1, "Tx2"};    // 固定资产名称
  ui::TextBox Tx4{&fm1, "Tx4"};    // 型号 规格
  ui::TextBox Tx5{&fm1, "Tx5"};    // 类 别
  ui::CommandButton Tx41{&fm1, "Tx41"};
  ui::TextBox Tx6{&fm1, "Tx6"};    // 计量单位
  ui::CommandButton Tx61{&fm1, "Tx61"};
  ui::TextBox Tx7{&fm1, "Tx7"};    // 数量
  ui::TextBox Tx8{&fm1, "Tx8"};    // 购建日期
  ui::TextBox Tx9{&fm1, "Tx9"};    // 起用日期
  ui::TextBox Tx10{&fm1, "Tx10"};  // 固定资产原值
  ui::TextBox Tx11{&fm1, "Tx11"};  // 折旧方法
  ui::CommandButton Tx111{&fm1, "Tx111"};
  ui::TextBox Tx12{&fm1, "Tx12"};  // 使用年限
  ui::TextBox Tx13{&fm1, "Tx13"};  // 净残值率
  ui::TextBox Tx14{&fm1, "Tx14"};  // 使用部门
  ui::CommandButton tx141{&fm1, "tx141"};
  ui::TextBox Tx15{&fm1, "Tx15"};  // 使用及折旧状态
  ui::CommandButton Tx151{&fm1, "Tx151"};
  ui::TextBox Tx16{&fm1, "Tx16"};  // 备 注
  ui::Label bq2{&fm1, "bq2"};      // status line
  ui::CommandButton an1{&fm1, "an1"};  // 保 存
  ui::CommandButton an2{&fm1, "an2"};  // 删 除
  ui::CommandButton an3{&fm1, "an3"};  // 退 出
  ui::CommandButton an4{&fm1, "an4"};  // 刷 新
  ui::ListBox Li2{&fm1, "Li2"};    // categories
  ui::ListBox Li3{&fm1, "Li3"};    // methods
  ui::ListBox Li4{&fm1, "Li4"};    // departments
  ui::ListBox Li5{&fm1, "Li5"};    // statuses
  ui::ListBox Li6{&fm1, "Li6"};    // units

  // --- fm2: a table, or the group pick list of the ledgers ---------------
  ui::Frame fm2{this, "fm2"};
  ui::Shape fm2Band{&fm2, "fm2Band"};
  ui::Line fm2Rule{&fm2, "fm2Rule"};
  ui::Label bq5{&fm2, "bq5"};      // title
  ui::Label bq4{&fm2, "bq4"};      // company
  ui::Label bq11{&fm2, "bq11"};
  ui::TextBox Te1{&fm2, "Te1"};    // number
  ui::Label bq12{&fm2, "bq12"};
  ui::TextBox Te2{&fm2, "Te2"};    // name
  ui::Label bq9{&fm2, "bq9"};      // "(点击列表项可以删除)"
  ui::ListBox Li1{&fm2, "Li1"};
  ui::Label bq3{&fm2, "bq3"};      // status line
  ui::CommandButton am1{&fm2, "am1"};  // 退  出

  // --- fm4: the module password -------------------------------------------
  ui::Frame fm4{this, "fm4"};
  ui::Shape fm4Band{&fm4, "fm4Band"};
  ui::Line fm4Rule{&fm4, "fm4Rule"};
  ui::Label bq8{&fm4, "bq8"};      // title, on the banner
  ui::Label lbPwCompany{&fm4, "lbPwCompany"};
  ui::Shape fm4Card{&fm4, "fm4Card"};
  ui::Label bq6{&fm4, "bq6"};      // prompt
  ui::TextBox wb29{&fm4, "wb29"};  // the password, shown as *
  ui::Label lbPwNote{&fm4, "lbPwNote"};  // a new password the field cannot hold
  ui::Shape an6Back{&fm4, "an6Back"};
  ui::Label an6{&fm4, "an6"};      // "   确 定"
  ui::Shape bq7Back{&fm4, "bq7Back"};
  ui::Label bq7{&fm4, "bq7"};      // "   退 出"

  // --- Fm33: the report page with its grid fm3 ------------------------------
  ui::Frame Fm33{this, "Fm33"};
  ui::Shape Fm33Band{&Fm33, "Fm33Band"};
  ui::Line Fm33Rule{&Fm33, "Fm33Rule"};
  ui::Label ww16{&Fm33, "ww16"};   // title
  ui::Label ww17{&Fm33, "ww17"};   // company
  ui::Label ww18{&Fm33, "ww18"};   // year
  ui::Label lbYear3{&Fm33, "lbYear3"};
  ui::Label ww19{&Fm33, "ww19"};   // month
  ui::Label lbMonth3{&Fm33, "lbMonth3"};
  ui::Label lbUnit{&Fm33, "lbUnit"};  // "单位：元 "
  ui::Label bb19{&Fm33, "bb19"};   // hint
  ui::Label ww20{&Fm33, "ww20"};   // ledger: "使用部门:" / "类别:"
  ui::Label ww21{&Fm33, "ww21"};   // ledger: the group's name
  ui::Frame fm3{&Fm33, "fm3"};
  ui::Shape headBand{&fm3, "headBand"};        // decoration: behind the column heads
  ui::Shape totalBand{&fm3, "totalBand"};      // decoration: behind the totals row
  ui::ControlArray<ui::Label> ww{&fm3, "ww", 1, 12};  // column heads ww1 .. ww12
  ui::ControlArray<ui::Label> wg{&fm3, "wg", 1, kGridRows};  // code cells
  ui::ControlArray<ui::Label> wb2{&fm3, "wb2", 1, kGridRows};
  ui::ControlArray<ui::Label> wb3{&fm3, "wb3", 1, kGridRows};
  ui::ControlArray<ui::Label> wb4{&fm3, "wb4", 1, kGridRows};
  ui::ControlArray<ui::Label> wb5{&fm3, "wb5", 1, kGridRows};
  ui::ControlArray<ui::Label> wb6{&fm3, "wb6", 1, kGridRows};
  ui::ControlArray<ui::Label> wb7{&fm3, "wb7", 1, kGridRows};
  ui::ControlArray<ui::Label> wb8{&fm3, "wb8", 1, kGridRows};
  ui::ControlArray<ui::Label> wb9{&fm3, "wb9", 1, kGridRows};
  ui::ControlArray<ui::Label> wb10{&fm3, "wb10", 1, kGridRows};
  ui::ControlArray<ui::Label> wb11{&fm3, "wb11", 1, kGridRows};
  ui::ControlArray<ui::Label> wb12{&fm3, "wb12", 1, kGridRows};
  ui::Label bb1{&fm3, "bb1"};      // "合  计"
  ui::Label bb6{&fm3, "bb6"};
  ui::Label bb10{&fm3, "bb10"};
  ui::Label bb11{&fm3, "bb11"};
  ui::Label bb12{&fm3, "bb12"};
  // decoration: the grid's frame, drawn over the edges of its heads and cells
  ui::Shape gridOutline{&fm3, "gridOutline"};
  ui::VScrollBar gd{&fm3, "gd"};
  ui::CommandButton dy1{&fm3, "dy1"};  // 打 印
  ui::CommandButton an5{&fm3, "an5"};  // 退 出

  // --- event procedures ---------------------------------------------------
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  // card
  void Tx1_KeyDown(int& keyCode, int shift);
  void Tx1_LostFocus();
  void cardBox_KeyDown(ui::TextBox& box, int& keyCode);
  void cardBox_LostFocus(ui::TextBox& box);
  void cardBox_GotFocus(ui::TextBox& box);
  void pick_Click(ui::ListBox& list);
  void pick_KeyDown(ui::ListBox& list, int& keyCode);
  void pick_LostFocus(ui::ListBox& list);
  void an1_Click();
  void an2_Click();
  void an3_Click();
  void an4_Click();
  // tables and password
  void Te1_KeyDown(int& keyCode, int shift);
  void Te1_LostFocus();
  void Te2_KeyDown(int& keyCode, int shift);
  void Te2_LostFocus();
  void Li1_Click();
  void am1_Click();
  void an6_Click();
  void wb29_KeyDown(int& keyCode, int shift);
  void bq7_Click();
  // report page
  void gd_Change();
  void wg_Click(int index);
  void wg_MouseDown(int index, int button, int shift, int x, int y);
  void wg_MouseUp(int index, int button, int shift, int x, int y);
  void an5_Click();
  void dy1_Click();

  // --- state, for the tests ---------------------------------------------------
  const AssetReport& report() const { return report_; }
  const DepreciationTable& table() const { return table_; }
  const store::AssetRecord& card() const { return card_; }
  bool assetsChanged() const { return assetsChanged_; }

 private:
  const Mode* mode() const;
  bool viewingPast() const;
  bool addMode() const;
  void buildLayout();
  void layoutCard();
  void layoutTables();
  void layoutPassword();
  void layoutReport();
  QString companyName() const;

  // card
  void loadPickers();
  void clearCard();
  void showCard(bool show);
  void loadCard(int row);  // kap
  void openPick(ui::ListBox& list);
  void takeBox(ui::TextBox& box);
  bool refusesNumber(ui::TextBox& box);
  void afterPick(ui::ListBox& list);
  ui::Control* enterTarget(ui::TextBox& box);
  bool codeTaken(const QString& code) const;
  void refreshListRow();
  std::vector<TableEntry> categories_, departments_;
  store::AssetRecord card_;
  int cardRecordNumber_ = 0;
  int cardListRow_ = -1;  // 0-based row of the asset list
  std::vector<QString> addedCodes_;  // add mode: the month's codes
  bool assetsChanged_ = false;

  // tables and password
  Table editedTable() const;
  void listTable();
  int tableEntryNumber_ = 0;
  std::vector<TableEntry> tableEntries_;
  int passwordChangeStep_ = 0;

  // report page
  enum class ZeroForm { Show, BlankExact, BlankCents };
  void buildReport();
  void showTotals();
  void firstPage(ZeroForm form);
  void showGrid();
  QString cellText(int row, int column) const;
  void clearReport();
  void buildLedger(std::optional<int> group);
  void leaveReport();
  AssetReport report_;
  DepreciationTable table_;
  ZeroForm zeroForm_ = ZeroForm::BlankExact;
  bool ledgerAllAssets_ = false;
  QString ledgerGroupName_ = QStringLiteral(" ");

  Session& s_;
  ui::StatusLine cardStatus_{bq2};
  ui::StatusLine tableStatus_{bq3};
  ui::GridWindow grid_{gd, kGridRows};
  std::vector<std::unique_ptr<ui::PressFeedback>> cellPress_;
  ui::PressFeedback an6Press_{an6Back};
  ui::PressFeedback bq7Press_{bq7Back};
};

}  // namespace vz::assets
