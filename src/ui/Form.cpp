#include "ui/Form.h"

#include <QRect>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace vz::ui {

// ---------------------------------------------------------------- Form

Form::Form(const QString& name) : name_(name) {}

Form::~Form() = default;

bool Form::ended() const { return registry_ && registry_->ended(); }

void Form::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  notify(Prop::Caption);
}

void Form::move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  notify(Prop::Geometry);
}

void Form::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  notify(Prop::Colors);
}

void Form::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  notify(Prop::Font);
}

void Form::Load() {
  if (loaded_ || ended()) return;
  loaded_ = true;
  heard(QStringLiteral("Form_Load"));
  Form_Load();
}

bool Form::isActive() const { return registry_ ? registry_->activeForm() == this : visible_; }

void Form::Show() {
  if (ended()) return;
  Load();
  if (ended()) return;
  bool wasHidden = !visible_;
  if (!wasHidden && isActive()) return;
  Control* remembered = focus_;
  if (wasHidden) {
    // The control that had the focus when the window was hidden gets it
    // back after the activation, unless the activation moves it.
    focus_ = nullptr;
    visible_ = true;
    notify(Prop::Visible);
  }
  if (registry_) registry_->shown(*this);
  heard(QStringLiteral("Form_Activate"));
  Form_Activate();
  if (ended() || !visible_ || !wasHidden || focus_) return;
  Control* target = remembered && remembered->canFocus() ? remembered : nullptr;
  if (!target) target = nextInTabOrder(nullptr);
  if (target) moveFocus(target);
}

void Form::heard(const QString& procedure, std::initializer_list<int> values) {
  if (registry_ && registry_->onFormProcedure) registry_->onFormProcedure(*this, procedure, QList<int>(values));
}

void Form::fireQueryUnload(int& cancel, int unloadMode) {
  heard(QStringLiteral("Form_QueryUnload"), {cancel, unloadMode});
  Form_QueryUnload(cancel, unloadMode);
}

void Form::fireClick() {
  heard(QStringLiteral("Form_Click"));
  Form_Click();
}

void Form::fireDblClick() {
  heard(QStringLiteral("Form_DblClick"));
  Form_DblClick();
}

void Form::fireMouseDown(int button, int shift, int x, int y) {
  heard(QStringLiteral("Form_MouseDown"), {button, shift, x, y});
  Form_MouseDown(button, shift, x, y);
}

void Form::fireMouseUp(int button, int shift, int x, int y) {
  heard(QStringLiteral("Form_MouseUp"), {button, shift, x, y});
  Form_MouseUp(button, shift, x, y);
}

void Form::fireMouseMove(int button, int shift, int x, int y) {
  heard(QStringLiteral("Form_MouseMove"), {button, shift, x, y});
  Form_MouseMove(button, shift, x, y);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  notify(Prop::Visible);
  if (registry_) registry_->hidden(*this);
}

Control* Form::control(const QString& name, int index) const {
  for (Control* c : controls_)
    if (c->name() == name && c->index() == index) return c;
  return nullptr;
}

Control* Form::controlAt(const QString& path) const {
  static const QRegularExpression re(QStringLiteral("^\\s*([^()\\s]+)\\s*(?:\\(\\s*(-?\\d+)\\s*\\))?\\s*$"));
  auto m = re.match(path);
  if (!m.hasMatch()) return nullptr;
  int index = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
  return control(m.captured(1), index);
}

