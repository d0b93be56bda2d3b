/*
 * Checks the number helpers behind rounding, money sums, reading typed text, integer conversion
 * and number text, using tables of inputs and the results each must give. The rounding tests pin
 * how IntFloor, RoundHalfEven and the cent and place roundings treat halves, tiny residues,
 * negative zero and NaN. The Cents tests show that amounts added as Cents are kept as whole cents,
 * so the value is the nearest Double to the exact total even where a plain Double sum drifts. The
 * text tests pin what LeadingNumber and ReadLeadingNumber take from the start of a string, and how
 * they flag trailing text and values out of range.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace vz::common;

namespace {
// Non-finite inputs shared by the edge rows of the tables below.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(Numbers, IntFloorAndHalfEven)
{
    // Each row gives an input, its floor, and its rounding to the nearest whole number with a half
    // going to the even neighbour.
    struct Case { double x, floor, even; };
    // For example, -2.5 floors to -3 but rounds to -2, which is even; -1e-17 floors to -1 yet
    // rounds to 0; 1e300 is already whole and passes through both unchanged.
    const Case cases[] = {
        {2.7, 2, 3},     {-2.3, -3, -2},  {-0.5, -1, 0},  {0.5, 0, 0},    {1.5, 1, 2},
        {2.5, 2, 2},     {-1.5, -2, -2},  {-2.5, -3, -2}, {2.4999, 2, 2}, {2.5001, 2, 3},
        {32767.5, 32767, 32768},          {-1e-17, -1, 0}, {1e300, 1e300, 1e300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntFloor(c.x), c.floor) << c.x;
        EXPECT_EQ(RoundHalfEven(c.x), c.even) << c.x;
    }
    // A NaN stays NaN and an infinity keeps its sign.
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
    EXPECT_EQ(RoundHalfEven(-kInf), -kInf);
}

TEST(Numbers, CentsAndPlaces)
{
    // Int(x * 100 + 0.5) / 100: a half goes up, also for negatives.
    struct Case { double x, cents, four; };
    // Halves go up even below zero. -0.125 times 100 is -12.5, and adding 0.5 gives -12, so the
    // result is -0.12. In Round4, 0.00005 becomes 0.5 + 0.5 = 1, giving 0.0001, while -0.00005
    // becomes -0.5 + 0.5 = 0. The Double nearest 1.005 lies just below it, so it rounds to 1.0.
    const Case cases[] = {
        {1.234, 1.23, 1.234},   {1.235, 1.24, 1.235},   {-1.235, -1.24, -1.235},
        {0.125, 0.13, 0.125},   {-0.125, -0.12, -0.125}, {2.675, 2.68, 2.675},
        {1.005, 1.0, 1.005},    {-3.004, -3.0, -3.004}, {1.23455, 1.23, 1.2346},
        {0.00005, 0, 0.0001},   {-0.00005, 0, 0},       {-1e-17, 0, 0},
        {1e-17, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RoundCents(c.x), c.cents) << c.x;
        EXPECT_DOUBLE_EQ(Round4(c.x), c.four) << c.x;
    }
    // A residue never leaves a negative zero behind (it would show as "-0.00").
    EXPECT_FALSE(std::signbit(RoundCents(-1e-17)));
    // -0.004 is under half a cent, so it must come out as a plain 0, not -0.
    EXPECT_FALSE(std::signbit(RoundCents(-0.004)));
    // A negative zero put in must not survive either.
    EXPECT_FALSE(std::signbit(WholeCents(-0.0)));
    // Round3 keeps three places, and a fourth-place 4 drops on either side of zero.
    EXPECT_DOUBLE_EQ(Round3(2.0004), 2.0);
    EXPECT_DOUBLE_EQ(Round3(-2.0004), -2.0);
    EXPECT_TRUE(std::isnan(RoundCents(kNaN)));
}

TEST(Numbers, CentsAddWholeCents)
{
    // A default Cents holds zero.
    EXPECT_EQ(Cents().value(), 0.0);
    Cents small;  // the nearest Double to the cents, where a plain sum gives 1234.5600000000002
    // In cents these are 10 + 20 - 30 + 123456 + 0, because -0.004 counts as no cent. The total is
    // 123456, read back as exactly 1234.56.
    for (double x : {0.1, 0.2, -0.3, 1234.56, -0.004}) small += x;
    EXPECT_EQ(small.value(), 1234.56);
    // As Doubles 0.1 + 0.2 differs from 0.3, but as cents both are 30.
    EXPECT_EQ(Cents(0.1) + Cents(0.2), Cents(0.3));
    Cents large;  // a plain sum in this order gives ...866.66
    for (double x : {9999999999999.99 + 80000.5, 9999999999999.99 + 188866.19, 9999999999999.99, 9999999999999.99})
        large += x;
    // Four times 9999999999999.99 is 39999999999999.96. Adding 80000.50 and 188866.19 gives
    // exactly 40000000268866.65.
    EXPECT_EQ(large.value(), 40000000268866.65);
    Cents negative;
    negative += -9999999999999.99;
    negative += 0.01;
    // -999999999999999 cents plus 1 cent is -999999999999998 cents.
    EXPECT_EQ(negative.value(), -9999999999999.98);
    // Equal amounts subtract to a sign of 0.
    EXPECT_EQ((Cents(5) - Cents(5)).sign(), 0);
    // Less than half a cent below zero rounds to no cents and carries no minus sign.
    EXPECT_FALSE(std::signbit((Cents(-0.001)).value()));
    EXPECT_LT(Cents(-50), Cents(50));
    EXPECT_EQ((-Cents(1.25)).value(), -1.25);

    // Taken to the nearest cent as WholeCents takes it: a half goes up. The
    // product by 100 is exact, so 0.285 (a Double just below it) goes down.
    struct Case { double x; long long cents; };
    // The top amount row is (2^46)·100 − 1 cents, the largest size the random test below uses. NaN
    // and negative zero both count as 0 cents.
    const Case cases[] = {
        {0.285, 28}, {0.125, 13}, {-0.125, -12}, {0.004, 0}, {-0.004, 0}, {1.005, 100},
        {9999999999999.99, 999999999999999}, {-9999999999999.99, -999999999999999},
        {70368744177663.99, 7036874417766399}, {kNaN, 0}, {-0.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<long long>(Cents(c.x).count()), c.cents) << c.x;
    // Far past anything the books hold, an amount is held at 10^30 and an
    // infinity counts as nothing: never undefined.
    EXPECT_EQ(Cents(1e300), Cents(1e30));
    EXPECT_EQ(Cents(-1e300), -Cents(1e30));
    EXPECT_EQ(Cents(1e30).value(), 1e30);
    EXPECT_TRUE(Cents(kInf).isZero());
    EXPECT_TRUE(Cents(-kInf).isZero());
}

// Amounts split at random into many parts at several sizes: the sum of the
// parts' cents is the exact total, shown and stored as the nearest Double,
// where a plain sum of the Doubles ends a cent off for some of them.
TEST(Numbers, CentsSumsMatchTheirExactCentsAtEverySize)
{
    // A fixed seed makes every run draw the same trials.
    std::mt19937_64 random(53);
    // Sizes are totals in cents. The last one is the same (2^46)·100 − 1 cents checked by Cents
    // above.
    const long long sizes[] = {100000000000000, 500000000000000, 900000000000000, 2000000000000000,
                               (1LL << 46) * 100 - 1};
    for (const long long size : sizes) {
        int plainOff = 0;
        for (int trial = 0; trial < 200; ++trial) {
            // Each total lies at most 999 cents below its size.
            const long long total = size - static_cast<long long>(random() % 1000);
            // Between 5 and 78 parts.
            const int parts = 5 + static_cast<int>(random() % 74);
            std::vector<long long> cut;
            // This draws parts − 1 cut points in [0, total). With 0 and total added and the list
            // sorted, neighbouring differences are the parts' cents and add up to total exactly.
            // Equal cuts give empty parts.
            for (int k = 1; k < parts; ++k) cut.push_back(static_cast<long long>(random() % static_cast<unsigned long long>(total)));
            cut.push_back(0);
            cut.push_back(total);
            std::sort(cut.begin(), cut.end());
            Cents sum;
            double plain = 0;
            for (size_t k = 1; k < cut.size(); ++k) {
                // Each part becomes the Double nearest its cents over 100, so it is already
                // rounded before adding.
                const double part = static_cast<double>(cut[k] - cut[k - 1]) / 100.0;
                sum += part;
                plain += part;
            }
            // However the parts fall, the Cents sum must count the exact total.
            ASSERT_EQ(static_cast<long long>(sum.count()), total) << size << " trial " << trial;
            ASSERT_EQ(sum.value(), static_cast<double>(total) / 100.0);
            // The stored Double reads back as the same cents.
            ASSERT_EQ(Cents(sum.value()), sum);
            // Counts the trials where rounding the plain Double sum lands on a different cent.
            if (Cents(plain) != sum) ++plainOff;
        }
        // Drift is required only at the largest two sizes. Below them a plain sum may or may not
        // drift.
        if (size >= 2000000000000000) {
            EXPECT_GT(plainOff, 0) << "a plain sum at " << size << " drifts in some trial";
        }
    }
}

TEST(Numbers, ZeroAndSameCents)
{
    // A positive half cent is not zero but a negative one is, matching a half going up. NaN and
    // infinity are never zero.
    struct Case { double x; bool zero; };
    const Case cases[] = {
        {0, true},       {0.004, true},   {0.00499, true}, {0.005, false}, {-0.005, true},
        {-0.0051, false}, {-1e-17, true}, {1e-17, true},   {kNaN, false},  {kInf, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsZeroCents(c.x), c.zero) << c.x;

    // In each true row the amounts round to the same cents in size but differ in sign, so the sign
    // is not compared.
    EXPECT_TRUE(SameCents(-3.004, 3.0));
    EXPECT_TRUE(SameCents(0.004, -0.004));
    EXPECT_TRUE(SameCents(100.001, -100.0));
    EXPECT_FALSE(SameCents(1.00, 1.01));
    // NaN matches nothing, not even itself.
    EXPECT_FALSE(SameCents(kNaN, kNaN));
}

TEST(Numbers, LeadingNumberOfTypedText)
{
    struct Case { const char16_t* text; double value; };
    // Blanks inside are skipped: "  1 2 3 " gives 123 and "2 e 2" gives 200. Reading stops at the
    // first character that cannot continue the number, so "1,234.50" gives 1 and "3-4" gives 3. An
    // unfinished exponent is dropped, so "2e+" gives 2.
    const Case cases[] = {
        {u"", 0},              {u"   ", 0},           {u"12", 12},
        {u"  1 2 3 ", 123},    {u"-12.5abc", -12.5},  {u"+7", 7},
        {u"- 3", -3},          {u"1,234.50", 1},      {u"12.3.4", 12.3},
        {u".5", 0.5},          {u"-.5", -0.5},        {u".", 0},
        {u"-", 0},             {u"abc12", 0},         {u"1e3", 1000},
        {u"1.5E2", 150},       {u"2e", 2},            {u"2e+", 2},
        {u"2 e 2", 200},       {u"2e-2", 0.02},       {u"1e400", 0},
        {u"-1e400", 0},        {u"1e-400", 0},        {u"1e13", 1e13},
        {u"-1e13", -1e13},     {u"1.0000001e13", 0},  {u"99999999999999", 0},
        {u"\t\n5", 5},         {u"１２", 0},          {u"12元", 12},
        {u"0x10", 0},          {u"&10", 0},           {u"--5", 0},
        {u"3-4", 3},           {u"1e5e3", 100000},    {u"000123.4500", 123.45},
    };
    // Any value too large gives 0: 1e13 is read, but 1.0000001e13 and fourteen nines are not. A
    // value too small to hold gives 0 as well, and so do full-width digits, 0x and a lone &.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(LeadingNumber(text), c.value) << text.toStdString();
    }
    // A very long run of digits is read without trouble and refused by size.
    EXPECT_EQ(LeadingNumber(QString(5000, u'9')), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("0.") + QString(5000, u'0') + u'1'), 0);
    // The 1 sits at place 5001 after the point, and the exponent 5002 brings it back to 10^1 = 10.
    // The size is judged after the exponent is applied.
    EXPECT_DOUBLE_EQ(LeadingNumber(QStringLiteral("0.") + QString(5000, u'0') + u'1' + QStringLiteral("e5002")), 10);
    // (10^5000 − 1) · 10^-4990 comes to about 1e10, inside the range.
    EXPECT_DOUBLE_EQ(LeadingNumber(QString(5000, u'9') + QStringLiteral("e-4990")), 1e10);
}

TEST(Numbers, LeadingHexadecimalAndOctalNumbers)
{
    // &H and &O numbers are whole: the first character that is no digit of
    // the base ends them, a point and an exponent included.
    struct Case { const char16_t* text; double value; bool whole; bool outOfRange; };
    // In &H1E2 the E is a hex digit, not an exponent: 1·256 + 14·16 + 2 = 482. &O19 stops at the 9
    // and gives 1, with text left over. Leading octal zeros do not count toward the range.
    const Case cases[] = {
        {u"&H10", 16, true, false},       {u"&O17", 15, true, false},
        {u"&h1f", 31, true, false},       {u"&o7", 7, true, false},
        {u"&HFF.5", 255, false, false},   {u"&O19", 1, false, false},
        {u"&H1E2", 482, true, false},     {u" & H 1 0 ", 16, true, false},
        {u"-&H10", -16, true, false},     {u"+&O10", 8, true, false},
        {u"&H", 0, false, false},         {u"&O8", 0, false, false},
        {u"&HG", 0, false, false},        {u"&H-1", 0, false, false},
        {u"&HFFFF", 65535, true, false},  {u"&H9184E72A000", 1e13, true, false},
        {u"&H9184E72A001", 0, true, true}, {u"&HFFFFFFFFFFFFFFFFFFFF", 0, true, true},
        {u"&O0000000000000000000000017", 15, true, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Every read is checked through both entry points, which must agree on the value.
        const LeadingRead r = ReadLeadingNumber(text);
        EXPECT_DOUBLE_EQ(r.value, c.value) << text.toStdString();
        EXPECT_EQ(r.whole, c.whole) << text.toStdString();
        EXPECT_EQ(r.outOfRange, c.outOfRange) << text.toStdString();
        EXPECT_DOUBLE_EQ(LeadingNumber(text), c.value) << text.toStdString();
    }
}

TEST(Numbers, WhatFollowsTheLeadingNumberAndItsRange)
{
    struct Case { const char16_t* text; bool number; bool whole; bool outOfRange; };
    // whole holds when only blanks follow, even in an empty text. A carriage return is not
    // skipped, so "1\r" is not whole. The limit lies above 1e13 and at or below 1e15. Words for
    // NaN and infinity are no number but count as out of range. A zero mantissa stays 0 whatever
    // its exponent.
    const Case cases[] = {
        {u"", false, true, false},           {u" \t", false, true, false},
        {u"12.5", true, true, false},        {u" 1 2 ", true, true, false},
        {u"1.", true, true, false},          {u"1,000", true, false, false},
        {u"2e", true, false, false},         {u"-", false, false, false},
        {u".", false, false, false},         {u"1\r", true, false, false},
        {u"1e400", true, true, true},        {u"-1e400x", true, false, true},
        {u"1e-400", true, true, false},      {u"1e15", true, true, true},
        {u"-99999999999999999999", true, true, true},
        {u"nan", false, false, true},        {u"-INF", false, false, true},
        {u"Infinity", false, false, true},   {u"n a n", false, false, true},
        {u"0e99999999999999999999", true, true, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const LeadingRead r = ReadLeadingNumber(text);
        EXPECT_EQ(r.number, c.number) << text.toStdString();
        EXPECT_EQ(r.whole, c.whole) << text.toStdString();
        EXPECT_EQ(r.outOfRange, c.outOfRange) << text.toStdString();
        // A value out of range comes back as 0.
        if (c.outOfRange) {
            EXPECT_EQ(r.value, 0) << text.toStdString();
        }
    }
}

TEST(Numbers, IntegerConversionsNeverOverflow)
{
    // TryInteger16 rounds a half to even and refuses anything outside int16. ToInteger16 clamps to
    // int16, and ToInt clamps to int. For example, 32767.5 rounds to the even 32768, so it is
    // refused, clamped to 32767, and kept as an int. -32768.5 rounds to -32768, which still fits.
    // NaN gives no value, 0 and 0.
    struct Case { double x; std::optional<std::int16_t> tried; std::int16_t clamped; int asInt; };
    const Case cases[] = {
        {2.5, 2, 2, 2},
        {3.5, 4, 4, 4},
        {-2.5, -2, -2, -2},
        {32767, 32767, 32767, 32767},
        {32767.4, 32767, 32767, 32767},
        {32767.5, std::nullopt, 32767, 32768},
        {-32768.5, -32768, -32768, -32768},
        {-32769, std::nullopt, -32768, -32769},
        {1e300, std::nullopt, 32767, INT_MAX},
        {-1e300, std::nullopt, -32768, INT_MIN},
        {kInf, std::nullopt, 32767, INT_MAX},
        {-kInf, std::nullopt, -32768, INT_MIN},
        {kNaN, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TryInteger16(c.x), c.tried) << c.x;
        EXPECT_EQ(ToInteger16(c.x), c.clamped) << c.x;
        EXPECT_EQ(ToInt(c.x), c.asInt) << c.x;
    }
}

TEST(Numbers, PlainAndItemText)
{
    struct Case { double x; const char* plain; const char* item; };
    // Plain text uses the shortest form, so 0.1 + 0.2 shows as 0.3, 1e20 shows as 1E+20, and
    // negative zero shows as 0. An item puts a blank in the sign place of a value that is not
    // negative and adds one blank after it.
    const Case cases[] = {
        {2010, "2010", " 2010 "}, {3, "3", " 3 "},      {-3, "-3", "-3 "},
        {0, "0", " 0 "},          {-0.0, "0", " 0 "},   {0.5, "0.5", " 0.5 "},
        {2.25, "2.25", " 2.25 "}, {0.1 + 0.2, "0.3", " 0.3 "},
        {1e20, "1E+20", " 1E+20 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainNumberText(c.x), QString::fromLatin1(c.plain)) << c.x;
        EXPECT_EQ(NumberItemText(c.x), QString::fromLatin1(c.item)) << c.x;
        EXPECT_EQ(SignPlaceText(c.x), QString::fromLatin1(c.item).chopped(1)) << c.x;
    }
}
