#pragma once
// The small shared steps of every window, written once (GridWindow.h holds
// the grid, PasswordStep.h the password step, StyledParts.h the look):
//
//   PressFeedback    a label button's backing shape, a drop button or a
//                    clickable cell recoloured while the mouse button is down
//   EnterAdvance     a panel's box order: Enter confirms a box and moves on,
//                    the last box to the save button
//   StatusLine       the label or box of a panel that shows refusals and notes
//                    (errors never open a message box)
//   ReturnToMainForm the exit of a window's first panel: clear its rows and
//                    work arrays, hide the panel and the window, show qvz2
//   ModeTable        one row per menu code: the panel, captions, hint and entry
//                    rules a window shows for it, instead of switches over the
//                    mode in every procedure
//   RefuseOutOfRange a box that stores a typed number keeps the focus and
//                    stores nothing while its number is out of range
//
// None of them binds an event of its own unless asked (PressFeedback::bind):
// the window's procedures call them.

#include "common/TypedAmount.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace vz::ui {

// ---------------------------------------------------------------- PressFeedback
// While the mouse button is down over a button, its backing (the shape behind
// a label button, or the cell itself) takes the pressed colour; releasing it
// gives back the rest colour. The rest colour is set on the backing at once.
//
//   ui::PressFeedback an1Press_{sh1};              // grey, white while down
//   an1Press_.bind(an1);                           // when the window has no
//                                                  // MouseDown/Up of its own
//   void qvz1::an1_MouseDown(int, int, int, int) { an1Press_.press(); }
class PressFeedback {
 public:
  static constexpr Color kRest = Colors::LightGrey;  // QBColor(7)
  static constexpr Color kPressed = Colors::White;   // QBColor(15)

  explicit PressFeedback(Control& backing, Color rest = kRest, Color pressed = kPressed);
  void press();
  void release();
  bool pressed() const { return pressed_; }
  // Binds the control's MouseDown and MouseUp to press() and release(). It
  // takes those two events: a window that needs them itself calls press()
  // and release() from its own procedures instead.
  void bind(Control& button);

 private:
  Control& backing_;
  Color rest_, pressedColour_;
  bool pressed_ = false;
};

// ----------------------------------------------------------------- EnterAdvance
// The boxes of a panel in the order Enter goes through them, and the button
// that ends it (the save button). advance(from) moves the focus to the next
// box after `from` that can take the focus (shown and enabled; a locked box
// can), or to the button after the last; the box's LostFocus runs on the way
// as for any focus move, which is what "Enter confirms" means.
//
//   ui::EnterAdvance enter_{{&wb3, &wb4, &wb5, &wb6}, &an1};
//   void qvz3::wb4_KeyDown(int& keyCode, int) {
//     if (keyCode == ui::Key::Return) enter_.advance(wb4);
//   }
class EnterAdvance {
 public:
  EnterAdvance(std::initializer_list<Control*> boxes, Control* done);
  EnterAdvance(std::vector<Control*> boxes, Control* done);

  // The control the focus goes to from `from` (nullptr: none can take it).
  Control* next(const Control& from) const;
  // Moves the focus there; returns false when `from` is not in the order.
  bool advance(const Control& from);
  // Enter (Return) moves on; any other key is left alone. True when it moved.
  bool key(const Control& from, int keyCode);

 private:
  std::vector<Control*> boxes_;
  Control* done_;
};

// ------------------------------------------------------------------- StatusLine
// A panel's status line: a label (its caption) or a text box (its text).
// say() shows a refusal with the panel's indent before it (the messages of a
// panel share one indent, so the callers pass the bare message); show()
// writes a text as it is; clear() writes the panel's blank text (" " or "").
//
// A status line registers itself with its window, so that a note nobody's
// procedure asked for (input the box did not take: SayInputRefused) shows
// in the panel the user types in; that note goes again with the user's next
// edit or action in the window (DropInputNotes).
class StatusLine {
 public:
  explicit StatusLine(Label& label, QString indent = QString(), QString blank = QString());
  explicit StatusLine(TextBox& box, QString indent = QString(), QString blank = QString());
  ~StatusLine();
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  void say(const QString& message);
  void show(const QString& text);
  void clear();
  QString text() const;
  const QString& indent() const { return indent_; }
  // The label or box it writes to.
  Control& control() const;

