#pragma once
// The month's vouchers as the voucher screen lists them, and the vacant
// voucher numbers shown when the screen is left.
//
// A voucher is a run of consecutive PZ records with the same first three
// characters of category and the same number. Records whose account code is
// blank (lines blanked by a deletion, or zero records past the end of the
// file) belong to no voucher.
//
// Order of the list: by number, equal numbers in file order; with categories
// then grouped by the category table (each category's vouchers in that
// order), the vouchers of a category no longer in the table last. One stable
// sort: the same order as sorting by number and regrouping.
//
//   VoucherIndex ix = VoucherIndex::build(lines);   // PZ 1 .. n, in file order
//   ix.order(categoryNames);                        // empty: no categories
//   ix.entry(0).listText();                         // "记   12"
//   VacantNumbers(lines, categoryNames);            // {"记   4", ...} or {"3", "4"}

#include "store/Records.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace vz::ledger {

// The first three characters of a category, filled with blanks to three.
QString Category3(const QString& category);

struct VoucherEntry {
  QString category;     // as stored in the line
  int number = 0;
  int firstRecord = 0;  // PZ record of its first line
  int lineCount = 0;
  // Category (three characters), one blank, the number: "记   12", "    7".
  QString listText() const;
};

// What the index reads of a PZ record.
struct IndexLine {
  QString category;
  int number = 0;
  bool live = false;  // the account code is not blank
};
IndexLine IndexLineOf(const store::VoucherLine& line);
// The same from a PZ record's 129 bytes.
IndexLine IndexLineOfBytes(const char* record);

class VoucherIndex {
 public:
  // Lines are PZ records 1, 2, ... in file order.
  static VoucherIndex build(std::span<const IndexLine> lines);

  void order(const QStringList& categoryNames);

  int size() const { return static_cast<int>(entries_.size()); }
  const VoucherEntry& entry(int i) const { return entries_[static_cast<size_t>(i)]; }
  VoucherEntry& entry(int i) { return entries_[static_cast<size_t>(i)]; }
  void append(VoucherEntry e) { entries_.push_back(std::move(e)); }
  void remove(int i) { entries_.erase(entries_.begin() + i); }
  void clear() { entries_.clear(); }
  // The first entry other than `skip` with this category (first three
  // characters) and number; -1 when none.
  int findOther(const QString& category, int number, int skip = -1) const;
  // The number to offer a new voucher of this category: `from` when no
  // voucher of the month carries it, else the first number above it that
  // none carries. A `from` outside 1 .. 9999, or one with every number above
  // it taken, comes back as it is (the number box and the save judge it).
  int freeNumber(const QString& category, int from) const;

 private:
  std::vector<VoucherEntry> entries_;
};

// The vacant numbers of the month, in the text of their list: with no
// categories every line's number counts and an entry is the number; with
// categories each category of the table in turn, its entries the category
// (three characters), one blank and the number. A vacant number is one from
// 1 up to the highest number used (at most 9999) that no line carries.
QStringList VacantNumbers(std::span<const IndexLine> lines, const QStringList& categoryNames);

}  // namespace vz::ledger
