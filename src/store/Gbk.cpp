#include "store/Gbk.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace vz::store {

namespace {

constexpr int kLeadFirst = 0x81, kLeadLast = 0xFE;
constexpr int kTrailFirst = 0x40, kTrailLast = 0xFE;
constexpr int kTrailCount = kTrailLast - kTrailFirst + 1;
constexpr char16_t kReplacement = 0xFFFD;

// The conversion tables, written at build time from the C library's CP936
// converter (src/store/gen/MakeGbkTables.cpp):
//   decode[(lead - 0x81) * 191 + (trail - 0x40)]: the character of a
//   double-byte code, 0 when the pair is not a character;
//   single[b]: the character of single byte b >= 0x80, 0 when none;
//   encode[c]: the code of BMP character c: 0 = none, below 0x100 a single
//   byte, else lead << 8 | trail.
#include "store/GbkTables.inc"

struct Tables {
  const char16_t* decode;
  const char16_t* single;
  const uint16_t* encode;
};

static_assert(sizeof kGbkDecode / sizeof kGbkDecode[0] == (kLeadLast - kLeadFirst + 1) * kTrailCount);
static_assert(sizeof kGbkSingle / sizeof kGbkSingle[0] == 256 && sizeof kGbkEncode / sizeof kGbkEncode[0] == 65536);

const Tables& T() {
  static constexpr Tables tables{kGbkDecode, kGbkSingle, kGbkEncode};
  return tables;
}

// The GBK code of the character at text[i] and how many QChars it takes.
// A character GBK cannot hold becomes '?'.
inline uint16_t CodeAt(const Tables& t, const QChar* s, qsizetype n, qsizetype i, int* units) {
  char16_t c = s[i].unicode();
  *units = 1;
  if (c < 0x80) return c;
  if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode())) {
    *units = 2;
    return '?';
  }
  uint16_t code = t.encode[c];
  return code != 0 ? code : uint16_t('?');
}

inline int CodeBytes(uint16_t code) { return code < 0x100 ? 1 : 2; }

constexpr int kSharedBlankWidth = 64;

struct Shared {
  QString blanks[kSharedBlankWidth + 1];
  QString letters[0x80];
  Shared() {
    for (int w = 0; w <= kSharedBlankWidth; ++w) blanks[w] = QString(w, QLatin1Char(' '));
    for (int c = 0; c < 0x80; ++c) letters[c] = QString(QChar(c));
  }
};

const Shared& SharedTexts() {
  static const Shared shared;
  return shared;
}

}  // namespace

namespace {

// The texts decoded last, by a hash of their bytes (one slot per hash).
constexpr int kRecentBytes = 32;
constexpr int kRecentSlots = 1024;
struct RecentText {
  int n = -1;
  unsigned char bytes[kRecentBytes];
  QString text;
};

RecentText& RecentSlot(const unsigned char* in, int n) {
  thread_local std::unique_ptr<RecentText[]> recent(new RecentText[kRecentSlots]);
  uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(n);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, in + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
  }
  uint64_t tail = 0;
  std::memcpy(&tail, in + i, static_cast<size_t>(n - i));
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  return recent[(h >> 40) & (kRecentSlots - 1)];
}

}  // namespace

static void DecodeInto(const unsigned char* in, int n, bool ascii, bool ownBuffer, QString& out);

// Decodes n bytes into `out`, reusing its buffer when it has one of its own.
// `ascii` and `blank` tell whether every byte is below 0x80, and a blank.
static void DecodeScanned(const char* bytes, int n, bool ascii, bool blank, QString& out) {
  if (n <= 0) {
    out = QString();
    return;
  }
  const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
  const bool ownBuffer = !out.isNull() && out.isDetached() && out.capacity() >= n;
  if (ascii && !ownBuffer) {
    // Blank fields and one-letter flags, the most common texts, share
    // prepared strings instead of allocating.
    if (blank && n <= kSharedBlankWidth) {
      out = SharedTexts().blanks[n];
      return;
    }
    if (n == 1) {
      out = SharedTexts().letters[in[0]];
      return;
    }
  }
  // A short text read a moment ago (a unit, a handler, a department, a
  // document number on each of its lines) shares the string made then.
  RecentText* recent = nullptr;
  if (!ownBuffer && n <= kRecentBytes) {
    recent = &RecentSlot(in, n);
    if (recent->n == n && std::memcmp(recent->bytes, in, static_cast<size_t>(n)) == 0) {
      out = recent->text;
      return;
    }
  }
  DecodeInto(in, n, ascii, ownBuffer, out);
  if (recent) {
    recent->n = n;
    std::memcpy(recent->bytes, in, static_cast<size_t>(n));
    recent->text = out;
  }
}

