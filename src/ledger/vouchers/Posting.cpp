#include "ledger/vouchers/Posting.h"

#include "ledger/vouchers/VoucherCheck.h"
#include "store/FileImage.h"
#include "store/Gbk.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace vz::ledger {

using store::AccountRecord;
using store::VoucherLine;

namespace {

// The GBK bytes of a code up to its first zero byte, blanks trimmed.
std::string TrimmedCode(const QString& text) {
  const QByteArray b = store::EncodeGbk(text);
  size_t e = 0;
  while (e < static_cast<size_t>(b.size()) && b[static_cast<qsizetype>(e)] != 0) ++e;
  size_t a = 0;
  while (a < e && b[static_cast<qsizetype>(a)] == ' ') ++a;
  while (e > a && b[static_cast<qsizetype>(e - 1)] == ' ') --e;
  return std::string(b.constData() + a, e - a);
}

uint64_t KeyOf(const QString& text) {
  const QByteArray b = store::EncodeGbk(text);
  return CodeKey(b.constData(), static_cast<int>(b.size()));
}

// The first n characters, as the toolkit's Left does (the whole text when shorter).
std::string_view Left(const std::string& s, size_t n) {
  return std::string_view(s).substr(0, std::min(n, s.size()));
}

struct Sums {
  double openingDebit = 0, openingCredit = 0, monthDebit = 0, monthCredit = 0,
         closingDebit = 0, closingCredit = 0;
  void add(const AccountRecord& a) {
    openingDebit += a.openingDebit;
    openingCredit += a.openingCredit;
    monthDebit += a.monthDebit;
    monthCredit += a.monthCredit;
    closingDebit += a.closingDebit;
    closingCredit += a.closingCredit;
  }
};

// Nets a pair onto one side: D - C > 0 keeps the difference as debit, else
// the difference goes to credit.
void Net(double& d, double& c) {
  if (d - c > 0) {
    d = d - c;
    c = 0;
  } else {
    c = c - d;
    d = 0;
  }
}

void SetParent(AccountRecord& parent, Sums s) {
  Net(s.openingDebit, s.openingCredit);
  Net(s.closingDebit, s.closingCredit);
  parent.openingDebit = s.openingDebit;
  parent.openingCredit = s.openingCredit;
  parent.monthDebit = s.monthDebit;
  parent.monthCredit = s.monthCredit;
  parent.closingDebit = s.closingDebit;
  parent.closingCredit = s.closingCredit;
}

// Sums the runs under the parents of one level: account i is a parent when
// the first `width` characters of the next code equal its code; its run is
// the accounts that follow while their first `width` characters equal it.
// Accounts marked in `summed` are left out; the run's members are marked.
void RollUpLevel(std::vector<AccountRecord>& acc, const std::vector<std::string>& codes,
                 size_t width, std::vector<char>& summed, bool skipSummed) {
  const size_t n = acc.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    if (Left(codes[i + 1], width) != codes[i]) continue;
    Sums s;
    size_t v = i + 1;
    for (; v < n && Left(codes[v], width) == codes[i]; ++v) {
      if (skipSummed && summed[v]) continue;
      s.add(acc[v]);
      if (!skipSummed) summed[v] = 1;
    }
    SetParent(acc[i], s);
  }
}

}  // namespace

uint64_t CodeKey(const char* p, int width) {
  int n = 0;
  while (n < width && p[n] != 0) ++n;
  int b = 0;
  while (b < n && p[b] == ' ') ++b;
  while (n > b && p[n - 1] == ' ') --n;
  uint64_t key = 0;
  std::memcpy(&key, p + b, static_cast<size_t>(std::min(n - b, 8)));
  return key;
}

PostingLine PostingLineOf(const VoucherLine& line) {
  PostingLine p;
  p.day = line.day;
  p.voucherMonth = line.voucherMonth;
  p.voucherNumber = line.voucherNumber;
  p.code = KeyOf(line.accountCode);
  p.debit = line.debit;
  p.credit = line.credit;
  return p;
}

