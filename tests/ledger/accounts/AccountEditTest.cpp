// The account list and the add, rename and delete of accounts (code 11),
// driven through the window as a user drives it.

#include "AccountsFixture.h"

#include "store/Gbk.h"

namespace vz::ledger::testing {
namespace {

using namespace vz::ui;

TEST_F(AccountsWindow, ListLinesLineUpByBlanks) {
  edit("1241", [](auto& r) { r.accountName = QStringLiteral("坏账准备金额计提准备加长"); });
  putAccount(st.accountNextRec, [] {
    store::AccountRecord r;
    r.accountCode = "22050101";
    r.accountName = "甲";
    return r;
  }());
  ++st.accountNextRec;  // a level-3 account: one blank before its full name
  open(store::MenuAccountEdit);
  EXPECT_TRUE(w.fm1.visible());
  EXPECT_FALSE(w.Fm2.visible());
  EXPECT_EQ(w.Li1.listCount(), 134);
  EXPECT_EQ(w.Li1.list(0), "1001     库存现金");
  EXPECT_EQ(w.Li1.list(5), "1241     坏账准备金额计提准备加");
  EXPECT_EQ(w.Li1.list(6), "124101   坏账准备金额计提准备加-应收账款");
  EXPECT_EQ(w.Li1.list(133), "22050101 预收账款-预收工程款-甲");
  EXPECT_EQ(w.bq8.caption(), "测试建筑公司");
  EXPECT_EQ(w.bb2.caption(), "2010");
  EXPECT_EQ(w.bb3.caption(), "3");
  EXPECT_TRUE(w.an4.visible());
  EXPECT_TRUE(w.dy1.visible());
  EXPECT_FALSE(w.wb3.visible());
  EXPECT_TRUE(w.wb2.hasFocus());
  // A pick loads code and name and sends the focus to 删 除.
  pick("124101");
  EXPECT_EQ(w.wb2.text(), "124101");
  EXPECT_EQ(w.wb1.text(), "应收账款");
  EXPECT_TRUE(w.an4.hasFocus());
}

TEST_F(AccountsWindow, AddPlacesTheAccountInCodeOrderAndStoresTheCounter) {
  open(store::MenuAccountEdit);
  addAccount("1012", "其他货币资金");
  EXPECT_EQ(status(), " ");
  EXPECT_EQ(account(3).accountCode.trimmed(), "1012");
  EXPECT_EQ(account(3).accountName.trimmed(), "其他货币资金");
  EXPECT_EQ(account(4).accountCode.trimmed(), "1122");
  EXPECT_EQ(account(4).managementFlag, "x");  // the flags moved with their accounts
  EXPECT_EQ(st.accountNextRec, 135);
  EXPECT_EQ(system(1).accountNextRecord, 135);
  EXPECT_EQ(system(1).reverseBlocked, -1);
  EXPECT_EQ(w.Li1.list(2), "1012     其他货币资金");
  EXPECT_EQ(w.Li1.listCount(), 134);
  EXPECT_TRUE(w.wb2.hasFocus());
  EXPECT_EQ(w.wb1.text(), "");

  addAccount("101201", "银行汇票");
  addAccount("10120101", "工行");
  addAccount("220504", "预收其他");
  QStringList codes = fileCodes();
  QStringList sorted = codes;
  sorted.sort();
  EXPECT_EQ(codes, sorted);
  EXPECT_EQ(codes.indexOf("10120101"), codes.indexOf("101201") + 1);
  EXPECT_EQ(w.Li1.list(4), "10120101 其他货币资金-银行汇票-工行");
  // A new account starts with blank flags and zero amounts, whatever the
  // record past the counter held before.
  const auto added = byCode("220504");
  EXPECT_EQ(added.journalFlag.trimmed(), "");
  EXPECT_EQ(added.managementFlag.trimmed(), "");
  EXPECT_EQ(added.openingDebit + added.closingCredit + added.priorDebit, 0);
  EXPECT_EQ(st.accountNextRec, 138);
}

TEST_F(AccountsWindow, CodeRulesRefuseWithTheirMessages) {
  edit("1002", [](auto& r) { r.openingDebit = 0.005; });
  open(store::MenuAccountEdit);
  struct Case {
    const char* code;
    const char16_t* message;  // after Enter in the code box
  } typed[] = {
      {"10", u"   编码位数错"},
      {"10011", u"   编码位数错"},
      {"1001", u"   已有相同编码"},
      {"10a1", u"   编码只能由数字组成"},
      {"1 01", u"   编码只能由数字组成"},
  };
  for (const Case& c : typed) {
    user::clear(w.wb2);
    user::type(w.wb2, c.code);
    user::pressKey(w.wb2, Key::Return);
    EXPECT_EQ(status(), QString::fromUtf16(c.message)) << c.code;
    EXPECT_EQ(w.wb2.text(), "") << c.code;
    EXPECT_TRUE(w.wb2.hasFocus()) << c.code;
  }
  struct SaveCase {
    const char* code;
    const char16_t* message;  // after 保 存
  } saved[] = {
      {"100301", u"   上级账户未创建"},
      {"10010101", u"   上级账户未创建"},
      {"100201", u"   上级账户已使用,不能建此下级账户。"},
  };
  for (const SaveCase& c : saved) {
    addAccount(c.code, "新");
    EXPECT_EQ(status(), QString::fromUtf16(c.message)) << c.code;
  }
  EXPECT_EQ(st.accountNextRec, 134);
  EXPECT_EQ(system(1).reverseBlocked, 0);
  // An empty code box saves nothing and says nothing.
  user::clear(w.wb2);
  user::click(w.an1);
  EXPECT_EQ(st.accountNextRec, 134);
  // Names are cut to 11 characters by the box.
  user::type(w.wb1, "一二三四五六七八九十壹贰叁");
  EXPECT_EQ(w.wb1.text(), "一二三四五六七八九十壹");
}

TEST_F(AccountsWindow, ChartFullRefusesAnAddition) {
  std::vector<store::AccountRecord> recs;
  for (int i = 0; i < kMaxAccounts; ++i) {
    store::AccountRecord r;
    r.accountCode = QString::number(1000 + i);
    r.accountName = "科目";
    recs.push_back(r);
  }
  files.writeRange(store::FileAccounts, 1, recs);
  st.accountNextRec = kMaxAccounts + 1;
  open(store::MenuAccountEdit);
  addAccount("9999", "多一个");
  EXPECT_EQ(status(), "   账户已达3800个，不能再增加。");
  EXPECT_EQ(st.accountNextRec, kMaxAccounts + 1);
}

TEST_F(AccountsWindow, RenameChangesOnlyTheName) {
  edit("2205", [](auto& r) { r.openingCredit = 12; });
  const auto before = byCode("2205");
  open(store::MenuAccountEdit);
  pick("2205");
  user::clear(w.wb1);
  user::type(w.wb1, "预收款项");
  user::click(w.an1);
  const auto after = byCode("2205");
  EXPECT_EQ(after.accountName.trimmed(), "预收款项");
  EXPECT_EQ(after.openingCredit, 12);
  EXPECT_EQ(after.managementFlag, before.managementFlag);
  EXPECT_EQ(recordOf("2205"), 45);
  EXPECT_EQ(w.Li1.list(lineOf("220501")), "220501   预收款项-预收工程款");
  EXPECT_EQ(st.accountNextRec, 134);
  EXPECT_EQ(system(1).reverseBlocked, 0);
  // A pick followed by leaving the code box turns the save into an add of
  // the shown code, which the duplicate test refuses.
  pick("1001");
  user::click(w.wb2);
  user::click(w.wb1);
  EXPECT_EQ(status(), "   已有相同编码");
}

// A name pasted into the name box is stored as the box shows it, and the
// list rebuilt after the save shows it so.
TEST_F(AccountsWindow, PastedNameIsStoredAsTheBoxShowsIt) {
  struct Case {
    QString pasted, kept;
    bool noted;  // the status line names what was left out
  };
  const Case cases[] = {
      {QStringLiteral("收到\t货款\n第二行"), QStringLiteral("收到货款第二行"), false},
      {QStringLiteral("价€格😀字𠀀尾"), QStringLiteral("价€格字尾"), true},
      {QStringLiteral("预收工程款项目").repeated(2), QStringLiteral("预收工程款项目预收工程"), false},
  };
  open(store::MenuAccountEdit);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept.toStdString());
    pick("2205");
    user::clear(w.wb1);
    user::editText(w.wb1, c.pasted, int(c.pasted.size()));  // Ctrl+V
    EXPECT_EQ(w.wb1.text(), c.kept);
    EXPECT_EQ(status().contains(QStringLiteral("不能保存，已略去")), c.noted);
    user::click(w.an1);
    EXPECT_EQ(store::EncodeGbk(byCode("2205").accountName),
              store::EncodeGbk(c.kept) + QByteArray(22 - store::GbkByteCount(c.kept), ' '));
    EXPECT_EQ(w.Li1.list(lineOf("2205")).section(QStringLiteral("   "), 1).trimmed(), c.kept);
  }
}

