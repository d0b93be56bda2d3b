#pragma once
// Passwords live in plain 6-byte text fields (lbfs records 1 and 2, record 1
// of gzfy, lpfs and gxfs). An entry is compared in the form it takes in such
// a field: cut at 6 bytes of GBK without splitting a double-byte character,
// blanks filling the rest. So "abc" and "abc " are the same password, and a
// password of Chinese characters ("中文密", 6 bytes) matches what was typed
// even though it is only 3 characters long. The comparison is exact, character
// for character: a character the field cannot hold (GBK has no code for it,
// it would be written as '?') matches nothing, not even a stored '?'. A field
// of blanks (or one never written, which reads as empty text) is no password,
// and matches an empty entry. Zero bytes are not blanks: such a field holds a
// password.
//
// Never log or show a password; these helpers only compare and convert.

#include "store/Gbk.h"

#include <QByteArray>
#include <QString>

namespace vz::store {

inline constexpr int kPasswordFieldBytes = 6;

// The 6 bytes a text takes in a password field.
inline QByteArray PasswordFieldBytes(const QString& text) {
  QByteArray bytes = EncodeGbk(CutToByteWidth(text, kPasswordFieldBytes));
  while (bytes.size() < kPasswordFieldBytes) bytes.append(' ');
  return bytes;
}

// The text to store in a password field for an entry: the entry cut to the
// field at a character boundary and blank-filled to 6 bytes.
inline QString PasswordFieldText(const QString& entry) {
  const QByteArray bytes = PasswordFieldBytes(entry);
  return DecodeGbk(bytes.constData(), static_cast<int>(bytes.size()));
}

// True when the stored field holds no password (blanks, or empty text).
inline bool PasswordFieldEmpty(const QString& stored) {
  return PasswordFieldBytes(stored) == QByteArray(kPasswordFieldBytes, ' ');
}

// True when a 6-byte field can hold the entry as typed: every character of
// it that the field keeps reads back as itself.
inline bool PasswordFieldHolds(const QString& entry) {
  const QString kept = CutToByteWidth(entry, kPasswordFieldBytes);
  const QByteArray bytes = EncodeGbk(kept);
  return DecodeGbk(bytes.constData(), static_cast<int>(bytes.size())) == kept;
}

// The text of a field form, character for character: cut at 6 bytes and
// blank-filled, with no character turned into another on the way.
inline QString PasswordFieldForm(const QString& text) {
  QString form = CutToByteWidth(text, kPasswordFieldBytes);
  for (int n = GbkByteCount(form); n < kPasswordFieldBytes; ++n) form += QLatin1Char(' ');
  return form;
}

// True when the entry, in field form, equals the stored field exactly.
inline bool PasswordMatches(const QString& stored, const QString& entry) {
  return PasswordFieldHolds(entry) && PasswordFieldForm(entry) == PasswordFieldForm(stored);
}

}  // namespace vz::store
