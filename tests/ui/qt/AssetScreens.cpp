// The fixed-asset window qvz11 through the Qt front end: the card, the table
// panel, the password panel and every report page on a small book of a
// construction firm; and the printed depreciation table and ledger as PDF
// (and PNG when pdftoppm is installed). Everything goes to
// <build>/screenshots/assets-*.

#include "QtTestSupport.h"

#include "assets/AssetForms.h"
#include "assets/AssetFile.h"
#include "assets/qvz11.h"
#include "assets/AssetBookFixture.h"
#include "assets/AssetCard.h"
#include "store/MenuCodes.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtPrintTarget.h"


#include <memory>
#include <tuple>

using namespace vz;
using namespace vz::assets;
namespace gui = vz::test::gui;

namespace {

// March 2012: categories, departments and a dozen assets in every state.
void FillBook(Session& s) {
  // The data folder is made first so that the month file opened just below has a folder to go
  // into.
  QDir().mkpath(store::DataFolder());
  store::RecordFiles& files = s.files;
  files.open<store::AssetMonthRecord>(store::FileAssetMonths, store::DataPath(store::AssetMonthsFileName));
  // A single month record for March 2012, its own current record, with an administrator password
  // of six spaces.
  store::AssetMonthRecord first;
  first.periodYear = 2012;
  first.periodMonth = 3;
  first.currentMonthRecord = 1;
  first.adminPassword = QStringLiteral("      ");
  files.write(store::FileAssetMonths, 1, first);
  // The current and the latest month both point at record 1, and they are set before
  // OpenAssetFiles, which is given s.st.
  s.st.assetMonthIndex = s.st.assetLatestMonthIndex = 1;
  store::OpenAssetFiles(s.st, files);
  s.st.companyName = QStringLiteral("宏达建筑工程有限公司");
  assets::test::AddFirmTables(files, s.st);
  // Eleven cards, written after AddFirmTables has filled the category and department tables.
  const assets::test::FirmCard cards[] = {
      {u"FW001", u"办公楼", 1860000, 2005, 6, 1, 30, 1, 3},     {u"FW002", u"职工宿舍", 920000, 2008, 1, 1, 25, 1, 1},
      {u"JX001", u"塔式起重机", 385000, 2009, 4, 3, 10, 2, 2},  {u"JX002", u"混凝土搅拌机", 46800, 2010, 9, 2, 8, 2, 2},
      {u"JX003", u"挖掘机", 612000, 2011, 11, 3, 12, 2, 1},     {u"JX004", u"钢筋切断机", 8600, 2004, 2, 1, 5, 2, 2},
      {u"YS001", u"自卸汽车", 268000, 2010, 3, 2, 8, 3, 2},     {u"YS002", u"工具车", 98500, 2012, 3, 1, 6, 3, 1},
      {u"BG001", u"复印机", 23800, 2009, 7, 1, 5, 4, 3},        {u"BG002", u"计算机", 6200, 2006, 5, 1, 4, 4, 3},
      {u"BG003", u"空调", 12400, 2011, 6, 1, 6, 4, 9},
  };
  assets::test::AddFirmCards(files, s.st, cards);
}

// Each test gets a fresh session. Forms are registered before the book is filled, and ScreenSteps
// is built last, on the finished form registry.
class AssetScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterForms(t.s);
    FillBook(t.s);
    steps = std::make_unique<gui::ScreenSteps>(t.s.forms);
  }
  // The screen steps are dropped here, before the session member t is destroyed.
  void TearDown() override { steps.reset(); }
  // The menu code is set before Show because it decides which screen the qvz11 window opens on.
  // The same registered window is returned for further actions.
  qvz11& open(int code) {
    t.s.st.menuCode = code;
    auto& w = t.s.forms.get<qvz11>(QStringLiteral("qvz11"));
    act([&] { w.Show(); });
    return w;
  }
  void act(const std::function<void()>& a) { steps->act(a); }
  void shot(ui::Form& f, const QString& name) { steps->shot(f, QStringLiteral("assets-") + name); }
  vz::test::TestSession t;
  std::unique_ptr<gui::ScreenSteps> steps;
};

