#pragma once
// The controls of the window model. A control is a plain object that holds
// its state (text, caption, visibility, colours, list items ...) and the event
// procedures the window binds to it; it knows nothing of any toolkit.
//
// A window declares its controls as members, named as the system names them,
// with the window (or a frame of it) as parent:
//
//     ui::TextBox mm3{this, "mm3"};             // on the form
//     ui::Frame fm1{this, "fm1"};
//     ui::TextBox wb1{&fm1, "wb1"};             // inside frame fm1
//     ui::ControlArray<ui::TextBox> wb6{&fm1, "wb6", 1, 5};   // wb6(1) .. wb6(5)
//
// Declaration order is registration order: it is the default tab order and
// the stacking order (a later sibling lies above an earlier one, so declare a
// backing shape before the label drawn on it).
//
// Event procedures are std::function members named as the events are
// (Click, DblClick, KeyDown, KeyPress, KeyUp, GotFocus, LostFocus, Change,
// Scroll, MouseDown, MouseUp, MouseMove); a window binds its member
// functions with Form::on (see Form.h). The elements of a control array
// raise the array's events, with the element's index as the first argument.
//
// Setting properties from code follows the original toolkit: setText raises
// Change, setListIndex raises Click (never for -1), a check box's or option
// button's setValue raises Click, a scroll bar's setValue/setMin/setMax raise
// Change when the value moves. Disabling or hiding the focused control moves
// the focus on in the window's tab order.

#include "ui/Style.h"
#include "ui/Types.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vz::ui {

class Form;
class Frame;
class MenuItem;
class ControlArrayBase;

// Where a control lies: on the form (`this` in a window's member list) or in
// a frame of it (`&fm1`). Every control kind takes one as its first argument.
class Parent {
 public:
  Parent(Form* form) : form_(form) {}  // NOLINT: implicit on purpose
  Parent(Frame* frame);                 // NOLINT
  Form* form() const { return form_; }
  Frame* frame() const { return frame_; }

 private:
  Form* form_;
  Frame* frame_ = nullptr;
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Kind kind() const { return kind_; }
  const QString& name() const { return name_; }  // "wb6" for every element of array wb6
  int index() const { return index_; }           // index in its array; -1 for a single control
  bool inArray() const { return array_ != nullptr; }
  ControlArrayBase* array() const { return array_; }
  QString path() const;                          // "wb6(2)", or "mm3"
  Form& form() const { return *form_; }

  // The frame that holds the control; nullptr when it lies on the form itself.
  Frame* container() const { return container_; }
  void setContainer(Frame* frame);

  // Geometry in pixels, relative to the container's client area.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  virtual void move(int left, int top, int width, int height);
  void move(int left, int top) { move(left, top, width_, height_); }
  void setLeft(int v) { move(v, top_, width_, height_); }
  void setTop(int v) { move(left_, v, width_, height_); }
  void setWidth(int v) { move(left_, top_, v, height_); }
  void setHeight(int v) { move(left_, top_, width_, v); }

  // Own flags. shown(): the control and every frame around it are visible
  // (the form's own visibility aside); usable(): shown, and it and every
  // frame around it enabled.
  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  bool shown() const;
  bool usable() const;

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontName(const QString& n);
  void setFontSize(double pt);
  void setFontBold(bool b);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  const QString& toolTip() const { return toolTip_; }
  void setToolTip(const QString& t);

