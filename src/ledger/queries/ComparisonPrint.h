#pragma once
// The printouts of window qvz9 on a PageCanvas, from the tables as built
// (ComparisonTables.h); no file is read.
//
// Comparison tables and the unit summary: the ruled layout (31, 32, 33,
// 411; line pitch 350, 38 rows a page, a full grid, "         合  计") or the
// all-accounts layout (34; pitch 260, 53 rows a page, rules only under the
// head and above "         总  计"). Every page repeats the head with its
// page number; a page break never separates the last row from the totals.
// The sides of a row's opening and closing are decided on the exact
// difference; the totals' sides are decided and printed in whole cents, so
// totals that agree to the cent print no side.
//
// The management-item summary: title, account, month, a ruled table with one
// line per item and the totals line, then " 制表：". A summary longer than a
// page (37 rows) continues on the next page under the title, head line and
// column heads again; the totals and " 制表：" follow the last row.

#include "ledger/queries/ComparisonTables.h"

#include <QString>

namespace vz::common {
class PageCanvas;
}

namespace vz::ledger {

struct PrintHead {
  QString companyName;
  int year = 0, month = 0;
};

// `allAccounts`: the layout of code 34. `menuCode` chooses the title;
// `pickedName` is the parent's name (32, 33).
void PrintComparisonTable(common::PageCanvas& c, const ComparisonTable& t, bool allAccounts,
                          int menuCode, const QString& pickedName, const PrintHead& head);

inline constexpr int kItemRowsPerPage = 37;
void PrintItemSummary(common::PageCanvas& c, const ItemSummary& s, const PrintHead& head);

}  // namespace vz::ledger
