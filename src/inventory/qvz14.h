#pragma once
// qvz14 "进销存管理": the inventory window. Its activation reads menuCode and
// shows one panel:
//   611, 612, 613  fm2  stock categories, issuing or sales departments
//   614, 615       fm4  module password (615 old, then 1615 new)
//   62             fm1  stock catalogue, with the printed catalogue
//   631            fm5, Fm6  stock documents (header, five-row line grid,
//                  the month's document list)
//   632            processing (no panel; xs1 while it runs)
//   616            month-end carry-forward (no panel; xs1 while it runs)
//   641            fm3  the monthly detail table, with its printout
// Every way out hides the window and shows qvz2.
//
// Files: qvz14.cpp (construction, activation by mode, exits), qvz14_layout.cpp
// (geometry, fonts, captions, tab order), qvz14_password.cpp,
// qvz14_lists.cpp, qvz14_catalogue.cpp, qvz14_documents.cpp (set-up,
// header, buttons, list), qvz14_lines.cpp (line grid, cells, item codes,
// pick list, totals); pure logic in StockFiles.h (the rules of CHM, CHD and
// lpfs), GroupLists.h (CHB), CataloguePrint.h, DocumentRules.h.

#include "inventory/CataloguePrint.h"
#include "inventory/DocumentRules.h"
#include "inventory/GroupLists.h"
#include "inventory/StockFiles.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/WindowKit.h"

#include <QString>

#include <unordered_map>
#include <vector>

namespace vz {
struct Session;
}

namespace vz::inventory {

class qvz14 : public ui::Form {
 public:
  explicit qvz14(Session& s);

  static constexpr int kRows = 12;  // catalogue rows on screen

  // The window's own banner, under every page: the jobs without a panel
  // (processing, month-end) run over it.
  ui::Shape band{this, "band"};
  ui::Line rule{this, "rule"};
  ui::Label lbTitle{this, "lbTitle"};
  ui::Label xs1{this, "xs1"};  // progress notice of the jobs without a panel

  // ---- fm1: stock catalogue --------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};
  ui::Line fm1Rule{&fm1, "fm1Rule"};
  ui::Label Label1{&fm1, "Label1"};  // "存货目录"
  ui::Label bq1{&fm1, "bq1"};        // company name
  ui::Shape catalogueOutline{&fm1, "catalogueOutline"};  // decoration: the grid's frame
  ui::ControlArray<ui::Label> hd{&fm1, "hd", 1, 5};  // column heads
  ui::ControlArray<ui::Label> mb{&fm1, "mb", 1, kRows};   // code cells
  ui::ControlArray<ui::Label> mq2{&fm1, "mq2", 1, kRows};  // name
  ui::ControlArray<ui::Label> mq3{&fm1, "mq3", 1, kRows};  // spec
  ui::ControlArray<ui::Label> mq4{&fm1, "mq4", 1, kRows};  // unit
  ui::ControlArray<ui::Label> mq5{&fm1, "mq5", 1, kRows};  // planned price
  ui::VScrollBar gd1{&fm1, "gd1"};
  ui::Label Label35{&fm1, "Label35"};
  ui::Label La1{&fm1, "La1"}, La2{&fm1, "La2"}, La3{&fm1, "La3"}, La4{&fm1, "La4"};
  ui::Label Label3{&fm1, "Label3"};
  ui::TextBox Tx1{&fm1, "Tx1"}, Tx2{&fm1, "Tx2"}, Tx3{&fm1, "Tx3"}, Tx4{&fm1, "Tx4"};
  ui::TextBox Tx41{&fm1, "Tx41"};  // drop button of the unit box
  ui::TextBox Tx5{&fm1, "Tx5"};
  ui::Label la6{&fm1, "la6"};  // status line
  ui::CommandButton an1{&fm1, "an1"};  // 保 存
  ui::CommandButton an2{&fm1, "an2"};  // 删 除
  ui::CommandButton an4{&fm1, "an4"};  // 刷 新
  ui::CommandButton an3{&fm1, "an3"};  // 退 出
  ui::CommandButton dy1{&fm1, "dy1"};  // 打印目录表
  ui::ListBox Li6{&fm1, "Li6"};        // unit picker, above the boxes

