#include "assets/AssetFile.h"

#include "common/Amounts.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordCodec.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"
#include "store/TextToWrite.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vz::assets {

using store::AssetMonthRecord;
using store::AssetRecord;
using store::FileAssetMonths;
using store::FileAssets;
using store::RecordFiles;
using store::SharedState;

namespace {

constexpr int kLength = AssetRecord::kLength;
// Byte columns of the three lists.
constexpr int kAssetColumnsEnd = 194;       // assets: 0 .. 193
constexpr int kDepartmentColumnsBegin = 218;  // categories: 194 .. 217; departments: 218 .. 249

struct Columns {
    int begin, end;
};
Columns ColumnsOf(Table table) {
    return table == Table::Categories ? Columns{kAssetColumnsEnd, kDepartmentColumnsBegin}
                                      : Columns{kDepartmentColumnsBegin, kLength};
}

using Raw = std::array<char, kLength>;

Raw ReadRaw(const RecordFiles& files, int recNo) {
    Raw raw;
    files.readRaw(FileAssets, recNo, raw.data(), kLength, 1);
    return raw;
}

// Puts bytes [begin, end) of `rec`'s encoding into `raw`.
void PutColumns(Raw& raw, const AssetRecord& rec, int begin, int end) {
    Raw encoded;
    store::EncodeRecord(rec, encoded.data());
    std::memcpy(raw.data() + begin, encoded.data() + begin, static_cast<size_t>(end - begin));
}

int& CounterOf(SharedState& st, Table table) {
    return table == Table::Categories ? st.assetCategoryNextRec : st.assetDeptNextRec;
}
int CounterOf(const SharedState& st, Table table) {
    return table == Table::Categories ? st.assetCategoryNextRec : st.assetDeptNextRec;
}

// Rewrites one counter field of the open month's gzfy record.
void WriteMonthCounter(RecordFiles& files, const SharedState& st, int16_t AssetMonthRecord::*field, int value) {
    AssetMonthRecord rec = files.read<AssetMonthRecord>(FileAssetMonths, st.assetMonthIndex);
    rec.*field = static_cast<int16_t>(value);
    files.write(FileAssetMonths, st.assetMonthIndex, rec);
}

}  // namespace

std::vector<LoadedAsset> LoadAssets(const RecordFiles& files, const SharedState& st) {
    std::vector<LoadedAsset> out;
    const int last = std::min(st.assetNextRec - 1, store::kMaxRecordNumber);
    out.reserve(static_cast<size_t>(std::max(last, 0)));
    AssetRecord rec;
    for (int p = 1; p <= last; ++p) {
        files.read(FileAssets, p, rec);
        if (rec.assetCode.trimmed().isEmpty()) continue;
        out.push_back({p, rec});
    }
    return out;
}

int TableCount(const SharedState& st, Table table) {
    return std::clamp(CounterOf(st, table) - 1, 0, store::kMaxRecordNumber);
}

std::vector<TableEntry> LoadTable(const RecordFiles& files, const SharedState& st, Table table) {
    const int n = TableCount(st, table);
    std::vector<TableEntry> out;
    out.reserve(static_cast<size_t>(n));
    AssetRecord rec;
    for (int i = 1; i <= n; ++i) {
        files.read(FileAssets, i, rec);
        if (table == Table::Categories) out.push_back({rec.categoryEntryNumber, rec.categoryEntryName});
        else out.push_back({rec.departmentEntryNumber, rec.departmentEntryName});
    }
    return out;
}

QString FitAssetCode(const QString& typed) { return common::FitByteWidth(typed.trimmed(), 12).trimmed(); }

void SetCardColumns(AssetRecord& rec, const AssetRecord& card) {
    rec.assetCode = card.assetCode;
    rec.assetName = card.assetName;
    rec.model = card.model;
    rec.categoryNumber = card.categoryNumber;
    rec.unit = card.unit;
    rec.quantity = card.quantity;
    rec.purchaseDate = card.purchaseDate;
    rec.startDate = card.startDate;
    rec.originalValue = card.originalValue;
    rec.depreciationMethod = card.depreciationMethod;
    rec.usefulLifeYears = card.usefulLifeYears;
    rec.residualRate = card.residualRate;
    rec.departmentNumber = card.departmentNumber;
    rec.usageStatus = card.usageStatus;
    rec.notes = card.notes;
}

