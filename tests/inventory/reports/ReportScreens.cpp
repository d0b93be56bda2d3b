// The report window qvz15 through the Qt front end, as a person sees it, on
// a book processed by the book's own steps: a screenshot of every panel
// under <build>/screenshots/ and each printout as a PDF (its first sheet as
// PNG when poppler's pdftoppm is installed).

#include "ProcessedBook.h"

#include "inventory/reports/qvz15.h"
#include "store/MenuCodes.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtPrintTarget.h"
#include "ui/qt/QtTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace vz;
using namespace vz::inventory;
using namespace vz::store;
using namespace vz::inventory::testing;
namespace gui = vz::test::gui;
namespace user = vz::ui::user;

namespace {

class MainStandIn : public ui::Form {
 public:
  MainStandIn() : Form(QStringLiteral("qvz2")) {}
};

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

TEST(InventoryReportScreens, EveryPanelAndPrintout) {
  gui::EnsureApp();
  test::WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  const QString out = QStringLiteral(VZ_BUILD_DIR "/screenshots");
  ui::qt::QtPrintTarget printer({}, {.usePrinter = false, .pdfFolder = out});
  Session s{dialogs, printer};
  BuildProcessedBook(s);
  s.forms.make<MainStandIn>();
  auto& w = s.forms.make<qvz15>(s);
  ui::qt::QtFrontEnd front(s.forms);
  front.setStop([&] { s.quit(); });
  auto open = [&](int code) {
    front.run([&] {
      s.st.menuCode = code;
      w.Show();
    });
  };
  auto shot = [&](const char* name) {
    front.flush();
    gui::Settle();
    gui::SaveShot(front.grab(w), QStringLiteral("inventory-reports-") + QString::fromLatin1(name));
  };
  auto print = [&](ui::CommandButton& button, const char* name) {
    dialogs.yes();
    front.run([&] { user::click(button); });
    KeepPdf(printer, out, QStringLiteral("inventory-reports-") + QString::fromLatin1(name));
  };

  open(MenuCategorySummary);
  shot("category");
  print(w.dy1, "category-print");
  front.run([&] { user::click(w.an1); });

  open(MenuMonthSalesSummary);
  shot("month-sales");
  print(w.dy2, "month-sales-print");
  front.run([&] { user::click(w.an2); });
  open(MenuMonthIssueSummary);
  shot("month-issues");
  front.run([&] { user::click(w.an2); });

  OpenStockBookAt(s, 2);  // April: the yearly summary of March and April
  open(MenuYearSalesSummary);
  shot("year-sales");
  print(w.dy2, "year-sales-print");
  front.run([&] { user::click(w.an2); });
  OpenStockBookAt(s, 1);
  s.st.continuousPrint = ContinuousItemLedger;

  open(MenuReceiptList);
  shot("receipts");
  print(w.dy3, "purchases-print");
  const std::pair<int, const char*> receipts[] = {{1, "estimates-print"}, {2, "products-print"},
                                                   {3, "stocktake-print"}, {4, "count-print"}};
  for (const auto& [index, name] : receipts) {
    front.run([&] { user::select(w.bk3, index); });
    print(w.dy3, name);
  }
  front.run([&] { user::click(w.an3); });
  open(MenuIssueList);
  shot("issues");
  print(w.dy3, "issues-print");
  front.run([&] { user::click(w.an3); });
  open(MenuSalesList);
  front.run([&] { user::select(w.bk3, 3); });  // 月销售汇总
  shot("sales-summary");
  print(w.dy3, "sales-summary-print");
  front.run([&] { user::select(w.bk3, 4); });  // 日销售明细
  front.run([&] {
    user::type(w.dq25, QStringLiteral("11"));
    user::pressKey(w.dq25, ui::Key::Return);
  });
  shot("sales-day");
  print(w.dy3, "sales-day-print");
  front.run([&] { user::click(w.an3); });

  open(MenuInventoryItemLedger);
  front.run([&] { user::select(w.bk4, 0); });
  EXPECT_GT(w.itemLedger().rows.size(), 14u);
  shot("ledger");
  front.run([&] { user::scroll(w.gd4, 20); });
  shot("ledger-scrolled");
  print(w.dy4, "ledger-print");
  front.run([&] { user::click(w.an4); });
}

}  // namespace
