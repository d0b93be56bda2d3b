// The printed chart of accounts through the recording canvas.

#include <gtest/gtest.h>

#include "common/RecordingCanvas.h"
#include "ledger/accounts/ChartPrint.h"
#include "support/PaperCheck.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace vz::ledger {
namespace {

using Line = std::array<int, 3>;

TEST(ChartPrintColumns, FilledColumnByColumn) {
  EXPECT_TRUE(ThreeColumnLines(0).empty());
  EXPECT_EQ(ThreeColumnLines(1), (std::vector<Line>{{0, -1, -1}}));
  EXPECT_EQ(ThreeColumnLines(2), (std::vector<Line>{{0, 1, -1}}));
  EXPECT_EQ(ThreeColumnLines(3), (std::vector<Line>{{0, 1, 2}}));
  EXPECT_EQ(ThreeColumnLines(5), (std::vector<Line>{{0, 2, 4}, {1, 3, -1}}));
  EXPECT_EQ(ThreeColumnLines(6), (std::vector<Line>{{0, 2, 4}, {1, 3, 5}}));
  // 133 accounts: 44 full lines and account 45 alone; the second column
  // starts with account 46, the third with account 90 (1-based).
  auto lines = ThreeColumnLines(133);
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[0], (Line{0, 45, 89}));
  EXPECT_EQ(lines[43], (Line{43, 88, 132}));
  EXPECT_EQ(lines[44], (Line{44, -1, -1}));
  // Every entry is printed exactly once.
  for (int n : {4, 7, 8, 100, 3800}) {
    std::vector<int> seen(n, 0);
    for (const Line& l : ThreeColumnLines(n))
      for (int e : l)
        if (e >= 0) ++seen[e];
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), n) << n;
  }
}

// The recorded "text" lines: x, y, and the text.
struct Text {
  int page;
  int x, y;
  QString size;
  bool bold;
  QString text;
};

std::vector<Text> Texts(const QStringList& lines, int* pages = nullptr) {
  static const QRegularExpression re(
      R"re(^text (\d+) (\d+) s(\d+)( bold)? "(.*)"$)re");
  std::vector<Text> out;
  int p = 0;
  for (const QString& l : lines) {
    if (l.startsWith("page ")) ++p;
    auto m = re.match(l);
    if (m.hasMatch())
      out.push_back({p, m.captured(1).toInt() - int(kChartLeftMargin), m.captured(2).toInt(),
                     m.captured(3),
                     !m.captured(4).isEmpty(), m.captured(5)});
  }
  if (pages) *pages = p;
  return out;
}

TEST(ChartPrintout, HeadColumnsAndSections) {
  common::RecordingCanvas canvas("科目表");
  std::vector<PrintEntry> accounts = {
      {"1001", "库存现金"}, {"1002", "银行存款"}, {"2205", "预收账款"},
      {"220501", "预收工程款"}, {"6602", "管理费用"}};
  std::vector<PrintEntry> units = {{"1", "一二三四五六七八九十一二三四五六七八九十"}};
  std::vector<PrintEntry> items = {{"A", "一二三四五六七八九十一二"}, {"B", "运费"}};
  PrintChart(canvas, "某某建筑公司      ", accounts, units, items);

  int pages = 0;
  auto texts = Texts(canvas.lines(), &pages);
  EXPECT_EQ(pages, 1);
  auto find = [&](const QString& t) -> const Text* {
    for (const Text& x : texts)
      if (x.text == t) return &x;
    return nullptr;
  };
  const Text* title = find("会计科目表");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->size, "16");
  EXPECT_TRUE(title->bold);
  EXPECT_EQ(title->x, 24 * 160);  // column 25 at 16 points
  const Text* company = find("某某建筑公司      ");
  ASSERT_NE(company, nullptr);
  EXPECT_TRUE(company->bold);
  EXPECT_EQ(company->size, "9");

  // Accounts: line 1 holds 1, 3, 5 and line 2 holds 2, 4; codes at columns
  // 1, 41, 81 and names at 10, 50, 90 (9-point cells of 90 twips).
  const Text* a1 = find("1001");
  const Text* a3 = find("2205");
  const Text* a5 = find("6602");
  const Text* a2 = find("1002");
  const Text* a4 = find("220501");
  ASSERT_TRUE(a1 && a2 && a3 && a4 && a5);
  EXPECT_EQ(a1->x, 0);
  EXPECT_EQ(a3->x, 40 * 90);
  EXPECT_EQ(a5->x, 80 * 90);
  EXPECT_EQ(find("库存现金")->x, 9 * 90);
  EXPECT_EQ(find("管理费用")->x, 89 * 90);
  EXPECT_EQ(a1->y, a3->y);
  EXPECT_EQ(a1->y, a5->y);
  EXPECT_EQ(a2->y, a1->y + 180);
  EXPECT_EQ(a4->y, a2->y);
  EXPECT_EQ(a4->x, 40 * 90);
  EXPECT_FALSE(a1->bold);

  // Units and items: their headings in bold, names at column 6 cut to 16 and
  // 8 characters.
  const Text* unitHead = find("应收应付类管理单位:");
  const Text* itemHead = find("费用损益类管理项目:");
  ASSERT_TRUE(unitHead && itemHead);
  EXPECT_TRUE(unitHead->bold);
  EXPECT_TRUE(itemHead->bold);
  EXPECT_GT(unitHead->y, a2->y);
  const Text* unitName = find("一二三四五六七八九十一二三四五六");
  ASSERT_NE(unitName, nullptr);
  EXPECT_EQ(unitName->x, 5 * 90);
  EXPECT_FALSE(unitName->bold);
  ASSERT_NE(find("一二三四五六七八"), nullptr);
  EXPECT_EQ(find("B")->x, 40 * 90);
  EXPECT_EQ(find("运费")->x, 45 * 90);
  EXPECT_GT(find("A")->y, itemHead->y);
  EXPECT_EQ(canvas.lines().last(), "end 1");
}

