#pragma once
// Depreciation of one asset as of an asset month. Nothing is stored: every
// report works it out afresh from the card values.
//
// Methods: 1 年限平均法 (straight line), 2 年数总和法 (sum of the years'
// digits), 3 双倍余额递减法 (double declining balance, the last two years
// straight line). An asset is first depreciated in the month after the month
// it entered use (m = 1).
//
//   DepreciationInput a{.value = 12000, .method = 1, .lifeYears = 5,
//                       .residualRate = 0.05, .status = 1,
//                       .startYear = 2010, .startMonth = 3};
//   MonthDepreciation(a, 2010, 4)        190
//   AccumulatedDepreciation(a, 2010, 10) 1330
//   AccumulatedDepreciation(a, 2015, 4)  nullopt   (life over: callers decide)
//
// "None" (nullopt) is returned where nothing is due: the month's
// depreciation before the first month, after the life, for status 3 and for
// a method outside 1..3; the accumulated depreciation after the life and for
// a method outside 1..3. Month counts are worked out in wide integers, so any
// life and date the fields can hold gives the right figure.

#include "store/Records.h"

#include <optional>

namespace vz::assets {

struct DepreciationInput {
    double value = 0;         // original value V
    int method = 0;           // 1, 2, 3
    int lifeYears = 0;        // L
    double residualRate = 0;  // r, 0.05 for 5 %
    int status = 0;           // 1, 2 depreciate; 3 does not (this month)
    int startYear = 0;        // of the start-of-use date
    int startMonth = 0;
};

// The card values of an asset record (start year and month from its date).
DepreciationInput InputOf(const store::AssetRecord& rec);

// Whole months from the start-of-use month to (year, month).
long long MonthsElapsed(const DepreciationInput& a, int year, int month);
// V - V * r.
double DepreciableAmount(const DepreciationInput& a);
// L * 12 < m: the asset is fully depreciated.
bool LifeOver(const DepreciationInput& a, int year, int month);

std::optional<double> MonthDepreciation(const DepreciationInput& a, int year, int month);
std::optional<double> AccumulatedDepreciation(const DepreciationInput& a, int year, int month);

// The accumulated depreciation the list, the card and the ledgers show:
// the depreciable amount once the life is over, 0 for a method outside 1..3.
double ShownAccumulated(const DepreciationInput& a, int year, int month);

}  // namespace vz::assets
