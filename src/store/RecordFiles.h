#pragma once
// The record files: every data file open under its fixed number.
//
// A file is a run of fixed-length records numbered from 1. The store keeps the
// records of each open file in memory and writes every change through to the
// file at once, so a read makes no system call and a write makes one (a run
// of records written with writeRange, or inside a WriteBatch, goes out in one
// call). Files are written only through this class while open.
//
//   RecordFiles files;                                   // real file system
//   files.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 3));
//   AccountRecord a = files.read<AccountRecord>(FileAccounts, 5);
//   a.monthDebit += 100;
//   files.write(FileAccounts, 5, a);
//
// Rules:
// - open: a missing file is created empty, mode kPrivateFileMode (0600;
//   FileLayer.h); the number must not be open. An existing file keeps its
//   mode, also when it is replaced through a temporary.
//   openEmpty: the same, but an existing file is emptied first (for next
//   month's files and temporaries, never appended to what an earlier run left).
// - read n beyond the end: the all-zero record (every number 0, every text
//   empty), whatever the caller's record held.
// - write n beyond the end: the file grows; records skipped over read as zero.
// - close of a number that is not open does nothing.
// - Numbers opened on the same path share one file (and its records).
// - deleteFile and renameFile refuse a file that is open under a number.
// - Every failure of the file system throws StoreError (path + operation).
//   Using a number that is not open, a record number below 1 or a record type
//   of another length also throws StoreError.

#include "store/FileLayer.h"
#include "store/LargeMemory.h"
#include "store/RecordCodec.h"
#include "store/StoreError.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace vz::store {

// File images from a quarter megabyte up live in large pages (LargeMemory.h).
inline constexpr size_t LargeImageBytes = size_t{256} << 10;

// An allocator whose resize leaves new bytes as they come, for buffers that
// are read into at once (a file's bytes): no pass of zeros before the read.
// Large buffers come from AllocateLarge.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
  template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
  UninitialisedAllocator() = default;
  template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    if (n >= LargeImageBytes / sizeof(T)) return static_cast<T*>(AllocateLarge(n * sizeof(T)));
    return std::allocator<T>::allocate(n);
  }
  void deallocate(T* p, size_t n) noexcept {
    if (n >= LargeImageBytes / sizeof(T)) FreeLarge(p, n * sizeof(T));
    else std::allocator<T>::deallocate(p, n);
  }
  template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
  template <class U, class... A> void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
// A file's bytes as the store holds them.
using HeldBytes = std::vector<char, UninitialisedAllocator<char>>;

enum FileNo {
  FileAccounts = 1,        // ZH   98
  FileVouchers,            // PZ   129
  FileSystemRecords,       // lbfs 144
  FileAssetMonths,         // gzfy 98
  FileAssets,              // GZC  250
  FileStatementRows,       // CB   266
  FileInventoryMonths,     // lpfs 16
  FileInventoryItems,      // CHM  354
  FileInventoryDocuments,  // CHD  90
  FileTemp,                // a temporary or a next month's file
  FileManagement,          // HG   238
  FilePayroll,             // GX   757
  FilePayrollMonths,       // gxfs 73
  FileInventoryGroups,     // CHB  310
  FileTempNext,            // next month's ZH or CHB
};
inline constexpr int kFileNumberCount = 15;

// The record length of a fixed file number; 0 for FileTemp and FileTempNext,
// whose length is that of the file they hold.
int RecordLengthOf(FileNo file);

// The largest record number: counters are 16-bit.
inline constexpr int kMaxRecordNumber = 32767;

class RecordFiles {
 public:
  explicit RecordFiles(FileLayer& layer = SystemFiles());
  ~RecordFiles();  // closes every file; failures are ignored here
  RecordFiles(const RecordFiles&) = delete;
  RecordFiles& operator=(const RecordFiles&) = delete;

  void open(FileNo file, const QString& path, int recordLength);
  void openEmpty(FileNo file, const QString& path, int recordLength);
  template <class R> void open(FileNo file, const QString& path) { open(file, path, R::kLength); }
  template <class R> void openEmpty(FileNo file, const QString& path) { openEmpty(file, path, R::kLength); }

  bool isOpen(FileNo file) const;
  QString path(FileNo file) const;       // "" when not open
  int recordLength(FileNo file) const;   // 0 when not open
  // The permission bits the file had when it was opened; a replacement
  // through a temporary gives the new file the same.
  mode_t permissions(FileNo file) const;
  // Records the file holds (a short last record counts). The system takes its
  // list lengths from the counters; this is for checks and tests.
  int recordCount(FileNo file) const;

