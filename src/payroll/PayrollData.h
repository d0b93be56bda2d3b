#pragma once
// The payroll book's data as the payroll window holds it in memory.
//
// A month's payroll file (GX) carries two independent things in each record:
// organisation entry n (code, name, personal data, the 80 amounts) and row n
// of the item table (label, value, flag; rows 1..81). Everything here works
// on whole records read from the file, replaces only one side's fields and
// leaves the other as it was.
//
//   ItemTable t = LoadItemTable(records);   // records[0] = GX record 1
//   StoreItemTable(t, records);             // rows 1..45, 51..59, 61..81
//   Person p = PersonFromRecord(rec);       // the entry fields of a record
//   PutPerson(p, rec);                      // and back (name cut to 8)
//   std::vector<int> emp = WorkingList(codes);  // employees' record numbers
//
// Arrays are indexed as the system counts: wage items 1..15, deduction
// items 1..9, tax brackets 1..10 (element 0 is unused).

#include "store/Records.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vz::payroll {

// The organisation holds at most this many entries.
inline constexpr int kMaxEntries = 1800;
// Item-table rows live in records 1..81.
inline constexpr int kItemRows = 81;
inline constexpr int kWageItems = 15;
inline constexpr int kDeductionItems = 9;
inline constexpr int kTaxBrackets = 10;

// Index of the amounts v[0..79] of an entry.
inline constexpr int WageBase(int j) { return 4 * (j - 1); }
inline constexpr int WageAttendance(int j) { return 4 * (j - 1) + 1; }
inline constexpr int WageCoefficient(int j) { return 4 * (j - 1) + 2; }
inline constexpr int WagePay(int j) { return 4 * (j - 1) + 3; }
inline constexpr int kGrossPay = 60;
inline constexpr int DeductionInput(int i) { return 61 + 2 * (i - 1); }
inline constexpr int DeductionAmount(int i) { return 62 + 2 * (i - 1); }
inline constexpr int kNetPay = 79;

// A wage item's coefficient lies in 0 < c <= 3; the panels make any other 1.
inline bool CoefficientValid(double c) { return c > 0 && c <= 3; }

// The 26 result amounts of an entry: 15 item pays, gross, 9 deductions, net.
std::array<int, 26> ResultIndexes();

struct ItemTable {
  std::array<QString, 16> wageItemNames;
  std::array<double, 16> wageBaseAmounts{};
  std::array<double, 16> wageDivisors{};
  std::array<double, 16> wageCoefficients{};
  std::array<QString, 10> deductionNames;
  std::array<double, 10> deductionValues{};
  std::array<QString, 10> deductionMethods;  // "*" rate, "-" fixed amount
  std::array<QString, 10> deductionBases;    // "1" before tax, "2" the tax, "3" after tax
  std::array<QString, 10> deductionObjects;  // "g" employee, "q" firm
  std::array<double, 11> taxRates{};
  std::array<double, 11> bracketWidths{};
  double taxAllowance = 0;
};

// Reads rows 1..81 (records[0] is record 1; missing records count as blank).
// Names are trimmed; a flag is the one character stored (blank: " ").
ItemTable LoadItemTable(const std::vector<store::PayrollRecord>& records);
// Sets the item fields of records 1..45, 51..59 and 61..81 from the table;
// `records` grows to 81 when shorter. Entry fields are not touched.
void StoreItemTable(const ItemTable& t, std::vector<store::PayrollRecord>& records);

// One slot of the person table: the entry fields of a record.
struct Person {
  QString code;  // as stored (6 characters, blanks included)
  QString name;  // the first 8 characters of the stored name
  QString sex, idNumber, address, phone;
  std::int16_t age = 0;
  std::array<double, store::PayrollRecord::kAmountCount> amounts{};
  QString trimmedCode() const { return code.trimmed(); }
};

Person PersonFromRecord(const store::PayrollRecord& rec);
// Writes the slot into the entry fields; the item fields, the mark and the
// spare fields keep what the record held.
void PutPerson(const Person& p, store::PayrollRecord& rec);
// Empties a slot's texts, age and inputs; the computed results stay.
void ClearPersonInputs(Person& p);
// Clears the personal part of a record for a new entry: sex, ID, address,
// phone, age, v[0..59] and v[61..78]. Code, name, v[60], v[79] stay.
void ClearPersonalPart(store::PayrollRecord& rec);

// The employees of an organisation: the positions (counted from 1, equal to
// the record numbers) of every entry that is not a unit with members. A unit
// is an entry followed by one that begins with its code; the first entry of
// each run sharing 2 characters, then 4, is taken for a unit.
std::vector<int> WorkingList(const std::vector<QString>& trimmedCodes);

// Is the entry a department, a team or an employee? (the level of its code)
inline int CodeLevel(const QString& code) { return static_cast<int>(code.size()) / 2; }

}  // namespace vz::payroll
