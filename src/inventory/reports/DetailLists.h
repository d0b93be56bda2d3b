#pragma once
// The detail lists of the inventory report window as row tables: the six
// receipt lists, the sales lists (by department, the month in detail or
// summed per item, one day in detail or summed) and the issue lists (by
// department, the other issues, the whole month). No widgets here.
//
//   DetailMonth m = ReadDetailMonth(files, st);          // once per activation
//   DetailList l = BuildSalesList(m, SalesView::Department, 5);
//
// Lines are visited in item-code order and joined to their item through a
// map from the stored code (a line whose item is missing gets an empty
// name, specification and unit). Totals: list totals add Round4 products
// line by line (the monthly sales summary its settlement amounts
// unrounded); rows hold the values the screen and the paper show as
// RoundCents of their products. Rows are as many as the lines.

#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <QHash>  // std::hash<QString>
#include <QString>

#include <unordered_map>
#include <vector>

namespace vz::inventory {

struct DetailListRow {
  int month = 0, day = 0;
  QString documentNumber;  // trimmed
  QString itemCode;        // trimmed
  QString itemName;        // 18 characters as stored
  QString specification;   // trimmed
  QString unit;            // 4 characters as stored
  double unitCost = 0, quantity = 0, unitPrice = 0, extraAmount = 0, vatAmount = 0;
  double settlementAmount = 0;  // sales summaries: quantity x price + other income, merged
  double itemStocktakeQty = 0, itemStocktakeAmount = 0;  // count gain/loss list
};

struct DetailList {
  std::vector<DetailListRow> rows;
  double totalAmount = 0;
  double totalCostOrExtra = 0;
  double totalGoodsOrVat = 0;
  double totalReceiptVat = 0;
};

// The item fields a list shows.
struct DetailItem {
  QString name, specification, unit;
  double stocktakeQty = 0, stocktakeAmount = 0;
};

// The month in use as the lists read it: the lines (without handler and
// remark), their code order, and the catalogue's records kept as bytes; an
// item's name, specification, unit and stocktake figures are decoded when a
// list first joins a line to it.
struct DetailMonth {
  int month = 0;
  std::vector<store::InventoryDocumentLine> lines;  // records 1 .. L
  std::vector<int> codeOrder;                       // record numbers in item-code order
  std::vector<char> itemBytes;                      // CHM records 1 .. I
  std::unordered_map<QString, int> itemRecords;     // stored 8-character code -> record
  store::InventoryItemRecord totals;
  // The item of a stored code; nullptr when the catalogue has none.
  const DetailItem* item(const QString& code) const;

 private:
  mutable std::unordered_map<int, DetailItem> decoded_;
};
DetailMonth ReadDetailMonth(store::RecordFiles& files, store::SharedState& st);

// Receipt list codes 1 .. 6: 采购入库, 估价入库, 产品入库, 盘点调整, 盘存盈亏,
// 初始化入库. Any other code gives an empty list.
DetailList BuildReceiptList(const DetailMonth& m, int listCode);

enum class SalesView { Department, MonthDetail, MonthSummary };
DetailList BuildSalesList(const DetailMonth& m, SalesView view, int department = 0);
// The sales and sales returns of day `day` of any month the file holds; a
// day that is not a whole number selects nothing.
DetailList BuildDaySalesList(const DetailMonth& m, double day, bool summary);

enum class IssueView { Department, Other, Month };
// Other: the lines of no department in `listed`.
DetailList BuildIssueList(const DetailMonth& m, IssueView view, int department = 0,
                          const std::vector<int>& listed = {});

}  // namespace vz::inventory
