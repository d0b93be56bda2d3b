#include "ledger/accounts/Chart.h"

#include <algorithm>
#include <array>

#include "common/Numbers.h"
#include "store/Gbk.h"
#include "store/TextToWrite.h"

namespace vz::ledger {

namespace {

using store::AccountRecord;

// The eight amounts of an account in record order.
constexpr std::array<double AccountRecord::*, 8> kAmounts = {
    &AccountRecord::openingDebit, &AccountRecord::openingCredit,
    &AccountRecord::monthDebit,   &AccountRecord::monthCredit,
    &AccountRecord::priorDebit,   &AccountRecord::priorCredit,
    &AccountRecord::closingDebit, &AccountRecord::closingCredit,
};

using common::Cents;

}  // namespace

int CodeLevel(const QString& code, int level1Length) {
  const int n = code.size();
  if (n == level1Length) return 1;
  if (n == level1Length + 2) return 2;
  if (n == level1Length + 4) return 3;
  return 0;
}

bool IsDigitCode(const QString& code) {
  if (code.isEmpty()) return false;
  return std::all_of(code.begin(), code.end(),
                     [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString StoredAccountName(const QString& typed) {
  // An empty name is stored as blanks, not left as zero bytes.
  return store::TextToWrite(
      store::CutToByteWidth(typed.trimmed().left(kAccountNameChars), kAccountNameBytes).trimmed());
}

Chart::Chart(int level1Length) : level1Length_(level1Length) {}

void Chart::assign(std::vector<AccountRecord> records) {
  records_ = std::move(records);
  reindex();
}

void Chart::reindex() {
  codes_.resize(records_.size());
  index_.clear();
  index_.reserve(static_cast<qsizetype>(records_.size()));
  for (size_t i = 0; i < records_.size(); ++i) {
    codes_[i] = records_[i].accountCode.trimmed();
    if (!codes_[i].isEmpty() && !index_.contains(codes_[i]))
      index_.insert(codes_[i], static_cast<int>(i));
  }
}

QString Chart::code(int i) const { return codes_[i]; }

QString Chart::name(int i) const {
  return records_[i].accountName.left(kAccountNameChars).trimmed();
}

int Chart::find(const QString& code) const { return index_.value(code, -1); }

bool Chart::isLeaf(int i) const {
  if (i + 1 >= size()) return true;
  return codes_[i].isEmpty() || !codes_[i + 1].startsWith(codes_[i]);
}

QString Chart::fullName(int i) const {
  const QString& c = codes_[i];
  const int lv = CodeLevel(c, level1Length_);
  if (lv == 2) {
    const int p = find(c.left(level1Length_));
    if (p >= 0) return name(p) + u'-' + name(i);
  } else if (lv == 3) {
    const int p2 = find(c.left(level1Length_ + 2));
    if (p2 >= 0) {
      const int p1 = find(c.left(level1Length_));
      const QString first = p1 >= 0 ? name(p1) + u'-' : QString();
      return first + name(p2) + u'-' + name(i);
    }
  }
  return name(i);
}

std::pair<int, int> Chart::subtree(int i) const {
  int last = i + 1;
  if (!codes_[i].isEmpty())
    while (last < size() && codes_[last].startsWith(codes_[i])) ++last;
  return {i, last};
}

std::vector<int> Chart::leaves() const {
  std::vector<int> out;
  out.reserve(records_.size());
  for (int i = 0; i < size(); ++i)
    if (isLeaf(i)) out.push_back(i);
  return out;
}

AddCheck Chart::checkCode(const QString& code) const {
  if (code.isEmpty()) return AddCheck::Empty;
  if (CodeLevel(code, level1Length_) == 0) return AddCheck::WrongLength;
  if (!IsDigitCode(code)) return AddCheck::NotDigits;
  if (find(code) >= 0) return AddCheck::Duplicate;
  return AddCheck::Ok;
}

bool Chart::used(int i) const {
  const AccountRecord& r = records_[i];
  for (int k = 0; k < 6; ++k)
    if (!common::IsZeroCents(r.*kAmounts[k])) return true;
  return false;
}

AddCheck Chart::checkAdd(const QString& code) const {
  if (const AddCheck codeCheck = checkCode(code); codeCheck != AddCheck::Ok) return codeCheck;
  const int lv = CodeLevel(code, level1Length_);
  if (lv > 1) {
    const int parent = find(code.left(lv == 2 ? level1Length_ : level1Length_ + 2));
    if (parent < 0) return AddCheck::ParentMissing;
    // Once the parent has a sub-account its amounts are the sums of its
    // sub-accounts, so a further one may always be added. A parent without
    // sub-accounts must not carry amounts of its own, which would be lost.
    if (isLeaf(parent) && used(parent)) return AddCheck::ParentUsed;
  }
  if (size() >= kMaxAccounts) return AddCheck::ChartFull;
  return AddCheck::Ok;
}

int Chart::add(const QString& code, const QString& name) {
  if (checkAdd(code) != AddCheck::Ok) return -1;
  AccountRecord r{};
  r.accountCode = code;
  r.accountName = StoredAccountName(name);
  // A new account starts with blank flags and zero amounts.
  r.journalFlag = kBlankFlag;
  r.managementFlag = kBlankFlag;
  int pos = size();
  while (pos > 0 && codes_[pos - 1] > code) --pos;
  records_.insert(records_.begin() + pos, r);
  reindex();
  return pos;
}

void Chart::rename(int i, const QString& name) {
  records_[i].accountName = StoredAccountName(name);
}

bool Chart::subtreeUnused(int i) const {
  const auto [first, last] = subtree(i);
  for (int j = first; j < last; ++j) {
    const AccountRecord& r = records_[j];
    if (Cents(r.openingDebit) != Cents(r.openingCredit)) return false;
    if (!common::IsZeroCents(r.monthDebit) || !common::IsZeroCents(r.monthCredit) ||
        !common::IsZeroCents(r.priorDebit) || !common::IsZeroCents(r.priorCredit))
      return false;
  }
  return true;
}

int Chart::remove(int i) {
  const auto [first, last] = subtree(i);
  records_.erase(records_.begin() + first, records_.begin() + last);
  reindex();
  return last - first;
}

void Chart::rollUp() {
  // Every sum is taken in whole cents: each amount counts as its nearest
  // cent, and a parent's sums are exact in any order of adding. The cents
  // of the records are kept beside them, so that a level-1 parent adds its
  // level-2 children's exact sums, and stored as the nearest Doubles.
  const int n = size();
  std::vector<std::array<Cents, 8>> cents(records_.size());
  for (int i = 0; i < n; ++i) {
    AccountRecord& r = records_[i];
    std::array<Cents, 8>& c = cents[i];
    for (int k = 0; k < 6; ++k) c[k] = Cents(r.*kAmounts[k]);
    c[6] = c[0] + c[2];
    c[7] = c[1] + c[3];
    common::NetOntoOneSide(c[6], c[7]);
    r.closingDebit = c[6].value();
    r.closingCredit = c[7].value();
  }
  // Accounts already summed into their level-2 parent; the level-1 pass
  // passes over them so that they are not counted twice.
  std::vector<char> summed(records_.size(), 0);
  auto pass = [&](int prefix, bool markChildren) {
    for (int i = 0; i + 1 < n; ++i) {
      const QString& parent = codes_[i];
      if (parent.isEmpty() || QStringView(codes_[i + 1]).left(prefix) != parent) continue;
      std::array<Cents, 8> sums{};
      int j = i + 1;
      for (; j < n && QStringView(codes_[j]).left(prefix) == parent; ++j) {
        if (summed[j]) continue;
        for (int k = 0; k < 8; ++k) sums[k] += cents[j][k];
        if (markChildren) summed[j] = 1;
      }
      common::NetOntoOneSide(sums[0], sums[1]);
      common::NetOntoOneSide(sums[6], sums[7]);
      cents[i] = sums;
      for (int k = 0; k < 8; ++k) records_[i].*kAmounts[k] = sums[k].value();
      i = j - 1;
    }
  };
  pass(level1Length_ + 2, true);
  pass(level1Length_, false);
}

}  // namespace vz::ledger
