// The module password panel: log in (614), change (615, then 1615), with
// Enter and 确 定 alike; the password lives in lpfs record 1 in field form.

#include "WindowFixture.h"

#include "store/PasswordField.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;
namespace user = vz::ui::user;

namespace {

class PasswordPanel : public InventoryWindow {
 protected:
  void enter(const QString& text) {
    user::clear(w.wb29);
    if (!text.isEmpty()) user::type(w.wb29, text);
    user::pressKey(w.wb29, ui::Key::Return);
  }
  void confirmWithButton(const QString& text) {
    user::clear(w.wb29);
    if (!text.isEmpty()) user::type(w.wb29, text);
    user::click(w.an5);
  }
  QString stored() { return s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1).adminPassword; }
};

TEST_F(PasswordPanel, ChangeThenLogInAndLockAgain) {
  // No password yet: the empty entry passes the old-password step.
  open(MenuInventoryPasswordChange);
  EXPECT_EQ(w.bq2.caption(), QStringLiteral("设置或修改进销存管理密码"));
  EXPECT_EQ(w.bq6.caption(), QStringLiteral("输入原密码"));
  enter(QString());
  EXPECT_EQ(st.menuCode, MenuInventoryPasswordNew);
  EXPECT_EQ(w.bq6.caption(), QStringLiteral("输入新密码"));
  EXPECT_TRUE(w.bq6.font().bold);
  confirmWithButton(QStringLiteral("库管12"));
  EXPECT_TRUE(backAtMain());
  EXPECT_EQ(stored(), QStringLiteral("库管12"));
  EXPECT_EQ(st.invAdminUnlocked, 0);  // storing does not log in
  // The rest of record 1 is as it was.
  const auto rec1 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1);
  EXPECT_EQ(rec1.periodMonth, 3);
  EXPECT_EQ(rec1.controlValue, 1);

  open(MenuInventoryLogin);
  EXPECT_EQ(w.bq2.caption(), QStringLiteral("进销存管理"));
  EXPECT_EQ(w.wb29.maxLength(), 6);
  enter(QStringLiteral("库管1"));
  EXPECT_FALSE(backAtMain());
  EXPECT_TRUE(w.wb29.text().isEmpty());
  EXPECT_EQ(st.invAdminUnlocked, 0);
  confirmWithButton(QStringLiteral("库管12"));
  EXPECT_TRUE(backAtMain());
  EXPECT_EQ(st.invAdminUnlocked, -1);

  // Any key in the box locks the module until a right entry is confirmed.
  open(MenuInventoryLogin);
  user::type(w.wb29, QStringLiteral("x"));
  EXPECT_EQ(st.invAdminUnlocked, 0);
  user::click(w.bq7);
  EXPECT_TRUE(backAtMain());
  EXPECT_EQ(st.invAdminUnlocked, 0);
}

TEST_F(PasswordPanel, WrongOldPasswordAndAbandonedChangeKeepThePassword) {
  auto rec1 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1);
  rec1.adminPassword = QStringLiteral("abc   ");
  s.files.write(FileInventoryMonths, 1, rec1);

  open(MenuInventoryPasswordChange);
  enter(QStringLiteral("abd"));
  EXPECT_EQ(st.menuCode, MenuInventoryPasswordChange);
  enter(QStringLiteral("abc"));  // blank-filled: matches "abc   "
  EXPECT_EQ(st.menuCode, MenuInventoryPasswordNew);
  user::click(w.bq7);
  EXPECT_EQ(stored(), QStringLiteral("abc   "));

  // The next change asks for the old password again.
  open(MenuInventoryPasswordChange);
  EXPECT_EQ(w.bq6.caption(), QStringLiteral("输入原密码"));
  enter(QStringLiteral("abc"));
  // A character the field cannot hold is refused, with a note.
  enter(QStringLiteral("a😀"));
  EXPECT_FALSE(backAtMain());
  EXPECT_FALSE(w.lbPwNote.caption().isEmpty());
  EXPECT_EQ(stored(), QStringLiteral("abc   "));
  // An empty new password removes it.
  enter(QString());
  EXPECT_TRUE(backAtMain());
  EXPECT_TRUE(PasswordFieldEmpty(stored()));
  open(MenuInventoryLogin);
  enter(QString());
  EXPECT_EQ(st.invAdminUnlocked, -1);
}

}  // namespace
