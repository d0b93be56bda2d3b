#pragma once
// The printed chart of accounts: the accounts, then the receivable/payable
// units and the expense items, each as a flowing list in three columns
// filled column by column. No page head, page numbers or rules. A list that
// does not fit on the rest of its sheet fills that sheet column by column
// and goes on at the top of the next one, so each sheet reads in code order.
//
// The list keeps half an inch inside the printable area at the left, the top
// and the foot. Character column c of a line starts c - 1 half-width cells of the
// current font right of the left margin.

#include <QString>

#include <array>
#include <vector>

namespace vz::common {
class PageCanvas;
}

namespace vz::ledger {

inline constexpr double kChartLeftMargin = 720;  // twips
inline constexpr double kChartTopMargin = 720;
inline constexpr double kChartFootMargin = 720;

struct PrintEntry {
  QString code;
  QString name;
};

// The printed lines of a three-column list of n entries: each line holds the
// (0-based) entries of its three columns, -1 where a column is empty.
// With R = n / 3 full lines and m = n % 3, line d holds d, R + (m >= 1) + d
// and 2R + m + d; one more line holds R alone (m = 1) or R and 2R + 1
// (m = 2). The first column thus holds the extra entries.
std::vector<std::array<int, 3>> ThreeColumnLines(int n);

// Prints the whole chart on `canvas` (beginDocument .. endDocument).
// Unit names are printed as their first 16 characters, item names as their
// first 8.
void PrintChart(common::PageCanvas& canvas, const QString& companyName,
                const std::vector<PrintEntry>& accounts, const std::vector<PrintEntry>& units,
                const std::vector<PrintEntry>& items);

}  // namespace vz::ledger
