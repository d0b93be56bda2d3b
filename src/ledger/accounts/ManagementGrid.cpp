/*
 * Holds one half (units or items) of the HG management records as editable rows and writes them
 * back. load copies the chosen half's fields from records 1 .. next - 1 and trims the texts. row,
 * setCode and removeFirstEmpty edit the rows while the grid is open; pending_ collects what is
 * typed into the empty row until that row gets a code. finish then drops rows without a code and
 * sorts the rest, and write merges the rows into the records as read, so the other half is kept,
 * and replaces the file whole. kind_ decides which half every method touches.
 */
#include "ledger/accounts/ManagementGrid.h"

#include <algorithm>

#include "common/Numbers.h"
#include "store/Gbk.h"
#include "store/RecordFiles.h"
#include "store/TextToWrite.h"

namespace vz::ledger {

using store::ManagementRecord;

// Short codes are right-aligned so numeric codes sort by value: "7" becomes "   7", which sorts
// before "  12" because a blank is lower than a digit. Codes of 4 or more characters are left as
// they are.
QString PaddedManagementCode(const QString& code) {
  const QString c = code.trimmed();
  return c.size() >= 4 ? c : QString(4 - c.size(), u' ') + c;
}

void ManagementGrid::load(store::RecordFiles& files, int next) {
  rows_.clear();
  // A fresh load discards anything still typed into the empty row.
  pending_ = {};
  rows_.reserve(std::max(0, next - 1));
  for (int r = 1; r < next; ++r) {
    const auto rec = files.read<ManagementRecord>(store::FileManagement, r);
    ManagementRow row;
    if (kind_ == GridKind::Units) {
      row.code = rec.unitCode.trimmed();
      // The name is cut to 16 characters before trimming; item names are cut to 8 in the same way.
      row.name = rec.unitName.left(16).trimmed();
      row.balance = rec.unitOpening;
      row.address = rec.unitAddress.trimmed();
      row.bank = rec.unitBank.trimmed();
      row.bankAccount = rec.unitBankAccount.trimmed();
      row.monthDebit = rec.unitMonthDebit;
      row.monthCredit = rec.unitMonthCredit;
      row.closing = rec.unitClosing;
    } else {
      row.code = rec.itemCode.trimmed();
      row.name = rec.itemName.left(8).trimmed();
      row.priorDebit = rec.itemPriorDebit;
      row.priorCredit = rec.itemPriorCredit;
      row.accountCode = rec.itemAccountCode.left(8).trimmed();
    }
    rows_.push_back(std::move(row));
  }
}

const ManagementRow& ManagementGrid::row(int r) const {
  // Rows inside the list come from rows_, r == size() gives the pending empty row, and any other r
  // gives the scratch row.
  if (r >= 0 && r < size()) return rows_[r];
  return r == size() ? pending_ : scratch_;
}

ManagementRow& ManagementGrid::row(int r) {
  if (r >= 0 && r < size()) return rows_[r];
  if (r == size()) return pending_;
  // The scratch row is reset on every mutable access, so edits made to a row beyond the empty row
  // are lost at the next such access.
  scratch_ = ManagementRow{};
  return scratch_;
}

CodeEntry ManagementGrid::setCode(int r, const QString& text) {
  // Only rows 0 .. size() are accepted; r == size() is the empty row.
  if (r < 0 || r > size()) return CodeEntry::Ignored;
  const QString code = text.trimmed();
  // The length is counted in GBK bytes: two Chinese characters make 4 bytes and pass, three make 6
  // and are refused.
  if (store::GbkByteCount(code) > kManagementCodeBytes) return CodeEntry::TooLong;
  // Empty codes skip the duplicate test, so several rows can be empty at once until
  // removeFirstEmpty or finish clears them.
  if (!code.isEmpty()) {
    for (int k = 0; k < size(); ++k)
      if (k != r && rows_[k].code == code) return CodeEntry::Duplicate;
  }
  if (r == size()) {
    // An empty code in the empty row leaves the list unchanged but still reports Taken.
    if (code.isEmpty()) return CodeEntry::Taken;
    if (size() >= kMaxManagementRows) return CodeEntry::Full;
    // The fields already typed into the pending row move into the new row, and the empty row then
    // starts blank.
    ManagementRow row = std::move(pending_);
    pending_ = {};
    row.code = code;
    rows_.push_back(std::move(row));
    return CodeEntry::Taken;
  }
  // Emptying an existing row's code keeps the row; removeFirstEmpty or finish removes it later.
  rows_[r].code = code;
  return CodeEntry::Taken;
}

int ManagementGrid::removeFirstEmpty() {
  for (int k = 0; k < size(); ++k) {
    if (rows_[k].code.isEmpty()) {
      rows_.erase(rows_.begin() + k);
      return k;
    }
  }
  return -1;
}

double ManagementGrid::balanceTotal() const {
  // Each balance is added as whole cents through common::Cents, not as a running double sum.
  common::Cents total;
  for (const ManagementRow& r : rows_) total += r.balance;
  return total.value();
}

void ManagementGrid::finish() {
  pending_ = {};
  // A code made only of blanks also counts as empty.
  std::erase_if(rows_, [](const ManagementRow& r) { return r.code.trimmed().isEmpty(); });
  // The sort is stable, so rows whose padded codes are equal keep their current order.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const ManagementRow& a, const ManagementRow& b) {
                     return PaddedManagementCode(a.code) < PaddedManagementCode(b.code);
                   });
  // Codes are trimmed after sorting; the padding serves only as the sort key.
  for (ManagementRow& r : rows_) r.code = r.code.trimmed();
}

