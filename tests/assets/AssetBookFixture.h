#pragma once
// An asset book on a temporary folder: gzfy with its first month and that
// month's GZC open, as the main window leaves them at start-up.
//
//   AssetBookTest: book(2010, 3); AddAsset(files, st, Card("A1", 12000));
//   Restart(files2, st2);      // what the next start of the program finds

#include "AssetCard.h"
#include "assets/AssetFile.h"
#include "common/Dates.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"
#include "store/FaultyFileLayer.h"
#include "support/DataFiles.h"
#include "support/StopPoints.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <map>

namespace vz::assets::test {

// Opens the book of the month that gzfy record 1 names, with the checks of
// a start (a month file shorter than its counters stops it).
inline void OpenCurrentMonth(store::RecordFiles& files, store::SharedState& st) {
    files.open<store::AssetMonthRecord>(store::FileAssetMonths, store::DataPath(store::AssetMonthsFileName));
    st.assetMonthIndex = st.assetLatestMonthIndex =
        files.read<store::AssetMonthRecord>(store::FileAssetMonths, 1).currentMonthRecord;
    store::OpenAssetFiles(st, files, store::MonthCheck::StartUp);
}

class AssetBookTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(store::DataFolder())); }

    // A new book whose first month is year/month.
    void NewBook(int year, int month) {
        store::RecordFiles f;
        f.open<store::AssetMonthRecord>(store::FileAssetMonths, store::DataPath(store::AssetMonthsFileName));
        store::AssetMonthRecord first;
        first.periodYear = static_cast<int16_t>(year);
        first.periodMonth = static_cast<int16_t>(month);
        first.currentMonthRecord = 1;
        first.adminPassword = QStringLiteral("      ");
        f.write(store::FileAssetMonths, 1, first);
        f.close(store::FileAssetMonths);
        OpenCurrentMonth(files, st);
    }

    store::AssetMonthRecord MonthRecord(int n) const {
        return files.read<store::AssetMonthRecord>(store::FileAssetMonths, n);
    }
    store::AssetRecord Record(int n) const { return files.read<store::AssetRecord>(store::FileAssets, n); }

    static QByteArray Bytes(const QString& path) { return vz::test::FileBytes(path); }
    static void Put(const QString& path, const QByteArray& bytes) { vz::test::PutFileBytes(path, bytes); }
    QByteArray Image() const {
        const auto& v = files.image(store::FileAssets);
        return QByteArray(v.data(), static_cast<qsizetype>(v.size()));
    }
    // Every file of the data folder by name, and back.
    static vz::test::DataSnapshot Snapshot() { return vz::test::SnapshotDataFolder(); }
    static void Restore(const vz::test::DataSnapshot& files) { vz::test::RestoreDataFolder(files); }

    // A change run on the book as `before` holds it, through a fault layer
    // armed at call n (RunStoppedAt); what the change opened is then dropped
    // as a stopped program drops it. Returns whether the change went through
    // untouched by the fault.
    static bool RunStopped(const std::map<QString, QByteArray>& before, int n, vz::test::StopKind kind,
                           const std::function<void(store::RecordFiles&, store::SharedState&)>& change) {
        Restore(before);
        store::FaultyFileLayer layer;
        store::RecordFiles faulty(layer);
        store::SharedState s;
        OpenCurrentMonth(faulty, s);
        return !vz::test::RunStoppedAt(layer, n, kind, [&] { change(faulty, s); });
    }

    vz::test::WorkFolder folder;
    store::RecordFiles files;
    store::SharedState st;
};

}  // namespace vz::assets::test
