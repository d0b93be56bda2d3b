#pragma once
// Renders a printout as the program prints it where no printer is set up: a
// PDF in <build>/screenshots/NAME.pdf with the texts drawn as NAME.texts and,
// when poppler's pdftoppm is installed, its first page as NAME-1.png, for a
// person to look at.

#include "common/PageCanvas.h"
#include "ui/qt/PdfPrintTarget.h"
#include "ui/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <functional>

namespace vz::ledger::testing {

inline void RenderPdf(const QString& name, const std::function<void(common::PageCanvas&)>& print) {
  test::gui::EnsureApp();
  const QString out = QStringLiteral(VZ_BUILD_DIR "/screenshots");
  test::gui::PdfPrintTarget printer(out);
  {
    auto canvas = printer.startJob(name);
    print(*canvas);
  }
  ASSERT_EQ(printer.outcomes().size(), 1u);
  const QString pdf = out + u'/' + name + QStringLiteral(".pdf");
  test::gui::KeepPdf(printer, pdf);
  if (::testing::Test::HasFatalFailure()) return;
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (!pdftoppm.isEmpty())
    QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                 QStringLiteral("-l"), QStringLiteral("1"), pdf, out + u'/' + name});
}

}  // namespace vz::ledger::testing
