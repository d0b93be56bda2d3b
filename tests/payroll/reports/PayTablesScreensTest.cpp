// The pay tables window through the Qt front end; screenshots go to
// <build>/screenshots/paytables-*.png for a person to look at.

#include "ReportsFixture.h"

#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtTestSupport.h"

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;
namespace gui = vz::test::gui;

namespace {

class PayTablesScreens : public PayTablesWindow {
 protected:
  PayTablesScreens() { gui::EnsureApp(); }
  void SetUp() override {
    PayTablesWindow::SetUp();
    front = std::make_unique<ui::qt::QtFrontEnd>(s().forms);
  }
  void TearDown() override { front.reset(); }
  void shot(const char* name) {
    front->flush();
    gui::Settle();
    gui::SaveShot(front->grab(t()), QString::fromLatin1(name));
  }
  std::unique_ptr<ui::qt::QtFrontEnd> front;
};

TEST_F(PayTablesScreens, Level1AndAUnitTable) {
  front->run([&] { pick("cd741"); });
  shot("paytables-level1");
  front->run([&] {
    ui::user::click(t().an2);
    pick("cd743");
  });
  shot("paytables-list");
  front->run([&] { ui::user::select(t().Li7, 0); });
  shot("paytables-unit");
  EXPECT_TRUE(t().Fm6.visible());
}

}  // namespace
