// Opening balances and year-to-date amounts (code 13) with the roll-up at
// the exit, and the journal and management flags (codes 17 and 141).

#include "AccountsFixture.h"

namespace vz::ledger::testing {
namespace {

using namespace vz::ui;

void TypeAmount(TextBox& box, const QString& text) {
  user::clear(box);
  user::type(box, text);
}

TEST_F(AccountsWindow, OpeningBoxesFollowTheMonth) {
  struct Case {
    int month, index, viewingPast;
    bool opening, prior;
    const char16_t* hint;
  } cases[] = {
      {3, 1, 0, true, true, u"点击列表账户初始化余额与发生额："},
      {1, 1, 0, true, false, u"点击列表账户初始化余额："},
      {5, 3, 0, false, true, u"点击列表账户输入累计发生额："},
      {5, 1, -1, false, true, u"点击列表账户输入累计发生额："},  // a past month of the start year
      {5, 5, 0, false, false, u""},  // kept away by the menu; no hint of an earlier mode stays
  };
  for (const Case& c : cases) {
    st.acctMonth = c.month;
    st.acctMonthIndex = c.index;
    st.acctViewingPast = c.viewingPast;
    open(store::MenuOpeningBalances);
    EXPECT_EQ(w.wb3.visible(), c.opening) << c.month;
    EXPECT_EQ(w.wb4.visible(), c.opening);
    EXPECT_EQ(w.wb5.visible(), c.prior) << c.month;
    EXPECT_EQ(w.bq10.visible(), c.prior);
    EXPECT_EQ(w.bq9.caption(), QString::fromUtf16(c.hint));
    EXPECT_EQ(w.bq1.caption().isEmpty(), !c.opening && !c.prior) << c.month;
    EXPECT_TRUE(w.Li1.hasFocus());
    user::click(w.an3);
  }
}

TEST_F(AccountsWindow, LeafListAndTheAmountsOfAPick) {
  edit("140301", [](auto& r) {
    r.openingCredit = 30;
    r.priorDebit = 12.5;
  });
  open(store::MenuOpeningBalances);
  EXPECT_EQ(lineOf("1241"), -1);  // a parent is not listed
  EXPECT_EQ(w.Li1.list(lineOf("124101")), "124101   坏账准备-应收账款");
  EXPECT_EQ(w.Li1.list(0), "1001     库存现金");
  pick("140301");
  EXPECT_EQ(w.wb3.text(), "");
  EXPECT_EQ(w.wb4.text(), "30");
  EXPECT_EQ(w.wb5.text(), "12.5");
  EXPECT_TRUE(w.wb3.hasFocus());
  pick("140302");
  EXPECT_EQ(w.wb4.text(), "");
  EXPECT_EQ(w.wb5.text(), "");
}

TEST_F(AccountsWindow, SignRulesAndRoundingOfTheBoxes) {
  open(store::MenuOpeningBalances);
  const QString negativeDebit = "   借方余额不能为负数，贷方余额请在贷方栏输入";
  const QString negativeCredit = "   贷方余额不能为负数，借方余额请在借方栏输入";
  const QString notDigits = "   金额只能由数字组成";
  const QString tooLarge = "   金额超出允许范围";
  struct Case {
    const char* debit;
    const char* credit;
    QString note;  // a note holds the first save back
    double storedDebit, storedCredit;
  } cases[] = {
      {"12.345", "", {}, 12.35, 0},
      {"12.344", "", {}, 12.34, 0},
      {"100", "30", {}, 0, 30},  // a credit typed after a debit empties the debit
      {"-50", "", negativeDebit, 0, 0},  // a negative entry is discarded
      {"", "-20", negativeCredit, 0, 0},
      {"abc", "", notDigits, 0, 0},
      {"1e400", "", tooLarge, 0, 0},  // refused where typed: emptied by hand before the next save
      {"99999999999999", "", tooLarge, 0, 0},
      {"", "-inf", tooLarge, 0, 0},
      {"1,234.5", "", notDigits, 1, 0},  // read up to the comma, and shown so
      {"12元", "", notDigits, 12, 0},
      {"  7 000", "", {}, 7000, 0},
      {"+8.5", "", {}, 8.5, 0},
  };
  for (const Case& c : cases) {
    const auto before = byCode("1002");
    pick("1002");
    TypeAmount(w.wb3, c.debit);
    TypeAmount(w.wb4, c.credit);
    user::click(w.an1);
    if (!c.note.isEmpty()) {
      // Held back: nothing written, the note stays, the box shows what was
      // read and has the focus; the next save writes that.
      EXPECT_EQ(status(), c.note) << c.debit << c.credit;
      EXPECT_EQ(byCode("1002").openingDebit, before.openingDebit) << c.debit;
      EXPECT_EQ(byCode("1002").openingCredit, before.openingCredit) << c.debit;
      EXPECT_TRUE(w.wb3.hasFocus() || w.wb4.hasFocus()) << c.debit;
      if (c.note == tooLarge) {
        // The box keeps what was typed and the focus: the save went no
        // further, and the next one takes nothing from it until it changes.
        TextBox& box = w.wb3.hasFocus() ? w.wb3 : w.wb4;
        EXPECT_EQ(box.text(), QString::fromUtf8(*c.debit ? c.debit : c.credit));
        user::click(w.an1);
        EXPECT_EQ(status(), c.note);
        EXPECT_EQ(byCode("1002").openingDebit, before.openingDebit) << c.debit;
        user::clear(box);
      }
      user::click(w.an1);
    }
    EXPECT_EQ(byCode("1002").openingDebit, c.storedDebit) << c.debit;
    EXPECT_EQ(byCode("1002").openingCredit, c.storedCredit) << c.credit;
    EXPECT_TRUE(w.Li1.hasFocus()) << c.debit;
  }
  // A box read cleanly after its note takes the note away.
  pick("1002");
  TypeAmount(w.wb3, "abc");
  user::click(w.wb4);
  EXPECT_EQ(status(), notDigits);
  EXPECT_EQ(w.wb3.text(), "");
  TypeAmount(w.wb3, "66");
  user::click(w.wb4);
  EXPECT_EQ(status(), " ");
  user::click(w.an1);
  EXPECT_EQ(byCode("1002").openingDebit, 66);
  // A debit typed while the credit box shows an amount empties that box.
  pick("1002");
  TypeAmount(w.wb4, "30");
  TypeAmount(w.wb3, "100");
  user::click(w.wb5);
  EXPECT_EQ(w.wb4.text(), "");
  EXPECT_EQ(w.wb3.text(), "100");
  TypeAmount(w.wb5, "-50");
  TypeAmount(w.wb6, "1e400");
  user::click(w.an1);
  EXPECT_EQ(status(), tooLarge);
  EXPECT_TRUE(w.wb6.hasFocus());
  EXPECT_EQ(byCode("1002").openingDebit, 66);  // nothing saved while the box holds it
  user::clear(w.wb6);
  user::click(w.an1);
  EXPECT_EQ(byCode("1002").openingDebit, 100);
  EXPECT_EQ(byCode("1002").openingCredit, 0);
  EXPECT_EQ(byCode("1002").priorDebit, -50);  // year-to-date may be negative
  EXPECT_EQ(byCode("1002").priorCredit, 0);
  EXPECT_TRUE(w.Li1.hasFocus());
  EXPECT_EQ(w.wb3.text(), "");
  // Without a pick the save writes nothing.
  TypeAmount(w.wb3, "999");
  user::click(w.an1);
  EXPECT_EQ(byCode("1002").openingDebit, 100);
}

TEST_F(AccountsWindow, EnterMovesThroughTheBoxes) {
  open(store::MenuOpeningBalances);
  pick("1002");
  user::pressKey(w.wb3, Key::Return);
  EXPECT_TRUE(w.wb4.hasFocus());
  user::pressKey(w.wb4, Key::Return);
  EXPECT_TRUE(w.wb5.hasFocus());
  user::pressKey(w.wb5, Key::Return);
  EXPECT_TRUE(w.wb6.hasFocus());
  user::pressKey(w.wb6, Key::Return);
  EXPECT_TRUE(w.an1.hasFocus());
}

TEST_F(AccountsWindow, WhatTheSaveWritesInEachMonth) {
  // January of the start month: only the opening balances.
  st.acctMonth = 1;
  open(store::MenuOpeningBalances);
  pick("1001");
  TypeAmount(w.wb3, "80");
  w.wb5.setText("5");  // hidden box; its amount is not written
  user::click(w.an1);
  EXPECT_EQ(byCode("1001").openingDebit, 80);
  EXPECT_EQ(byCode("1001").priorDebit, 0);
  user::click(w.an3);

  // A later month of the start year: only the year-to-date amounts.
  st.acctMonth = 5;
  st.acctMonthIndex = 3;
  open(store::MenuOpeningBalances);
  pick("1001");
  EXPECT_TRUE(w.wb5.hasFocus());
  TypeAmount(w.wb5, "300");
  TypeAmount(w.wb6, "200.5");
  user::click(w.an1);
  EXPECT_EQ(byCode("1001").openingDebit, 80);
  EXPECT_EQ(byCode("1001").priorDebit, 300);
  EXPECT_EQ(byCode("1001").priorCredit, 200.5);
  user::click(w.an3);

  // The same month viewed as a past month: shown, nothing written.
  st.acctViewingPast = -1;
  open(store::MenuOpeningBalances);
  EXPECT_TRUE(w.wb5.locked());
  pick("1001");
  EXPECT_EQ(w.wb5.text(), "300");
  w.wb5.setText("1");
  user::click(w.an1);
  EXPECT_EQ(status(), "   以前月份只能查阅，不能修改。");
  EXPECT_EQ(byCode("1001").priorDebit, 300);
  const auto before = byCode("1241");
  user::click(w.an3);
  EXPECT_EQ(byCode("1241").closingDebit, before.closingDebit);
}

TEST_F(AccountsWindow, EverySaveRollsUpIntoParentsAndKeepsTheFlags) {
  addAccounts({"22050101", "甲公司", "22050102", "乙公司"});

  open(store::MenuOpeningBalances);
  EXPECT_EQ(lineOf("220501"), -1);
  auto save = [&](const QString& code, const QString& debit, const QString& credit,
                  const QString& priorDebit = {}, const QString& priorCredit = {}) {
    pick(code);
    TypeAmount(w.wb3, debit);
    TypeAmount(w.wb4, credit);
    TypeAmount(w.wb5, priorDebit);
    TypeAmount(w.wb6, priorCredit);
    user::click(w.an1);
  };
  save("22050101", "", "300", "", "40");
  save("22050102", "100", "", "15", "");
  save("220502", "", "50");
  save("124101", "", "20");
  // Each save rolled the parents up at once: the file holds them before the
  // window is left.
  EXPECT_EQ(byCode("2205").openingCredit, 250);
  user::click(w.an3);

  // The parents: opening and closing balances netted onto one side, the
  // year-to-date amounts summed.
  struct Parent {
    const char* code;
    double openingDebit, openingCredit, closingDebit, closingCredit, priorDebit, priorCredit;
  } parents[] = {{"220501", 0, 200, 0, 200, 15, 40}, {"2205", 0, 250, 0, 250, 15, 40}};
  for (const Parent& p : parents) {
    const auto r = byCode(p.code);
    EXPECT_EQ(r.openingDebit, p.openingDebit) << p.code;
    EXPECT_EQ(r.openingCredit, p.openingCredit) << p.code;
    EXPECT_EQ(r.closingDebit, p.closingDebit) << p.code;
    EXPECT_EQ(r.closingCredit, p.closingCredit) << p.code;
    EXPECT_EQ(r.priorDebit, p.priorDebit) << p.code;
    EXPECT_EQ(r.priorCredit, p.priorCredit) << p.code;
  }
  EXPECT_EQ(byCode("1241").openingCredit, 20);
  EXPECT_EQ(byCode("22050102").closingDebit, 100);
  // Flags as they were: no "Q" left anywhere.
  EXPECT_EQ(byCode("2205").managementFlag, "x");
  EXPECT_EQ(byCode("220501").managementFlag, "x");
  EXPECT_EQ(byCode("22050101").managementFlag.trimmed(), "");
  EXPECT_EQ(byCode("1001").journalFlag, "R");
  for (int r = 1; r < st.accountNextRec; ++r) EXPECT_NE(account(r).managementFlag, "Q");
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(w.Li1.listCount(), 0);
  EXPECT_FALSE(w.wb3.visible());

  // Leaving without a save writes nothing.
  edit("1001", [](auto& r) { r.openingDebit = 5; });
  open(store::MenuOpeningBalances);
  user::click(w.an3);
  EXPECT_EQ(byCode("1001").closingDebit, 0);
}

TEST_F(AccountsWindow, ManagementFlags) {
  open(store::MenuManagementFlags);
  EXPECT_TRUE(w.dx1.visible());
  EXPECT_TRUE(w.dx2.visible());
  EXPECT_EQ(w.df3.caption(), "● 应收应付类账户管理");
  EXPECT_EQ(w.Li1.listCount(), 133);  // parents too
  EXPECT_EQ(w.Li1.list(0), "   1001     库存现金");
  EXPECT_EQ(w.Li1.list(lineOf("220501")), "● 220501   预收账款-预收工程款");
  EXPECT_EQ(w.Li1.list(lineOf("5401")), "★ 5401     工程施工");
  pick("5401");
  EXPECT_EQ(w.dx1.value(), 0);
  EXPECT_EQ(w.dx2.value(), 1);
  EXPECT_TRUE(w.an1.hasFocus());
  user::check(w.dx1);  // ticks dx1 and clears dx2
  EXPECT_EQ(w.dx2.value(), 0);
  user::click(w.an1);
  EXPECT_EQ(byCode("5401").managementFlag, "x");
  EXPECT_EQ(byCode("540101").managementFlag, "z");  // sub-accounts keep theirs
  EXPECT_EQ(w.Li1.list(lineOf("5401")), "● 5401     工程施工");
  EXPECT_TRUE(w.an3.hasFocus());
  pick("5401");
  user::check(w.dx1);
  user::click(w.an1);
  EXPECT_EQ(byCode("5401").managementFlag, " ");
  EXPECT_EQ(w.Li1.list(lineOf("5401")), "   5401     工程施工");
  // A save without a pick changes nothing.
  user::check(w.dx2);
  user::click(w.an1);
  EXPECT_EQ(byCode("5401").managementFlag, " ");
}

TEST_F(AccountsWindow, JournalFlags) {
  addAccounts({"100201", "工商银行", "10020101", "基本户"});

  open(store::MenuJournalFlags);
  EXPECT_EQ(w.df3.caption(), "■ 日记账账户");
  EXPECT_FALSE(w.dx2.visible());
  EXPECT_EQ(w.Li1.list(0), "■ 1001   库存现金");
  EXPECT_EQ(lineOf("1002"), -1);      // a parent
  EXPECT_EQ(lineOf("100201"), -1);    // a parent
  EXPECT_EQ(lineOf("10020101"), -1);  // level 3 is not offered
  EXPECT_EQ(w.Li1.list(lineOf("124101")), "   124101 坏账准备-应收账款");
  pick("1001");
  EXPECT_EQ(w.dx1.value(), 1);
  user::check(w.dx1);
  user::click(w.an1);
  EXPECT_EQ(byCode("1001").journalFlag, " ");
  EXPECT_EQ(w.Li1.list(0), "   1001   库存现金");
  pick("124101");
  user::check(w.dx1);
  user::click(w.an1);
  EXPECT_EQ(byCode("124101").journalFlag, "R");
  EXPECT_EQ(byCode("124101").managementFlag.trimmed(), "");
  // In a past month the flags are shown and not written.
  user::click(w.an3);
  st.acctViewingPast = -1;
  open(store::MenuJournalFlags);
  pick("124101");
  user::check(w.dx1);
  user::click(w.an1);
  EXPECT_EQ(status(), "   以前月份只能查阅，不能修改。");
  EXPECT_EQ(byCode("124101").journalFlag, "R");
}

}  // namespace
}  // namespace vz::ledger::testing
