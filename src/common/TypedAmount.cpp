#include "common/TypedAmount.h"

#include "common/Numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace vz::common {

TypedAmount ReadTypedAmount(const QString& text) {
    TypedAmount typed;
    typed.value = RoundCents(LeadingNumber(text));
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("\\s")));
    if (plain.isEmpty()) return typed;
    static const QRegularExpression kNumber(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!kNumber.match(plain).hasMatch()) {
        typed.problem = AmountProblem::NotDigits;
    } else {
        const double x = std::strtod(plain.toLatin1().constData(), nullptr);
        if (!std::isfinite(x) || std::fabs(x) > kLargestReadNumber)
            typed.problem = AmountProblem::OutOfRange;
    }
    return typed;
}

QString AmountProblemText(AmountProblem problem) {
    switch (problem) {
        case AmountProblem::NotDigits: return QStringLiteral("金额只能由数字组成");
        case AmountProblem::OutOfRange: return QStringLiteral("金额超出允许范围");
        case AmountProblem::None: break;
    }
    return {};
}

QString AmountBoxText(double x) { return IsZeroCents(x) ? QString() : PlainNumberText(x); }

}  // namespace vz::common
