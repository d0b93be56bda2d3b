// The main window's panels and the manual through the Qt front end, as a
// person sees them: screenshots under <build>/screenshots/, and the password
// box showing stars for what real key presses typed.

#include "PanelsFixture.h"

#include "shell/qvz6.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtTestSupport.h"

#include <QLineEdit>

using namespace vz;
using namespace vz::test;
namespace gui = vz::test::gui;

namespace {

// Opens each panel by its menu code, saves a screenshot, then closes it with its own button so the
// main window is back for the next panel.
TEST(PanelsScreenshots, PanelsAndManual) {
  gui::EnsureApp();
  WorkFolder folder;
  ProgramRun run;
  ui::qt::QtFrontEnd front(run.s.forms);
  front.setStop([&] { run.s.quit(); });
  // Each program step goes through front.run, and gui::Settle is called before widgets are read or
  // typed into.
  front.run([&] { run.startAndLogIn(); });
  gui::Settle();
  front.run([&] { run.startDataSet(QStringLiteral("2010.03")); });
  shell::qvz2& main = run.main();

  front.run([&] { run.pick("CD153"); });
  gui::Settle();
  // The password box is found as the QLineEdit the front end made for ww1, so the text check
  // proves real key presses reached ww1 while the echo mode shows stars.
  auto* box = qobject_cast<QLineEdit*>(front.widget(main.ww1));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  gui::Type(QStringLiteral("ab7"));
  gui::Settle();
  EXPECT_EQ(main.ww1.text(), QStringLiteral("ab7"));
  EXPECT_EQ(box->echoMode(), QLineEdit::Password);
  gui::SaveShot(front, main, QStringLiteral("panel-password"));
  // an1 closes the panel without confirming, so no password is stored.
  front.run([&] { ui::user::click(main.an1); });

  front.run([&] { run.pick("cd46"); });
  gui::SaveShot(front, main, QStringLiteral("panel-month-list"));
  front.run([&] { ui::user::click(main.an2); });

  front.run([&] { run.pick("cd156"); });
  gui::SaveShot(front, main, QStringLiteral("panel-history-years"));
  front.run([&] { ui::user::click(main.an5); });

  front.run([&] { run.pick("cd151"); });
  front.run([&] { ui::user::type(main.bq3, QStringLiteral("华建集团第三工程公司")); });
  gui::SaveShot(front, main, QStringLiteral("panel-company-name"));
  front.run([&] { ui::user::pressKey(main.bq3, ui::Key::Return); });

  front.run([&] { run.pick("cd155"); });
  gui::Settle();
  // The manual is its own form, qvz6; closing it with an1 must bring the main window back.
  auto& manual = run.s.forms.get<shell::qvz6>(QStringLiteral("qvz6"));
  EXPECT_TRUE(manual.visible());
  gui::SaveShot(front, manual, QStringLiteral("manual"));
  front.run([&] { ui::user::click(manual.an1); });
  EXPECT_TRUE(main.visible());
}

TEST(PanelsScreenshots, MonthsOfACarriedForwardLedgerAndTheRefusal) {
  // Three ledger months, the last one latest, as month-ends leave them; an
  // account was added in March, so going back is refused.
  gui::EnsureApp();
  WorkFolder folder;
  // January to March 2010, with March (record 3) as the latest month of every book.
  PrepareFolder(2010, 1, 3);
  {
    store::RecordFiles f;
    f.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath(store::SystemFileName));
    store::SystemRecord r1 = f.read<store::SystemRecord>(store::FileSystemRecords, 1);
    // Written in its own scope so f is gone before the run opens the same files at start-up.
    r1.reverseBlocked = -1;
    f.write(store::FileSystemRecords, 1, r1);
  }
  ProgramRun run;
  ui::qt::QtFrontEnd front(run.s.forms);
  front.setStop([&] { run.s.quit(); });
  front.run([&] { run.startAndLogIn(); });
  gui::Settle();
  shell::qvz2& main = run.main();

  front.run([&] { run.pick("cd46"); });
  ASSERT_EQ(main.Li2.listCount(), 3);
  // Index 2 is the third entry, March, the month in use.
  EXPECT_EQ(main.Li2.listIndex(), 2) << "the month in use stands selected";
  gui::SaveShot(front, main, QStringLiteral("panel-month-list-three-months"));
  front.run([&] { ui::user::click(main.an2); });

  // The Yes is queued before cd12; Enter on an empty box passes the blank audit password
  // PrepareFolder wrote, and bq4 shows the refusal.
  run.dialogs.yes();
  front.run([&] { run.pick("cd12"); });
  front.run([&] { ui::user::pressKey(main.ww1, ui::Key::Return); });
  gui::Settle();
  EXPECT_TRUE(main.bq4.visible());
  gui::SaveShot(front, main, QStringLiteral("notice-reverse-carry-refused"));

  // January opened for reading: the ledger's card says so.
  front.run([&] { run.pick("cd46"); });
  // No answers the continuous-printing question, since January is not a December.
  run.dialogs.no();
  // Index 0 is the oldest entry, January 2010.
  front.run([&] { ui::user::select(main.Li2, 0); });
  gui::Settle();
  EXPECT_EQ(main.lbCardMonth(1).caption(), QStringLiteral("会计账务 2010年1月\n(查阅以前月份)"));
  gui::SaveShot(front, main, QStringLiteral("main-past-month"));
}

}  // namespace
