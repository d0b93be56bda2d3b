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


using namespace vz;
using namespace vz::inventory;
using namespace vz::store;
using namespace vz::inventory::testing;
namespace gui = vz::test::gui;
namespace user = vz::ui::user;

namespace {

// A plain form named qvz2, made before the report window so that there is a main form for the
// window's exit to return to.
class MainStandIn : public ui::Form {
 public:
  MainStandIn() : Form(QStringLiteral("qvz2")) {}
};

TEST(InventoryReportScreens, EveryPanelAndPrintout) {
  gui::PdfSession pdf;
  // The bindings name the PDF session's output folder, dialog stub, printer and session.
  auto& [folder, dialogs, printer, s] = pdf;
  BuildProcessedBook(s);
  s.forms.make<MainStandIn>();
  auto& w = s.forms.make<qvz15>(s);
  gui::ScreenSteps steps(s.forms);
  // Each panel is opened by setting st.menuCode before Show, inside a screen step, so the window
  // shows the panel for that code.
  auto open = [&](int code) {
    steps.act([&] {
      s.st.menuCode = code;
      w.Show();
    });
  };
  auto shot = [&](const char* name) { steps.shot(w, QStringLiteral("inventory-reports-") + QString::fromLatin1(name)); };
  // The print question is answered yes beforehand so the click produces a printout. KeepPrintout
  // then stores the printer's output under the given name.
  auto print = [&](ui::CommandButton& button, const char* name) {
    dialogs.yes();
    steps.act([&] { user::click(button); });
    gui::KeepPrintout(printer, QStringLiteral("inventory-reports-") + QString::fromLatin1(name));
  };

  open(MenuCategorySummary);
  shot("category");
  print(w.dy1, "category-print");
  steps.act([&] { user::click(w.an1); });

  open(MenuMonthSalesSummary);
  shot("month-sales");
  print(w.dy2, "month-sales-print");
  steps.act([&] { user::click(w.an2); });
  open(MenuMonthIssueSummary);
  shot("month-issues");
  steps.act([&] { user::click(w.an2); });

  OpenStockBookAt(s, 2);  // April: the yearly summary of March and April
  open(MenuYearSalesSummary);
  shot("year-sales");
  print(w.dy2, "year-sales-print");
  steps.act([&] { user::click(w.an2); });
  open(MenuYearIssueSummary);
  shot("year-issues");
  steps.act([&] { user::click(w.an2); });
  // The book is moved back to March for the lists and the ledger.
  OpenStockBookAt(s, 1);
  // With the continuous item ledger switched on, the ledger reads on through later months.
  s.st.continuousPrint = ContinuousItemLedger;

  open(MenuReceiptList);
  shot("receipts");
  print(w.dy3, "purchases-print");
  const std::pair<int, const char*> receipts[] = {{1, "estimates-print"}, {2, "products-print"},
                                                   {3, "stocktake-print"}, {4, "count-print"}};
  // Each entry selects a receipt kind in bk3 by its index and prints it under the paired name.
  for (const auto& [index, name] : receipts) {
    steps.act([&] { user::select(w.bk3, index); });
    print(w.dy3, name);
  }
  steps.act([&] { user::click(w.an3); });
  open(MenuIssueList);
  shot("issues");
  print(w.dy3, "issues-print");
  steps.act([&] { user::click(w.an3); });
  open(MenuSalesList);
  steps.act([&] { user::select(w.bk3, 3); });  // 月销售汇总
  shot("sales-summary");
  print(w.dy3, "sales-summary-print");
  steps.act([&] { user::select(w.bk3, 4); });  // 日销售明细
  steps.act([&] {
    user::type(w.dq25, QStringLiteral("11"));
    user::pressKey(w.dq25, ui::Key::Return);
  });
  shot("sales-day");
  print(w.dy3, "sales-day-print");
  steps.act([&] { user::click(w.an3); });

  open(MenuInventoryItemLedger);
  steps.act([&] { user::select(w.bk4, 0); });
  // More than 14 rows are required so the scroll to 20 below actually moves the grid.
  EXPECT_GT(w.itemLedger().rows.size(), 14u);
  shot("ledger");
  steps.act([&] { user::scroll(w.gd4, 20); });
  shot("ledger-scrolled");
  print(w.dy4, "ledger-print");
  steps.act([&] { user::click(w.an4); });
}

}  // namespace
