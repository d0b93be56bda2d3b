#pragma once
// The store's only way to the operating system.
//
// Every system call the store makes goes through a FileLayer, so that tests
// can replace it (FaultyFileLayer.h fails call N, once or from then on, or
// stops the work at call N as a crash would). The calls have POSIX meaning:
// they return -1 (or a negative count) and set errno on failure.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace vz::store {

// The books hold every employee's pay and the passwords in plain text: what
// the program creates is for its owner alone, whatever the umask (which can
// only take bits away). A folder or file that exists already keeps its mode.
inline constexpr mode_t kPrivateFileMode = 0600;
inline constexpr mode_t kPrivateFolderMode = 0700;

class FileLayer {
 public:
  virtual ~FileLayer() = default;

  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual int close(int fd) = 0;
  virtual ssize_t pread(int fd, void* buf, size_t n, off_t offset) = 0;
  virtual ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) = 0;
  virtual int fsync(int fd) = 0;
  // The file's data and the metadata needed to read it back (its size).
  virtual int fdatasync(int fd) = 0;
  virtual int fstat(int fd, struct stat* st) = 0;
  virtual int fchmod(int fd, mode_t mode) = 0;
  virtual int stat(const char* path, struct stat* st) = 0;
  virtual int unlink(const char* path) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  virtual int mkdir(const char* path, mode_t mode) = 0;
  virtual int rmdir(const char* path) = 0;
  // Names of the entries of a folder, without "." and "..".
  virtual int listFolder(const char* path, std::vector<std::string>& names) = 0;
};

// The real operating system.
class SystemFileLayer final : public FileLayer {
 public:
  int open(const char* path, int flags, mode_t mode) override;
  int close(int fd) override;
  ssize_t pread(int fd, void* buf, size_t n, off_t offset) override;
  ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) override;
  int fsync(int fd) override;
  int fdatasync(int fd) override;
  int fstat(int fd, struct stat* st) override;
  int fchmod(int fd, mode_t mode) override;
  int stat(const char* path, struct stat* st) override;
  int unlink(const char* path) override;
  int rename(const char* from, const char* to) override;
  int mkdir(const char* path, mode_t mode) override;
  int rmdir(const char* path) override;
  int listFolder(const char* path, std::vector<std::string>& names) override;
};

// One shared instance of the real layer.
FileLayer& SystemFiles();

}  // namespace vz::store
