#pragma once
// Turning a record struct into its bytes and back, through its fields() list.
//
//   char buf[VoucherLine::kLength];
//   EncodeRecord(line, buf);          // exactly kLength bytes
//   VoucherLine back = DecodeRecord<VoucherLine>(buf);
//   std::vector<FieldInfo> layout = RecordLayout<VoucherLine>();
//
// Integers and Doubles are little-endian on disk; this build assumes a
// little-endian machine (checked at compile time).

#include "store/Gbk.h"

#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>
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

template <class R>
R DecodeRecord(const char* in) {
  R rec;
  DecodeRecord(in, rec);
  return rec;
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
