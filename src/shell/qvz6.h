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

namespace vz {
struct Session;
}

namespace vz::shell {

class qvz6 : public ui::Form {
 public:
  explicit qvz6(Session& s);

  // --- user manual ------------------------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};  // decoration: the title band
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

  // --- lists of the voucher subsystem, until it builds them -------------
  // 凭证类别设置 and 常用摘要库增删 show this frame, captioned with the menu
  // item, and its 退 出 returns to the main window.
  ui::Frame fmPending{this, "fmPending"};
  ui::Shape fmPendingOutline{&fmPending, "fmPendingOutline"};  // decoration
  ui::Shape fmPendingBand{&fmPending, "fmPendingBand"};        // decoration: the title band
  ui::Label lbPendingTitle{&fmPending, "lbPendingTitle"};      // the frame's caption
  ui::Label lbPending{&fmPending, "lbPending"};
  ui::CommandButton anPending{&fmPending, "anPending"};
  void anPending_Click();

 private:
  Session& s_;
};

}  // namespace vz::shell
