#pragma once
// A window whose functions are not built yet. The menu shows it as it would
// show the finished window (with menuCode set); it shows a frame captioned
// with the menu item that opened it, and its 退 出 returns to the main window.

#include "ui/Form.h"

#include <vector>

namespace vz {
struct Session;
}

namespace vz::shell {

class PlaceholderWindow : public ui::Form {
 public:
  PlaceholderWindow(Session& s, const QString& name, const QString& caption);

  ui::Frame fm1{this, "fm1"};           // captioned with the menu item
  ui::Shape fm1Outline{&fm1, "fm1Outline"};  // decoration
  ui::Shape fm1Band{&fm1, "fm1Band"};        // decoration: the title band
  ui::Label lbTitle{&fm1, "lbTitle"};        // the frame's caption, in the band
  ui::Label bq1{&fm1, "bq1"};           // what the window will hold
  ui::Label bq2{&fm1, "bq2"};           // the notice that it is not built yet
  ui::CommandButton an1{&fm1, "an1"};   // "退 出"

  void Form_Activate() override;
  // The title-bar close box leaves the window as 退 出 does.
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void an1_Click();

 private:
  Session& s_;
};

// The windows that are not built yet, by name, with their window captions.
struct PlaceholderSpec {
  const char* name;
  const char* caption;
};
const std::vector<PlaceholderSpec>& PlaceholderWindows();

}  // namespace vz::shell
