#pragma once
// The chart as the voucher screen looks accounts up: the leaf accounts in
// code order with their display names, flags and records, found by exact
// code through a map.
//
// A leaf is an account whose trimmed code is not empty and is not the
// beginning of the next account's code. Display name: the own name of a
// level-1 leaf; the level-1 name, "-" and the own name at level 2; the
// level-1 name, "-", the level-2 name, "-" and the own name at level 3 (every
// name its first 11 characters, trimmed). headName is the level-1 part,
// tailName the rest after the first "-" (empty for a level-1 leaf).
//
//   VoucherChart c = VoucherChart::fromRecords(records, 4);
//   int i = c.find(" 100201 ");   // leaf index from 0, or -1
//   c.leaf(i).displayName;        // "银行存款-工商银行"
//   c.listText(i);                // "100201   银行存款-工商银行"

#include "store/Records.h"

#include <QHash>
#include <QString>

#include <vector>

namespace vz::ledger {

struct VoucherLeaf {
  QString code;         // trimmed
  QString displayName;
  QString headName;
  QString tailName;
  QString flag;         // management flag trimmed: "x", "z" or ""
  int record = 0;       // ZH record number
};

class VoucherChart {
 public:
  static VoucherChart fromRecords(const std::vector<store::AccountRecord>& records, int level1Length);

  int size() const { return static_cast<int>(leaves_.size()); }
  const VoucherLeaf& leaf(int i) const { return leaves_[static_cast<size_t>(i)]; }
  // The first leaf whose code equals the trimmed text exactly; -1 when none.
  int find(const QString& code) const;
  // The entry of the account list: the code in a column as wide as a
  // level-3 code (a longer code as it is), a blank, then the display name.
  QString listText(int i) const;
  int level1Length() const { return level1Length_; }

 private:
  int level1Length_ = 4;
  std::vector<VoucherLeaf> leaves_;
  QHash<QString, int> index_;
};

// First 11 characters of a stored account name, trimmed.
QString ShortAccountName(const QString& stored);

}  // namespace vz::ledger
