// The ledger's query, statement and list windows through the Qt front end
// on a month the program posted: a data set started in March 2010 (the
// default chart and statements), customers, suppliers and a project kept by
// unit and item, and a construction firm's first month of vouchers saved in
// three categories; the next start posts them. Each menu item of the
// ledger's queries, statements and lists is picked as a user picks it (an
// account or unit chosen from its list where it has one) and its window
// saved as <build>/screenshots/book-*.png.

#include "QtTestSupport.h"

#include "FirmLedger.h"

#include "ledger/vouchers/MonthEndFixture.h"
#include "shell/ShellFixture.h"
#include "ui/Controls.h"

#include <QRegularExpression>

#include <memory>

using namespace vz;
using namespace vz::store;
namespace gui = vz::test::gui;

namespace {

// The data set of a firm that starts in March 2010, with what the month's
// lists and vouchers hold written as the program saves them.
void StartFirm() {
  {
    test::ProgramRun run;
    run.startAndLogIn();
    run.startDataSet(QStringLiteral("2010.03"));
  }
  test::WriteFirmMonth();
}

class LedgerScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFirm();
    run = std::make_unique<test::ProgramRun>();
    steps = std::make_unique<gui::ScreenSteps>(run->s.forms);
    steps->act([&] { run->startAndLogIn(); });
  }
  void TearDown() override {
    steps.reset();
    run.reset();
  }
  // Picks `code`'s entry of a window's list (its text begins with the code,
  // after a list mark).
  static bool pickCode(ui::ListBox& list, const char* code) {
    if (!*code && list.listCount() > 0) {
      ui::user::select(list, 0);
      return true;
    }
    static const QRegularExpression mark(QStringLiteral("^[^0-9A-Za-z]*"));
    for (int i = 0; i < list.listCount(); ++i)
      if (list.list(i).remove(mark).startsWith(QString::fromLatin1(code) + u' ')) {
        ui::user::select(list, i);
        return true;
      }
    return false;
  }

  test::WorkFolder folder;
  std::unique_ptr<test::ProgramRun> run;
  std::unique_ptr<gui::ScreenSteps> steps;
};

TEST_F(LedgerScreens, EveryQueryStatementAndListOfAPostedMonth) {
  const struct {
    const char* item;
    const char* list;  // the window's list to pick from, or nullptr
    const char* code;  // the entry picked ("": the first)
    const char* name;
    const char* then = nullptr;  // a button clicked next, for a second picture
  } modes[] = {
      {"cd261", nullptr, nullptr, "categories"},
      {"cd262", nullptr, nullptr, "summaries"},
      {"cd31", nullptr, nullptr, "level1"},
      {"CD32", "bk", "1403", "level2"},
      {"cd33", nullptr, nullptr, "level3-list"},  // the default chart has no third level
      {"cd34", nullptr, nullptr, "all-accounts"},
      {"cd411", nullptr, nullptr, "unit-summary"},
      {"cd413", "Li1", "540101", "item-summary"},
      {"cd42", "bk", "1002", "general-ledger"},
      {"cd44", "bk", "140301", "subsidiary-ledger"},
      {"cd45", "bk", "1001", "journal"},
      {"cd412", "bk", "A01", "unit-ledger"},
      {"cd414", "bk", "P01", "item-ledger"},
      {"cd361", nullptr, nullptr, "balance-sheet", "an3"},
      {"cd363", nullptr, nullptr, "income-statement", "an3"},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(m.name);
    steps->act([&] { run->pick(m.item); });
    ui::Form* shown = run->s.forms.activeForm();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown, &run->main()) << "the menu item opens its window";
    if (m.list) {
      auto* list = dynamic_cast<ui::ListBox*>(shown->controlAt(QString::fromLatin1(m.list)));
      ASSERT_NE(list, nullptr);
      steps->shot(*shown, QStringLiteral("book-") + QString::fromLatin1(m.name) + QStringLiteral("-list"));
      bool picked = false;
      steps->act([&] { picked = pickCode(*list, m.code); });
      ASSERT_TRUE(picked) << m.code;
      shown = run->s.forms.activeForm();
    }
    steps->shot(*shown, QStringLiteral("book-") + QString::fromLatin1(m.name));
    if (m.then) {
      auto* button = dynamic_cast<ui::CommandButton*>(shown->controlAt(QString::fromLatin1(m.then)));
      ASSERT_NE(button, nullptr);
      steps->act([&] { ui::user::click(*button); });
      steps->shot(*shown, QStringLiteral("book-") + QString::fromLatin1(m.name) + QStringLiteral("-preview"));
      // A grid longer than the window, scrolled to its end.
      if (auto* bar = dynamic_cast<ui::VScrollBar*>(shown->controlAt(QStringLiteral("gd")))) {
        steps->act([&] { ui::user::scroll(*bar, bar->max()); });
        steps->shot(*shown, QStringLiteral("book-") + QString::fromLatin1(m.name) + QStringLiteral("-preview-end"));
      }
    }
    steps->act([&] {
      for (int k = 0; k < 4 && !run->main().visible(); ++k)
        if (ui::Form* f = run->s.forms.activeForm()) ui::user::closeWindow(*f);
    });
    ASSERT_TRUE(run->main().visible());
  }
}

}  // namespace
