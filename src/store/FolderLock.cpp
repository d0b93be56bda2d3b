/*
 * Takes an exclusive, non-waiting flock on the data folder itself, making the folder first when it
 * is missing. The descriptor is held in a move-only FolderLock, which closes it, and so drops the
 * lock, when it is destroyed or overwritten. Take goes round again while the folder it opened and
 * locked is no longer the one at that path. The two text functions give the messages for InUse and
 * NotLockable.
 */
#include "store/FolderLock.h"

#include "store/FileLayer.h"
#include "store/StoreError.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace vz::store {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

FolderLock FolderLock::Take(const QString& folder, LockCall lockCall) {
  // A null lockCall means the real flock.
  if (!lockCall) lockCall = ::flock;
  const QByteArray path = QFile::encodeName(folder);
  // A copy ending removes the folder of a data set never started; one that
  // locked it just then holds a folder no longer there, and tries again.
  for (int attempt = 0;; ++attempt) {
    if (::mkdir(path.constData(), kPrivateFolderMode) != 0 && errno != EEXIST)
      throw StoreError("create folder", folder, errno);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      // The folder vanished between mkdir and open, so the loop goes round and makes it again, at
      // most 100 times.
      if (errno == ENOENT && attempt < 100) continue;
      throw StoreError("open", folder, errno);
    }
    int r;
    do r = lockCall(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
      // The error is kept before close can change errno. EWOULDBLOCK means another descriptor
      // holds the lock, and any other error means this file system cannot lock.
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) return FolderLock(InUse, -1, 0);
      return FolderLock(NotLockable, -1, err);
    }
    struct stat held {}, named {};
    // When stat fails with ENOENT, named stays zeroed, so its st_nlink of 0 sends the loop round
    // again.
    if (::fstat(fd, &held) != 0 || (::stat(path.constData(), &named) != 0 && errno != ENOENT)) {
      const int err = errno;
      ::close(fd);
      throw StoreError("open", folder, err);
    }
    // The lock counts as held only when the locked folder still has a link and the path names the
    // same device and inode.
    if (named.st_nlink != 0 && SameFile(held, named)) return FolderLock(Held, fd, 0);
    ::close(fd);
    if (attempt >= 100) throw StoreError("open", folder, ENOENT);
  }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), errno_(other.errno_) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    state_ = other.state_;
    fd_ = std::exchange(other.fd_, -1);
    errno_ = other.errno_;
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

QString FolderInUseText(const QString& folder) {
  return QStringLiteral("数据文件夹“%1”正由另一个程序使用，请先关闭它。").arg(folder);
}

QString FolderNotLockableText(const QString& folder) {
  return QStringLiteral("数据文件夹“%1”所在的文件系统不能加锁，无法阻止另一个程序同时使用它："
                        "程序照常启动，请勿在这个文件夹上同时运行两个程序。")
      .arg(folder);
}

}  // namespace vz::store
