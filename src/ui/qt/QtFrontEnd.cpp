#include "ui/qt/QtFrontEnd.h"

#include "store/StoreError.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/QtKeys.h"
#include "ui/qt/QtWidgets.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace vz::ui::qt {

namespace {

constexpr quint32 Bit(Prop p) { return 1u << unsigned(p); }
constexpr quint32 AllBits = 0xffffffffu;

bool Has(quint32 bits, Prop p) { return bits & Bit(p); }

Qt::Alignment AlignmentOf(Alignment a) {
  switch (a) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// The array's event or the control's own is bound (mouse moves are only
// tracked where a procedure listens).
bool ListensToMouseMove(const Control& c) {
  if (c.MouseMove) return true;
  return c.array() && c.array()->MouseMove;
}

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
int CharOf(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  if (e.key() == Qt::Key_Backspace) return 8;
  const QString t = e.text();
  if (t.isEmpty()) return 0;
  const char16_t u = t.at(0).unicode();
  return u >= 32 && u != 127 ? int(u) : 0;
}

}  // namespace

// ================================================================ set-up

QtFrontEnd::QtFrontEnd(FormRegistry& forms, QObject* parent) : QObject(parent), forms_(forms) {
  InstallFontSubstitutions();
  for (Form* f : forms_.all()) build(*f);
  forms_.addObserver(this);
  ended_ = forms_.ended();
  flush();
}

QtFrontEnd::~QtFrontEnd() {
  forms_.removeObserver(this);
  for (auto& [f, w] : windows_) {
    w->window->allowClose = true;
    w->window->removeEventFilter(this);
  }
  byObject_.clear();
  surfaces_.clear();
  views_.clear();
  windows_.clear();
}

void QtFrontEnd::build(Form& f) {
  auto w = std::make_unique<Window>();
  w->form = &f;
  w->window = std::make_unique<FormWindow>(f);
  FormWindow* win = w->window.get();
  win->setObjectName(f.name());
  win->surface()->setObjectName(f.name() + QStringLiteral("_surface"));
  win->onClose = [this, &f] { run([&f] { user::closeWindow(f); }); };
  win->surface()->installEventFilter(this);
  win->installEventFilter(this);
  surfaces_[win->surface()] = &f;
  Window& ref = *w;
  windows_[&f] = std::move(w);

  for (Control* c : f.controls())
    if (c->kind() != Kind::Menu) buildControl(ref, *c);
  // Containers exist now: give every control its frame.
  for (Control* c : f.controls())
    if (View* v = viewOf(*c); v && v->widget) v->widget->setParent(parentWidgetOf(*c));
  restack(f);
  buildMenu(ref);
  for (Control* c : f.controls())
    if (View* v = viewOf(*c)) applyControl(*v, AllBits);
  applyForm(ref, AllBits);
}

QWidget* QtFrontEnd::parentWidgetOf(const Control& c) const {
  if (c.container()) {
    if (auto it = views_.find(c.container()); it != views_.end() && it->second->widget) return it->second->widget;
  }
  auto it = windows_.find(&c.form());
  return it == windows_.end() ? nullptr : it->second->window->surface();
}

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
      connect(e, &QLineEdit::textChanged, this, [this, ctl = &c, e] { lineEditTextChanged(ctl, e); });
      connect(e, &QLineEdit::cursorPositionChanged, this, [this, ctl = &c, e] { lineEditSelectionChanged(ctl, e); });
      connect(e, &QLineEdit::selectionChanged, this, [this, ctl = &c, e] { lineEditSelectionChanged(ctl, e); });
      widget = e;
      break;
    }
    case Kind::ListBox: {
      auto* l = new QListWidget(parent);
      l->setFocusPolicy(Qt::TabFocus);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      l->setUniformItemSizes(true);
      l->setEditTriggers(QAbstractItemView::NoEditTriggers);
      l->setTextElideMode(Qt::ElideNone);
      l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
      v->delegate = new ListRowDelegate(16, l);
      l->setItemDelegate(v->delegate);
      l->viewport()->installEventFilter(this);
      l->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
      byObject_[l->viewport()] = &c;
      connect(l->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, ctl = &c](int value) {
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
      auto toModel = [this, ctl = &c](int value) {
        if (syncing_ || ended_ || !alive(ctl)) return;
        auto& bar = static_cast<VScrollBar&>(*ctl);
        run([&bar, value] { user::scroll(bar, value); });
        // The model may have refused the move (the focus went elsewhere):
        // show its value again.
        if (alive(ctl)) markControl(*ctl, Prop::Value);
        flush();
      };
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
  if (c.kind() != Kind::Shape && c.kind() != Kind::Line) widget->installEventFilter(this);
  widget->setMouseTracking(ListensToMouseMove(c));
  byObject_[widget] = &c;
  v->widget = widget;
  views_[&c] = std::move(v);
}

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
    if (w.window->menuWidget()) w.window->setMenuBar(nullptr);
    return;
  }
  auto* menuBar = new QMenuBar;
  menuBar->setNativeMenuBar(false);
  menuBar->setObjectName(f.name() + QStringLiteral("_menubar"));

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