// The card takes a code, a name and a model, each confirmed with Return. After Tx4, the category
// pick list Li2 is expected to be showing.
TEST_F(AssetScreens, CardTablesAndPassword) {
  qvz11& w = open(store::MenuAssetAdd);
  act([&] {
    ui::user::type(w.Tx1, QStringLiteral("JX005"));
    ui::user::pressKey(w.Tx1, ui::Key::Return);
    ui::user::type(w.Tx2, QStringLiteral("施工升降机"));
    ui::user::pressKey(w.Tx2, ui::Key::Return);
    ui::user::type(w.Tx4, QStringLiteral("SC200"));
    ui::user::pressKey(w.Tx4, ui::Key::Return);
  });
  EXPECT_TRUE(w.Li2.visible());
  shot(w, "card-category-list");
  // The card's other pick lists, each opened by its button.
  act([&] { ui::user::select(w.Li2, 1); });
  const std::tuple<ui::CommandButton*, ui::ListBox*, const char*> picks[] = {
      {&w.Tx61, &w.Li6, "card-unit-list"},
      {&w.Tx111, &w.Li3, "card-method-list"},
      {&w.tx141, &w.Li4, "card-department-list"},
      {&w.Tx151, &w.Li5, "card-status-list"}};
  // Each button must show its own list. The list's first row is picked before the next button is
  // clicked, so only one list is up at a time.
  for (const auto& [button, list, name] : picks) {
    act([&] { ui::user::click(*button); });
    EXPECT_TRUE(list->visible()) << name;
    shot(w, QString::fromLatin1(name));
    act([&] { ui::user::select(*list, 0); });
  }
  // The card is left before the table screens are opened on the same window.
  act([&] { w.an3_Click(); });
  const std::pair<int, const char*> tables[] = {{store::MenuAssetCategories, "categories"},
                                                {store::MenuAssetDepartments, "departments"}};
  for (const auto& [code, name] : tables) {
    qvz11& table = open(code);
    shot(table, QString::fromLatin1(name));
    act([&] { table.am1_Click(); });
  }
  // The login and password panels each get text typed and photographed, then are left by bq7
  // without being confirmed.
  qvz11& login = open(store::MenuAssetLogin);
  act([&] { ui::user::type(login.wb29, QStringLiteral("abc")); });
  shot(login, "login");
  act([&] { login.bq7_Click(); });
  qvz11& pw = open(store::MenuAssetPasswordChange);
  act([&] { ui::user::type(pw.wb29, QStringLiteral("abc")); });
  shot(pw, "password");
  act([&] { pw.bq7_Click(); });
}

TEST_F(AssetScreens, ReportPages) {
  const std::pair<int, const char*> pages[] = {
      {store::MenuAssetEdit, "list"},        {store::MenuDepreciationDetail, "detail"},
      {store::MenuFullyDepreciated, "fully-depreciated"}, {store::MenuDepreciationByDepartment, "by-department"},
      {store::MenuDepreciationByCategory, "by-category"},
  };
  // Every report page must show the Fm33 frame, and each is closed with an5 before the next menu
  // code is used.
  for (const auto& [code, name] : pages) {
    qvz11& w = open(code);
    EXPECT_TRUE(w.Fm33.visible()) << name;
    shot(w, QString::fromLatin1(name));
    act([&] { w.an5_Click(); });
  }
  // The ledger by department first shows a pick list. Only selecting row 1 brings up the Fm33
  // page. Leaving takes two steps: an5 closes the page, then am1 closes the pick.
  qvz11& w = open(store::MenuAssetLedgerByDepartment);
  shot(w, "ledger-pick");
  act([&] { ui::user::select(w.Li1, 1); });
  EXPECT_TRUE(w.Fm33.visible());
  shot(w, "ledger");
  act([&] { w.an5_Click(); });
  act([&] { w.am1_Click(); });
  // The card opened from the list.
  qvz11& list = open(store::MenuAssetEdit);
  // Clicking the fourth grid control of the list opens the card frame fm1 for changing that asset.
  act([&] { ui::user::click(list.wg(3)); });
  EXPECT_TRUE(list.fm1.visible());
  shot(list, "card-change");
}

TEST(AssetPrintouts, DepreciationTableAndLedger) {
  gui::PdfSession pdf;
  auto& [folder, dialogs, printer, s] = pdf;
  RegisterForms(s);
  FillBook(s);
  auto& w = s.forms.get<qvz11>(QStringLiteral("qvz11"));
  s.st.menuCode = store::MenuDepreciationByCategory;
  w.Show();
  // The yes answer is queued before dy1 is clicked, so the question the print button asks is
  // answered without a person.
  dialogs.yes();
  ui::user::click(w.dy1);
  gui::KeepPrintout(printer, QStringLiteral("assets-depreciation-table"));
  // The first report is closed before the menu code is switched to the ledger by category, which
  // is then printed in the same way.
  w.an5_Click();
  s.st.menuCode = store::MenuAssetLedgerByCategory;
  w.Show();
  ui::user::select(w.Li1, 1);
  dialogs.yes();
  ui::user::click(w.dy1);
  gui::KeepPrintout(printer, QStringLiteral("assets-ledger"));
}

}  // namespace
