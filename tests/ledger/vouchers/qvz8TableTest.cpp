// The voucher situation table: the sides of each voucher, the order by
// number regrouped by category, full names of the accounts.

#include "qvz8Fixture.h"

#include "ledger/accounts/ChartFile.h"
#include "ledger/vouchers/qvz8Table.h"

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;

namespace {

// Each test starts from a fresh session with a voucher month opened. It writes its lines, then
// builds the rows through table().
class VoucherTable : public ::testing::Test {
 protected:
  test::TestSession t;
  void SetUp() override { OpenVoucherMonth(t.s); }
  // Builds the rows in a fixed order of steps. It writes the category list, loads the chart's leaf
  // names, gathers the rows from the lines, and orders them by the category keys read back from
  // the file. Only after ordering is each row completed with names, so the names follow the final
  // order. The default is an empty category list.
  std::vector<VoucherTableRow> table(const QStringList& categories = {}) {
    PutCategories(t.s, categories);
    const LeafNames names(LoadChart(t.s.files, t.s.st.accountNextRec, 4));
    auto rows = GatherVouchers(t.s.files, t.s.st.voucherLineNextRec);
    OrderVoucherRows(rows, LoadCategoryKeys(t.s.files, t.s.st.voucherCategoryNextRec));
    for (auto& r : rows) CompleteVoucherRow(t.s.files, r, 3, names);
    return rows;
  }
  // Joins the trimmed category and the number. A category of 收 with voucher 2 gives "收2"; a blank
  // or padded-blank category leaves just "2".
  static QString Key(const VoucherTableRow& r) {
    return r.category.trimmed() + QString::number(r.voucherNumber);
  }
};

// One voucher's lines, together with the debit side, credit side and line count expected on its
// single table row.
struct SideCase {
  const char* what;
  std::vector<L> lines;
  const char* debitCode;
  double debit;
  const char* creditCode;
  double credit;
  int count;
};

TEST_F(VoucherTable, SidesOfAVoucher) {
  // Two lines give the debit side to the debit line, wherever it stands, and negative red-ink
  // amounts still count. The three-line case shows 1001 with 40 as debit and 6602 with its credit
  // of 0. A lone credit line leaves the debit side blank.
  const SideCase cases[] = {
      {"debit line first", {{"收", 1, "1001", 500, 0}, {"收", 1, "1122", 0, 500}}, "1001", 500, "1122", 500, 2},
      {"credit line first", {{"收", 1, "1122", 0, 500}, {"收", 1, "1001", 500, 0}}, "1001", 500, "1122", 500, 2},
      {"three lines",
       {{"转", 1, "6602", 60, 0}, {"转", 1, "1001", 40, 0}, {"转", 1, "10020101", 0, 100}},
       "1001", 40, "6602", 0, 3},
      {"red ink", {{"收", 1, "1001", -500, 0}, {"收", 1, "1122", 0, -500}}, "1001", -500, "1122", -500, 2},
      {"a single line", {{"收", 1, "1001", 0, 80}}, "", 0, "1001", 80, 1},
  };
  // Every case expects exactly one row, so each PutLines must leave only that case's lines. Month
  // 3 and day 5 are not in the cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutLines(t.s, c.lines);
    const auto rows = table();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].debitAccount.trimmed(), QString::fromUtf8(c.debitCode));
    EXPECT_DOUBLE_EQ(rows[0].debitAmount, c.debit);
    EXPECT_EQ(rows[0].creditAccount.trimmed(), QString::fromUtf8(c.creditCode));
    EXPECT_DOUBLE_EQ(rows[0].creditAmount, c.credit);
    EXPECT_EQ(rows[0].lineCount, c.count);
    EXPECT_EQ(rows[0].voucherNumber, 1);
    EXPECT_EQ(rows[0].month, 3);
    EXPECT_EQ(rows[0].day, 5);
  }
}

// The input is scrambled on purpose. The expected order is categories in list order, then
// ascending number within each category, then blank-category vouchers by number at the end.
TEST_F(VoucherTable, OrderByNumberThenByCategory) {
  PutLines(t.s, {{"转", 1, "1001", 1, 0}, {"转", 1, "1122", 0, 1},
                 {"收", 2, "1001", 1, 0}, {"收", 2, "1122", 0, 1},
                 {"", 3, "1001", 1, 0},   {"", 3, "1122", 0, 1},
                 {"收", 1, "1001", 1, 0}, {"收", 1, "1122", 0, 1},
                 {"", 1, "1001", 1, 0},   {"", 1, "1122", 0, 1},
                 {"付", 1, "1001", 1, 0}, {"付", 1, "1122", 0, 1}});
  QStringList keys;
  for (const auto& r : table({"收", "付", "转"})) keys << Key(r);
  EXPECT_EQ(keys, QStringList({"收1", "收2", "付1", "转1", "1", "3"}));
  // A category listed twice places its vouchers once.
  keys.clear();
  for (const auto& r : table({"收", "收", "付", "转"})) keys << Key(r);
  EXPECT_EQ(keys, QStringList({"收1", "收2", "付1", "转1", "1", "3"}));
}

// With no category list, the blank-category vouchers 3, 1, 2 come out sorted by number.
TEST_F(VoucherTable, WithoutCategoriesNumberOrder) {
  PutLines(t.s, {{"", 3, "1001", 1, 0}, {"", 3, "1122", 0, 1}, {"", 1, "1001", 1, 0},
                 {"", 1, "1122", 0, 1}, {"", 2, "1001", 1, 0}, {"", 2, "1122", 0, 1}});
  QStringList keys;
  for (const auto& r : table()) keys << Key(r);
  EXPECT_EQ(keys, QStringList({"1", "2", "3"}));
}

// A leaf's full name joins its ancestors' names with "-". rows[0] and rows[1] are 收1 and 收2
// because they are ordered by number.
TEST_F(VoucherTable, FullNamesOfLeafAccounts) {
  PutLines(t.s, {{"收", 1, "10020101", 10, 0}, {"收", 1, "220201", 0, 10},
                 {"收", 2, "1002", 10, 0}, {"收", 2, "1001", 0, 10}});
  const auto rows = table();
  EXPECT_EQ(rows[0].debitAccountName, QStringLiteral("银行存款-工商银行-基本存款户"));
  EXPECT_EQ(rows[0].creditAccountName, QStringLiteral("应付账款-材料款"));
  EXPECT_EQ(rows[1].debitAccountName, QString());  // 1002 is no leaf
  EXPECT_EQ(rows[1].creditAccountName, QStringLiteral("库存现金"));
}

}  // namespace
