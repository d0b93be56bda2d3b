// The printed pay table and the pay slips against the recording canvas.

#include "ReportsFixture.h"

#include "common/RecordingCanvas.h"
#include "payroll/reports/PayTablePrint.h"
#include "support/PaperCheck.h"

#include <QRegularExpression>

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;

namespace {

// A table of n persons with one-line rows (named items 1..5 only), or with
// amounts on the second (third) line.
PayTable Persons(int n, bool second = false, bool third = false) {
  PayTable t;
  t.title = QStringLiteral("工资表");
  t.nameColumnTitle = QStringLiteral("姓 名");
  for (int r = 1; r <= n; ++r) {
    PayTableRow row;
    row.code = QStringLiteral("%1").arg(r, 2, 10, QChar(u'0'));
    row.name = ShortNameText(QStringLiteral("员工%1").arg(r));
    row.itemPay[1] = 1000 + r;
    if (second) row.itemPay[6] = 1;
    if (third) row.deduction[7] = 1;
    row.netPay = 1000 + r;
    t.rows.push_back(row);
    t.totals.itemPay[1] += row.itemPay[1];
    t.totals.netPay += row.netPay;
  }
  return t;
}

PrintContext Context() {
  PrintContext c;
  c.companyName = QStringLiteral("华建三公司");
  c.year = 2010;
  c.month = 3;
  c.day = 15;
  const char* names[] = {"基本工资", "病假工资", "加班工资", "补贴", "奖金"};
  for (int k = 1; k <= 5; ++k) c.itemNames[k] = QString::fromUtf8(names[k - 1]);
  c.itemNames[16] = QStringLiteral("住房公积");
  c.signatories = {QStringLiteral("王经理"), QStringLiteral(""), QStringLiteral("李会计")};
  return c;
}

QStringList Printed(const PayTable& t, const PrintContext& c, bool slips = false) {
  common::RecordingCanvas canvas(QStringLiteral("工资表"));
  if (slips) PrintPaySlips(canvas, c, t);
  else PrintPayTable(canvas, c, t);
  canvas.newPage();
  canvas.endDocument();
  return canvas.jobs().empty() ? QStringList() : canvas.jobs().front().lines;
}

int Pages(const QStringList& lines) { return static_cast<int>(lines.filter(QRegularExpression("^page ")).size()); }

// The y of the text line that prints row number r (" r ") on the last page it
// appears on, and the page it is on.
std::pair<int, int> RowPlace(const QStringList& lines, int r) {
  int page = 0;
  std::pair<int, int> found{0, 0};
  const QString number = QStringLiteral("\" %1 \"").arg(r);
  for (const QString& l : lines) {
    if (l.startsWith(QLatin1String("page "))) page = l.mid(5).toInt();
    if (l.startsWith(QLatin1String("text 10550 ")) && l.endsWith(number))
      found = {page, l.section(u' ', 2, 2).toInt()};
  }
  return found;
}

TEST(PayTablePrint, FirstPageHeadAndFooter) {
  PayTable t = Persons(2);
  t.pickedName = QStringLiteral("钢筋班");
  t.parentUnitName = QStringLiteral("工程部");
  PrintContext c = Context();
  c.level = 3;
  const QStringList lines = Printed(t, c);
  const QString all = lines.join(u'\n');
  for (const char* expected : {
           "text 3900 280 s16 bold \"华建三公司工资表\"",
           "text 260 920 s9 \"工程部＿钢筋班：\"",
           "text 6200 920 s9 \" 2010 \"",
           "text 8860 920 s9 \"单位：元\"",
           "text 10120 920 s9 \"第    页\"",
           "line 200 1120 10900 1120 w2",
           "text 460 1200 s9 \"姓 名\"",
           "text 1230 1200 s9 \"基本工资\"",
           "text 10300 1200 s9 \"签收\"",
           "line 200 1400 10900 1400 w2",
           "text 260 1480 s9 \"员工1  \"",
           "text 1160 1480 s9 \"  1001.00\"",
           "text 9150 1480 s9 \"   1001.00\"",
           "text 450 2040 s9 \"合 计\"",
           "text 1120 2040 s9 \"   2003.00\"",
           "line 200 2240 10900 2240 w2",
           "text 220 2420 s9 \"单位负责人：\"",
           "text 5200 2420 s9 \" 审核：\"",
       })
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_EQ(Pages(lines), 1);
}

TEST(PayTablePrint, PageBreaksByRowHeight) {
  const PrintContext c = Context();
  const struct { int rows; bool second, third; int pages; int probeRow, probePage, probeY; } cases[] = {
      {48, false, false, 1, 48, 1, 52 * 280 + 80},
      {49, false, false, 1, 49, 1, 53 * 280 + 80},   // the last row follows on the same page
      {50, false, false, 2, 49, 2, 5 * 280 + 80},    // break after row 48
      {24, true, false, 1, 24, 1, 52 * 280 + 80},    // two-line rows: lines 6..53
      {25, true, false, 2, 25, 2, 6 * 280 + 80},     // the last row and totals would pass the foot
      {16, true, true, 2, 16, 2, 7 * 280 + 80},      // three-line rows: break before the last row
      {15, true, true, 1, 15, 1, 49 * 280 + 80},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.rows << " rows " << k.second << k.third);
    const QStringList lines = Printed(Persons(k.rows, k.second, k.third), c);
    EXPECT_EQ(Pages(lines), k.pages);
    EXPECT_EQ(RowPlace(lines, k.probeRow), std::make_pair(k.probePage, k.probeY));
    // Every text ends above the printable bottom.
    for (const QString& l : lines) {
      if (!l.startsWith(QLatin1String("text "))) continue;
      EXPECT_LE(l.section(u' ', 2, 2).toInt() + 180, common::kPrintableBottom) << l.toStdString();
    }
  }
  // A broken page closes with the short footer.
  const QStringList two = Printed(Persons(50), c);
  EXPECT_TRUE(two.join(u'\n').contains(QStringLiteral("text 8200 15020 s9 \" 制表：\"")));
}

