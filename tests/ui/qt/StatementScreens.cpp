// The balance sheet qvz12 and the income statement qvz13 through the Qt
// front end, in editing mode and in preview, on a month of a construction
// firm; and both printouts as PDF (and PNG when pdftoppm is installed).
// Everything goes to <build>/screenshots/statements-*.

#include "QtTestSupport.h"

#include "ledger/statements/StatementForms.h"
#include "ledger/statements/StatementsFixture.h"
#include "ledger/statements/qvz12.h"
#include "ledger/statements/qvz13.h"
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

namespace {

std::vector<store::AccountRecord> FirmMonth() {
  auto recs = HandWorkedMonth();
  for (auto& a : recs) {  // the year began with nine tenths of today's balances
    a.openingDebit = a.closingDebit * 0.9;
    a.openingCredit = a.closingCredit * 0.9;
  }
  for (auto a : {Totals("6001", 0, 1286500, 0, 2450000), Totals("6401", 982300, 0, 1873000, 0),
                 Totals("6405", 42454.5, 0, 80850, 0), Totals("6602", 86200, 0, 171500, 0),
                 Totals("6603", 3100.25, 0, 6020, 0), Totals("6301", 0, 1500),
                 Totals("6711", 800, 0, 2000, 0), Totals("6801", 42911.32, 0, 79157.5, 0)})
    recs.push_back(a);
  return recs;
}

class StatementScreens : public ::testing::Test {
 protected:
  StatementScreens() { gui::EnsureApp(); }
  void SetUp() override {
    ledger::RegisterStatementForms(t.s);
    OpenLedgerMonth(t.s, 2010, 3, QStringLiteral("宏达建筑工程有限公司"));
    PutAccounts(t.s, FirmMonth());
    front = std::make_unique<ui::qt::QtFrontEnd>(t.s.forms);
    front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
  }
  void TearDown() override {
    front.reset();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  void show(ui::Form& f) {
    front->run([&] { f.Show(); });
    gui::Settle();
  }
  void act(const std::function<void()>& a) {
    front->run(a);
    gui::Settle();
  }
  void shot(ui::Form& f, const char* name) {
    front->flush();
    gui::Settle();
    gui::SaveShot(front->grab(f), QString::fromLatin1(name));
  }
  test::TestSession t;
  std::unique_ptr<ui::qt::QtFrontEnd> front;
  QStringList errors;
};

TEST_F(StatementScreens, BalanceSheetEditingAndPreview) {
  auto& w = t.s.forms.get<ledger::qvz12>(QStringLiteral("qvz12"));
  show(w);
  act([&] {
    ui::user::type(w.wb11, QStringLiteral("王建国"));
    ui::user::type(w.wb12, QStringLiteral("李会计"));
  });
  shot(w, "statements-balance-sheet-editing");
  act([&] { ui::user::click(w.an3); });
  EXPECT_TRUE(w.evaluated());
  shot(w, "statements-balance-sheet-preview");
  act([&] { ui::user::scroll(w.gd, 40); });
  shot(w, "statements-balance-sheet-preview-end");
}

TEST_F(StatementScreens, IncomeStatementEditingAndPreview) {
  auto& w = t.s.forms.get<ledger::qvz13>(QStringLiteral("qvz13"));
  show(w);
  shot(w, "statements-income-editing");
  act([&] { ui::user::click(w.an3); });
  EXPECT_TRUE(w.evaluated());
  shot(w, "statements-income-preview");
}

void KeepPdf(const ui::qt::QtPrintTarget& printer, const QString& out, const QString& name) {
  ASSERT_EQ(printer.outcomes().size(), 1u);
  const auto& printed = printer.outcomes()[0];
  EXPECT_FALSE(printed.failed) << printed.message.toStdString();
  EXPECT_EQ(printed.pages, 1);
  const QString pdf = out + u'/' + name + QStringLiteral(".pdf");
  QFile::remove(pdf);
  ASSERT_TRUE(QFile::rename(printed.pdfPath, pdf));
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (!pdftoppm.isEmpty())
    QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                 pdf, out + u'/' + name});
}

TEST(StatementPrintouts, BothStatementsOnOneSheetEach) {
  gui::EnsureApp();
  const QString out = QStringLiteral(VZ_BUILD_DIR "/screenshots");
  for (const char* which : {"qvz12", "qvz13"}) {
    test::WorkFolder folder;
    ui::ScriptedDialogs dialogs;
    ui::qt::QtPrintTarget printer({}, {.usePrinter = false, .pdfFolder = out});
    Session s{dialogs, printer};
    ledger::RegisterStatementForms(s);
    OpenLedgerMonth(s, 2010, 3, QStringLiteral("宏达建筑工程有限公司"));
    PutAccounts(s, FirmMonth());
    auto& w = s.forms.get(QString::fromLatin1(which));
    w.Show();
    dialogs.yes();
    if (auto* bs = dynamic_cast<ledger::qvz12*>(&w)) {
      ui::user::type(bs->wb11, QStringLiteral("王建国"));
      ui::user::type(bs->wb12, QStringLiteral("李会计"));
      ui::user::type(bs->wb13, QStringLiteral("张审"));
      ui::user::type(bs->wb14, QStringLiteral("赵制表员"));
      ui::user::click(bs->an2);
      KeepPdf(printer, out, QStringLiteral("statements-balance-sheet"));
    } else {
      auto& is = dynamic_cast<ledger::qvz13&>(w);
      ui::user::type(is.wb11, QStringLiteral("王建国"));
      ui::user::type(is.wb14, QStringLiteral("赵制表员"));
      ui::user::click(is.an2);
      KeepPdf(printer, out, QStringLiteral("statements-income"));
    }
  }
}

}  // namespace
