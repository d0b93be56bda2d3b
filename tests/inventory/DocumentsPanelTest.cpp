// The documents panel: header boxes and their refusals, the line entry of
// each kind by keyboard, the planned-price offer, scrolling past five lines,
// opening, correcting and deleting a stored document, leaving with the
// compaction, and the limits.

#include "WindowFixture.h"

#include "inventory/DocumentRules.h"

#include <functional>

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;
namespace user = vz::ui::user;

namespace {

class DocumentsPanel : public InventoryWindow {
 protected:
  void SetUp() override {
    InventoryWindow::SetUp();
    book().addItem({"1001", QStringLiteral("螺纹钢"), QStringLiteral("Φ25"), QStringLiteral("吨"), 4000});
    book().addItem({"1002", QStringLiteral("水泥"), QStringLiteral("P.O42.5"), QStringLiteral("吨"), 0});
    book().addItem({"2001", QStringLiteral("柴油"), QString(), QStringLiteral("公斤"), 7.5});
    GroupFile chb(s.files, s.st);
    GroupEntry issue, sales;
    issue.number = 3;
    issue.name = QStringLiteral("第一项目部");
    sales.number = 5;
    sales.name = QStringLiteral("门市部");
    chb.save(GroupKind::IssueDepartments, {issue});
    chb.save(GroupKind::SalesDepartments, {sales});
  }
  void openPanel() { open(MenuInventoryDocuments); }
  QString status() { return w.wa16.caption(); }

  // Kind, day, number and handler with Enter, as a store keeper types them.
  void header(int kind, const QString& day, const QString& number,
              const QString& handler = QStringLiteral("张三")) {
    user::click(w.wh1);
    user::select(w.Li2, kind - 1);
    typeInto(w.wh3, day);
    typeInto(w.wh4, number);
    typeInto(w.wh5, handler);
  }
  // The due cell's text typed and Enter pressed, for each value given.
  void line(const QString& code, const QStringList& values) {
    ui::TextBox* cell = dynamic_cast<ui::TextBox*>(w.activeControl());
    ASSERT_NE(cell, nullptr);
    typeInto(*cell, code);
    for (const QString& v : values) {
      cell = dynamic_cast<ui::TextBox*>(w.activeControl());
      ASSERT_NE(cell, nullptr);
      typeInto(*cell, v);
    }
  }
  InventoryDocumentLine stored(int r) { return s.files.read<InventoryDocumentLine>(FileInventoryDocuments, r); }
  int pending() { return s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue; }
};

TEST_F(DocumentsPanel, APurchaseIsStoredWithItsHeaderOnEveryLine) {
  openPanel();
  EXPECT_TRUE(w.wh1.hasFocus());
  EXPECT_EQ(w.wh9.caption(), QStringLiteral("2010"));
  EXPECT_EQ(w.wh10.text(), QStringLiteral("3"));
  header(1, "5", "12");
  EXPECT_EQ(w.wa36.caption(), QStringLiteral(" 采购收货单"));
  EXPECT_EQ(w.wa14.caption(), QStringLiteral("其他采购费用"));
  EXPECT_EQ(w.wa30.caption(), QStringLiteral("注：计入成本的税金，由“其他采购费用”项输入。"));
  EXPECT_TRUE(w.wa21.hasFocus());
  line("1001", {"5", "-4100", "50.004", "3485"});
  EXPECT_TRUE(w.wa22.hasFocus());
  EXPECT_EQ(w.wa7(1).text(), QStringLiteral("4100"));  // the sign dropped
  EXPECT_EQ(w.wa8(1).caption(), QStringLiteral("     24,035.00"));
  line("1002", {"3", "0.3333", "", ""});
  EXPECT_EQ(w.wa8(2).caption(), QStringLiteral("          1.00"));
  EXPECT_EQ(w.wa10.caption(), QStringLiteral("     24,036.00"));
  EXPECT_EQ(w.wa29.caption(), QStringLiteral("   3,485.00"));
  EXPECT_EQ(w.wa17.caption(), QStringLiteral("        50.00"));
  user::click(w.ah1);

  EXPECT_EQ(st.invDocLineNextRec, 3);
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1).documentNextRecord, 3);
  EXPECT_EQ(pending(), -1);
  const auto l1 = stored(1), l2 = stored(2);
  EXPECT_EQ(l1.documentKind, 1);
  EXPECT_EQ(l1.documentMonth, 3);
  EXPECT_EQ(l1.documentDay, 5);
  EXPECT_EQ(l1.documentNumber, QStringLiteral("    12"));
  EXPECT_EQ(l1.handler.trimmed(), QStringLiteral("张三"));
  EXPECT_EQ(l1.remark, QStringLiteral("                "));
  EXPECT_EQ(l1.itemCode, QStringLiteral("    1001"));
  EXPECT_EQ(l1.quantity, 5);
  EXPECT_EQ(l1.unitPrice, 4100);
  EXPECT_EQ(l1.extraAmount, 50);
  EXPECT_EQ(l1.vatOrDifference, 3485);
  EXPECT_EQ(l1.lineRecordNumber, 1);
  EXPECT_EQ(l2.lineRecordNumber, 2);
  EXPECT_EQ(l2.documentNumber, QStringLiteral("    12"));
  EXPECT_EQ(l2.unitPrice, 0.3333);
  // Kind, date and handler stay for the next document; the list has it.
  EXPECT_EQ(w.wh1.text(), QStringLiteral("采购收货单"));
  EXPECT_EQ(w.wh3.text(), QStringLiteral("5"));
  EXPECT_TRUE(w.wh4.text().isEmpty());
  EXPECT_EQ(w.Li7.items(), QStringList({"12"}));
  EXPECT_TRUE(w.wh1.hasFocus());
}

