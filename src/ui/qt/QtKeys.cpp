/*
 * Translates Qt input into the window model's codes: keyboard modifiers into its shift bits, mouse
 * buttons into its button values, and key events into key codes. KeyCodeOf tries named keys first,
 * then function keys, keypad keys, letters, main-row digits, and finally the typed character.
 */
#include "ui/qt/QtKeys.h"

#include "ui/Types.h"
#include "ui/UserInput.h"

#include <QKeyEvent>

namespace vz::ui::qt {

// Meta and keypad modifiers set no bit, so Ctrl+Shift gives ShiftMask|CtrlMask.
int ShiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= ShiftMask;
  if (m & Qt::ControlModifier) s |= CtrlMask;
  if (m & Qt::AltModifier) s |= AltMask;
  return s;
}

// Any other Qt button, such as a side button, gives 0.
int ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
  }
}

// Unlike ButtonOf, several held buttons combine into one OR of model bits.
int ButtonsOf(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= LeftButton;
  if (b & Qt::RightButton) r |= RightButton;
  if (b & Qt::MiddleButton) r |= MiddleButton;
  return r;
}

int KeyCodeOf(const QKeyEvent& e) {
  const int k = e.key();
  // Keypad Enter is already caught by the named-key switch, so it returns Return before the keypad
  // flag is consulted.
  const bool keypad = e.modifiers() & Qt::KeypadModifier;
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Backspace: return Key::Back;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Control;
    case Qt::Key_Alt: return Key::Menu;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Space: return Key::Space;
    default: break;
  }
  // Qt numbers F1..F12 in a row, so F3 gives Key::F1 + 2.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return Key::F1 + (k - Qt::Key_F1);
  if (keypad) {
    // Keypad digits are tried before main-row digits, so keypad 5 gives 101, not '5'.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
    switch (k) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period: return 110;
      case Qt::Key_Slash: return 111;
      default: break;
    }
  }
  // The letter range is contiguous: Key_C gives 'A' + 2.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  // Punctuation: the key that gives the character on a US keyboard.
  const QString t = e.text();
  // Printable ASCII text comes first; if there is none, a Qt key value below 127 is used as the
  // character.
  if (!t.isEmpty() && t.at(0).unicode() >= 32 && t.at(0).unicode() < 127) return user::KeyCodeOf(t.at(0));
  if (k > 0 && k < 127) return user::KeyCodeOf(QChar(k));
  return 0;
}

}  // namespace vz::ui::qt
