// Month selection: each of the four books switched to an earlier month for
// reading and back to its latest month.

#include "PanelsFixture.h"

#include "shell/MonthSelection.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

// 27 months from October 2009 to December 2011 in every book; the latest
// (record 27, December 2011) is in use after the start-up.
class MonthSelectionTest : public PanelsTest {
 protected:
  static constexpr int kMonths = 27;
  void SetUp() override {
    PrepareFolder(2009, 10, kMonths);
    run->startAndLogIn();
    ASSERT_EQ(st().acctMonthIndex, kMonths);
    st().assetAdminUnlocked = st().invAdminUnlocked = st().payAdminUnlocked = -1;
  }
  QStringList listed() { return main().Li2.items(); }
  // Picks the listed entry showing `text`.
  void pick(const QString& text) {
    const int i = static_cast<int>(listed().indexOf(text));
    ASSERT_GE(i, 0) << text.toStdString();
    user::select(main().Li2, i);
  }
};

TEST_F(MonthSelectionTest, AccountingListAndPastMonth) {
  run->pick("cd46");
  EXPECT_TRUE(main().Fm2.visible());
  EXPECT_EQ(main().La2.caption(), QStringLiteral("会计账务管理"));
  EXPECT_EQ(main().La3.caption(), QStringLiteral("点击选择年月："));
  // Ten viewable years: every month, oldest first.
  ASSERT_EQ(listed().size(), kMonths);
  EXPECT_EQ(listed().first(), QStringLiteral(" 2009年 10月"));
  EXPECT_EQ(listed().last(), QStringLiteral(" 2011年 12月"));
  EXPECT_EQ(main().monthListCount, kMonths);
  EXPECT_TRUE(main().Li2.hasFocus());

  // March 2010 (record 6), not a December: the question, answered Yes.
  dialogs().yes();
  pick(QStringLiteral(" 2010年 3月"));
  ASSERT_EQ(dialogs().log().size(), 1u);
  EXPECT_EQ(dialogs().log()[0].prompt, QStringLiteral("明细账日记账是否连续查询打印此后月份？"));
  EXPECT_EQ(dialogs().log()[0].title, QStringLiteral("会计账务"));
  EXPECT_EQ(dialogs().log()[0].defaultButton, 1);
  EXPECT_FALSE(main().Fm2.visible());
  EXPECT_EQ(st().acctYear, 2010);
  EXPECT_EQ(st().acctMonth, 3);
  EXPECT_EQ(st().acctMonthIndex, 6);
  EXPECT_EQ(st().acctLatestMonthIndex, kMonths);
  EXPECT_EQ(st().monthsToLatest, kMonths - 6);
  EXPECT_EQ(st().continuousPrint, ContinuousAccountLedgers);
  EXPECT_EQ(st().acctViewingPast, -1);
  EXPECT_EQ(OpenAccountsMonth(files()), "2010.3");
  EXPECT_EQ(files().path(FileVouchers), MonthFilePath(StemVouchers, 2010, 3));
  EXPECT_EQ(files().path(FileStatementRows), MonthFilePath(StemStatementRows, 2010, 3));
  EXPECT_EQ(files().path(FileManagement), MonthFilePath(StemManagement, 2010, 3));
  EXPECT_EQ(st().accountNextRec, 2);
  EXPECT_EQ(st().voucherLineNextRec, 3);
  EXPECT_EQ(st().mgmtUnitNextRec, 2);
  EXPECT_EQ(st().mgmtItemNextRec, 1);
  // The month left had no voucher line: its voucher file is gone; its
  // management file holds a unit and stays.
  EXPECT_FALSE(Exists(MonthFilePath(StemVouchers, 2011, 12)));
  EXPECT_TRUE(Exists(MonthFilePath(StemManagement, 2011, 12)));
  // The other books keep their months.
  EXPECT_EQ(st().assetMonthIndex, kMonths);
  EXPECT_EQ(st().invMonthIndex, kMonths);
  EXPECT_EQ(st().payMonthIndex, kMonths);

  // A past month refuses changes: 记账凭证增删或修改 does nothing.
  run->pick("cd21");
  EXPECT_TRUE(main().visible());
  EXPECT_FALSE(run->form("qvz4").visible());
  // Reading still works.
  run->pick("cd35");
  EXPECT_TRUE(run->form("qvz8").visible());
  run->form("qvz8").Hide();
  main().Show();

  // Back to the latest month: no question, writable again.
  dialogs().clearLog();
  run->pick("cd46");
  pick(QStringLiteral(" 2011年 12月"));
  EXPECT_TRUE(dialogs().log().empty());
  EXPECT_EQ(st().acctMonthIndex, kMonths);
  EXPECT_EQ(st().acctViewingPast, 0);
  EXPECT_EQ(st().continuousPrint, 0);
  EXPECT_EQ(st().monthsToLatest, 0);
  EXPECT_EQ(OpenAccountsMonth(files()), "2011.12");
  EXPECT_EQ(st().voucherLineNextRec, 1);
  run->pick("cd21");
  EXPECT_TRUE(run->form("qvz4").visible());
}

