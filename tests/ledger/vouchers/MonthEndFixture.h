#pragma once
// A ledger folder for the month-end tests, written through the store as the
// program leaves it: lbfs with the month table and voucher categories, the
// current month's ZH (posted), PZ, CB and HG, and optionally vouchers already
// saved for the next month by a pre-processing run. `Book` opens it as the
// next start of the program would.

#include "ledger/vouchers/Posting.h"
#include "store/BookFiles.h"
#include "store/FileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>

#include <map>
#include <memory>
#include <vector>

namespace vz::test {

struct LedgerSpec {
  int year = 2010, month = 3;
  int monthIndex = 3;  // month records 1 .. monthIndex, the last current
  std::vector<store::AccountRecord> chart;
  std::vector<store::VoucherLine> lines;
  std::vector<store::ManagementRecord> mgmt;  // records 1 .., counters set below
  int units = 0, items = 0;
  std::vector<store::StatementRow> rows;  // CB from record 1
  std::vector<int> categoryLast;          // categories 1 .. n with their last numbers
  int runningNumber = 0;                  // without categories
  std::vector<store::VoucherLine> nextLines;  // saved for the next month
  int16_t reverseBlocked = -1;
};

inline store::AccountRecord Account(const char* code, double openingDebit = 0, double openingCredit = 0,
                                    const char* flag = " ") {
  store::AccountRecord a;
  a.accountCode = QString::fromLatin1(code);
  a.accountName = QStringLiteral("科目") + a.accountCode;
  a.openingDebit = openingDebit;
  a.openingCredit = openingCredit;
  a.managementFlag = QString::fromLatin1(flag);
  return a;
}

inline store::VoucherLine Line(int number, const char* code, double debit, double credit,
                               const char* kind = "", const char* mgmtCode = "", int day = 5) {
  store::VoucherLine l;
  l.day = static_cast<int16_t>(day);
  l.voucherNumber = static_cast<int16_t>(number);
  l.category = QStringLiteral("记");
  l.summary = QStringLiteral("摘要");
  l.accountCode = QString::fromLatin1(code);
  l.debit = debit;
  l.credit = credit;
  if (*kind) {
    l.managementKind = QString::fromLatin1(kind);
    l.managementCode = QString::fromLatin1(mgmtCode);
  }
  return l;
}

// Order links as the posting stores them.
inline void LinkLines(std::vector<store::VoucherLine>& lines, int month) {
  std::vector<ledger::PostingLine> p;
  for (const auto& l : lines) p.push_back(ledger::PostingLineOf(l));
  const std::vector<int> order = ledger::VoucherOrder(p, month);
  for (size_t i = 0; i < lines.size(); ++i) lines[i].orderLink = static_cast<int16_t>(order[i]);
}

inline void WriteLedger(LedgerSpec spec) {
  using namespace store;
  QDir().mkpath(DataFolder());
  RecordFiles f;
  f.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  const int categories = static_cast<int>(spec.categoryLast.size());
  const int lbfsCount = std::max({spec.monthIndex + 1, categories, 11});
  std::vector<SystemRecord> sys(static_cast<size_t>(lbfsCount));
  for (int c = 1; c <= categories; ++c) {
    sys[static_cast<size_t>(c - 1)].categoryName = QStringLiteral("类%1").arg(c);
    sys[static_cast<size_t>(c - 1)].categoryLastNumber = static_cast<int16_t>(spec.categoryLast[static_cast<size_t>(c - 1)]);
  }
  if (categories == 0) sys[0].categoryLastNumber = static_cast<int16_t>(spec.runningNumber);
  sys[0].settingValue = static_cast<int16_t>(spec.monthIndex);
  sys[0].listNextEntry = static_cast<int16_t>(categories + 1);
  sys[0].reverseBlocked = spec.reverseBlocked;
  sys[0].companyOrSummary = QStringLiteral("测试建筑公司");
  sys[1].listNextEntry = 2;
  sys[10].settingValue = 11;  // last January's year-start amounts were filled
  int y = spec.year, m = spec.month;
  for (int i = spec.monthIndex; i >= 1; --i) {
    SystemRecord& r = sys[static_cast<size_t>(i - 1)];
    r.periodYear = static_cast<int16_t>(y);
    r.periodMonth = static_cast<int16_t>(m);
    r.accountNextRecord = static_cast<int16_t>(spec.chart.size() + 1);
    if (--m == 0) m = 12, --y;
  }
  sys[static_cast<size_t>(spec.monthIndex - 1)].voucherNextRecord = static_cast<int16_t>(spec.lines.size() + 1);
  if (!spec.nextLines.empty())
    sys[static_cast<size_t>(spec.monthIndex)].voucherNextRecord = static_cast<int16_t>(spec.nextLines.size() + 1);
  f.writeRange(FileSystemRecords, 1, sys);

  f.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, spec.year, spec.month));
  if (!spec.chart.empty()) f.writeRange(FileAccounts, 1, spec.chart);
  f.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, spec.year, spec.month));
  if (!spec.lines.empty()) f.writeRange(FileVouchers, 1, spec.lines);
  f.open<StatementRow>(FileStatementRows, MonthFilePath(StemStatementRows, spec.year, spec.month));
  // A month with accounts has its statement rows (a blank one at least).
  if (!spec.rows.empty()) f.writeRange(FileStatementRows, 1, spec.rows);
  else f.write(FileStatementRows, 1, StatementRow{});
  f.open<ManagementRecord>(FileManagement, MonthFilePath(StemManagement, spec.year, spec.month));
  if (!spec.mgmt.empty()) {
    spec.mgmt[0].unitNextRecord = static_cast<int16_t>(spec.units + 1);
    spec.mgmt[0].itemNextRecord = static_cast<int16_t>(spec.items + 1);
    f.writeRange(FileManagement, 1, spec.mgmt);
  }
  if (!spec.nextLines.empty()) {
    const int nm = spec.month == 12 ? 1 : spec.month + 1;
    LinkLines(spec.nextLines, nm);
    f.open<VoucherLine>(FileTemp, MonthFilePath(StemVouchers, spec.month == 12 ? spec.year + 1 : spec.year, nm));
    f.writeRange(FileTemp, 1, spec.nextLines);
  }
  // The month as the voucher screen leaves it: posted.
  SharedState st;
  st.acctMonth = spec.month;
  st.accountNextRec = static_cast<int>(spec.chart.size()) + 1;
  st.voucherLineNextRec = static_cast<int>(spec.lines.size()) + 1;
  st.level1CodeLength = 4;
  ledger::PostMonth(f, st);
}