TEST(PayTablePrint, AmountsOfUnnamedItemsTakeALineOfTheirOwn) {
  const PrintContext c = Context();  // items 6..15 and deductions 4..9 unnamed
  const QStringList lines = Printed(Persons(2, true), c);
  // Row 1 on line 6 (first body line after an empty second heading row),
  // its second line (item 6) on line 7, row 2 on line 8.
  EXPECT_EQ(RowPlace(lines, 1), std::make_pair(1, 6 * 280 + 80));
  EXPECT_EQ(RowPlace(lines, 2), std::make_pair(1, 8 * 280 + 80));
  EXPECT_TRUE(lines.contains(QStringLiteral("text 1160 2040 s9 \"     1.00\"")));
}

TEST(PayTablePrint, SlipsOfAUnit) {
  PayTable t = Persons(2);
  t.rows[0].attendance[1] = 21.5;
  t.rows[0].deduction[5] = 12.5;
  t.pickedName = QStringLiteral("后勤部");
  PrintContext c = Context();
  c.level = 2;
  const QStringList lines = Printed(t, c, true);
  const QString all = lines.join(u'\n');
  EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral("\"后勤部：\""))) << lines.at(2).toStdString();
  // The head rule and one rule per slip: 60 characters "─" from x 0.
  EXPECT_EQ(lines.filter(QStringLiteral("text 0 ")).filter(QString(60, QChar(0x2500))).size(), 3);
  EXPECT_TRUE(all.contains(QStringLiteral("text 0 360 s9 \"10年3月\"")));
  EXPECT_TRUE(all.contains(QStringLiteral("text 900 360 s9 \"基本工资\"")));    // column 11
  EXPECT_TRUE(all.contains(QStringLiteral("text 810 540 s9 \"   21.5\"")));     // column 10, form A
  EXPECT_TRUE(all.contains(QStringLiteral("text 9720 540 s9 \"   1001.00\""))); // net, column 109
  EXPECT_TRUE(all.contains(QStringLiteral("text 0 720 s9 \"员工1\"")));
  // Line 4 holds deduction 5 alone; the second slip has no line 4.
  EXPECT_TRUE(all.contains(QStringLiteral("text 7920 900 s9 \"    12.50\"")));
  EXPECT_TRUE(all.contains(QStringLiteral("text 0 1260 s9 \"10年3月\"")));
  EXPECT_EQ(Pages(lines), 1);
}

