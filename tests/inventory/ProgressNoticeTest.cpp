// The jobs without a panel (processing, month-end) have their notice painted
// before they work: at the moment the window asks to be painted the notice
// stands on show and the book has not moved yet; afterwards it is gone.

#include "WindowFixture.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;

namespace {

class ProgressNotice : public InventoryWindow {
 protected:
  struct Painted {
    bool notice;
    QString caption;
    int month;
    int due;
  };
  struct Painter : ui::FormObserver {
    ProgressNotice* test;
    std::vector<Painted> seen;
    void paintRequested(ui::Form& f) override {
      if (&f == &test->w) seen.push_back({test->w.xs1.visible(), test->w.xs1.caption(), test->st.invMonth, test->due()});
    }
  };
  int due() { return s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue; }
};

TEST_F(ProgressNotice, IsPaintedBeforeTheRunAndGoneAfterIt) {
  Painter painter;
  painter.test = this;
  s.forms.addObserver(&painter);
  auto r2 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2);
  r2.controlValue = -1;  // processing due
  s.files.write(FileInventoryMonths, 2, r2);
  const int month = st.invMonth;

  t.dialogs.yes();
  open(MenuInventoryProcessing);
  ASSERT_EQ(painter.seen.size(), 1u);
  EXPECT_TRUE(painter.seen[0].notice);
  EXPECT_EQ(painter.seen[0].caption, QStringLiteral("数据处理进行中···"));
  EXPECT_EQ(painter.seen[0].due, -1);  // not processed yet
  EXPECT_EQ(due(), 0);
  EXPECT_FALSE(w.xs1.visible());

  t.dialogs.yes();
  open(MenuInventoryMonthEnd);
  ASSERT_EQ(painter.seen.size(), 2u);
  EXPECT_TRUE(painter.seen[1].notice);
  EXPECT_EQ(painter.seen[1].caption, QStringLiteral("月度结转进行中···"));
  EXPECT_EQ(painter.seen[1].month, month);  // still the closing month
  EXPECT_NE(st.invMonth, month);
  EXPECT_FALSE(w.xs1.visible());

  // Answered No, nothing runs and nothing is painted.
  t.dialogs.no();
  open(MenuInventoryProcessing);
  EXPECT_EQ(painter.seen.size(), 2u);
  s.forms.removeObserver(&painter);
}

}  // namespace
