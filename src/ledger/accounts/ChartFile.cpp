/*
 * Moves the chart of accounts between the ZH file and a Chart, and checks whether voucher lines
 * name an account. LoadChart reads records 1 .. accountNextRec - 1 in order. SaveChart encodes the
 * whole chart into one byte image and picks one of two write paths, depending on whether the
 * number of records changed. SaveAccount writes a single record in place. The counter helpers
 * change one SystemRecord of lbfs by reading it, setting a field and writing it back.
 * VouchersNameAccount scans this month's voucher lines and, when vouchers were entered ahead, next
 * month's file, which it opens briefly under FileTemp.
 */
#include "ledger/accounts/ChartFile.h"

#include <array>
#include <cstring>
#include <vector>

#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

namespace vz::ledger {

using store::AccountRecord;

Chart LoadChart(const store::RecordFiles& files, int accountNextRec, int level1Length) {
  std::vector<AccountRecord> records;
  // A counter of 0 or 1 means an empty chart; max(0, ...) keeps the reserve count from going
  // negative.
  records.reserve(static_cast<size_t>(std::max(0, accountNextRec - 1)));
  // Entry i comes from record i + 1, the order Chart::assign expects.
  for (int r = 1; r < accountNextRec; ++r)
    records.push_back(files.read<AccountRecord>(store::FileAccounts, r));
  Chart chart(level1Length);
  chart.assign(std::move(records));
  return chart;
}

void SaveChart(store::RecordFiles& files, store::SharedState& st, const Chart& chart) {
  const auto& all = chart.records();
  std::vector<char> bytes(all.size() * AccountRecord::kLength);
  for (size_t i = 0; i < all.size(); ++i)
    store::EncodeRecord(all[i], bytes.data() + i * AccountRecord::kLength);
  // The counter is one past the last record: 30 accounts give 31.
  const int next = chart.size() + 1;
  // The count is unchanged, so only the image differs and the lbfs counter needs no write.
  if (next == st.accountNextRec) {
    store::RewriteImageThroughTemporary(files, store::FileAccounts, st.accountFilePath + ".tmp", bytes,
                                        AccountRecord::kLength);
    return;
  }
  store::StageFile(files, store::FileAccounts, bytes);
  // The counter is written and synced before the staged file is installed, because the counter is
  // what the next start uses to complete or undo the change.
  StoreAccountCounter(files, st.acctMonthIndex, next);
  files.sync(store::FileSystemRecords);
  // Set only once the counter is on disk, so the in-memory counter never runs ahead of lbfs.
  st.accountNextRec = next;
  store::InstallStagedFile(files, store::FileAccounts);
}

void SaveAccount(store::RecordFiles& files, const Chart& chart, int entry) {
  // Entry e is stored in record e + 1.
  files.write(store::FileAccounts, entry + 1, chart.at(entry));
}

void StoreAccountCounter(store::RecordFiles& files, int monthIndex, int accountNextRec) {
  auto rec = files.read<store::SystemRecord>(store::FileSystemRecords, monthIndex);
  // Narrowed to int16_t to fit the 16-bit record field.
  rec.accountNextRecord = static_cast<int16_t>(accountNextRec);
  files.write(store::FileSystemRecords, monthIndex, rec);
}

void BlockReverseCarryForward(store::RecordFiles& files) {
  auto rec = files.read<store::SystemRecord>(store::FileSystemRecords, 1);
  rec.reverseBlocked = -1;
  files.write(store::FileSystemRecords, 1, rec);
}

namespace {

// Offset and width of VoucherLine.accountCode in the record.
constexpr int kLineCodeOffset = 40;
constexpr int kLineCodeWidth = 8;

// Lines 1 .. next - 1 of the voucher file open under `file` whose account
// code begins with `code` (codes are left-aligned digits, so the raw bytes
// of the field are compared).
bool LinesName(const store::RecordFiles& files, store::FileNo file, int next,
               const QByteArray& code) {
  // With zero bytes compared, memcmp would report a match on every line, and a code longer than
  // the field can never match.
  if (code.isEmpty() || code.size() > kLineCodeWidth) return false;
  std::array<char, store::VoucherLine::kLength> line{};
  for (int r = 1; r < next; ++r) {
    files.readRaw(file, r, line.data(), store::VoucherLine::kLength);
    // This is a prefix match: the code "1001" matches a field that begins "100102", so every
    // sub-account of the subtree is covered.
    if (std::memcmp(line.data() + kLineCodeOffset, code.constData(),
                    static_cast<size_t>(code.size())) == 0)
      return true;
  }
  return false;
}

}  // namespace

bool VouchersNameAccount(store::RecordFiles& files, const store::SharedState& st,
                         const QString& code) {
  // Codes are digits only, so their Latin-1 bytes are the bytes stored in the field.
  const QByteArray bytes = code.toLatin1();
  if (files.isOpen(store::FileVouchers) &&
      LinesName(files, store::FileVouchers, st.voucherLineNextRec, bytes))
    return true;

  // Vouchers of next month entered by a pre-processing run of an earlier
  // session: the carry-forward keeps them, so their accounts must stay.
  if (st.acctViewingPast == -1 || st.acctMonthIndex < 1) return false;
  const auto nextMonth =
      files.read<store::SystemRecord>(store::FileSystemRecords, st.acctMonthIndex + 1);
  const int next = nextMonth.voucherNextRecord;
  if (next <= 1) return false;
  // December rolls over: month 12 of year Y gives month 1 of year Y + 1.
  const int year = st.acctMonth == 12 ? st.acctYear + 1 : st.acctYear;
  const int month = st.acctMonth == 12 ? 1 : st.acctMonth + 1;
  const QString path = store::MonthFilePath(store::StemVouchers, year, month);
  // If FileTemp is already in use or the file is absent, the answer is false and no other open
  // file is disturbed.
  if (files.isOpen(store::FileTemp) || !files.fileExists(path)) return false;
  files.open<store::VoucherLine>(store::FileTemp, path);
  bool named = false;
  try {
    named = LinesName(files, store::FileTemp, next, bytes);
  } catch (...) {
    files.close(store::FileTemp);
    throw;
  }
  files.close(store::FileTemp);
  return named;
}

}  // namespace vz::ledger
