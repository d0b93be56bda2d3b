/*
 * Reads the voucher and account files of the open ledger month and of later months in the month
 * table, each into its own FileImage, and gives raw field access to voucher line bytes.
 * LedgerMonths maps a step to a period in one of two ways: step 0 uses the shared state, and step
 * k uses the SystemRecord at acctMonthIndex + k. vouchers() and accounts() keep the open month for
 * the object's life but only the last walked later month. Each passes the previous walked month's
 * buffer to the next read for reuse. Voucher order is built from each line's order link, dropping
 * links that are out of range or repeated.
 */
#include "ledger/printing/LedgerMonths.h"
#include "store/RecordCodec.h"

#include "store/BookFiles.h"
#include "store/Gbk.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"

#include <cstring>

namespace vz::ledger {

namespace {

// Offsets of the VoucherLine fields read here.
constexpr int kDay = 0, kCategory = 2, kNumber = 10, kSummary = 12, kAccount = 40,
              kMgmtCode = 48, kMgmtKind = 68, kDebit = 70, kCredit = 78, kOrderLink = 123,
              kVoucherMonth = 127;
// The offsets above hold only for this record length, so a changed VoucherLine layout stops the
// build here instead of reading fields at the wrong places.
static_assert(store::VoucherLine::kLength == 129);

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The bytes of a text field up to its first zero byte, trimmed of blanks.
std::pair<const char*, int> TrimmedField(const char* p, int width) {
  // n stops at width even when no zero byte occurs, so a field that fills its whole width is read
  // without a terminator.
  int n = 0;
  while (n < width && p[n] != 0) ++n;
  // b moves right past leading blanks, then n moves left past trailing ones. An all-blank field
  // ends with n == b, for example "  " of width 2 gives {p + 2, 0}.
  int b = 0;
  while (b < n && Blank(p[b])) ++b;
  while (n > b && Blank(p[n - 1])) --n;
  return {p + b, n - b};
}

// A counter as stored; one that is negative (damaged) reads as empty.
int LinesOf(int stored) {
  // The stored counter is one past the last line, so a counter of 5 gives 4 lines, records 1..4.
  const int n = store::CounterOrOne(stored) - 1;
  // Any result below zero becomes 0, so callers see an empty month and open no file for it.
  return n < 0 ? 0 : n;
}

}  // namespace

// Any month other than 2, 4, 6, 9 or 11 returns 31, including values outside 1..12. The
// divisible-by-4 test gives 29 for every such year, 1900 and 2100 included.
int LastDayOf(int year, int month) {
  switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return year % 4 == 0 ? 29 : 28;
    default: return 31;
  }
}

namespace line {
// Each reader takes the start of a record and reads at a fixed offset, so the pointer must cover
// the whole VoucherLine::kLength bytes.
int16_t Day(const char* rec) { return store::FieldAt<int16_t>(rec, kDay); }
int16_t VoucherNumber(const char* rec) { return store::FieldAt<int16_t>(rec, kNumber); }
int16_t OrderLink(const char* rec) { return store::FieldAt<int16_t>(rec, kOrderLink); }
int16_t VoucherMonth(const char* rec) { return store::FieldAt<int16_t>(rec, kVoucherMonth); }
double Debit(const char* rec) { return store::FieldAt<double>(rec, kDebit); }
double Credit(const char* rec) { return store::FieldAt<double>(rec, kCredit); }
char ManagementKind(const char* rec) { return rec[kMgmtKind]; }
QByteArray AccountCodeBytes(const char* rec) {
  // The eight code bytes are trimmed but not decoded, so callers compare GBK bytes directly.
  auto [p, n] = TrimmedField(rec + kAccount, 8);
  return QByteArray(p, n);
}
// Lengths must match before the bytes are compared, so a code that is a prefix of another, such as
// 1001 against 100101, is not equal. The caller encodes the wanted code once with CodeBytes
// instead of decoding every line.
bool AccountIs(const char* rec, const QByteArray& code) {
  auto [p, n] = TrimmedField(rec + kAccount, 8);
  return n == code.size() && std::memcmp(p, code.constData(), static_cast<size_t>(n)) == 0;
}
QString Category(const char* rec) { return store::DecodeGbkField(rec + kCategory, 8).trimmed(); }
QString Summary(const char* rec) { return store::DecodeGbkField(rec + kSummary, 28); }
QString ManagementCode(const char* rec) { return store::DecodeGbkField(rec + kMgmtCode, 4); }
}  // namespace line

// Trimmed before encoding so it can equal the trimmed bytes that AccountIs compares.
QByteArray CodeBytes(const QString& code) { return store::EncodeGbk(code.trimmed()); }

LedgerMonths::LedgerMonths(store::RecordFiles& files, const store::SharedState& st)
    : files_(files), st_(st) {
  // A zero or negative monthsToLatest leaves no later steps, so a walk covers only step 0.
  lastStep_ = st.monthsToLatest > 0 ? st.monthsToLatest : 0;
}

