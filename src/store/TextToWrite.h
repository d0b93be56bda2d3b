#pragma once
// The text a writer puts into a text field it writes. The store writes a null
// QString as zero bytes, so that a field the system never writes (a reserved
// field, a record never written) keeps its zero bytes through a read-modify-
// write; a field the system does write is blank-filled, also when it is empty.

#include <QString>

namespace vz::store {

inline QString TextToWrite(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

}  // namespace vz::store