TEST_F(AccountsWindow, DeleteRemovesTheSubtreeAndTheFileEndsWithTheChart) {
  open(store::MenuAccountEdit);
  deleteAccount("2205");
  ASSERT_EQ(t.dialogs.log().size(), 1u);
  EXPECT_EQ(t.dialogs.log()[0].prompt, "确实要删除吗？");
  EXPECT_EQ(t.dialogs.log()[0].title, "警示：若是上级账户同时删除所属明细账户");
  EXPECT_EQ(t.dialogs.log()[0].defaultButton, 2);
  EXPECT_EQ(st.accountNextRec, 130);
  EXPECT_EQ(system(1).accountNextRecord, 130);
  EXPECT_EQ(system(1).reverseBlocked, 0);
  EXPECT_EQ(account(45).accountCode.trimmed(), "2211");
  EXPECT_EQ(account(129).accountCode.trimmed(), "6901");
  EXPECT_EQ(account(130).accountCode.trimmed(), "");
  // The file is rewritten whole: nothing of the deleted accounts is left past the chart.
  EXPECT_EQ(files.recordCount(store::FileAccounts), 129);
  EXPECT_EQ(w.Li1.listCount(), 129);
  EXPECT_EQ(lineOf("220501"), -1);
  EXPECT_EQ(w.Li1.list(44), "2211     应付职工薪酬");
  EXPECT_TRUE(w.wb2.hasFocus());
  // A level-3 account goes alone; No writes nothing.
  addAccount("221101", "工资");
  addAccount("22110101", "管理人员");
  addAccount("22110102", "生产人员");
  pick("22110101");
  t.dialogs.no();
  user::click(w.an4);
  EXPECT_EQ(st.accountNextRec, 133);
  EXPECT_EQ(w.wb2.text(), "");
  deleteAccount("22110101");
  EXPECT_EQ(st.accountNextRec, 132);
  EXPECT_GT(recordOf("22110102"), 0);
  EXPECT_EQ(recordOf("22110101"), 0);
}

