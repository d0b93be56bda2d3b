// The rules of the asset file: each list writes only its own columns and
// keeps its counter in gzfy; the compaction orders by code and drops deleted
// assets; a stop at any system call of the compaction leaves the old or the
// new file whole.

#include "AssetBookFixture.h"

#include <functional>

using namespace vz;
using namespace vz::assets;
using namespace vz::assets::test;
using namespace vz::store;

namespace {

QStringList Codes(const RecordFiles& files, const SharedState& st) {
    QStringList codes;
    for (const LoadedAsset& a : LoadAssets(files, st)) codes << a.rec.assetCode.trimmed();
    return codes;
}

QStringList Names(const std::vector<TableEntry>& entries) {
    QStringList out;
    for (const TableEntry& e : entries) out << QString::number(e.number) + e.name.trimmed();
    return out;
}

using AssetFileRules = AssetBookTest;

TEST_F(AssetFileRules, EachListKeepsToItsColumnsAndCounter) {
    NewBook(2010, 3);
    AddTableEntry(files, st, Table::Categories, 8, QStringLiteral("运输设备"));
    AddTableEntry(files, st, Table::Categories, 2, QStringLiteral("房屋"));
    AddTableEntry(files, st, Table::Categories, 5, QStringLiteral("办公设备"));
    AddTableEntry(files, st, Table::Departments, 1, QStringLiteral("财务科"));
    ASSERT_EQ(AddAsset(files, st, Card("B2", 1000)), AddResult::Added);
    ASSERT_EQ(AddAsset(files, st, Card("A1", 2000)), AddResult::Added);

    EXPECT_EQ(Names(LoadTable(files, st, Table::Categories)), QStringList({"2房屋", "5办公设备", "8运输设备"}));
    EXPECT_EQ(Names(LoadTable(files, st, Table::Departments)), QStringList({"1财务科"}));
    EXPECT_EQ(Codes(files, st), QStringList({"B2", "A1"}));
    EXPECT_EQ(st.assetCategoryNextRec, 4);
    EXPECT_EQ(st.assetDeptNextRec, 2);
    EXPECT_EQ(st.assetNextRec, 3);
    const AssetMonthRecord m = MonthRecord(1);
    EXPECT_EQ(m.categoryNextRecord, 4);
    EXPECT_EQ(m.departmentNextRecord, 2);
    EXPECT_EQ(m.assetNextRecord, 3);

    // A change, a deletion and a table deletion touch nothing but their own columns.
    const QByteArray before = Image();
    AssetRecord changed = Card("A1", 2500);
    ChangeAsset(files, 2, changed);
    DeleteAsset(files, 1);
    DeleteTableEntry(files, st, Table::Categories, 2);  // 5 办公设备
    const QByteArray after = Image();
    for (int r = 0; r < 3; ++r) {
        const QByteArray b = before.mid(r * 250, 250), a = after.mid(r * 250, 250);
        EXPECT_EQ(a.mid(218), b.mid(218)) << "department columns of record " << r + 1;
        EXPECT_EQ(a.mid(38, 20), r == 0 ? QByteArray(20, ' ') : b.mid(38, 20)) << "spare text of record " << r + 1;
        EXPECT_EQ(a.mid(184, 10), b.mid(184, 10)) << "spare numbers of record " << r + 1;
        if (r == 2) {
            EXPECT_EQ(a.left(194), b.left(194)) << "asset columns of record 3";
        }
    }
    EXPECT_EQ(Record(1).assetCode.trimmed(), QString());
    EXPECT_EQ(Record(1).originalValue, 0);
    EXPECT_EQ(Record(2).originalValue, 2500);
    EXPECT_EQ(Names(LoadTable(files, st, Table::Categories)), QStringList({"2房屋", "8运输设备"}));
    EXPECT_EQ(MonthRecord(1).categoryNextRecord, 3);
    EXPECT_EQ(MonthRecord(1).assetNextRecord, 3);   // a deletion leaves the counter
    EXPECT_EQ(Codes(files, st), QStringList({"A1"}));  // deleted assets are not listed
}

TEST_F(AssetFileRules, TheScreensHoldAtMost2800Assets) {
    NewBook(2010, 3);
    st.assetNextRec = kMaxAssets;  // 2,799 assets
    ASSERT_EQ(AddAsset(files, st, Card("X", 10)), AddResult::Added);
    const QByteArray before = Image();
    EXPECT_EQ(AddAsset(files, st, Card("Y", 10)), AddResult::Full);
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(st.assetNextRec, kMaxAssets + 1);
    EXPECT_EQ(MonthRecord(1).assetNextRecord, kMaxAssets + 1);
}

TEST_F(AssetFileRules, CodesAreTrimmedAndCutToTwelveBytes) {
    EXPECT_EQ(FitAssetCode(QStringLiteral("  A1  ")), QStringLiteral("A1"));
    EXPECT_EQ(FitAssetCode(QStringLiteral("ABCDEFGHIJKLM")), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(FitAssetCode(QStringLiteral("一二三四五六七八")), QStringLiteral("一二三四五六"));
    EXPECT_EQ(FitAssetCode(QStringLiteral("ABCDEFGHIJK中")), QStringLiteral("ABCDEFGHIJK"));
}

TEST_F(AssetFileRules, CompactionSortsByCodeAndDropsDeletedAssets) {
    NewBook(2010, 3);
    for (int i = 1; i <= 5; ++i) AddTableEntry(files, st, Table::Categories, i, QStringLiteral("类%1").arg(i));
    // 中 (U+4E2D) before 乙 (U+4E59) by Unicode; in code page 936 乙 (D2D2) comes first.
    for (const char* code : {"B2", "a1", "中", "A1", "gone", "A", "乙"})
        AddAsset(files, st, Card(QString::fromUtf8(code), 100));
    AssetRecord spare = Record(3);
    spare.spareDouble = 7.5;  // spare fields move with their asset
    files.write(FileAssets, 3, spare);
    DeleteAsset(files, 5);
    Put(MonthFilePath(StemAssetsTemp, 2010, 3), QByteArray(900, 'x'));  // left by an interrupted run

    CompactAssets(files, st);
    EXPECT_EQ(Codes(files, st), QString::fromUtf8("A A1 B2 a1 中 乙").split(' '));
    EXPECT_EQ(st.assetNextRec, 7);
    EXPECT_EQ(MonthRecord(1).assetNextRecord, 7);
    EXPECT_EQ(Record(5).spareDouble, 7.5);
    EXPECT_EQ(Names(LoadTable(files, st, Table::Categories)), QStringList({"1类1", "2类2", "3类3", "4类4", "5类5"}));
    EXPECT_FALSE(QFile::exists(MonthFilePath(StemAssetsTemp, 2010, 3)));
    EXPECT_EQ(files.recordCount(FileAssets), 7);  // as many as the old counter named

    // Every asset deleted: the counter goes back to 1, the tables stay.
    for (int r = 1; r <= 6; ++r) DeleteAsset(files, r);
    CompactAssets(files, st);
    EXPECT_EQ(st.assetNextRec, 1);
    EXPECT_EQ(files.recordCount(FileAssets), 6);
    EXPECT_EQ(Names(LoadTable(files, st, Table::Categories)).size(), 5);
}

// A stop at any system call of the compaction: the next start finds the old
// assets or the new file, and the same live assets either way.
TEST_F(AssetFileRules, CompactionStoppedAtAnyCallLeavesTheBookWhole) {
    NewBook(2010, 3);
    for (int i = 1; i <= 3; ++i) AddTableEntry(files, st, Table::Departments, i * 10, QStringLiteral("部%1").arg(i));
    for (const char* code : {"C", "A", "D", "B"}) AddAsset(files, st, Card(code, 100));
    DeleteAsset(files, 3);
    files.closeAll();
    const auto before = Snapshot();
    const QStringList sorted({"A", "B", "C"});

    const int stops = vz::test::ForEachStop(vz::test::kEveryStopKind, [&](vz::test::StopKind kind, int n) {
        const bool completed = RunStopped(before, n, kind, [](RecordFiles& f, SharedState& s) { CompactAssets(f, s); });
        // The next start.
        RecordFiles next;
        SharedState s;
        OpenCurrentMonth(next, s);
        EXPECT_EQ(Codes(next, s).size(), 3);
        QStringList codes = Codes(next, s);
        const bool compacted = codes == sorted;
        EXPECT_TRUE(compacted || codes == QStringList({"C", "A", "B"})) << codes.join(',').toStdString();
        EXPECT_EQ(Names(LoadTable(next, s, Table::Departments)), QStringList({"10部1", "20部2", "30部3"}));
        if (!compacted) {
            EXPECT_EQ(s.assetNextRec, 5);
        }
        // Carrying on works: a second compaction completes.
        CompactAssets(next, s);
        EXPECT_EQ(Codes(next, s), sorted);
        EXPECT_EQ(s.assetNextRec, 4);
        return !completed;
    });
    EXPECT_GT(stops, 10);
    RecordProperty("stops", stops);
}

// Adding and deleting a table entry stopped at any system call: the next
// start finds the old table or the new one (possibly out of number order,
// which the next change puts right), never an entry lost or doubled.
TEST_F(AssetFileRules, TableChangesStoppedAtAnyCallLeaveAWholeTable) {
    NewBook(2010, 3);
    for (int n : {2, 5, 8}) AddTableEntry(files, st, Table::Categories, n, QStringLiteral("类%1").arg(n));
    files.closeAll();
    const auto before = Snapshot();
    auto sortedNames = [](std::vector<TableEntry> t) {
        std::stable_sort(t.begin(), t.end(), [](const TableEntry& a, const TableEntry& b) { return a.number < b.number; });
        return Names(t);
    };
    struct Change {
        const char* what;
        std::function<void(RecordFiles&, SharedState&)> run;
        QStringList after;
    } const changes[] = {
        {"add 6", [](RecordFiles& f, SharedState& s) { AddTableEntry(f, s, Table::Categories, 6, QStringLiteral("类6")); },
         {"2类2", "5类5", "6类6", "8类8"}},
        {"delete 5", [](RecordFiles& f, SharedState& s) { DeleteTableEntry(f, s, Table::Categories, 2); },
         {"2类2", "8类8"}},
    };
    const QStringList old({"2类2", "5类5", "8类8"});
    int stops = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        stops += vz::test::ForEachStop(vz::test::kEveryStopKind, [&](vz::test::StopKind kind, int n) {
            const bool completed = RunStopped(before, n, kind, change.run);
            RecordFiles next;
            SharedState s;
            OpenCurrentMonth(next, s);
            const QStringList found = sortedNames(LoadTable(next, s, Table::Categories));
            EXPECT_TRUE(found == old || found == change.after) << found.join(',').toStdString();
            if (completed) {
                EXPECT_EQ(Names(LoadTable(next, s, Table::Categories)), change.after);  // in number order
            }
            // The next change puts the table in number order.
            AddTableEntry(next, s, Table::Categories, 9, QStringLiteral("类9"));
            const QStringList now = Names(LoadTable(next, s, Table::Categories));
            EXPECT_EQ(now, sortedNames(LoadTable(next, s, Table::Categories)));
            EXPECT_EQ(now.size(), found.size() + 1);
            return !completed;
        });
    }
    EXPECT_GT(stops, 10);
    RecordProperty("stops", stops);
}

}  // namespace
