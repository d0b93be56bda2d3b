#pragma once
// The pieces both query windows (qvz5, qvz9) lay out their tables with: a
// column, the cells of the rows and the bold heads over them.

#include "ui/Controls.h"
#include "ui/StyledParts.h"

#include <QString>

namespace vz::ledger::query_layout {

constexpr int kFormWidth = 1000;
constexpr int kFormHeight = 700;
constexpr int kRowHeight = 22;
inline const ui::Font kCellFont{QStringLiteral("等宽"), 10};
inline const ui::Font kTitleFont{QStringLiteral("宋体"), 14.25, true};

// A column of a table: left and width in pixels.
struct Col {
  int left, width;
};

// The columns from `first` to `last` as one, for a head over both.
constexpr Col Span(Col first, Col last) { return {first.left, last.left + last.width - first.left}; }

// A cell of a table row in column `c`: text left, amounts right. An amount
// wider than its cell (a sum past ten thousand billion, a balance with its
// side mark) shows narrowed, whole.
inline void PlaceCell(ui::Label& l, Col c, int top, ui::Alignment align = ui::Alignment::Left) {
  ui::style::PlaceGridCell(l, c.left, top, c.width, kRowHeight - 2, align, kCellFont);
  l.setTransparent(true);
  l.setNarrowToFit(align == ui::Alignment::Right);
}

// The frame of a table: the outline from the head band's top to the totals
// band's foot, both bands across its whole width, and the scroll bar inside
// it at its right edge beside the rows.
inline void PlaceTableFrame(ui::Shape& outline, ui::Shape& headBand, ui::Shape& totalBand, ui::VScrollBar& bar,
                            int left, int width, int rowsTop, int rowsBottom) {
  constexpr int kBarWidth = 18;
  const int top = headBand.top();
  ui::style::PlaceGridOutline(outline, left, top, width, totalBand.top() + totalBand.height() - top);
  headBand.move(left, top, width, headBand.height());
  totalBand.move(left, totalBand.top(), width, totalBand.height());
  bar.move(left + width - kBarWidth - 2, rowsTop, kBarWidth, rowsBottom - rowsTop);
}

// A head in the house look: a column's head stands as its cells; a head over
// a group of columns stands centred.
inline void PlaceHead(ui::Label& l, Col c, int top, const QString& caption,
                      ui::Alignment align = ui::Alignment::Center) {
  ui::style::PlaceGridHead(l, c.left, top, c.width, kRowHeight, align, caption,
                           {ui::style::TextFont.name, ui::style::TextFont.size, true});
}

}  // namespace vz::ledger::query_layout