TEST_F(DocumentsPanel, AValueCellRefusesANumberItsFieldCannotHold) {
  openPanel();
  header(1, "5", "12");
  line("1001", {});
  struct Cell {
    ui::TextBox& cell;
    const char* refusal;
    const char* taken;
  };
  const Cell cells[] = {{w.wa6(1), "数量超出允许范围", "&H5"},
                        {w.wa7(1), "单价超出允许范围", "4100"},
                        {w.wa9(1), "金额超出允许范围", "50"},
                        {w.wa2(1), "税额超出允许范围", "&O15"}};
  for (const Cell& c : cells) {
    ASSERT_TRUE(c.cell.hasFocus()) << c.refusal;
    const QString total = w.wa8(1).caption();
    for (const char* typed : {"1e400", "nan", "inf", "-99999999999999999999", "99999999999999999999", "1e15"}) {
      SCOPED_TRACE(std::string(c.refusal) + " " + typed);
      typeInto(c.cell, QString::fromUtf8(typed));  // and Enter
      EXPECT_TRUE(c.cell.hasFocus());
      EXPECT_EQ(status(), QString::fromUtf8(c.refusal));
      user::click(w.ah1);  // nor does the save button take it
      EXPECT_TRUE(c.cell.hasFocus());
      EXPECT_EQ(w.wa8(1).caption(), total);  // the line keeps what it held
      EXPECT_EQ(s.st.invDocLineNextRec, 1);
    }
    typeInto(c.cell, QString::fromUtf8(c.taken));
  }
  user::click(w.ah1);
  ASSERT_EQ(s.st.invDocLineNextRec, 2);
  const auto l = stored(1);
  EXPECT_EQ(l.quantity, 5);
  EXPECT_EQ(l.unitPrice, 4100);
  EXPECT_EQ(l.extraAmount, 50);
  EXPECT_EQ(l.vatOrDifference, 13);
}

