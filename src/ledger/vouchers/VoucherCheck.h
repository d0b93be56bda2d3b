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
//   what the voucher screen can have saved: an account code that reads as
//   text (bytes that are no GBK character would match no account and the
//   line's amounts would drop out of the books unseen; a code that is text
//   but names no leaf still adds nothing), a debit and a credit that are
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

#include "common/Numbers.h"
#include "store/Gbk.h"
#include "store/RecordCodec.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace vz::store {
class RecordFiles;
struct SharedState;
}  // namespace vz::store

namespace vz::ledger {

// The voucher file open under FileVouchers, with st.voucherLineNextRec - 1 lines.
void CheckVoucherFile(const store::RecordFiles& files, const store::SharedState& st);
// A voucher file by its path (open or not), with `lineCount` lines.
void CheckVoucherFile(store::RecordFiles& files, const QString& path, int lineCount);

// The two halves of the check, for a reader that goes over the lines anyway
// (the posting): the file's size against its line count, then each live
// line's record (line from 1) as it comes.
void CheckVoucherFileSize(const QString& path, long long size, int lineCount);
void CheckLiveVoucherLine(const QString& path, const char* record, int line);

// Whether a live line's record holds what a voucher can (the rule above);
// the quick test before CheckLiveVoucherLine names what it does not.
inline bool LiveVoucherLineWhole(const char* record) {
  const auto day = store::FieldAt<int16_t>(record, 0);
  const auto debit = store::FieldAt<double>(record, 70);
  const auto credit = store::FieldAt<double>(record, 78);
  const auto month = store::FieldAt<int16_t>(record, 127);
  // A code of plain ASCII bytes is text; any other is judged byte by byte.
  const auto code = store::FieldAt<uint64_t>(record, 40);
  if ((code & 0x8080808080808080ull) != 0 && !store::IsGbkText(record + 40, 8)) return false;
  // NaN fails both comparisons; an infinity fails the bound.
  return std::fabs(debit) <= common::kLargestReadNumber && std::fabs(credit) <= common::kLargestReadNumber &&
         static_cast<uint16_t>(day - 1) <= 30 && static_cast<uint16_t>(month) <= 12;
}

}  // namespace vz::ledger
