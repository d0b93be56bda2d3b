#pragma once
// The widgets the Qt front end draws the model's controls with, where a plain
// Qt widget does not do: shapes, lines, frames without a border, the form's
// surface and window, and the row height of lists.

#include "ui/Controls.h"

#include <QGroupBox>
#include <QListWidget>
#include <QMainWindow>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

namespace vz::ui::qt {

QColor ToQColor(Color c);

// A shape: rectangle, square, oval, circle, rounded rectangle or square, with
// its back colour, fill and border as the model holds them.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(const Shape& shape, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Shape& shape_;
};

// A line between two points; the widget covers the points' bounding box plus
// the pen's width on every side (see LineGeometry).
class LineWidget : public QWidget {
 public:
  LineWidget(const Line& line, QWidget* parent);
  // The widget's rectangle in its container for the model's line.
  static QRect Geometry(const Line& line);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Line& line_;
};

// A frame: a group box with its caption, or a plain area when it has no border.
// A bordered frame is drawn as a plain line round its back colour: the
// style's own group box shades its inside a little darker, which would
// put a second face colour on every window whose page has a border.
class FrameWidget : public QGroupBox {
 public:
  FrameWidget(const Frame& frame, QWidget* parent);
  // Sets or drops the drop shadow as the frame is raised or not.
  void showRaised();
  // The outline of a raised frame (the shared look's panel outline).
  static constexpr QRgb kRaisedOutline = qRgb(150, 162, 180);
  // The line round a bordered frame.
  static constexpr QRgb kBorderLine = qRgb(216, 218, 222);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Frame& frame_;
};

// A list whose first row keeps a little room from the top border, as a
// box's text keeps from its border (the model counts this room among the
// few pixels it leaves beside the whole rows), whose last row keeps the
// room the list's height leaves under it, up to as much: the rows stop
// there, so no sliver of a row scrolled out of sight shows in it; and
// that shows when it has the focus: its frame drawn in the highlight
// colour (its rows draw no focus of their own, and a list with nothing
// selected would show none), leaving the rows as they are.
class ListWidget : public QListWidget {
 public:
  static constexpr int kLeading = 2;
  explicit ListWidget(QWidget* parent) : QListWidget(parent) { setViewportMargins(0, kLeading, 0, 0); }
  void setRoomBelow(int px) { setViewportMargins(0, kLeading, 0, px); }

 protected:
  bool event(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// The row height of a list as the model counts its visible rows.
class ListRowDelegate : public QStyledItemDelegate {
 public:
  ListRowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}
  void setRowHeight(int h) { rowHeight_ = h; }
  void setTextInset(int px) { textInset_ = px; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  // A row looks picked only when it is selected: the current row of a list
  // with nothing selected (a text read as a page) gets no focus tint.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  int rowHeight_;
  int textInset_ = 0;
};

// The style of a bordered frame: the group box's line without its shading.
class FrameStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// The character a password box shows for each typed character.
class PasswordStyle : public QProxyStyle {
 public:
  explicit PasswordStyle(QChar ch) : ch_(ch) {}
  void setChar(QChar ch) { ch_ = ch; }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

 private:
  QChar ch_;
};

// The top-level window of a form. Its title-bar close box asks the model
// (onClose decides; the window never closes by itself).
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form& form);
  Form& form() const { return form_; }
  QWidget* surface() const { return surface_; }
  std::function<void()> onClose;
  bool allowClose = false;  // set when the program ends
  bool placed = false;      // positioned once, at its first showing

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Form& form_;
  QWidget* surface_;
};

}  // namespace vz::ui::qt
