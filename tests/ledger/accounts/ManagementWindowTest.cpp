// The grid of units (142) and items (143) in the window: scrolling, new
// rows, removal, refusals and the write-back at the exit.

#include "AccountsFixture.h"

namespace vz::ledger::testing {
namespace {

using namespace vz::ui;

class ManagementWindow : public AccountsWindow {
 protected:
  void addUnits(int n) {
    for (int i = 1; i <= n; ++i) {
      store::ManagementRecord r = files.read<store::ManagementRecord>(store::FileManagement, i);
      r.unitCode = QString::number(i);
      r.unitName = QStringLiteral("单位%1").arg(i);
      r.unitOpening = i * 100;
      r.unitAddress = QStringLiteral("地址%1").arg(i);
      files.write(store::FileManagement, i, r);
    }
    auto first = files.read<store::ManagementRecord>(store::FileManagement, 1);
    first.unitNextRecord = static_cast<int16_t>(n + 1);
    files.write(store::FileManagement, 1, first);
    st.mgmtUnitNextRec = n + 1;
  }
  store::ManagementRecord hg(int n) {
    return files.read<store::ManagementRecord>(store::FileManagement, n);
  }
  void typeCell(TextBox& cell, const QString& text) {
    user::clear(cell);
    user::type(cell, text);
  }
};

TEST_F(ManagementWindow, UnitsGridShowsRowsAndTotal) {
  addUnits(3);
  open(store::MenuManagementUnits);
  EXPECT_TRUE(w.Fm2.visible());
  EXPECT_FALSE(w.fm1.visible());
  EXPECT_EQ(w.wf13.caption(), "应收应付类管理单位设置");
  EXPECT_EQ(w.wf3.caption(), "  月初余额   (贷方加'-'号)");
  EXPECT_EQ(w.we1(1).text(), "1");
  EXPECT_EQ(w.we3(2).text(), "200");
  EXPECT_EQ(w.we4(3).text(), "地址3");
  EXPECT_EQ(w.we1(4).text(), "");
  EXPECT_FALSE(w.we1(4).locked());  // the empty row
  EXPECT_TRUE(w.we1(6).locked());   // below it
  EXPECT_EQ(w.wf8.caption(), "       600.00");
  EXPECT_EQ(w.gd.max(), 10);
  EXPECT_FALSE(w.Li4.visible());
  EXPECT_TRUE(w.we1(1).hasFocus());
}

TEST_F(ManagementWindow, NewRowsDuplicatesRemovalAndSortAtTheExit) {
  addUnits(3);
  open(store::MenuManagementUnits);
  // A code in the empty row adds a row; its name, typed first, goes with it.
  typeCell(w.we2(4), "新单位");
  typeCell(w.we1(4), "25");
  user::click(w.we3(4));
  EXPECT_EQ(w.grid().size(), 4);
  EXPECT_EQ(w.grid().row(3).name, "新单位");
  EXPECT_FALSE(w.we1(5).locked());
  // A duplicate code is refused and the cell gets its code back.
  typeCell(w.we1(2), "1");
  user::click(w.we2(2));
  EXPECT_EQ(w.wf12.caption(), "    已有相同编码");
  EXPECT_EQ(w.we1(2).text(), "2");
  user::pressKey(w.we1(2), Key::Home);  // any key in a code cell clears the line
  EXPECT_EQ(w.wf12.caption(), "");
  // A code longer than its 4 bytes is refused.
  typeCell(w.we1(2), "北京市");
  user::click(w.we2(2));
  EXPECT_TRUE(w.wf12.caption().contains("编码过长"));
  EXPECT_EQ(w.we1(2).text(), "2");
  // Balances are read to the cent; text that is no amount is cleared.
  typeCell(w.we3(4), "-1500.456");
  typeCell(w.we3(1), "abc");
  user::click(w.we4(1));
  EXPECT_EQ(w.grid().row(3).balance, -1500.46);
  EXPECT_EQ(w.we3(4).text(), "-1500.456");
  EXPECT_EQ(w.grid().row(0).balance, 0);
  EXPECT_EQ(w.we3(1).text(), "");
  EXPECT_EQ(w.wf12.caption(), "    金额只能由数字组成");
  EXPECT_EQ(w.wf8.caption(), "    -1,000.46");
  // Emptying a code removes the row; the grid returns to the top.
  typeCell(w.we1(2), "");
  user::click(w.we2(1));
  EXPECT_EQ(w.grid().size(), 3);
  EXPECT_EQ(w.we1(2).text(), "3");
  EXPECT_EQ(w.wf8.caption(), "    -1,200.46");
  // A grouped amount reads up to its comma: the cell shows what was read.
  typeCell(w.we3(1), "2,500");
  user::click(w.we4(1));
  EXPECT_EQ(w.we3(1).text(), "2");
  EXPECT_EQ(w.wf12.caption(), "    金额只能由数字组成");
  EXPECT_EQ(w.wf8.caption(), "    -1,198.46");

  user::click(w.an5);
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(st.mgmtUnitNextRec, 4);
  EXPECT_EQ(hg(1).unitNextRecord, 4);
  EXPECT_EQ(hg(1).unitCode.trimmed(), "1");
  EXPECT_EQ(hg(2).unitCode.trimmed(), "3");
  EXPECT_EQ(hg(3).unitCode, "25  ");
  EXPECT_EQ(hg(3).unitName.trimmed(), "新单位");
  EXPECT_EQ(hg(3).unitOpening, -1500.46);
  EXPECT_EQ(hg(2).unitAddress.trimmed(), "地址3");
}

TEST_F(ManagementWindow, ScrollingAndTheRowAfterTen) {
  addUnits(10);
  open(store::MenuManagementUnits);
  EXPECT_EQ(w.gd.max(), 11);
  EXPECT_TRUE(w.we1(10).text() == "10");
  user::scroll(w.gd, 11);
  EXPECT_EQ(w.we1(1).text(), "2");
  EXPECT_EQ(w.we1(10).text(), "");  // the empty row 11
  typeCell(w.we1(10), "99");
  user::click(w.we2(1));
  EXPECT_EQ(w.gd.max(), 12);
  EXPECT_EQ(w.gd.value(), 12);
  EXPECT_EQ(w.we1(9).text(), "99");
  EXPECT_EQ(w.we1(10).text(), "");
}

TEST_F(ManagementWindow, ItemsGridChecksTheManagementAccount) {
  store::ManagementRecord r = hg(1);
  r.itemCode = "B";
  r.itemName = QStringLiteral("材料费");
  r.itemPriorDebit = 70;
  r.itemAccountCode = "540101";
  files.write(store::FileManagement, 1, r);
  r = hg(2);
  r.itemCode = "A";
  r.itemName = QStringLiteral("人工费");
  r.itemPriorCredit = 5;
  r.itemAccountCode = "5201";
  files.write(store::FileManagement, 2, r);
  st.mgmtItemNextRec = 3;
  open(store::MenuManagementItems);
  EXPECT_EQ(w.wf13.caption(), "费用损益类管理项目设置");
  EXPECT_TRUE(w.Li4.visible());
  EXPECT_FALSE(w.we3(1).visible());
  // The leaf accounts managed by item (5401 has sub-accounts: not offered).
  EXPECT_EQ(w.Li4.list(0), "5201 劳务成本");
  EXPECT_EQ(w.Li4.list(1), "540101 合同成本");
  EXPECT_EQ(w.Li4.listCount(), 9);
  EXPECT_EQ(w.we5(1).text(), "合同成本");
  EXPECT_TRUE(w.we5(1).locked());
  typeCell(w.we1(3), "C");
  typeCell(w.we4(3), "1001");
  user::click(w.we2(3));
  EXPECT_EQ(w.wf12.caption(), "    无此管理账户");
  EXPECT_EQ(w.we4(3).text(), "");
  typeCell(w.we4(3), "6401");
  user::click(w.we2(3));
  EXPECT_EQ(w.we5(3).text(), "主营业务成本");
  user::pressKey(w.we1(1), Key::Return);
  EXPECT_TRUE(w.we2(1).hasFocus());
  user::pressKey(w.we2(1), Key::Return);
  EXPECT_TRUE(w.we4(1).hasFocus());
  user::click(w.an5);
  EXPECT_EQ(hg(1).itemCode.trimmed(), "A");
  EXPECT_EQ(hg(1).itemPriorCredit, 5);
  EXPECT_EQ(hg(2).itemCode.trimmed(), "B");
  EXPECT_EQ(hg(2).itemPriorDebit, 70);
  EXPECT_EQ(hg(3).itemAccountCode.trimmed(), "6401");
  EXPECT_EQ(hg(1).itemNextRecord, 4);
  EXPECT_EQ(st.mgmtItemNextRec, 4);
  EXPECT_FALSE(w.Li4.visible());
}

// A unit typed with its code and name only: the grid writes its address,
// bank and bank account back as blanks; the unit part's spare text and the
// item part of the record, which nothing wrote, keep their zero bytes.
TEST_F(ManagementWindow, AUnitWithEmptyCellsIsStoredBlankFilled) {
  open(store::MenuManagementUnits);
  typeCell(w.we1(1), "7");
  user::click(w.we2(1));
  typeCell(w.we2(1), "个人");
  user::click(w.we3(1));
  user::click(w.an5);
  ASSERT_EQ(hg(1).unitNextRecord, 2);

  QByteArray rec(store::ManagementRecord::kLength, '\0');
  files.readRaw(store::FileManagement, 1, rec.data(), store::ManagementRecord::kLength);
  const auto blanks = [](int n) { return QByteArray(n, ' '); };
  const auto zeros = [](int n) { return QByteArray(n, '\0'); };
  EXPECT_EQ(rec.mid(0, 4), "7   ");
  EXPECT_EQ(rec.mid(4, 32), QByteArray("\xb8\xf6\xc8\xcb") + blanks(28));
  EXPECT_EQ(rec.mid(68, 30), blanks(30));   // address
  EXPECT_EQ(rec.mid(98, 28), blanks(28));   // bank
  EXPECT_EQ(rec.mid(126, 18), blanks(18));  // bank account
  EXPECT_EQ(rec.mid(144, 8), zeros(8));     // the units' spare text
  EXPECT_EQ(rec.mid(154, 4), zeros(4));     // no item in this record
  EXPECT_EQ(rec.mid(158, 16), zeros(16));
  EXPECT_EQ(rec.mid(190, 46), zeros(46));   // the items' spare text, account code
}

}  // namespace
}  // namespace vz::ledger::testing