// The folder opened as the program's start-up opens it.
struct Book {
  std::unique_ptr<store::RecordFiles> files;
  store::SharedState st;
  explicit Book(store::FileLayer& layer = store::SystemFiles())
      : files(std::make_unique<store::RecordFiles>(layer)) {
    using namespace store;
    files->open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
    const auto rec1 = files->read<SystemRecord>(FileSystemRecords, 1);
    st.acctMonthIndex = st.acctLatestMonthIndex = rec1.settingValue;
    st.voucherCategoryNextRec = CounterOrOne(rec1.listNextEntry);
    st.level1CodeLength = 4;
    OpenLedgerFiles(st, *files, MonthCheck::StartUp);
  }
  template <class R> R read(store::FileNo f, int n) const { return files->read<R>(f, n); }
  store::SystemRecord lbfs(int n) const { return read<store::SystemRecord>(store::FileSystemRecords, n); }
};

template <class R> R ReadFileRecord(const QString& path, int n) {
  store::RecordFiles f;
  f.open<R>(store::FileTemp, path);
  return f.read<R>(store::FileTemp, n);
}

// Every file of the data folder by name, with its bytes.
inline std::map<QString, QByteArray> Snapshot() {
  std::map<QString, QByteArray> out;
  for (const QString& name : QDir(store::DataFolder()).entryList(QDir::Files)) {
    QFile file(store::DataPath(name));
    file.open(QIODevice::ReadOnly);
    out[name] = file.readAll();
  }
  return out;
}

}  // namespace vz::test
