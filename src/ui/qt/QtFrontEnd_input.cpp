// The Qt front end, widgets to model: keys, mouse, focus, edits and input
// methods routed to the form's event procedures.

#include "ui/qt/QtFrontEnd.h"

#include "ui/qt/QtFrontEnd_parts.h"
#include "ui/qt/QtKeys.h"
#include "ui/qt/QtWidgets.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace vz::ui::qt {

using namespace frontend;

namespace {

// Keys that a text box's own editing handles (Qt's line edit does it, so that
// selection, undo and input methods behave as on the desktop).
bool IsEditingKey(const QKeyEvent& e, bool multiLine) {
  const int k = e.key();
  const auto mods = e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  switch (k) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return multiLine;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      return false;
    default:
      break;
  }
  if (k >= Qt::Key_F1 && k <= Qt::Key_F35) return false;
  if (mods & Qt::ControlModifier) {
    // Copy, cut, paste, select all, undo and redo.
    return k == Qt::Key_C || k == Qt::Key_X || k == Qt::Key_V || k == Qt::Key_A || k == Qt::Key_Z ||
           k == Qt::Key_Y || k == Qt::Key_Insert;
  }
  if (k == Qt::Key_Insert && (e.modifiers() & Qt::ShiftModifier)) return true;  // paste
  const QString t = e.text();
  return !t.isEmpty() && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127;
}

// The character a key event types (0 for none): printable text or Backspace.
// A character outside the basic plane is the whole code point (its text is
// two UTF-16 units), as the model's typeChar gives it to KeyPress.
int CharOf(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  if (e.key() == Qt::Key_Backspace) return 8;
  const QString t = e.text();
  if (t.isEmpty()) return 0;
  const char32_t u = t.size() > 1 && t.at(0).isHighSurrogate() && t.at(1).isLowSurrogate()
                         ? QChar::surrogateToUcs4(t.at(0), t.at(1))
                         : char32_t(t.at(0).unicode());
  return u >= 32 && u != 127 ? int(u) : 0;
}

}  // namespace

// ================================================================ widgets -> model

void QtFrontEnd::lineEditTextChanged(Control* c, QLineEdit* edit) {
  if (syncing_ || ended_ || !alive(c)) return;
  auto& box = static_cast<TextBox&>(*c);
  const QString text = edit->text();
  if (text == box.text()) return;
  const int caret = edit->cursorPosition();
  run([&box, text, caret] { user::editText(box, text, caret); });
  // The box took less than the edit holds (what it cannot store, or more
  // than its field holds): the edit shows what the box took.
  if (alive(c) && !ended_ && edit->text() != box.text()) markControl(*c, Prop::Text);
}

void QtFrontEnd::lineEditSelectionChanged(Control* c, QLineEdit* edit) {
  if (syncing_ || ended_ || !alive(c)) return;
  auto& box = static_cast<TextBox&>(*c);
  if (edit->text() != box.text()) return;  // the text change brings the caret along
  const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  const int len = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
  if (box.selStart() == start && box.selLength() == len) return;
  run([&box, start, len] {
    box.setSelStart(start);
    box.setSelLength(len);
  });
}

bool QtFrontEnd::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  const bool input = t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::InputMethod ||
                     t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
                     t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove || t == QEvent::Wheel ||
                     t == QEvent::ContextMenu || t == QEvent::DragEnter || t == QEvent::DragMove ||
                     t == QEvent::Drop;
  if (!input) return false;
  if (syncing_) return false;
  if (ended_) return true;  // nothing reaches the windows any more

  if (auto it = surfaces_.find(o); it != surfaces_.end()) {
    Window* w = windowOf(*it->second);
    return w ? surfaceEvent(*w, e) : false;
  }
  if (View* v = viewOfObject(o)) return controlEvent(*v, o, e);
  return false;
}

