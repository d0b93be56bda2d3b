/*
 * Turns the month's payroll records into printable pay tables, using the entry code's length (2, 4
 * or 6 digits) as its level in the organisation. EntryRows and Attendances copy amounts and
 * attendance into two vectors with the same index. UnitList, Level1Table and UnitTable then pick
 * entries by code length and prefix. A code counts as a unit with members only when the entry
 * directly after it extends it. AddRow pads each code and shortens each name, and Total sums the
 * columns once per table. A table whose rows are themselves units with members gets a unit title
 * and no slips.
 */
#include "payroll/reports/PayTables.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "payroll/PayrollData.h"
#include "store/Gbk.h"

namespace vz::payroll {

std::vector<PayTableRow> EntryRows(const std::vector<store::PayrollRecord>& records) {
  std::vector<PayTableRow> out(records.size());
  for (size_t r = 0; r < records.size(); ++r) {
    const auto& rec = records[r];
    PayTableRow& row = out[r];
    row.code = rec.entryCode.trimmed();
    // The name is cut or padded with blanks to exactly 8 characters.
    row.name = rec.entryName.left(8).leftJustified(8, u' ');
    for (int j = 1; j <= kWageItems; ++j) row.itemPay[j] = rec.amounts[WagePay(j)];
    row.grossPay = rec.amounts[kGrossPay];
    for (int i = 1; i <= kDeductionItems; ++i) row.deduction[i] = rec.amounts[DeductionAmount(i)];
    row.netPay = rec.amounts[kNetPay];
  }
  return out;
}

Attendance Attendances(const std::vector<store::PayrollRecord>& records) {
  Attendance out(records.size());
  for (size_t r = 0; r < records.size(); ++r)
    for (int j = 1; j <= kWageItems; ++j) out[r][j] = records[r].amounts[WageAttendance(j)];
  return out;
}

namespace {

// Entry r is a unit of `width` digits directly followed by a member.
bool UnitWithMembers(const std::vector<PayTableRow>& e, size_t r, int width) {
  // Only the next entry is looked at, so members must follow their unit in record order. For
  // example, "01" followed by "0103" is true, and "01" followed by "02" is false.
  return r + 1 < e.size() && e[r].code.size() == width && e[r + 1].code.startsWith(e[r].code);
}

PayTable Start() {
  PayTable t;
  t.title = QStringLiteral("工资表");
  t.nameColumnTitle = QStringLiteral("姓 名");
  return t;
}

// Appending 6, 4 or 2 blanks to 2-, 4- or 6-digit codes makes every table code 8 characters wide.
void AddRow(PayTable& t, const PayTableRow& entry, const std::array<double, 16>& attendance,
            int blanks) {
  PayTableRow row = entry;
  row.attendance = attendance;
  row.code = entry.code + QString(blanks, u' ');
  row.name = ShortNameText(entry.name);
  t.rows.push_back(std::move(row));
}

// Totals start at zero from PayTableRow's defaults, so each table must be totalled only once.
void Total(PayTable& t) {
  for (const auto& r : t.rows) {
    for (int j = 1; j <= kWageItems; ++j) t.totals.itemPay[j] += r.itemPay[j];
    t.totals.grossPay += r.grossPay;
    for (int i = 1; i <= kDeductionItems; ++i) t.totals.deduction[i] += r.deduction[i];
    t.totals.netPay += r.netPay;
  }
}

const std::array<double, 16>& AttendanceOf(const Attendance& a, size_t r) {
  static const std::array<double, 16> none{};
  // Entries beyond the attendance vector get all-zero attendance.
  return r < a.size() ? a[r] : none;
}

void AsUnits(PayTable& t, const char* title) {
  t.nameColumnTitle = QStringLiteral("单 位");
  t.slips = false;
  t.title = QString::fromUtf8(title);
}

}  // namespace

std::vector<ListedUnit> UnitList(const std::vector<PayTableRow>& e, int level) {
  std::vector<ListedUnit> out;
  // Level 2 looks for 2-digit units, and any other level looks for 4-digit units.
  const int width = level == 2 ? 2 : 4;
  for (size_t r = 0; r < e.size(); ++r) {
    if (!UnitWithMembers(e, r, width)) continue;
    ListedUnit u;
    u.code = e[r].code;
    if (level == 2) {
      u.name = e[r].name.left(8);
      u.item = u.code + QStringLiteral("  ") + u.name;
    } else {
      u.name = e[r].name.left(6);
      QString parent;
      for (const auto& x : e)
        if (x.code == u.code.left(2)) {
          parent = x.name.trimmed();
          break;
        }
      u.item = u.code + QStringLiteral("  ") + parent + u'-' + u.name.trimmed();
    }
    out.push_back(std::move(u));
  }
  return out;
}

PayTable Level1Table(const std::vector<PayTableRow>& e, const Attendance& attendance) {
  PayTable t = Start();
  // The title changes if any 2-digit unit has members. The rows are still every 2-digit entry.
  for (size_t r = 0; r + 1 < e.size(); ++r)
    if (UnitWithMembers(e, r, 2)) {
      AsUnits(t, "工资总表");
      break;
    }
  for (size_t r = 0; r < e.size(); ++r)
    if (e[r].code.size() == 2) AddRow(t, e[r], AttendanceOf(attendance, r), 6);
  Total(t);
  return t;
}

PayTable UnitTable(const std::vector<PayTableRow>& e, const Attendance& attendance, int level,
                   const ListedUnit& unit) {
  PayTable t = Start();
  t.pickedCode = unit.code;
  t.pickedName = unit.name.trimmed();
  if (level == 2) {
    for (size_t r = 0; r + 1 < e.size(); ++r)
      if (e[r].code.startsWith(t.pickedCode) && UnitWithMembers(e, r, 4)) {
        AsUnits(t, "工资汇总表");
        break;
      }
    t.heading = t.pickedName + u':';
    for (size_t r = 0; r < e.size(); ++r)
      if (e[r].code.size() == 4 && e[r].code.startsWith(t.pickedCode))
        AddRow(t, e[r], AttendanceOf(attendance, r), 4);
  } else {
    const QString parent = t.pickedCode.left(2);
    for (size_t r = 0; r < e.size(); ++r) {
      // If several entries match the parent code, the last one's name is kept.
      if (e[r].code == parent) t.parentUnitName = e[r].name.left(6).trimmed();
      if (e[r].code.size() == 6 && e[r].code.startsWith(t.pickedCode))
        AddRow(t, e[r], AttendanceOf(attendance, r), 2);
    }
    t.heading = t.parentUnitName + u'_' + t.pickedName + u':';
  }
  Total(t);
  return t;
}

QString CompanyTitleText(const QString& companyName, const QString& tableTitle) {
  const QString name = companyName.trimmed();
  const int n = static_cast<int>(name.size());
  // A 5-character name gets 8 blanks, a 7- or 8-character name gets 4, and a name of 9 or more
  // characters gets none.
  const int blanks = n < 7 ? 8 : n <= 8 ? 4 : 0;
  return QString(blanks, u' ') + name + tableTitle;
}

QString ShortNameText(const QString& name) {
  const QString six = name.left(6);
  int doubleByte = 0;
  for (QChar c : six)
    if (store::GbkByteCount(QString(c)) == 2) ++doubleByte;
  // For "张三" padded to 8 in EntryRows, six is "张三" plus 4 blanks, so doubleByte is 2 and 4 more
  // blanks are appended. That gives 10 characters taking 2×2 + 8 = 12 bytes.
  return six + QString(6 - doubleByte, u' ');
}

QString AmountCell(double x, int width) {
  if (common::IsZeroCents(x)) return {};
  return common::RightAlign(common::PlainAmountText(x), width);
}

// In column order gross pay lands at index 15 and net pay at index 25.
std::array<double, 26> Amounts(const PayTableRow& r) {
  std::array<double, 26> a{};
  int k = 0;
  for (int j = 1; j <= kWageItems; ++j) a[k++] = r.itemPay[j];
  a[k++] = r.grossPay;
  for (int i = 1; i <= kDeductionItems; ++i) a[k++] = r.deduction[i];
  a[k++] = r.netPay;
  return a;
}

}  // namespace vz::payroll
