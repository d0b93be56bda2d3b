// The catalogue panel fm1: adding, cutting and refusing codes, choosing,
// changing and deleting items under the used test, the list and its scroll
// bar, leaving with the compaction and the code-order links, and the printed
// catalogue.

#include "WindowFixture.h"

#include "common/RecordingCanvas.h"
#include "store/Gbk.h"
#include "support/PaperCheck.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;
namespace user = vz::ui::user;

namespace {

// Adds two helpers to the window fixture. leave presses an3, after which the main window is back.
// status reads la6, where the panel's refusals and notes appear.
class CataloguePanel : public InventoryWindow {
 protected:
  void leave() { user::click(w.an3); }
  QString status() { return w.la6.caption(); }
};

// An empty catalogue starts gd1 at 12 of 12. Codes are cut to 8 bytes, so "中文编码AB" keeps its four
// double-byte characters, and the list's specification column is cut to 12 bytes.
TEST_F(CataloguePanel, AddsItemsWithCutCodesAndRefusesRepeats) {
  open(MenuInventoryCatalogue);
  EXPECT_EQ(w.gd1.value(), 12);
  EXPECT_EQ(w.gd1.max(), 12);
  addItem(QStringLiteral("中文编码AB"), QStringLiteral("螺纹钢"), QStringLiteral("二十五毫米螺纹钢筋"),
          QStringLiteral("吨"), QStringLiteral("1234.5"));
  addItem(QStringLiteral("ABCDEFGHIJ"), QStringLiteral("水泥"), QStringLiteral("PO42.5R-BAGGED-X"),
          QStringLiteral("袋"), QStringLiteral("-3"));
  EXPECT_EQ(shownCodes(), QStringList({QStringLiteral("中文编码"), QStringLiteral("ABCDEFGH")}));
  // The price shows right-aligned with two decimals; the -3 of item 2 leaves its cell empty.
  EXPECT_EQ(w.mq5(1).caption(), QStringLiteral("  1234.50"));
  EXPECT_EQ(w.mq5(2).caption(), QString());
  EXPECT_EQ(w.mq3(1).caption().trimmed(), QStringLiteral("二十五毫米螺"));
  EXPECT_EQ(w.mq3(2).caption().trimmed(), QStringLiteral("PO42.5R-BAGG"));
  // Name and unit stay for the next item; code, spec and price are emptied.
  EXPECT_EQ(w.Tx2.text(), QStringLiteral("水泥"));
  EXPECT_TRUE(w.Tx1.text().isEmpty() && w.Tx3.text().isEmpty() && w.Tx5.text().isEmpty());
  EXPECT_TRUE(w.Tx1.hasFocus());

  // A repeated code is refused when Return is pressed: the box is emptied and keeps the focus for
  // a new code.
  user::type(w.Tx1, QStringLiteral("ABCDEFGH"));
  user::pressKey(w.Tx1, ui::Key::Return);
  EXPECT_EQ(status(), QStringLiteral("已有相同编码"));
  EXPECT_TRUE(w.Tx1.text().isEmpty());
  EXPECT_TRUE(w.Tx1.hasFocus());
  user::click(w.an1);  // an empty code saves nothing
  // invItemNextRec is the next record to write: two items are stored, so it is 3.
  EXPECT_EQ(st.invItemNextRec, 3);

  const auto stored = book().item(1);
  EXPECT_EQ(stored.itemCode, QStringLiteral("中文编码"));
  EXPECT_EQ(stored.plannedPrice, 1234.5);
  EXPECT_EQ(book().item(2).itemCode, QStringLiteral("ABCDEFGH"));
  // The month file carries the same next-record count, and month 2 keeps a zero control value.
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1).itemNextRecord, 3);
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue, 0);
}

