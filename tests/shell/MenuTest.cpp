// The main menu: its structure, every item's guards and notices, what each
// item opens, and the placeholder windows behind the items not built yet.

#include "ShellFixture.h"

#include "shell/Guards.h"
#include "shell/MainMenu.h"
#include "shell/PlaceholderWindow.h"
#include "store/MenuCodes.h"

#include <QRegularExpression>

#include <map>

using namespace vz;
using namespace vz::test;
using namespace vz::shell;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

// Top-level entries are the ones with an empty parent, taken in menu order.
TEST(MainMenuTable, TopLevelEntriesAndCodes) {
  QStringList top;
  for (const MenuEntry& e : MainMenuEntries())
    if (e.parent.isEmpty()) top << e.caption;
  EXPECT_EQ(top, (QStringList{"使用说明", "初始设置", "会计账务管理", "固定资产管理", "进销存管理",
                              "工资管理", "退出"}));
  // A code is the digits of its control name, but for the two yearly
  // summaries; every code appears once.
  std::map<int, QString> seen;
  // Entries with code 0 carry no code and are not counted. The other 77 must each have a distinct
  // code.
  int items = 0;
  for (const MenuEntry& e : MainMenuEntries()) {
    if (e.code == 0) continue;
    ++items;
    EXPECT_TRUE(seen.emplace(e.code, e.name).second) << e.name.toStdString();
    // The expected code is the digits of the name: "cd263" gives 263 and "CD153" gives 153. The
    // two "a" summaries take their named constants instead of the 643 and 647 their digits would
    // give.
    QString digits = e.name;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    int expected = digits.toInt();
    if (e.name == "cd643a") expected = MenuYearSalesSummary;
    if (e.name == "cd647a") expected = MenuYearIssueSummary;
    EXPECT_EQ(e.code, expected) << e.name.toStdString();
  }
  EXPECT_EQ(items, 77);
  EXPECT_EQ(MenuCaptionOf(MenuLoginPasswordNew), QStringLiteral("设置或修改入机密码"));
  EXPECT_EQ(MenuCaptionOf(MenuPayrollPasswordNew), QStringLiteral("设置或修改管理员密码"));
}

// How to make each guard fail on a state where every guard holds.
void Break(Guard g, SharedState& st, qvz2& w) {
  // Each case changes one field (two for OpeningPeriod) away from the value allHold sets.
  // OpeningPeriod needs index 11 with month 1, the January 2011 case that the opening-balance test
  // shows refused.
  switch (g) {
    // 99 is the marker that a never-started data set shows, as the empty-folder test asserts.
    case Guard::Started: w.startMarker = 99; break;
    case Guard::NotPreprocessing: st.voucherPreprocessMode = -1; break;
    case Guard::AccountingLatest: st.acctViewingPast = -1; break;
    // A counter of 1 breaks AccountsExist, against 134 in allHold; the same pattern breaks
    // VouchersExist and CatalogueExists.
    case Guard::AccountsExist: st.accountNextRec = 1; break;
    case Guard::VouchersExist: st.voucherLineNextRec = 1; break;
    case Guard::SecondMonth: st.acctMonthIndex = 1; break;
    case Guard::OpeningPeriod: st.acctMonthIndex = 11; st.acctMonth = 1; break;
    case Guard::AssetLatest: st.assetViewingPast = -1; break;
    case Guard::AssetLoggedIn: st.assetAdminUnlocked = 0; break;
    case Guard::InventoryLatest: st.invViewingPast = -1; break;
    case Guard::InventoryLoggedIn: st.invAdminUnlocked = 0; break;
    case Guard::CatalogueExists: st.invItemNextRec = 1; break;
    case Guard::InventoryProcessed: st.invProcessingPending = -1; break;
    case Guard::PayrollLatest: st.payViewingPast = -1; break;
    case Guard::PayrollLoggedIn: st.payAdminUnlocked = 0; break;
    case Guard::PayrollStarted: st.payMonthIndex = 0; break;
    case Guard::PayrollCalculated: st.payCalcPending = -1; break;
  }
}

class MenuTest : public ShellTest {
 protected:
  // Every test begins logged in with a data set started at March 2010, so Started holds before
  // allHold runs.
  void SetUp() override {
    run->startAndLogIn();
    run->startDataSet(QStringLiteral("2010.03"));
  }

