#include "common/PageCanvas.h"
#include "common/PrintTarget.h"
#include "common/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vz::common;

namespace {

QString U(const char16_t* s) { return QString::fromUtf16(s); }

// Lines of a recording from the first one that starts with `prefix`.
QStringList From(const QStringList& lines, const QString& prefix)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(prefix)) return lines.mid(i);
    return {};
}

}  // namespace

// The metrics and flow rules, each as a few operations and the position or
// recording they must leave.
TEST(PageCanvas, MetricsAndFlowRules)
{
    struct Case {
        const char* name;
        std::function<void(PageCanvas&)> ops;
        double x, y;
    };
    const Case cases[] = {
        {"latin text advances one cell a byte", [](PageCanvas& c) { c.printText("ab"); }, 180, 0},
        {"chinese text two cells a character", [](PageCanvas& c) { c.printText(U(u"中文")); }, 360, 0},
        {"mixed text", [](PageCanvas& c) { c.printText(U(u"A中1")); }, 360, 0},
        {"cells follow the font size",
         [](PageCanvas& c) { c.setFontSize(16); c.printText(U(u"中")); }, 320, 0},
        {"a number item is blank, digits, blank", [](PageCanvas& c) { c.printNumber(2010); }, 540, 0},
        {"endLine goes down one line of the font",
         [](PageCanvas& c) { c.setFontSize(10); c.printText("x"); c.endLine(); }, 0, 200},
        {"tabTo forward stays on the line",
         [](PageCanvas& c) { c.printText("ab"); c.tabTo(10); }, 810, 0},
        {"tabTo exactly at the column stays",
         [](PageCanvas& c) { c.tabTo(10); c.tabTo(10); }, 810, 0},
        {"tabTo left of the position takes the next line",
         [](PageCanvas& c) { c.moveTo(0, 1000); c.printText("1234567890"); c.tabTo(5); }, 360, 1180},
        {"tabTo below 1 counts as 1",
         [](PageCanvas& c) { c.tabTo(0); c.tabTo(-4); }, 0, 0},
        {"tab columns follow the font",
         [](PageCanvas& c) { c.setFontSize(12); c.tabTo(3); }, 240, 0},
        {"setX keeps y, setY keeps x",
         [](PageCanvas& c) { c.moveTo(100, 200); c.setX(300); c.setY(400); }, 300, 400},
        {"drawLine leaves the position at its end",
         [](PageCanvas& c) { c.drawLine(900, 1730, 10800, 1730); }, 10800, 1730},
        {"newPage puts the position at the corner",
         [](PageCanvas& c) { c.moveTo(500, 500); c.printText("x"); c.newPage(); }, 0, 0},
        {"non-finite positions count as 0",
         [](PageCanvas& c) { c.moveTo(std::nan(""), 1.0 / 0.0); }, 0, 0},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        c.ops(canvas);
        EXPECT_DOUBLE_EQ(canvas.x(), c.x) << c.name;
        EXPECT_DOUBLE_EQ(canvas.y(), c.y) << c.name;
    }
}

TEST(PageCanvas, RecordsResolvedPositionsAndFonts)
{
    RecordingCanvas c(QStringLiteral("凭证"));
    c.beginDocument();
    c.setFontName(QStringLiteral("宋体"));
    c.moveTo(4790, 1000);
    c.printText(U(u"凭证编号:"));
    c.printNumber(1);
    c.setBold(true);
    c.setFontSize(16);
    c.printText(U(u"\"记\""));
    c.setFontName(QStringLiteral("黑体"));
    c.setBold(false);
    c.setFontSize(9);
    c.setLineWidth(2);
    c.drawLine(900, 1730, 10800, 1730.5);
    c.newPage();
    c.endDocument();
    EXPECT_EQ(c.lines(), (QStringList{
                             U(u"job \"凭证\""),
                             QStringLiteral("page 1"),
                             U(u"text 4790 1000 s9 \"凭证编号:\""),
                             U(u"text 5600 1000 s9 \" 1 \""),
                             U(u"text 5870 1000 s16 bold \"\\\"记\\\"\""),
                             QStringLiteral("line 900 1730 10800 1730.50 w2"),
                             QStringLiteral("end 1"),
                         }));
    EXPECT_EQ(c.pageCount(), 1);
}

