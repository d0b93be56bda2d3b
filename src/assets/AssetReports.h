#pragma once
// The rows and totals of the asset book's screen reports, worked out from
// the month's assets as of the open month (nothing is stored):
//
//   asset list          固定资产情况表        every asset; accumulated, net value
//   depreciation detail 固定资产折旧明细表    assets with accumulated depreciation;
//                                             accumulated, this month's
//   fully depreciated   已提足折旧固定资产情况表 assets past their life; D, V - D
//   depreciation table  固定资产折旧表        one row per department or category,
//                                             "其他" last ("全部" alone for an
//                                             empty table), with an appendix of
//                                             the assets past their life
//   asset ledger        固定资产台账          the assets of one group (or all)
//
// Deleted assets (blank code) are never listed. Every figure comes back from
// the depreciation functions; a report never adds what an earlier one left.

#include "assets/AssetFile.h"

#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vz::assets {

// The method picker's items, for methods 1 .. 3; "" for any other value.
QString MethodName(int method);
// The status picker's items, for statuses 1 .. 3; "" for any other value.
QString StatusName(int status);

// The name of the first entry bearing a number ("" when none does).
class NameLookup {
public:
    explicit NameLookup(const std::vector<TableEntry>& entries);
    const QString& nameOf(int number) const;

private:
    std::unordered_map<int, QString> names_;
    QString none_;
};

struct AssetRow {
    QString code;            // trimmed
    QString name;            // as stored
    QString model;           // first 10 characters
    QString categoryName;
    QString quantity;        // " 3台": the quantity after the place of the sign, the unit's first character
    double value = 0;
    double startDate = 0;
    int lifeYears = 0;
    QString methodName;
    double accumulated = 0;
    double monthOrNet = 0;   // list and ledger: net value; detail: this month's; fully depreciated: V - D
    QString departmentName;
    int recordNumber = 0;
};

struct AssetReport {
    std::vector<AssetRow> rows;
    double totalValue = 0;
    double totalAccumulated = 0;
    double totalMonthOrNet = 0;
};

enum class ReportKind { AssetList, DepreciationDetail, FullyDepreciated };

struct MonthOf {
    int year = 0;
    int month = 0;
};

// The row of one asset with its text columns and value (no amounts).
AssetRow DescribeAsset(const LoadedAsset& a, const NameLookup& categories, const NameLookup& departments);

AssetReport BuildAssetReport(ReportKind kind, const std::vector<LoadedAsset>& assets,
                             const std::vector<TableEntry>& categories,
                             const std::vector<TableEntry>& departments, MonthOf at);

// The list row of one asset (the card refreshes its row with it).
AssetRow AssetListRow(const LoadedAsset& a, const NameLookup& categories, const NameLookup& departments,
                      MonthOf at);

struct GroupRow {
    QString name;
    double value = 0;
    double accumulated = 0;
    double monthDepreciation = 0;
    double net = 0;
};

struct DepreciationTable {
    std::vector<GroupRow> rows;
    double totalValue = 0;
    double totalAccumulated = 0;
    double totalMonthDepreciation = 0;
    double totalNetValue = 0;
    double fullyDepreciatedValue = 0;     // original values of the assets past their life
    double fullyDepreciatedResidual = 0;  // their residual values V * r
};

DepreciationTable BuildDepreciationTable(const std::vector<LoadedAsset>& assets,
                                         const std::vector<TableEntry>& groups, Table by, MonthOf at);

// The ledger of the assets whose department (or category) number is
// `group`, or of every asset when `group` is empty.
AssetReport BuildLedger(const std::vector<LoadedAsset>& assets, std::optional<int> group, Table by, MonthOf at);

}  // namespace vz::assets
