// The password panel fm1 of the main window: the audit/closing password in
// front of the month-end and the voucher audit, and the two password changes.

#include "PanelsFixture.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

class PasswordPanelTest : public NewDataSetPanelsTest {
 protected:

  // Types into ww1 and confirms with Enter or with 确 定.
  void enter(const QString& text, bool byButton) {
    if (!text.isEmpty()) user::type(main().ww1, text);
    if (byButton) user::click(main().an3);
    else user::pressKey(main().ww1, ui::Key::Return);
  }
};

TEST_F(PasswordPanelTest, AuditPasswordInFrontOfMonthEndAndAudit) {
  struct Case {
    const char* stored;  // audit/closing password
    const char* typed;
    bool accepted;
  } cases[] = {
      {"", "", true},             // no password: an empty entry opens at once
      {"", "x", false},
      {"abc", "abc", true},       // three characters, blank-filled in the field
      {"abc", "abc ", true},
      {"abc", "abcd", false},
      {"abc", "ABC", false},      // case counts
      {"abc", "", false},
      {"中文密", "中文密", true},  // six bytes of Chinese characters
      {"中文密", "中文", false},
      {"ab?", "ab?", true},       // exactly: characters GBK has no code for are no '?'
      {"ab?", "ab😀", false},
      {"ab?", "abÆ", false},
  };
  struct Item {
    const char* menu;
    int code;
    const char* title;
    const char* window;
  } items[] = {
      {"cd16", MenuMonthEnd, "  结账结转下月", "qvz4"},
      {"CD22", MenuVoucherAudit, "  记账凭证审核", "qvz8"},
  };
  st().voucherLineNextRec = 2;  // the audit needs vouchers
  for (const Item& item : items) {
    for (const Case& c : cases) {
      for (bool byButton : {false, true}) {
        SCOPED_TRACE(std::string(item.menu) + " stored '" + c.stored + "' typed '" + c.typed +
                     (byButton ? "' button" : "' Enter"));
        setPassword(2, QString::fromUtf8(c.stored));
        run->form(item.window).Hide();
        main().Show();
        run->pick(item.menu);
        ASSERT_TRUE(main().fm1.visible());
        EXPECT_EQ(main().Ll1.caption(), QString::fromUtf8(item.title));
        EXPECT_EQ(main().bb1.caption(), QStringLiteral("输入密码："));
        EXPECT_TRUE(main().ww1.hasFocus());
        EXPECT_EQ(main().ww1.passwordChar(), QChar('*'));

        enter(QString::fromUtf8(c.typed), byButton);
        EXPECT_TRUE(main().ww1.text().isEmpty());
        EXPECT_EQ(st().menuCode, item.code);
        if (c.accepted) {
          EXPECT_FALSE(main().fm1.visible());
          EXPECT_FALSE(main().visible());
          EXPECT_TRUE(run->form(item.window).visible());
        } else {
          EXPECT_TRUE(main().fm1.visible());
          EXPECT_TRUE(main().visible());
          EXPECT_TRUE(main().ww1.hasFocus());
          EXPECT_FALSE(run->form(item.window).visible());
          user::click(main().an1);  // 退 出
          EXPECT_FALSE(main().fm1.visible());
        }
      }
    }
  }
}

TEST_F(PasswordPanelTest, ChangingTheLoginPassword) {
  setPassword(1, QStringLiteral("old"));
  run->pick("CD153");
  EXPECT_EQ(main().Ll1.caption(), QStringLiteral("  设置或修改入机密码"));
  EXPECT_EQ(main().bb1.caption(), QStringLiteral("输入原密码"));

  // A wrong old password keeps the first step.
  enter(QStringLiteral("olf"), false);
  EXPECT_EQ(main().bb1.caption(), QStringLiteral("输入原密码"));
  EXPECT_FALSE(main().bb1.font().bold);
  EXPECT_EQ(st().menuCode, MenuLoginPassword);

  // The right one: the prompt asks for the new password, nothing is stored.
  enter(QStringLiteral("old"), true);
  EXPECT_EQ(main().bb1.caption(), QStringLiteral("输入新密码"));
  EXPECT_TRUE(main().bb1.font().bold);
  EXPECT_EQ(st().menuCode, MenuLoginPasswordNew);
  EXPECT_TRUE(main().ww1.text().isEmpty());
  EXPECT_EQ(storedPassword(1), QByteArray("old   "));
  EXPECT_TRUE(main().fm1.visible());

  // Whatever is typed next is the new password.
  enter(QStringLiteral("Neu7"), false);
  EXPECT_EQ(storedPassword(1), QByteArray("Neu7  "));
  EXPECT_EQ(storedPassword(2), QByteArray("      ")) << "only its own field";
  EXPECT_FALSE(main().fm1.visible());
  EXPECT_FALSE(main().bb1.font().bold);

  // It takes effect at the next start: the login wants it.
  ProgramRun& next = restart();
  next.start();
  user::type(next.login().mm3, QStringLiteral("old"));
  user::pressKey(next.login().mm3, ui::Key::Return);
  EXPECT_FALSE(next.main().visible());
  user::type(next.login().mm3, QStringLiteral("Neu7"));
  user::pressKey(next.login().mm3, ui::Key::Return);
  EXPECT_TRUE(next.main().visible());
}

