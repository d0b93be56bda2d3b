#pragma once
// The main window: its start-up over the data folder, the menu through which
// every function is reached, and the creation of a new data set.
//
// Files of this class:
//   qvz2.cpp          face of the window, start-up (Form_Load), history purge,
//                     menu (one procedure for every item, driven by MainMenu.h)
//   qvz2_create.cpp   起用年月: the start-month prompt and the creation of the
//                     data set
//   qvz2_panels.cpp   the panels of the window (password panel fm1, month list
//                     Fm2, history years Fm3, company name bq1, exit)
//
// Menu protocol. An item hides the two notice boxes, tests its guards (in the
// table's order), stores its code in menuCode and opens a panel here or hides
// this window and shows the target window, whose activation reads menuCode.
// A refused item does nothing, except that the inventory reports and the
// payroll month-end and tables show their notice in wz1.
// A panel that acts on menuCode (the password panel, the month list) is
// hidden whenever another item stores its code, so it never acts under
// another item's code.

#include "session/Session.h"
#include "shell/MainMenu.h"
#include "shell/MonthSelection.h"
#include "ui/Form.h"
#include "ui/WindowKit.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vz::shell {

// A start month read from the reply to "输入电子账务启用年月(****.**)".
struct StartMonth {
  int year = 0;
  int month = 0;
  bool operator==(const StartMonth&) const = default;
};

// The reply is cut or blank-filled to 7 characters; the year is read from
// characters 1 to 4 and the month from characters 6 and 7 (character 5 is
// skipped, whatever it is). Accepted: years 2005 to 2198 and, after rounding
// to whole numbers, months 1 to 12. Anything else gives nothing.
std::optional<StartMonth> ReadStartMonth(const QString& reply);

class qvz2 : public ui::Form {
 public:
  explicit qvz2(Session& s);
  ~qvz2() override;

  // ---- face of the window --------------------------------------------
  ui::Shape shBanner{this, "shBanner"};        // the coloured band at the top
  ui::Label lbTitle{this, "lbTitle"};          // product name
  ui::Label lbSubtitle{this, "lbSubtitle"};    // what it keeps
  ui::Line lnBanner{this, "lnBanner"};
  ui::Label lbCompany{this, "lbCompany"};      // the company name
  ui::Label lbHint{this, "lbHint"};            // how to begin
  // One card for each of the four books: what it keeps, under its menu.
  ui::ControlArray<ui::Shape> shCard{this, "shCard", 1, 4};
  ui::ControlArray<ui::Shape> shCardBar{this, "shCardBar", 1, 4};
  ui::ControlArray<ui::Label> lbCardTitle{this, "lbCardTitle", 1, 4};
  ui::ControlArray<ui::Label> lbCardText{this, "lbCardText", 1, 4};
  // At the foot of each card: the book's month in use ("会计账务 2010年3月",
  // "尚未起用" before the data set is started, a second line
  // "(查阅以前月份)" while a past month is open for reading).
  ui::ControlArray<ui::Shape> shCardFoot{this, "shCardFoot", 1, 4};
  ui::ControlArray<ui::Label> lbCardMonth{this, "lbCardMonth", 1, 4};
  ui::Label lbFooter{this, "lbFooter"};

  // ---- notice boxes ------------------------------------------------------
  // wz1: " 未进行“数据处理”！" / " 未进行“工资计算”！" of a refused item;
  // bq4: the refusal of the reverse carry-forward.
  ui::TextBox wz1{this, "wz1"};
  ui::TextBox bq4{this, "bq4"};

  // ---- form-level values ------------------------------------------------
  int startMarker = 0;         // kNotStartedMarker (99) until the data set is started
  int monthListCount = 0;      // entries of the month list Li2
  int payrollTableNeeded = 0;  // -2: the payroll book just got its first month
  QString purgePath;           // the month file the history purge tests last

