#pragma once
// qvz4 "记账凭证": the voucher window.
//
// Panels, one shown per menu code:
//   fm1  voucher entry (21): header, five grid rows over up to 80 lines, the
//        pick lists Li2 .. Li5, totals and the amount in capital numerals,
//        signatures, the voucher list Li1 for correction and deletion
//   fm2  the carry-forward panel (16): the carry-forward runs when the mouse
//        moves over it; 263 (pre-processing) runs from the activation and
//        returns to the main window at once
//   hm1  the vacant voucher numbers, shown when the screen is left
//
// Files:
//   qvz4.h / qvz4.cpp     the class, construction, activation, leaving
//   qvz4_layout.cpp       geometry, fonts, captions, tab order
//   qvz4_header.cpp       the header boxes and the signatures
//   qvz4_grid.cpp         the grid's columns and cells, the totals
//   qvz4_lists.cpp        the pick lists Li2 .. Li5
//   qvz4_vouchers.cpp     save, correction, deletion, print
//   qvz4_parts.h          what these files share
//   VoucherChart.h        the chart look-up (leaves, display names)
//   VoucherIndex.h        the voucher index, its order, vacant numbers
//   VoucherFile.h         writing PZ and its counter, the compaction
//   Posting.h             the posting (qvz4.an3a)
//   VoucherPrint.h        the printed voucher
//   qvz4_monthend.cpp     codes 16 and 263 (MonthEndPanel.h, MonthEnd.h)
//
// The grid: five screen rows over the voucher's lines through the kit's
// GridWindow; line L is the grid's row L - 1. While a voucher is entered the
// line being typed counts as a row (its summary and code show while the bar
// moves); a corrected voucher has its loaded lines only.

#include "common/Numbers.h"
#include "ledger/vouchers/VoucherChart.h"
#include "ledger/vouchers/VoucherFile.h"
#include "ledger/vouchers/VoucherIndex.h"
#include "ledger/vouchers/MonthEndPanel.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/WindowKit.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace vz {
struct Session;
}

namespace vz::ledger {

class qvz4 : public ui::Form {
 public:
  explicit qvz4(Session& s);

  // The window's banner, under the panels: it shows over the carry-forward
  // panel, which stands on the window's face.
  ui::Shape shBanner{this, "shBanner"};
  ui::Line lnBanner{this, "lnBanner"};
  ui::Label lbBanner{this, "lbBanner"};
  ui::Label lbBannerCompany{this, "lbBannerCompany"};  // the company, on the banner's second line

