#include "ledger/vouchers/Posting.h"

#include "ledger/vouchers/VoucherCheck.h"
#include "store/FileImage.h"
#include "store/Gbk.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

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

// What the posting reads and sets of one account.
struct Amounts {
  double openingDebit = 0, openingCredit = 0, monthDebit = 0, monthCredit = 0,
         closingDebit = 0, closingCredit = 0;
};

struct Sums {
  double openingDebit = 0, openingCredit = 0, monthDebit = 0, monthCredit = 0,
         closingDebit = 0, closingCredit = 0;
  void add(const Amounts& a) {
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

void SetParent(Amounts& parent, Sums s) {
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
void RollUpLevel(std::vector<Amounts>& acc, const std::vector<std::string>& codes,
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

// The leaves by code key: open addressing, the first leaf of equal codes.
class LeafTable {
 public:
  explicit LeafTable(size_t leaves) {
    int bits = 4;
    while ((size_t{1} << bits) < leaves * 2) ++bits;
    slots_.assign(size_t{1} << bits, Slot{});
    mask_ = (size_t{1} << bits) - 1;
    shift_ = 64 - bits;
  }
  void add(uint64_t key, size_t account) {
    for (size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return;  // an earlier leaf of the same code
      if (slots_[i].key == 0) {
        slots_[i] = Slot{key, account};
        return;
      }
    }
  }
  // The account of the leaf, or -1.
  ptrdiff_t find(uint64_t key) const {
    for (size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return static_cast<ptrdiff_t>(slots_[i].account);
      if (slots_[i].key == 0) return -1;
    }
  }

 private:
  struct Slot {
    uint64_t key = 0;
    size_t account = 0;
  };
  // The top bits of the product, which every byte of the code reaches.
  size_t Hash(uint64_t k) const { return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> shift_); }
  std::vector<Slot> slots_;
  size_t mask_ = 0;
  int shift_ = 60;
};

// The posting of the accounts given by their trimmed codes and amounts.
void Post(const std::vector<std::string>& codes, std::vector<Amounts>& acc,
          std::span<const PostingLine> lines, size_t L) {
  const size_t n = acc.size();

  // 1. Month and closing amounts start from zero.
  for (Amounts& a : acc) a.monthDebit = a.monthCredit = a.closingDebit = a.closingCredit = 0;

  // 2-3. The leaves, and the lines summed into the first leaf of their code.
  std::vector<char> isLeaf(n, 0);
  LeafTable leafOf(n);
  for (size_t r = 0; r < n; ++r) {
    if (codes[r].empty()) continue;
    if (r + 1 < n && codes[r + 1].compare(0, codes[r].size(), codes[r]) == 0) continue;
    isLeaf[r] = 1;
    uint64_t key = 0;
    std::memcpy(&key, codes[r].data(), std::min<size_t>(codes[r].size(), 8));
    leafOf.add(key, r);
  }
  for (const PostingLine& l : lines) {
    if (l.code == 0) continue;
    const ptrdiff_t r = leafOf.find(l.code);
    if (r < 0) continue;
    acc[static_cast<size_t>(r)].monthDebit += l.debit;
    acc[static_cast<size_t>(r)].monthCredit += l.credit;
  }

  // 4. Leaf balances.
  for (size_t r = 0; r < n; ++r) {
    if (!isLeaf[r]) continue;
    Amounts& a = acc[r];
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
}

// The trimmed code of a ZH record from its bytes: a plain-ASCII field as it
// stands, any other through the text it reads as (so that bytes that are not
// GBK count as the characters the program sees).
std::string TrimmedCodeOfBytes(const char* field, int width) {
  int n = 0;
  bool ascii = true;
  while (n < width && field[n] != 0) ascii &= static_cast<unsigned char>(field[n++]) < 0x80;
  if (!ascii) return TrimmedCode(store::DecodeGbkField(field, width));
  int a = 0;
  while (a < n && field[a] == ' ') ++a;
  while (n > a && field[n - 1] == ' ') --n;
  return std::string(field + a, static_cast<size_t>(n - a));
}

// Where the posting's amounts lie in a ZH record.
constexpr int kOpeningAt = 30, kClosingDebitAt = 78, kClosingCreditAt = 86;

// A month as last posted on some record files: the versions of ZH and PZ
// after the posting and what else it read. While they all hold, posting again
// would write nothing.
struct PostedMonth {
  uint64_t zh = 0, pz = 0;
  int accounts = -1, lines = -1, month = 0, level1 = 0;
  bool operator==(const PostedMonth&) const = default;
};
thread_local PostedMonth lastPosted;

PostedMonth PostingInputs(const store::RecordFiles& files, const store::SharedState& st, int accounts,
                          int lines) {
  PostedMonth m;
  m.zh = files.isOpen(store::FileAccounts) ? files.version(store::FileAccounts) : 0;
  m.pz = files.isOpen(store::FileVouchers) ? files.version(store::FileVouchers) : 0;
  m.accounts = accounts;
  m.lines = lines;
  m.month = st.acctMonth;
  m.level1 = st.level1CodeLength;
  return m;
}

}  // namespace

uint64_t CodeKey(const char* p, int width) {
  if (width == 8) {
    // The eight bytes at once: the end is the first zero byte, leading and
    // trailing blanks are dropped by shifting them out.
    uint64_t w;
    std::memcpy(&w, p, 8);
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const uint64_t zeros = (w - kOnes) & ~w & kHighs;
    const int n = zeros ? std::countr_zero(zeros) / 8 : 8;
    if (n < 8) w &= (uint64_t{1} << (8 * n)) - 1;
    const uint64_t blanks = 0x2020202020202020ull;
    const uint64_t diff = (w ^ blanks) & (n == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1);
    if (diff == 0) return 0;  // blank
    const int lead = std::countr_zero(diff) / 8;
    const int end = 8 - std::countl_zero(diff) / 8;  // after the last byte that is no blank
    w >>= 8 * lead;
    const int keep = end - lead;
    return keep == 8 ? w : w & ((uint64_t{1} << (8 * keep)) - 1);
  }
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
  std::vector<Amounts> amounts(n);
  for (size_t r = 0; r < n; ++r) {
    codes[r] = TrimmedCode(acc[r].accountCode);
    amounts[r].openingDebit = acc[r].openingDebit;
    amounts[r].openingCredit = acc[r].openingCredit;
  }
  Post(codes, amounts, lines, L);
  for (size_t r = 0; r < n; ++r) {
    AccountRecord& a = acc[r];
    const Amounts& m = amounts[r];
    a.openingDebit = m.openingDebit;
    a.openingCredit = m.openingCredit;
    a.monthDebit = m.monthDebit;
    a.monthCredit = m.monthCredit;
    a.closingDebit = m.closingDebit;
    a.closingCredit = m.closingCredit;
  }
  return acc;
}

std::vector<int> VoucherOrder(std::span<const PostingLine> lines, int fileMonth) {
  // One 64-bit value a line: month, day and number (each 16 bits, offset to
  // sort as unsigned) above the line's place (15 bits). Sorted by the 48 bits
  // of the key, least significant byte first, each pass stable, so that
  // lines of equal keys keep file order; a byte that all lines share needs
  // no pass.
  const size_t n = lines.size();
  std::vector<uint64_t> v(n), w(n);
  auto u16 = [](int x) { return static_cast<uint64_t>(static_cast<uint16_t>(x + 32768)); };
  for (size_t g = 0; g < n; ++g) {
    const PostingLine& l = lines[g];
    const int month = l.voucherMonth == 0 ? fileMonth : l.voucherMonth;
    v[g] = (u16(month) << 47) | (u16(l.day) << 31) | (u16(l.voucherNumber) << 15) | g;
  }
  uint64_t all = ~uint64_t{0}, any = 0;  // the bits every key has, and those some key has
  for (uint64_t x : v) {
    all &= x;
    any |= x;
  }
  for (int shift = 15; shift < 63; shift += 8) {
    if ((((all ^ any) >> shift) & 0xFF) == 0) continue;  // one value for all
    uint32_t at[256] = {};
    for (uint64_t x : v) ++at[(x >> shift) & 0xFF];
    uint32_t sum = 0;
    for (uint32_t& k : at) {
      const uint32_t here = k;
      k = sum;
      sum += here;
    }
    for (uint64_t x : v) w[at[(x >> shift) & 0xFF]++] = x;
    v.swap(w);
  }
  std::vector<int> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(v[i] & 0x7FFF) + 1;
  return order;
}

namespace {

// The posting on the files; `posted`, when given, receives the accounts as ZH
// holds them afterwards.
bool PostOnFiles(store::RecordFiles& files, const store::SharedState& st, std::vector<AccountRecord>* posted) {
  const int accountCount = std::clamp(st.accountNextRec - 1, 0, store::kMaxRecordNumber);
  const int lineCount = std::clamp(st.voucherLineNextRec - 1, 0, store::kMaxRecordNumber);
  constexpr int len = VoucherLine::kLength;
  constexpr int alen = AccountRecord::kLength;

  auto decodeAccounts = [&](const char* zh) {
    if (!posted) return;
    posted->assign(static_cast<size_t>(accountCount), AccountRecord{});
    for (int r = 0; r < accountCount; ++r)
      store::DecodeRecord(zh + static_cast<size_t>(r) * alen, (*posted)[static_cast<size_t>(r)]);
  };
  std::vector<char> zh(static_cast<size_t>(accountCount) * alen);
  if (accountCount > 0) files.readRaw(store::FileAccounts, 1, zh.data(), alen, accountCount);

  // Posted already, and neither file nor what the posting reads of the
  // shared state changed since: the posting would write nothing.
  const PostedMonth inputs = PostingInputs(files, st, accountCount, lineCount);
  if (inputs.zh != 0 && inputs.pz != 0 && inputs == lastPosted) {
    decodeAccounts(zh.data());
    return false;
  }

  // Nothing is posted from a voucher file that is not whole. (A month skipped
  // above was judged when it was posted: its file has not changed since.)
  CheckVoucherFile(files, st);

  // PZ: read where the store holds it (no copy); only the fields the posting
  // needs are taken from the records' bytes. Records beyond the end read as
  // zero bytes.
  const store::FileImage pz = store::FileImage::Read(files, files.path(store::FileVouchers), len);
  const char* pzRecords = pz.record(1);
  const int held = pz.recordCount();
  static const char zeros[len] = {};
  auto lineBytes = [&](int g) { return g < held ? pzRecords + static_cast<size_t>(g) * len : zeros; };
  std::vector<PostingLine> lines(static_cast<size_t>(lineCount));
  for (int g = 0; g < lineCount; ++g) lines[static_cast<size_t>(g)] = PostingLineOfBytes(lineBytes(g));

  // ZH: codes and amounts from the records' bytes.
  const size_t L = static_cast<size_t>(st.level1CodeLength > 0 ? st.level1CodeLength : 4);
  std::vector<std::string> codes(static_cast<size_t>(accountCount));
  std::vector<Amounts> amounts(static_cast<size_t>(accountCount));
  for (int r = 0; r < accountCount; ++r) {
    const char* p = zh.data() + static_cast<size_t>(r) * alen;
    codes[static_cast<size_t>(r)] = TrimmedCodeOfBytes(p, 8);
    std::memcpy(&amounts[static_cast<size_t>(r)].openingDebit, p + kOpeningAt, sizeof(double));
    std::memcpy(&amounts[static_cast<size_t>(r)].openingCredit, p + kOpeningAt + 8, sizeof(double));
  }
  Post(codes, amounts, lines, L);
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
    std::vector<char> span;
    span.reserve(static_cast<size_t>(last - first + 1) * len);
    const int heldEnd = std::min(last + 1, held);
    if (first < heldEnd)
      span.insert(span.end(), lineBytes(first), lineBytes(first) + static_cast<size_t>(heldEnd - first) * len);
    for (int g = std::max(first, held); g <= last; ++g) span.insert(span.end(), zeros, zeros + len);
    for (int g = first; g <= last; ++g) {
      const int16_t link = static_cast<int16_t>(order[static_cast<size_t>(g)]);
      std::memcpy(span.data() + static_cast<size_t>(g - first) * len + linkOffset, &link, 2);
    }
    files.writeRaw(store::FileVouchers, first + 1, span.data(), len, last - first + 1);
  }
  // ZH: the six amounts the posting sets go into the records' bytes; every
  // other byte stays as it was read.
  bool zhChanged = false;
  for (int r = 0; r < accountCount; ++r) {
    const Amounts& a = amounts[static_cast<size_t>(r)];
    const double pairs[4] = {a.openingDebit, a.openingCredit, a.monthDebit, a.monthCredit};
    char* p = zh.data() + static_cast<size_t>(r) * alen;
    if (std::memcmp(p + kOpeningAt, pairs, sizeof pairs) != 0 ||
        std::memcmp(p + kClosingDebitAt, &a.closingDebit, sizeof(double)) != 0 ||
        std::memcmp(p + kClosingCreditAt, &a.closingCredit, sizeof(double)) != 0) {
      zhChanged = true;
      std::memcpy(p + kOpeningAt, pairs, sizeof pairs);
      std::memcpy(p + kClosingDebitAt, &a.closingDebit, sizeof(double));
      std::memcpy(p + kClosingCreditAt, &a.closingCredit, sizeof(double));
    }
  }
  if (zhChanged) files.writeRaw(store::FileAccounts, 1, zh.data(), alen, accountCount);
  lastPosted = PostingInputs(files, st, accountCount, lineCount);
  decodeAccounts(zh.data());
  return zhChanged || first >= 0;
}

}  // namespace

bool PostMonth(store::RecordFiles& files, const store::SharedState& st) {
  return PostOnFiles(files, st, nullptr);
}

bool PostMonth(store::RecordFiles& files, const store::SharedState& st, std::vector<AccountRecord>& posted) {
  return PostOnFiles(files, st, &posted);
}

}  // namespace vz::ledger
