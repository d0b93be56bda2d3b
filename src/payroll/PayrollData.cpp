/*
 * Moves the payroll book between whole GX records and the in-memory item table and person slots.
 * It also derives the result indexes and the list of employees. Loading and storing share one
 * fixed row layout, in which each field kind is spread over several row ranges, so one record
 * mixes parts of different items. Text fields are written through store::TextToWrite, and each
 * write touches only one side of a record.
 */
#include "payroll/PayrollData.h"

#include "store/TextToWrite.h"

namespace vz::payroll {

using store::PayrollRecord;

namespace {

QString Field(const QString& s) { return store::TextToWrite(s); }

// A flag as loaded: the one character stored, a blank for an empty field.
QString Flag(const QString& stored) { return stored.isEmpty() ? QStringLiteral(" ") : stored.left(1); }

const PayrollRecord& At(const std::vector<PayrollRecord>& records, int r) {
  static const PayrollRecord blank;
  // Rows past the end read as a default record, so a short or empty list loads a blank table. r
  // must be at least 1.
  return r <= static_cast<int>(records.size()) ? records[r - 1] : blank;
}

}  // namespace

std::array<int, 26> ResultIndexes() {
  std::array<int, 26> ix{};
  int k = 0;
  // This order is the order in which Calculate sums members into a unit's 26 totals, so both must
  // stay in step.
  for (int j = 1; j <= kWageItems; ++j) ix[k++] = WagePay(j);
  ix[k++] = kGrossPay;
  for (int i = 1; i <= kDeductionItems; ++i) ix[k++] = DeductionAmount(i);
  ix[k++] = kNetPay;
  return ix;
}

ItemTable LoadItemTable(const std::vector<PayrollRecord>& records) {
  ItemTable t;
  for (int j = 1; j <= kWageItems; ++j) {
    t.wageItemNames[j] = At(records, j).itemLabel.trimmed();
    t.wageBaseAmounts[j] = At(records, j).itemValue;
    // Row 15 + j holds wage divisor j as its value and, for j up to 9, deduction name j as its
    // label.
    t.wageDivisors[j] = At(records, 15 + j).itemValue;
    t.wageCoefficients[j] = At(records, 30 + j).itemValue;
  }
  for (int i = 1; i <= kDeductionItems; ++i) {
    t.deductionNames[i] = At(records, 15 + i).itemLabel.trimmed();
    t.deductionValues[i] = At(records, 50 + i).itemValue;
    // Flags are packed as well: rows 1..9 hold the methods, rows 10..18 the bases and rows 19..27
    // the objects.
    t.deductionMethods[i] = Flag(At(records, i).itemFlag);
    t.deductionBases[i] = Flag(At(records, 9 + i).itemFlag);
    t.deductionObjects[i] = Flag(At(records, 18 + i).itemFlag);
  }
  for (int k = 1; k <= kTaxBrackets; ++k) {
    t.taxRates[k] = At(records, 60 + k).itemValue;
    t.bracketWidths[k] = At(records, 70 + k).itemValue;
  }
  t.taxAllowance = At(records, 81).itemValue;
  return t;
}

void StoreItemTable(const ItemTable& t, std::vector<PayrollRecord>& records) {
  // The list only grows: a longer list keeps its entry records past 81 as they are.
  if (records.size() < static_cast<size_t>(kItemRows)) records.resize(kItemRows);
  auto rec = [&](int r) -> PayrollRecord& { return records[r - 1]; };
  for (int r = 1; r <= 15; ++r) {
    rec(r).itemLabel = Field(t.wageItemNames[r]);
    rec(r).itemValue = t.wageBaseAmounts[r];
    // Rows 10..15 take bases 1..6; bases 7..9 go to rows 16..18 in the next loop.
    rec(r).itemFlag = Field(r <= 9 ? t.deductionMethods[r] : t.deductionBases[r - 9]);
  }
  for (int r = 16; r <= 30; ++r) {
    // Rows 25..30 get only a divisor, and rows 28..30 keep their old flag.
    if (r <= 24) rec(r).itemLabel = Field(t.deductionNames[r - 15]);
    rec(r).itemValue = t.wageDivisors[r - 15];
    if (r <= 18) rec(r).itemFlag = Field(t.deductionBases[r - 9]);
    else if (r <= 27) rec(r).itemFlag = Field(t.deductionObjects[r - 18]);
  }
  // Rows 46..50 and 60 are not written here and keep what they held.
  for (int r = 31; r <= 45; ++r) rec(r).itemValue = t.wageCoefficients[r - 30];
  for (int r = 51; r <= 59; ++r) rec(r).itemValue = t.deductionValues[r - 50];
  for (int r = 61; r <= 70; ++r) rec(r).itemValue = t.taxRates[r - 60];
  for (int r = 71; r <= 80; ++r) rec(r).itemValue = t.bracketWidths[r - 70];
  rec(81).itemValue = t.taxAllowance;
}

Person PersonFromRecord(const PayrollRecord& rec) {
  Person p;
  p.code = rec.entryCode;
  // The code keeps its stored blanks, so comparisons should go through trimmedCode().
  p.name = rec.entryName.left(8);
  p.sex = rec.sex;
  p.age = rec.age;
  p.idNumber = rec.idNumber;
  p.address = rec.address;
  p.phone = rec.phone;
  p.amounts = rec.amounts;
  return p;
}

void PutPerson(const Person& p, PayrollRecord& rec) {
  rec.entryCode = Field(p.code);
  rec.entryName = Field(p.name);
  rec.sex = Field(p.sex);
  rec.age = p.age;
  rec.idNumber = Field(p.idNumber);
  rec.address = Field(p.address);
  rec.phone = Field(p.phone);
  rec.amounts = p.amounts;
}

void ClearPersonInputs(Person& p) {
  p.code.clear();
  p.name.clear();
  p.sex.clear();
  p.idNumber.clear();
  p.address.clear();
  p.phone.clear();
  p.age = 0;
  for (int j = 1; j <= kWageItems; ++j)
    p.amounts[WageBase(j)] = p.amounts[WageAttendance(j)] = p.amounts[WageCoefficient(j)] = 0;
  for (int i = 1; i <= kDeductionItems; ++i) p.amounts[DeductionInput(i)] = 0;
}

void ClearPersonalPart(PayrollRecord& rec) {
  rec.sex = QStringLiteral("");
  rec.idNumber = QStringLiteral("");
  rec.address = QStringLiteral("");
  rec.phone = QStringLiteral("");
  rec.age = 0;
  // Unlike ClearPersonInputs, this also zeroes the item pays and deduction amounts.
  for (int i = 0; i <= 59; ++i) rec.amounts[i] = 0;
  for (int i = 61; i <= 78; ++i) rec.amounts[i] = 0;
}

std::vector<int> WorkingList(const std::vector<QString>& trimmedCodes) {
  std::vector<QString> c = trimmedCodes;
  const int n = static_cast<int>(c.size());
  // Marks the first entry of every run of entries sharing `width` leading
  // characters (a unit with members) by emptying its code.
  auto markUnits = [&](int width) {
    for (int i = 0; i + 1 < n; ++i) {
      const QString p = c[i].left(width);
      // Example: for 01, 0101, 010101, 010102, 0102, width 2 empties "01" and width 4 empties
      // "0101". The list is then 3, 4, 5.
      if (p.isEmpty() || p != c[i + 1].left(width)) continue;
      c[i].clear();
      while (i + 1 < n && c[i + 1].left(width) == p) ++i;
    }
  };
  markUnits(2);
  markUnits(4);
  std::vector<int> out;
  out.reserve(n);
  for (int r = 0; r < n; ++r)
    if (!c[r].isEmpty()) out.push_back(r + 1);
  return out;
}

}  // namespace vz::payroll
