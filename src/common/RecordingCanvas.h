#pragma once
// RecordingCanvas: a PageCanvas that keeps what a report prints as readable
// text lines, one per event, with resolved positions in twips:
//
//   job "科目表"                          a document opens (its first output)
//   page 1                                a sheet starts
//   text 4790 1000 s9 "凭证编号: 1 "      a text at x, y in font size 9
//   text 2000 570 s16 bold "总分类账"     bold text
//   text 0 0 s9 font "黑体" " "           a font other than "宋体" is named
//   line 900 1730 10800 1730 w1           a line and its width
//   end 2                                 endDocument, with the sheet count
//
// Font, position and tab operations leave no line of their own: their effect
// is in the positions and fonts of the texts. The tests of every report and
// the script driver's print log compare these lines.

#include "common/PageCanvas.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace vz::common {

// One document as recorded.
struct RecordedJob {
    QString reportName;
    QStringList lines;   // every line from "job" to "end"
    int pageCount = 0;
    bool ended = false;  // endDocument was reached
};

// Where a recording canvas puts its documents; shared with RecordingPrintTarget.
using RecordedJobs = std::vector<RecordedJob>;

class RecordingCanvas : public PageCanvas {
public:
    // A canvas of its own, keeping its documents itself.
    explicit RecordingCanvas(const QString& reportName = {});
    // A canvas that adds its documents to a shared list (the print target's).
    RecordingCanvas(const QString& reportName, std::shared_ptr<RecordedJobs> jobs);
    ~RecordingCanvas() override;

    // Every line of every document of this canvas, in order.
    QStringList lines() const;
    // Sheets printed over every document of this canvas.
    int pageCount() const { return totalSheets(); }
    // The documents of this canvas.
    std::vector<RecordedJob> jobs() const;

    // Quotes a text as the lines show it: "..." with \" \\ \n \t escaped.
    static QString quote(const QString& text);
    // A twips value as the lines show it: whole numbers without decimals.
    static QString twips(double v);

protected:
    void onJobOpen() override;
    void onSheetStart(int sheet) override;
    void onText(double x, double y, const QString& text, const CanvasFont& font) override;
    void onLine(double x1, double y1, double x2, double y2, int width) override;
    void onJobEnd(int sheets) override;

private:
    RecordedJob& addJob();  // a new document of this canvas
    RecordedJob& current();

    QString reportName_;
    std::shared_ptr<RecordedJobs> jobs_;
    std::vector<std::size_t> mine_;  // indexes of this canvas's documents in jobs_
};

}  // namespace vz::common
