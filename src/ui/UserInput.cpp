#include "ui/UserInput.h"

#include "ui/WindowKit.h"

#include <algorithm>

namespace vz::ui::user {

bool reachable(const Control& c) { return !c.form().ended() && c.form().visible() && c.usable(); }

namespace {

bool Reachable(const Form& f) { return !f.ended() && f.visible(); }

// Shapes and lines take no mouse events: they go to what lies under them.
bool PassesThrough(const Control& c) { return c.kind() == Kind::Shape || c.kind() == Kind::Line; }

// A mouse press on a control that takes the focus moves it there first. False
// when the click goes no further: the box that had the focus refused to let
// it go (Form::keepFocus), or a focus procedure hid or disabled the control.
// A focus procedure that sent the focus elsewhere (a cell's LostFocus that
// moves on to the next line) does not stop the click: the button still acts.
bool FocusForClick(Control& c) {
  if (!c.takesFocus()) return true;
  if (!c.hasFocus()) {
    const quint64 refusals = c.form().focusRefusals();
    c.form().moveFocus(&c);
    if (c.form().focusRefusals() != refusals) return false;
  }
  return reachable(c);
}

// Shapes and lines pass a mouse event on to what lies under them (their frame,
// or the form): act(under) runs and the result is true.
template <class Act>
bool PassOn(Control& c, Act act) {
  if (!PassesThrough(c)) return false;
  if (Control* under = c.container()) act(*under);
  else act(c.form());
  return true;
}

// Still there after an event procedure ran.
bool Still(const Control& c) { return reachable(c); }

// A click that acts (on a button, a label, a list, a check box or option
// button; not on a box, a frame or a scroll bar): like an edit, it takes
// away a note about input left out (DropInputNotes), before any procedure
// runs.
void ClickActs(const Control& c) {
  switch (c.kind()) {
    case Kind::TextBox:
    case Kind::Frame:
    case Kind::VScrollBar: return;
    default:
      if (reachable(c)) DropInputNotes(c.form());
  }
}

// What a click (or Space) does to a check box or option button: the box
// toggles, the option is selected; Click runs (an option already selected
// gets its Click all the same).
void ClickValue(Control& c) {
  if (c.kind() == Kind::CheckBox) {
    auto& box = static_cast<CheckBox&>(c);
    box.setValue(box.value() == 1 ? 0 : 1);
  } else if (c.kind() == Kind::OptionButton) {
    auto& opt = static_cast<OptionButton&>(c);
    if (opt.value()) opt.fireClick();
    else opt.setValue(true);
  }
}

// A click once the focus is settled: MouseDown, MouseUp, then Click (or the
// box's value change), each only while the control is still there.
void ClickSteps(Control& c) {
  if (c.kind() == Kind::VScrollBar) return;  // the bar's own arrows act through scroll()
  c.fireMouseDown(LeftButton, 0, 1, 1);
  if (!Still(c)) return;
  c.fireMouseUp(LeftButton, 0, 1, 1);
  if (!Still(c)) return;
  switch (c.kind()) {
    case Kind::CheckBox:
    case Kind::OptionButton: ClickValue(c); return;
    case Kind::ListBox: return;  // a click beside the items selects nothing
    default: c.fireClick(); return;
  }
}

// The punctuation keys of a US keyboard: key code, character, and the
// character with Shift; and the characters of the digit keys with Shift.
struct PunctuationKey {
  int code;
  char plain, shifted;
};
constexpr PunctuationKey kPunctuationKeys[] = {
    {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'}, {189, '-', '_'},
    {190, '.', '>'}, {191, '/', '?'}, {192, '`', '~'}, {219, '[', '{'},
    {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'},
};
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// The character a key gives, 0 for none.
int CharOfKey(int keyCode, int shift) {
  bool sh = shift & ShiftMask;
  if (shift & (CtrlMask | AltMask)) return 0;
  if (keyCode >= 'A' && keyCode <= 'Z') return sh ? keyCode : keyCode + 32;
  if (keyCode >= '0' && keyCode <= '9') return sh ? kShiftedDigits[keyCode - '0'] : keyCode;
  for (const PunctuationKey& k : kPunctuationKeys)
    if (k.code == keyCode) return sh ? k.shifted : k.plain;
  if (keyCode >= 96 && keyCode <= 105) return '0' + keyCode - 96;  // keypad digits
  switch (keyCode) {
    case Key::Back: return 8;
    case Key::Return: return 13;
    case Key::Escape: return 27;
    case Key::Space: return ' ';
    case 106: return '*';
    case 107: return '+';
    case 109: return '-';
    case 110: return '.';
    case 111: return '/';
    default: return 0;
  }
}

// A character that KeyPress let through reaches the box.
void InsertChar(Control& c, int ch) {
  if (c.kind() != Kind::TextBox) return;
  auto& box = static_cast<TextBox&>(c);
  if (box.locked()) return;
  DropInputNotes(box.form());
  if (ch == 8) {
    if (box.selLength() == 0) {
      if (box.selStart() == 0) return;
      int at = box.selStart() - 1;
      box.setSelStart(at);
      box.setSelLength(1);
    }
    box.setSelText(QString());
    return;
  }
  if (ch == 13) {
    if (box.multiLine()) box.setSelText(QStringLiteral("\r\n"));
    return;
  }
  if (ch < 32 || ch == 127) return;  // control characters (DEL too) are no text
  const char32_t code = char32_t(ch);
  const QString typed = QString::fromUcs4(&code, 1);
  const QString& t = box.text();
  const int at = box.selStart();
  SayInputRefused(box, box.takeInput(t.left(at) + typed + t.mid(at + box.selLength()), at + int(typed.size())));
}

// The key's own action in the control (before KeyPress).
void KeyAction(Control& c, int keyCode, int shift) {
  (void)shift;
  switch (c.kind()) {
    case Kind::TextBox: {
      auto& box = static_cast<TextBox&>(c);
      int len = int(box.text().size());
      switch (keyCode) {
        case Key::Delete:
          if (box.locked()) return;
          DropInputNotes(box.form());
          if (box.selLength() == 0) {
            if (box.selStart() >= len) return;
            box.setSelLength(1);
          }
          box.setSelText(QString());
          return;
        case Key::Left:
          box.setSelStart(box.selLength() ? box.selStart() : box.selStart() - 1);
          return;
        case Key::Right:
          box.setSelStart(box.selStart() + (box.selLength() ? box.selLength() : 1));
          return;
        case Key::Home:
          box.setSelStart(0);
          return;
        case Key::End:
          box.setSelStart(len);
          return;
        default:
          return;
      }
    }
    case Kind::ListBox: {
      auto& list = static_cast<ListBox&>(c);
      int n = list.listCount();
      if (n == 0) return;
      int i = list.listIndex();
      int page = std::max(1, list.visibleRows() - 1);
      int next = i;
      switch (keyCode) {
        case Key::Up: next = i < 0 ? 0 : i - 1; break;
        case Key::Down: next = i < 0 ? 0 : i + 1; break;
        case Key::PageUp: next = i < 0 ? 0 : i - page; break;
        case Key::PageDown: next = i < 0 ? 0 : i + page; break;
        case Key::Home: next = 0; break;
        case Key::End: next = n - 1; break;
        default: return;
      }
      next = std::clamp(next, 0, n - 1);
      if (next == i) return;
      if (list.clickOnArrowKeys()) list.setListIndex(next);
      else list.selectSilently(next);
      return;
    }
    case Kind::VScrollBar: {
      auto& bar = static_cast<VScrollBar&>(c);
      int dir = bar.max() >= bar.min() ? 1 : -1;  // toward the bottom end
      switch (keyCode) {
        case Key::Up:
        case Key::Left: bar.setValue(bar.value() - dir * bar.smallChange()); return;
        case Key::Down:
        case Key::Right: bar.setValue(bar.value() + dir * bar.smallChange()); return;
        case Key::PageUp: bar.setValue(bar.value() - dir * bar.largeChange()); return;
        case Key::PageDown: bar.setValue(bar.value() + dir * bar.largeChange()); return;
        case Key::Home: bar.setValue(bar.min()); return;
        case Key::End: bar.setValue(bar.max()); return;
        default: return;
      }
    }
    default:
      return;
  }
}

// Space or Enter on a button, Space on a check box or option button.
void KeyClick(Control& c, int keyCode) {
  if (!Still(c)) return;
  switch (c.kind()) {
    case Kind::CommandButton:
      if (keyCode == Key::Return || keyCode == Key::Space) c.fireClick();
      return;
    case Kind::CheckBox:
    case Kind::OptionButton:
      if (keyCode == Key::Space) ClickValue(c);
      return;
    default:
      return;
  }
}

// The control gets the focus before a key goes to it. False when it cannot
// (keys reach only controls that take the focus).
bool FocusForKey(Control& c) { return reachable(c) && c.takesFocus() && FocusForClick(c) && c.hasFocus(); }

// One key in c: KeyDown, the key's own action, KeyPress and the character,
// a button's click, then KeyUp. After KeyDown the key stays with c even when
// KeyDown moved the focus, as long as c can still be reached; a KeyDown that
// hid or disabled c (or its window) ends the key there, but for KeyUp.
void KeyStroke(Control& c, int keyCode, int shift, int ch, bool ownAction) {
  // Enter, and Space on a button or box that it clicks, act as a click does.
  if (keyCode == Key::Return || (keyCode == Key::Space && c.kind() != Kind::TextBox)) DropInputNotes(c.form());
  int code = keyCode;
  c.fireKeyDown(code, shift);
  if (c.form().ended()) return;
  if (reachable(c)) {
    if (code != 0 && ownAction) KeyAction(c, code, shift);
    if (c.form().ended()) return;
    if (ch && reachable(c)) {
      int a = keyPress(c, ch);
      if (c.form().ended()) return;
      if (a && reachable(c)) InsertChar(c, a);
    }
    if (code != 0 && ownAction) KeyClick(c, code);
    if (c.form().ended()) return;
  }
  keyUp(c, keyCode, shift);
}

}  // namespace

// ---------------------------------------------------------------- mouse

void click(Control& c) {
  if (PassOn(c, [&](auto& under) { click(under); })) return;
  if (c.kind() == Kind::Menu) {
    pickMenu(static_cast<MenuItem&>(c));
    return;
  }
  ClickActs(c);
  if (!reachable(c) || !FocusForClick(c)) return;
  ClickSteps(c);
}

void dblClick(Control& c) {
  if (PassOn(c, [&](auto& under) { dblClick(under); })) return;
  if (c.kind() == Kind::CommandButton || c.kind() == Kind::CheckBox || c.kind() == Kind::Menu) {
    // No double click of their own: two clicks.
    click(c);
    click(c);
    return;
  }
  ClickActs(c);
  if (!reachable(c) || !FocusForClick(c)) return;
  ClickSteps(c);
  if (!Still(c)) return;
  c.fireDblClick();
  if (Still(c)) c.fireMouseUp(LeftButton, 0, 1, 1);
}

bool mouseDown(Control& c, int button, int shift, int x, int y) {
  if (PassesThrough(c)) {
    if (Control* under = c.container()) return mouseDown(*under, button, shift, x, y);
    mouseDown(c.form(), button, shift, x, y);
    return true;
  }
  ClickActs(c);
  if (!reachable(c) || !FocusForClick(c)) return false;
  c.fireMouseDown(button, shift, x, y);
  return true;
}

void mouseUp(Control& c, int button, int shift, int x, int y) {
  if (PassOn(c, [&](auto& under) { mouseUp(under, button, shift, x, y); })) return;
  if (!reachable(c)) return;
  c.fireMouseUp(button, shift, x, y);
}

void mouseMove(Control& c, int button, int shift, int x, int y) {
  if (PassOn(c, [&](auto& under) { mouseMove(under, button, shift, x, y); })) return;
  if (!reachable(c)) return;
  c.fireMouseMove(button, shift, x, y);
}

void click(Form& f) {
  if (!Reachable(f)) return;
  f.fireMouseDown(LeftButton, 0, 1, 1);
  if (!Reachable(f)) return;
  f.fireMouseUp(LeftButton, 0, 1, 1);
  if (!Reachable(f)) return;
  f.fireClick();
}

void dblClick(Form& f) {
  click(f);
  if (!Reachable(f)) return;
  f.fireDblClick();
  if (Reachable(f)) f.fireMouseUp(LeftButton, 0, 1, 1);
}

void mouseDown(Form& f, int button, int shift, int x, int y) {
  if (Reachable(f)) f.fireMouseDown(button, shift, x, y);
}
void mouseUp(Form& f, int button, int shift, int x, int y) {
  if (Reachable(f)) f.fireMouseUp(button, shift, x, y);
}
void mouseMove(Form& f, int button, int shift, int x, int y) {
  if (Reachable(f)) f.fireMouseMove(button, shift, x, y);
}

// ---------------------------------------------------------------- keyboard

int KeyCodeOf(QChar ch, int* shift) {
  int s = 0, code = 0;
  char16_t u = ch.unicode();
  if (u >= 'a' && u <= 'z') code = u - 32;
  else if (u >= 'A' && u <= 'Z') code = u, s = ShiftMask;
  else if (u >= '0' && u <= '9') code = u;
  else if (u == ' ') code = Key::Space;
  else if (u < 128) {
    for (const PunctuationKey& k : kPunctuationKeys) {
      if (u == char16_t(k.plain)) code = k.code;
      if (u == char16_t(k.shifted)) code = k.code, s = ShiftMask;
    }
    for (int d = 0; d < 10; ++d)
      if (u == char16_t(kShiftedDigits[d])) code = '0' + d, s = ShiftMask;
  } else {
    code = Key::ProcessKey;
  }
  if (shift) *shift = s;
  return code;
}

void pressKey(Control& c, int keyCode, int shift) {
  if (!FocusForKey(c)) return;
  if (keyCode == Key::Tab && !(shift & (CtrlMask | AltMask))) {
    // Tab moves through the window's tab order and reaches no procedure.
    if (Control* next = c.form().nextInTabOrder(&c, shift & ShiftMask)) c.form().moveFocus(next);
    return;
  }
  KeyStroke(c, keyCode, shift, CharOfKey(keyCode, shift), true);
}

void typeChar(Control& c, QChar ch) { typeChar(c, char32_t(ch.unicode())); }

void typeChar(Control& c, char32_t ch) {
  if (ch == U'\n' || ch == U'\r') {
    // A line break is the Enter key.
    pressKey(c, Key::Return, 0);
    return;
  }
  if (!FocusForKey(c)) return;
  int shift = 0;
  int code = ch > 0xFFFF ? int(Key::ProcessKey) : KeyCodeOf(QChar(char16_t(ch)), &shift);
  KeyStroke(c, code, shift, int(ch), false);
}

bool type(TextBox& box, const QString& text) {
  return type(box, text, [](TextBox& b, char32_t ch) { typeChar(b, ch); });
}

bool type(TextBox& box, const QString& text, const std::function<void(TextBox&, char32_t)>& typeOne) {
  click(box);
  if (!box.hasFocus() || !reachable(box)) return false;
  box.setSelStart(int(box.text().size()));
  for (char32_t ch : text.toUcs4()) {
    if (!box.hasFocus() || !reachable(box)) return false;
    typeOne(box, ch);
  }
  return true;
}

bool clear(TextBox& box) {
  click(box);
  if (!box.hasFocus() || !reachable(box)) return false;
  box.setSelStart(0);
  box.setSelLength(int(box.text().size()));
  pressKey(box, Key::Delete, 0);
  return true;
}

// ---------------------------------------------------------------- lists, bars ...

void select(ListBox& list, int i) {
  if (!reachable(list) || i < 0 || i >= list.listCount()) return;
  ClickActs(list);
  if (!FocusForClick(list)) return;
  list.fireMouseDown(LeftButton, 0, 1, 1);
  if (!Still(list) || i >= list.listCount()) return;
  list.selectSilently(i);
  list.fireClick();
  if (Still(list)) list.fireMouseUp(LeftButton, 0, 1, 1);
}

void dblSelect(ListBox& list, int i) {
  if (!reachable(list) || i < 0 || i >= list.listCount()) return;
  select(list, i);
  if (!Still(list)) return;
  list.fireDblClick();
  if (Still(list)) list.fireMouseUp(LeftButton, 0, 1, 1);
}

void scroll(VScrollBar& bar, int value) {
  if (!reachable(bar) || !FocusForClick(bar)) return;
  bar.setValue(value);
}

void check(Control& box) {
  if (box.kind() == Kind::CheckBox || box.kind() == Kind::OptionButton) click(box);
}

void pickMenu(MenuItem& item) {
  std::vector<MenuItem*> chain;
  for (MenuItem* m = &item; m; m = m->parentItem()) chain.insert(chain.begin(), m);
  if (!Reachable(item.form())) return;
  for (MenuItem* m : chain)
    if (!m->visible() || !m->enabled() || m->isSeparator()) return;
  DropInputNotes(item.form());
  for (MenuItem* m : chain) {
    if (m->form().ended()) return;
    m->fireClick();
  }
}

void closeWindow(Form& f) {
  if (!Reachable(f)) return;
  int cancel = 0;
  f.fireQueryUnload(cancel, 0);
  if (cancel || f.ended()) return;
  f.Hide();
  // No active window: no form is left visible.
  if (FormRegistry* r = f.registry(); r && !r->activeForm()) r->endProgram();
}

// ---------------------------------------------------------------- front-end steps

void focus(Control& c) {
  if (reachable(c) && c.takesFocus()) c.form().moveFocus(&c);
}

bool keyDown(Control& c, int& keyCode, int shift) {
  c.fireKeyDown(keyCode, shift);
  return keyCode != 0;
}

int keyPress(Control& c, int keyAscii) {
  c.fireKeyPress(keyAscii);
  return keyAscii;
}

void keyUp(Control& c, int keyCode, int shift) {
  Control* target = &c;
  if (FormRegistry* r = c.form().registry()) {
    if (Form* f = r->activeForm(); f && f->activeControl()) target = f->activeControl();
  } else if (c.form().activeControl()) {
    target = c.form().activeControl();
  }
  int code = keyCode;
  target->fireKeyUp(code, shift);
}

void editText(TextBox& box, const QString& text, int caret) {
  DropInputNotes(box.form());
  SayInputRefused(box, box.takeInput(text, caret));
}

}  // namespace vz::ui::user