// An item name pasted into the name box is stored as the box shows it,
// trimmed: its 18-byte field is never exceeded nor a double byte split at its
// end, and blanks around the name take none of it.
TEST_F(CataloguePanel, PastedItemNameIsStoredAsTheBoxShowsIt) {
  struct Case {
    QString pasted, kept;
  };
  // Tabs and line feeds are dropped, and characters GBK lacks are left out, with the note shown
  // when the emoji is among them. "A" plus nine double-byte characters makes 19 bytes, so the
  // ninth character goes rather than be split. The fourth case is 20 bytes with its blanks and
  // stays whole, since the 18 bytes are counted without them.
  const Case cases[] = {
      {QStringLiteral("螺纹\t钢\n筋"), QStringLiteral("螺纹钢筋")},
      {QStringLiteral("价€格😀字𠀀尾"), QStringLiteral("价€格字尾")},
      {QStringLiteral("A") + QStringLiteral("普通硅酸盐水泥袋装"), QStringLiteral("A") + QStringLiteral("普通硅酸盐水泥袋")},
      {QStringLiteral(" 普通硅酸盐水泥袋装 "), QStringLiteral(" 普通硅酸盐水泥袋装 ")},
  };
  open(MenuInventoryCatalogue);
  // Each case types its own code from n, so case n is saved as item n.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept.toStdString());
    user::click(w.Tx1);
    typeInto(w.Tx1, QString::number(++n));
    user::clear(w.Tx2);
    // The third argument puts the cursor after the inserted text, as a paste would.
    user::editText(w.Tx2, c.pasted, int(c.pasted.size()));  // Ctrl+V
    EXPECT_EQ(w.Tx2.text(), c.kept);
    EXPECT_EQ(status().contains(QStringLiteral("不能保存，已略去")), c.pasted.contains(QStringLiteral("😀")));
    user::click(w.an1);
    EXPECT_EQ(status(), QString()) << "the save takes the note away";
    const QString name = c.kept.trimmed();
    // The item holds the trimmed name in GBK, padded with blanks to 18 bytes; " 普通硅酸盐水泥袋装 " trims
    // to exactly 18 bytes and needs no padding.
    EXPECT_EQ(EncodeGbk(book().item(n).itemName), EncodeGbk(name) + QByteArray(18 - GbkByteCount(name), ' '));
  }
  // The unit box counts its 4 bytes the same way.
  user::clear(w.Tx4);
  // " 公斤 " keeps its blanks in the box; without them its 4 bytes fill the unit field.
  user::editText(w.Tx4, QStringLiteral(" 公斤 "), 4);
  EXPECT_EQ(w.Tx4.text(), QStringLiteral(" 公斤 "));
}

TEST_F(CataloguePanel, APlannedPriceOutOfRangeIsRefusedWhereItIsTyped) {
  open(MenuInventoryCatalogue);
  for (const char* typed : {"1e400", "nan", "-inf", "99999999999999999999", "1e15"}) {
    SCOPED_TRACE(typed);
    addItem(QStringLiteral("1001"), QStringLiteral("螺纹钢"), QStringLiteral("Φ25"), QStringLiteral("吨"),
            QString::fromUtf8(typed));
    // Each value is refused in the price box itself, with the focus left there; 1e15 is refused
    // just like the values that are not finite.
    EXPECT_EQ(status(), QStringLiteral("计划单价超出允许范围"));
    EXPECT_TRUE(w.Tx5.hasFocus());
    EXPECT_EQ(st.invItemNextRec, 1);  // the save button's click went no further
    user::clear(w.Tx5);
  }
  // After the refusals, "&H10" is read as hex, as ReadTypedAmount reads it, and 16 is saved.
  user::type(w.Tx5, QStringLiteral("&H10"));
  user::click(w.an1);
  ASSERT_EQ(st.invItemNextRec, 2);
  EXPECT_EQ(book().item(1).plannedPrice, 16);
}

