// Reading a month for the reports and the orders of its lines: the stored
// links followed when they are a permutation, else the order derived.

#include "ReportFixture.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;

namespace {

std::vector<InventoryDocumentLine> Lines(std::initializer_list<std::pair<const char*, int>> codeDay) {
  std::vector<InventoryDocumentLine> out;
  for (const auto& [code, day] : codeDay) out.push_back(Line(1, day, "1", code, 1, 1));
  return out;
}

TEST(ReportOrders, DerivedWhenTheLinksAreNoPermutation) {
  // Record order: 12 d5, 1200 d3, 12 d3, 2 d3 (and month 0 = the stock month).
  auto lines = Lines({{"12", 5}, {"1200", 3}, {"12", 3}, {"2", 3}});
  for (int i = 0; i < 3; ++i) lines[static_cast<size_t>(i)].documentMonth = 3;
  const std::vector<int> byCode{4, 1, 3, 2};  // 2, 12 (records 1, 3), 1200
  const std::vector<int> byDate{4, 3, 2, 1};  // day 3: 2, 12, 1200; day 5: 12

  struct Case {
    const char* what;
    std::vector<int> code, date;
  };
  const Case cases[] = {
      {"stored links", {4, 1, 3, 2}, {4, 3, 2, 1}},
      {"a zero link", {4, 1, 0, 2}, {4, 3, 0, 1}},
      {"a repeated link", {4, 1, 1, 2}, {4, 3, 3, 1}},
      {"a link beyond the counter", {4, 1, 3, 5}, {4, 3, 2, 9}},
      {"new lines linked to themselves, no date links", {1, 2, 3, 4}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < lines.size(); ++i) {
      lines[i].lineRecordNumber = static_cast<int16_t>(c.code[i]);
      lines[i].dateOrderRecord = static_cast<int16_t>(c.date[i]);
    }
    const bool codeLinksOk = IsPermutation(c.code);
    EXPECT_EQ(LineCodeOrder(lines), codeLinksOk ? c.code : byCode) << c.what;
    EXPECT_EQ(LineDateOrder(lines, 3), IsPermutation(c.date) ? c.date : byDate) << c.what;
  }
}

TEST(ReportOrders, AStoredOrderIsFollowedAsItStands) {
  // Links that are a permutation are the order processing wrote: followed
  // even where the codes would sort otherwise.
  auto lines = Lines({{"2", 1}, {"1", 1}});
  lines[0].lineRecordNumber = 1;
  lines[1].lineRecordNumber = 2;
  EXPECT_EQ(LineCodeOrder(lines), (std::vector<int>{1, 2}));
}

class ReportReading : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
};

TEST_F(ReportReading, AnotherMonthIsReadByPathWithoutMovingTheBook) {
  StockMonth feb = ProcessedMarch(), mar = ProcessedMarch();
  feb.month = 2;
  feb.totals.salesAmount = 777;
  WriteBook(s, {feb, mar}, 2);
  const SharedState before = s.st;
  const QString chm = s.files.path(FileInventoryItems);

  EXPECT_EQ(ReadMonthTotals(s.files, 2010, 2, static_cast<int>(feb.items.size()) + 1).salesAmount, 777);
  EXPECT_EQ(ReadMonthLines(s.files, 2010, 2, static_cast<int>(feb.lines.size()) + 1).size(), feb.lines.size());
  // A purged month (counter 0), a counter beyond the file, a missing month.
  EXPECT_TRUE(ReadMonthLines(s.files, 2010, 2, 0).empty());
  const auto beyond = ReadMonthLines(s.files, 2010, 2, 40);
  ASSERT_EQ(beyond.size(), 39u);
  EXPECT_EQ(beyond.back().documentKind, 0);
  EXPECT_EQ(ReadMonthTotals(s.files, 2010, 1, 5).salesAmount, 0);
  EXPECT_EQ(ReadMonthLines(s.files, 2010, 1, 9).size(), 8u);

  EXPECT_EQ(s.files.path(FileInventoryItems), chm);
  EXPECT_EQ(s.st.invMonth, before.invMonth);
  EXPECT_EQ(s.st.invItemNextRec, before.invItemNextRec);
  EXPECT_FALSE(QFile::exists(MonthFilePath(StemInventoryItems, 2010, 1)));
  EXPECT_FALSE(QFile::exists(MonthFilePath(StemInventoryDocuments, 2010, 1)));
}

}  // namespace
