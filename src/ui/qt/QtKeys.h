#pragma once
// Qt key events as the window model's key codes (ui::Key): Return and keypad
// Enter are both 13, Escape 27, arrows 37..40, Delete 46, letters their
// capital letter, digits of the main row their digit, keypad digits 96..105.

#include <Qt>

class QKeyEvent;

namespace vz::ui::qt {

// The key code of the event; 0 for a key the model has no code for.
int KeyCodeOf(const QKeyEvent& e);
// The model's shift argument (ShiftMask, CtrlMask, AltMask) of Qt modifiers.
int ShiftOf(Qt::KeyboardModifiers m);
// The model's mouse button of a Qt button (0 for none).
int ButtonOf(Qt::MouseButton b);
int ButtonsOf(Qt::MouseButtons b);

}  // namespace vz::ui::qt
