/*
 * Keeps each file as a vector of bytes in a map keyed by path. Each open hands out a new number,
 * from 3 upward, that maps back to a path rather than to the file itself. Every call that takes a
 * descriptor looks the path up again, so a descriptor whose file was unlinked or renamed away
 * fails with EBADF. One whose name was opened anew reaches the new bytes. Folder calls succeed and
 * do nothing, and failures set errno and return -1, as the system would.
 */
#pragma once
// A FileLayer that keeps its files in memory: for building the bytes a
// writer would leave in a file (to compare them with a file on disk) without
// touching the disk. Paths are plain keys; folders exist implicitly.

#include "store/FileLayer.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace vz::store {

class MemoryFileLayer final : public FileLayer {
 public:
  // The bytes of a file; empty when there is none.
  const std::vector<char>& bytes(const std::string& path) const {
    // A shared empty vector lets a missing file be returned by reference.
    static const std::vector<char> none;
    auto it = files_.find(path);
    return it == files_.end() ? none : it->second;
  }

  int open(const char* path, int flags, mode_t) override {
    auto it = files_.find(path);
    if (it == files_.end()) {
      if (!(flags & O_CREAT)) return fail(ENOENT);
      it = files_.emplace(path, std::vector<char>()).first;
    }
    if (flags & O_TRUNC) it->second.clear();
    // Numbers are never reused, even after close.
    const int fd = nextFd_++;
    open_[fd] = path;
    return fd;
  }
  int close(int fd) override { return open_.erase(fd) ? 0 : fail(EBADF); }
  ssize_t pread(int fd, void* buf, size_t n, off_t offset) override {
    std::vector<char>* f = file(fd);
    if (!f) return fail(EBADF);
    const size_t off = static_cast<size_t>(offset);
    // A read at or past the end returns 0 bytes, as at end of file.
    if (off >= f->size()) return 0;
    const size_t k = std::min(n, f->size() - off);
    std::memcpy(buf, f->data() + off, k);
    return static_cast<ssize_t>(k);
  }
  ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) override {
    std::vector<char>* f = file(fd);
    if (!f) return fail(EBADF);
    const size_t off = static_cast<size_t>(offset);
    // Writing past the end fills the gap with zero bytes, which is how a sparse file reads back.
    if (f->size() < off + n) f->resize(off + n, 0);
    std::memcpy(f->data() + off, buf, n);
    return static_cast<ssize_t>(n);
  }
  // Any open number counts here, so fsync succeeds on a descriptor whose file is gone, just as on
  // a folder's.
  int fsync(int fd) override { return file(fd) || isFolderFd(fd) ? 0 : fail(EBADF); }
  int fdatasync(int fd) override { return fsync(fd); }
  int fstat(int fd, struct stat* st) override {
    std::vector<char>* f = file(fd);
    if (!f) return fail(EBADF);
    *st = {};
    // Only the mode and size are filled in; every other field reads as zero.
    st->st_mode = S_IFREG | kPrivateFileMode;
    st->st_size = static_cast<off_t>(f->size());
    return 0;
  }
  int fchmod(int fd, mode_t) override { return file(fd) ? 0 : fail(EBADF); }
  int stat(const char* path, struct stat* st) override {
    auto it = files_.find(path);
    if (it == files_.end()) return fail(ENOENT);
    *st = {};
    st->st_mode = S_IFREG | kPrivateFileMode;
    st->st_size = static_cast<off_t>(it->second.size());
    return 0;
  }
  int unlink(const char* path) override { return files_.erase(path) ? 0 : fail(ENOENT); }
  int rename(const char* from, const char* to) override {
    auto it = files_.find(from);
    if (it == files_.end()) return fail(ENOENT);
    // The bytes are moved out before the erase, so a target that already exists is replaced, and
    // renaming a file onto itself keeps its bytes.
    std::vector<char> data = std::move(it->second);
    files_.erase(it);
    files_[to] = std::move(data);
    return 0;
  }
  int mkdir(const char*, mode_t) override { return 0; }
  int rmdir(const char*) override { return 0; }
  // The list is always empty, since no folder is recorded.
  int listFolder(const char*, std::vector<std::string>& names) override {
    names.clear();
    return 0;
  }

 private:
  static int fail(int err) {
    errno = err;
    return -1;
  }
  std::vector<char>* file(int fd) {
    auto it = open_.find(fd);
    if (it == open_.end()) return nullptr;
    auto f = files_.find(it->second);
    return f == files_.end() ? nullptr : &f->second;
  }
  bool isFolderFd(int fd) const { return open_.count(fd) != 0; }

  std::map<std::string, std::vector<char>> files_;
  std::map<int, std::string> open_;
  int nextFd_ = 3;
};

}  // namespace vz::store
