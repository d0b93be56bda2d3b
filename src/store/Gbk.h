#pragma once
// Text in code page 936 (GBK), the encoding of every text field on disk.
//
// The program works with QString everywhere; conversion happens only at the
// record boundary, through tables written at build time from glibc iconv
// ("CP936"; src/store/gen/MakeGbkTables.cpp), so a start builds none.
// A character that GBK cannot hold is written as '?'. A byte sequence that is
// not valid GBK reads as U+FFFD.
//
// Fixed-width fields:
// - EncodeGbkField writes at most `width` bytes, never half of a double-byte
//   character, and fills the rest with blanks (0x20). A null QString (never
//   assigned, e.g. read from a field of zero bytes) is written as zero bytes,
//   so a field that was never written stays that way through a read-modify-
//   write; any other text, "" included, is blank-filled.
// - DecodeGbkField reads up to the first zero byte; a field of zero bytes
//   reads as a null (empty) QString. Trailing blanks are kept: readers trim
//   where they need to. A short text read shortly before from the same bytes
//   comes back as that same (implicitly shared) string, without allocating.

#include <QByteArray>
#include <QString>

namespace vz::store {

QByteArray EncodeGbk(const QString& text);
QString DecodeGbk(const char* bytes, int n);

// Bytes that `text` takes in GBK (2 per Chinese character, 1 per ASCII).
int GbkByteCount(const QString& text);

// Bytes that the character `c` (a code point) takes in GBK: 1 or 2, and 0
// when GBK has no code for it (it would be written as '?'). The euro sign
// is the single byte 0x80, as in the C library's CP936.
int GbkBytesOf(char32_t c);

// The longest beginning of `text` that fits `bytes` bytes of GBK without
// leaving half of a double-byte character.
QString CutToByteWidth(const QString& text, int bytes);

// Fixed-width field conversion used by the record layouts.
void EncodeGbkField(const QString& text, char* out, int width);
QString DecodeGbkField(const char* in, int width);
// The same into `out`, reusing its buffer (no allocation when it has room).
void DecodeGbkField(const char* in, int width, QString& out);

// Whether the field reads as text: every byte up to its first zero byte is
// part of a GBK character, as DecodeGbkField judges them (nothing of it
// would read as U+FFFD).
bool IsGbkText(const char* in, int width);

// Writes to `out` exactly the `width` bytes that EncodeGbkField writes for
// the text DecodeGbkField reads from `in`, without making the text: a field
// read and written back unchanged, byte for byte as a decode and an encode
// would leave it (cut at its first zero byte and blank-filled, a field of
// zero bytes kept zero, bytes that are no GBK character made '?').
void NormalizeGbkField(const char* in, int width, char* out);

}  // namespace vz::store