  // ---- fm2: categories and departments ---------------------------------
  ui::Frame fm2{this, "fm2"};
  ui::Shape fm2Band{&fm2, "fm2Band"};
  ui::Line fm2Rule{&fm2, "fm2Rule"};
  ui::Label fm2Title{&fm2, "fm2Title"};
  ui::Label bq4{&fm2, "bq4"};  // company name
  ui::Label bq8{&fm2, "bq8"}, bq9{&fm2, "bq9"}, bq10{&fm2, "bq10"}, bq11{&fm2, "bq11"};
  ui::TextBox Te1{&fm2, "Te1"}, Te2{&fm2, "Te2"}, Te3{&fm2, "Te3"}, Te4{&fm2, "Te4"};
  ui::Label bq3{&fm2, "bq3"};  // the number range
  ui::Label bq12{&fm2, "bq12"};  // status line
  ui::ListBox Li1{&fm2, "Li1"};
  ui::Label Label43{&fm2, "Label43"};
  ui::CommandButton am1{&fm2, "am1"};  // 退  出

  // ---- fm4: module password ---------------------------------------------
  ui::Frame fm4{this, "fm4"};
  ui::Shape fm4Band{&fm4, "fm4Band"};
  ui::Line fm4Rule{&fm4, "fm4Rule"};
  ui::Label bq2{&fm4, "bq2"};  // title, on the banner
  ui::Label lbPwCompany{&fm4, "lbPwCompany"};
  ui::Shape fm4Card{&fm4, "fm4Card"};
  ui::Label bq6{&fm4, "bq6"};  // prompt
  ui::TextBox wb29{&fm4, "wb29"};
  ui::Label lbPwNote{&fm4, "lbPwNote"};  // a character the field cannot hold
  ui::Shape Shape1{&fm4, "Shape1"};
  ui::Label an5{&fm4, "an5"};  // "  确 定"
  ui::Shape Sh1{&fm4, "Sh1"};
  ui::Label bq7{&fm4, "bq7"};  // "  退 出"

