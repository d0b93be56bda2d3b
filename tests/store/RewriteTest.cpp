// Replacing a month file through its temporary: the compaction itself, and
// every possible failure or crash during it leaving the old or the new file
// whole, never half of one, and never reported as success.

#include "StoreTestSupport.h"

#include "store/FaultyFileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vz::store;

namespace {

class RewriteTest : public vz::store::testing::InTempFolder {
 protected:
  const QString pz = MonthFilePath(StemVouchers, 2010, 3);
  const QString pzb = MonthFilePath(StemVouchersTemp, 2010, 3);

  // Twelve voucher lines; every third one deleted (blank account code).
  void WriteVouchers(RecordFiles& files) {
    files.open<VoucherLine>(FileVouchers, pz);
    for (int n = 1; n <= 12; ++n) {
      VoucherLine v;
      v.day = static_cast<int16_t>(n);
      v.voucherNumber = static_cast<int16_t>(n);
      v.summary = QStringLiteral("收回货款");
      if (n % 3 != 0) v.accountCode = QStringLiteral("1131");
      v.debit = n * 10.5;
      files.write(FileVouchers, n, v);
    }
  }
  // Record numbers of the live lines, in file order.
  static std::vector<int> LiveLines(const RecordFiles& files, int count) {
    std::vector<int> live;
    for (int n = 1; n <= count; ++n)
      if (!files.read<VoucherLine>(FileVouchers, n).accountCode.trimmed().isEmpty()) live.push_back(n);
    return live;
  }
};

TEST_F(RewriteTest, CompactionDropsDeletedLinesAndReopensTheFile) {
  // A temporary left over from a crash is emptied, never appended to.
  Put(pzb, QByteArray(50 * 129, 'j'));
  RecordFiles files;
  WriteVouchers(files);
  std::vector<int> live = LiveLines(files, 12);
  ASSERT_EQ(live.size(), 8u);
  int counter = RewriteThroughTemporary(files, FileVouchers, pzb, live);
  EXPECT_EQ(counter, 9);
  EXPECT_FALSE(files.fileExists(pzb));
  EXPECT_TRUE(files.isOpen(FileVouchers));
  EXPECT_EQ(files.path(FileVouchers), pz);
  EXPECT_EQ(Bytes(pz).size(), 8 * 129);
  EXPECT_EQ(files.recordCount(FileVouchers), 8);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(files.read<VoucherLine>(FileVouchers, i + 1).day, live[i]);
  // The number works as before: writes go to the new file.
  VoucherLine v = files.read<VoucherLine>(FileVouchers, 9);
  v.day = 30;
  files.write(FileVouchers, 9, v);
  EXPECT_EQ(Bytes(pz).size(), 9 * 129);
}

TEST_F(RewriteTest, ReorderingKeepsEveryFieldOfEveryRecord) {
  RecordFiles files;
  WriteVouchers(files);
  QByteArray before = Bytes(pz);
  std::vector<int> reversed;
  for (int n = 12; n >= 1; --n) reversed.push_back(n);
  RewriteThroughTemporary(files, FileVouchers, pzb, reversed);
  QByteArray after = Bytes(pz);
  ASSERT_EQ(after.size(), before.size());
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(after.mid(i * 129, 129), before.mid((11 - i) * 129, 129)) << i;
}

mode_t ModeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}
void SetMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// What the store makes is its owner's alone whatever the umask; a file
// replaced through a temporary keeps its mode, and so does a folder or file
// the user set up.
TEST_F(RewriteTest, ModesOfWhatTheStoreMakesAndReplaces) {
  const mode_t oldMask = ::umask(0);
  struct Case {
    const char* what;
    mode_t before;  // 0: the store makes the file
    bool leftoverTemp;
    bool staged;
  } cases[] = {
      {"a new file, rewritten", 0, false, false},
      {"a new file, rewritten over a leftover temporary of mode 0644", 0, true, false},
      {"a file set to 0640, rewritten", 0640, false, false},
      {"a file of an older data set (0644), rewritten over a leftover temporary", 0644, true, false},
      {"a new file, staged and installed", 0, false, true},
      {"a file set to 0640, staged and installed", 0640, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(pz);
    if (c.before != 0) {
      Put(pz, QByteArray());
      SetMode(pz, c.before);
    }
    if (c.leftoverTemp) {
      Put(pzb, QByteArray(7, 'j'));
      SetMode(pzb, 0644);
    }
    RecordFiles files;
    WriteVouchers(files);
    const mode_t made = c.before != 0 ? c.before : kPrivateFileMode;
    EXPECT_EQ(ModeOf(pz), made);
    if (c.staged) {
      StageFile(files, FileVouchers, std::span<const char>(files.image(FileVouchers).data(), 8 * 129));
      EXPECT_EQ(ModeOf(StagedPath(pz)), made);
      InstallStagedFile(files, FileVouchers);
    } else {
      RewriteThroughTemporary(files, FileVouchers, pzb, LiveLines(files, 12));
    }
    EXPECT_EQ(Bytes(pz).size(), 8 * 129);
    EXPECT_EQ(ModeOf(pz), made);
    EXPECT_EQ(files.permissions(FileVouchers), made);
  }

  // Folders: a new one 0700, one that exists keeps its mode.
  RecordFiles files;
  files.createFolder(QStringLiteral("new"));
  EXPECT_EQ(ModeOf(QStringLiteral("new")), kPrivateFolderMode);
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("set")));
  SetMode(QStringLiteral("set"), 0755);
  files.createFolder(QStringLiteral("set"));
  EXPECT_EQ(ModeOf(QStringLiteral("set")), 0755u);
  ::umask(oldMask);
}

