#pragma once
// The window model: forms, the registry of every form of the program, and the
// observer interface through which a front end keeps its widgets in step.
//
// HOW TO WRITE A WINDOW (see tests/ui/ExampleForm.h for a complete one)
//
//   class qvz9 : public ui::Form {
//    public:
//     explicit qvz9(Session& s);
//     // controls, named as the system names them
//     ui::Label bq1{this, "bq1"};
//     ui::TextBox wb1{this, "wb1"};
//     ui::ControlArray<ui::Label> xh{this, "xh", 1, 5};
//     // event procedures, named control_Event
//     void Form_Load() override;
//     void Form_Activate() override;
//     void wb1_KeyDown(int& keyCode, int shift);
//     void xh_Click(int index);
//    private:
//     Session& s_;
//   };
//
//   qvz9::qvz9(Session& s) : Form("qvz9"), s_(s) {
//     setCaption("...");  move(0, 0, 800, 600);
//     wb1.move(10, 10, 120, 22);  wb1.setMaxLength(8);
//     on(wb1.KeyDown, &qvz9::wb1_KeyDown);
//     on(xh.Click, &qvz9::xh_Click);
//     setTabOrder({&wb1, ...});
//   }
//
// Life cycle. Show() loads the form on first use (Form_Load), makes it
// visible and active and runs Form_Activate every time it is shown by code
// (not when it is already the active visible window); then the focus goes to
// the control that had it, or the first control in tab order that can take
// it (GotFocus). Hide() only hides. A window that the user closes through
// its title bar gets Form_QueryUnload; unless it sets cancel, the form is
// hidden, and when no form is left visible the program ends. The form's own
// procedures run only through Load, Show and the fire functions, so that a
// listener (FormRegistry::onFormProcedure) hears of each before it runs.
//
// Front ends. A renderer enumerates forms (FormRegistry::all) and their
// controls (Form::controls, each with kind, name, index, container,
// geometry and typed properties: static_cast by kind()), registers a
// FormObserver on the registry to hear of every change of model state
// (or polls Form::revision()), and feeds user actions through the functions
// of UserInput.h, the same ones the tests and the script driver use. Model
// changes made while a user action runs are notified synchronously; a
// renderer that writes a value back into its widget must compare first
// (a text box's text set from a widget edit comes back as a notification).

#include "ui/Controls.h"

#include <QList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vz::ui {

class FormRegistry;
class StatusLine;

// Hears every change of model state. All calls are synchronous, on the thread
// that changes the model.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  // A property of the form: Caption, Visible (shown or hidden), Geometry,
  // Colors, Font, Focus (active control changed), Active (it became the
  // active window).
  virtual void formChanged(Form&, Prop) {}
  virtual void controlChanged(Control&, Prop) {}
  // A control-array element loaded or unloaded while the program runs.
  virtual void controlAdded(Control&) {}
  virtual void controlRemoved(Control&) {}  // before it is destroyed
  // The program has ended (Session::quit, or the last window closed).
  virtual void programEnded() {}
  // The form asks to be painted now, as it stands (Form::paintNow).
  virtual void paintRequested(Form&) {}
};

class Form {
 public:
  explicit Form(const QString& name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const QString& name() const { return name_; }
  FormRegistry* registry() const { return registry_; }

  const QString& caption() const { return caption_; }
  void setCaption(const QString& c);
  // Geometry of the client area in pixels (left/top on the screen; a front
  // end may centre the window instead, see centred()).
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void move(int left, int top, int width, int height);
  bool centred() const { return centred_; }
  void setCentred(bool c) { centred_ = c; }
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  const Font& font() const { return font_; }
  void setFont(const Font& f);

  // --- life cycle ------------------------------------------------------
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  void Load();  // runs Form_Load once, without showing
  void Show();
  void Hide();
  bool isActive() const;

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  // The title-bar close box (unloadMode 0). Set cancel to a non-zero value to
  // keep the window.
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    (void)unloadMode;
  }
  // Mouse events on the form's own surface (not on a control).
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int button, int shift, int x, int y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void Form_MouseUp(int button, int shift, int x, int y) { (void)button, (void)shift, (void)x, (void)y; }
  virtual void Form_MouseMove(int button, int shift, int x, int y) { (void)button, (void)shift, (void)x, (void)y; }

  // The user's actions on the window run its procedures through these
  // (UserInput.h, the front ends): the listener hears of each first.
  void fireQueryUnload(int& cancel, int unloadMode);
  void fireClick();
  void fireDblClick();
  void fireMouseDown(int button, int shift, int x, int y);
  void fireMouseUp(int button, int shift, int x, int y);
  void fireMouseMove(int button, int shift, int x, int y);

  // --- controls --------------------------------------------------------
  // Every control in registration (declaration) order, array elements
  // included, menu items included.
  const std::vector<Control*>& controls() const { return controls_; }
  // By name and index (-1 for a single control); nullptr when none.
  Control* control(const QString& name, int index = -1) const;
  // By path: "mm3" or "wb6(2)"; nullptr when none.
  Control* controlAt(const QString& path) const;
  // The items of the menu bar, in order.
  std::vector<MenuItem*> menuBar() const;

