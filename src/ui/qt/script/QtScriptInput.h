#pragma once
// The script player's actions as real input on the Qt front end's widgets,
// sent through Qt's event system (QTest) so that the front end's event
// filters take them as they take a user's:
// - mouse presses and releases at the middle of the control's widget (a
//   click on a window: on a free point of its surface); a double click is a
//   press, a release, a double click and a release, as the window system
//   sends it;
// - keys and typed text to the widget that has Qt's focus: a key press and
//   its release, with the text the key gives; a character outside ASCII as
//   an input method's commit (a line break is Enter); a control that does
//   not have the model's focus gets it first as a user gives it (a click,
//   or Tab to a button or box that a click would press);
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

class QtScriptInput : public ScriptInput {
 public:
  // The front end the input goes to (a new one after a restart; nullptr:
  // none yet).
  void attach(QtFrontEnd* front) { front_ = front; }
  // Delivers what Qt has queued; throws when the front end stopped the
  // program after an error.
  void settle();

  void mouse(Control& c, Mouse m) override;
  void mouse(Form& f, Mouse m) override;
  bool type(TextBox& box, const QString& text) override;
  bool clear(TextBox& box) override;
  void typeChar(Control& c, QChar ch) override;
  void pressKey(Control& c, int keyCode, int shift) override;
  void select(ListBox& list, int index, bool doubleClick) override;
  void scroll(VScrollBar& bar, int value) override;
  void check(Control& box) override;
  void pickMenu(MenuItem& item) override;
  QString focusDisagreement(const Control& c) override;

 private:
  QtFrontEnd& front() const;
  QWidget* widgetOf(const Control& c) const;
  // Gives c the model's focus as a user would before a key when it does not
  // have it: a click on it, or Tab until it has it where a click would act
  // (a button, a check box, an option). False when it still has not.
  bool focusForKey(Control& c);

  QtFrontEnd* front_ = nullptr;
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
