#pragma once
// qvz5 "会计账务管理": the ledger window.
//
// Files:
//   qvz5.h           this class
//   qvz5.cpp         construction, activation (the mode table), the pick
//                    list and its click, the exits
//   qvz5_layout.cpp  geometry, fonts, captions, tab order
//   qvz5_view.cpp    building a ledger into its row table and the view
//                    (cells, footer, scrolling)
//   qvz5_print.cpp   打 印 (the ledger on view) and 打印全部 (every listed
//                    subsidiary or general ledger as one output)
//   ledger/printing/LedgerPrint.h  the ledger printouts
//   LedgerLists.h    the pick lists (pure)
//   ledger/printing/LedgerBuild.h  the ledgers as row tables (pure)
//
// Two frames: the pick list fm2 (accounts, units or items for the menu code)
// and the ledger view fm1 (19 rows over the ledger's row table). Codes 32
// and 33 hand the picked parent account to qvz9; 42, 44, 45, 412 and 414
// show the general ledger, subsidiary ledger, journal and the auxiliary
// ledgers of units and items.

#include "ledger/printing/LedgerPrint.h"
#include "ledger/printing/LedgerRows.h"
#include "ledger/queries/LedgerLists.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/WindowKit.h"

namespace vz {
struct Session;
}

namespace vz::ledger {

class qvz5 : public ui::Form {
 public:
  explicit qvz5(Session& s);
  static constexpr int kViewRows = 19;

  ui::Shape band{this, "band"};  // decoration: the banner behind the company and period
  ui::Line bandRule{this, "bandRule"};
  ui::Label wb10{this, "wb10"};  // company name
  ui::Label lbBanner{this, "lbBanner"};  // the ledger's title on the banner

  // --- fm2: the pick list ------------------------------------------------
  ui::Frame fm2{this, "fm2"};
  ui::Label bq{&fm2, "bq"};     // what the list offers
  ui::ListBox bk{&fm2, "bk"};
  ui::Label bq37{&fm2, "bq37"};  // note of the general ledger
  ui::CommandButton an3{&fm2, "an3"};  // 退   出
  ui::CommandButton dy2{&fm2, "dy2"};  // 打印全部

  // --- fm1: the ledger view ----------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Label bq14{&fm1, "bq14"};  // account caption
  ui::Label bq32{&fm1, "bq32"};  // account
  ui::Label bt1{&fm1, "bt1"};    // title
  ui::Label bq36{&fm1, "bq36"};
  ui::Label bb4{&fm1, "bb4"};
  ui::Label bq38{&fm1, "bq38"};
  ui::Label bb5{&fm1, "bb5"};
  ui::Label bq15{&fm1, "bq15"};  // 单位：元
  ui::Shape gridOutline{&fm1, "gridOutline"};  // decoration: the view's frame
  ui::Shape headBand{&fm1, "headBand"};  // decoration: behind the column heads
  ui::Label bb1{&fm1, "bb1"};
  ui::Label bq16{&fm1, "bq16"};
  ui::Label bq17{&fm1, "bq17"};
  ui::Label bq18{&fm1, "bq18"};
  ui::Label bq19{&fm1, "bq19"};
  ui::Label bq20{&fm1, "bq20"};
  ui::Label bq21{&fm1, "bq21"};
  ui::Label bq22{&fm1, "bq22"};
  ui::Label bq23{&fm1, "bq23"};
  // The opening row.
  ui::Label bb2{&fm1, "bb2"};
  ui::Label bq24{&fm1, "bq24"};
  ui::Label bq25{&fm1, "bq25"};
  ui::Label bq26{&fm1, "bq26"};
  ui::Label bq27{&fm1, "bq27"};
  ui::Label bq28{&fm1, "bq28"};
  ui::Label bq33{&fm1, "bq33"};
  ui::Label bq29{&fm1, "bq29"};
  ui::Label bq30{&fm1, "bq30"};
  ui::Label bq31{&fm1, "bq31"};
  // The 19 display rows.
  ui::ControlArray<ui::Label> wb0{&fm1, "wb0", 1, kViewRows};  // year
  ui::ControlArray<ui::Label> bq1{&fm1, "bq1", 1, kViewRows};  // month
  ui::ControlArray<ui::Label> bq2{&fm1, "bq2", 1, kViewRows};  // day
  ui::ControlArray<ui::Label> bq3{&fm1, "bq3", 1, kViewRows};  // category
  ui::ControlArray<ui::Label> wb4{&fm1, "wb4", 1, kViewRows};  // voucher number
  ui::ControlArray<ui::Label> bq5{&fm1, "bq5", 1, kViewRows};  // summary
  ui::ControlArray<ui::Label> wb9{&fm1, "wb9", 1, kViewRows};  // account column
  ui::ControlArray<ui::Label> bq6{&fm1, "bq6", 1, kViewRows};  // debit
  ui::ControlArray<ui::Label> bq7{&fm1, "bq7", 1, kViewRows};  // credit
  ui::ControlArray<ui::Label> bq8{&fm1, "bq8", 1, kViewRows};  // balance
  ui::VScrollBar gd{&fm1, "gd"};
  // The totals row.
  ui::Shape totalBand{&fm1, "totalBand"};  // decoration: behind the totals row
  ui::Label bb3{&fm1, "bb3"};
  ui::Label bq10{&fm1, "bq10"};
  ui::Label bq11{&fm1, "bq11"};
  ui::Label bq12{&fm1, "bq12"};
  ui::Label bq13{&fm1, "bq13"};
  // The unit's address, bank and account below the table.
  ui::Label bu1{&fm1, "bu1"};
  ui::Label bu2{&fm1, "bu2"};
  ui::Label bu3{&fm1, "bu3"};
  ui::Label bu4{&fm1, "bu4"};
  ui::Label bu5{&fm1, "bu5"};
  ui::Label bu6{&fm1, "bu6"};
  ui::CommandButton dy1{&fm1, "dy1"};  // 打 印
  ui::CommandButton an2{&fm1, "an2"};  // 退 出

  // --- event procedures ----------------------------------------------------
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void bk_Click();
  void an3_Click();
  void dy2_Click();
  void gd_Change();
  void an2_Click();
  void dy1_Click();

  // --- state, for the tests and the printing ---------------------------------
  // The modes of the window, one row per menu code.
  struct Mode {
    int code;
    const char16_t* listCaption;  // bq
    const char16_t* title;        // bt1
    bool showsLedger;             // false: hands the pick to qvz9
    bool yearColumn;              // auxiliary ledgers
    const char16_t* banner = u"";  // the banner's title where bt1 has none
  };
  static const ui::ModeTable<Mode> kModes;

  const PickList& pickList() const { return list_; }
  const LedgerTable& table() const { return table_; }

 private:
  const Mode& mode() const;
  void buildLayout();
  void loadList();
  void clearList();
  void clearView();
  // qvz5_view.cpp
  void buildLedger(const PickEntry& e);
  void showLedger();
  void showFooter(bool totals);
  QString cellText(int row, int column) const;
  // qvz5_print.cpp
  PrintedAccount printedAccount(const PickEntry& e, double opening) const;
  LedgerPrintHead printHead() const;

  Session& s_;
  PickList list_;
  std::vector<store::AccountRecord> accounts_;  // the month's chart, for the printed heads
  PickEntry picked_;                             // the entry on view
  LedgerTable table_;
  // The rows were redrawn by the scroll bar since the builder showed its
  // first screen: the number cells then keep their leading blank.
  bool scrolled_ = false;
  ui::GridWindow grid_{gd, kViewRows};
};

}  // namespace vz::ledger
