/*
 * Turns the model's key codes, shift masks and characters into Qt keys, modifiers and text, and
 * delivers them as QTest key events or input-method commits to the widget that has Qt's focus.
 * QtKeyOf, ModifiersOf and TextOf build the parts of a key event, and SendModelKey joins them.
 * TypingOf decides whether a character is typed as a key or committed as text, and SendChar sends
 * it that way. SendKey looks up the focus separately for the press and the release.
 */
#include "ui/qt/script/QtKeyEvents.h"

#include "ui/Types.h"
#include "ui/UserInput.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

namespace vz::ui::qt {

// Named keys map one to one. F1..F12, 'A'..'Z' and '0'..'9' map by offset from the start of each
// run, e.g. a code four past Key::F1 gives Qt::Key_F1 + 4, which is Qt::Key_F5. Any other code
// gives Qt::Key_unknown.
Qt::Key QtKeyOf(int code, bool shift) {
  switch (code) {
    case Key::Return: return Qt::Key_Return;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Tab: return shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case Key::Back: return Qt::Key_Backspace;
    case Key::Shift: return Qt::Key_Shift;
    case Key::Control: return Qt::Key_Control;
    case Key::Menu: return Qt::Key_Alt;
    case Key::PageUp: return Qt::Key_PageUp;
    case Key::PageDown: return Qt::Key_PageDown;
    case Key::End: return Qt::Key_End;
    case Key::Home: return Qt::Key_Home;
    case Key::Left: return Qt::Key_Left;
    case Key::Up: return Qt::Key_Up;
    case Key::Right: return Qt::Key_Right;
    case Key::Down: return Qt::Key_Down;
    case Key::Insert: return Qt::Key_Insert;
    case Key::Delete: return Qt::Key_Delete;
    case Key::Space: return Qt::Key_Space;
    default: break;
  }
  if (code >= Key::F1 && code <= Key::F12) return Qt::Key(Qt::Key_F1 + (code - Key::F1));
  if (code >= 'A' && code <= 'Z') return Qt::Key(Qt::Key_A + (code - 'A'));
  if (code >= '0' && code <= '9') return Qt::Key(Qt::Key_0 + (code - '0'));
  return Qt::Key_unknown;
}

// Each mask bit adds its modifier on its own; a shift of 0 gives no modifiers.
Qt::KeyboardModifiers ModifiersOf(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & ShiftMask) m |= Qt::ShiftModifier;
  if (shift & CtrlMask) m |= Qt::ControlModifier;
  if (shift & AltMask) m |= Qt::AltModifier;
  return m;
}

QString TextOf(Qt::Key key, Qt::KeyboardModifiers mods) {
  // With Control, a letter gives its ASCII control character, e.g. Ctrl+C is 'C' & 0x1f = 3.
  // Without it, a letter is upper case with Shift and lower case (code + 32) without.
  const bool ctrl = mods & Qt::ControlModifier;
  const bool shift = mods & Qt::ShiftModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const char16_t upper = char16_t('A' + (key - Qt::Key_A));
    if (ctrl) return QString(QChar(char16_t(upper & 0x1f)));
    return QString(QChar(shift ? upper : char16_t(upper + 32)));
  }
  // With Control held, only letters give text.
  if (ctrl) return {};
  // A shifted digit falls through to the switch and gets empty text.
  if (key >= Qt::Key_0 && key <= Qt::Key_9 && !shift) return QString(QChar(char16_t('0' + (key - Qt::Key_0))));
  switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(char16_t(27)));
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QString(QChar(char16_t(8)));
    case Qt::Key_Delete: return QString(QChar(char16_t(127)));
    case Qt::Key_Space: return QStringLiteral(" ");
    default: return {};
  }
}

Typing TypingOf(char32_t ch) {
  Typing t;
  // Both line-break characters are typed as Return with carriage-return text.
  if (ch == U'\n' || ch == U'\r') {
    t.key = Qt::Key_Return;
    t.text = TextOf(Qt::Key_Return, {});
    return t;
  }
  // Printable ASCII (32..126) becomes a key press.
  if (ch >= 32 && ch < 127) {
    const char16_t u = char16_t(ch);
    t.key = Qt::Key(u);  // Qt's codes of ASCII punctuation are the characters
    t.text = QString(QChar(u));
    // A capital and a shifted mark (+ ( ! ...) come with Shift held, as a
    // US keyboard types them.
    int shift = 0;
    // KeyCodeOf is called only for its shift output; its returned code is not used.
    user::KeyCodeOf(QChar(u), &shift);
    if (shift & ShiftMask) t.mods = Qt::ShiftModifier;
    // A lower-case letter's code is its own character, so it moves to Qt's letter key: 'q' becomes
    // Qt::Key_Q with text "q".
    if (u >= 'a' && u <= 'z') t.key = Qt::Key(Qt::Key_A + (u - 'a'));
    return t;
  }
  // Anything else (control characters, DEL, non-ASCII) is committed as text with no key. fromUcs4
  // turns a character above 16 bits into a surrogate pair.
  t.commit = true;
  t.text = QString::fromUcs4(&ch, 1);
  return t;
}

namespace {

QWidget* FocusOr(QWidget* fallback) {
  QWidget* f = QApplication::focusWidget();
  return f ? f : fallback;
}

}  // namespace

void SendKey(Qt::Key key, Qt::KeyboardModifiers mods, const QString& text, QWidget* fallback) {
  QWidget* target = FocusOr(fallback);
  // With no focus and no fallback, nothing is sent.
  if (!target) return;
  QTest::sendKeyEvent(QTest::Press, target, key, text, mods);
  // The release goes to whatever has focus after the press and has no fallback; with nothing
  // focused it is skipped.
  if (QWidget* now = FocusOr(nullptr)) QTest::sendKeyEvent(QTest::Release, now, key, text, mods);
}

bool SendModelKey(int keyCode, int shift) {
  const Qt::KeyboardModifiers mods = ModifiersOf(shift);
  const Qt::Key key = QtKeyOf(keyCode, shift & ShiftMask);
  // An unmapped code sends nothing and returns false.
  if (key == Qt::Key_unknown) return false;
  // With no widget focused, SendKey sends nothing, yet true is still returned because the key
  // itself is known.
  SendKey(key, mods, TextOf(key, mods));
  return true;
}

void SendChar(char32_t ch) {
  const Typing t = TypingOf(ch);
  if (!t.commit) {
    SendKey(t.key, t.mods, t.text);
    return;
  }
  // What an input method commits: no key of its own.
  QWidget* target = QApplication::focusWidget();
  // Unlike SendKey there is no fallback: with no focused widget the character is dropped.
  if (!target) return;
  // A commit-only event carries no preedit text, so the widget inserts t.text as a finished
  // input-method composition.
  QInputMethodEvent commit;
  commit.setCommitString(t.text);
  QCoreApplication::sendEvent(target, &commit);
}

}  // namespace vz::ui::qt
