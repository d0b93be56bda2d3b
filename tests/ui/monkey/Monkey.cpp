#include "Monkey.h"

#include "FirmDataSet.h"

#include "app/forms/Forms.h"
#include "common/PrintTarget.h"
#include "session/Session.h"
#include "ui/Controls.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtWidgets.h"
#include "ui/qt/script/QtKeyEvents.h"
#include "ui/qt/script/QtScriptInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QThread>
#include <QWheelEvent>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vz::test::monkey {

namespace {

constexpr int kLogLines = 30;
constexpr qint64 kHangMs = 60000;
// How long a click on a menu item waits for its submenu, which Qt opens 20 ms
// later: long enough for a busy machine, so that only a submenu that does not
// open fails the step.
constexpr int kSubmenuWaitMs = 5000;

qint64 CpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// How many event loops run now (a box's exec() adds one).
int LoopLevel() { return QThread::currentThread()->loopLevel(); }

qint64 WallNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The desktop program as main() builds it, with the real boxes; an error
// that reaches the error boundary is kept for the check instead of shown.
struct Program {
  Program() {
    s = std::make_unique<Session>(dialogs, printer);
    BuildAllForms(*s);
    front = std::make_unique<ui::qt::QtFrontEnd>(s->forms);
    front->setStop([this] { s->quit(); });
    front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
    dialogs.beforeShow = [this] { front->flush(); };
    front->run([this] { StartProgram(*s); });
  }
  ~Program() {
    front.reset();
    s.reset();
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  ui::Form* form(const char* name) const { return s->forms.find(QString::fromLatin1(name)); }
  QWidget* windowOf(const char* name) const {
    ui::Form* f = form(name);
    return f ? front->window(*f) : nullptr;
  }

  ui::qt::QtDialogs dialogs;
  common::RecordingPrintTarget printer;
  std::unique_ptr<Session> s;
  std::unique_ptr<ui::qt::QtFrontEnd> front;
  QStringList errors;
};

// Texts a user might type, paste or commit: Chinese, digits and amounts,
// dates, codes, full-width forms, characters the books cannot store (emoji,
// letters outside GBK), control characters and long runs.
const char16_t* const kPieces[] = {
    u"中文",       u"现金",     u"银行存款",   u"钢材",   u"收回工程款", u"张三",   u"财务科",     u"1001",
    u"140301",     u"2010.03",  u"123.45",     u"-0.5",   u"0",          u"99999999999", u"1e300", u"A01",
    u"P01",        u"１２３",   u"ａｂｃ",     u"😀",     u"🚀财",       u"€ß",     u"\t",         u"\n",
    u"\r\n",       u"\x01\x1b", u"'\"\\%",     u" ",      u"   ",        u"-",      u".",          u"*",
    u"┅",          u"＃",       u"、",         u"abc",    u"vz123",      u"9",      u"31",         u"13",
};
const char16_t kHan[] = u"的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可主发年动同工也能下过子说产种面而方后多定行学法所民得经十三之进着等部度家电力里如水化高自二理起小物现实加量都两体制机当使点从业本去把性好应开它合还因由其些然前外天政四日那社义事平形相全表间样与关各重新线内数正心反你明看原又么利比或但质气第向道命此变条只没结解问意建月公无系军很情者最立代想已通并提直题党程展五果料象员革位入常文总次品式活设及管特件长求老头基资边流路级少图山统接知较将组见计别她手角期根论运农指几九区强放决西被干做必战先回则任取据处理府研";

struct KeyDef {
  int key;
  const char* text;  // UTF-8; nullptr: none
  Qt::KeyboardModifiers mods;
};
const KeyDef kKeys[] = {
    {Qt::Key_Return, "\r", Qt::NoModifier},       {Qt::Key_Enter, "\r", Qt::KeypadModifier},
    {Qt::Key_Tab, "\t", Qt::NoModifier},          {Qt::Key_Backtab, nullptr, Qt::ShiftModifier},
    {Qt::Key_Escape, "\x1b", Qt::NoModifier},     {Qt::Key_Up, nullptr, Qt::NoModifier},
    {Qt::Key_Down, nullptr, Qt::NoModifier},      {Qt::Key_Left, nullptr, Qt::NoModifier},
    {Qt::Key_Right, nullptr, Qt::NoModifier},     {Qt::Key_PageUp, nullptr, Qt::NoModifier},
    {Qt::Key_PageDown, nullptr, Qt::NoModifier},  {Qt::Key_Home, nullptr, Qt::NoModifier},
    {Qt::Key_End, nullptr, Qt::NoModifier},       {Qt::Key_Delete, "\x7f", Qt::NoModifier},
    {Qt::Key_Backspace, "\b", Qt::NoModifier},    {Qt::Key_Insert, nullptr, Qt::NoModifier},
    {Qt::Key_Space, " ", Qt::NoModifier},         {Qt::Key_unknown, nullptr, Qt::NoModifier},
    {0, nullptr, Qt::NoModifier},                 {Qt::Key_Shift, nullptr, Qt::ShiftModifier},
    {Qt::Key_Control, nullptr, Qt::ControlModifier}, {Qt::Key_Alt, nullptr, Qt::AltModifier},
    {Qt::Key_Menu, nullptr, Qt::NoModifier},      {Qt::Key_A, "\x01", Qt::ControlModifier},
    {Qt::Key_C, "\x03", Qt::ControlModifier},     {Qt::Key_X, "\x18", Qt::ControlModifier},
    {Qt::Key_Z, "\x1a", Qt::ControlModifier},     {Qt::Key_Y, "\x19", Qt::ControlModifier},
    {Qt::Key_Tab, nullptr, Qt::ControlModifier},  {Qt::Key_Down, nullptr, Qt::ShiftModifier},
    {Qt::Key_Home, nullptr, Qt::ShiftModifier},   {Qt::Key_F, nullptr, Qt::AltModifier},
    {Qt::Key_X, nullptr, Qt::AltModifier},        {Qt::Key_F4, nullptr, Qt::AltModifier},
    {Qt::Key_5, "5", Qt::KeypadModifier},         {Qt::Key_Period, ".", Qt::KeypadModifier},
    {Qt::Key_Minus, "-", Qt::NoModifier},         {Qt::Key_Period, ".", Qt::NoModifier},
};

// The control the window holds under a widget (the nearest one that holds
// it), for the log.
QString Describe(const Program& p, QWidget* w) {
  if (!w) return QStringLiteral("(nothing)");
  for (QWidget* x = w; x; x = x->parentWidget()) {
    if (auto* fw = dynamic_cast<ui::qt::FormWindow*>(x)) {
      const ui::Form& f = fw->form();
      return f.name() + u'.' + QString::fromLatin1(w->metaObject()->className());
    }
    for (ui::Form* f : p.s->forms.all())
      for (const ui::Control* c : f->controls())
        if (p.front->widget(*c) == x) return f->name() + u'.' + c->path();
  }
  QString name = QString::fromLatin1(w->metaObject()->className());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) name += u'"' + b->text() + u'"';
  return name;
}

// Where a user can pick an item of a menu: every enabled, visible item
// that opens no submenu, by object name.
void LeafItems(const QList<QAction*>& actions, QStringList& out) {
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    if (a->menu()) LeafItems(a->menu()->actions(), out);
    else if (!a->objectName().isEmpty()) out << a->objectName();
  }
}

