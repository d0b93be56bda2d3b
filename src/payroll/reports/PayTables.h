#pragma once
// The pay tables of a month, built once from the month's entries and shared
// by the screen and every print run.
//
//   auto entries = EntryRows(records);          // GX records 1..n
//   PayTable t = Level1Table(entries, attendance);
//   auto units = UnitList(entries, 2);          // level-1 units with members
//   PayTable u = UnitTable(entries, attendance, 2, units[0]);
//
// A row mirrors the amounts of an entry as the calculation stored them (a
// unit row shows the unit's own totals); the tables add up only their 26
// column totals.

#include "store/Records.h"

#include <QString>

#include <array>
#include <vector>

namespace vz::payroll {

struct PayTableRow {
  QString code;  // trimmed; shaped (blanks appended) in a table's rows
  QString name;  // entry rows: first 8 characters; table rows: ShortNameText
  std::array<double, 16> itemPay{};    // 1..15
  double grossPay = 0;
  std::array<double, 10> deduction{};  // 1..9
  double netPay = 0;
  std::array<double, 16> attendance{};  // 1..15, table rows only
};

// Every entry of the month in record order (row r - 1 = GX record r).
std::vector<PayTableRow> EntryRows(const std::vector<store::PayrollRecord>& records);
// The attendance values of every entry (index r - 1), for the pay slips.
std::vector<std::array<double, 16>> Attendances(const std::vector<store::PayrollRecord>& records);

// A unit of the level-2 (742) or level-3 (743) list.
struct ListedUnit {
  QString code;   // 2 or 4 digits
  QString name;   // 742: first 8 characters as stored; 743: first 6
  QString item;   // the list's line
};
// Level 2: level-1 units with members; level 3: level-2 units with members.
std::vector<ListedUnit> UnitList(const std::vector<PayTableRow>& entries, int level);

struct PayTable {
  std::vector<PayTableRow> rows;
  PayTableRow totals;             // code and name empty
  QString title;                  // "工资表", "工资总表", "工资汇总表"
  QString nameColumnTitle;        // "姓 名" or "单 位"
  QString heading;                // lc34: "" (level 1), "unit:" or "parent_unit:"
  bool slips = true;              // 打印工资条 offered (a table of persons)
  QString pickedCode, pickedName, parentUnitName;
};

using Attendance = std::vector<std::array<double, 16>>;

PayTable Level1Table(const std::vector<PayTableRow>& entries, const Attendance& attendance);
PayTable UnitTable(const std::vector<PayTableRow>& entries, const Attendance& attendance, int level,
                   const ListedUnit& unit);

// The title line: the trimmed company name after 8 blanks (fewer than 7
// characters), 4 blanks (7 or 8) or none, then the table's title.
QString CompanyTitleText(const QString& companyName, const QString& tableTitle);
// A name in 12 display bytes: its first 6 characters, then a blank for each
// of them that is not double-byte.
QString ShortNameText(const QString& name);
// An amount as "0.00" right-aligned in `width`, or "" when zero to the cent.
QString AmountCell(double x, int width);

// The 26 amounts of a row in column order: 15 item pays, gross, 9
// deductions, net.
std::array<double, 26> Amounts(const PayTableRow& r);

}  // namespace vz::payroll
