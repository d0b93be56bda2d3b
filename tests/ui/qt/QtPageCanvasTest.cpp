#include "common/Amounts.h"
#include "common/PrintJob.h"
#include "common/RecordingCanvas.h"
#include "store/Gbk.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/QtPageCanvas.h"
#include "ui/qt/PdfPrintTarget.h"
#include "ui/qt/QtPrintTarget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QRawFont>
#include <QRegularExpression>

#include <sys/stat.h>

#include <stdexcept>

using namespace vz::common;
using namespace vz::ui::qt;

namespace {

QString U(const char16_t* s) { return QString::fromUtf16(s); }

void EnsureApp()
{
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char arg0[] = "test_ui_qt";
    static char* argv[] = {arg0, nullptr};
    new QApplication(argc, argv);  // lives for the whole test program
}

QString OutFolder(const QString& name)
{
    const QString dir = QStringLiteral(VZ_BUILD_DIR "/qt-canvas-test/") + name;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

// Runs a tool and returns its standard output (empty when it fails).
QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A two-page ruled report: a bold title, a company line, a ruled grid whose
// rows hold a code, a Chinese name, an amount right-aligned in 16 characters
// and a sided balance; 12 rows, 8 a page.
struct Row {
    QString code, name;
    double amount, balance;
};

std::vector<Row> SampleRows()
{
    const char16_t* names[] = {u"现金", u"银行存款", u"其他货币资金", u"短期投资", u"应收票据",
                               u"应收账款", u"坏账准备", u"预付账款", u"其他应收款", u"材料采购",
                               u"原材料", u"包装物"};
    std::vector<Row> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back({QString::number(1001 + i), U(names[i]), (i + 1) * 1234.5 * (i % 3 ? 1 : 10),
                        (i % 2 ? -1 : 1) * (i + 1) * 987.65});
    return rows;
}

const double kColumns[] = {900, 1600, 4000, 6200, 10800};

void PrintSample(PageCanvas& canvas)
{
    const std::vector<Row> rows = SampleRows();
    const double p = 300;
    PrintJob job(canvas, {.linePitch = p, .firstLineTop = 8 * p, .textOffset = 60,
                          .firstLine = 1, .lastLine = 8});
    job.pageHead = [&](PrintJob& j) {
        j.title(4200, 2 * p, U(u"科目余额测试表"));
        j.textAt(940, 5 * p, U(u"企业名称：测试建筑公司"));
        j.numberAt(5200, 5 * p, 2010);
        j.canvas().printText(U(u"年"));
        j.canvas().printNumber(3);
        j.canvas().printText(U(u"月"));
        j.textAt(7900, 5 * p, U(u"单位：元"));
        j.textAt(9900, 5 * p, U(u"第"));
        j.canvas().printNumber(j.pageNumber());
        j.canvas().printText(U(u"页"));
        j.rule(6 * p, 900, 10800);
        j.verticals(kColumns, 6 * p, 8 * p);
        j.textAt(940, 6 * p + 90, U(u"编码"));
        j.textAt(1640, 6 * p + 90, U(u"名  称"));
        j.textAt(4040, 6 * p + 90, U(u"本月发生额"));
        j.textAt(6240, 6 * p + 90, U(u"余    额"));
        j.rule(8 * p, 900, 10800);
    };
    job.carriedForward = [&](PrintJob& j) { j.textAt(1640, j.textY(), U(u"过次页")); };
    job.broughtForward = [&](PrintJob& j) { j.textAt(1640, 7 * p + 60, U(u"承前页")); };
    job.start();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        job.verticals(kColumns, job.lineTop(), job.lineBottom());
        job.textAt(940, job.textY(), rows[i].code);
        job.textAt(1640, job.textY(), rows[i].name);
        job.textAt(4040, job.textY(), AmountInWidth(rows[i].amount, 16));
        job.textAt(6240, job.textY(), SidedBalance(rows[i].balance, {.width = 16}));
        job.rule(job.lineBottom(), 900, 10800);
        job.nextLine();
        job.breakIfFull(i + 1 < rows.size());
    }
    job.textAt(1640, job.textY(), U(u"合    计"));
    job.finish();
}

// A text as the recording shows it, with its page.
struct Placed {
    int page;
    double x, y, size;
    QString text;
};

std::vector<Placed> PlacedTexts(const QStringList& lines)
{
    static const QRegularExpression re(QStringLiteral(R"re(^text (\S+) (\S+) s(\S+)(?: bold)? "(.*)"$)re"));
    std::vector<Placed> out;
    int page = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("page "))) page = line.mid(5).toInt();
        const auto m = re.match(line);
        if (m.hasMatch())
            out.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                           m.captured(3).toDouble(), m.captured(4)});
    }
    return out;
}

