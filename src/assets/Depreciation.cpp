/*
 * Works out one asset's depreciation arithmetically from its card values. InputOf turns a stored
 * record into a DepreciationInput, and MonthsElapsed counts months from the start-of-use month.
 * MonthDepreciation and AccumulatedDepreciation then branch on the method and on which year of the
 * life holds the month. Declining balance uses the closed form V * (1 - q^k) up to the last two
 * years, which share the rest of the depreciable amount evenly. LifeOver and ShownAccumulated let
 * callers use the full depreciable amount in place of the nullopt given after the life.
 */
#include "assets/Depreciation.h"

#include "common/Dates.h"

#include <cmath>

namespace vz::assets {

namespace {

// Declining-balance factor q = 1 - 2 / L and the sum of the declining-balance
// depreciation of years 1 .. k: V * 2 / L * (1 + q + ... + q^(k-1)) = V * (1 - q^k).
double DecliningSum(double v, long long life, long long years) {
    // Example: V = 12000 and L = 5 give q = 0.6, so three years write off 12000 * (1 - 0.216) =
    // 9408.
    if (years <= 0) return 0;
    const double q = 1.0 - 2.0 / static_cast<double>(life);
    return v * (1.0 - std::pow(q, static_cast<double>(years)));
}

// P: what the declining balance writes off before the last two years.
double BeforeLastTwoYears(double v, long long life) { return life < 3 ? 0 : DecliningSum(v, life, life - 2); }

// The years the straight-line tail spreads over: the last two years, or the
// single year of a one-year life.
long long TailYears(long long life) { return life < 2 ? life : 2; }

}  // namespace

DepreciationInput InputOf(const store::AssetRecord& rec) {
    const common::CalendarDate start = common::DateOf(rec.startDate);
    return {.value = rec.originalValue,
            .method = rec.depreciationMethod,
            .lifeYears = rec.usefulLifeYears,
            .residualRate = rec.residualRate,
            .status = rec.usageStatus,
            .startYear = start.year,
            .startMonth = start.month};
}

long long MonthsElapsed(const DepreciationInput& a, int year, int month) {
    // Example: starting 2010-03 and asking for 2010-04 gives 1, the first depreciated month.
    return (static_cast<long long>(year) * 12 + month) - (static_cast<long long>(a.startYear) * 12 + a.startMonth);
}

double DepreciableAmount(const DepreciationInput& a) { return a.value - a.value * a.residualRate; }

bool LifeOver(const DepreciationInput& a, int year, int month) {
    // The last month of the life (m = L * 12) does not count as over.
    return static_cast<long long>(a.lifeYears) * 12 < MonthsElapsed(a, year, month);
}

std::optional<double> MonthDepreciation(const DepreciationInput& a, int year, int month) {
    const long long m = MonthsElapsed(a, year, month);
    const long long life = a.lifeYears;
    if (m <= 0 || (a.status != 1 && a.status != 2) || m > life * 12) return std::nullopt;
    // life >= 1 here: m >= 1 and m <= life * 12.
    const double v = a.value;
    const double d = DepreciableAmount(a);
    const double l = static_cast<double>(life);
    // y is the zero-based year that holds month m, so months 1..12 are year 0.
    const long long y = (m - 1) / 12;
    switch (a.method) {
        case 1:
            return d / l / 12;
        case 2:
            return static_cast<double>(life - y) / (l * (l + 1) / 2) * d / 12;
        case 3:
            // Example (V = 12000, L = 5, r = 5 %): year 0 gives 400 a month. The last two years
            // share 12000 - 9408 - 600 = 1992, which is 83 a month.
            if (life - y > 2) return std::pow(1.0 - 2.0 / l, static_cast<double>(y)) * v * 2 / l / 12;
            return (v - BeforeLastTwoYears(v, life) - v * a.residualRate) / static_cast<double>(TailYears(life)) / 12;
        default:
            return std::nullopt;
    }
}

std::optional<double> AccumulatedDepreciation(const DepreciationInput& a, int year, int month) {
    const long long m = MonthsElapsed(a, year, month);
    const long long life = a.lifeYears;
    if (a.method < 1 || a.method > 3) return std::nullopt;
    if (m <= 0) return 0.0;
    if (m > life * 12) return std::nullopt;
    const double v = a.value;
    const double d = DepreciableAmount(a);
    const double l = static_cast<double>(life);
    // Here y counts completed years and h counts the months into the current year.
    const long long y = m / 12;
    const double h = static_cast<double>(m % 12);
    switch (a.method) {
        case 1:
            return d / l / 12 * static_cast<double>(m);
        case 2: {
            const double s2 = l * (l + 1) / 2;
            const double yd = static_cast<double>(y);
            // t is the digit sum of the first y years; L = 5 and y = 2 give 5 + 4 = 9. At m = 14
            // with d = 11400 the result is 3800 + 506.67.
            const double t = yd * l - (yd - 1) * yd / 2;
            return static_cast<double>(life - y) / s2 * d / 12 * h + d * t / s2;
        }
        default: {  // 3
            const long long left = life - y;
            if (left > 2) return std::pow(1.0 - 2.0 / l, static_cast<double>(y)) * v * 2 / l / 12 * h + DecliningSum(v, life, y);
            if (left == 0) return d;
            const double p = BeforeLastTwoYears(v, life);
            const double rest = v - p - v * a.residualRate;
            const long long tail = TailYears(life);
            const double before = p + rest / static_cast<double>(tail) * static_cast<double>(tail - left);
            return before + rest / static_cast<double>(tail) / 12 * h;
        }
    }
}

double ShownAccumulated(const DepreciationInput& a, int year, int month) {
    // LifeOver is tested first, so past the life the depreciable amount is returned whatever the
    // method.
    if (LifeOver(a, year, month)) return DepreciableAmount(a);
    return AccumulatedDepreciation(a, year, month).value_or(0.0);
}

}  // namespace vz::assets