PostingLine PostingLineOfBytes(const char* r) {
  auto i16 = [r](int off) {
    int16_t v;
    std::memcpy(&v, r + off, 2);
    return static_cast<int>(v);
  };
  auto f64 = [r](int off) {
    double v;
    std::memcpy(&v, r + off, 8);
    return v;
  };
  PostingLine p;
  p.day = i16(0);
  p.voucherNumber = i16(10);
  p.code = CodeKey(r + 40, 8);
  p.debit = f64(70);
  p.credit = f64(78);
  p.voucherMonth = i16(127);
  return p;
}

std::vector<AccountRecord> PostAccounts(std::vector<AccountRecord> acc,
                                        std::span<const PostingLine> lines, int level1Length) {
  const size_t n = acc.size();
  const size_t L = static_cast<size_t>(level1Length > 0 ? level1Length : 4);
  std::vector<std::string> codes(n);
  for (size_t r = 0; r < n; ++r) codes[r] = TrimmedCode(acc[r].accountCode);

  // 1. Month and closing amounts start from zero.
  for (AccountRecord& a : acc) a.monthDebit = a.monthCredit = a.closingDebit = a.closingCredit = 0;

  // 2-3. The leaves, and the lines summed into the first leaf of their code.
  std::vector<char> isLeaf(n, 0);
  std::unordered_map<uint64_t, size_t> leafOf;
  leafOf.reserve(n);
  for (size_t r = 0; r < n; ++r) {
    if (codes[r].empty()) continue;
    if (r + 1 < n && codes[r + 1].compare(0, codes[r].size(), codes[r]) == 0) continue;
    isLeaf[r] = 1;
    leafOf.try_emplace(KeyOf(acc[r].accountCode), r);  // the first of equal codes
  }
  for (const PostingLine& l : lines) {
    if (l.code == 0) continue;
    auto it = leafOf.find(l.code);
    if (it == leafOf.end()) continue;
    acc[it->second].monthDebit += l.debit;
    acc[it->second].monthCredit += l.credit;
  }

  // 4. Leaf balances.
  for (size_t r = 0; r < n; ++r) {
    if (!isLeaf[r]) continue;
    AccountRecord& a = acc[r];
    const double net = a.openingDebit - a.openingCredit + a.monthDebit - a.monthCredit;
    if (net > 0) {
      a.closingDebit = net;
      a.closingCredit = 0;
    } else {
      a.closingDebit = 0;
      a.closingCredit = net == 0 ? 0.0 : -net;  // never a negative zero
    }
  }

  // 5-6. Level 3 into level 2, then level 2 into level 1.
  std::vector<char> summed(n, 0);
  RollUpLevel(acc, codes, L + 2, summed, false);
  RollUpLevel(acc, codes, L, summed, true);
  return acc;
}

std::vector<int> VoucherOrder(std::span<const PostingLine> lines, int fileMonth) {
  // One 64-bit key a line: month, day and number (each 16 bits, offset to
  // sort as unsigned) above the line's place, so that equal keys keep file
  // order and a plain sort is stable.
  std::vector<uint64_t> keys(lines.size());
  for (size_t g = 0; g < lines.size(); ++g) {
    const PostingLine& l = lines[g];
    const int month = l.voucherMonth == 0 ? fileMonth : l.voucherMonth;
    auto u16 = [](int v) { return static_cast<uint64_t>(static_cast<uint16_t>(v + 32768)); };
    keys[g] = (u16(month) << 47) | (u16(l.day) << 31) | (u16(l.voucherNumber) << 15) | g;
  }
  std::sort(keys.begin(), keys.end());
  std::vector<int> order(lines.size());
  for (size_t i = 0; i < keys.size(); ++i) order[i] = static_cast<int>(keys[i] & 0x7FFF) + 1;
  return order;
}

