#pragma once
// One program per data folder.
//
// Two copies of the program on one folder would each keep their own counters
// and month in memory and write them over each other's. So a program takes
// the system's advisory lock (flock, exclusive, without waiting) on the data
// folder itself, before it reads or writes anything there, and holds it until
// it ends: the kernel drops it with the process, so a copy that was killed
// keeps no one out. The folder is made first (mode 0700) when it is missing;
// no file is added to it.
//
//   FolderLock lock = FolderLock::Take(DataFolder());
//   switch (lock.state()) {
//     case FolderLock::Held: ...                  // go on
//     case FolderLock::InUse: FolderInUseText();  // say so and end, writing nothing
//     case FolderLock::NotLockable: FolderNotLockableText();  // say so, go on
//   }
//
// A file system that cannot lock (some network mounts: ENOLCK, EOPNOTSUPP,
// ...) gives NotLockable. A folder that can be neither made nor opened
// throws StoreError, as any data file would.
//
// Its calls go to the system directly, not through a FileLayer: the lock
// belongs to the process and is taken once, by main, before any session
// and its file layer exist.

#include <QString>

namespace vz::store {

class FolderLock {
 public:
  enum State { Held, InUse, NotLockable };
  // The call that locks (flock); tests put in one that fails.
  using LockCall = int (*)(int fd, int operation);

  static FolderLock Take(const QString& folder, LockCall lockCall = nullptr);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();  // lets the lock go

  State state() const { return state_; }
  int errorNumber() const { return errno_; }  // why it is NotLockable

 private:
  FolderLock(State state, int fd, int err) : state_(state), fd_(fd), errno_(err) {}
  State state_ = NotLockable;
  int fd_ = -1;
  int errno_ = 0;
};

// "数据文件夹“财务数据库”正由另一个程序使用，请先关闭它。"
QString FolderInUseText(const QString& folder);
// The notice of a folder whose file system cannot lock: the program starts.
QString FolderNotLockableText(const QString& folder);

}  // namespace vz::store
