#pragma once
// The printed pay table and the pay slips, laid out on PageCanvas in twips.
//
//   PrintContext c{...};
//   PrintPayTable(canvas, c, table);   // one table: first page, rows with
//                                      // page breaks, totals row, footer
//   PrintPaySlips(canvas, c, table);   // a slip per row
// Neither starts a page after its output nor ends the job: the caller does
// (newPage, endDocument), so that several units go into one job.
//
// A row takes a second (third) printed line when any item of that line has
// a name or any row of the table has an amount on it, so that amounts of an
// unnamed item never print over the next row. The last row, the totals row,
// the closing rule and the footer always end above the printable bottom:
// where they would not, the page is broken before the last row.

#include "payroll/reports/PayTables.h"

#include <array>

namespace vz::common {
class PageCanvas;
}

namespace vz::payroll {

struct PrintContext {
  QString companyName;
  int level = 1;  // 1, 2 or 3 (menu codes 741, 742, 743)
  int year = 0, month = 0, day = 0;
  std::array<QString, 25> itemNames;    // 1..24
  std::array<QString, 3> signatories;   // the texts of the three boxes
};

// The line pitch of the printed table and the last line a closing rule may
// stand on (its footer must end above the printable bottom).
inline constexpr int kLinePitch = 280;

// Which further lines the rows take: [0] the second line, [1] the third.
std::array<bool, 2> ExtraLines(const PrintContext& c, const PayTable& t);

void PrintPayTable(common::PageCanvas& canvas, const PrintContext& c, const PayTable& t);
void PrintPaySlips(common::PageCanvas& canvas, const PrintContext& c, const PayTable& t);

}  // namespace vz::payroll
