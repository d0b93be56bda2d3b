// The printed depreciation table and asset ledger against the recording
// canvas: positions, forms, page labels and breaks.

#include "assets/AssetPrint.h"
#include "common/Dates.h"
#include "common/RecordingCanvas.h"
#include "support/PaperCheck.h"

#include <gtest/gtest.h>

using namespace vz;
using namespace vz::assets;
using vz::common::RecordingCanvas;

namespace {

// The head every printout here shares: the firm's name, then year 2010 and month 3, which the
// checks below find at (1060, 1440) and (4550, 1440).
const PrintHead kHead{QStringLiteral("红星建筑公司"), 2010, 3};

// Keeps, in their order, the recorded lines that contain part, so a test can count how often a
// label or position was drawn.
QStringList Matching(const QStringList& lines, const QString& part) {
    QStringList out;
    for (const QString& l : lines)
        if (l.contains(part)) out << l;
    return out;
}

// n groups whose four amounts grow with i (1000, 100, 10 and 900 times i), then a 其他 row with only
// its name; the totals are summed over every row. For n = 2 the value total is 3,000, and
// fullyValue = 6,000 gives a residual of 300 at 5 %.
DepreciationTable Groups(int n, double fullyValue = 0) {
    DepreciationTable t;
    for (int i = 1; i <= n; ++i)
        t.rows.push_back({QStringLiteral("部门%1").arg(i), 1000.0 * i, 100.0 * i, 10.0 * i, 900.0 * i});
    t.rows.push_back({QStringLiteral("其他")});
    for (const GroupRow& g : t.rows) {
        t.totalValue += g.value;
        t.totalAccumulated += g.accumulated;
        t.totalMonthDepreciation += g.monthDepreciation;
        t.totalNetValue += g.net;
    }
    t.fullyDepreciatedValue = fullyValue;
    t.fullyDepreciatedResidual = fullyValue * 0.05;
    return t;
}

// Groups(2, 6000) by department: the two groups, 其他, the appendix and the total row all fit on one
// sheet, each row 360 twips below the one before.
TEST(AssetPrint, DepreciationTableOnOneSheet) {
    RecordingCanvas c("固定资产折旧表");
    PrintDepreciationTable(c, Groups(2, 6000), Table::Departments, kHead);
    const QStringList lines = c.lines();
    EXPECT_EQ(c.pageCount(), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("text 4000 720 s16 bold \"固定资产折旧表\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("text 1060 1440 s9 \"红星建筑公司\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("text 4550 1440 s9 \" 2010 \"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("text 1100 1900 s9 \"    使用部门\"")));
    // Group 1 at y = 6 * 360 + 160; the empty 其他 row prints only its name and 0.00.
    EXPECT_TRUE(lines.contains(QStringLiteral("text 3230 2320 s9 \"          1,000.00\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("text 8230 3040 s9 \"          0.00\"")));
    // The 其他 row at y 3040 draws exactly two items, its name and 0.00, so no empty amount columns
    // are printed for it.
    EXPECT_TRUE(Matching(lines, QStringLiteral(" 3040 ")).size() == 2);
    // Appendix at (3 + 6) * 360 + 160 and the total row with it added in.
    EXPECT_TRUE(lines.contains(QStringLiteral("text 1060 3400 s9 \"附：已提足折旧\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("text 6630 3400 s9 \"          300.00\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("text 3230 3860 s9 \"          9,000.00\"")));   // 3,000 + 6,000
    EXPECT_TRUE(lines.contains(QStringLiteral("text 5030 3860 s9 \"        6,000.00\"")));     // 300 + 5,700
    EXPECT_TRUE(lines.contains(QStringLiteral("text 8230 3860 s9 \"         30.00\"")));
    // The rule under the total row closes the table at 4060.
    EXPECT_TRUE(lines.contains(QStringLiteral("line 1000 4060 9600 4060 w1")));

    // Without assets past their life the appendix row is ruled but empty.
    RecordingCanvas plain;
    // By category the column head reads 固定资产类别, and with fullyValue 0 no 附 text is drawn.
    PrintDepreciationTable(plain, Groups(2), Table::Categories, kHead);
    EXPECT_TRUE(Matching(plain.lines(), QStringLiteral("附")).isEmpty());
    // The table still closes at 3240 without the appendix text.
    EXPECT_TRUE(plain.lines().contains(QStringLiteral("line 1000 3240 9600 3240 w1")));
    EXPECT_TRUE(plain.lines().contains(QStringLiteral("text 1100 1900 s9 \"  固定资产类别\"")));
}

