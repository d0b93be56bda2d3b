#pragma once
// The main window's menu as a table: every entry in menu order with its
// control name, caption, the submenu it stands in, its menu code, its guards
// (in the order they are tested) and what it opens. The main window builds
// its menu bar from this table and runs every item through one procedure;
// the placeholder windows take their captions from it; the tests walk it.

#include "shell/Guards.h"

#include <QString>

#include <vector>

namespace vz::shell {

enum class MenuAction {
  Submenu,         // only opens its submenu
  Window,          // hide the main window, show `window` (its activation reads menuCode)
  PasswordPanel,   // the password panel fm1 with `title` and `prompt`
  MonthList,       // the month list Fm2 of the book of the code
  PreprocessQuestion,  // ask "要进行预处理吗？", then the voucher window
  StartMonth,      // 起用年月: the creation of the data set
  CompanyName,     // 企业名称: the company-name frame (stores no code)
  HistoryYears,    // 历史记录保存与查阅年数: the history-years panel
  Exit,            // 退出
};

struct MenuEntry {
  QString name;     // control name, e.g. "cd21"
  QString parent;   // control name of the submenu; empty on the menu bar
  QString caption;
  int code = 0;     // menu code stored in menuCode; 0 = stores none
  MenuAction action = MenuAction::Submenu;
  QString window;   // MenuAction::Window and PreprocessQuestion: the window shown
  QString title;    // MenuAction::PasswordPanel: title label Ll1
  QString prompt;   // MenuAction::PasswordPanel: prompt label bb1
  std::vector<Guard> guards;
};

// Every entry in menu order (a submenu before its items).
const std::vector<MenuEntry>& MainMenuEntries();
// The entry with this control name; nullptr when none.
const MenuEntry* FindMenuEntry(const QString& name);
// The entry that stores this code (a password step counts as the item it
// came from); nullptr when none.
const MenuEntry* FindMenuEntryByCode(int code);
// The caption of the item that stores this code; empty when none.
QString MenuCaptionOf(int code);

}  // namespace vz::shell
