#pragma once
// The printed depreciation table (固定资产折旧表, by department or category)
// and the printed asset ledger (固定资产台账), laid out on a PageCanvas in
// twips from the rows the report page holds.
//
// The depreciation table is printed on one sheet when it fits; a longer one
// continues on further sheets, each with the title, page head and column
// head, and the appendix and total row follow the last group.
// The ledger prints 42 rows a sheet; a sheet ends after its 42nd row only
// when at least two rows follow (a last single row goes on as line 43), and
// its page count is the number of sheets that rule prints.

#include "assets/AssetFile.h"
#include "assets/AssetReports.h"

#include <QString>

namespace vz::common {
class PageCanvas;
}

namespace vz::assets {

struct PrintHead {
    QString companyName;
    int year = 0;
    int month = 0;
};

void PrintDepreciationTable(common::PageCanvas& c, const DepreciationTable& t, Table by, const PrintHead& head);

// Sheets a ledger of n rows takes.
int LedgerPageCount(int rows);

// groupCaption: "使用部门:", "类别:" or " " for the ledger of every asset;
// groupName: the picked entry's name as stored (" " for every asset).
void PrintLedger(common::PageCanvas& c, const AssetReport& ledger, const QString& groupCaption,
                 const QString& groupName, const PrintHead& head);

}  // namespace vz::assets
