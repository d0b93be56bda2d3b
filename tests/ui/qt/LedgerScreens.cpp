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

#include <functional>
#include <iterator>
#include <set>
#include <span>

#include <memory>

using namespace vz;
using namespace vz::store;
namespace gui = vz::test::gui;

namespace {

// The data set of a firm that starts in March 2010, with what the month's
// lists and vouchers hold written as the program saves them.
void StartFirm(std::span<const test::FirmVoucher> vouchers) {
  {
    test::ProgramRun run;
    run.startAndLogIn();
    run.startDataSet(QStringLiteral("2010.03"));
  }
  test::WriteFirmMonth(vouchers);
}

class LedgerScreens : public ::testing::Test {
 protected:
  virtual std::span<const test::FirmVoucher> vouchers() const { return test::kFirmVouchers; }
  void SetUp() override {
    StartFirm(vouchers());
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

  // Picks every query, statement and list of the month as a user does and
  // saves each window as <prefix>NAME.png; `shown` sees each window as
  // pictured, by its picture's NAME.
  void showEveryWindow(const QString& prefix, const std::function<void(const QString&, ui::Form&)>& shown = {});

  test::WorkFolder folder;
  std::unique_ptr<test::ProgramRun> run;
  std::unique_ptr<gui::ScreenSteps> steps;
};

void LedgerScreens::showEveryWindow(const QString& prefix,
                                    const std::function<void(const QString&, ui::Form&)>& seen) {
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
      steps->shot(*shown, prefix + QString::fromLatin1(m.name) + QStringLiteral("-list"));
      bool picked = false;
      steps->act([&] { picked = pickCode(*list, m.code); });
      ASSERT_TRUE(picked) << m.code;
      shown = run->s.forms.activeForm();
    }
    steps->shot(*shown, prefix + QString::fromLatin1(m.name));
    if (seen) seen(QString::fromLatin1(m.name), *shown);
    if (m.then) {
      auto* button = dynamic_cast<ui::CommandButton*>(shown->controlAt(QString::fromLatin1(m.then)));
      ASSERT_NE(button, nullptr);
      steps->act([&] { ui::user::click(*button); });
      steps->shot(*shown, prefix + QString::fromLatin1(m.name) + QStringLiteral("-preview"));
      if (seen) seen(QString::fromLatin1(m.name) + QStringLiteral("-preview"), *shown);
      // A grid longer than the window, scrolled to its end.
      if (auto* bar = dynamic_cast<ui::VScrollBar*>(shown->controlAt(QStringLiteral("gd")))) {
        steps->act([&] { ui::user::scroll(*bar, bar->max()); });
        steps->shot(*shown, prefix + QString::fromLatin1(m.name) + QStringLiteral("-preview-end"));
      }
    }
    steps->act([&] {
      for (int k = 0; k < 4 && !run->main().visible(); ++k)
        if (ui::Form* f = run->s.forms.activeForm()) ui::user::closeWindow(*f);
    });
    ASSERT_TRUE(run->main().visible());
  }
}

TEST_F(LedgerScreens, EveryQueryStatementAndListOfAPostedMonth) { showEveryWindow(QStringLiteral("book-")); }

// The same windows on a month whose sums pass ten thousand billion: every
// figure stands whole (each picture checks it), narrowed where it is wider
// than its cell, with its cents and its side mark.
class LedgerScreensAtTheLimit : public LedgerScreens {
 protected:
  std::span<const test::FirmVoucher> vouchers() const override { return test::kFirmVouchersAtTheLimit; }
};

TEST_F(LedgerScreensAtTheLimit, FiguresPastTenThousandBillionStandWholeAndNarrowed) {
  // Where each window shows such a figure, and whether it is wider than its
  // cell (the income statement's cells hold it as it is).
  const struct {
    const char* window;
    const char* figure;
    bool narrowed;
  } expected[] = {
      {"level1", "10,000,000,080,000.49", true},
      {"unit-summary", "10,000,000,188,866.18", true},
      {"general-ledger", "(借)10,000,000,080,000.49", true},  // the side mark stays too
      {"subsidiary-ledger", "9,999,999,999,999.99", true},
      {"unit-ledger", "10,000,000,188,866.18", true},
      {"item-ledger", "9,999,999,999,999.99", true},
      {"balance-sheet-preview", "10,000,000,080,000.49", true},
      {"income-statement-preview", "10,000,000,188,866.18", false},
  };
  std::set<QString> checked;
  showEveryWindow(QStringLiteral("book-limit-"), [&](const QString& name, ui::Form& w) {
    for (const auto& e : expected) {
      if (name != QLatin1String(e.window)) continue;
      checked.insert(name);
      const QString figure = QString::fromUtf8(e.figure);
      const ui::Control* holder = nullptr;
      for (const ui::Control* c : w.controls())
        if (c->visible() && c->displayText().trimmed().endsWith(figure)) holder = c;
      ASSERT_NE(holder, nullptr) << e.window << ": " << e.figure;
      EXPECT_EQ(gui::DrawnNarrowed(steps->front(), *holder), e.narrowed)
          << e.window << ": " << holder->path().toStdString();
    }
  });
  EXPECT_EQ(checked.size(), std::size(expected));
}

}  // namespace
