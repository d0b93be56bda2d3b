#include "payroll/Calculation.h"

#include "common/Numbers.h"

namespace vz::payroll {

using common::RoundCents;
using common::WholeCents;
using store::PayrollRecord;

TaxTable TaxTableOf(const ItemTable& items) {
  TaxTable t;
  t.rates = items.taxRates;
  t.widths = items.bracketWidths;
  t.allowance = items.taxAllowance;
  for (int k = 2; k <= kTaxBrackets; ++k) {
    double q = 0;
    for (int i = 1; i <= k - 1; ++i) q += (t.rates[k] - t.rates[i]) * t.widths[i];
    t.quick[k] = q;
  }
  return t;
}

double IncomeTax(const TaxTable& tax, double running) {
  const double x = running - tax.allowance;
  auto bound = [&](int k) {
    double b = 0;
    for (int i = 1; i <= k; ++i) b += tax.widths[i];
    return b;
  };
  double result = 0;
  bool found = false;
  for (int k = 1; k <= 9 && !found; ++k) {
    const double low = bound(k - 1);
    const bool applies = WholeCents(tax.widths[k]) != 0 ? (low < x && x <= bound(k)) : x > low;
    if (applies) {
      result = k == 1 ? x * tax.rates[1] : x * tax.rates[k] - tax.quick[k];
      found = true;
    }
  }
  // The tenth bracket is the open top: it takes every amount above B(9).
  if (!found && x > bound(9)) result = x * tax.rates[10] - tax.quick[10];
  return RoundCents(result);
}

namespace {

void CalculateEmployee(const ItemTable& items, const TaxTable& tax, PayrollRecord& rec) {
  auto& v = rec.amounts;
  for (int j = 1; j <= kWageItems; ++j) {
    const double w = items.wageDivisors[j];
    // A named item's coefficient outside 0 < c <= 3 counts as 1, as the item
    // and personal panels show it and store it when they are left: a new data
    // set's table holds 0 for 基本工资, and a person entered before that table
    // was ever saved would otherwise be paid nothing for it.
    double c = v[WageCoefficient(j)];
    if (!items.wageItemNames[j].isEmpty() && !CoefficientValid(c)) c = 1;
    if (WholeCents(w) != 0) v[WagePay(j)] = RoundCents(v[WageBase(j)] / w * v[WageAttendance(j)] * c);
  }
  double gross = 0;
  for (int j = 1; j <= kWageItems; ++j) gross += v[WagePay(j)];
  v[kGrossPay] = gross;
  double running = gross;
  auto is = [&](const std::array<QString, 10>& flags, int i, const char* f) {
    return flags[i] == QLatin1String(f);
  };
  auto borne = [&](int i, double amount) {
    if (is(items.deductionObjects, i, "g")) running -= amount;
  };
  // Before tax: rate items on the gross, then fixed items.
  for (int i = 1; i <= kDeductionItems; ++i)
    if (is(items.deductionMethods, i, "*") && is(items.deductionBases, i, "1")) {
      v[DeductionAmount(i)] = RoundCents(gross * items.deductionValues[i]);
      borne(i, v[DeductionAmount(i)]);
    }
  for (int i = 1; i <= kDeductionItems; ++i)
    if (is(items.deductionMethods, i, "-") && is(items.deductionBases, i, "1")) {
      v[DeductionAmount(i)] = v[DeductionInput(i)];
      borne(i, v[DeductionAmount(i)]);
    }
  // The income tax, always borne by the employee.
  for (int i = 1; i <= kDeductionItems; ++i)
    if (is(items.deductionBases, i, "2")) {
      const double t = IncomeTax(tax, running);
      v[DeductionAmount(i)] = t;
      running -= t;
    }
  const double afterTax = running;
  for (int i = 1; i <= kDeductionItems; ++i)
    if (is(items.deductionBases, i, "3") && is(items.deductionMethods, i, "*")) {
      v[DeductionAmount(i)] = RoundCents(items.deductionValues[i] * afterTax);
      borne(i, v[DeductionAmount(i)]);
    }
  for (int i = 1; i <= kDeductionItems; ++i)
    if (is(items.deductionBases, i, "3") && is(items.deductionMethods, i, "-")) {
      v[DeductionAmount(i)] = v[DeductionInput(i)];
      borne(i, v[DeductionAmount(i)]);
    }
  v[kNetPay] = running;
}

}  // namespace

void Calculate(const ItemTable& items, std::vector<PayrollRecord>& entries) {
  const auto results = ResultIndexes();
  const int n = static_cast<int>(entries.size());
  std::vector<QString> codes(n);
  for (int r = 0; r < n; ++r) {
    for (int ix : results) entries[r].amounts[ix] = 0;
    codes[r] = entries[r].entryCode.trimmed();
  }
  const TaxTable tax = TaxTableOf(items);
  for (int recNo : WorkingList(codes)) CalculateEmployee(items, tax, entries[recNo - 1]);
  for (auto& e : entries) e.rollupMark = QStringLiteral(" ");

  // Adds the members that follow unit u (those whose code begins with its
  // code, `width` characters) into u's own record; returns the last member.
  auto rollUp = [&](int u, int width, bool markMembers, bool skipMarked) {
    std::array<double, 26> sums{};
    int m = u + 1;
    for (; m < n && codes[m].left(width) == codes[u]; ++m) {
      if (skipMarked && entries[m].rollupMark == QLatin1String("Q")) continue;
      for (size_t k = 0; k < results.size(); ++k) sums[k] += entries[m].amounts[results[k]];
      if (markMembers) entries[m].rollupMark = QStringLiteral("Q");
    }
    for (size_t k = 0; k < results.size(); ++k) entries[u].amounts[results[k]] = sums[k];
    return m - 1;
  };
  // Teams: 4-digit codes followed by their 6-digit members.
  for (int t = 0; t + 1 < n; ++t)
    if (codes[t].size() == 4 && codes[t + 1].left(4) == codes[t]) t = rollUp(t, 4, true, false);
  // Departments: 2-digit codes; their teams and 4-digit employees count,
  // the members already added into a team do not.
  for (int d = 0; d + 1 < n; ++d)
    if (codes[d].size() == 2 && codes[d + 1].left(2) == codes[d]) d = rollUp(d, 2, false, true);
}

}  // namespace vz::payroll
