#pragma once
// What the inventory report window reads of a stock month, and the orders
// it lists it in. No widgets here.
//
//   auto lines = ReadMonthLines(files, 2010, 4, rec.documentNextRecord);
//   std::vector<int> byCode = LineCodeOrder(lines);   // record numbers
//   std::vector<int> byDate = LineDateOrder(lines, 4);
//
// Reading. The month in use is read from the files the book holds open
// (in memory, through store::FileImage by their paths: see DetailLists.h
// and ItemLedger.h); any other month is
// read by its path (MonthFilePath) without a file number, so the book never
// moves to another month: its file numbers, paths, counters and
// invYear/invMonth stay as they are, and nothing is created or deleted. A
// missing file reads as empty, a record beyond the end as a blank record,
// a counter of 0 (a purged month) as an empty month.
//
// Orders. The items' code order is the catalogue's own
// (StockBook::itemsInLinkOrder). Processing stores the item-code and date orders of the lines as
// links in CHD, the catalogue the code order of the items in CHM (in record
// p the record number of the p-th entry). Links that are not a permutation
// of 1 .. count (a 0, a number beyond the counter, a repeat) are not
// followed: the order is then derived from the records by the same rule
// (stable sorts: items and lines by code, lines by date and, within a date,
// by code), so that nothing is skipped or listed twice.

#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <QString>

#include <optional>
#include <vector>

namespace vz::inventory {

// The lines of another month, by its path; `documentNextRecord` as its lpfs
// record holds it (0: purged, no line).
std::vector<store::InventoryDocumentLine> ReadMonthLines(store::RecordFiles& files, int year, int month,
                                                         int documentNextRecord);
// The totals record of another month (record `itemNextRecord`, 0 taken as
// 1), by its path; a record never written reads as zeros.
store::InventoryItemRecord ReadMonthTotals(store::RecordFiles& files, int year, int month,
                                           int itemNextRecord);

// Whether `links` (1-based record numbers, one per record) is a permutation
// of 1 .. links.size().
bool IsPermutation(const std::vector<int>& links);

// Record numbers of the lines in item-code order (lines of one code in record
// order), from the links or derived.
std::vector<int> LineCodeOrder(const std::vector<store::InventoryDocumentLine>& lines);
// Record numbers of the lines in date order (month x 100 + day, month 0 the
// stock month; lines of one date in code order), from the links or derived.
std::vector<int> LineDateOrder(const std::vector<store::InventoryDocumentLine>& lines, int stockMonth);

// The group records 1 .. count of the open CHB (count may be 0).
std::vector<store::InventoryGroupRecord> ReadGroups(store::RecordFiles& files, int count);

}  // namespace vz::inventory
