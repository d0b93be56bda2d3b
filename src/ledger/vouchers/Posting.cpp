#include "ledger/vouchers/Posting.h"
#include "store/RecordCodec.h"

#include "common/Numbers.h"
#include "ledger/vouchers/VoucherCheck.h"
#include "store/Gbk.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <string>

namespace vz::ledger {

using common::Cents;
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

// A trimmed code of at most 8 bytes packed as CodeKey packs it (the bytes
// in order from the lowest), with its length: the posting's codes when they
// all fit, compared a word at a time.
struct ShortCode {
  uint64_t key = 0;
  size_t size = 0;
};

uint64_t LowBytes(size_t n) { return n >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1; }

// The same questions of either kind of code: blank; the first `width`
// characters of a (the whole of a when shorter) equal b; b starts with a; the
// key of the first 8 bytes.
bool Blank(const std::string& c) { return c.empty(); }
bool Blank(const ShortCode& c) { return c.size == 0; }
bool LeftIs(const std::string& a, size_t width, const std::string& b) { return Left(a, width) == b; }
bool LeftIs(const ShortCode& a, size_t width, const ShortCode& b) {
  const size_t n = std::min(width, a.size);
  return n == b.size && (a.key & LowBytes(n)) == b.key;
}
bool StartsWith(const std::string& b, const std::string& a) { return b.compare(0, a.size(), a) == 0; }
bool StartsWith(const ShortCode& b, const ShortCode& a) {
  return b.size >= a.size && (b.key & LowBytes(a.size)) == a.key;
}
uint64_t Key8(const std::string& c) {
  uint64_t key = 0;
  std::memcpy(&key, c.data(), std::min<size_t>(c.size(), 8));
  return key;
}
uint64_t Key8(const ShortCode& c) { return c.key; }

// What the posting reads and sets of one account: the six amounts in whole
// cents, and the opening pair as it is stored (as read; a parent's is set
// from its children's), which a leaf keeps to the bit.
struct Amounts {
  Cents openingDebit, openingCredit, monthDebit, monthCredit, closingDebit, closingCredit;
  double storedOpeningDebit = 0, storedOpeningCredit = 0;

