#include "ui/qt/script/QtScriptInput.h"

#include "ui/qt/script/QtKeyEvents.h"

#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtWidgets.h"
#include "ui/qt/script/QtScriptDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <stdexcept>

namespace vz::ui::qt {

namespace {

void MouseEvent(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The mouse at `at` on w: a click, a double click (press, release, double
// click, release), a press, a release or a move.
void MouseAt(QWidget* w, QPoint at, ScriptInput::Mouse m) {
  QPointer<QWidget> alive(w);
  auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    if (alive) MouseEvent(alive, type, at, held);
  };
  switch (m) {
    case ScriptInput::Mouse::Click:
      send(QEvent::MouseButtonPress, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, Qt::NoButton);
      break;
    case ScriptInput::Mouse::DblClick:
      send(QEvent::MouseButtonPress, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, Qt::NoButton);
      send(QEvent::MouseButtonDblClick, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, Qt::NoButton);
      break;
    case ScriptInput::Mouse::Down: send(QEvent::MouseButtonPress, Qt::LeftButton); break;
    case ScriptInput::Mouse::Up:
      // A release apart from a press: let go beside the control, as after
      // a press dragged off it (a release on it would make a click).
      at = QPoint(w->width() + 4, at.y());
      send(QEvent::MouseButtonRelease, Qt::NoButton);
      break;
    case ScriptInput::Mouse::Move: send(QEvent::MouseMove, Qt::NoButton); break;
  }
}

// A point of a window's surface that no control's widget covers (the
// middle when every point is covered).
QPoint FreePoint(QWidget* surface) {
  for (int y = 4; y < surface->height(); y += 8)
    for (int x = 4; x < surface->width(); x += 8)
      if (!surface->childAt(x, y)) return {x, y};
  return surface->rect().center();
}

}  // namespace

GiveBackActivation::GiveBackActivation() : under_(QApplication::activeWindow()) {}

GiveBackActivation::~GiveBackActivation() {
  // The window system's own news of the menu's or box's activation first.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QWidget* active = QApplication::activeWindow();
  const bool shows = active && active->isVisible() && active->windowType() != Qt::Popup;
  if (under_ && under_->isVisible() && !shows) under_->activateWindow();
}

QtFrontEnd& QtScriptInput::front() const {
  if (!front_) throw std::logic_error("the Qt script input has no front end");
  return *front_;
}

QWidget* QtScriptInput::widgetOf(const Control& c) const {
  QWidget* w = front().widget(c);
  if (!w) throw std::runtime_error(("no widget for " + c.form().name() + u'.' + c.path()).toStdString());
  return w;
}

void QtScriptInput::settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (front_ && front_->exitCode() != 0 && !errorThrown_) {
    errorThrown_ = true;
    throw std::runtime_error(front_->errorMessage().toStdString());
  }
}

void QtScriptInput::mouse(Control& c, Mouse m) {
  QWidget* w = widgetOf(c);
  QPoint at = w->rect().center();
  if (c.kind() == Kind::ListBox) {
    // A click on a list, not on an item: below its last row when there is
    // room (a click on a row is `select`).
    auto* list = static_cast<QListWidget*>(w);
    QWidget* port = list->viewport();
    const QRect last = list->count() ? list->visualItemRect(list->item(list->count() - 1)) : QRect();
    if (last.bottom() + 2 < port->height()) {
      w = port;
      at = QPoint(port->width() / 2, last.isNull() ? port->height() / 2 : last.bottom() + 2);
    }
  }
  MouseAt(w, at, m);
  settle();
}

void QtScriptInput::mouse(Form& f, Mouse m) {
  FormWindow* win = front().window(f);
  if (!win) throw std::runtime_error(("no window for " + f.name()).toStdString());
  QWidget* surface = win->surface();
  MouseAt(surface, FreePoint(surface), m);
  settle();
}

bool QtScriptInput::type(TextBox& box, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(widgetOf(box));
  if (!edit) throw std::runtime_error("a text box without its line edit");
  QPointer<QLineEdit> alive(edit);
  // The click at the right end of the box puts the caret after its text.
  MouseAt(edit, QPoint(std::max(1, edit->width() - 3), edit->height() / 2), Mouse::Click);
  settle();
  if (!box.hasFocus() || !user::reachable(box)) return false;
  if (alive && alive->cursorPosition() != alive->text().size()) {
    SendModelKey(Key::End, 0);
    settle();
  }
  for (char32_t ch : text.toUcs4()) {
    if (!box.hasFocus() || !user::reachable(box)) return false;
    SendChar(ch);
    settle();
  }
  return true;
}

bool QtScriptInput::clear(TextBox& box) {
  auto* edit = qobject_cast<QLineEdit*>(widgetOf(box));
  if (!edit) throw std::runtime_error("a text box without its line edit");
  MouseAt(edit, edit->rect().center(), Mouse::Click);
  settle();
  if (!box.hasFocus() || !user::reachable(box)) return false;
  // Its text selected in the line edit, as the driver selects it (no key
  // reaches the window for it).
  edit->selectAll();
  settle();
  SendModelKey(Key::Delete, 0);
  settle();
  return true;
}

bool QtScriptInput::hasKeyFocus(const Control& c) const {
  return c.hasFocus() && user::reachable(c) && QApplication::focusWidget() == widgetOf(c);
}

bool QtScriptInput::typeChar(Control& c, QChar ch) {
  if (!hasKeyFocus(c)) return false;
  SendChar(char32_t(ch.unicode()));
  settle();
  return true;
}

bool QtScriptInput::pressKey(Control& c, int keyCode, int shift) {
  if (!hasKeyFocus(c)) return false;
  // A modifier key is pressed alone: Qt's test events would press it a
  // second time for its own modifier.
  if (keyCode == Key::Shift) shift &= ~ShiftMask;
  if (keyCode == Key::Control) shift &= ~CtrlMask;
  if (keyCode == Key::Menu) shift &= ~AltMask;
  if (!SendModelKey(keyCode, shift))
    throw std::runtime_error(QStringLiteral("no Qt key for key code %1").arg(keyCode).toStdString());
  settle();
  return true;
}

QString QtScriptInput::takeFault() { return dialogs_ ? dialogs_->takeFault() : QString(); }

void QtScriptInput::select(ListBox& list, int index, bool doubleClick) {
  auto* w = qobject_cast<QListWidget*>(widgetOf(list));
  if (!w || index < 0 || index >= w->count()) return;
  QWidget* port = w->viewport();
  // Scrolled into sight through the list's scroll bar, as a user would.
  QRect row = w->visualItemRect(w->item(index));
  if (!port->rect().contains(row)) {
    w->scrollToItem(w->item(index), QAbstractItemView::PositionAtTop);
    settle();
    row = w->visualItemRect(w->item(index));
  }
  MouseAt(port, row.center(), doubleClick ? Mouse::DblClick : Mouse::Click);
  settle();
}

void QtScriptInput::scroll(VScrollBar& bar, int value) {
  auto* s = qobject_cast<QScrollBar*>(widgetOf(bar));
  if (!s) return;
  // The thumb pressed, dragged to the value and let go.
  s->setSliderDown(true);
  s->setSliderPosition(value);
  s->setSliderDown(false);
  settle();
}

void QtScriptInput::check(Control& box) {
  QWidget* w = widgetOf(box);
  MouseAt(w, w->rect().center(), Mouse::Click);
  settle();
}

void QtScriptInput::pickMenu(MenuItem& item) {
  std::vector<MenuItem*> chain;
  for (MenuItem* m = &item; m; m = m->parentItem()) chain.insert(chain.begin(), m);
  FormWindow* win = front().window(item.form());
  auto* bar = win ? qobject_cast<QMenuBar*>(win->menuWidget()) : nullptr;
  QAction* top = front().action(*chain.front());
  if (!bar || !top) throw std::runtime_error("the menu item has no place in a menu bar");
  if (!top->isVisible() || !top->isEnabled()) return;
  if (chain.size() == 1) {
    // An item of the bar itself: a click on it.
    const QRect r = bar->actionGeometry(top);
    MouseAt(bar, r.center(), Mouse::Click);
    settle();
    return;
  }
  // The bar's menu opened, then each item down the path made current and
  // taken with Enter (a submenu opens, the last item is picked). A menu is
  // no window of its own to a window manager: when it closes, the window
  // is active again.
  {
    const GiveBackActivation activation;
    bar->setActiveAction(top);
    QMenu* menu = top->menu();
    for (std::size_t i = 1; i < chain.size() && menu; ++i) {
      QAction* a = front().action(*chain[i]);
      if (!a || !a->isVisible() || !a->isEnabled() || !menu->isVisible()) break;
      menu->setActiveAction(a);
      QMenu* next = a->menu();
      QTest::sendKeyEvent(QTest::Press, menu, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
      if (next) QTest::sendKeyEvent(QTest::Release, menu, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
      menu = next;
    }
    // Whatever is still open (a path that ended on a disabled item) closes.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  settle();
}

QString QtScriptInput::focusDisagreement(const Control& c) {
  QWidget* mine = widgetOf(c);
  QWidget* has = QApplication::focusWidget();
  if (has == mine) return {};
  return QStringLiteral("the model's focus is on %1, Qt's on %2")
      .arg(c.form().name() + u'.' + c.path(), has ? has->objectName() : QStringLiteral("no widget"));
}

}  // namespace vz::ui::qt
