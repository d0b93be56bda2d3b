#pragma once
// What a user does, fed into the window model. The tests, the script driver
// and the Qt front end all go through these functions, so a window behaves
// the same under each.
//
// Focus rules: a click on a control that takes the focus (text box, button,
// list, check box, option button, scroll bar) first moves the focus there
// (LostFocus of the old control, then GotFocus). Then MouseDown, MouseUp and
// Click run, also when a focus procedure sent the focus elsewhere (a cell's
// LostFocus that moves on to the next line: the button clicked still acts);
// the click goes no further when the old control refused to let the focus go
// (Form::keepFocus) or a focus procedure hid or disabled the clicked control.
// A key goes to its control only when it holds the focus. Labels, frames,
// shapes and lines take no focus: a click on a label or frame raises its
// MouseDown, MouseUp and Click at once; a click on a shape or line goes to
// whatever lies under it (its frame, or the form). Nothing happens for a
// control that is disabled (or inside a disabled frame), and once the
// program has ended.
//
// Keys: pressKey raises KeyDown (code by reference), then the key's own
// action unless KeyDown set the code to 0 (Tab: focus to the next control;
// Delete/Backspace/arrows/Home/End: editing in a text box; arrows, page
// keys, Home, End: a list's selection (with Click) or a scroll bar's value
// (with Change); Space/Enter: a button's click, Space: a check box's or
// option button's click), then KeyPress for a key that gives a character
// (Return 13, Escape 27, Backspace 8, printable characters; 0 drops it),
// then KeyUp to the control that has the focus by then. After KeyDown the
// key stays with its control even when KeyDown moved the focus (as a key
// message stays with its window); a KeyDown that hid or disabled the control
// or its window ends the key there, but for KeyUp. Keys reach only controls
// that take the focus: a key "in" a label or frame does nothing.
//
// For a front end that lets its own widget edit the text (the Qt line edit,
// so that input methods work), the steps are separate: keyDown, keyPress,
// then editText with the widget's new text, then keyUp.

#include "ui/Form.h"

#include <functional>

namespace vz::ui::user {

// The user can reach the control: the program runs, its window is on show,
// and it and every frame around it are visible and enabled.
bool reachable(const Control& c);

// --- mouse -------------------------------------------------------------
void click(Control& c);
void dblClick(Control& c);  // MouseDown, MouseUp, Click, DblClick, MouseUp
// False when the press went no further (see the focus rules above).
bool mouseDown(Control& c, int button = LeftButton, int shift = 0, int x = 1, int y = 1);
void mouseUp(Control& c, int button = LeftButton, int shift = 0, int x = 1, int y = 1);
void mouseMove(Control& c, int button = 0, int shift = 0, int x = 1, int y = 1);
// On the form's own surface.
void click(Form& f);
void dblClick(Form& f);
void mouseDown(Form& f, int button = LeftButton, int shift = 0, int x = 1, int y = 1);
void mouseUp(Form& f, int button = LeftButton, int shift = 0, int x = 1, int y = 1);
void mouseMove(Form& f, int button = 0, int shift = 0, int x = 1, int y = 1);

// --- keyboard ----------------------------------------------------------
// Press and release one key in the control (which gets the focus first, as
// by a click, when it does not have it).
void pressKey(Control& c, int keyCode, int shift = 0);
// Type one character (KeyDown with its key code, KeyPress, the character
// into the box under the input rule of TextBox::takeInput, Change, KeyUp); a
// line break is the Enter key. A character outside the basic plane is one
// character (KeyPress gets its code point).
void typeChar(Control& c, QChar ch);
void typeChar(Control& c, char32_t ch);
// Click into the box (caret to the end of its text), then type every
// character of text.
bool type(TextBox& box, const QString& text);  // false: the box did not keep the focus
// The same, each character typed by `typeOne` (a script's keyboard, which
// presses Shift before a capital).
bool type(TextBox& box, const QString& text, const std::function<void(TextBox&, char32_t)>& typeOne);
// Click into the box, select all its text, press Delete.
bool clear(TextBox& box);

// The key code and shift state that typing ch gives (US keyboard layout;
// a character outside ASCII gives Key::ProcessKey, as input methods do).
int KeyCodeOf(QChar ch, int* shift = nullptr);

// --- lists, bars, boxes, menus, windows --------------------------------
// A click on item i (from 0): focus, MouseDown, the selection, Click,
// MouseUp. Click runs also when i is already selected.
void select(ListBox& list, int i);
void dblSelect(ListBox& list, int i);  // select, then DblClick
// The user moves the bar to value (clamped): focus, Scroll, then Change once
// when the value differs (the end of a thumb drag).
void scroll(VScrollBar& bar, int value);
// A click on a check box (toggles it) or option button (selects it).
void check(Control& box);
// Pick a menu item: Click of every item from the bar's down to it. Nothing
// when it or one above it is disabled or hidden.
void pickMenu(MenuItem& item);
// The title-bar close box: Form_QueryUnload; unless cancelled the form is
// hidden, and the program ends when no visible form is left.
void closeWindow(Form& f);

// --- steps for a front end with its own editing ------------------------
// The user moved the focus (mouse or Tab) to c.
void focus(Control& c);
// KeyDown; returns false when a procedure cancelled the key (code set to 0).
bool keyDown(Control& c, int& keyCode, int shift);
// KeyPress; returns the character after it (0: dropped).
int keyPress(Control& c, int keyAscii);
// KeyUp, to the control that has the focus now (c's form's, else c).
void keyUp(Control& c, int keyCode, int shift);
// The widget's own editing changed the box's text (a typed character, an
// input method's text, a paste, a drop, a deletion): the model takes it under
// the input rule (TextBox::takeInput) with the caret, and Change runs when it
// differs. Characters not taken for want of a GBK code are named once in the
// window's status line nearest the box (SayInputRefused).
void editText(TextBox& box, const QString& text, int caret);

}  // namespace vz::ui::user
