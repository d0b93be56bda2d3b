// The rows and totals of the screen reports on a small book holding every
// state an asset can be in, as of March 2012.

#include "assets/AssetReports.h"
#include "common/Dates.h"

#include <gtest/gtest.h>

using namespace vz;
using namespace vz::assets;
using vz::store::AssetRecord;

namespace {

// The open month for every report in these tests, unless a test passes another month.
constexpr MonthOf kMarch2012{2012, 3};

// Builds a loaded asset from a record number and a card. Life (5 years), residual rate (5 %) and
// quantity (3) are the same for every asset. Status defaults to 1, the status that takes a month's
// depreciation.
LoadedAsset Asset(int recNo, const char* code, double value, int startYear, int startMonth, int method,
                  int dept, int cat, int status = 1) {
    AssetRecord r;
    // Three trailing spaces are appended, yet the rows expect the bare code, so the reports must
    // trim it.
    r.assetCode = QString::fromUtf8(code) + QStringLiteral("   ");
    r.assetName = QStringLiteral("资产") + QString::fromUtf8(code);
    r.model = QStringLiteral("型号ABCDEFGHIJKL");
    r.unit = QStringLiteral("平米");
    r.quantity = 3;
    // Use starts on the first of the given month and depreciation counts from the next month, so
    // B, started March 2012, has nothing yet.
    r.startDate = common::DateSerial(startYear, startMonth, 1);
    r.originalValue = value;
    r.depreciationMethod = static_cast<int16_t>(method);
    r.usefulLifeYears = 5;
    r.residualRate = 0.05;
    r.departmentNumber = static_cast<int16_t>(dept);
    r.categoryNumber = static_cast<int16_t>(cat);
    r.usageStatus = static_cast<int16_t>(status);
    return {recNo, r};
}

// Each test gets a fresh fixture, so the assets and tables are never changed by another test.
class AssetReports : public ::testing::Test {
protected:
    // A running, B started this month, C past its life, D of status 3 with a
    // deleted category and no department, E not yet in use.
    std::vector<LoadedAsset> assets{
        Asset(1, "A", 12000, 2010, 1, 1, 3, 5),     Asset(2, "B", 8000, 2012, 3, 2, 1, 5),
        Asset(4, "C", 6000, 2005, 1, 3, 7, 2),      Asset(5, "D", 12000, 2011, 3, 1, 0, 9, 3),
        Asset(6, "E", 500, 2013, 1, 1, 3, 0),
    };
    // Category 2's name is padded with spaces. Categories 9 (D) and 0 (E) have no entry, nor do
    // departments 0 (D) and 7 (C).
    std::vector<TableEntry> categories{{2, QStringLiteral("房屋      ")}, {5, QStringLiteral("办公设备")}};
    std::vector<TableEntry> departments{{1, QStringLiteral("财务科")}, {3, QStringLiteral("车间")}};
};

// Expected figures for one row. monthOrNet is this month's depreciation in the detail report, and
// the net value in the list, the fully depreciated report and the ledgers.
struct Want {
    const char* code;
    double accumulated, monthOrNet;
};

// The size is asserted first so the loop can never index past the rows, and each failure is tagged
// with the asset's code.
void ExpectRows(const AssetReport& r, std::initializer_list<Want> want) {
    ASSERT_EQ(r.rows.size(), want.size());
    size_t i = 0;
    for (const Want& w : want) {
        SCOPED_TRACE(w.code);
        EXPECT_EQ(r.rows[i].code, QString::fromUtf8(w.code));
        EXPECT_NEAR(r.rows[i].accumulated, w.accumulated, 1e-9);
        EXPECT_NEAR(r.rows[i].monthOrNet, w.monthOrNet, 1e-9);
        ++i;
    }
}

TEST_F(AssetReports, AssetListShowsEveryAssetWithItsNetValue) {
    const AssetReport r = BuildAssetReport(ReportKind::AssetList, assets, categories, departments, kMarch2012);
    // A is straight line at 11400 / 60 = 190 a month over the 26 months from February 2010 to
    // March 2012, giving 4940. C, past its life, holds its whole 5700 and 300 net. D has 12
    // months, 2280.
    ExpectRows(r, {{"A", 4940, 7060}, {"B", 0, 8000}, {"C", 5700, 300}, {"D", 2280, 9720}, {"E", 0, 500}});
    EXPECT_NEAR(r.totalValue, 38500, 1e-9);
    EXPECT_NEAR(r.totalAccumulated, 12920, 1e-9);
    EXPECT_NEAR(r.totalMonthOrNet, 25580, 1e-9);
    const AssetRow& a = r.rows[0];
    EXPECT_EQ(a.categoryName, QStringLiteral("办公设备"));
    EXPECT_EQ(a.departmentName, QStringLiteral("车间"));
    // Quantity with unit and the model are cut to fixed half-width widths, each Chinese character
    // taking two cells: four cells give " 3平", twelve give 型号 plus eight letters.
    EXPECT_EQ(a.quantity, QStringLiteral(" 3平"));
    EXPECT_EQ(a.model, QStringLiteral("型号ABCDEFGH"));
    EXPECT_EQ(a.methodName, QStringLiteral("年限平均法"));
    EXPECT_EQ(r.rows[2].methodName, QStringLiteral("双倍余额递减法"));
    EXPECT_EQ(r.rows[3].categoryName, QString());  // a number no entry bears
    EXPECT_EQ(r.rows[3].departmentName, QString());
    // Rows keep the record number they were loaded with, not their position: C is the third row
    // but record 4.
    EXPECT_EQ(r.rows[2].recordNumber, 4);
}

TEST_F(AssetReports, DetailAndFullyDepreciatedTakeTheirOwnAssets) {
    // Only assets with accumulated depreciation; D (status 3) has no depreciation this month.
    const AssetReport detail =
        BuildAssetReport(ReportKind::DepreciationDetail, assets, categories, departments, kMarch2012);
    // B and E have nothing accumulated and C is past its life, so only A and D remain. The totals
    // count only these rows, 12000 + 12000.
    ExpectRows(detail, {{"A", 4940, 190}, {"D", 2280, 0}});
    EXPECT_NEAR(detail.totalValue, 24000, 1e-9);
    EXPECT_NEAR(detail.totalMonthOrNet, 190, 1e-9);

    const AssetReport fully =
        BuildAssetReport(ReportKind::FullyDepreciated, assets, categories, departments, kMarch2012);
    // C's second figure is its 300 net value, not a month's depreciation.
    ExpectRows(fully, {{"C", 5700, 300}});
    EXPECT_NEAR(fully.totalValue, 6000, 1e-9);

    // The life runs out after month 60: A (from January 2010) is listed from February 2015.
    EXPECT_TRUE(BuildAssetReport(ReportKind::FullyDepreciated, {assets[0]}, {}, {}, {2015, 1}).rows.empty());
    // February 2015 is A's month 61: accumulated stays at 11400, 95 % of 12000, and the net is the
    // 600 residual.
    ExpectRows(BuildAssetReport(ReportKind::FullyDepreciated, {assets[0]}, {}, {}, {2015, 2}), {{"A", 11400, 600}});
    // A value of zero cents is never listed as fully depreciated.
    LoadedAsset zero = Asset(9, "Z", 0.004, 2001, 1, 1, 0, 0);
    // The card is worth 0.004, zero in cents, and its 2001 start puts it far past its life by
    // March 2012, so only the zero value keeps it out.
    EXPECT_TRUE(BuildAssetReport(ReportKind::FullyDepreciated, {zero}, {}, {}, kMarch2012).rows.empty());
}

TEST_F(AssetReports, DepreciationTablesSumByGroupWithOthersLast) {
    // Rows follow the table's order. Assets whose department has no entry, here D with department
    // 0, are summed in the last row 其他. B (department 1) and E add nothing, so 财务科 is all zeros
    // and 车间 holds A alone.
    const DepreciationTable t = BuildDepreciationTable(assets, departments, Table::Departments, kMarch2012);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].name, QStringLiteral("财务科"));
    EXPECT_EQ(t.rows[2].name, QStringLiteral("其他"));
    struct {
        double value, accumulated, month, net;
    } const want[] = {{0, 0, 0, 0}, {12000, 4940, 190, 7060}, {12000, 2280, 0, 9720}};
    for (size_t g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_NEAR(t.rows[g].value, want[g].value, 1e-9);
        EXPECT_NEAR(t.rows[g].accumulated, want[g].accumulated, 1e-9);
        EXPECT_NEAR(t.rows[g].monthDepreciation, want[g].month, 1e-9);
        EXPECT_NEAR(t.rows[g].net, want[g].net, 1e-9);
    }
    // C is past its life: only in the appendix.
    EXPECT_NEAR(t.fullyDepreciatedValue, 6000, 1e-9);
    // The appendix holds C's value and 300 residual, while the totals leave C out: 7220 is A's
    // 4940 plus D's 2280.
    EXPECT_NEAR(t.fullyDepreciatedResidual, 300, 1e-9);
    EXPECT_NEAR(t.totalValue, 24000, 1e-9);
    EXPECT_NEAR(t.totalAccumulated, 7220, 1e-9);
    EXPECT_NEAR(t.totalMonthDepreciation, 190, 1e-9);
    EXPECT_NEAR(t.totalNetValue, 16780, 1e-9);

    // By category, names trimmed; an empty table gives the single row 全部.
    const DepreciationTable c = BuildDepreciationTable(assets, categories, Table::Categories, kMarch2012);
    ASSERT_EQ(c.rows.size(), 3u);
    // The padded name of category 2 comes out trimmed.
    EXPECT_EQ(c.rows[0].name, QStringLiteral("房屋"));
    EXPECT_NEAR(c.rows[1].value, 12000, 1e-9);  // A; B has nothing accumulated yet
    EXPECT_NEAR(c.rows[2].accumulated, 2280, 1e-9);
    // With no table entries every counted asset falls in the one row, with the same totals as the
    // grouped table.
    const DepreciationTable all = BuildDepreciationTable(assets, {}, Table::Departments, kMarch2012);
    ASSERT_EQ(all.rows.size(), 1u);
    EXPECT_EQ(all.rows[0].name, QStringLiteral("全部"));
    EXPECT_NEAR(all.rows[0].value, 24000, 1e-9);
    EXPECT_NEAR(all.totalNetValue, 16780, 1e-9);
}

