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

void PrintSection(common::PageCanvas& canvas, const std::vector<PrintEntry>& entries,
                  const Columns& columns, int nameChars) {
  for (const auto& line : ThreeColumnLines(static_cast<int>(entries.size()))) {
    for (int c = 0; c < 3; ++c) {
      if (line[c] < 0) continue;
      const PrintEntry& e = entries[static_cast<size_t>(line[c])];
      canvas.tabTo(columns.code[c]);
      canvas.printText(e.code);
      canvas.tabTo(columns.name[c]);
      canvas.printText(nameChars > 0 ? e.name.left(nameChars) : e.name);
    }
    canvas.endLine();
  }
}

void EmptyLine(common::PageCanvas& canvas) { canvas.printLine(QStringLiteral(" ")); }

}  // namespace

void PrintChart(common::PageCanvas& canvas, const QString& companyName,
                const std::vector<PrintEntry>& accounts, const std::vector<PrintEntry>& units,
                const std::vector<PrintEntry>& items) {
  canvas.beginDocument();
  EmptyLine(canvas);
  EmptyLine(canvas);
  canvas.setFontName(QStringLiteral("宋体"));
  canvas.setBold(true);
  canvas.setFontSize(16);
  canvas.tabTo(25);
  canvas.printLine(QStringLiteral("会计科目表"));
  canvas.setFontSize(9);
  EmptyLine(canvas);
  canvas.printLine(companyName);
  canvas.setBold(false);
  EmptyLine(canvas);

  PrintSection(canvas, accounts, kAccountColumns, 0);

  EmptyLine(canvas);
  EmptyLine(canvas);
  canvas.setBold(true);
  canvas.printLine(QStringLiteral("应收应付类管理单位:"));
  canvas.setBold(false);
  EmptyLine(canvas);
  PrintSection(canvas, units, kManagementColumns, 16);

  EmptyLine(canvas);
  EmptyLine(canvas);
  canvas.setBold(true);
  canvas.printLine(QStringLiteral("费用损益类管理项目:"));
  canvas.setBold(false);
  EmptyLine(canvas);
  PrintSection(canvas, items, kManagementColumns, 8);

  canvas.newPage();
  canvas.endDocument();
}

}  // namespace vz::ledger
