/*
 * Qt widgets and styles that paint the model's shapes, lines and frames, size and tint list rows,
 * outline a focused list, set a password box's mask character and hold a form in a fixed-size
 * window. The shape, line and frame widgets keep a reference to their model object and read it on
 * every paint, so that object must outlive the widget, and each repaint uses its current values.
 * Every FrameWidget shares one FrameStyle, made at the first construction and parented to the
 * application. FormWindow passes its close box to the onClose callback unless allowClose is set.
 */
#include "ui/qt/QtWidgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

namespace vz::ui::qt {

// The colour is built from the three channels only, so it is always fully opaque.
QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// ------------------------------------------------------------------ shapes

ShapeWidget::ShapeWidget(const Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  // Clicks pass through to whatever lies beneath, and the shape never takes keyboard focus.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Only curved shapes are antialiased; axis-aligned rectangles and squares stay pixel-sharp.
  p.setRenderHint(QPainter::Antialiasing, shape_.shape() != ShapeKind::Rectangle && shape_.shape() != ShapeKind::Square);
  const int bw = shape_.borderWidth();
  QRectF r = QRectF(rect());
  const ShapeKind k = shape_.shape();
  // Square, circle and rounded square use the largest centred square, e.g. a 100x60 widget gives a
  // 60x60 square from x=20 to x=80.
  if (k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare) {
    const qreal side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  // Keep the pen inside the widget.
  const qreal inset = bw / 2.0;
  // A pen straddles its path, so the path is inset by half the border: bw 4 on a 60x60 square puts
  // the path at 2..58, and the 4-pixel stroke ends exactly at the widget's edge.
  QRectF inner = r.adjusted(inset, inset, -inset, -inset);
  // A border wider than the widget would leave an empty or negative rectangle; it is kept at least
  // one pixel so there is still an outline to stroke.
  if (bw > 0 && inner.width() < 1) inner.setWidth(1);
  if (bw > 0 && inner.height() < 1) inner.setHeight(1);

  QPainterPath path;
  switch (k) {
    case ShapeKind::Oval:
    case ShapeKind::Circle: path.addEllipse(inner); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
      // The corner radius is a sixth of the shorter side, e.g. 12 for a 72x90 rounded rectangle.
      const qreal radius = std::min(inner.width(), inner.height()) / 6.0;
      path.addRoundedRect(inner, radius, radius);
      break;
    }
    // Rectangle, square and any other kind get a plain rectangle.
    default: path.addRect(inner); break;
  }
  // The back colour goes first and the fill over it, so a filled shape shows its fill colour; the
  // border is stroked last, over both.
  if (!shape_.transparent()) p.fillPath(path, ToQColor(shape_.backColor()));
  if (shape_.filled()) p.fillPath(path, ToQColor(shape_.fillColor()));
  if (bw > 0) {
    QPen pen(ToQColor(shape_.borderColor()));
    pen.setWidth(bw);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
}

// ------------------------------------------------------------------- lines

LineWidget::LineWidget(const Line& line, QWidget* parent) : QWidget(parent), line_(line) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

// The two end points' bounding box, grown on every side by the pen width (at least 1):
// (10,20)-(40,20) with width 3 gives corners (7,17) and (43,23).
QRect LineWidget::Geometry(const Line& line) {
  const int w = std::max(1, line.borderWidth());
  const int l = std::min(line.x1(), line.x2()), r = std::max(line.x1(), line.x2());
  const int t = std::min(line.y1(), line.y2()), b = std::max(line.y1(), line.y2());
  return QRect(QPoint(l - w, t - w), QPoint(r + w, b + w));
}

void LineWidget::paintEvent(QPaintEvent*) {
  const int w = line_.borderWidth();
  // A zero or negative border width draws nothing.
  if (w <= 0) return;
  QPainter p(this);
  // The end points are moved into widget coordinates from the same origin Geometry returns, so the
  // widget must sit at that rectangle for the line to land on the model's points.
  const QPoint origin = Geometry(line_).topLeft();
  const QPoint a = QPoint(line_.x1(), line_.y1()) - origin;
  const QPoint b = QPoint(line_.x2(), line_.y2()) - origin;
  // Horizontal and vertical lines stay unsmoothed; slanted ones are antialiased.
  const bool straight = a.x() == b.x() || a.y() == b.y();
  p.setRenderHint(QPainter::Antialiasing, !straight);
  QPen pen(ToQColor(line_.borderColor()));
  pen.setWidth(w);
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  if (straight && w == 1) {
    // Pixel-exact, like the original toolkit: both end points are drawn.
    p.drawLine(a, b);
  } else {
    // The other lines run through pixel centres, so a smoothed or wider stroke is centred on the
    // model's pixels and not on their corners.
    p.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
  }
}

// ------------------------------------------------------------------ frames

FrameWidget::FrameWidget(const Frame& frame, QWidget* parent) : QGroupBox(parent), frame_(frame) {
  setFocusPolicy(Qt::NoFocus);
  setFlat(false);
  // One style for every frame, made with the application and ended with it.
  static QPointer<FrameStyle> style;
  // QPointer becomes null if the style is deleted, so a later frame would make a new one.
  if (!style) {
    style = new FrameStyle;
    style->setParent(qApp);
  }
  setStyle(style);
}

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  // Every primitive except the group box's frame goes to the base style. The frame gets only a
  // one-pixel line in kBorderLine, with no fill.
  if (element != PE_FrameGroupBox) return QProxyStyle::drawPrimitive(element, option, painter, widget);
  painter->save();
  painter->setPen(QColor(FrameWidget::kBorderLine));
  painter->setBrush(Qt::NoBrush);
  // The rectangle loses one pixel on the right and bottom because drawRect with a one-pixel pen
  // covers one pixel past its width and height.
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

void FrameWidget::paintEvent(QPaintEvent* e) {
  // Raised comes before border: a frame that is both gets the outline and no group-box caption.
  if (frame_.raised()) {
    // A raised panel: its back colour (filled by autoFillBackground) inside
    // a one-pixel outline; the shadow is the widget's drop-shadow effect.
    QPainter p(this);
    p.setPen(QColor(kRaisedOutline));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    return;
  }
  if (frame_.border()) {
    QGroupBox::paintEvent(e);
    return;
  }
  // No border: the back colour only (filled by autoFillBackground), and the
  // caption is not drawn, as the original does for a borderless frame.
}

// Can be called any number of times: a raised frame keeps its one shadow, and
// setGraphicsEffect(nullptr) removes and deletes the shadow once the frame is no longer raised.
void FrameWidget::showRaised() {
  if (!frame_.raised()) {
    setGraphicsEffect(nullptr);
    return;
  }
  if (graphicsEffect()) return;
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setBlurRadius(18);
  shadow->setOffset(3, 4);
  shadow->setColor(QColor(20, 40, 70, 110));
  setGraphicsEffect(shadow);
}

// ------------------------------------------------------------------- lists

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The width comes from the base delegate, but every row's height is forced to rowHeight_.
  QSize s = QStyledItemDelegate::sizeHint(option, index);
  s.setHeight(rowHeight_);
  return s;
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  // With no inset the base delegate paints the row unchanged.
  if (textInset_ == 0) return QStyledItemDelegate::paint(painter, option, index);
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The row's tint across its whole width, then the text moved in.
  QStyleOptionViewItem row = item;
  row.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
  // The second pass repaints the item, text included, in a rectangle whose left edge is moved
  // right by textInset_, so the text starts that many pixels further in.
  item.rect.adjust(textInset_, 0, 0, 0);
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
}

void ListRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Both paint paths reach this override (the base delegate's paint calls it too), so no row ever
  // carries the focus state.
  option->state &= ~QStyle::State_HasFocus;
}

// ------------------------------------------------------------ focused lists

bool ListWidget::event(QEvent* e) {
  const bool done = QListWidget::event(e);  // the frame, on a paint of the list itself
  // The frame is drawn over the base paint only while the list has focus: a 2-pixel pen on a
  // rectangle inset by one, so the stroke fills exactly the outermost two pixels.
  if (e->type() == QEvent::Paint && hasFocus()) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
  return done;
}

void ListWidget::focusInEvent(QFocusEvent* e) {
  // Repainting on each focus change makes the highlight frame appear and disappear at once.
  QListWidget::focusInEvent(e);
  update();
}

void ListWidget::focusOutEvent(QFocusEvent* e) {
  QListWidget::focusOutEvent(e);
  update();
}

// --------------------------------------------------------------- passwords

int PasswordStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
  // The mask character replaces Qt's default, and a delay of 0 masks each character as it is
  // typed, with no brief display of it.
  if (hint == QStyle::SH_LineEdit_PasswordCharacter) return ch_.unicode();
  if (hint == QStyle::SH_LineEdit_PasswordMaskDelay) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// ------------------------------------------------------------------ window

FormWindow::FormWindow(Form& form) : form_(form), surface_(new QWidget(this)) {
  setCentralWidget(surface_);
  surface_->setAutoFillBackground(true);
  // The surface receives mouse moves even when no button is held.
  surface_->setMouseTracking(true);
  surface_->setFocusPolicy(Qt::NoFocus);
  // SetFixedSize gives the window its layout's size hint and stops the user from resizing it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Closing never deletes the window, so it can be shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // A form has a fixed size: its title bar offers minimise and close only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The close goes through only when allowClose is set; otherwise it is ignored and onClose, if
  // set, decides what happens.
  if (allowClose) {
    e->accept();
    return;
  }
  e->ignore();
  if (onClose) onClose();
}

}  // namespace vz::ui::qt