// Keeps the texts of a recording beside the PDF printed from the same
// layout, for the printouts' text test (tests/printouts) to find in the file.
void KeepRecordedTexts(const QString& pdf, const std::vector<Placed>& placed)
{
    QStringList texts;
    for (const Placed& t : placed) texts << t.text;
    vz::test::gui::KeepTexts(pdf, texts);
}

// Words of pdftotext -bbox, in points, with their page.
struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

std::vector<Word> PdfWords(const QString& pdf)
{
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pageRe(QStringLiteral("<page "));
    static const QRegularExpression wordRe(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    int page = 0;
    for (const QString& line : html.split(u'\n')) {
        if (line.contains(pageRe)) ++page;
        const auto m = wordRe.match(line);
        if (m.hasMatch())
            words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                             m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

class QtPageCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
};

}  // namespace

TEST_F(QtPageCanvasTest, TwoPageReportAsPdfMatchesTheRecording)
{
    const QString folder = OutFolder(QStringLiteral("report"));
    QStringList notices;
    QtPrintTarget target([&](const QString& m, bool failed) { notices << (failed ? "failed: " : "ok: ") + m; },
                         {.usePrinter = false, .pdfFolder = folder});
    {
        auto canvas = target.startJob(U(u"科目余额测试表"));
        PrintSample(*canvas);
    }
    RecordingCanvas recording;
    PrintSample(recording);

    ASSERT_EQ(target.outcomes().size(), 1u);
    const PrintOutcome& outcome = target.outcomes()[0];
    ASSERT_FALSE(outcome.failed) << outcome.message.toStdString();
    EXPECT_EQ(outcome.pages, 2);
    EXPECT_EQ(recording.pageCount(), 2);
    const QFileInfo pdf(outcome.pdfPath);
    EXPECT_TRUE(pdf.exists());
    EXPECT_EQ(pdf.absolutePath(), QDir(folder).absolutePath());
    EXPECT_TRUE(pdf.fileName().startsWith(U(u"科目余额测试表_")));
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("ok: ")) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(outcome.pdfPath)));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {outcome.pdfPath});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Pages:\s+2\b)")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))"))))
        << info.toStdString();
    const QString fonts = RunTool(QStringLiteral("pdffonts"), {outcome.pdfPath});
    // The program's print face, whose text map gives each glyph the
    // ideograph drawn, not a radical that shares it.
    EXPECT_TRUE(fonts.contains(QStringLiteral("VozuziruPrintSerif"))) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QStringLiteral("NotoSerifCJK"))) << fonts.toStdString();

    // Every text of the recording stands where the recording puts it, from
    // the corner of the printable area (a quarter inch in on a PDF): the
    // first non-blank character's cell, and the line's top.
    const std::vector<Word> words = PdfWords(outcome.pdfPath);
    ASSERT_FALSE(words.empty());
    int checked = 0;
    for (const Placed& t : PlacedTexts(recording.lines())) {
        const QString trimmed = t.text.trimmed();
        if (trimmed.isEmpty()) continue;
        const int lead = vz::store::GbkByteCount(t.text.left(t.text.indexOf(trimmed[0])));
        const double cell = t.size * 10;
        const double x = (kPrintMargin + t.x + lead * cell) / 20;  // points
        const double top = (kPrintMargin + t.y) / 20;
        const QString first = trimmed.split(u' ').first();
        const Word* found = nullptr;
        for (const Word& w : words)
            if (w.page == t.page && !w.text.isEmpty() && first[0] == w.text[0] && std::abs(w.xMin - x) <= cell / 20 &&
                w.yMin <= top + t.size && w.yMax >= top + t.size * 0.5)
                found = &w;
        EXPECT_NE(found, nullptr) << "page " << t.page << " " << t.text.toStdString() << " at " << t.x
                                  << "," << t.y;
        ++checked;
    }
    EXPECT_GT(checked, 60);
    KeepRecordedTexts(outcome.pdfPath, PlacedTexts(recording.lines()));

    // Amounts right-aligned in one column end at the same x on the page.
    double amountRight = -1;
    for (const Word& w : words) {
        if (w.page != 1 || !w.text.contains(QRegularExpression(QStringLiteral(R"(^[\d,]+\.\d\d$)"))) ||
            w.xMin < 4000 / 20.0 || w.xMin > 6200 / 20.0)
            continue;
        if (amountRight < 0) amountRight = w.xMax;
        EXPECT_NEAR(w.xMax, amountRight, 1.0) << w.text.toStdString();
    }
    EXPECT_GT(amountRight, 0);

    // Page 1 as a picture in the build folder, for a person to look at.
    const QString png = QStringLiteral(VZ_BUILD_DIR "/qt-canvas-test/report-page1");
    RunTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
         outcome.pdfPath, png});
    EXPECT_TRUE(QFileInfo::exists(png + QStringLiteral(".png")));
}