bool QtFrontEnd::surfaceEvent(Window& w, QEvent* e) {
  Form& f = *w.form;
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(e);
      const QPoint p = me->position().toPoint();
      const int b = ButtonOf(me->button()), sh = ShiftOf(me->modifiers());
      w.surfacePressed = me->button() == Qt::LeftButton;
      run([&f, b, sh, p] { user::mouseDown(f, b, sh, p.x(), p.y()); });
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(e);
      const QPoint p = me->position().toPoint();
      const int b = ButtonOf(me->button()), sh = ShiftOf(me->modifiers());
      const bool click = w.surfacePressed && me->button() == Qt::LeftButton && w.window->surface()->rect().contains(p);
      w.surfacePressed = false;
      run([&f, b, sh, p, click] {
        user::mouseUp(f, b, sh, p.x(), p.y());
        if (click && f.visible() && !f.ended()) f.fireClick();
      });
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(e);
      if (me->button() == Qt::LeftButton) run([&f] {
          if (f.visible() && !f.ended()) f.fireDblClick();
        });
      w.surfacePressed = false;
      return true;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(e);
      const QPoint p = me->position().toPoint();
      const int b = ButtonsOf(me->buttons()), sh = ShiftOf(me->modifiers());
      run([&f, b, sh, p] { user::mouseMove(f, b, sh, p.x(), p.y()); });
      return true;
    }
    case QEvent::KeyPress: {
      // No control has the focus: Tab goes to the first one in tab order.
      auto* ke = static_cast<QKeyEvent*>(e);
      if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
        const bool back = ke->key() == Qt::Key_Backtab;
        run([&f, back] {
          if (Control* c = f.nextInTabOrder(nullptr, back)) user::focus(*c);
        });
      }
      return true;
    }
    case QEvent::KeyRelease:
      return keyRelease(static_cast<QKeyEvent*>(e), false);
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

bool QtFrontEnd::controlEvent(View& v, QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      return keyEvent(v, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
      return keyRelease(static_cast<QKeyEvent*>(e), v.control->kind() == Kind::TextBox);
    case QEvent::InputMethod:
      if (v.control->kind() == Kind::TextBox) return inputMethodEvent(v, static_cast<QInputMethodEvent*>(e));
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return mouseEvent(v, o, static_cast<QMouseEvent*>(e));
    case QEvent::Wheel:
      // A list scrolls by itself (its top index follows); a bar moves and
      // reports through its value.
      return !(v.control->kind() == Kind::ListBox || v.control->kind() == Kind::VScrollBar ||
               v.control->kind() == Kind::TextBox);
    case QEvent::ContextMenu:
      // The line edit's own menu (copy, paste) only where it has the focus.
      return !(v.control->kind() == Kind::TextBox && v.control->hasFocus());
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return dropEvent(v, e);
    default:
      return false;
  }
}

