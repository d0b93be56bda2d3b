/*
 * Builds the voucher screen's leaf list from the ZH account records in one pass. Codes are trimmed
 * once, a hash maps each code to its first record, and short names are cut only when needed and
 * then cached, so a parent's name is cut once for all its leaves. Each leaf's display name comes
 * from its level-1 and level-2 ancestors, found by code prefix. An index then maps each code to
 * its first leaf, and find and listText read the finished list.
 */
#include "ledger/vouchers/VoucherChart.h"

namespace vz::ledger {

QString ShortAccountName(const QString& stored) { return stored.left(11).trimmed(); }

VoucherChart VoucherChart::fromRecords(const std::vector<store::AccountRecord>& records,
                                       int level1Length) {
  VoucherChart c;
  // A level-1 length of zero or less falls back to 4, so the prefix cuts code.left(L) never get a
  // length of zero or less.
  const int L = level1Length > 0 ? level1Length : 4;
  c.level1Length_ = L;
  const size_t n = records.size();
  std::vector<QString> codes(n);
  QHash<QString, int> byCode;  // first account of each code
  byCode.reserve(static_cast<int>(n));
  for (size_t r = 0; r < n; ++r) codes[r] = records[r].accountCode.trimmed();
  // Walking backwards lets earlier records overwrite later ones: with code A at records 3 and 7,
  // the map ends holding 3.
  for (size_t r = n; r-- > 0;) byCode[codes[r]] = static_cast<int>(r);  // the first of equal codes
  // Each account's short name made once: a parent's serves all its leaves.
  std::vector<QString> shortNames(n);
  std::vector<char> named(n, 0);
  auto shortName = [&](size_t r) -> const QString& {
    if (!named[r]) {
      shortNames[r] = ShortAccountName(records[r].accountName);
      named[r] = 1;
    }
    return shortNames[r];
  };
  auto nameOf = [&](const QString& code, bool& found) {
    auto it = byCode.constFind(code);
    found = it != byCode.constEnd();
    return found ? shortName(static_cast<size_t>(*it)) : QString();
  };

  for (size_t r = 0; r < n; ++r) {
    const QString& code = codes[r];
    if (code.isEmpty()) continue;
    // The leaf test: with "1002" followed by "100201", "1002" is skipped because the next code
    // begins with it. The last record always goes on to be a leaf.
    if (r + 1 < n && codes[r + 1].startsWith(code)) continue;
    VoucherLeaf leaf;
    leaf.code = code;
    leaf.flag = records[r].managementFlag.trimmed();
    leaf.record = static_cast<int>(r) + 1;
    const QString own = shortName(r);
    const int len = static_cast<int>(code.size());
    bool found = false;
    if (len == L) {
      leaf.headName = own;
    } else if (len > L && len < L + 3) {
      leaf.headName = nameOf(code.left(L), found);
      leaf.tailName = own;
    } else if (len > L + 3) {
      leaf.headName = nameOf(code.left(L), found);
      const QString level2 = nameOf(code.left(L + 2), found);
      // The tail is set only when the level-2 parent (the first L + 2 characters) exists;
      // otherwise it stays empty.
      if (found) leaf.tailName = level2 + u'-' + own;
    }
    leaf.displayName = len == L ? leaf.headName : leaf.headName + u'-' + leaf.tailName;
    c.index_.insert(code, static_cast<int>(c.leaves_.size()));
    c.leaves_.push_back(std::move(leaf));
  }
  // Equal codes: the first leaf is the one found.
  for (int i = c.size(); i-- > 0;) c.index_[c.leaves_[static_cast<size_t>(i)].code] = i;
  return c;
}

int VoucherChart::find(const QString& code) const {
  const QString key = code.trimmed();
  if (key.isEmpty()) return -1;
  return index_.value(key, -1);
}

QString VoucherChart::listText(int i) const {
  const VoucherLeaf& l = leaf(i);
  // With L = 4 the column is 8 wide: "100201" becomes "100201  ", then a blank and the name.
  // leftJustified does not truncate, so a longer code stays whole.
  return l.code.leftJustified(level1Length_ + 4, u' ') + u' ' + l.displayName;
}

}  // namespace vz::ledger