// The recorded numbers at the edges of the whole-number form, and texts
// that need escaping or outgrow a short line.
TEST(PageCanvas, RecordedNumbersAndQuotes)
{
    const std::pair<double, const char*> numbers[] = {
        {0, "0"},          {-0.0, "0"},         {7, "7"},
        {99, "99"},        {100, "100"},        {16838, "16838"},
        {-360, "-360"},    {4294967295.0, "4294967295"}, {4294967296.0, "4294967296"},
        {1e14 + 1, "100000000000001"}, {1e15, "1000000000000000.00"},
        {0.5, "0.50"},     {-1.25, "-1.25"},    {1730.5, "1730.50"},
    };
    for (const auto& [v, shown] : numbers) EXPECT_EQ(RecordingCanvas::twips(v), QLatin1String(shown)) << v;

    EXPECT_EQ(RecordingCanvas::quote(U(u"a\"b\\c\nd\te")), U(u"\"a\\\"b\\\\c\\nd\\te\""));
    RecordingCanvas c;
    const QString longText = QString(600, u'"') + U(u"汉");
    c.setFontName(QString(300, u'x'));
    c.printText(longText);
    ASSERT_EQ(c.lines().size(), 3);
    EXPECT_EQ(c.lines()[2], U(u"text 0 0 s9 font ") + RecordingCanvas::quote(QString(300, u'x')) + u' ' +
                                RecordingCanvas::quote(longText));
    EXPECT_EQ(RecordingCanvas::quote(longText).size(), 1203);
}

TEST(PageCanvas, JobsAndEmptySheets)
{
    {  // nothing printed: no job at all
        RecordingCanvas c;
        c.beginDocument();
        c.endLine();
        c.printText("");
        c.newPage();
        c.endDocument();
        EXPECT_TRUE(c.lines().isEmpty());
        EXPECT_EQ(c.documentCount(), 0);
    }
    {  // newPage on an empty sheet adds none; newPage then endDocument leaves none
        RecordingCanvas c;
        c.printText("a");
        c.newPage();
        c.newPage();
        c.printText("b");
        c.newPage();
        c.endDocument();
        EXPECT_EQ(c.pageCount(), 2);
        EXPECT_EQ(c.lines(), (QStringList{"job \"\"", "page 1", "text 0 0 s9 \"a\"", "page 2",
                                          "text 0 0 s9 \"b\"", "end 2"}));
    }
    {  // a job that starts with newPage opens on its first sheet
        RecordingCanvas c;
        c.newPage();
        c.drawLine(0, 0, 100, 0);
        c.endDocument();
        EXPECT_EQ(c.pageCount(), 1);
    }
    {  // output after endDocument opens the next document; endDocument resets the font
        RecordingCanvas c(QStringLiteral("总账"));
        c.setFontSize(16);
        c.setBold(true);
        c.printText("a");
        c.endDocument();
        EXPECT_EQ(c.font(), CanvasFont{});
        EXPECT_FALSE(c.jobOpen());
        c.printText("b");
        c.endDocument();
        c.endDocument();  // a second end prints nothing
        ASSERT_EQ(c.jobs().size(), 2u);
        EXPECT_EQ(c.jobs()[1].lines,
                  (QStringList{U(u"job \"总账\""), "page 1", "text 0 0 s9 \"b\"", "end 1"}));
        EXPECT_EQ(c.documentCount(), 2);
        EXPECT_EQ(c.pageCount(), 2);
    }
    {  // beginDocument inside an open job opens no second one
        RecordingCanvas c;
        c.beginDocument();
        c.printText("a");
        c.beginDocument();
        c.printText("b");
        c.endDocument();
        EXPECT_EQ(c.documentCount(), 1);
    }
}