  // Every guard holds: a second accounting month, vouchers, every module
  // logged in, processed and calculated.
  void allHold() {
    SharedState& st = run->s.st;
    run->main().startMarker = 0;
    st.voucherPreprocessMode = 0;
    st.acctViewingPast = 0;
    st.accountNextRec = 134;
    st.voucherLineNextRec = 5;
    // The four lines the counter names, as blank lines of no voucher: the
    // voucher screen's posting judges the file against its counter.
    run->s.files.write(store::FileVouchers, 4, store::VoucherLine{});
    // Index 2 is the second accounting month, which SecondMonth needs. With month 3 the state also
    // stays inside the opening period.
    st.acctMonthIndex = 2;
    st.acctMonth = 3;
    st.assetViewingPast = st.invViewingPast = st.payViewingPast = 0;
    // These flags use -1 for set and 0 for clear, as the values Break writes show.
    st.assetAdminUnlocked = st.invAdminUnlocked = st.payAdminUnlocked = -1;
    st.invItemNextRec = 2;
    st.invProcessingPending = 0;
    st.payMonthIndex = 1;
    st.payCalcPending = 0;
  }

  // Back to the main window alone, with no panel open.
  void reset() {
    // Every other visible form is hidden, so visibleWindows can later be compared against the main
    // window alone.
    for (ui::Form* f : run->s.forms.all())
      if (f != &run->main() && f->visible()) f->Hide();
    run->main().Show();
    // Panels left open by the previous item would otherwise break the "no panel open" checks.
    for (ui::Control* c : {static_cast<ui::Control*>(&run->main().fm1), static_cast<ui::Control*>(&run->main().Fm2),
                           static_cast<ui::Control*>(&run->main().Fm3), static_cast<ui::Control*>(&run->main().bq1)})
      c->setVisible(false);
    run->main().HideNotices();
    // Both the log and the queued answers are cleared, so a reply meant for one item is never used
    // by the next.
    run->dialogs.clearLog();
    run->dialogs.clearAnswers();
  }

  QStringList visibleWindows() {
    QStringList v;
    for (ui::Form* f : run->s.forms.all())
      if (f->visible()) v << f->name();
    return v;
  }
};

// This value is stored before each pick. If it is still there afterwards, the item stored no code.
constexpr int kSentinel = 4242;

TEST_F(MenuTest, EveryGuardOfEveryItemRefusesAndOnlyTheTwoNoticesShow) {
  // Submenus, Exit and StartMonth are skipped in both loops over the entries.
  for (const MenuEntry& e : MainMenuEntries()) {
    if (e.action == MenuAction::Submenu || e.action == MenuAction::Exit ||
        e.action == MenuAction::StartMonth)
      continue;
    // Each guard is broken alone on a state where all the others hold, so a refusal can be laid on
    // that one guard.
    for (Guard g : e.guards) {
      SCOPED_TRACE(e.name.toStdString() + " " + GuardName(g));
      reset();
      allHold();
      Break(g, run->s.st, run->main());
      run->s.st.menuCode = kSentinel;
      run->pick(e.name.toLatin1().constData());
      EXPECT_EQ(run->s.st.menuCode, kSentinel) << "a refused item keeps the code";
      EXPECT_EQ(visibleWindows(), QStringList{"qvz2"});
      EXPECT_TRUE(run->dialogs.log().empty());
      EXPECT_FALSE(run->main().fm1.visible() || run->main().Fm2.visible() ||
                   run->main().Fm3.visible() || run->main().bq1.visible());
      // Only the inventory-processing and payroll-calculation guards show a notice; every other
      // refusal is silent.
      const bool notice = g == Guard::InventoryProcessed || g == Guard::PayrollCalculated;
      EXPECT_EQ(run->main().wz1.visible(), notice);
      if (g == Guard::InventoryProcessed) {
        EXPECT_EQ(run->main().wz1.text(), QStringLiteral(" 未进行“数据处理”！"));
      }
      if (g == Guard::PayrollCalculated) {
        EXPECT_EQ(run->main().wz1.text(), QStringLiteral(" 未进行“工资计算”！"));
      }
    }
  }
}

