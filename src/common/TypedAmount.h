#pragma once
// Reading an amount typed into a box and showing an amount in a box, for
// every window that takes amounts (opening balances, the units grid, voucher
// lines, asset values, stock prices, pay items).
//
// ReadTypedAmount(text): the number the text starts with (LeadingNumber),
// rounded to cents (0 when there is none), and what was wrong with the text
// when it is not a plain amount. Blanks anywhere are ignored; an empty text
// is a plain 0. "1,000" reads as 1 and says NotDigits; "1e400", anything
// beyond kLargestReadNumber, "nan" and "inf" read as 0 and say OutOfRange: a
// window tells the user, so that such a figure is never taken unnoticed.
// &H and &O numbers are plain amounts ("&H10" is 16). The problem is a
// value: each window puts it into its own status line in its own words and
// indent (AmountProblemText gives the usual words).
//
//   ReadTypedAmount("12.345")   {12.35, None}
//   ReadTypedAmount("1,000")    {1, NotDigits}
//   ReadTypedAmount("-5")       {-5, None}      the sign rules are the window's
//   AmountBoxText(0.004)        ""              zero in cents shows nothing
//   AmountBoxText(1234.5)       "1234.5"        plain digits, no grouping

#include "common/Numbers.h"

#include <QString>

namespace vz::common {

enum class AmountProblem {
    None,       // a plain amount (or nothing typed)
    NotDigits,  // other characters than a signed number
    OutOfRange, // beyond kLargestReadNumber, or a word for a number that is not finite
};

struct TypedAmount {
    double value = 0;
    AmountProblem problem = AmountProblem::None;
    bool plain() const { return problem == AmountProblem::None; }
};

TypedAmount ReadTypedAmount(const QString& text);

// The values a field that stores a typed number can hold. Every typed number
// lies within kLargestReadNumber either side of 0; a field may hold less.
struct NumberRange {
    double low = -kLargestReadNumber;
    double high = kLargestReadNumber;
};
// A field of the 16-bit whole-number form (years of use, ages, days).
inline constexpr NumberRange kInteger16Range{-32768, 32767};

// ReadTypedAmount for a field that keeps the number as typed (quantities,
// rates, counts): the value is not rounded, and a number outside the field's
// range is OutOfRange too (value 0).
//   ReadTypedNumber("40000", kInteger16Range)   {0, OutOfRange}
//   ReadTypedNumber("0.055")                    {0.055, None}
TypedAmount ReadTypedNumber(const QString& text, NumberRange range = {});

// The usual words for a problem, without indent: "金额只能由数字组成",
// "金额超出允许范围"; empty for None.
QString AmountProblemText(AmountProblem problem);
// The refusal of a number out of range, naming the field: "数量超出允许范围".
QString OutOfRangeText(const QString& field);

// The text of an amount in an entry box: plain decimal digits, empty when
// the amount is zero in cents.
QString AmountBoxText(double x);

}  // namespace vz::common
