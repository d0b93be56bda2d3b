/*
 * Converts between civil dates and day serials counted from 1899-12-30, formats serials as
 * yyyy-mm-dd and parses typed dates. Both directions go through a day count from 1970-01-01, and a
 * serial is that count minus the epoch's count. Parsing reads digit runs, checks separators, then
 * validates with IsValidDate.
 */
#include "common/Dates.h"

#include <cmath>

namespace vz::common {

namespace {

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
long long DaysFromCivil(long long y, int m, int d) {
    // Moves January and February into the previous year, so each year starts in March and the leap
    // day falls last; doy counts days from March 1.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// Computed once at startup, so DateSerial(1899, 12, 30) is 0.
const long long kEpoch = DaysFromCivil(1899, 12, 30);

// Reads the digits at text[pos...]; returns the count read.
int ReadDigits(const QString& text, int& pos, int& value) {
    int n = 0;
    value = 0;
    // Only ASCII digits count, since isDigit also accepts other scripts' digits; at most five are
    // read, so value stays within int.
    while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128 && n < 5) {
        value = value * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++n;
    }
    return n;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

double DateSerial(int year, int month, int day) {
    return static_cast<double>(DaysFromCivil(year, month, day) - kEpoch);
}

CalendarDate DateOf(double serial) {
    // A rejected serial gives the default CalendarDate, 1899-12-30; floor sends -0.5 to the day
    // before serial 0.
    if (!std::isfinite(serial) || serial < kFirstDateSerial || serial >= kLastDateSerial + 1) return {};
    return CivilFromDays(static_cast<long long>(std::floor(serial)) + kEpoch);
}

QString DateText(double serial) {
    const CalendarDate d = DateOf(serial);
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

QString ShortDateText(double serial) { return serial == 0 ? QString() : DateText(serial); }

std::optional<double> ReadDate(const QString& typed) {
    const QString text = typed.trimmed();
    int pos = 0, year = 0, month = 0, day = 0;
    const int yearDigits = ReadDigits(text, pos, year);
    // A three-digit year is refused; pos at the end means no separator follows.
    if (yearDigits == 0 || yearDigits == 3 || yearDigits > 4 || pos >= text.size()) return std::nullopt;
    const QChar sep = text[pos];
    const bool chinese = sep == QChar(0x5E74);  // 年
    if (!chinese && sep != u'-' && sep != u'/' && sep != u'.') return std::nullopt;
    ++pos;
    if (ReadDigits(text, pos, month) == 0 || month > 12 || pos >= text.size()) return std::nullopt;
    // The Chinese form needs 月 after the month; the others need the same separator again, so
    // 2010-3/5 fails.
    if (chinese ? text[pos] != QChar(0x6708) : text[pos] != sep) return std::nullopt;  // 月
    ++pos;
    if (ReadDigits(text, pos, day) == 0) return std::nullopt;
    if (chinese && pos < text.size() && (text[pos] == QChar(0x65E5) || text[pos] == QChar(0x53F7))) ++pos;  // 日 号
    if (pos != text.size()) return std::nullopt;
    // Two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930; a four-digit 0099 stays 99
    // and fails IsValidDate.
    if (yearDigits <= 2) year += year < 30 ? 2000 : 1900;
    if (!IsValidDate(year, month, day)) return std::nullopt;
    return DateSerial(year, month, day);
}

}  // namespace vz::common
