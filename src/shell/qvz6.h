#pragma once
// qvz6 "会计账务管理": the window of the built-in user manual. It is also the
// home of the voucher-category and common-summary lists of the voucher
// subsystem, which add their own frames beside fm1 and their own branches to
// Form_Activate (by menuCode); the manual's controls keep the names below.
//
// 使用说明 (MenuUserManual): the frame fm1 covers the window with the list
// Li1 holding the manual, and the buttons an2 " 打 印" and an1 "退 出". The
// list opens at the top with its title line selected.

#include "ui/Form.h"

#include <QString>

#include <vector>

namespace vz {
struct Session;
}

namespace vz::shell {

class qvz6 : public ui::Form {
 public:
  explicit qvz6(Session& s);

  // --- user manual ------------------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};  // decoration: the banner
  ui::Line fm1Rule{&fm1, "fm1Rule"};   // decoration: the rule under it
  ui::Label lbTitle{&fm1, "lbTitle"};  // "使用说明", in the band
  ui::ListBox Li1{&fm1, "Li1"};
  ui::CommandButton an2{&fm1, "an2"};  // " 打 印"
  ui::CommandButton an1{&fm1, "an1"};  // "退 出"

  void Form_Load() override;
  void Form_Activate() override;
  // The title-bar close box leaves the window as its own exit button does.
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  void an1_Click();  // 退 出: back to the main window
  void an2_Click();  // 打 印: the manual through the printer

  // --- pz1: voucher categories (261) and common summaries (262) -------
  // The list bk1 in record order; Enter in bk4 adds an entry (written into
  // its lbfs record at once); a click on an item deletes it after "要删除吗？"
  // (a category that lines of this month carry is refused); 退  出 writes the
  // whole list and its count back in one write of the records it spans.
  ui::Frame pz1{this, "pz1"};
  ui::Shape pz1Band{&pz1, "pz1Band"};        // decoration: the banner
  ui::Line pz1Rule{&pz1, "pz1Rule"};         // decoration: the rule under it
  ui::Label pz1Title{&pz1, "pz1Title"};      // the menu item, in the band
  ui::Label pz1Company{&pz1, "pz1Company"};  // the company, on the band's second line
  ui::Label bk3{&pz1, "bk3"};                // "    凭证类别" / "    常用摘要"
  ui::Label bk2{&pz1, "bk2"};                // hint, and the status line
  ui::TextBox bk4{&pz1, "bk4"};              // a new entry
  ui::Label bk5{&pz1, "bk5"};                // "(点击列表项可以删除)"
  ui::ListBox bk1{&pz1, "bk1"};
  ui::CommandButton an3{&pz1, "an3"};        // "退  出"
  void bk4_KeyDown(int& keyCode, int shift);
  void bk1_Click();
  void an3_Click();

  // --- state, for the tests --------------------------------------------
  const std::vector<QString>& entries() const { return entries_; }
  const std::vector<int>& lastNumbers() const { return lastNumbers_; }

 private:
  bool categoryMode() const;
  void openList();
  QString hint() const;
  void writeBack();  // the exit's write of the whole list and its count


  Session& s_;
  // The list while the panel is up: categories 1.. (names as held, last
  // numbers), or the summaries of records 2.. .
  std::vector<QString> entries_;
  std::vector<int> lastNumbers_;
  std::vector<QString> lineCategories_;  // the month's voucher lines, category mode
};

}  // namespace vz::shell
