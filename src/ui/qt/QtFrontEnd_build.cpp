// The Qt front end: building a window's widgets and its menu bar from its form.

#include "ui/qt/QtFrontEnd.h"

#include "ui/qt/QtFrontEnd_parts.h"
#include "ui/qt/QtWidgets.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace vz::ui::qt {

using namespace frontend;

// Builds the window record and its FormWindow, routes the window's and surface's input through
// this object's eventFilter, then creates the controls' widgets, stacks them, adds the menu bar
// and pushes every property once. The Window is reached through ref after the move, because the
// object itself stays where it was allocated.
void QtFrontEnd::build(Form& f) {
  auto w = std::make_unique<Window>();
  w->form = &f;
  w->window = std::make_unique<FormWindow>(f);
  FormWindow* win = w->window.get();
  win->setObjectName(f.name());
  win->surface()->setObjectName(f.name() + QStringLiteral("_surface"));
  // Closing the window goes through run to the model's closeWindow rather than closing directly.
  win->onClose = [this, &f] { run([&f] { user::closeWindow(f); }); };
  win->surface()->installEventFilter(this);
  win->installEventFilter(this);
  // eventFilter looks up this map to send input on the surface to surfaceEvent for this form.
  surfaces_[win->surface()] = &f;
  Window& ref = *w;
  windows_[&f] = std::move(w);

  // A container may come later in the list than its children, so the first widgets can get the
  // surface as their parent; menus are left to buildMenu.
  for (Control* c : f.controls())
    if (c->kind() != Kind::Menu) buildControl(ref, *c);
  // Containers exist now: give every control its frame.
  for (Control* c : f.controls())
    if (View* v = viewOf(*c); v && v->widget) v->widget->setParent(parentWidgetOf(*c));
  // Raising happens after reparenting, so the stacking order within each parent follows the form's
  // control order.
  restack(f);
  buildMenu(ref);
  for (Control* c : f.controls())
    if (View* v = viewOf(*c)) applyControl(*v, AllBits);
  applyForm(ref, AllBits);
}

// The result is the container's widget when that container has a view with a widget, otherwise the
// window's surface, or nullptr when the form has no window yet.
QWidget* QtFrontEnd::parentWidgetOf(const Control& c) const {
  if (c.container()) {
    if (auto it = views_.find(c.container()); it != views_.end() && it->second->widget) return it->second->widget;
  }
  auto it = windows_.find(&c.form());
  return it == windows_.end() ? nullptr : it->second->window->surface();
}

// A menu item returns early without storing a view; buildMenu creates views for menu items. Every
// other kind gets a widget registered in byObject_ and a view in views_.
void QtFrontEnd::buildControl(Window& w, Control& c) {
  auto v = std::make_unique<View>();
  v->control = &c;
  QWidget* parent = parentWidgetOf(c);
  if (!parent) parent = w.window->surface();
  QWidget* widget = nullptr;
  switch (c.kind()) {
    case Kind::Label: {
      auto* l = new QLabel(parent);
      l->setTextFormat(Qt::PlainText);
      l->setFocusPolicy(Qt::NoFocus);
      widget = l;
      break;
    }
    case Kind::TextBox: {
      auto* e = new QLineEdit(parent);
      e->setFocusPolicy(Qt::TabFocus);  // the model moves the focus on a click
      e->setContextMenuPolicy(Qt::DefaultContextMenu);
      // Text and caret changes both go to the model; selection changes also arrive through
      // cursorPositionChanged.
      connect(e, &QLineEdit::textChanged, this, [this, ctl = &c, e] { lineEditTextChanged(ctl, e); });
      connect(e, &QLineEdit::cursorPositionChanged, this, [this, ctl = &c, e] { lineEditSelectionChanged(ctl, e); });
      connect(e, &QLineEdit::selectionChanged, this, [this, ctl = &c, e] { lineEditSelectionChanged(ctl, e); });
      widget = e;
      break;
    }
    case Kind::ListBox: {
      auto* l = new FocusMarkedList(parent);
      l->setFocusPolicy(Qt::TabFocus);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      l->setUniformItemSizes(true);
      l->setEditTriggers(QAbstractItemView::NoEditTriggers);
      l->setTextElideMode(Qt::ElideNone);
      l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
      // The row height of 16 lasts only until applyControl applies the font, which sets it to the
      // font's pixel size plus 3.
      v->delegate = new ListRowDelegate(16, l);
      l->setItemDelegate(v->delegate);
      l->viewport()->installEventFilter(this);
      l->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
      // Clicks land on the viewport, not on the list, so the viewport is mapped to the same
      // control and filtered too.
      byObject_[l->viewport()] = &c;
      connect(l->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, ctl = &c](int value) {
        // syncing_ is set while flush writes widgets, so the model's own scrolling is not sent
        // back to it.
        if (syncing_ || ended_ || !alive(ctl)) return;
        auto& list = static_cast<ListBox&>(*ctl);
        if (list.topIndex() != value) list.setTopIndex(value);
      });
      widget = l;
      break;
    }
    case Kind::Frame:
      widget = new FrameWidget(static_cast<Frame&>(c), parent);
      break;
    case Kind::CommandButton: {
      auto* b = new QPushButton(parent);
      b->setFocusPolicy(Qt::TabFocus);
      b->setAutoDefault(false);
      widget = b;
      break;
    }
    case Kind::CheckBox: {
      auto* b = new QCheckBox(parent);
      b->setFocusPolicy(Qt::TabFocus);
      b->setTristate(true);
      widget = b;
      break;
    }
    case Kind::OptionButton: {
      auto* b = new QRadioButton(parent);
      b->setFocusPolicy(Qt::TabFocus);
      b->setAutoExclusive(false);  // the model clears the others
      widget = b;
      break;
    }
    case Kind::VScrollBar: {
      auto* s = new QScrollBar(Qt::Vertical, parent);
      s->setFocusPolicy(Qt::NoFocus);
      // The move is sent to the model through run, and the Value property is then marked so that
      // flush shows the model's value again.
      auto toModel = [this, ctl = &c](int value) {
        if (syncing_ || ended_ || !alive(ctl)) return;
        auto& bar = static_cast<VScrollBar&>(*ctl);
        run([&bar, value] { user::scroll(bar, value); });
        // The model may have refused the move (the focus went elsewhere):
        // show its value again.
        if (alive(ctl)) markControl(*ctl, Prop::Value);
        flush();
      };
      // While the thumb is dragged, intermediate values are ignored and only the value at release
      // is sent. For example, dragging from 0 through 10, 20 and 30 to 40 sends only 40.
      connect(s, &QScrollBar::valueChanged, this, [s, toModel](int value) {
        if (!s->isSliderDown()) toModel(value);
      });
      connect(s, &QScrollBar::sliderReleased, this, [s, toModel] { toModel(s->value()); });
      widget = s;
      break;
    }
    case Kind::Shape:
      widget = new ShapeWidget(static_cast<Shape&>(c), parent);
      break;
    case Kind::Line:
      widget = new LineWidget(static_cast<Line&>(c), parent);
      break;
    case Kind::Menu:
      return;
  }
  widget->setObjectName(c.form().name() + QLatin1Char('.') + c.path());
  // Shapes and lines get no filter, so their input never reaches controlEvent.
  if (c.kind() != Kind::Shape && c.kind() != Kind::Line) widget->installEventFilter(this);
  widget->setMouseTracking(ListensToMouseMove(c));
  byObject_[widget] = &c;
  v->widget = widget;
  views_[&c] = std::move(v);
}

