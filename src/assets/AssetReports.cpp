/*
 * Builds report rows from loaded assets. DescribeAsset fills an asset's text columns through two
 * NameLookups, each report kind sets the amounts from the depreciation functions, and AddRow
 * appends each row while summing the totals. BuildDepreciationTable instead sums assets into one
 * row per group plus a catch-all row. It also gathers past-life assets into appendix figures.
 */
#include "assets/AssetReports.h"

#include "assets/Depreciation.h"
#include "common/Numbers.h"

namespace vz::assets {

namespace {

// Appends `row` to the report and adds it to the totals.
void AddRow(AssetReport& report, AssetRow row) {
    // Totals grow as each row is appended, so totals built here equal the sum of their rows.
    report.totalValue += row.value;
    report.totalAccumulated += row.accumulated;
    report.totalMonthOrNet += row.monthOrNet;
    report.rows.push_back(std::move(row));
}

}  // namespace

QString MethodName(int method) {
    switch (method) {
        case 1: return QStringLiteral("年限平均法");
        case 2: return QStringLiteral("年数总和法");
        case 3: return QStringLiteral("双倍余额递减法");
        default: return {};
    }
}

QString StatusName(int status) {
    switch (status) {
        case 1: return QStringLiteral("在用、计提折旧");
        case 2: return QStringLiteral("未使用、计提折旧");
        case 3: return QStringLiteral("未使用不需用不提折旧");
        default: return {};
    }
}

NameLookup::NameLookup(const std::vector<TableEntry>& entries) {
    names_.reserve(entries.size());
    for (const TableEntry& e : entries) names_.emplace(e.number, e.name);  // the first entry wins
}

// The result refers to a member and is valid only while the lookup lives. An unknown number gives
// the empty none_.
const QString& NameLookup::nameOf(int number) const {
    auto it = names_.find(number);
    return it == names_.end() ? none_ : it->second;
}

// Only the text columns, value and record number are filled. accumulated and monthOrNet stay 0 for
// the caller to set.
AssetRow DescribeAsset(const LoadedAsset& a, const NameLookup& categories, const NameLookup& departments) {
    const store::AssetRecord& r = a.rec;
    AssetRow row;
    row.code = r.assetCode.trimmed();
    row.name = r.assetName;
    row.model = r.model.left(10);
    row.categoryName = categories.nameOf(r.categoryNumber);
    row.quantity = common::SignPlaceText(r.quantity) + r.unit.left(1);
    row.value = r.originalValue;
    row.startDate = r.startDate;
    row.lifeYears = r.usefulLifeYears;
    row.methodName = MethodName(r.depreciationMethod);
    row.departmentName = departments.nameOf(r.departmentNumber);
    row.recordNumber = a.recordNumber;
    return row;
}

AssetRow AssetListRow(const LoadedAsset& a, const NameLookup& categories, const NameLookup& departments,
                      MonthOf at) {
    AssetRow row = DescribeAsset(a, categories, departments);
    row.accumulated = ShownAccumulated(InputOf(a.rec), at.year, at.month);
    // Net is V minus the shown accumulated amount, which is the full depreciable amount once the
    // life is over. For example, 12000 at 5 % gives 11400 and a net of 600.
    row.monthOrNet = row.value - row.accumulated;
    return row;
}

AssetReport BuildAssetReport(ReportKind kind, const std::vector<LoadedAsset>& assets,
                             const std::vector<TableEntry>& categories,
                             const std::vector<TableEntry>& departments, MonthOf at) {
    const NameLookup cats(categories), depts(departments);
    AssetReport report;
    report.rows.reserve(assets.size());
    for (const LoadedAsset& a : assets) {
        const DepreciationInput in = InputOf(a.rec);
        AssetRow row;
        switch (kind) {
            case ReportKind::AssetList:
                row = AssetListRow(a, cats, depts, at);
                break;
            case ReportKind::DepreciationDetail: {
                const double acc = AccumulatedDepreciation(in, at.year, at.month).value_or(0.0);
                // This leaves out assets not yet depreciated, past their life (nullopt) or with a
                // method outside 1..3.
                if (common::IsZeroCents(acc)) continue;
                row = DescribeAsset(a, cats, depts);
                row.accumulated = acc;
                row.monthOrNet = MonthDepreciation(in, at.year, at.month).value_or(0.0);
                break;
            }
            case ReportKind::FullyDepreciated:
                if (!LifeOver(in, at.year, at.month) || common::IsZeroCents(in.value)) continue;
                row = DescribeAsset(a, cats, depts);
                // Past its life, an asset shows the depreciable amount as accumulated and its
                // residual V * r as net.
                row.accumulated = DepreciableAmount(in);
                row.monthOrNet = row.value - row.accumulated;
                break;
        }
        // Only the asset list keeps record numbers.
        if (kind != ReportKind::AssetList) row.recordNumber = 0;
        AddRow(report, std::move(row));
    }
    return report;
}

DepreciationTable BuildDepreciationTable(const std::vector<LoadedAsset>& assets,
                                         const std::vector<TableEntry>& groups, Table by, MonthOf at) {
    DepreciationTable t;
    const size_t n = groups.size();
    std::unordered_map<int, size_t> rowOf;  // number -> row (the first entry bearing it)
    // There is one row per group, in table order, then a catch-all row at index n for numbers that
    // no group bears.
    for (size_t g = 0; g < n; ++g) {
        t.rows.push_back({groups[g].name.trimmed()});
        // emplace keeps the first index for a repeated number, so later rows with that number stay
        // empty.
        rowOf.emplace(groups[g].number, g);
    }
    t.rows.push_back({n == 0 ? QStringLiteral("全部") : QStringLiteral("其他")});

    for (const LoadedAsset& a : assets) {
        const DepreciationInput in = InputOf(a.rec);
        const int number = by == Table::Departments ? a.rec.departmentNumber : a.rec.categoryNumber;
        auto it = rowOf.find(number);
        GroupRow& g = t.rows[it == rowOf.end() ? n : it->second];
        const double acc = AccumulatedDepreciation(in, at.year, at.month).value_or(0.0);
        g.accumulated += acc;
        // A group's value counts only assets that have accumulated depreciation. Past-life assets
        // are counted in the appendix figures, whatever their group.
        if (!common::IsZeroCents(acc)) g.value += in.value;
        g.monthDepreciation += MonthDepreciation(in, at.year, at.month).value_or(0.0);
        if (LifeOver(in, at.year, at.month)) {
            t.fullyDepreciatedValue += in.value;
            t.fullyDepreciatedResidual += in.value * in.residualRate;
        }
    }
    // Net values and totals cover the group rows only. The printed total adds the appendix.
    for (GroupRow& g : t.rows) {
        g.net = g.value - g.accumulated;
        t.totalValue += g.value;
        t.totalAccumulated += g.accumulated;
        t.totalMonthDepreciation += g.monthDepreciation;
        t.totalNetValue += g.net;
    }
    return t;
}

AssetReport BuildLedger(const std::vector<LoadedAsset>& assets, std::optional<int> group, Table by, MonthOf at) {
    // An empty lookup leaves every category and department name blank.
    const NameLookup none({});
    AssetReport report;
    for (const LoadedAsset& a : assets) {
        if (group) {
            const int number = by == Table::Departments ? a.rec.departmentNumber : a.rec.categoryNumber;
            if (number != *group) continue;
        }
        AssetRow row = AssetListRow(a, none, none, at);
        // Names are padded with spaces to at least 20 characters.
        row.name = row.name.leftJustified(20, u' ');
        row.recordNumber = 0;
        AddRow(report, std::move(row));
    }
    return report;
}

}  // namespace vz::assets
