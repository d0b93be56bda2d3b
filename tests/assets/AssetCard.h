#pragma once
// An asset card for tests, with the values a clerk most often types.

#include "assets/AssetFile.h"
#include "common/Dates.h"
#include "store/Records.h"

#include <QString>

#include <span>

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

// The firm's asset categories (1 房屋及建筑物 .. 4 办公设备) and using
// departments (1 第一项目部, 2 机械队, 3 财务科).
inline void AddFirmTables(store::RecordFiles& files, store::SharedState& st) {
  const char16_t* cats[] = {u"房屋及建筑物", u"施工机械", u"运输设备", u"办公设备"};
  for (int i = 0; i < 4; ++i) AddTableEntry(files, st, Table::Categories, i + 1, QString::fromUtf16(cats[i]));
  const char16_t* depts[] = {u"第一项目部", u"机械队", u"财务科"};
  for (int i = 0; i < 3; ++i) AddTableEntry(files, st, Table::Departments, i + 1, QString::fromUtf16(depts[i]));
}

// A card of the firm's register as a table row gives it: code, name, value,
// start, method and life (as Card), category and department.
struct FirmCard {
  const char16_t* code;
  const char16_t* name;
  double value;
  int year, month, method, life, cat, dept;
};

// Adds every card of the table to the register.
inline void AddFirmCards(store::RecordFiles& files, store::SharedState& st, std::span<const FirmCard> cards) {
  for (const FirmCard& a : cards) {
    store::AssetRecord c = Card(QString::fromUtf16(a.code), a.value, a.year, a.month, a.method, a.life);
    c.assetName = QString::fromUtf16(a.name);
    c.categoryNumber = static_cast<int16_t>(a.cat);
    c.departmentNumber = static_cast<int16_t>(a.dept);
    AddAsset(files, st, c);
  }
}

}  // namespace vz::assets::test
