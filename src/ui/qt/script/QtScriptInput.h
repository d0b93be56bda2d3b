#pragma once
// The script player's actions as real input on the Qt front end's widgets,
// sent through Qt's event system (QTest) so that the front end's event
// filters take them as they take a user's:
// - mouse presses and releases at the middle of the control's widget (a
//   click on a window: on a free point of its surface); a double click is a
//   press, a release, a double click and a release, as the window system
//   sends it;
// - keys and typed text to the widget that has Qt's focus: a key press and
//   its release, with the text the key gives and its modifiers (Qt's test
//   events press a held modifier first, as a keyboard does; a shifted mark
//   is typed with Shift held); a character outside ASCII as
//   an input method's commit (a line break is Enter). A key goes only to a
//   control whose widget has Qt's focus and that has the model's: the input
//   never moves the focus for a key (the script clicks or tabs first);
// - typing into a box: a click at the right end of the box (the caret goes
//   to the end of its text; End when the text runs past the edge), then the
//   characters; clearing: the click, the line edit's text selected whole
//   (as the driver selects it: no key reaches the window), Delete;
// - a list item: the list scrolled until the row is in sight (through its
//   scroll bar), then a click on the row in the list's viewport;
// - a scroll bar: its thumb dragged to the value and let go;
// - a menu item: the menu bar's menu opened, each item down the path made
//   current and taken with Enter, as with the keyboard.
// After each action Qt's queued events are delivered; an error that stopped
// the program in the front end is thrown, so the player stops there.

#include "ui/ScriptInput.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace vz::ui::qt {

class QtFrontEnd;
class QtScriptDialogs;

class QtScriptInput : public ScriptInput {
 public:
  // The front end the input goes to (a new one after a restart; nullptr:
  // none yet).
  void attach(QtFrontEnd* front) { front_ = front; }
  // The boxes whose faults (a box that never opened) the player hears of.
  void watch(QtScriptDialogs* dialogs) { dialogs_ = dialogs; }
  // Delivers what Qt has queued; throws when the front end stopped the
  // program after an error.
  void settle();

  void mouse(Control& c, Mouse m) override;
  void mouse(Form& f, Mouse m) override;
  bool type(TextBox& box, const QString& text) override;
  bool clear(TextBox& box) override;
  bool typeChar(Control& c, QChar ch) override;
  bool pressKey(Control& c, int keyCode, int shift) override;
  void select(ListBox& list, int index, bool doubleClick) override;
  void scroll(VScrollBar& bar, int value) override;
  void check(Control& box) override;
  void pickMenu(MenuItem& item) override;
  QString focusDisagreement(const Control& c) override;
  QString takeFault() override;

 private:
  QtFrontEnd& front() const;
  QWidget* widgetOf(const Control& c) const;
  // c has the model's focus and its widget Qt's: a key goes to it.
  bool hasKeyFocus(const Control& c) const;

  QtFrontEnd* front_ = nullptr;
  QtScriptDialogs* dialogs_ = nullptr;
  bool errorThrown_ = false;
};

// What a window manager does when a menu or a box closes: the window that was
// active before it is active again. (Qt's offscreen platform leaves the
// closed menu, or no window, active.) Held over the menu's or box's life.
class GiveBackActivation {
 public:
  GiveBackActivation();
  ~GiveBackActivation();
  GiveBackActivation(const GiveBackActivation&) = delete;
  GiveBackActivation& operator=(const GiveBackActivation&) = delete;

 private:
  QPointer<QWidget> under_;
};

}  // namespace vz::ui::qt
