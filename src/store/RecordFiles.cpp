#include "store/RecordFiles.h"

#include "store/BookFiles.h"
#include "store/Records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace vz::store {

namespace {

// Versions are drawn from one counter for every RecordFiles, so that no two
// file states share one.
uint64_t NewVersion() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool ValidNumber(FileNo file) { return file >= 1 && file <= kFileNumberCount; }

QString NumberText(FileNo file) { return QStringLiteral("file number %1").arg(int(file)); }

// The folder that holds `path` ("." for a bare name).
QString FolderOf(const QString& path) {
  QString dir = QFileInfo(path).path();
  return dir.isEmpty() ? QStringLiteral(".") : dir;
}

// Forces a folder's entries (the names of new and renamed files) to disk.
void SyncFolder(FileLayer& layer, const QString& folder) {
  int dfd = layer.open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dfd < 0) throw StoreError("sync", folder, errno);
  if (layer.fsync(dfd) != 0) {
    int err = errno;
    layer.close(dfd);
    throw StoreError("sync", folder, err);
  }
  if (layer.close(dfd) != 0) throw StoreError("close", folder, errno);
}

// Writes all n bytes at `offset`, retrying short writes; 0 or the errno of
// the failure (ENOSPC when the system wrote nothing).
int WriteFully(FileLayer& layer, int fd, const char* data, size_t n, size_t offset) {
  size_t done = 0;
  while (done < n) {
    ssize_t r = layer.pwrite(fd, data + done, n - done, static_cast<off_t>(offset + done));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return errno;
    if (r == 0) return ENOSPC;
    done += static_cast<size_t>(r);
  }
  return 0;
}

}  // namespace

int RecordLengthOf(FileNo file) {
  switch (file) {
    case FileAccounts: return AccountRecord::kLength;
    case FileVouchers: return VoucherLine::kLength;
    case FileSystemRecords: return SystemRecord::kLength;
    case FileAssetMonths: return AssetMonthRecord::kLength;
    case FileAssets: return AssetRecord::kLength;
    case FileStatementRows: return StatementRow::kLength;
    case FileInventoryMonths: return InventoryMonthRecord::kLength;
    case FileInventoryItems: return InventoryItemRecord::kLength;
    case FileInventoryDocuments: return InventoryDocumentLine::kLength;
    case FileManagement: return ManagementRecord::kLength;
    case FilePayroll: return PayrollRecord::kLength;
    case FilePayrollMonths: return PayrollMonthRecord::kLength;
    case FileInventoryGroups: return InventoryGroupRecord::kLength;
    case FileTemp:
    case FileTempNext: return 0;
  }
  return 0;
}

RecordFiles::RecordFiles(FileLayer& layer) : layer_(layer) {}

RecordFiles::~RecordFiles() {
  for (auto& slot : files_) {
    if (!slot) continue;
    std::shared_ptr<OpenFile> f = std::move(slot);
    if (f.use_count() > 1) continue;  // another number still holds it
    if (f->batchDepth > 0 && f->dirtyEnd > f->dirtyBegin) {
      try {
        writeAll(*f, f->data.data() + f->dirtyBegin, f->dirtyEnd - f->dirtyBegin, f->dirtyBegin);
      } catch (...) {
      }
    }
    layer_.close(f->fd);
  }
}

std::shared_ptr<RecordFiles::OpenFile> RecordFiles::findOpen(const QString& path) const {
  const QString clean = QDir::cleanPath(path);
  for (const auto& slot : files_)
    if (slot && QDir::cleanPath(slot->path) == clean) return slot;
  return nullptr;
}

void RecordFiles::open(FileNo file, const QString& path, int recordLength) {
  openWith(file, path, recordLength, false);
}

void RecordFiles::openEmpty(FileNo file, const QString& path, int recordLength) {
  openWith(file, path, recordLength, true);
}

