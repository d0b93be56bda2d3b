// The pay tables window through the Qt front end on a month the program
// calculated from what a clerk entered: the level-1 table, the unit lists of
// levels 2 and 3 and a unit's table. Screenshots go to
// <build>/screenshots/paytables-*.png for a person to look at.

#include "../ScreensFixture.h"

#include "payroll/reports/qvz10.h"

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;

namespace {

class PayTablesScreens : public CalculatedPayrollScreens {
 protected:
  qvz10& t() { return run->s.forms.get<qvz10>(QStringLiteral("qvz10")); }
};

TEST_F(PayTablesScreens, EveryTableOfACalculatedMonth) {
  ASSERT_EQ(st().payCalcPending, 0);
  const struct {
    const char* item;
    const char* name;
    int unit;  // the unit picked from the level's list, -1: none
  } tables[] = {{"cd741", "paytables-level1", -1}, {"cd742", "paytables-list", -1},
                {"cd742", "paytables-level2", 0}, {"cd743", "paytables-unit", 0}};
  for (const auto& table : tables) {
    SCOPED_TRACE(table.name);
    steps->act([&] { pick(table.item); });
    if (table.unit >= 0) steps->act([&] { ui::user::select(t().Li7, table.unit); });
    EXPECT_TRUE(t().visible());
    steps->shot(t(), QString::fromLatin1(table.name));
    steps->act([&] {
      for (int k = 0; k < 3 && t().visible(); ++k) ui::user::closeWindow(t());
    });
    ASSERT_TRUE(run->main().visible());
  }
}

}  // namespace