  // ---- start-up ------------------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseDown(int button, int shift, int x, int y) override;
  // The title-bar close box runs the exit item, which asks first.
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  // Shows the company name, how to begin and each book's month in use as the
  // shared state holds them: on every activation and after anything here
  // changes them (the start month, a month picked, the company name, the
  // reverse carry-forward). While the company-name frame is open the name
  // and the hint give way to it.
  void ShowFace();
  // The hint runs across the window's width: it gives way to the company-name
  // frame and to the month list and the history years, which reach into it.
  void ShowHint();

  // The face: four cards in a row, and the panels that open over the right
  // two of them (covering both cards whole, ten pixels beyond their edges).
  static constexpr int kCardLeft = 52, kCardStep = 229, kCardTop = 300;
  static constexpr int kCardWidth = 209, kCardHeight = 200;
  static constexpr int kPanelLeft = kCardLeft + 2 * kCardStep - 10;
  static constexpr int kPanelWidth = kCardStep + kCardWidth + 20;

  // ---- menu ------------------------------------------------------------------
  // The menu item with this control name ("cd21"); throws when none.
  ui::MenuItem& menuItem(const QString& name) const;
  // The click procedure of every item (cd21_Click ...): the common steps and
  // what the entry opens.
  void MenuItem_Click(const MenuEntry& entry);
  void HideNotices();  // wz1 and bq4
  // Hides this window and shows the named one (nothing when it is missing).
  void ShowModuleWindow(const QString& window);

  // ---- creation of the data set (qvz2_create.cpp) ------------------------
  void cd152_Click();  // 起用年月
  // Creates the data set for an accepted start month (the steps after the
  // prompt); lbfs record 1's start month is written last.
  void CreateDataSet(const StartMonth& start);

  // ==========================================================================
  // PANELS (qvz2_panels.cpp): the password panel fm1, the month list Fm2, the
  // history-years panel Fm3, the company-name frame bq1 and the exit.
  // Their controls, form-level values and event procedures go here.
  //
  // The menu calls these:
  //   OpenPasswordPanel  show fm1 for `code` (12, 16, 22, 153, 154) with the
  //                      title Ll1 and prompt bb1, focus to ww1 (153/154: the
  //                      old password is awaited)
  //   HideCodePanels     hide fm1 and the month list when they are open (a
  //                      new menu code replaces the one they were opened for)
  //   FillMonthList      fill and show Fm2 for the book of menuCode
  //   ShowCompanyNameFrame  bq3 := companyName, show bq1
  //   ShowHistoryYearsPanel show Fm3 with the five settings
  //   cd80_Click         退出 (asks first)
  // The password panel, the month list and the history years share the
  // right of the window: opening one closes the other two as their own
  // 退出 would, storing nothing typed in them. The company-name frame stands
  // at the left beside them and stays until Enter is pressed in its box.
  void OpenPasswordPanel(int code, const QString& title, const QString& prompt);
  void HideCodePanels();
  void FillMonthList();
  void ShowCompanyNameFrame();
  void ShowHistoryYearsPanel();
  void cd80_Click();

  // Builds the panels' controls and binds their procedures (constructor).
  void BuildPanels();
  // Closes fm1, Fm2 and Fm3 but `keep`.
  void ClosePanelsBut(const ui::Frame& keep);

  // ---- password panel fm1 (qvz2_password.cpp) ------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Frame fm1Inner{&fm1, "fm1Inner"};   // decoration
  ui::Shape fm1Shape{&fm1, "fm1Shape"};   // decoration
  ui::Label Ll1{&fm1, "Ll1"};             // title
  ui::Label bb1{&fm1, "bb1"};             // prompt
  ui::TextBox ww1{&fm1, "ww1"};           // the password, shown as "*"
  ui::Label lbPwNote{&fm1, "lbPwNote"};   // why a new password was refused
  ui::CommandButton an3{&fm1, "an3"};     // 确 定
  ui::CommandButton an1{&fm1, "an1"};     // 退 出
  int newPasswordAwaited = 0;  // -1: the old password was accepted (153/154)
  void an3_Click();
  void ww1_KeyDown(int& keyCode, int shift);
  void an1_Click();
  // 反结转至上月: checks the audit/closing password typed in ww1, asks, then
  // takes the ledger back one month or shows the refusal in bq4.
  void zz1();

