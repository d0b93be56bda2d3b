#pragma once
// qvz14 "进销存管理": the inventory window. Its activation reads menuCode and
// shows one panel:
//   611, 612, 613  fm2  stock categories, issuing or sales departments
//   614, 615       fm4  module password (615 old, then 1615 new)
//   62             fm1  stock catalogue, with the printed catalogue
//   631, 616, 632, 641   fm9  not built yet (documents, month-end,
//                        processing, detail table)
// Every way out hides the window and shows qvz2.
//
// Files: qvz14.cpp (construction, activation by mode, exits), qvz14_layout.cpp
// (geometry, fonts, captions, tab order), qvz14_password.cpp,
// qvz14_lists.cpp, qvz14_catalogue.cpp; pure logic in StockFiles.h (the
// rules of CHM, CHD and lpfs), GroupLists.h (CHB), CataloguePrint.h.

#include "inventory/CataloguePrint.h"
#include "inventory/GroupLists.h"
#include "inventory/StockFiles.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/WindowKit.h"

#include <QString>

#include <vector>

namespace vz {
struct Session;
}

namespace vz::inventory {

class qvz14 : public ui::Form {
 public:
  explicit qvz14(Session& s);

  static constexpr int kRows = 12;  // catalogue rows on screen

  ui::Label xs1{this, "xs1"};  // progress notice of the jobs without a panel

  // ---- fm1: stock catalogue --------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Outline{&fm1, "fm1Outline"};
  ui::Shape fm1Band{&fm1, "fm1Band"};
  ui::Label Label1{&fm1, "Label1"};  // "存货目录"
  ui::Label bq1{&fm1, "bq1"};        // company name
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
  ui::Shape fm2Outline{&fm2, "fm2Outline"};
  ui::Shape fm2Band{&fm2, "fm2Band"};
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
  ui::Shape fm4Outline{&fm4, "fm4Outline"};
  ui::Shape fm4Band{&fm4, "fm4Band"};
  ui::Label bq2{&fm4, "bq2"};  // title
  ui::Label bq6{&fm4, "bq6"};  // prompt
  ui::TextBox wb29{&fm4, "wb29"};
  ui::Label lbPwNote{&fm4, "lbPwNote"};  // a character the field cannot hold
  ui::Shape Shape1{&fm4, "Shape1"};
  ui::Label an5{&fm4, "an5"};  // "  确 定"
  ui::Shape Sh1{&fm4, "Sh1"};
  ui::Label bq7{&fm4, "bq7"};  // "  退 出"

  // ---- fm9: functions not built yet --------------------------------------
  ui::Frame fm9{this, "fm9"};
  ui::Shape fm9Outline{&fm9, "fm9Outline"};
  ui::Shape fm9Band{&fm9, "fm9Band"};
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

  // Window state the tests look at.
  const std::vector<CatalogueRow>& catalogue() const { return catalogue_; }
  bool catalogueEditing() const { return catalogueEditing_; }
  bool catalogueCompactionDue() const { return catalogueCompactionDue_; }
  const std::vector<GroupEntry>& groupList() const { return groupList_; }

  // A row of the window's mode table (menu code -> panel, captions).
  enum class Panel { None, Lists, Password, Catalogue, Later };
  struct Mode;

 private:
  const Mode& mode() const;
  void buildLayout();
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
