/*
 * Builds each print job's QtPageCanvas from the target's options. startJob fills a QtPrintOutput
 * with the report name, the printer choice, the PDF folder, the target's notifier and its shared
 * outcome list, plus progress dialogs when they are enabled. Every canvas therefore records into
 * the one list that outcomes() reads.
 */
#include "ui/qt/QtPrintTarget.h"

#include "store/Paths.h"
#include "ui/qt/QtFonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace vz::ui::qt {

QtPrintTarget::QtPrintTarget(PrintNotifier notify, Options options)
    : notify_(std::move(notify)),
      options_(std::move(options)),
      outcomes_(std::make_shared<std::vector<PrintOutcome>>())
{
    InstallFontSubstitutions();
}

QString QtPrintTarget::DefaultPdfFolder()
{
    const QFileInfo data(store::DataFolder());
    return data.absoluteDir().filePath(QStringLiteral("打印输出"));
}

PrintNotifier QtPrintTarget::NotifyThrough(Dialogs& dialogs)
{
    // The lambda holds a reference to dialogs, so that Dialogs must outlive every canvas still
    // carrying this notifier.
    return [&dialogs](const QString& message, bool failed) {
        dialogs.messageBox(message, QStringLiteral("打印"), MsgButtons::Ok, 1,
                           failed ? MsgIcon::Critical : MsgIcon::Information);
    };
}

namespace {

// A document shown going out page by page.
class ProgressDialog : public PrintProgress {
public:
    ProgressDialog(const QString& reportName, int sheets)
        : reportName_(reportName),
          sheets_(sheets),
          dialog_(label(0), QStringLiteral("取消"), 0, sheets, QApplication::activeWindow())
    {
        dialog_.setWindowTitle(QStringLiteral("打印"));
        dialog_.setWindowModality(Qt::ApplicationModal);
        // QProgressDialog stays hidden until it estimates that the work will take over 1000 ms, so
        // short documents never show it.
        dialog_.setMinimumDuration(1000);
        dialog_.setValue(0);
    }

    bool sheetDone(int done) override
    {
        dialog_.setLabelText(label(done));
        dialog_.setValue(done);
        // Returning false here cancels the document.
        return !dialog_.wasCanceled();
    }

private:
    QString label(int done) const
    {
        return QStringLiteral("正在打印“%1”：已完成 %2 / %3 页").arg(reportName_).arg(done).arg(sheets_);
    }

    QString reportName_;
    int sheets_;
    QProgressDialog dialog_;
};

}  // namespace

PrintProgressFactory QtPrintTarget::ProgressDialogs()
{
    return [](const QString& reportName, int sheets) -> std::unique_ptr<PrintProgress> {
        return std::make_unique<ProgressDialog>(reportName, sheets);
    };
}

std::unique_ptr<common::PageCanvas> QtPrintTarget::startJob(const QString& reportName)
{
    QtPrintOutput out;
    out.reportName = reportName;
    out.usePrinter = options_.usePrinter;
    // An empty folder option is resolved per job, so each canvas gets a concrete absolute folder.
    out.pdfFolder = options_.pdfFolder.isEmpty() ? DefaultPdfFolder() : options_.pdfFolder;
    out.notify = notify_;
    out.outcomes = outcomes_;
    if (options_.showProgress) out.progress = ProgressDialogs();
    return std::make_unique<QtPageCanvas>(std::move(out));
}

}  // namespace vz::ui::qt
