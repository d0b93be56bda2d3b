#include "ui/Controls.h"

#include "store/Gbk.h"
#include "ui/Form.h"

#include <algorithm>
#include <climits>

namespace vz::ui {

// ---------------------------------------------------------------- Control

Parent::Parent(Frame* frame) : form_(&frame->form()), frame_(frame) {}

Control::Control(Kind kind, Parent parent, const QString& name)
    : kind_(kind), form_(parent.form()), container_(parent.frame()), name_(name) {
  switch (kind) {
    case Kind::TextBox:
    case Kind::ListBox:
      backColor_ = Colors::WindowBack;
      break;
    default:
      break;
  }
  form_->registerControl(this);
}

Control::~Control() { form_->unregisterControl(this); }

QString Control::path() const {
  return index_ < 0 ? name_ : QStringLiteral("%1(%2)").arg(name_).arg(index_);
}

// No procedure runs before the form starts loading (properties set in the
// constructor are the designer's) or after the program has ended.
bool Control::ended() const { return !form_->loaded() || form_->ended(); }

void Control::changed(Prop p) { form_->notify(*this, p); }

void Control::setContainer(Frame* frame) {
  if (frame == container_) return;
  for (Frame* f = frame; f; f = f->container())
    if (f == static_cast<Control*>(this)) return;  // a frame cannot hold itself
  container_ = frame;
  changed(Prop::Container);
}

void Control::move(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  changed(Prop::Geometry);
}

bool Control::shown() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

bool Control::usable() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

namespace {
// The focused control is c or lies inside c.
bool HoldsFocus(const Control& c) {
  for (const Control* f = c.form().activeControl(); f; f = f->container())
    if (f == &c) return true;
  return false;
}
}  // namespace

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed(Prop::Visible);
  if (!v && HoldsFocus(*this)) form_->focusLost(*form_->activeControl());
}

void Control::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  changed(Prop::Enabled);
  if (!v && HoldsFocus(*this)) form_->focusLost(*form_->activeControl());
}

void Control::setFont(const Font& f) { assign(font_, f, Prop::Font); }
void Control::setFontName(const QString& n) {
  Font f = font_;
  f.name = n;
  setFont(f);
}
void Control::setFontSize(double pt) {
  Font f = font_;
  f.size = pt;
  setFont(f);
}
void Control::setFontBold(bool b) {
  Font f = font_;
  f.bold = b;
  setFont(f);
}
void Control::setForeColor(Color c) { assign(foreColor_, c, Prop::Colors); }
void Control::setBackColor(Color c) { assign(backColor_, c, Prop::Colors); }
void Control::setToolTip(const QString& t) { assign(toolTip_, t, Prop::ToolTip); }

bool Control::takesFocus() const {
  switch (kind_) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::VScrollBar:
      return true;
    default:
      return false;
  }
}

bool Control::canFocus() const { return takesFocus() && usable() && form_->visible(); }

bool Control::hasFocus() const { return form_->activeControl() == this; }

void Control::SetFocus() { form_->moveFocus(this); }

void Control::copyFrom(const Control& o) {
  left_ = o.left_;
  top_ = o.top_;
  width_ = o.width_;
  height_ = o.height_;
  enabled_ = o.enabled_;
  tabStop_ = o.tabStop_;
  font_ = o.font_;
  foreColor_ = o.foreColor_;
  backColor_ = o.backColor_;
  toolTip_ = o.toolTip_;
  container_ = o.container_;
}

// The array's procedure (with the element's index first) when the control is
// an element of an array that binds the event, else the control's own.
template <class Own, class InArray, class... A>
void Control::raise(Own& own, InArray ControlArrayBase::*inArray, A&... a) {
  if (ended()) return;
  if (array_ && array_->*inArray) (array_->*inArray)(index_, a...);
  else if (own) own(a...);
}