TEST_F(CataloguePanel, RowsFollowTheScrollBarAndAClickChoosesTheRowShown) {
  // Thirty items with codes 101 to 130 take gd1's range from 12 to 30.
  for (int i = 1; i <= 30; ++i) book().addItem(Item(QString::number(100 + i), QStringLiteral("品%1").arg(i)));
  open(MenuInventoryCatalogue);
  EXPECT_EQ(w.gd1.max(), 30);
  // At 20 the first row shows item 9. Clicking it loads that item, not the first record, and moves
  // the focus to an2, the delete button.
  user::scroll(w.gd1, 20);
  EXPECT_EQ(w.mb(1).caption(), QStringLiteral("109"));
  user::click(w.mb(1));
  EXPECT_TRUE(w.catalogueEditing());
  EXPECT_EQ(w.Tx1.text(), QStringLiteral("109"));
  EXPECT_EQ(w.Tx2.text(), QStringLiteral("品9"));
  EXPECT_TRUE(w.an2.hasFocus());
  // The same code typed for the chosen item itself is accepted; another's is not.
  user::click(w.Tx1);
  // 110 belongs to item 10, so it is refused and the chosen item's own code comes back.
  typeInto(w.Tx1, QStringLiteral("110"));
  EXPECT_EQ(status(), QStringLiteral("已有相同编码"));
  EXPECT_EQ(w.Tx1.text(), QStringLiteral("109"));

  // Code cell press feedback.
  user::mouseDown(w.mb(3));
  // Pressing a code cell switches its back colour to QBColor(7), and releasing it switches it back
  // to QBColor(15).
  EXPECT_EQ(w.mb(3).backColor(), ui::QBColor(7));
  user::mouseUp(w.mb(3));
  EXPECT_EQ(w.mb(3).backColor(), ui::QBColor(15));
}

TEST_F(CataloguePanel, AnItemInUseKeepsItsCodeAndCannotBeDeleted) {
  book().addItem(Item("1001", QStringLiteral("钢筋")));
  book().addItem(Item("1002", QStringLiteral("水泥")));
  book().addItem(Item("1003", QStringLiteral("砂子")));
  auto figures = book().item(1);
  figures.closingQty = 4;
  book().putItem(1, figures);
  // Item 1 is in use through its closing quantity and item 2 through an unprocessed line; item 3
  // is in use through neither.
  AppendLine(s, 1, "1002", 5, 300);  // a line not yet processed
  open(MenuInventoryCatalogue);

  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    user::click(w.mb(row));
    user::click(w.Tx2);
    typeInto(w.Tx2, QStringLiteral("新名称"));
    user::click(w.Tx1);
    typeInto(w.Tx1, QStringLiteral("2000"));
    // yes() answers the confirmation that the following click asks.
    t.dialogs.yes();
    user::click(w.an1);
    // The refusal covers the whole save: the new name typed together with the code is not stored
    // either, and the item stays chosen.
    EXPECT_EQ(status(), QStringLiteral("已使用编码不可修改"));
    EXPECT_TRUE(w.catalogueEditing());
    EXPECT_EQ(book().item(row).itemName.trimmed(), row == 1 ? QStringLiteral("钢筋") : QStringLiteral("水泥"));

    t.dialogs.yes();
    user::click(w.an2);
    EXPECT_EQ(status(), QStringLiteral("已使用编码不可删除"));
    // A refused delete leaves editing, and the code stays as it was.
    EXPECT_FALSE(w.catalogueEditing());
    EXPECT_EQ(book().item(row).itemCode.trimmed(), row == 1 ? "1001" : "1002");
  }
  // The name alone may change.
  user::click(w.mb(1));
  user::click(w.Tx2);
  typeInto(w.Tx2, QStringLiteral("圆钢"));
  t.dialogs.yes();
  user::click(w.an1);
  EXPECT_EQ(book().item(1).itemName.trimmed(), QStringLiteral("圆钢"));
  // Changing only the name keeps the item's figures, here its closing quantity of 4.
  EXPECT_EQ(book().item(1).closingQty, 4);
  // An unused item changes its code.
  user::click(w.mb(3));
  user::click(w.Tx1);
  typeInto(w.Tx1, QStringLiteral("0900"));
  t.dialogs.yes();
  user::click(w.an1);
  // Stored codes are right-aligned in 8 characters.
  EXPECT_EQ(book().item(3).itemCode, QStringLiteral("    0900"));
}