  // Focus. takesFocus(): the kind of control can hold the focus (text box,
  // button, list, check box, option button, scroll bar). canFocus(): it can
  // take it now (usable, tab stop aside, on a visible form). SetFocus() moves
  // the focus here (LostFocus of the old control, then GotFocus); asked
  // while the focus is moving, it is carried out after the current move. On a
  // control that cannot take the focus it does nothing.
  bool takesFocus() const;
  bool canFocus() const;
  bool hasFocus() const;
  void SetFocus();
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool v) { tabStop_ = v; }

  // The text a user sees: a text box's text, the caption of a label, button,
  // frame, check box, option button or menu item, a list's selected item, a
  // scroll bar's value in decimal; empty for shapes and lines.
  virtual QString displayText() const { return {}; }
  virtual bool hasDisplayText() const { return false; }

  // Event procedures (bound by the window; see Form::on).
  Event<> Click, DblClick, GotFocus, LostFocus, Change, Scroll;
  Event<int&, int> KeyDown, KeyUp;  // key code (by reference; 0 cancels the key's own action), shift
  Event<int&> KeyPress;             // character code (by reference; 0 drops the character)
  Event<int, int, int, int> MouseDown, MouseUp, MouseMove;  // button, shift, x, y (pixels in the control)

  // Raise an event procedure: the array's when the control is an element of
  // a bound array event, else the control's own; nothing before the form
  // starts loading (properties set in a window's constructor raise no event)
  // and nothing once the program has ended. Used by the model and by the user-input layer (UserInput.h).
  void fireClick();
  void fireDblClick();
  void fireGotFocus();
  void fireLostFocus();
  void fireChange();
  void fireScroll();
  void fireKeyDown(int& keyCode, int shift);
  void fireKeyUp(int& keyCode, int shift);
  void fireKeyPress(int& keyAscii);
  void fireMouseDown(int button, int shift, int x, int y);
  void fireMouseUp(int button, int shift, int x, int y);
  void fireMouseMove(int button, int shift, int x, int y);

 protected:
  Control(Kind kind, Parent parent, const QString& name);
  void changed(Prop p);  // notify the form's observers and bump its revision
  // Set a property: when the value differs, take it and notify `p`.
  template <class T>
  void assign(T& field, const T& value, Prop p) {
    if (field == value) return;
    field = value;
    changed(p);
  }

  // Copy the appearance of another control of the same kind (for Load of a
  // control-array element).
  virtual void copyFrom(const Control& other);

 private:
  friend class Form;
  friend class ControlArrayBase;
  bool ended() const;
  template <class Own, class InArray, class... A>
  void raise(Own& own, InArray ControlArrayBase::*inArray, A&... a);

  Kind kind_;
  Form* form_;
  Frame* container_;
  QString name_;
  int index_ = -1;
  ControlArrayBase* array_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 80, height_ = 20;
  bool visible_ = true, enabled_ = true, tabStop_ = true;
  Font font_;
  Color foreColor_ = Colors::WindowText;
  Color backColor_ = Colors::ButtonFace;
  QString toolTip_;
};

// A control with a caption: label, frame, button, check box, option button,
// menu item. Its caption is the text it shows.
class CaptionedControl : public Control {
 public:
  const QString& caption() const { return caption_; }
  void setCaption(const QString& c) { assign(caption_, c, Prop::Caption); }
  QString displayText() const override { return caption_; }
  bool hasDisplayText() const override { return true; }

 protected:
  CaptionedControl(Kind kind, Parent parent, const QString& name, const QString& caption = {})
      : Control(kind, parent, name), caption_(caption) {}
  void copyFrom(const Control& other) override;

 private:
  QString caption_;
};

class Label : public CaptionedControl {
 public:
  Label(Parent p, const QString& name);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { assign(alignment_, a, Prop::Style); }
  bool transparent() const { return transparent_; }  // back style: transparent (true) or opaque
  void setTransparent(bool t) { assign(transparent_, t, Prop::Colors); }
  bool border() const { return border_; }            // a fixed single border
  void setBorder(bool b) { assign(border_, b, Prop::Style); }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w) { assign(wordWrap_, w, Prop::Style); }
  GridPart gridPart() const { return gridPart_; }
  void setGridPart(GridPart g) { assign(gridPart_, g, Prop::Style); }
  // A one-line caption wider than the label shows narrowed, down to half its
  // width, rather than cut at the label's edge (an amount in a cell or on a
  // total line, whose leading digits would go).
  bool narrowToFit() const { return narrowToFit_; }
  void setNarrowToFit(bool n) { assign(narrowToFit_, n, Prop::Style); }

 protected:
  void copyFrom(const Control& other) override;

 private:
  Alignment alignment_ = Alignment::Left;
  bool transparent_ = false, border_ = false, wordWrap_ = false, narrowToFit_ = false;
  GridPart gridPart_ = GridPart::None;
};

