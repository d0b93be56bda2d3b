#pragma once
// A rule of "─" characters across print columns, as the ledger text pages,
// the stock detail lists and the pay slips print under their heads and above
// their totals. "─" is a double-byte character: it takes two half-width
// cells, so a rule over n columns is n / 2 characters (an odd column left
// over stays blank), and it lines up with the columns that PageCanvas::tabTo
// counts.
//
//   DashRuleText(10)                      "─────"
//   PrintDashRule(canvas, 1, 80)          tabTo(1), 40 "─", endLine

#include <QString>

namespace vz::common {

class PageCanvas;

inline const QChar kDashRuleChar = QChar(0x2500);  // "─"

// The rule text filling `cells` half-width cells (nothing for cells < 2).
QString DashRuleText(int cells);

// Prints a rule from column `from` to column `to` (both included) on the
// current line (tabTo(from) first, so a position past `from` takes the next
// line), then ends the line.
void PrintDashRule(PageCanvas& canvas, int from, int to);

}  // namespace vz::common
