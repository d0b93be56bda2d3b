// The voucher situation table, the voucher view and the audit panel of qvz8
// through the Qt front end, on a month of a construction firm. Screenshots
// go to <build>/screenshots/vouchers-review-*.png for a person to look at.

#include "QtTestSupport.h"

#include "ledger/vouchers/qvz8Fixture.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"

#include <memory>

using namespace vz;
using namespace vz::ledger::testing;
namespace gui = vz::test::gui;

namespace {

// Same fixture shape as the entry screens, but with fourteen generated vouchers for qvz8 to browse
// and audit.
class VoucherReviewScreens : public ::testing::Test {
 protected:
  VoucherReviewScreens() { gui::EnsureApp(); }
  void SetUp() override {
    ledger::RegisterVoucherForms(t.s);
    OpenVoucherMonth(t.s);
    PutCategories(t.s, {"收", "付", "转"});
    std::vector<L> lines;
    const char* summaries[] = {"收回工程款", "支付材料款", "报销差旅费", "提取现金备用", "结转成本"};
    // v % 3 picks the category (1 收, 2 付, 0 转), and (v + 2) / 3 numbers them, so v 1–3 are number
    // 1 and v 4–6 number 2. For example, v = 4 gives 收2 with amount 5002 and summary 结转成本. Because
    // 4 % 4 == 0, it has three lines: 5002 and 300 on one side, 5302 on the other.
    for (int v = 1; v <= 14; ++v) {
      const char* cat = v % 3 == 0 ? "转" : v % 3 == 1 ? "收" : "付";
      const double amount = 1250.5 * v + (v % 4) * 10000;
      const char* summary = summaries[v % 5];
      lines.push_back({cat, (v + 2) / 3, v % 2 ? "10020101" : "1001", amount, 0, v, summary});
      if (v % 4 == 0) {
        lines.push_back({cat, (v + 2) / 3, "6602", 300, 0, v, summary});
        lines.push_back({cat, (v + 2) / 3, "220201", 0, amount + 300, v, summary});
      } else {
        // All other vouchers have two lines with the amount once on each side.
        lines.push_back({cat, (v + 2) / 3, v % 2 ? "1122" : "6001", 0, amount, v, summary});
      }
    }
    PutLines(t.s, lines);
    front = std::make_unique<ui::qt::QtFrontEnd>(t.s.forms);
    front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
  }
  void TearDown() override {
    front.reset();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  void act(const std::function<void()>& a) {
    front->run(a);
    gui::Settle();
  }
  void shot(const char* name) {
    front->flush();
    gui::Settle();
    gui::SaveShot(front->grab(w()), QString::fromLatin1(name));
  }
  ledger::qvz8& w() { return t.s.forms.get<ledger::qvz8>(QStringLiteral("qvz8")); }

  test::TestSession t;
  std::unique_ptr<ui::qt::QtFrontEnd> front;
  QStringList errors;
};

TEST_F(VoucherReviewScreens, TableViewAndAudit) {
  act([&] {
    t.s.st.menuCode = store::MenuVoucherBrowse;
    w().Show();
  });
  // One table row per voucher.
  EXPECT_EQ(w().rows().size(), 14u);
  shot("vouchers-review-table");
  act([&] { ui::user::click(w().wb(4)); });
  EXPECT_TRUE(w().fm2.visible());
  shot("vouchers-review-view");
  act([&] {
    // The view is left, the window is reopened under the audit menu code, row 1 is picked and an
    // auditor name is typed before an6 is clicked.
    ui::user::click(w().an2);
    ui::user::click(w().an4);
    t.s.st.menuCode = store::MenuVoucherAudit;
    w().Show();
    ui::user::click(w().wb(1));
    ui::user::type(w().ww41, QStringLiteral("王审核"));
    ui::user::click(w().an6);
  });
  shot("vouchers-review-audit");
}

}  // namespace