// Rebuilds the whole bar. First the old actions are dropped from byObject_ and from the views,
// which themselves are kept and reused.
void QtFrontEnd::buildMenu(Window& w) {
  Form& f = *w.form;
  // Forget the old actions.
  for (Control* c : f.controls()) {
    if (c->kind() != Kind::Menu) continue;
    if (View* v = viewOf(*c)) {
      byObject_.erase(v->action);
      v->action = nullptr;
      v->menu = nullptr;
    }
  }
  std::vector<MenuItem*> bar = f.menuBar();
  if (bar.empty()) {
    // Without top-level items, any existing bar is removed.
    if (w.window->menuWidget()) w.window->setMenuBar(nullptr);
    return;
  }
  auto* menuBar = new QMenuBar;
  // This keeps the bar inside the window instead of the platform's global menu.
  menuBar->setNativeMenuBar(false);
  menuBar->setObjectName(f.name() + QStringLiteral("_menubar"));

  // An item with children becomes a submenu and recurses into it; a leaf gets an action that runs
  // pickMenu if the item is still alive. Each action is registered in byObject_, and all of its
  // properties are applied at once.
  std::function<void(MenuItem*, QWidget*)> add = [&](MenuItem* item, QWidget* into) {
    auto& slot = views_[item];
    if (!slot) {
      slot = std::make_unique<View>();
      slot->control = item;
    }
    View& v = *slot;
    QAction* action = nullptr;
    if (item->isSeparator()) {
      action = new QAction(into);
      action->setSeparator(true);
      into->addAction(action);
    } else if (!item->items().empty()) {
      auto* menu = new QMenu(item->caption(), into);
      menu->setObjectName(f.name() + QLatin1Char('.') + item->path());
      v.menu = menu;
      action = menu->menuAction();
      into->addAction(action);
      for (MenuItem* sub : item->items()) add(sub, menu);
    } else {
      action = new QAction(item->caption(), into);
      into->addAction(action);
      connect(action, &QAction::triggered, this, [this, item] {
        if (!alive(item)) return;
        run([item] { user::pickMenu(*item); });
      });
    }
    action->setObjectName(f.name() + QLatin1Char('.') + item->path());
    v.action = action;
    byObject_[action] = item;
    applyControl(v, AllBits);
  };
  for (MenuItem* item : bar) add(item, menuBar);
  w.window->setMenuBar(menuBar);
}

// Raising in list order leaves later controls on top: for controls A, B and C, C ends up topmost.
void QtFrontEnd::restack(Form& f) {
  // A later sibling lies above an earlier one.
  for (Control* c : f.controls())
    if (View* v = viewOf(*c); v && v->widget) v->widget->raise();
}

}  // namespace vz::ui::qt
