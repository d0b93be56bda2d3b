#pragma once
// PrintJob: the frame shared by the printed reports, so that each report
// states its layout and not the mechanics again.
//
// The confirmation ("确实要打印吗？") is the window's: it asks through
// ui::Dialogs and only then takes a canvas from the print target.
//
// A ruled report with a line counter, for example:
//
//   PrintJob job(*canvas, {.linePitch = 285, .firstLineTop = 9 * 285,
//                          .textOffset = 80, .firstLine = 1, .lastLine = 42});
//   job.pageHead = [&](PrintJob& j) { ...title, company line, column heads... };
//   job.carriedForward = [&](PrintJob& j) { j.textAt(2280, j.textY(), "过次页"); };
//   job.broughtForward = [&](PrintJob& j) { ... "承前页" ... };
//   job.start();                          // set-up and the first page head
//   for (row : rows) {
//       job.textAt(940, job.textY(), ...); job.rule(job.lineBottom());
//       job.nextLine();
//       job.breakIfFull(moreRowsFollow);  // 过次页, newPage, head, 承前页
//   }
//   ...totals at job.textY(), signatures...
//   job.finish();                         // newPage, endDocument
//
// Body line k of a page is the band from lineTop(k) = firstLineTop +
// (k - firstLine) * linePitch to lineTop(k + 1); its text stands at
// lineTop(k) + textOffset.

#include "common/PageCanvas.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <span>

namespace vz::common {

struct PrintJobLayout {
    double linePitch = 285;     // twips from one body line to the next
    double firstLineTop = 0;    // top of the band of the first body line
    double textOffset = 0;      // text y below the top of a band
    int firstLine = 1;          // the line counter after a page head
    int lastLine = 42;          // the last body line of a page before a break
    double titleSize = 16;      // title font (bold)
    double bodySize = 9;        // body font (regular)
    int lineWidth = 1;          // rules
};

class PrintJob {
public:
    using Step = std::function<void(PrintJob&)>;

    PrintJob(PageCanvas& canvas, const PrintJobLayout& layout);

    // Steps of a report; each may be left empty.
    Step pageHead;        // the head of every page (after start() and every break)
    Step carriedForward;  // the "过次页" line on the full page, at the current line
    Step pageFooter;      // signature captions of a full page, before newPage
    Step broughtForward;  // the "承前页" line on the new page, at the first line

    // Set-up (beginDocument, "宋体", body font, line width), the first page
    // head, the counter at firstLine.
    void start();
    // The counter reached past lastLine.
    bool pageFull() const { return line_ > layout_.lastLine; }
    // Breaks the page when it is full and more rows follow: carriedForward,
    // pageFooter, newPage, pageHead, counter at firstLine, broughtForward.
    // Returns whether it broke.
    bool breakIfFull(bool moreRowsFollow = true);
    void breakPage();
    // newPage, then endDocument (no empty sheet is left).
    void finish();

    // --- the line counter ---
    int line() const { return line_; }
    void setLine(int line) { line_ = line; }
    void nextLine(int lines = 1) { line_ += lines; }
    double lineTop(int line) const;
    double lineTop() const { return lineTop(line_); }
    double lineBottom() const { return lineTop(line_ + 1); }
    double textY(int line) const { return lineTop(line) + layout_.textOffset; }
    double textY() const { return textY(line_); }
    // Pages begun so far (1 after start()).
    int pageNumber() const { return page_; }

    // --- drawing helpers ---
    PageCanvas& canvas() { return canvas_; }
    const PrintJobLayout& layout() const { return layout_; }
    // Bold title in the title font at (x, y); the body font afterwards.
    void title(double x, double y, const QString& text);
    void textAt(double x, double y, const QString& text);
    void numberAt(double x, double y, double number);  // a number item " 2010 "
    // A horizontal rule at y from x1 to x2.
    void rule(double y, double x1, double x2);
    // Vertical rules at every x from y1 to y2.
    void verticals(std::initializer_list<double> xs, double y1, double y2);
    void verticals(std::span<const double> xs, double y1, double y2);
    void bodyFont();

private:
    // Body font, line width, the page head, the counter at firstLine.
    void beginPage();

    PageCanvas& canvas_;
    PrintJobLayout layout_;
    int line_ = 0;
    int page_ = 0;
};

}  // namespace vz::common
