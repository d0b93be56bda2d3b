#pragma once
// A record file read whole by its path, without a file number: for reports
// that read another month's file (a ledger running on through later months)
// while the book keeps its own month files open under their numbers.
//
//   FileImage zh = FileImage::Read(files, MonthFilePath(StemAccounts, 2010, 4),
//                                  AccountRecord::kLength);
//   AccountRecord a = zh.read<AccountRecord>(3);   // beyond the end: zero record
//
// Rules: a file open in `files` under any number is read in the store's
// memory (no system call and no copy: the image then stays valid only while
// that file stays open and unwritten, so take it, use it and drop it within
// one procedure); any other file is
// opened read-only, read and closed through the store's file layer. A missing
// file reads as empty: no file is created. The book's file numbers, paths and
// counters are never touched. A failed read throws StoreError naming the file.

#include "store/RecordCodec.h"
#include "store/RecordFiles.h"

#include <QString>
#include <memory>
#include <vector>

namespace vz::store {

class FileImage {
 public:
  FileImage() = default;
  // `reuse`: an image no longer needed whose buffer may take the bytes (a
  // walk over many months then allocates once).
  static FileImage Read(RecordFiles& files, const QString& path, int recordLength,
                        FileImage reuse);
  static FileImage Read(RecordFiles& files, const QString& path, int recordLength);

  int recordLength() const { return recordLength_; }
  // Whole records the image holds (a short last record counts, read zero-filled).
  int recordCount() const;
  // The bytes of record n, or nullptr when n is outside 1 .. recordCount().
  // A short last record is returned zero-filled to its full length.
  const char* record(int n) const;
  template <class R> R read(int n) const {
    R rec;
    read(n, rec);
    return rec;
  }
  template <class R> void read(int n, R& into) const {
    if (const char* p = record(n)) DecodeRecord(p, into);
    else into = R{};
  }

 private:
  std::shared_ptr<const HeldBytes> bytes_;
  std::shared_ptr<HeldBytes> owned_;  // bytes_ when read from the file
  int recordLength_ = 0;
};

}  // namespace vz::store
