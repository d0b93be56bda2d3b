#pragma once
// Posting a month: the voucher lines of PZ turned into the balances of the
// chart in ZH, rolled up the chart, and the voucher order stored in the lines.
//
// Contract (every caller: leaving the voucher screen after a change, the
// month-end twice, the pre-processing; the ledgers and statements read the
// result):
//
// - Leaf account: an account whose trimmed code is not empty and is not the
//   beginning of the trimmed code of the account that follows it in ZH.
//   Only leaves are posted to. A line adds its debit and credit to the first
//   leaf whose trimmed code equals the line's trimmed code exactly; a line
//   that matches no leaf (a blanked line, a code no longer in the chart)
//   adds nothing. Every line counts, whatever its voucher month.
// - Every account: monthDebit, monthCredit, closingDebit, closingCredit
//   recomputed. A leaf's month amounts are its lines' sums; its closing
//   balance is net = openingDebit - openingCredit + monthDebit - monthCredit,
//   in closingDebit when net > 0, else -net in closingCredit (the other side
//   0; a zero net gives two zero sides).
// - Level-2 parents (an account whose code equals the first L + 2 characters
//   of the next account's code, L = level-1 code length) take the sums of
//   the run of accounts that follow and share those L + 2 characters; then
//   level-1 parents (the same with L characters) take the sums of the run
//   that shares their L characters, leaving out the accounts already summed
//   into a level-2 parent. A parent's opening and closing pairs are netted
//   onto one side; its month amounts are the plain sums. A parent's own
//   opening balance is replaced at every posting. Accounts that are neither
//   leaves nor parents get zero month and closing amounts.
// - Sums are taken in whole cents (common::Cents): each line's amount and
//   each opening counts as its nearest cent, and the month sums, nets and
//   parents' sums are exact in cents, in any order of adding. Each is stored
//   as the Double nearest its exact cents (which reads back as the same
//   cents below 2^46, about 7.0·10^13). A leaf's own opening pair is stored
//   as it was read.
// - Codes, names, year-to-date amounts, journal and management flags are
//   never changed. (The roll-up's marks of summed accounts live in memory
//   only; each account record is written once, with its own flags.)
// - Voucher order: the lines sorted stably by (voucher month, a stored 0
//   read as the file's month; day; voucher number), lines equal in all three
//   in file order. VoucherLine.orderLink of PZ record i := the record number
//   of the i-th line in that order. No other field of PZ is touched.
// - It recomputes everything from the files: running it twice gives the same
//   bytes.
// - PostMonth first judges the voucher file (CheckVoucherFile,
//   VoucherCheck.h): a file shorter than its counter, or a live line whose
//   amount or date no voucher can hold, stops it with StoreError "damaged"
//   before anything is written.
//
// Cost: linear in accounts and lines (one hash look-up per line, a radix
// sort of the order). A posting on the files remembers the versions of ZH
// and PZ it left (RecordFiles::version) with the counters, month and code
// length it read; asked again while all of them hold, it reads nothing of PZ
// and writes nothing, so that the program posts once per change wherever it
// asks for a posted month.
//
//   // The pure work, for records held in memory (the month-end applies it to
//   // next month's records before it writes them):
//   std::vector<AccountRecord> posted = PostAccounts(accounts, lines, L);
//   std::vector<int> order = VoucherOrder(lines, fileMonth);  // record numbers
//   // On the open month files (ZH under FileAccounts, PZ under FileVouchers,
//   // counters and month from the shared state): two writes, one per file.
//   PostMonth(files, st);  // nothing written when already posted

#include "store/Records.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vz::store {
class RecordFiles;
struct SharedState;
}  // namespace vz::store

namespace vz::ledger {

// What the posting reads of a voucher line.
struct PostingLine {
  int day = 0;
  int voucherMonth = 0;   // as stored; 0 = the file's month
  int voucherNumber = 0;
  uint64_t code = 0;      // account code: its GBK bytes, blanks trimmed, packed (CodeKey)
  double debit = 0;
  double credit = 0;
};

// An account code of at most 8 bytes packed into a number: the bytes of the
// field up to its first zero byte, blanks trimmed, zero-filled. 0 = blank.
uint64_t CodeKey(const char* field, int width);

PostingLine PostingLineOf(const store::VoucherLine& line);
// The same from a PZ record's 129 bytes.
PostingLine PostingLineOfBytes(const char* record);

// The accounts as they are to be written (same count and order).
std::vector<store::AccountRecord> PostAccounts(std::vector<store::AccountRecord> accounts,
                                               std::span<const PostingLine> lines,
                                               int level1Length);

// Record numbers (from 1) of the lines in voucher order.
std::vector<int> VoucherOrder(std::span<const PostingLine> lines, int fileMonth);

// The posting on the open ledger month: ZH records 1 .. accountNextRec - 1,
// PZ records 1 .. voucherLineNextRec - 1, month acctMonth, L
// level1CodeLength. ZH goes out in one write when one of its amounts
// changes; the PZ records whose link changes go out in one write. A month
// already posted writes nothing. Returns true when something was written.
// Throws StoreError when a write fails or the voucher file is damaged.
bool PostMonth(store::RecordFiles& files, const store::SharedState& st);
// The same, handing back the accounts as posted (every field, as ZH now
// holds them), for a caller that looks the chart up next.
bool PostMonth(store::RecordFiles& files, const store::SharedState& st,
               std::vector<store::AccountRecord>& posted);

}  // namespace vz::ledger