  // ---- month list Fm2 (qvz2_months.cpp) -----------------------------------
  ui::Frame Fm2{this, "Fm2"};
  ui::Shape Fm2Band{&Fm2, "Fm2Band"};     // decoration: the title band
  ui::Label La2{&Fm2, "La2"};             // the book's caption
  ui::Label La3{&Fm2, "La3"};             // 点击选择年月：
  ui::ListBox Li2{&Fm2, "Li2"};
  ui::CommandButton an2{&Fm2, "an2"};     // 退出
  // The listed months, each with the month record it was read from.
  std::vector<MonthEntry> monthList;
  void Li2_Click();
  void Li2_KeyDown(int& keyCode, int shift);
  void an2_Click();
  void ClearMonthList();

  // ---- history years Fm3 and company name bq1 (qvz2_settings.cpp) --------
  ui::Frame Fm3{this, "Fm3"};
  ui::Shape Fm3Outline{&Fm3, "Fm3Outline"};  // decoration
  ui::Shape Fm3Band{&Fm3, "Fm3Band"};        // decoration: the title band
  ui::Label lbFm3Title{&Fm3, "lbFm3Title"};  // the panel's caption
  ui::Label lbView{&Fm3, "lbView"};
  ui::Label lbAcct{&Fm3, "lbAcct"};
  ui::Label lbAsset{&Fm3, "lbAsset"};
  ui::Label lbInv{&Fm3, "lbInv"};
  ui::Label lbPay{&Fm3, "lbPay"};
  ui::TextBox Li3{&Fm3, "Li3"};           // years offered by the month lists
  ui::TextBox li11{&Fm3, "li11"};         // ledger history kept
  ui::TextBox li12{&Fm3, "li12"};         // asset history kept
  ui::TextBox li13{&Fm3, "li13"};         // inventory history kept
  ui::TextBox li14{&Fm3, "li14"};         // payroll history kept
  ui::Label lbHint1{&Fm3, "lbHint1"};
  ui::Label lbHint2{&Fm3, "lbHint2"};
  ui::CommandButton an4{&Fm3, "an4"};     // 确定
  ui::CommandButton an5{&Fm3, "an5"};     // 退出
  void an4_Click();
  void an5_Click();
  void HistoryBox_KeyDown(int& keyCode, int shift);  // Enter moves on
  ui::EnterAdvance historyEnter_{{&Li3, &li11, &li12, &li13, &li14}, &an4};

  ui::Frame bq1{this, "bq1"};
  inline static const QString kCompanyNameHint =
      QStringLiteral("输入后按回车键保存。屏幕和报表显示名称的前16个字。");
  ui::Label lbName{&bq1, "lbName"};       // 企业单位名称：
  ui::TextBox bq3{&bq1, "bq3"};
  ui::Label lbNameHint{&bq1, "lbNameHint"};  // how the name is stored
  // The hint's line also says what of the typed name the box did not take;
  // the hint comes back with the next edit or Enter, and when the frame is
  // shown again.
  ui::StatusLine nameNote_{lbNameHint, QString(), kCompanyNameHint};
  QString companyNameEntry;  // the box's text, trimmed, as it stood before the key
  void bq3_KeyDown(int& keyCode, int shift);

  // Notice boxes.
  void bq4_KeyDown(int& keyCode, int shift);
  void bq4_MouseDown(int button, int shift, int x, int y);
  void bq4_LostFocus();
  void wz1_MouseDown(int button, int shift, int x, int y);
  // ==========================================================================

 private:
  // Start-up steps (qvz2.cpp).
  void OpenAssetBook();
  void OpenInventoryBook(bool readPendingFlag);
  void OpenPayrollBook(bool startUp);
  void PurgeHistory();
  void BuildFace();
  void BuildMenu();

  Session& s_;
  std::vector<std::unique_ptr<ui::MenuItem>> menu_;
  std::map<QString, ui::MenuItem*> menuByName_;
};

}  // namespace vz::shell
