/*
 * Reads a record file whole into memory by its path. A file already open in the store is served
 * from the store's held bytes, borrowed without a copy unless its last record is short, which
 * forces a padded copy. Any other file is read through the file layer into a fresh buffer or one
 * taken over from a spent image. recordCount() and record() then index those bytes in units of
 * recordLength.
 */
#include "store/FileImage.h"

#include "store/StoreError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace vz::store {

namespace {

// A short last record reads zero-filled to its full length.
void PadLastRecord(HeldBytes& data, int recordLength) {
  if (recordLength <= 0) return;
  const size_t len = static_cast<size_t>(recordLength);
  // With length 10 and 23 bytes, the size becomes (2 + 1) * 10 = 30, the last 7 bytes zero.
  if (data.size() % len != 0) data.resize((data.size() / len + 1) * len, 0);
}

}  // namespace

FileImage FileImage::Read(RecordFiles& files, const QString& path, int recordLength,
                          FileImage reuse) {
  FileImage img;
  img.recordLength_ = recordLength;
  const QString clean = QDir::cleanPath(path);
  for (int n = 1; n <= kFileNumberCount; ++n) {
    const auto file = static_cast<FileNo>(n);
    // Both paths are cleaned, so a spelling with a doubled slash or "./" still finds the open
    // file.
    if (files.isOpen(file) && QDir::cleanPath(files.path(file)) == clean) {
      const HeldBytes& held = files.image(file);
      if (recordLength > 0 && held.size() % static_cast<size_t>(recordLength) != 0) {
        auto copy = std::make_shared<HeldBytes>(held);
        PadLastRecord(*copy, recordLength);
        img.bytes_ = img.owned_ = std::move(copy);
      } else {
        // The empty deleter borrows the store's buffer instead of owning it.
        img.bytes_ = std::shared_ptr<const HeldBytes>(&held, [](const HeldBytes*) {});
      }
      return img;
    }
  }
  FileLayer& layer = files.layer();
  const QByteArray native = QFile::encodeName(path);
  const int fd = layer.open(native.constData(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    // A missing file gives an empty image with no records, and nothing is created.
    if (errno == ENOENT) {
      img.bytes_ = std::make_shared<HeldBytes>();
      return img;
    }
    throw StoreError("open", path, errno);
  }
  std::shared_ptr<HeldBytes> data;
  // bytes_ shares the buffer with owned_, so it is dropped first; otherwise use_count would be 2
  // and the buffer would never be reused.
  reuse.bytes_.reset();
  if (reuse.owned_ && reuse.owned_.use_count() == 1) data = std::move(reuse.owned_);
  else data = std::make_shared<HeldBytes>();
  reuse = FileImage{};
  struct stat st {};
  if (layer.fstat(fd, &st) != 0) {
    const int err = errno;
    layer.close(fd);
    throw StoreError("read", path, err);
  }
  data->resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < data->size()) {
    const ssize_t r = layer.pread(fd, data->data() + got, data->size() - got, static_cast<off_t>(got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      const int err = errno;
      layer.close(fd);
      throw StoreError("read", path, err);
    }
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  // The read stops at end of file, so a file that shrank after fstat is trimmed to what was
  // actually read.
  data->resize(got);
  PadLastRecord(*data, recordLength);
  if (layer.close(fd) != 0) throw StoreError("close", path, errno);
  img.bytes_ = data;
  img.owned_ = std::move(data);
  return img;
}

FileImage FileImage::Read(RecordFiles& files, const QString& path, int recordLength) {
  return Read(files, path, recordLength, FileImage{});
}

int FileImage::recordCount() const {
  if (!bytes_ || recordLength_ <= 0) return 0;
  return static_cast<int>(bytes_->size() / static_cast<size_t>(recordLength_));
}

const char* FileImage::record(int n) const {
  if (n < 1 || n > recordCount()) return nullptr;
  const size_t at = static_cast<size_t>(n - 1) * recordLength_;
  if (at + recordLength_ > bytes_->size()) return nullptr;
  return bytes_->data() + at;
}

}  // namespace vz::store
