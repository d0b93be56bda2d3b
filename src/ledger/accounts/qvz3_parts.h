#pragma once
// What the files of qvz3 share: fonts, measures, status texts and the
// reading of a typed amount. Included only by qvz3*.cpp.

#include "common/TypedAmount.h"
#include "ui/Style.h"

#include <QString>

#include <algorithm>

namespace vz::ledger::qvz3parts {

using ui::Font;
namespace style = ui::style;

// The list and the amount cells line up by blanks: the fixed-pitch face.
inline const Font& kListFont = style::MonoFont;
inline const Font& kTextFont = style::TextFont;
inline const Font& kBoxFont = style::MonoFont;
inline const Font& kHeadFont = style::CompanyFont;
inline const Font& kTitleFont = style::WindowTitleFont;
inline constexpr ui::Color kStatusColor = style::StatusRed;
inline constexpr ui::Color kHelpColor = style::Text;
inline constexpr ui::Color kLockedCell = style::Tint;

inline constexpr int kFormWidth = 1000;
inline constexpr int kFormHeight = 680;
inline constexpr int kGridRows = 10;

inline const QString kPastMonth = QStringLiteral("   以前月份只能查阅，不能修改。");

inline QString Blanks(int n) { return QString(std::max(n, 0), u' '); }

using common::AmountBoxText;

// Status messages of the account screen begin with three blanks, those of
// the grid with four.
inline const QString kStatusIndent = QStringLiteral("   ");
inline const QString kGridIndent = QStringLiteral("    ");

// A typed amount and the status-line note for what was wrong with its text.
struct TypedAmount {
  double value = 0;
  QString problem;  // empty for a plain amount or an empty text
};

inline TypedAmount ReadTypedAmount(const QString& text, const QString& indent) {
  const common::TypedAmount typed = common::ReadTypedAmount(text);
  return {typed.value, typed.plain() ? QString() : indent + common::AmountProblemText(typed.problem)};
}

}  // namespace vz::ledger::qvz3parts
