#pragma once
// Reading and writing the payroll book: the month's GX under FilePayroll and
// the month table gxfs under FilePayrollMonths.
//
// Every change that writes several records stays whole after a crash or an
// I/O error at any system call:
// - The records of GX that a change touches are built in memory and written
//   in one run (one system call), never record by record.
// - A change of the organisation, the items or the personal data first sets
//   the calculation-pending flag (gxfs record 2) and syncs it, so no state
//   after it can show results that no longer match the data; an interrupted
//   change then at worst leaves the flag set, as an exit without edits does.
// - The organisation's counter (gxfs record payMonthIndex) is written after
//   GX is synced. Between the two, GX already holds the new organisation: an
//   addition leaves one entry at the counter's record, a deletion leaves
//   blank codes below it (a deletion blanks every record it frees). The next
//   look at the organisation (EntryCount) recognises both and completes the
//   counter, so the change is found done.
// - The calculation writes every entry in one run, syncs, and clears the
//   pending flag last.
// - The carry-forward writes next month's GX complete through FileTemp while
//   the month in use stays open, syncs, writes the new month record, syncs,
//   and then record 1's current month: the one write at which the book
//   moves on. Before it the book is wholly on the old month.

#include "payroll/PayrollData.h"

#include <QString>

#include <vector>

namespace vz::store {
struct SharedState;
class RecordFiles;
}  // namespace vz::store

namespace vz::payroll {

// Why the organisation cannot be worked on: a counter outside 1 .. 1801.
// Empty when it can.
QString CounterProblem(const store::SharedState& st);

// Makes the entry counter agree with GX after an interrupted change (see
// above) and returns the number of entries. A counter outside 1 .. 1801 is
// left alone (CounterProblem tells it); so is the counter of a past month on
// view, which is never written, and a deletion is recognised only from
// blank records that GX holds, never from records beyond its end.
int EntryCount(store::RecordFiles& files, store::SharedState& st);

// GX records 1..count (count >= 0).
std::vector<store::PayrollRecord> ReadRecords(const store::RecordFiles& files, int count);
ItemTable ReadItemTable(const store::RecordFiles& files);

// gxfs record 2's flag and st.payCalcPending := value (-1 pending, 0 done).
void WritePendingFlag(store::RecordFiles& files, store::SharedState& st, int value);

// Replaces the organisation by `entries` (in this order, records 1..n): the
// pending flag, GX in one run, then the counter.
void SaveOrganisation(store::RecordFiles& files, store::SharedState& st,
                      const std::vector<Person>& entries);

// Stores the item table in records 1..81 (entries untouched) after the
// pending flag.
void SaveItemTable(store::RecordFiles& files, store::SharedState& st, const ItemTable& t);

// Writes persons back into their records (entry fields only) after the
// pending flag. recordNumbers[k] is the record of persons[k].
void SavePersons(store::RecordFiles& files, store::SharedState& st,
                 const std::vector<Person>& persons, const std::vector<int>& recordNumbers);

// Calculates the month and writes it: every entry in one run, then the flag 0.
void CalculateAndSave(store::RecordFiles& files, store::SharedState& st);

// Carries the book into the next month (December: January of the next year,
// every age raised by one, an age of 32767 staying 32767).
void CarryForward(store::RecordFiles& files, store::SharedState& st);

}  // namespace vz::payroll