void Control::fireClick() { raise(Click, &ControlArrayBase::Click); }
void Control::fireDblClick() { raise(DblClick, &ControlArrayBase::DblClick); }
void Control::fireGotFocus() { raise(GotFocus, &ControlArrayBase::GotFocus); }
void Control::fireLostFocus() { raise(LostFocus, &ControlArrayBase::LostFocus); }
void Control::fireChange() { raise(Change, &ControlArrayBase::Change); }
void Control::fireScroll() { raise(Scroll, &ControlArrayBase::Scroll); }
void Control::fireKeyDown(int& keyCode, int shift) { raise(KeyDown, &ControlArrayBase::KeyDown, keyCode, shift); }
void Control::fireKeyUp(int& keyCode, int shift) { raise(KeyUp, &ControlArrayBase::KeyUp, keyCode, shift); }
void Control::fireKeyPress(int& keyAscii) { raise(KeyPress, &ControlArrayBase::KeyPress, keyAscii); }
void Control::fireMouseDown(int button, int shift, int x, int y) {
  raise(MouseDown, &ControlArrayBase::MouseDown, button, shift, x, y);
}
void Control::fireMouseUp(int button, int shift, int x, int y) {
  raise(MouseUp, &ControlArrayBase::MouseUp, button, shift, x, y);
}
void Control::fireMouseMove(int button, int shift, int x, int y) {
  raise(MouseMove, &ControlArrayBase::MouseMove, button, shift, x, y);
}

// ---------------------------------------------------------------- captions

void CaptionedControl::copyFrom(const Control& other) {
  Control::copyFrom(other);
  caption_ = static_cast<const CaptionedControl&>(other).caption_;
}

// ---------------------------------------------------------------- Label

Label::Label(Parent p, const QString& name) : CaptionedControl(Kind::Label, p, name) {}

void Label::copyFrom(const Control& other) {
  CaptionedControl::copyFrom(other);
  auto& o = static_cast<const Label&>(other);
  alignment_ = o.alignment_;
  transparent_ = o.transparent_;
  border_ = o.border_;
  wordWrap_ = o.wordWrap_;
  gridPart_ = o.gridPart_;
  narrowToFit_ = o.narrowToFit_;
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Parent p, const QString& name) : Control(Kind::TextBox, p, name) {}

void TextBox::setText(const QString& t) { replaceText(t, 0); }

namespace {

// The first n UTF-16 units of t, one fewer when the last would be the first
// half of a character outside the basic plane: a cut never splits a character.
QString LeftWhole(const QString& t, qsizetype n) {
  if (n >= t.size()) return t;
  if (n > 0 && t[n - 1].isHighSurrogate() && t[n].isLowSurrogate()) --n;
  return t.left(std::max<qsizetype>(n, 0));
}

}  // namespace

void TextBox::replaceText(const QString& t, int caret) {
  QString cut = maxLength_ > 0 ? LeftWhole(t, maxLength_) : t;
  int c = std::clamp(caret, 0, int(cut.size()));
  bool differs = cut != text_;
  text_ = cut;
  if (selStart_ != c || selLength_ != 0) {
    selStart_ = c;
    selLength_ = 0;
    if (!differs) changed(Prop::Selection);
  }
  if (differs) {
    changed(Prop::Text);
    fireChange();
  }
}

