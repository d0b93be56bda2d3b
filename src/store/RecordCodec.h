#pragma once
// Turning a record struct into its bytes and back, through its fields() list.
//
//   char buf[VoucherLine::kLength];
//   EncodeRecord(line, buf);          // exactly kLength bytes
//   VoucherLine back = DecodeRecord<VoucherLine>(buf);
//   std::vector<FieldInfo> layout = RecordLayout<VoucherLine>();
//
// A run that needs few of a record's texts decodes only those and writes the
// others back from the bytes it read:
//
//   static const uint64_t kCode = TextFieldMask<VoucherLine>({"accountCode"});
//   DecodeRecordTexts(buf, line, kCode);   // numbers, and the code alone
//   ... change numbers ...
//   EncodeRecordOver(line, buf, out);      // the other texts as read
//
// Integers and Doubles are little-endian on disk; this build assumes a
// little-endian machine (checked at compile time).

#include "store/Gbk.h"

#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <initializer_list>
#include <vector>

namespace vz::store {

static_assert(std::endian::native == std::endian::little,
              "record encoding assumes a little-endian machine");

enum class FieldType { Integer, Double, Date, Text, Doubles };

struct FieldInfo {
  const char* name;
  FieldType type;
  int offset;
  int width;
};

namespace detail {

struct Encoder {
  char* p;
  void integer(const char*, const int16_t& v) { std::memcpy(p, &v, 2); p += 2; }
  void real(const char*, const double& v) { std::memcpy(p, &v, 8); p += 8; }
  void date(const char*, const double& v) { std::memcpy(p, &v, 8); p += 8; }
  void text(const char*, const QString& v, int width) { EncodeGbkField(v, p, width); p += width; }
  void reals(const char*, const double* v, int n) { std::memcpy(p, v, 8 * n); p += 8 * n; }
};

struct Decoder {
  const char* p;
  void integer(const char*, int16_t& v) { std::memcpy(&v, p, 2); p += 2; }
  void real(const char*, double& v) { std::memcpy(&v, p, 8); p += 8; }
  void date(const char*, double& v) { std::memcpy(&v, p, 8); p += 8; }
  void text(const char*, QString& v, int width) { DecodeGbkField(p, width, v); p += width; }
  void reals(const char*, double* v, int n) { std::memcpy(v, p, 8 * n); p += 8 * n; }
};

// Numbers, and the texts whose bit (by their place among the record's texts)
// is set in `texts`; the other texts are skipped and left as they were.
struct TextPicker {
  const char* p;
  uint64_t texts;
  int k = 0;
  void integer(const char*, int16_t& v) { std::memcpy(&v, p, 2); p += 2; }
  void real(const char*, double& v) { std::memcpy(&v, p, 8); p += 8; }
  void date(const char*, double& v) { std::memcpy(&v, p, 8); p += 8; }
  void text(const char*, QString& v, int width) {
    if (texts >> k++ & 1) DecodeGbkField(p, width, v);
    p += width;
  }
  void reals(const char*, double* v, int n) { std::memcpy(v, p, 8 * n); p += 8 * n; }
};

// Encodes like Encoder, but a null text is written as the same field of
// `original` reads and writes back.
struct OverEncoder {
  char* p;
  const char* original;
  void integer(const char*, const int16_t& v) { std::memcpy(p, &v, 2); advance(2); }
  void real(const char*, const double& v) { std::memcpy(p, &v, 8); advance(8); }
  void date(const char*, const double& v) { std::memcpy(p, &v, 8); advance(8); }
  void text(const char*, const QString& v, int width) {
    if (v.isNull()) NormalizeGbkField(original, width, p);
    else EncodeGbkField(v, p, width);
    advance(width);
  }
  void reals(const char*, const double* v, int n) { std::memcpy(p, v, 8 * n); advance(8 * n); }
  void advance(int n) { p += n; original += n; }
};

struct TextNames {
  std::initializer_list<const char*> names;
  uint64_t mask = 0;
  int k = 0;
  void integer(const char*, const int16_t&) {}
  void real(const char*, const double&) {}
  void date(const char*, const double&) {}
  void reals(const char*, const double*, int) {}
  void text(const char* name, const QString&, int) {
    for (const char* n : names)
      if (std::strcmp(n, name) == 0) mask |= uint64_t(1) << k;
    ++k;
  }
};

struct LayoutCollector {
  std::vector<FieldInfo> out;
  int offset = 0;
  void add(const char* n, FieldType t, int w) { out.push_back({n, t, offset, w}); offset += w; }
  void integer(const char* n, const int16_t&) { add(n, FieldType::Integer, 2); }
  void real(const char* n, const double&) { add(n, FieldType::Double, 8); }
  void date(const char* n, const double&) { add(n, FieldType::Date, 8); }
  void text(const char* n, const QString&, int width) { add(n, FieldType::Text, width); }
  void reals(const char* n, const double*, int count) { add(n, FieldType::Doubles, 8 * count); }
};

}  // namespace detail

// Writes exactly R::kLength bytes to `out`.
template <class R>
void EncodeRecord(const R& rec, char* out) {
  detail::Encoder e{out};
  const_cast<R&>(rec).fields(e);  // the encoder only reads the fields
}

// Reads R::kLength bytes from `in` into `rec`, overwriting every field.
template <class R>
void DecodeRecord(const char* in, R& rec) {
  detail::Decoder d{in};
  rec.fields(d);
}

// The bits of the named text fields of R for DecodeRecordTexts (at most the
// first 64 texts of a record; a name R has not is ignored).
template <class R>
uint64_t TextFieldMask(std::initializer_list<const char*> names) {
  detail::TextNames t{names};
  R rec;
  rec.fields(t);
  return t.mask;
}

// Reads every number of R from `in`, and of its texts only those named in
// `texts` (TextFieldMask); the other texts of `rec` are left as they were (a
// fresh record keeps them null, for EncodeRecordOver).
template <class R>
void DecodeRecordTexts(const char* in, R& rec, uint64_t texts) {
  detail::TextPicker d{in, texts};
  rec.fields(d);
}

// Writes R::kLength bytes to `out` as EncodeRecord does, except that a null
// text takes the bytes of the same field of `original` (R::kLength bytes)
// as decoding and encoding them would write them. With a record read by
// DecodeRecordTexts from `original`, the result is what a full decode,
// the same changes and EncodeRecord give, as long as no change sets a text
// to null (set "" to blank a text).
template <class R>
void EncodeRecordOver(const R& rec, const char* original, char* out) {
  detail::OverEncoder e{out, original};
  const_cast<R&>(rec).fields(e);
}

template <class R>
R DecodeRecord(const char* in) {
  R rec;
  DecodeRecord(in, rec);
  return rec;
}

// One number field of a stored record read straight from its bytes, for the
// runs that look at a few fields of many records without decoding them.
template <class T>
T FieldAt(const char* rec, int at) {
  static_assert(std::is_arithmetic_v<T>);
  T v;
  std::memcpy(&v, rec + at, sizeof v);
  return v;
}

// The fields of R in file order with their offsets and widths.
template <class R>
std::vector<FieldInfo> RecordLayout() {
  detail::LayoutCollector c;
  R rec;
  rec.fields(c);
  return c.out;
}

}  // namespace vz::store
