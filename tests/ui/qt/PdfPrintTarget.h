#pragma once
// A print target that writes every document as a PDF, as the program does
// where no printer is configured, and keeps the texts each document drew.
// KeepPdf keeps a document under the build folder as NAME.pdf with the list
// of its texts as NAME.texts (one text a line), so that the printouts' text
// test (tests/printouts) can check that what was drawn reads back from the
// file: every figure in one word.

#include "common/PrintTarget.h"
#include "ui/qt/QtPageCanvas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <exception>
#include <map>
#include <memory>
#include <vector>

namespace vz::test::gui {

// The texts of each saved PDF, by its path.
using DrawnTexts = std::map<QString, QStringList>;

// The Qt canvas, noting each text it is given for the document it is in.
class TextKeepingCanvas : public ui::qt::QtPageCanvas {
 public:
  TextKeepingCanvas(ui::qt::QtPrintOutput out, std::shared_ptr<DrawnTexts> drawn)
      : QtPageCanvas(out), outcomes_(out.outcomes), drawn_(std::move(drawn)) {}
  // A job still open ends here, while the texts can still be noted (the
  // Qt canvas's own destructor would end it without them).
  ~TextKeepingCanvas() override {
    if (jobOpen() && std::uncaught_exceptions() == 0) endDocument();
  }

 protected:
  void onJobOpen() override {
    texts_.clear();
    QtPageCanvas::onJobOpen();
  }
  void onText(double x, double y, const QString& text, const common::CanvasFont& font) override {
    texts_ << text;
    QtPageCanvas::onText(x, y, text, font);
  }
  void onJobEnd(int sheets) override {
    QtPageCanvas::onJobEnd(sheets);
    if (!outcomes_->empty() && !outcomes_->back().pdfPath.isEmpty())
      (*drawn_)[outcomes_->back().pdfPath] = texts_;
  }

 private:
  std::shared_ptr<std::vector<ui::qt::PrintOutcome>> outcomes_;
  std::shared_ptr<DrawnTexts> drawn_;
  QStringList texts_;
};

class PdfPrintTarget : public common::PrintTarget {
 public:
  explicit PdfPrintTarget(QString folder) : folder_(std::move(folder)) {}

  std::unique_ptr<common::PageCanvas> startJob(const QString& reportName) override {
    ui::qt::QtPrintOutput out;
    out.reportName = reportName;
    out.usePrinter = false;
    out.pdfFolder = folder_;
    out.outcomes = outcomes_;
    return std::make_unique<TextKeepingCanvas>(std::move(out), drawn_);
  }

  // Every document printed through this target, in order.
  const std::vector<ui::qt::PrintOutcome>& outcomes() const { return *outcomes_; }
  // The texts drawn in the document saved as `pdfPath`.
  QStringList drawnIn(const QString& pdfPath) const {
    const auto it = drawn_->find(pdfPath);
    return it == drawn_->end() ? QStringList() : it->second;
  }

 private:
  QString folder_;
  std::shared_ptr<std::vector<ui::qt::PrintOutcome>> outcomes_ =
      std::make_shared<std::vector<ui::qt::PrintOutcome>>();
  std::shared_ptr<DrawnTexts> drawn_ = std::make_shared<DrawnTexts>();
};

// Writes `texts` beside `pdf` (NAME.pdf) as NAME.texts, one text a line.
inline void KeepTexts(const QString& pdf, const QStringList& texts) {
  QFile file(pdf.chopped(4) + QStringLiteral(".texts"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
  for (QString text : texts) file.write(text.replace(u'\n', u' ').toUtf8() + '\n');
}

// Keeps the last document of `printer` as `pdf` (a path ending in .pdf),
// with the texts it drew beside it.
inline void KeepPdf(const PdfPrintTarget& printer, const QString& pdf) {
  ASSERT_FALSE(printer.outcomes().empty());
  const ui::qt::PrintOutcome& printed = printer.outcomes().back();
  ASSERT_FALSE(printed.failed) << printed.message.toStdString();
  QFile::remove(pdf);
  ASSERT_TRUE(QFile::rename(printed.pdfPath, pdf));
  KeepTexts(pdf, printer.drawnIn(printed.pdfPath));
}

}  // namespace vz::test::gui