enum class Outcome { Success, Failed, Crashed };

class RewriteFaults : public RewriteTest,
                      public ::testing::WithParamInterface<FaultyFileLayer::Mode> {};

TEST_P(RewriteFaults, EveryFailingCallLeavesAWholeFileAndIsReported) {
  const FaultyFileLayer::Mode mode = GetParam();
  QByteArray oldBytes, newBytes;
  {  // The expected new content, from a run without faults.
    RecordFiles files;
    WriteVouchers(files);
    oldBytes = Bytes(pz);
    RewriteThroughTemporary(files, FileVouchers, pzb, LiveLines(files, 12));
    newBytes = Bytes(pz);
    files.close(FileVouchers);
    files.deleteFile(pz);
  }
  ASSERT_NE(oldBytes, newBytes);

  // A file of the program's own mode, and one the user set (whose mode the
  // temporary is given first: one more call that may fail).
  for (const mode_t perms : {kPrivateFileMode, mode_t{0640}}) {
    int n = 1;
    for (;; ++n) {
      SCOPED_TRACE(::testing::Message() << "mode " << std::oct << perms << std::dec << ", fault at call " << n);
      {
        RecordFiles setup;
        WriteVouchers(setup);
      }
      SetMode(pz, perms);
      ASSERT_EQ(Bytes(pz), oldBytes);

      FaultyFileLayer faulty;
      bool fired = false;
      Outcome outcome = Outcome::Success;
      {
        RecordFiles files(faulty);
        files.open<VoucherLine>(FileVouchers, pz);
        std::vector<int> live = LiveLines(files, 12);
        faulty.arm(n, mode, ENOSPC);
        try {
          int counter = RewriteThroughTemporary(files, FileVouchers, pzb, live);
          EXPECT_EQ(counter, 9);
        } catch (const StoreError& e) {
          outcome = Outcome::Failed;
          EXPECT_FALSE(e.path.isEmpty());
          EXPECT_FALSE(e.operation.isEmpty());
        } catch (const SimulatedCrash&) {
          outcome = Outcome::Crashed;
        }
        fired = faulty.fired();
        faulty.disarm();

        QByteArray disk = Bytes(pz);
        // Never half a file: the old one or the new one, whole.
        EXPECT_TRUE(disk == oldBytes || disk == newBytes) << "file of " << disk.size() << " bytes";
        if (outcome == Outcome::Success) {
          // Success only when no call failed.
          EXPECT_FALSE(fired);
          EXPECT_EQ(disk, newBytes);
          EXPECT_FALSE(files.fileExists(pzb));
        } else {
          EXPECT_TRUE(fired);
        }
        // While the number is open, its records are those of the file on disk.
        if (files.isOpen(FileVouchers)) {
          QByteArray mem(files.image(FileVouchers).data(),
                         static_cast<qsizetype>(files.image(FileVouchers).size()));
          EXPECT_EQ(mem, disk);
        }
        // A failure that happened before the rename left the old file open.
        if (outcome == Outcome::Failed && disk == oldBytes) {
          EXPECT_TRUE(files.isOpen(FileVouchers));
        }
      }
      // The next run (after a restart) succeeds whatever was left behind.
      {
        RecordFiles files;
        files.open<VoucherLine>(FileVouchers, pz);
        int count = files.recordCount(FileVouchers);
        RewriteThroughTemporary(files, FileVouchers, pzb, LiveLines(files, count));
        EXPECT_EQ(Bytes(pz), newBytes);
        EXPECT_EQ(ModeOf(pz), perms);
        EXPECT_FALSE(files.fileExists(pzb));
        files.close(FileVouchers);
        files.deleteFile(pz);
      }
      if (!fired) break;
    }
    // Open, write, sync, close, rename, close the old file, open, sync and
    // close the folder, reopen: every one of them was made to fail.
    EXPECT_GE(n, perms == kPrivateFileMode ? 10 : 11);
  }
}

INSTANTIATE_TEST_SUITE_P(AllModes, RewriteFaults,
                         ::testing::Values(FaultyFileLayer::Mode::FailOnce,
                                           FaultyFileLayer::Mode::FailFromThenOn,
                                           FaultyFileLayer::Mode::Crash),
                         [](const auto& info) {
                           switch (info.param) {
                             case FaultyFileLayer::Mode::FailOnce: return std::string("FailOnce");
                             case FaultyFileLayer::Mode::FailFromThenOn: return std::string("FailFromThenOn");
                             default: return std::string("Crash");
                           }
                         });

}  // namespace
