// Texts that must fit a room (printFitted, PrintSqueezed, PrintFigure), and
// the paper check that every printout test runs over its recording.

#include "common/PageCanvas.h"
#include "common/PrintText.h"
#include "common/RecordingCanvas.h"
#include "support/PaperCheck.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vz::common;

namespace {

QString U(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

// Each case prints at (1000, 500) in 9 points and must record one text and
// leave x behind it; the font stays 9 points.
TEST(PrintText, FitsItsRoom)
{
    struct Case {
        const char* name;
        std::function<void(PageCanvas&)> print;
        const char16_t* recorded;
        double x;
    };
    const Case cases[] = {
        {"a text that fits prints as it is",
         [](PageCanvas& c) { c.printFitted(U(u"货币资金"), 720); }, u"text 1000 500 s9 \"货币资金\"", 1720},
        // 25 cells: 8 points (2000 twips) is the largest half point inside
        // 2050; the baseline stays: y + (180 - 160) * 0.88.
        {"a wider text prints smaller on the same baseline",
         [](PageCanvas& c) { c.printFitted(U(u"其中:已结算尚未完工工程款"), 2050); },
         u"text 1000 517.60 s8 \"其中:已结算尚未完工工程款\"", 3000},
        {"33 cells in 2720 twips print at 8",
         [](PageCanvas& c) { c.printFitted(U(u"二、主营业务利润（亏损用“-”号）"), 2720); },
         u"text 1000 517.60 s8 \"二、主营业务利润（亏损用“-”号）\"", 3640},
        {"in steps of half a point: 35 cells in 2720 twips print at 7.5",
         [](PageCanvas& c) { c.printFitted(U(u"一二三四五六七八九十一二三四五六七A"), 2720); },
         u"text 1000 526.40 s7.50 \"一二三四五六七八九十一二三四五六七A\"", 3625},
        {"below the smallest size the text is cut to the room",
         [](PageCanvas& c) { c.printFitted(U(u"一二三四五六"), 250); },
         u"text 1000 552.80 s6 \"一二\"", 1240},
        {"a specification that fits keeps its blank",
         [](PageCanvas& c) { PrintSqueezed(c, U(u" Q235 Φ12 "), 920); }, u"text 1000 500 s9 \"Q235 Φ12\"", 1810},
        {"a wider one drops its inner blanks first",
         [](PageCanvas& c) { PrintSqueezed(c, U(u"HRB400 Φ25"), 920); }, u"text 1000 500 s9 \"HRB400Φ25\"", 1900},
        {"then prints smaller, every character kept",
         [](PageCanvas& c) { PrintSqueezed(c, U(u"HRB400 Φ25"), 720); },
         u"text 1000 535.20 s7 \"HRB400Φ25\"", 1700},
        {"a figure that fits its form prints as it is",
         [](PageCanvas& c) { PrintFigure(c, U(u"    1,234.50"), 12); }, u"text 1000 500 s9 \"    1,234.50\"", 2080},
        // 21 cells in the 16 of the form (1440 twips): 6.5 points, ending
        // where the form ends.
        {"a wider figure prints smaller, aligned on the right of its form",
         [](PageCanvas& c) { PrintFigure(c, U(u"10,000,000,080,000.49"), 16); },
         u"text 1075 544 s6.50 \"10,000,000,080,000.49\"", 2440},
        {"and below the smallest size of a text, every digit kept",
         [](PageCanvas& c) { PrintFigure(c, U(u"-327,659,999,999,999,680.00"), 16); },
         u"text 1090 570.40 s5 \"-327,659,999,999,999,680.00\"", 2440},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingCanvas c;
        c.moveTo(1000, 500);
        k.print(c);
        EXPECT_TRUE(c.lines().contains(U(k.recorded))) << c.lines().join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(c.x(), k.x);
        EXPECT_EQ(c.font().size, 9);
        EXPECT_EQ(c.y(), 500);
    }
}

// A fitted text on a line the canvas moved down to past the foot goes to the
// next sheet like any text.
TEST(PrintText, FittedTextFlowsToTheNextSheet)
{
    RecordingCanvas c;
    c.printText("a");
    c.setY(kPrintableBottom - 100);
    c.endLine();
    c.printFitted(U(u"一二三四五六七八九十"), 1600);
    EXPECT_EQ(c.pageCount(), 2);
    EXPECT_TRUE(c.lines().contains(U(u"text 0 17.60 s8 \"一二三四五六七八九十\""))) << c.lines().join(u'\n').toStdString();
}

// The check finds a text past the printable width or foot, a rule off the
// sheet and two texts over each other, and nothing else: blanks take no room
// and texts that only touch do not overlap.
TEST(PrintText, PaperCheckFindsWhatPaperWouldNotShow)
{
    RecordingCanvas c;
    c.moveTo(kUsableWidth - 180, 0);
    c.printText(U(u"中  "));                       // ends on the edge, blanks past it
    c.moveTo(0, 1000);
    c.printText(U(u"一二三"));                       // 0 .. 540
    c.printText(U(u"四"));                           // touches it
    c.moveTo(500, 1100);
    c.printText(U(u"   "));                          // blanks only
    c.moveTo(1000, 2000);
    c.printText(U(u"三十七行"));
    c.moveTo(1600, 2100);
    c.printText(U(u"37"));                           // inside the one before
    c.moveTo(kUsableWidth - 90, 3000);
    c.printText(U(u"元；"));                         // past the right edge
    c.drawLine(0, 4000, kUsableWidth + 100, 4000);   // off the sheet
    c.moveTo(0, kUsableHeight - 100);
    c.printText(U(u"底"));                           // past the foot
    c.newPage();
    c.endDocument();
    const QStringList faults = vz::test::PaperFaults(c.lines());
    ASSERT_EQ(faults.size(), 4) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith(U(u"off the paper: page 1 \"元；\"")));
    EXPECT_TRUE(faults[1].startsWith(U(u"rule off the paper")));
    EXPECT_TRUE(faults[2].startsWith(U(u"off the paper: page 1 \"底\"")));
    EXPECT_TRUE(faults[3].contains(U(u"\"三十七行\"")) && faults[3].contains(U(u"\"37\""))) << faults[3].toStdString();
}

// Where asked, the check finds a text run across an upright rule beside it,
// and not one that ends on the rule, stands above or below it, or crosses a
// level rule.
TEST(PrintText, PaperCheckFindsATextAcrossARule)
{
    RecordingCanvas c;
    c.drawLine(1000, 0, 1000, 400);
    c.drawLine(0, 700, 3000, 700);
    c.moveTo(100, 0);
    c.printText(U(u"一二三四五"));  // 100 .. 1000: ends on the rule
    c.moveTo(100, 400);
    c.printText(U(u"一二三四五六"));  // under the rule's end
    c.moveTo(100, 600);
    c.printText(U(u"一二三四五六"));  // across the level rule
    c.moveTo(550, 200);
    c.printText(QStringLiteral("9,999.99"));  // 550 .. 1270: across
    c.newPage();
    c.endDocument();
    EXPECT_TRUE(vz::test::PaperFaults(c.lines()).isEmpty());
    const QStringList faults = vz::test::PaperFaults(c.lines(), vz::test::Rules::Kept);
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith(QStringLiteral("across the rule at x 1000: page 1 \"9,999.99\""))) << faults[0].toStdString();
}
