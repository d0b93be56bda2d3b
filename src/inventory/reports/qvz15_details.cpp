// qvz15 fm3 and Fm33: the receipt, sales and issue detail lists.

#include "inventory/reports/qvz15.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "inventory/reports/DetailPrint.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/SharedState.h"
#include "ui/WindowKit.h"

#include <array>

namespace vz::inventory {

using namespace store;
using common::AmountInWidth;
using common::RightAlign;
using common::RoundCents;

namespace {

// Special choice codes of the sales list, appended after the department numbers.
constexpr int kMonthSalesDetail = 111, kMonthSalesSummary = 112, kDaySalesDetail = 121, kDaySalesSummary = 122;
// The issue list's last entry: kOtherIssues when departments exist, kAllIssues when none do;
// kOtherIssues shares its value with kDaySalesDetail, but they belong to different menus.
constexpr int kOtherIssues = 121, kAllIssues = -1;

// Amounts are drawn 15 characters wide, unit values 13 wide.
QString Amount(double x) { return AmountInWidth(x, 15); }
QString UnitValue(double x) { return common::DetailUnitText(x, 13); }
// The quantity's form (rounded to four decimals): merged rows hold sums.
QString Quantity(double x) { return common::QuantityInWidth(x, 9); }
// A cell shown only when its value is not 0 (the test on the unrounded value).
QString When(double test, const QString& text) { return test == 0 ? QString() : text; }

// Heads of the value columns (dq6, dq7, dq17, dq8, dq9, dq18) of the six
// receipt lists; nullptr leaves the head as the choice's clearing left it.
struct ReceiptHeads {
  std::array<const char16_t*, 6> heads;
};
// Indexed by receipt choice code minus one, in the order of the receipt titles (purchase,
// estimate, product, adjustment, count gain or loss, initial); an empty string blanks that head.
const ReceiptHeads kReceiptHeads[6] = {
    {{u"  数量", u"   采购单价", u"     货款", u" 其它费用", u"  进货价款", u" 进项增值税"}},
    {{u"  数量", u"   暂估单价", u"", u"", u"     金 额", u""}},
    {{u"  数量", u"   入库单价", u"     货款", u" 其它费用", u"     总 额", u""}},
    {{u"  盈亏数量   (亏 - )", u"     单价", u"", u"", u"  盈亏金额        (亏 - )", u"  库存单价"}},
    {{u"  盈亏数量   (亏 - )", u"     单价", u"", u"", u"  盈亏金额        (亏 - )", u"  盘存数量"}},
    {{u"  数量", u"   库存单价", u"", u"", u"   库存金额", u""}},
};

}  // namespace

void qvz15::openDetailLists(const Mode& m) {
  const SharedState& st = s_.st;
  const int code = st.menuCode;
  dq14.setCaption(common::SignPlaceText(st.invYear));
  dq15.setCaption(common::SignPlaceText(st.invMonth));
  dq16.setCaption(st.companyName);
  dq22.setCaption(QString());
  dq13.setCaption(QString::fromUtf16(m.title));
  dq25.setVisible(false);
  dq26.setVisible(false);
  // The first five heads are the same on all three menus.
  const std::array<std::pair<ui::Label*, const char16_t*>, 5> common{
      {{&dq1, u"单据号"}, {&dq2, u"存货编码"}, {&dq3, u"  名 称"}, {&dq4, u"规格 型号"}, {&dq5, u"单位"}}};
  for (const auto& [label, text] : common) label->setCaption(QString::fromUtf16(text));
  // The receipt lists set their value heads at each choice; here only the remaining heads and the
  // note are blanked.
  if (code == MenuReceiptList) {
    dq17.setCaption(QStringLiteral(" "));
    dq8.setCaption(QString());
    dq18.setCaption(QStringLiteral(" "));
    dq23.setCaption(QString());
  } else {
    const bool sales = code == MenuSalesList;
    dq6.setCaption(QStringLiteral("  数量"));
    dq7.setCaption(QStringLiteral("    成本价"));
    dq17.setCaption(QStringLiteral("  出库成本"));
    dq8.setCaption(sales ? QStringLiteral("   销售单价") : QStringLiteral("   结算单价"));
    dq9.setCaption(sales ? QStringLiteral(" 结算货款(含其他费用)") : QStringLiteral("  结算货款"));
    dq18.setCaption(QStringLiteral("  进销差价"));
    dq23.setCaption(QStringLiteral("注:成本价采用加权平均法(含估价入库)"));
  }

  // The choice list.
  choiceCodes_.clear();
  choiceTitles_.clear();
  // Receipt choices carry codes 1 .. 6 in entry order, which `dy3_Click` relies on when it takes
  // the title at code minus one.
  if (code == MenuReceiptList) {
    const char16_t* titles[6] = {u"采购入库", u"估价入库", u"产品入库", u"盘点调整", u"盘存盈亏", u"初始化入库"};
    for (int i = 0; i < 6; ++i) {
      choiceCodes_.push_back(i + 1);
      choiceTitles_ << QString::fromUtf16(titles[i]);
    }
  } else if (code == MenuSalesList) {
    // The counter is the next free record, so n - 1 department records are read; with n = 4 that
    // is records 1 .. 3, and with n <= 1 none are read.
    const int n = st.invSalesDeptNextRec;
    for (const InventoryGroupRecord& g : ReadGroups(s_.files, n > 1 ? n - 1 : 0)) {
      choiceCodes_.push_back(g.salesDeptNumber);
      choiceTitles_ << g.salesDeptName;
    }
    choiceCodes_.insert(choiceCodes_.end(), {kMonthSalesDetail, kMonthSalesSummary, kDaySalesDetail, kDaySalesSummary});
    choiceTitles_ << QStringLiteral("月销售明细") << QStringLiteral("月销售汇总") << QStringLiteral("日销售明细")
                  << QStringLiteral("日销售汇总");
  } else {
    const int n = st.invIssueDeptNextRec;
    for (const InventoryGroupRecord& g : ReadGroups(s_.files, n > 1 ? n - 1 : 0)) {
      choiceCodes_.push_back(g.issueDeptNumber);
      choiceTitles_ << g.issueDeptName;
    }
    // Without departments the single entry lists the whole month; otherwise an "other issues"
    // entry follows the departments.
    if (choiceCodes_.empty()) {
      choiceCodes_.push_back(kAllIssues);
      choiceTitles_ << QStringLiteral("月领用明细");
    } else {
      choiceCodes_.push_back(kOtherIssues);
      choiceTitles_ << QStringLiteral("其他领用");
    }
  }
  // The month is read once here; every later choice builds its list from this copy.
  detailMonth_ = ReadDetailMonth(s_.files, s_.st);
  // Clears the previous activation's list, row kind and day, so nothing from an earlier list is
  // drawn before a choice.
  detail_ = DetailList{};
  detailRows_ = DetailRows::None;
  listCode_ = 0;
  builtDay_.reset();
  bk3.clear();
  for (const QString& t : choiceTitles_) bk3.addItem(t);
  fm3.setVisible(true);
  Fm33.setVisible(true);
  bk3.SetFocus();
  bk3.setListIndex(0);  // the first entry's list, as a click builds it
}

// A click with no entry selected builds nothing.
void qvz15::bk3_Click() {
  const int i = bk3.listIndex();
  // Guards against an empty list or an index left from a list that has since been refilled.
  if (i < 0 || i >= static_cast<int>(choiceCodes_.size())) return;
  const int code = choiceCodes_[static_cast<size_t>(i)];
  const QString title = choiceTitles_[i];
  listCode_ = code;
  dailyView_ = false;
  // Any new choice drops the day view, so printing shows a day only while that view is on.
  builtDay_.reset();
  const int menu = s_.st.menuCode;
  if (menu == MenuReceiptList) {
    dq13.setCaption(title + QStringLiteral("明细表"));
    // These heads are blanked first, so a code outside 1 .. 6 leaves them empty rather than
    // showing the previous list's heads.
    for (ui::Label* l : {&dq6, &dq7, &dq9}) l->setCaption(QStringLiteral(" "));
    dq18.setCaption(QString());
    if (code >= 1 && code <= 6) {
      ui::Label* heads[6] = {&dq6, &dq7, &dq17, &dq8, &dq9, &dq18};
      for (int k = 0; k < 6; ++k) heads[k]->setCaption(QString::fromUtf16(kReceiptHeads[code - 1].heads[static_cast<size_t>(k)]));
    }
    detail_ = BuildReceiptList(detailMonth_, code);
    // Index 0 is unused; for example, code 6 (initial stock) is drawn like estimates: quantity,
    // unit price and amount.
    static constexpr DetailRows kRows[7] = {DetailRows::None,     DetailRows::Receipts,  DetailRows::Estimates,
                                            DetailRows::Receipts, DetailRows::Stocktake, DetailRows::CountGainLoss,
                                            DetailRows::Estimates};
    detailRows_ = code >= 1 && code <= 6 ? kRows[code] : DetailRows::None;
  } else if (menu == MenuSalesList) {
    dq22.setCaption(title);
    dq25.setVisible(false);
    dq26.setVisible(false);
    if (code == kDaySalesDetail || code == kDaySalesSummary) {
      // Nothing is built until Enter in the day box.
      dailyView_ = true;
      dailySummary_ = code == kDaySalesSummary;
      detail_ = DetailList{};
      detailRows_ = dailySummary_ ? DetailRows::SalesSummary : DetailRows::SalesDetail;
      // With an empty list this clears the grid and all totals until a day is entered.
      showDetailList();
      dq25.setVisible(true);
      dq26.setVisible(true);
      dq25.SetFocus();
      return;
    }
    // Any code other than the two month choices is taken as a department number.
    const SalesView view = code == kMonthSalesDetail    ? SalesView::MonthDetail
                           : code == kMonthSalesSummary ? SalesView::MonthSummary
                                                        : SalesView::Department;
    detail_ = BuildSalesList(detailMonth_, view, code);
    detailRows_ = view == SalesView::MonthSummary ? DetailRows::SalesSummary : DetailRows::SalesDetail;
  } else {
    dq22.setCaption(title);
    if (code == kAllIssues) {
      detail_ = BuildIssueList(detailMonth_, IssueView::Month);
    } else if (code == kOtherIssues && i == static_cast<int>(choiceCodes_.size()) - 1) {
      // The department numbers of every entry except the last are passed to the other-issues
      // build.
      const std::vector<int> listed(choiceCodes_.begin(), choiceCodes_.end() - 1);
      detail_ = BuildIssueList(detailMonth_, IssueView::Other, 0, listed);
    } else {
      detail_ = BuildIssueList(detailMonth_, IssueView::Department, code);
    }
    detailRows_ = DetailRows::Issues;
  }
  showDetailList();
}

void qvz15::dq25_KeyDown(int& keyCode, int) {
  // Only Enter acts, and only while a daily choice is on; setting keyCode to 0 consumes the key.
  if (keyCode != ui::Key::Return || !dailyView_) return;
  keyCode = 0;
  // The day is the number at the start of the box's text; it is kept in builtDay_ for the print
  // head.
  const double day = common::LeadingNumber(dq25.text());
  detail_ = BuildDaySalesList(detailMonth_, day, dailySummary_);
  builtDay_ = day;
  showDetailList();
}

void qvz15::showDetailList() {
  // The grid is resized and scrolled back to the top, then the totals are blanked before the
  // current row kind fills in its own.
  grid3_.setRowCount(static_cast<int>(detail_.rows.size()));
  grid3_.scrollToTop();
  grid3_.show();
  for (ui::Label* l : {&dq11, &dq12, &dq19, &dq24, &dq20}) l->setCaption(QString());
  const DetailList& d = detail_;
  // A zero total is left blank, and the test uses the total as stored.
  auto put = [](ui::Label& l, double x) { l.setCaption(When(x, Amount(x))); };
  switch (detailRows_) {
    case DetailRows::Receipts:
      put(dq11, d.totalCostOrExtra);
      put(dq19, d.totalGoodsOrVat);
      // The receipt total adds both sums; for example, 100.00 + 5.00 shows as 105.00.
      put(dq12, d.totalGoodsOrVat + d.totalCostOrExtra);
      put(dq20, d.totalReceiptVat);
      break;
    case DetailRows::Estimates:
    case DetailRows::Stocktake:
    case DetailRows::CountGainLoss:
      put(dq12, d.totalAmount);
      break;
    case DetailRows::Issues:
    case DetailRows::SalesDetail:
    case DetailRows::SalesSummary:
      put(dq19, d.totalCostOrExtra);
      put(dq12, d.totalAmount);
      // The difference is amount minus cost; for example, 250.00 - 200.00 = 50.00.
      put(dq20, d.totalAmount - d.totalCostOrExtra);
      break;
    case DetailRows::None:
      break;
  }
}

// Column 1 .. 11 of the grid: document, code, name, specification, unit,
// then cq6, cq7, cq10, cq8, cq9, cq11.
QString qvz15::detailCell(int row, int column) const {
  // The row is 0-based into detail_.rows, and the column is 1-based in the order set up by the
  // constructor.
  const DetailListRow& r = detail_.rows[static_cast<size_t>(row)];
  switch (column) {
    case 1: return r.documentNumber;
    case 2: return r.itemCode;
    case 3: return r.itemName;
    case 4: return r.specification;
    case 5: return r.unit;
  }
  const double q = r.quantity, c = r.unitCost, p = r.unitPrice, e = r.extraAmount, v = r.vatAmount;
  // Cost and goods stay unrounded here; each cell rounds its own amount.
  const double cost = c * q, goods = p * q;
  switch (detailRows_) {
    case DetailRows::Issues:
      switch (column) {
        case 6: return When(q, Quantity(q));
        case 7: return UnitValue(c);
        // The blank test uses the unrounded value, so a cost of 0.004 is not blank and shows the
        // amount of RoundCents(0.004).
        case 8: return When(cost, Amount(RoundCents(cost)));
        case 9: return UnitValue(p);
        case 10: return When(goods, Amount(RoundCents(goods)));
        // The difference is taken between the rounded amounts, so it matches the two cells beside
        // it: 12.344 and 10.126 give 12.34 - 10.13 = 2.21, not the 2.22 that rounding 2.218 would
        // give.
        case 11: return When(goods - cost, Amount(RoundCents(goods) - RoundCents(cost)));
      }
      break;
    case DetailRows::Estimates:
      switch (column) {
        case 6: return When(q, Quantity(q));
        case 7: return UnitValue(p);
        case 10: return When(goods, Amount(RoundCents(goods)));
      }
      break;
    case DetailRows::Receipts:
      switch (column) {
        case 6: return When(q, Quantity(q));
        case 7: return When(p, UnitValue(p));
        case 8: return When(goods, Amount(RoundCents(goods)));
        case 9: return When(e, Amount(e));
        // The extra amount is added as stored, without rounding, to the rounded goods value.
        case 10: return When(goods + e, Amount(RoundCents(goods) + e));
        case 11: return When(v, Amount(v));
      }
      break;
    case DetailRows::SalesDetail:
      switch (column) {
        case 6: return When(q, Quantity(q));
        case 7: return When(c, UnitValue(c));
        case 8: return When(cost, Amount(RoundCents(cost)));
        // The sales unit price is drawn in the amount format.
        case 9: return When(p, Amount(p));
        case 10: return When(goods + e, Amount(RoundCents(goods) + e));
        case 11: return When(goods + e - cost, Amount(RoundCents(goods) + e - RoundCents(cost)));
      }
      break;
    case DetailRows::SalesSummary:
      switch (column) {
        case 6: return When(q, Quantity(q));
        case 7: return When(c, UnitValue(c));
        case 8: return When(cost, Amount(RoundCents(cost)));
        case 9: return When(p, Amount(p));
        // The summary rows show the stored settlement amount instead of price times quantity.
        case 10: return When(r.settlementAmount, Amount(r.settlementAmount));
        case 11: return When(r.settlementAmount - cost, Amount(r.settlementAmount - RoundCents(cost)));
      }
      break;
    case DetailRows::Stocktake:
      switch (column) {
        case 6: return When(q, Quantity(q));
        case 7: return When(p, UnitValue(p));
        case 10: return When(goods, Amount(RoundCents(goods)));
        case 11: return When(c, UnitValue(c));
      }
      break;
    case DetailRows::CountGainLoss:
      switch (column) {
        // The stocktake quantity is drawn even when it is 0.
        case 6: return common::PlainNumberText(r.itemStocktakeQty);
        case 7: return When(c, UnitValue(c));
        case 10: return When(r.itemStocktakeAmount, Amount(r.itemStocktakeAmount));
        // The gain or loss quantity is right-aligned to 13 characters in the last column.
        case 11: return When(q, RightAlign(common::PlainNumberText(q), 13));
      }
      break;
    case DetailRows::None:
      break;
  }
  // Any column that its row kind leaves out is empty, as are columns 6 .. 11 while no list is
  // chosen.
  return QString();
}

// Scrolling only redraws; the rows are already built.
void qvz15::gd3_Change() { grid3_.show(); }

void qvz15::dy3_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("明细表"), ui::MsgButtons::YesNo, 1,
                          ui::MsgIcon::None))
    return;
  const int menu = s_.st.menuCode;
  DetailLayout layout = DetailLayout::Issues;
  // The issue layout and the chosen entry's caption are the defaults; the two branches below
  // override them for receipts and sales.
  DetailPrintHead head{s_.st.companyName, s_.st.invYear, s_.st.invMonth, QString(), dq22.caption(), std::nullopt};
  if (menu == MenuReceiptList) {
    layout = ReceiptLayout(listCode_);
    // Receipt codes 1 .. 6 match the entries 0 .. 5; a code of 0 (no choice yet) gives an empty
    // title.
    const int i = listCode_ - 1;
    head.title = i >= 0 && i < choiceTitles_.size() ? choiceTitles_[i] : QString();
  } else if (menu == MenuSalesList) {
    layout = detailRows_ == DetailRows::SalesSummary ? DetailLayout::SalesSummary : DetailLayout::Sales;
    // In the day view the head carries the day from the last Enter, or none if no day was entered
    // yet.
    if (dailyView_) head.day = builtDay_;
  }
  // The job is named after the receipt list's current title, or after the sales or issue list.
  auto canvas = s_.printer.startJob(menu == MenuReceiptList ? dq13.caption()
                                                            : (menu == MenuSalesList ? QStringLiteral("销售明细表")
                                                                                     : QStringLiteral("领用明细表")));
  PrintDetailList(*canvas, layout, detail_, head);
}

void qvz15::an3_Click() {
  // The choice list is hidden first; the callback then empties the lists, the month copy, the grid
  // and the totals, so the next activation starts clean.
  Fm33.setVisible(false);
  ui::ReturnToMainForm(*this, &fm3, [this] {
    bk3.clear();
    choiceCodes_.clear();
    choiceTitles_.clear();
    detail_ = DetailList{};
    detailRows_ = DetailRows::None;
    detailMonth_ = DetailMonth{};
    listCode_ = 0;
    dailyView_ = false;
    builtDay_.reset();
    grid3_.setRowCount(0);
    grid3_.clearCells();
    for (ui::Label* l : {&dq11, &dq12, &dq13, &dq22, &dq19, &dq24, &dq20}) l->setCaption(QString());
  });
}

}  // namespace vz::inventory
