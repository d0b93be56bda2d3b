// Depreciation by the three methods, to the cent, and the cases where
// nothing is due.

#include "assets/Depreciation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace vz::assets;

namespace {

// 12,000 with a residual rate of 5 % over 5 years, in use from March 2010.
DepreciationInput Asset(int method, int life = 5, int status = 1) {
    return {.value = 12000, .method = method, .lifeYears = life, .residualRate = 0.05, .status = status,
            .startYear = 2010, .startMonth = 3};
}

// The open month m months after the start of use.
struct At {
    int year, month;
};
At After(const DepreciationInput& a, long long m) {
    const long long n = static_cast<long long>(a.startYear) * 12 + (a.startMonth - 1) + m;
    return {static_cast<int>(n / 12), static_cast<int>(n % 12) + 1};
}

constexpr std::nullopt_t None = std::nullopt;

void ExpectCents(std::optional<double> got, std::optional<double> want, const char* what) {
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (want) {
        EXPECT_NEAR(*got, *want, 0.005) << what;
    }
}

struct Case {
    int method;
    int life;
    long long m;
    std::optional<double> month;
    std::optional<double> accumulated;
};

TEST(Depreciation, ThreeMethodsMonthByMonth) {
    const double third = 11400.0 / 15 / 12;  // a year's digit of the sum-of-digits method, per month
    const Case cases[] = {
        // Straight line: 190 a month.
        {1, 5, 0, None, 0},           {1, 5, 1, 190, 190},          {1, 5, 7, 190, 1330},
        {1, 5, 12, 190, 2280},        {1, 5, 13, 190, 2470},        {1, 5, 36, 190, 6840},
        {1, 5, 48, 190, 9120},        {1, 5, 60, 190, 11400},       {1, 5, 61, None, None},
        // Sum of the years' digits (15): 5/15, 4/15, ... of 11,400 a year.
        {2, 5, 0, None, 0},           {2, 5, 1, 5 * third, 5 * third},
        {2, 5, 7, 5 * third, 35 * third},
        {2, 5, 12, 5 * third, 3800},  {2, 5, 13, 4 * third, 3800 + 4 * third},
        {2, 5, 36, 3 * third, 9120},  {2, 5, 48, 2 * third, 10640},
        {2, 5, 60, third, 11400},     {2, 5, 61, None, None},
        // Double declining balance: 400, 240, 144 a month, then 83 over the last two years.
        {3, 5, 0, None, 0},           {3, 5, 1, 400, 400},          {3, 5, 7, 400, 2800},
        {3, 5, 12, 400, 4800},        {3, 5, 13, 240, 5040},        {3, 5, 36, 144, 9408},
        {3, 5, 48, 83, 10404},        {3, 5, 60, 83, 11400},        {3, 5, 61, None, None},
        // Two years: both are the last two years, 11,400 / 24 a month.
        {3, 2, 1, 475, 475},          {3, 2, 13, 475, 6175},        {3, 2, 24, 475, 11400},
        // One year: the whole depreciable amount over its twelve months.
        {3, 1, 1, 950, 950},          {3, 1, 6, 950, 5700},         {3, 1, 12, 950, 11400},
        {3, 1, 13, None, None},
        // Start of use after the open month.
        {1, 5, -3, None, 0},          {3, 5, -1, None, 0},
        // A method outside 1..3 gives nothing.
        {0, 5, 7, None, None},        {4, 5, 7, None, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " life " << c.life << " month " << c.m);
        const DepreciationInput a = Asset(c.method, c.life);
        const At at = After(a, c.m);
        ExpectCents(MonthDepreciation(a, at.year, at.month), c.month, "this month");
        ExpectCents(AccumulatedDepreciation(a, at.year, at.month), c.accumulated, "accumulated");
    }
}

TEST(Depreciation, AccumulatedIsTheSumOfTheMonths) {
    for (int method = 1; method <= 3; ++method)
        for (int life = 1; life <= 12; ++life) {
            const DepreciationInput a = Asset(method, life);
            double sum = 0;
            for (long long m = 1; m <= life * 12; ++m) {
                const At at = After(a, m);
                sum += *MonthDepreciation(a, at.year, at.month);
                ASSERT_NEAR(*AccumulatedDepreciation(a, at.year, at.month), sum, 1e-6)
                    << "method " << method << " life " << life << " month " << m;
            }
            EXPECT_NEAR(sum, 11400, 1e-6);
        }
}

TEST(Depreciation, StatusThreeAccumulatesButHasNoMonth) {
    const DepreciationInput a = Asset(1, 5, 3);
    const At at = After(a, 7);
    EXPECT_FALSE(MonthDepreciation(a, at.year, at.month));
    EXPECT_NEAR(*AccumulatedDepreciation(a, at.year, at.month), 1330, 1e-9);
    for (int status : {0, 4, -1}) EXPECT_FALSE(MonthDepreciation(Asset(1, 5, status), at.year, at.month));
}

TEST(Depreciation, LongLivesAndFarDatesUseWideArithmetic) {
    // 200 years: L * (L + 1) = 40,200 and L * 12 = 2,400 months.
    const DepreciationInput a = Asset(2, 200);
    const At first = After(a, 1);
    EXPECT_NEAR(*MonthDepreciation(a, first.year, first.month), 200.0 / 20100 * 11400 / 12, 1e-9);
    const At last = After(a, 2400);
    EXPECT_NEAR(*AccumulatedDepreciation(a, last.year, last.month), 11400, 1e-6);
    const At past = After(a, 2401);
    EXPECT_FALSE(AccumulatedDepreciation(a, past.year, past.month));
    EXPECT_TRUE(LifeOver(a, past.year, past.month));
    EXPECT_NEAR(ShownAccumulated(a, past.year, past.month), 11400, 1e-9);
    // The largest life a card can store, 32,767 years, as of the year 9999.
    const DepreciationInput b = Asset(1, 32767);
    EXPECT_NEAR(*MonthDepreciation(b, 9999, 12), 11400.0 / 32767 / 12, 1e-12);
    EXPECT_FALSE(LifeOver(b, 9999, 12));
}

TEST(Depreciation, DamagedCardsNeverDivideByZero) {
    for (int life : {0, -5}) {
        const DepreciationInput a = Asset(1, life);
        const At at = After(a, 3);
        EXPECT_FALSE(MonthDepreciation(a, at.year, at.month));
        EXPECT_FALSE(AccumulatedDepreciation(a, at.year, at.month));
        EXPECT_TRUE(std::isfinite(ShownAccumulated(a, at.year, at.month)));
    }
}

}  // namespace
