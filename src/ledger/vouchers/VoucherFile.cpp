#include "ledger/vouchers/VoucherFile.h"

#include "common/Numbers.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "store/TextToWrite.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

namespace vz::ledger {

using store::FileVouchers;
using store::RecordFiles;
using store::SharedState;
using store::VoucherLine;

namespace {

// An 8-byte code field up to its first zero byte, blanks trimmed.
std::string TrimmedCode(const char* p) {
  int n = 0;
  while (n < 8 && p[n] != 0) ++n;
  int b = 0;
  while (b < n && p[b] == ' ') ++b;
  while (n > b && p[n - 1] == ' ') --n;
  return std::string(p + b, static_cast<size_t>(n - b));
}

void StoreLineCounter(RecordFiles& files, const SharedState& st, int next) {
  auto month = files.read<store::SystemRecord>(store::FileSystemRecords, st.acctMonthIndex);
  month.voucherNextRecord = static_cast<int16_t>(next);
  files.write(store::FileSystemRecords, st.acctMonthIndex, month);
}

// Record numbers from `first` to `last` written as one span: the records in
// between that are not given are written back unchanged.
template <class Change>
void WriteSpan(RecordFiles& files, const std::vector<int>& records, Change change) {
  if (records.empty()) return;
  const auto [lo, hi] = std::minmax_element(records.begin(), records.end());
  std::vector<VoucherLine> span(static_cast<size_t>(*hi - *lo + 1));
  for (size_t i = 0; i < span.size(); ++i) files.read(FileVouchers, *lo + static_cast<int>(i), span[i]);
  for (size_t j = 0; j < records.size(); ++j) change(span[static_cast<size_t>(records[j] - *lo)], j);
  files.writeRange(FileVouchers, *lo, span);
}

}  // namespace

void FillVoucherLine(VoucherLine& rec, const VoucherHead& head, const VoucherLineData& line) {
  using store::TextToWrite;
  // Every text the save writes is blank-filled, also when it is empty (a
  // line without a unit, a voucher without a cashier).
  rec.day = common::ToInteger16(head.day);
  rec.voucherMonth = common::ToInteger16(head.month);
  rec.category = TextToWrite(head.category);
  rec.voucherNumber = common::ToInteger16(head.number);
  rec.summary = TextToWrite(line.summary);
  rec.accountCode = TextToWrite(line.accountCode);
  rec.managementCode = TextToWrite(line.mgmtCode);
  rec.managementName = TextToWrite(line.mgmtName);
  rec.managementKind = TextToWrite(line.mgmtKind);
  rec.debit = line.debit;
  rec.credit = line.credit;
  rec.cashier = TextToWrite(head.cashier);
  rec.supervisor = TextToWrite(head.supervisor);
  rec.auditor = QStringLiteral(" ");
  rec.preparer = TextToWrite(head.preparer);
  rec.attachmentCount = common::ToInteger16(head.attachments);
}

void BlankVoucherLine(VoucherLine& rec) {
  const QString blank = QStringLiteral(" ");
  rec.day = rec.voucherMonth = rec.voucherNumber = rec.attachmentCount = 0;
  rec.debit = rec.credit = 0;
  rec.category = rec.summary = rec.accountCode = rec.managementCode = blank;
  rec.cashier = rec.supervisor = rec.preparer = rec.auditor = blank;
  rec.spareFlag2 = blank;
}

int AppendVoucher(RecordFiles& files, SharedState& st, const VoucherHead& head,
                  const std::vector<VoucherLineData>& lines) {
  if (lines.empty()) return 0;
  const int first = std::max(st.voucherLineNextRec, 1);
  const int count = static_cast<int>(lines.size());
  if (first - 1 + count > kMaxVoucherLines) return 0;
  std::vector<VoucherLine> recs(lines.size());
  for (int j = 0; j < count; ++j) {
    VoucherLine& r = recs[static_cast<size_t>(j)];
    files.read(FileVouchers, first + j, r);
    FillVoucherLine(r, head, lines[static_cast<size_t>(j)]);
  }
  files.writeRange(FileVouchers, first, recs);
  // The lines must be on disk before the counter that makes them count.
  files.syncAll();
  StoreLineCounter(files, st, first + count);
  st.voucherLineNextRec = first + count;
  return first;
}

bool RewriteVoucher(RecordFiles& files, const std::vector<int>& records, const VoucherHead& head,
                    const std::vector<VoucherLineData>& lines) {
  bool blanked = false;
  WriteSpan(files, records, [&](VoucherLine& r, size_t j) {
    if (j < lines.size()) {
      FillVoucherLine(r, head, lines[j]);
    } else {
      BlankVoucherLine(r);
      blanked = true;
    }
  });
  return blanked;
}

void BlankVoucher(RecordFiles& files, const std::vector<int>& records) {
  WriteSpan(files, records, [](VoucherLine& r, size_t) { BlankVoucherLine(r); });
}

int CompactVouchers(RecordFiles& files, SharedState& st) {
  // Works on the records' bytes: the kept lines go out as they were read but
  // for the fields the compaction resets.
  std::unordered_set<std::string> codes;
  constexpr int alen = store::AccountRecord::kLength;
  const int accounts = std::clamp(st.accountNextRec - 1, 0, store::kMaxRecordNumber);
  std::vector<char> zh(static_cast<size_t>(accounts) * alen);
  if (accounts > 0) files.readRaw(store::FileAccounts, 1, zh.data(), alen, accounts);
  for (int g = 0; g < accounts; ++g) {
    std::string c = TrimmedCode(zh.data() + static_cast<size_t>(g) * alen);
    if (!c.empty()) codes.insert(std::move(c));
  }
  constexpr int len = VoucherLine::kLength;
  const int lines = std::clamp(st.voucherLineNextRec - 1, 0, store::kMaxRecordNumber);
  std::vector<char> pz(static_cast<size_t>(lines) * len);
  if (lines > 0) files.readRaw(FileVouchers, 1, pz.data(), len, lines);
  size_t kept = 0;
  for (int k = 0; k < lines; ++k) {
    const char* from = pz.data() + static_cast<size_t>(k) * len;
    if (!codes.contains(TrimmedCode(from + 40))) continue;
    char* to = pz.data() + kept * len;
    if (to != from) std::memmove(to, from, len);
    to[122] = ' ';                  // spareFlag2
    std::memset(to + 120, 0, 2);    // spareInt1
    std::memset(to + 123, 0, 4);    // orderLink, spareInt2
    ++kept;
  }
  pz.resize(kept * len);
  const int next = static_cast<int>(kept) + 1;
  if (next == st.voucherLineNextRec) {
    // The count stays: one replacement, its rename the point of change.
    const QString temp = store::MonthFilePath(store::StemVouchersTemp, st.acctYear, st.acctMonth);
    store::RewriteImageThroughTemporary(files, FileVouchers, temp, pz, len);
    return static_cast<int>(kept);
  }
  // The count changes: the new file staged whole, then the counter, synced,
  // is the point of change; the next start puts a staged file in place or
  // removes it by the counter it finds (FinishStagedFile).
  store::StageFile(files, FileVouchers, pz);
  StoreLineCounter(files, st, next);
  files.sync(store::FileSystemRecords);
  st.voucherLineNextRec = next;
  store::InstallStagedFile(files, FileVouchers);
  return static_cast<int>(kept);
}

void StoreVoucherNumbers(RecordFiles& files, const std::vector<QString>& categoryNames,
                         const std::vector<int>& lastNumbers, int runningNumber, bool withCategories) {
  if (!withCategories) {
    auto r1 = files.read<store::SystemRecord>(store::FileSystemRecords, 1);
    r1.categoryLastNumber = common::ToInteger16(runningNumber);
    files.write(store::FileSystemRecords, 1, r1);
    return;
  }
  std::vector<store::SystemRecord> recs(categoryNames.size());
  for (size_t i = 0; i < recs.size(); ++i) {
    files.read(store::FileSystemRecords, static_cast<int>(i) + 1, recs[i]);
    recs[i].categoryLastNumber = common::ToInteger16(i < lastNumbers.size() ? lastNumbers[i] : 0);
  }
  if (!recs.empty()) files.writeRange(store::FileSystemRecords, 1, recs);
}

}  // namespace vz::ledger
