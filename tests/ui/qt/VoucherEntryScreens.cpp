// The voucher window qvz4 through the Qt front end: a voucher being entered
// (the grid past its fifth line), the account pick list open over the grid,
// a loaded voucher, and the printed voucher as PDF (and PNG when pdftoppm
// is installed). Everything goes to <build>/screenshots/vouchers-entry-*.

#include "QtTestSupport.h"

#include "ledger/vouchers/qvz4.h"
#include "ledger/vouchers/qvz8Fixture.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtPrintTarget.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

using namespace vz;
using namespace vz::ledger::testing;
namespace gui = vz::test::gui;
namespace user = vz::ui::user;

namespace {

const QString kOut = QStringLiteral(VZ_BUILD_DIR "/screenshots");

// Fixture for the qvz4 screenshots. Each test gets a fresh TestSession with the voucher forms
// registered, the month opened, three categories and two stored vouchers (转1 and 收1). It also gets
// a Qt front end whose error reports are collected rather than shown.
class VoucherEntryScreens : public ::testing::Test {
 protected:
  VoucherEntryScreens() { gui::EnsureApp(); }
  void SetUp() override {
    ledger::RegisterVoucherForms(t.s);
    OpenVoucherMonth(t.s);
    PutCategories(t.s, {"收", "付", "转"});
    // Each voucher is balanced: its two lines carry the same amount, once in the fourth field and
    // once in the fifth (1280 for 转1, 35000 for 收1).
    PutLines(t.s, {{"转", 1, "6602", 1280, 0, 8, "报销差旅费"},
                   {"转", 1, "10020101", 0, 1280, 8, "报销差旅费"},
                   {"收", 1, "1001", 35000, 0, 12, "收回工程款"},
                   {"收", 1, "1122", 0, 35000, 12, "收回工程款"}});
    front = std::make_unique<ui::qt::QtFrontEnd>(t.s.forms);
    // Errors are only gathered here, so the test runs to its end and still takes its screenshots;
    // TearDown turns any gathered text into a failure.
    front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
  }
  void TearDown() override {
    // The front end is destroyed before the check, so anything it reports while tearing down is
    // counted too.
    front.reset();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  void act(const std::function<void()>& a) {
    front->run(a);
    gui::Settle();
  }
  // Pending updates are flushed and settled first so the grabbed picture shows the window's latest
  // state.
  void shot(const char* name) {
    front->flush();
    gui::Settle();
    gui::SaveShot(front->grab(w()), QString::fromLatin1(name));
  }
  ledger::qvz4& w() { return t.s.forms.get<ledger::qvz4>(QStringLiteral("qvz4")); }
  // An empty text only presses Return, which confirms the cell as it stands.
  void enter(ui::TextBox& box, const QString& text) {
    if (!text.isEmpty()) user::type(box, text);
    user::pressKey(box, ui::Key::Return);
  }

  test::TestSession t;
  std::unique_ptr<ui::qt::QtFrontEnd> front;
  QStringList errors;
};

TEST_F(VoucherEntryScreens, VoucherBeingEnteredAndThePickList) {
  act([&] {
    t.s.st.menuCode = store::MenuVoucherEdit;
    w().Show();
    enter(w().wb1, QStringLiteral("15"));
    user::select(w().bk5, 2);  // 转
    user::pressKey(w().bk5, ui::Key::Return);
    user::clear(w().wb3);  // 转1 is taken: the category's stored last number is 0
    enter(w().wb3, QStringLiteral("2"));
    const char* codes[] = {"6602", "6602", "1001", "10020101", "10020102", "220201"};
    const double amounts[] = {860, 2450.5, 300, 1200, 5000};
    for (int i = 0; i < 6; ++i) {
      const int r = std::min(i + 1, 5);
      ui::TextBox* sums[] = {&w().wd41, &w().wd42, &w().wd43, &w().wd44, &w().wd45};
      ui::TextBox* cds[] = {&w().wb51, &w().wb52, &w().wb53, &w().wb54, &w().wb55};
      enter(*sums[r - 1], i == 0 ? QStringLiteral("支付工地材料款") : QStringLiteral("."));
      enter(*cds[r - 1], QString::fromUtf8(codes[i]));
      if (i < 5) {
        enter(w().wb6(r), QString::number(amounts[i]));
      } else {
        enter(w().wb6(r), QString());
        enter(w().wb7(r), QStringLiteral("9810.5"));
      }
    }
    enter(w().wd45, QStringLiteral("预付"));
  });
  EXPECT_EQ(w().xh1(5).caption(), QStringLiteral("7"));
  EXPECT_EQ(w().bq24.caption(), QStringLiteral("金额大写：玖仟捌佰壹拾元伍角整"));
  shot("vouchers-entry-lines");
  act([&] { user::click(w().wb65); });
  EXPECT_TRUE(w().Li3.visible());
  shot("vouchers-entry-account-list");
  act([&] {
    user::select(w().Li3, 0);
    w().an2_Click();
    user::select(w().Li1, 0);
  });
  EXPECT_EQ(w().wb3.text(), QStringLiteral("1"));
  shot("vouchers-entry-loaded");
}

TEST(VoucherPrintout, PrintedVoucherAsPdf) {
  gui::EnsureApp();
  vz::test::WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  // The printer writes a PDF into kOut instead of printing.
  ui::qt::QtPrintTarget printer({}, {.usePrinter = false, .pdfFolder = kOut});
  Session s{dialogs, printer};
  ledger::RegisterVoucherForms(s);
  OpenVoucherMonth(s);
  // Debits 1280.4 and 300 balance the credit of 1580.4.
  PutLines(s, {{"", 1, "6602", 1280.4, 0, 8, "报销差旅费"},
               {"", 1, "220201", 300, 0, 8, "预付材料款"},
               {"", 1, "10020101", 0, 1580.4, 8, "报销差旅费"}});
  auto& w = s.forms.get<ledger::qvz4>(QStringLiteral("qvz4"));
  s.st.menuCode = store::MenuVoucherEdit;
  w.Show();
  user::select(w.Li1, 0);
  // A yes answer is queued before the click, for any question dy1 raises.
  dialogs.yes();
  user::click(w.dy1);
  ASSERT_FALSE(printer.outcomes().empty());
  const auto& printed = printer.outcomes().back();
  EXPECT_FALSE(printed.failed) << printed.message.toStdString();
  const QString pdf = kOut + QStringLiteral("/vouchers-entry-printed.pdf");
  // QFile::rename does not overwrite an existing file, so a printout from an earlier run is
  // removed first.
  QFile::remove(pdf);
  ASSERT_TRUE(QFile::rename(printed.pdfPath, pdf));
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  // The PNG is optional and only the first page is rendered, at 80 dpi; the exit code is not
  // checked.
  if (!pdftoppm.isEmpty())
    QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                 pdf, kOut + QStringLiteral("/vouchers-entry-printed")});
}

}  // namespace