TEST(PageCanvas, FlowPastTheBottom)
{
    RecordingCanvas c;
    for (int i = 1; i <= 100; ++i) c.printLine(QString::number(i));
    c.newPage();
    c.endDocument();
    // 9-point lines of 180 twips from y 0: 89 fit above the foot of the
    // printable area.
    const double lastTop = 88 * 180;
    ASSERT_LE(lastTop + 180, kPrintableBottom);
    ASSERT_GT(lastTop + 2 * 180, kPrintableBottom);
    EXPECT_EQ(c.pageCount(), 2);
    EXPECT_EQ(From(c.lines(), "text 0 15840").mid(0, 4),
              (QStringList{"text 0 15840 s9 \"89\"", "page 2", "text 0 0 s9 \"90\"",
                           "text 0 180 s9 \"91\""}));

    // A trailing line end past the bottom starts no sheet.
    RecordingCanvas d;
    for (int i = 1; i <= 89; ++i) d.printLine("x");
    d.endLine();
    d.newPage();
    d.endDocument();
    EXPECT_EQ(d.pageCount(), 1);

    // tabTo onto the next line flows as well.
    RecordingCanvas t;
    t.moveTo(0, 15840);
    t.printText("abcdef");
    t.tabTo(2);
    t.printText("z");
    EXPECT_EQ(t.lines().mid(2), (QStringList{"text 0 15840 s9 \"abcdef\"", "page 2", "text 90 0 s9 \"z\""}));

    // A text placed by an absolute y stays where it is put.
    RecordingCanvas a;
    a.moveTo(940, 16600);
    a.printText("x");
    a.setX(2000);
    a.printText("y");
    EXPECT_EQ(a.pageCount(), 1);
    EXPECT_EQ(a.lines().last(), "text 2000 16600 s9 \"y\"");
}

// A flowing text of two pages, as the manual prints: an empty line in the
// default font, a bold title, the body, no repeated title on page 2.
TEST(PageCanvas, TwoPageFlowingText)
{
    RecordingPrintTarget target;
    {
        auto c = target.startJob(U(u"使用说明"));
        c->beginDocument();
        c->printLine(" ");
        c->setFontName(U(u"宋体"));
        c->setBold(true);
        c->setFontSize(11);
        c->printLine(U(u"          使用说明："));
        c->setBold(false);
        c->setFontSize(10);
        for (int i = 1; i <= 90; ++i) c->printLine(U(u"  第") + QString::number(i) + U(u"行说明文字"));
        c->setFontSize(9);
        c->newPage();
        c->endDocument();
    }
    ASSERT_EQ(target.jobs().size(), 1u);
    const RecordedJob& job = target.jobs()[0];
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.pageCount, 2);
    EXPECT_EQ(job.reportName, U(u"使用说明"));
    EXPECT_EQ(job.lines.mid(0, 5),
              (QStringList{U(u"job \"使用说明\""), "page 1", "text 0 0 s9 \" \"",
                           U(u"text 0 180 s11 bold \"          使用说明：\""),
                           U(u"text 0 400 s10 \"  第1行说明文字\"")}));
    // Lines of 200 twips from y 400: the last to fit starts at 15800 (line 78).
    EXPECT_EQ(From(job.lines, U(u"text 0 15800")).mid(0, 4),
              (QStringList{U(u"text 0 15800 s10 \"  第78行说明文字\""), "page 2",
                           U(u"text 0 0 s10 \"  第79行说明文字\""),
                           U(u"text 0 200 s10 \"  第80行说明文字\"")}));
    EXPECT_EQ(job.lines.last(), "end 2");
    EXPECT_EQ(target.printLog(), job.lines);
    target.clear();
    EXPECT_TRUE(target.jobs().empty());
}

// A chart of accounts style page: texts at character columns.
TEST(PageCanvas, CharacterColumns)
{
    RecordingCanvas c;
    c.setFontSize(9);
    const int columns[] = {1, 10, 41, 50, 81, 90};
    const char16_t* texts[] = {u"1001", u"现金", u"1002", u"银行存款", u"1009", u"其他货币资金"};
    for (int line = 0; line < 2; ++line) {
        for (int i = 0; i < 6; ++i) {
            c.tabTo(columns[i]);
            c.printText(QString::fromUtf16(texts[i]));
        }
        c.endLine();
    }
    const QStringList lines = c.lines();
    ASSERT_EQ(lines.size(), 2 + 12);
    EXPECT_EQ(lines[2], "text 0 0 s9 \"1001\"");
    EXPECT_EQ(lines[3], U(u"text 810 0 s9 \"现金\""));
    EXPECT_EQ(lines[7], U(u"text 8010 0 s9 \"其他货币资金\""));
    EXPECT_EQ(lines[8], "text 0 180 s9 \"1001\"");
}
