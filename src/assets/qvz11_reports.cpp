// The report page Fm33 and its 18-row grid: the asset list (53), the
// depreciation detail (541), fully depreciated assets (544), the
// depreciation tables (542, 543) and the asset ledgers (551, 552); the code
// cells, scrolling, the totals row and printing.

#include "assets/qvz11.h"

#include "assets/AssetPrint.h"
#include "common/Amounts.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/SharedState.h"

namespace vz::assets {

using namespace store;

namespace {

// Kind sorts the menu codes into the three layouts the grid switches on. The two
// depreciation-table codes give Table and the two ledger codes give Ledger. Every other code falls
// to List.
enum class Kind { List, Table, Ledger };
Kind KindOf(int code) {
  if (code == MenuDepreciationByDepartment || code == MenuDepreciationByCategory) return Kind::Table;
  if (code == MenuAssetLedgerByDepartment || code == MenuAssetLedgerByCategory) return Kind::Ledger;
  return Kind::List;
}

// Column heads ww1 .. ww12, exactly as the reports write them.
void SetHeads(ui::ControlArray<ui::Label>& ww, int code) {
  const Kind kind = KindOf(code);
  static const char16_t* kList[12] = {u"固定资产编码", u"  名 称", u"  型号 规格", u"  类别", u"  数量", u"  原值",
                                      u" 起用日期", u"折旧年限", u" 折旧方法", u"  累计折旧", u"", u" 使用部门"};
  static const char16_t* kTable[12] = {u"", u" ", u"  折旧月份 ", u"  ", u"  ", u"  原值",
                                       u"", u"", u" ", u"  累计折旧", u"  本月折旧", u"  净值 "};
  static const char16_t* kLedger[12] = {u"固定资产编码", u"  名 称", u"  型号 规格", u"  ", u"  数量", u"  ",
                                        u" 起用日期", u"折旧年限", u" 折旧方法", u"   原值", u"  累计折旧", u"   净值"};
  // Each array holds the twelve heads in column order, so the loop gives ww(c) the text heads[c -
  // 1]. The two captions set after the loop then overwrite the head that depends on the exact
  // code.
  const char16_t* const* heads = kind == Kind::Table ? kTable : kind == Kind::Ledger ? kLedger : kList;
  for (int c = 1; c <= 12; ++c) ww(c).setCaption(QString::fromUtf16(heads[c - 1]));
  // The table's first column holds each group's name, so its head names the grouping the table is
  // built by.
  if (kind == Kind::Table)
    ww(1).setCaption(code == MenuDepreciationByDepartment ? QStringLiteral("使用部门") : QStringLiteral("固定资产类别"));
  // Column 11 of the list shows the row's monthOrNet amount, and its head follows the report: 折余价值
  // for the asset list, 本月折旧 for the depreciation detail, 净残值 for fully depreciated assets.
  if (kind == Kind::List)
    ww(11).setCaption(code == MenuAssetEdit            ? QStringLiteral("  折余价值")
                      : code == MenuDepreciationDetail ? QStringLiteral("  本月折旧")
                                                       : QStringLiteral("  净残值"));
}

}  // namespace

// Builds the report named by st.menuCode for the asset month in the shared state. A ledger first
// offers its group pick list on fm2, unless that table is empty; then one ledger over all assets
// is built at once. The other reports load all assets, fill report_ or table_ and show the first
// page with its totals.
void qvz11::buildReport() {
  const SharedState& st = s_.st;
  const int code = st.menuCode;
  const MonthOf at{st.assetYear, st.assetMonth};
  SetHeads(ww, code);
  // The last column holds the department's name in the asset reports and
  // an amount in the depreciation tables and the ledgers.
  const ui::Alignment last = KindOf(code) == Kind::List ? ui::Alignment::Left : ui::Alignment::Right;
  // The grid cells of the last column and its head take the same alignment, so the head sits over
  // its values.
  for (int i = 1; i <= kGridRows; ++i) wb12(i).setAlignment(last);
  ww(12).setAlignment(last);
  // Both result holders are emptied because cellText and showTotals read whichever one matches the
  // kind, and neither may show a previous report's rows.
  report_ = {};
  table_ = {};
  // The print button stays hidden for the lists; only the table and the ledger show it again.
  dy1.setVisible(false);
  const Kind kind = KindOf(code);
  if (kind == Kind::Ledger) {
    ww16.setCaption(QStringLiteral("固定资产台账"));
    // ledgerAllAssets_ tells leaveReport and dy1_Click whether to go back to the pick list or to
    // the main window.
    ledgerAllAssets_ = false;
    tableEntries_ = LoadTable(s_.files, st, editedTable());
    if (tableEntries_.empty()) {
      ledgerAllAssets_ = true;
      buildLedger(std::nullopt);
      return;
    }
    bq5.setCaption(code == MenuAssetLedgerByDepartment ? QStringLiteral("固定资产使用部门") : QStringLiteral("固定资产类别"));
    // The pick list of a ledger is only for choosing a group, so the entry boxes and their
    // captions are hidden; am1_Click shows them again.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&bq11, &bq12, &Te1, &Te2, &bq9}) c->setVisible(false);
    tableStatus_.clear();
    listTable();
    fm2.setVisible(true);
    Li1.SetFocus();
    return;
  }

  Fm33.setVisible(true);
  // Show prints zero amounts as 0.00 on the first page. Each report below may choose a blanking
  // form instead.
  ZeroForm form = ZeroForm::Show;
  const std::vector<LoadedAsset> assets = LoadAssets(s_.files, st);
  if (kind == Kind::Table) {
    dy1.setVisible(true);
    const Table by = code == MenuDepreciationByDepartment ? Table::Departments : Table::Categories;
    // The table groups the loaded assets by the department or category table at the asset month;
    // each GroupRow gives one line of the grid.
    table_ = BuildDepreciationTable(assets, LoadTable(s_.files, st, by), by, at);
    grid_.setRowCount(static_cast<int>(table_.rows.size()));
    form = ZeroForm::BlankExact;
  } else {
    loadPickers();
    const ReportKind rk = code == MenuAssetEdit            ? ReportKind::AssetList
                          : code == MenuDepreciationDetail ? ReportKind::DepreciationDetail
                                                           : ReportKind::FullyDepreciated;
    report_ = BuildAssetReport(rk, assets, categories_, departments_, at);
    grid_.setRowCount(static_cast<int>(report_.rows.size()));
    // BlankCents hands the zero test to common::IsZeroCents instead of an exact comparison.
    if (code == MenuFullyDepreciated) form = ZeroForm::BlankCents;
    if (code == MenuAssetEdit) {
      bb19.setCaption(QStringLiteral("(点击编码更改或删除)"));
      // The add and edit buttons are shown only when the current month is being viewed.
      an1.setVisible(!viewingPast());
      an2.setVisible(!viewingPast());
      an4.setVisible(false);
    }
  }
  // The grid scrolls back to the top first, so that the first page shown is the one drawn in the
  // report's own zero form.
  grid_.scrollToTop();
  firstPage(form);
  showTotals();
  an5.SetFocus();
}

// group is the picked entry's number, or nullopt when the ledger was built over all assets because
// the group table was empty. The all-assets ledger blanks exact zeros from its first page on,
// while a group's ledger shows them on page one.
void qvz11::buildLedger(std::optional<int> group) {
  const SharedState& st = s_.st;
  const Table by = st.menuCode == MenuAssetLedgerByDepartment ? Table::Departments : Table::Categories;
  report_ = BuildLedger(LoadAssets(s_.files, st), group, by, {st.assetYear, st.assetMonth});
  Fm33.setVisible(true);
  dy1.setVisible(true);
  grid_.setRowCount(static_cast<int>(report_.rows.size()));
  grid_.scrollToTop();
  firstPage(group ? ZeroForm::Show : ZeroForm::BlankExact);
  showTotals();
  an5.SetFocus();
}

// The totals row has four labels under columns 6, 10, 11 and 12, grouped in widths 19 and 22 or
// plain in width 13. In a ledger the amounts sit one column to the right, as cellText places them,
// so bb6 is empty. In a list bb12 is empty because column 12 holds the department.
void qvz11::showTotals() {
  using common::AmountText;
  using common::PlainAmountText;
  using common::RightAlign;
  const Kind kind = KindOf(s_.st.menuCode);
  if (kind == Kind::Table) {
    bb6.setCaption(RightAlign(AmountText(table_.totalValue), 19));
    bb10.setCaption(RightAlign(AmountText(table_.totalAccumulated), 22));
    bb11.setCaption(RightAlign(PlainAmountText(table_.totalMonthDepreciation), 13));
    bb12.setCaption(RightAlign(PlainAmountText(table_.totalNetValue), 13));
  } else if (kind == Kind::Ledger) {
    bb6.setCaption(QString());
    bb10.setCaption(RightAlign(AmountText(report_.totalValue), 22));
    bb11.setCaption(RightAlign(PlainAmountText(report_.totalAccumulated), 13));
    bb12.setCaption(RightAlign(PlainAmountText(report_.totalMonthOrNet), 13));
  } else {
    bb6.setCaption(RightAlign(AmountText(report_.totalValue), 19));
    bb10.setCaption(RightAlign(AmountText(report_.totalAccumulated), 22));
    bb11.setCaption(RightAlign(PlainAmountText(report_.totalMonthOrNet), 13));
    bb12.setCaption(QString());
  }
}

// The first page in the report's own form; scrolled pages blank exact zeros.
void qvz11::firstPage(ZeroForm form) {
  // zeroForm_ is read only by cellText while showGrid draws. Setting it back afterwards means
  // every later redraw, such as gd_Change, blanks exact zeros only.
  zeroForm_ = form;
  showGrid();
  zeroForm_ = ZeroForm::BlankExact;
}

void qvz11::gd_Change() {
  zeroForm_ = ZeroForm::BlankExact;
  showGrid();
}

// The rows on show; a code cell has its white backing only on a screen row
// that holds a row, so that the column ends with the last row instead of
// running on to the foot of the grid.
void qvz11::showGrid() {
  grid_.show();
  // rowOf maps screen row i to a report row; past the last row isRow is false and the code cell
  // goes transparent.
  for (int i = 1; i <= kGridRows; ++i) wg(i).setTransparent(!grid_.isRow(grid_.rowOf(i)));
}

// row is a zero-based report row and column runs from 1 to 12; a row past the end gives empty
// text. Under BlankExact the amount lambda gives 0 as blank, but 0.004 as "       0.00" in width
// 11, since only an exact zero is blanked.
QString qvz11::cellText(int row, int column) const {
  const Kind kind = KindOf(s_.st.menuCode);
  auto amount = [this](double x, int width) {
    if (zeroForm_ == ZeroForm::BlankExact && x == 0) return QString();
    if (zeroForm_ == ZeroForm::BlankCents && common::IsZeroCents(x)) return QString();
    return common::PlainAmountInWidth(x, width);
  };
  if (kind == Kind::Table) {
    if (row >= static_cast<int>(table_.rows.size())) return QString();
    const GroupRow& g = table_.rows[static_cast<size_t>(row)];
    switch (column) {
      case 1: return g.name;
      case 3:
        // A group row with an empty name gets no month text, so blank lines stay blank.
        return g.name.isEmpty() ? QString()
                                : common::SignPlaceText(s_.st.assetYear) + QStringLiteral("-") +
                                      common::SignPlaceText(s_.st.assetMonth);
      case 6: return amount(g.value, 11);
      case 10: return amount(g.accumulated, 13);
      case 11: return amount(g.monthDepreciation, 13);
      case 12: return amount(g.net, 11);
      default: return QString();
    }
  }
  if (row >= static_cast<int>(report_.rows.size())) return QString();
  const AssetRow& r = report_.rows[static_cast<size_t>(row)];
  // A life of 0 years is blank on every page except a first page drawn with Show; otherwise 10
  // gives "   10" in width 5.
  const QString years = r.lifeYears == 0 && zeroForm_ != ZeroForm::Show
                            ? QString()
                            : common::RightAlign(QString::number(r.lifeYears), 5);
  const bool ledger = kind == Kind::Ledger;
  switch (column) {
    case 1: return r.code;
    case 2: return r.name;
    case 3: return r.model;
    case 4: return ledger ? QString() : r.categoryName;
    case 5: return r.quantity;
    case 6: return ledger ? QString() : amount(r.value, 11);
    case 7: return common::ShortDateText(r.startDate);
    case 8: return years;
    case 9: return r.methodName;
    // A ledger moves value, accumulated and monthOrNet one column right, into columns 10 to 12,
    // and leaves columns 4 and 6 empty, as its heads in kLedger do.
    case 10: return ledger ? amount(r.value, 13) : amount(r.accumulated, 13);
    case 11: return ledger ? amount(r.accumulated, 13) : amount(r.monthOrNet, 13);
    case 12: return ledger ? amount(r.monthOrNet, 11) : r.departmentName;
    default: return QString();
  }
}

// A code cell of the asset list opens its asset on the card.
void qvz11::wg_Click(int index) {
  // Only the asset list opens the card; the codes in other reports are not clickable.
  if (s_.st.menuCode != MenuAssetEdit) return;
  const QString text = wg(index).caption();
  // An empty caption is a screen row below the last row.
  if (text.isEmpty()) return;
  // The caption is matched against the row codes, the first equal code wins, and loadCard receives
  // that row's index in report_.
  for (size_t r = 0; r < report_.rows.size(); ++r) {
    if (report_.rows[r].code == text) {
      showCard(true);
      loadCard(static_cast<int>(r));
      return;
    }
  }
}

// index is the one-based screen row, and cellPress_ is indexed from zero.
void qvz11::wg_MouseDown(int index, int, int, int, int) { cellPress_[static_cast<size_t>(index - 1)]->press(); }
void qvz11::wg_MouseUp(int index, int, int, int, int) { cellPress_[static_cast<size_t>(index - 1)]->release(); }

// Empties both result holders, the grid, the white code backing and the totals labels.
void qvz11::clearReport() {
  report_ = {};
  table_ = {};
  grid_.setRowCount(0);
  grid_.clearCells();
  for (int i = 1; i <= kGridRows; ++i) wg(i).setTransparent(true);
  for (ui::Label* l : {&bb6, &bb10, &bb11, &bb12}) l->setCaption(QString());
}

void qvz11::an5_Click() { leaveReport(); }

void qvz11::leaveReport() {
  const int code = s_.st.menuCode;
  const Kind kind = KindOf(code);
  clearReport();
  dy1.setVisible(false);
  // A ledger picked from the list goes back to the pick list; every other report, the all-assets
  // ledger included, returns to the main window.
  if (kind == Kind::Ledger && !ledgerAllAssets_) {
    Fm33.setVisible(false);
    listTable();
    fm2.setVisible(true);
    Li1.SetFocus();
    return;
  }
  if (code == MenuAssetEdit) {
    an1.setVisible(true);
    an2.setVisible(false);
    Li2.clear();
    Li4.clear();
    // CompactAssets runs only after the assets were changed on the card, and the flag is reset so
    // the next visit starts unchanged.
    if (assetsChanged_) CompactAssets(s_.files, s_.st);
    assetsChanged_ = false;
  }
  ui::ReturnToMainForm(*this, &Fm33);
}

void qvz11::dy1_Click() {
  const SharedState& st = s_.st;
  const Kind kind = KindOf(st.menuCode);
  if (kind == Kind::List) return;
  const QString title = kind == Kind::Table ? QStringLiteral("固定资产折旧表") : QStringLiteral("固定资产台账");
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), title, ui::MsgButtons::YesNo, 2)) return;
  const PrintHead head{st.companyName, st.assetYear, st.assetMonth};
  {
    // The canvas is kept in its own scope, so it exists only for the print call and is gone before
    // the grid state changes below.
    auto canvas = s_.printer.startJob(title);
    if (kind == Kind::Table) {
      const Table by = st.menuCode == MenuDepreciationByDepartment ? Table::Departments : Table::Categories;
      PrintDepreciationTable(*canvas, table_, by, head);
    } else {
      // ww20 and ledgerGroupName_ were set by Li1_Click when the group was picked.
      PrintLedger(*canvas, report_, ww20.caption(), ledgerGroupName_, head);
    }
  }
  if (kind == Kind::Table) {
    // The printed table is used up: a second print shows an empty table.
    for (GroupRow& g : table_.rows) g = GroupRow{};
    table_.totalValue = table_.totalAccumulated = table_.totalMonthDepreciation = table_.totalNetValue = 0;
    table_.fullyDepreciatedValue = table_.fullyDepreciatedResidual = 0;
    return;
  }
  // A printed ledger goes back to the pick list, or to the main window.
  dy1.setVisible(false);
  if (ledgerAllAssets_) {
    clearReport();
    ui::ReturnToMainForm(*this, &Fm33);
    return;
  }
  clearReport();
  Fm33.setVisible(false);
  listTable();
  fm2.setVisible(true);
  Li1.SetFocus();
}

}  // namespace vz::assets
