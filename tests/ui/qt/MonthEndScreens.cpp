// The voucher window's carry-forward panel as the desktop shows it: ready
// to carry forward, and after the first month's check refused it.
// Screenshots go to <build>/screenshots/monthend-*.png.

#include "QtTestSupport.h"
#include "app/forms/Forms.h"
#include "common/PrintTarget.h"
#include "ledger/vouchers/MonthEndPanel.h"
#include "ledger/vouchers/qvz4.h"
#include "session/Session.h"
#include "shell/qvz2.h"
#include "store/Records.h"
#include "support/TestSession.h"
#include "ui/Dialogs.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vz;
namespace gui = vz::test::gui;

namespace {

TEST(MonthEndScreens, TheCarryForwardPanel) {
  gui::EnsureApp();
  test::WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer};
  BuildAllForms(s);
  auto front = std::make_unique<ui::qt::QtFrontEnd>(s.forms);
  front->setStop([&] { s.quit(); });
  front->run([&] { StartProgram(s); });
  gui::Settle();
  ui::user::pressKey(*s.forms.get(QStringLiteral("qvz1")).controlAt(QStringLiteral("mm3")), ui::Key::Return);
  auto& main = s.forms.get<shell::qvz2>(QStringLiteral("qvz2"));
  dialogs.input(QStringLiteral("2010.03"));
  ui::user::pickMenu(main.menuItem(QStringLiteral("cd152")));
  // The company named, as the company panel leaves it (in lbfs and in the
  // session), for the banner.
  auto rec1 = s.files.read<store::SystemRecord>(store::FileSystemRecords, 1);
  rec1.companyOrSummary = QStringLiteral("华建第三工程有限公司");
  s.files.write(store::FileSystemRecords, 1, rec1);
  s.st.companyName = rec1.companyOrSummary;
  // An opening balance without its other side: the first month is refused.
  auto cash = s.files.read<store::AccountRecord>(store::FileAccounts, 1);
  cash.openingDebit = 100;
  s.files.write(store::FileAccounts, 1, cash);

  ui::user::pickMenu(main.menuItem(QStringLiteral("cd16")));
  ui::user::pressKey(main.ww1, ui::Key::Return);
  auto& w = s.forms.get<ledger::qvz4>(QStringLiteral("qvz4"));
  gui::Settle();
  ASSERT_TRUE(w.fm2.visible());
  gui::SaveShot(*front, w, "monthend-panel");

  dialogs.yes();
  ui::user::mouseMove(w.fm2);
  gui::Settle();
  EXPECT_EQ(w.yz2.caption(), ledger::kUnbalancedNotice);
  gui::SaveShot(*front, w, "monthend-refused");
  front.reset();
  if (!s.ended()) s.quit();
}

}  // namespace