  void setOpening(double debit, double credit) {
    storedOpeningDebit = debit;
    storedOpeningCredit = credit;
    openingDebit = Cents(debit);
    openingCredit = Cents(credit);
  }
};

struct Sums {
  Cents openingDebit, openingCredit, monthDebit, monthCredit, closingDebit, closingCredit;
  void add(const Amounts& a) {
    openingDebit += a.openingDebit;
    openingCredit += a.openingCredit;
    monthDebit += a.monthDebit;
    monthCredit += a.monthCredit;
    closingDebit += a.closingDebit;
    closingCredit += a.closingCredit;
  }
};

void SetParent(Amounts& parent, Sums s) {
  common::NetOntoOneSide(s.openingDebit, s.openingCredit);
  common::NetOntoOneSide(s.closingDebit, s.closingCredit);
  parent.openingDebit = s.openingDebit;
  parent.openingCredit = s.openingCredit;
  parent.storedOpeningDebit = s.openingDebit.value();
  parent.storedOpeningCredit = s.openingCredit.value();
  parent.monthDebit = s.monthDebit;
  parent.monthCredit = s.monthCredit;
  parent.closingDebit = s.closingDebit;
  parent.closingCredit = s.closingCredit;
}

// The six amounts as a ZH record stores them, in record order of the
// opening and month pairs, then the closing pair.
struct StoredAmounts {
  double pairs[4];  // opening debit, opening credit, month debit, month credit
  double closingDebit, closingCredit;
};
StoredAmounts Stored(const Amounts& a) {
  return {{a.storedOpeningDebit, a.storedOpeningCredit, a.monthDebit.value(), a.monthCredit.value()},
          a.closingDebit.value(),
          a.closingCredit.value()};
}

// Sums the runs under the parents of one level: account i is a parent when
// the first `width` characters of the next code equal its code; its run is
// the accounts that follow while their first `width` characters equal it.
// Accounts marked in `summed` are left out; the run's members are marked.
template <class Code>
void RollUpLevel(std::vector<Amounts>& acc, const std::vector<Code>& codes,
                 size_t width, std::vector<char>& summed, bool skipSummed) {
  const size_t n = acc.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    if (!LeftIs(codes[i + 1], width, codes[i])) continue;
    Sums s;
    size_t v = i + 1;
    for (; v < n && LeftIs(codes[v], width, codes[i]); ++v) {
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

// The posting of the accounts given by their trimmed codes and amounts, in
// three steps: the start (month and closing amounts from zero, the leaves
// found), each line summed into the first leaf of its code, the finish (leaf
// balances, then level 3 into level 2 and level 2 into level 1).
template <class Code>
class Poster {
 public:
  Poster(const std::vector<Code>& codes, std::vector<Amounts>& acc)
      : codes_(codes), acc_(acc), isLeaf_(acc.size(), 0), leafOf_(acc.size()) {
    const size_t n = acc.size();
    for (Amounts& a : acc) a.monthDebit = a.monthCredit = a.closingDebit = a.closingCredit = Cents();
    for (size_t r = 0; r < n; ++r) {
      if (Blank(codes[r])) continue;
      if (r + 1 < n && StartsWith(codes[r + 1], codes[r])) continue;
      isLeaf_[r] = 1;
      leafOf_.add(Key8(codes[r]), r);
    }
  }
  void add(uint64_t code, double debit, double credit) {
    if (code == 0) return;
    const ptrdiff_t r = leafOf_.find(code);
    if (r < 0) return;
    Amounts& a = acc_[static_cast<size_t>(r)];
    a.monthDebit += Cents(debit);
    a.monthCredit += Cents(credit);
  }
  void finish(size_t L) {
    const size_t n = acc_.size();
    for (size_t r = 0; r < n; ++r) {
      if (!isLeaf_[r]) continue;
      Amounts& a = acc_[r];
      a.closingDebit = a.openingDebit + a.monthDebit;
      a.closingCredit = a.openingCredit + a.monthCredit;
      common::NetOntoOneSide(a.closingDebit, a.closingCredit);
    }
    std::vector<char> summed(n, 0);
    RollUpLevel(acc_, codes_, L + 2, summed, false);
    RollUpLevel(acc_, codes_, L, summed, true);
  }

 private:
  const std::vector<Code>& codes_;
  std::vector<Amounts>& acc_;
  std::vector<char> isLeaf_;
  LeafTable leafOf_;
};

// A line's place in voucher order as one 64-bit value: month, day and
// number (each 16 bits, offset to sort as unsigned) above the line's place
// (15 bits), so that lines of equal keys keep file order.
uint64_t OrderKey(int month, int day, int number, size_t g) {
  auto u16 = [](int x) { return static_cast<uint64_t>(static_cast<uint16_t>(x + 32768)); };
  return (u16(month) << 47) | (u16(day) << 31) | (u16(number) << 15) | g;
}

// Sorts n order keys by their 48 bits above the place: a stable LSD radix
// sort in digits of 11 bits over the bits that differ between the keys only
// (in a month, mostly the number's and the day's few bits; `any` and `all`
// are the keys or-ed and and-ed together). `v` and `scratch` hold n keys
// each; returns the one that holds them sorted.
uint64_t* SortOrderKeys(uint64_t* v, uint64_t* scratch, size_t n, uint64_t any, uint64_t all) {
  const uint64_t differ = (any ^ all) >> 15;  // the place's bits are never sorted on
  if (n < 2 || differ == 0) return v;
  constexpr int kDigit = 11, kMaxDigits = (64 - 15 + kDigit - 1) / kDigit;
  constexpr uint32_t kMask = (1u << kDigit) - 1;
  const int low = std::countr_zero(differ), high = 64 - std::countl_zero(differ);
  const int digits = (high - low + kDigit - 1) / kDigit;
  std::vector<uint32_t> counts(static_cast<size_t>(digits) << kDigit);
  // Every digit's counts in one pass (unrolled for the number of digits).
  auto countDigits = [&]<int D>() {
    for (size_t i = 0; i < n; ++i) {
      const uint64_t x = v[i] >> (15 + low);
      for (int d = 0; d < D; ++d) ++counts[(static_cast<size_t>(d) << kDigit) + ((x >> (d * kDigit)) & kMask)];
    }
  };
  static_assert(kMaxDigits == 5);
  switch (digits) {
    case 1: countDigits.template operator()<1>(); break;
    case 2: countDigits.template operator()<2>(); break;
    case 3: countDigits.template operator()<3>(); break;
    case 4: countDigits.template operator()<4>(); break;
    default: countDigits.template operator()<5>(); break;
  }
  for (int d = 0; d < digits; ++d) {
    uint32_t* count = counts.data() + (static_cast<size_t>(d) << kDigit);
    uint32_t at = 0;
    for (uint32_t k = 0; k <= kMask; ++k) {
      const uint32_t here = count[k];
      count[k] = at;
      at += here;
    }
    const int shift = 15 + low + d * kDigit;
    for (size_t i = 0; i < n; ++i) scratch[count[(v[i] >> shift) & kMask]++] = v[i];
    std::swap(v, scratch);
  }
  return v;
}

uint64_t* SortOrderKeys(uint64_t* v, uint64_t* scratch, size_t n) {
  uint64_t any = 0, all = ~uint64_t{0};
  for (size_t i = 0; i < n; ++i) {
    any |= v[i];
    all &= v[i];
  }
  return SortOrderKeys(v, scratch, n, any, all);
}

// The posting of the accounts given by their trimmed codes and amounts.
void Post(const std::vector<std::string>& codes, std::vector<Amounts>& acc,
          std::span<const PostingLine> lines, size_t L) {
  Poster<std::string> poster(codes, acc);
  for (const PostingLine& l : lines) poster.add(l.code, l.debit, l.credit);
  poster.finish(L);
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

// CodeKey of an 8-byte field, the eight bytes at once: the end is the first
// zero byte, leading and trailing blanks are dropped by shifting them out.
inline uint64_t CodeKey8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  const uint64_t zeros = (w - kOnes) & ~w & kHighs;
  if (zeros == 0 && ((w ^ kBlanks) & 0xFF) != 0) {
    // The usual code: no zero byte and no leading blank; only trailing
    // blanks to drop.
    const int end = 8 - std::countl_zero(w ^ kBlanks) / 8;
    return end == 8 ? w : w & ((uint64_t{1} << (8 * end)) - 1);
  }
  const int n = zeros ? std::countr_zero(zeros) / 8 : 8;
  if (n < 8) w &= (uint64_t{1} << (8 * n)) - 1;
  const uint64_t diff = (w ^ kBlanks) & (n == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1);
  if (diff == 0) return 0;  // blank
  const int lead = std::countr_zero(diff) / 8;
  const int end = 8 - std::countl_zero(diff) / 8;  // after the last byte that is no blank
  w >>= 8 * lead;
  const int keep = end - lead;
  return keep == 8 ? w : w & ((uint64_t{1} << (8 * keep)) - 1);
}

// Where the posting's amounts lie in a ZH record.
constexpr int kOpeningAt = 30, kClosingDebitAt = 78, kClosingCreditAt = 86;
// Where the posting's fields lie in a PZ record.
constexpr int kLineDayAt = 0, kLineNumberAt = 10, kLineCodeAt = 40, kLineDebitAt = 70, kLineCreditAt = 78,
              kLineLinkAt = 123, kLineMonthAt = 127;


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
  if (width == 8) return CodeKey8(p);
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
  PostingLine p;
  p.day = store::FieldAt<int16_t>(r, kLineDayAt);
  p.voucherNumber = store::FieldAt<int16_t>(r, kLineNumberAt);
  p.code = CodeKey8(r + kLineCodeAt);
  p.debit = store::FieldAt<double>(r, kLineDebitAt);
  p.credit = store::FieldAt<double>(r, kLineCreditAt);
  p.voucherMonth = store::FieldAt<int16_t>(r, kLineMonthAt);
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
    amounts[r].setOpening(acc[r].openingDebit, acc[r].openingCredit);
  }
  Post(codes, amounts, lines, L);
  for (size_t r = 0; r < n; ++r) {
    AccountRecord& a = acc[r];
    const StoredAmounts m = Stored(amounts[r]);
    a.openingDebit = m.pairs[0];
    a.openingCredit = m.pairs[1];
    a.monthDebit = m.pairs[2];
    a.monthCredit = m.pairs[3];
    a.closingDebit = m.closingDebit;
    a.closingCredit = m.closingCredit;
  }
  return acc;
}

std::vector<int> VoucherOrder(std::span<const PostingLine> lines, int fileMonth) {
  const size_t n = lines.size();
  std::vector<uint64_t> v(n), scratch(n);
  for (size_t g = 0; g < n; ++g) {
    const PostingLine& l = lines[g];
    v[g] = OrderKey(l.voucherMonth == 0 ? fileMonth : l.voucherMonth, l.day, l.voucherNumber, g);
  }
  const uint64_t* sorted = SortOrderKeys(v.data(), scratch.data(), n);
  std::vector<int> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(sorted[i] & 0x7FFF) + 1;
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
  auto handBack = [&] {
    if (!posted) return;
    posted->resize(static_cast<size_t>(accountCount));
    for (int r = 0; r < accountCount; ++r)
      (*posted)[static_cast<size_t>(r)] = files.read<AccountRecord>(store::FileAccounts, r + 1);
  };

  // ZH where the store holds it; records beyond the end read as zero bytes.
  const size_t zhSize = static_cast<size_t>(accountCount) * alen;
  std::vector<char> zhPadded;
  const char* zh = nullptr;
  if (accountCount > 0) {
    const auto& held = files.image(store::FileAccounts);
    if (held.size() >= zhSize) {
      zh = held.data();
    } else {
      zhPadded.assign(zhSize, 0);
      std::memcpy(zhPadded.data(), held.data(), held.size());
      zh = zhPadded.data();
    }
  }

  // Posted already, and neither file nor what the posting reads of the
  // shared state changed since: the posting would write nothing. (The
  // voucher file was judged when it was posted and has not changed since.)
  const PostedMonth inputs = PostingInputs(files, st, accountCount, lineCount);
  if (inputs.zh != 0 && inputs.pz != 0 && inputs == lastPosted) {
    handBack();
    return false;
  }

  // PZ where the store holds it, judged as it is read: nothing is posted
  // from a voucher file that is not whole, and nothing is written before
  // every line has been read.
  const QString pzPath = files.path(store::FileVouchers);
  const auto& pzHeld = files.image(store::FileVouchers);
  CheckVoucherFileSize(pzPath, static_cast<long long>(pzHeld.size()), lineCount);
  const char* pz = pzHeld.data();

  // ZH: codes and amounts from the records' bytes. A plain-ASCII code is
  // its CodeKey; any other is taken through the text it reads as (so that
  // bytes that are not GBK count as the characters the program sees), and
  // should one come out longer than 8 bytes the codes are kept as texts.
  const size_t L = static_cast<size_t>(st.level1CodeLength > 0 ? st.level1CodeLength : 4);
  std::vector<ShortCode> codes(static_cast<size_t>(accountCount));
  std::vector<Amounts> amounts(static_cast<size_t>(accountCount));
  bool allShort = true;
  for (int r = 0; r < accountCount; ++r) {
    const char* p = zh + static_cast<size_t>(r) * alen;
    ShortCode& c = codes[static_cast<size_t>(r)];
    c.key = CodeKey8(p);
    if ((c.key & 0x8080808080808080ull) == 0) {
      c.size = c.key == 0 ? 0 : static_cast<size_t>(71 - std::countl_zero(c.key)) / 8;
    } else {
      const std::string text = TrimmedCodeOfBytes(p, 8);
      c = ShortCode{Key8(text), text.size()};
      allShort &= text.size() <= 8;
    }
    amounts[static_cast<size_t>(r)].setOpening(store::FieldAt<double>(p, kOpeningAt),
                                               store::FieldAt<double>(p, kOpeningAt + 8));
  }

  // One pass over the lines: each live line judged and summed, every line's
  // place in voucher order noted.
  const size_t n = static_cast<size_t>(lineCount);
  const std::unique_ptr<uint64_t[]> keyStore(new uint64_t[2 * n]);  // the keys and the sort's scratch
  uint64_t anyKey = 0, allKeys = ~uint64_t{0};
  auto postLines = [&](auto& poster) {
    for (size_t g = 0; g < n; ++g) {
      const char* r = pz + g * len;
      const uint64_t code = CodeKey8(r + kLineCodeAt);
      if (code != 0) {
        if (!LiveVoucherLineWhole(r)) CheckLiveVoucherLine(pzPath, r, static_cast<int>(g) + 1);
        poster.add(code, store::FieldAt<double>(r, kLineDebitAt), store::FieldAt<double>(r, kLineCreditAt));
      }
      const int month = store::FieldAt<int16_t>(r, kLineMonthAt);
      const uint64_t key = OrderKey(month == 0 ? st.acctMonth : month, store::FieldAt<int16_t>(r, kLineDayAt),
                                    store::FieldAt<int16_t>(r, kLineNumberAt), g);
      keyStore[g] = key;
      anyKey |= key;
      allKeys &= key;
    }
    poster.finish(L);
  };
  if (allShort) {
    Poster<ShortCode> poster(codes, amounts);
    postLines(poster);
  } else {
    std::vector<std::string> texts(static_cast<size_t>(accountCount));
    for (int r = 0; r < accountCount; ++r)
      texts[static_cast<size_t>(r)] = TrimmedCodeOfBytes(zh + static_cast<size_t>(r) * alen, 8);
    Poster<std::string> poster(texts, amounts);
    postLines(poster);
  }
  const uint64_t* keys = SortOrderKeys(keyStore.get(), keyStore.get() + n, n, anyKey, allKeys);

  // The links: only the span of records whose link changes is written, and
  // of those records only the link is set.
  const std::unique_ptr<int16_t[]> links(new int16_t[n]);
  int first = -1, last = -1;
  for (size_t g = 0; g < n; ++g) {
    links[g] = static_cast<int16_t>((keys[g] & 0x7FFF) + 1);
    if (store::FieldAt<int16_t>(pz + g * len, kLineLinkAt) == links[g]) continue;
    if (first < 0) first = static_cast<int>(g);
    last = static_cast<int>(g);
  }
  if (first >= 0)
    files.writeField(store::FileVouchers, first + 1, last - first + 1, kLineLinkAt, 2,
                     reinterpret_cast<const char*>(links.get() + first));

  // ZH: the six amounts the posting sets go into the records' bytes; every
  // other byte stays as it was read. The accounts from the first to the last
  // one that changes are written in one call.
  std::vector<StoredAmounts> stored(static_cast<size_t>(accountCount));
  for (int r = 0; r < accountCount; ++r) stored[static_cast<size_t>(r)] = Stored(amounts[static_cast<size_t>(r)]);
  auto changed = [&](int r) {
    const StoredAmounts& a = stored[static_cast<size_t>(r)];
    const char* p = zh + static_cast<size_t>(r) * alen;
    return std::memcmp(p + kOpeningAt, a.pairs, sizeof a.pairs) != 0 ||
           std::memcmp(p + kClosingDebitAt, &a.closingDebit, sizeof(double)) != 0 ||
           std::memcmp(p + kClosingCreditAt, &a.closingCredit, sizeof(double)) != 0;
  };
  int firstAccount = 0, lastAccount = accountCount - 1;
  while (firstAccount < accountCount && !changed(firstAccount)) ++firstAccount;
  while (lastAccount > firstAccount && !changed(lastAccount)) --lastAccount;
  const bool zhChanged = firstAccount < accountCount;
  if (zhChanged && zhPadded.empty()) {
    // Bytes 30 .. 93 of each record: the opening and month pairs, what lies
    // between, the closing pair.
    constexpr int kSpan = kClosingCreditAt + 8 - kOpeningAt;
    const int count = lastAccount - firstAccount + 1;
    const std::unique_ptr<char[]> fields(new char[static_cast<size_t>(count) * kSpan]);
    for (int r = firstAccount; r <= lastAccount; ++r) {
      const StoredAmounts& a = stored[static_cast<size_t>(r)];
      char* f = fields.get() + static_cast<size_t>(r - firstAccount) * kSpan;
      std::memcpy(f, zh + static_cast<size_t>(r) * alen + kOpeningAt, kSpan);
      std::memcpy(f, a.pairs, sizeof a.pairs);
      std::memcpy(f + kClosingDebitAt - kOpeningAt, &a.closingDebit, sizeof(double));
      std::memcpy(f + kClosingCreditAt - kOpeningAt, &a.closingCredit, sizeof(double));
    }
    files.writeField(store::FileAccounts, firstAccount + 1, count, kOpeningAt, kSpan, fields.get());
  } else if (zhChanged) {
    // ZH shorter than its counter: written whole, the missing records as zeros.
    std::vector<char> out(zhPadded);
    for (int r = 0; r < accountCount; ++r) {
      const StoredAmounts& a = stored[static_cast<size_t>(r)];
      char* p = out.data() + static_cast<size_t>(r) * alen;
      std::memcpy(p + kOpeningAt, a.pairs, sizeof a.pairs);
      std::memcpy(p + kClosingDebitAt, &a.closingDebit, sizeof(double));
      std::memcpy(p + kClosingCreditAt, &a.closingCredit, sizeof(double));
    }
    files.writeRaw(store::FileAccounts, 1, out.data(), alen, accountCount);
  }
  lastPosted = PostingInputs(files, st, accountCount, lineCount);
  handBack();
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