  // ---- fm5, Fm6: stock documents ----------------------------------------
  static constexpr int kLineRows = 5;  // line rows on screen
  ui::Frame fm5{this, "fm5"};
  ui::Shape fm5Band{&fm5, "fm5Band"};
  ui::Line fm5Rule{&fm5, "fm5Rule"};
  ui::Label fm5Title{&fm5, "fm5Title"};
  ui::Label wa15{&fm5, "wa15"};  // company name
  ui::Label wa36{&fm5, "wa36"};  // document title
  ui::Label wa37{&fm5, "wa37"}, wa38{&fm5, "wa38"};  // the double rule under it
  ui::Label lbKind{&fm5, "lbKind"};  // "单据类别"
  ui::TextBox wh1{&fm5, "wh1"};      // kind
  ui::TextBox ww1{&fm5, "ww1"};      // "…": the kind picker
  ui::Label wh9{&fm5, "wh9"}, Label7{&fm5, "Label7"};  // year, "年"
  ui::TextBox wh10{&fm5, "wh10"};
  ui::Label Label9{&fm5, "Label9"};  // "月"
  ui::TextBox wh3{&fm5, "wh3"};
  ui::Label Label10{&fm5, "Label10"};  // "日"
  ui::Label Label11{&fm5, "Label11"};  // "单据号"
  ui::TextBox wh4{&fm5, "wh4"};
  ui::Label Label12{&fm5, "Label12"};  // "经手人"
  ui::TextBox wh5{&fm5, "wh5"};
  ui::Label wa12{&fm5, "wa12"};  // department caption
  ui::TextBox wh6{&fm5, "wh6"};  // department name
  ui::TextBox ww2{&fm5, "ww2"};  // "┅": the department picker
  ui::Label Label21{&fm5, "Label21"};  // "备注"
  ui::TextBox wh7{&fm5, "wh7"};
  ui::Label wa16{&fm5, "wa16"};  // status line and the kind's hint
  ui::Shape lineOutline{&fm5, "lineOutline"};  // decoration: the line grid's frame
  ui::Label hdLine{&fm5, "hdLine"}, hdCode{&fm5, "hdCode"}, hdName{&fm5, "hdName"};
  ui::Label hdSpec{&fm5, "hdSpec"}, hdUnit{&fm5, "hdUnit"};
  ui::Label WA18{&fm5, "WA18"}, wa11{&fm5, "wa11"}, wa14{&fm5, "wa14"}, wa19{&fm5, "wa19"};
  ui::Label hdTotal{&fm5, "hdTotal"};  // "总价款"
  ui::ControlArray<ui::Label> wa1{&fm5, "wa1", 1, kLineRows};    // line number
  ui::TextBox wa21{&fm5, "wa21"}, wa22{&fm5, "wa22"}, wa23{&fm5, "wa23"}, wa24{&fm5, "wa24"},
      wa25{&fm5, "wa25"};  // item codes of rows 1 .. 5
  ui::ControlArray<ui::Label> wa3{&fm5, "wa3", 1, kLineRows};    // name
  ui::ControlArray<ui::Label> wa4{&fm5, "wa4", 1, kLineRows};    // spec
  ui::ControlArray<ui::Label> wa5{&fm5, "wa5", 1, kLineRows};    // unit
  ui::ControlArray<ui::TextBox> wa6{&fm5, "wa6", 1, kLineRows};  // quantity
  ui::ControlArray<ui::TextBox> wa7{&fm5, "wa7", 1, kLineRows};  // unit price
  ui::ControlArray<ui::TextBox> wa9{&fm5, "wa9", 1, kLineRows};  // extra amount
  ui::ControlArray<ui::TextBox> wa2{&fm5, "wa2", 1, kLineRows};  // VAT
  ui::ControlArray<ui::Label> wa8{&fm5, "wa8", 1, kLineRows};    // line total
  ui::TextBox wa31{&fm5, "wa31"}, wa32{&fm5, "wa32"}, wa33{&fm5, "wa33"}, wa34{&fm5, "wa34"},
      wa35{&fm5, "wa35"};  // "---": the pick list for rows 1 .. 5
  ui::VScrollBar gd5{&fm5, "gd5"};
  ui::Label lbTotal{&fm5, "lbTotal"};  // "合  计"
  ui::Label wa17{&fm5, "wa17"}, wa29{&fm5, "wa29"}, wa10{&fm5, "wa10"};  // extra, VAT, total
  ui::Label wa30{&fm5, "wa30"};  // note
  ui::CommandButton ah1{&fm5, "ah1"};  // 保 存
  ui::CommandButton ah2{&fm5, "ah2"};  // 刷 新
  ui::CommandButton ah3{&fm5, "ah3"};  // 删 除
  ui::CommandButton ah4{&fm5, "ah4"};  // 退 出
  ui::TextBox wa72{&fm5, "wa72"};  // the planned-price offer
  ui::ListBox Li2{&fm5, "Li2"};    // kinds
  ui::ListBox Li3{&fm5, "Li3"};    // sales departments
  ui::ListBox Li4{&fm5, "Li4"};    // issuing departments
  ui::ListBox Li8{&fm5, "Li8"};    // the catalogue
  ui::Frame Fm6{this, "Fm6"};
  ui::Label Fm6Title{&Fm6, "Fm6Title"};  // "单据号"
  ui::Label lbCorrect{&Fm6, "lbCorrect"}, lbDelete{&Fm6, "lbDelete"};
  ui::ListBox Li7{&Fm6, "Li7"};