class TextBox : public Control {
 public:
  TextBox(Parent p, const QString& name);
  const QString& text() const { return text_; }
  // Cut to maxLength (never inside a character); raises Change when the
  // text differs. The caret goes to the start, with no selection.
  void setText(const QString& t);
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int n) { assign(maxLength_, std::max(0, n), Prop::Style); }
  QChar passwordChar() const { return passwordChar_; }  // null: text shown as it is
  void setPasswordChar(QChar c) { assign(passwordChar_, c, Prop::Style); }
  bool locked() const { return locked_; }  // read-only for the user
  void setLocked(bool l) { assign(locked_, l, Prop::Style); }
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool m) { assign(multiLine_, m, Prop::Style); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { assign(alignment_, a, Prop::Style); }
  bool border() const { return border_; }
  void setBorder(bool b) { assign(border_, b, Prop::Style); }
  // A text wider than the box shows narrowed, down to half its width, rather
  // than cut at the box's edge (a front end narrows the font to fit).
  bool narrowToFit() const { return narrowToFit_; }
  void setNarrowToFit(bool n) { assign(narrowToFit_, n, Prop::Style); }

  // Caret and selection, in characters.
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelStart(int s);
  void setSelLength(int n);
  QString selText() const { return text_.mid(selStart_, selLength_); }
  // Replace the selection by t (cut so the text keeps within maxLength);
  // the caret goes after the inserted text; Change when the text differs.
  void setSelText(const QString& t);
  // Text set as it is (cut to maxLength) with the caret at `caret`; Change
  // when it differs.
  void replaceText(const QString& t, int caret);

  // The width in bytes of the field the box's text is stored in (0: none
  // given). The user's input is kept within it as the text is stored (GBK: a
  // Chinese character takes 2 bytes), as it is kept within maxLength.
  int byteWidth() const { return byteWidth_; }
  void setByteWidth(int n) { byteWidth_ = std::max(0, n); }
  // The text is stored without its leading and trailing blanks (as
  // QString::trimmed leaves it): byteWidth then counts the text so, and a
  // blank at either end takes no room of the field.
  bool storedTrimmed() const { return storedTrimmed_; }
  void setStoredTrimmed(bool t) { storedTrimmed_ = t; }
  // The user's input, typed, pasted, dropped or from an input method: `t` is
  // the box's text as the user's editing left it, with the caret at `caret`.
  // Of what the edit inserted the box takes only what can be stored: control
  // characters are dropped (a line break too, but in a multi-line box), a
  // character with no GBK code is not taken, and the text is kept within
  // maxLength UTF-16 units (as setText cuts it: a character outside the
  // basic plane takes two) and byteWidth bytes by leaving out the end of the
  // insertion, never half a character. Change when the text differs. Returns
  // the characters not taken for want of a GBK code, each once (empty: none).
  // A password box takes those too (the password step refuses them).
  QString takeInput(const QString& t, int caret);

  QString displayText() const override { return text_; }
  bool hasDisplayText() const override { return true; }

 protected:
  void copyFrom(const Control& other) override;

 private:
  QString text_;
  int maxLength_ = 0, byteWidth_ = 0;
  bool storedTrimmed_ = false;
  QChar passwordChar_;
  bool locked_ = false, multiLine_ = false, border_ = true, narrowToFit_ = false;
  Alignment alignment_ = Alignment::Left;
  int selStart_ = 0, selLength_ = 0;
};

class ListBox : public Control {
 public:
  ListBox(Parent p, const QString& name);
  int listCount() const { return int(items_.size()); }
  QString list(int i) const;  // "" outside the list
  void setList(int i, const QString& text);
  const QStringList& items() const { return items_; }
  // Adding, removing and clearing raise nothing. The selection stays on its
  // item (its index moves); removing the selected item leaves none (-1).
  void addItem(const QString& text, int index = -1);  // -1: at the end
  void removeItem(int i);
  void clear();
  int listIndex() const { return listIndex_; }
  // Raises Click when the index changes to a value of 0 or more; an index
  // outside the list is ignored.
  void setListIndex(int i);
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i);
  // Rows that fit in the box (for page keys and the top index): its height
  // over the line height of its font. A front end shows these whole rows
  // only, as the original's lists do.
  int visibleRows() const;
  // The height of a list that shows `rows` whole rows in `font`, with as
  // much room under the last row as above the first.
  static int heightForRows(const Font& font, int rows);
  // When false, Up/Down/PageUp/PageDown/Home/End move the selection without
  // raising Click: the list picks on a click (or on Enter, in the window's
  // own KeyDown procedure) only.
  bool clickOnArrowKeys() const { return clickOnArrowKeys_; }
  void setClickOnArrowKeys(bool v) { clickOnArrowKeys_ = v; }
  // Pixels the items' text keeps from the box's left edge beyond the front
  // end's own margin (a selected row stays tinted over its whole width).
  // Every list keeps the house inset of a grid's cell unless told otherwise.
  int textInset() const { return textInset_; }
  void setTextInset(int px);
  QString displayText() const override { return list(listIndex_); }
  bool hasDisplayText() const override { return true; }

  // Set the index without raising Click (the user-input layer, which raises
  // Click itself).
  void selectSilently(int i);

 protected:
  void copyFrom(const Control& other) override;

 private:
  QStringList items_;
  int listIndex_ = -1, topIndex_ = 0;
  bool clickOnArrowKeys_ = true;
  int textInset_ = style::CellInset;
};

