/*
 * Turns typed text into an amount and a problem flag, and an amount back into box text, on top of
 * ReadLeadingNumber and the number helpers.
 */
#include "common/TypedAmount.h"

#include "common/Numbers.h"

namespace vz::common {

TypedAmount ReadTypedAmount(const QString& text) {
    const LeadingRead read = ReadLeadingNumber(text);
    TypedAmount typed;
    // The value is rounded even when a problem is reported; OutOfRange wins over NotDigits.
    typed.value = RoundCents(read.value);
    if (read.outOfRange) typed.problem = AmountProblem::OutOfRange;
    else if (!read.whole) typed.problem = AmountProblem::NotDigits;
    return typed;
}

TypedAmount ReadTypedNumber(const QString& text, NumberRange range) {
    const LeadingRead read = ReadLeadingNumber(text);
    TypedAmount typed;
    typed.value = read.value;
    // A value outside the field's range counts as out of range and is zeroed: -32769 against
    // kInteger16Range, whose low is -32768, gives {0, OutOfRange}.
    if (read.outOfRange || read.value < range.low || read.value > range.high) {
        typed.value = 0;
        typed.problem = AmountProblem::OutOfRange;
    } else if (!read.whole) {
        typed.problem = AmountProblem::NotDigits;
    }
    return typed;
}

QString OutOfRangeText(const QString& field) { return field + QStringLiteral("超出允许范围"); }

QString AmountProblemText(AmountProblem problem) {
    switch (problem) {
        case AmountProblem::NotDigits: return QStringLiteral("金额只能由数字组成");
        case AmountProblem::OutOfRange: return OutOfRangeText(QStringLiteral("金额"));
        // None leaves the switch and gets the empty text.
        case AmountProblem::None: break;
    }
    return {};
}

QString AmountBoxText(double x) { return IsZeroCents(x) ? QString() : PlainNumberText(x); }

}  // namespace vz::common