namespace {

// Writes the card's columns into record recNo in one call; every other byte
// stays, but for spareText1, which a deletion blanks too.
void WriteCard(RecordFiles& files, int recNo, const AssetRecord& card, bool blankSpareText = false) {
    Raw raw = ReadRaw(files, recNo);
    AssetRecord rec = store::DecodeRecord<AssetRecord>(raw.data());
    SetCardColumns(rec, card);
    // A text never set is written as blanks, not as zero bytes.
    for (QString* t : {&rec.assetCode, &rec.assetName, &rec.model, &rec.unit, &rec.notes})
        *t = store::TextToWrite(*t);
    const Raw before = raw;
    PutColumns(raw, rec, 0, kAssetColumnsEnd);
    // spareText1 (38, 20), spareDouble and spareInt1 (184, 10) keep their bytes.
    if (blankSpareText) std::memset(raw.data() + 38, ' ', 20);
    else std::memcpy(raw.data() + 38, before.data() + 38, 20);
    std::memcpy(raw.data() + 184, before.data() + 184, 10);
    files.writeRaw(FileAssets, recNo, raw.data(), kLength, 1);
}

}  // namespace

AddResult AddAsset(RecordFiles& files, SharedState& st, const AssetRecord& card) {
    if (st.assetNextRec - 1 >= kMaxAssets) return AddResult::Full;
    WriteCard(files, st.assetNextRec, card);
    ++st.assetNextRec;
    WriteMonthCounter(files, st, &AssetMonthRecord::assetNextRecord, st.assetNextRec);
    return AddResult::Added;
}

void ChangeAsset(RecordFiles& files, int recordNumber, const AssetRecord& card) { WriteCard(files, recordNumber, card); }

void DeleteAsset(RecordFiles& files, int recordNumber) { WriteCard(files, recordNumber, AssetRecord{}, true); }

namespace {

void WriteTableCounter(RecordFiles& files, SharedState& st, Table table, int count) {
    int& counter = CounterOf(st, table);
    counter = count + 1;
    WriteMonthCounter(files, st,
                      table == Table::Categories ? &AssetMonthRecord::categoryNextRecord
                                                 : &AssetMonthRecord::departmentNextRecord,
                      counter);
}

// Number order (a stop between the steps below can leave a table out of it).
void SortByNumber(std::vector<TableEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TableEntry& a, const TableEntry& b) { return a.number < b.number; });
}

// Writes entries as the table's records first, first + 1, ... in one call.
void WriteTableAt(RecordFiles& files, Table table, int first, const std::vector<TableEntry>& entries) {
    if (entries.empty()) return;
    const Columns cols = ColumnsOf(table);
    const int n = static_cast<int>(entries.size());
    std::vector<char> image(static_cast<size_t>(n) * kLength);
    files.readRaw(FileAssets, first, image.data(), kLength, n);
    for (int i = 0; i < n; ++i) {
        char* raw = image.data() + static_cast<size_t>(i) * kLength;
        AssetRecord rec = store::DecodeRecord<AssetRecord>(raw);
        if (table == Table::Categories) {
            rec.categoryEntryNumber = static_cast<int16_t>(entries[static_cast<size_t>(i)].number);
            rec.categoryEntryName = store::TextToWrite(entries[static_cast<size_t>(i)].name);
        } else {
            rec.departmentEntryNumber = static_cast<int16_t>(entries[static_cast<size_t>(i)].number);
            rec.departmentEntryName = store::TextToWrite(entries[static_cast<size_t>(i)].name);
        }
        Raw encoded;
        store::EncodeRecord(rec, encoded.data());
        // Only the number and the name: the spare fields among the table's
        // columns stay byte for byte.
        const int numberAt = cols.begin, nameEnd = cols.begin + 22;
        std::memcpy(raw + numberAt, encoded.data() + numberAt, static_cast<size_t>(nameEnd - numberAt));
    }
    files.writeRaw(FileAssets, first, image.data(), kLength, n);
}

}  // namespace

// Three steps, each one system call, each leaving a whole table behind: the
// new entry past the last one (nothing reads it yet); the counter, from
// which on the entry counts, at the table's end; the table in number order.
void AddTableEntry(RecordFiles& files, SharedState& st, Table table, int number, const QString& name) {
    std::vector<TableEntry> entries = LoadTable(files, st, table);
    const int count = static_cast<int>(entries.size());
    const TableEntry added{number, name};
    WriteTableAt(files, table, count + 1, {added});
    files.sync(FileAssets);
    WriteTableCounter(files, st, table, count + 1);
    files.sync(FileAssetMonths);
    entries.push_back(added);
    SortByNumber(entries);
    WriteTableAt(files, table, 1, entries);
}

// The same for a deletion: entry `index` and the last entry change places
// (one write of the span between them: the same entries); the counter drops
// the last record; the remaining entries in number order.
void DeleteTableEntry(RecordFiles& files, SharedState& st, Table table, int index) {
    std::vector<TableEntry> entries = LoadTable(files, st, table);
    const int count = static_cast<int>(entries.size());
    if (index < 1 || index > count) return;
    if (index < count) {
        std::vector<TableEntry> span(entries.begin() + (index - 1), entries.end());
        std::swap(span.front(), span.back());
        WriteTableAt(files, table, index, span);
        files.sync(FileAssets);
    }
    WriteTableCounter(files, st, table, count - 1);
    files.sync(FileAssetMonths);
    entries.erase(entries.begin() + (index - 1));
    SortByNumber(entries);
    WriteTableAt(files, table, 1, entries);
}

