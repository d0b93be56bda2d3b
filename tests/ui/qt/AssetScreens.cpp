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
#include "store/MenuCodes.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtPrintTarget.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

using namespace vz;
using namespace vz::assets;
namespace gui = vz::test::gui;

namespace {

// March 2012: categories, departments and a dozen assets in every state.
void FillBook(Session& s) {
  QDir().mkpath(store::DataFolder());
  store::RecordFiles& files = s.files;
  files.open<store::AssetMonthRecord>(store::FileAssetMonths, store::DataPath(store::AssetMonthsFileName));
  store::AssetMonthRecord first;
  first.periodYear = 2012;
  first.periodMonth = 3;
  first.currentMonthRecord = 1;
  first.adminPassword = QStringLiteral("      ");
  files.write(store::FileAssetMonths, 1, first);
  s.st.assetMonthIndex = s.st.assetLatestMonthIndex = 1;
  store::OpenAssetFiles(s.st, files);
  s.st.companyName = QStringLiteral("宏达建筑工程有限公司");
  const char16_t* cats[] = {u"房屋及建筑物", u"施工机械", u"运输设备", u"办公设备"};
  for (int i = 0; i < 4; ++i) AddTableEntry(files, s.st, Table::Categories, i + 1, QString::fromUtf16(cats[i]));
  const char16_t* depts[] = {u"第一项目部", u"机械队", u"财务科"};
  for (int i = 0; i < 3; ++i) AddTableEntry(files, s.st, Table::Departments, i + 1, QString::fromUtf16(depts[i]));
  struct A {
    const char16_t* code;
    const char16_t* name;
    double value;
    int year, month, method, life, cat, dept;
  } const assets[] = {
      {u"FW001", u"办公楼", 1860000, 2005, 6, 1, 30, 1, 3},     {u"FW002", u"职工宿舍", 920000, 2008, 1, 1, 25, 1, 1},
      {u"JX001", u"塔式起重机", 385000, 2009, 4, 3, 10, 2, 2},  {u"JX002", u"混凝土搅拌机", 46800, 2010, 9, 2, 8, 2, 2},
      {u"JX003", u"挖掘机", 612000, 2011, 11, 3, 12, 2, 1},     {u"JX004", u"钢筋切断机", 8600, 2004, 2, 1, 5, 2, 2},
      {u"YS001", u"自卸汽车", 268000, 2010, 3, 2, 8, 3, 2},     {u"YS002", u"工具车", 98500, 2012, 3, 1, 6, 3, 1},
      {u"BG001", u"复印机", 23800, 2009, 7, 1, 5, 4, 3},        {u"BG002", u"计算机", 6200, 2006, 5, 1, 4, 4, 3},
      {u"BG003", u"空调", 12400, 2011, 6, 1, 6, 4, 9},
  };
  for (const A& a : assets) {
    store::AssetRecord c = assets::test::Card(QString::fromUtf16(a.code), a.value, a.year, a.month, a.method, a.life);
    c.assetName = QString::fromUtf16(a.name);
    c.categoryNumber = static_cast<int16_t>(a.cat);
    c.departmentNumber = static_cast<int16_t>(a.dept);
    AddAsset(files, s.st, c);
  }
}

class AssetScreens : public ::testing::Test {
 protected:
  AssetScreens() { gui::EnsureApp(); }
  void SetUp() override {
    RegisterForms(t.s);
    FillBook(t.s);
    front = std::make_unique<ui::qt::QtFrontEnd>(t.s.forms);
    front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
  }
  void TearDown() override {
    front.reset();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  qvz11& open(int code) {
    t.s.st.menuCode = code;
    auto& w = t.s.forms.get<qvz11>(QStringLiteral("qvz11"));
    front->run([&] { w.Show(); });
    gui::Settle();
    return w;
  }
  void act(const std::function<void()>& a) {
    front->run(a);
    gui::Settle();
  }
  void shot(ui::Form& f, const QString& name) {
    front->flush();
    gui::Settle();
    gui::SaveShot(front->grab(f), QStringLiteral("assets-") + name);
  }
  vz::test::TestSession t;
  std::unique_ptr<ui::qt::QtFrontEnd> front;
  QStringList errors;
};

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
  act([&] { w.an3_Click(); });
  qvz11& tables = open(store::MenuAssetCategories);
  shot(tables, "categories");
  act([&] { tables.am1_Click(); });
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
  for (const auto& [code, name] : pages) {
    qvz11& w = open(code);
    EXPECT_TRUE(w.Fm33.visible()) << name;
    shot(w, QString::fromLatin1(name));
    act([&] { w.an5_Click(); });
  }
  qvz11& w = open(store::MenuAssetLedgerByDepartment);
  shot(w, "ledger-pick");
  act([&] { ui::user::select(w.Li1, 1); });
  EXPECT_TRUE(w.Fm33.visible());
  shot(w, "ledger");
  act([&] { w.an5_Click(); });
  act([&] { w.am1_Click(); });
  // The card opened from the list.
  qvz11& list = open(store::MenuAssetEdit);
  act([&] { ui::user::click(list.wg(3)); });
  EXPECT_TRUE(list.fm1.visible());
  shot(list, "card-change");
}

void KeepPdf(const ui::qt::QtPrintTarget& printer, const QString& out, const QString& name) {
  ASSERT_FALSE(printer.outcomes().empty());
  const auto& printed = printer.outcomes().back();
  EXPECT_FALSE(printed.failed) << printed.message.toStdString();
  const QString pdf = out + u'/' + name + QStringLiteral(".pdf");
  QFile::remove(pdf);
  ASSERT_TRUE(QFile::rename(printed.pdfPath, pdf));
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (!pdftoppm.isEmpty())
    QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                 pdf, out + u'/' + name});
}

TEST(AssetPrintouts, DepreciationTableAndLedger) {
  gui::EnsureApp();
  const QString out = QStringLiteral(VZ_BUILD_DIR "/screenshots");
  vz::test::WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  ui::qt::QtPrintTarget printer({}, {.usePrinter = false, .pdfFolder = out});
  Session s{dialogs, printer};
  RegisterForms(s);
  FillBook(s);
  auto& w = s.forms.get<qvz11>(QStringLiteral("qvz11"));
  s.st.menuCode = store::MenuDepreciationByCategory;
  w.Show();
  dialogs.yes();
  ui::user::click(w.dy1);
  KeepPdf(printer, out, QStringLiteral("assets-depreciation-table"));
  w.an5_Click();
  s.st.menuCode = store::MenuAssetLedgerByCategory;
  w.Show();
  ui::user::select(w.Li1, 1);
  dialogs.yes();
  ui::user::click(w.dy1);
  KeepPdf(printer, out, QStringLiteral("assets-ledger"));
}

}  // namespace