TEST_F(AccountsWindow, DeleteTestsEveryAccountOfTheSubtree) {
  // The sub-accounts' balances cancel out in the parent.
  edit("220501", [](auto& r) { r.openingCredit = 300; });
  edit("220502", [](auto& r) { r.openingDebit = 300; });
  open(store::MenuAccountEdit);
  pick("2205");
  user::click(w.an4);
  EXPECT_EQ(status(), "  已使用或余额不为零，年内不可删除。");
  EXPECT_TRUE(t.dialogs.log().empty());
  EXPECT_EQ(st.accountNextRec, 134);
  EXPECT_EQ(recordOf("220501"), 46);
  // Both sides of an opening balance equal: no balance.
  edit("1241", [](auto& r) {
    r.openingDebit = 100;
    r.openingCredit = 100;
  });
  w.an3_Click();
  open(store::MenuAccountEdit);
  deleteAccount("1241");
  EXPECT_EQ(recordOf("124101"), 0);
}

TEST_F(AccountsWindow, DeleteRefusedForAccountsOfVouchers) {
  // A line of this month's voucher file.
  store::VoucherLine line;
  line.accountCode = "220503";
  line.debit = 10;
  files.write(store::FileVouchers, 1, line);
  st.voucherLineNextRec = 2;
  // A line of next month's voucher file written ahead of the carry-forward.
  store::VoucherLine ahead;
  ahead.accountCode = "160102";
  {
    store::RecordFiles other;
    other.open<store::VoucherLine>(store::FileVouchers,
                                   store::MonthFilePath(store::StemVouchers, 2010, 4));
    other.write(store::FileVouchers, 1, ahead);
  }
  auto next = system(2);
  next.voucherNextRecord = 2;
  files.write(store::FileSystemRecords, 2, next);

  open(store::MenuAccountEdit);
  for (const char* code : {"2205", "220503", "1601", "160102"}) {
    pick(code);
    user::click(w.an4);
    EXPECT_EQ(status(), "  凭证已使用此账户或其明细账户，不可删除。") << code;
  }
  EXPECT_TRUE(t.dialogs.log().empty());
  EXPECT_EQ(st.accountNextRec, 134);
  EXPECT_FALSE(files.isOpen(store::FileTemp));
  // A deleted (blanked) line names no account; other accounts can go.
  line.accountCode = " ";
  files.write(store::FileVouchers, 1, line);
  deleteAccount("220503");
  EXPECT_EQ(recordOf("220503"), 0);
  deleteAccount("160101");
  EXPECT_EQ(recordOf("160101"), 0);
}