void RecordFiles::openWith(FileNo file, const QString& path, int recordLength, bool truncate) {
  if (!ValidNumber(file)) throw StoreError("open", path, 0, NumberText(file) + " is not a file number");
  if (recordLength <= 0) throw StoreError("open", path, 0, "record length must be positive");
  if (files_[file])
    throw StoreError("open", path, 0, NumberText(file) + " is already open on " + files_[file]->path);

  if (std::shared_ptr<OpenFile> shared = findOpen(path)) {
    if (shared->recordLength != recordLength)
      throw StoreError("open", path, 0, "the file is open with another record length");
    if (truncate) {
      // Emptying a file that another number holds: through the file itself.
      flush(*shared);
      int fd = layer_.open(Native(path).constData(), O_RDWR | O_TRUNC | O_CLOEXEC, kPrivateFileMode);
      if (fd < 0) throw StoreError("open", path, errno);
      if (layer_.close(fd) != 0) throw StoreError("close", path, errno);
      shared->data.clear();
      shared->version = NewVersion();
      shared->unsynced = true;
    }
    files_[file] = std::move(shared);
    return;
  }

  QByteArray native = Native(path);
  int flags = O_RDWR | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : 0);
  int fd = layer_.open(native.constData(), flags, kPrivateFileMode);
  if (fd < 0 && errno == EISDIR) throw StoreError("damaged", path, 0, FolderInPlaceOfFile());
  if (fd < 0) throw StoreError("open", path, errno);

  auto f = std::make_shared<OpenFile>();
  struct stat st {};
  if (layer_.fstat(fd, &st) != 0) {
    int err = errno;
    layer_.close(fd);
    throw StoreError("read", path, err);
  }
  f->permissions = st.st_mode & 07777;
  f->data.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < f->data.size()) {
    ssize_t r = layer_.pread(fd, f->data.data() + got, f->data.size() - got, static_cast<off_t>(got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      int err = errno;
      layer_.close(fd);
      throw StoreError("read", path, err);
    }
    if (r == 0) break;  // the file became shorter: keep what was there
    got += static_cast<size_t>(r);
  }
  f->data.resize(got);
  f->version = NewVersion();
  f->fd = fd;
  f->path = path;
  f->recordLength = recordLength;
  // Writes made before an earlier close and not synced since are this
  // file's to sync now.
  const bool pending = takePendingSync(path);
  f->unsynced = truncate || pending;
  files_[file] = std::move(f);
}

bool RecordFiles::isOpen(FileNo file) const {
  return ValidNumber(file) && files_[file] != nullptr;
}

QString RecordFiles::path(FileNo file) const {
  return isOpen(file) ? files_[file]->path : QString();
}

int RecordFiles::recordLength(FileNo file) const {
  return isOpen(file) ? files_[file]->recordLength : 0;
}

mode_t RecordFiles::permissions(FileNo file) const {
  return checked(file, "read").permissions;
}

int RecordFiles::recordCount(FileNo file) const {
  const OpenFile& f = checked(file, "read");
  return static_cast<int>((f.data.size() + f.recordLength - 1) / f.recordLength);
}

const RecordFiles::OpenFile& RecordFiles::checked(FileNo file, const char* operation) const {
  if (!isOpen(file)) throw StoreError(operation, NumberText(file), 0, "the file is not open");
  return *files_[file];
}

RecordFiles::OpenFile& RecordFiles::checked(FileNo file, const char* operation) {
  return const_cast<OpenFile&>(std::as_const(*this).checked(file, operation));
}

uint64_t RecordFiles::version(FileNo file) const {
  return checked(file, "read").version;
}

const HeldBytes& RecordFiles::image(FileNo file) const {
  return checked(file, "read").data;
}

const char* RecordFiles::rawRecord(FileNo file, int recNo, int recordLength) const {
  const OpenFile& f = checked(file, "read");
  if (recordLength != f.recordLength)
    throw StoreError("read", f.path, 0, QStringLiteral("record of %1 bytes read from a file of %2-byte records")
                                            .arg(recordLength).arg(f.recordLength));
  if (recNo < 1) throw StoreError("read", f.path, 0, QStringLiteral("record number %1").arg(recNo));
  static thread_local std::vector<char> scratch;
  size_t off = static_cast<size_t>(recNo - 1) * static_cast<size_t>(recordLength);
  if (off + static_cast<size_t>(recordLength) <= f.data.size()) return f.data.data() + off;
  // Beyond the end (or a short last record): zero bytes.
  scratch.assign(static_cast<size_t>(recordLength), 0);
  if (off < f.data.size()) std::memcpy(scratch.data(), f.data.data() + off, f.data.size() - off);
  return scratch.data();
}

