/*
 * Prints a rule character line spanning two print columns on a PageCanvas.
 */
#include "common/DashRule.h"

#include "common/PageCanvas.h"

#include <algorithm>

namespace vz::common {

QString DashRuleText(int cells) { return QString(std::max(cells, 0) / 2, kDashRuleChar); }

void PrintDashRule(PageCanvas& canvas, int from, int to) {
    // Clamped before counting, so from 0 to 80 counts 80 cells.
    from = std::max(from, 1);
    canvas.tabTo(from);
    canvas.printText(DashRuleText(to - from + 1));
    canvas.endLine();
}

}  // namespace vz::common