class Frame : public CaptionedControl {
 public:
  Frame(Parent p, const QString& name);
  bool border() const { return border_; }
  void setBorder(bool b) { assign(border_, b, Prop::Style); }
  // A raised frame stands above what lies under it: the front end draws it
  // with an outline and a drop shadow (a panel opened over a window's face).
  bool raised() const { return raised_; }
  void setRaised(bool r) { assign(raised_, r, Prop::Style); }

 protected:
  void copyFrom(const Control& other) override;

 private:
  bool border_ = true;
  bool raised_ = false;
};

class CommandButton : public CaptionedControl {
 public:
  CommandButton(Parent p, const QString& name);
};

class CheckBox : public CaptionedControl {
 public:
  CheckBox(Parent p, const QString& name);
  int value() const { return value_; }  // 0 clear, 1 ticked, 2 greyed
  void setValue(int v);                  // Click when the value changes

 private:
  int value_ = 0;
};

class OptionButton : public CaptionedControl {
 public:
  OptionButton(Parent p, const QString& name);
  bool value() const { return value_; }
  // true: the other option buttons of the same container are cleared
  // (raising nothing) and Click runs when this one was clear.
  void setValue(bool v);

 private:
  bool value_ = false;
};

class VScrollBar : public Control {
 public:
  VScrollBar(Parent p, const QString& name);
  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  // A minimum above the maximum is allowed and reverses the bar (its top
  // end is the minimum either way). The value is kept between the two; a
  // new minimum or maximum that moves it raises Change.
  void setMin(int v);
  void setMax(int v);
  void setValue(int v);  // clamped; Change when it differs
  void setSmallChange(int v) { assign(smallChange_, v, Prop::Range); }
  void setLargeChange(int v) { assign(largeChange_, v, Prop::Range); }
  int lowest() const { return min_ < max_ ? min_ : max_; }
  int highest() const { return min_ < max_ ? max_ : min_; }
  QString displayText() const override { return QString::number(value_); }
  bool hasDisplayText() const override { return true; }

 protected:
  void copyFrom(const Control& other) override;

 private:
  int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

class Shape : public Control {
 public:
  Shape(Parent p, const QString& name);
  ShapeKind shape() const { return shape_; }
  void setShape(ShapeKind s) { assign(shape_, s, Prop::Style); }
  // Back colour (Control::backColor) fills the shape when not transparent;
  // the fill colour is drawn over it when filled.
  bool transparent() const { return transparent_; }  // default true
  void setTransparent(bool t) { assign(transparent_, t, Prop::Colors); }
  bool filled() const { return filled_; }            // default false
  void setFilled(bool f) { assign(filled_, f, Prop::Colors); }
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color c) { assign(fillColor_, c, Prop::Colors); }
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color c) { assign(borderColor_, c, Prop::Colors); }
  int borderWidth() const { return borderWidth_; }  // 0: no border
  void setBorderWidth(int w) { assign(borderWidth_, w, Prop::Style); }

 protected:
  void copyFrom(const Control& other) override;

 private:
  ShapeKind shape_ = ShapeKind::Rectangle;
  bool transparent_ = true, filled_ = false;
  Color fillColor_ = Colors::Black, borderColor_ = Colors::Black;
  int borderWidth_ = 1;
};

