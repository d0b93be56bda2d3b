// Data processing on a month worked out by hand: weighted-average costs,
// every kind of line, a count with its difference, duplicate stocktake and
// count lines blanked and the file compacted, the two line orders, the
// totals record and the category and department sums; a second run gives
// byte-identical files; stale links give the same figures; the run is whole
// at every system call (processing stays due until it is complete).

#include "StockFixture.h"

#include "inventory/Processing.h"
#include "store/Gbk.h"

#include <cstring>
#include <string>

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;

namespace {

class ProcessingTest : public StockMonthTest {
 protected:
  StockBook book{s.files, s.st};
  // The month the tests below work out by hand.
  void SetUp() override {
    StockMonthTest::SetUp();
    PutStockMonth(s, {
        .items = {{"1001", QStringLiteral("螺纹钢"), {}, QStringLiteral("吨"), 0},
                  {"1002", QStringLiteral("水泥"), {}, QStringLiteral("吨"), 0},
                  {"2001", QStringLiteral("柴油"), {}, QStringLiteral("公斤"), 0}},
        .lines = {{11, "1001", 10, 100, 0, 1, 0}, {1, "1001", 10, 120, 20, 5, 0},  {2, "1001", 2, 120, 0, 6, 0},
                  {4, "1001", 5, 200, 10, 10, 5}, {6, "1001", 3, 0, 0, 12, 3},     {7, "1001", 1, 150, 0, 15, 3},
                  {3, "1002", 4, 50, 0, 3, 0},    {8, "1002", 6, 40, 12, 8, 0},    {10, "1002", 9, 0, 0, 31, 0},
                  {10, "1002", 100, 0, 0, 31, 0}, {9, "1002", -3, 45, 0, 31, 0},   {5, "2001", 1, 50, 0, 2, 5},
                  {1, "9999", 7, 1, 0, 4, 0}},
        .categories = {Category(1, QStringLiteral("钢材"), "1001", "1001"),
                       Category(2, QStringLiteral("地材"), "1002", "1999")},
        .issueDepartments = {Department(3, QStringLiteral("第一项目部"))},
        .salesDepartments = {Department(5, QStringLiteral("门市部"))}});
  }
  InventoryItemRecord item(int r) { return book.item(r); }
  InventoryGroupRecord group(int k) { return s.files.read<InventoryGroupRecord>(FileInventoryGroups, k); }
};

TEST_F(ProcessingTest, AMonthWorkedOutByHand) {
  RunProcessing(s.files, s.st);

  const auto a = item(1), b = item(2), c = item(3);
  // 1001: inflow 10 + 10 - 2 = 18 for 1000 + 1220 - 240 = 1980: 110 a ton.
  EXPECT_EQ(a.initialStockFlag, QStringLiteral("1"));
  EXPECT_EQ(a.openingQty, 10);
  EXPECT_EQ(a.openingAmount, 1000);
  EXPECT_EQ(a.purchaseAmount, 1220);
  EXPECT_EQ(a.purchaseReturnAmount, 240);
  EXPECT_EQ(a.salesAmount, 1010);
  EXPECT_EQ(a.salesCost, 550);
  EXPECT_EQ(a.issueAmount, 330);  // settled at cost
  EXPECT_EQ(a.issueCost, 330);
  EXPECT_EQ(a.issueReturnAmount, 150);
  EXPECT_EQ(a.issueReturnCost, 110);
  EXPECT_EQ(a.closingQty, 11);
  EXPECT_DOUBLE_EQ(a.closingAmount, 1210);
  EXPECT_EQ(a.countedQty, kNoCount);
  // 1002: inflow 4 + 6 = 10 for 200 + 252: 45.2; counted 9 of a book 10.
  EXPECT_EQ(b.estimatedAmount, 200);
  EXPECT_EQ(b.productAmount, 252);
  EXPECT_EQ(b.countedQty, 9);
  EXPECT_DOUBLE_EQ(b.countedAmount, 406.8);
  EXPECT_EQ(b.closingQty, 5);  // the count less the estimated stock
  EXPECT_DOUBLE_EQ(b.closingAmount, 206.8);
  EXPECT_EQ(b.stocktakeQty, -1);
  EXPECT_DOUBLE_EQ(b.stocktakeAmount, -45.2);
  // 2001: a return and no inflow: no cost.
  EXPECT_EQ(c.salesReturnQty, 1);
  EXPECT_EQ(c.salesReturnCost, 0);
  EXPECT_EQ(c.closingQty, 1);
  EXPECT_EQ(c.closingAmount, 0);

  // The totals record after the items.
  const auto totals = item(4);
  EXPECT_DOUBLE_EQ(totals.closingAmount, 1416.8);
  EXPECT_DOUBLE_EQ(totals.salesCost, 550);
  EXPECT_DOUBLE_EQ(totals.openingAmount, 1000);
  EXPECT_TRUE(totals.itemCode.trimmed().isEmpty());

  // The duplicate count and stocktake lines are gone; costs and orders.
  EXPECT_EQ(s.st.invDocLineNextRec, 12);
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1).documentNextRecord, 12);
  const auto line = [&](int r) { return book.line(r); };
  EXPECT_EQ(line(4).unitCost, 110);
  EXPECT_EQ(line(5).unitCost, 110);
  EXPECT_EQ(line(1).unitCost, 0);
  EXPECT_DOUBLE_EQ(line(9).unitCost, 45.2);
  EXPECT_EQ(line(9).vatOrDifference, 1);
  EXPECT_EQ(line(10).itemCode.trimmed(), QStringLiteral("2001"));
  const std::vector<int> byDate = {1, 10, 7, 11, 2, 3, 8, 4, 5, 6, 9};
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(line(k).lineRecordNumber, k) << k;
    EXPECT_EQ(line(k).dateOrderRecord, byDate[static_cast<size_t>(k) - 1]) << k;
  }

  // Categories: 1001 in 1, 1002 in 2, 2001 in the slot after them.
  EXPECT_EQ(group(1).categoryOpeningStockAmount, 1000);
  EXPECT_EQ(group(1).categoryNetReceiptAmount, 980);
  EXPECT_EQ(group(1).categoryIssueCost, 770);
  EXPECT_EQ(group(1).categoryIssueAmount, 1190);
  EXPECT_EQ(group(2).categoryNetReceiptAmount, 252);
  EXPECT_DOUBLE_EQ(group(2).categoryStocktakeAmount, -45.2);
  EXPECT_EQ(group(2).categoryOtherAmount, 200);
  EXPECT_EQ(group(3).categoryIssueAmount, -50);
  // Departments: the shop's sale less its return; the site's requisition at
  // cost less its return.
  EXPECT_EQ(group(1).salesDeptMonthAmount, 960);
  EXPECT_EQ(group(1).salesDeptMonthCost, 550);
  EXPECT_EQ(group(1).issueDeptMonthAmount, 180);
  EXPECT_EQ(group(1).issueDeptMonthCost, 220);
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue, 0);
  EXPECT_EQ(s.st.invProcessingPending, 0);
}