static void DecodeInto(const unsigned char* in, int n, bool ascii, bool ownBuffer, QString& out) {
  if (ascii && !ownBuffer) {
    out = QString::fromLatin1(reinterpret_cast<const char*>(in), n);
    return;
  }
  if (ownBuffer) out.resize(n);
  else out = QString(n, Qt::Uninitialized);
  char16_t* o = reinterpret_cast<char16_t*>(out.data());
  if (ascii) {
    for (int k = 0; k < n; ++k) o[k] = in[k];
    return;
  }

  const Tables& t = T();
  int w = 0;
  for (int i = 0; i < n;) {
    unsigned b = in[i];
    if (b < 0x80) {
      o[w++] = static_cast<char16_t>(b);
      ++i;
      continue;
    }
    if (b >= kLeadFirst && b <= kLeadLast && i + 1 < n) {
      unsigned tr = in[i + 1];
      if (tr >= kTrailFirst && tr <= kTrailLast) {
        char16_t c = t.decode[(b - kLeadFirst) * kTrailCount + (tr - kTrailFirst)];
        if (c != 0) {
          o[w++] = c;
          i += 2;
          continue;
        }
      }
    }
    char16_t c = t.single[b];
    o[w++] = c != 0 ? c : kReplacement;
    ++i;
  }
  out.resize(w);
}