  // Reading into a record kept across a loop reuses its text buffers and is
  // about twice as fast as taking a fresh record each time.
  template <class R> R read(FileNo file, int recNo) const {
    R rec;
    DecodeRecord(rawRecord(file, recNo, R::kLength), rec);
    return rec;
  }
  template <class R> void read(FileNo file, int recNo, R& into) const {
    DecodeRecord(rawRecord(file, recNo, R::kLength), into);
  }
  template <class R> void write(FileNo file, int recNo, const R& rec) {
    std::array<char, R::kLength> buf;
    EncodeRecord(rec, buf.data());
    writeRaw(file, recNo, buf.data(), R::kLength, 1);
  }
  // Writes records first, first + 1, ... in one system call.
  template <class R> void writeRange(FileNo file, int first, std::span<const R> recs) {
    std::vector<char> buf(recs.size() * R::kLength);
    for (size_t i = 0; i < recs.size(); ++i) EncodeRecord(recs[i], buf.data() + i * R::kLength);
    writeRaw(file, first, buf.data(), R::kLength, static_cast<int>(recs.size()));
  }
  template <class R> void writeRange(FileNo file, int first, const std::vector<R>& recs) {
    writeRange(file, first, std::span<const R>(recs));
  }

  // Raw access: `count` whole records of `recordLength` bytes (which must be
  // the file's record length) starting at record `first`.
  void readRaw(FileNo file, int first, char* out, int recordLength, int count = 1) const;
  void writeRaw(FileNo file, int first, const char* data, int recordLength, int count = 1);
  // Sets one field of records first .. first + count - 1 (all held by the
  // file): `width` bytes at `offset` in each, record i's from values +
  // i * width, and writes the records' span in one call from where the store
  // holds them, without a copy of the records. A failed write puts the
  // fields back in memory as they were.
  void writeField(FileNo file, int first, int count, int offset, int width, const char* values);

  // Inside a batch, writes to the file only update the records in memory; the
  // changed span goes out in one call when the batch ends. Batches nest.
  void beginBatch(FileNo file);
  void endBatch(FileNo file);  // throws StoreError when the write fails
  // Writes the records waiting in a batch now; the batch stays open.
  void flush(FileNo file);

  // Durability. Every write goes through to the operating system at once,
  // but the system may keep it in its cache for a while, and after a power
  // loss a later write can be on disk while an earlier one is not. Work that
  // changes several files and takes effect with one last write (a control
  // file's record) calls syncAll() right before that write.
  //
  // sync(file): records waiting in a batch go out, then, when the file was
  // written since its last sync, its data is forced to disk (fdatasync) and
  // its folder synced (so that the name of a new file is durable too).
  // syncAll(): the same for every file written since its last sync: the open
  // ones and those closed since; each file and each folder once. A file that
  // was deleted after its last write needs nothing.
  // Nothing written since the last sync: no system call.
  //
  // A failed sync throws StoreError ("sync", naming the file). It is never
  // retried and trusted: the system may have dropped the pages it could not
  // write, and a second sync would report success for data that never
  // reached the disk. So after one failure every later sync and syncAll
  // throws the same error again.
  void sync(FileNo file);
  void syncAll();

  void close(FileNo file);
  void closeAll();

  // File-system operations (paths relative to the working directory).
  bool fileExists(const QString& path);
  void deleteFile(const QString& path);
  void renameFile(const QString& from, const QString& to);
  bool folderExists(const QString& path);
  void createFolder(const QString& path);  // mode kPrivateFolderMode (0700)
  void deleteFolder(const QString& path);  // with every file in it
  // The names of a folder's entries (files and folders), sorted.
  std::vector<QString> folderEntries(const QString& path);
  // The size of a file in bytes; -1 when there is none.
  long long fileSize(const QString& path);

  FileLayer& layer() { return layer_; }

  // A number for the file's records as they are now: it changes with every
  // write to the file (through any number it is open under) and whenever the
  // file is opened or emptied, and no two states of any file seen through
  // any RecordFiles ever get the same one. Work derived from a file's records
  // can be skipped while the number it was derived from still holds.
  uint64_t version(FileNo file) const;

  // The file's bytes as held in memory (for checks and tests).
  const HeldBytes& image(FileNo file) const;

 private:
  // One open file; numbers opened on the same path share it, so that they
  // see each other's writes as they would through the operating system.
  struct OpenFile {
    int fd = -1;
    QString path;
    int recordLength = 0;
    HeldBytes data;  // the file's bytes
    int batchDepth = 0;
    size_t dirtyBegin = 0, dirtyEnd = 0;  // changed span while batching
    bool unsynced = false;  // written (or emptied) since its last sync
    uint64_t version = 0;   // see version()
    mode_t permissions = kPrivateFileMode;  // as it was opened
  };