TEST_F(CataloguePanel, DeletingThenLeavingCompactsAndWritesTheLinks) {
  for (const char* c : {"30", "1200", "12", "B7", "2"}) book().addItem(Item(c));
  // Five items fill records 1 to 5, so record 6 is the month's totals; its amount shows where
  // compaction moves it.
  auto totals = book().item(6);
  totals.openingAmount = 880;
  book().putItem(6, totals);
  open(MenuInventoryCatalogue);
  EXPECT_EQ(shownCodes(), QStringList({"30", "1200", "12", "B7", "2"}));  // links: record order

  user::click(w.mb(2));  // 1200
  // Answering no keeps the item. The question's default button is 2, and the code box is cleared
  // while the name and unit stay.
  t.dialogs.no();
  user::click(w.an2);
  EXPECT_EQ(t.dialogs.log().back().defaultButton, 2);
  EXPECT_EQ(w.Tx2.text(), QStringLiteral("钢筋"));  // name and unit stay
  EXPECT_TRUE(w.Tx1.text().isEmpty());
  EXPECT_EQ(st.invItemNextRec, 6);
  user::click(w.mb(2));
  t.dialogs.yes();
  user::click(w.an2);
  EXPECT_EQ(shownCodes(), QStringList({"30", "12", "B7", "2"}));
  // Deleting only blanks the record's code; the record count stays at 6 until the panel is left.
  EXPECT_TRUE(book().item(2).itemCode.trimmed().isEmpty());
  EXPECT_EQ(st.invItemNextRec, 6);

  leave();
  EXPECT_TRUE(backAtMain());
  EXPECT_FALSE(w.fm1.visible());
  // Leaving compacts the records: 30, 12, B7 and 2 move to records 1 to 4 and the totals to 5. The
  // links then read 2 (record 4), 12 (2), 30 (1), B7 (3).
  EXPECT_EQ(st.invItemNextRec, 5);
  EXPECT_EQ(LiveCodes(s), QStringList({"30", "12", "B7", "2"}));
  EXPECT_EQ(book().item(5).openingAmount, 880);  // the totals follow the items
  EXPECT_EQ(book().itemsInLinkOrder(), (std::vector<int>{4, 2, 1, 3}));  // 2, 12, 30, B7
  open(MenuInventoryCatalogue);
  // Reopened, the list follows the links rather than record order.
  EXPECT_EQ(shownCodes(), QStringList({"2", "12", "30", "B7"}));
  EXPECT_TRUE(w.Tx1.text().isEmpty());
}

// Codes are stored right-aligned, so the order that leaving the panel and
// the printout give puts shorter codes of digits first.
TEST_F(CataloguePanel, CodesStandInTheOrderOfTheirRightAlignedForm) {
  open(MenuInventoryCatalogue);
  for (const char* c : {"10", "2", "1", "100", "12", "A1", "99", "ABCDEFGH"}) addItem(c);
  addItem(QStringLiteral("钢材"));
  // Padded with blanks to 8, and a blank sorts before any digit or letter. So "      A1" comes
  // before "     100", and "    钢材" before "ABCDEFGH".
  EXPECT_EQ(book().item(1).itemCode, QStringLiteral("      10"));
  EXPECT_EQ(book().item(8).itemCode, QStringLiteral("ABCDEFGH"));
  EXPECT_EQ(book().item(9).itemCode, QStringLiteral("    钢材"));
  leave();
  const QStringList ordered = {"1", "2", "10", "12", "99", "A1", "100", QStringLiteral("钢材"), "ABCDEFGH"};
  EXPECT_EQ(book().itemsInLinkOrder(), (std::vector<int>{3, 2, 1, 5, 7, 6, 4, 9, 8}));
  open(MenuInventoryCatalogue);
  EXPECT_EQ(shownCodes(), ordered);

  // The printout, after two more items that stand last in the links.
  addItem("020");
  addItem("3");
  t.dialogs.yes();
  user::click(w.dy1);
  ASSERT_EQ(t.printer.jobs().size(), 1u);
  QStringList printed;
  for (const QString& l : t.printer.jobs()[0].lines)
    if (l.startsWith("text 900 ") && !l.contains(QChar(0x2500))) printed << l.section('"', 1, 1);
  EXPECT_EQ(printed, QStringList({"1", "2", "3", "10", "12", "99", "A1", "020", "100", QStringLiteral("钢材"),
                                  "ABCDEFGH"}));
}