bool IsGbkText(const char* bytes, int width) {
  const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
  const int n = static_cast<int>(std::find(in, in + width, 0) - in);
  const Tables& t = T();
  for (int i = 0; i < n;) {
    const unsigned b = in[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    // The same choice as DecodeInto: a pair first, else the single byte.
    if (b >= kLeadFirst && b <= kLeadLast && i + 1 < n) {
      const unsigned tr = in[i + 1];
      if (tr >= kTrailFirst && tr <= kTrailLast && t.decode[(b - kLeadFirst) * kTrailCount + (tr - kTrailFirst)] != 0) {
        i += 2;
        continue;
      }
    }
    if (t.single[b] == 0) return false;
    ++i;
  }
  return true;
}

QString DecodeGbk(const char* bytes, int n) {
  const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
  unsigned any = 0;
  bool blank = true;
  for (int i = 0; i < n; ++i) {
    any |= in[i];
    blank &= in[i] == ' ';
  }
  QString out;
  DecodeScanned(bytes, n, any < 0x80, blank, out);
  return out;
}

QByteArray EncodeGbk(const QString& text) {
  const Tables& t = T();
  const QChar* s = text.constData();
  qsizetype n = text.size();
  QByteArray out;
  out.reserve(n * 2);
  for (qsizetype i = 0; i < n;) {
    int units;
    uint16_t code = CodeAt(t, s, n, i, &units);
    if (code < 0x100) {
      out.append(static_cast<char>(code));
    } else {
      out.append(static_cast<char>(code >> 8));
      out.append(static_cast<char>(code & 0xFF));
    }
    i += units;
  }
  return out;
}

int GbkByteCount(const QString& text) {
  const Tables& t = T();
  const QChar* s = text.constData();
  qsizetype n = text.size();
  int bytes = 0;
  for (qsizetype i = 0; i < n;) {
    int units;
    bytes += CodeBytes(CodeAt(t, s, n, i, &units));
    i += units;
  }
  return bytes;
}

int GbkBytesOf(char32_t c) {
  if (c < 0x80) return 1;
  if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  const uint16_t code = T().encode[c];
  return code == 0 ? 0 : CodeBytes(code);
}

QString CutToByteWidth(const QString& text, int width) {
  const Tables& t = T();
  const QChar* s = text.constData();
  qsizetype n = text.size();
  int bytes = 0;
  qsizetype i = 0;
  while (i < n) {
    int units;
    int b = CodeBytes(CodeAt(t, s, n, i, &units));
    if (bytes + b > width) break;
    bytes += b;
    i += units;
  }
  return i == n ? text : text.left(i);
}

void EncodeGbkField(const QString& text, char* out, int width) {
  if (text.isNull()) {
    std::memset(out, 0, static_cast<size_t>(width));
    return;
  }
  const QChar* s = text.constData();
  qsizetype n = text.size();
  int w = 0;
  qsizetype i = 0;
  // Plain ASCII needs no table.
  while (i < n && w < width && s[i].unicode() < 0x80) out[w++] = static_cast<char>(s[i++].unicode());
  if (i < n && w < width) {
    const Tables& t = T();
    while (i < n && w < width) {
      int units;
      uint16_t code = CodeAt(t, s, n, i, &units);
      if (code < 0x100) {
        out[w++] = static_cast<char>(code);
      } else {
        if (w + 2 > width) break;  // never half of a double-byte character
        out[w++] = static_cast<char>(code >> 8);
        out[w++] = static_cast<char>(code & 0xFF);
      }
      i += units;
    }
  }
  if (w < width) std::memset(out + w, ' ', static_cast<size_t>(width - w));
}

QString DecodeGbkField(const char* in, int width) {
  QString out;
  DecodeGbkField(in, width, out);
  return out;
}

void DecodeGbkField(const char* in, int width, QString& out) {
  // One pass finds the end of the text (the first zero byte) and whether it
  // is plain ASCII or all blanks.
  const unsigned char* u = reinterpret_cast<const unsigned char*>(in);
  int n = 0;
  unsigned any = 0;
  bool blank = true;
  // Eight bytes at a time while none of them is zero.
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  uint64_t anyWord = 0;
  while (n + 8 <= width) {
    uint64_t w;
    std::memcpy(&w, u + n, 8);
    if ((w - kOnes) & ~w & kHighs) break;  // a zero byte among them
    anyWord |= w;
    blank &= w == 0x2020202020202020ull;
    n += 8;
  }
  if (anyWord & kHighs) any = 0x80;
  while (n < width && u[n] != 0) {
    any |= u[n];
    blank &= u[n] == ' ';
    ++n;
  }
  DecodeScanned(in, n, any < 0x80, blank, out);
}

void NormalizeGbkField(const char* in, int width, char* out) {
  const unsigned char* u = reinterpret_cast<const unsigned char*>(in);
  if (width <= 0) return;
  if (u[0] == 0) {  // no text: written back as zero bytes
    std::memset(out, 0, static_cast<size_t>(width));
    return;
  }
  // Letters and double-byte characters whose character is written back as
  // the same two bytes are copied; anything else (a byte that is no
  // character, a code two codes share) takes the decode and the encode.
  const Tables& t = T();
  int i = 0;
  // Eight letters at a time while there is no zero byte and no byte of a
  // double-byte character among them.
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  while (i + 8 <= width) {
    uint64_t w;
    std::memcpy(&w, u + i, 8);
    if ((((w - kOnes) & ~w) | w) & kHighs) break;
    std::memcpy(out + i, &w, 8);
    i += 8;
  }
  while (i < width && u[i] != 0) {
    const unsigned b = u[i];
    if (b < 0x80) {
      out[i] = static_cast<char>(b);
      ++i;
      continue;
    }
    if (b >= kLeadFirst && b <= kLeadLast && i + 1 < width) {
      const unsigned tr = u[i + 1];
      if (tr >= kTrailFirst && tr <= kTrailLast) {
        const char16_t c = t.decode[(b - kLeadFirst) * kTrailCount + (tr - kTrailFirst)];
        if (c != 0 && t.encode[c] == (b << 8 | tr)) {
          out[i] = static_cast<char>(b);
          out[i + 1] = static_cast<char>(tr);
          i += 2;
          continue;
        }
      }
    }
    EncodeGbkField(DecodeGbkField(in, width), out, width);
    return;
  }
  if (i < width) std::memset(out + i, ' ', static_cast<size_t>(width - i));
}

}  // namespace vz::store