// Whether a menu or one of its submenus holds the item.
bool Holds(QMenu* m, QAction* a) {
  for (QAction* x : m->actions())
    if (x == a || (x->menu() && Holds(x->menu(), a))) return true;
  return false;
}

// The password item of the book whose menu holds the item (固定资产管理,
// 进销存管理, 工资管理: their 管理员密码); empty for the ledger's items and
// for the password items themselves.
QString BookLogin(QMenuBar* bar, const QString& item) {
  static const char* const logins[] = {"cd513", "cd614", "cd71"};
  for (QAction* t : bar->actions()) {
    QMenu* m = t->menu();
    if (!m || !m->findChild<QAction*>(item)) continue;
    for (const char* l : logins)
      if (item != QLatin1String(l) && m->findChild<QAction*>(QLatin1String(l))) return QLatin1String(l);
  }
  return {};
}

QAction* FindItem(QMenuBar* bar, const QString& name) {
  if (!bar) return nullptr;
  for (QAction* a : bar->findChildren<QAction*>(name)) return a;
  for (QMenu* m : bar->findChildren<QMenu*>())
    if (QAction* a = m->findChild<QAction*>(name)) return a;
  return nullptr;
}

// Whether a menu item can be reached by the user now: it and the menus on
// its way are enabled and visible.
bool Reachable(QAction* a) {
  if (!a || !a->isEnabled() || !a->isVisible()) return false;
  for (QObject* o = a->parent(); o; o = o->parent()) {
    auto* m = qobject_cast<QMenu*>(o);
    if (!m) continue;
    if (QAction* ma = m->menuAction(); ma && (!ma->isEnabled() || !ma->isVisible())) return false;
  }
  return true;
}

class Monkey;
Monkey* gCurrent = nullptr;

class Monkey : public QObject {
 public:
  explicit Monkey(const MonkeyOptions& o) : o_(o), rng_(o.seed) {}
  MonkeyReport run();

  // For the fatal-signal handler and the watchdog: the replay information.
  void writeReplay(int fd) const;
  std::atomic<qint64> lastProgressNs{0};
  std::atomic<int> delivering{0};

