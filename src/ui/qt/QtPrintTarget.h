#pragma once
// QtPrintTarget: the program's print target. Each job becomes a QtPageCanvas
// that prints on the default printer when one is configured, else writes a
// PDF into the folder "打印输出" beside the data folder, and tells the user
// where the output went (or that it failed) through the notifier, which the
// program points at a message box. With `showProgress` (the program's own
// target), a document that takes longer than about a second shows a progress
// dialog with the pages done out of the total and a cancel button.

#include "common/PrintTarget.h"
#include "ui/Dialogs.h"
#include "ui/qt/QtPageCanvas.h"

#include <memory>
#include <vector>

namespace vz::ui::qt {

struct QtPrintTargetOptions {
    bool usePrinter = true;  // false: always write a PDF
    QString pdfFolder;       // empty: QtPrintTarget::DefaultPdfFolder()
    bool showProgress = false;  // a progress dialog for slow documents
};

class QtPrintTarget : public common::PrintTarget {
public:
    using Options = QtPrintTargetOptions;

    explicit QtPrintTarget(PrintNotifier notify = {}, Options options = {});
    std::unique_ptr<common::PageCanvas> startJob(const QString& reportName) override;

    void setNotifier(PrintNotifier notify) { notify_ = std::move(notify); }
    // Every document printed through this target, in order.
    const std::vector<PrintOutcome>& outcomes() const { return *outcomes_; }

    // "打印输出" beside the data folder, as an absolute path.
    static QString DefaultPdfFolder();

    // A notifier that shows the notice in an OK message box titled "打印"
    // (an information icon, or a critical one for a failure).
    static PrintNotifier NotifyThrough(Dialogs& dialogs);

    // The progress dialogs: modal, titled "打印", shown once a document is
    // seen to take longer than about a second; the cancel button (or Escape)
    // cancels the document.
    static PrintProgressFactory ProgressDialogs();

private:
    PrintNotifier notify_;
    Options options_;
    std::shared_ptr<std::vector<PrintOutcome>> outcomes_;
};

}  // namespace vz::ui::qt
