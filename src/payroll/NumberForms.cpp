/*
 * Builds the payroll window's number texts from the common plain-number and amount helpers.
 */
#include "payroll/NumberForms.h"

#include "common/Amounts.h"
#include "common/Numbers.h"

#include <cmath>

namespace vz::payroll {

QString PlainForm(double x) { return common::PlainNumberText(x); }

QString TwoDecimalForm(double x) { return common::RightAlign(common::PlainAmountText(x), 5); }

QString SignedPlainForm(double x) {
  QString digits = common::PlainNumberText(std::fabs(x));
  if (digits.startsWith(QLatin1String("0."))) digits.remove(0, 1);
  // A value whose text is "0" gets a blank even when negative, never "-0".
  return (x < 0 && digits != QLatin1String("0") ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

}  // namespace vz::payroll