TEST_F(MonthSelectionTest, PastDecemberAsksNothingAndNoOpensAllTheSame) {
  run->pick("cd46");
  pick(QStringLiteral(" 2010年 12月"));
  EXPECT_TRUE(dialogs().log().empty());
  EXPECT_EQ(st().continuousPrint, 0);
  EXPECT_EQ(st().acctViewingPast, -1);
  EXPECT_EQ(OpenAccountsMonth(files()), "2010.12");

  dialogs().no();
  run->pick("cd46");
  pick(QStringLiteral(" 2011年 5月"));
  EXPECT_EQ(dialogs().log().size(), 1u);
  EXPECT_EQ(st().continuousPrint, 0);
  EXPECT_EQ(st().acctViewingPast, -1);
  EXPECT_EQ(st().acctMonthIndex, 20);
  EXPECT_EQ(OpenAccountsMonth(files()), "2011.5");
  // The past December left held voucher lines: its voucher file stays.
  EXPECT_TRUE(Exists(MonthFilePath(StemVouchers, 2010, 12)));
}

TEST_F(MonthSelectionTest, ViewableYearsAndPurgedMonths) {
  // One viewable year from 2011: the months of 2010 and 2011.
  st().historyViewYears = 1;
  run->pick("cd46");
  ASSERT_EQ(listed().size(), 24);
  EXPECT_EQ(listed().first(), QStringLiteral(" 2010年 1月"));
  main().an2_Click();

  // A month whose files are gone (counter 0) is not listed, and every entry
  // still opens its own month record.
  st().historyViewYears = 10;
  SystemRecord r = lbfs(8);  // May 2010
  r.accountNextRecord = 0;
  setLbfs(8, r);
  run->pick("cd46");
  ASSERT_EQ(listed().size(), kMonths - 1);
  EXPECT_FALSE(listed().contains(QStringLiteral(" 2010年 5月")));
  dialogs().no();
  pick(QStringLiteral(" 2010年 4月"));
  EXPECT_EQ(st().acctMonthIndex, 7);
  EXPECT_EQ(OpenAccountsMonth(files()), "2010.4");
  dialogs().no();
  run->pick("cd46");
  pick(QStringLiteral(" 2010年 6月"));
  EXPECT_EQ(st().acctMonthIndex, 9);
  EXPECT_EQ(OpenAccountsMonth(files()), "2010.6");
  EXPECT_EQ(st().monthsToLatest, kMonths - 9);

  // Viewed from a past year the list still runs up to the latest month.
  st().historyViewYears = 0;
  run->pick("cd46");
  EXPECT_EQ(listed().first(), QStringLiteral(" 2010年 1月"));
  EXPECT_EQ(listed().last(), QStringLiteral(" 2011年 12月"));
}

TEST_F(MonthSelectionTest, AssetMonths) {
  const int continuous = st().continuousPrint = ContinuousAccountLedgers;
  run->pick("cd553");
  EXPECT_EQ(main().La2.caption(), QStringLiteral("固定资产管理"));
  ASSERT_EQ(listed().size(), kMonths);
  pick(QStringLiteral(" 2010年 7月"));
  EXPECT_TRUE(dialogs().log().empty()) << "the asset book asks nothing";
  EXPECT_EQ(st().assetYear, 2010);
  EXPECT_EQ(st().assetMonth, 7);
  EXPECT_EQ(st().assetMonthIndex, 10);
  EXPECT_EQ(st().assetLatestMonthIndex, kMonths);
  EXPECT_EQ(st().assetViewingPast, -1);
  EXPECT_EQ(st().assetNextRec, 2);
  EXPECT_EQ(st().continuousPrint, continuous);
  EXPECT_EQ(files().read<AssetRecord>(FileAssets, 1).assetCode.trimmed(), "2010.7");
  // Past asset months refuse changes.
  run->pick("cd52");
  EXPECT_FALSE(run->form("qvz11").visible());

  run->pick("cd553");
  pick(QStringLiteral(" 2011年 12月"));
  EXPECT_EQ(st().assetViewingPast, 0);
  EXPECT_EQ(files().read<AssetRecord>(FileAssets, 1).assetCode.trimmed(), "2011.12");
  EXPECT_TRUE(Exists(MonthFilePath(StemAssets, 2010, 7)));
}