TEST_F(CataloguePanel, UnitPickerAndRefresh) {
  open(MenuInventoryCatalogue);
  user::click(w.Tx41);
  EXPECT_TRUE(w.Li6.visible());
  // Two Down presses and Return put 公斤 in the unit box, close the list and move the focus to the
  // price box.
  user::pressKey(w.Li6, ui::Key::Down);
  user::pressKey(w.Li6, ui::Key::Down);
  user::pressKey(w.Li6, ui::Key::Return);
  EXPECT_EQ(w.Tx4.text(), QStringLiteral("公斤"));
  EXPECT_FALSE(w.Li6.visible());
  EXPECT_TRUE(w.Tx5.hasFocus());
  user::type(w.Tx5, QStringLiteral("abc"));
  // an4 empties the unit and price boxes and puts the focus back on the code.
  user::click(w.an4);
  EXPECT_TRUE(w.Tx4.text().isEmpty() && w.Tx5.text().isEmpty());
  EXPECT_TRUE(w.Tx1.hasFocus());
}

TEST_F(CataloguePanel, TheCatalogueHoldsAtMostTwentyThousandItems) {
  // With the counter past kMaxStockItems, an add is refused with a message and nothing is stored.
  book().storeItemCounter(kMaxStockItems + 1);
  open(MenuInventoryCatalogue);
  addItem(QStringLiteral("X1"));
  EXPECT_FALSE(status().isEmpty());
  EXPECT_EQ(st.invItemNextRec, kMaxStockItems + 1);
}

// ---- the printed catalogue ----

QStringList TextsOf(const QStringList& lines, const QString& what) {
  // Collects, in recording order, each text line that contains what.
  QStringList out;
  for (const QString& l : lines)
    if (l.startsWith("text") && l.contains(what)) out << l;
  return out;
}

TEST_F(CataloguePanel, PrintsInCodeOrderThirtySixItemsAPage) {
  struct Case { int items; int pages; };
  // 37 items still fit on one page and 38 need two; the title prints once on each page.
  for (Case c : {Case{0, 1}, Case{37, 1}, Case{38, 2}}) {
    SCOPED_TRACE(c.items);
    // Each case starts from fresh data files and a first stock month.
    RestartStockBook(s);
    s.files.closeAll();
    RestoreDataFiles({});
    CreateFirstStockMonth(s);
    // Items are added from the highest code down, so record order is the reverse of code order.
    for (int i = c.items; i >= 1; --i) book().addItem(Item(QString::number(1000 + i), QStringLiteral("材料")));
    open(MenuInventoryCatalogue);
    t.printer.clear();
    t.dialogs.yes();
    user::click(w.dy1);
    ASSERT_EQ(t.printer.jobs().size(), 1u);
    const auto& job = t.printer.jobs()[0];
    EXPECT_EQ(job.pageCount, c.pages);
    EXPECT_EQ(TextsOf(job.lines, QStringLiteral("存货目录表")).size(), size_t(c.pages));
    if (c.items) {
      EXPECT_TRUE(TextsOf(job.lines, QStringLiteral("\"1001\""))[0].startsWith("text 900 "));
      EXPECT_EQ(shownCodes().first(), QStringLiteral("1001"));  // list rebuilt in code order
      // Printing rebuilds the links in code order. 1001 was added last, so it is record c.items
      // and comes first.
      EXPECT_EQ(book().itemsInLinkOrder().front(), c.items);
    }
    user::click(w.an3);
  }
}