TEST_F(ProcessingTest, ASecondRunAndStaleLinksChangeNothing) {
  RunProcessing(s.files, s.st);
  s.files.closeAll();
  const auto first = DataFiles();
  RestartStockBook(s);
  RunProcessing(s.files, s.st);
  s.files.closeAll();
  EXPECT_EQ(DataFiles(), first);

  // Links in another order (as a stop in the catalogue could leave them).
  RestartStockBook(s);
  StockBook(s.files, s.st).writeCodeOrderLinks({3, 1, 2});
  RunProcessing(s.files, s.st);
  s.files.closeAll();
  EXPECT_EQ(DataFiles(), first);
}

TEST_F(ProcessingTest, WholeAtEveryCall) {
  const auto stops = stopAtEveryCall([](Session& run) { RunProcessing(run.files, run.st); }, [](Session& after) {
    // A new start: processing is still due, or the month is processed.
    const bool due = after.files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue == -1;
    if (!due) {
      EXPECT_DOUBLE_EQ(StockBook(after.files, after.st).item(after.st.invItemNextRec).closingAmount, 1416.8);
    }
    EXPECT_EQ(LiveCodes(after), QStringList({"1001", "1002", "2001"}));
    // A run then gives the processed month.
    RunProcessing(after.files, after.st);
    EXPECT_DOUBLE_EQ(StockBook(after.files, after.st).item(after.st.invItemNextRec).closingAmount, 1416.8);
    EXPECT_EQ(after.st.invDocLineNextRec, 12);
  });
  for (int n : stops) EXPECT_GE(n, 5);
}

