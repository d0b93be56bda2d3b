/*
 * Turns PZ records into the voucher list and the vacant-number list. IndexLineOf and
 * IndexLineOfBytes reduce a record to its category, number and liveness. build groups consecutive
 * live lines with the same three-character category and number into entries, and order then sorts
 * those entries by category-table rank and number. findOther and freeNumber answer the screen's
 * lookups, while VacantNumbers works on the lines directly. Category3 and IsCategory3 give every
 * comparison the same key: the first three characters, filled with blanks.
 */
#include "ledger/vouchers/VoucherIndex.h"

#include "common/Numbers.h"
#include "store/Gbk.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>

namespace vz::ledger {

// left(3) and then leftJustified: "AB" becomes "AB ", "ABCD" becomes "ABC", and an empty category
// becomes three blanks.
QString Category3(const QString& category) { return category.left(3).leftJustified(3, u' '); }

namespace {

// Whether the first three characters of `category`, filled with blanks to
// three, are `c3` (a Category3 text), without building the text.
bool IsCategory3(const QString& category, const QString& c3) {
  const qsizetype n = category.size();
  for (qsizetype i = 0; i < 3; ++i)
    if ((i < n ? category[i] : QChar(u' ')) != c3[i]) return false;
  return true;
}

}  // namespace


QString VoucherEntry::listText() const {
  // Category3(category) + ' ' + the number, built in one buffer.
  char16_t text[16];
  const qsizetype n = category.size();
  for (qsizetype i = 0; i < 3; ++i) text[i] = i < n ? category[i].unicode() : u' ';
  text[3] = u' ';
  char digits[12];  // any int
  // to_chars writes no terminator; end marks where the digits stop. For example, 12 gives "12" and
  // -5 gives "-5".
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  int k = 4;
  for (const char* d = digits; d < end; ++d) text[k++] = static_cast<char16_t>(*d);
  // k counts the units written: the category "AB" with number 12 gives "AB  12" and k = 6.
  return QString(reinterpret_cast<const QChar*>(text), k);
}

IndexLine IndexLineOf(const store::VoucherLine& line) {
  return {line.category, line.voucherNumber, !line.accountCode.trimmed().isEmpty()};
}

IndexLine IndexLineOfBytes(const char* r) {
  IndexLine l;
  int16_t number;
  // The number is read from the two bytes at offset 10 in host byte order; memcpy avoids an
  // unaligned read.
  std::memcpy(&number, r + 10, 2);
  l.number = number;
  // A line is live when any byte of the 8-byte code before its first zero byte is not a blank.
  for (int i = 40; i < 48 && r[i] != 0; ++i)
    if (r[i] != ' ') {
      l.live = true;
      break;
    }
  // The category is decoded only for live lines. build and VacantNumbers skip dead lines, so a
  // dead line's category stays empty.
  if (l.live) store::DecodeGbkField(r + 2, 8, l.category);
  return l;
}

VoucherIndex VoucherIndex::build(std::span<const IndexLine> lines) {
  VoucherIndex ix;
  QString openCategory;
  int openNumber = 0;
  bool open = false;
  for (size_t k = 0; k < lines.size(); ++k) {
    const IndexLine& l = lines[k];
    // A dead line closes the open voucher, so the same category and number after a blanked line
    // start a new entry.
    if (!l.live) {
      open = false;
      continue;
    }
    // Records 5 and 6 both holding "AB" 12 make one entry at record 5 with lineCount 2; a
    // following "AB" 13 opens a new entry.
    if (open && l.number == openNumber && IsCategory3(l.category, openCategory)) {
      ++ix.entries_.back().lineCount;
      continue;
    }
    open = true;
    openCategory = Category3(l.category);
    openNumber = l.number;
    // The entry keeps the category as stored, not its three-character key; firstRecord counts from
    // 1.
    ix.entries_.push_back({l.category, l.number, static_cast<int>(k) + 1, 1});
  }
  return ix;
}

void VoucherIndex::order(const QStringList& categoryNames) {
  // Rank of each entry's category in the table; those not in it come last.
  std::vector<int> rank(entries_.size(), 0);
  if (!categoryNames.isEmpty()) {
    // The first name of the table with the entry's three characters.
    QStringList c3s;
    for (const QString& name : categoryNames) c3s << Category3(name);
    for (size_t i = 0; i < entries_.size(); ++i) {
      int m = 0;
      while (m < c3s.size() && !IsCategory3(entries_[i].category, c3s[m])) ++m;
      // For a category not in the table, m ends equal to c3s.size(), which places it after every
      // listed category.
      rank[i] = m;
    }
  }
  std::vector<size_t> idx(entries_.size());
  std::iota(idx.begin(), idx.end(), size_t{0});
  // stable_sort keeps file order among entries with equal rank and number.
  std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
    if (rank[a] != rank[b]) return rank[a] < rank[b];
    return entries_[a].number < entries_[b].number;
  });
  std::vector<VoucherEntry> sorted;
  sorted.reserve(entries_.size());
  // Entries are moved out in sorted-index order into a new vector, which then replaces entries_.
  for (size_t i : idx) sorted.push_back(std::move(entries_[i]));
  entries_ = std::move(sorted);
}

