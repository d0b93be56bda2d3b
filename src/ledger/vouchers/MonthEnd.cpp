/*
 * Closes the ledger's current month into the next one, or opens the next month provisionally for
 * voucher pre-processing. CarryForward checks the first month's openings and posts the month
 * unless MonthIsPosted finds it already posted. It then refreshes the units' month totals in HG
 * and builds next month's ZH, CB and HG in memory, writing each from scratch. After a sync, it
 * commits by rewriting lbfs whole and then reopens the ledger on the new month. Preprocess writes
 * the next month's accounts under FileAccounts and switches `st` to that month, and record 1's
 * settingValue is never written there. The offset helpers patch single fields inside raw record
 * images, so every other byte stays as it was read.
 */
#include "ledger/vouchers/MonthEnd.h"

#include "common/Numbers.h"
#include "ledger/vouchers/Posting.h"
#include "ledger/vouchers/VoucherCheck.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace vz::ledger {

using common::Cents;
using store::AccountRecord;
using store::ManagementRecord;
using store::RecordFiles;
using store::SharedState;
using store::StatementRow;
using store::SystemRecord;
using store::VoucherLine;

namespace {

// Statement rows copied into the next month.
constexpr int kStatementRows = 60;
// lbfs record whose settingValue says the balance sheet's year-start amounts
// of January were filled (the statements' year-start flag).
constexpr int kYearStartFlagRecord = 11;

// Byte offsets of the fields the month end reads or patches in place, so
// that every other byte of a record stays as it was.
namespace lbfs {
// Field offsets inside an lbfs record. categoryLastNumber is patched in each category record; the
// period fields and accountNextRecord are patched in the month record; settingValue and
// reverseBlocked are patched in record 1, and settingValue also in the year-start flag record.
constexpr int categoryLastNumber = 8, periodYear = 22, periodMonth = 24, settingValue = 26,
              accountNextRecord = 66, voucherNextRecord = 68, reverseBlocked = 142;
}
namespace hg {
// Field offsets inside an HG record. One record can carry a unit and an item at once, so record n
// serves as unit n and as item n.
constexpr int unitCode = 0, unitOpening = 36, unitMonthDebit = 44, unitMonthCredit = 52,
              unitClosing = 60, itemCode = 154;
}
namespace pz {
// Field offsets inside a PZ line: the management code, its kind byte ('x' for a unit, 'z' for an
// item), and the two amounts as doubles.
constexpr int managementCode = 48, managementKind = 68, debit = 70, credit = 78;
}

// memcpy reads the field whatever its alignment inside the record, in the host's byte order.
double GetF64(const char* p, int off) {
  double v;
  std::memcpy(&v, p + off, sizeof v);
  return v;
}
void PutF64(char* p, int off, double v) { std::memcpy(p + off, &v, sizeof v); }
// The 16-bit value is widened with its sign, so a stored 0xFFFF reads as -1.
int GetI16(const char* p, int off) {
  int16_t v;
  std::memcpy(&v, p + off, sizeof v);
  return v;
}
// Only the low 16 bits are stored, so counters above 32767 do not survive a round trip as positive
// values.
void PutI16(char* p, int off, int v) {
  const int16_t x = static_cast<int16_t>(v);
  std::memcpy(p + off, &x, sizeof x);
}

// A 4-byte management code as stored, up to its first zero byte (a text
// field reads up to there), as one number.
uint32_t Code4(const char* p) {
  // Bytes after the first zero stay zero, so a code "AB\0X" gives the same key as "AB\0\0". A code
  // without a zero byte uses all four bytes.
  char b[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4 && p[i] != 0; ++i) b[i] = p[i];
  uint32_t k;
  std::memcpy(&k, b, 4);
  return k;
}

// Turns "counter minus one" into a record count; a counter of 0 or less gives 0 records instead of
// a negative size.
int Clamp(int n) { return std::clamp(n, 0, store::kMaxRecordNumber); }

// Record r + 1 of the file lands at index r; a count of 0 reads nothing.
std::vector<AccountRecord> ReadAccounts(const RecordFiles& files, store::FileNo file, int count) {
  std::vector<AccountRecord> acc(static_cast<size_t>(count));
  for (int r = 0; r < count; ++r) files.read(file, r + 1, acc[static_cast<size_t>(r)]);
  return acc;
}

// Reads all count records from record 1 in a single raw read; with a count of 0 the file is not
// read and the vector is empty.
std::vector<char> ReadRaw(const RecordFiles& files, store::FileNo file, int length, int count) {
  std::vector<char> v(static_cast<size_t>(count) * static_cast<size_t>(length));
  if (count > 0) files.readRaw(file, 1, v.data(), length, count);
  return v;
}

// A month record of lbfs; a number no file can hold reads as the empty record.
SystemRecord MonthRecord(const RecordFiles& files, int recNo) {
  if (recNo < 1 || recNo > store::kMaxRecordNumber) return {};
  return files.read<SystemRecord>(store::FileSystemRecords, recNo);
}

// The category numbers restart at 0: records 1 .. voucherCategoryNextRec - 1
// and record 1 (the running number without categories), in `image`.
void ResetCategoryNumbers(std::vector<char>& image, int categoryNextRec) {
  constexpr int len = SystemRecord::kLength;
  // At least record 1 is reset, even when the counter is 1 or less. For example, categoryNextRec 5
  // resets records 1..4. The image must already hold `last` records, and both callers size it so.
  const int last = std::max(1, Clamp(categoryNextRec - 1));
  for (int r = 1; r <= last; ++r) PutI16(image.data() + static_cast<size_t>(r - 1) * len, lbfs::categoryLastNumber, 0);
}

// lbfs as it stands, whole records, grown with zero records to `count`.
std::vector<char> SystemImage(const RecordFiles& files, int count) {
  constexpr size_t len = SystemRecord::kLength;
  const auto& cur = files.image(store::FileSystemRecords);
  // A trailing partial record counts as a whole one. With 100-byte records, 250 bytes give have =
  // 3; for count 5 the image is 500 bytes, and the zero padding comes after the copied bytes.
  const size_t have = (cur.size() + len - 1) / len;
  std::vector<char> img(std::max(have, static_cast<size_t>(count)) * len, 0);
  std::copy(cur.begin(), cur.end(), img.begin());
  return img;
}

// The next month's accounts posted with its lines; the order links of its
// PZ (a pre-processing run's vouchers) written where they change.
std::vector<AccountRecord> PostNextMonth(RecordFiles& files, std::vector<AccountRecord> next,
                                         const QString& pzPath, int lineCount, int month, int L) {
  // With no next-month lines, `lines` stays empty and the result is just the opened balances.
  std::vector<PostingLine> lines;
  if (lineCount > 0) {
    constexpr int len = VoucherLine::kLength;
    // The PZ of the next month is checked against the expected line count before it is opened
    // under FileTemp.
    CheckVoucherFile(files, pzPath, lineCount);
    files.open(store::FileTemp, pzPath, len);
    std::vector<char> raw = ReadRaw(files, store::FileTemp, len, lineCount);
    lines.resize(static_cast<size_t>(lineCount));
    for (int g = 0; g < lineCount; ++g)
      lines[static_cast<size_t>(g)] = PostingLineOfBytes(raw.data() + static_cast<size_t>(g) * len);
    // order[g] is the link value the posting expects in line g.
    const std::vector<int> order = VoucherOrder(lines, month);
    constexpr int linkOffset = 123;
    int first = -1, last = -1;
    for (int g = 0; g < lineCount; ++g) {
      char* r = raw.data() + static_cast<size_t>(g) * len;
      if (GetI16(r, linkOffset) == order[static_cast<size_t>(g)]) continue;
      PutI16(r, linkOffset, order[static_cast<size_t>(g)]);
      if (first < 0) first = g;
      last = g;
    }
    if (first >= 0)
      files.writeRaw(store::FileTemp, first + 1, raw.data() + static_cast<size_t>(first) * len, len,
                     last - first + 1);
    files.close(store::FileTemp);
  }
  // The next month's lines are posted onto the opened accounts with the level-1 code length L.
  return PostAccounts(std::move(next), lines, L);
}

// True when ZH and the order links of PZ already hold what a posting of the
// month would write.
bool MonthIsPosted(const RecordFiles& files, const SharedState& st, int accountCount, int lineCount, int L) {
  using namespace store;
  // Uses the in-memory images, not fresh reads. First every order link in PZ is compared with
  // VoucherOrder. Then the current accounts are posted in memory, and the six amounts are compared
  // byte for byte with ZH. A short image or any difference returns false, and the caller then
  // posts the month.
  constexpr int plen = VoucherLine::kLength, alen = AccountRecord::kLength;
  const auto& pzImage = files.image(FileVouchers);
  if (pzImage.size() < static_cast<size_t>(lineCount) * plen) return false;
  std::vector<PostingLine> lines(static_cast<size_t>(lineCount));
  for (int g = 0; g < lineCount; ++g)
    lines[static_cast<size_t>(g)] = PostingLineOfBytes(pzImage.data() + static_cast<size_t>(g) * plen);
  const std::vector<int> order = VoucherOrder(lines, st.acctMonth);
  for (int g = 0; g < lineCount; ++g)
    if (GetI16(pzImage.data() + static_cast<size_t>(g) * plen, 123) != order[static_cast<size_t>(g)]) return false;
  const std::vector<AccountRecord> current = ReadAccounts(files, FileAccounts, accountCount);
  const std::vector<AccountRecord> posted = PostAccounts(current, lines, L);
  const auto& zhImage = files.image(FileAccounts);
  if (zhImage.size() < static_cast<size_t>(accountCount) * alen) return false;
  for (int r = 0; r < accountCount; ++r) {
    const AccountRecord& a = posted[static_cast<size_t>(r)];
    const char* p = zhImage.data() + static_cast<size_t>(r) * alen;
    const double amounts[6] = {a.openingDebit, a.openingCredit, a.monthDebit, a.monthCredit, a.closingDebit, a.closingCredit};
    const int offsets[6] = {30, 38, 46, 54, 78, 86};
    for (int k = 0; k < 6; ++k)
      if (std::memcmp(p + offsets[k], &amounts[k], sizeof(double)) != 0) return false;
  }
  return true;
}

}  // namespace