bool QtFrontEnd::mouseEvent(View& v, QObject* o, QMouseEvent* e) {
  Control* c = v.control;
  QWidget* w = v.widget;
  // Positions in the control (a list's viewport is inside the list).
  QPoint p = e->position().toPoint();
  if (o != w) {
    if (auto* ow = qobject_cast<QWidget*>(o)) p = ow->mapTo(w, p);
  }
  const int b = ButtonOf(e->button()), sh = ShiftOf(e->modifiers());
  const bool left = e->button() == Qt::LeftButton;
  const bool inside = w->rect().contains(p);

  if (e->type() == QEvent::MouseMove) {
    if (!ListensToMouseMove(*c) && !(e->buttons() && c->kind() == Kind::Frame)) return false;
    const int bs = ButtonsOf(e->buttons());
    run([c, bs, sh, p] { user::mouseMove(*c, bs, sh, p.x(), p.y()); });
    return c->kind() != Kind::TextBox && c->kind() != Kind::VScrollBar && c->kind() != Kind::ListBox;
  }

  switch (c->kind()) {
    case Kind::TextBox: {
      if (e->type() == QEvent::MouseButtonPress) {
        // Focus first, then MouseDown; the click follows at the release
        // unless the box that had the focus refused to let it go.
        bool went = false;
        run([c, b, sh, p, &went] { went = user::mouseDown(*c, b, sh, p.x(), p.y()); });
        v.pressed = went && left && alive(c) && user::reachable(*c);
        // The click places the caret only when the box has the focus now.
        return !(alive(c) && c->hasFocus() && user::reachable(*c));
      }
      if (e->type() == QEvent::MouseButtonRelease) {
        // MouseUp, then Click when the press began on the box and the
        // release ends on it (a box's click opens its picker).
        const bool click = v.pressed && left && inside;
        v.pressed = false;
        run([c, b, sh, p, click] {
          user::mouseUp(*c, b, sh, p.x(), p.y());
          if (click && user::reachable(*c)) c->fireClick();
        });
        return false;
      }
      // Double click: the line edit selects a word; the window hears it.
      v.pressed = false;
      run([c] {
        if (user::reachable(*c)) c->fireDblClick();
      });
      return !(alive(c) && c->hasFocus());
    }
    case Kind::ListBox: {
      auto* list = static_cast<QListWidget*>(w);
      QPoint vp = list->viewport()->mapFrom(w, p);
      const int row = list->indexAt(vp).row();
      auto& m = static_cast<ListBox&>(*c);
      if (e->type() == QEvent::MouseButtonPress) {
        v.pressSelected = false;
        if (left && row >= 0) {
          v.pressSelected = true;
          run([&m, row] { user::select(m, row); });
        } else {
          run([c, b, sh, p] { user::mouseDown(*c, b, sh, p.x(), p.y()); });
        }
        return true;
      }
      if (e->type() == QEvent::MouseButtonRelease) {
        if (!v.pressSelected) run([c, b, sh, p] { user::mouseUp(*c, b, sh, p.x(), p.y()); });
        v.pressSelected = false;
        return true;
      }
      // Double click on an item: DblClick, and MouseUp at its release (as
      // the model's double click ends).
      if (left && row >= 0) {
        v.pressSelected = false;
        run([&m, row] {
          if (!user::reachable(m)) return;
          if (m.listIndex() != row) user::select(m, row);
          if (user::reachable(m) && m.listIndex() == row) m.fireDblClick();
        });
      }
      return true;
    }
    case Kind::VScrollBar:
      // The bar moves by itself; its value goes to the model (with focus).
      return false;
    case Kind::CommandButton: {
      auto* button = static_cast<QPushButton*>(w);
      if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        // The press moves the focus first; the button is pressed unless the
        // box that had the focus refused to let it go (the focus may have
        // gone on elsewhere: the click still follows).
        bool went = false;
        run([c, b, sh, p, &went] { went = user::mouseDown(*c, b, sh, p.x(), p.y()); });
        v.pressed = went && left && alive(c) && user::reachable(*c);
        if (v.pressed) button->setDown(true);
        return true;
      }
      // Release: MouseUp, then Click when it began and ends on the button.
      const bool click = v.pressed && left && inside;
      v.pressed = false;
      button->setDown(false);
      run([c, b, sh, p, click] {
        user::mouseUp(*c, b, sh, p.x(), p.y());
        if (click && user::reachable(*c)) c->fireClick();
      });
      return true;
    }
    case Kind::CheckBox:
    case Kind::OptionButton: {
      auto* button = static_cast<QAbstractButton*>(w);
      if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        v.pressed = left;
        if (left) button->setDown(true);
        if (!left) run([c, b, sh, p] { user::mouseDown(*c, b, sh, p.x(), p.y()); });
        return true;
      }
      const bool click = v.pressed && left && inside;
      v.pressed = false;
      button->setDown(false);
      if (click) run([c] { user::check(*c); });
      else if (!left) run([c, b, sh, p] { user::mouseUp(*c, b, sh, p.x(), p.y()); });
      return true;
    }
    default: {
      // Labels and frames: MouseDown, MouseUp, Click (on the release over
      // the control), DblClick.
      if (e->type() == QEvent::MouseButtonPress) {
        v.pressed = left;
        run([c, b, sh, p] { user::mouseDown(*c, b, sh, p.x(), p.y()); });
        return true;
      }
      if (e->type() == QEvent::MouseButtonRelease) {
        const bool click = v.pressed && left && inside;
        v.pressed = false;
        run([c, b, sh, p, click] {
          user::mouseUp(*c, b, sh, p.x(), p.y());
          if (click && user::reachable(*c)) c->fireClick();
        });
        return true;
      }
      if (left) {
        v.pressed = false;
        run([c] {
          if (user::reachable(*c)) c->fireDblClick();
        });
      }
      return true;
    }
  }
}

bool QtFrontEnd::dropEvent(View& v, QEvent* e) {
  // Text dragged onto a box the user can type in goes in as a paste does: the
  // box gets the focus first (as by a click), and the line edit's insertion
  // reaches the model as an edit (lineEditTextChanged). Nothing else takes a
  // drop.
  Control* c = v.control;
  auto open = [this, c] {
    return alive(c) && !ended_ && c->kind() == Kind::TextBox && user::reachable(*c) &&
           !static_cast<TextBox*>(c)->locked();
  };
  if (open() && e->type() == QEvent::Drop) run([c] { user::focus(*c); });
  if (open() && (e->type() != QEvent::Drop || c->hasFocus())) return false;
  e->ignore();
  return true;
}

bool QtFrontEnd::keyEvent(View& v, QKeyEvent* e) {
  Control* c = v.control;
  Form& f = c->form();
  // Keys reach only controls that take the focus. A key reaches a label or
  // frame only when a control inside it left the key unused and Qt hands it
  // on to the parent: it ends there.
  if (!c->takesFocus()) return true;
  // The model decides where keys go: if Qt's focus is elsewhere for a
  // moment, Qt's focus is brought to the model's focused control and the key
  // goes there, once: a key that still finds the two apart is dropped.
  if (f.activeControl() != c) {
    focusDirty_ = true;
    flush();
    if (forwardingKey_) return true;
    Control* target = f.activeControl();
    QWidget* tw = target ? widget(*target) : nullptr;
    if (tw && tw != v.widget && user::reachable(*target)) {
      const QScopedValueRollback<bool> forwarding(forwardingKey_, true);
      QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
      QCoreApplication::sendEvent(tw, &copy);
    }
    return true;
  }
  if (!user::reachable(*c)) return true;
  const int code = KeyCodeOf(*e);
  const int shift = ShiftOf(e->modifiers());
  if (code == 0 && e->text().isEmpty()) return true;  // a key with no code and no text does nothing

  if (c->kind() == Kind::TextBox && IsEditingKey(*e, static_cast<TextBox*>(c)->multiLine()))
    return textBoxKey(v, e, code, shift);

  // Everything else: the model's own handling of the key (KeyDown, the
  // key's action, KeyPress, KeyUp), Tab included.
  if (code == 0) return true;
  run([c, code, shift] { user::pressKey(*c, code, shift); });
  return true;
}

