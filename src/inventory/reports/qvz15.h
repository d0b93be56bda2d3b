#pragma once
// qvz15 "进销存管理": the inventory report window. It only reads the stock
// book of the month in use (and, for the yearly summaries and the
// continuous item ledger, other months by their paths). One panel per menu
// code (the mode table in qvz15.cpp):
//   fm1   category summary (642): 11-row grid, print, exit
//   fm2   sales and issue summaries (643, 647 by department; 693, 697 by
//         month): 10-row grid, print, exit
//   fm3   detail lists (644, 645, 648)
//   fm4   item ledger (646) with the side frame fm44 (item list bk4, print)
//
// Files: qvz15.cpp (construction, activation, exits), qvz15_layout.cpp,
// qvz15_summaries.cpp (fm1, fm2), qvz15_ledger.cpp (fm4). The logic lives in
// plain classes: ReportData.h (reading and orders), Summaries.h,
// ItemLedger.h, ReportPrint.h.

#include "inventory/reports/DetailLists.h"
#include "inventory/reports/ItemLedger.h"
#include "inventory/reports/ReportData.h"
#include "inventory/reports/Summaries.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"

#include <optional>
#include <vector>

namespace vz {
struct Session;
}

namespace vz::inventory {

class qvz15 : public ui::Form {
 public:
  explicit qvz15(Session& s);
  ~qvz15() override;

  static constexpr int kCategoryRows = 11;
  static constexpr int kSummaryRows = 10;
  static constexpr int kLedgerRows = 14;
  // One row per menu code (the mode table in qvz15.cpp).
  enum class Panel { Category, Summary, Detail, Ledger };
  struct Mode {
    int code;
    Panel panel;
    SummaryKind kind;
    bool yearly;
    const char16_t* title;
    const char16_t* firstHead;  // the summaries' first column
  };