  // ---- fm3: the monthly detail table ---------------------------------------
  static constexpr int kDetailRows = 16;
  ui::Frame fm3{this, "fm3"};
  ui::Shape fm3Band{&fm3, "fm3Band"};
  ui::Line fm3Rule{&fm3, "fm3Rule"};
  ui::Label fm3Title{&fm3, "fm3Title"};  // "存货进销存明细表"
  ui::Label wq14{&fm3, "wq14"};          // company name
  ui::Label wq15{&fm3, "wq15"}, lbYear{&fm3, "lbYear"}, wq16{&fm3, "wq16"}, lbMonth{&fm3, "lbMonth"};
  ui::Label lbUnitYuan{&fm3, "lbUnitYuan"};  // "单位：元"
  ui::Shape detailOutline{&fm3, "detailOutline"};  // decoration: the grid's frame
  ui::ControlArray<ui::Label> dh{&fm3, "dh", 1, 13};  // column heads
  ui::ControlArray<ui::Label> wq1{&fm3, "wq1", 1, kDetailRows}, wq2{&fm3, "wq2", 1, kDetailRows},
      wq3{&fm3, "wq3", 1, kDetailRows}, wq4{&fm3, "wq4", 1, kDetailRows}, wq5{&fm3, "wq5", 1, kDetailRows},
      wq6{&fm3, "wq6", 1, kDetailRows}, wq7{&fm3, "wq7", 1, kDetailRows}, wq8{&fm3, "wq8", 1, kDetailRows},
      wq9{&fm3, "wq9", 1, kDetailRows}, wq10{&fm3, "wq10", 1, kDetailRows},
      wq11{&fm3, "wq11", 1, kDetailRows}, wq12{&fm3, "wq12", 1, kDetailRows},
      wq13{&fm3, "wq13", 1, kDetailRows};
  ui::VScrollBar gd3{&fm3, "gd3"};
  ui::Label lbSum{&fm3, "lbSum"};  // " 合 计 金 额"
  ui::Label wq17{&fm3, "wq17"}, wq18{&fm3, "wq18"}, wq19{&fm3, "wq19"}, wq22{&fm3, "wq22"},
      wq20{&fm3, "wq20"}, wq21{&fm3, "wq21"};
  ui::Label lbNote1{&fm3, "lbNote1"}, lbNote2{&fm3, "lbNote2"};
  ui::CommandButton dy3{&fm3, "dy3"};  // 打印明细表
  ui::CommandButton aq1{&fm3, "aq1"};  // 退 出

  // ---- fm9: functions not built yet --------------------------------------
  ui::Frame fm9{this, "fm9"};
  ui::Shape fm9Band{&fm9, "fm9Band"};
  ui::Line fm9Rule{&fm9, "fm9Rule"};
  ui::Label fm9Title{&fm9, "fm9Title"};
  ui::Label fm9Notice{&fm9, "fm9Notice"};
  ui::CommandButton fm9Exit{&fm9, "fm9Exit"};

  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // Catalogue.
  void gd1_Change();
  void mb_Click(int k);
  void mb_MouseDown(int k, int button, int shift, int x, int y);
  void mb_MouseUp(int k, int button, int shift, int x, int y);
  void Tx1_KeyDown(int& keyCode, int shift);
  void Tx2_KeyDown(int& keyCode, int shift);
  void Tx3_KeyDown(int& keyCode, int shift);
  void Tx4_KeyDown(int& keyCode, int shift);
  void Tx5_KeyDown(int& keyCode, int shift);
  void Tx1_LostFocus();
  void Tx2_LostFocus();
  void Tx3_LostFocus();
  void Tx4_LostFocus();
  void Tx5_LostFocus();
  void Tx41_Click();
  void Li6_Click();
  void Li6_KeyDown(int& keyCode, int shift);
  void Li6_LostFocus();
  void an1_Click();
  void an2_Click();
  void an3_Click();
  void an4_Click();
  void dy1_Click();

  // Categories and departments.
  void Te1_KeyDown(int& keyCode, int shift);
  void Te2_KeyDown(int& keyCode, int shift);
  void Te3_KeyDown(int& keyCode, int shift);
  void Te4_KeyDown(int& keyCode, int shift);
  void Te1_LostFocus();
  void Te2_LostFocus();
  void Te3_LostFocus();
  void Te4_LostFocus();
  void Li1_Click();
  void Li1_KeyDown(int& keyCode, int shift);
  void am1_Click();

  // Password.
  void wb29_KeyDown(int& keyCode, int shift);
  void an5_Click();
  void bq7_Click();

  void fm9Exit_Click();
  // Detail table.
  void gd3_Change();
  void dy3_Click();
  void aq1_Click();

