#pragma once
// Small pieces the ruled reports print with: a text at a spot, the bold
// title, the " 2010 年 3 月" of a page head and the vertical rules of a band.

#include "common/PageCanvas.h"

#include <QString>

namespace vz::common {

// A text at (x, y).
void PrintAt(PageCanvas& c, double x, double y, const QString& text);

// The title of a report at (x, y) in 16-point bold "宋体"; the font is
// 9-point plain afterwards, the line width 1.
void PrintTitle(PageCanvas& c, double x, double y, const QString& title);

// Year and month as number items at (x, y): " 2010 年 3 月".
void PrintYearMonth(PageCanvas& c, double x, double y, int year, int month);

// A text that must keep every character (an item's size (规格) such as
// "HRB400 Φ25") inside `width` twips at the print position: trimmed; where
// it is wider, without its inner blanks; where it is still wider, smaller
// (PageCanvas::printFitted).
void PrintSqueezed(PageCanvas& c, const QString& text, double width);

// A figure (an amount, with its side mark) at the print position in the
// `cells` half-width cells of its form: as it is where it fits, else
// narrowed into them, every digit kept, ending where they end
// (PageCanvas::printFigure).
void PrintFigure(PageCanvas& c, const QString& text, int cells);

// The same at (x, y).
void PrintFigureAt(PageCanvas& c, double x, double y, const QString& text, int cells);

// A vertical rule at each x, from top to bottom.
template <class Xs>
void DrawVerticals(PageCanvas& c, const Xs& xs, double top, double bottom) {
    for (double x : xs) c.drawLine(x, top, x, bottom);
}

}  // namespace vz::common