void RecordFiles::readRaw(FileNo file, int first, char* out, int recordLength, int count) const {
  for (int i = 0; i < count; ++i)
    std::memcpy(out + static_cast<size_t>(i) * recordLength, rawRecord(file, first + i, recordLength),
                static_cast<size_t>(recordLength));
}

void RecordFiles::writeAll(OpenFile& f, const char* data, size_t n, size_t offset) {
  f.unsynced = true;
  if (int err = WriteFully(layer_, f.fd, data, n, offset)) throw StoreError("write", f.path, err);
}

void RecordFiles::writeRaw(FileNo file, int first, const char* data, int recordLength, int count) {
  OpenFile& f = checked(file, "write");
  if (recordLength != f.recordLength)
    throw StoreError("write", f.path, 0, QStringLiteral("record of %1 bytes written to a file of %2-byte records")
                                             .arg(recordLength).arg(f.recordLength));
  if (count <= 0) return;
  if (first < 1 || first > kMaxRecordNumber || count > kMaxRecordNumber - first + 1)
    throw StoreError("write", f.path, 0,
                     QStringLiteral("record number %1").arg(first < 1 ? first : first + count - 1));
  size_t off = static_cast<size_t>(first - 1) * static_cast<size_t>(recordLength);
  size_t n = static_cast<size_t>(count) * static_cast<size_t>(recordLength);

  // The file first, then memory: a failed write leaves the records as they were.
  if (f.batchDepth == 0) writeAll(f, data, n, off);
  if (f.data.size() < off + n) f.data.resize(off + n, 0);
  std::memcpy(f.data.data() + off, data, n);
  f.version = NewVersion();
  if (f.batchDepth > 0) MarkWaiting(f, off, n);
}

void RecordFiles::MarkWaiting(OpenFile& f, size_t off, size_t n) {
  if (f.dirtyEnd <= f.dirtyBegin) {
    f.dirtyBegin = off;
    f.dirtyEnd = off + n;
  } else {
    f.dirtyBegin = std::min(f.dirtyBegin, off);
    f.dirtyEnd = std::max(f.dirtyEnd, off + n);
  }
}

void RecordFiles::writeField(FileNo file, int first, int count, int offset, int width, const char* values) {
  OpenFile& f = checked(file, "write");
  if (count <= 0) return;
  const size_t len = static_cast<size_t>(f.recordLength);
  if (first < 1 || offset < 0 || width <= 0 || static_cast<size_t>(offset + width) > len ||
      (static_cast<size_t>(first - 1) + static_cast<size_t>(count)) * len > f.data.size())
    throw StoreError("write", f.path, 0,
                     QStringLiteral("field of records %1 .. %2 outside the file").arg(first).arg(first + count - 1));
  const size_t off = static_cast<size_t>(first - 1) * len;
  const size_t w = static_cast<size_t>(width);
  char* at = f.data.data() + off + static_cast<size_t>(offset);
  // The field's old bytes are kept aside as the new ones go in (a fixed size
  // for the usual fields, so that the copies stay inline).
  const std::unique_ptr<char[]> before(new char[static_cast<size_t>(count) * w]);
  auto swapIn = [&](const char* from, char* keep) {
    auto each = [&]<size_t W>() {
      for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        if (keep) std::memcpy(keep + i * W, at + i * len, W);
        std::memcpy(at + i * len, from + i * W, W);
      }
    };
    switch (w) {
      case 2: each.template operator()<2>(); break;
      case 8: each.template operator()<8>(); break;
      case 64: each.template operator()<64>(); break;
      default:
        for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
          if (keep) std::memcpy(keep + i * w, at + i * len, w);
          std::memcpy(at + i * len, from + i * w, w);
        }
    }
  };
  swapIn(values, before.get());
  f.version = NewVersion();
  const size_t n = static_cast<size_t>(count) * len;
  if (f.batchDepth > 0) {
    MarkWaiting(f, off, n);
    return;
  }
  try {
    writeAll(f, f.data.data() + off, n, off);
  } catch (...) {
    swapIn(before.get(), nullptr);
    throw;
  }
}