  // --- fm1: category summary ----------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};
  ui::Line fm1Rule{&fm1, "fm1Rule"};
  ui::Label aq14{&fm1, "aq14"};      // " 存货分类进销存明细表"
  ui::Label aq13{&fm1, "aq13"};      // company
  ui::Label aq11{&fm1, "aq11"};      // year
  ui::Label lbYear1{&fm1, "lbYear1"};
  ui::Label aq12{&fm1, "aq12"};      // month
  ui::Label lbMonth1{&fm1, "lbMonth1"};
  ui::Label lbUnit1{&fm1, "lbUnit1"};
  ui::Frame fm11{&fm1, "fm11"};      // the grid
  ui::Shape fm11Outline{&fm11, "fm11Outline"};  // decoration: the grid's frame
  ui::ControlArray<ui::Label> hd1{&fm11, "hd1", 1, 10};
  ui::ControlArray<ui::Label> bq1{&fm11, "bq1", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq2{&fm11, "bq2", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq3{&fm11, "bq3", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq9{&fm11, "bq9", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq4{&fm11, "bq4", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq5{&fm11, "bq5", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq6{&fm11, "bq6", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq7{&fm11, "bq7", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq8{&fm11, "bq8", 1, kCategoryRows};
  ui::ControlArray<ui::Label> bq10{&fm11, "bq10", 1, kCategoryRows};
  ui::Label lbTotal1{&fm11, "lbTotal1"};  // "           合  计"
  ui::Label aq3{&fm11, "aq3"};
  ui::Label aq9{&fm11, "aq9"};
  ui::Label aq4{&fm11, "aq4"};
  ui::Label aq5{&fm11, "aq5"};
  ui::Label aq6{&fm11, "aq6"};
  ui::Label aq7{&fm11, "aq7"};
  ui::Label aq8{&fm11, "aq8"};
  ui::Label aq10{&fm11, "aq10"};
  ui::VScrollBar gd1{&fm1, "gd1"};
  ui::Label lbNote1a{&fm1, "lbNote1a"};
  ui::Label lbNote1b{&fm1, "lbNote1b"};
  ui::CommandButton dy1{&fm1, "dy1"};  // 打印明细表
  ui::CommandButton an1{&fm1, "an1"};  // 退 出

  // --- fm2: sales and issue summaries --------------------------------------
  ui::Frame fm2{this, "fm2"};
  ui::Shape fm2Band{&fm2, "fm2Band"};
  ui::Line fm2Rule{&fm2, "fm2Rule"};
  ui::Label Lq21{&fm2, "Lq21"};      // title
  ui::Label lq5{&fm2, "lq5"};        // company
  ui::Label lq6{&fm2, "lq6"};        // year
  ui::Label Label25{&fm2, "Label25"};  // "年"
  ui::Label lq7{&fm2, "lq7"};        // month
  ui::Label Label26{&fm2, "Label26"};  // "月"
  ui::Label lbUnit2{&fm2, "lbUnit2"};
  ui::Frame fm21{&fm2, "fm21"};
  ui::Shape fm21Outline{&fm21, "fm21Outline"};  // decoration: the grid's frame
  ui::Label Lq8{&fm21, "Lq8"};       // head of the first column
  ui::Label lbMonthGroup{&fm21, "lbMonthGroup"};  // "本    月"
  ui::Label lbYearGroup{&fm21, "lbYearGroup"};    // "本  年  累  计"
  ui::ControlArray<ui::Label> hd2{&fm21, "hd2", 1, 6};
  ui::ControlArray<ui::Label> lq1{&fm21, "lq1", 1, kSummaryRows};
  ui::ControlArray<ui::Label> lq2{&fm21, "lq2", 1, kSummaryRows};
  ui::ControlArray<ui::Label> lq3{&fm21, "lq3", 1, kSummaryRows};
  ui::ControlArray<ui::Label> lq4{&fm21, "lq4", 1, kSummaryRows};
  ui::ControlArray<ui::Label> lq15{&fm21, "lq15", 1, kSummaryRows};
  ui::ControlArray<ui::Label> lq16{&fm21, "lq16", 1, kSummaryRows};
  ui::ControlArray<ui::Label> lq17{&fm21, "lq17", 1, kSummaryRows};
  ui::Label lq11{&fm21, "lq11"};     // "    合计"
  ui::Label lq12{&fm21, "lq12"};
  ui::Label lq13{&fm21, "lq13"};
  ui::Label lq14{&fm21, "lq14"};
  ui::Label lq18{&fm21, "lq18"};
  ui::Label lq19{&fm21, "lq19"};
  ui::Label lq20{&fm21, "lq20"};
  ui::VScrollBar gd2{&fm2, "gd2"};
  ui::Label lbNote2{&fm2, "lbNote2"};
  ui::CommandButton dy2{&fm2, "dy2"};  // 打 印
  ui::CommandButton an2{&fm2, "an2"};  // 退 出

  // --- fm3: detail lists, Fm33: their choice list -------------------------
  static constexpr int kDetailRows = 12;
  ui::Frame fm3{this, "fm3"};
  ui::Shape fm3Band{&fm3, "fm3Band"};
  ui::Line fm3Rule{&fm3, "fm3Rule"};
  ui::Label dq13{&fm3, "dq13"};      // title
  ui::Label dq16{&fm3, "dq16"};      // company
  ui::Label dq14{&fm3, "dq14"};      // year
  ui::Label lbYear3{&fm3, "lbYear3"};
  ui::Label dq15{&fm3, "dq15"};      // month
  ui::Label lbMonth3{&fm3, "lbMonth3"};
  ui::TextBox dq25{&fm3, "dq25"};    // day of the daily sales lists
  ui::Label dq26{&fm3, "dq26"};      // "日"
  ui::Label lbUnit3{&fm3, "lbUnit3"};
  ui::Label dq22{&fm3, "dq22"};      // the chosen entry
  ui::Frame fm31{&fm3, "fm31"};
  ui::Shape fm31Outline{&fm31, "fm31Outline"};  // decoration: the grid's frame
  ui::Label dq1{&fm31, "dq1"};
  ui::Label dq2{&fm31, "dq2"};
  ui::Label dq3{&fm31, "dq3"};
  ui::Label dq4{&fm31, "dq4"};
  ui::Label dq5{&fm31, "dq5"};
  ui::Label dq6{&fm31, "dq6"};
  ui::Label dq7{&fm31, "dq7"};
  ui::Label dq17{&fm31, "dq17"};
  ui::Label dq8{&fm31, "dq8"};
  ui::Label dq9{&fm31, "dq9"};
  ui::Label dq18{&fm31, "dq18"};
  ui::ControlArray<ui::Label> cq1{&fm31, "cq1", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq2{&fm31, "cq2", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq3{&fm31, "cq3", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq4{&fm31, "cq4", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq5{&fm31, "cq5", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq6{&fm31, "cq6", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq7{&fm31, "cq7", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq10{&fm31, "cq10", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq8{&fm31, "cq8", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq9{&fm31, "cq9", 1, kDetailRows};
  ui::ControlArray<ui::Label> cq11{&fm31, "cq11", 1, kDetailRows};
  ui::Label lbTotal3{&fm31, "lbTotal3"};  // "合     计"
  ui::Label dq24{&fm31, "dq24"};
  ui::Label dq19{&fm31, "dq19"};
  ui::Label dq11{&fm31, "dq11"};
  ui::Label dq12{&fm31, "dq12"};
  ui::Label dq20{&fm31, "dq20"};
  ui::VScrollBar gd3{&fm3, "gd3"};
  ui::Label dq23{&fm3, "dq23"};      // note
  ui::CommandButton dy3{&fm3, "dy3"};  // 打印明细表
  ui::CommandButton an3{&fm3, "an3"};  // 退 出
  ui::Frame Fm33{this, "Fm33"};
  ui::Label lbPick3{&Fm33, "lbPick3"};  // "点击选择："
  ui::ListBox bk3{&Fm33, "bk3"};

  // --- fm4: item ledger, fm44: its item list ------------------------------
  ui::Frame fm4{this, "fm4"};
  ui::Shape fm4Band{&fm4, "fm4Band"};
  ui::Line fm4Rule{&fm4, "fm4Rule"};
  ui::Label Label33{&fm4, "Label33"};  // "存货明细账"
  ui::Label eq17{&fm4, "eq17"};      // company
  ui::Label eq1{&fm4, "eq1"};        // year
  ui::Label Label39{&fm4, "Label39"};  // "年"
  ui::Label Label20{&fm4, "Label20"};  // "存货编码:"
  ui::Label eq3{&fm4, "eq3"};
  ui::Label Label21{&fm4, "Label21"};  // "存货名称:"
  ui::Label eq4{&fm4, "eq4"};
  ui::Label Label37{&fm4, "Label37"};  // "规格型号:"
  ui::Label eq5{&fm4, "eq5"};
  ui::Label Label35{&fm4, "Label35"};  // "单位：元 、"
  ui::Label eq6{&fm4, "eq6"};
  ui::Frame fm41{&fm4, "fm41"};
  ui::Shape fm41Outline{&fm41, "fm41Outline"};  // decoration: the grid's frame
  ui::ControlArray<ui::Label> hd4{&fm41, "hd4", 1, 12};
  ui::Label eq16{&fm41, "eq16"};     // month of the opening row
  ui::Label Label36{&fm41, "Label36"};  // "期初结存 "
  ui::Label eq15{&fm41, "eq15"};     // opening price
  ui::Label eq11{&fm41, "eq11"};     // opening quantity
  ui::Label eq12{&fm41, "eq12"};     // opening amount
  ui::ControlArray<ui::Label> wq0{&fm41, "wq0", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq1{&fm41, "wq1", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq2{&fm41, "wq2", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq3{&fm41, "wq3", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq4{&fm41, "wq4", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq5{&fm41, "wq5", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq6{&fm41, "wq6", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq7{&fm41, "wq7", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq9{&fm41, "wq9", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq8{&fm41, "wq8", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq10{&fm41, "wq10", 1, kLedgerRows};
  ui::ControlArray<ui::Label> wq11{&fm41, "wq11", 1, kLedgerRows};
  ui::Label Label53{&fm41, "Label53"};  // " 合 计"
  ui::Label eq7{&fm41, "eq7"};
  ui::Label eq8{&fm41, "eq8"};
  ui::Label eq9{&fm41, "eq9"};
  ui::Label eq10{&fm41, "eq10"};
  ui::Label eq13{&fm41, "eq13"};
  ui::Label eq14{&fm41, "eq14"};
  ui::VScrollBar gd4{&fm4, "gd4"};
  ui::Label Label63{&fm4, "Label63"};  // note
  ui::CommandButton an4{&fm4, "an4"};  // 退 出
  ui::Frame fm44{this, "fm44"};
  ui::Label Label62{&fm44, "Label62"};  // "点击选择："
  ui::ListBox bk4{&fm44, "bk4"};
  ui::CommandButton dy4{&fm44, "dy4"};  // 打印明细账

  // --- event procedures -------------------------------------------------------
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void gd1_Change();
  void gd2_Change();
  void gd4_Change();
  void an1_Click();
  void an2_Click();
  void an3_Click();
  void an4_Click();
  void dy1_Click();
  void dy2_Click();
  void dy4_Click();
  void bk4_Click();
  void bk3_Click();
  void gd3_Change();
  void dq25_KeyDown(int& keyCode, int shift);
  void dy3_Click();

  // --- state, for the tests ---------------------------------------------------
  const CategorySummary& categorySummary() const { return category_; }
  const SalesSummary& salesSummary() const { return sales_; }
  const ItemLedger& itemLedger() const { return ledger_; }
  // CHM record numbers of the entries of bk4.
  const std::vector<int>& ledgerItems() const { return ledgerItems_; }
  const DetailList& detailList() const { return detail_; }

 private:
  const Mode* mode() const;
  void buildLayout();
  void layoutCategory();
  void layoutSales();
  void layoutDetail();
  void layoutLedger();

  void openCategorySummary();
  QString categoryCell(int row, int column) const;
  void openSalesSummary(const Mode& m);
  QString salesCell(int row, int column) const;
  void showSalesTotals();
  void openDetailLists(const Mode& m);
  void showDetailList();
  QString detailCell(int row, int column) const;
  void openItemLedger();
  void showLedgerRow(int row, int slot);
  void clearLedgerPanel();

  Session& s_;
  ui::GridWindow grid1_{gd1, kCategoryRows};
  ui::GridWindow grid2_{gd2, kSummaryRows};
  ui::GridWindow grid4_{gd4, kLedgerRows};
  ui::GridWindow grid3_{gd3, kDetailRows};
  // Detail lists: the month read at activation, the choice entries, the
  // list on show and how its rows are drawn.
  enum class DetailRows { None, Issues, Estimates, Receipts, SalesDetail, SalesSummary, Stocktake, CountGainLoss };
  DetailMonth detailMonth_;
  std::vector<int> choiceCodes_;
  QStringList choiceTitles_;
  DetailList detail_;
  DetailRows detailRows_ = DetailRows::None;
  int listCode_ = 0;
  bool dailyView_ = false, dailySummary_ = false;
  std::optional<double> builtDay_;
  CategorySummary category_;
  SalesSummary sales_;
  // Item ledger: the month in use is read at each choice of an item (from
  // the open file, in memory); the following months of a continuous ledger
  // are read once, at the first choice.
  std::vector<int> ledgerItems_;
  std::optional<std::vector<LedgerMonthLines>> followingMonths_;
  ItemLedger ledger_;
  bool ledgerChosen_ = false;
};

}  // namespace vz::inventory
