/*
 * Passes each FileLayer call straight to the POSIX call of the same name, so results and errno are
 * the system's own. Only open repeats itself when a signal interrupts it, and listFolder wraps the
 * opendir, readdir and closedir sequence.
 */
#include "store/FileLayer.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vz::store {

int SystemFileLayer::open(const char* path, int flags, mode_t mode) {
  int fd;
  // A signal can make open fail with EINTR, so it is repeated until it succeeds or fails for
  // another reason, and callers never see EINTR.
  do fd = ::open(path, flags, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}
int SystemFileLayer::close(int fd) { return ::close(fd); }
ssize_t SystemFileLayer::pread(int fd, void* buf, size_t n, off_t offset) {
  return ::pread(fd, buf, n, offset);
}
ssize_t SystemFileLayer::pwrite(int fd, const void* buf, size_t n, off_t offset) {
  return ::pwrite(fd, buf, n, offset);
}
int SystemFileLayer::fsync(int fd) { return ::fsync(fd); }
int SystemFileLayer::fdatasync(int fd) { return ::fdatasync(fd); }
int SystemFileLayer::fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int SystemFileLayer::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int SystemFileLayer::stat(const char* path, struct stat* st) { return ::stat(path, st); }
int SystemFileLayer::unlink(const char* path) { return ::unlink(path); }
int SystemFileLayer::rename(const char* from, const char* to) { return ::rename(from, to); }
int SystemFileLayer::mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }
int SystemFileLayer::rmdir(const char* path) { return ::rmdir(path); }

int SystemFileLayer::listFolder(const char* path, std::vector<std::string>& names) {
  names.clear();
  DIR* d = ::opendir(path);
  if (!d) return -1;
  // readdir returns null both at the end of the folder and on failure, so errno is cleared before
  // each call to let the check after the loop tell the two apart.
  errno = 0;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      names.emplace_back(e->d_name);
    errno = 0;
  }
  // The error is saved before closedir, which may set errno itself. On failure, names keeps the
  // entries read so far.
  int err = errno;
  ::closedir(d);
  if (err != 0) {
    errno = err;
    return -1;
  }
  return 0;
}

FileLayer& SystemFiles() {
  // The instance is built on the first call, and every caller shares it.
  static SystemFileLayer layer;
  return layer;
}

}  // namespace vz::store