TEST_F(PasswordPanelTest, OneConfirmationIsOneStep) {
  // The accepted old password is never taken as the new one, and an empty
  // box removes the password.
  setPassword(2, QStringLiteral("abc"));
  run->pick("cd154");
  EXPECT_EQ(main().Ll1.caption(), QStringLiteral(" 设置或修改审核结账密码"));
  enter(QStringLiteral("abc"), true);
  EXPECT_EQ(st().menuCode, MenuAuditPasswordNew);
  EXPECT_EQ(storedPassword(2), QByteArray("abc   "));
  enter(QString(), true);
  EXPECT_EQ(storedPassword(2), QByteArray("      "));
  EXPECT_FALSE(main().fm1.visible());

  // The new audit/closing password counts at once.
  run->pick("cd154");
  enter(QString(), false);
  enter(QStringLiteral("中文密"), false);
  EXPECT_EQ(storedPassword(2), store::EncodeGbk(QStringLiteral("中文密")));
  run->pick("cd16");
  enter(QStringLiteral("abc"), false);
  EXPECT_TRUE(main().visible());
  enter(QStringLiteral("中文密"), false);
  EXPECT_TRUE(run->form("qvz4").visible());
}

TEST_F(PasswordPanelTest, LeavingAfterTheOldPasswordStoresNothing) {
  setPassword(1, QStringLiteral("abc"));
  run->pick("CD153");
  enter(QStringLiteral("abc"), false);
  ASSERT_EQ(main().bb1.caption(), QStringLiteral("输入新密码"));
  user::type(main().ww1, QStringLiteral("zzz"));
  user::click(main().an1);
  EXPECT_FALSE(main().fm1.visible());
  EXPECT_FALSE(main().bb1.font().bold);
  EXPECT_EQ(storedPassword(1), QByteArray("abc   "));

  // Chosen again, it starts from the old password.
  run->pick("CD153");
  EXPECT_EQ(main().bb1.caption(), QStringLiteral("输入原密码"));
  EXPECT_TRUE(main().ww1.text().isEmpty());
  enter(QStringLiteral("zzz"), false);
  EXPECT_EQ(storedPassword(1), QByteArray("abc   "));
  EXPECT_EQ(main().bb1.caption(), QStringLiteral("输入原密码"));
}

TEST_F(PasswordPanelTest, AnotherMenuItemClosesThePanel) {
  setPassword(1, QStringLiteral("abc"));
  run->pick("CD153");
  enter(QStringLiteral("abc"), false);
  user::type(main().ww1, QStringLiteral("new"));
  // The month list replaces the code: the panel must not act any more.
  run->pick("cd46");
  EXPECT_FALSE(main().fm1.visible());
  EXPECT_TRUE(main().ww1.text().isEmpty());
  EXPECT_EQ(storedPassword(1), QByteArray("abc   "));
}

TEST_F(PasswordPanelTest, ANewPasswordTheFieldCannotHoldIsRefused) {
  // A character GBK has no code for would be stored as '?', and '?' or any
  // other such character would then pass for it.
  for (const QString& typed : {QStringLiteral("a\U00020000b"), QStringLiteral("\U0001F600")}) {
    SCOPED_TRACE(typed.toStdString());
    setPassword(2, QString());
    run->pick("cd154");
    enter(QString(), true);
    ASSERT_EQ(main().bb1.caption(), QStringLiteral("输入新密码"));
    enter(typed, false);
    EXPECT_TRUE(main().fm1.visible());
    EXPECT_EQ(main().bb1.caption(), QStringLiteral("输入新密码"));
    EXPECT_EQ(main().lbPwNote.caption(), QStringLiteral("密码中有不能保存的字符，请改用其他字符。"));
    EXPECT_TRUE(main().ww1.text().isEmpty());
    EXPECT_TRUE(main().ww1.hasFocus());
    EXPECT_EQ(storedPassword(2), QByteArray("      "));
    // The next entry is stored and the note goes.
    enter(QStringLiteral("审核?"), false);
    EXPECT_FALSE(main().fm1.visible());
    EXPECT_TRUE(main().lbPwNote.caption().isEmpty());
    EXPECT_EQ(storedPassword(2), store::EncodeGbk(QStringLiteral("审核? ")));
  }
  // A character beyond the six bytes is cut off, as the login cuts it.
  run->pick("cd154");
  enter(QStringLiteral("审核?"), false);
  enter(QStringLiteral("abcdef\U00020000"), false);
  EXPECT_FALSE(main().fm1.visible());
  EXPECT_EQ(storedPassword(2), QByteArray("abcdef"));
}

TEST_F(PasswordPanelTest, PasswordsAreNeverShown) {
  setPassword(2, QStringLiteral("secret"));
  run->pick("cd16");
  user::type(main().ww1, QStringLiteral("secrex"));
  user::pressKey(main().ww1, ui::Key::Return);
  // No box shows it and no control but ww1 ever held the typed text.
  for (const ui::DialogRecord& box : dialogs().log())
    EXPECT_FALSE(box.transcriptLine().contains("secre"));
  for (ui::Control* c : main().controls()) {
    if (c->hasDisplayText()) {
      EXPECT_FALSE(c->displayText().contains("secre")) << c->path().toStdString();
    }
  }
}

}  // namespace
