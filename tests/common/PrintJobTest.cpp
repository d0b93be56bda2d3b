/*
 * Checks PrintJob, which lays ruled pages out in line bands on a PageCanvas, by comparing
 * RecordingCanvas output with line lists built by hand. RuledLedger drives a job the way a ledger
 * report would. It sets the page head and the carried-forward and brought-forward callbacks, calls
 * start, and then for each row draws its band, moves on with nextLine, asks breakIfFull whether to
 * break, and ends with finish. Head and Row build what the page head and one body band must
 * record, so each test assembles its expected pages from them.
 */
#include "common/PrintJob.h"
#include "common/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace vz::common;

namespace {

QString U(const char16_t* s) { return QString::fromUtf16(s); }

// A ruled ledger page in the manner of the printed ledgers: pitch 285, body
// line k in the band from (k + 8) * 285, its text 80 below the band's top,
// `lastLine` body lines a page, "过次页" / "承前页" at a break.
struct RuledLedger {
    // One row per body line, in print order.
    QStringList rows;
    // The number of the last body line on a page.
    int lastLine = 42;

    void print(PageCanvas& canvas)
    {
        const double p = 285;
        PrintJob job(canvas, {.linePitch = p, .firstLineTop = 9 * p, .textOffset = 80,
                              .firstLine = 1, .lastLine = lastLine});
        // Runs on every page, so page 2 of a break repeats it.
        job.pageHead = [&](PrintJob& j) {
            j.title(4400, 2 * p, U(u"总分类账"));
            j.textAt(940, 5 * p + 80, U(u"企业名称：测试公司"));
            j.numberAt(5600, 5 * p + 80, 2010);
            // This text continues at the canvas position: 5600 plus a blank, four digits and a
            // blank at 90 each gives the 6140 in Head.
            j.canvas().printText(U(u"年"));
            j.textAt(7900, 5 * p + 80, U(u"单位：元"));
            j.rule(6 * p + 20, 900, 10800);
            j.verticals({900, 5500, 10800}, 6 * p + 20, 7.8 * p);
            j.textAt(940, 6 * p + 160, U(u"摘  要"));
            j.rule(7.8 * p, 900, 10800);
        };
        job.carriedForward = [&](PrintJob& j) { j.textAt(2280, j.textY(), U(u"过次页")); };
        // 8 · 285 + 60 = 2340, just above the first band of the new page.
        job.broughtForward = [&](PrintJob& j) { j.textAt(2280, 8 * p + 60, U(u"承前页")); };
        job.start();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            job.verticals({900, 5500, 10800}, job.lineTop(), job.lineBottom());
            job.textAt(940, job.textY(), rows[i]);
            job.rule(job.lineBottom(), 900, 10800);
            job.nextLine();
            // Says whether another row follows, so a page that ends with the last row does not
            // break.
            job.breakIfFull(i + 1 < rows.size());
        }
        job.finish();
    }
};

QStringList Head()
{
    // With pitch 285: 2p = 570, 5p + 80 = 1505, 6p + 20 = 1730, 6p + 160 = 1870 and 7.8p = 2223.
    return {
        U(u"text 4400 570 s16 bold \"总分类账\""),
        U(u"text 940 1505 s9 \"企业名称：测试公司\""),
        U(u"text 5600 1505 s9 \" 2010 \""),
        U(u"text 6140 1505 s9 \"年\""),
        U(u"text 7900 1505 s9 \"单位：元\""),
        "line 900 1730 10800 1730 w1",
        "line 900 1730 900 2223 w1",
        "line 5500 1730 5500 2223 w1",
        "line 10800 1730 10800 2223 w1",
        U(u"text 940 1870 s9 \"摘  要\""),
        "line 900 2223 10800 2223 w1",
    };
}

QStringList Row(int top, const QString& text)
{
    // A band runs from top to top + 285, with its text 80 below the top.
    const QString t = QString::number(top), b = QString::number(top + 285);
    return {
        QStringLiteral("line 900 %1 900 %2 w1").arg(t, b),
        QStringLiteral("line 5500 %1 5500 %2 w1").arg(t, b),
        QStringLiteral("line 10800 %1 10800 %2 w1").arg(t, b),
        QStringLiteral("text 940 %1 s9 \"%2\"").arg(top + 80).arg(text),
        QStringLiteral("line 900 %1 10800 %1 w1").arg(b),
    };
}

}  // namespace

