#pragma once
// How the script player's actions reach the program. This one feeds the
// window model directly (ui/UserInput.h), as vozuziru-drive does; a front
// end's player turns the same actions into its own input events (the Qt
// one: ui/qt/script/QtScriptInput.h).

#include "ui/Form.h"

#include <QString>

namespace vz::ui {

class ScriptInput {
 public:
  enum class Mouse { Click, DblClick, Down, Up, Move };

  virtual ~ScriptInput() = default;

  virtual void mouse(Control& c, Mouse m);
  virtual void mouse(Form& f, Mouse m);  // on the window's own surface
  // Click into the box (caret to the end), type text; false when the box
  // did not keep the focus for all of it. Keys go in as a keyboard sends
  // them: a modifier held for a key (Shift for a capital or a shifted mark,
  // Ctrl for Ctrl+A) is a key of its own before it.
  virtual bool type(TextBox& box, const QString& text);
  // Click into the box, select all, Delete; false when the box did not take
  // the focus.
  virtual bool clear(TextBox& box);
  // A key (or a typed character) into c, which must hold the focus: the
  // input never moves the focus for a key (a user clicks or tabs first, and
  // the script says so). False, with nothing sent, when c does not have it.
  virtual bool typeChar(Control& c, QChar ch);
  virtual bool pressKey(Control& c, int keyCode, int shift);
  virtual void select(ListBox& list, int index, bool doubleClick);
  virtual void scroll(VScrollBar& bar, int value);
  virtual void check(Control& box);
  virtual void pickMenu(MenuItem& item);
  // What a front end's own focus says against the model's focus on c (empty:
  // they agree, or there is no front end).
  virtual QString focusDisagreement(const Control& c);
  // What went wrong in the last action that the program did not show (a box
  // that never opened and was closed unanswered); empty when nothing did.
  // Taken once.
  virtual QString takeFault() { return {}; }
};

}  // namespace vz::ui