bool PostMonth(store::RecordFiles& files, const store::SharedState& st) {
  std::vector<AccountRecord> posted;
  return PostMonth(files, st, posted);
}

bool PostMonth(store::RecordFiles& files, const store::SharedState& st, std::vector<AccountRecord>& posted) {
  // Nothing is posted from a voucher file that is not whole.
  CheckVoucherFile(files, st);
  const int accountCount = std::clamp(st.accountNextRec - 1, 0, store::kMaxRecordNumber);
  const int lineCount = std::clamp(st.voucherLineNextRec - 1, 0, store::kMaxRecordNumber);
  constexpr int len = VoucherLine::kLength;

  // PZ: read where the store holds it (no copy); only the fields the posting
  // needs are taken from the records' bytes. Records beyond the end read as
  // zero bytes.
  const store::FileImage pz = store::FileImage::Read(files, files.path(store::FileVouchers), len);
  static const char zeros[len] = {};
  auto lineBytes = [&](int g) {
    const char* r = pz.record(g + 1);
    return r ? r : zeros;
  };
  std::vector<PostingLine> lines(static_cast<size_t>(lineCount));
  for (int g = 0; g < lineCount; ++g) lines[static_cast<size_t>(g)] = PostingLineOfBytes(lineBytes(g));

  constexpr int alen = AccountRecord::kLength;
  std::vector<char> zh(static_cast<size_t>(accountCount) * alen);
  if (accountCount > 0) files.readRaw(store::FileAccounts, 1, zh.data(), alen, accountCount);
  std::vector<AccountRecord> accounts(static_cast<size_t>(accountCount));
  for (int r = 0; r < accountCount; ++r)
    store::DecodeRecord(zh.data() + static_cast<size_t>(r) * alen, accounts[static_cast<size_t>(r)]);

  posted = PostAccounts(std::move(accounts), lines, st.level1CodeLength);
  const std::vector<int> order = VoucherOrder(lines, st.acctMonth);

  // The links: only the span of records whose link changes is written.
  constexpr int linkOffset = 123;
  auto linkOf = [](const char* r) {
    int16_t v;
    std::memcpy(&v, r + linkOffset, 2);
    return v;
  };
  int first = -1, last = -1;
  for (int g = 0; g < lineCount; ++g) {
    if (linkOf(lineBytes(g)) == static_cast<int16_t>(order[static_cast<size_t>(g)])) continue;
    if (first < 0) first = g;
    last = g;
  }
  if (first >= 0) {
    std::vector<char> span(static_cast<size_t>(last - first + 1) * len);
    for (int g = first; g <= last; ++g) {
      char* r = span.data() + static_cast<size_t>(g - first) * len;
      std::memcpy(r, lineBytes(g), len);
      const int16_t link = static_cast<int16_t>(order[static_cast<size_t>(g)]);
      std::memcpy(r + linkOffset, &link, 2);
    }
    files.writeRaw(store::FileVouchers, first + 1, span.data(), len, last - first + 1);
  }
  // ZH: the six amounts the posting sets go into the records' bytes; every
  // other byte stays as it was read.
  const std::vector<char> zhAsRead = zh;
  for (int r = 0; r < accountCount; ++r) {
    const AccountRecord& a = posted[static_cast<size_t>(r)];
    const double amounts[4] = {a.openingDebit, a.openingCredit, a.monthDebit, a.monthCredit};
    char* p = zh.data() + static_cast<size_t>(r) * alen;
    std::memcpy(p + 30, amounts, 4 * sizeof(double));  // opening and month pairs
    std::memcpy(p + 78, &a.closingDebit, sizeof(double));
    std::memcpy(p + 86, &a.closingCredit, sizeof(double));
  }
  const bool zhChanged = zh != zhAsRead;
  if (zhChanged) files.writeRaw(store::FileAccounts, 1, zh.data(), alen, accountCount);
  return zhChanged || first >= 0;
}

}  // namespace vz::ledger
