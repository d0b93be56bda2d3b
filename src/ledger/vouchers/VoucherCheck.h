#pragma once
// Judging a month's voucher file before anything is posted from it.
//
// The posting turns every live line of PZ into the month's account sums, and
// the sums go on into the next month, the ledgers and the statements. A file
// that is not what the voucher screen writes would spread its damage there
// without a word, so it is judged first and the program stops in order
// (StoreError "damaged", naming the file and the line) before anything is
// written. The file is whole when:
//
// - it holds at least `lineCount` records (a missing file, with lines
//   counted, is damage, never an empty month);
// - every live line among records 1 .. lineCount (one whose account code is
//   not blank: blanked lines and zero records belong to no voucher) holds
//   what the voucher screen can have saved: a debit and a credit that are
//   finite and within the amount boxes' range (|x| <= kLargestReadNumber),
//   a day 1 .. 31 (the day box takes 31 in every month) and a voucher month
//   0 .. 12 (0 stands for the file's own month).
//
//   CheckVoucherFile(files, st);               // the open PZ of st's month
//   CheckVoucherFile(files, path, lineCount);  // another month's, by path
//
// PostMonth judges the open PZ itself; the month-end and the pre-processing
// judge the next month's file by path before they open it.
//
// Linear in the lines; reads only, creates and writes nothing.

#include <QString>

namespace vz::store {
class RecordFiles;
struct SharedState;
}  // namespace vz::store

namespace vz::ledger {

// The voucher file open under FileVouchers, with st.voucherLineNextRec - 1 lines.
void CheckVoucherFile(const store::RecordFiles& files, const store::SharedState& st);
// A voucher file by its path (open or not), with `lineCount` lines.
void CheckVoucherFile(store::RecordFiles& files, const QString& path, int lineCount);

}  // namespace vz::ledger
