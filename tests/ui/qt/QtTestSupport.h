#pragma once
// Real Qt input for front-end tests: key and mouse events sent through Qt's
// event system to the widgets (event filters included), as a user's would be.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "session/Session.h"
#include "support/TestSession.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/PdfPrintTarget.h"
#include "ui/qt/QtPrintTarget.h"
#include "ui/qt/QtWidgets.h"
#include "ui/qt/script/QtKeyEvents.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStyle>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

namespace vz::test::gui {

inline void EnsureApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char arg0[] = "test_ui_qt";
  static char* argv[] = {arg0, nullptr};
  new QApplication(argc, argv);  // lives for the whole test program
}

// Let Qt deliver what is queued (shows, activations, deferred deletes).
inline void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The widget that has Qt's keyboard focus (where a typed key goes).
inline QWidget* FocusTarget() { return QApplication::focusWidget(); }

inline void Key(QWidget* target, int key, const QString& text = {},
                Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if (!target) target = FocusTarget();
  if (!target) return;
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(target, &press);
  // The release goes where the focus is now (a procedure may have moved it).
  QWidget* now = FocusTarget() ? FocusTarget() : target;
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(now, &release);
}

// Press and release the keys that type text on a US keyboard (a character
// no key types comes from an input method), as the Qt script player types.
inline void Type(const QString& text) {
  for (char32_t ch : text.toUcs4()) ui::qt::SendChar(ch);
}

inline void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, QPoint at = QPoint(-1, -1)) {
  if (at.x() < 0) at = w->rect().center();
  Mouse(w, QEvent::MouseButtonPress, at);
  Mouse(w, QEvent::MouseButtonRelease, at);
}

inline void DoubleClick(QWidget* w, QPoint at = QPoint(-1, -1)) {
  if (at.x() < 0) at = w->rect().center();
  Mouse(w, QEvent::MouseButtonPress, at);
  Mouse(w, QEvent::MouseButtonRelease, at);
  Mouse(w, QEvent::MouseButtonDblClick, at);
  Mouse(w, QEvent::MouseButtonRelease, at);
}

// Runs `act` on the box once it is open and has the keyboard (the box's own
// event loop runs it). A box that never gets there is closed, so that the
// test fails instead of waiting for ever.
inline void WhenOpen(std::function<void(QWidget*)> act, int triesLeft = 200) {
  QTimer::singleShot(10, [act, triesLeft] {
    QWidget* box = QApplication::activeModalWidget();
    QWidget* focus = QApplication::focusWidget();
    if (box && focus && box->isAncestorOf(focus)) {
      act(box);
      return;
    }
    if (triesLeft > 0) {
      WhenOpen(act, triesLeft - 1);
      return;
    }
    ADD_FAILURE() << "the box did not open with the keyboard";
    if (box) box->close();
  });
}

// The columns of a picture's part `area` that show ink: a pixel that stands
// clearly apart from its line's back colour, read at the part's left edge.
struct InkSpan {
  int left = -1, right = -1;
};
inline InkSpan InkIn(const QImage& img, QRect area) {
  area &= img.rect();
  InkSpan span;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QColor back = img.pixelColor(area.left(), y);
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = img.pixelColor(x, y);
      const int apart = std::max({std::abs(c.red() - back.red()), std::abs(c.green() - back.green()),
                                  std::abs(c.blue() - back.blue())});
      if (apart < 96) continue;
      if (span.left < 0 || x < span.left) span.left = x;
      span.right = std::max(span.right, x);
    }
  }
  return span;
}