  // --- fm1: the voucher -------------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};  // decoration: the banner
  ui::Label lbTitle{&fm1, "lbTitle"};
  ui::Line lnTitle{&fm1, "lnTitle"};   // the banner's gold rule
  ui::Label La1{&fm1, "La1"};
  ui::Label bq2{&fm1, "bq2"};
  ui::Label lbYear{&fm1, "lbYear"};
  ui::TextBox bq3{&fm1, "bq3"};
  ui::Label lbMonth{&fm1, "lbMonth"};
  ui::TextBox wb1{&fm1, "wb1"};
  ui::Label lbDay{&fm1, "lbDay"};
  ui::Label bq4{&fm1, "bq4"};
  ui::TextBox wb2{&fm1, "wb2"};
  ui::ListBox bk5{&fm1, "bk5"};
  ui::Label lbBk5{&fm1, "lbBk5"};
  ui::Label bq5{&fm1, "bq5"};
  ui::TextBox wb3{&fm1, "wb3"};
  ui::Shape shGrid{&fm1, "shGrid"};
  ui::Label xh{&fm1, "xh"};
  ui::Label bq6{&fm1, "bq6"};
  ui::Label bq7{&fm1, "bq7"};
  ui::Label bq8{&fm1, "bq8"};
  ui::Label bq9{&fm1, "bq9"};
  ui::ControlArray<ui::Label> xh1{&fm1, "xh1", 1, 5};
  ui::TextBox wd41{&fm1, "wd41"}, wd42{&fm1, "wd42"}, wd43{&fm1, "wd43"}, wd44{&fm1, "wd44"}, wd45{&fm1, "wd45"};
  ui::CommandButton wd31{&fm1, "wd31"}, wd32{&fm1, "wd32"}, wd33{&fm1, "wd33"}, wd34{&fm1, "wd34"}, wd35{&fm1, "wd35"};
  ui::TextBox wb51{&fm1, "wb51"}, wb52{&fm1, "wb52"}, wb53{&fm1, "wb53"}, wb54{&fm1, "wb54"}, wb55{&fm1, "wb55"};
  ui::CommandButton wb61{&fm1, "wb61"}, wb62{&fm1, "wb62"}, wb63{&fm1, "wb63"}, wb64{&fm1, "wb64"}, wb65{&fm1, "wb65"};
  ui::ControlArray<ui::Label> wb8{&fm1, "wb8", 1, 5};
  ui::Label wb91{&fm1, "wb91"}, wb92{&fm1, "wb92"}, wb93{&fm1, "wb93"}, wb94{&fm1, "wb94"}, wb95{&fm1, "wb95"};
  ui::CommandButton wc91{&fm1, "wc91"}, wc92{&fm1, "wc92"}, wc93{&fm1, "wc93"}, wc94{&fm1, "wc94"}, wc95{&fm1, "wc95"};
  ui::ControlArray<ui::TextBox> wb6{&fm1, "wb6", 1, 5};
  ui::ControlArray<ui::TextBox> wb7{&fm1, "wb7", 1, 5};
  ui::VScrollBar gd{&fm1, "gd"};
  ui::Label bq10{&fm1, "bq10"};
  ui::Label bq12{&fm1, "bq12"};
  ui::Label bq13{&fm1, "bq13"};
  ui::Label bq24{&fm1, "bq24"};
  ui::Label lb40{&fm1, "lb40"};
  ui::TextBox wb40{&fm1, "wb40"};
  ui::Label lb41{&fm1, "lb41"};
  ui::TextBox wb41{&fm1, "wb41"};
  ui::Label lb42{&fm1, "lb42"};
  ui::TextBox wb42{&fm1, "wb42"};
  ui::Label lb44{&fm1, "lb44"};
  ui::TextBox wb44{&fm1, "wb44"};
  ui::Label lb43{&fm1, "lb43"};
  ui::TextBox wb43{&fm1, "wb43"};
  ui::Label lb43b{&fm1, "lb43b"};
  ui::Label bq22{&fm1, "bq22"};  // status line
  ui::CommandButton an1{&fm1, "an1"};  // 保 存
  ui::CommandButton an2{&fm1, "an2"};  // 刷 新
  ui::CommandButton an5{&fm1, "an5"};  // 删 除
  ui::CommandButton dy1{&fm1, "dy1"};  // 打印记账凭证
  ui::CommandButton an3{&fm1, "an3"};  // 退 出
  ui::Label lbLi1a{&fm1, "lbLi1a"};
  ui::Label lbLi1b{&fm1, "lbLi1b"};
  ui::Label bq23{&fm1, "bq23"};
  ui::Label Label4{&fm1, "Label4"};
  ui::ListBox Li1{&fm1, "Li1"};
  ui::ListBox Li2{&fm1, "Li2"};
  ui::ListBox Li3{&fm1, "Li3"};
  ui::ListBox Li4{&fm1, "Li4"};
  ui::ListBox Li5{&fm1, "Li5"};

  // --- fm2: the carry-forward panel ---------------------------------------
  ui::Frame fm2{this, "fm2"};
  ui::Label yz2{&fm2, "yz2"};
  ui::CommandButton an6{&fm2, "an6"};

