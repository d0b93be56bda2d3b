// The payroll window through the Qt front end: each panel with data a
// payroll clerk would have. Screenshots go to <build>/screenshots/payroll-*.png
// for a person to look at.

#include "WindowFixture.h"

#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtTestSupport.h"

#include <QListWidget>

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;
namespace gui = vz::test::gui;

namespace {

class PayrollScreens : public PayrollWindow {
 protected:
  PayrollScreens() { gui::EnsureApp(); }
  void SetUp() override {
    PayrollWindow::SetUp();
    st().companyName = QStringLiteral("华建第三工程有限公司");
    unlock();
    organise({"01", "工程部", "0101", "钢筋班", "010101", "张三", "010102", "李四", "0102", "木工班",
              "010201", "王五", "02", "后勤部", "0201", "赵六"});
    front = std::make_unique<ui::qt::QtFrontEnd>(s().forms);
  }
  void TearDown() override { front.reset(); }
  void menu(const char* item) {
    front->run([&] { pick(item); });
    gui::Settle();
  }
  void shot(const char* name) {
    front->flush();
    gui::Settle();
    gui::SaveShot(front->grab(w()), QString::fromLatin1(name));
  }
  std::unique_ptr<ui::qt::QtFrontEnd> front;
};

TEST_F(PayrollScreens, EveryPanel) {
  menu("cd71");
  front->run([&] { ui::user::type(w().wb29, QStringLiteral("abc")); });
  shot("payroll-password");
  front->run([&] {
    ui::user::clear(w().wb29);
    ui::user::pressKey(w().wb29, ui::Key::Return);
  });
  ASSERT_EQ(st().payAdminUnlocked, -1);

  menu("cd721");
  front->run([&] {
    ui::user::type(w().wb2, QStringLiteral("0301"));
    ui::user::pressKey(w().wb2, ui::Key::Return);
    ui::user::type(w().wb1, QStringLiteral("无上级"));
    ui::user::click(w().an1);
    ui::user::select(w().Li1, 2);
  });
  auto* list = qobject_cast<QListWidget*>(front->widget(w().Li1));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->font().family().contains(QStringLiteral("Mono")));
  shot("payroll-structure");
  front->run([&] { ui::user::click(w().an3); });

  menu("cd722");
  front->run([&] {
    ui::user::click(w().kb(6));
    ui::user::select(w().Li2, 1);
  });
  shot("payroll-items-editor");
  front->run([&] {
    ui::user::pressKey(w().wk1, ui::Key::Return);
    ui::user::click(w().kc(4));
  });
  shot("payroll-items-picker");
  front->run([&] { ui::user::click(w().an5); });

  menu("cd731");
  front->run([&] {
    ui::user::select(w().Li5, 0);
    ui::user::type(w().db(1), QStringLiteral("3000"));
    ui::user::pressKey(w().db(1), ui::Key::Return);
    ui::user::check(w().df1);
    ui::user::type(w().df3, QStringLiteral("110101198001011234"));
  });
  shot("payroll-personal");
  front->run([&] { ui::user::click(w().an6); });
  EXPECT_FALSE(w().visible());
}

}  // namespace