  // --- focus -----------------------------------------------------------
  Control* activeControl() const { return focus_; }
  // Every focusable control in tab order: those given to setTabOrder first,
  // in that order, then the rest in registration order.
  std::vector<Control*> tabOrder() const;
  void setTabOrder(std::initializer_list<Control*> order);
  void setTabOrder(const std::vector<Control*>& order);
  // The control shows on the window: it has a size, lies at least partly
  // inside every frame around it, and no visible frame or opaque rectangle
  // shape that lies above it (a later sibling of it or of a frame around it;
  // never a frame around it) covers all of it. Tab passes over a control that
  // is not seen.
  bool seenByUser(const Control& c) const;
  // x lies above c in the stacking order: at the container where the chains
  // of frames around them meet, x's side was registered after c's side.
  bool liesAbove(const Control& x, const Control& c) const;
  // The next (or previous) control after `from` in tab order that can take
  // the focus now (tab stop set, or always when ignoreTabStop) and that the
  // user can see (seenByUser); nullptr when there is none but `from`.
  Control* nextInTabOrder(Control* from, bool backwards = false, bool ignoreTabStop = false) const;
  // Move the focus to c (the user's or the code's move): LostFocus, GotFocus.
  // A move asked for while one is running is carried out after it.
  void moveFocus(Control* c);
  // Called from c's LostFocus to refuse to let the focus go (a box whose
  // text cannot be taken): the move under way is undone, c keeps the focus,
  // no GotFocus runs (neither c's nor the other control's) and the user's
  // action that moved the focus, a click or a Tab, goes no further. A move
  // that hiding or disabling c caused goes on all the same.
  void keepFocus(Control& c);
  // How many focus moves a keepFocus undid so far: a click compares it before
  // and after its focus move to tell a refusal from a move elsewhere.
  quint64 focusRefusals() const { return focusRefusals_; }

  // --- status lines -------------------------------------------------------
  // The status lines of the window's panels (ui::StatusLine adds and removes
  // itself), in the order they were made.
  void addStatusLine(StatusLine* line) { statusLines_.push_back(line); }
  void removeStatusLine(StatusLine* line) { std::erase(statusLines_, line); }
  const std::vector<StatusLine*>& statusLines() const { return statusLines_; }

  // --- painting ----------------------------------------------------------
  // Asks the front end to bring its widgets in step with the model and
  // paint the window at once: a notice shown before a long run is seen
  // before the run, not after it. Headless it only tells the observers.
  void paintNow();
  // A counter that grows with every change of the form or its controls.
  quint64 revision() const { return revision_; }

  // --- binding event procedures ---------------------------------------
  // on(mm3.KeyDown, &qvz1::mm3_KeyDown); on(wb6.Click, &qvz4::wb6_Click)
  template <class F, class... A>
  void on(Event<A...>& ev, void (F::*fn)(A...)) {
    F* self = static_cast<F*>(this);
    ev = [self, fn](A... a) { (self->*fn)(std::forward<A>(a)...); };
  }

  // --- used by controls and the registry -------------------------------
  void notify(Control& c, Prop p);
  void notify(Prop p);
  void registerControl(Control* c);
  void unregisterControl(Control* c);
  void announceAdded(Control& c);
  void announceRemoved(Control& c);
  // The focused control became hidden or disabled: move the focus on.
  void focusLost(Control& c);
  void setActiveWithoutEvents(Control* c) { focus_ = c; }
  bool ended() const;

 private:
  friend class FormRegistry;
  // Tells the registry's listener that `procedure` is about to run with `values`.
  void heard(const QString& procedure, std::initializer_list<int> values = {});
  void runFocusMoves();
  void focusFirst();

  QString name_;
  FormRegistry* registry_ = nullptr;
  QString caption_;
  int left_ = 0, top_ = 0, width_ = 640, height_ = 480;
  bool centred_ = true;
  Color backColor_ = Colors::ButtonFace;
  Font font_;
  bool loaded_ = false, visible_ = false;
  std::vector<Control*> controls_;
  std::vector<Control*> tabFirst_;
  Control* focus_ = nullptr;
  Control* pendingFocus_ = nullptr;
  Control* keptFocus_ = nullptr;
  bool movingFocus_ = false;
  std::vector<StatusLine*> statusLines_;
  quint64 focusRefusals_ = 0;
  quint64 revision_ = 0;
};

// Every window of the program by name. Owns the forms.
class FormRegistry {
 public:
  FormRegistry();
  FormRegistry(const FormRegistry&) = delete;
  FormRegistry& operator=(const FormRegistry&) = delete;
  ~FormRegistry();

  // Create a form and register it: forms.make<qvz1>(session).
  template <class F, class... A>
  F& make(A&&... a) {
    auto f = std::make_unique<F>(std::forward<A>(a)...);
    F& r = *f;
    add(std::move(f));
    return r;
  }
  Form& add(std::unique_ptr<Form> f);  // throws std::logic_error on a duplicate name
  // The form with this name; throws std::out_of_range when there is none.
  Form& get(const QString& name) const;
  Form* find(const QString& name) const;
  template <class F>
  F& get(const QString& name) const {
    return dynamic_cast<F&>(get(name));
  }
  std::vector<Form*> all() const;  // in the order added

  // The active window: the last one shown that is still visible.
  Form* activeForm() const;

  void addObserver(FormObserver* o);
  void removeObserver(FormObserver* o);
  const std::vector<FormObserver*>& observers() const { return observers_; }

  // Hears every form procedure just before it runs (Form_Load,
  // Form_Activate, Form_QueryUnload, Form_Click, Form_DblClick,
  // Form_MouseDown, Form_MouseUp, Form_MouseMove), whether or not the
  // window's class has its own: the form, the procedure's name and the
  // values it is given (a mouse procedure's point included). The controls'
  // procedures are their events, which a listener wraps itself.
  std::function<void(Form&, const QString& procedure, const QList<int>& values)> onFormProcedure;

  // The end of the program: once ended, no event procedure runs any more.
  void endProgram();
  bool ended() const { return ended_; }

  // Used by Form.
  void shown(Form& f);
  void hidden(Form& f);

 private:
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<Form*> showOrder_;
  std::vector<FormObserver*> observers_;
  bool ended_ = false;
};

}  // namespace vz::ui