// The text of a list, as a person sees it: no row's text comes closer than
// ListTextGap pixels to the list's left edge, and no item's text (those
// scrolled out of sight too) runs to the right edge of the list's rows, where
// it would be cut. A list that holds all its items shows no scroll bar, and
// its last row keeps the room from the bottom border that the first keeps
// from the top. Checked on every list the window shows.
constexpr int ListTextGap = 6;
inline void ExpectListTextClearOfEdges(const ui::qt::QtFrontEnd& front, const ui::Form& form) {
  for (const ui::Control* c : form.controls()) {
    if (c->kind() != ui::Kind::ListBox) continue;
    auto* list = qobject_cast<QListWidget*>(front.widget(*c));
    if (!list || !list->isVisible() || list->count() == 0) continue;
    SCOPED_TRACE((form.name() + u'.' + c->path()).toStdString());
    QWidget* port = list->viewport();
    if (list->count() <= static_cast<const ui::ListBox*>(c)->visibleRows()) {
      EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << "a scroll bar beside items that all fit";
      const QRect last = list->visualItemRect(list->item(list->count() - 1)).translated(port->pos());
      EXPECT_GE(list->height() - list->frameWidth() - 1 - last.bottom(), ui::qt::ListWidget::kLeading)
          << "the last row on the border";
    }
    const QImage shown = list->grab().toImage();
    // The nearest any row on show comes to the left edge, measured from the
    // list's outer edge (its frame included).
    int nearest = INT_MAX;
    QString nearestText;
    for (int i = 0; i < list->count(); ++i) {
      const QRect row = list->visualItemRect(list->item(i));
      if (row.top() < 0 || row.bottom() >= port->height()) continue;
      const InkSpan ink = InkIn(shown, row.translated(port->geometry().topLeft()));
      if (ink.left >= 0 && ink.left < nearest) nearest = ink.left, nearestText = list->item(i)->text();
    }
    if (nearest != INT_MAX) {
      EXPECT_GE(nearest, ListTextGap) << '"' << nearestText.toStdString() << '"';
    }
    // Every item drawn in a row with room to spare: its ink must end inside
    // the list's own row width.
    const int rowWidth = port->width();
    const int rowHeight = list->sizeHintForRow(0);
    QStringList cut;
    for (int i = 0; i < list->count(); ++i) {
      QImage wide(rowWidth + 400, rowHeight, QImage::Format_ARGB32);
      wide.fill(list->palette().color(QPalette::Base));
      QPainter p(&wide);
      QStyleOptionViewItem opt;
      opt.initFrom(port);
      opt.widget = list;
      opt.font = list->font();
      opt.fontMetrics = QFontMetrics(list->font());
      opt.rect = wide.rect();
      opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
      opt.textElideMode = Qt::ElideNone;
      list->itemDelegate()->paint(&p, opt, list->model()->index(i, 0));
      p.end();
      if (InkIn(wide, wide.rect()).right >= rowWidth - 1) cut << u'"' + list->item(i)->text() + u'"';
    }
    EXPECT_TRUE(cut.isEmpty()) << "cut at the right edge: " << cut.join(u' ').toStdString();
  }
}

// Every figure on show (a line of a label's or box's text with a digit in
// it: an amount, a date, a count, a code) stands whole inside its control,
// narrowed where the control narrows it, never cut at its edge.
inline void ExpectFiguresWhole(const ui::qt::QtFrontEnd& front, const ui::Form& form) {
  static const QRegularExpression digit(QStringLiteral("[0-9]"));
  QStringList cut;
  for (const ui::Control* c : form.controls()) {
    QWidget* w = front.widget(*c);
    if (!w || !w->isVisible()) continue;
    QString shown;  // as Qt shows it: a head broken into its lines
    int room = 0;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->wordWrap()) continue;
      shown = l->text();
      room = l->contentsRect().width();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->echoMode() != QLineEdit::Normal) continue;
      shown = e->text();
      const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
      room = e->width() - 2 * frame - 4 - e->textMargins().left() - e->textMargins().right();
    } else {
      continue;
    }
    for (const QString& line : shown.split(u'\n')) {
      const QString text = line.trimmed();
      if (text.contains(digit) && QFontMetrics(w->font()).horizontalAdvance(text) > room)
        cut << (c->path() + QStringLiteral(" \"") + text + u'"');
    }
  }
  EXPECT_TRUE(cut.isEmpty()) << form.name().toStdString() << ": cut at the edge: "
                             << cut.join(QStringLiteral(", ")).toStdString();
}

