/*
 * Builds and runs the pay-table window: a seven-row grid of names, wage items, gross pay,
 * deductions and net pay with a totals row, plus a unit list for the level-2 and level-3 menus.
 * The constructor lays out every control once, in pixels derived from twip coordinates, and hides
 * all three panels. Form_Activate reads the year, month, day, signatories and item names from the
 * shared state and payroll files. By the menu code, it either builds the level-1 table and shows
 * it or fills the unit list, and a list click builds that unit's table. showTable hands the table
 * to the grid, which fills its labels through cellText, while the exits and closing the window
 * step back from table to list to the main form and reset the model. The day box and the three
 * signatory boxes write their records back on Return or on losing focus.
 */
#include "payroll/reports/qvz10.h"

#include "common/Numbers.h"
#include "payroll/PayrollData.h"
#include "payroll/PayrollFile.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"
#include "store/TextToWrite.h"
#include "ui/StyledParts.h"
#include "ui/WindowKit.h"

namespace vz::payroll {

namespace style = ui::style;
using namespace store;

namespace {

// Twips to pixels by integer division at 15 twips to a pixel, truncating: T(1095) is 73 and
// T(12015) is 801, so kFormWidth is 805.
constexpr int T(int twips) { return twips / 15; }
// The table's place under the banner: the designed heights, moved down so
// that the column heads start under the banner's rule.
constexpr int kDown = 16;
// Vertical twips for the table panel and the list's frame and hint: Y(1680) is 112 + 16 = 128. The
// banner lines take their tops from the style instead.
constexpr int Y(int twips) { return T(twips) + kDown; }
constexpr int kFormWidth = T(12015) + 4;
// ba, ca and da are declared with indices 1 to 7 in the header, so this must stay 7. Every
// per-item column made in layoutGrid uses the same count, and the grid scrolls the table's rows
// through these labels.
constexpr int kScreenRows = 7;

const ui::Font kCellFont{style::MonoFont.name, 8};
const ui::Font kTotalFont{style::MonoFont.name, 7.5};
const ui::Font kHeadFont{QStringLiteral("宋体"), 9};

// The place of a cell of a grid line whose top is `top` (twips).
struct Place {
  int x, y, w, h;
};
// A cell's pixels from its edges in twips: every edge rounds the same way,
// so cells whose edges meet in twips (a three-line cell and the third of
// the lines beside it) end on one pixel.
Place Cell(int left, int top, int width, int height) {
  return {T(left), Y(top), T(left + width) - T(left), T(top + height) - T(top)};
}
// Name, gross and net boxes span the three wage lines of 735 twips. NameCell(1680) gives x 8, y
// 128, 73 wide and 49 high, since T(2415) − T(1680) = 161 − 112.
Place NameCell(int top) { return Cell(120, top, 1095, 735); }
Place WageCell(int top, int j) { return Cell(1200 + 960 * ((j - 1) % 5), top + 240 * ((j - 1) / 5), 975, 255); }
Place GrossCell(int top) { return Cell(6000, top, 1095, 735); }
// Deductions run three to a line at 7080, 8040 and 9000. The third ends at 9975, one pixel over
// the net box at 9960, just as wage item 5 ends at 6015 over the gross box at 6000.
Place DeductionCell(int top, int i) {
  return Cell(7080 + 960 * ((i - 1) % 3), top + 240 * ((i - 1) / 3), 975, 255);
}
Place NetCell(int top) { return Cell(9960, top, 1335, 735); }

// What a ruled box of the table holds: a name or an amount, or the head of
// a names' or an amounts' column (the house look's tinted heads).
enum class Box { Name, Amount, NameHead, AmountHead };

// Styles a ruled box whose text is written later by the grid, showTable or Form_Activate; until
// then its caption is one space. Heads get the tint, bold and the heading colour. Amounts and
// amount heads align right, names left, and the grid part marks the label as head or cell.
void Put(ui::Label& l, const Place& p, const ui::Font& font, Box box) {
  const bool head = box == Box::NameHead || box == Box::AmountHead;
  const bool amount = box == Box::Amount || box == Box::AmountHead;
  l.move(p.x, p.y, p.w, p.h);
  l.setFont(font);
  if (head) l.setFontBold(true);
  l.setBorder(true);
  l.setCaption(QStringLiteral(" "));
  l.setTransparent(false);
  l.setBackColor(head ? style::Tint : style::Panel);
  l.setForeColor(head ? style::Heading : style::Strong);
  l.setAlignment(amount ? ui::Alignment::Right : ui::Alignment::Left);
  l.setGridPart(head ? ui::GridPart::Head : ui::GridPart::Cell);
}

// An unruled, transparent caption label laid over the panel, in the heading font and left-aligned
// unless told otherwise.
void Text(ui::Label& l, int x, int y, int w, int h, const QString& text,
          const ui::Font& font = kHeadFont, ui::Alignment align = ui::Alignment::Left) {
  l.move(x, y, w, h);
  l.setCaption(text);
  l.setFont(font);
  l.setTransparent(true);
  l.setForeColor(style::Strong);
  l.setAlignment(align);
}

// The caption standing on a column's head box, in the heads' look.
void HeadText(ui::Label& l, int x, int y, int w, int h, const QString& text, ui::Alignment align) {
  Text(l, x, y, w, h, text, kHeadFont, align);
  l.setFontBold(true);
  l.setForeColor(style::Heading);
}

// Designed tops in twips: the head block at 960, row d at 1680 + 720·(d − 1), and the totals at
// 6720. Row 7 starts at 6000 and ends at 6735, so each block overlaps the next by one pixel, like
// the columns.
constexpr int kHeadTop = 960;
int RowTop(int d) { return 1680 + 720 * (d - 1); }
constexpr int kTotalsTop = 6720;

}  // namespace

// Every control is placed here and in layoutGrid and nothing moves later, so the table panel, the
// list and its face share the window and only their visibility changes.
qvz10::qvz10(Session& s) : Form("qvz10"), s_(s) {
  setCaption(QStringLiteral("工资管理"));
  move(0, 0, kFormWidth, Y(8535) + 4);
  setBackColor(style::Face);

  Fm6.move(0, 0, kFormWidth, Y(8535));
  Fm6.setBackColor(style::Face);
  Fm6.setCaption(QStringLiteral(" "));
  // The banner: the table's title, then its unit heading, date and unit.
  style::PlaceWindowBanner(Fm6Band, Fm6Rule, Lc31, kFormWidth);
  const ui::Font kBannerFont{QStringLiteral("宋体"), 10.5};
  style::PlaceBannerLine(lc34, T(120), T(3015), kBannerFont, style::BannerText);
  style::PlaceBannerLine(Lc32, T(7440), T(495), kBannerFont, style::BannerText);
  style::PlaceBannerLine(Label15, T(8040), T(255), kBannerFont, style::BannerSubtext,
                         QStringLiteral("年"));
  style::PlaceBannerLine(lc33, T(8280), T(315), kBannerFont, style::BannerText);
  style::PlaceBannerLine(Label17, T(8640), T(300), kBannerFont, style::BannerSubtext,
                         QStringLiteral("月"));
  for (ui::Label* l : {&Lc32, &lc33}) l->setAlignment(ui::Alignment::Center);
  // The day is the only editable field in the banner; saveDay writes it back to the month's
  // record.
  wb1.move(T(8880), style::BannerLineTop, T(375), style::BannerLineHeight);
  wb1.setFont(kHeadFont);
  style::MakeNumberBox(wb1);
  style::PlaceBannerLine(Label1, T(9280), T(255), kBannerFont, style::BannerSubtext,
                         QStringLiteral("日 "));
  style::PlaceBannerLine(Label5, T(9960), T(975), kBannerFont, style::BannerSubtext,
                         QStringLiteral("单位：元"));
  layoutGrid();
  Text(Label2, T(120), Y(7600), T(1095), T(255), QStringLiteral("单位负责人:"));
  // Form_Activate fills the three signatory boxes from payroll-month records 2, 3 and 4, and
  // saveName writes each back to the same record.
  wb2.move(T(1200), Y(7560), T(735), T(270));
  Text(Label3, T(2640), Y(7600), T(495), T(255), QStringLiteral("审核:"));
  wb3.move(T(3120), Y(7560), T(735), T(270));
  Text(Label4, T(4560), Y(7600), T(495), T(255), QStringLiteral("制表:"));
  wb4.move(T(5040), Y(7560), T(735), T(270));
  for (ui::TextBox* b : {&wb2, &wb3, &wb4}) b->setFont(kHeadFont);
  // showTable hides dy1 (print slips) whenever the current table has no slips.
  for (auto [b, x, text] : {std::tuple{&dy1, 7080, "打印工资条"}, std::tuple{&dy2, 8520, "打印工资表"},
                            std::tuple{&an2, 9960, "退  出"}}) {
    b->move(T(x), Y(7800), T(1335), T(375));
    b->setCaption(QString::fromUtf8(text));
    b->setFont(kHeadFont);
  }

  // The +16 lines the list frame's top up with the hint beside it, which uses the same Y(720) +
  // 16.
  fm7.move(T(7080), Y(720) + 16, T(4215), T(6855));
  fm7.setBackColor(style::Panel);
  fm7.setCaption(QStringLiteral(" "));
  Text(Label6, T(120), T(360), T(2175), T(255), QStringLiteral("点击列表项输出工资表："),
       {QStringLiteral("宋体"), 9, true});
  Li7.move(0, T(600), T(4095), T(5100));
  Li7.setFont({style::MonoFont.name, 12, true});
  for (auto [b, y, text] : {std::tuple{&dy3, 5680, "打印上列单位工资表"},
                            std::tuple{&dy4, 6040, "打印上列单位人员工资条"},
                            std::tuple{&an7, 6400, "退  出"}}) {
    b->move(0, T(y), T(4095), T(375));
    b->setCaption(QString::fromUtf8(text));
    b->setFont(kHeadFont);
  }
  an7.setFont({QStringLiteral("宋体"), 10.5, true});
  // The unit list's page: the banner over the whole window, the hint under
  // it beside the list.
  fmListFace.move(0, 0, kFormWidth, Y(8535));
  fmListFace.setBackColor(style::Face);
  style::PlaceWindowBanner(fmListBand, fmListRule, lbListTitle, kFormWidth);
  style::PlaceBannerLine(lbListMonth, style::BannerLineLeft, T(6360), style::TextFont, style::BannerText);
  Text(lbListHint, T(360), Y(720) + 16, T(6360) - 32, 80,
       QStringLiteral("点击右侧列表中的单位，显示该单位的工资表；"
                      "列表下方的按钮打印上列全部单位的工资表或人员工资条。"),
       style::HintFont);
  lbListHint.setWordWrap(true);
  lbListHint.setForeColor(style::Text);
  // All three panels start hidden; Form_Activate shows either the table panel or the list with its
  // face.
  Fm6.setVisible(false);
  fm7.setVisible(false);
  fmListFace.setVisible(false);

  on(an2.Click, &qvz10::an2_Click);
  on(an7.Click, &qvz10::an7_Click);
  on(Li7.Click, &qvz10::Li7_Click);
  on(gd.Change, &qvz10::gd_Change);
  on(wb1.KeyDown, &qvz10::wb1_KeyDown);
  on(wb1.LostFocus, &qvz10::wb1_LostFocus);
  on(wb2.KeyDown, &qvz10::wb2_KeyDown);
  on(wb2.LostFocus, &qvz10::wb2_LostFocus);
  on(wb3.KeyDown, &qvz10::wb3_KeyDown);
  on(wb3.LostFocus, &qvz10::wb3_LostFocus);
  on(wb4.KeyDown, &qvz10::wb4_KeyDown);
  on(wb4.LostFocus, &qvz10::wb4_LostFocus);
  on(dy1.Click, &qvz10::dy1_Click);
  on(dy2.Click, &qvz10::dy2_Click);
  on(dy3.Click, &qvz10::dy3_Click);
  on(dy4.Click, &qvz10::dy4_Click);
}

// The order of the addColumn calls below, with the bounds in cellText, fixes the column numbers: 1
// name, 2–16 wage items, 17 gross, 18–26 deductions, 27 net.
void qvz10::layoutGrid() {
  // Heading block.
  Put(Label14, NameCell(kHeadTop), kHeadFont, Box::NameHead);
  // The name column's caption stays empty until showTable sets it from the table.
  HeadText(lc16, T(240), Y(1200), T(900), T(255), QString(), ui::Alignment::Left);
  Put(Label19, GrossCell(kHeadTop), kHeadFont, Box::AmountHead);
  HeadText(Label16, T(6240), Y(1200), T(780), T(255), QStringLiteral("应付工资"), ui::Alignment::Right);
  Put(Label20, NetCell(kHeadTop), kHeadFont, Box::AmountHead);
  HeadText(Lc29, T(10200), Y(1200), T(780), T(255), QStringLiteral("实发工资"), ui::Alignment::Right);
  auto label = [this](const QString& name, const Place& p, const ui::Font& font, Box box) {
    auto l = std::make_unique<ui::Label>(&Fm6, name);
    Put(*l, p, font, box);
    return l;
  };
  auto column = [this](const QString& name) {
    return std::make_unique<ui::ControlArray<ui::Label>>(&Fm6, name, 1, kScreenRows);
  };
  // Runtime names for the item heads, indexed j − 1 and i − 1, so kWageItems and kDeductionItems
  // must not exceed these 15 and 9 entries.
  static const char* const kWageHeads[] = {"lc1", "Lc2", "Lc3", "Lc4", "Lc5", "Lc6", "Lc7", "Lc8",
                                           "Lc9", "Lc10", "Lc11", "Lc12", "Lc13", "Lc14", "lc15"};
  static const char* const kDeductionHeads[] = {"Lc21", "Lc22", "Lc23", "Lc24", "Lc25",
                                                "Lc26", "Lc27", "Lc28", "lc36"};
  for (int j = 1; j <= kWageItems; ++j) {
    wageHeadings_.push_back(
        label(QString::fromLatin1(kWageHeads[j - 1]), WageCell(kHeadTop, j), kHeadFont, Box::AmountHead));
    wageCells_.push_back(column(QStringLiteral("ba%1").arg(j)));
  }
  for (int i = 1; i <= kDeductionItems; ++i) {
    deductionHeadings_.push_back(
        label(QString::fromLatin1(kDeductionHeads[i - 1]), DeductionCell(kHeadTop, i), kHeadFont,
              Box::AmountHead));
    deductionCells_.push_back(column(QStringLiteral("ca%1").arg(i)));
  }
  // Display rows.
  for (int d = 1; d <= kScreenRows; ++d) {
    const int top = RowTop(d);
    Put(ba(d), NameCell(top), kCellFont, Box::Name);
    for (int j = 1; j <= kWageItems; ++j) Put(wageCells(j)(d), WageCell(top, j), kCellFont, Box::Amount);
    Put(ca(d), GrossCell(top), kCellFont, Box::Amount);
    for (int i = 1; i <= kDeductionItems; ++i)
      Put(deductionCells(i)(d), DeductionCell(top, i), kCellFont, Box::Amount);
    Put(da(d), NetCell(top), kCellFont, Box::Amount);
  }
  // Totals row.
  Put(Label28, NameCell(kTotalsTop), kHeadFont, Box::Name);
  Label28.setCaption(QStringLiteral("  合 计"));
  // Totals are appended in the order totalCell(k) reads them: wage items 1–15, gross as 16,
  // deductions 17–25, net as 26. Items 15 and 9 take Lc71 and Lc72; the others run lc41–lc54 and
  // lc61–lc68.
  auto total = [&](const QString& name, const Place& p) {
    totalCells_.push_back(label(name, p, kTotalFont, Box::Amount));
  };
  for (int j = 1; j <= kWageItems; ++j)
    total(j < 15 ? QStringLiteral("lc%1").arg(40 + j) : QStringLiteral("Lc71"), WageCell(kTotalsTop, j));
  total(QStringLiteral("lc55"), GrossCell(kTotalsTop));
  for (int i = 1; i <= kDeductionItems; ++i)
    total(i < 9 ? QStringLiteral("lc%1").arg(60 + i) : QStringLiteral("Lc72"), DeductionCell(kTotalsTop, i));
  total(QStringLiteral("lc69"), NetCell(kTotalsTop));

  gd.move(T(11280), Y(1440), T(255), T(5535));
  // The heads, the rows with their scroll bar and the totals in one frame.
  const Place first = NameCell(kHeadTop), last = NetCell(kTotalsTop);
  // The outline runs from the name head's top-left to the totals' net bottom and the scroll bar's
  // right edge, 3 pixels out on every side; width and height are the far edges minus that shifted
  // origin.
  style::PlaceGridOutline(gridOutline, first.x - 3, first.y - 3, gd.left() + gd.width() + 3 - (first.x - 3),
                          last.y + last.h + 3 - (first.y - 3));
  grid_ = std::make_unique<ui::GridWindow>(gd, kScreenRows, ui::GridWindow::OpenRow::Yes);
  gd.setLargeChange(12);  // a click in the track moves twelve rows
  grid_->addColumn(ba);
  for (int j = 1; j <= kWageItems; ++j) grid_->addColumn(wageCells(j));
  grid_->addColumn(ca);
  for (int i = 1; i <= kDeductionItems; ++i) grid_->addColumn(deductionCells(i));
  grid_->addColumn(da);
  grid_->setReadOnly(true);
  // The labels hold no model data; every visible cell's text comes from cellText on demand.
  grid_->setCellText([this](int row, int column) { return cellText(row, column); });
}

// Columns 2–16 read itemPay[column − 1] and 18–26 read deduction[column − 17], so both arrays are
// read from index 1. The row index goes straight into table.rows; its range comes from the row
// count that showTable sets to rows.size().
QString qvz10::cellText(int row, int column) const {
  const PayTableRow& r = table.rows[static_cast<size_t>(row)];
  if (column == 1) return r.name;
  if (column <= 16) return AmountCell(r.itemPay[column - 1], 10);
  if (column == 17) return AmountCell(r.grossPay, 11);
  if (column <= 26) return AmountCell(r.deduction[column - 17], 10);
  return AmountCell(r.netPay, 11);
}

// Refreshes the banner, day and signatories on every activation. Only for the three pay-table menu
// codes does it then rebuild the model and show a panel; other codes leave the panels untouched.
void qvz10::Form_Activate() {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;
  Lc32.setCaption(QString::number(st.payYear));
  lc33.setCaption(QString::number(st.payMonth));
  // An out-of-range month index keeps the day already held, which is 0 before any month was read.
  if (st.payMonthIndex >= 1 && st.payMonthIndex <= kMaxRecordNumber)
    tableDay = files.read<PayrollMonthRecord>(FilePayrollMonths, st.payMonthIndex).tableDay;
  wb1.setText(QString::number(tableDay));
  // The day stands selected: a day typed replaces it, and the caret stands
  // after it rather than over it.
  wb1.setSelLength(static_cast<int>(wb1.text().size()));
  wb2.setText(files.read<PayrollMonthRecord>(FilePayrollMonths, 2).textValue);
  wb3.setText(files.read<PayrollMonthRecord>(FilePayrollMonths, 3).textValue);
  wb4.setText(files.read<PayrollMonthRecord>(FilePayrollMonths, 4).textValue);
  const int code = st.menuCode;
  if (code != MenuPayrollTable1 && code != MenuPayrollTable2 && code != MenuPayrollTable3) return;

  // When CounterProblem reports anything, no entry records are read, so the table or unit list
  // comes out empty.
  const int n = CounterProblem(st).isEmpty() ? EntryCount(files, st) : 0;
  const auto records = ReadRecords(files, n);
  entryRows = EntryRows(records);
  attendance = Attendances(records);
  // Records 1–24 carry the item labels: 1–15 head the wage columns and 16–24 the deductions (15 +
  // i). itemNames[0] is unused.
  const auto items = ReadRecords(files, 24);
  for (int r = 1; r <= 24; ++r) itemNames[r] = items[r - 1].itemLabel.trimmed();
  for (int j = 1; j <= kWageItems; ++j) wageHeading(j).setCaption(itemNames[j]);
  for (int i = 1; i <= kDeductionItems; ++i) deductionHeading(i).setCaption(itemNames[15 + i]);

  // Level 1 goes straight to its table; levels 2 and 3 list their units and wait for a click in
  // Li7.
  if (code == MenuPayrollTable1) {
    table = Level1Table(entryRows, attendance);
    showTable();
    return;
  }
  units = UnitList(entryRows, code == MenuPayrollTable2 ? 2 : 3);
  Li7.setVisible(false);
  Li7.clear();
  Li7.setVisible(true);
  for (const auto& u : units) Li7.addItem(u.item);
  lbListTitle.setCaption(code == MenuPayrollTable2 ? QStringLiteral("工资表 · 二级表（部门）")
                                                   : QStringLiteral("工资表 · 三级表（班组）"));
  lbListMonth.setCaption(QStringLiteral("%1年%2月  %3").arg(st.payYear).arg(st.payMonth).arg(st.companyName.trimmed()));
  showList(true);
}

void qvz10::showList(bool shown) {
  fm7.setVisible(shown);
  fmListFace.setVisible(shown);
}

// The grid is cleared before its row count is set, so a shorter table keeps no text from the
// previous one. The gross (16) and net (26) totals pass 13 to AmountCell, and the others pass 12.
void qvz10::showTable() {
  Lc31.setCaption(CompanyTitleText(s_.st.companyName, table.title));
  lc34.setCaption(table.heading);
  lc16.setCaption(table.nameColumnTitle);
  dy1.setVisible(table.slips);
  clearGrid();
  showList(false);
  Fm6.setVisible(true);
  grid_->setRowCount(static_cast<int>(table.rows.size()));
  grid_->scrollToTop();
  grid_->show();
  const auto totals = Amounts(table.totals);
  for (int k = 1; k <= 26; ++k)
    totalCell(k).setCaption(AmountCell(totals[k - 1], k == 16 || k == 26 ? 13 : 12));
}

// Empties the grid cells and all 26 totals; the heads, item names and banner keep their captions.
void qvz10::clearGrid() {
  grid_->clearCells();
  for (int k = 1; k <= 26; ++k) totalCell(k).setCaption(QString());
}

// Any scroll-bar change redraws the grid's visible rows.
void qvz10::gd_Change() { grid_->show(); }

// A click with no selection, or one beyond the unit list, is ignored. Otherwise the unit's table
// is built at the menu's level from the entries and attendance loaded at activation.
void qvz10::Li7_Click() {
  const int k = Li7.listIndex();
  if (k < 0 || k >= static_cast<int>(units.size())) return;
  table = UnitTable(entryRows, attendance, s_.st.menuCode == MenuPayrollTable2 ? 2 : 3, units[k]);
  showTable();
}

// For levels 2 and 3 it returns to the unit list, whose units stay loaded for another click. For
// level 1 it leaves the window.
void qvz10::an2_Click() {
  Fm6.setVisible(false);
  clearGrid();
  table.rows.clear();
  if (s_.st.menuCode == MenuPayrollTable2 || s_.st.menuCode == MenuPayrollTable3) {
    showList(true);
    return;
  }
  returnToMainForm();
}

// The list and units are emptied so that the next activation refills them from the files.
void qvz10::an7_Click() {
  Li7.setVisible(false);
  Li7.clear();
  Li7.setVisible(true);
  units.clear();
  returnToMainForm();
}

// The callback passed to ui::ReturnToMainForm hides both panels and drops the entries, attendance
// and table.
void qvz10::returnToMainForm() {
  ui::ReturnToMainForm(*this, nullptr, [this] {
    Fm6.setVisible(false);
    showList(false);
    entryRows.clear();
    attendance.clear();
    table = PayTable{};
  });
}

// Closing is always cancelled and taken as the exit of whatever is shown. With a unit's table up,
// levels 2 and 3 go back to the list rather than leaving.
void qvz10::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  if (Fm6.visible()) an2_Click();
  else if (fm7.visible()) an7_Click();
  else returnToMainForm();
}