TEST_F(MonthSelectionTest, InventoryMonths) {
  EXPECT_EQ(st().invProcessingPending, -1);
  run->pick("cd617");
  EXPECT_EQ(main().La2.caption(), QStringLiteral("进销存管理"));
  dialogs().yes();
  pick(QStringLiteral(" 2011年 2月"));
  ASSERT_EQ(dialogs().log().size(), 1u);
  EXPECT_EQ(dialogs().log()[0].prompt, QStringLiteral("存货明细账是否连续查询打印此后月份？"));
  EXPECT_EQ(dialogs().log()[0].title, QStringLiteral("存货管理"));
  EXPECT_EQ(st().continuousPrint, ContinuousItemLedger);
  EXPECT_EQ(st().invMonthIndex, 17);
  EXPECT_EQ(st().monthsToLatest, kMonths - 17);
  EXPECT_EQ(st().invViewingPast, -1);
  EXPECT_EQ(st().invProcessingPending, 0) << "a past month's reports open";
  EXPECT_EQ(st().invItemNextRec, 2);
  EXPECT_EQ(st().invDocLineNextRec, 1);
  EXPECT_EQ(st().invCategoryNextRec, 2);
  EXPECT_EQ(files().read<InventoryItemRecord>(FileInventoryItems, 1).itemCode.trimmed(), "2011.2");
  // The month left had no document line: its document file is gone.
  EXPECT_FALSE(Exists(MonthFilePath(StemInventoryDocuments, 2011, 12)));
  EXPECT_TRUE(Exists(MonthFilePath(StemInventoryItems, 2011, 12)));
  EXPECT_TRUE(Exists(MonthFilePath(StemInventoryGroups, 2011, 12)));
  run->pick("cd62");
  EXPECT_FALSE(run->form("qvz14").visible());

  run->pick("cd617");
  pick(QStringLiteral(" 2011年 12月"));
  EXPECT_EQ(st().invViewingPast, 0);
  EXPECT_EQ(st().continuousPrint, 0);
  EXPECT_EQ(st().monthsToLatest, 0);
  EXPECT_EQ(st().invProcessingPending, -1) << "read again from lpfs";
}

TEST_F(MonthSelectionTest, PayrollMonths) {
  EXPECT_EQ(st().payCalcPending, -1);
  run->pick("cd734");
  EXPECT_EQ(main().La2.caption(), QStringLiteral("工资管理"));
  pick(QStringLiteral(" 2009年 10月"));
  EXPECT_TRUE(dialogs().log().empty());
  EXPECT_EQ(st().payMonthIndex, 1);
  EXPECT_EQ(st().payViewingPast, -1);
  EXPECT_EQ(st().payCalcPending, 0);
  EXPECT_EQ(st().payEntryNextRec, 2);
  EXPECT_EQ(files().read<PayrollRecord>(FilePayroll, 1).entryName.trimmed(), "2009.10");
  run->pick("cd731");
  EXPECT_FALSE(run->form("qvz7").visible());

  run->pick("cd734");
  pick(QStringLiteral(" 2011年 12月"));
  EXPECT_EQ(st().payViewingPast, 0);
  EXPECT_EQ(st().payCalcPending, -1);
}

TEST_F(MonthSelectionTest, ListHandling) {
  // The same item again refills the open list without duplicates.
  run->pick("cd46");
  run->pick("cd46");
  EXPECT_EQ(listed().size(), kMonths);
  // The month in use stands selected, within view; arrow keys only move the
  // selection; Enter picks.
  EXPECT_EQ(main().Li2.listIndex(), kMonths - 1);
  EXPECT_GE(main().Li2.topIndex() + main().Li2.visibleRows(), kMonths);
  user::pressKey(main().Li2, ui::Key::Up);
  EXPECT_TRUE(main().Fm2.visible());
  EXPECT_EQ(st().acctMonthIndex, kMonths) << "nothing picked by the arrow key";
  dialogs().no();
  user::pressKey(main().Li2, ui::Key::Return);
  EXPECT_FALSE(main().Fm2.visible());
  EXPECT_EQ(st().acctMonthIndex, kMonths - 1);

  // 退出 changes nothing but the panel.
  run->pick("cd46");
  EXPECT_EQ(main().Li2.listIndex(), kMonths - 2);
  user::click(main().an2);
  EXPECT_FALSE(main().Fm2.visible());
  EXPECT_EQ(main().Li2.listCount(), 0);
  EXPECT_EQ(st().acctMonthIndex, kMonths - 1);

  // A pick made under another code only closes the list.
  run->pick("cd46");
  st().menuCode = MenuVoucherPreprocess;
  user::select(main().Li2, 3);
  EXPECT_FALSE(main().Fm2.visible());
  EXPECT_EQ(st().acctMonthIndex, kMonths - 1);
}

TEST(MonthEntryText, BlankInPlaceOfTheSign) {
  EXPECT_EQ(shell::MonthEntryText({2010, 3, 1}), QStringLiteral(" 2010年 3月"));
  EXPECT_EQ(shell::MonthEntryText({2011, 12, 7}), QStringLiteral(" 2011年 12月"));
}

}  // namespace
