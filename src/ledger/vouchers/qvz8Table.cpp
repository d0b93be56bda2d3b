#include "ledger/vouchers/qvz8Table.h"

#include "common/Numbers.h"
#include "ledger/accounts/Chart.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

#include <algorithm>

namespace vz::ledger {

namespace {

constexpr int kCategoryKey = 3;

QString NameOf(const QHash<QString, QString>& names, const QString& code) {
  return names.value(code.trimmed());
}

}  // namespace

QHash<QString, QString> LeafFullNames(const Chart& chart) {
  QHash<QString, QString> out;
  for (int i : chart.leaves()) {
    const QString code = chart.code(i);
    if (!code.isEmpty() && !out.contains(code)) out.insert(code, chart.fullName(i));
  }
  return out;
}

std::vector<VoucherTableRow> GatherVouchers(const store::RecordFiles& files, int lineNextRec,
                                            int acctMonth, const QHash<QString, QString>& names) {
  std::vector<VoucherTableRow> rows;
  store::VoucherLine first, line;
  QString runKey;
  int runNumber = 0;
  auto fillFromOne = [&](VoucherTableRow& row) {
    // A voucher of a single line: that line gives everything.
    row.month = first.voucherMonth != 0 ? first.voucherMonth : acctMonth;
    row.day = first.day;
    row.auditor = first.auditor;
    if (!common::IsZeroCents(first.debit)) {
      row.debitAccount = first.accountCode;
      row.debitAccountName = NameOf(names, first.accountCode);
      row.debitAmount = first.debit;
    } else {
      row.creditAccount = first.accountCode;
      row.creditAccountName = NameOf(names, first.accountCode);
      row.creditAmount = first.credit;
    }
  };
  for (int r = 1; r < lineNextRec; ++r) {
    files.read(store::FileVouchers, r, line);
    const QString key = line.category.left(kCategoryKey);
    if (!rows.empty() && key == runKey && line.voucherNumber == runNumber) {
      VoucherTableRow& row = rows.back();
      if (++row.lineCount == 2) {
        row.month = line.voucherMonth != 0 ? line.voucherMonth : acctMonth;
        row.day = line.day;
        row.auditor = line.auditor;
        const bool firstIsDebit = !common::IsZeroCents(first.debit) && line.credit != 0;
        const store::VoucherLine& debitSide = firstIsDebit ? first : line;
        const store::VoucherLine& creditSide = firstIsDebit ? line : first;
        row.debitAccount = debitSide.accountCode;
        row.debitAccountName = NameOf(names, debitSide.accountCode);
        row.debitAmount = debitSide.debit;
        row.creditAccount = creditSide.accountCode;
        row.creditAccountName = NameOf(names, creditSide.accountCode);
        row.creditAmount = creditSide.credit;
      }
      continue;
    }
    if (!rows.empty() && rows.back().lineCount == 1) fillFromOne(rows.back());
    first = line;
    runKey = key;
    runNumber = line.voucherNumber;
    VoucherTableRow row;
    row.category = line.category;
    row.voucherNumber = line.voucherNumber;
    row.summary = line.summary;
    row.lineCount = 1;
    row.firstRecord = r;
    rows.push_back(std::move(row));
  }
  if (!rows.empty() && rows.back().lineCount == 1) fillFromOne(rows.back());
  return rows;
}

void OrderVoucherRows(std::vector<VoucherTableRow>& rows, const QStringList& categories) {
  std::stable_sort(rows.begin(), rows.end(), [](const VoucherTableRow& a, const VoucherTableRow& b) {
    return a.voucherNumber < b.voucherNumber;
  });
  if (categories.isEmpty()) return;
  QHash<QString, int> group;
  for (const QString& c : categories) {
    const QString key = c.left(kCategoryKey);
    if (!group.contains(key)) group.insert(key, static_cast<int>(group.size()));
  }
  const int rest = static_cast<int>(group.size());
  std::vector<int> groups(rows.size());
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    groups[i] = group.value(rows[i].category.left(kCategoryKey), rest);
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return groups[a] < groups[b]; });
  std::vector<VoucherTableRow> sorted;
  sorted.reserve(rows.size());
  for (size_t i : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

QStringList LoadCategoryKeys(const store::RecordFiles& files, int categoryNextRec) {
  QStringList out;
  store::SystemRecord rec;
  for (int c = 1; c < categoryNextRec; ++c) {
    files.read(store::FileSystemRecords, c, rec);
    out << rec.categoryName.left(kCategoryKey);
  }
  return out;
}

ShownVoucher LoadShownVoucher(const store::RecordFiles& files, int lineNextRec, int first,
                              int last, const QString& category, int number,
                              const QHash<QString, QString>& names) {
  ShownVoucher v;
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
    v.lines.push_back({line.summary, line.accountCode, NameOf(names, line.accountCode),
                       line.managementName, line.debit, line.credit});
    v.supervisor = line.supervisor;
    v.preparer = line.preparer;
    v.cashier = line.cashier;
    v.auditor = line.auditor;
    v.attachments = line.attachmentCount;
    v.debitTotal += line.debit;
    v.creditTotal += line.credit;
  }
  return v;
}

void WriteAuditor(store::RecordFiles& files, const ShownVoucher& voucher, const QString& auditor) {
  if (voucher.firstTaken <= 0) return;
  std::vector<store::VoucherLine> lines;
  for (int r = voucher.firstTaken; r <= voucher.lastTaken; ++r) {
    lines.push_back(files.read<store::VoucherLine>(store::FileVouchers, r));
    lines.back().auditor = auditor;
  }
  files.writeRange(store::FileVouchers, voucher.firstTaken, lines);
}

}  // namespace vz::ledger
