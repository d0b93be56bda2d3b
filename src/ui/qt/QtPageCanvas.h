#pragma once
// QtPageCanvas: the page canvas on paper. It paints the canvas operations with
// QPainter, in twips, on the system's default printer or into a PDF file.
//
// Placement follows the canvas's fixed metrics (PageCanvas.h), not the
// installed font's: every character is drawn in its own cell (one cell for a
// half-width character, two for a Chinese one), centred, and narrowed when
// its glyph is wider than the cell, so columns line up with any CJK font.
// "宋体" is drawn in the program's print copy of "Noto Serif CJK SC" (Debian
// fonts-noto-cjk), whose text map gives a saved PDF the characters drawn,
// not the radicals that share their glyphs, and in which every character a
// GBK text holds fills its cells exactly: letters, digits and signs are the
// face's half-width glyphs, one cell wide, and Greek and Cyrillic letters and
// signs such as ± ° are as wide as their two cells (QtFonts.h). So the
// characters of an amount or of an item's size ("HRB400Φ25") stand edge to
// edge in one face, and a reader of the file takes them for one word. The baseline of a text stands
// 0.88 of the font's line below the y of the text (the top of the line,
// kBaselineShare).
//
// Output of one document (each endDocument closes one):
//   - the default printer (QPrinterInfo::defaultPrinter()) when one is
//     configured and the canvas may use it: the origin is the corner of the
//     printer's printable area, and never nearer to the sheet's corner than
//     a quarter inch (kPrintMargin), as on the PDF;
//   - otherwise a PDF file in `pdfFolder`, named "<report>_<yyyyMMdd_HHmmss>.pdf"
//     (with "_2", "_3" ... when that name is taken). The file is built in
//     memory and written through "<name>.part", renamed when complete, so a
//     failed job leaves no PDF that looks printed.
// Every document ends with one notice to the user: where the output went, or
// that it failed and why. A failure never passes as printed.
//
// How a document is drawn: the report's operations are kept, sheet by sheet,
// until the document ends; then each sheet is drawn in one go, its rules as
// one stroke per line width and its characters in glyph runs (each
// character's glyph found once per font): the texts drawn from one face and
// narrowing make one run, and a text that mixes them (a narrowed character
// that the print face lacks beside its digits) keeps its characters in a row,
// so that a reader of the file still takes it for one word. Everything on a sheet is black, so the order in
// which its marks are drawn shows nowhere.
// Keeping the sheets first also gives the page count before any page goes
// out, so a progress display can tell the pages done out of the total, and
// a document cancelled there puts out nothing.

#include "common/PageCanvas.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vz::ui::qt {

// What became of one document.
struct PrintOutcome {
    QString reportName;
    bool failed = false;
    bool cancelled = false;  // the user stopped it (also counts as failed)
    QString printerName;  // printed on this printer
    QString pdfPath;      // or written to this PDF file (absolute path)
    int pages = 0;
    QString message;      // the notice shown to the user
};

// Tells the user where a document went or that it failed (a message box in
// the program).
using PrintNotifier = std::function<void(const QString& message, bool failed)>;

// Shows how far a document has gone out. Made when the drawing of a document
// starts; `sheetDone(n)` after each sheet; false cancels the document.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual bool sheetDone(int done) = 0;
};
// Makes the progress display of a document of `sheets` sheets (may return
// null: no display).
using PrintProgressFactory = std::function<std::unique_ptr<PrintProgress>(const QString& reportName, int sheets)>;

struct QtPrintOutput {
    QString reportName;
    bool usePrinter = true;   // print when a default printer is configured
    QString pdfFolder;        // where PDF files go (created when missing)
    PrintNotifier notify;     // may be empty
    PrintProgressFactory progress;  // may be empty: no progress display
    std::shared_ptr<std::vector<PrintOutcome>> outcomes;  // may be null
};

class QtPageCanvas : public common::PageCanvas {
public:
    explicit QtPageCanvas(QtPrintOutput output);
    // A job still open is ended as endDocument would end it; while an
    // exception unwinds, it is abandoned instead (no output, no notice).
    ~QtPageCanvas() override;

    // A file name for a report's PDF: the name with characters that a file
    // name cannot hold replaced by "_", then "_yyyyMMdd_HHmmss.pdf".
    static QString pdfFileName(const QString& reportName, const QString& stamp);

protected:
    void onJobOpen() override;
    void onSheetStart(int sheet) override;
    void onText(double x, double y, const QString& text, const common::CanvasFont& font) override;
    void onLine(double x1, double y1, double x2, double y2, int width) override;
    void onJobEnd(int sheets) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace vz::ui::qt
