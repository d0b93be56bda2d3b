#include "ui/ScriptInput.h"

#include "ui/UserInput.h"

#include <utility>

namespace vz::ui {

void ScriptInput::mouse(Control& c, Mouse m) {
  switch (m) {
    case Mouse::Click: user::click(c); break;
    case Mouse::DblClick: user::dblClick(c); break;
    case Mouse::Down: user::mouseDown(c); break;
    case Mouse::Up: user::mouseUp(c); break;
    case Mouse::Move: user::mouseMove(c); break;
  }
}

void ScriptInput::mouse(Form& f, Mouse m) {
  switch (m) {
    case Mouse::Click: user::click(f); break;
    case Mouse::DblClick: user::dblClick(f); break;
    case Mouse::Down: user::mouseDown(f); break;
    case Mouse::Up: user::mouseUp(f); break;
    case Mouse::Move: user::mouseMove(f); break;
  }
}

namespace {

// The modifier key of each shift mask, in the order a keyboard's driver
// presses them.
constexpr std::pair<int, int> kModifierKeys[] = {{ShiftMask, Key::Shift}, {CtrlMask, Key::Control}, {AltMask, Key::Menu}};

// The modifier keys held for a key (but the key itself) go down first, each
// a key of its own that the program gets with the modifiers held so far, as
// the real program gets them from a keyboard. False when c lost the focus on
// the way.
bool PressModifiers(Control& c, int keyCode, int shift) {
  int held = 0;
  for (auto [mask, key] : kModifierKeys) {
    if (!(shift & mask) || key == keyCode) continue;
    held |= mask;
    if (!c.hasFocus() || !user::reachable(c)) return false;
    user::pressKey(c, key, held);
  }
  return c.hasFocus() && user::reachable(c);
}

// A character typed with the keys of a US keyboard: Shift first for a
// capital or a shifted mark.
void TypeOnKeyboard(Control& c, char32_t ch) {
  int shift = 0;
  if (ch < 127) user::KeyCodeOf(QChar(char16_t(ch)), &shift);
  if (PressModifiers(c, 0, shift)) user::typeChar(c, ch);
}

}  // namespace

// With the focus already on the control, UserInput's key functions send the
// key to it and move no focus.
bool ScriptInput::type(TextBox& box, const QString& text) {
  return user::type(box, text, [](TextBox& b, char32_t ch) { TypeOnKeyboard(b, ch); });
}

bool ScriptInput::clear(TextBox& box) { return user::clear(box); }

bool ScriptInput::typeChar(Control& c, QChar ch) {
  if (!c.hasFocus() || !user::reachable(c)) return false;
  TypeOnKeyboard(c, char32_t(ch.unicode()));
  return true;
}

bool ScriptInput::pressKey(Control& c, int keyCode, int shift) {
  if (!c.hasFocus() || !user::reachable(c)) return false;
  if (PressModifiers(c, keyCode, shift)) user::pressKey(c, keyCode, shift);
  return true;
}

void ScriptInput::select(ListBox& list, int index, bool doubleClick) {
  if (doubleClick) user::dblSelect(list, index);
  else user::select(list, index);
}

void ScriptInput::scroll(VScrollBar& bar, int value) { user::scroll(bar, value); }
void ScriptInput::check(Control& box) { user::check(box); }
void ScriptInput::pickMenu(MenuItem& item) { user::pickMenu(item); }
QString ScriptInput::focusDisagreement(const Control&) { return {}; }

}  // namespace vz::ui
