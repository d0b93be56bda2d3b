/*
 * Holds the table of the eleven document kinds and the rules for taking typed values into a
 * document line. Kind numbers 1 .. 11 index the table in order. Kind throws for any other number,
 * while the other functions test IsDocumentKind first and fall back to the quantity column only,
 * no refusal and a kept VAT sign. A line is entered as its quantity followed by the kind's cells,
 * and NextColumn walks that order.
 */
#include "inventory/DocumentRules.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "store/Gbk.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vz::inventory {

namespace {

using C = Column;

// Built once on first use. Entry k - 1 describes kind k, so kind 4 is 销售单 and kind 10, 期末盘存单, has
// no value cells.
const std::vector<KindInfo>& Kinds() {
  static const std::vector<KindInfo> kinds = {
      {u"采购收货单", u" 采购收货单", u" ─────────", u" 入库数量", u"采购单价", u"其他采购费用",
       u" 进项增值税", u"“其他采购费用”为进货总成本时，采购单价不必输入。",
       u"注：计入成本的税金，由“其他采购费用”项输入。", u"", DeptList::None,
       {C::Price, C::Extra, C::Vat}, false, false, false},
      {u"采购退货单", u" 采购退货单", u" ─────────", u" 退货数量", u"退货单价", u"  应退费用",
       u" 进项增值税", u"", u"", u"", DeptList::None, {C::Price, C::Extra, C::Vat}, true, true, false},
      {u"估价入库单", u" 估价入库单", u" ─────────", u" 入库数量", u"暂估单价", u"", u"",
       u"月初红字冲销数量用“-”号", u"", u"", DeptList::None, {C::Price}, false, false, false},
      {u"销售单", u"   销售单", u"    ─────", u" 销售数量", u"销售单价", u"  其他收入", u" 销项增值税",
       u"", u"", u"销售单位", DeptList::Sales, {C::Price, C::Extra, C::Vat}, false, false, true},
      {u"销售退货单", u" 销售退货单", u" ─────────", u" 退货数量", u" 退货价", u"  应退费用",
       u" 销项增值税", u"", u"", u"销售单位", DeptList::Sales, {C::Price, C::Extra, C::Vat}, true, true,
       true},
      {u"领料单", u"   领料单", u"    ─────", u"   数量", u"领料单价", u"", u"",
       u"内部领料按成本价结算时， 领料单价不必输入。", u"", u"领料单位", DeptList::Issue, {C::Price},
       false, false, true},
      {u"退料单", u"   退料单", u"    ─────", u" 退料数量", u"退料单价", u"", u"",
       u"内部领料按成本价结算时， 单价不必输入。", u"", u"退料单位", DeptList::Issue, {C::Price}, true,
       false, true},
      {u"产品入库单", u" 产品入库单", u" ─────────", u" 入库数量", u"入库单价", u"  成本差异", u"",
       u"“成本差异”为总成本时，入库单价不必输入。", u"", u"", DeptList::None, {C::Price, C::Extra},
       false, false, false},
      {u"盘点调整单", u" 盘点调整单", u" ─────────", u" 数量(亏-)", u"  单价", u"", u"",
       u"盘亏数用“-”号", u"", u"", DeptList::None, {C::Price}, false, false, false},
      {u"期末盘存单", u" 期末盘存单", u" ─────────", u" 盘存数量", u"", u"", u"",
       u"倒挤计算的盈亏(或领销)按加权平均法计价。", u"", u"", DeptList::None, {}, true, false, false},
      {u"初始化入库单", u"初始化入库单", u"──────────", u" 库存数量", u"  单价", u"(或)库存金额", u"",
       u"输入库存金额,则不必输入单价。", u"", u"", DeptList::None, {C::Price, C::Extra}, false, false,
       false},
  };
  return kinds;
}

}  // namespace

bool IsDocumentKind(int kind) { return kind >= 1 && kind <= kDocumentKinds; }

const KindInfo& Kind(int kind) {
  if (!IsDocumentKind(kind)) throw std::out_of_range("no document kind " + std::to_string(kind));
  return Kinds()[static_cast<size_t>(kind) - 1];
}

bool KindUsesColumn(int kind, Column c) {
  // The quantity column counts for every kind, including numbers outside 1 .. 11.
  if (c == Column::Quantity) return true;
  if (!IsDocumentKind(kind)) return false;
  const auto& cells = Kind(kind).cells;
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// For kind 1 the order is Quantity, Price, Extra, Vat, and then false. Kind 10 returns false at
// once from Quantity. A column the kind does not use also gives false; *next is written only when
// true is returned.
bool NextColumn(int kind, Column c, Column* next) {
  if (!IsDocumentKind(kind)) return false;
  const auto& cells = Kind(kind).cells;
  if (c == Column::Quantity) {
    if (cells.empty()) return false;
    *next = cells.front();
    return true;
  }
  auto it = std::find(cells.begin(), cells.end(), c);
  if (it == cells.end() || it + 1 == cells.end()) return false;
  *next = *(it + 1);
  return true;
}

double TakeQuantity(int kind, double x, double kept, bool* refused) {
  // Only negative values are refused, and only for kinds flagged in the table: 2, 5, 7 and 10.
  // Zero passes. `refused` may be null.
  const bool refuse = x < 0 && IsDocumentKind(kind) && Kind(kind).refusesNegativeQuantity;
  if (refused) *refused = refuse;
  return refuse ? kept : x;
}

double TakePrice(double x) { return std::fabs(x); }

double TakeExtra(double x) { return common::RoundCents(x); }

double TakeVat(int kind, double x) {
  const double v = common::RoundCents(x);
  // The VAT is rounded to cents first, then kinds 2 and 5 take its absolute value.
  return IsDocumentKind(kind) && Kind(kind).vatDropsSign ? std::fabs(v) : v;
}

// Example: LineTotal(3, 0.3333, 0.5, 0) rounds 0.9999 to 1.00 and gives 1.50, while
// OpenedLineTotal with the same values keeps 0.9999 and gives 1.4999.
double LineTotal(double quantity, double price, double extra, double vat) {
  return common::RoundCents(quantity * price) + extra + vat;
}

double OpenedLineTotal(double quantity, double price, double extra, double vat) {
  return common::Round4(quantity * price) + extra + vat;
}

QString DocumentNumberField(const QString& typed) {
  // Cut to 6 GBK bytes, then blanks are added in front up to 6 bytes, so "12" becomes four blanks
  // followed by "12". An empty number stays empty.
  QString n = common::FitByteWidth(typed.trimmed(), kDocumentNumberBytes, common::FitCount::FirstWChars);
  if (n.isEmpty()) return n;
  const int bytes = store::GbkByteCount(n);
  if (bytes < kDocumentNumberBytes) n = QString(kDocumentNumberBytes - bytes, u' ') + n;
  return n;
}

QString TotalText(double x, int width) { return common::AmountInWidth(x, width); }

}  // namespace vz::inventory
