#pragma once
// Calendar dates as the data files store them: a Double holding the days
// since 1899-12-30 (0 = no date), shown and typed as yyyy-mm-dd.
//
//   DateSerial(2010, 3, 5)        40242
//   DateOf(40242)                 {2010, 3, 5}
//   DateText(40242)               "2010-03-05"
//   ShortDateText(0)              ""            (no date)
//   ReadDate(" 2010-3-5 ")        40242
//   ReadDate("2010-13-45")        nullopt       (not a date)
//
// Every function is total: a serial that is not finite or lies outside the
// years 100 .. 9999 reads as the date 1899-12-30 of the serial 0.

#include <QString>
#include <optional>

namespace vz::common {

struct CalendarDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CalendarDate&) const = default;
};

// The first and the last serial a date can have (100-01-01, 9999-12-31).
inline constexpr double kFirstDateSerial = -657434;
inline constexpr double kLastDateSerial = 2958465;

bool IsValidDate(int year, int month, int day);
// The serial of a valid date (the caller checks with IsValidDate).
double DateSerial(int year, int month, int day);
// The calendar date of a serial; its fraction (a time of day) is ignored.
CalendarDate DateOf(double serial);
// "yyyy-mm-dd".
QString DateText(double serial);
// "yyyy-mm-dd", or "" for 0 (no date stored).
QString ShortDateText(double serial);
// Reads a typed date: year, month and day separated by "-", "/" or "." (or
// written 2010年3月5日), blanks around it ignored. A year of one or two
// digits means 2000 .. 2029 below 30, else 1930 .. 1999. A text that names
// no existing day gives nullopt.
std::optional<double> ReadDate(const QString& text);

}  // namespace vz::common
