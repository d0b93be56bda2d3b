// The ledgers at the data model's limits: a chart of 3,800 accounts and
// 32,766 voucher lines in every month.
//
//   build/bench/vz_bench --benchmark_filter=Ledger

#include "common/PrintTarget.h"
#include "common/RecordingCanvas.h"
#include "ledger/printing/LedgerBuild.h"
#include "ledger/printing/LedgerPrint.h"
#include "ledger/queries/ComparisonPrint.h"
#include "ledger/queries/ComparisonTables.h"
#include "store/MenuCodes.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "ui/Dialogs.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

using namespace vz;

// Each month holds 3,800 accounts and 32,766 voucher lines. 32,766 is one below the int16_t limit
// of 32,767 that orderLink is cast to.
constexpr int kAccounts = 3800;
constexpr int kLines = 32766;

// Example: CodeOf(0) is 10000000 and CodeOf(3799) is 10003799.
QString CodeOf(int i) { return QString::number(10000000 + i); }  // 8 characters, all leaves

// A book of `months` months from January 2010 on, every month's files the
// same (hard links to one accounts file and one voucher file).
class FullBook {
 public:
  // Writes month 1's accounts and voucher files once through the FileTemp slot. Every later month
  // gets hard links to them made with link(), so all months read the same bytes. Each month's
  // system record goes to record m + 1.
  explicit FullBook(int months) {
    s_ = std::make_unique<Session>(dialogs_, printer_);
    auto& files = s_->files;
    files.createFolder(store::DataFolder());
    files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
    std::vector<store::AccountRecord> accounts(kAccounts);
    for (int i = 0; i < kAccounts; ++i) {
      accounts[i].accountCode = CodeOf(i);
      accounts[i].accountName = QStringLiteral("科目%1").arg(i);
      accounts[i].openingDebit = i;
      accounts[i].monthDebit = 10;
    }
    std::vector<store::VoucherLine> lines(kLines);
    for (int i = 0; i < kLines; ++i) {
      auto& l = lines[i];
      l.day = static_cast<int16_t>(1 + i * 28 / kLines);
      l.category = QStringLiteral("转账");
      l.voucherNumber = static_cast<int16_t>(i / 2 + 1);
      l.summary = QStringLiteral("收到工程款");
      // 7919 shares no factor with 3,800, so each run of 3,800 lines touches every account once.
      // Since 32,766 = 8 × 3,800 + 2,366, 2,366 accounts get nine lines a month and the other
      // 1,434 get eight.
      l.accountCode = CodeOf((i * 7919) % kAccounts);
      // Every fifth line carries a unit code: U followed by i % 40 in three digits. Because i is a
      // multiple of 5, only eight codes occur: U000, U005, up to U035.
      if (i % 5 == 0) {
        l.managementKind = QStringLiteral("x");
        l.managementCode = QStringLiteral("U%1").arg(i % 40, 3, 10, QChar(u'0'));
      }
      (i % 2 ? l.credit : l.debit) = 100.5;
      // Each line's orderLink is its own 1-based record number.
      l.orderLink = static_cast<int16_t>(i + 1);
    }
    const QString zh = store::MonthFilePath(store::StemAccounts, 2010, 1);
    const QString pz = store::MonthFilePath(store::StemVouchers, 2010, 1);
    files.openEmpty<store::AccountRecord>(store::FileTemp, zh);
    files.writeRange(store::FileTemp, 1, accounts);
    files.close(store::FileTemp);
    files.openEmpty<store::VoucherLine>(store::FileTemp, pz);
    files.writeRange(store::FileTemp, 1, lines);
    files.close(store::FileTemp);
    for (int m = 0; m < months; ++m) {
      // m counts months from 0. Example: m = 13 gives the base year plus 1 and month 2.
      const int year = 2010 + m / 12, month = m % 12 + 1;
      if (m > 0) {
        link(QFile::encodeName(zh).constData(),
             QFile::encodeName(store::MonthFilePath(store::StemAccounts, year, month)).constData());
        link(QFile::encodeName(pz).constData(),
             QFile::encodeName(store::MonthFilePath(store::StemVouchers, year, month)).constData());
      }
      store::SystemRecord r;
      r.periodYear = static_cast<int16_t>(year);
      r.periodMonth = static_cast<int16_t>(month);
      r.accountNextRecord = kAccounts + 1;
      r.voucherNextRecord = kLines + 1;
      files.write(store::FileSystemRecords, m + 1, r);
    }
    // The month index is set before OpenLedgerFiles. monthsToLatest and acctViewingPast are set
    // after it, from the number of months written.
    s_->st.acctMonthIndex = 1;
    store::OpenLedgerFiles(s_->st, files);
    s_->st.monthsToLatest = months - 1;
    s_->st.acctViewingPast = months > 1 ? -1 : 0;
  }
  // The session, built with dialogs_ and printer_, is released first. folder_, declared first, is
  // destroyed last.
  ~FullBook() {
    s_.reset();
  }
  Session& s() { return *s_; }