class Line : public Control {
 public:
  Line(Parent p, const QString& name);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  // End points relative to the container; the geometry becomes their
  // bounding box.
  void setPoints(int x1, int y1, int x2, int y2);
  void move(int left, int top, int width, int height) override;
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color c) { assign(borderColor_, c, Prop::Colors); }
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w) { assign(borderWidth_, w, Prop::Style); }

 protected:
  void copyFrom(const Control& other) override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Color borderColor_ = Colors::Black;
  int borderWidth_ = 1;
};

// An item of a window's menu bar (parent: the form) or of a submenu (parent:
// another item). A caption of "-" is a separator. Picking an item raises
// Click of every item on the way (the bar's item first), as the original does.
class MenuItem : public CaptionedControl {
 public:
  MenuItem(Form* f, const QString& name, const QString& caption = {});
  MenuItem(MenuItem* parent, const QString& name, const QString& caption = {});
  ~MenuItem() override;
  MenuItem* parentItem() const { return parentItem_; }
  const std::vector<MenuItem*>& items() const { return items_; }
  // The caption without its '&' accelerator marks.
  QString plainCaption() const;
  bool checked() const { return checked_; }
  void setChecked(bool c) { assign(checked_, c, Prop::Checked); }
  bool isSeparator() const { return caption() == QLatin1String("-"); }

 private:
  MenuItem* parentItem_ = nullptr;
  std::vector<MenuItem*> items_;
  bool checked_ = false;
};

// The shared part of a control array: its name, its events (with the
// element's index first) and access to the elements by index.
class ControlArrayBase {
 public:
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;
  virtual ~ControlArrayBase() = default;

  const QString& name() const { return name_; }
  Form& form() const { return *form_; }
  virtual Control* element(int index) const = 0;  // nullptr when there is none
  virtual std::vector<int> indices() const = 0;   // ascending
  int count() const { return int(indices().size()); }
  int lbound() const;
  int ubound() const;

  Event<int> Click, DblClick, GotFocus, LostFocus, Change, Scroll;
  Event<int, int&, int> KeyDown, KeyUp;
  Event<int, int&> KeyPress;
  Event<int, int, int, int, int> MouseDown, MouseUp, MouseMove;

 protected:
  ControlArrayBase(Form* form, const QString& name) : form_(form), name_(name) {}
  static void adopt(Control& c, ControlArrayBase* array, int index);
  static void copyAppearance(Control& to, const Control& from) { to.copyFrom(from); }
  static void announce(Control& c);  // a loaded element: tell the observers
  static void retire(Control& c);    // an element about to be unloaded

 private:
  Form* form_;
  QString name_;
};

// A control array: wb6(1) .. wb6(5). Elements are created by the constructor
// (indices first .. last) or later by load(i), which copies the appearance of
// the lowest element and leaves the new one hidden, as the original's Load
// does.
template <class T>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(Parent p, const QString& name, int first, int last) : ControlArrayBase(p.form(), name), parent_(p) {
    for (int i = first; i <= last; ++i) create(i);
  }

  // The element with this index; throws std::out_of_range when there is none.
  T& operator()(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end())
      throw std::out_of_range("no element " + std::to_string(index) + " in control array " +
                              name().toStdString());
    return *it->second;
  }
  T* find(int index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.get();
  }
  Control* element(int index) const override { return find(index); }
  std::vector<int> indices() const override {
    std::vector<int> r;
    for (auto& [i, e] : elements_) r.push_back(i);
    return r;
  }

  T& load(int index) {
    if (find(index)) throw std::logic_error("control array element already loaded");
    T& e = create(index);
    if (!elements_.empty() && elements_.begin()->second.get() != &e)
      copyAppearance(e, *elements_.begin()->second);
    e.setVisible(false);
    announce(e);
    return e;
  }
  void unload(int index) {
    if (T* e = find(index)) {
      retire(*e);
      elements_.erase(index);
    }
  }

  // Iteration over the elements in index order.
  template <class F>
  void forEach(F&& f) const {
    for (auto& [i, e] : elements_) f(*e);
  }

 private:
  T& create(int index) {
    auto e = std::make_unique<T>(parent_, name());
    adopt(*e, this, index);
    T& r = *e;
    elements_[index] = std::move(e);
    return r;
  }
  Parent parent_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace vz::ui
