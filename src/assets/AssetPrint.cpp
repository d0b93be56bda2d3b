/*
 * Prints the depreciation table and the asset ledger on a PageCanvas. Each report has a page-head
 * function (title, company, year and month, ruled captions) that runs again after every newPage,
 * so each sheet opens with a full head. Rows are placed at their slot number times a fixed pitch,
 * with vertical rules from a fixed array of x positions. Both print functions finish with newPage
 * and then endDocument.
 */
#include "assets/AssetPrint.h"

#include "common/Amounts.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"
#include "common/PrintText.h"
#include "store/Gbk.h"

#include <array>

namespace vz::assets {

using common::AmountInWidth;
using common::DrawVerticals;
using common::IsZeroCents;
using common::PageCanvas;
using common::PrintAt;

namespace {

// The job's opening: the settings, two lines of one blank at the origin, the
// Song face, and the bold title at (x, y).
void Title(PageCanvas& c, double x, double y, const QString& title) {
    c.beginDocument();
    c.moveTo(0, 0);
    c.printLine(QStringLiteral(" "));
    c.printLine(QStringLiteral(" "));
    common::PrintTitle(c, x, y, title);
}

void YearMonth(PageCanvas& c, double x, double y, const PrintHead& head) {
    common::PrintYearMonth(c, x, y, head.year, head.month);
}

// --- depreciation table -------------------------------------------------

constexpr double kTablePitch = 360;
constexpr std::array<double, 6> kTableRules{1000, 3200, 5000, 6600, 8200, 9600};

void TableVerticals(PageCanvas& c, double top, double bottom) { DrawVerticals(c, kTableRules, top, bottom); }

void TableHead(PageCanvas& c, Table by, const PrintHead& head) {
    const double p = kTablePitch;
    Title(c, 4000, 2 * p, QStringLiteral("固定资产折旧表"));
    PrintAt(c, 1060, 4 * p, head.companyName.trimmed());
    YearMonth(c, 4550, 4 * p, head);
    PrintAt(c, 8800, 4 * p, QStringLiteral("单位：元"));
    c.drawLine(1000, 5 * p - 100, 9600, 5 * p - 100);
    TableVerticals(c, 5 * p - 100, 6 * p);
    const double y = 5 * p + 100;
    PrintAt(c, 1100, y, by == Table::Departments ? QStringLiteral("    使用部门") : QStringLiteral("  固定资产类别"));
    PrintAt(c, 3600, y, QStringLiteral("固定资产原值"));
    PrintAt(c, 5500, y, QStringLiteral("累计折旧"));
    PrintAt(c, 7250, y, QStringLiteral("净值"));
    PrintAt(c, 8600, y, QStringLiteral("本月折旧"));
}

// Bottom of a table whose last group row is at slot k (the appendix and the
// total row below it).
double TableBottom(int k) { return (k + 8) * kTablePitch + 100; }

}  // namespace

void PrintDepreciationTable(PageCanvas& c, const DepreciationTable& t, Table by, const PrintHead& head) {
    const double p = kTablePitch;
    TableHead(c, by, head);
    int k = 0;  // slot of the last row printed on this sheet
    for (const GroupRow& g : t.rows) {
        // Row k + 1 would span (k + 6)p to (k + 7)p, so its bottom is tested before k moves on. On
        // a new sheet the head is printed again and k restarts at 0.
        if ((k + 7) * p > common::kPrintableBottom) {  // the next row would not fit
            c.newPage();
            TableHead(c, by, head);
            k = 0;
        }
        ++k;
        const double top = (k + 5) * p;
        c.drawLine(1000, top, 9600, top);
        TableVerticals(c, top, top + p);
        const double y = top + 160;
        PrintAt(c, 1060, y, g.name.left(10));
        // Amounts that are zero to the cent are left blank in the first three amount columns, but
        // this month's depreciation is printed even when zero.
        if (!IsZeroCents(g.value)) PrintAt(c, 3230, y, AmountInWidth(g.value, 18));
        if (!IsZeroCents(g.accumulated)) PrintAt(c, 5030, y, AmountInWidth(g.accumulated, 16));
        if (!IsZeroCents(g.net)) PrintAt(c, 6630, y, AmountInWidth(g.net, 16));
        PrintAt(c, 8230, y, AmountInWidth(g.monthDepreciation, 14));
    }
    // The appendix and the total row must fit together (TableBottom). If they do not, they move to
    // a new sheet with a fresh head and k = 0, and the bottom there is 8 * 360 + 100 = 2980.
    if (TableBottom(k) > common::kPrintableBottom) {
        c.newPage();
        TableHead(c, by, head);
        k = 0;
    }
    // Appendix: the assets past their useful life.
    const double a = (k + 6) * p;
    c.drawLine(1000, a, 9600, a);
    TableVerticals(c, a, a + p);
    // The rule and verticals are drawn even when no asset is past its life. Accumulated here is V
    // - V * r and net is the residual, e.g. 12000 at 5 % gives 11400 and 600.
    if (t.fullyDepreciatedValue != 0) {
        const double y = a + 160;
        PrintAt(c, 1060, y, QStringLiteral("附：已提足折旧"));
        PrintAt(c, 3230, y, AmountInWidth(t.fullyDepreciatedValue, 18));
        PrintAt(c, 5030, y, AmountInWidth(t.fullyDepreciatedValue - t.fullyDepreciatedResidual, 16));
        PrintAt(c, 6630, y, AmountInWidth(t.fullyDepreciatedResidual, 16));
    }
    // Total row: the groups plus the appendix.
    const double b = (k + 7) * p;
    c.drawLine(1000, b, 9600, b);
    TableVerticals(c, b, b + p + 100);
    const double y = b + 260;
    PrintAt(c, 1060, y, QStringLiteral("      合计"));
    // The group totals leave out the appendix, so the past-life figures are added here. The month
    // column gets no such addition, because MonthDepreciation gives nothing once LifeOver holds.
    PrintAt(c, 3230, y, AmountInWidth(t.totalValue + t.fullyDepreciatedValue, 18));
    PrintAt(c, 5030, y,
           AmountInWidth(t.totalAccumulated + t.fullyDepreciatedValue - t.fullyDepreciatedResidual, 16));
    PrintAt(c, 6630, y, AmountInWidth(t.totalNetValue + t.fullyDepreciatedResidual, 16));
    PrintAt(c, 8230, y, AmountInWidth(t.totalMonthDepreciation, 14));
    c.drawLine(1000, b + p + 100, 9600, b + p + 100);
    c.newPage();
    c.endDocument();
}

// --- asset ledger ---------------------------------------------------------

namespace {

constexpr double kLedgerPitch = 285;
constexpr int kLedgerRowsPerPage = 42;
constexpr std::array<double, 11> kLedgerRules{200, 1300, 2460, 3280, 4150, 5100, 5850, 6600, 8100, 9500, 10900};

// `head` is a reference, so a LedgerHead must not outlive the PrintHead it came from. pageCount is
// worked out once for all sheets.
struct LedgerHead {
    const PrintHead& head;
    QString groupLine;
    int pageCount;
};

void LedgerPageHead(PageCanvas& c, const LedgerHead& h, int page) {
    const double p = kLedgerPitch;
    Title(c, 4480, 2 * p, QStringLiteral("固定资产台账"));
    PrintAt(c, 260, 4 * p, h.head.companyName.trimmed());
    PrintAt(c, 260, 5 * p - 20, h.groupLine);
    YearMonth(c, 4800, 5 * p - 20, h.head);
    PrintAt(c, 7800, 5 * p - 20, QStringLiteral("单位：元"));
    c.tabTo(102);
    c.printText(QStringLiteral("第"));
    c.printNumber(page);
    c.printText(QStringLiteral("页     共"));
    c.printNumber(h.pageCount);
    c.printText(QStringLiteral("页"));
    c.drawLine(200, 6 * p - 100, 10900, 6 * p - 100);
    DrawVerticals(c, kLedgerRules, 6 * p - 100, 7 * p);
    c.drawLine(200, 7 * p, 10900, 7 * p);
    static const std::array<std::pair<double, const char16_t*>, 10> kCaptions{{
        {600, u"编码"}, {1340, u"固定资产名称"}, {2720, u"型号"}, {3550, u"数量"}, {4280, u"起用日期"},
        {5130, u"折旧年限"}, {5880, u"折旧方法"}, {6820, u"固定资产原值"}, {8440, u"累计折旧"}, {10000, u"净值"},
    }};
    for (const auto& [x, caption] : kCaptions) PrintAt(c, x, 6 * p + 60, QString::fromUtf16(caption));
}

// The model in at most 8 bytes: one character less for each double-byte
// character among the first (trimmed) eight.
QString LedgerModel(const QString& model) {
    // Example: four double-byte characters followed by "XY" give l = 6 and w = 4, so left(4) keeps
    // the four 2-byte characters, 8 bytes in all. A model with no double-byte characters keeps 8
    // characters. The cap of 4 keeps at least four.
    const int l = static_cast<int>(model.left(8).trimmed().size());
    int w = 0;
    for (int i = 0; i < l && i < model.size(); ++i)
        if (store::EncodeGbk(model.mid(i, 1)).size() == 2) ++w;
    w = std::min(w, 4);
    return model.left(8 - w);
}

QString LedgerQuantity(const QString& quantity) {
    // Under six characters after trimming, three spaces are put in front, e.g. " 3台" prints as "
    // 3台". Longer text prints trimmed and cut to 9.
    const QString q = quantity.trimmed().left(9);
    return q.trimmed().size() < 6 ? QStringLiteral("   ") + q.trimmed() : q;
}

}  // namespace

// Matches the break rule in PrintLedger: 0 to 43 rows take one sheet, 44 take two (42 + 2), 85
// still take two (42 + 43), and 86 take three.
int LedgerPageCount(int rows) { return rows <= 1 ? 1 : 1 + (rows - 2) / kLedgerRowsPerPage; }

void PrintLedger(PageCanvas& c, const AssetReport& ledger, const QString& groupCaption, const QString& groupName,
                 const PrintHead& head) {
    const double p = kLedgerPitch;
    const int n = static_cast<int>(ledger.rows.size());
    const LedgerHead h{head, groupCaption + groupName, LedgerPageCount(n)};
    int page = 1;
    LedgerPageHead(c, h, page);
    int k = 1;
    for (int i = 0; i < n; ++i) {
        const AssetRow& r = ledger.rows[static_cast<size_t>(i)];
        DrawVerticals(c, kLedgerRules, (k + 6) * p, (k + 7) * p);
        const double y = (k + 6) * p + 90;
        PrintAt(c, 240, y, r.code);
        PrintAt(c, 1340, y, r.name.left(6));
        PrintAt(c, 2500, y, LedgerModel(r.model));
        PrintAt(c, 3300, y, LedgerQuantity(r.quantity));
        PrintAt(c, 4180, y, common::ShortDateText(r.startDate));
        PrintAt(c, 5140, y, common::RightAlign(QString::number(r.lifeYears), 4) + QStringLiteral("年"));
        PrintAt(c, 5900, y, r.methodName.left(4));
        PrintAt(c, 6630, y, AmountInWidth(r.value, 15));
        PrintAt(c, 8130, y, AmountInWidth(r.accumulated, 14));
        PrintAt(c, 9530, y, AmountInWidth(r.monthOrNet, 14));
        c.drawLine(200, (k + 7) * p, 10900, (k + 7) * p);
        ++k;
        // With 43 rows, i = 41 leaves one row, so there is no break. With 44 rows it leaves two,
        // so the sheet breaks and k resets to 1.
        if (k > kLedgerRowsPerPage && n - (i + 1) >= 2) {
            c.newPage();
            LedgerPageHead(c, h, ++page);
            k = 1;
        }
    }
    // The total row has verticals only at the left edge and around the three amount columns, so
    // its caption spans the text columns. It is 100 twips taller than a row.
    for (double x : {200.0, 6600.0, 8100.0, 9500.0, 10900.0}) c.drawLine(x, (k + 6) * p, x, (k + 7) * p + 100);
    const double y = (k + 6) * p + 190;
    PrintAt(c, 1580, y, QStringLiteral("合 计"));
    PrintAt(c, 6630, y, AmountInWidth(ledger.totalValue, 15));
    PrintAt(c, 8130, y, AmountInWidth(ledger.totalAccumulated, 14));
    PrintAt(c, 9530, y, AmountInWidth(ledger.totalMonthOrNet, 14));
    c.drawLine(200, (k + 7) * p + 100, 10900, (k + 7) * p + 100);
    c.newPage();
    c.endDocument();
}

}  // namespace vz::assets
