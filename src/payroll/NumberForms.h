#pragma once
// The number forms of the payroll window's boxes.
//
//   PlainForm(1500)        "1500"     plain decimal, no grouping
//   TwoDecimalForm(0.3)    " 0.30"    "0.00" right-aligned in 5 ("@@@@@")
//   SignedPlainForm(0.05)  " .05"     blank or "-", no zero before the point

#include <QString>

namespace vz::payroll {

QString PlainForm(double x);
QString TwoDecimalForm(double x);
QString SignedPlainForm(double x);

}  // namespace vz::payroll