void ManagementGrid::write(store::RecordFiles& files) const {
  // Every text of the list is written back from the grid, blank-filled also
  // when the cell is empty; the other list's fields of the records stay.
  const auto cut = [](const QString& text, int width) {
    return store::TextToWrite(store::CutToByteWidth(text, width));
  };
  // The whole file is replaced in one step (its counters live in its own
  // record 1): a stop leaves the list as it was or as it is now.
  const int count = std::max({files.recordCount(store::FileManagement), size(), 1});
  std::vector<ManagementRecord> recs(static_cast<size_t>(count));
  // Every record starts from its contents on disk, so the other list's half and any records past
  // size() keep their values.
  for (int r = 1; r <= count; ++r) files.read(store::FileManagement, r, recs[r - 1]);
  for (int i = 0; i < size(); ++i) {
    const ManagementRow& row = rows_[i];
    ManagementRecord& rec = recs[static_cast<size_t>(i)];
    if (kind_ == GridKind::Units) {
      rec.unitCode = cut(row.code, 4);
      rec.unitName = cut(row.name, 32);
      rec.unitOpening = row.balance;
      rec.unitAddress = cut(row.address, 30);
      rec.unitBank = cut(row.bank, 28);
      rec.unitBankAccount = cut(row.bankAccount, 18);
      rec.unitMonthDebit = row.monthDebit;
      rec.unitMonthCredit = row.monthCredit;
      rec.unitClosing = row.closing;
    } else {
      rec.itemCode = cut(row.code, 4);
      rec.itemName = cut(row.name, 16);
      rec.itemPriorDebit = row.priorDebit;
      rec.itemPriorCredit = row.priorCredit;
      rec.itemAccountCode = cut(row.accountCode, 18);
    }
  }
  // The counter of this list's half is one past its last row: 5 units give 6.
  const auto next = static_cast<int16_t>(size() + 1);
  if (kind_ == GridKind::Units)
    recs[0].unitNextRecord = next;
  else
    recs[0].itemNextRecord = next;
  // All records are encoded into a single image, so one rewrite replaces the whole file.
  std::vector<char> bytes(recs.size() * ManagementRecord::kLength);
  for (size_t i = 0; i < recs.size(); ++i)
    store::EncodeRecord(recs[i], bytes.data() + i * ManagementRecord::kLength);
  store::RewriteImageThroughTemporary(files, store::FileManagement,
                                      files.path(store::FileManagement) + ".tmp", bytes,
                                      ManagementRecord::kLength);
}

}  // namespace vz::ledger