TEST_F(MenuTest, EveryItemWhoseGuardsHoldStoresItsCodeAndOpensItsTarget) {
  for (const MenuEntry& e : MainMenuEntries()) {
    if (e.action == MenuAction::Submenu || e.action == MenuAction::Exit ||
        e.action == MenuAction::StartMonth)
      continue;
    SCOPED_TRACE(e.name.toStdString());
    reset();
    allHold();
    run->s.st.menuCode = kSentinel;
    // The pre-processing question is answered Yes, so the item goes on to open.
    if (e.action == MenuAction::PreprocessQuestion) run->dialogs.yes();
    // A notice is shown before the pick to check that the item hides it; only the history years
    // leave it up.
    run->main().wz1.setVisible(true);  // a notice from before
    run->pick(e.name.toLatin1().constData());
    // The company-name item opens its panel without storing a code, so menuCode keeps the
    // sentinel.
    EXPECT_EQ(run->s.st.menuCode, e.action == MenuAction::CompanyName ? kSentinel : e.code);
    EXPECT_EQ(run->main().wz1.visible(), e.action == MenuAction::HistoryYears)
        << "every item but the history years hides the notices";
    switch (e.action) {
      case MenuAction::Window:
      case MenuAction::PreprocessQuestion:
        // The payroll calculation and carry-forward, the asset
        // carry-forward, the inventory processing and carry-forward and the
        // voucher pre-processing run in the window's activation and return
        // to the main window at once.
        if (e.code == store::MenuPayrollCalculation || e.code == store::MenuPayrollMonthEnd ||
            e.code == store::MenuAssetMonthEnd || e.code == store::MenuInventoryProcessing ||
            e.code == store::MenuInventoryMonthEnd || e.code == store::MenuVoucherPreprocess) {
          EXPECT_EQ(visibleWindows(), QStringList{"qvz2"});
        } else if (run->s.forms.find(e.window)) {
          EXPECT_EQ(visibleWindows(), QStringList{e.window});
        }
        break;
      case MenuAction::PasswordPanel:
        EXPECT_EQ(visibleWindows(), QStringList{"qvz2"});
        EXPECT_TRUE(run->main().fm1.visible());
        EXPECT_EQ(run->main().Ll1.caption(), e.title);
        EXPECT_EQ(run->main().bb1.caption(), e.prompt);
        break;
      case MenuAction::MonthList:
        EXPECT_TRUE(run->main().Fm2.visible());
        break;
      case MenuAction::CompanyName:
        EXPECT_TRUE(run->main().bq1.visible());
        break;
      case MenuAction::HistoryYears:
        EXPECT_TRUE(run->main().Fm3.visible());
        break;
      default:
        break;
    }
  }
}

// restartOnAnEmptyFolder leaves the data set never started. cd155 stores MenuUserManual and opens
// qvz6, so it is left out of the loop and checked on its own.
TEST_F(MenuTest, BeforeTheStartOnlyManualStartMonthAndExitDoAnything) {
  restartOnAnEmptyFolder().startAndLogIn();
  ASSERT_EQ(run->main().startMarker, 99);
  for (const MenuEntry& e : MainMenuEntries()) {
    if (e.action == MenuAction::Submenu || e.action == MenuAction::Exit ||
        e.action == MenuAction::StartMonth || e.name == "cd155")
      continue;
    SCOPED_TRACE(e.name.toStdString());
    run->s.st.menuCode = kSentinel;
    run->pick(e.name.toLatin1().constData());
    EXPECT_EQ(run->s.st.menuCode, kSentinel);
    EXPECT_EQ(visibleWindows(), QStringList{"qvz2"});
    EXPECT_TRUE(run->dialogs.log().empty());
  }
  run->pick("cd155");
  EXPECT_EQ(run->s.st.menuCode, MenuUserManual);
  EXPECT_EQ(visibleWindows(), QStringList{"qvz6"});
}

// index counts accounting months from the start, and month is the calendar month. Balances open
// from the start month through December of the start year, and only while the latest months are in
// view.
TEST_F(MenuTest, OpeningBalancesOnlyInTheOpeningPeriodOfTheLatestMonths) {
  struct Case {
    int index, month, viewingPast;
    bool opens;
  } cases[] = {
      {1, 3, 0, true},    // March 2010, the start month
      {2, 4, 0, true},    // April 2010
      {10, 12, 0, true},  // December 2010
      {11, 1, 0, false},  // January 2011
      {1, 1, 0, true},    // started in January: only January
      {2, 2, 0, false},
      {2, 4, -1, false},  // a closed past month is never rewritten
      {1, 3, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << "/" << c.month << "/" << c.viewingPast);
    reset();
    allHold();
    run->s.st.acctMonthIndex = c.index;
    run->s.st.acctMonth = c.month;
    run->s.st.acctViewingPast = c.viewingPast;
    run->s.st.menuCode = kSentinel;
    run->pick("cd13");
    EXPECT_EQ(run->s.st.menuCode == MenuOpeningBalances, c.opens);
  }
}