std::vector<MenuItem*> Form::menuBar() const {
  std::vector<MenuItem*> r;
  for (Control* c : controls_)
    if (c->kind() == Kind::Menu && !static_cast<MenuItem*>(c)->parentItem())
      r.push_back(static_cast<MenuItem*>(c));
  return r;
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> r;
  for (Control* c : tabFirst_)
    if (c->takesFocus() && std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
  for (Control* c : controls_)
    if (c->takesFocus() && std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
  return r;
}

void Form::setTabOrder(std::initializer_list<Control*> order) {
  setTabOrder(std::vector<Control*>(order));
}

void Form::setTabOrder(const std::vector<Control*>& order) {
  tabFirst_.clear();
  for (Control* c : order)
    if (c && &c->form() == this) tabFirst_.push_back(c);
}

namespace {

// The control's area in form coordinates, cut to every frame around it.
QRect SeenArea(const Control& c) {
  QRect r(c.left(), c.top(), c.width(), c.height());
  for (const Control* f = c.container(); f && !r.isEmpty(); f = f->container())
    r = r.intersected(QRect(0, 0, f->width(), f->height())).translated(f->left(), f->top());
  return r;
}

// What an opaque frame or shape paints over, in form coordinates: the whole
// area of a frame (it fills its back colour), of a rectangle or square shape
// with a back colour or a fill. An oval or rounded shape, a transparent one,
// a label, a line or any other control hides nothing whole here.
QRect OpaqueArea(const Control& x) {
  if (!x.shown()) return {};
  if (x.kind() == Kind::Frame) return SeenArea(x);
  if (x.kind() != Kind::Shape) return {};
  const auto& s = static_cast<const Shape&>(x);
  if (s.transparent() && !s.filled()) return {};
  QRect r = SeenArea(x);
  if (s.shape() == ShapeKind::Square) {
    // Drawn as the largest square centred in its box.
    const int side = std::min(x.width(), x.height());
    QRect sq(x.left() + (x.width() - side) / 2, x.top() + (x.height() - side) / 2, side, side);
    for (const Control* f = x.container(); f; f = f->container())
      sq.translate(f->left(), f->top());
    return r.intersected(sq);
  }
  return s.shape() == ShapeKind::Rectangle ? r : QRect();
}

}  // namespace

bool Form::liesAbove(const Control& x, const Control& c) const {
  // Siblings stack in registration order. Find where the two chains of
  // frames part: x's side and c's side are then siblings in one container.
  for (const Control* a = &x; a; a = a->container()) {
    for (const Control* b = &c; b; b = b->container()) {
      if (a->container() != b->container()) continue;
      if (a == b) return false;  // x is c or a frame around it
      auto at = [this](const Control* k) { return std::find(controls_.begin(), controls_.end(), k); };
      return at(a) > at(b);
    }
  }
  return false;
}

bool Form::seenByUser(const Control& c) const {
  const QRect area = SeenArea(c);
  if (area.isEmpty()) return false;  // no size, or outside its frames
  // Hidden whole under a frame or an opaque shape that lies above it: a
  // panel opened over it, a page shown over another.
  for (const Control* x : controls_) {  // liesAbove: never a frame around c
    const QRect over = OpaqueArea(*x);
    if (!over.isEmpty() && over.contains(area) && liesAbove(*x, c)) return false;
  }
  return true;
}

Control* Form::nextInTabOrder(Control* from, bool backwards, bool ignoreTabStop) const {
  std::vector<Control*> order = tabOrder();
  if (order.empty()) return nullptr;
  int n = int(order.size());
  int pos = -1;
  for (int i = 0; i < n; ++i)
    if (order[i] == from) pos = i;
  if (pos < 0) pos = backwards ? 0 : n - 1;  // so that the first step lands on an end
  for (int step = 1; step <= n; ++step) {
    int i = backwards ? ((pos - step) % n + n) % n : (pos + step) % n;
    Control* c = order[i];
    if (c == from) continue;
    if (!c->usable() || !(ignoreTabStop || c->tabStop()) || !seenByUser(*c)) continue;
    return c;
  }
  return nullptr;
}

void Form::moveFocus(Control* c) {
  if (!c || &c->form() != this || ended()) return;
  if (!visible_) {
    // A window not on show only remembers where the focus goes when it is.
    if (c->takesFocus() && c->usable() && focus_ != c) {
      focus_ = c;
      notify(Prop::Focus);
    }
    return;
  }
  pendingFocus_ = c;
  if (!movingFocus_) runFocusMoves();
}

void Form::runFocusMoves() {
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{movingFocus_};
  movingFocus_ = true;
  // A LostFocus and a GotFocus that keep sending the focus to each other would
  // never end; the original toolkit would hang there. Stop after many moves.
  for (int moves = 0; pendingFocus_ && moves < 1000; ++moves) {
    Control* target = pendingFocus_;
    pendingFocus_ = nullptr;
    if (target == focus_ || !target->canFocus() || ended()) continue;
    Control* old = focus_;
    focus_ = target;
    notify(Prop::Focus);
    if (old) {
      keptFocus_ = nullptr;
      old->fireLostFocus();
      const bool kept = keptFocus_ == old && old->canFocus() && !ended();
      keptFocus_ = nullptr;
      if (kept) {
        // The control refused to let the focus go: the move is undone.
        ++focusRefusals_;
        focus_ = old;
        notify(Prop::Focus);
        break;
      }
    }
    target->fireGotFocus();
  }
  pendingFocus_ = nullptr;
}

void Form::keepFocus(Control& c) {
  if (&c.form() == this && focus_ != &c) keptFocus_ = &c;
}

void Form::paintNow() {
  if (!registry_ || !visible_ || ended()) return;
  auto obs = registry_->observers();
  for (FormObserver* o : obs) o->paintRequested(*this);
}

void Form::focusLost(Control& c) {
  Control* next = nextInTabOrder(&c);
  if (!next) next = nextInTabOrder(&c, false, true);
  if (next) {
    moveFocus(next);
    return;
  }
  if (focus_ == &c) {
    focus_ = nullptr;
    notify(Prop::Focus);
  }
}

void Form::notify(Control& c, Prop p) {
  ++revision_;
  if (!registry_) return;
  auto obs = registry_->observers();
  for (FormObserver* o : obs) o->controlChanged(c, p);
}

void Form::notify(Prop p) {
  ++revision_;
  if (!registry_) return;
  auto obs = registry_->observers();
  for (FormObserver* o : obs) o->formChanged(*this, p);
}

void Form::registerControl(Control* c) { controls_.push_back(c); }

void Form::unregisterControl(Control* c) {
  std::erase(controls_, c);
  std::erase(tabFirst_, c);
  if (focus_ == c) focus_ = nullptr;
  if (pendingFocus_ == c) pendingFocus_ = nullptr;
  if (keptFocus_ == c) keptFocus_ = nullptr;
}

void Form::announceAdded(Control& c) {
  ++revision_;
  if (!registry_) return;
  auto obs = registry_->observers();
  for (FormObserver* o : obs) o->controlAdded(c);
}

void Form::announceRemoved(Control& c) {
  ++revision_;
  if (!registry_) return;
  auto obs = registry_->observers();
  for (FormObserver* o : obs) o->controlRemoved(c);
}

// ---------------------------------------------------------------- FormRegistry

FormRegistry::FormRegistry() = default;

FormRegistry::~FormRegistry() {
  observers_.clear();
  while (!forms_.empty()) forms_.pop_back();
}

Form& FormRegistry::add(std::unique_ptr<Form> f) {
  if (find(f->name())) throw std::logic_error("window registered twice: " + f->name().toStdString());
  f->registry_ = this;
  forms_.push_back(std::move(f));
  if (forms_.back()->visible()) showOrder_.push_back(forms_.back().get());
  return *forms_.back();
}

Form& FormRegistry::get(const QString& name) const {
  if (Form* f = find(name)) return *f;
  throw std::out_of_range("no window named " + name.toStdString());
}

Form* FormRegistry::find(const QString& name) const {
  for (auto& f : forms_)
    if (f->name() == name) return f.get();
  return nullptr;
}

std::vector<Form*> FormRegistry::all() const {
  std::vector<Form*> r;
  for (auto& f : forms_) r.push_back(f.get());
  return r;
}

Form* FormRegistry::activeForm() const { return showOrder_.empty() ? nullptr : showOrder_.back(); }

void FormRegistry::addObserver(FormObserver* o) {
  if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void FormRegistry::removeObserver(FormObserver* o) { std::erase(observers_, o); }

void FormRegistry::endProgram() {
  if (ended_) return;
  ended_ = true;
  auto obs = observers_;
  for (FormObserver* o : obs) o->programEnded();
}

void FormRegistry::shown(Form& f) {
  std::erase(showOrder_, &f);
  showOrder_.push_back(&f);
  f.notify(Prop::Active);
}

void FormRegistry::hidden(Form& f) {
  bool wasActive = activeForm() == &f;
  std::erase(showOrder_, &f);
  if (wasActive && activeForm()) activeForm()->notify(Prop::Active);
}

}  // namespace vz::ui