store::SystemRecord LedgerMonths::monthRecord(int step) const {
  // A record number outside 1..kMaxRecordNumber skips the read and returns a value-initialised
  // SystemRecord.
  const int recNo = st_.acctMonthIndex + step;
  if (recNo < 1 || recNo > store::kMaxRecordNumber) return {};
  return files_.read<store::SystemRecord>(store::FileSystemRecords, recNo);
}

Period LedgerMonths::period(int step) const {
  // Only step 0 comes from acctYear/acctMonth; every other step rereads the month table on each
  // call.
  if (step == 0) return {st_.acctYear, st_.acctMonth};
  const store::SystemRecord r = monthRecord(step);
  return {r.periodYear, r.periodMonth};
}

const VoucherMonth& LedgerMonths::vouchers(int step) {
  // A later step is reused only when it is the same step asked for last, so alternating between
  // two later steps rereads each time.
  if (step == 0 && openVouchers_) return *openVouchers_;
  if (step > 0 && walkedVouchers_ && walkedVoucherStep_ == step) return *walkedVouchers_;
  store::FileImage reuse;
  // The previous walked month's buffer goes to FileImage::Read for reuse. The reset below runs for
  // step 0 too, so any reference to the walked month from an earlier call dangles from here on.
  if (step > 0 && walkedVouchers_) reuse = std::move(walkedVouchers_->file);
  walkedVouchers_.reset();
  auto m = std::make_unique<VoucherMonth>();
  QString path;
  if (step == 0) {
    m->period = {st_.acctYear, st_.acctMonth};
    // The open month's count comes from the live counter, and a non-empty voucherFilePath
    // overrides the path built from the period.
    m->lineCount = LinesOf(st_.voucherLineNextRec);
    path = st_.voucherFilePath.isEmpty()
               ? store::MonthFilePath(store::StemVouchers, m->period.year, m->period.month)
               : st_.voucherFilePath;
  } else {
    const store::SystemRecord r = monthRecord(step);
    m->period = {r.periodYear, r.periodMonth};
    m->lineCount = LinesOf(r.voucherNextRecord);
    path = store::MonthFilePath(store::StemVouchers, m->period.year, m->period.month);
  }
  // An empty month opens no file, so its file stays default and its order stays empty.
  if (m->lineCount > 0) {
    m->file = store::FileImage::Read(files_, path, store::VoucherLine::kLength, std::move(reuse));
    // The count is capped by the records actually read, so a short file cannot make record(i) run
    // past the image.
    if (m->lineCount > m->file.recordCount()) m->lineCount = m->file.recordCount();
    std::vector<char> seen(static_cast<size_t>(m->lineCount) + 1, 0);
    m->order.reserve(static_cast<size_t>(m->lineCount));
    for (int i = 1; i <= m->lineCount; ++i) {
      const int link = line::OrderLink(m->file.record(i));
      if (link < 1 || link > m->lineCount || seen[static_cast<size_t>(link)]) continue;
      seen[static_cast<size_t>(link)] = 1;
      m->order.push_back(link);
    }
  }
  if (step == 0) {
    openVouchers_ = std::move(m);
    return *openVouchers_;
  }
  walkedVoucherStep_ = step;
  walkedVouchers_ = std::move(m);
  return *walkedVouchers_;
}

// Same caching and buffer reuse as vouchers() but with separate members, so a voucher reference
// and an account reference can be held together.
const AccountMonth& LedgerMonths::accounts(int step) {
  if (step == 0 && openAccounts_) return *openAccounts_;
  if (step > 0 && walkedAccounts_ && walkedAccountStep_ == step) return *walkedAccounts_;
  store::FileImage reuse;
  if (step > 0 && walkedAccounts_) reuse = std::move(walkedAccounts_->file);
  walkedAccounts_.reset();
  auto m = std::make_unique<AccountMonth>();
  QString path;
  if (step == 0) {
    m->period = {st_.acctYear, st_.acctMonth};
    m->accountCount = LinesOf(st_.accountNextRec);
    path = st_.accountFilePath.isEmpty()
               ? store::MonthFilePath(store::StemAccounts, m->period.year, m->period.month)
               : st_.accountFilePath;
  } else {
    const store::SystemRecord r = monthRecord(step);
    m->period = {r.periodYear, r.periodMonth};
    m->accountCount = LinesOf(r.accountNextRecord);
    path = store::MonthFilePath(store::StemAccounts, m->period.year, m->period.month);
  }
  if (m->accountCount > 0) {
    m->file = store::FileImage::Read(files_, path, store::AccountRecord::kLength, std::move(reuse));
    // The count is capped by the records read, as for voucher lines.
    if (m->accountCount > m->file.recordCount()) m->accountCount = m->file.recordCount();
  }
  if (step == 0) {
    openAccounts_ = std::move(m);
    return *openAccounts_;
  }
  walkedAccountStep_ = step;
  walkedAccounts_ = std::move(m);
  return *walkedAccounts_;
}

}  // namespace vz::ledger