// Any month of 12 or more rolls to month 1 of year + 1, for example month 12 of year y gives month
// 1 of y + 1.
YearMonth MonthAfter(int year, int month) {
  if (month >= 12) return {year + 1, 1};
  return {year, month + 1};
}

bool OpeningBalancesAgree(std::span<const AccountRecord> accounts) {
  // A row counts as a parent when the next row's trimmed code starts with its own. For example,
  // "1001" followed by "100101" is skipped, while "100101" followed by "1002" is summed. Blank
  // codes are skipped, and the sums are compared as common::Cents.
  Cents debit, credit;
  std::vector<QString> codes(accounts.size());
  for (size_t r = 0; r < accounts.size(); ++r) codes[r] = accounts[r].accountCode.trimmed();
  for (size_t r = 0; r < accounts.size(); ++r) {
    if (codes[r].isEmpty()) continue;
    if (r + 1 < accounts.size() && codes[r + 1].startsWith(codes[r])) continue;  // a parent
    debit += accounts[r].openingDebit;
    credit += accounts[r].openingCredit;
  }
  return debit == credit;
}

std::vector<AccountRecord> OpenNextMonthAccounts(std::span<const AccountRecord> posted, int nextMonth,
                                                 int level1Length) {
  // The level-1 code length falls back to 4 when it is not positive.
  const int L = level1Length > 0 ? level1Length : 4;
  std::vector<AccountRecord> next(posted.size());
  for (size_t r = 0; r < posted.size(); ++r) {
    const AccountRecord& a = posted[r];
    AccountRecord& n = next[r];
    n.accountCode = a.accountCode;
    n.accountName = a.accountName;
    n.journalFlag = a.journalFlag;
    n.managementFlag = a.managementFlag;
    n.openingDebit = a.closingDebit;
    n.openingCredit = a.closingCredit;
    // In January the year-to-date fields stay as a new AccountRecord has them, so the year
    // restarts.
    if (nextMonth != 1) {
      n.priorDebit = common::CentSum(a.priorDebit, a.monthDebit);
      n.priorCredit = common::CentSum(a.priorCredit, a.monthCredit);
    }
  }
  // Expense accounts managed by item that net to zero open at zero with
  // their sub-accounts: the level-1 codes to clear, each from its place on.
  QHash<QString, size_t> clearFrom;
  // First pass: for each level-1 code of an account with management flag "z" whose openings
  // compare equal as Cents, it remembers the row where that code first qualifies. Later qualifying
  // rows with the same code are ignored.
  std::vector<QString> codes(next.size());
  for (size_t r = 0; r < next.size(); ++r) {
    codes[r] = next[r].accountCode.trimmed();
    const AccountRecord& n = next[r];
    if (codes[r].size() == L && n.managementFlag == QStringLiteral("z") &&
        Cents(n.openingDebit) == Cents(n.openingCredit))
      if (!clearFrom.contains(codes[r])) clearFrom.insert(codes[r], r);
  }
  // Second pass: it zeroes each row whose first L characters name such a code and that sits at or
  // after the remembered row. Rows under that code listed earlier keep their openings.
  if (!clearFrom.empty())
    for (size_t r = 0; r < next.size(); ++r) {
      auto it = clearFrom.constFind(codes[r].left(L));
      if (it == clearFrom.cend() || r < it.value()) continue;
      next[r].openingDebit = 0;
      next[r].openingCredit = 0;
    }
  return next;
}

