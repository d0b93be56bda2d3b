/*
 * Helpers that set a font or position on a canvas and print through it; PrintSqueezed and
 * PrintFigure print at the current position, the others move there first.
 */
#include "common/PrintText.h"

namespace vz::common {

void PrintAt(PageCanvas& c, double x, double y, const QString& text)
{
    c.moveTo(x, y);
    c.printText(text);
}

void PrintTitle(PageCanvas& c, double x, double y, const QString& title)
{
    c.setFontName(QStringLiteral("宋体"));
    c.setLineWidth(1);
    c.setBold(true);
    c.setFontSize(16);
    PrintAt(c, x, y, title);
    c.setBold(false);
    c.setFontSize(9);
}

void PrintYearMonth(PageCanvas& c, double x, double y, int year, int month)
{
    c.moveTo(x, y);
    c.printNumber(year);
    c.printText(QStringLiteral("年"));
    c.printNumber(month);
    c.printText(QStringLiteral("月"));
}

void PrintSqueezed(PageCanvas& c, const QString& text, double width)
{
    QString shown = text.trimmed();
    // Only a text wider than its room loses its blanks, both ASCII and ideographic (U+3000);
    // printFitted then shrinks what is still too wide.
    if (PageCanvas::textCells(shown) * c.cellWidth() > width) {
        shown.remove(u' ');
        shown.remove(QChar(0x3000));
    }
    c.printFitted(shown, width);
}

// Cells become twips at the current font: 12 cells at 9 points give 12 * 90 = 1080.
void PrintFigure(PageCanvas& c, const QString& text, int cells) { c.printFigure(text, cells * c.cellWidth()); }

void PrintFigureAt(PageCanvas& c, double x, double y, const QString& text, int cells)
{
    c.moveTo(x, y);
    PrintFigure(c, text, cells);
}

}  // namespace vz::common
