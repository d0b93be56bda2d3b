// The payroll window through the Qt front end: each panel on a month a
// payroll clerk entered and the program calculated. Screenshots go to
// <build>/screenshots/payroll-*.png for a person to look at.

#include "ScreensFixture.h"

#include <QListWidget>

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;
namespace gui = vz::test::gui;

namespace {

class PayrollScreens : public CalculatedPayrollScreens {
 protected:
  void menu(const char* item) {
    steps->act([&] { pick(item); });
  }
  void shot(const char* name) { steps->shot(w(), QString::fromLatin1(name)); }
};

TEST_F(PayrollScreens, EveryPanel) {
  menu("cd71");
  steps->act([&] { ui::user::type(w().wb29, QStringLiteral("abc")); });
  shot("payroll-password");
  steps->act([&] {
    ui::user::clear(w().wb29);
    ui::user::pressKey(w().wb29, ui::Key::Return);
  });
  ASSERT_EQ(st().payAdminUnlocked, -1);
  menu("cd735");
  steps->act([&] { ui::user::type(w().wb29, QStringLiteral("abc")); });
  shot("payroll-password-change");
  steps->act([&] { ui::user::click(w().bq7); });

  // A team under a department that does not exist is refused.
  menu("cd721");
  steps->act([&] {
    ui::user::type(w().wb2, QStringLiteral("0401"));
    ui::user::pressKey(w().wb2, ui::Key::Return);
    ui::user::type(w().wb1, QStringLiteral("无上级"));
    ui::user::click(w().an1);
    ui::user::select(w().Li1, 2);
  });
  auto* list = qobject_cast<QListWidget*>(steps->front().widget(w().Li1));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->font().family().contains(QStringLiteral("Mono")));
  shot("payroll-structure");
  steps->act([&] { ui::user::click(w().an3); });

  menu("cd722");
  steps->act([&] {
    ui::user::click(w().kb(6));
    ui::user::select(w().Li2, 1);
  });
  shot("payroll-items-editor");
  steps->act([&] {
    ui::user::pressKey(w().wk1, ui::Key::Return);
    ui::user::click(w().kc(4));
  });
  shot("payroll-items-picker");
  steps->act([&] { ui::user::click(w().an5); });

  // More people than the person list shows, so that it has its scroll bar
  // beside the names.
  steps->act([&] {
    organise({"010103", "司马相如", "010104", "诸葛明亮", "010202", "上官云飞", "0203", "欧阳小明", "0302", "钱多多"});
  });
  menu("cd731");
  steps->act([&] {
    ui::user::select(w().Li5, 1);
    ui::user::check(w().df1);
    ui::user::type(w().df3, QStringLiteral("110101198001011234"));
  });
  shot("payroll-personal");
  steps->act([&] { ui::user::click(w().an6); });
  EXPECT_FALSE(w().visible());
}

}  // namespace