TEST_F(DocumentsPanel, HeaderRefusals) {
  openPanel();
  // Month: the stock month or the one before; day 1 .. 31.
  struct Case { const char* typed; const char* shown; };
  for (Case c : {Case{"2", "2"}, Case{"3", "3"}, Case{"1", "3"}, Case{"4", "3"}, Case{"2.5", "2"},
                 Case{"3.5", "3"}, Case{"99999", "3"}}) {
    user::click(w.wh10);
    typeInto(w.wh10, c.typed);
    EXPECT_EQ(w.wh10.text(), QString::fromLatin1(c.shown)) << c.typed;
  }
  for (const char* bad : {"0", "32", "ab"}) {
    user::click(w.wh3);
    typeInto(w.wh3, bad);
    EXPECT_TRUE(w.wh3.text().isEmpty()) << bad;
  }
  // A number before a kind and a day.
  user::click(w.wh4);
  typeInto(w.wh4, "7");
  EXPECT_EQ(status(), QStringLiteral("未确定单据类别"));
  EXPECT_TRUE(w.wh1.hasFocus());
  user::click(w.wh1);
  user::select(w.Li2, 0);
  user::click(w.wh4);
  typeInto(w.wh4, "7");
  EXPECT_EQ(status(), QStringLiteral("未输入日期"));
  EXPECT_TRUE(w.wh3.hasFocus());
  // Saving without a day, a kind, a number.
  user::click(w.ah1);
  EXPECT_EQ(status(), QStringLiteral("未输入日期！"));
  typeInto(w.wh3, "9");
  user::clear(w.wh4);
  user::click(w.ah1);
  EXPECT_EQ(status(), QStringLiteral("未输入单据号."));
  EXPECT_TRUE(w.wh4.hasFocus());
  user::click(w.ah2);
  user::click(w.ah1);
  EXPECT_EQ(status(), QStringLiteral("未确定单据类别."));
  EXPECT_EQ(st.invDocLineNextRec, 1);

  // A number already in the month's list.
  AppendLine(s, 1, "1001", 1, 1, QStringLiteral("     7"));
  user::click(w.ah4);
  openPanel();
  user::click(w.wh1);
  user::select(w.Li2, 0);
  typeInto(w.wh3, "5");
  typeInto(w.wh4, "7");
  EXPECT_EQ(status(), QStringLiteral("已有此单据号"));
  EXPECT_TRUE(w.wh4.text().isEmpty());
  EXPECT_TRUE(w.wh4.hasFocus());
  // A code that is not in the catalogue.
  typeInto(w.wh4, "8");
  typeInto(w.wh5, "李四");
  typeInto(w.wa21, "1001 ");  // blanks around a code are no part of it
  EXPECT_TRUE(w.wa6(1).hasFocus());
  typeInto(w.wa6(1), "1");
  typeInto(w.wa7(1), "1");
  typeInto(w.wa9(1), "");
  typeInto(w.wa2(1), "");
  typeInto(w.wa22, "x1002");
  EXPECT_EQ(status(), QStringLiteral("目录中未找到此编码"));
  EXPECT_TRUE(w.wa22.text().isEmpty());
  EXPECT_TRUE(w.wa22.hasFocus());
  EXPECT_EQ(w.lineNextIndex(), 2);
}

TEST_F(DocumentsPanel, EachKindTakesItsCellsInItsOrder) {
  // kind, values typed after the code, what the line holds
  struct Case {
    int kind;
    QStringList typed;
    double quantity, price, extra, vat;
  };
  const Case cases[] = {
      {2, {"-5", "12", "1", "-3.456"}, 0, 12, 1, 3.46},     // negative quantity refused, VAT sign dropped
      {3, {"-2", "10"}, -2, 10, 0, 0},                       // a negative estimate reverses one
      {5, {"4", "-25", "0", "-3.456"}, 4, 25, 0, 3.46},
      {7, {"-1", "8"}, 0, 8, 0, 0},
      {8, {"6", "3", "-0.125"}, 6, 3, -0.12, 0},
      {9, {"-3", "9"}, -3, 9, 0, 0},
      {10, {"-7"}, 0, 0, 0, 0},
      {11, {"10", "", "39000"}, 10, 0, 39000, 0},
  };
  openPanel();
  int number = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    header(c.kind, "6", QString::number(number++));
    if (Kind(c.kind).dept != DeptList::None) user::select(c.kind >= 6 ? w.Li4 : w.Li3, 0);
    ASSERT_TRUE(w.wa21.hasFocus());
    line("1002", c.typed);
    EXPECT_TRUE(w.wa22.hasFocus()) << "the line is complete";
    const auto l = w.docLine(1);
    EXPECT_EQ(l.quantity, c.quantity);
    EXPECT_EQ(l.price, c.price);
    EXPECT_DOUBLE_EQ(l.extra, c.extra);
    EXPECT_DOUBLE_EQ(l.vat, c.vat);
    EXPECT_DOUBLE_EQ(l.total, LineTotal(c.quantity, c.price, c.extra, c.vat));
    user::click(w.ah1);
    ASSERT_EQ(w.lineNextIndex(), 0);
  }
  EXPECT_EQ(st.invDocLineNextRec, static_cast<int>(std::size(cases)) + 1);
  EXPECT_EQ(stored(3).departmentNumber, 5);  // the sales return took 门市部
  EXPECT_EQ(stored(4).departmentNumber, 3);  // the material return took 第一项目部
  EXPECT_EQ(stored(7).quantity, 0);
}