TEST(PrintJob, RuledPageMatchesTheRecordingLineByLine)
{
    RecordingCanvas canvas(U(u"总分类账"));
    RuledLedger{{U(u"本月发生"), U(u"累    计")}}.print(canvas);

    QStringList expected{U(u"job \"总分类账\""), "page 1"};
    expected += Head();
    expected += Row(2565, U(u"本月发生"));
    expected += Row(2850, U(u"累    计"));
    expected += "end 1";
    EXPECT_EQ(canvas.lines(), expected);
}

TEST(PrintJob, PageBreakCarriesForward)
{
    RecordingCanvas canvas;
    // lastLine 2 gives two rows a page, so three rows need a break.
    RuledLedger ledger{{"r1", "r2", "r3"}, 2};
    ledger.print(canvas);

    QStringList expected{"job \"\"", "page 1"};
    expected += Head();
    expected += Row(2565, "r1");
    expected += Row(2850, "r2");
    expected += U(u"text 2280 3215 s9 \"过次页\"");
    expected += "page 2";
    expected += Head();
    expected += U(u"text 2280 2340 s9 \"承前页\"");
    expected += Row(2565, "r3");
    expected += "end 2";
    EXPECT_EQ(canvas.lines(), expected);
}

TEST(PrintJob, NoBreakBeforeTheLastRowAndNoEmptySheet)
{
    // Exactly a full page: the break waits for a further row, which never comes.
    RecordingCanvas full;
    // The second row's breakIfFull is passed false, so no second sheet opens.
    RuledLedger{{"r1", "r2"}, 2}.print(full);
    EXPECT_EQ(full.pageCount(), 1);

    // A ledger without rows still prints its head, on one sheet.
    RecordingCanvas empty;
    RuledLedger{{}, 2}.print(empty);
    EXPECT_EQ(empty.pageCount(), 1);
    // The lines are the job and page lines, the head that start prints without any row, and the
    // end line.
    EXPECT_EQ(empty.lines().size(), 2 + Head().size() + 1);
}

TEST(PrintJob, FooterAndPageNumbers)
{
    RecordingCanvas canvas;
    PrintJob job(canvas, {.linePitch = 280, .firstLineTop = 5 * 280, .textOffset = 80,
                          .firstLine = 5, .lastLine = 6});
    job.pageHead = [](PrintJob& j) {
        j.textAt(10120, 920, U(u"第"));
        // 第 takes two cells of 90, so the number item starts at 10300. Its three cells end at
        // 10570.
        j.canvas().printNumber(j.pageNumber());
        j.canvas().printText(U(u"页"));
    };
    job.pageFooter = [](PrintJob& j) { j.textAt(500, j.lineTop() + 180, U(u"制表：")); };
    job.start();
    EXPECT_EQ(job.line(), 5);
    EXPECT_DOUBLE_EQ(job.lineTop(), 1400);
    // 1400 + 280 + 80 = 1760.
    EXPECT_DOUBLE_EQ(job.textY(6), 1760);
    for (int i = 0; i < 3; ++i) {
        job.textAt(260, job.textY(), QString::number(i + 1));
        job.nextLine();
        // Without an argument it breaks once the page is full. After row 3, page 2 is not full.
        job.breakIfFull();
    }
    // The recording has the footer only on the page that broke. Page 2 ends without one.
    job.finish();
    EXPECT_EQ(job.pageNumber(), 2);
    EXPECT_EQ(canvas.lines(),
              (QStringList{"job \"\"", "page 1",
                           U(u"text 10120 920 s9 \"第\""), "text 10300 920 s9 \" 1 \"",
                           U(u"text 10570 920 s9 \"页\""), "text 260 1480 s9 \"1\"",
                           "text 260 1760 s9 \"2\"", U(u"text 500 2140 s9 \"制表：\""),
                           "page 2", U(u"text 10120 920 s9 \"第\""), "text 10300 920 s9 \" 2 \"",
                           U(u"text 10570 920 s9 \"页\""), "text 260 1480 s9 \"3\"", "end 2"}));
}