TEST_F(AccountsWindow, PrintsTheChartAfterConfirmation) {
  store::ManagementRecord unit;
  unit.unitCode = "1";
  unit.unitName = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
  unit.itemCode = "A";
  unit.itemName = QStringLiteral("人工费用ABCDEFGH");
  files.write(store::FileManagement, 1, unit);
  st.mgmtUnitNextRec = 2;
  st.mgmtItemNextRec = 2;
  open(store::MenuAccountEdit);
  t.dialogs.no();
  user::click(w.dy1);
  EXPECT_TRUE(t.printer.jobs().empty());
  t.dialogs.yes();
  user::click(w.dy1);
  ASSERT_EQ(t.printer.jobs().size(), 1u);
  EXPECT_EQ(t.dialogs.log().back().prompt, "确实要打印吗？");
  EXPECT_EQ(t.dialogs.log().back().title, "科目表");
  const QStringList log = t.printer.printLog();
  auto has = [&](const QString& text) {
    return std::any_of(log.begin(), log.end(),
                       [&](const QString& l) { return l.endsWith('"' + text + '"'); });
  };
  EXPECT_TRUE(has("会计科目表"));
  EXPECT_TRUE(has("测试建筑公司"));
  EXPECT_TRUE(has("1001"));
  EXPECT_TRUE(has("以前年度损益调整"));
  EXPECT_TRUE(has("ABCDEFGHIJKLMNOP"));  // unit names: 16 characters
  EXPECT_TRUE(has("人工费用ABCD"));      // item names: 8
  EXPECT_EQ(t.printer.jobs()[0].pageCount, 1);
}

TEST_F(AccountsWindow, ExitClearsTheListAndHides) {
  open(store::MenuAccountEdit);
  pick("1001");
  user::click(w.an3);
  EXPECT_FALSE(w.visible());
  EXPECT_FALSE(w.fm1.visible());
  EXPECT_EQ(w.Li1.listCount(), 0);
  EXPECT_FALSE(w.an4.visible());
  // Opened again under another code, the window shows that mode only.
  open(store::MenuJournalFlags);
  EXPECT_FALSE(w.an4.visible());
  EXPECT_TRUE(w.dx1.visible());
}

}  // namespace
}  // namespace vz::ledger::testing
