#pragma once
// Keys and typed characters as a keyboard and an input method deliver them,
// sent through Qt's event system (QTest, spontaneous) to the widget that has
// Qt's focus. The one place where a character or a key of the window model
// becomes Qt key events: the Qt script player, its boxes, the random-input
// test and the front-end tests all type through it.

#include <QString>
#include <Qt>

class QWidget;

namespace vz::ui::qt {

// The Qt key of a model key code (ui::Key; Qt::Key_unknown for none). With
// shift, Tab is Backtab.
Qt::Key QtKeyOf(int code, bool shift);
// The Qt modifiers of the model's shift argument (ShiftMask, CtrlMask, AltMask).
Qt::KeyboardModifiers ModifiersOf(int shift);
// The text a key gives on a US keyboard, as the window system reports it.
QString TextOf(Qt::Key key, Qt::KeyboardModifiers mods);

// How a character is typed: a key with its text for an ASCII character (a
// capital or a shifted mark with Shift) and Enter for a line break; the rest is an input
// method's commit of the character, with no key of its own.
struct Typing {
  bool commit = false;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers mods;
  QString text;  // the key's text, or what the input method commits
};
Typing TypingOf(char32_t ch);

// A key pressed where Qt's focus is (in `fallback` when no widget has it)
// and released where the focus is afterwards (a procedure may have moved
// it), as the window system delivers them.
void SendKey(Qt::Key key, Qt::KeyboardModifiers mods, const QString& text, QWidget* fallback = nullptr);
// Key events for a key of the window model (ui::Key, shift as ShiftMask ...),
// pressed in the widget that has Qt's focus and released where the focus is
// then. False for a key code with no Qt key.
bool SendModelKey(int keyCode, int shift);
// One character typed into the widget that has Qt's focus (TypingOf).
void SendChar(char32_t ch);

}  // namespace vz::ui::qt