int VoucherIndex::findOther(const QString& category, int number, int skip) const {
  const QString c3 = Category3(category);
  // A linear scan; a skip of -1 excludes no entry.
  for (int i = 0; i < size(); ++i)
    if (i != skip && entries_[static_cast<size_t>(i)].number == number &&
        Category3(entries_[static_cast<size_t>(i)].category) == c3)
      return i;
  return -1;
}

int VoucherIndex::freeNumber(const QString& category, int from) const {
  constexpr int kHighest = 9999;
  if (from < 1 || from > kHighest) return from;
  const QString c3 = Category3(category);
  // One flag per number 0 .. 9999; only numbers from `from` upward are marked, since lower ones
  // are never asked about.
  std::vector<char> used(kHighest + 1, 0);
  for (const VoucherEntry& e : entries_)
    if (e.number >= from && e.number <= kHighest && Category3(e.category) == c3) used[static_cast<size_t>(e.number)] = 1;
  // With "AB" 3, 4 and 6 used and from = 3, the scan returns 5.
  for (int n = from; n <= kHighest; ++n)
    if (!used[static_cast<size_t>(n)]) return n;
  return from;
}

QStringList VacantNumbers(std::span<const IndexLine> lines, const QStringList& categoryNames) {
  constexpr int kHighest = 9999;
  // One pass over the lines: the numbers used, per category of the table
  // (names with the same first three characters share one), or for all.
  QStringList c3s;
  std::vector<int> slotOf;  // per name of the table: its category's slot
  for (const QString& name : categoryNames) {
    const QString c3 = Category3(name);
    const qsizetype at = c3s.indexOf(c3);
    // Names sharing their first three characters share a slot: the table "ABC1", "ABC2", "XY"
    // gives slots 0, 0, 1 and c3s {"ABC", "XY "}.
    slotOf.push_back(static_cast<int>(at >= 0 ? at : c3s.size()));
    if (at < 0) c3s << c3;
  }
  // With no table, a single slot collects every line; keeping at least one slot also keeps slot 0
  // valid.
  const size_t slotCount = std::max<size_t>(1, static_cast<size_t>(c3s.size()));
  std::vector<std::vector<char>> used(slotCount, std::vector<char>(kHighest + 1, 0));
  std::vector<int> highest(slotCount, 0);
  for (const IndexLine& l : lines) {
    if (!l.live || l.number < 1 || l.number > kHighest) continue;
    size_t slot = 0;
    if (!c3s.isEmpty()) {
      while (slot < static_cast<size_t>(c3s.size()) && !IsCategory3(l.category, c3s[static_cast<qsizetype>(slot)])) ++slot;
      if (slot == static_cast<size_t>(c3s.size())) continue;  // a category not in the table
    }
    used[slot][static_cast<size_t>(l.number)] = 1;
    // highest bounds the listing, so numbers above the highest one used are never vacant.
    highest[slot] = std::max(highest[slot], l.number);
  }
  QStringList out;
  auto listFor = [&](size_t slot, const QString& prefix) {
    // n stops below highest, which is itself used: with 1, 2 and 5 used, the list is 3 and 4. A
    // slot with no lines lists nothing.
    for (int n = 1; n < highest[slot]; ++n)
      if (!used[slot][static_cast<size_t>(n)]) out << prefix + common::PlainNumberText(n);
  };
  if (categoryNames.isEmpty()) {
    listFor(0, QString());
  } else {
    for (qsizetype m = 0; m < categoryNames.size(); ++m) {
      const size_t slot = static_cast<size_t>(slotOf[static_cast<size_t>(m)]);
      // Each entry is the three-character key, a blank, then the number's text, for example "ABC
      // 4".
      listFor(slot, c3s[static_cast<qsizetype>(slot)] + u' ');
    }
  }
  return out;
}

}  // namespace vz::ledger