 private:
  bench::BenchFolder folder_;
  ui::ScriptedDialogs dialogs_;
  common::RecordingPrintTarget printer_;
  std::unique_ptr<Session> s_;
};

void BM_LedgerSubsidiaryYear(benchmark::State& state) {
  FullBook book(12);
  size_t rows = 0;
  for (auto _ : state) {
    // LedgerMonths is rebuilt inside the loop, so reading the twelve months is timed together with
    // the build.
    ledger::LedgerMonths months(book.s().files, book.s().st);
    auto t = ledger::BuildSubsidiaryLedger(months, {.code = CodeOf(17)}, true);
    rows = t.rows.size();
    benchmark::DoNotOptimize(t);
  }
  // The row count of the last iteration; every iteration builds the same table.
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LedgerSubsidiaryYear)->Unit(benchmark::kMillisecond);

void BM_LedgerJournalYear(benchmark::State& state) {
  FullBook book(12);
  for (auto _ : state) {
    ledger::LedgerMonths months(book.s().files, book.s().st);
    auto t = ledger::BuildJournal(months, {.code = CodeOf(17)}, true, false, {});
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_LedgerJournalYear)->Unit(benchmark::kMillisecond);

void BM_LedgerGeneralYear(benchmark::State& state) {
  FullBook book(12);
  for (auto _ : state) {
    ledger::LedgerMonths months(book.s().files, book.s().st);
    // CodeOf(3799), the last account of the chart.
    auto t = ledger::BuildGeneralLedger(months, CodeOf(kAccounts - 1));
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_LedgerGeneralYear)->Unit(benchmark::kMillisecond);

void BM_LedgerUnitSixtyMonths(benchmark::State& state) {
  FullBook book(60);
  size_t rows = 0;
  const QHash<QByteArray, QString> names;
  for (auto _ : state) {
    ledger::LedgerMonths months(book.s().files, book.s().st);
    // U005 sits on lines with i % 40 == 5: 5, 45, up to 32,765. That is 820 lines a month and
    // 49,200 over the sixty linked months.
    auto t = ledger::BuildAuxiliaryLedger(
        months, {.kind = ledger::AuxKind::Unit, .code = QStringLiteral("U005")}, names, true);
    rows = t.rows.size();
    benchmark::DoNotOptimize(t);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LedgerUnitSixtyMonths)->Unit(benchmark::kMillisecond);

// Reads account records 1 up to accountNextRec - 1 from FileAccounts, in record order.
std::vector<store::AccountRecord> Accounts(Session& s) {
  std::vector<store::AccountRecord> v;
  for (int r = 1; r < s.st.accountNextRec; ++r)
    v.push_back(s.files.read<store::AccountRecord>(store::FileAccounts, r));
  return v;
}

void BM_LedgerTableAllAccounts(benchmark::State& state) {
  FullBook book(1);
  for (auto _ : state) {
    auto t = ledger::BuildAccountTable(store::MenuAllAccountsComparison, Accounts(book.s()), {}, {}, 4);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_LedgerTableAllAccounts)->Unit(benchmark::kMillisecond);

void BM_LedgerUnitSummary2000(benchmark::State& state) {
  FullBook book(1);
  std::vector<store::ManagementRecord> units(2000);
  // Codes repeat: units i and i + 1,000 share U followed by i % 1000 in three digits. So 2,000
  // records carry 1,000 distinct codes.
  for (int i = 0; i < 2000; ++i) units[i].unitCode = QStringLiteral("U%1").arg(i % 1000, 3, 10, QChar(u'0'));
  for (auto _ : state) {
    ledger::LedgerMonths months(book.s().files, book.s().st);
    auto t = ledger::BuildUnitSummary(units, months);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_LedgerUnitSummary2000)->Unit(benchmark::kMillisecond);

void BM_LedgerItemSummaryPick(benchmark::State& state) {
  FullBook book(1);
  auto accounts = Accounts(book.s());
  // Only this copy of the chart is flagged. The account file keeps its own flags.
  for (auto& a : accounts) a.managementFlag = QStringLiteral("z");
  std::vector<store::ManagementRecord> items(1000);
  for (int i = 0; i < 1000; ++i) {
    // The 1,000 items cycle through 40 codes, U000 to U039, with 25 items each, all on account
    // CodeOf(17).
    items[i].itemCode = QStringLiteral("U%1").arg(i % 40, 3, 10, QChar(u'0'));
    items[i].itemAccountCode = CodeOf(17);
  }
  ledger::LedgerMonths months(book.s().files, book.s().st);
  // Loaded once outside the loop. The timed part is BuildItemSummary for entry 17 of the loaded
  // accounts.
  const auto data = ledger::LoadItemSummaryData(accounts, items, months, 4);
  for (auto _ : state) {
    auto s = ledger::BuildItemSummary(data, data.accounts[17]);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_LedgerItemSummaryPick)->Unit(benchmark::kMillisecond);

void BM_LedgerPrintAllAccountsTable(benchmark::State& state) {
  FullBook book(1);
  // The table is built once, and the loop times only its printing.
  const auto t = ledger::BuildAccountTable(store::MenuAllAccountsComparison, Accounts(book.s()), {}, {}, 4);
  for (auto _ : state) {
    common::RecordingCanvas canvas;
    ledger::PrintComparisonTable(canvas, t, true, store::MenuAllAccountsComparison, {}, {{}, 2010, 1});
    benchmark::DoNotOptimize(canvas.pageCount());
  }
}
BENCHMARK(BM_LedgerPrintAllAccountsTable)->Unit(benchmark::kMillisecond);

const ledger::LedgerPrintHead kPrintHead{QStringLiteral("公司"), 2010, 1, 4};

ledger::PrintedAccount Printed(const QString& code) {
  ledger::PrintedAccount a;
  a.code = code;
  a.name = QStringLiteral("科目");
  return a;
}

// Every listed subsidiary ledger: the month's lines grouped once, each
// account's rows built from its group and printed.
void BM_LedgerPrintAllSubsidiary(benchmark::State& state) {
  FullBook book(1);
  for (auto _ : state) {
    ledger::LedgerMonths months(book.s().files, book.s().st);
    // Month 0's lines are grouped by account code once. Each account then takes its group's line
    // list, or an empty list when it has no lines, instead of scanning the month again.
    const ledger::VoucherMonth& m = months.vouchers(0);
    const auto groups = ledger::LinesByAccount(m);
    common::RecordingCanvas canvas;
    canvas.beginDocument();
    for (int i = 0; i < kAccounts; ++i) {
      const auto it = groups.constFind(ledger::CodeBytes(CodeOf(i)));
      const auto t = ledger::SubsidiaryLedgerOf(m, it == groups.constEnd() ? std::vector<int>{} : *it,
                                                {.code = CodeOf(i)});
      // A page break goes between accounts, and one more follows the last account before
      // endDocument.
      if (i > 0) canvas.newPage();
      ledger::PrintSubsidiaryLedger(canvas, t, Printed(CodeOf(i)), kPrintHead);
    }
    canvas.newPage();
    canvas.endDocument();
    benchmark::DoNotOptimize(canvas.pageCount());
  }
}
BENCHMARK(BM_LedgerPrintAllSubsidiary)->Unit(benchmark::kMillisecond);

void BM_LedgerPrintAllGeneralYear(benchmark::State& state) {
  FullBook book(12);
  std::vector<QString> codes;
  // 200 codes: CodeOf(0), CodeOf(19), up to CodeOf(3781).
  for (int i = 0; i < 200; ++i) codes.push_back(CodeOf(i * 19));
  for (auto _ : state) {
    ledger::LedgerMonths months(book.s().files, book.s().st);
    const auto tables = ledger::BuildGeneralLedgers(months, codes);
    common::RecordingCanvas canvas;
    canvas.beginDocument();
    for (size_t i = 0; i < tables.size(); ++i) {
      if (i > 0) canvas.newPage();
      ledger::PrintGeneralLedger(canvas, tables[i], Printed(codes[i]), kPrintHead);
    }
    canvas.newPage();
    canvas.endDocument();
    benchmark::DoNotOptimize(canvas.pageCount());
  }
}
BENCHMARK(BM_LedgerPrintAllGeneralYear)->Unit(benchmark::kMillisecond);

void BM_LedgerPrintEightThousandRows(benchmark::State& state) {
  ledger::LedgerTable t;
  double b = 0;
  // 8,000 debit rows of 10 in month 1, with days cycling 1..28. The running balance goes from 10
  // up to 80,000.
  for (int i = 0; i < 8000; ++i) {
    ledger::LedgerRow r;
    r.fileMonth = r.shownMonth = 1;
    r.day = 1 + i % 28;
    r.summary = QStringLiteral("收到工程款");
    r.debit = 10;
    b += 10;
    r.balance = b;
    t.rows.push_back(r);
  }
  for (auto _ : state) {
    common::RecordingCanvas canvas;
    canvas.beginDocument();
    ledger::PrintSubsidiaryLedger(canvas, t, Printed(CodeOf(1)), kPrintHead);
    canvas.newPage();
    canvas.endDocument();
    benchmark::DoNotOptimize(canvas.pageCount());
  }
}
BENCHMARK(BM_LedgerPrintEightThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace
