#pragma once
// A FileLayer for tests: passes every call to another layer and counts them;
// call N (counted from 1 after reset) can fail once, or fail from then on, or
// stop the work as a crash would (throws SimulatedCrash, which the store never
// catches; what reached the files before stays, as after a real crash).
//
// arm() may restrict the count to one kind of call (say, only the syncs):
// calls of other kinds then pass uncounted.

#include "store/FileLayer.h"

#include <cerrno>
#include <stdexcept>

namespace vz::store {

struct SimulatedCrash : std::runtime_error {
  SimulatedCrash() : std::runtime_error("simulated crash") {}
};

class FaultyFileLayer final : public FileLayer {
 public:
  enum class Mode { Off, FailOnce, FailFromThenOn, Crash };
  // Kinds of calls; Sync covers fsync and fdatasync.
  enum class Call { Any, Open, Close, Read, Write, Sync, Stat, Permissions, Delete, Rename, Folder };

  explicit FaultyFileLayer(FileLayer& inner = SystemFiles()) : inner_(inner) {}

  // Arms the fault for call number `n` (1 = the next call) of kind `only`
  // and resets the count.
  void arm(int n, Mode mode, int errorNumber = EIO, Call only = Call::Any) {
    calls_ = 0; target_ = n; mode_ = mode; errno_ = errorNumber; fired_ = false; only_ = only;
  }
  void disarm() { mode_ = Mode::Off; calls_ = 0; fired_ = false; only_ = Call::Any; }
  int calls() const { return calls_; }
  bool fired() const { return fired_; }

  int open(const char* path, int flags, mode_t mode) override {
    if (fault(Call::Open)) return -1;
    return inner_.open(path, flags, mode);
  }
  int close(int fd) override {
    // A failed close still releases the descriptor, as on Linux.
    if (fault(Call::Close)) { int e = errno; inner_.close(fd); errno = e; return -1; }
    return inner_.close(fd);
  }
  ssize_t pread(int fd, void* buf, size_t n, off_t offset) override {
    if (fault(Call::Read)) return -1;
    return inner_.pread(fd, buf, n, offset);
  }
  ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) override {
    if (fault(Call::Write)) return -1;
    return inner_.pwrite(fd, buf, n, offset);
  }
  int fsync(int fd) override {
    if (fault(Call::Sync)) return -1;
    return inner_.fsync(fd);
  }
  int fdatasync(int fd) override {
    if (fault(Call::Sync)) return -1;
    return inner_.fdatasync(fd);
  }
  int fstat(int fd, struct stat* st) override {
    if (fault(Call::Stat)) return -1;
    return inner_.fstat(fd, st);
  }
  int fchmod(int fd, mode_t mode) override {
    if (fault(Call::Permissions)) return -1;
    return inner_.fchmod(fd, mode);
  }
  int stat(const char* path, struct stat* st) override {
    if (fault(Call::Stat)) return -1;
    return inner_.stat(path, st);
  }
  int unlink(const char* path) override {
    if (fault(Call::Delete)) return -1;
    return inner_.unlink(path);
  }
  int rename(const char* from, const char* to) override {
    if (fault(Call::Rename)) return -1;
    return inner_.rename(from, to);
  }
  int mkdir(const char* path, mode_t mode) override {
    if (fault(Call::Folder)) return -1;
    return inner_.mkdir(path, mode);
  }
  int rmdir(const char* path) override {
    if (fault(Call::Folder)) return -1;
    return inner_.rmdir(path);
  }
  int listFolder(const char* path, std::vector<std::string>& names) override {
    if (fault(Call::Folder)) return -1;
    return inner_.listFolder(path, names);
  }

 private:
  // Counts the call; true when it is to fail (errno set).
  bool fault(Call kind) {
    if (only_ != Call::Any && kind != only_) return false;
    ++calls_;
    if (mode_ == Mode::Off) return false;
    bool hit = mode_ == Mode::FailFromThenOn ? calls_ >= target_ : calls_ == target_;
    if (!hit) return false;
    fired_ = true;
    if (mode_ == Mode::Crash) {
      mode_ = Mode::Off;
      throw SimulatedCrash();
    }
    errno = errno_;
    return true;
  }

  FileLayer& inner_;
  Mode mode_ = Mode::Off;
  Call only_ = Call::Any;
  int target_ = 0;
  int calls_ = 0;
  int errno_ = EIO;
  bool fired_ = false;
};

}  // namespace vz::store