void RecordFiles::beginBatch(FileNo file) {
  ++checked(file, "write").batchDepth;
}

void RecordFiles::flush(OpenFile& f) {
  if (f.dirtyEnd > f.dirtyBegin) {
    size_t b = f.dirtyBegin, e = f.dirtyEnd;
    f.dirtyBegin = f.dirtyEnd = 0;
    writeAll(f, f.data.data() + b, e - b, b);
  }
}

void RecordFiles::flush(FileNo file) {
  flush(checked(file, "write"));
}

void RecordFiles::endBatch(FileNo file) {
  if (!isOpen(file)) return;  // closed inside the batch: written then
  OpenFile& f = *files_[file];
  if (f.batchDepth == 0) return;
  if (--f.batchDepth == 0) flush(f);
}

void RecordFiles::close(FileNo file) {
  if (!isOpen(file)) return;
  std::shared_ptr<OpenFile> f = std::move(files_[file]);
  if (f.use_count() > 1) return;  // another number still holds the file
  // Writes not yet synced are left for the next syncAll.
  auto rememberUnsynced = [&] {
    if (f->unsynced) {
      takePendingSync(f->path);
      pendingSync_.push_back(QDir::cleanPath(f->path));
    }
  };
  // Records still waiting in a batch go out before the file is closed.
  try {
    flush(*f);
  } catch (...) {
    rememberUnsynced();
    layer_.close(f->fd);
    throw;
  }
  rememberUnsynced();
  if (layer_.close(f->fd) != 0) throw StoreError("close", f->path, errno);
}

bool RecordFiles::takePendingSync(const QString& path) {
  auto it = std::find(pendingSync_.begin(), pendingSync_.end(), QDir::cleanPath(path));
  if (it == pendingSync_.end()) return false;
  pendingSync_.erase(it);
  return true;
}

void RecordFiles::throwIfSyncFailed() const {
  if (syncErrorNumber_ != 0)
    throw StoreError("sync", syncErrorPath_, syncErrorNumber_, "an earlier sync failed");
}

int RecordFiles::keepSyncFailure(const QString& path, int err) {
  syncErrorNumber_ = err != 0 ? err : EIO;
  syncErrorPath_ = path;
  return syncErrorNumber_;
}

void RecordFiles::syncFile(OpenFile& f) {
  if (layer_.fdatasync(f.fd) != 0) throw StoreError("sync", f.path, keepSyncFailure(f.path, errno));
  f.unsynced = false;
}

void RecordFiles::syncFolders(const std::vector<QString>& paths) {
  std::vector<QString> folders;
  for (const QString& p : paths) {
    QString folder = QDir::cleanPath(FolderOf(p));
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const QString& folder : folders) {
    try {
      SyncFolder(layer_, folder);
    } catch (const StoreError& e) {
      keepSyncFailure(e.path, e.errorNumber);
      throw;
    }
  }
}

void RecordFiles::sync(FileNo file) {
  OpenFile& f = checked(file, "sync");
  throwIfSyncFailed();
  flush(f);
  if (!f.unsynced) return;
  syncFile(f);
  syncFolders({f.path});
}

