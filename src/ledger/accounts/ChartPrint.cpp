#include "ledger/accounts/ChartPrint.h"

#include "common/PageCanvas.h"

#include <algorithm>
#include <cmath>

namespace vz::ledger {

std::vector<std::array<int, 3>> ThreeColumnLines(int n) {
  std::vector<std::array<int, 3>> lines;
  if (n <= 0) return lines;
  const int full = n / 3;
  const int rest = n % 3;
  const int second = full + (rest >= 1 ? 1 : 0);
  const int third = 2 * full + rest;
  lines.reserve(static_cast<size_t>(full + 1));
  for (int d = 0; d < full; ++d) lines.push_back({d, second + d, third + d});
  if (rest == 1) lines.push_back({full, -1, -1});
  if (rest == 2) lines.push_back({full, 2 * full + 1, -1});
  return lines;
}

namespace {

// Character columns of code and name in each of the three columns. A unit
// name of 16 characters in the third column ends inside the printable width
// from column 84 on, and still one blank before the third code from column 46.
struct Columns {
  std::array<int, 3> code;
  std::array<int, 3> name;
};
constexpr Columns kAccountColumns{{1, 41, 81}, {10, 50, 90}};
constexpr Columns kManagementColumns{{1, 41, 79}, {6, 46, 84}};

// Places the lines one below the other inside the margins and starts a new
// sheet when the next line would pass the foot margin.
class LineFlow {
 public:
  explicit LineFlow(common::PageCanvas& canvas) : canvas_(canvas) {}

  // Starts a line in the current font: a new sheet when it does not fit.
  void beginLine() {
    if (y_ + canvas_.lineHeight() > common::kUsableHeight - kChartFootMargin) {
      canvas_.newPage();
      y_ = kChartTopMargin;
    }
  }
  void text(int column, const QString& text) {
    if (text.isEmpty()) return;
    canvas_.moveTo(kChartLeftMargin + canvas_.columnX(column), y_);
    canvas_.printText(text);
  }
  void endLine() { y_ += canvas_.lineHeight(); }
  // A whole line of one text at column 1 (" " for an empty line).
  void line(const QString& t, int column = 1) {
    beginLine();
    text(column, t);
    endLine();
  }
  void emptyLine() { line(QStringLiteral(" ")); }

  // Lines of the current font that still fit on this sheet, and on a fresh
  // one.
  int linesLeft() const { return LinesBetween(y_); }
  int linesPerSheet() const { return LinesBetween(kChartTopMargin); }

 private:
  int LinesBetween(double top) const {
    const double room = common::kUsableHeight - kChartFootMargin - top;
    return std::max(0, static_cast<int>(std::floor(room / canvas_.lineHeight() + 1e-9)));
  }

  common::PageCanvas& canvas_;
  double y_ = kChartTopMargin;
};

// A list in three columns. Where it does not fit on the rest of the sheet,
// each sheet is filled column by column on its own (the first column down,
// then the second, then the third) and the list goes on at the top of the
// next sheet, so that it reads in code order sheet by sheet.
void PrintSection(LineFlow& flow, const std::vector<PrintEntry>& entries, const Columns& columns,
                  int nameChars) {
  const int n = static_cast<int>(entries.size());
  for (int first = 0; first < n;) {
    int room = flow.linesLeft();
    if (room == 0) room = flow.linesPerSheet();
    const int count = std::min(n - first, 3 * std::max(room, 1));
    for (const auto& line : ThreeColumnLines(count)) {
      flow.beginLine();
      for (int c = 0; c < 3; ++c) {
        if (line[c] < 0) continue;
        const PrintEntry& e = entries[static_cast<size_t>(first + line[c])];
        flow.text(columns.code[c], e.code);
        flow.text(columns.name[c], nameChars > 0 ? e.name.left(nameChars) : e.name);
      }
      flow.endLine();
    }
    first += count;
  }
}

// The units or the items: two empty lines, the heading in bold, an empty
// line, then the list (only the heading when the list is empty).
void PrintManagementSection(common::PageCanvas& canvas, LineFlow& flow, const QString& heading,
                            const std::vector<PrintEntry>& entries, int nameChars) {
  flow.emptyLine();
  flow.emptyLine();
  canvas.setBold(true);
  flow.line(heading);
  canvas.setBold(false);
  flow.emptyLine();
  PrintSection(flow, entries, kManagementColumns, nameChars);
}

}  // namespace

void PrintChart(common::PageCanvas& canvas, const QString& companyName,
                const std::vector<PrintEntry>& accounts, const std::vector<PrintEntry>& units,
                const std::vector<PrintEntry>& items) {
  LineFlow flow(canvas);
  canvas.beginDocument();
  flow.emptyLine();
  flow.emptyLine();
  canvas.setFontName(QStringLiteral("宋体"));
  canvas.setBold(true);
  canvas.setFontSize(16);
  flow.line(QStringLiteral("会计科目表"), 25);
  canvas.setFontSize(9);
  flow.emptyLine();
  flow.line(companyName);
  canvas.setBold(false);
  flow.emptyLine();

  PrintSection(flow, accounts, kAccountColumns, 0);
  PrintManagementSection(canvas, flow, QStringLiteral("应收应付类管理单位:"), units, 16);
  PrintManagementSection(canvas, flow, QStringLiteral("费用损益类管理项目:"), items, 8);

  canvas.newPage();
  canvas.endDocument();
}

}  // namespace vz::ledger