TEST_F(DocumentsPanel, SalesOfferThePlannedPrice) {
  openPanel();
  header(4, "8", "S1");
  EXPECT_EQ(w.wa12.caption(), QStringLiteral("销售单位"));
  EXPECT_TRUE(w.Li3.visible());
  user::select(w.Li3, 0);
  EXPECT_EQ(w.wh6.text(), QStringLiteral("门市部"));
  typeInto(w.wa21, "1001");
  typeInto(w.wa6(1), "2");
  EXPECT_TRUE(w.wa72.visible());
  EXPECT_EQ(w.wa72.text(), QStringLiteral("计划价： 4000"));
  user::click(w.wa72);
  EXPECT_EQ(w.wa7(1).text(), QStringLiteral("4000"));
  EXPECT_TRUE(w.wa7(1).hasFocus());
  typeInto(w.wa7(1), "4000");
  typeInto(w.wa9(1), "100");
  typeInto(w.wa2(1), "1360");
  EXPECT_EQ(w.wa8(1).caption(), QStringLiteral("      9,460.00"));
  user::click(w.ah1);
  EXPECT_EQ(stored(1).departmentNumber, 5);
  EXPECT_EQ(stored(1).unitPrice, 4000);
}

// The picker keeps its highlight from an earlier document: Enter hands over
// to the lines without a department, a click (after the arrows too) takes one.
TEST_F(DocumentsPanel, EnterInTheDepartmentPickerTakesNone) {
  struct Case { int kind; ui::ListBox* picker; int dept; QStringList values; };
  const Case cases[] = {{4, &w.Li3, 5, {"1", "10", "", ""}}, {6, &w.Li4, 3, {"1", "10"}}};
  openPanel();
  int number = 1, record = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto document = [&](const std::function<void()>& pick) {
      header(c.kind, "6", QString::number(number++));
      EXPECT_TRUE(c.picker->visible());
      pick();
      EXPECT_FALSE(c.picker->visible());
      EXPECT_TRUE(w.wa21.hasFocus());
      line("1002", c.values);
      user::click(w.ah1);
      return stored(record++).departmentNumber;
    };
    EXPECT_EQ(document([&] { user::select(*c.picker, 0); }), c.dept);
    EXPECT_EQ(document([&] {
                EXPECT_EQ(c.picker->listIndex(), 0);  // still on the earlier department
                user::pressKey(*c.picker, ui::Key::Return);
                EXPECT_TRUE(w.wh6.text().isEmpty());
              }),
              0);
    EXPECT_EQ(document([&] {
                user::pressKey(*c.picker, ui::Key::Up);
                user::pressKey(*c.picker, ui::Key::Down);
                EXPECT_TRUE(c.picker->visible());  // the arrows only move the highlight
                user::select(*c.picker, c.picker->listIndex());
              }),
              c.dept);
  }
}

TEST_F(DocumentsPanel, ALongDocumentScrollsAndALineAboveCanChange) {
  openPanel();
  header(6, "9", "L1");
  user::select(w.Li4, 0);
  for (int i = 1; i <= 6; ++i) line("1002", {QString::number(i), "2"});
  line("2001", {"7"});  // line 7: its price is due
  EXPECT_TRUE(w.wa7(5).hasFocus());
  EXPECT_EQ(w.wa1(5).caption(), QStringLiteral("7"));
  // Back to the top, change line 2's quantity: the focus returns to line 7.
  user::scroll(w.gd5, 5);
  EXPECT_EQ(w.wa1(1).caption(), QStringLiteral("1"));
  user::click(w.wa6(2));
  user::clear(w.wa6(2));
  user::type(w.wa6(2), "20");
  user::pressKey(w.wa6(2), ui::Key::Return);
  EXPECT_EQ(w.docLine(2).quantity, 20);
  EXPECT_DOUBLE_EQ(w.docLine(2).total, 40);
  EXPECT_TRUE(w.wa7(5).hasFocus());
  EXPECT_EQ(w.wa1(1).caption(), QStringLiteral("3"));
  // Enter in the row of the next new line does nothing.
  typeInto(w.wa7(5), "1.5");
  EXPECT_TRUE(w.wa21.hasFocus() || w.wa25.hasFocus());
  user::click(w.ah1);
  EXPECT_EQ(st.invDocLineNextRec, 8);
  EXPECT_EQ(stored(2).quantity, 20);
  EXPECT_EQ(stored(7).unitPrice, 1.5);
}