void RecordFiles::syncAll() {
  throwIfSyncFailed();
  std::vector<QString> synced;
  for (int n = 1; n <= kFileNumberCount; ++n) {
    OpenFile* f = files_[n].get();
    if (!f) continue;
    flush(*f);
    if (!f->unsynced) continue;  // also the second number of a shared file
    syncFile(*f);
    synced.push_back(f->path);
  }
  // Files closed since they were written: through a descriptor of their own.
  while (!pendingSync_.empty()) {
    const QString path = pendingSync_.back();
    int fd = layer_.open(Native(path).constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
      if (errno == ENOENT) {  // deleted since: nothing to keep
        pendingSync_.pop_back();
        continue;
      }
      throw StoreError("sync", path, errno);
    }
    if (layer_.fdatasync(fd) != 0) {
      const int err = errno;
      layer_.close(fd);
      throw StoreError("sync", path, keepSyncFailure(path, err));
    }
    if (layer_.close(fd) != 0) throw StoreError("close", path, errno);
    pendingSync_.pop_back();
    synced.push_back(path);
  }
  syncFolders(synced);
}

void RecordFiles::closeAll() {
  std::exception_ptr first;
  for (int n = 1; n <= kFileNumberCount; ++n) {
    try {
      close(static_cast<FileNo>(n));
    } catch (const StoreError&) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

bool RecordFiles::fileExists(const QString& path) {
  struct stat st {};
  if (layer_.stat(Native(path).constData(), &st) == 0) return !S_ISDIR(st.st_mode);
  if (errno == ENOENT || errno == ENOTDIR) return false;
  throw StoreError("check", path, errno);
}

bool RecordFiles::folderExists(const QString& path) {
  struct stat st {};
  if (layer_.stat(Native(path).constData(), &st) == 0) return S_ISDIR(st.st_mode);
  if (errno == ENOENT || errno == ENOTDIR) return false;
  throw StoreError("check", path, errno);
}

void RecordFiles::deleteFile(const QString& path) {
  if (findOpen(path)) throw StoreError("delete", path, 0, "the file is open");
  if (layer_.unlink(Native(path).constData()) != 0 && errno != ENOENT)
    throw StoreError("delete", path, errno);
  takePendingSync(path);
}

void RecordFiles::renameFile(const QString& from, const QString& to) {
  if (findOpen(from)) throw StoreError("rename", from, 0, "the file is open");
  if (findOpen(to)) throw StoreError("rename", from, 0, "the file it would replace is open: " + to);
  if (layer_.rename(Native(from).constData(), Native(to).constData()) != 0)
    throw StoreError("rename", from, errno, "to " + to);
  // The next syncAll makes the new name durable (with the file's data when
  // that was not synced yet).
  takePendingSync(from);
  takePendingSync(to);
  pendingSync_.push_back(QDir::cleanPath(to));
}

void RecordFiles::createFolder(const QString& path) {
  if (layer_.mkdir(Native(path).constData(), kPrivateFolderMode) == 0) return;
  int err = errno;
  if (err == EEXIST && folderExists(path)) return;
  throw StoreError("create folder", path, err);
}

void RecordFiles::deleteFolder(const QString& path) {
  if (!folderExists(path)) return;
  std::vector<std::string> names;
  if (layer_.listFolder(Native(path).constData(), names) != 0)
    throw StoreError("list folder", path, errno);
  for (const std::string& name : names) {
    QString child = path + '/' + QFile::decodeName(name.c_str());
    if (folderExists(child)) {
      deleteFolder(child);
    } else {
      // Files of the folder that are still open are closed first.
      for (int n = 1; n <= kFileNumberCount; ++n)
        if (files_[n] && QDir::cleanPath(files_[n]->path) == QDir::cleanPath(child))
          close(static_cast<FileNo>(n));
      deleteFile(child);
    }
  }
  if (layer_.rmdir(Native(path).constData()) != 0) throw StoreError("delete folder", path, errno);
}

std::vector<QString> RecordFiles::folderEntries(const QString& path) {
  std::vector<std::string> names;
  if (layer_.listFolder(Native(path).constData(), names) != 0)
    throw StoreError("list folder", path, errno);
  std::vector<QString> out;
  out.reserve(names.size());
  for (const std::string& n : names) out.push_back(QFile::decodeName(n.c_str()));
  std::sort(out.begin(), out.end());
  return out;
}

long long RecordFiles::fileSize(const QString& path) {
  struct stat st {};
  if (layer_.stat(Native(path).constData(), &st) == 0) return S_ISDIR(st.st_mode) ? -1 : st.st_size;
  if (errno == ENOENT || errno == ENOTDIR) return -1;
  throw StoreError("check", path, errno);
}

WriteBatch::WriteBatch(RecordFiles& files, FileNo file) : files_(files), file_(file) {
  files_.beginBatch(file_);
}

WriteBatch::~WriteBatch() noexcept(false) {
  if (done_) return;
  done_ = true;
  if (std::uncaught_exceptions() > 0) {
    try {
      files_.endBatch(file_);
    } catch (const StoreError&) {
    }
  } else {
    files_.endBatch(file_);
  }
}

void WriteBatch::commit() {
  if (done_) return;
  done_ = true;
  files_.endBatch(file_);
}

namespace {

// Writes `bytes` as the whole file `tempPath`, syncs and closes it. The
// temporary is always a new file (one an earlier run left is removed first,
// never appended to nor left with its own mode) with the permission bits
// `permissions`: those of the file it is to replace, so that a replacement
// changes no mode. On failure the temporary is removed where possible and
// StoreError thrown.
void WriteDurably(FileLayer& layer, const QString& tempPath, std::span<const char> bytes,
                  mode_t permissions) {
  const QByteArray nativeTemp = QFile::encodeName(tempPath);
  auto discardTemp = [&] { layer.unlink(nativeTemp.constData()); };
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int fd = layer.open(nativeTemp.constData(), kFlags, kPrivateFileMode);
  if (fd < 0 && errno == EEXIST) {
    if (layer.unlink(nativeTemp.constData()) != 0) throw StoreError("delete", tempPath, errno);
    fd = layer.open(nativeTemp.constData(), kFlags, kPrivateFileMode);
  }
  if (fd < 0) throw StoreError("open", tempPath, errno);
  // A file the program made has its mode already; one the user set keeps his.
  if (permissions != kPrivateFileMode && layer.fchmod(fd, permissions) != 0) {
    int err = errno;
    layer.close(fd);
    discardTemp();
    throw StoreError("open", tempPath, err, "cannot give it the file's permissions");
  }
  if (int err = WriteFully(layer, fd, bytes.data(), bytes.size(), 0)) {
    layer.close(fd);
    discardTemp();
    throw StoreError("write", tempPath, err);
  }
  // A failed sync is never retried and trusted.
  if (layer.fsync(fd) != 0) {
    int err = errno;
    layer.close(fd);
    discardTemp();
    throw StoreError("sync", tempPath, err);
  }
  if (layer.close(fd) != 0) {
    int err = errno;
    discardTemp();
    throw StoreError("close", tempPath, err);
  }
}

// The path of the file open under `file`, refused when the number is not
// open or another number holds the same file.
QString SoleOpenPath(const RecordFiles& files, FileNo file) {
  const QString path = files.path(file);
  if (path.isEmpty())
    throw StoreError("write", QStringLiteral("file number %1").arg(int(file)), 0, "the file is not open");
  for (int n = 1; n <= kFileNumberCount; ++n)
    if (n != file && QDir::cleanPath(files.path(static_cast<FileNo>(n))) == QDir::cleanPath(path))
      throw StoreError("write", path, 0, "the file is also open under another number");
  return path;
}

// Renames the complete, synced file `from` over the file open under `file`,
// syncs the folder and opens the file again under its number. A failed
// rename leaves the old file open and whole; `from` is removed then only
// when `discardFrom`.
void InstallOver(RecordFiles& files, FileNo file, const QString& from, bool discardFrom) {
  FileLayer& layer = files.layer();
  const QString path = files.path(file);
  const int length = files.recordLength(file);
  // Records still waiting in a batch go to the old file first, so nothing is
  // left to go into it once it has been replaced.
  files.flush(file);
  const QByteArray nativeFrom = QFile::encodeName(from);
  if (layer.rename(nativeFrom.constData(), QFile::encodeName(path).constData()) != 0) {
    int err = errno;
    if (discardFrom) layer.unlink(nativeFrom.constData());
    throw StoreError("rename", from, err, "to " + path);
  }
  // From here the new file is in place. The number's old descriptor refers to
  // the replaced file; release it without writing anything.
  int closeError = 0;
  try {
    files.close(file);
  } catch (const StoreError& e) {
    closeError = e.errorNumber ? e.errorNumber : EIO;
  }
  // Make the rename itself durable.
  SyncFolder(layer, FolderOf(path));
  if (closeError != 0) throw StoreError("close", path, closeError);
  files.open(file, path, length);
}

}  // namespace

int RewriteImageThroughTemporary(RecordFiles& files, FileNo file, const QString& tempPath,
                                 std::span<const char> image, int recordLength) {
  SoleOpenPath(files, file);
  const int length = files.recordLength(file);
  if (recordLength != length || image.size() % static_cast<size_t>(length) != 0)
    throw StoreError("write", tempPath, 0, "records of another length than the file's");
  const size_t count = image.size() / static_cast<size_t>(length);
  if (count > static_cast<size_t>(kMaxRecordNumber))
    throw StoreError("write", tempPath, 0, "more records than a file can hold");
  // Records still waiting in a batch go to the old file first, so nothing is
  // left to go into it once it has been replaced.
  files.flush(file);
  WriteDurably(files.layer(), tempPath, image, files.permissions(file));
  InstallOver(files, file, tempPath, true);
  return static_cast<int>(count) + 1;
}

int RewriteThroughTemporary(RecordFiles& files, FileNo file, const QString& tempPath,
                            std::span<const int> order) {
  const QString path = SoleOpenPath(files, file);
  const int length = files.recordLength(file);
  if (order.size() > static_cast<size_t>(kMaxRecordNumber))
    throw StoreError("write", tempPath, 0, "more records than a file can hold");
  // The new file's bytes, taken from the records in memory.
  std::vector<char> image(order.size() * static_cast<size_t>(length));
  for (size_t i = 0; i < order.size(); ++i)
    files.readRaw(file, order[i], image.data() + i * static_cast<size_t>(length), length, 1);
  return RewriteImageThroughTemporary(files, file, tempPath, image, length);
}

QString StagedPath(const QString& path) { return path + QStringLiteral(".new"); }

void StageFile(RecordFiles& files, FileNo file, std::span<const char> bytes) {
  const QString path = SoleOpenPath(files, file);
  const int length = files.recordLength(file);
  if (bytes.size() % static_cast<size_t>(length) != 0)
    throw StoreError("write", path, 0, "not a whole number of records");
  const QString staged = StagedPath(path);
  const QString temp = path + QStringLiteral(".tmp");
  FileLayer& layer = files.layer();
  // Written whole under a temporary name first: a staged file that exists
  // is complete and on disk.
  WriteDurably(layer, temp, bytes, files.permissions(file));
  if (layer.rename(QFile::encodeName(temp).constData(), QFile::encodeName(staged).constData()) != 0) {
    int err = errno;
    layer.unlink(QFile::encodeName(temp).constData());
    throw StoreError("rename", temp, err, "to " + staged);
  }
  SyncFolder(layer, FolderOf(path));
}

void InstallStagedFile(RecordFiles& files, FileNo file) {
  const QString path = SoleOpenPath(files, file);
  // The change has taken effect: the staged file is never thrown away here.
  InstallOver(files, file, StagedPath(path), false);
}

bool FinishStagedFile(RecordFiles& files, const QString& path, int recordLength, int counter) {
  const QString temp = path + QStringLiteral(".tmp");
  const QString staged = StagedPath(path);
  if (files.fileExists(temp)) files.deleteFile(temp);
  const long long size = files.fileSize(staged);
  if (size < 0) return false;
  const long long wanted = static_cast<long long>(std::max(counter, 1) - 1) * recordLength;
  if (size != wanted) {
    files.deleteFile(staged);
    return false;
  }
  files.renameFile(staged, path);
  files.syncAll();
  return true;
}

}  // namespace vz::store
