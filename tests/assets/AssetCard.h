#pragma once
// An asset card for tests, with the values a clerk most often types.

#include "common/Dates.h"
#include "store/Records.h"

#include <QString>

namespace vz::assets::test {

// An asset card: straight line over 5 years at 5 %, in use from the start date.
inline store::AssetRecord Card(const QString& code, double value, int startYear = 2010, int startMonth = 1,
                               int method = 1, int life = 5) {
    store::AssetRecord c;
    c.assetCode = code;
    c.assetName = QStringLiteral("设备") + code;
    c.model = QStringLiteral("M-") + code;
    c.unit = QStringLiteral("台");
    c.quantity = 1;
    c.startDate = common::DateSerial(startYear, startMonth, 15);
    c.originalValue = value;
    c.depreciationMethod = static_cast<int16_t>(method);
    c.usefulLifeYears = static_cast<int16_t>(life);
    c.residualRate = 0.05;
    c.usageStatus = 1;
    c.notes = QStringLiteral("");
    return c;
}

}  // namespace vz::assets::test
