#pragma once
// The Qt front end: one generic renderer and dispatcher for every form.
//
//   vz::Session session(dialogs, printer);
//   vz::BuildAllForms(session);
//   vz::ui::qt::QtFrontEnd front(session.forms);
//   front.setStop([&] { session.quit(); });      // close the files, end
//   front.run([&] { vz::StartProgram(session); });
//   if (!front.ended()) app.exec();
//
// For every form it builds a top-level window (a QMainWindow with the form's
// menu bar, if any) and one widget per control (QLabel, QLineEdit,
// QListWidget, QGroupBox, QPushButton, QCheckBox, QRadioButton, QScrollBar,
// and painted shapes and lines), placed by the model's geometry and stacked
// in declaration order. It listens to the model (FormObserver) and brings
// the widgets in step with it once the current user action is over: text,
// captions, visibility, enabled state, colours, fonts, list items and index,
// scroll values, focus, the active window.
//
// Qt's input goes to the form's procedures through the same functions the
// tests and the script driver use (ui/UserInput.h):
// - mouse presses and releases on controls and on the form's surface, with
//   the model's focus rules (the model moves the focus; Qt follows it);
// - keys: Tab moves through the model's tab order; text boxes keep Qt's own
//   editing (KeyDown, KeyPress, then Qt edits, the model takes the text with
//   Change), so input methods work; other controls get the model's key
//   handling; Return and keypad Enter are both key code 13;
// - list clicks and double clicks, scroll bar moves (Change once at the end
//   of a drag), check box and option button clicks, menu picks;
// - the title-bar close box runs Form_QueryUnload (user::closeWindow).
// Qt's own focus changes (a dialog, another application, window activation)
// never reach the model: no LostFocus or GotFocus runs for them.
//
// Every call into the model runs inside run(), the program's error boundary:
// an exception that escapes an event procedure (vz::store::StoreError for a
// file that cannot be read or written, or any other) shows a message naming
// the file, runs the stop action (close every file, end the program) and
// leaves the event loop with exit code 1.

#include "ui/Form.h"
#include "ui/UserInput.h"
#include "ui/qt/QtWidgets.h"  // FormWindow, the window of a form

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>

class QAction;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QMenu;
class QWidget;
class QListWidget;
class QLineEdit;

namespace vz::ui::qt {


class QtFrontEnd : public QObject, public FormObserver {
 public:
  explicit QtFrontEnd(FormRegistry& forms, QObject* parent = nullptr);
  ~QtFrontEnd() override;
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  // What to do after an error escaped an event procedure: close the files and
  // end the program (the session's quit). When not set, the registry's
  // endProgram is called.
  void setStop(std::function<void()> stop) { stop_ = std::move(stop); }
  // How the error message is shown (default: a critical QMessageBox). Tests
  // replace it.
  void setErrorReporter(std::function<void(const QString& title, const QString& text)> r) {
    reportError_ = std::move(r);
  }

  // Run a model action as a user action: inside the error boundary, and
  // with the widgets brought in step afterwards. False when it failed.
  bool run(const std::function<void()>& action);

  // Bring every widget in step with the model now.
  void flush();

  // The program has ended (the event loop is told to exit with exitCode()).
  bool ended() const { return ended_; }
  int exitCode() const { return exitCode_; }
  // The message of the error that stopped the program, if any.
  const QString& errorMessage() const { return errorMessage_; }

  // The window of a form, and the widget of a control (nullptr when none).
  FormWindow* window(const Form& f) const;
  QWidget* widget(const Control& c) const;
  // The widget of a menu item.
  QAction* action(const MenuItem& m) const;
  // A picture of the form's window as it is on screen (menu bar included).
  QImage grab(const Form& f) const;

  // FormObserver
  void formChanged(Form& f, Prop p) override;
  void controlChanged(Control& c, Prop p) override;
  void controlAdded(Control& c) override;
  void controlRemoved(Control& c) override;
  void programEnded() override;
  // Brings the widgets in step and paints the form's window at once, with
  // the busy cursor: a long run follows.
  void paintRequested(Form& f) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct View {
    Control* control = nullptr;
    QWidget* widget = nullptr;      // the control's widget (nullptr for menu items)
    QAction* action = nullptr;      // menu items
    QMenu* menu = nullptr;          // menu items with a submenu
    ListRowDelegate* delegate = nullptr;
    quint32 dirty = 0;              // bits of Prop
    bool pressed = false;           // a left press that began on it
    bool pressSelected = false;     // the press selected a list item
  };
  struct Window {
    Form* form = nullptr;
    std::unique_ptr<FormWindow> window;
    quint32 dirty = 0;
    bool menuDirty = false;
    bool surfacePressed = false;
  };
  struct PendingKeyUp {
    QPointer<QWidget> widget;
    int keyCode = 0;
    int shift = 0;
  };

  void build(Form& f);
  void buildControl(Window& w, Control& c);
  void buildMenu(Window& w);
  void restack(Form& f);
  QWidget* parentWidgetOf(const Control& c) const;
  View* viewOf(const Control& c);
  View* viewOfObject(QObject* o);
  Window* windowOf(const Form& f);

  void markControl(Control& c, Prop p);
  void applyControl(View& v, quint32 dirty);
  void applyForm(Window& w, quint32 dirty);
  void applyFocus();
  void showFocusFrames();
  void applyPalette(QWidget* w, Color back, Color fore, bool opaque, bool text);

  bool guard(const std::function<void()>& action);
  void leaveEventLoop();
  void fail(const QString& message);
  bool alive(const Control* c) const;

  bool controlEvent(View& v, QObject* o, QEvent* e);
  bool surfaceEvent(Window& w, QEvent* e);
  bool keyEvent(View& v, QKeyEvent* e);
  bool keyRelease(QKeyEvent* e, bool textBox);
  bool textBoxKey(View& v, QKeyEvent* e, int code, int shift);
  bool inputMethodEvent(View& v, QInputMethodEvent* e);
  bool mouseEvent(View& v, QObject* o, QMouseEvent* e);

  void lineEditTextChanged(Control* c, QLineEdit* edit);
  bool dropEvent(View& v, QEvent* e);
  void lineEditSelectionChanged(Control* c, QLineEdit* edit);

  FormRegistry& forms_;
  std::map<const Form*, std::unique_ptr<Window>> windows_;
  std::map<const Control*, std::unique_ptr<View>> views_;
  std::map<const QObject*, Control*> byObject_;
  std::map<const QObject*, Form*> surfaces_;
  std::set<Control*> dirtyControls_;
  std::set<Form*> dirtyForms_;
  std::map<int, PendingKeyUp> keyUps_;  // by Qt key, until its release
  std::function<void()> stop_;
  std::function<void(const QString&, const QString&)> reportError_;
  int depth_ = 0;           // nesting of user actions running in the model
  bool syncing_ = false;    // widgets are being brought in step (their signals are ours)
  bool pumping_ = false;    // the window system's paint events run inside a model action
  bool focusDirty_ = true;
  bool forwardingKey_ = false;  // a key is on its way to the model's focused control
  bool ended_ = false;
  bool failing_ = false;
  int exitCode_ = 0;
  QString errorMessage_;
};

}  // namespace vz::ui::qt