// 40 groups plus 其他 run past one sheet: the second sheet repeats the head, and nothing may be
// drawn below the printable bottom.
TEST(AssetPrint, LongDepreciationTableContinuesOnANewSheet) {
    RecordingCanvas c;
    PrintDepreciationTable(c, Groups(40, 6000), Table::Departments, kHead);
    const QStringList lines = c.lines();
    EXPECT_EQ(c.pageCount(), 2);
    EXPECT_EQ(Matching(lines, QStringLiteral("固定资产折旧表")).size(), 2);  // the head again
    // A recorded line splits on spaces into kind, x, y and so on. A text item is 180 twips tall
    // below its y, and f[4] is a line's end y. Only the first five fields are read, so spaces
    // inside the quoted text do no harm.
    for (const QString& l : lines) {
        const QStringList f = l.split(' ');
        if (f[0] == QLatin1String("text")) {
            EXPECT_LE(f[2].toDouble() + 180, common::kPrintableBottom) << l.toStdString();
        }
        if (f[0] == QLatin1String("line")) {
            EXPECT_LE(f[4].toDouble(), common::kPrintableBottom) << l.toStdString();
        }
    }
    // Every group, the appendix and the total are printed once.
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(Matching(lines, QStringLiteral("\"部门%1\"").arg(i)).size(), 1) << i;
    EXPECT_EQ(Matching(lines, QStringLiteral("附：已提足折旧")).size(), 1);
    EXPECT_EQ(Matching(lines, QStringLiteral("合计")).size(), 1);
}

// n rows with codes C001 upward, whose name, model and method are longer than their columns, so
// the checks see how each field is cut. The value total and the month-or-net total are summed over
// the rows.
AssetReport Ledger(int n) {
    AssetReport r;
    for (int i = 1; i <= n; ++i) {
        AssetRow row;
        row.code = QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
        row.name = QStringLiteral("电子计算机设备甲乙").leftJustified(20);
        row.model = QStringLiteral("型号规格ABCD");
        row.quantity = QStringLiteral(" 3台");
        row.startDate = common::DateSerial(2010, 1, 15);
        row.lifeYears = 10;
        row.methodName = QStringLiteral("双倍余额递减法");
        row.value = 1234.5;
        row.accumulated = 0;
        row.monthOrNet = 1234.5;
        r.rows.push_back(row);
        r.totalValue += row.value;
        r.totalMonthOrNet += row.monthOrNet;
    }
    return r;
}

TEST(AssetPrint, LedgerRowForms) {
    RecordingCanvas c;
    PrintLedger(c, Ledger(1), QStringLiteral("使用部门:"), QStringLiteral("车间"), kHead);
    const QStringList lines = c.lines();
    // Row 1 of a sheet sits at (row + 6) * 285 + 90 twips.
    const QString y = QStringLiteral(" 2085 s9 ");  // (1 + 6) * 285 + 90
    EXPECT_TRUE(lines.contains("text 240" + y + "\"C001\""));
    // The 20-character name is cut to six characters, and the model, method and quantity are cut
    // or right-aligned to the widths the next checks show.
    EXPECT_TRUE(lines.contains("text 1340" + y + "\"电子计算机设\""));
    EXPECT_TRUE(lines.contains("text 2500" + y + "\"型号规格\""));       // 4 double-byte characters
    EXPECT_TRUE(lines.contains("text 3300" + y + "\"   3台\""));
    EXPECT_TRUE(lines.contains("text 4180" + y + "\"2010-01-15\""));
    EXPECT_TRUE(lines.contains("text 5140" + y + "\"  10年\""));
    EXPECT_TRUE(lines.contains("text 5900" + y + "\"双倍余额\""));
    EXPECT_TRUE(lines.contains("text 6630" + y + "\"       1,234.50\""));
    EXPECT_TRUE(lines.contains("text 8130" + y + "\"          0.00\""));
    EXPECT_TRUE(lines.contains(QStringLiteral("text 260 1405 s9 \"使用部门:车间\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("text 4480 570 s16 bold \"固定资产台账\"")));
    // The total row below the only row.
    EXPECT_TRUE(lines.contains(QStringLiteral("text 1580 2470 s9 \"合 计\"")));
}