  void openWith(FileNo file, const QString& path, int recordLength, bool truncate);
  const OpenFile& checked(FileNo file, const char* operation) const;
  OpenFile& checked(FileNo file, const char* operation);
  const char* rawRecord(FileNo file, int recNo, int recordLength) const;
  void flush(OpenFile& f);
  // Adds bytes off .. off + n to the span waiting in a batch.
  static void MarkWaiting(OpenFile& f, size_t off, size_t n);
  void writeAll(OpenFile& f, const char* data, size_t n, size_t offset);
  std::shared_ptr<OpenFile> findOpen(const QString& path) const;
  void throwIfSyncFailed() const;
  // Keeps a failed sync so every later sync repeats it; returns its errno.
  int keepSyncFailure(const QString& path, int err);
  void syncFile(OpenFile& f);
  void syncFolders(const std::vector<QString>& paths);
  bool takePendingSync(const QString& path);

  FileLayer& layer_;
  std::array<std::shared_ptr<OpenFile>, kFileNumberCount + 1> files_;
  // Files closed with writes not yet synced (paths as cleaned), for syncAll.
  std::vector<QString> pendingSync_;
  // The first failed sync; every later sync repeats it.
  int syncErrorNumber_ = 0;
  QString syncErrorPath_;
};

// RAII form of beginBatch/endBatch. Call commit() to end the batch and see a
// write failure; the destructor ends an uncommitted batch and, while an
// exception is already on its way, swallows a second failure.
class WriteBatch {
 public:
  WriteBatch(RecordFiles& files, FileNo file);
  ~WriteBatch() noexcept(false);
  void commit();
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

 private:
  RecordFiles& files_;
  FileNo file_;
  bool done_ = false;
};

// Replaces the file open under `file` with its records order[0], order[1], ...
// (record numbers of the file, in the order wanted; a number beyond the end
// gives a zero record), written unchanged as records 1, 2, 3 ...
//
// The replacement is atomic: the records are written to `tempPath` (a
// temporary in the same folder, made afresh if an earlier run left one, with
// the permission bits of the file it replaces),
// the temporary is synced and closed, renamed over the file, the folder is
// synced and the file is opened again under its number. On any failure the
// old file stays whole and open under its number, the temporary is removed
// where possible and StoreError is thrown. Returns the new counter (records
// written + 1); the caller stores it in the book's month record only after
// this returns.
int RewriteThroughTemporary(RecordFiles& files, FileNo file, const QString& tempPath,
                            std::span<const int> order);

// The same with the new file's records given (a compaction that changes
// fields of the records it keeps): records[0], records[1], ... become
// records 1, 2, 3 ... of the file, with the same guarantees.
int RewriteImageThroughTemporary(RecordFiles& files, FileNo file, const QString& tempPath,
                                 std::span<const char> image, int recordLength);
template <class R>
int RewriteThroughTemporary(RecordFiles& files, FileNo file, const QString& tempPath,
                            std::span<const R> records) {
  std::vector<char> image(records.size() * R::kLength);
  for (size_t i = 0; i < records.size(); ++i) EncodeRecord(records[i], image.data() + i * R::kLength);
  return RewriteImageThroughTemporary(files, file, tempPath, image, R::kLength);
}

// A file whose record count is kept in a control record elsewhere (a month
// file and its counter in the book's month table) changes its count in three
// steps, so that a stop at any system call leaves it before or after:
//
//   StageFile(files, FileAccounts, bytes);  // the new file, whole and synced,
//                                           // as StagedPath(path) ("ZH2010.3.new")
//   ... write the control record with the new counter;
//   files.sync(FileSystemRecords);          // the change takes effect here
//   InstallStagedFile(files, FileAccounts); // renamed over the file, reopened
//
// and the next start, before it opens the file, calls FinishStagedFile with
// the counter it read: a staged file that holds exactly counter - 1 records
// belongs to a change that took effect and is put in place; any other is
// removed (the change never took effect). Stage only a change of the count:
// a change that keeps it is one RewriteImageThroughTemporary. A staged file
// exists only once complete: it is written under path + ".tmp" and renamed.
QString StagedPath(const QString& path);
void StageFile(RecordFiles& files, FileNo file, std::span<const char> bytes);
void InstallStagedFile(RecordFiles& files, FileNo file);
// `path` must not be open. Returns true when it installed a staged file.
bool FinishStagedFile(RecordFiles& files, const QString& path, int recordLength, int counter);

}  // namespace vz::store
