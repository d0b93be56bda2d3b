#include "ledger/accounts/ChartPrint.h"

#include "common/PageCanvas.h"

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

// Character columns of code and name in each of the three columns.
struct Columns {
  std::array<int, 3> code;
  std::array<int, 3> name;
};
constexpr Columns kAccountColumns{{1, 41, 81}, {10, 50, 90}};
constexpr Columns kManagementColumns{{1, 41, 81}, {6, 46, 86}};

// Places the lines one below the other inside the margins and starts a new
// sheet when the next line would pass the foot margin.
class LineFlow {
 public:
  explicit LineFlow(common::PageCanvas& canvas) : canvas_(canvas) {}

  // Starts a line in the current font: a new sheet when it does not fit.
  void beginLine() {
    if (y_ + canvas_.lineHeight() > common::kPageHeight - kChartFootMargin) {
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

 private:
  common::PageCanvas& canvas_;
  double y_ = kChartTopMargin;
};

void PrintSection(LineFlow& flow, const std::vector<PrintEntry>& entries, const Columns& columns,
                  int nameChars) {
  for (const auto& line : ThreeColumnLines(static_cast<int>(entries.size()))) {
    flow.beginLine();
    for (int c = 0; c < 3; ++c) {
      if (line[c] < 0) continue;
      const PrintEntry& e = entries[static_cast<size_t>(line[c])];
      flow.text(columns.code[c], e.code);
      flow.text(columns.name[c], nameChars > 0 ? e.name.left(nameChars) : e.name);
    }
    flow.endLine();
  }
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

  flow.emptyLine();
  flow.emptyLine();
  canvas.setBold(true);
  flow.line(QStringLiteral("应收应付类管理单位:"));
  canvas.setBold(false);
  flow.emptyLine();
  PrintSection(flow, units, kManagementColumns, 16);

  flow.emptyLine();
  flow.emptyLine();
  canvas.setBold(true);
  flow.line(QStringLiteral("费用损益类管理项目:"));
  canvas.setBold(false);
  flow.emptyLine();
  PrintSection(flow, items, kManagementColumns, 8);

  canvas.newPage();
  canvas.endDocument();
}

}  // namespace vz::ledger
