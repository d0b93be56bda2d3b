#include "store/BookFiles.h"

#include "store/Paths.h"
#include "store/RecordCodec.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "store/StoreError.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include <span>
#include <vector>

namespace vz::store {

namespace {

// A month record by number; a number no month table can hold reads as the
// empty record.
template <class R>
R ReadMonthRecord(const RecordFiles& files, FileNo file, int recNo) {
  if (recNo < 1 || recNo > kMaxRecordNumber) return R{};
  return files.read<R>(file, recNo);
}

// A book's month file: its number, the stem of its name and where the shared
// state keeps its path.
// The counters of the month record that say how many records a month file
// holds (none for the files whose counters live in their own record 1).
using Counter = int SharedState::*;

struct MonthFile {
  FileNo file;
  const char* stem;
  QString SharedState::*path;
  Counter counters[3] = {};
};

// The counters of a month record as stored (before a 0 is read as 1), in the
// order of the book's MonthFile counters, and where they are stored.
struct StoredCounters {
  FileNo table;
  int recNo;
  std::vector<int> values;  // the counters of every file of the book, in order
};

constexpr MonthFile kLedgerFiles[] = {
    {FileAccounts, StemAccounts, &SharedState::accountFilePath, {&SharedState::accountNextRec}},
    {FileVouchers, StemVouchers, &SharedState::voucherFilePath, {&SharedState::voucherLineNextRec}},
    {FileStatementRows, StemStatementRows, &SharedState::statementFilePath},
    {FileManagement, StemManagement, &SharedState::mgmtFilePath},
};
// GZC holds asset n beside category n and department n.
constexpr MonthFile kAssetFiles[] = {
    {FileAssets, StemAssets, &SharedState::assetFilePath,
     {&SharedState::assetNextRec, &SharedState::assetCategoryNextRec, &SharedState::assetDeptNextRec}}};
constexpr MonthFile kInventoryFiles[] = {
    {FileInventoryItems, StemInventoryItems, &SharedState::invItemFilePath, {&SharedState::invItemNextRec}},
    {FileInventoryDocuments, StemInventoryDocuments, &SharedState::invDocFilePath,
     {&SharedState::invDocLineNextRec}},
    {FileInventoryGroups, StemInventoryGroups, &SharedState::invGroupFilePath},
};
constexpr MonthFile kPayrollFiles[] = {
    {FilePayroll, StemPayroll, &SharedState::payFilePath, {&SharedState::payEntryNextRec}}};

// No stored counter of the month record may be negative: a list cannot hold
// fewer than no entries, and reading one as empty would hide the file.
void CheckStoredCounters(const RecordFiles& files, const StoredCounters& stored) {
  for (int v : stored.values)
    if (v < 0)
      throw StoreError("damaged", files.path(stored.table), 0,
                       QStringLiteral("第 %1 条月份记录的记录数 %2 不可能").arg(stored.recNo).arg(v));
}

// A month file that its counters say holds records must be there, and hold
// them all: a missing or cut file is damage, never a new empty month. So is
// a folder in its place, and a missing or empty statement-row file beside
// accounts. At the start-up a change of the file's count that a stop
// interrupted is completed or undone first (FinishStagedFile), by the
// counter as it stands.
void CheckMonthFile(const SharedState& st, RecordFiles& files, const MonthFile& f, MonthCheck check) {
  int next = 1;
  for (Counter c : f.counters)
    if (c) next = std::max(next, st.*c);
  const QString& path = st.*f.path;
  if (files.folderExists(path)) throw StoreError("damaged", path, 0, FolderInPlaceOfFile());
  if (check == MonthCheck::StartUp && f.counters[0])
    FinishStagedFile(files, path, RecordLengthOf(f.file), next);
  if (f.file == FileStatementRows && st.accountNextRec > 1 && files.fileSize(path) <= 0)
    throw StoreError("damaged", path, 0, QStringLiteral("文件不存在或为空，而本月账户文件存有账户"));
  if (next <= 1) return;
  const long long needed = static_cast<long long>(next - 1) * RecordLengthOf(f.file);
  const long long size = files.fileSize(path);
  if (size < 0)
    throw StoreError("damaged", path, 0, QStringLiteral("文件不存在，而记录数为 %1").arg(next - 1));
  if (size < needed)
    throw StoreError("damaged", path, 0,
                     QStringLiteral("文件只有 %1 字节，而记录数为 %2").arg(size).arg(next - 1));
}

// Names every month file of the book in the shared state first, so that all
// the paths speak of the same month even when an open fails, then opens each
// under its number (after the checks).
void OpenMonthFiles(SharedState& st, RecordFiles& files, int year, int month,
                    std::span<const MonthFile> book, MonthCheck check,
                    const StoredCounters& stored) {
  for (const MonthFile& f : book) st.*f.path = MonthFilePath(f.stem, year, month);
  if (check != MonthCheck::None) {
    CheckStoredCounters(files, stored);
    for (const MonthFile& f : book) CheckMonthFile(st, files, f, check);
  }
  for (const MonthFile& f : book) files.open(f.file, st.*f.path, RecordLengthOf(f.file));
}

// The ledger's four month files, and HG record 1's counters.
void OpenLedgerMonth(SharedState& st, RecordFiles& files, MonthCheck check, const StoredCounters& stored) {
  OpenMonthFiles(st, files, st.acctYear, st.acctMonth, kLedgerFiles, check, stored);
  const auto hg1 = files.read<ManagementRecord>(FileManagement, 1);
  st.mgmtItemNextRec = CounterOrOne(hg1.itemNextRecord);
  st.mgmtUnitNextRec = CounterOrOne(hg1.unitNextRecord);
}

// Zeroes the named Integer fields of record 1 in a file's bytes where they
// hold 0 or 1 (an empty list).
template <class R>
void ClearEmptyCounters(std::vector<char>& bytes, std::initializer_list<const char*> names) {
  for (const FieldInfo& f : RecordLayout<R>())
    for (const char* n : names) {
      if (std::strcmp(f.name, n) != 0 || f.offset + 2 > static_cast<int>(bytes.size())) continue;
      char* p = bytes.data() + f.offset;
      const int v = static_cast<int16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
      if (v == 0 || v == 1) p[0] = p[1] = 0;
    }
}

// At start-up, a month record of the month in use must name a real month.
void CheckMonthRecord(const RecordFiles& files, FileNo table, int recNo, int year, int month,
                      MonthCheck check) {
  if (check == MonthCheck::None || PossibleMonth(year, month)) return;
  throw StoreError("damaged", files.path(table), 0,
                   QStringLiteral("第 %1 条月份记录的年月 %2.%3 不可能").arg(recNo).arg(year).arg(month));
}

void CloseMonthFiles(RecordFiles& files, std::span<const MonthFile> book) {
  for (const MonthFile& f : book) files.close(f.file);
}

}  // namespace

QString FolderInPlaceOfFile() { return QStringLiteral("这是一个文件夹，不是文件"); }

bool PossibleMonth(int year, int month) {
  return month >= 1 && month <= 12 && year >= 1900 && year <= 9999;
}

void OpenLedgerFiles(SharedState& st, RecordFiles& files, MonthCheck check) {
  const auto month = ReadMonthRecord<SystemRecord>(files, FileSystemRecords, st.acctMonthIndex);
  CheckMonthRecord(files, FileSystemRecords, st.acctMonthIndex, month.periodYear, month.periodMonth, check);
  st.acctYear = month.periodYear;
  st.acctMonth = month.periodMonth;
  st.accountNextRec = CounterOrOne(month.accountNextRecord);
  st.voucherLineNextRec = CounterOrOne(month.voucherNextRecord);
  OpenLedgerMonth(st, files, check,
                  {FileSystemRecords, st.acctMonthIndex, {month.accountNextRecord, month.voucherNextRecord}});
}

void OpenLedgerMonthFiles(SharedState& st, RecordFiles& files, MonthCheck check) {
  OpenLedgerMonth(st, files, check,
                  {FileSystemRecords, st.acctMonthIndex, {st.accountNextRec, st.voucherLineNextRec}});
}


void CloseLedgerFiles(RecordFiles& files) { CloseMonthFiles(files, kLedgerFiles); }

void OpenAssetFiles(SharedState& st, RecordFiles& files, MonthCheck check) {
  const auto month = ReadMonthRecord<AssetMonthRecord>(files, FileAssetMonths, st.assetMonthIndex);
  CheckMonthRecord(files, FileAssetMonths, st.assetMonthIndex, month.periodYear, month.periodMonth, check);
  st.assetYear = month.periodYear;
  st.assetMonth = month.periodMonth;
  st.assetNextRec = CounterOrOne(month.assetNextRecord);
  st.assetCategoryNextRec = CounterOrOne(month.categoryNextRecord);
  st.assetDeptNextRec = CounterOrOne(month.departmentNextRecord);
  OpenMonthFiles(st, files, st.assetYear, st.assetMonth, kAssetFiles, check,
                 {FileAssetMonths, st.assetMonthIndex,
                  {month.assetNextRecord, month.categoryNextRecord, month.departmentNextRecord}});
}

void CloseAssetFiles(RecordFiles& files) { CloseMonthFiles(files, kAssetFiles); }

void OpenInventoryFiles(SharedState& st, RecordFiles& files, MonthCheck check) {
  const auto month =
      ReadMonthRecord<InventoryMonthRecord>(files, FileInventoryMonths, st.invMonthIndex);
  CheckMonthRecord(files, FileInventoryMonths, st.invMonthIndex, month.periodYear, month.periodMonth, check);
  st.invYear = month.periodYear;
  st.invMonth = month.periodMonth;
  st.invItemNextRec = CounterOrOne(month.itemNextRecord);
  st.invDocLineNextRec = CounterOrOne(month.documentNextRecord);
  OpenMonthFiles(st, files, st.invYear, st.invMonth, kInventoryFiles, check,
                 {FileInventoryMonths, st.invMonthIndex, {month.itemNextRecord, month.documentNextRecord}});
  const auto chb1 = files.read<InventoryGroupRecord>(FileInventoryGroups, 1);
  st.invCategoryNextRec = CounterOrOne(chb1.categoryNextRecord);
  st.invIssueDeptNextRec = CounterOrOne(chb1.issueDeptNextRecord);
  st.invSalesDeptNextRec = CounterOrOne(chb1.salesDeptNextRecord);
}

void CloseInventoryFiles(RecordFiles& files) { CloseMonthFiles(files, kInventoryFiles); }

void OpenPayrollFiles(SharedState& st, RecordFiles& files, MonthCheck check) {
  const auto month = ReadMonthRecord<PayrollMonthRecord>(files, FilePayrollMonths, st.payMonthIndex);
  CheckMonthRecord(files, FilePayrollMonths, st.payMonthIndex, month.periodYear, month.periodMonth, check);
  st.payYear = month.periodYear;
  st.payMonth = month.periodMonth;
  st.payEntryNextRec = CounterOrOne(month.entryNextRecord);
  OpenMonthFiles(st, files, st.payYear, st.payMonth, kPayrollFiles, check,
                 {FilePayrollMonths, st.payMonthIndex, {month.entryNextRecord}});
}

void ClosePayrollFiles(RecordFiles& files) { CloseMonthFiles(files, kPayrollFiles); }

bool DeleteEmptyMonthFile(RecordFiles& files, const QString& path) {
  if (files.folderExists(path)) return false;
  if (files.fileSize(path) < 0) return true;
  RecordFiles probe(files.layer());
  probe.open(FileTemp, path, 1);
  const HeldBytes& held = probe.image(FileTemp);
  std::vector<char> bytes(held.begin(), held.end());
  probe.close(FileTemp);
  // HG and CHB keep their own counters in record 1: a counter that says its
  // list is empty holds nothing of the user's.
  const QString name = path.section(QLatin1Char('/'), -1);
  if (name.startsWith(QLatin1String(StemManagement)))
    ClearEmptyCounters<ManagementRecord>(bytes, {"unitNextRecord", "itemNextRecord"});
  else if (name.startsWith(QLatin1String(StemInventoryGroups)))
    ClearEmptyCounters<InventoryGroupRecord>(
        bytes, {"categoryNextRecord", "issueDeptNextRecord", "salesDeptNextRecord"});
  const bool empty = std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; });
  if (empty) files.deleteFile(path);
  return empty;
}

}  // namespace vz::store
