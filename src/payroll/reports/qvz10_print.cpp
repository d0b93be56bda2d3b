// The prints of qvz10: the pay table, the pay slips, and both for every
// listed unit.

#include "payroll/reports/qvz10.h"

namespace vz::payroll {

void qvz10::dy1_Click() {}
void qvz10::dy2_Click() {}
void qvz10::dy3_Click() {}
void qvz10::dy4_Click() {}

}  // namespace vz::payroll