// A slip never parts across sheets: slips of every height (one to six
// optional lines) each start and end on one sheet, and the slips and the
// table of the same rows stay on the paper with names and amounts as wide
// as their forms.
TEST(PayTablePrint, SlipsStayWholeOnTheirSheet) {
  PrintContext c = Context();
  c.companyName = QStringLiteral("中国建筑第八工程局第三建设");
  for (int k = 1; k <= 24; ++k) c.itemNames[k] = QStringLiteral("项目名称%1").arg(k);
  PayTable t = Persons(60);
  for (size_t i = 0; i < t.rows.size(); ++i) {
    PayTableRow& r = t.rows[i];
    r.code = QStringLiteral("01020304");
    r.name = QStringLiteral("欧阳一二三四");
    for (int k = 1; k <= 15; ++k) {
      // Row i fills the attendance and pay of items up to 5 + 2i (mod 11).
      const bool filled = k <= 5 + static_cast<int>(i % 11);
      r.attendance[k] = filled ? 31.5 : 0;
      r.itemPay[k] = filled ? 999999.99 : 0;
    }
    for (int m = 1; m <= 9; ++m) r.deduction[m] = 99999.99;
    r.grossPay = r.netPay = 9999999.99;
  }
  t.totals.grossPay = t.totals.netPay = 99999999.99;
  EXPECT_TRUE(vz::test::OnThePaper(Printed(t, c)));  // the table of the same rows
  const QStringList lines = Printed(t, c, true);
  EXPECT_TRUE(vz::test::OnThePaper(lines));
  int page = 0, slipPage = 0, slips = 0;
  for (const QString& l : lines) {
    if (l.startsWith(QLatin1String("page "))) page = l.mid(5).toInt();
    if (l.endsWith(QStringLiteral("\"10年3月\""))) slipPage = page;
    if (l.contains(QString(60, QChar(0x2500))) && slipPage != 0) {
      EXPECT_EQ(page, slipPage) << "slip " << slips + 1;
      ++slips;
    }
  }
  EXPECT_EQ(slips, 60);
  EXPECT_GT(Pages(lines), 4);
}

TEST_F(PayTablesWindow, PrintAllUnitsInOneJob) {
  pick("cd742");
  qvz10& w = t();
  dialogs().yes();
  ui::user::click(w.dy3);
  ASSERT_EQ(run->printer.jobs().size(), 1u);
  EXPECT_EQ(run->printer.jobs()[0].pageCount, 2);  // a page per unit
  const QString tables = run->printer.jobs()[0].lines.join(u'\n');
  EXPECT_TRUE(tables.contains(QStringLiteral("工资汇总表")));
  EXPECT_TRUE(tables.contains(QStringLiteral("\"后勤部门管理处：\"")));
  // The slips skip the unit whose table is one of sub-units.
  dialogs().yes();
  ui::user::click(w.dy4);
  ASSERT_EQ(run->printer.jobs().size(), 2u);
  EXPECT_EQ(run->printer.jobs()[1].pageCount, 1);
  EXPECT_FALSE(run->printer.jobs()[1].lines.join(u'\n').contains(QStringLiteral("工程部：")));
  // No to the question prints nothing.
  dialogs().no();
  ui::user::click(w.dy3);
  EXPECT_EQ(run->printer.jobs().size(), 2u);
}

TEST_F(PayTablesWindow, PrintTheTableOnShow) {
  pick("cd743");
  ui::user::select(t().Li7, 0);
  ui::user::clear(t().wb4);
  ui::user::type(t().wb4, QStringLiteral("李制表员"));
  dialogs().yes();
  ui::user::click(t().dy2);
  ASSERT_EQ(run->printer.jobs().size(), 1u);
  const QString all = run->printer.jobs()[0].lines.join(u'\n');
  EXPECT_TRUE(all.contains(QStringLiteral("\"工程部＿钢筋班：\"")));
  EXPECT_TRUE(all.contains(QStringLiteral("\"李制表员\"")));  // the box's text, whole
  dialogs().yes();
  ui::user::click(t().dy1);
  ASSERT_EQ(run->printer.jobs().size(), 2u);
  EXPECT_TRUE(run->printer.jobs()[1].lines.join(u'\n').contains(QStringLiteral("\"欧阳修文正公\"")));
}

}  // namespace

namespace {

// A damaged month: codes of wrong lengths, names of blanks only, amounts
// wider than their fields. The tables and prints show what is there.
TEST(PayTablePrint, DamagedEntriesShowAndPrintWithoutHarm) {
  std::vector<store::PayrollRecord> recs(5);
  const char* codes[] = {"01", "0", "010", "01x1", "0101010"};
  for (int k = 0; k < 5; ++k) {
    recs[k].entryCode = QString::fromLatin1(codes[k]);
    recs[k].entryName = QStringLiteral("      ");
    recs[k].amounts[kNetPay] = 1234567890123.5;
  }
  const auto entries = EntryRows(recs);
  const PayTable level1 = Level1Table(entries, Attendances(recs));
  ASSERT_EQ(level1.rows.size(), 1u);
  EXPECT_EQ(level1.rows[0].name, QStringLiteral("            "));
  EXPECT_EQ(AmountCell(level1.rows[0].netPay, 11), QStringLiteral("1234567890123.50"));
  EXPECT_TRUE(UnitList(entries, 3).empty());
  const QStringList lines = Printed(level1, Context());
  EXPECT_TRUE(lines.contains(QStringLiteral("text 9150 1480 s9 \"1234567890123.50\"")));
}

}  // namespace
