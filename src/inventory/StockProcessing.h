#pragma once
// The processing run on the files of the month in use, and the month-end
// carry-forward, each with one commit point.
//
// Processing: CHM (items, links, totals record), CHD (costs, differences,
// orders; compacted through BHD when a duplicate stocktake or count line
// was blanked) and CHB (the category and department sums) are written and
// synced; lpfs record 2's processing-due flag is cleared last. A stop
// anywhere before leaves processing due and the files as before or with
// figures a new run recomputes.
//
// Month-end: the closing month is processed and written; the next month's
// CHM and CHB are built in memory (closing figures as opening, year-to-date
// sums, the new month processed) and written as new files (emptied first),
// with the next lpfs record; all of them are synced together. Then lpfs
// records 1 and 2 go out in one write: record 1's current-month number (the
// single point at which the book moves on) and record 2's processing-due
// flag cleared. Only then are the closing month's empty files deleted and
// the files reopened.

#include "inventory/Processing.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"

namespace vz::inventory {

// The CHB slots of a run: records 1 .. limit - 1 with limit the largest of
// invCategoryNextRec + 1, invIssueDeptNextRec and invSalesDeptNextRec.
GroupSlots LoadGroupSlots(const store::RecordFiles& files, const store::SharedState& st);
// The month in use as processing reads it.
MonthData ReadMonth(const store::RecordFiles& files, const store::SharedState& st);

// Processes the month in use and writes it (one commit point).
ProcessingResult RunProcessing(store::RecordFiles& files, store::SharedState& st);

// Next month's item record from this month's processed one.
store::InventoryItemRecord CarriedItem(const store::InventoryItemRecord& r, bool january);
// Next month's group record from this month's processed one.
store::InventoryGroupRecord CarriedGroup(const store::InventoryGroupRecord& g, bool january);

// The month-end carry-forward of the month in use (which must be the latest).
void RunMonthEnd(store::RecordFiles& files, store::SharedState& st);

}  // namespace vz::inventory