  // A note about input left out (SayInputRefused), and clearing the line
  // when it still shows that note (a window's own message since is kept).
  void sayInputNote(const QString& message);
  void dropInputNote();

 private:
  Label* label_ = nullptr;
  TextBox* box_ = nullptr;
  QString indent_, blank_;
  QString inputNote_;  // the note about input left out it shows, if any
};

// The note for characters of the user's input that the box did not take
// (TextBox::takeInput): "“😀”不能保存，已略去", said in the status line of
// the box's window that lies nearest the box (the one in the box's own
// panel; none shown: nothing is said).
QString InputRefusedText(const QString& characters);
void SayInputRefused(const TextBox& box, const QString& characters);
// The user's next edit of a box in the window (typed, pasted, deleted) or
// next action in it (a click on a button, a list or a label, Enter: a save, a
// pick) takes such a note away, as the windows' own notes go; a note about
// what that edit left out then takes its place. The user-input layer calls
// this before the edit or action runs.
void DropInputNotes(const Form& window);

// -------------------------------------------------------------- ReturnToMainForm
// The name of the main window that every window returns to.
inline const QString kMainFormName = QStringLiteral("qvz2");

// The common exit step: runs `clearWork` (the panel's rows, lists and work
// arrays; it runs while the panel still stands, so no focus procedure sees
// half-cleared state after it), hides `panel` (when given) and the window,
// then shows the main window (when it exists). Nothing is written here: a
// window stores what it keeps before it calls this.
void ReturnToMainForm(Form& window, Frame* panel = nullptr,
                      const std::function<void()>& clearWork = {});

// --------------------------------------------------------------------- ModeTable
// A window that serves several menu codes keeps one table row per code, in
// the style of the main menu table, and reads it once per activation:
//
//   struct Mode {
//     int code;                 // the menu code (required member)
//     int panel;                // which frame the window shows
//     const char16_t* title;    // captions, hints, entry rules ...
//   };
//   static const ui::ModeTable<Mode> kModes{{
//       {store::MenuAccountEdit, 1, u"..."},
//       {store::MenuOpeningBalances, 1, u"..."},
//   }};
//   const Mode* m = kModes.find(s_.st.menuCode);    // nullptr: not served here
//
// Procedures then test the row's fields (m->panel, m->takesAmounts) rather
// than listing menu codes.
template <class Row>
class ModeTable {
 public:
  ModeTable(std::initializer_list<Row> rows) : rows_(rows) {}

  const Row* find(int code) const {
    for (const Row& r : rows_)
      if (r.code == code) return &r;
    return nullptr;
  }
  // Throws std::out_of_range for a code the window does not serve.
  const Row& at(int code) const {
    if (const Row* r = find(code)) return *r;
    throw std::out_of_range("no mode for menu code " + std::to_string(code));
  }
  bool serves(int code) const { return find(code) != nullptr; }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

// -------------------------------------------------------------- RefuseOutOfRange
// The first step of every box that stores a typed number. When the box's
// text holds a number that is not finite, lies beyond what a typed number may
// be (kLargestReadNumber) or outside the field's range, the status line names
// the field ("数量超出允许范围"), the box keeps the focus with its text
// selected for retyping, and true comes back: the caller stores nothing and
// leaves the box as it is. Called from the box's LostFocus (the move that
// took the focus away is undone: Form::keepFocus) or from its Enter.
//
//   void qvz11::Tx7_LostFocus() {
//     if (ui::RefuseOutOfRange(Tx7, cardStatus_, QStringLiteral("数量"))) return;
//     card_.quantity = common::LeadingNumber(Tx7.text());
//   }
bool RefuseOutOfRange(TextBox& box, StatusLine& status, const QString& field,
                      common::NumberRange range = {});

}  // namespace vz::ui