// The cases show a sheet holding 42 rows when more follow and 43 when it is the last: 43 rows fit
// on one sheet, 44 need two, 85 is 42 + 43, and 86 is 42 + 42 + 2. Even an empty ledger prints one
// sheet.
TEST(AssetPrint, LedgerPagesAndLabels) {
    struct {
        int rows, pages;
    } const cases[] = {{0, 1}, {1, 1}, {42, 1}, {43, 1}, {44, 2}, {85, 2}, {86, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.rows);
        RecordingCanvas c;
        PrintLedger(c, Ledger(k.rows), QStringLiteral(" "), QStringLiteral(" "), kHead);
        EXPECT_EQ(c.pageCount(), k.pages);
        EXPECT_EQ(LedgerPageCount(k.rows), k.pages);
        // Each sheet's head carries one 页 … 共 label, so their number equals the page count.
        const QStringList counts = Matching(c.lines(), QStringLiteral("页     共"));
        ASSERT_EQ(counts.size(), k.pages);
        // Each head: page i of the count, the page number and count as number items.
        const QStringList numbers = Matching(c.lines(), QStringLiteral("\" %1 \"").arg(k.pages));
        EXPECT_GE(numbers.size(), k.pages);
        EXPECT_EQ(Matching(c.lines(), QStringLiteral("合 计")).size(), 1);
        // Every row's code is printed exactly once, whatever the page breaks, and the total row
        // only once.
        EXPECT_EQ(Matching(c.lines(), QStringLiteral("\"C")).size(), k.rows);
    }
    // 44 rows: rows 43 and 44 open the second sheet at lines 1 and 2.
    RecordingCanvas c;
    PrintLedger(c, Ledger(44), QStringLiteral(" "), QStringLiteral(" "), kHead);
    const QStringList lines = c.lines();
    // A page marker line in the recording divides the sheets, and rows after its index belong to
    // the second sheet.
    const int page2 = static_cast<int>(lines.indexOf(QStringLiteral("page 2")));
    ASSERT_GT(page2, 0);
    EXPECT_GT(lines.indexOf(QStringLiteral("text 240 2085 s9 \"C043\"")), page2);
    EXPECT_GT(lines.indexOf(QStringLiteral("text 240 2370 s9 \"C044\"")), page2);
    // 43 rows: the last one is line 43 of the only sheet.
    RecordingCanvas one;
    PrintLedger(one, Ledger(43), QStringLiteral(" "), QStringLiteral(" "), kHead);
    // (43 + 6) * 285 + 90 = 14055: with no further sheet, the 43rd row stays on the first sheet.
    EXPECT_TRUE(one.lines().contains(QStringLiteral("text 240 14055 s9 \"C043\"")));  // (43 + 6) * 285 + 90
}

// Both printouts with names and codes as long as their fields and amounts
// as wide as their forms, over several sheets, stay on the paper.
TEST(AssetPrint, OnThePaper) {
    // The widest head, group names and amounts each form allows, over enough rows (60 groups, 100
    // ledger rows) to need several sheets.
    const PrintHead head{QStringLiteral("中国建筑第八工程局第三建设"), 2010, 12};
    DepreciationTable t;
    for (int i = 0; i < 60; ++i)
        t.rows.push_back({QStringLiteral("第一项目部钢筋加工厂"), 999999999.99, -99999999.99, -9999999.99,
                          999999999.99});
    // Totals as wide as their forms (18, 16, 16 and 14 characters).
    t.totalValue = 99999999999.99;
    t.totalAccumulated = -999999999.99;
    t.totalNetValue = 9999999999.99;
    t.totalMonthDepreciation = -99999999.99;
    t.fullyDepreciatedValue = 999999999.99;
    t.fullyDepreciatedResidual = 99999999.99;
    // Both groupings are checked, since the column head differs between them.
    for (Table by : {Table::Departments, Table::Categories}) {
        RecordingCanvas c;
        PrintDepreciationTable(c, t, by, head);
        EXPECT_TRUE(vz::test::OnThePaper(c.lines()));
    }

    AssetReport ledger;
    for (int i = 0; i < 100; ++i) {
        AssetRow r;
        r.code = QStringLiteral("ABCDEFGHIJKL");
        r.name = QStringLiteral("塔式起重机一二三四五六");
        r.model = QStringLiteral("QTZ80Φ6010");
        r.quantity = QStringLiteral("-99999台");
        r.value = 9999999.99;
        r.startDate = common::DateSerial(2009, 12, 31);
        r.lifeYears = 50;
        r.methodName = QStringLiteral("双倍余额递减法");
        r.accumulated = r.monthOrNet = -9999999.99;
        ledger.rows.push_back(r);
    }
    ledger.totalValue = 999999999.99;  // 15 and 14 characters
    ledger.totalAccumulated = ledger.totalMonthOrNet = -99999999.99;
    RecordingCanvas c;
    // The label and a long department name share the line above the table.
    PrintLedger(c, ledger, QStringLiteral("使用部门:"), QStringLiteral("第一项目部钢筋加工厂"), head);
    EXPECT_TRUE(vz::test::OnThePaper(c.lines()));
}

}  // namespace