  // --- hm1: vacant voucher numbers ---------------------------------------
  ui::Frame hm1{this, "hm1"};
  ui::Label hm2{&hm1, "hm2"};
  ui::ListBox hm3{&hm1, "hm3"};
  ui::CommandButton an4{&hm1, "an4"};

  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // Header.
  void bq3_KeyDown(int& keyCode, int shift);
  void bq3_LostFocus();
  void wb1_KeyDown(int& keyCode, int shift);
  void wb1_LostFocus();
  void bk5_Click();
  void bk5_KeyDown(int& keyCode, int shift);
  void wb3_KeyDown(int& keyCode, int shift);
  void wb3_LostFocus();
  void signature_KeyDown(ui::TextBox& box, int& keyCode);
  void signature_LostFocus(ui::TextBox& box);
  // Grid cells of row r (1 .. 5).
  void summary_KeyDown(int r, int& keyCode);
  void summary_LostFocus(int r);
  void code_KeyDown(int r, int& keyCode);
  void code_LostFocus(int r);
  void amount_KeyDown(bool debit, int& keyCode);
  void amount_LostFocus(bool debit);
  bool refusesAmount(bool debit, int row);
  void summaryButton_Click(int r);
  void accountButton_Click(int r);
  void mgmtButton_Click(int r);
  void gd_Change();
  // Pick lists.
  void Li2_Pick();
  void Li3_Pick();
  void Li4_Pick();
  void Li5_Pick();
  // Buttons.
  void an1_Click();
  void an2_Click();
  void an5_Click();
  void an3_Click();
  void an4_Click();
  void an6_Click();
  void fm2_MouseMove(int button, int shift, int x, int y);
  CarryForwardPanel monthEnd;
  void dy1_Click();
  void Li1_Click();
  void Li1_KeyDown(int& keyCode, int shift);

  // The window's public procedures.
  void an3b();  // the chart look-up
  void an3a();  // the posting
  void ho1();   // totals and the amount in words
  void ho2();   // the focus rule

  // --- the voucher being edited (1-based lines; 1 .. 80 used) -----------
  static constexpr int kLines = 80;
  int headDay = 0, headMonth = 0, headNumber = 0, headAttachments = 0, loadedNumber = 0;
  QString headCategory = QStringLiteral("   ");
  QString headSupervisor, headPreparer, headCashier, headAuditor;
  std::array<QString, kLines + 2> lineSummaries, lineAccountCodes, lineAccountNames, lineHeadNames,
      lineTailNames, lineMgmtCodes, lineMgmtNames, lineMgmtKinds;
  std::array<double, kLines + 2> lineDebits{}, lineCredits{};
  std::array<int, kLines + 2> lineMarks{}, lineRecords{};
  // The totals of the committed lines, added in whole cents (common::Cents,
  // so that a voucher past ten thousand billion balances to the cent), and
  // the Doubles they show and hand to the print.
  common::Cents debitSum, creditSum;
  double debitTotal = 0, creditTotal = 0, wordsAmount = 0;
  QString wordsText;
  int currentLine = 0, gridRow = 0, columnState = 0, editingVoucher = 0, loadedLineNext = 0;
  int loadedListIndex = 0, vouchersChanged = 0, linesDeleted = 0;
  int pickLine = 0, pickRowCode = 0, accountTaken = 0;
  int runningNumber = 1;

  // Look-ups filled at activation.
  VoucherChart chart;
  QStringList categoryNames;  // first three characters of each category
  std::vector<int> categoryLastNumbers;
  QStringList unitCodes, unitNames, itemCodes, itemNames, itemAccountCodes;
  QStringList pickItemCodes, pickItemNames;
  VoucherIndex index;

  // The line a grid row shows.
  int lineOfRow(int r) const;

 private:
  void buildLayout();
  void bindEvents();
  bool withCategories() const { return !categoryNames.isEmpty(); }
  ui::TextBox& summaryCell(int r);
  ui::TextBox& codeCell(int r);
  ui::Label& mgmtLabel(int r);
  void takeAccount(int line, int r, int leaf);
  void openMgmtList(int line, int r, int leaf, bool& opened);
  bool rebuildItems(const QString& code);
  void recomputeTotals();
  void clearLines();
  void clearGrid();
  void setupGrid();
  QString gridCellText(int row, int column) const;
  void setGridLines(int lines);
  void refreshScreen();
  void loadVoucher(int position);
  void fillList1();
  void showMonthEnd();
  void runPreprocessing();
  std::vector<VoucherLineData> savedLines(int upTo) const;
  VoucherHead head() const;
  bool balanced() const;
  // Balance and number checks of a save; a refusal is said in the status line.
  bool balancedAndNumbered();

  Session& s_;
  ui::StatusLine status_{bq22};
  ui::GridWindow grid_{gd, 5};
  std::vector<std::unique_ptr<ui::PressFeedback>> press_;
};

}  // namespace vz::ledger