bool QtFrontEnd::textBoxKey(View& v, QKeyEvent* e, int code, int shift) {
  Control* c = v.control;
  auto* edit = static_cast<QLineEdit*>(v.widget);
  QPointer<QWidget> guardWidget(v.widget);
  int down = code != 0 ? code : Key::ProcessKey;
  // An auto-repeated key sends KeyDown again (and one KeyUp at its release).
  run([c, &down, shift] { user::keyDown(*c, down, shift); });
  if (!alive(c) || ended_) return true;
  keyUps_[e->key()] = PendingKeyUp{guardWidget, code != 0 ? code : Key::ProcessKey, shift};
  // As in the model: the key stays with this box even when KeyDown moved the
  // focus, unless KeyDown hid or disabled it.
  if (!user::reachable(*c)) return true;
  const int ch = CharOf(*e);
  if (ch) {
    int typed = ch;
    run([c, &typed] { typed = user::keyPress(*c, typed); });
    if (!alive(c) || ended_ || !user::reachable(*c)) return true;
    if (typed == 0) return true;  // KeyPress dropped the character
    if (typed != ch) {
      // KeyPress changed the character: type that one instead.
      if (typed == 8) edit->backspace();
      else if (typed >= 32) {
        const char32_t kept = char32_t(typed);
        edit->insert(QString::fromUcs4(&kept, 1));
      }
      return true;
    }
    return false;  // the line edit types it
  }
  if (down == 0) return true;  // KeyDown cancelled the key's own action
  return false;
}

bool QtFrontEnd::keyRelease(QKeyEvent* e, bool textBox) {
  // The release of a key whose KeyDown ran: KeyUp, to the control that has
  // the focus now (wherever Qt delivers the release).
  if (e->isAutoRepeat()) return true;
  auto it = keyUps_.find(e->key());
  if (it == keyUps_.end()) return !textBox;
  PendingKeyUp up = it->second;
  keyUps_.erase(it);
  if (!up.widget) return true;
  auto cit = byObject_.find(up.widget.data());
  if (cit == byObject_.end()) return true;
  Control* c = cit->second;
  run([c, up] { user::keyUp(*c, up.keyCode, up.shift); });
  return !textBox;
}

bool QtFrontEnd::inputMethodEvent(View& v, QInputMethodEvent* e) {
  Control* c = v.control;
  const QString commit = e->commitString();
  if (commit.isEmpty()) return false;  // composing: the line edit shows it
  if (!c->hasFocus() || !user::reachable(*c)) {
    // Text for a box the model has not given the focus: dropped, and Qt's
    // focus goes back where the model has it.
    focusDirty_ = true;
    flush();
    return true;
  }
  // An input method's text: KeyDown with the input-method code, KeyPress
  // for each character (which may drop or change it), the text, KeyUp.
  int down = Key::ProcessKey;
  run([c, &down] { user::keyDown(*c, down, 0); });
  if (!alive(c) || ended_ || !c->hasFocus()) return true;
  // A character outside the basic plane is one KeyPress; the box's input
  // rule then takes what the edit inserts (lineEditTextChanged).
  QString out;
  for (char32_t ch : commit.toUcs4()) {
    int typed = int(ch);
    run([c, &typed] { typed = user::keyPress(*c, typed); });
    if (!alive(c) || ended_) return true;
    const char32_t kept = char32_t(typed);
    if (typed >= 32) out += QString::fromUcs4(&kept, 1);
  }
  if (out != commit) e->setCommitString(out, e->replacementStart(), e->replacementLength());
  QPointer<QWidget> w(v.widget);
  QTimer::singleShot(0, this, [this, w] {
    if (!w || ended_) return;
    auto it = byObject_.find(w.data());
    if (it == byObject_.end()) return;
    Control* target = it->second;
    run([target] { user::keyUp(*target, Key::ProcessKey, 0); });
  });
  return false;
}

}  // namespace vz::ui::qt
