#include "common/PageCanvas.h"

#include "common/Numbers.h"
#include "store/Gbk.h"

#include <algorithm>
#include <cmath>

namespace vz::common {

namespace {
// Positions are compared with half a twip of slack, so that a column reached
// by adding cells counts as "exactly at the column".
constexpr double kSlack = 0.5;

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }
}  // namespace

int PageCanvas::textCells(const QString& text) { return store::GbkByteCount(text); }

double PageCanvas::columnX(int column) const
{
    return (column < 1 ? 0 : column - 1) * font_.cellWidth();
}

void PageCanvas::beginDocument()
{
    // Units and origin are fixed; inside an open job this opens no second one.
}

void PageCanvas::setFontName(const QString& name) { font_.name = name; }

void PageCanvas::setFontSize(double points)
{
    font_.size = std::isfinite(points) && points >= 1 ? points : 1;
}

void PageCanvas::setBold(bool bold) { font_.bold = bold; }

void PageCanvas::setLineWidth(int width) { lineWidth_ = width < 1 ? 1 : width; }

void PageCanvas::moveTo(double x, double y)
{
    x_ = Finite(x);
    y_ = Finite(y);
    flowed_ = false;
}

void PageCanvas::setX(double x) { x_ = Finite(x); }

void PageCanvas::setY(double y)
{
    y_ = Finite(y);
    flowed_ = false;
}

void PageCanvas::tabTo(int column)
{
    const double target = columnX(column);
    if (x_ > target + kSlack) endLine();
    x_ = target;
}

void PageCanvas::endLine()
{
    x_ = 0;
    y_ += font_.lineHeight();
    flowed_ = true;
}

void PageCanvas::beginOutput()
{
    if (!jobOpen_) {
        jobOpen_ = true;
        sheetHasOutput_ = true;
        sheet_ = 1;
        ++totalSheets_;
        ++documents_;
        onJobOpen();
    } else if (!sheetHasOutput_) {
        sheetHasOutput_ = true;
        ++sheet_;
        ++totalSheets_;
        onSheetStart(sheet_);
    }
}

void PageCanvas::flowToRoom()
{
    if (flowed_ && y_ + font_.lineHeight() > kPrintableBottom + kSlack) {
        // A line the canvas moved down to has no room left: continue at the
        // top of a new sheet.
        if (jobOpen_ && sheetHasOutput_) sheetHasOutput_ = false;
        y_ = 0;
        flowed_ = false;
    }
}

void PageCanvas::printText(const QString& text)
{
    if (text.isEmpty()) return;
    flowToRoom();
    beginOutput();
    onText(x_, y_, text, font_);
    x_ += textCells(text) * font_.cellWidth();
}

void PageCanvas::printFitted(const QString& text, double width) { printNarrowed(text, width, false); }

void PageCanvas::printFigure(const QString& text, double width) { printNarrowed(text, width, true); }

void PageCanvas::printNarrowed(const QString& text, double width, bool figure)
{
    const int cells = textCells(text);
    if (cells == 0 || cells * font_.cellWidth() <= width + kSlack) {
        printText(text);
        return;
    }
    CanvasFont small = font_;
    // Half points that keep the text inside: cells * size * 10 <= width.
    small.size = std::floor(Finite(width) / (cells * 10.0) * 2 + 1e-9) / 2;
    QString shown = text;
    if (figure) {
        // Every digit stays, however small; the half point is the least.
        small.size = std::max(small.size, kSmallestFigureSize);
    } else if (small.size < kSmallestFitSize) {
        small.size = kSmallestFitSize;
        shown = store::CutToByteWidth(text, std::max(0, int(std::floor(Finite(width) / small.cellWidth() + 1e-9))));
        if (shown.isEmpty()) return;
    }
    // A figure ends where its room ends, right-aligned with the column.
    const double left = figure ? x_ + std::max(0.0, Finite(width) - cells * small.cellWidth()) : x_;
    flowToRoom();
    beginOutput();
    onText(left, y_ + (font_.lineHeight() - small.lineHeight()) * kBaselineShare, shown, small);
    x_ = left + textCells(shown) * small.cellWidth();
}

void PageCanvas::printNumber(double x) { printText(NumberItemText(x)); }

void PageCanvas::printLine(const QString& text)
{
    printText(text);
    endLine();
}

void PageCanvas::drawLine(double x1, double y1, double x2, double y2)
{
    x1 = Finite(x1);
    y1 = Finite(y1);
    x2 = Finite(x2);
    y2 = Finite(y2);
    beginOutput();
    onLine(x1, y1, x2, y2, lineWidth_);
    x_ = x2;
    y_ = y2;
    flowed_ = false;
}

void PageCanvas::newPage()
{
    if (jobOpen_ && sheetHasOutput_) sheetHasOutput_ = false;
    x_ = 0;
    y_ = 0;
    flowed_ = false;
}

void PageCanvas::endDocument()
{
    if (jobOpen_) {
        const int sheets = sheet_;
        jobOpen_ = false;
        sheetHasOutput_ = false;
        onJobEnd(sheets);
    }
    resetState();
}

void PageCanvas::resetState()
{
    x_ = 0;
    y_ = 0;
    flowed_ = false;
    font_ = CanvasFont{};
    lineWidth_ = 1;
}

}  // namespace vz::common
