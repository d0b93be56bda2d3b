#pragma once
// What the files of qvz4 share. Included only by qvz4*.cpp.

#include "common/Numbers.h"

#include <QString>

namespace vz::ledger::qvz4parts {

inline const QString kWordsCaption = QStringLiteral("金额大写：");
inline const QString kBlank3 = QStringLiteral("   ");
// The banner over the carry-forward panel.
inline const QString kMonthEndBanner = QStringLiteral("结转至下月");

// A header box read as a number: the number the text starts with, rounded
// half to even; a value outside the 16-bit range counts as out of range (0).
inline int BoxNumber(const QString& text) {
  return common::TryInteger16(common::LeadingNumber(text)).value_or(0);
}

}  // namespace vz::ledger::qvz4parts