// Long names in every column of every section stay inside the printable
// width: a 16-character unit name in the third column starts at column 84.
TEST(ChartPrintout, OnThePaper) {
  common::RecordingCanvas canvas("科目表");
  std::vector<PrintEntry> accounts, units, items;
  for (int i = 0; i < 200; ++i) {
    accounts.push_back({QString::number(10010101 + i), "一二三四五六七八九十一"});
    units.push_back({QString::number(1000 + i), "一二三四五六七八九十一二三四五六"});
    items.push_back({QString::number(2000 + i), "一二三四五六七八"});
  }
  PrintChart(canvas, "中国建筑第八工程局第三建设有限公司", accounts, units, items);
  EXPECT_TRUE(vz::test::OnThePaper(canvas.lines()));
}

TEST(ChartPrintout, LongChartFlowsOntoFurtherSheets) {
  common::RecordingCanvas canvas("科目表");
  std::vector<PrintEntry> accounts;
  for (int i = 0; i < 600; ++i) accounts.push_back({QString::number(1000 + i), "科目"});
  PrintChart(canvas, "公司", accounts, {}, {});
  int pages = 0;
  auto texts = Texts(canvas.lines(), &pages);
  // 200 lines of 180 twips do not fit one A4 sheet: the list continues at
  // the top of the next sheet, inside the margins.
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(canvas.pageCount(), 3);
  int maxY = 0;
  for (const Text& t : texts) maxY = std::max(maxY, t.y);
  EXPECT_LE(maxY + 180, common::kUsableHeight - kChartFootMargin);
  for (int page = 2; page <= 3; ++page) {
    auto first = std::find_if(texts.begin(), texts.end(),
                              [&](const Text& t) { return t.page == page; });
    ASSERT_NE(first, texts.end());
    EXPECT_EQ(first->y, kChartTopMargin);
  }
  // Each sheet is filled column by column on its own: read sheet by sheet,
  // down the first column, then the second and the third, the codes come in
  // order. Sheet 1 holds 74 lines below its head, sheet 2 a full 81 (the
  // printable area's height less the chart's own margins).
  std::vector<const Text*> codes;
  for (const Text& t : texts)
    if (t.text.size() == 4 && t.text[0].isDigit()) codes.push_back(&t);
  std::stable_sort(codes.begin(), codes.end(), [](const Text* a, const Text* b) {
    return std::tie(a->page, a->x, a->y) < std::tie(b->page, b->x, b->y);
  });
  ASSERT_EQ(codes.size(), 600u);
  for (int i = 0; i < 600; ++i) EXPECT_EQ(codes[i]->text, QString::number(1000 + i)) << i;
  EXPECT_EQ(codes[221]->page, 1);
  EXPECT_EQ(codes[222]->page, 2);
  EXPECT_EQ(codes[74]->x, 40 * 90);   // the second column of sheet 1
  EXPECT_EQ(codes[222 + 81]->x, 40 * 90);  // the second column of sheet 2
  EXPECT_EQ(codes[464]->page, 2);
  EXPECT_EQ(codes[465]->page, 3);
  // The rest, 135 entries, lies on sheet 3 as a list of its own: 45 lines.
  EXPECT_EQ(codes[465 + 45]->x, 40 * 90);
  EXPECT_EQ(codes[465 + 45]->y, kChartTopMargin);
  EXPECT_EQ(canvas.lines().last(), "end 3");
  // No empty sheet and both headings printed without lines.
  auto it = std::find_if(texts.begin(), texts.end(),
                         [](const Text& t) { return t.text == "费用损益类管理项目:"; });
  ASSERT_NE(it, texts.end());
  for (++it; it != texts.end(); ++it) EXPECT_EQ(it->text, " ");
}

}  // namespace
}  // namespace vz::ledger