ManagementSums SumManagementLines(std::span<const char> pzBytes, int lineCount,
                                  std::span<const char> hgBytes, int unitCount, int itemCount) {
  // Units and items are looked up by their 4-byte code. try_emplace keeps the first record with a
  // given code, so duplicates sum into the earliest one. The HG bytes must hold max(unitCount,
  // itemCount) records, because both loops index from record 1.
  constexpr size_t plen = VoucherLine::kLength, hlen = ManagementRecord::kLength;
  ManagementSums s;
  s.unitDebit.assign(static_cast<size_t>(unitCount), Cents());
  s.unitCredit.assign(static_cast<size_t>(unitCount), Cents());
  s.itemDebit.assign(static_cast<size_t>(itemCount), Cents());
  s.itemCredit.assign(static_cast<size_t>(itemCount), Cents());
  std::unordered_map<uint32_t, size_t> unitOf, itemOf;
  unitOf.reserve(static_cast<size_t>(unitCount));
  itemOf.reserve(static_cast<size_t>(itemCount));
  for (int n = 0; n < unitCount; ++n)
    unitOf.try_emplace(Code4(hgBytes.data() + static_cast<size_t>(n) * hlen + hg::unitCode), static_cast<size_t>(n));
  for (int n = 0; n < itemCount; ++n)
    itemOf.try_emplace(Code4(hgBytes.data() + static_cast<size_t>(n) * hlen + hg::itemCode), static_cast<size_t>(n));
  // A line counts only when its kind is 'x' or 'z' and its code names a known record; any other
  // line is left out of both sums.
  for (int g = 0; g < lineCount; ++g) {
    const char* l = pzBytes.data() + static_cast<size_t>(g) * plen;
    const char kind = l[pz::managementKind];
    if (kind != 'x' && kind != 'z') continue;
    auto& map = kind == 'x' ? unitOf : itemOf;
    auto it = map.find(Code4(l + pz::managementCode));
    if (it == map.end()) continue;
    auto& debit = kind == 'x' ? s.unitDebit : s.itemDebit;
    auto& credit = kind == 'x' ? s.unitCredit : s.itemCredit;
    debit[it->second] += GetF64(l, pz::debit);
    credit[it->second] += GetF64(l, pz::credit);
  }
  return s;
}