// ---- the day and the signatories --------------------------------------------

void qvz10::saveDay() {
  // Writes only when the text parses, the month index names a record, and the day differs from the
  // stored one. A Return followed by leaving the box therefore writes once.
  SharedState& st = s_.st;
  // A day beyond the 16-bit field keeps the stored day.
  const auto day = common::TryInteger16(common::LeadingNumber(wb1.text()));
  if (!day || st.payMonthIndex < 1 || st.payMonthIndex > kMaxRecordNumber) return;
  tableDay = *day;
  auto m = s_.files.read<PayrollMonthRecord>(FilePayrollMonths, st.payMonthIndex);
  if (m.tableDay == *day) return;  // only looked at: nothing is written
  m.tableDay = *day;
  s_.files.write(FilePayrollMonths, st.payMonthIndex, m);
}

// Trimmed text is compared with the trimmed stored value, so a change in spaces alone writes
// nothing. Both Return and focus loss call this.
void qvz10::saveName(ui::TextBox& box, int record) {
  auto m = s_.files.read<PayrollMonthRecord>(FilePayrollMonths, record);
  const QString name = box.text().trimmed();
  if (m.textValue.trimmed() == name) return;
  m.textValue = store::TextToWrite(name);
  s_.files.write(FilePayrollMonths, record, m);
}

void qvz10::wb1_KeyDown(int& keyCode, int) {
  if (keyCode == ui::Key::Return) saveDay();
}
void qvz10::wb1_LostFocus() { saveDay(); }
void qvz10::wb2_KeyDown(int& keyCode, int) {
  if (keyCode == ui::Key::Return) saveName(wb2, 2);
}
void qvz10::wb2_LostFocus() { saveName(wb2, 2); }
void qvz10::wb3_KeyDown(int& keyCode, int) {
  if (keyCode == ui::Key::Return) saveName(wb3, 3);
}
void qvz10::wb3_LostFocus() { saveName(wb3, 3); }
void qvz10::wb4_KeyDown(int& keyCode, int) {
  if (keyCode == ui::Key::Return) saveName(wb4, 4);
}
void qvz10::wb4_LostFocus() { saveName(wb4, 4); }

}  // namespace vz::payroll