TEST_F(AssetReports, ReportsStartFromNothingEachTime) {
    // Building a table twice gives the same figures: nothing carries over.
    const DepreciationTable first = BuildDepreciationTable(assets, departments, Table::Departments, kMarch2012);
    // An asset report is built in between, so any state it left behind would change the second
    // table.
    BuildAssetReport(ReportKind::AssetList, assets, categories, departments, kMarch2012);
    const DepreciationTable second = BuildDepreciationTable(assets, departments, Table::Departments, kMarch2012);
    EXPECT_EQ(first.totalAccumulated, second.totalAccumulated);
    EXPECT_EQ(first.rows[1].monthDepreciation, second.rows[1].monthDepreciation);
}

TEST_F(AssetReports, LedgersListTheAssetsOfOneGroupOrAll) {
    // A ledger takes every asset of the group whatever its state, so E, not yet in use, joins A.
    // Its net total is value minus accumulated.
    const AssetReport dept3 = BuildLedger(assets, 3, Table::Departments, kMarch2012);
    ExpectRows(dept3, {{"A", 4940, 7060}, {"E", 0, 500}});
    EXPECT_NEAR(dept3.totalValue, 12500, 1e-9);
    EXPECT_NEAR(dept3.totalValue - dept3.totalAccumulated, dept3.totalMonthOrNet, 1e-9);
    // A's three-character name comes out padded to 20 characters.
    EXPECT_EQ(dept3.rows[0].name.size(), 20);
    // Department 7 has no table entry, yet the ledger still selects C by its number.
    EXPECT_TRUE(BuildLedger(assets, 7, Table::Departments, kMarch2012).rows.size() == 1);  // C's number, no entry needed
    const AssetReport none = BuildLedger(assets, 2, Table::Departments, kMarch2012);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.totalValue, 0);
    // With no group number every asset is listed, so the table kind narrows nothing.
    const AssetReport all = BuildLedger(assets, std::nullopt, Table::Categories, kMarch2012);
    EXPECT_EQ(all.rows.size(), 5u);
    ExpectRows(BuildLedger(assets, 5, Table::Categories, kMarch2012), {{"A", 4940, 7060}, {"B", 0, 8000}});
}

}  // namespace