CarryForwardResult CarryForward(RecordFiles& files, SharedState& st) {
  using namespace store;
  // Each count is its next-record counter minus one, clamped, so a fresh counter of 1 gives 0
  // records.
  const int L = st.level1CodeLength > 0 ? st.level1CodeLength : 4;
  const int accountCount = Clamp(st.accountNextRec - 1);
  const int lineCount = Clamp(st.voucherLineNextRec - 1);
  const int unitCount = Clamp(st.mgmtUnitNextRec - 1);
  const int itemCount = Clamp(st.mgmtItemNextRec - 1);
  const int mgmtCount = std::max(unitCount, itemCount);
  CheckVoucherFile(files, st);

  // 1. The first month's check, from fresh totals.
  if (st.acctMonthIndex == 1 && !OpeningBalancesAgree(ReadAccounts(files, FileAccounts, accountCount)))
    return CarryForwardResult::Unbalanced;

  const int nextIndex = st.acctMonthIndex + 1;
  // The next month needs a record of its own in lbfs, so a full table throws before anything
  // changes.
  if (nextIndex > kMaxRecordNumber)
    throw StoreError("write", files.path(FileSystemRecords), 0, "the month table is full");

  // 2. This month posted (the voucher screen has usually posted it on
  //    leaving: then nothing is written and nothing needs a sync); its
  //    units' month totals and closing balances.
  if (!MonthIsPosted(files, st, accountCount, lineCount, L)) PostMonth(files, st);
  // The accounts are read back after the possible posting, so `posted` holds this month's closing
  // balances.
  const std::vector<AccountRecord> posted = ReadAccounts(files, FileAccounts, accountCount);
  const std::vector<char> pzBytes = ReadRaw(files, FileVouchers, VoucherLine::kLength, lineCount);
  // hgBytes stays mutable because the unit fields are patched in place and written back below.
  std::vector<char> hgBytes = ReadRaw(files, FileManagement, ManagementRecord::kLength, mgmtCount);
  const ManagementSums sums = SumManagementLines(pzBytes, lineCount, hgBytes, unitCount, itemCount);
  constexpr size_t hlen = ManagementRecord::kLength;
  // For each unit, the closing balance is opening + debit − credit in Cents. For example, opening
  // 100.00, debit 30.00 and credit 45.50 give 84.50.
  for (int n = 0; n < unitCount; ++n) {
    char* r = hgBytes.data() + static_cast<size_t>(n) * hlen;
    const Cents d = sums.unitDebit[static_cast<size_t>(n)], c = sums.unitCredit[static_cast<size_t>(n)];
    PutF64(r, hg::unitMonthDebit, d.value());
    PutF64(r, hg::unitMonthCredit, c.value());
    PutF64(r, hg::unitClosing, (Cents(GetF64(r, hg::unitOpening)) + d - c).value());
  }
  const auto& hgImage = files.image(FileManagement);
  const size_t unitBytes = static_cast<size_t>(unitCount) * hlen;
  // The units are written only when their bytes differ from the file image, or the image is
  // shorter, so a repeated run writes nothing here. Only records 1..unitCount are written;
  // item-only records beyond them stay as they are on disk.
  if (unitCount > 0 && (hgImage.size() < unitBytes ||
                        !std::equal(hgBytes.begin(), hgBytes.begin() + static_cast<std::ptrdiff_t>(unitBytes),
                                    hgImage.begin())))
    files.writeRaw(FileManagement, 1, hgBytes.data(), ManagementRecord::kLength, unitCount);

  // 3. Next month's files, built whole in memory, each written from scratch.
  const YearMonth next = MonthAfter(st.acctYear, st.acctMonth);
  // The next month record can already carry a voucher counter from a pre-processing run; its
  // lines, counter minus one, are posted onto the opened accounts.
  const SystemRecord nextRecord = MonthRecord(files, nextIndex);
  const int nextLineCount = Clamp(CounterOrOne(nextRecord.voucherNextRecord) - 1);
  const std::vector<AccountRecord> nextAccounts =
      PostNextMonth(files, OpenNextMonthAccounts(posted, next.month, L),
                    MonthFilePath(StemVouchers, next.year, next.month), nextLineCount, next.month, L);
  // openEmpty starts the file at zero records, so no record from an earlier file at that path
  // survives; an empty account list leaves an empty file.
  files.openEmpty<AccountRecord>(FileTempNext, MonthFilePath(StemAccounts, next.year, next.month));
  if (!nextAccounts.empty()) files.writeRange(FileTempNext, 1, nextAccounts);
  files.close(FileTempNext);

  // Only the first kStatementRows rows are carried. A null signature text stays null; any other is
  // trimmed. In January the year-start amounts stay at their defaults.
  std::vector<StatementRow> rows(kStatementRows);
  for (int r = 1; r <= kStatementRows; ++r) {
    const auto cur = files.read<StatementRow>(FileStatementRows, r);
    StatementRow& n = rows[static_cast<size_t>(r - 1)];
    n.leftCaption = cur.leftCaption;
    n.leftFormula = cur.leftFormula;
    n.rightCaption = cur.rightCaption;
    n.rightFormula = cur.rightFormula;
    n.signatureText = cur.signatureText.isNull() ? QString() : cur.signatureText.trimmed();
    if (next.month != 1) {
      n.leftYearStart = cur.leftYearStart;
      n.rightYearStart = cur.rightYearStart;
    }
  }
  files.openEmpty<StatementRow>(FileTempNext, MonthFilePath(StemStatementRows, next.year, next.month));
  files.writeRange(FileTempNext, 1, rows);
  files.close(FileTempNext);

  // Record 1 carries the two counters, so next month's HG holds at least it,
  // also when the month has neither units nor items.
  std::vector<ManagementRecord> nextMgmt(static_cast<size_t>(std::max(1, mgmtCount)));
  // Codes, names and bank fields are copied, and each unit's opening takes the closing patched
  // above. Items add this month's sums to their year-to-date only for n < itemCount. Records past
  // itemCount but below unitCount keep their prior fields, and in January both prior fields stay
  // at their defaults.
  for (int n = 0; n < mgmtCount; ++n) {
    ManagementRecord cur;
    DecodeRecord(hgBytes.data() + static_cast<size_t>(n) * hlen, cur);
    ManagementRecord& m = nextMgmt[static_cast<size_t>(n)];
    m.unitCode = cur.unitCode;
    m.unitName = cur.unitName;
    m.unitAddress = cur.unitAddress;
    m.unitBank = cur.unitBank;
    m.unitBankAccount = cur.unitBankAccount;
    m.unitOpening = cur.unitClosing;
    m.itemCode = cur.itemCode;
    m.itemName = cur.itemName;
    m.itemAccountCode = cur.itemAccountCode;
    if (next.month != 1 && n < itemCount) {
      m.itemPriorDebit = (Cents(cur.itemPriorDebit) + sums.itemDebit[static_cast<size_t>(n)]).value();
      m.itemPriorCredit = (Cents(cur.itemPriorCredit) + sums.itemCredit[static_cast<size_t>(n)]).value();
    } else if (next.month != 1) {
      m.itemPriorDebit = cur.itemPriorDebit;
      m.itemPriorCredit = cur.itemPriorCredit;
    }
  }
  // nextMgmt always has a record 0, even with mgmtCount 0, so the two counters always have a
  // place.
  nextMgmt[0].unitNextRecord = static_cast<int16_t>(unitCount + 1);
  nextMgmt[0].itemNextRecord = static_cast<int16_t>(itemCount + 1);
  files.openEmpty<ManagementRecord>(FileTemp, MonthFilePath(StemManagement, next.year, next.month));
  files.writeRange(FileTemp, 1, nextMgmt);
  files.close(FileTemp);

  // 4. Everything written so far is on disk before the control file moves.
  files.syncAll();

  // 5. The commit: lbfs replaced whole, in one rename.
  {
    constexpr size_t len = SystemRecord::kLength;
    // The image must reach the new month record, every category record that may be reset, and in
    // January record kYearStartFlagRecord.
    const int categoryLast = std::max(1, Clamp(st.voucherCategoryNextRec - 1));
    std::vector<char> img = SystemImage(
        files, std::max({nextIndex, categoryLast, next.month == 1 ? kYearStartFlagRecord : 1}));
    char* month = img.data() + static_cast<size_t>(nextIndex - 1) * len;
    PutI16(month, lbfs::accountNextRecord, st.accountNextRec);
    PutI16(month, lbfs::periodYear, next.year);
    PutI16(month, lbfs::periodMonth, next.month);
    // The category numbers restart only when the new month record has no voucher counter yet. A
    // counter left by pre-processing keeps the numbers the provisional month used.
    if (GetI16(month, lbfs::voucherNextRecord) == 0) ResetCategoryNumbers(img, st.voucherCategoryNextRec);
    if (next.month == 1) PutI16(img.data() + (kYearStartFlagRecord - 1) * len, lbfs::settingValue, 0);
    // Record 1 now names the new month index, and reverseBlocked at 0 allows a reverse
    // carry-forward.
    PutI16(img.data(), lbfs::settingValue, nextIndex);
    PutI16(img.data(), lbfs::reverseBlocked, 0);
    // This rewrite is the single point where the book moves to the new month; everything before it
    // can be repeated.
    RewriteImageThroughTemporary(files, FileSystemRecords, DataPath(SystemFileTempName), img,
                                 SystemRecord::kLength);
  }

  // 6. The new month is current: the old month's empty files go, the new
  //    month's files open (already posted).
  CloseLedgerFiles(files);
  // lineCount, unitCount and itemCount are the old month's counts taken at the start. The files
  // are closed first so they can be deleted.
  if (lineCount == 0) DeleteEmptyMonthFile(files, st.voucherFilePath);
  if (unitCount == 0 && itemCount == 0) DeleteEmptyMonthFile(files, st.mgmtFilePath);
  // `st` moves to the new month only after the commit, and OpenLedgerFiles then opens the files of
  // the index it now holds.
  st.acctMonthIndex = st.acctLatestMonthIndex = nextIndex;
  OpenLedgerFiles(st, files);
  return CarryForwardResult::Done;
}

void Preprocess(RecordFiles& files, SharedState& st) {
  using namespace store;
  const int L = st.level1CodeLength > 0 ? st.level1CodeLength : 4;
  const int accountCount = Clamp(st.accountNextRec - 1);
  const int nextIndex = st.acctMonthIndex + 1;
  if (nextIndex > kMaxRecordNumber)
    throw StoreError("write", files.path(FileSystemRecords), 0, "the month table is full");

  // The next month's vouchers of an earlier run, judged before anything moves.
  const YearMonth next = MonthAfter(st.acctYear, st.acctMonth);
  const QString pzPath = MonthFilePath(StemVouchers, next.year, next.month);
  // A next-month record that is missing or out of range reads as the empty record, so `stored` is
  // 0.
  const int stored = MonthRecord(files, nextIndex).voucherNextRecord;
  CheckVoucherFile(files, pzPath, CounterOrOne(stored) - 1);

  // 1. This month's voucher file goes when it holds no line.
  files.close(FileVouchers);
  // A counter of 1 means the current month's PZ holds no line.
  if (st.voucherLineNextRec == 1) DeleteEmptyMonthFile(files, st.voucherFilePath);

  // 2, 3. The provisional accounts of the next month, from scratch.
  const std::vector<AccountRecord> accounts =
      OpenNextMonthAccounts(ReadAccounts(files, FileAccounts, accountCount), next.month, L);
  const QString zhPath = MonthFilePath(StemAccounts, next.year, next.month);
  files.close(FileAccounts);
  files.openEmpty<AccountRecord>(FileAccounts, zhPath);
  if (!accounts.empty()) files.writeRange(FileAccounts, 1, accounts);
  files.open<VoucherLine>(FileVouchers, pzPath);

  // 4, 5. The next month's voucher counter; without a voucher yet the
  //       category numbers restart.
  if (stored == 0) {
    const int last = std::max(1, Clamp(st.voucherCategoryNextRec - 1));
    std::vector<char> img = SystemImage(files, last);
    ResetCategoryNumbers(img, st.voucherCategoryNextRec);
    files.writeRaw(FileSystemRecords, 1, img.data(), SystemRecord::kLength, last);
  }

  // 6 - 8. The next month in memory, posted.
  st.acctMonthIndex = nextIndex;
  st.acctYear = next.year;
  st.acctMonth = next.month;
  st.accountFilePath = zhPath;
  st.voucherFilePath = pzPath;
  st.voucherLineNextRec = CounterOrOne(stored);
  st.voucherPreprocessMode = -1;
  PostMonth(files, st);
}

}  // namespace vz::ledger