// Saved pay slips are their owner's alone: the print folder the program
// makes is 0700 and each PDF 0600 under the common umask 022; a folder the
// user made keeps its mode.
TEST_F(QtPageCanvasTest, SavedPrintoutsAreTheOwnersAlone)
{
    const mode_t oldMask = ::umask(022);
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t{0};
    };
    const QString base = OutFolder(QStringLiteral("private"));
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "folder made by the program" : "folder set up by the user");
        const QString folder = base + (made ? U(u"/打印输出") : U(u"/set"));
        if (!made) {
            ASSERT_TRUE(QDir().mkdir(folder));
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        }
        QtPrintTarget target({}, {.usePrinter = false, .pdfFolder = folder});
        {
            auto canvas = target.startJob(U(u"工资条"));
            canvas->printLine(U(u"张三 基本工资 1200.00"));
            canvas->endDocument();
        }
        ASSERT_EQ(target.outcomes().size(), 1u);
        ASSERT_FALSE(target.outcomes()[0].failed);
        EXPECT_EQ(modeOf(folder), made ? 0700u : 0755u);
        EXPECT_EQ(modeOf(target.outcomes()[0].pdfPath), 0600u);
    }
    ::umask(oldMask);
}

TEST_F(QtPageCanvasTest, NothingPrintedNoFileNoNotice)
{
    const QString folder = OutFolder(QStringLiteral("empty"));
    int notices = 0;
    QtPrintTarget target([&](const QString&, bool) { ++notices; }, {.usePrinter = false, .pdfFolder = folder});
    {
        auto canvas = target.startJob(QStringLiteral("x"));
        canvas->beginDocument();
        canvas->newPage();
        canvas->endDocument();
    }
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(target.outcomes().empty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(QtPageCanvasTest, EachDocumentIsItsOwnFile)
{
    const QString folder = OutFolder(QStringLiteral("documents"));
    QtPrintTarget target({}, {.usePrinter = false, .pdfFolder = folder});
    {
        auto canvas = target.startJob(U(u"明细账/全部"));
        for (int doc = 0; doc < 3; ++doc) {
            canvas->printLine(U(u"明细账 ") + QString::number(doc + 1));
            canvas->newPage();
            canvas->endDocument();
        }
    }
    ASSERT_EQ(target.outcomes().size(), 3u);
    QStringList names;
    for (const PrintOutcome& o : target.outcomes()) {
        EXPECT_FALSE(o.failed);
        EXPECT_EQ(o.pages, 1);
        names << QFileInfo(o.pdfPath).fileName();
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 3);
    EXPECT_TRUE(names[0].startsWith(U(u"明细账_全部_"))) << names[0].toStdString();
}

TEST_F(QtPageCanvasTest, FailureIsReportedAndNeverPassesAsPrinted)
{
    // The output folder cannot be made: a plain file stands in its way.
    const QString folder = OutFolder(QStringLiteral("blocked"));
    QFile blocker(folder + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList notices;
    QtPrintTarget target([&](const QString& m, bool failed) { notices << (failed ? "failed: " : "ok: ") + m; },
                         {.usePrinter = false, .pdfFolder = folder + QStringLiteral("/file/out")});
    {
        auto canvas = target.startJob(U(u"科目表"));
        canvas->printLine(U(u"会计科目表"));
        canvas->endDocument();
    }
    ASSERT_EQ(target.outcomes().size(), 1u);
    EXPECT_TRUE(target.outcomes()[0].failed);
    EXPECT_TRUE(target.outcomes()[0].pdfPath.isEmpty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(U(u"failed: “科目表”打印失败："))) << notices[0].toStdString();
}

TEST_F(QtPageCanvasTest, OpenJobAtDestruction)
{
    const QString folder = OutFolder(QStringLiteral("unended"));
    QtPrintTarget target({}, {.usePrinter = false, .pdfFolder = folder});
    {  // a layout that forgets endDocument still delivers its output
        auto canvas = target.startJob(QStringLiteral("a"));
        canvas->printLine(QStringLiteral("x"));
    }
    EXPECT_EQ(target.outcomes().size(), 1u);
    try {  // a print cut short by an error delivers nothing
        auto canvas = target.startJob(QStringLiteral("b"));
        canvas->printLine(QStringLiteral("x"));
        throw std::runtime_error("file error");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(target.outcomes().size(), 1u);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST_F(QtPageCanvasTest, NoticeThroughTheDialogs)
{
    vz::ui::ScriptedDialogs dialogs;
    QtPrintTarget target(QtPrintTarget::NotifyThrough(dialogs),
                         {.usePrinter = false, .pdfFolder = OutFolder(QStringLiteral("dialogs"))});
    {
        auto canvas = target.startJob(U(u"凭证"));
        canvas->printLine(U(u"记账凭证"));
        canvas->endDocument();
    }
    ASSERT_EQ(dialogs.log().size(), 1u);
    EXPECT_EQ(dialogs.log()[0].title, U(u"打印"));
    EXPECT_EQ(dialogs.log()[0].prompt, target.outcomes()[0].message);
}

TEST_F(QtPageCanvasTest, DefaultFolderBesideTheDataFolder)
{
    EXPECT_EQ(QtPrintTarget::DefaultPdfFolder(), QDir::current().absoluteFilePath(U(u"打印输出")));
    EXPECT_EQ(QtPageCanvas::pdfFileName(U(u" 总账:1 "), QStringLiteral("20100301_120000")),
              U(u"总账_1_20100301_120000.pdf"));
    EXPECT_EQ(QtPageCanvas::pdfFileName(QString(), QStringLiteral("s")), U(u"报表_s.pdf"));
}

TEST_F(QtPageCanvasTest, EveryCharacterFillsItsCells)
{
    // Letters, digits and signs are drawn in the print face's half-width
    // glyphs, each exactly one cell wide: ten of the widest letter or the
    // narrowest digit take ten cells (45 points at 9 points), and an amount
    // stands from its first cell and reads back as one word. Greek and
    // Cyrillic letters and the signs of a size (° ± ″ №), two cells in GBK,
    // fill their two cells in the print face: narrow ones stand centred in
    // them, wide ones (Ж Ш №) narrowed into them, and an item's size reads
    // back as one word with its figures. A character the face has no
    // half-width glyph for and wider than its cell (Æ: outside GBK, it
    // counts one cell) is narrowed to it.
    const QString folder = OutFolder(QStringLiteral("narrowed"));
    QtPrintTarget target({}, {.usePrinter = false, .pdfFolder = folder});
    const QString texts[] = {QStringLiteral("8888888888"), QStringLiteral("1111111111"), QStringLiteral("WWWWWWWWWW"),
                             U(u"ÆÆÆÆÆÆÆÆÆÆ"), QStringLiteral("2,345.67"), U(u"HRB400Φ25"), U(u"δ=10±0.5"),
                             U(u"ΦδαωΩ"), U(u"ЖШЩЮжя"), U(u"№20a"), U(u"1/2″"), U(u"90°·′—")};
    {
        auto canvas = target.startJob(QStringLiteral("cells"));
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            canvas->moveTo(0, 400.0 * double(i));
            canvas->printText(texts[i]);
        }
        canvas->endDocument();
    }
    ASSERT_EQ(target.outcomes().size(), 1u);
    vz::test::gui::KeepTexts(target.outcomes()[0].pdfPath, QStringList(std::begin(texts), std::end(texts)));
    const std::vector<Word> words = PdfWords(target.outcomes()[0].pdfPath);
    ASSERT_EQ(words.size(), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        EXPECT_EQ(words[i].text, texts[i]);
        EXPECT_NEAR(words[i].xMin, kPrintMargin / 20.0, 0.5);
        EXPECT_NEAR(words[i].xMax - words[i].xMin, 4.5 * vz::store::GbkByteCount(texts[i]), 0.5);
    }
}

TEST_F(QtPageCanvasTest, ThePrintFaceGivesEveryGbkCharacterTheWidthOfItsCells)
{
    // Each character a text can hold takes the advance of its cells in the
    // print face, half an em for one byte of GBK and an em for two, so that
    // the characters of a text stand edge to edge on paper and in a reader
    // of the file.
    ASSERT_TRUE(InstallPrintFonts());
    QFont font(QString::fromLatin1(PrintSerifFamily));
    font.setPixelSize(1000);
    font.setKerning(false);
    const QRawFont face = QRawFont::fromFont(font);
    ASSERT_EQ(face.familyName(), QString::fromLatin1(PrintSerifFamily));
    QString wrong, lacking;
    int checked = 0;
    for (char32_t c = 0x20; c <= 0xFFFF; ++c) {
        if (c == 0x7F) continue;
        const int cells = vz::store::GbkBytesOf(c);
        if (cells == 0 || (c >= 0xD800 && c <= 0xDFFF)) continue;
        const QString text = QString::fromUcs4(&c, 1);
        const QList<quint32> glyphs = face.glyphIndexesForString(text);
        if (glyphs.size() != 1 || glyphs[0] == 0) {
            lacking += text;
            continue;
        }
        ++checked;
        const double advance = face.advancesForGlyphIndexes(glyphs)[0].x();
        if (std::abs(advance - 500.0 * cells) > 0.5) wrong += QStringLiteral("%1 (%2) ").arg(text).arg(advance);
    }
    EXPECT_GT(checked, 21000);
    EXPECT_EQ(wrong, QString()) << wrong.toStdString();
    // Drawn from the installed face: two look-alikes left out of the face's
    // character map (‵ ∕, whose glyphs ｀ ／ name) and the one character
    // it has no glyph for.
    EXPECT_EQ(lacking, U(u"‵∕≒"));
}

TEST_F(QtPageCanvasTest, TextsOfASheetStayWholeWordsInTheirPlaces)
{
    // Rows of texts in two sizes and bold, among them one whose characters
    // come from different faces (a narrowed Æ beside plain digits): the
    // sheet's glyphs go out grouped by face, and still every text reads back
    // as one word where the recording puts it, with the characters drawn:
    // 目 and 月, not the radicals whose glyphs they share, ～ and ／, not the
    // wave dash and division slash.
    const QString folder = OutFolder(QStringLiteral("words"));
    QtPrintTarget target({}, {.usePrinter = false, .pdfFolder = folder});
    auto sheet = [](PageCanvas& c) {
        const QString texts[] = {QStringLiteral("10000123"), U(u"螺纹钢筋12"), QStringLiteral("2,345.67"),
                                 U(u"吨"), U(u"2010年3月"), QStringLiteral("-98,765.40"), QStringLiteral("HRB400"),
                                 U(u"1～12月"), U(u"科目／金额"), U(u"Æ12.50")};
        for (int row = 0; row < 12; ++row) {
            c.setFontSize(row % 4 == 3 ? 12 : 9);
            c.setBold(row % 5 == 4);
            for (int col = 0; col < 7; ++col) {
                c.moveTo(300 + col * 1500, 400 + row * 500);
                c.printText(texts[size_t(row + col) % std::size(texts)]);
            }
        }
        c.endDocument();
    };
    {
        auto canvas = target.startJob(QStringLiteral("words"));
        sheet(*canvas);
    }
    RecordingCanvas recording;
    sheet(recording);

    ASSERT_EQ(target.outcomes().size(), 1u);
    const std::vector<Word> words = PdfWords(target.outcomes()[0].pdfPath);
    const std::vector<Placed> placed = PlacedTexts(recording.lines());
    ASSERT_EQ(placed.size(), 84u);
    EXPECT_EQ(words.size(), placed.size());
    KeepRecordedTexts(target.outcomes()[0].pdfPath, placed);
    for (const Placed& t : placed) {
        const double x = (kPrintMargin + t.x) / 20;  // points
        const double top = (kPrintMargin + t.y) / 20;
        bool found = false;
        for (const Word& w : words) {
            if (w.text.size() != t.text.size() || std::abs(w.xMin - x) > t.size / 2 || w.yMin > top + t.size ||
                w.yMax < top + t.size * 0.5)
                continue;
            found = found || w.text == t.text;
        }
        EXPECT_TRUE(found) << t.text.toStdString() << " at " << t.x << "," << t.y;
    }
}

// Records what a document's progress display is told; cancels at a sheet.
struct ProgressLog {
    QStringList events;
    int cancelAt = 0;
    PrintProgressFactory factory()
    {
        struct Display : PrintProgress {
            ProgressLog* log;
            explicit Display(ProgressLog* l) : log(l) {}
            bool sheetDone(int done) override
            {
                log->events << QStringLiteral("done %1").arg(done);
                return done != log->cancelAt;
            }
        };
        return [this](const QString& name, int sheets) -> std::unique_ptr<PrintProgress> {
            events << QStringLiteral("%1 of %2").arg(name).arg(sheets);
            return std::make_unique<Display>(this);
        };
    }
};

TEST_F(QtPageCanvasTest, ProgressCountsTheSheetsAndACancelPutsOutNothing)
{
    const QString folder = OutFolder(QStringLiteral("progress"));
    ProgressLog log;
    QStringList notices;
    auto output = [&](const QString& name) {
        QtPrintOutput out;
        out.reportName = name;
        out.usePrinter = false;
        out.pdfFolder = folder;
        out.notify = [&](const QString& m, bool failed) { notices << (failed ? "failed: " : "ok: ") + m; };
        out.outcomes = std::make_shared<std::vector<PrintOutcome>>();
        out.progress = log.factory();
        return out;
    };
    auto threeSheets = [](PageCanvas& c) {
        for (int sheet = 1; sheet <= 3; ++sheet) {
            c.printLine(QStringLiteral("sheet %1").arg(sheet));
            c.newPage();
        }
        c.endDocument();
    };

    QtPrintOutput whole = output(QStringLiteral("all"));
    {
        QtPageCanvas canvas(whole);
        threeSheets(canvas);
    }
    EXPECT_EQ(log.events, (QStringList{"all of 3", "done 1", "done 2", "done 3"}));
    ASSERT_EQ(whole.outcomes->size(), 1u);
    EXPECT_FALSE((*whole.outcomes)[0].failed);

    log.events.clear();
    log.cancelAt = 2;
    QtPrintOutput cut = output(QStringLiteral("cut"));
    {
        QtPageCanvas canvas(cut);
        threeSheets(canvas);
    }
    EXPECT_EQ(log.events, (QStringList{"cut of 3", "done 1", "done 2"}));
    ASSERT_EQ(cut.outcomes->size(), 1u);
    const PrintOutcome& o = (*cut.outcomes)[0];
    EXPECT_TRUE(o.cancelled);
    EXPECT_TRUE(o.failed);  // never passes as printed
    EXPECT_TRUE(o.pdfPath.isEmpty());
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("cut*")}, QDir::Files), QStringList());
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[1], U(u"ok: 已取消打印“cut”，没有输出。"));
}

TEST_F(QtPageCanvasTest, ProgressDialogCancels)
{
    auto progress = QtPrintTarget::ProgressDialogs()(QStringLiteral("明细表"), 3);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->sheetDone(1));
    QProgressDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText(), U(u"正在打印“明细表”：已完成 1 / 3 页"));
    EXPECT_EQ(dialog->maximum(), 3);
    dialog->cancel();
    EXPECT_FALSE(progress->sheetDone(2));
}
