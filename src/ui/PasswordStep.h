#pragma once
// The password step of every panel that asks for a password (the main
// window's password panel; the asset, inventory and payroll module
// passwords). Passwords live in plain 6-byte fields (store/PasswordField.h):
// the box takes at most 6 characters and shows "*"; an entry is compared
// exactly and stored in the field's form; the box is emptied after every
// step, so an entry is never kept, shown or logged. A new password the field
// cannot hold as typed (a character GBK has no code for would be stored as
// '?', and any other such character, or a '?', would then pass for it) is
// refused.
//
//   ui::SetUpPasswordBox(ww1);
//   if (!ui::TakePasswordEntry(ww1, rec.password)) return;   // refused: focus stays in ww1
//   const auto field = ui::TakeNewPassword(ww1);              // a new password
//   if (!field) { status.show(ui::kPasswordNotStorable); return; }
//   rec.password = *field;
//
// The module password screens (assets, inventory, payroll) share one form,
// placed by PlacePasswordScreen: a page over the whole window with the house
// banner (the panel's title, the company on its second line) and one card
// centred under it with the prompt, the box, the refusal line and the row of
// the two label buttons.

#include "ui/Controls.h"

#include <QString>

#include <optional>

namespace vz::ui {

// The parts of a module password screen, each a control of the page, in
// the order they are declared (a later one lies above).
struct PasswordScreen {
  Frame& page;
  Shape& band;
  Line& rule;
  Label& title;    // the panel's title, on the banner
  Label& company;  // the banner's second line
  Shape& card;
  Label& prompt;
  TextBox& box;
  Label& note;     // the refusal of a password the field cannot hold
  Shape& okBack;
  Label& ok;       // 确 定
  Shape& exitBack;
  Label& exit;     // 退 出
};

// The card's size; the prompt, box, note and buttons keep their places on it
// in every module.
inline constexpr int kPasswordCardWidth = 400;
inline constexpr int kPasswordCardHeight = 200;

// Places the screen on a window `width` x `height` (the page hidden) and sets
// up the password box.
void PlacePasswordScreen(const PasswordScreen& s, int width, int height);

// The refusal of a new password holding a character the field cannot store.
inline const QString kPasswordNotStorable =
    QStringLiteral("密码中有不能保存的字符，请改用其他字符。");

// The box's length and mask.
void SetUpPasswordBox(TextBox& box);

// Compares the box's entry with the stored field and empties the box. A
// refused entry leaves the focus in the box.
bool TakePasswordEntry(TextBox& box, const QString& storedField);

// The field text of a new password typed in the box (an empty box gives the
// blank field: no password), and empties the box. Nothing when the field
// cannot hold it; the focus then stays in the box.
std::optional<QString> TakeNewPassword(TextBox& box);

}  // namespace vz::ui
