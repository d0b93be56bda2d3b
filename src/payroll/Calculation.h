#pragma once
// The monthly payroll calculation and the income tax by brackets.
//
//   TaxTable tax = TaxTableOf(items);
//   double t = IncomeTax(tax, running);     // rounded to the cent
//   Calculate(items, entries);              // entries[0] = GX record 1
//
// Calculate works on the entry records of the month in memory: it clears
// every result, computes each employee's item pays, gross pay, deductions
// (before tax, the tax, after tax) and net pay (a named item's coefficient
// outside 0 < c <= 3 counts as 1, the stored one is kept), then writes the totals of
// each team into the team's own record (its members get the mark "Q") and
// the totals of each department (its teams and its employees of 4 digits)
// into the department's own record. Amounts are doubles computed in a fixed
// order and rounded with RoundCents, so every figure comes out to the cent
// the same on every run.

#include "payroll/PayrollData.h"

#include <vector>

namespace vz::payroll {

struct TaxTable {
  std::array<double, 11> rates{};   // 1..10
  std::array<double, 11> widths{};  // 1..10
  std::array<double, 11> quick{};   // quick deductions 2..10
  double allowance = 0;
};

TaxTable TaxTableOf(const ItemTable& items);

// The tax on a running amount: x = running - allowance; bracket k takes
// B(k-1) < x <= B(k) (B the running sums of the widths); a bracket of width
// zero in cents takes every amount above its lower bound; bracket 10 takes
// every amount above B(9) whatever width it holds. Rounded to the cent.
double IncomeTax(const TaxTable& tax, double running);

// Calculates the month in place. `entries` holds the entry records 1..n
// (n = counter - 1); item fields and personal data are not touched.
void Calculate(const ItemTable& items, std::vector<store::PayrollRecord>& entries);

}  // namespace vz::payroll
