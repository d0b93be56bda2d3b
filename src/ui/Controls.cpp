#include "ui/Controls.h"

#include "ui/Form.h"

#include <algorithm>

namespace vz::ui {

// ---------------------------------------------------------------- Control

Control::Control(Kind kind, Form* form, Frame* container, const QString& name)
    : kind_(kind), form_(form), container_(container), name_(name) {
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

void Control::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  changed(Prop::Font);
}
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
void Control::setForeColor(Color c) {
  if (c == foreColor_) return;
  foreColor_ = c;
  changed(Prop::Colors);
}
void Control::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed(Prop::Colors);
}
void Control::setToolTip(const QString& t) {
  if (t == toolTip_) return;
  toolTip_ = t;
  changed(Prop::ToolTip);
}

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

void Control::fireClick() {
  if (ended()) return;
  if (array_ && array_->Click) array_->Click(index_);
  else if (Click) Click();
}
void Control::fireDblClick() {
  if (ended()) return;
  if (array_ && array_->DblClick) array_->DblClick(index_);
  else if (DblClick) DblClick();
}
void Control::fireGotFocus() {
  if (ended()) return;
  if (array_ && array_->GotFocus) array_->GotFocus(index_);
  else if (GotFocus) GotFocus();
}
void Control::fireLostFocus() {
  if (ended()) return;
  if (array_ && array_->LostFocus) array_->LostFocus(index_);
  else if (LostFocus) LostFocus();
}
void Control::fireChange() {
  if (ended()) return;
  if (array_ && array_->Change) array_->Change(index_);
  else if (Change) Change();
}
void Control::fireScroll() {
  if (ended()) return;
  if (array_ && array_->Scroll) array_->Scroll(index_);
  else if (Scroll) Scroll();
}
void Control::fireKeyDown(int& keyCode, int shift) {
  if (ended()) return;
  if (array_ && array_->KeyDown) array_->KeyDown(index_, keyCode, shift);
  else if (KeyDown) KeyDown(keyCode, shift);
}
void Control::fireKeyUp(int& keyCode, int shift) {
  if (ended()) return;
  if (array_ && array_->KeyUp) array_->KeyUp(index_, keyCode, shift);
  else if (KeyUp) KeyUp(keyCode, shift);
}
void Control::fireKeyPress(int& keyAscii) {
  if (ended()) return;
  if (array_ && array_->KeyPress) array_->KeyPress(index_, keyAscii);
  else if (KeyPress) KeyPress(keyAscii);
}
void Control::fireMouseDown(int button, int shift, int x, int y) {
  if (ended()) return;
  if (array_ && array_->MouseDown) array_->MouseDown(index_, button, shift, x, y);
  else if (MouseDown) MouseDown(button, shift, x, y);
}
void Control::fireMouseUp(int button, int shift, int x, int y) {
  if (ended()) return;
  if (array_ && array_->MouseUp) array_->MouseUp(index_, button, shift, x, y);
  else if (MouseUp) MouseUp(button, shift, x, y);
}
void Control::fireMouseMove(int button, int shift, int x, int y) {
  if (ended()) return;
  if (array_ && array_->MouseMove) array_->MouseMove(index_, button, shift, x, y);
  else if (MouseMove) MouseMove(button, shift, x, y);
}

// ---------------------------------------------------------------- Label

Label::Label(Form* f, const QString& name) : Control(Kind::Label, f, nullptr, name) {}
Label::Label(Frame* f, const QString& name) : Control(Kind::Label, &f->form(), f, name) {}

