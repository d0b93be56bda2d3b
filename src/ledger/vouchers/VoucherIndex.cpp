#include "ledger/vouchers/VoucherIndex.h"

#include "common/Numbers.h"
#include "store/Gbk.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace vz::ledger {

QString Category3(const QString& category) { return category.left(3).leftJustified(3, u' '); }

QString VoucherEntry::listText() const {
  return Category3(category) + u' ' + common::PlainNumberText(number);
}

IndexLine IndexLineOf(const store::VoucherLine& line) {
  return {line.category, line.voucherNumber, !line.accountCode.trimmed().isEmpty()};
}

IndexLine IndexLineOfBytes(const char* r) {
  IndexLine l;
  int16_t number;
  std::memcpy(&number, r + 10, 2);
  l.number = number;
  for (int i = 40; i < 48 && r[i] != 0; ++i)
    if (r[i] != ' ') {
      l.live = true;
      break;
    }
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
    if (!l.live) {
      open = false;
      continue;
    }
    const QString c3 = Category3(l.category);
    if (open && c3 == openCategory && l.number == openNumber) {
      ++ix.entries_.back().lineCount;
      continue;
    }
    open = true;
    openCategory = c3;
    openNumber = l.number;
    ix.entries_.push_back({l.category, l.number, static_cast<int>(k) + 1, 1});
  }
  return ix;
}

void VoucherIndex::order(const QStringList& categoryNames) {
  // Rank of each entry's category in the table; those not in it come last.
  std::vector<int> rank(entries_.size(), 0);
  if (!categoryNames.isEmpty()) {
    QHash<QString, int> rankOf;
    for (int m = static_cast<int>(categoryNames.size()); m-- > 0;) rankOf[Category3(categoryNames[m])] = m;
    for (size_t i = 0; i < entries_.size(); ++i)
      rank[i] = rankOf.value(Category3(entries_[i].category), static_cast<int>(categoryNames.size()));
  }
  std::vector<size_t> idx(entries_.size());
  std::iota(idx.begin(), idx.end(), size_t{0});
  std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
    if (rank[a] != rank[b]) return rank[a] < rank[b];
    return entries_[a].number < entries_[b].number;
  });
  std::vector<VoucherEntry> sorted;
  sorted.reserve(entries_.size());
  for (size_t i : idx) sorted.push_back(std::move(entries_[i]));
  entries_ = std::move(sorted);
}

int VoucherIndex::findOther(const QString& category, int number, int skip) const {
  const QString c3 = Category3(category);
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
  std::vector<char> used(kHighest + 1, 0);
  for (const VoucherEntry& e : entries_)
    if (e.number >= from && e.number <= kHighest && Category3(e.category) == c3) used[static_cast<size_t>(e.number)] = 1;
  for (int n = from; n <= kHighest; ++n)
    if (!used[static_cast<size_t>(n)]) return n;
  return from;
}

QStringList VacantNumbers(std::span<const IndexLine> lines, const QStringList& categoryNames) {
  constexpr int kHighest = 9999;
  QStringList out;
  auto listFor = [&](auto belongs, const QString& prefix) {
    std::vector<char> used(kHighest + 1, 0);
    int highest = 0;
    for (const IndexLine& l : lines) {
      if (!l.live || !belongs(l) || l.number < 1 || l.number > kHighest) continue;
      used[static_cast<size_t>(l.number)] = 1;
      highest = std::max(highest, l.number);
    }
    for (int n = 1; n < highest; ++n)
      if (!used[static_cast<size_t>(n)]) out << prefix + common::PlainNumberText(n);
  };
  if (categoryNames.isEmpty()) {
    listFor([](const IndexLine&) { return true; }, QString());
  } else {
    for (const QString& name : categoryNames) {
      const QString c3 = Category3(name);
      listFor([&](const IndexLine& l) { return Category3(l.category) == c3; }, c3 + u' ');
    }
  }
  return out;
}

}  // namespace vz::ledger
