/*
 * Judges a month's voucher file PZ before posting. It checks the file's size against the line
 * count, then reads each live record's account code, debit, credit, day and month at fixed
 * offsets. Each record first goes through the quick LiveVoucherLineWhole test. Only a record that
 * fails it goes to CheckLiveVoucherLine, which finds the bad field and throws StoreError "damaged"
 * naming the path and line. Two entry points feed CheckLines: one takes the open image and the
 * counter from shared state, the other reads a file by its path.
 */
#include "ledger/vouchers/VoucherCheck.h"
#include "store/RecordCodec.h"

#include "common/Numbers.h"
#include "ledger/vouchers/Posting.h"
#include "store/FileImage.h"
#include "store/Gbk.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "store/StoreError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vz::ledger {

using store::StoreError;
using store::VoucherLine;

namespace {

// Offsets of the judged fields in a PZ record.
constexpr int kDayAt = 0, kCodeAt = 40, kDebitAt = 70, kCreditAt = 78, kMonthAt = 127;


// NaN and infinities fail isfinite; a finite value passes up to kLargestReadNumber in magnitude,
// of either sign.
bool PlainAmount(double x) { return std::isfinite(x) && std::fabs(x) <= common::kLargestReadNumber; }

QString AmountWord(double x) {
  if (std::isnan(x)) return QStringLiteral("非数");
  if (std::isinf(x)) return x > 0 ? QStringLiteral("无穷大") : QStringLiteral("负无穷大");
  // Seventeen significant digits show the stored double exactly in the message.
  return QString::number(x, 'g', 17);
}

[[noreturn]] void Damaged(const QString& path, const QString& detail) {
  throw StoreError("damaged", path, 0, detail);
}

// `size` bytes of the file at `path`, which holds `lineCount` lines.
void CheckLines(const QString& path, const char* bytes, long long size, int lineCount) {
  constexpr int len = VoucherLine::kLength;
  if (lineCount <= 0) return;
  CheckVoucherFileSize(path, size, lineCount);
  for (int g = 0; g < lineCount; ++g) {
    const char* r = bytes + static_cast<size_t>(g) * len;
    if (CodeKey(r + kCodeAt, 8) == 0) continue;  // a blanked line belongs to no voucher
    // Messages count lines from 1, so record g is reported as g + 1.
    if (!LiveVoucherLineWhole(r)) CheckLiveVoucherLine(path, r, g + 1);
  }
}

}  // namespace

void CheckVoucherFileSize(const QString& path, long long size, int lineCount) {
  // The product is taken in long long so a large count cannot overflow int. For example, 10 lines
  // need at least 10 × kLength bytes.
  if (lineCount > 0 && size < static_cast<long long>(lineCount) * VoucherLine::kLength)
    Damaged(path, QStringLiteral("文件只有 %1 字节，而记录数为 %2").arg(size).arg(lineCount));
}

void CheckLiveVoucherLine(const QString& path, const char* r, int line) {
  if (!store::IsGbkText(r + kCodeAt, 8))
    Damaged(path, QStringLiteral("第 %1 条分录的科目代码（字节 %2）不是可读的文字")
                      .arg(line)
                      .arg(QString::fromLatin1(QByteArray(r + kCodeAt, 8).toHex(' ').toUpper())));
  for (const auto& [at, side] : {std::pair{kDebitAt, "借方"}, std::pair{kCreditAt, "贷方"}}) {
    const double x = store::FieldAt<double>(r, at);
    if (!PlainAmount(x))
      Damaged(path, QStringLiteral("第 %1 条分录的%2金额 %3 不是可记的金额")
                        .arg(line).arg(QString::fromUtf8(side), AmountWord(x)));
  }
  const int day = store::FieldAt<int16_t>(r, kDayAt), month = store::FieldAt<int16_t>(r, kMonthAt);
  // Month 0 passes, and the day is held to 1 .. 31 whatever the month.
  if (day < 1 || day > 31 || month < 0 || month > 12)
    Damaged(path, QStringLiteral("第 %1 条分录的日期 %2 月 %3 日不可能").arg(line).arg(month).arg(day));
}

void CheckVoucherFile(const store::RecordFiles& files, const store::SharedState& st) {
  // The counter names the next free record, so there is one line fewer than its value, clamped to
  // 0 .. kMaxRecordNumber: a counter of 0 or 1 gives no lines.
  const int lineCount = std::clamp(st.voucherLineNextRec - 1, 0, store::kMaxRecordNumber);
  const auto& image = files.image(store::FileVouchers);
  CheckLines(files.path(store::FileVouchers), image.data(), static_cast<long long>(image.size()), lineCount);
}

void CheckVoucherFile(store::RecordFiles& files, const QString& path, int lineCount) {
  if (lineCount <= 0) return;
  const long long size = files.fileSize(path);
  // A negative size from fileSize is taken as a missing file.
  if (size < 0) Damaged(path, QStringLiteral("文件不存在，而记录数为 %1").arg(lineCount));
  constexpr int len = VoucherLine::kLength;
  const store::FileImage pz = store::FileImage::Read(files, path, len);
  // The image holds whole records (a short last one zero-filled): its own
  // size is judged by the file's.
  std::vector<char> bytes(static_cast<size_t>(std::min<long long>(size / len, lineCount)) * len);
  for (int g = 0; g < static_cast<int>(bytes.size() / len); ++g)
    std::memcpy(bytes.data() + static_cast<size_t>(g) * len, pz.record(g + 1), len);
  // The file's own size, not the buffer's, goes to the size check, so this path is judged exactly
  // as the open image is.
  CheckLines(path, bytes.data(), size, lineCount);
}

}  // namespace vz::ledger
