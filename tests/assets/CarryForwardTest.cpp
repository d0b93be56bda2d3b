// The carry-forward of the asset book: the next month's file is a copy of
// this month's records, the month table gains the new month, and a stop at
// any system call leaves the book wholly in one month or the other.

#include "AssetBookFixture.h"

#include "assets/AssetReports.h"

using namespace vz;
using namespace vz::assets;
using namespace vz::assets::test;
using namespace vz::store;

namespace {

class CarryForward : public AssetBookTest {
protected:
    // December 2010: three assets, ten categories, two departments.
    void FillDecember() {
        NewBook(2010, 12);
        for (int i = 1; i <= 10; ++i) AddTableEntry(files, st, Table::Categories, i, QStringLiteral("类%1").arg(i));
        AddTableEntry(files, st, Table::Departments, 1, QStringLiteral("财务科"));
        AddTableEntry(files, st, Table::Departments, 2, QStringLiteral("车间"));
        for (const char* code : {"A", "B", "C"}) AddAsset(files, st, Card(code, 12000, 2010, 1));
    }
    QByteArray December() const { return Bytes(MonthFilePath(StemAssets, 2010, 12)); }
};

TEST_F(CarryForward, DecemberBecomesJanuaryWithTheSameRecords) {
    FillDecember();
    const QByteArray december = December();
    // A file left by an earlier, interrupted attempt is replaced, never merged.
    Put(MonthFilePath(StemAssets, 2011, 1), QByteArray(20 * 250, 'j'));

    assets::CarryForward(files, st);
    EXPECT_EQ(st.assetYear, 2011);
    EXPECT_EQ(st.assetMonth, 1);
    EXPECT_EQ(st.assetMonthIndex, 2);
    EXPECT_EQ(st.assetLatestMonthIndex, 2);
    EXPECT_EQ(files.path(FileAssets), MonthFilePath(StemAssets, 2011, 1));
    EXPECT_EQ(Bytes(MonthFilePath(StemAssets, 2011, 1)), december.left(10 * 250));
    EXPECT_EQ(December(), december);
    const AssetMonthRecord jan = MonthRecord(2);
    EXPECT_EQ(jan.periodYear, 2011);
    EXPECT_EQ(jan.periodMonth, 1);
    EXPECT_EQ(jan.assetNextRecord, 4);
    EXPECT_EQ(jan.categoryNextRecord, 11);
    EXPECT_EQ(jan.departmentNextRecord, 3);
    EXPECT_EQ(MonthRecord(1).currentMonthRecord, 2);
    EXPECT_EQ(MonthRecord(1).periodMonth, 12);  // December's own record is untouched

    // The new month's list shows one month more of depreciation (190 a month).
    const AssetReport list = BuildAssetReport(ReportKind::AssetList, LoadAssets(files, st), {}, {},
                                              {st.assetYear, st.assetMonth});
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_NEAR(list.rows[0].accumulated, 12 * 190, 1e-9);
}

TEST_F(CarryForward, AnEmptyBookStillMovesOn) {
    NewBook(2010, 3);
    assets::CarryForward(files, st);
    EXPECT_EQ(MonthRecord(1).currentMonthRecord, 2);
    EXPECT_EQ(MonthRecord(2).periodMonth, 4);
    EXPECT_EQ(MonthRecord(2).assetNextRecord, 1);
    EXPECT_TRUE(QFile::exists(MonthFilePath(StemAssets, 2010, 4)));
    EXPECT_EQ(Bytes(MonthFilePath(StemAssets, 2010, 4)).size(), 0);
    EXPECT_TRUE(files.isOpen(FileAssets));
}

// Stopped at every system call (failed once, failed from then on, crashed),
// and with every sync failed in turn: the next start finds December with its
// files unchanged or January complete, and a second carry-forward works.
TEST_F(CarryForward, StoppedAtAnyCallLeavesTheBookInOneMonth) {
    FillDecember();
    files.closeAll();
    const auto before = Snapshot();
    const QByteArray december = before.at(QStringLiteral("GZC2010.12"));

    using Mode = FaultyFileLayer::Mode;
    const std::vector<vz::test::StopKind> kinds = {
        {Mode::FailOnce}, {Mode::FailFromThenOn}, {Mode::Crash}, {Mode::FailOnce, FaultyFileLayer::Call::Sync}};
    const int stops = vz::test::ForEachStop(kinds, [&](vz::test::StopKind kind, int n) {
        const bool completed =
            RunStopped(before, n, kind, [](RecordFiles& f, SharedState& s) { assets::CarryForward(f, s); });
        RecordFiles next;
        SharedState s;
        OpenCurrentMonth(next, s);
        if (s.assetMonth == 12) {
            EXPECT_FALSE(completed);
            EXPECT_EQ(s.assetMonthIndex, 1);
            EXPECT_EQ(Bytes(MonthFilePath(StemAssets, 2010, 12)), december);
            // Carrying forward again works.
            assets::CarryForward(next, s);
        }
        EXPECT_EQ(s.assetYear, 2011);
        EXPECT_EQ(s.assetMonth, 1);
        EXPECT_EQ(s.assetMonthIndex, 2);
        EXPECT_EQ(s.assetNextRec, 4);
        EXPECT_EQ(s.assetCategoryNextRec, 11);
        EXPECT_EQ(Bytes(MonthFilePath(StemAssets, 2011, 1)), december.left(10 * 250));
        EXPECT_EQ(LoadAssets(next, s).size(), 3u);
        return !completed;
    });
    EXPECT_GT(stops, 10);
    RecordProperty("stops", stops);
}

}  // namespace
