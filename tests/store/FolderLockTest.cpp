// One program per data folder: the lock on the folder itself, held by a
// process of its own in these tests, as a second copy of the program meets it.

#include "StoreTestSupport.h"

#include "store/FolderLock.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace vz::store::testing {
namespace {

// A process that takes the lock on `folder`, says what it got and keeps it
// until it is told to end or is killed.
class Holder {
 public:
  explicit Holder(const QString& folder) {
    int up[2], down[2];
    if (::pipe(up) != 0 || ::pipe(down) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(up[0]);
      ::close(down[1]);
      char got = 'x';
      {
        FolderLock lock = FolderLock::Take(folder);
        got = static_cast<char>('0' + lock.state());
        (void)!::write(up[1], &got, 1);
        (void)!::read(down[0], &got, 1);  // until the test closes its end
      }
      ::_exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    toChild_ = down[1];
    char got = 'x';
    if (::read(up[0], &got, 1) == 1) state_ = got - '0';
    ::close(up[0]);
  }
  ~Holder() {
    if (pid_ > 0) kill();
  }
  int state() const { return state_; }
  void end() {  // in order: the lock goes with the process
    ::close(toChild_);
    wait();
  }
  void kill() {
    ::kill(pid_, SIGKILL);
    ::close(toChild_);
    wait();
  }

 private:
  void wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  pid_t pid_ = -1;
  int toChild_ = -1;
  int state_ = -1;
};

// Every entry of a folder with its bytes.
std::map<QString, QByteArray> Contents(const QString& folder) {
  std::map<QString, QByteArray> out;
  for (const QFileInfo& e : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    QFile f(e.filePath());
    out[e.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(folder)");
  }
  return out;
}

mode_t ModeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class FolderLockTest : public InTempFolder {
 protected:
  mode_t oldMask_ = ::umask(022);
  ~FolderLockTest() override { ::umask(oldMask_); }
};

TEST_F(FolderLockTest, ASecondTakerIsRefusedAndTheFolderStaysAsItWas) {
  Put(DataPath("lbfs"), QByteArray(288, 'a'));
  Put(DataPath("ZH2010.3"), QByteArray(98, 'b'));
  const auto before = Contents(DataFolder());

  Holder first(DataFolder());
  ASSERT_EQ(first.state(), FolderLock::Held);
  {
    FolderLock second = FolderLock::Take(DataFolder());
    EXPECT_EQ(second.state(), FolderLock::InUse);
  }
  EXPECT_EQ(Contents(DataFolder()), before) << "nothing added to the folder, nothing written";
  EXPECT_EQ(FolderInUseText(DataFolder()), QStringLiteral("数据文件夹“财务数据库”正由另一个程序使用，请先关闭它。"));
}

TEST_F(FolderLockTest, TheLockGoesWithTheProcessEndedInOrderOrKilled) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "ended in order");
    Holder first(DataFolder());
    ASSERT_EQ(first.state(), FolderLock::Held);
    if (killed) first.kill();
    else first.end();
    FolderLock next = FolderLock::Take(DataFolder());
    EXPECT_EQ(next.state(), FolderLock::Held);
  }
}

TEST_F(FolderLockTest, CopiesOnDifferentFoldersNeverBlockEachOther) {
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("other")));
  const QString otherFolder = QStringLiteral("other/") + DataFolder();
  Holder first(DataFolder());
  Holder second(otherFolder);
  EXPECT_EQ(first.state(), FolderLock::Held);
  EXPECT_EQ(second.state(), FolderLock::Held);
  // The one still free is taken in this process too.
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("third")));
  EXPECT_EQ(FolderLock::Take(QStringLiteral("third/") + DataFolder()).state(), FolderLock::Held);
}

TEST_F(FolderLockTest, AMissingFolderIsMadeForTheOwnerAloneAndAnExistingOneKeepsItsMode) {
  ASSERT_TRUE(QDir().rmdir(DataFolder()));
  {
    FolderLock lock = FolderLock::Take(DataFolder());
    EXPECT_EQ(lock.state(), FolderLock::Held);
  }
  EXPECT_EQ(ModeOf(DataFolder()), 0700u);
  EXPECT_TRUE(Contents(DataFolder()).empty());

  ASSERT_EQ(::chmod(QFile::encodeName(DataFolder()).constData(), 0750), 0);
  FolderLock again = FolderLock::Take(DataFolder());
  EXPECT_EQ(again.state(), FolderLock::Held);
  EXPECT_EQ(ModeOf(DataFolder()), 0750u);
}

int CannotLock(int, int) {
  errno = ENOLCK;
  return -1;
}

TEST_F(FolderLockTest, AFileSystemThatCannotLockIsToldApartFromAFolderInUse) {
  FolderLock lock = FolderLock::Take(DataFolder(), &CannotLock);
  EXPECT_EQ(lock.state(), FolderLock::NotLockable);
  EXPECT_EQ(lock.errorNumber(), ENOLCK);
  EXPECT_TRUE(FolderNotLockableText(DataFolder()).contains(QStringLiteral("“财务数据库”")));
  // It holds nothing: a copy that can lock takes the folder.
  EXPECT_EQ(FolderLock::Take(DataFolder()).state(), FolderLock::Held);
}

TEST_F(FolderLockTest, AFileWhereTheFolderBelongsStopsInOrder) {
  ASSERT_TRUE(QDir().rmdir(DataFolder()));
  Put(DataFolder(), "not a folder");
  try {
    FolderLock::Take(DataFolder());
    ADD_FAILURE() << "taken";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.path, DataFolder());
    EXPECT_EQ(e.errorNumber, ENOTDIR);
  }
  EXPECT_EQ(Bytes(DataFolder()), QByteArray("not a folder"));
}

}  // namespace
}  // namespace vz::store::testing
