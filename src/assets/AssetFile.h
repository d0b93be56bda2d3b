#pragma once
// The asset month file GZC and its counters in gzfy.
//
// Record n of GZC holds asset n, category entry n and department entry n
// side by side. Each list owns its columns: the assets bytes 0 .. 193, the
// category table 194 .. 217 (number, name and the spare after it), the
// department table 218 .. 249. Every writer reads the whole record, changes
// only its own columns and writes it back. Each list's counter (count + 1)
// lives in the shared state and in gzfy record assetMonthIndex, and is
// written there at once whenever it changes.
//
//   std::vector<LoadedAsset> a = LoadAssets(files, st);       // live assets
//   std::vector<TableEntry> c = LoadTable(files, st, Table::Categories);
//   AddAsset(files, st, card);                 // appends, counter + 1
//   CompactAssets(files, st);                  // code order, deleted dropped
//   CarryForward(files, st);                   // the book moves one month on
//
// Crash safety:
// - an addition writes the record, then the counter: a stop between leaves a
//   record beyond the counter that nothing reads;
// - a table entry is added or deleted in three single writes, each leaving a
//   whole table: the entry past the last one (or entry and last entry
//   swapped), the counter, then the table in number order (a stop before
//   the last step leaves the table out of order until the next change);
// - the compaction builds the new file whole and puts it in place through
//   GZCB (RewriteImageThroughTemporary: a leftover GZCB is emptied first), then
//   writes the new counter. The new file keeps at least as many records as
//   the old counter names, so a stop between leaves the old, larger counter
//   over records whose asset columns past the live assets are blank: the
//   same assets (blank codes count as deleted assets, which every reader
//   skips), and a start finds no file shorter than its counter;
// - the carry-forward writes the next month's file and its month record,
//   syncs every file, and then writes gzfy record 1's current-month number:
//   that write is the single point at which the book moves on.

#include "store/Records.h"

#include <QString>
#include <vector>

namespace vz::store {
class RecordFiles;
struct SharedState;
}  // namespace vz::store

namespace vz::assets {

// The asset screens hold at most this many assets a month.
inline constexpr int kMaxAssets = 2800;
// Table entries carry the numbers 1 .. 99.
inline constexpr int kMaxTableNumber = 99;

enum class Table { Categories, Departments };

struct TableEntry {
    int number = 0;
    QString name;  // as read from its 20-byte field (trailing blanks kept)
};

struct LoadedAsset {
    int recordNumber = 0;
    store::AssetRecord rec;
};

// Records 1 .. assetNextRec - 1 whose trimmed code is not empty, in record order.
std::vector<LoadedAsset> LoadAssets(const store::RecordFiles& files, const store::SharedState& st);
// Entries 1 .. counter - 1 of a table.
std::vector<TableEntry> LoadTable(const store::RecordFiles& files, const store::SharedState& st, Table table);
int TableCount(const store::SharedState& st, Table table);

// The code rule: trimmed, cut to 12 bytes at a character boundary, trimmed again.
QString FitAssetCode(const QString& typed);

// Copies the columns the card writes (everything of the asset but the spare
// fields) from `card` into `rec`.
void SetCardColumns(store::AssetRecord& rec, const store::AssetRecord& card);

enum class AddResult { Added, Full };
// Appends the card as record assetNextRec; refused once kMaxAssets records
// are in use.
AddResult AddAsset(store::RecordFiles& files, store::SharedState& st, const store::AssetRecord& card);
void ChangeAsset(store::RecordFiles& files, int recordNumber, const store::AssetRecord& card);
// Blanks the asset's columns (spare fields and the tables stay).
void DeleteAsset(store::RecordFiles& files, int recordNumber);

// Adds an entry (number 1 .. 99, not in the table; name not empty) in number
// order and rewrites the table's columns of records 1 .. count.
void AddTableEntry(store::RecordFiles& files, store::SharedState& st, Table table, int number,
                   const QString& name);
// Removes entry `index` (1-based); the following entries move up one place.
void DeleteTableEntry(store::RecordFiles& files, store::SharedState& st, Table table, int index);

// Sorts the assets by code (UTF-16 order, a prefix first; stable) and drops
// the deleted ones, through the temporary GZCB; the tables stay in their
// records. assetNextRec becomes the live count + 1.
void CompactAssets(store::RecordFiles& files, store::SharedState& st);

// Carries the book forward: the next month's GZC is written as a new file
// with records 1 .. N - 1 (N the largest counter), its gzfy record is
// appended, and gzfy record 1 is pointed at it last; the shared state then
// moves to the new month and GZC is reopened on it.
void CarryForward(store::RecordFiles& files, store::SharedState& st);

}  // namespace vz::assets
