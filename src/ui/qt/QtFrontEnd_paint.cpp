// The Qt front end, model to widgets: changes to forms and controls are marked
// and applied to their widgets in one pass (flush).

#include "ui/qt/QtFrontEnd.h"

#include "ui/qt/BusyCursor.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/QtFrontEnd_parts.h"
#include "ui/qt/QtKeys.h"
#include "ui/qt/QtWidgets.h"
#include "ui/HeadText.h"
#include "ui/Style.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QThread>

#include <algorithm>

namespace vz::ui::qt {

using namespace frontend;

namespace {

// Qt's own margin between a line edit's frame and its text, and the inset a
// box keeps its text in from it.
constexpr int kLineEditMargin = 2;
constexpr int kBoxInset = 3;

// A box or label that narrows its text to fit (TextBox::narrowToFit,
// Label::narrowToFit) never narrows it below this share of its width, in per
// cent.
constexpr int kNarrowestFit = 50;

// The font narrowed to the nearest per cent that keeps `text` within `room`
// pixels, or the font as it is where the text fits. The glyphs' advances
// round to whole pixels, so the width in proportion may still run over by a
// pixel or two: a step narrower then.
QFont FittedFont(QFont font, const QString& text, int room) {
  const int natural = QFontMetrics(font).horizontalAdvance(text);
  if (natural > room && room > 0) {
    int stretch = std::max(kNarrowestFit, room * 100 / natural);
    font.setStretch(stretch);
    while (stretch > kNarrowestFit && QFontMetrics(font).horizontalAdvance(text) > room) font.setStretch(--stretch);
  }
  return font;
}

// A one-line text without the blanks that an alignment pushes out of the
// label first (a right-set amount's leading blanks): what must stay in sight.
QString InkOf(const QString& line, Alignment a) {
  qsizetype from = 0, to = line.size();
  if (a == Alignment::Right)
    while (from < to && line[from] == QLatin1Char(' ')) ++from;
  if (a == Alignment::Left)
    while (to > from && line[to - 1] == QLatin1Char(' ')) --to;
  return line.mid(from, to - from);
}

Qt::Alignment AlignmentOf(Alignment a) {
  switch (a) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

// ================================================================ model -> widgets

void QtFrontEnd::formChanged(Form& f, Prop p) {
  if (Window* w = windowOf(f)) {
    w->dirty |= Bit(p);
    dirtyForms_.insert(&f);
  }
  if (p == Prop::Focus || p == Prop::Active || p == Prop::Visible) focusDirty_ = true;
  if (depth_ > 0) busy::check();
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
  if (depth_ > 0) busy::check();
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

void QtFrontEnd::paintRequested(Form& f) {
  if (ended_ || syncing_ || pumping_) return;
  busy::now();
  flush();
  FormWindow* win = window(f);
  if (!win || !win->isVisible()) return;
  win->repaint();
  // A window shown a moment ago is drawn once the window system has mapped
  // it, and the cursor changes once the request reaches it: let the window
  // system's events run, but no user input and no timer.
  const QScopedValueRollback<bool> pumping(pumping_, true);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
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
    // shrinks to the rows the model counts (no half row at the bottom), and
    // keeps, where the model gives it the pixels, the room above the first
    // row under the last one too.
    auto* l = static_cast<ListWidget*>(w);
    const int rows = static_cast<ListBox&>(c).visibleRows();
    const int whole = rows * (PixelSizeOf(c.font().size) + 3) + 2 * l->frameWidth() + ListWidget::kLeading;
    const int height = std::min(c.height(), whole + ListWidget::kLeading);
    l->setRoomBelow(std::max(0, height - whole));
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
      if (Has(bits, Prop::Style) || Has(bits, Prop::Geometry) || Has(bits, Prop::Font) || Has(bits, Prop::Caption)) {
        // The original wraps a label's text at its width; wrap where the
        // label is tall enough for a second line, else keep one line.
        // A one-line label is centred on its height (a label used as a
        // button sits in the middle of its backing shape).
        // A grid's cells and heads keep their text an inset from the
        // edges (less where the text would not fit otherwise); a head breaks
        // into lines at its blanks only and stands centred on its strip's
        // height.
        const GridPart part = m.gridPart();
        int inset = 0;
        QString shown = m.caption();
        bool wrap = false;
        if (part != GridPart::Head) {
          const int lineHeight = PixelSizeOf(m.font().size) + 4;
          wrap = m.wordWrap() || m.height() >= 2 * lineHeight || m.caption().contains(QLatin1Char('\n'));
        }
        // A figure wider than its label is narrowed to stand whole inside the
        // label's frame, a pixel clear of it on either side, never cut.
        if (m.narrowToFit()) {
          const QFont base = ToQFont(m.font());
          const QFont fitted =
              wrap ? base : FittedFont(base, InkOf(m.caption(), m.alignment()), m.width() - (m.border() ? 2 : 0) - 2);
          if (l->font() != fitted) l->setFont(fitted);
        }
        if (part != GridPart::None) {
          const QFontMetrics metrics(l->font());
          auto widthOf = [&](const QString& s) { return metrics.horizontalAdvance(s); };
          if (part == GridPart::Head)
            shown = HeadLines(m.caption(), m.width() - 2 * style::CellInset, widthOf).join(QLatin1Char('\n'));
          // Blanks on the side a line is set against take no room: a
          // right-set amount's leading blanks (a total made to a field's
          // width) leave it the inset the column's other cells have.
          auto room = [&](const QString& line) { return widthOf(InkOf(line, m.alignment())); };
          int widest = 0;
          for (const QString& line : shown.split(QLatin1Char('\n'))) widest = std::max(widest, room(line));
          inset = wrap ? style::CellInset
                       : std::clamp((m.width() - 2 * l->frameWidth() - widest) / 2, 0, style::CellInset);
        }
        // A QFrame keeps its frame's width in the contents margins and draws
        // the frame around the contents: margins set beyond the frame's width
        // would move the frame in from the label's edges (or out of sight,
        // when the margins are set again after the frame). A bordered label
        // therefore has margins of its frame only, its frame on its edges,
        // and keeps its text in by the indent on its aligned side.
        // The frame is one line of the outline colour on all four sides, a
        // ruled cell on the face and on white alike: a panel frame whose
        // shadow and light are both that colour (a plain box would take the
        // text's colour).
        if (m.border()) {
          l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          l->setLineWidth(1);
          QPalette rule = l->palette();
          rule.setColor(QPalette::Dark, ToQColor(style::Outline));
          rule.setColor(QPalette::Light, ToQColor(style::Outline));
          l->setPalette(rule);
          const int frame = l->frameWidth();
          l->setContentsMargins(frame, frame, frame, frame);
          l->setIndent(part != GridPart::None ? inset : -1);
        } else {
          l->setFrameStyle(QFrame::NoFrame);
          l->setContentsMargins(inset, 0, inset, 0);
          l->setIndent(-1);
        }
        if (l->text() != shown) l->setText(shown);
        l->setWordWrap(wrap);
        l->setAlignment(AlignmentOf(m.alignment()) | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
      }
      if (Has(bits, Prop::Colors) || Has(bits, Prop::Style))
        applyPalette(l, m.backColor(), m.foreColor(), !m.transparent(), false);
      break;
    }
    case Kind::TextBox: {
      auto& m = static_cast<TextBox&>(c);
      auto* e = static_cast<QLineEdit*>(w);
      if (Has(bits, Prop::Style)) {
        // No limit of the edit's own: the model keeps the text within the
        // box's characters and bytes (TextBox::takeInput), which the edit's
        // count of UTF-16 units could not, and the edit shows what it took.
        e->setMaxLength(32767);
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
      if (Has(bits, Prop::Text) || Has(bits, Prop::Style) || Has(bits, Prop::Geometry) ||
          Has(bits, Prop::Font)) {
        // The text and the caret keep an inset from the border, as a cell's
        // text does; less where the text would not fit otherwise (a narrow
        // box of one or two signs).
        const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        const int room = m.width() - 2 * frame - 2 * kLineEditMargin - 1;
        if (m.narrowToFit() || Has(bits, Prop::Style)) {
          const QFont base = ToQFont(m.font());
          const QFont fitted = m.narrowToFit() ? FittedFont(base, e->displayText(), room) : base;
          if (e->font() != fitted) e->setFont(fitted);
        }
        const int text = e->fontMetrics().horizontalAdvance(e->displayText());
        const int inset = std::clamp((room - text) / 2, 0, kBoxInset);
        if (e->textMargins().left() != inset) e->setTextMargins(inset, 0, inset, 0);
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
      if (Has(bits, Prop::Style) && v.delegate) {
        v.delegate->setTextInset(m.textInset());
        l->viewport()->update();
      }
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

}  // namespace vz::ui::qt