namespace {

// A character the user's input drops: C0 and C1 control characters, DEL, and
// the line and paragraph separators.
bool IsControlChar(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The GBK bytes of a text, with those of its leading and trailing blanks
// (what QString::trimmed removes) kept apart, so that the bytes of the
// trimmed text can be followed while characters go in between two parts.
// A character GBK has no code for counts as the '?' it is written as.
struct ByteSpan {
  int bytes = 0;
  bool inner = false;       // holds a character that is not a blank
  int lead = 0, trail = 0;  // blanks before the first such character, after the last

  void add(char32_t c) {
    const int b = std::max(1, store::GbkBytesOf(c));
    bytes += b;
    if (QChar::isSpace(c)) {
      trail += b;
      if (!inner) lead += b;
    } else {
      inner = true;
      trail = 0;
    }
  }
  static ByteSpan of(QStringView t) {
    ByteSpan s;
    for (char32_t c : t.toUcs4()) s.add(c);
    return s;
  }
  // This text followed by `next`.
  ByteSpan then(const ByteSpan& next) const {
    return {bytes + next.bytes, inner || next.inner, inner ? lead : bytes + next.lead,
            next.inner ? next.trail : next.bytes + trail};
  }
  int trimmedBytes() const { return inner ? bytes - lead - trail : 0; }
};

}  // namespace

QString TextBox::takeInput(const QString& t, int caret) {
  // What the edit inserted: t between the part it shares with the old text
  // at the front and the part at the back, neither of them ending inside a
  // surrogate pair.
  const qsizetype oldSize = text_.size(), newSize = t.size();
  qsizetype front = 0;
  while (front < oldSize && front < newSize && text_[front] == t[front]) ++front;
  if (front > 0 && t[front - 1].isHighSurrogate()) --front;
  qsizetype back = 0;
  while (back < oldSize - front && back < newSize - front && text_[oldSize - 1 - back] == t[newSize - 1 - back])
    ++back;
  if (back > 0 && t[newSize - back].isLowSurrogate()) --back;
  const QStringView inserted = QStringView(t).mid(front, newSize - front - back);

  // Room left for the insertion: maxLength counts UTF-16 units, as the cut of
  // text set by code does (a character outside the basic plane takes two);
  // byteWidth counts the text as it is stored, trimmed when it is.
  int unitRoom = maxLength_ > 0 ? int(maxLength_ - front - back) : INT_MAX;
  const ByteSpan head = ByteSpan::of(QStringView(t).left(front));
  const ByteSpan tail = ByteSpan::of(QStringView(t).right(back));
  ByteSpan middle;
  QString taken, refused;
  bool full = false;
  for (char32_t c : inserted.toUcs4()) {
    if (IsControlChar(c) && !(multiLine_ && (c == '\r' || c == '\n'))) continue;
    // A password box takes every character: the password step refuses one
    // its field cannot hold, with its own message, rather than storing a
    // password other than the one typed.
    if (passwordChar_.isNull() && store::GbkBytesOf(c) == 0) {
      const QString ch = QString::fromUcs4(&c, 1);
      if (!refused.contains(ch)) refused += ch;
      continue;
    }
    const int units = c > 0xFFFF ? 2 : 1;
    ByteSpan with = middle;
    with.add(c);
    if (!full && byteWidth_ > 0) {
      const ByteSpan whole = head.then(with).then(tail);
      full = (storedTrimmed_ ? whole.trimmedBytes() : whole.bytes) > byteWidth_;
    }
    if (full || unitRoom < units) {
      full = true;  // the rest of the insertion is left out
      continue;
    }
    taken += QString::fromUcs4(&c, 1);
    unitRoom -= units;
    middle = with;
  }
  const qsizetype removed = inserted.size() - taken.size();
  int at = caret;
  if (caret >= newSize - back) at = int(caret - removed);
  else if (caret > front) at = int(front + taken.size());
  replaceText(t.left(front) + taken + t.right(back), at);
  return refused;
}

void TextBox::setSelStart(int s) {
  s = std::clamp(s, 0, int(text_.size()));
  if (s == selStart_ && selLength_ == 0) return;
  selStart_ = s;
  selLength_ = 0;
  changed(Prop::Selection);
}
void TextBox::setSelLength(int n) {
  n = std::clamp(n, 0, int(text_.size()) - selStart_);
  if (n == selLength_) return;
  selLength_ = n;
  changed(Prop::Selection);
}
void TextBox::setSelText(const QString& t) {
  QString ins = t;
  if (maxLength_ > 0) {
    int room = maxLength_ - (int(text_.size()) - selLength_);
    ins = LeftWhole(ins, room);
  }
  QString next = text_.left(selStart_) + ins + text_.mid(selStart_ + selLength_);
  replaceText(next, selStart_ + int(ins.size()));
}
void TextBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const TextBox&>(other);
  text_ = o.text_;
  maxLength_ = o.maxLength_;
  byteWidth_ = o.byteWidth_;
  storedTrimmed_ = o.storedTrimmed_;
  passwordChar_ = o.passwordChar_;
  locked_ = o.locked_;
  multiLine_ = o.multiLine_;
  border_ = o.border_;
  narrowToFit_ = o.narrowToFit_;
  alignment_ = o.alignment_;
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Parent p, const QString& name) : Control(Kind::ListBox, p, name) {}