// The control's text is drawn in a narrowed font (its widget's font has a
// stretch below 100 per cent; 0 is a font without one).
inline bool DrawnNarrowed(const ui::qt::QtFrontEnd& front, const ui::Control& c) {
  const int stretch = front.widget(c)->font().stretch();
  return stretch > 0 && stretch < 100;
}

// Where the screenshots and printouts go for a person to look at.
inline QString ShotFolder() { return QStringLiteral(VZ_BUILD_DIR "/screenshots"); }

// Saves a picture under the build folder's screenshots/ and returns its path.
inline QString SaveShot(const QImage& image, const QString& name) {
  const QString dir = ShotFolder();
  QDir().mkpath(dir);
  const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
  image.save(path);
  return path;
}

// Saves the picture of a window as Qt has drawn it, once its lists are
// checked for the house look (ExpectListTextClearOfEdges) and its figures
// for being whole (ExpectFiguresWhole).
inline QString SaveShot(const ui::qt::QtFrontEnd& front, const ui::Form& window, const QString& name) {
  ExpectListTextClearOfEdges(front, window);
  ExpectFiguresWhole(front, window);
  return SaveShot(front.grab(window), name);
}

// Keeps the last document of a PDF print target as screenshots/<name>.pdf,
// with the texts it drew as <name>.texts, and, when poppler's pdftoppm is
// installed, its sheets up to `lastSheet` (0: every sheet) as <name>-1.png,
// <name>-2.png ...
inline void KeepPrintout(const PdfPrintTarget& printer, const QString& name, int lastSheet = 1) {
  const QString pdf = ShotFolder() + u'/' + name + QStringLiteral(".pdf");
  KeepPdf(printer, pdf);
  if (::testing::Test::HasFatalFailure()) return;
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty()) return;
  QStringList args = {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80")};
  if (lastSheet > 0) args << QStringLiteral("-l") << QString::number(lastSheet);
  QProcess::execute(pdftoppm, args << pdf << ShotFolder() + u'/' + name);
}

// Makes the application before anything of Qt is built (a base of the
// fixtures below, so that it comes before their members).
struct AppFirst {
  AppFirst() { EnsureApp(); }
};

// A session on a fresh working folder whose printouts go to PDF files in
// the screenshot folder, for KeepPrintout:
//
//   gui::PdfSession pdf;
//   auto& [folder, dialogs, printer, s] = pdf;
struct PdfSession : AppFirst {
  test::WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  PdfPrintTarget printer{ShotFolder()};
  Session s{dialogs, printer};
};

// The Qt front end over a session's windows, for the screenshot tests: a
// user step runs through it as the desktop program runs one (an error that
// escapes the step is recorded, and checked when the steps end), and a
// window's picture is saved once Qt has drawn it.
//
//   gui::ScreenSteps steps(t.s.forms);
//   steps.act([&] { w.Show(); });
//   steps.shot(w, "vouchers-entry-lines");
class ScreenSteps {
 public:
  explicit ScreenSteps(ui::FormRegistry& forms) {
    EnsureApp();
    front_ = std::make_unique<ui::qt::QtFrontEnd>(forms);
    front_->setErrorReporter([this](const QString&, const QString& text) { errors_ << text; });
  }
  ~ScreenSteps() {
    front_.reset();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
  }
  ScreenSteps(const ScreenSteps&) = delete;
  ScreenSteps& operator=(const ScreenSteps&) = delete;

  void act(const std::function<void()>& step) {
    front_->run(step);
    Settle();
  }
  void shot(ui::Form& window, const QString& name) {
    front_->flush();
    Settle();
    SaveShot(*front_, window, name);
  }
  ui::qt::QtFrontEnd& front() { return *front_; }

 private:
  std::unique_ptr<ui::qt::QtFrontEnd> front_;
  QStringList errors_;
};

}  // namespace vz::test::gui
