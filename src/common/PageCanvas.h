#pragma once
// PageCanvas: the printer interface behind every report.
//
// Positions are in twips (1/1440 inch) with the origin at the top-left corner
// of the printable area of an A4 portrait sheet; y is the top of a text line.
// A printer reports where its printable area begins; a PDF (and the sheet
// the recording canvas stands for) takes a common printer's unprintable
// margin, a quarter inch (kPrintMargin), on every side. So a layout that
// starts at x 0 prints whole on any printer, and the usable height
// (kUsableHeight) is the sheet's less that margin at the top and the foot. The canvas keeps the
// print position and the font and applies the flow rules itself, so that the
// recording canvas of the tests and the Qt canvas on paper place everything
// at the same spot. Subclasses only draw (the protected hooks below).
//
// Fixed-pitch metrics: the system's Song face is fixed-pitch and reports line
// their columns up by counting characters, so the canvas uses fixed metrics,
// not the installed font's:
//   - at font size s a half-width cell is s * 10 twips and a line s * 20 twips
//     (9 points: cells of 90, lines of 180);
//   - a text advances by its code-page-936 byte count in cells (a Chinese
//     character two cells, a letter, digit or blank one).
//
// Flow rules:
//   - printText prints at the print position and leaves the position just
//     behind the text, on the same line;
//   - endLine takes x back to 0 and y down one line of the current font;
//   - tabTo(n) goes to x = (n - 1) cells of the current font on the current
//     line; when the position already lies right of that column the text goes
//     to column n of the next line (endLine first); a position exactly at the
//     column stays; n < 1 counts as 1;
//   - after drawLine the position is the line's end point;
//   - flowing past the bottom: when a text is printed on a line that the
//     canvas itself moved down to (endLine, or tabTo onto the next line) and
//     the line would pass kPrintableBottom, the text goes to the top of a new
//     sheet (y 0, same x); nothing is repeated there. A position set by
//     moveTo/setY is printed where it is, also below the printable area
//     (layouts that place rows by absolute y own their page breaks);
//   - newPage ends the sheet and puts the position at (0, 0); on a sheet
//     without output it adds no sheet, so newPage followed by endDocument
//     never leaves an empty sheet;
//   - a document (a print job) opens at its first output (a text that is not
//     empty, or a line) and closes at endDocument; endDocument with nothing
//     printed prints nothing; output after endDocument opens the next document;
//     beginDocument only makes the settings again and opens no job;
//   - endDocument puts the position at (0, 0) and the font back to the
//     default: "宋体", 9 points, not bold, line width 1.
//
// A text wider than its room (printFitted): where the text at the current
// size would run past `width` twips, it prints in the largest smaller size, in
// steps of half a point, that keeps it inside, and not below kSmallestFitSize
// (at that size it is cut to the room). The smaller text keeps the line's
// baseline (kBaselineShare of the line below its top); the font stays as it
// was, and the position is left just behind the text, as printText leaves it.
// A figure wider than its room (printFigure: an amount, with its side mark,
// right-aligned in the cells of its form) prints smaller in the same way but
// is never cut, however small it has to be, and ends where its room ends, so
// that it stays aligned on the right with the figures of its column and
// never reaches the next column: no digit of an amount is lost on paper.
//
// A number printed as a number item (printNumber) is written as its decimal
// digits with one blank, or "-" when negative, before them and one blank
// after them: " 2010 ".

#include <QString>

namespace vz::common {

// A4 portrait in twips.
inline constexpr double kPageWidth = 11906;
inline constexpr double kPageHeight = 16838;
// The unprintable margin of a common printer: where the origin lies from
// the sheet's corner on a PDF, and what the foot of the sheet loses.
inline constexpr double kPrintMargin = 360;
inline constexpr double kUsableWidth = kPageWidth - 2 * kPrintMargin;
inline constexpr double kUsableHeight = kPageHeight - 2 * kPrintMargin;
// A text line must end above this y, or flowing text goes to a new sheet:
// the foot of the printable area.
inline constexpr double kPrintableBottom = kUsableHeight;

// The baseline of a text stands this share of its line below the line's top.
inline constexpr double kBaselineShare = 0.88;
// The smallest size a text is shrunk to by printFitted.
inline constexpr double kSmallestFitSize = 6;
// The smallest size a figure is shrunk to by printFigure.
inline constexpr double kSmallestFigureSize = 0.5;

struct CanvasFont {
    QString name = QStringLiteral("宋体");
    double size = 9;
    bool bold = false;

    double cellWidth() const { return size * 10; }   // half-width cell
    double lineHeight() const { return size * 20; }
    bool operator==(const CanvasFont&) const = default;
};

class PageCanvas {
public:
    PageCanvas() = default;
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;
    virtual ~PageCanvas() = default;

    // --- the operations of the reports ---
    void beginDocument();
    void setFontName(const QString& name);
    void setFontSize(double points);  // below 1 counts as 1
    void setBold(bool bold);
    void setLineWidth(int width);     // below 1 counts as 1
    void moveTo(double x, double y);
    void setX(double x);
    void setY(double y);
    void tabTo(int column);
    void printText(const QString& text);
    void printFitted(const QString& text, double width);
    void printFigure(const QString& text, double width);
    void printNumber(double x);       // printText(NumberItemText(x))
    void printLine(const QString& text = {});  // printText + endLine
    void endLine();
    void drawLine(double x1, double y1, double x2, double y2);
    void newPage();
    void endDocument();

    // --- state, for layouts and tests ---
    double x() const { return x_; }
    double y() const { return y_; }
    const CanvasFont& font() const { return font_; }
    int lineWidth() const { return lineWidth_; }
    double cellWidth() const { return font_.cellWidth(); }
    double lineHeight() const { return font_.lineHeight(); }
    // x of text column n of the current font: (n - 1) cells.
    double columnX(int column) const;
    // Half-width cells a text takes: its code-page-936 byte count.
    static int textCells(const QString& text);
    bool jobOpen() const { return jobOpen_; }
    // Sheets of the open (or the last) document.
    int sheetCount() const { return sheet_; }
    // Sheets printed since the canvas was made, over every document.
    int totalSheets() const { return totalSheets_; }
    // Documents opened since the canvas was made.
    int documentCount() const { return documents_; }

protected:
    // Drawing hooks. onJobOpen comes with sheet 1 of a document; onSheetStart
    // for sheets 2, 3 ...; every onText/onLine lands on the sheet last started.
    virtual void onJobOpen() = 0;
    virtual void onSheetStart(int sheet) = 0;
    virtual void onText(double x, double y, const QString& text, const CanvasFont& font) = 0;
    virtual void onLine(double x1, double y1, double x2, double y2, int width) = 0;
    virtual void onJobEnd(int sheets) = 0;

private:
    void beginOutput();  // opens the job / the sheet before any output
    void flowToRoom();   // a flowed line without room goes to a new sheet
    void printNarrowed(const QString& text, double width, bool figure);
    void resetState();

    double x_ = 0;
    double y_ = 0;
    bool flowed_ = false;       // y was reached by the canvas moving down a line
    CanvasFont font_;
    int lineWidth_ = 1;
    bool jobOpen_ = false;
    bool sheetHasOutput_ = false;
    int sheet_ = 0;
    int totalSheets_ = 0;
    int documents_ = 0;
};

}  // namespace vz::common
