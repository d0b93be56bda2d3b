/*
 * Keeps the payroll book's records and its month table consistent when a change spans several
 * records. Each save first marks the calculation pending and syncs it. It then rewrites the
 * affected payroll records from an in-memory copy in one writeRange and syncs. Only after that
 * does StoreCounter update the month's entry counter. EntryCount reads that counter and, when the
 * records show a change the counter missed, completes it first, which is why CalculateAndSave and
 * CarryForward begin with it.
 */
#include "payroll/PayrollFile.h"

#include "payroll/Calculation.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"

#include <algorithm>

namespace vz::payroll {

using store::FilePayroll;
using store::FilePayrollMonths;
using store::PayrollMonthRecord;
using store::PayrollRecord;

namespace {

// Month records are numbered from 1; an index of 0 or beyond kMaxRecordNumber addresses no record,
// so the counter then lives only in memory.
bool MonthIndexUsable(int index) { return index >= 1 && index <= store::kMaxRecordNumber; }

// The in-memory counter is always set, even when the month index is unusable and nothing reaches
// the file.
void StoreCounter(store::RecordFiles& files, store::SharedState& st, int nextRec) {
  st.payEntryNextRec = nextRec;
  if (!MonthIndexUsable(st.payMonthIndex)) return;
  auto m = files.read<PayrollMonthRecord>(FilePayrollMonths, st.payMonthIndex);
  m.entryNextRecord = static_cast<int16_t>(nextRec);
  files.write(FilePayrollMonths, st.payMonthIndex, m);
  files.syncAll();
}

// A code of only spaces counts as blank, as do the codes SaveOrganisation empties.
bool BlankCode(const PayrollRecord& r) { return r.entryCode.trimmed().isEmpty(); }

}  // namespace

QString CounterProblem(const store::SharedState& st) {
  // The counter is one past the last entry: 1 means no entries, kMaxEntries + 1 a full book.
  if (st.payEntryNextRec < 1 || st.payEntryNextRec > kMaxEntries + 1)
    return QStringLiteral("   工资表记录数不正确，不能打开。");
  return {};
}

int EntryCount(store::RecordFiles& files, store::SharedState& st) {
  if (!CounterProblem(st).isEmpty()) return 0;
  const int c = st.payEntryNextRec;
  const int n = c - 1;
  // A past month on view is never written: its counter stands as stored.
  if (st.payViewingPast == -1) return n;
  auto rec = [&](int r) { return files.read<PayrollRecord>(FilePayroll, r); };
  // The records GX really holds: one beyond its end reads blank, which says
  // nothing of a deletion.
  const long long held =
      static_cast<long long>(files.image(FilePayroll).size()) / PayrollRecord::kLength;
  // An addition written to GX before its counter: one more entry at record c,
  // all codes ascending, nothing after it.
  if (c <= kMaxEntries && !BlankCode(rec(c)) && BlankCode(rec(c + 1))) {
    // Example: counter 4, codes 01..04 in records 1..4 and record 5 blank; the codes ascend
    // strictly, so the counter becomes 5 and 4 entries are returned.
    bool ascending = true;
    QString previous;
    for (int r = 1; r <= c && ascending; ++r) {
      const QString code = rec(r).entryCode.trimmed();
      // Codes compare as strings; a blank, equal or lower code stops the scan and leaves the
      // counter as stored.
      ascending = !code.isEmpty() && (r == 1 || previous < code);
      previous = code;
    }
    if (ascending) {
      StoreCounter(files, st, c + 1);
      return c;
    }
  }
  // A deletion written before its counter: the freed records at the end
  // hold blank codes.
  if (n >= 1 && n <= held && BlankCode(rec(n))) {
    // live counts the leading non-blank records. Example: counter 6, codes in records 1..3,
    // records 4..5 blank: live is 3, the counter becomes 4 and 3 is returned.
    int live = 0;
    while (live < n && !BlankCode(rec(live + 1))) ++live;
    bool suffix = true;
    // A code after a blank record means the blanks are not one run at the end, so nothing is
    // changed.
    for (int r = live + 1; r <= n && suffix; ++r) suffix = BlankCode(rec(r));
    if (suffix) {
      StoreCounter(files, st, live + 1);
      return live;
    }
  }
  return n;
}

std::vector<PayrollRecord> ReadRecords(const store::RecordFiles& files, int count) {
  // A negative count gives an empty vector, and the loop does not run.
  std::vector<PayrollRecord> out(std::max(count, 0));
  for (int r = 1; r <= count; ++r) files.read(FilePayroll, r, out[r - 1]);
  return out;
}

ItemTable ReadItemTable(const store::RecordFiles& files) {
  return LoadItemTable(ReadRecords(files, kItemRows));
}

void WritePendingFlag(store::RecordFiles& files, store::SharedState& st, int value) {
  auto m = files.read<PayrollMonthRecord>(FilePayrollMonths, 2);
  m.controlValue = static_cast<int16_t>(value);
  files.write(FilePayrollMonths, 2, m);
  st.payCalcPending = value;
}

void SaveOrganisation(store::RecordFiles& files, store::SharedState& st,
                      const std::vector<Person>& entries) {
  // A counter of 0 or below counts as no old entries.
  const int oldCount = std::max(st.payEntryNextRec - 1, 0);
  const int newCount = static_cast<int>(entries.size());
  WritePendingFlag(files, st, -1);
  files.syncAll();
  // Reading the larger count reaches every record a shrink frees. Example: 5 entries cut to 3
  // reads records 1..5 and blanks records 4 and 5.
  std::vector<PayrollRecord> recs = ReadRecords(files, std::max(oldCount, newCount));
  for (int i = 0; i < newCount; ++i) PutPerson(entries[i], recs[i]);
  for (size_t i = newCount; i < recs.size(); ++i) {
    recs[i].entryCode = QStringLiteral("");
    recs[i].entryName = QStringLiteral("");
    ClearPersonalPart(recs[i]);
  }
  if (!recs.empty()) files.writeRange(FilePayroll, 1, recs);
  files.syncAll();
  // The counter comes last, after GX is synced.
  StoreCounter(files, st, newCount + 1);
}

void SaveItemTable(store::RecordFiles& files, store::SharedState& st, const ItemTable& t) {
  WritePendingFlag(files, st, -1);
  files.syncAll();
  std::vector<PayrollRecord> recs = ReadRecords(files, kItemRows);
  StoreItemTable(t, recs);
  files.writeRange(FilePayroll, 1, recs);
  files.syncAll();
}

void SavePersons(store::RecordFiles& files, store::SharedState& st,
                 const std::vector<Person>& persons, const std::vector<int>& recordNumbers) {
  WritePendingFlag(files, st, -1);
  files.syncAll();
  int last = 0;
  // With no record number of 1 or more, the save ends here with the pending flag still set.
  for (int r : recordNumbers) last = std::max(last, r);
  if (last == 0) return;
  std::vector<PayrollRecord> recs = ReadRecords(files, last);
  // Only as many persons as both vectors hold are written; record numbers below 1 are skipped.
  for (size_t k = 0; k < persons.size() && k < recordNumbers.size(); ++k)
    if (recordNumbers[k] >= 1) PutPerson(persons[k], recs[recordNumbers[k] - 1]);
  files.writeRange(FilePayroll, 1, recs);
  files.syncAll();
}

void CalculateAndSave(store::RecordFiles& files, store::SharedState& st) {
  const int n = EntryCount(files, st);
  const ItemTable items = ReadItemTable(files);
  std::vector<PayrollRecord> recs = ReadRecords(files, n);
  Calculate(items, recs);
  if (!recs.empty()) files.writeRange(FilePayroll, 1, recs);
  files.syncAll();
  // The flag is cleared only after the calculated records are synced.
  WritePendingFlag(files, st, 0);
  files.syncAll();
}

void CarryForward(store::RecordFiles& files, store::SharedState& st) {
  const int n = EntryCount(files, st);
  // Example: month 12 of year Y moves to month 1 of Y+1; month 5 moves to month 6 of the same
  // year.
  const bool december = st.payMonth == 12;
  const int year = december ? st.payYear + 1 : st.payYear;
  const int month = december ? 1 : st.payMonth + 1;
  const int index = st.payMonthIndex + 1;

  // At least kItemRows records are read, so the item rows carry over even with fewer entries.
  const std::vector<PayrollRecord> old = ReadRecords(files, std::max(n, kItemRows));
  // Fresh records start default; only item label, value, flag and person fields are copied in.
  std::vector<PayrollRecord> fresh(old.size());
  for (size_t r = 0; r < fresh.size(); ++r) {
    if (r < static_cast<size_t>(kItemRows)) {
      fresh[r].itemLabel = old[r].itemLabel;
      fresh[r].itemValue = old[r].itemValue;
      fresh[r].itemFlag = old[r].itemFlag;
    }
    if (r < static_cast<size_t>(n)) {
      Person p = PersonFromRecord(old[r]);
      if (december && p.age < INT16_MAX) ++p.age;
      PutPerson(p, fresh[r]);
    }
  }
  // Next month's file, complete, beside the month in use (a file left by an
  // interrupted run is emptied first, never merged into).
  const QString path = store::MonthFilePath(store::StemPayroll, year, month);
  files.openEmpty(store::FileTemp, path, PayrollRecord::kLength);
  files.writeRange(store::FileTemp, 1, fresh);
  files.close(store::FileTemp);
  files.syncAll();

  auto m = files.read<PayrollMonthRecord>(FilePayrollMonths, index);
  m.periodYear = static_cast<int16_t>(year);
  m.periodMonth = static_cast<int16_t>(month);
  // Every current entry is carried, so the new month's counter is n + 1.
  m.entryNextRecord = static_cast<int16_t>(n + 1);
  files.write(FilePayrollMonths, index, m);
  files.syncAll();

  // The single write at which the book moves on.
  auto first = files.read<PayrollMonthRecord>(FilePayrollMonths, 1);
  first.controlValue = static_cast<int16_t>(index);
  files.write(FilePayrollMonths, 1, first);
  files.syncAll();

  store::ClosePayrollFiles(files);
  // The indexes are set between closing and reopening, so OpenPayrollFiles sees the new month.
  st.payMonthIndex = st.payLatestMonthIndex = index;
  store::OpenPayrollFiles(st, files);
}

}  // namespace vz::payroll
