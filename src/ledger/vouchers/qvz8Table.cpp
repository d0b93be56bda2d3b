/*
 * Builds the data behind the voucher table and view from the voucher record file. GatherVouchers
 * reads the whole file in one pass, grouping runs of lines into one row per voucher.
 * OrderVoucherRows sorts those rows by the category order from LoadCategoryKeys and then by
 * number. CompleteVoucherRow fills a row's shown fields from its first one or two records when it
 * first comes into view. LoadShownVoucher reads a voucher's lines and totals for the view and
 * records the range of records it took, which WriteAuditor then rewrites; LeafNames turns account
 * codes into full names through the chart, caching each lookup.
 */
#include "ledger/vouchers/qvz8Table.h"

#include "common/Numbers.h"
#include "ledger/accounts/Chart.h"
#include "store/RecordFiles.h"
#include "store/Gbk.h"
#include "store/Records.h"
#include "store/TextToWrite.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vz::ledger {

namespace {

// Vouchers and categories are matched on the first three characters of the category name.
constexpr int kCategoryKey = 3;

}  // namespace

LeafNames::LeafNames() = default;
LeafNames::LeafNames(Chart chart) : chart_(std::make_unique<Chart>(std::move(chart))) {}
LeafNames::~LeafNames() = default;
LeafNames::LeafNames(LeafNames&&) noexcept = default;
LeafNames& LeafNames::operator=(LeafNames&&) noexcept = default;

// Codes are trimmed before lookup. A code missing from the chart, or one that is not a leaf, gets
// an empty name; that empty result is cached too, so each distinct code searches the chart at most
// once.
QString LeafNames::of(const QString& code) const {
  const QString c = code.trimmed();
  if (!chart_ || c.isEmpty()) return {};
  auto it = cache_.constFind(c);
  if (it != cache_.constEnd()) return *it;
  const int i = chart_->find(c);
  const QString name = i >= 0 && chart_->isLeaf(i) ? chart_->fullName(i) : QString();
  cache_.insert(c, name);
  return name;
}

namespace {

// The fields of a voucher-file record the table reads, straight from its
// bytes (the record layout of VoucherLine), so that the one pass over a
// full month decodes only what it shows.
struct RawLine {
  const char* p;
  // memcpy reads the 16-bit field whatever the alignment of the record in the buffer.
  int16_t i16(int at) const {
    int16_t v;
    std::memcpy(&v, p + at, 2);
    return v;
  }
  // The category is the 8 bytes at offset 2, decoded from GBK; the voucher number is the 16-bit
  // value at offset 10.
  QString category() const { return store::DecodeGbkField(p + 2, 8); }
  int number() const { return i16(10); }
  bool sameCategoryBytes(const RawLine& o) const { return std::memcmp(p + 2, o.p + 2, 8) == 0; }
};
// Ties the offsets above to the record length used to step through the buffer.
static_assert(store::VoucherLine::kLength == 129);

}  // namespace

// Reads records 1 to lineNextRec − 1 at once, and gives no rows when lineNextRec is 1 or less. A
// line joins the current row when its number equals that of the run's first line and its category
// bytes are identical or its decoded category shares the first three characters; otherwise it
// starts a row at its own record number. Only adjacent lines join, so a voucher split by another's
// lines makes two rows.
std::vector<VoucherTableRow> GatherVouchers(const store::RecordFiles& files, int lineNextRec) {
  std::vector<VoucherTableRow> rows;
  const int n = lineNextRec - 1;
  if (n <= 0) return rows;
  constexpr int kLen = store::VoucherLine::kLength;
  std::vector<char> buf(static_cast<size_t>(n) * kLen);
  files.readRaw(store::FileVouchers, 1, buf.data(), kLen, n);
  RawLine first{nullptr};
  QString runKey;
  for (int r = 1; r <= n; ++r) {
    const RawLine line{buf.data() + static_cast<size_t>(r - 1) * kLen};
    if (first.p && line.number() == first.number() &&
        (line.sameCategoryBytes(first) || line.category().left(kCategoryKey) == runKey)) {
      ++rows.back().lineCount;
      continue;
    }
    first = line;
    VoucherTableRow row;
    row.category = line.category();
    runKey = row.category.left(kCategoryKey);
    row.voucherNumber = line.number();
    row.lineCount = 1;
    row.firstRecord = r;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Runs once per row, guarded by complete; a row without a first record is left as it is.
void CompleteVoucherRow(const store::RecordFiles& files, VoucherTableRow& row, int acctMonth,
                        const LeafNames& names) {
  if (row.complete || row.firstRecord <= 0) return;
  row.complete = true;
  const auto first = files.read<store::VoucherLine>(store::FileVouchers, row.firstRecord);
  row.summary = first.summary;
  auto side = [&](const store::VoucherLine& l, QString& code, QString& name) {
    code = l.accountCode;
    name = names.of(code);
  };
  if (row.lineCount == 1) {
    // A voucher of a single line: that line gives everything.
    row.month = first.voucherMonth != 0 ? first.voucherMonth : acctMonth;
    row.day = first.day;
    row.auditor = first.auditor;
    if (!common::IsZeroCents(first.debit)) {
      side(first, row.debitAccount, row.debitAccountName);
      row.debitAmount = first.debit;
    } else {
      side(first, row.creditAccount, row.creditAccountName);
      row.creditAmount = first.credit;
    }
    return;
  }
  // With two or more lines, the month, day and auditor come from the second record. The first line
  // is the debit side only when it has a debit and the second has a credit; otherwise the sides
  // swap, e.g. a first line with only a credit of 50 and a second with a debit of 50 show the
  // second as debit.
  const auto second = files.read<store::VoucherLine>(store::FileVouchers, row.firstRecord + 1);
  row.month = second.voucherMonth != 0 ? second.voucherMonth : acctMonth;
  row.day = second.day;
  row.auditor = second.auditor;
  const bool firstIsDebit = !common::IsZeroCents(first.debit) && second.credit != 0;
  const store::VoucherLine& debitSide = firstIsDebit ? first : second;
  const store::VoucherLine& creditSide = firstIsDebit ? second : first;
  side(debitSide, row.debitAccount, row.debitAccountName);
  row.debitAmount = debitSide.debit;
  side(creditSide, row.creditAccount, row.creditAccountName);
  row.creditAmount = creditSide.credit;
}

// Each distinct 3-character key gets its first position in categories, and keys not listed sort
// after all of them; e.g. with categories keyed A then B, rows B 2, A 3, X 1, A 1 end as A 1, A 3,
// B 2, X 1.
void OrderVoucherRows(std::vector<VoucherTableRow>& rows, const QStringList& categories) {
  // Number order, then regrouped by category: one stable sort by (group,
  // number) gives the same order, rows of equal keys in file order.
  QHash<QString, int> group;
  for (const QString& c : categories) {
    const QString key = c.left(kCategoryKey);
    if (!group.contains(key)) group.insert(key, static_cast<int>(group.size()));
  }
  const int rest = static_cast<int>(group.size());
  std::vector<std::pair<int, int>> keys(rows.size());
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    keys[i] = {group.value(rows[i].category.left(kCategoryKey), rest), rows[i].voucherNumber};
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<VoucherTableRow> sorted;
  sorted.reserve(rows.size());
  for (size_t i : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

// One key for each system record from 1 to categoryNextRec − 1, duplicates kept; OrderVoucherRows
// uses the first of each.
QStringList LoadCategoryKeys(const store::RecordFiles& files, int categoryNextRec) {
  QStringList out;
  store::SystemRecord rec;
  for (int c = 1; c < categoryNextRec; ++c) {
    files.read(store::FileSystemRecords, c, rec);
    out << rec.categoryName.left(kCategoryKey);
  }
  return out;
}

// Scans first to last, clipped to start at record 1 and stay below lineNextRec. Lines with another
// category key or number are skipped until the first match and end the scan after it, so
// firstTaken to lastTaken is one unbroken run. The signatures and the attachment count come from
// the last matching line.
ShownVoucher LoadShownVoucher(const store::RecordFiles& files, int lineNextRec, int first,
                              int last, const QString& category, int number,
                              const LeafNames& names) {
  ShownVoucher v;
  common::Cents debit, credit;  // the totals in whole cents: no drift past ten thousand billion
  const QString key = category.left(kCategoryKey);
  store::VoucherLine line;
  for (int r = std::max(first, 1); r <= last && r < lineNextRec; ++r) {
    files.read(store::FileVouchers, r, line);
    const bool belongs = line.category.left(kCategoryKey) == key && line.voucherNumber == number;
    if (!belongs) {
      if (v.firstTaken) break;
      continue;
    }
    if (!v.firstTaken) v.firstTaken = r;
    v.lastTaken = r;
    v.lines.push_back({line.summary, line.accountCode, names.of(line.accountCode),
                       line.managementName, line.debit, line.credit});
    v.supervisor = line.supervisor;
    v.preparer = line.preparer;
    v.cashier = line.cashier;
    v.auditor = line.auditor;
    v.attachments = line.attachmentCount;
    debit += line.debit;
    credit += line.credit;
  }
  v.debitTotal = debit.value();
  v.creditTotal = credit.value();
  return v;
}

// Nothing is written when no line was taken. Each record in the range is reread so that only its
// auditor changes, then all of them go back in one write starting at firstTaken.
void WriteAuditor(store::RecordFiles& files, const ShownVoucher& voucher, const QString& auditor) {
  if (voucher.firstTaken <= 0) return;
  std::vector<store::VoucherLine> lines;
  for (int r = voucher.firstTaken; r <= voucher.lastTaken; ++r) {
    lines.push_back(files.read<store::VoucherLine>(store::FileVouchers, r));
    lines.back().auditor = store::TextToWrite(auditor);
  }
  files.writeRange(store::FileVouchers, voucher.firstTaken, lines);
}

}  // namespace vz::ledger