void QtFrontEnd::restack(Form& f) {
  // A later sibling lies above an earlier one.
  for (Control* c : f.controls())
    if (View* v = viewOf(*c); v && v->widget) v->widget->raise();
}

QtFrontEnd::View* QtFrontEnd::viewOf(const Control& c) {
  auto it = views_.find(&c);
  return it == views_.end() ? nullptr : it->second.get();
}

QtFrontEnd::View* QtFrontEnd::viewOfObject(QObject* o) {
  auto it = byObject_.find(o);
  return it == byObject_.end() ? nullptr : viewOf(*it->second);
}

QtFrontEnd::Window* QtFrontEnd::windowOf(const Form& f) {
  auto it = windows_.find(&f);
  return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow* QtFrontEnd::window(const Form& f) const {
  auto it = windows_.find(&f);
  return it == windows_.end() ? nullptr : it->second->window.get();
}

QWidget* QtFrontEnd::widget(const Control& c) const {
  auto it = views_.find(&c);
  return it == views_.end() ? nullptr : it->second->widget;
}

QAction* QtFrontEnd::action(const MenuItem& m) const {
  auto it = views_.find(&m);
  return it == views_.end() ? nullptr : it->second->action;
}

QImage QtFrontEnd::grab(const Form& f) const {
  FormWindow* w = window(f);
  return w ? w->grab().toImage() : QImage();
}

bool QtFrontEnd::alive(const Control* c) const { return c && views_.count(c); }

// ================================================================ model -> widgets

void QtFrontEnd::formChanged(Form& f, Prop p) {
  if (Window* w = windowOf(f)) {
    w->dirty |= Bit(p);
    dirtyForms_.insert(&f);
  }
  if (p == Prop::Focus || p == Prop::Active || p == Prop::Visible) focusDirty_ = true;
  if (depth_ == 0 && !syncing_) flush();
}

void QtFrontEnd::controlChanged(Control& c, Prop p) { markControl(c, p); }

void QtFrontEnd::markControl(Control& c, Prop p) {
  if (c.kind() == Kind::Menu && p == Prop::Container) {
    if (Window* w = windowOf(c.form())) w->menuDirty = true;
  }
  if (View* v = viewOf(c)) {
    v->dirty |= Bit(p);
    dirtyControls_.insert(&c);
  }
  if (p == Prop::Visible || p == Prop::Enabled) focusDirty_ = true;
  if (depth_ == 0 && !syncing_) flush();
}

void QtFrontEnd::controlAdded(Control& c) {
  Window* w = windowOf(c.form());
  if (!w) return;
  if (c.kind() == Kind::Menu) {
    w->menuDirty = true;
  } else {
    buildControl(*w, c);
    if (View* v = viewOf(c)) {
      v->widget->setParent(parentWidgetOf(c));
      v->dirty = AllBits;
      dirtyControls_.insert(&c);
    }
    restack(c.form());
  }
  if (depth_ == 0 && !syncing_) flush();
}

void QtFrontEnd::controlRemoved(Control& c) {
  auto it = views_.find(&c);
  if (it == views_.end()) return;
  View& v = *it->second;
  dirtyControls_.erase(&c);
  for (auto i = byObject_.begin(); i != byObject_.end();)
    i = i->second == &c ? byObject_.erase(i) : std::next(i);
  if (v.widget) {
    v.widget->hide();
    v.widget->removeEventFilter(this);
    v.widget->deleteLater();  // it may be the widget whose event is running
  }
  if (c.kind() == Kind::Menu) {
    if (Window* w = windowOf(c.form())) w->menuDirty = true;
  }
  for (auto i = keyUps_.begin(); i != keyUps_.end();)
    i = i->second.widget == v.widget ? keyUps_.erase(i) : std::next(i);
  views_.erase(it);
  focusDirty_ = true;
}

void QtFrontEnd::programEnded() {
  if (ended_) return;
  ended_ = true;
  for (auto& [f, w] : windows_) {
    w->window->allowClose = true;
    w->window->hide();
  }
  leaveEventLoop();
}

void QtFrontEnd::leaveEventLoop() {
  // Only a running event loop is told to end: exit() with none running
  // would make every later dialog return at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(exitCode_);
}

void QtFrontEnd::flush() {
  if (syncing_) return;
  syncing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{syncing_};

  for (auto& [f, w] : windows_) {
    if (w->menuDirty) {
      w->menuDirty = false;
      buildMenu(*w);
    }
  }
  // Controls first (their visibility decides where the focus can go), then
  // the windows, then the focus.
  while (!dirtyControls_.empty()) {
    std::set<Control*> batch;
    batch.swap(dirtyControls_);
    for (Control* c : batch) {
      View* v = viewOf(*c);
      if (!v) continue;
      quint32 bits = v->dirty;
      v->dirty = 0;
      applyControl(*v, bits);
    }
  }
  std::set<Form*> forms;
  forms.swap(dirtyForms_);
  // Windows that hide go first, so that the one that shows ends up active.
  for (bool showing : {false, true}) {
    for (Form* f : forms) {
      Window* w = windowOf(*f);
      if (!w || f->visible() != showing) continue;
      quint32 bits = w->dirty;
      w->dirty = 0;
      applyForm(*w, bits);
    }
  }
  if (focusDirty_) {
    focusDirty_ = false;
    applyFocus();
  }
  showFocusFrames();
}

void QtFrontEnd::showFocusFrames() {
  // The style draws the focus frame of a button, list or check box only after
  // a keyboard focus move, and Qt forgets that at a mouse press or window
  // activation. Here the model moves the focus, for keys (Enter) and clicks
  // alike, and the user must always see where it is.
  for (auto& [f, w] : windows_) {
    FormWindow* win = w->window.get();
    if (!f->visible() || win->testAttribute(Qt::WA_KeyboardFocusChange)) continue;
    win->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* fw = win->focusWidget()) fw->update();
  }
}

