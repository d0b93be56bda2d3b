/*
 * Drives a report over a PageCanvas and keeps its line counter and page number. start makes the
 * canvas settings and runs the first page head; breakPage closes a full page with the
 * carried-forward and footer steps, starts a new sheet and runs the head and brought-forward
 * steps; finish closes the document. The helpers place every text at an absolute position with
 * moveTo, so the report owns its page breaks through pageFull and breakIfFull.
 */
#include "common/PrintJob.h"

namespace vz::common {

PrintJob::PrintJob(PageCanvas& canvas, const PrintJobLayout& layout)
    : canvas_(canvas), layout_(layout)
{
}

void PrintJob::bodyFont()
{
    canvas_.setFontName(QStringLiteral("宋体"));
    canvas_.setBold(false);
    canvas_.setFontSize(layout_.bodySize);
}

void PrintJob::start()
{
    canvas_.beginDocument();
    page_ = 1;
    beginPage();
}

void PrintJob::beginPage()
{
    bodyFont();
    canvas_.setLineWidth(layout_.lineWidth);
    // The head step sees the counter at firstLine.
    line_ = layout_.firstLine;
    if (pageHead) pageHead(*this);
    // Set again after the head, because a head step may move the counter while it draws;
    // broughtForward and the first row then start at firstLine.
    line_ = layout_.firstLine;
}

bool PrintJob::breakIfFull(bool moreRowsFollow)
{
    // Breaks only when more rows follow, so a page filled by its last row gets no carried-forward
    // line and no new page.
    if (!moreRowsFollow || !pageFull()) return false;
    breakPage();
    return true;
}

void PrintJob::breakPage()
{
    if (carriedForward) carriedForward(*this);
    if (pageFooter) pageFooter(*this);
    canvas_.newPage();
    ++page_;
    beginPage();
    if (broughtForward) broughtForward(*this);
}

void PrintJob::finish()
{
    // newPage ends the last sheet; on a sheet without output it adds none, so endDocument leaves
    // no empty sheet.
    canvas_.newPage();
    canvas_.endDocument();
}

double PrintJob::lineTop(int line) const
{
    return layout_.firstLineTop + (line - layout_.firstLine) * layout_.linePitch;
}

void PrintJob::title(double x, double y, const QString& text)
{
    canvas_.setFontName(QStringLiteral("宋体"));
    canvas_.setBold(true);
    canvas_.setFontSize(layout_.titleSize);
    textAt(x, y, text);
    bodyFont();
}

void PrintJob::textAt(double x, double y, const QString& text)
{
    canvas_.moveTo(x, y);
    canvas_.printText(text);
}

void PrintJob::numberAt(double x, double y, double number)
{
    canvas_.moveTo(x, y);
    canvas_.printNumber(number);
}

void PrintJob::rule(double y, double x1, double x2) { canvas_.drawLine(x1, y, x2, y); }

void PrintJob::verticals(std::initializer_list<double> xs, double y1, double y2)
{
    verticals(std::span<const double>(xs.begin(), xs.size()), y1, y2);
}

void PrintJob::verticals(std::span<const double> xs, double y1, double y2)
{
    for (double x : xs) canvas_.drawLine(x, y1, x, y2);
}

}  // namespace vz::common