void CompactAssets(RecordFiles& files, SharedState& st) {
    const int n = std::clamp(st.assetNextRec - 1, 0, store::kMaxRecordNumber);
    struct Work {
        QString code;
        int record;
    };
    std::vector<Work> work;
    work.reserve(static_cast<size_t>(n));
    AssetRecord rec;
    for (int r = 1; r <= n; ++r) {
        files.read(FileAssets, r, rec);
        QString code = rec.assetCode.trimmed();
        if (!code.isEmpty()) work.push_back({std::move(code), r});
    }
    // QString's < compares UTF-16 code units; a prefix comes first.
    std::stable_sort(work.begin(), work.end(), [](const Work& a, const Work& b) { return a.code < b.code; });

    const int live = static_cast<int>(work.size());
    // The new file is never shorter than the old counter says: until the new
    // counter is written, the old one must still find its records.
    const int records =
        std::max({live, n, TableCount(st, Table::Categories), TableCount(st, Table::Departments)});
    std::vector<char> image(static_cast<size_t>(records) * kLength, 0);
    for (int r = 1; r <= records; ++r) {
        char* out = image.data() + static_cast<size_t>(r - 1) * kLength;
        files.readRaw(FileAssets, r, out, kLength, 1);  // the table columns of record r
        if (r <= live) {
            Raw from = ReadRaw(files, work[static_cast<size_t>(r - 1)].record);
            std::memcpy(out, from.data(), kAssetColumnsEnd);
        } else {
            AssetRecord empty;  // blank texts, zero numbers
            empty.assetCode = empty.assetName = empty.spareText1 = empty.model = empty.unit = empty.notes =
                QStringLiteral("");
            Raw e;
            store::EncodeRecord(empty, e.data());
            std::memcpy(out, e.data(), kAssetColumnsEnd);
        }
    }
    const QString temp = store::MonthFilePath(store::StemAssetsTemp, st.assetYear, st.assetMonth);
    store::RewriteImageThroughTemporary(files, FileAssets, temp, image, kLength);
    st.assetNextRec = live + 1;
    WriteMonthCounter(files, st, &AssetMonthRecord::assetNextRecord, st.assetNextRec);
}

void CarryForward(RecordFiles& files, SharedState& st) {
    int year = st.assetYear, month = st.assetMonth + 1;
    if (st.assetMonth >= 12) {
        month = 1;
        ++year;
    }
    const QString next = store::MonthFilePath(store::StemAssets, year, month);
    const int n = std::clamp(std::max({st.assetNextRec, st.assetCategoryNextRec, st.assetDeptNextRec}) - 1, 0,
                             store::kMaxRecordNumber);
    const int newIndex = st.assetMonthIndex + 1;
    if (newIndex > store::kMaxRecordNumber)
        throw store::StoreError("write", store::DataPath(store::AssetMonthsFileName), 0, "the month table is full");

    // 1. The next month's file, new (a leftover of an interrupted run is emptied).
    files.openEmpty(store::FileTemp, next, kLength);
    if (n > 0) {
        std::vector<char> image(static_cast<size_t>(n) * kLength);
        files.readRaw(FileAssets, 1, image.data(), kLength, n);
        files.writeRaw(store::FileTemp, 1, image.data(), kLength, n);
    }
    files.close(store::FileTemp);

    // 2. Its month record, appended to gzfy; then everything to disk.
    AssetMonthRecord rec = files.read<AssetMonthRecord>(FileAssetMonths, newIndex);
    rec.periodYear = static_cast<int16_t>(year);
    rec.periodMonth = static_cast<int16_t>(month);
    rec.categoryNextRecord = static_cast<int16_t>(st.assetCategoryNextRec);
    rec.departmentNextRecord = static_cast<int16_t>(st.assetDeptNextRec);
    rec.assetNextRecord = static_cast<int16_t>(st.assetNextRec);
    files.write(FileAssetMonths, newIndex, rec);
    files.syncAll();

    // 3. The commit point: record 1 names the new month.
    AssetMonthRecord first = files.read<AssetMonthRecord>(FileAssetMonths, 1);
    first.currentMonthRecord = static_cast<int16_t>(newIndex);
    files.write(FileAssetMonths, 1, first);
    files.sync(FileAssetMonths);

    // 4. The book works in the new month.
    store::CloseAssetFiles(files);
    st.assetMonthIndex = st.assetLatestMonthIndex = newIndex;
    store::OpenAssetFiles(st, files);
}

}  // namespace vz::assets