// Processing reads of the records' texts only the codes and the flag; the
// others (here bytes no writer of the program makes) come out of processing
// and of the month-end as a read and a write leave them.
TEST_F(ProcessingTest, TextsItDoesNotReadComeOutAsAReadAndAWriteLeaveThem) {
  auto put = [&](FileNo file, int rec, int offset, const std::string& bytes) {
    std::vector<char> buf(static_cast<size_t>(s.files.recordLength(file)));
    s.files.readRaw(file, rec, buf.data(), s.files.recordLength(file));
    std::memcpy(buf.data() + offset, bytes.data(), bytes.size());
    s.files.writeRaw(file, rec, buf.data(), s.files.recordLength(file));
  };
  auto field = [&](FileNo file, int rec, int offset, int width) {
    std::vector<char> buf(static_cast<size_t>(s.files.recordLength(file)));
    s.files.readRaw(file, rec, buf.data(), s.files.recordLength(file));
    return std::string(buf.data() + offset, static_cast<size_t>(width));
  };
  auto readAndWritten = [](const std::string& bytes) {
    std::string out(bytes.size(), '\0');
    EncodeGbkField(DecodeGbkField(bytes.data(), static_cast<int>(bytes.size())), out.data(),
                   static_cast<int>(bytes.size()));
    return out;
  };
  const std::string name("\xCB\xAE\xC4\xE0" "AB\0CD\xFF\xFE\x80\xA1\xAA      ", 18);  // item 2's name
  const std::string handler("\xB0\xA1\xB0", 3);                                     // line 5's handler
  const std::string unit(4, '\0');                                                     // item 3's unit
  put(FileInventoryItems, 2, 10, name);
  put(FileInventoryDocuments, 5, 12, handler);
  put(FileInventoryItems, 3, 44, unit);
  const std::string handlerField = field(FileInventoryDocuments, 5, 12, 8);
  RunProcessing(s.files, s.st);
  EXPECT_EQ(field(FileInventoryItems, 2, 10, 18), readAndWritten(name));
  EXPECT_EQ(field(FileInventoryDocuments, 5, 12, 8), readAndWritten(handlerField));
  EXPECT_EQ(field(FileInventoryItems, 3, 44, 4), unit);
  RunMonthEnd(s.files, s.st);
  EXPECT_EQ(s.st.invMonth, 4);
  EXPECT_EQ(field(FileInventoryItems, 2, 10, 18), readAndWritten(name));
  EXPECT_EQ(field(FileInventoryItems, 3, 44, 4), unit);
}

// Lines in code order (equal codes in record order) and in date order (a
// month of 0 as the stock month, equal dates in code order), with dates
// close together and dates far apart.
TEST(LineOrders, ByCodeThenRecordAndByDateThenCode) {
  struct Line { const char* code; int month, day; };
  struct Case { std::vector<Line> lines; std::vector<int> byCode, byDate; };
  const Case cases[] = {
      {{{"B", 3, 5}, {"A", 0, 5}, {"B", 3, 1}, {"A", 3, 1}}, {2, 4, 1, 3}, {4, 3, 2, 1}},
      {{{"B", 30000, 5}, {"A", 0, 5}, {"B", -300, 1}, {"A", 3, 1}, {"A", 30000, 5}}, {2, 4, 5, 1, 3}, {3, 4, 2, 5, 1}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<InventoryDocumentLine> lines;
    for (const Line& l : c.lines) {
      InventoryDocumentLine d;
      d.itemCode = QString::fromLatin1(l.code);
      d.documentMonth = static_cast<int16_t>(l.month);
      d.documentDay = static_cast<int16_t>(l.day);
      lines.push_back(d);
    }
    std::vector<int> byCode, byDate;
    LineOrders(lines, 3, &byCode, &byDate);
    EXPECT_EQ(byCode, c.byCode);
    EXPECT_EQ(byDate, c.byDate);
  }
}

// Item codes are stored right-aligned, category bounds filled on the right:
// an item belongs to a range by its trimmed code filled on the right. Each
// item's opening amount is its own bit, so a slot's sum names its items.
TEST(CategoryRange, TakesTheItemsWhoseCodeLiesWithinItsBounds) {
  MonthData m;
  m.stockMonth = 3;
  const char* codes[] = {"999", "1000", "1500", "1999", "2000", "10000000", "19990", "A1", "1"};
  double bit = 1;
  for (const char* c : codes) {
    InventoryItemRecord r;
    r.itemCode = ItemCodeField(c);
    r.openingAmount = bit;
    r.countedQty = kNoCount;
    m.items.push_back(r);
    bit *= 2;
  }
  struct Range { const char* first; const char* last; double expected; };
  const Range ranges[] = {
      {"1000", "1999", 2 + 4 + 8 + 32},  // 1000 .. 1999 and 10000000 (shorter bounds filled on the right)
      {"1500", "1500", 4},               // a code equal to the first and the last code
      {"A1", "A1", 128},
      {"1", "1", 256},
  };
  for (const Range& r : ranges) {
    m.groups.firstCodes.push_back(CategoryCodeField(r.first));
    m.groups.lastCodes.push_back(CategoryCodeField(r.last));
  }
  m.groups.categoryCount = static_cast<int>(std::size(ranges));
  m.groups.firstCodes.push_back(QString());
  m.groups.lastCodes.push_back(QString());
  m.groups.issueNumbers.assign(m.groups.firstCodes.size(), 0);
  m.groups.salesNumbers.assign(m.groups.firstCodes.size(), 0);
  const ProcessingResult out = ProcessMonth(m);
  for (size_t k = 0; k < std::size(ranges); ++k)
    EXPECT_EQ(out.categories[k].opening, ranges[k].expected) << ranges[k].first;
  EXPECT_EQ(out.categories.back().opening, 1 + 16 + 64);  // 999, 2000, 19990: in no range
}

}  // namespace