  // Documents: header.
  void wh1_Click();
  void wh1_KeyDown(int& keyCode, int shift);
  void ww1_Click();
  void Li2_Click();
  void Li2_KeyDown(int& keyCode, int shift);
  void Li2_LostFocus();
  void wh10_KeyDown(int& keyCode, int shift);
  void wh10_LostFocus();
  void wh3_KeyDown(int& keyCode, int shift);
  void wh3_LostFocus();
  void wh4_KeyDown(int& keyCode, int shift);
  void wh4_LostFocus();
  void wh5_KeyDown(int& keyCode, int shift);
  void wh5_LostFocus();
  void wh6_Click();
  void wh6_KeyDown(int& keyCode, int shift);
  void ww2_Click();
  void Li3_Click();
  void Li3_KeyDown(int& keyCode, int shift);
  void Li3_LostFocus();
  void Li4_Click();
  void Li4_KeyDown(int& keyCode, int shift);
  void Li4_LostFocus();
  void wh7_KeyDown(int& keyCode, int shift);
  void wh7_LostFocus();
  // Documents: lines.
  void gd5_Change();
  void wa6_KeyDown(int row, int& keyCode, int shift);
  void wa7_KeyDown(int row, int& keyCode, int shift);
  void wa9_KeyDown(int row, int& keyCode, int shift);
  void wa2_KeyDown(int row, int& keyCode, int shift);
  void wa6_LostFocus(int row);
  void wa7_LostFocus(int row);
  void wa9_LostFocus(int row);
  void wa2_LostFocus(int row);
  void wa72_Click();
  void codeCell_KeyDown(int row, int& keyCode, int shift);  // wa21 .. wa25
  void codeCell_LostFocus(int row);
  void pickButton_Click(int row);                            // wa31 .. wa35
  void Li8_DblClick();
  void Li8_KeyDown(int& keyCode, int shift);
  void Li8_LostFocus();
  // Documents: list and buttons.
  void Li7_Click();
  void Li7_KeyDown(int& keyCode, int shift);
  void ah1_Click();
  void ah2_Click();
  void ah3_Click();
  void ah4_Click();

  // One line of the document on the panel.
  struct DocLine {
    QString code, name, spec, unit;  // code: 8 characters as stored
    double quantity = 0, price = 0, extra = 0, vat = 0, total = 0;
  };
  // Document state the tests look at.
  int docKind() const { return docKind_; }
  int docEntryStep() const { return docEntryStep_; }
  int lineNextIndex() const { return lineNextIndex_; }
  bool docCorrecting() const { return docCorrecting_; }
  DocLine docLine(int line) const;
  double docTotal() const { return docTotal_; }

  // Window state the tests look at.
  const std::vector<CatalogueRow>& catalogue() const { return catalogue_; }
  bool catalogueEditing() const { return catalogueEditing_; }
  bool catalogueCompactionDue() const { return catalogueCompactionDue_; }
  const std::vector<GroupEntry>& groupList() const { return groupList_; }

  // A row of the window's mode table (menu code -> panel, captions).
  enum class Panel { None, Lists, Password, Catalogue, Documents, Processing, MonthEnd, Detail, Later };
  struct Mode;

 private:
  const Mode& mode() const;
  void buildLayout();
  void runProcessing();
  void runMonthEnd();
  void openDetailTable();
  GroupKind listKind() const;

  // Catalogue.
  void openCatalogue();
  void drawRows();        // rows for the scroll value
  void drawFromTop();     // scroll back to the first row and draw
  QString cellText(int row, int column) const;
  void showChosen(const CatalogueRow& row);
  void clearCodeSpecPrice();
  void leaveCatalogue();
  void passwordStep();

  // Lists.
  void openList();
  void showList();
  void addDepartment();
  void addCategory();
  void clearListEntry();

  Session& s_;
  StockBook book_;
  GroupFile groups_;

  ui::GridWindow grid_{gd1, kRows};
  std::vector<ui::PressFeedback> codePress_;  // mb(1) .. mb(12)
  ui::EnterAdvance catalogueEnter_{{&Tx1, &Tx2, &Tx3, &Tx4, &Tx5}, &an1};
  // Departments hide Te3 and Te4, so Enter goes from Te2 back to Te1.
  ui::EnterAdvance listEnter_{{&Te1, &Te2, &Te3, &Te4}, &Te1};
  ui::StatusLine catalogueStatus_{la6};
  ui::StatusLine listStatus_{bq12};

  std::vector<CatalogueRow> catalogue_;
  QString itemEntryCode_, itemEntryName_, itemEntrySpec_, itemEntryUnit_;
  double itemEntryPrice_ = 0;
  bool catalogueEditing_ = false;
  int catalogueEditIndex_ = 0;  // 1-based row of the chosen item
  bool catalogueCompactionDue_ = false;

  std::vector<GroupEntry> groupList_;
  int listEntryNumber_ = 0;
  QString listEntryName_, listEntryFirstCode_, listEntryLastCode_;