QString ListBox::list(int i) const { return i >= 0 && i < items_.size() ? items_[i] : QString(); }

void ListBox::setList(int i, const QString& text) {
  if (i < 0 || i >= items_.size() || items_[i] == text) return;
  items_[i] = text;
  changed(Prop::Items);
}

void ListBox::addItem(const QString& text, int index) {
  if (index < 0 || index >= items_.size()) {
    items_.append(text);
  } else {
    items_.insert(index, text);
    if (listIndex_ >= index) ++listIndex_;
  }
  changed(Prop::Items);
}

void ListBox::removeItem(int i) {
  if (i < 0 || i >= items_.size()) return;
  items_.removeAt(i);
  if (listIndex_ == i) listIndex_ = -1;
  else if (listIndex_ > i) --listIndex_;
  topIndex_ = std::clamp(topIndex_, 0, std::max(0, int(items_.size()) - 1));
  changed(Prop::Items);
}

void ListBox::clear() {
  if (items_.isEmpty() && listIndex_ == -1 && topIndex_ == 0) return;
  items_.clear();
  listIndex_ = -1;
  topIndex_ = 0;
  changed(Prop::Items);
}

void ListBox::selectSilently(int i) {
  if (i < -1 || i >= items_.size() || i == listIndex_) return;
  listIndex_ = i;
  if (i >= 0) {
    int rows = std::max(1, visibleRows());
    if (i < topIndex_) topIndex_ = i;
    else if (i >= topIndex_ + rows) topIndex_ = i - rows + 1;
  }
  changed(Prop::ListIndex);
}

void ListBox::setListIndex(int i) {
  if (i < -1 || i >= items_.size() || i == listIndex_) return;
  selectSilently(i);
  if (i >= 0) fireClick();
}

void ListBox::setTopIndex(int i) {
  i = std::clamp(i, 0, std::max(0, int(items_.size()) - 1));
  if (i == topIndex_) return;
  topIndex_ = i;
  changed(Prop::Items);
}

namespace {
// A list's row: its font's height in pixels and 3 more; a list keeps 4
// pixels beside its whole rows for its border (its frame and the room above
// the first row). A list made for its rows keeps the same room under the
// last row too.
int ListRowHeight(const Font& font) { return std::max(1, int(font.size * 96 / 72 + 0.5) + 3); }
constexpr int kListBorder = 4;
constexpr int kListRoomBelow = 2;
}  // namespace

int ListBox::visibleRows() const {
  return std::max(1, (height() - kListBorder) / ListRowHeight(font()));
}

int ListBox::heightForRows(const Font& font, int rows) {
  return kListBorder + kListRoomBelow + rows * ListRowHeight(font);
}

void ListBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const ListBox&>(other);
  clickOnArrowKeys_ = o.clickOnArrowKeys_;
  textInset_ = o.textInset_;
}

void ListBox::setTextInset(int px) {
  px = std::max(0, px);
  if (px == textInset_) return;
  textInset_ = px;
  changed(Prop::Style);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Parent p, const QString& name) : CaptionedControl(Kind::Frame, p, name) {}

void Frame::copyFrom(const Control& other) {
  CaptionedControl::copyFrom(other);
  border_ = static_cast<const Frame&>(other).border_;
  raised_ = static_cast<const Frame&>(other).raised_;
}

// ---------------------------------------------------------------- buttons and boxes

CommandButton::CommandButton(Parent p, const QString& name) : CaptionedControl(Kind::CommandButton, p, name) {}
CheckBox::CheckBox(Parent p, const QString& name) : CaptionedControl(Kind::CheckBox, p, name) {}
OptionButton::OptionButton(Parent p, const QString& name) : CaptionedControl(Kind::OptionButton, p, name) {}