void Label::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void Label::setAlignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  changed(Prop::Style);
}
void Label::setTransparent(bool t) {
  if (t == transparent_) return;
  transparent_ = t;
  changed(Prop::Colors);
}
void Label::setBorder(bool b) {
  if (b == border_) return;
  border_ = b;
  changed(Prop::Style);
}
void Label::setWordWrap(bool w) {
  if (w == wordWrap_) return;
  wordWrap_ = w;
  changed(Prop::Style);
}
void Label::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const Label&>(other);
  caption_ = o.caption_;
  alignment_ = o.alignment_;
  transparent_ = o.transparent_;
  border_ = o.border_;
  wordWrap_ = o.wordWrap_;
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form* f, const QString& name) : Control(Kind::TextBox, f, nullptr, name) {}
TextBox::TextBox(Frame* f, const QString& name) : Control(Kind::TextBox, &f->form(), f, name) {}

void TextBox::setText(const QString& t) { replaceText(t, 0); }

void TextBox::replaceText(const QString& t, int caret) {
  QString cut = maxLength_ > 0 && t.size() > maxLength_ ? t.left(maxLength_) : t;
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

void TextBox::setMaxLength(int n) {
  n = std::max(0, n);
  if (n == maxLength_) return;
  maxLength_ = n;
  changed(Prop::Style);
}
void TextBox::setPasswordChar(QChar c) {
  if (c == passwordChar_) return;
  passwordChar_ = c;
  changed(Prop::Style);
}
void TextBox::setLocked(bool l) {
  if (l == locked_) return;
  locked_ = l;
  changed(Prop::Style);
}
void TextBox::setMultiLine(bool m) {
  if (m == multiLine_) return;
  multiLine_ = m;
  changed(Prop::Style);
}
void TextBox::setAlignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  changed(Prop::Style);
}
void TextBox::setBorder(bool b) {
  if (b == border_) return;
  border_ = b;
  changed(Prop::Style);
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
    ins = ins.left(std::max(0, room));
  }
  QString next = text_.left(selStart_) + ins + text_.mid(selStart_ + selLength_);
  replaceText(next, selStart_ + int(ins.size()));
}
void TextBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const TextBox&>(other);
  text_ = o.text_;
  maxLength_ = o.maxLength_;
  passwordChar_ = o.passwordChar_;
  locked_ = o.locked_;
  multiLine_ = o.multiLine_;
  border_ = o.border_;
  alignment_ = o.alignment_;
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Form* f, const QString& name) : Control(Kind::ListBox, f, nullptr, name) {}
ListBox::ListBox(Frame* f, const QString& name) : Control(Kind::ListBox, &f->form(), f, name) {}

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

int ListBox::visibleRows() const {
  int line = int(font().size * 96 / 72 + 0.5) + 3;
  return std::max(1, (height() - 4) / std::max(1, line));
}

void ListBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const ListBox&>(other);
  clickOnArrowKeys_ = o.clickOnArrowKeys_;
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Form* f, const QString& name) : Control(Kind::Frame, f, nullptr, name) {}
Frame::Frame(Frame* f, const QString& name) : Control(Kind::Frame, &f->form(), f, name) {}

void Frame::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void Frame::setBorder(bool b) {
  if (b == border_) return;
  border_ = b;
  changed(Prop::Style);
}
void Frame::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto& o = static_cast<const Frame&>(other);
  caption_ = o.caption_;
  border_ = o.border_;
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form* f, const QString& name)
    : Control(Kind::CommandButton, f, nullptr, name) {}
CommandButton::CommandButton(Frame* f, const QString& name)
    : Control(Kind::CommandButton, &f->form(), f, name) {}

void CommandButton::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void CommandButton::copyFrom(const Control& other) {
  Control::copyFrom(other);
  caption_ = static_cast<const CommandButton&>(other).caption_;
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form* f, const QString& name) : Control(Kind::CheckBox, f, nullptr, name) {}
CheckBox::CheckBox(Frame* f, const QString& name) : Control(Kind::CheckBox, &f->form(), f, name) {}

void CheckBox::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void CheckBox::setValue(int v) {
  v = std::clamp(v, 0, 2);
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  fireClick();
}
void CheckBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  caption_ = static_cast<const CheckBox&>(other).caption_;
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form* f, const QString& name)
    : Control(Kind::OptionButton, f, nullptr, name) {}
