#include "ui/qt/QtPrintTarget.h"

#include "store/Paths.h"
#include "ui/qt/QtFonts.h"

#include <QDir>
#include <QFileInfo>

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
    return [&dialogs](const QString& message, bool failed) {
        dialogs.messageBox(message, QStringLiteral("打印"), MsgButtons::Ok, 1,
                           failed ? MsgIcon::Critical : MsgIcon::Information);
    };
}

std::unique_ptr<common::PageCanvas> QtPrintTarget::startJob(const QString& reportName)
{
    QtPrintOutput out;
    out.reportName = reportName;
    out.usePrinter = options_.usePrinter;
    out.pdfFolder = options_.pdfFolder.isEmpty() ? DefaultPdfFolder() : options_.pdfFolder;
    out.notify = notify_;
    out.outcomes = outcomes_;
    return std::make_unique<QtPageCanvas>(std::move(out));
}

}  // namespace vz::ui::qt