void CheckBox::setValue(int v) {
  v = std::clamp(v, 0, 2);
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  fireClick();
}
void OptionButton::setValue(bool v) {
  if (!v) {
    if (!value_) return;
    value_ = false;
    changed(Prop::Value);
    return;
  }
  for (Control* c : form().controls()) {
    if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
    auto* o = static_cast<OptionButton*>(c);
    if (o->value_) {
      o->value_ = false;
      o->changed(Prop::Value);
    }
  }
  if (value_) return;
  value_ = true;
  changed(Prop::Value);
  fireClick();
}
// ---------------------------------------------------------------- VScrollBar

VScrollBar::VScrollBar(Parent p, const QString& name) : Control(Kind::VScrollBar, p, name) {}

void VScrollBar::setMin(int v) {
  if (v == min_) return;
  min_ = v;
  changed(Prop::Range);
  setValue(value_);  // keep the value in the new range
}
void VScrollBar::setMax(int v) {
  if (v == max_) return;
  max_ = v;
  changed(Prop::Range);
  setValue(value_);
}
void VScrollBar::setValue(int v) {
  v = std::clamp(v, lowest(), highest());
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  fireChange();
}
void VScrollBar::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const VScrollBar&>(other);
  min_ = o.min_;
  max_ = o.max_;
  value_ = o.value_;
  smallChange_ = o.smallChange_;
  largeChange_ = o.largeChange_;
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Parent p, const QString& name) : Control(Kind::Shape, p, name) {}

void Shape::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const Shape&>(other);
  shape_ = o.shape_;
  transparent_ = o.transparent_;
  filled_ = o.filled_;
  fillColor_ = o.fillColor_;
  borderColor_ = o.borderColor_;
  borderWidth_ = o.borderWidth_;
}

// ---------------------------------------------------------------- Line

Line::Line(Parent p, const QString& name) : Control(Kind::Line, p, name) {}

void Line::setPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Control::move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
  changed(Prop::Geometry);
}
void Line::move(int left, int top, int width, int height) {
  (void)width;
  (void)height;
  int dx = left - this->left(), dy = top - this->top();
  setPoints(x1_ + dx, y1_ + dy, x2_ + dx, y2_ + dy);
}
void Line::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const Line&>(other);
  x1_ = o.x1_;
  y1_ = o.y1_;
  x2_ = o.x2_;
  y2_ = o.y2_;
  borderColor_ = o.borderColor_;
  borderWidth_ = o.borderWidth_;
}

// ---------------------------------------------------------------- MenuItem

MenuItem::MenuItem(Form* f, const QString& name, const QString& caption)
    : CaptionedControl(Kind::Menu, f, name, caption) {}

MenuItem::MenuItem(MenuItem* parent, const QString& name, const QString& caption)
    : CaptionedControl(Kind::Menu, &parent->form(), name, caption), parentItem_(parent) {
  parent->items_.push_back(this);
}

MenuItem::~MenuItem() {
  if (parentItem_) std::erase(parentItem_->items_, this);
  for (MenuItem* c : items_) c->parentItem_ = nullptr;
}

QString MenuItem::plainCaption() const {
  const QString& c = caption();
  QString r;
  for (int i = 0; i < c.size(); ++i) {
    if (c[i] == u'&') {
      if (i + 1 < c.size() && c[i + 1] == u'&') {
        r += u'&';
        ++i;
      }
      continue;
    }
    r += c[i];
  }
  return r;
}

// ---------------------------------------------------------------- arrays

int ControlArrayBase::lbound() const {
  auto v = indices();
  return v.empty() ? 0 : v.front();
}
int ControlArrayBase::ubound() const {
  auto v = indices();
  return v.empty() ? -1 : v.back();
}
void ControlArrayBase::adopt(Control& c, ControlArrayBase* array, int index) {
  c.array_ = array;
  c.index_ = index;
}
void ControlArrayBase::announce(Control& c) { c.form().announceAdded(c); }
void ControlArrayBase::retire(Control& c) {
  if (c.hasFocus()) c.form().focusLost(c);
  c.form().announceRemoved(c);
}

}  // namespace vz::ui