  bool oldPasswordAccepted_ = false;

  // Documents.
  enum Step { kStepHeader = 0, kStepCode = 1, kStepQuantity = 33, kStepPrice = 22,
              kStepExtra = 11, kStepVat = 12 };
  enum class NumberOutcome { NoKind, NoDay, Refused, Taken };
  void openDocuments();
  void closeDocuments();
  bool kindChoosable() const;
  void chooseKind();                       // lka
  void applyKindCaptions(int kind, bool opened);
  void hideDepartment();
  NumberOutcome takeNumber();
  void handOverFromHandler();
  void showDepartmentPicker();
  void takeDepartment(ui::ListBox& list, const std::vector<GroupEntry>& depts, bool take);
  void clearHeader();
  void clearLines();
  void openStoredDocument();               // lkc
  std::vector<store::InventoryDocumentLine> linesToStore() const;
  void refillDocumentList();
  // Lines.
  int docLines() const { return lineNextIndex_ > 0 ? lineNextIndex_ - 1 : 0; }
  DocLine& lineAt(int line);
  int lineOfRow(int row) const;
  int rowOfLine(int line) const;
  ui::TextBox& codeCell(int row);
  ui::TextBox& valueCell(Column c, int row);
  QString lineCellText(int row, int column) const;
  void drawLines();
  void valueCellKeyDown(Column c, int row, int& keyCode);
  void commitColumn(Column c, bool byEnter);
  bool refusesValue(Column c, int row);
  void currentLineStep(Column c);
  void completeLine();
  void focusDueCell();                     // xw1
  void showTotals();                       // xw2
  int catalogueIndexOf(const QString& code) const;
  void putItem(int line, int index);
  void beginLine(int index);
  void pickItem();

  int docKind_ = 0, docMonth_ = 0, docDay_ = 0, docDepartment_ = 0;
  QString docNumber_, docOriginalNumber_, docHandler_, docRemark_;
  bool docCorrecting_ = false, docCompactionDue_ = false;
  int docEntryStep_ = kStepHeader, lineNextIndex_ = 0;
  int docFirstRecord_ = 0, docListIndex_ = 0;
  std::vector<DocLine> lines_;    // lines_[L - 1] is line L; grows as needed
  std::vector<int> lineRecords_;  // CHD records of the opened document's lines
  std::vector<StockBook::ListedDocument> docList_;
  std::vector<CatalogueRow> pickRows_;              // the catalogue in code order
  std::unordered_map<QString, int> pickIndex_;      // trimmed code -> pickRows_ index
  std::vector<GroupEntry> issueDepts_, salesDepts_;
  double offeredPlannedPrice_ = 0;
  int codeCellLine_ = 0;
  double docTotal_ = 0, docVatTotal_ = 0, docExtraTotal_ = 0;
  // The grid of a new document keeps the row after its last line open for
  // the next line; an opened document has no such row.
  ui::GridWindow newGrid_{gd5, kLineRows, ui::GridWindow::OpenRow::Yes};
  ui::GridWindow storedGrid_{gd5, kLineRows, ui::GridWindow::OpenRow::No};
  ui::GridWindow& lineGrid() { return docCorrecting_ ? storedGrid_ : newGrid_; }
  const ui::GridWindow& lineGrid() const { return docCorrecting_ ? storedGrid_ : newGrid_; }
  ui::StatusLine docStatus_{wa16};
  // Detail table.
  std::vector<store::InventoryItemRecord> detailItems_;  // in code order
  ui::GridWindow detailGrid_{gd3, kDetailRows};
  std::vector<ui::PressFeedback> pickPress_;  // wa31 .. wa35
};

struct qvz14::Mode {
  int code;
  Panel panel;
  const char16_t* title;         // the panel's title (the password panel: bq2)
  const char16_t* prompt = u"";  // the password prompt bq6
  GroupKind kind = GroupKind::Categories;
  // Lists: the heads of the number and name boxes, the number range, the
  // refusal of a repeated number and of a missing part.
  const char16_t* numberHead = u"";
  const char16_t* nameHead = u"";
  const char16_t* range = u"";
  const char16_t* repeated = u"";
  const char16_t* missing = u"";
};

}  // namespace vz::inventory
