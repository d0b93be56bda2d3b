// Loaded into a driver with LD_PRELOAD: another program that takes the data
// folder in the moment a `restart` has let it go. Every folder the driver
// locks after its first is first locked here, on a descriptor of its own that
// stays open, so the driver's own lock call finds the folder in use, as it
// would if a second copy had started just then.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

extern "C" int flock(int fd, int operation) {
  using Flock = int (*)(int, int);
  static const Flock real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
  static int foldersLocked = 0;
  struct stat st {};
  if ((operation & LOCK_EX) && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && ++foldersLocked > 1) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    // A new open of the folder: a lock of its own, which keeps fd's out.
    const int other = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (other >= 0) real(other, LOCK_EX | LOCK_NB);
  }
  return real(fd, operation);
}