void QtFrontEnd::applyPalette(QWidget* w, Color back, Color fore, bool opaque, bool text) {
  QPalette pal = w->palette();
  const QColor b = ToQColor(back), f = ToQColor(fore);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    if (text) {
      pal.setColor(group, QPalette::Base, b);
      pal.setColor(group, QPalette::Text, f);
    }
    pal.setColor(group, QPalette::Window, b);
    pal.setColor(group, QPalette::WindowText, f);
    pal.setColor(group, QPalette::Button, b);
    pal.setColor(group, QPalette::ButtonText, f);
  }
  pal.setColor(QPalette::Disabled, QPalette::Window, b);
  pal.setColor(QPalette::Disabled, QPalette::Button, b);
  if (text) pal.setColor(QPalette::Disabled, QPalette::Base, b);
  w->setPalette(pal);
  w->setAutoFillBackground(opaque);
}

void QtFrontEnd::applyControl(View& v, quint32 bits) {
  Control& c = *v.control;

  if (c.kind() == Kind::Menu) {
    auto& m = static_cast<MenuItem&>(c);
    if (!v.action) return;
    if (Has(bits, Prop::Caption)) {
      v.action->setText(m.caption());
      if (v.menu) v.menu->setTitle(m.caption());
      v.action->setSeparator(m.isSeparator());
    }
    if (Has(bits, Prop::Visible)) v.action->setVisible(m.visible());
    if (Has(bits, Prop::Enabled)) v.action->setEnabled(m.enabled());
    if (Has(bits, Prop::Checked)) {
      v.action->setCheckable(m.checked() || v.action->isCheckable());
      v.action->setChecked(m.checked());
    }
    return;
  }

  QWidget* w = v.widget;
  if (!w) return;

  if (Has(bits, Prop::Container)) {
    QWidget* parent = parentWidgetOf(c);
    if (parent && w->parentWidget() != parent) {
      w->setParent(parent);
      restack(c.form());
      bits |= Bit(Prop::Visible) | Bit(Prop::Geometry);
    }
  }
  if (Has(bits, Prop::Geometry) || Has(bits, Prop::Style)) {
    if (c.kind() == Kind::Line) w->setGeometry(LineWidget::Geometry(static_cast<Line&>(c)));
    else w->setGeometry(c.left(), c.top(), c.width(), c.height());
  }
  if (c.kind() == Kind::ListBox && (Has(bits, Prop::Geometry) || Has(bits, Prop::Font))) {
    // A list shows whole rows only, as the original's lists do: its height
    // shrinks to the rows the model counts (no half row at the bottom).
    auto* l = static_cast<QListWidget*>(w);
    const int rows = static_cast<ListBox&>(c).visibleRows();
    const int height = std::min(c.height(), rows * (PixelSizeOf(c.font().size) + 3) + 2 * l->frameWidth());
    if (l->height() != height) l->resize(c.width(), height);
  }
  if (Has(bits, Prop::Font)) {
    const bool fixed = c.kind() == Kind::ListBox;
    w->setFont(ToQFont(c.font(), fixed));
    if (v.delegate) {
      // The model's row height: the font's height in pixels and 3 more.
      v.delegate->setRowHeight(PixelSizeOf(c.font().size) + 3);
      static_cast<QListWidget*>(w)->doItemsLayout();
    }
  }
  if (Has(bits, Prop::ToolTip)) w->setToolTip(c.toolTip());

  switch (c.kind()) {
    case Kind::Label: {
      auto& m = static_cast<Label&>(c);
      auto* l = static_cast<QLabel*>(w);
      if (Has(bits, Prop::Caption) && l->text() != m.caption()) l->setText(m.caption());
      if (Has(bits, Prop::Style) || Has(bits, Prop::Geometry) || Has(bits, Prop::Font) || Has(bits, Prop::Caption)) {
        // The original wraps a label's text at its width; wrap where the
        // label is tall enough for a second line, else keep one line.
        // A one-line label is centred on its height (a label used as a
        // button sits in the middle of its backing shape).
        const int lineHeight = PixelSizeOf(m.font().size) + 4;
        const bool wrap = m.wordWrap() || m.height() >= 2 * lineHeight || m.caption().contains(QLatin1Char('\n'));
        l->setWordWrap(wrap);
        l->setAlignment(AlignmentOf(m.alignment()) | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
        if (m.border()) {
          l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          l->setLineWidth(1);
        } else {
          l->setFrameStyle(QFrame::NoFrame);
        }
      }
      if (Has(bits, Prop::Colors) || Has(bits, Prop::Style))
        applyPalette(l, m.backColor(), m.foreColor(), !m.transparent(), false);
      break;
    }
    case Kind::TextBox: {
      auto& m = static_cast<TextBox&>(c);
      auto* e = static_cast<QLineEdit*>(w);
      if (Has(bits, Prop::Style)) {
        e->setMaxLength(m.maxLength() > 0 ? m.maxLength() : 32767);
        if (m.passwordChar().isNull()) {
          e->setEchoMode(QLineEdit::Normal);
        } else {
          auto* style = dynamic_cast<PasswordStyle*>(e->style());
          if (!style) {
            style = new PasswordStyle(m.passwordChar());
            style->setParent(e);
            e->setStyle(style);
          }
          style->setChar(m.passwordChar());
          e->setEchoMode(QLineEdit::Password);
        }
        e->setReadOnly(m.locked());
        e->setAlignment(AlignmentOf(m.alignment()) | Qt::AlignVCenter);
        e->setFrame(m.border());
      }
      if (Has(bits, Prop::Text) || Has(bits, Prop::Style)) {
        if (e->text() != m.text()) e->setText(m.text());
        bits |= Bit(Prop::Selection);
      }
      if (Has(bits, Prop::Selection)) {
        const int start = std::clamp(m.selStart(), 0, int(e->text().size()));
        const int len = std::clamp(m.selLength(), 0, int(e->text().size()) - start);
        const int qtStart = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int qtLen = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
        if (qtStart != start || qtLen != len) {
          if (len > 0) e->setSelection(start, len);
          else e->setCursorPosition(start);
        }
      }
      if (Has(bits, Prop::Colors)) applyPalette(e, m.backColor(), m.foreColor(), true, true);
      break;
    }
    case Kind::ListBox: {
      auto& m = static_cast<ListBox&>(c);
      auto* l = static_cast<QListWidget*>(w);
      if (Has(bits, Prop::Items)) {
        const QStringList& items = m.items();
        while (l->count() > items.size()) delete l->takeItem(l->count() - 1);
        for (int i = 0; i < items.size(); ++i) {
          if (i < l->count()) {
            if (l->item(i)->text() != items[i]) l->item(i)->setText(items[i]);
          } else {
            l->addItem(items[i]);
          }
        }
        bits |= Bit(Prop::ListIndex);
      }
      if (Has(bits, Prop::ListIndex)) {
        // The row the model selects is current and selected (a list that
        // gets the focus makes its first row current without selecting it).
        QListWidgetItem* chosen = m.listIndex() >= 0 ? l->item(m.listIndex()) : nullptr;
        if (l->currentRow() != m.listIndex() || (chosen && !chosen->isSelected()))
          l->setCurrentRow(m.listIndex(), QItemSelectionModel::ClearAndSelect);
        if (m.listIndex() < 0) l->clearSelection();
        bits |= Bit(Prop::Items);
      }
      if (Has(bits, Prop::Items) || Has(bits, Prop::Geometry)) {
        QScrollBar* sb = l->verticalScrollBar();
        if (m.topIndex() <= sb->maximum() && sb->value() != m.topIndex()) sb->setValue(m.topIndex());
      }
      if (Has(bits, Prop::Colors)) applyPalette(l, m.backColor(), m.foreColor(), true, true);
      break;
    }
    case Kind::Frame: {
      auto& m = static_cast<Frame&>(c);
      auto* g = static_cast<FrameWidget*>(w);
      if (Has(bits, Prop::Caption) || Has(bits, Prop::Style)) {
        g->setTitle(m.border() && !m.raised() ? m.caption() : QString());
        g->showRaised();
        g->update();
      }
      if (Has(bits, Prop::Colors)) applyPalette(g, m.backColor(), m.foreColor(), true, false);
      break;
    }
    case Kind::CommandButton: {
      auto& m = static_cast<CommandButton&>(c);
      auto* b = static_cast<QPushButton*>(w);
      if (Has(bits, Prop::Caption)) b->setText(m.caption());
      if (Has(bits, Prop::Colors)) applyPalette(b, m.backColor(), m.foreColor(), false, false);
      break;
    }
    case Kind::CheckBox: {
      auto& m = static_cast<CheckBox&>(c);
      auto* b = static_cast<QCheckBox*>(w);
      if (Has(bits, Prop::Caption)) b->setText(m.caption());
      if (Has(bits, Prop::Value) || Has(bits, Prop::Caption)) {
        const Qt::CheckState s = m.value() == 1 ? Qt::Checked : m.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
        if (b->checkState() != s) b->setCheckState(s);
      }
      if (Has(bits, Prop::Colors)) applyPalette(b, m.backColor(), m.foreColor(), true, false);
      break;
    }
    case Kind::OptionButton: {
      auto& m = static_cast<OptionButton&>(c);
      auto* b = static_cast<QRadioButton*>(w);
      if (Has(bits, Prop::Caption)) b->setText(m.caption());
      if (b->isChecked() != m.value()) b->setChecked(m.value());
      if (Has(bits, Prop::Colors)) applyPalette(b, m.backColor(), m.foreColor(), true, false);
      break;
    }
    case Kind::VScrollBar: {
      auto& m = static_cast<VScrollBar&>(c);
      auto* s = static_cast<QScrollBar*>(w);
      if (Has(bits, Prop::Range) || Has(bits, Prop::Value)) {
        const bool reversed = m.min() > m.max();
        s->setInvertedAppearance(reversed);
        s->setInvertedControls(reversed);
        s->setRange(m.lowest(), m.highest());
        s->setSingleStep(std::max(1, m.smallChange()));
        s->setPageStep(std::max(1, m.largeChange()));
        if (s->value() != m.value()) s->setValue(m.value());
      }
      break;
    }
    case Kind::Shape:
    case Kind::Line:
      if (bits & ~(Bit(Prop::Visible) | Bit(Prop::Enabled))) w->update();
      break;
    case Kind::Menu:
      break;
  }

  if (Has(bits, Prop::Enabled)) w->setEnabled(c.enabled());
  if (Has(bits, Prop::Visible) || Has(bits, Prop::Container)) w->setVisible(c.visible());
}

void QtFrontEnd::applyForm(Window& w, quint32 bits) {
  Form& f = *w.form;
  FormWindow* win = w.window.get();
  if (Has(bits, Prop::Caption)) win->setWindowTitle(WindowTitle(f.caption()));
  if (Has(bits, Prop::Font)) win->surface()->setFont(ToQFont(f.font()));
  if (Has(bits, Prop::Colors)) {
    QPalette pal = win->surface()->palette();
    pal.setColor(QPalette::Window, ToQColor(f.backColor()));
    win->surface()->setPalette(pal);
  }
  if (Has(bits, Prop::Geometry)) {
    win->surface()->setFixedSize(f.width(), f.height());
    win->adjustSize();
    if (win->placed && !f.centred()) win->move(f.left(), f.top());
  }
  if (Has(bits, Prop::Visible)) {
    if (f.visible()) {
      if (!win->placed) {
        win->placed = true;
        win->adjustSize();
        if (f.centred()) {
          QScreen* screen = QGuiApplication::primaryScreen();
          const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
          const QSize size = win->size();
          QPoint at = avail.center() - QPoint(size.width() / 2, size.height() / 2);
          at.setX(std::max(avail.left(), at.x()));
          at.setY(std::max(avail.top(), at.y()));
          win->move(at);
        } else {
          win->move(f.left(), f.top());
        }
      }
      win->show();
      focusDirty_ = true;
    } else {
      win->hide();
    }
  }
  if (Has(bits, Prop::Active)) focusDirty_ = true;
}

void QtFrontEnd::applyFocus() {
  // Every window remembers its focused control; the active one gets the
  // keyboard.
  for (auto& [f, w] : windows_) {
    if (!f->visible()) continue;
    Control* c = f->activeControl();
    QWidget* target = c ? widget(*c) : nullptr;
    if (!target || !target->isVisibleTo(w->window.get())) target = w->window->surface();
    if (w->window->focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
  }
  if (Form* af = forms_.activeForm()) {
    if (Window* w = windowOf(*af); w && w->window->isVisible() && !QApplication::activeModalWidget()) {
      if (QApplication::activeWindow() != w->window.get()) {
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->window->raise();
        w->window->activateWindow();
      }
    }
  }
}

// ================================================================ the error boundary

bool QtFrontEnd::run(const std::function<void()>& action) {
  const bool ok = guard(action);
  if (depth_ == 0) flush();
  return ok;
}

bool QtFrontEnd::guard(const std::function<void()>& action) {
  if (ended_ && !failing_) return false;
  ++depth_;
  struct Depth {
    int& d;
    ~Depth() { --d; }
  } depth{depth_};
  try {
    action();
    return true;
  } catch (const store::StoreError& e) {
    fail(e.userMessage());
  } catch (const std::exception& e) {
    fail(QStringLiteral("程序内部错误：%1").arg(QString::fromLocal8Bit(e.what())));
  } catch (...) {
    fail(QStringLiteral("程序内部错误。"));
  }
  return false;
}

void QtFrontEnd::fail(const QString& message) {
  if (failing_) return;
  failing_ = true;
  errorMessage_ = message;
  exitCode_ = 1;
  const QString text = message + QStringLiteral("\n\n所有数据文件已关闭，程序将退出。");
  // Hide the windows first: what they show may be half done.
  for (auto& [f, w] : windows_) w->window->hide();
  if (reportError_) {
    reportError_(WindowTitle(QString()), text);
  } else {
    ShowErrorBox(text);
  }
  try {
    if (stop_) stop_();
    else forms_.endProgram();
  } catch (...) {
    // Closing failed as well: the program stops all the same.
  }
  if (!forms_.ended()) forms_.endProgram();
  if (!ended_) programEnded();
  leaveEventLoop();
}

// ================================================================ widgets -> model

void QtFrontEnd::lineEditTextChanged(Control* c, QLineEdit* edit) {
  if (syncing_ || ended_ || !alive(c)) return;
  auto& box = static_cast<TextBox&>(*c);
  const QString text = edit->text();
  if (text == box.text()) return;
  const int caret = edit->cursorPosition();
  run([&box, text, caret] { user::editText(box, text, caret); });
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
                     t == QEvent::ContextMenu;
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
        if (click && f.visible() && !f.ended()) f.Form_Click();
      });
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(e);
      if (me->button() == Qt::LeftButton) run([&f] {
          if (f.visible() && !f.ended()) f.Form_DblClick();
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
        run([c, b, sh, p] { user::mouseDown(*c, b, sh, p.x(), p.y()); });
        // The click places the caret only when the box has the focus now.
        return !(alive(c) && c->hasFocus() && user::reachable(*c));
      }
      if (e->type() == QEvent::MouseButtonRelease) {
        run([c, b, sh, p] { user::mouseUp(*c, b, sh, p.x(), p.y()); });
        return false;
      }
      // Double click: the line edit selects a word; the window hears it.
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
      // Double click on an item.
      if (left && row >= 0) {
        v.pressSelected = true;  // its release is part of the double click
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
        v.pressed = left;
        run([c, b, sh, p] { user::mouseDown(*c, b, sh, p.x(), p.y()); });
        if (alive(c) && left && c->hasFocus() && user::reachable(*c)) button->setDown(true);
        else v.pressed = false;
        return true;
      }
      // Release: MouseUp, then Click when it began and ends on the button.
      const bool click = v.pressed && left && inside;
      v.pressed = false;
      button->setDown(false);
      run([c, b, sh, p, click] {
        user::mouseUp(*c, b, sh, p.x(), p.y());
        if (click && user::reachable(*c) && c->hasFocus()) c->fireClick();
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

bool QtFrontEnd::keyEvent(View& v, QKeyEvent* e) {
  Control* c = v.control;
  Form& f = c->form();
  // The model decides where keys go: if Qt's focus is elsewhere for a
  // moment, the key goes to the model's focused control.
  if (f.activeControl() != c) {
    Control* target = f.activeControl();
    QWidget* tw = target ? widget(*target) : nullptr;
    if (tw && tw != v.widget) {
      focusDirty_ = true;
      flush();
      QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
      QCoreApplication::sendEvent(tw, &copy);
    }
    return true;
  }
  if (!user::reachable(*c)) return true;
  const int code = KeyCodeOf(*e);
  const int shift = ShiftOf(e->modifiers());
  if (code == 0 && e->text().isEmpty()) return c->kind() != Kind::TextBox;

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
      else if (typed >= 32) edit->insert(QString(QChar(char16_t(typed))));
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
  if (!c->hasFocus() || !user::reachable(*c)) return true;
  // An input method's text: KeyDown with the input-method code, KeyPress
  // for each character (which may drop or change it), the text, KeyUp.
  int down = Key::ProcessKey;
  run([c, &down] { user::keyDown(*c, down, 0); });
  if (!alive(c) || ended_ || !c->hasFocus()) return true;
  QString out;
  for (QChar ch : commit) {
    int typed = ch.unicode();
    run([c, &typed] { typed = user::keyPress(*c, typed); });
    if (!alive(c) || ended_) return true;
    if (typed >= 32) out += QChar(char16_t(typed));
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
