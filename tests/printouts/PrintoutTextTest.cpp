// The text of every printout the other test programs save as a PDF
// (screenshots/ and qt-canvas-test/ of the build folder), read back with
// poppler's pdftotext: it holds the characters that were drawn. A CJK font
// maps radicals and compatibility ideographs to the glyphs of the common
// ideographs; a PDF whose text map took those code points would read "⽬"
// for 目, and a search of the saved file for 科目 would find nothing.
// Every word drawn (each run of a text between its blanks: an amount, a date,
// a name, an item's size such as "HRB400Φ25") reads back whole, plain and
// laid out (-layout): a reader that splits "1,280.40" into "1" and ",280.40",
// or "HRB400Φ25" into "HRB400 Φ 25", fails a search for it. The programs that
// save a printout keep the texts they drew beside it, NAME.texts
// (tests/ui/qt/PdfPrintTarget.h).
//
// ctest runs this after the programs that write the files (the fixture
// "printouts", tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <optional>
#include <string>

namespace {

const QString kBuild = QStringLiteral(VZ_BUILD_DIR);

// The PDFs the suite saves, by their path under the build folder.
QStringList SavedPdfs() {
  QStringList pdfs;
  for (const QString& folder : {QStringLiteral("screenshots"), QStringLiteral("qt-canvas-test")}) {
    QDirIterator it(kBuild + u'/' + folder, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) pdfs << QDir(kBuild).relativeFilePath(it.next());
  }
  pdfs.sort();
  return pdfs;
}

// The text of a PDF as pdftotext gives it, with `options` (empty when it
// fails).
QString TextOf(const QString& pdf, const QStringList& options = {}) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList WordsOf(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The texts drawn in a PDF, from NAME.texts beside NAME.pdf; nothing when
// the list is missing.
std::optional<QStringList> TextsDrawnIn(const QString& pdf) {
  QFile file(pdf.chopped(4) + QStringLiteral(".texts"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The words of texts, with how often each was drawn: every run of
// characters between blanks (half- or full-width), such as "1,280.40",
// "HRB400Φ25", "2010-03-22", "规格型号:δ=10" and "承前页".
std::map<QString, int> WordsDrawnIn(const QStringList& texts) {
  static const QRegularExpression word(QStringLiteral("[^\\s\\x{3000}]+"));
  std::map<QString, int> words;
  for (const QString& text : texts)
    for (const QRegularExpressionMatch& m : word.globalMatch(text)) ++words[m.captured()];
  return words;
}

// How often `piece` stands whole inside the words (never overlapping).
int CountIn(const QStringList& words, const QString& piece) {
  int n = 0;
  for (const QString& word : words)
    for (qsizetype at = word.indexOf(piece); at >= 0; at = word.indexOf(piece, at + piece.size())) ++n;
  return n;
}

// The characters of `text` that only look like what was drawn, radicals
// (U+2E80..U+2FDF) and compatibility ideographs (U+F900..U+FAFF), as
// "U+2F6C ⽬ ...".
std::string LookAlikes(const QString& text) {
  QString found;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const QString shown = QStringLiteral("U+%1 %2 ").arg(unsigned(u), 4, 16, QChar(u'0')).toUpper().arg(c);
    if (((u >= 0x2E80 && u <= 0x2FDF) || (u >= 0xF900 && u <= 0xFAFF)) && !found.contains(shown)) found += shown;
  }
  return found.toStdString();
}

TEST(SavedPrintouts, ReadBackTheCharactersDrawn) {
  // Texts each printout draws in one piece (titles, account and item names,
  // months), which a search of the file must find in one word. Each holds
  // characters a CJK font also maps as radicals (目 金 月 工 门 长 页 ...).
  const std::map<QString, QStringList> drawn = {
      {QStringLiteral("screenshots/accounts-chart.pdf"),
       {QStringLiteral("会计科目表"), QStringLiteral("库存现金"), QStringLiteral("工商银行")}},
      {QStringLiteral("screenshots/assets-depreciation-table.pdf"),
       {QStringLiteral("固定资产折旧表"), QStringLiteral("房屋及建筑物"), QStringLiteral("施工机械")}},
      {QStringLiteral("screenshots/inventory-catalogue.pdf"), {QStringLiteral("存货目录表")}},
      {QStringLiteral("screenshots/inventory-reports-category-print.pdf"),
       {QStringLiteral("存货分类进销存明细表"), QStringLiteral("地材及水泥")}},
      {QStringLiteral("screenshots/inventory-reports-month-sales-print.pdf"),
       {QStringLiteral("本月销售汇总表"), QStringLiteral("门市部")}},
      {QStringLiteral("screenshots/ledger-print-general.pdf"), {QStringLiteral("总分类账"), QStringLiteral("账户名称：1002银行存款")}},
      {QStringLiteral("screenshots/ledger-print-journal.pdf"), {QStringLiteral("现金日记账"), QStringLiteral("收到工程款")}},
      {QStringLiteral("screenshots/ledger-print-subsidiary.pdf"),
       {QStringLiteral("工商银行明细账"), QStringLiteral("上月结转")}},
      {QStringLiteral("screenshots/payslips.pdf"), {QStringLiteral("10年3月"), QStringLiteral("基本工资")}},
      {QStringLiteral("screenshots/paytable.pdf"), {QStringLiteral("宏达建筑工程有限公司工资表")}},
      {QStringLiteral("screenshots/statements-income.pdf"), {QStringLiteral("减：主营业务成本")}},
      {QStringLiteral("screenshots/tables-print-level1.pdf"),
       {QStringLiteral("总分类账户本期发生额及余额对照表"), QStringLiteral("1002银行存款")}},
      {QStringLiteral("screenshots/vouchers-entry-printed.pdf"),
       {QStringLiteral("报销差旅费"), QStringLiteral("管理费用")}},
  };

  const QStringList pdfs = SavedPdfs();
  for (const auto& [pdf, texts] : drawn) EXPECT_TRUE(pdfs.contains(pdf)) << "not saved: " << pdf.toStdString();

  for (const QString& pdf : pdfs) {
    SCOPED_TRACE(pdf.toStdString());
    const QString text = TextOf(kBuild + u'/' + pdf);
    ASSERT_FALSE(text.trimmed().isEmpty()) << "pdftotext gave no text";
    EXPECT_EQ(LookAlikes(text), "") << "look-alike characters in the text";
    const auto it = drawn.find(pdf);
    if (it == drawn.end()) continue;
    const QStringList words = WordsOf(text);
    for (const QString& t : it->second)
      EXPECT_TRUE(words.contains(t)) << "no word " << t.toStdString();
  }
}

TEST(SavedPrintouts, EveryWordDrawnReadsBackWhole) {
  for (const QString& pdf : SavedPdfs()) {
    SCOPED_TRACE(pdf.toStdString());
    const std::optional<QStringList> texts = TextsDrawnIn(kBuild + u'/' + pdf);
    // Every printout kept for a person to look at comes with its texts;
    // the canvas tests keep them where they print figures.
    if (pdf.startsWith(QStringLiteral("screenshots/"))) {
      EXPECT_TRUE(texts) << "no list of the texts drawn";
    }
    if (!texts) continue;
    const std::map<QString, int> drawnWords = WordsDrawnIn(*texts);
    EXPECT_FALSE(drawnWords.empty()) << "no word drawn";
    for (const QStringList& options : {QStringList{}, QStringList{QStringLiteral("-layout")}}) {
      const QStringList words = WordsOf(TextOf(kBuild + u'/' + pdf, options));
      QStringList split;
      for (const auto& [word, drawn] : drawnWords) {
        const int found = CountIn(words, word);
        if (found < drawn) split << QStringLiteral("\"%1\" (drawn %2, read back %3)").arg(word).arg(drawn).arg(found);
      }
      EXPECT_TRUE(split.isEmpty()) << "pdftotext " << options.join(u' ').toStdString()
                                   << ": words not read back whole: " << split.join(u' ').toStdString();
    }
  }
}

}  // namespace
