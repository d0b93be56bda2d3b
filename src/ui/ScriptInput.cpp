#include "ui/ScriptInput.h"

#include "ui/UserInput.h"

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

bool ScriptInput::type(TextBox& box, const QString& text) { return user::type(box, text); }
bool ScriptInput::clear(TextBox& box) { return user::clear(box); }

// With the focus already on c, UserInput's key functions send the key to c
// and move no focus.
bool ScriptInput::typeChar(Control& c, QChar ch) {
  if (!c.hasFocus() || !user::reachable(c)) return false;
  user::typeChar(c, ch);
  return true;
}

bool ScriptInput::pressKey(Control& c, int keyCode, int shift) {
  if (!c.hasFocus() || !user::reachable(c)) return false;
  user::pressKey(c, keyCode, shift);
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
