// The income tax by brackets and the monthly calculation, worked out by hand.

#include "PayrollFixture.h"

#include "common/Numbers.h"
#include "payroll/Calculation.h"

using namespace vz;
using namespace vz::payroll;
using vz::store::PayrollRecord;

namespace {

ItemTable ExampleTaxTable() {
  ItemTable t;
  const double rates[] = {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0};
  const double widths[] = {500, 1500, 3000, 15000, 20000, 20000, 20000, 20000, 0, 0};
  for (int k = 1; k <= 10; ++k) {
    t.taxRates[k] = rates[k - 1];
    t.bracketWidths[k] = widths[k - 1];
  }
  t.taxAllowance = 2000;
  return t;
}

// The tax as the progressive sum: each part of x within a bracket at that
// bracket's rate; `top` is the bracket that takes everything above.
double Progressive(const ItemTable& t, double running, int top) {
  const double x = running - t.taxAllowance;
  double tax = 0, low = 0;
  for (int k = 1; k <= top && x > low; ++k) {
    const double high = k == top ? x : low + t.bracketWidths[k];
    tax += (std::min(x, high) - low) * t.taxRates[k];
    low = high;
  }
  return common::RoundCents(tax);
}

TEST(IncomeTax, ExampleTableByHand) {
  const TaxTable tax = TaxTableOf(ExampleTaxTable());
  EXPECT_DOUBLE_EQ(tax.quick[2], 25);
  EXPECT_DOUBLE_EQ(tax.quick[3], 125);
  EXPECT_DOUBLE_EQ(tax.quick[4], 375);
  EXPECT_DOUBLE_EQ(tax.quick[5], 1375);
  const struct { double running, tax; } cases[] = {
      {0, 0},          {2000, 0},        {2500, 25},       {2500.01, 25},
      {3000, 75},      {7000, 625},      {7000.01, 625},   {2000.01, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(IncomeTax(tax, c.running), c.tax) << c.running;
}

TEST(IncomeTax, EqualsTheProgressiveSumAtEveryBound) {
  ItemTable t = ExampleTaxTable();
  const TaxTable tax = TaxTableOf(t);
  double b = t.taxAllowance;
  for (int k = 1; k <= 8; ++k) {
    b += t.bracketWidths[k];
    for (double running : {b, b + 0.01, b - 0.01})
      EXPECT_DOUBLE_EQ(IncomeTax(tax, running), Progressive(t, running, 9)) << running;
  }
  // The ninth bracket, of width 0, is the open top.
  EXPECT_DOUBLE_EQ(IncomeTax(tax, 1'000'000), Progressive(t, 1'000'000, 9));
}

TEST(IncomeTax, ZeroWidthInTheMiddleAndAWidthInTheTenthBracket) {
  ItemTable t = ExampleTaxTable();
  t.bracketWidths[3] = 0;  // bracket 3 takes everything above 2000
  EXPECT_DOUBLE_EQ(IncomeTax(TaxTableOf(t), 2000 + 50000), Progressive(t, 52000, 3));

  t = ExampleTaxTable();
  t.bracketWidths[9] = 10000;
  t.bracketWidths[10] = 5000;  // still the open top: nothing is left untaxed
  t.taxRates[10] = 0.5;
  const double above = 2000 + 90000 + 10000 + 50000;
  EXPECT_DOUBLE_EQ(IncomeTax(TaxTableOf(t), above), Progressive(t, above, 10));
  EXPECT_GT(IncomeTax(TaxTableOf(t), above), 0);
}

PayrollRecord Rec(const QString& code) {
  PayrollRecord r;
  r.entryCode = code;
  r.entryName = code;
  return r;
}

// 01 一部 / 0101 一班 / 010101 A / 010102 B / 0102 C (4 digits) / 02 (no members)
struct ThreeLevels : ::testing::Test {
  ItemTable items = ExampleTaxTable();
  std::vector<PayrollRecord> e;
  void SetUp() override {
    items.wageItemNames[1] = QStringLiteral("基本工资");
    items.wageDivisors[1] = 21.75;
    items.wageItemNames[2] = QStringLiteral("计件");
    items.wageDivisors[2] = 1;
    auto ded = [&](int i, const char* name, const char* method, const char* base, const char* obj, double v) {
      items.deductionNames[i] = QString::fromUtf8(name);
      items.deductionMethods[i] = QString::fromUtf8(method);
      items.deductionBases[i] = QString::fromUtf8(base);
      items.deductionObjects[i] = QString::fromUtf8(obj);
      items.deductionValues[i] = v;
    };
    ded(1, "住房", "*", "1", "g", 0.05);
    ded(2, "所得税", "*", "2", "g", 0);
    ded(3, "欠款", "-", "3", "g", 999);  // the person's amount counts, not this
    ded(4, "企业", "*", "1", "q", 0.1);
    ded(5, "乱", "x", "9", "g", 0.1);    // flags matching nothing: 0
    for (const char* c : {"01", "0101", "010101", "010102", "0102", "02"}) e.push_back(Rec(c));
    auto& a = e[2].amounts;
    a[0] = 3000; a[1] = 20; a[2] = 1;
    a[4] = 100; a[5] = 23; a[6] = 1;
    a[DeductionInput(3)] = 100;
    a[DeductionInput(1)] = 77;  // a rate item ignores the person's value
    auto& b = e[3].amounts;
    b[0] = 3000; b[1] = 21.75; b[2] = 1.5;
    auto& c = e[4].amounts;
    c[0] = 2175; c[1] = 21.75; c[2] = 1;
    e[5].amounts[kGrossPay] = 55;  // a stale result is cleared
  }
  double v(int entry, int ix) { return e[entry].amounts[ix]; }
};

TEST_F(ThreeLevels, EveryFigureToTheCent) {
  Calculate(items, e);
  struct Row { int entry; double pay1, pay2, gross, d1, tax, d3, d4, net; const char* mark; };
  const Row rows[] = {
      {2, 2758.62, 2300, 5058.62, 252.93, 295.85, 100, 505.86, 4409.84, "Q"},
      {3, 4500, 0, 4500, 225, 216.25, 0, 450, 4058.75, "Q"},
      {4, 2175, 0, 2175, 108.75, 3.31, 0, 217.5, 2062.94, " "},
      {1, 7258.62, 2300, 9558.62, 477.93, 512.10, 100, 955.86, 8468.59, " "},
      {0, 9433.62, 2300, 11733.62, 586.68, 515.41, 100, 1173.36, 10531.53, " "},
      {5, 0, 0, 0, 0, 0, 0, 0, 0, " "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(e[r.entry].entryCode.toStdString());
    EXPECT_NEAR(v(r.entry, WagePay(1)), r.pay1, 1e-6);
    EXPECT_NEAR(v(r.entry, WagePay(2)), r.pay2, 1e-6);
    EXPECT_NEAR(v(r.entry, kGrossPay), r.gross, 1e-6);
    EXPECT_NEAR(v(r.entry, DeductionAmount(1)), r.d1, 1e-6);
    EXPECT_NEAR(v(r.entry, DeductionAmount(2)), r.tax, 1e-6);
    EXPECT_NEAR(v(r.entry, DeductionAmount(3)), r.d3, 1e-6);
    EXPECT_NEAR(v(r.entry, DeductionAmount(4)), r.d4, 1e-6);
    EXPECT_EQ(v(r.entry, DeductionAmount(5)), 0);
    EXPECT_NEAR(v(r.entry, kNetPay), r.net, 1e-6);
    EXPECT_EQ(e[r.entry].rollupMark, QString::fromUtf8(r.mark));
  }
  // Inputs stay.
  EXPECT_EQ(v(2, 0), 3000);
  EXPECT_EQ(v(2, DeductionInput(3)), 100);
}

TEST_F(ThreeLevels, ASecondCalculationGivesTheSameRecords) {
  Calculate(items, e);
  const auto first = e;
  Calculate(items, e);
  for (size_t r = 0; r < e.size(); ++r) {
    EXPECT_EQ(e[r].amounts, first[r].amounts) << r;
    EXPECT_EQ(e[r].rollupMark, first[r].rollupMark) << r;
  }
}

TEST_F(ThreeLevels, TotalsGoIntoTheUnitsOwnRecords) {
  // Department 01's members run to the last entry; the team's and the
  // department's totals land in their own records, not a member's.
  e.erase(e.begin() + 5);  // drop 02: department 01's members run to the end
  Calculate(items, e);
  EXPECT_NEAR(v(0, kNetPay), 10531.53, 1e-6);
  EXPECT_NEAR(v(1, kNetPay), 8468.59, 1e-6);  // the team's own record, not a member's
  EXPECT_NEAR(v(3, kNetPay), 4058.75, 1e-6);
}

TEST(Calculation, ItemPayRules) {
  ItemTable t;
  t.wageDivisors[1] = 0;  // a divisor of 0: pay 0
  t.wageDivisors[2] = 1;
  t.wageDivisors[3] = 0.004;  // zero in cents: pay 0
  std::vector<PayrollRecord> e{Rec(QStringLiteral("01"))};
  auto& a = e[0].amounts;
  for (int j = 1; j <= 3; ++j) { a[WageBase(j)] = 100; a[WageAttendance(j)] = 23; a[WageCoefficient(j)] = 1; }
  Calculate(t, e);
  EXPECT_EQ(a[WagePay(1)], 0);
  EXPECT_DOUBLE_EQ(a[WagePay(2)], 2300);
  EXPECT_EQ(a[WagePay(3)], 0);
  EXPECT_DOUBLE_EQ(a[kNetPay], 2300);
  EXPECT_EQ(e[0].rollupMark, QStringLiteral(" "));
}

// A named item's coefficient outside 0 < c <= 3 counts as 1 (a new data set's
// table holds 0 for 基本工资); the stored coefficient stays as it was.
TEST(Calculation, ANamedItemsCoefficientOutsideTheRangeCountsAsOne) {
  const struct { const char* name; double coefficient, pay; } items[] = {
      {"基本工资", 0, 100}, {"加班", -1, 100}, {"奖金", 3.5, 100}, {"病假", 0.7, 70},
      {"津贴", 3, 300},     {"", 0, 0},        {"", 2, 200},
  };
  ItemTable t;
  std::vector<PayrollRecord> e{Rec(QStringLiteral("01"))};
  auto& a = e[0].amounts;
  int j = 0;
  for (const auto& item : items) {
    ++j;
    t.wageItemNames[j] = QString::fromUtf8(item.name);
    t.wageDivisors[j] = 1;
    a[WageBase(j)] = 100;
    a[WageAttendance(j)] = 1;
    a[WageCoefficient(j)] = item.coefficient;
  }
  Calculate(t, e);
  j = 0;
  for (const auto& item : items) {
    ++j;
    EXPECT_DOUBLE_EQ(a[WagePay(j)], item.pay) << j;
    EXPECT_EQ(a[WageCoefficient(j)], item.coefficient) << j;
  }
}

}  // namespace

namespace {

// Codes of wrong lengths (a damaged file) calculate as employees without
// crashing and no unit takes them as members; a blank code is no entry.
TEST(Calculation, DamagedCodesAreEmployees) {
  ItemTable t;
  t.wageDivisors[1] = 1;
  std::vector<PayrollRecord> e;
  for (const char* c : {"1", "123", "", "12"}) {
    PayrollRecord r = Rec(QString::fromLatin1(c));
    r.amounts[WageBase(1)] = 10;
    r.amounts[WageAttendance(1)] = 1;
    r.amounts[WageCoefficient(1)] = 1;
    e.push_back(r);
  }
  Calculate(t, e);
  for (const auto& r : e) {
    EXPECT_DOUBLE_EQ(r.amounts[kNetPay], r.entryCode.isEmpty() ? 0 : 10) << r.entryCode.toStdString();
    EXPECT_EQ(r.rollupMark, QStringLiteral(" "));
  }
}

}  // namespace