 private:
  // ---- randomness
  int below(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
  bool chance(int percent) { return below(100) < percent; }
  QString randomText();
  QString randomHan(int n);

  // ---- the program
  void start();
  void stop();
  bool afterAction();  // the checks after a step; false when the run ends
  QWidget* top() const;
  QWidget* keyTarget(QWidget* top) const;
  QString where(QWidget* top) const;

  // ---- steps
  void tourStep();
  void goHome(QWidget* top);
  void play(QWidget* top);
  void pickItem(const QString& name);
  void begin(QWidget* top, const QString& what);

  // ---- input
  // Sends one Qt event (or runs one step of the program) and times it: the
  // processor time of its own, boxes answered inside it not counted.
  // A start or end of the program is timed but not held to the limit of an
  // event.
  enum class Send { Input, Always, Program };
  void deliver(const std::function<void()>& send, Send kind = Send::Input);
  void mouseAt(QWidget* top, QPoint p, Qt::MouseButton b, bool twice);
  void drag(QWidget* top, QPoint a, QPoint b);
  void hover(QWidget* top, QPoint p);
  void wheelAt(QWidget* top, QPoint p);
  void contextMenuAt(QWidget* top, QPoint p);
  void key(QWidget* top, int key, const QString& text, Qt::KeyboardModifiers mods, bool repeat = false);
  void typeText(QWidget* top, const QString& s);
  void commit(QWidget* top, const QString& s, bool composeFirst);
  void paste(QWidget* top, const QString& s);
  void closeBox(QWidget* top);
  QPoint pointIn(QWidget* top);
  QPoint pointOnControl(QWidget* top);
  void settle();

  // ---- boxes opened inside a step
  void armAnswer(int ms);
  void answerBoxes();
  void dismiss(QWidget* box);

  void fail(const QString& why);

  // ---- the window a menu or box opened over, active again when it closes
  void holdActivation();
  void giveBackActivation();

  MonkeyOptions o_;
  std::mt19937_64 rng_;
  std::unique_ptr<Program> p_;
  MonkeyReport r_;
  qint64 count_ = 0;
  bool answerArmed_ = false;
  std::unique_ptr<ui::qt::GiveBackActivation> activation_;
  QPointer<QWidget> lastBox_;
  int lastBoxSteps_ = 0;
  std::deque<std::string> log_;
  std::string current_;
  std::string failureText_;

  struct Frame {
    qint64 wall0, cpu0;
    int loopLevel;  // the event loop level the event was delivered at
    qint64 nestedWall = 0, nestedCpu = 0;
  };
  std::vector<Frame> frames_;

  // The tour of the menu.
  QStringList tour_;
  int tourAt_ = 0;
  bool picked_ = false;
  int budget_ = 0;
  int homeTries_ = 0;
  bool leftMain_ = false;  // the item's visit went to another window
  bool unlockTried_ = false;  // the book's password given before its item
  std::map<QString, int> pickedCount_;
};

// ================================================================ replay information

void Monkey::writeReplay(int fd) const {
  auto out = [fd](const std::string& s) { (void)!::write(fd, s.data(), s.size()); };
  out("\n==== random-input test: seed " + std::to_string(o_.seed) + ", event " + std::to_string(count_) +
      " (replay: VZ_MONKEY_SEED=" + std::to_string(o_.seed) + " VZ_MONKEY_EVENTS=" + std::to_string(count_) +
      ")\n");
  out("==== during: " + current_ + "\n==== the last events:\n");
  for (const std::string& line : log_) out("  " + line + "\n");
}

void OnFatalSignal(int sig) {
  if (gCurrent) {
    const char* what = sig == SIGSEGV ? "SIGSEGV" : sig == SIGABRT ? "SIGABRT" : sig == SIGBUS ? "SIGBUS"
                                                     : sig == SIGFPE ? "SIGFPE" : "a fatal signal";
    std::string head = std::string("\n==== the program died of ") + what;
    (void)!::write(2, head.data(), head.size());
    gCurrent->writeReplay(2);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Installs the fatal-signal handler (on a stack of its own, so that a stack
// overflow reports too) for the life of the run.
class CrashReport {
 public:
  explicit CrashReport(Monkey& m) : stack_(1 << 16) {
    gCurrent = &m;
    stack_t ss{};
    ss.ss_sp = stack_.data();
    ss.ss_size = stack_.size();
    sigaltstack(&ss, &old_);
    struct sigaction sa {};
    sa.sa_handler = OnFatalSignal;
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) sigaction(s, &sa, &previous_[s]);
  }
  ~CrashReport() {
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) sigaction(s, &previous_[s], nullptr);
    sigaltstack(&old_, nullptr);
    gCurrent = nullptr;
  }
  CrashReport(const CrashReport&) = delete;
  CrashReport& operator=(const CrashReport&) = delete;

 private:
  std::vector<char> stack_;
  stack_t old_{};
  std::map<int, struct sigaction> previous_;
};

// Aborts with the replay information when a step makes no progress for a
// minute (a procedure that loops for ever, a box nobody can answer).
class Watchdog {
 public:
  explicit Watchdog(Monkey& m) : thread_([this, &m] {
      while (!done_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (m.delivering > 0 && WallNs() - m.lastProgressNs > kHangMs * 1000000) {
          const std::string head = "\n==== no progress for a minute: the program hangs";
          (void)!::write(2, head.data(), head.size());
          m.writeReplay(2);
          std::abort();
        }
      }
    }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// QTest warns of every event a widget leaves unaccepted (the program's
// filters take what they want) and the offscreen platform of every window
// raised or given the keyboard: noise here.
QtMessageHandler gPreviousHandler = nullptr;
void QuietHandler(QtMsgType t, const QMessageLogContext& c, const QString& m) {
  if (m.contains(QLatin1String("not accepted by receiving widget")) || m.startsWith(QLatin1String("This plugin does not support")))
    return;
  if (gPreviousHandler) gPreviousHandler(t, c, m);
}

// ================================================================ randomness

QString Monkey::randomHan(int n) {
  static const QString han = QString::fromUtf16(kHan);
  QString s;
  for (int i = 0; i < n; ++i) s += han.at(below(int(han.size())));
  return s;
}

QString Monkey::randomText() {
  QString s;
  const int pieces = 1 + below(4);
  for (int i = 0; i < pieces; ++i) {
    switch (below(5)) {
      case 0: s += randomHan(1 + below(6)); break;
      case 1: s += QString::number(below(100000)); break;
      default: s += QString::fromUtf16(kPieces[below(int(std::size(kPieces)))]); break;
    }
  }
  if (chance(5)) s = s.repeated(1 + below(60));  // long
  return s;
}

// ================================================================ delivery and timing

void Monkey::deliver(const std::function<void()>& send, Send kind) {
  if (r_.failed && kind == Send::Input) return;  // the boxes still open are being closed
  if (!answerArmed_) armAnswer(0);
  frames_.push_back({WallNs(), CpuNs(), LoopLevel()});
  ++delivering;
  lastProgressNs = WallNs();
  send();
  lastProgressNs = WallNs();
  --delivering;
  const Frame f = frames_.back();
  frames_.pop_back();
  const qint64 wall = WallNs() - f.wall0, cpu = CpuNs() - f.cpu0;
  if (!frames_.empty()) {
    frames_.back().nestedWall += wall;
    frames_.back().nestedCpu += cpu;
  }
  const double ownCpu = double(cpu - f.nestedCpu) / 1e6, ownWall = double(wall - f.nestedWall) / 1e6;
  if (kind == Send::Program) return;
  if (ownCpu > r_.slowestCpuMs) {
    r_.slowestCpuMs = ownCpu;
    r_.slowestWallMs = ownWall;
    r_.slowest = QString::fromStdString(current_);
  }
  if (ownCpu > double(o_.slowCpuMs))
    fail(QStringLiteral("an event took %1 ms of processor time (%2 ms in all)").arg(ownCpu, 0, 'f', 0).arg(ownWall, 0, 'f', 0));
}

void Monkey::settle() {
  deliver(
      [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      },
      Send::Always);
}

// The widget under a point of a top-level widget, as the window system
// hands a mouse event on, and the point in its own terms.
std::pair<QWidget*, QPoint> Under(QWidget* top, QPoint p) {
  QWidget* w = top->childAt(p);
  if (!w) w = top;
  return {w, w->mapFrom(top, p)};
}

void Monkey::mouseAt(QWidget* top, QPoint p, Qt::MouseButton b, bool twice) {
  auto [w, at] = Under(top, p);
  QPointer<QWidget> target(w);
  const auto mods = chance(10) ? Qt::KeyboardModifiers(chance(50) ? Qt::ShiftModifier : Qt::ControlModifier)
                               : Qt::KeyboardModifiers(Qt::NoModifier);
  deliver([&] { QTest::mousePress(target, b, mods, at); });
  if (target) deliver([&] { QTest::mouseRelease(target, b, mods, at); });
  if (twice && target) deliver([&] { QTest::mouseDClick(target, b, mods, at); });
  if (twice && target) deliver([&] { QTest::mouseRelease(target, b, mods, at); });
  QTestPrivate::qtestMouseButtons = Qt::NoButton;  // also when the widget went away before its release
}

void Monkey::drag(QWidget* top, QPoint a, QPoint b) {
  auto [w, at] = Under(top, a);
  QPointer<QWidget> target(w);
  const QPoint to = w->mapFrom(top, b);
  deliver([&] { QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at); });
  for (int i = 1; i <= 3 && target; ++i) {
    const QPoint step = at + (to - at) * i / 3;
    deliver([&] { QTest::mouseMove(target, step); });
  }
  if (target) deliver([&] { QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to); });
  QTestPrivate::qtestMouseButtons = Qt::NoButton;
}

void Monkey::hover(QWidget* top, QPoint p) {
  auto [w, at] = Under(top, p);
  QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QSpontaneKeyEvent::setSpontaneous(&e);
  deliver([&] { QApplication::instance()->notify(w, &e); });
}

void Monkey::wheelAt(QWidget* top, QPoint p) {
  auto [w, at] = Under(top, p);
  QWheelEvent e(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, chance(50) ? 120 : -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  deliver([&] { QApplication::instance()->notify(w, &e); });
}

void Monkey::contextMenuAt(QWidget* top, QPoint p) {
  // The right button's press and release, then the menu request the window
  // system makes of them.
  mouseAt(top, p, Qt::RightButton, false);
  auto [w, at] = Under(top, p);
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
  QSpontaneKeyEvent::setSpontaneous(&e);
  QPointer<QWidget> target(w);
  deliver([&] {
    if (target) QApplication::instance()->notify(target, &e);
  });
}

QWidget* Monkey::keyTarget(QWidget* top) const {
  // Keys go where Qt has its keyboard focus: an open popup menu, else the
  // focus widget, else the active window.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  QWidget* f = QApplication::focusWidget();
  // Under an open box the window system hands keys to the box only.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (f && (f == modal || modal->isAncestorOf(f))) return f;
    return modal->focusWidget() ? modal->focusWidget() : modal;
  }
  if (f) return f;
  if (QWidget* a = QApplication::activeWindow()) return a;
  return top;
}

void Monkey::key(QWidget* top, int k, const QString& text, Qt::KeyboardModifiers mods, bool repeat) {
  QPointer<QWidget> target(keyTarget(top));
  if (!target) return;
  deliver([&] { QTest::simulateEvent(target.data(), true, k, mods, text, false); });
  for (int i = 0; repeat && i < 3 && target; ++i)
    deliver([&] { QTest::simulateEvent(target.data(), true, k, mods, text, true); });
  // The release goes where the focus is by then.
  QPointer<QWidget> now(keyTarget(top));
  if (now) deliver([&] { QTest::simulateEvent(now.data(), false, k, mods, text, false); });
}

void Monkey::typeText(QWidget* top, const QString& s) {
  // Each character as the Qt player types it: a key, or an input method's
  // commit for one that no key types.
  for (char32_t ch : s.toUcs4()) {
    const ui::qt::Typing t = ui::qt::TypingOf(ch);
    if (t.commit) commit(top, t.text, false);
    else key(top, t.key, t.text, t.mods);
    if (!p_ || p_->front->ended()) return;
  }
}

void Monkey::commit(QWidget* top, const QString& s, bool composeFirst) {
  // An input method sends its text to the widget that has the focus.
  auto target = [this, top]() -> QObject* { return keyTarget(top); };
  if (composeFirst) {
    QInputMethodEvent compose(QStringLiteral("zhong"), {});
    QPointer<QObject> t(target());
    deliver([&] {
      if (t) QApplication::instance()->notify(t, &compose);
    });
  }
  QInputMethodEvent done;
  done.setCommitString(s);
  QPointer<QObject> t(target());
  deliver([&] {
    if (t) QApplication::instance()->notify(t, &done);
  });
}

void Monkey::paste(QWidget* top, const QString& s) {
  QGuiApplication::clipboard()->setText(s);
  if (chance(80)) key(top, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  else key(top, Qt::Key_Insert, QString(), Qt::ShiftModifier);
}

void Monkey::closeBox(QWidget* top) {
  QPointer<QWidget> w(top);
  deliver([&] {
    if (w) w->close();
  });
}

QPoint Monkey::pointIn(QWidget* top) {
  return QPoint(below(std::max(1, top->width())), below(std::max(1, top->height())));
}

// A point on one of the visible widgets of the top-level widget (a control,
// a button of a box, an item of a popup menu).
QPoint Monkey::pointOnControl(QWidget* top) {
  if (auto* menu = qobject_cast<QMenu*>(top)) {
    const QList<QAction*> items = menu->actions();
    if (!items.isEmpty()) return menu->actionGeometry(items.at(below(int(items.size())))).center();
  }
  // Most times one that takes the keyboard (a text box, list, button), where
  // the typing that follows goes.
  const bool focusable = chance(60);
  std::vector<QWidget*> seen;
  for (QWidget* w : top->findChildren<QWidget*>())
    if (w->isVisibleTo(top) && w->width() > 0 && w->height() > 0 && (!focusable || w->focusPolicy() != Qt::NoFocus))
      seen.push_back(w);
  if (seen.empty()) return pointIn(top);
  QWidget* w = seen[size_t(below(int(seen.size())))];
  return w->mapTo(top, QPoint(below(w->width()), below(w->height())));
}

// ================================================================ boxes opened inside a step

void Monkey::armAnswer(int ms) {
  answerArmed_ = true;
  QTimer::singleShot(ms, this, [this] { answerBoxes(); });
}

void Monkey::dismiss(QWidget* box) {
  if (auto* d = qobject_cast<QDialog*>(box)) d->reject();
  else box->close();
}

void Monkey::answerBoxes() {
  answerArmed_ = false;
  if (frames_.empty()) return;  // not inside a step: the main loop plays
  if (LoopLevel() <= frames_.back().loopLevel) {
    // No box waits in a loop of its own under this event (the timer came
    // due while Qt delivered what was queued): a menu shown without a loop
    // of its own is the next step's, whatever the clock says. Armed again
    // for a box that a queued event still opens.
    armAnswer(0);
    return;
  }
  QWidget* box = QApplication::activePopupWidget();
  if (!box) box = QApplication::activeModalWidget();
  if (!box) {
    armAnswer(5);
    return;
  }
  if (box != lastBox_) lastBox_ = box, lastBoxSteps_ = 0;
  if (!r_.failed && count_ < o_.events && ++lastBoxSteps_ <= 40) {
    play(box);
  } else {
    // The run is over, or the box has had its fill: it is closed so that
    // the steps waiting on it end.
    dismiss(box);
  }
  if (!answerArmed_) armAnswer(0);
}

// ================================================================ activation

// A window manager makes the window that was active before a menu or box
// opened active again when it closes. Qt's offscreen platform leaves that
// to timing (the closed menu, or no window, stays active, and then the next
// key goes to one window or another), so the monkey does it as the Qt
// script player does: the activation is taken before a step while nothing
// is open over the window, and given back once all that the step opened has
// closed, a later step's maybe.
void Monkey::holdActivation() {
  if (!activation_ && !QApplication::activePopupWidget() && !QApplication::activeModalWidget())
    activation_ = std::make_unique<ui::qt::GiveBackActivation>();
}

void Monkey::giveBackActivation() {
  if (!activation_ || QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
  deliver([this] { activation_.reset(); }, Send::Always);
}

// ================================================================ the program

void Monkey::fail(const QString& why) {
  if (r_.failed) return;
  r_.failed = true;
  std::string text = "seed " + std::to_string(o_.seed) + ", event " + std::to_string(count_) + ": " +
                     why.toStdString() + "\nreplay: VZ_MONKEY_SEED=" + std::to_string(o_.seed) +
                     " VZ_MONKEY_EVENTS=" + std::to_string(count_) + "\nduring: " + current_ +
                     "\nthe last events:\n";
  for (const std::string& line : log_) text += "  " + line + "\n";
  r_.failure = QString::fromStdString(text);
}

void Monkey::start() {
  ResetPasswords();
  current_ = "start of the program on the data folder";
  deliver([this] { p_ = std::make_unique<Program>(); }, Send::Program);
  ++r_.starts;
  settle();
  if (!p_->errors.isEmpty()) return fail(QStringLiteral("the start failed: ") + p_->errors.join(u'\n'));
  QWidget* login = p_->windowOf("qvz1");
  if (p_->front->ended() || !login || !login->isVisible())
    return fail(QStringLiteral("the data folder did not open again: no login window"));
  if (tour_.isEmpty()) {
    if (QWidget* main = p_->windowOf("qvz2")) LeafItems(static_cast<ui::qt::FormWindow*>(main)->menuBar()->actions(), tour_);
    std::shuffle(tour_.begin(), tour_.end(), rng_);
  }
}

void Monkey::stop() {
  current_ = "end of the program";
  deliver([this] { p_.reset(); }, Send::Program);
  settle();
}

QWidget* Monkey::top() const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (ui::Form* f = p_->s->forms.activeForm()) {
    QWidget* w = p_->front->window(*f);
    if (w && w->isVisible()) return w;
  }
  return nullptr;
}

QString Monkey::where(QWidget* top) const {
  if (!top) return QStringLiteral("(no window)");
  if (auto* fw = dynamic_cast<ui::qt::FormWindow*>(top)) return fw->form().name();
  if (qobject_cast<QMenu*>(top)) return QStringLiteral("menu");
  if (top->objectName() == QLatin1String("inputBox")) return QStringLiteral("input box");
  if (qobject_cast<QDialog*>(top)) return QStringLiteral("message box");
  return QString::fromLatin1(top->metaObject()->className());
}

// A step's text on one line: control characters (a pasted line break, Escape)
// written as \xNN.
QString OneLine(const QString& s) {
  QString out;
  for (QChar ch : s) {
    if (ch.unicode() < 32 || ch.unicode() == 127) out += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
    else out += ch;
  }
  return out;
}

void Monkey::begin(QWidget* top, const QString& what) {
  ++count_;
  const QString w = where(top);
  ++r_.eventsByWindow[w];
  QString title;
  if (top && !qobject_cast<QMenu*>(top)) title = top->windowTitle();
  current_ = "#" + std::to_string(count_) + " [" + w.toStdString() + (title.isEmpty() ? "" : " " + title.toStdString()) +
             "] " + OneLine(what).toStdString();
  if (o_.trace || o_.record) {
    // With where Qt's activation and keyboard focus are as the step begins,
    // so that two runs of a seed part at the first step they play apart.
    const std::string line = current_ + " | active " + where(QApplication::activeWindow()).toStdString() +
                             ", focus " + Describe(*p_, QApplication::focusWidget()).toStdString();
    if (o_.trace) std::fprintf(stderr, "%s\n", line.c_str());
    if (o_.record) r_.steps << QString::fromStdString(line);
  }
  log_.push_back(current_);
  if (log_.size() > kLogLines) log_.pop_front();
}

bool Monkey::afterAction() {
  if (r_.failed) return false;
  if (!p_->errors.isEmpty())
    return fail(QStringLiteral("an error reached the program's error boundary: ") + p_->errors.join(u'\n')), false;
  if (p_->front->ended() || p_->s->ended()) {
    // The user ended the program: start it again on the same folder.
    stop();
    start();
    return !r_.failed;
  }
  if (!top()) return fail(QStringLiteral("no window on screen and the program has not ended")), false;
  return true;
}

// ================================================================ steps

void Monkey::pickItem(const QString& name) {
  auto* main = static_cast<ui::qt::FormWindow*>(p_->windowOf("qvz2"));
  QAction* a = FindItem(main ? main->menuBar() : nullptr, name);
  if (!Reachable(a)) {
    begin(main, QStringLiteral("menu item %1 is not open to the user").arg(name));
    return;
  }
  ++pickedCount_[name];
  QPointer<QAction> item(a);
  if (chance(25)) {
    // By the mouse: the menu's title in the bar; the item itself follows
    // from the popup by later steps or is picked now.
    QMenuBar* bar = main->menuBar();
    QAction* title = nullptr;
    for (QAction* t : bar->actions())
      if (t == a || (t->menu() && Holds(t->menu(), a))) title = t;
    if (!title) return;
    begin(main, QStringLiteral("click the menu bar at %1").arg(title->text()));
    mouseAt(main, bar->mapTo(main, bar->actionGeometry(title).center()), Qt::LeftButton, false);
    return;
  }
  begin(main, QStringLiteral("pick menu item %1 %2").arg(name, a->text()));
  deliver([&] {
    if (item) item->trigger();
  });
}

void Monkey::goHome(QWidget* top) {
  ++homeTries_;
  // The window's own way out: its 退出 or 返回 button.
  QList<QPushButton*> exits;
  for (QPushButton* b : top->findChildren<QPushButton*>()) {
    QString t = b->text();
    t.remove(u' ');
    if (b->isVisibleTo(top) && b->isEnabled() && (t == QStringLiteral("退出") || t == QStringLiteral("返回")))
      exits << b;
  }
  if (!exits.isEmpty() && chance(70)) {
    QPushButton* b = exits.at(below(int(exits.size())));
    begin(top, QStringLiteral("click %1 to leave").arg(Describe(*p_, b)));
    mouseAt(top, b->mapTo(top, b->rect().center()), Qt::LeftButton, false);
  } else if (chance(50)) {
    begin(top, QStringLiteral("close box"));
    closeBox(top);
  } else {
    begin(top, QStringLiteral("Escape to leave"));
    key(top, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
  }
}

void Monkey::tourStep() {
  QWidget* t = top();
  QWidget* main = p_->windowOf("qvz2");
  const bool boxOpen = QApplication::activePopupWidget() || QApplication::activeModalWidget();
  if (!picked_) {
    if (boxOpen || t == p_->windowOf("qvz1")) {
      play(t);
    } else if (t == main && !tour_.isEmpty()) {
      // Most times a book's items come after its password, as a clerk
      // opens them.
      const QString login = BookLogin(static_cast<ui::qt::FormWindow*>(main)->menuBar(), tour_.at(tourAt_));
      if (!login.isEmpty() && !unlockTried_ && chance(70)) {
        unlockTried_ = true;
        pickItem(login);
        QWidget* box = keyTarget(top());
        auto* edit = qobject_cast<QLineEdit*>(box);
        if (edit && edit->echoMode() == QLineEdit::Password && !r_.failed) {
          begin(top(), QStringLiteral("type the known password and Enter into %1").arg(Describe(*p_, box)));
          typeText(top(), KnownPassword());
          if (!p_->front->ended()) key(top(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        }
        return;
      }
      unlockTried_ = false;
      pickItem(tour_.at(tourAt_));
      if (++tourAt_ == int(tour_.size())) {
        tourAt_ = 0;
        std::shuffle(tour_.begin(), tour_.end(), rng_);
      }
      picked_ = true;
      // An item that stays on the main window (a refused one, or a panel of
      // the main window) gets a shorter visit.
      budget_ = top() == main ? 3 + below(8) : 5 + below(30);
    } else if (homeTries_ < 12) {
      goHome(t);
    } else {
      // No way back to the main window for now: play here a while.
      picked_ = true;
      budget_ = 10;
      play(t);
    }
    return;
  }
  // Back on the main window after the item's window closed: on to the next
  // item (an item that opens a panel of the main window is played there).
  if (t != main) leftMain_ = true;
  if (t == main && leftMain_ && !boxOpen) budget_ = 0;
  else play(t);
  if (--budget_ <= 0) {
    picked_ = false;
    leftMain_ = false;
    homeTries_ = 0;
  }
}

void Monkey::play(QWidget* t) {
  if (!t) return;
  // A password box: the known password most times.
  QWidget* k = keyTarget(t);
  auto* edit = qobject_cast<QLineEdit*>(k);
  if (edit && edit->echoMode() == QLineEdit::Password && chance(60)) {
    const bool known = chance(80);
    const QString text = known ? KnownPassword() : randomText();
    begin(t, QStringLiteral("type the %1 password \"%2\" and Enter into %3")
                 .arg(known ? QStringLiteral("known") : QStringLiteral("wrong"), text, Describe(*p_, k)));
    typeText(t, text);
    if (p_ && !p_->front->ended()) key(t, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    return;
  }
  if (qobject_cast<QMenu*>(t)) {
    // An open menu: move, open, pick, close.
    static const int keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return, Qt::Key_Escape};
    if (chance(60)) {
      const int kk = keys[below(int(std::size(keys)))];
      begin(t, QStringLiteral("menu key %1").arg(kk, 0, 16));
      key(t, kk, kk == Qt::Key_Return ? QStringLiteral("\r") : QString(), Qt::NoModifier);
    } else {
      const QPoint p = pointOnControl(t);
      begin(t, QStringLiteral("click the menu at (%1,%2)").arg(p.x()).arg(p.y()));
      QAction* a = static_cast<QMenu*>(t)->actionAt(p);
      QPointer<QMenu> sub(a && a->isEnabled() ? a->menu() : nullptr);
      mouseAt(t, p, Qt::LeftButton, false);
      // A click on an item that opens a submenu opens it a moment later
      // (Qt's menu waits 20 ms): the step waits for it, so that the next
      // step finds it open however fast this one ran. A submenu that does
      // not open (while the menu stays open) fails the step, with its seed
      // and number.
      if (sub) {
        bool opened = true;
        deliver([&] {
          opened = QTest::qWaitFor([&] { return !sub || sub->isVisible() || !QApplication::activePopupWidget(); },
                                   kSubmenuWaitMs);
        }, Send::Always);
        if (!opened)
          fail(QStringLiteral("the submenu \"%1\" did not open within %2 ms of the click on its item")
                   .arg(sub->title())
                   .arg(kSubmenuWaitMs));
      }
    }
    return;
  }
  const int r = below(100);
  if (r < 24) {
    const QPoint p = pointOnControl(t);
    begin(t, QStringLiteral("click %1 at (%2,%3)").arg(Describe(*p_, Under(t, p).first)).arg(p.x()).arg(p.y()));
    mouseAt(t, p, Qt::LeftButton, false);
  } else if (r < 30) {
    const QPoint p = pointOnControl(t);
    begin(t, QStringLiteral("double click %1 at (%2,%3)").arg(Describe(*p_, Under(t, p).first)).arg(p.x()).arg(p.y()));
    mouseAt(t, p, Qt::LeftButton, true);
  } else if (r < 35) {
    const QPoint p = pointIn(t);
    begin(t, QStringLiteral("click the window at (%1,%2) on %3").arg(p.x()).arg(p.y()).arg(Describe(*p_, Under(t, p).first)));
    mouseAt(t, p, chance(85) ? Qt::LeftButton : Qt::MiddleButton, chance(20));
  } else if (r < 37) {
    const QPoint p = pointOnControl(t);
    begin(t, QStringLiteral("right click %1").arg(Describe(*p_, Under(t, p).first)));
    contextMenuAt(t, p);
  } else if (r < 39) {
    const QPoint a = pointOnControl(t), b = pointIn(t);
    begin(t, QStringLiteral("drag from %1 (%2,%3) to (%4,%5)").arg(Describe(*p_, Under(t, a).first)).arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()));
    drag(t, a, b);
  } else if (r < 41) {
    const QPoint p = pointOnControl(t);
    begin(t, QStringLiteral("wheel on %1").arg(Describe(*p_, Under(t, p).first)));
    wheelAt(t, p);
  } else if (r < 43) {
    const QPoint p = pointIn(t);
    begin(t, QStringLiteral("hover at (%1,%2)").arg(p.x()).arg(p.y()));
    hover(t, p);
  } else if (r < 72) {
    const KeyDef& d = kKeys[below(int(std::size(kKeys)))];
    const QString text = d.text ? QString::fromUtf8(d.text) : QString();
    const bool repeat = chance(5);
    begin(t, QStringLiteral("key 0x%1 mods 0x%2%3 into %4").arg(d.key, 0, 16).arg(int(d.mods), 0, 16)
                 .arg(repeat ? QStringLiteral(" repeated") : QString()).arg(Describe(*p_, keyTarget(t))));
    key(t, d.key, text, d.mods, repeat);
  } else if (r < 76) {
    const int fk = Qt::Key_F1 + below(12);
    begin(t, QStringLiteral("key F%1 into %2").arg(fk - Qt::Key_F1 + 1).arg(Describe(*p_, keyTarget(t))));
    key(t, fk, QString(), Qt::NoModifier);
  } else if (r < 86) {
    QString s;
    const int n = 1 + below(8);
    static const QString chars = QStringLiteral("abcxyzABC0123456789.-+*/ ,;'[]=`~!@#$%^&()_");
    for (int i = 0; i < n; ++i) s += chars.at(below(int(chars.size())));
    begin(t, QStringLiteral("type \"%1\" into %2").arg(s, Describe(*p_, keyTarget(t))));
    typeText(t, s);
  } else if (r < 93) {
    const QString s = chance(80) ? randomHan(1 + below(6)) : randomText();
    const bool compose = chance(40);
    begin(t, QStringLiteral("input method commits \"%1\"%2 into %3").arg(s, compose ? QStringLiteral(" after composing") : QString(),
                                                                     Describe(*p_, keyTarget(t))));
    commit(t, s, compose);
  } else if (r < 98) {
    const QString s = randomText();
    begin(t, QStringLiteral("paste \"%1\" into %2").arg(s.left(40), Describe(*p_, keyTarget(t))));
    paste(t, s);
  } else if (t != p_->windowOf("qvz2") || chance(20)) {
    begin(t, QStringLiteral("close box"));
    closeBox(t);
  } else {
    const QPoint p = pointOnControl(t);
    begin(t, QStringLiteral("click %1 at (%2,%3)").arg(Describe(*p_, Under(t, p).first)).arg(p.x()).arg(p.y()));
    mouseAt(t, p, Qt::LeftButton, false);
  }
}

MonkeyReport Monkey::run() {
  CrashReport crash(*this);
  Watchdog watchdog(*this);
  gPreviousHandler = qInstallMessageHandler(QuietHandler);
  QElapsedTimer clock;
  clock.start();

  start();
  while (!r_.failed && count_ < o_.events) {
    QWidget* t = top();
    const bool atLogin = p_->windowOf("qvz1") == t && t;
    holdActivation();
    if (atLogin && chance(70)) {
      begin(t, QStringLiteral("log in with the known password"));
      typeText(t, KnownPassword());
      if (!p_->front->ended()) key(t, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    } else {
      tourStep();
    }
    if (p_) settle();
    giveBackActivation();
    if (!afterAction()) break;
  }
  r_.events = count_;

  // Afterwards: the folder opens again and lets the user in.
  if (!r_.failed) {
    stop();
    start();
    if (!r_.failed) {
        QWidget* login = p_->windowOf("qvz1");
      begin(login, QStringLiteral("last check: log in with the known password"));
      typeText(login, KnownPassword());
      key(login, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        settle();
      QWidget* main = p_->windowOf("qvz2");
      if (!p_->errors.isEmpty() || !main || !main->isVisible())
        fail(QStringLiteral("after the run the program does not let the user in: ") + p_->errors.join(u'\n'));
    }
  }
  if (p_) stop();

  for (const QString& item : tour_)
    if (!pickedCount_.count(item)) r_.itemsNeverPicked << item;
  r_.seconds = double(clock.elapsed()) / 1000;
  qInstallMessageHandler(gPreviousHandler);
  return r_;
}

}  // namespace

MonkeyOptions OptionsFromEnvironment(MonkeyOptions o) {
  bool ok = false;
  if (const qulonglong v = qEnvironmentVariable("VZ_MONKEY_SEED").toULongLong(&ok); ok) o.seed = v;
  if (const qlonglong v = qEnvironmentVariable("VZ_MONKEY_EVENTS").toLongLong(&ok); ok && v > 0) o.events = v;
  if (const qlonglong v = qEnvironmentVariable("VZ_MONKEY_SLOW_MS").toLongLong(&ok); ok && v > 0) o.slowCpuMs = v;
  o.trace = qEnvironmentVariableIsSet("VZ_MONKEY_TRACE");
  return o;
}

QString MonkeyReport::summary() const {
  QString s = QStringLiteral("%1 events in %2 s, %3 starts of the program; slowest event %4 ms of processor time "
                             "(%5 ms in all): %6\nevents by window:")
                  .arg(events)
                  .arg(seconds, 0, 'f', 1)
                  .arg(starts)
                  .arg(slowestCpuMs, 0, 'f', 1)
                  .arg(slowestWallMs, 0, 'f', 1)
                  .arg(slowest);
  for (const auto& [w, n] : eventsByWindow) s += QStringLiteral(" %1 %2").arg(w).arg(n);
  if (!itemsNeverPicked.isEmpty()) s += QStringLiteral("\nmenu items never picked: ") + itemsNeverPicked.join(u' ');
  return s;
}

MonkeyReport RunMonkey(const MonkeyOptions& options) {
  Monkey m(options);
  return m.run();
}

}  // namespace vz::test::monkey
