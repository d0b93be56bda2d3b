#include "common/RecordingCanvas.h"

#include "common/PrintTarget.h"

#include <cmath>

namespace vz::common {

RecordingCanvas::RecordingCanvas(const QString& reportName)
    : RecordingCanvas(reportName, std::make_shared<RecordedJobs>())
{
}

RecordingCanvas::RecordingCanvas(const QString& reportName, std::shared_ptr<RecordedJobs> jobs)
    : reportName_(reportName), jobs_(std::move(jobs))
{
}

RecordingCanvas::~RecordingCanvas() = default;

QStringList RecordingCanvas::lines() const
{
    QStringList all;
    for (std::size_t i : mine_)
        if (i < jobs_->size()) all += (*jobs_)[i].lines;
    return all;
}

std::vector<RecordedJob> RecordingCanvas::jobs() const
{
    std::vector<RecordedJob> out;
    for (std::size_t i : mine_)
        if (i < jobs_->size()) out.push_back((*jobs_)[i]);
    return out;
}

QString RecordingCanvas::quote(const QString& text)
{
    QString q;
    q.reserve(text.size() + 2);
    q += u'"';
    for (QChar c : text) {
        if (c == u'"') q += QStringLiteral("\\\"");
        else if (c == u'\\') q += QStringLiteral("\\\\");
        else if (c == u'\n') q += QStringLiteral("\\n");
        else if (c == u'\t') q += QStringLiteral("\\t");
        else q += c;
    }
    q += u'"';
    return q;
}

QString RecordingCanvas::twips(double v)
{
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'f', 2);
}

RecordedJob& RecordingCanvas::addJob()
{
    RecordedJob job;
    job.reportName = reportName_;
    jobs_->push_back(std::move(job));
    mine_.push_back(jobs_->size() - 1);
    return jobs_->back();
}

RecordedJob& RecordingCanvas::current()
{
    // The shared list may have been cleared while this canvas was printing.
    if (mine_.empty() || mine_.back() >= jobs_->size()) return addJob();
    return (*jobs_)[mine_.back()];
}

void RecordingCanvas::onJobOpen()
{
    RecordedJob& job = addJob();
    job.lines << QStringLiteral("job %1").arg(quote(reportName_)) << QStringLiteral("page 1");
    job.pageCount = 1;
}

void RecordingCanvas::onSheetStart(int sheet)
{
    RecordedJob& job = current();
    job.lines << QStringLiteral("page %1").arg(sheet);
    job.pageCount = sheet;
}

void RecordingCanvas::onText(double x, double y, const QString& text, const CanvasFont& font)
{
    QString line = QStringLiteral("text %1 %2 s%3").arg(twips(x), twips(y), twips(font.size));
    if (font.bold) line += QStringLiteral(" bold");
    if (font.name != QStringLiteral("宋体")) line += QStringLiteral(" font ") + quote(font.name);
    line += u' ' + quote(text);
    current().lines << line;
}

void RecordingCanvas::onLine(double x1, double y1, double x2, double y2, int width)
{
    current().lines << QStringLiteral("line %1 %2 %3 %4 w%5")
                           .arg(twips(x1), twips(y1), twips(x2), twips(y2))
                           .arg(width);
}

void RecordingCanvas::onJobEnd(int sheets)
{
    RecordedJob& job = current();
    job.lines << QStringLiteral("end %1").arg(sheets);
    job.pageCount = sheets;
    job.ended = true;
}

RecordingPrintTarget::RecordingPrintTarget() : jobs_(std::make_shared<RecordedJobs>()) {}

std::unique_ptr<PageCanvas> RecordingPrintTarget::startJob(const QString& reportName)
{
    return std::make_unique<RecordingCanvas>(reportName, jobs_);
}

QStringList RecordingPrintTarget::printLog() const
{
    QStringList all;
    for (const RecordedJob& job : *jobs_) all += job.lines;
    return all;
}

void RecordingPrintTarget::clear() { jobs_->clear(); }

}  // namespace vz::common
