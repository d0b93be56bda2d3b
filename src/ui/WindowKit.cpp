/*
 * Holds the shared helpers that window procedures call. PressFeedback recolours a backing control
 * between a rest and a pressed colour. EnterAdvance walks a fixed list of boxes to the next one
 * that can take the focus, ending at an optional done control. StatusLine writes to a label's
 * caption or a box's text and registers with its form. That registration lets SayInputRefused pick
 * the shown line sharing the most frames with a box, and lets DropInputNotes clear notes still on
 * show. ReturnToMainForm and RefuseOutOfRange combine these with focus and window calls.
 */
#include "ui/WindowKit.h"

#include <algorithm>

namespace vz::ui {

// ---- PressFeedback -------------------------------------------------------------

PressFeedback::PressFeedback(Control& backing, Color rest, Color pressed)
    : backing_(backing), rest_(rest), pressedColour_(pressed) {
  // The rest colour is applied at once, so the backing shows it before any press.
  backing_.setBackColor(rest_);
}

void PressFeedback::press() {
  pressed_ = true;
  backing_.setBackColor(pressedColour_);
}

void PressFeedback::release() {
  pressed_ = false;
  backing_.setBackColor(rest_);
}

void PressFeedback::bind(Control& button) {
  // Each handler captures this and replaces whatever MouseDown or MouseUp the button had, so this
  // object must live as long as the button keeps them.
  button.MouseDown = [this](int, int, int, int) { press(); };
  button.MouseUp = [this](int, int, int, int) { release(); };
}

// ---- EnterAdvance ----------------------------------------------------------------

EnterAdvance::EnterAdvance(std::initializer_list<Control*> boxes, Control* done)
    : boxes_(boxes), done_(done) {}

EnterAdvance::EnterAdvance(std::vector<Control*> boxes, Control* done)
    : boxes_(std::move(boxes)), done_(done) {}

// Only boxes after `from` are tried, in order; e.g. order {a, b, c} with b hidden goes from a to
// c, and from c to done_ if it can focus, else nullptr.
Control* EnterAdvance::next(const Control& from) const {
  auto it = std::find(boxes_.begin(), boxes_.end(), &from);
  if (it == boxes_.end()) return nullptr;
  for (++it; it != boxes_.end(); ++it)
    if ((*it)->canFocus()) return *it;
  return done_ && done_->canFocus() ? done_ : nullptr;
}

bool EnterAdvance::advance(const Control& from) {
  // Membership alone decides the result: true comes back even when next() finds nothing and the
  // focus stays.
  if (std::find(boxes_.begin(), boxes_.end(), &from) == boxes_.end()) return false;
  if (Control* to = next(from)) to->SetFocus();
  return true;
}

bool EnterAdvance::key(const Control& from, int keyCode) {
  return keyCode == Key::Return && advance(from);
}

// ---- StatusLine ------------------------------------------------------------------

StatusLine::StatusLine(Label& label, QString indent, QString blank)
    : label_(&label), indent_(std::move(indent)), blank_(std::move(blank)) {
  label.form().addStatusLine(this);
}

StatusLine::StatusLine(TextBox& box, QString indent, QString blank)
    : box_(&box), indent_(std::move(indent)), blank_(std::move(blank)) {
  box.form().addStatusLine(this);
}

// Unregisters through its control's form, so that control and form must still exist when a
// StatusLine is destroyed.
StatusLine::~StatusLine() { control().form().removeStatusLine(this); }

Control& StatusLine::control() const {
  if (label_) return *label_;
  return *box_;
}

void StatusLine::say(const QString& message) { show(indent_ + message); }

void StatusLine::show(const QString& text) {
  if (label_)
    label_->setCaption(text);
  else
    box_->setText(text);
}

void StatusLine::clear() { show(blank_); }

void StatusLine::sayInputNote(const QString& message) {
  say(message);
  // The note is recorded as shown, indent included, so dropInputNote can compare it with the
  // current text.
  inputNote_ = text();
}

void StatusLine::dropInputNote() {
  // A message said since the note makes the text differ and is kept; either way the note is
  // forgotten.
  if (!inputNote_.isEmpty() && text() == inputNote_) clear();
  inputNote_.clear();
}

QString StatusLine::text() const { return label_ ? label_->caption() : box_->text(); }

// ---- SayInputRefused ---------------------------------------------------------------

namespace {

// How many frames, counted from the form, the two controls lie in together.
int SharedFrames(const Control& a, const Control& b) {
  // Frames of a are listed innermost first; the first of b's frames found there is their innermost
  // shared one, and the entries from it to the end count it and every frame around it, e.g. a in
  // F2 inside F1, b in F1: 2 − 1 = 1.
  std::vector<const Control*> aFrames;
  for (const Control* f = a.container(); f; f = f->container()) aFrames.push_back(f);
  for (const Control* f = b.container(); f; f = f->container()) {
    auto it = std::find(aFrames.begin(), aFrames.end(), f);
    if (it != aFrames.end()) return int(aFrames.end() - it);
  }
  return 0;
}

}  // namespace

QString InputRefusedText(const QString& characters) {
  return QStringLiteral("“") + characters + QStringLiteral("”不能保存，已略去");
}

void SayInputRefused(const TextBox& box, const QString& characters) {
  if (characters.isEmpty()) return;
  StatusLine* nearest = nullptr;
  // Starting at -1 lets a shown line sharing no frame still win; strict > keeps the first of equal
  // lines.
  int shared = -1;
  for (StatusLine* line : box.form().statusLines()) {
    if (!line->control().shown()) continue;
    const int n = SharedFrames(box, line->control());
    if (n > shared) nearest = line, shared = n;
  }
  if (nearest) nearest->sayInputNote(InputRefusedText(characters));
}

void DropInputNotes(const Form& window) {
  for (StatusLine* line : window.statusLines()) line->dropInputNote();
}

// ---- ReturnToMainForm ------------------------------------------------------------

void ReturnToMainForm(Form& window, Frame* panel, const std::function<void()>& clearWork) {
  if (clearWork) clearWork();
  if (panel) panel->setVisible(false);
  window.Hide();
  if (FormRegistry* forms = window.registry())
    if (Form* main = forms->find(kMainFormName)) main->Show();
}

bool RefuseOutOfRange(TextBox& box, StatusLine& status, const QString& field, common::NumberRange range) {
  // Only OutOfRange refuses; any other problem, or none, returns false and the caller stores as
  // usual.
  if (common::ReadTypedNumber(box.text(), range).problem != common::AmountProblem::OutOfRange) return false;
  status.say(common::OutOfRangeText(field));
  box.form().keepFocus(box);
  box.SetFocus();  // when no move is under way (or it cannot be undone)
  box.setSelStart(0);
  box.setSelLength(int(box.text().size()));
  return true;
}

}  // namespace vz::ui