OptionButton::OptionButton(Frame* f, const QString& name)
    : Control(Kind::OptionButton, &f->form(), f, name) {}

void OptionButton::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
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
void OptionButton::copyFrom(const Control& other) {
  Control::copyFrom(other);
  caption_ = static_cast<const OptionButton&>(other).caption_;
}

// ---------------------------------------------------------------- VScrollBar

VScrollBar::VScrollBar(Form* f, const QString& name) : Control(Kind::VScrollBar, f, nullptr, name) {}
VScrollBar::VScrollBar(Frame* f, const QString& name)
    : Control(Kind::VScrollBar, &f->form(), f, name) {}

void VScrollBar::clampValue() {
  int v = std::clamp(value_, lowest(), highest());
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  fireChange();
}
void VScrollBar::setMin(int v) {
  if (v == min_) return;
  min_ = v;
  changed(Prop::Range);
  clampValue();
}
void VScrollBar::setMax(int v) {
  if (v == max_) return;
  max_ = v;
  changed(Prop::Range);
  clampValue();
}
void VScrollBar::setValue(int v) {
  v = std::clamp(v, lowest(), highest());
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  fireChange();
}
void VScrollBar::setSmallChange(int v) {
  if (v == smallChange_) return;
  smallChange_ = v;
  changed(Prop::Range);
}
void VScrollBar::setLargeChange(int v) {
  if (v == largeChange_) return;
  largeChange_ = v;
  changed(Prop::Range);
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

Shape::Shape(Form* f, const QString& name) : Control(Kind::Shape, f, nullptr, name) {}
Shape::Shape(Frame* f, const QString& name) : Control(Kind::Shape, &f->form(), f, name) {}

void Shape::setShape(ShapeKind s) {
  if (s == shape_) return;
  shape_ = s;
  changed(Prop::Style);
}
void Shape::setTransparent(bool t) {
  if (t == transparent_) return;
  transparent_ = t;
  changed(Prop::Colors);
}
void Shape::setFilled(bool f) {
  if (f == filled_) return;
  filled_ = f;
  changed(Prop::Colors);
}
void Shape::setFillColor(Color c) {
  if (c == fillColor_) return;
  fillColor_ = c;
  changed(Prop::Colors);
}
void Shape::setBorderColor(Color c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  changed(Prop::Colors);
}
void Shape::setBorderWidth(int w) {
  if (w == borderWidth_) return;
  borderWidth_ = w;
  changed(Prop::Style);
}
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

Line::Line(Form* f, const QString& name) : Control(Kind::Line, f, nullptr, name) {}
Line::Line(Frame* f, const QString& name) : Control(Kind::Line, &f->form(), f, name) {}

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
void Line::setBorderColor(Color c) {
  if (c == borderColor_) return;
  borderColor_ = c;
  changed(Prop::Colors);
}
void Line::setBorderWidth(int w) {
  if (w == borderWidth_) return;
  borderWidth_ = w;
  changed(Prop::Style);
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
    : Control(Kind::Menu, f, nullptr, name), caption_(caption) {}

MenuItem::MenuItem(MenuItem* parent, const QString& name, const QString& caption)
    : Control(Kind::Menu, &parent->form(), nullptr, name), parentItem_(parent), caption_(caption) {
  parent->items_.push_back(this);
}

MenuItem::~MenuItem() {
  if (parentItem_) std::erase(parentItem_->items_, this);
  for (MenuItem* c : items_) c->parentItem_ = nullptr;
}

void MenuItem::setCaption(const QString& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}

QString MenuItem::plainCaption() const {
  QString r;
  for (int i = 0; i < caption_.size(); ++i) {
    if (caption_[i] == u'&') {
      if (i + 1 < caption_.size() && caption_[i + 1] == u'&') {
        r += u'&';
        ++i;
      }
      continue;
    }
    r += caption_[i];
  }
  return r;
}

void MenuItem::setChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  changed(Prop::Checked);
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
