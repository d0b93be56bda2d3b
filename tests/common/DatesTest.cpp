// Dates as days since 1899-12-30: conversions both ways and typed dates.

#include "common/Dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vz::common;

namespace {

TEST(Dates, SerialsAndCalendarDates) {
    struct {
        int y, m, d;
        double serial;
    } const known[] = {
        {1899, 12, 30, 0}, {1900, 1, 1, 2}, {1900, 3, 1, 61}, {2010, 3, 5, 40242},
        {2000, 2, 29, 36585}, {1899, 12, 29, -1}, {100, 1, 1, kFirstDateSerial}, {9999, 12, 31, kLastDateSerial},
    };
    for (const auto& k : known) {
        EXPECT_EQ(DateSerial(k.y, k.m, k.d), k.serial) << k.y << "-" << k.m << "-" << k.d;
        EXPECT_EQ(DateOf(k.serial), (CalendarDate{k.y, k.m, k.d}));
    }
    EXPECT_EQ(DateText(40242.75), QStringLiteral("2010-03-05"));  // a time of day is ignored
    EXPECT_EQ(ShortDateText(0), QString());
    EXPECT_EQ(ShortDateText(2), QStringLiteral("1900-01-01"));
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -1e9})
        EXPECT_EQ(DateOf(bad), CalendarDate{}) << bad;
}

TEST(Dates, TypedDates) {
    const double d = DateSerial(2010, 3, 5);
    for (const char* ok : {"2010-03-05", " 2010-3-5 ", "2010/3/5", "2010.03.05", "2010年3月5日", "10-3-5"})
        EXPECT_EQ(ReadDate(QString::fromUtf8(ok)), d) << ok;
    EXPECT_EQ(ReadDate(QStringLiteral("95-1-2")), DateSerial(1995, 1, 2));
    EXPECT_EQ(ReadDate(QStringLiteral("2000-2-29")), DateSerial(2000, 2, 29));
    for (const char* bad : {"", "abc", "2010-13-45", "2010-2-29", "1900-2-29", "2010-3", "2010-3-5x",
                            "2010-3/5", "2010--5", "１２３", "0-0-0", "20100305", "201-3-5"})
        EXPECT_FALSE(ReadDate(QString::fromUtf8(bad))) << bad;
}

}  // namespace
