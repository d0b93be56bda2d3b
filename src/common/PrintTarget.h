#pragma once
// PrintTarget: where print jobs go. A window asks the target for a canvas
// once its user has confirmed the print:
//
//   auto canvas = session.printer.startJob(QStringLiteral("科目表"));
//   canvas->beginDocument(); ... canvas->newPage(); canvas->endDocument();
//
// The job opens at the canvas's first output, so a report that prints nothing
// starts no job. The target tells the user where the output went, or that it
// failed; a failed job never passes as printed. A canvas may produce several
// documents (output after endDocument opens the next one).
//
// RecordingPrintTarget keeps every document as recorded lines, for the tests
// and the script driver's print log.

#include "common/PageCanvas.h"
#include "common/RecordingCanvas.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vz::common {

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual std::unique_ptr<PageCanvas> startJob(const QString& reportName) = 0;
};

class RecordingPrintTarget : public PrintTarget {
public:
    RecordingPrintTarget();
    std::unique_ptr<PageCanvas> startJob(const QString& reportName) override;

    // Every document printed through this target, in order.
    const RecordedJobs& jobs() const { return *jobs_; }
    // The lines of every document, one after another.
    QStringList printLog() const;
    void clear();

private:
    std::shared_ptr<RecordedJobs> jobs_;
};

}  // namespace vz::common