TEST_F(MenuTest, PreprocessingAnsweredNoKeepsItsCodeAndOpensNothing) {
  reset();
  allHold();
  // Answering No still stores the pre-processing code, but no window opens.
  run->dialogs.no();
  run->pick("cd263");
  EXPECT_EQ(run->s.st.menuCode, MenuVoucherPreprocess);
  EXPECT_EQ(visibleWindows(), QStringList{"qvz2"});
  ASSERT_EQ(run->dialogs.log().size(), 1u);
  EXPECT_EQ(run->dialogs.log()[0].title, QStringLiteral("要进行预处理吗？"));
  EXPECT_EQ(run->dialogs.log()[0].prompt, QStringLiteral("上月余额尚未结转而要进行本月凭证处理时使用此方式"));
  EXPECT_EQ(run->dialogs.log()[0].defaultButton, 2);
}

TEST_F(MenuTest, APanelActingOnTheCodeClosesWhenAnotherItemReplacesIt) {
  reset();
  allHold();
  // CD153 opens the password panel. cd46 replaces it with the month list, and cd12 brings the
  // password panel back with its own caption.
  run->pick("CD153");
  ASSERT_TRUE(run->main().fm1.visible());
  run->pick("cd46");
  EXPECT_FALSE(run->main().fm1.visible()) << "the password panel never acts under 46";
  EXPECT_TRUE(run->main().Fm2.visible());
  run->pick("cd12");
  EXPECT_FALSE(run->main().Fm2.visible()) << "the month list never acts under 12";
  EXPECT_TRUE(run->main().fm1.visible());
  EXPECT_EQ(run->main().Ll1.caption(), QStringLiteral("  反结转至上月"));
  run->pick("cd21");  // a window: the panel is closed behind it
  EXPECT_FALSE(run->main().fm1.visible());
  // A refused item and 企业名称 leave an open panel alone.
  reset();
  allHold();
  run->pick("cd46");
  // Counter 1 makes cd21 refused. cd151 is the company name; neither of them closes the month
  // list.
  run->s.st.accountNextRec = 1;
  run->pick("cd21");
  run->pick("cd151");
  EXPECT_TRUE(run->main().Fm2.visible());
}

TEST_F(MenuTest, NoticesHideOnTheNextItemOrAClickOnTheWindow) {
  reset();
  allHold();
  run->s.st.payCalcPending = -1;
  // With payCalcPending at -1, cd741 is refused and shows the calculation notice.
  run->pick("cd741");
  ASSERT_TRUE(run->main().wz1.visible());
  run->pick("cd156");  // the history years leave it
  EXPECT_TRUE(run->main().wz1.visible());
  run->pick("cd151");
  EXPECT_FALSE(run->main().wz1.visible());
  run->pick("cd742");
  ASSERT_TRUE(run->main().wz1.visible());
  // A mouse-down on the main window hides wz1 and also bq4.
  user::mouseDown(run->main());
  EXPECT_FALSE(run->main().wz1.visible());
  EXPECT_FALSE(run->main().bq4.visible());
  // 数据处理 itself opens while processing is due.
  run->s.st.invProcessingPending = -1;
  run->pick("cd632");
  EXPECT_EQ(run->s.st.menuCode, MenuInventoryProcessing);
}

TEST_F(MenuTest, PlaceholderWindowsShowTheItemAndReturnToTheMainWindow) {
  for (const MenuEntry& e : MainMenuEntries()) {
    if (e.action != MenuAction::Window) continue;
    // Only targets that are PlaceholderWindow instances are tested; every other target is skipped.
    auto* placeholder = dynamic_cast<PlaceholderWindow*>(run->s.forms.find(e.window));
    if (!placeholder) continue;
    SCOPED_TRACE(e.name.toStdString());
    reset();
    allHold();
    run->pick(e.name.toLatin1().constData());
    ASSERT_TRUE(placeholder->visible());
    EXPECT_TRUE(placeholder->fm1.visible());
    EXPECT_EQ(placeholder->fm1.caption(), e.caption);
    // After the click on an1, only the main window must be visible.
    user::click(placeholder->an1);
    EXPECT_EQ(visibleWindows(), QStringList{"qvz2"});
    EXPECT_FALSE(placeholder->fm1.visible());
  }
  // The title-bar close box returns too.
  reset();
  allHold();
  run->pick("cd21");
  // cd21 opens qvz4, so qvz4 stands in for any placeholder when the title bar is closed.
  user::closeWindow(run->form("qvz4"));
  EXPECT_EQ(visibleWindows(), QStringList{"qvz2"});
  EXPECT_FALSE(run->s.ended());
}

}  // namespace