TEST(CataloguePrint, HeadColumnsAndRules) {
  common::RecordingCanvas canvas(QStringLiteral("存货目录表"));
  // The first row's fields carry the blanks they are stored with; the second row's fields do not.
  std::vector<CatalogueRow> rows = {
      {QStringLiteral("1001    "), QStringLiteral("螺纹钢            "), QStringLiteral("Φ25           "),
       QStringLiteral("吨  "), 1234.5, 1},
      {QStringLiteral("A7      "), QStringLiteral("水泥"), QStringLiteral(""), QStringLiteral("袋"), 0, 2}};
  PrintCatalogue(canvas, rows);
  const QStringList expected = {
      "job \"存货目录表\"",
      "page 1",
      "text 0 0 s9 \" \"",
      "text 0 180 s9 \" \"",
      "text 1760 360 s16 bold \"存货目录表\"",
      "text 5310 680 s9 \"第\"",
      "text 5490 680 s9 \" 1 \"",
      "text 5760 680 s9 \"页\"",
  };
  const QStringList lines = canvas.lines();
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  // The head's rule: 31 marks from x 900.
  EXPECT_EQ(lines[8], QStringLiteral("text 900 860 s9 \"%1\"").arg(QString(31, QChar(0x2500))));
  const QStringList item = lines.mid(9, 5);
  // Code and name print trimmed, the specification and unit print as stored, and the price prints
  // right-aligned with two decimals.
  EXPECT_EQ(item, QStringList({"text 900 1040 s9 \"1001\"", "text 1800 1040 s9 \"螺纹钢\"",
                               "text 3600 1040 s9 \"Φ25           \"", "text 5130 1040 s9 \"吨  \"",
                               "text 5670 1040 s9 \"  1234.50\""}));
  // The second item prints 360 below the first, and its zero price prints as 0.00.
  EXPECT_TRUE(lines.contains("text 5670 1400 s9 \"     0.00\""));
  EXPECT_EQ(lines.last(), "end 1");
}

// Items with every field as long as it is stored, over several pages, stay
// on the paper.
TEST(CataloguePrint, OnThePaper) {
  common::RecordingCanvas canvas(QStringLiteral("存货目录表"));
  std::vector<CatalogueRow> rows;
  // Eighty items with every field at full length run over several pages.
  for (int i = 0; i < 80; ++i)
    rows.push_back({QStringLiteral("10010001"), QStringLiteral("螺纹钢筋热轧带肋钢筋一二三四五六七八"),
                    QStringLiteral("HRB400 Φ25"), QStringLiteral("千克"), 9999999.99, i + 1});
  PrintCatalogue(canvas, rows);
  EXPECT_TRUE(vz::test::OnThePaper(canvas.lines()));
}

// An item added and one changed with empty boxes: the name, specification,
// unit and initial-stock flag are stored as blanks; the month's totals
// record after the items, whose texts nothing writes, keeps its zero bytes.
TEST_F(CataloguePanel, EmptyTextsOfAnItemAreStoredBlankFilled) {
  open(MenuInventoryCatalogue);
  addItem(QStringLiteral("A1"), QString(), QString(), QString());
  addItem(QStringLiteral("B2"), QStringLiteral("砂"), QStringLiteral("粗"), QStringLiteral("方"));
  user::click(w.mb(2));
  user::click(w.Tx3);
  typeInto(w.Tx3, QString());
  user::click(w.Tx4);
  typeInto(w.Tx4, QString());
  t.dialogs.yes();
  user::click(w.an1);
  ASSERT_EQ(st.invItemNextRec, 3);

  const auto record = [&](int n) {
    // Reads record n's raw bytes, so any byte nothing wrote shows as zero.
    QByteArray rec(InventoryItemRecord::kLength, '\0');
    s.files.readRaw(FileInventoryItems, n, rec.data(), InventoryItemRecord::kLength);
    return rec;
  };
  const auto blanks = [](int n) { return QByteArray(n, ' '); };
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const QByteArray rec = record(n);
    // The record's layout: code at 0–7, two bytes left zero, name at 10–27, specification at
    // 28–42, flag at 43, unit at 44–47.
    EXPECT_EQ(rec.mid(28, 15), blanks(15));  // specification
    EXPECT_EQ(rec.mid(43, 1), blanks(1));    // initial-stock flag
    EXPECT_EQ(rec.mid(44, 4), blanks(4));    // unit
  }
  // "A1" is right-aligned in 8 bytes, bytes 8 and 9 stay zero, and the empty name becomes 18
  // blanks.
  EXPECT_EQ(record(1).mid(0, 28), QByteArray("      A1") + QByteArray(2, '\0') + blanks(18));
  EXPECT_EQ(record(2).mid(10, 18), QByteArray("\xc9\xb0") + blanks(16));
  // Record 3 is the month's totals, after the two items; its text fields keep their zero bytes.
  const QByteArray totals = record(3);
  for (const auto& [at, width] : {std::pair{0, 8}, {10, 18}, {28, 15}, {43, 1}, {44, 4}})
    EXPECT_EQ(totals.mid(at, width), QByteArray(width, '\0')) << at;
}

}  // namespace