TEST_F(DocumentsPanel, ListOpensCorrectsShortensAndDeletes) {
  // Documents 9, 10 and 2; number 9 in two separate runs.
  AppendLine(s, 1, "1001", 1, 10, QStringLiteral("     9"));
  AppendLine(s, 1, "1002", 2, 20, QStringLiteral("    10"));
  AppendLine(s, 1, "1001", 3, 30, QStringLiteral("    10"));
  AppendLine(s, 1, "2001", 4, 40, QStringLiteral("    10"));
  AppendLine(s, 1, "1002", 5, 50, QStringLiteral("     2"));
  AppendLine(s, 1, "9999", 6, 60, QStringLiteral("     9"));  // a code no item bears
  openPanel();
  EXPECT_EQ(w.Li7.items(), QStringList({"2", "9", "9", "10"}));

  user::pressKey(w.Li7, ui::Key::Down);  // an arrow only moves the selection
  EXPECT_FALSE(w.docCorrecting());
  user::select(w.Li7, 3);
  EXPECT_TRUE(w.docCorrecting());
  EXPECT_EQ(w.lineNextIndex(), 4);
  EXPECT_EQ(w.wh4.text(), QStringLiteral("10"));
  EXPECT_EQ(w.wa3(2).caption().trimmed(), QStringLiteral("螺纹钢"));
  EXPECT_EQ(w.wa10.caption(), QStringLiteral("        290.00"));
  // Shorten: empty the code of line 2, change line 3's quantity.
  user::click(w.wa22);
  user::clear(w.wa22);
  user::pressKey(w.wa22, ui::Key::Return);
  EXPECT_TRUE(w.ah1.hasFocus());
  user::click(w.wa6(3));
  user::clear(w.wa6(3));
  user::type(w.wa6(3), "8");
  t.dialogs.yes();
  user::click(w.ah1);
  EXPECT_FALSE(w.docCorrecting());
  EXPECT_EQ(stored(2).itemCode.trimmed(), QStringLiteral("1002"));
  EXPECT_EQ(stored(3).itemCode.trimmed(), QStringLiteral("2001"));
  EXPECT_EQ(stored(3).quantity, 8);
  EXPECT_EQ(stored(3).lineRecordNumber, 3);  // the record keeps its link
  EXPECT_TRUE(stored(4).itemCode.trimmed().isEmpty());
  EXPECT_EQ(pending(), -1);

  // The run of the unknown code opens, shows the code and no name.
  user::select(w.Li7, 2);
  EXPECT_EQ(w.wa21.text(), QStringLiteral("9999"));
  EXPECT_TRUE(w.wa3(1).caption().isEmpty());
  t.dialogs.yes();
  user::click(w.ah3);
  EXPECT_EQ(w.Li7.items(), QStringList({"2", "9", "10"}));
  EXPECT_EQ(st.invDocLineNextRec, 7);  // blanked, not yet dropped
  user::click(w.ah4);
  EXPECT_TRUE(backAtMain());
  EXPECT_EQ(st.invDocLineNextRec, 5);
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1).documentNextRecord, 5);
  EXPECT_EQ(stored(4).documentNumber, QStringLiteral("     2"));
}

TEST_F(DocumentsPanel, APastMonthIsOnlyLookedAt) {
  AppendLine(s, 1, "1001", 1, 10, QStringLiteral("     4"));
  st.invViewingPast = -1;
  openPanel();
  user::select(w.Li7, 0);
  t.dialogs.yes();
  user::click(w.ah3);
  EXPECT_EQ(stored(1).itemCode.trimmed(), QStringLiteral("1001"));
  EXPECT_EQ(w.Li7.listCount(), 1);
}

TEST_F(DocumentsPanel, ARunLongerThanAnyDocumentOpensWhole) {
  for (int i = 1; i <= 400; ++i) AppendLine(s, 9, i % 2 ? "1001" : "1002", i, 1, QStringLiteral("   BIG"));
  openPanel();
  user::select(w.Li7, 0);
  EXPECT_EQ(w.lineNextIndex(), 401);
  EXPECT_EQ(w.gd5.max(), 400);
  user::scroll(w.gd5, 400);
  EXPECT_EQ(w.wa1(5).caption(), QStringLiteral("400"));
  EXPECT_EQ(w.wa6(5).text(), QStringLiteral("400"));
}

TEST_F(DocumentsPanel, AMonthHoldsAtMostTwentyThousandLines) {
  book().storeDocumentCounter(kMaxDocumentLines + 1);
  openPanel();
  header(9, "3", "F1");
  line("1001", {"1", "1"});
  user::click(w.ah1);
  EXPECT_FALSE(status().isEmpty());
  EXPECT_EQ(st.invDocLineNextRec, kMaxDocumentLines + 1);
}

}  // namespace
