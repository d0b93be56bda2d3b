// The inventory window through the Qt front end, as a person sees it:
// screenshots of the password panels, the category and department lists
// and the catalogue under <build>/screenshots/, and the printed catalogue as
// a PDF (with its first sheet as PNG when poppler's pdftoppm is installed).

#include "FirmStock.h"
#include "StockFixture.h"

#include "inventory/StockProcessing.h"
#include "inventory/qvz14.h"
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

TEST(InventoryScreens, PasswordListsAndCatalogue) {
  gui::PdfSession pdf;
  // The session bundles the work folder, scripted dialogs, a recording printer and the session.
  // steps.act runs each user action, and steps.shot saves a screenshot.
  auto& [folder, dialogs, printer, s] = pdf;
  CreateFirstStockMonth(s, QStringLiteral("宏达建筑工程有限公司"));
  FillFirmStock(s);
  // One qvz14 window serves every panel; st.menuCode, set before Show, picks which one appears.
  auto& w = s.forms.make<qvz14>(s);
  gui::ScreenSteps steps(s.forms);

  steps.act([&] {
    s.st.menuCode = store::MenuInventoryPasswordChange;
    w.Show();
  });
  steps.act([&] { user::pressKey(w.wb29, ui::Key::Return); });
  steps.act([&] { user::type(w.wb29, QStringLiteral("kg20")); });
  steps.shot(w, QStringLiteral("inventory-password"));
  steps.act([&] { user::click(w.bq7); });

  steps.act([&] {
    s.st.menuCode = store::MenuInventoryCategories;
    w.Show();
  });
  // FillFirmStock already saved category 3, so entering 3 is refused with 类别编号重复, and the shot
  // captures that refusal.
  steps.act([&] { user::type(w.Te1, QStringLiteral("3")); });
  steps.act([&] { user::pressKey(w.Te1, ui::Key::Return); });
  EXPECT_EQ(w.bq12.caption(), QStringLiteral("类别编号重复"));
  steps.shot(w, QStringLiteral("inventory-categories"));
  steps.act([&] { user::click(w.am1); });
  const std::pair<int, const char*> lists[] = {{store::MenuIssueDepartments, "inventory-issue-departments"},
                                               {store::MenuSalesDepartments, "inventory-sales-departments"}};
  // Both department lists go through the same steps; only the menu code and the screenshot name
  // differ.
  for (const auto& [code, name] : lists) {
    steps.act([&] {
      s.st.menuCode = code;
      w.Show();
    });
    steps.shot(w, QString::fromLatin1(name));
    steps.act([&] { user::click(w.am1); });
  }
  steps.act([&] {
    s.st.menuCode = store::MenuInventoryLogin;
    w.Show();
  });
  steps.act([&] { user::type(w.wb29, QStringLiteral("kg20")); });
  steps.shot(w, QStringLiteral("inventory-login"));
  steps.act([&] { user::click(w.bq7); });

  steps.act([&] {
    s.st.menuCode = store::MenuInventoryCatalogue;
    w.Show();
  });
  steps.act([&] { user::scroll(w.gd1, 14); });
  steps.act([&] { user::click(w.mb(2)); });
  steps.shot(w, QStringLiteral("inventory-catalogue"));
  steps.act([&] { user::click(w.an4); });
  steps.act([&] { user::click(w.Tx41); });
  steps.shot(w, QStringLiteral("inventory-catalogue-units"));
  steps.act([&] { user::select(w.Li6, 1); });

  // A yes answer is queued before dy1 is clicked. The printer must then hold exactly one printout
  // of one page before it is kept.
  dialogs.yes();
  steps.act([&] { user::click(w.dy1); });
  ASSERT_EQ(printer.outcomes().size(), 1u);
  EXPECT_EQ(printer.outcomes()[0].pages, 1);
  gui::KeepPrintout(printer, QStringLiteral("inventory-catalogue"));
  steps.act([&] { user::click(w.an3); });
}

// The documents panel: a purchase being entered, a sale with its shop and
// the planned-price offer, and a stored document opened from the list.
TEST(InventoryScreens, Documents) {
  // Here the session is built by hand rather than from PdfSession, and nothing is printed.
  gui::EnsureApp();
  test::WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer};
  CreateFirstStockMonth(s, QStringLiteral("宏达建筑工程有限公司"));
  FillFirmStock(s);
  // Each department list is saved again with a single department, replacing the lists
  // FillFirmStock wrote.
  GroupFile chb(s.files, s.st);
  chb.save(GroupKind::SalesDepartments, {Department(5, QStringLiteral("门市部"))});
  chb.save(GroupKind::IssueDepartments, {Department(3, QStringLiteral("第一项目部"))});
  auto& w = s.forms.make<qvz14>(s);
  gui::ScreenSteps steps(s.forms);
  // Clearing, typing and Return form one step, and empty text is not typed, so an empty value
  // submits an empty cell.
  auto enter = [&](ui::TextBox& box, const QString& text) {
    steps.act([&] {
      user::clear(box);
      if (!text.isEmpty()) user::type(box, text);
      user::pressKey(box, ui::Key::Return);
    });
  };
  // due is the focused text box, the cell the panel expects next. line types into whichever cell
  // comes due, so the document kind decides which cells the values reach.
  auto due = [&] { return dynamic_cast<ui::TextBox*>(w.activeControl()); };
  auto line = [&](const QString& code, const QStringList& values) {
    enter(*due(), code);
    for (const QString& v : values) enter(*due(), v);
  };

  steps.act([&] {
    s.st.menuCode = store::MenuInventoryDocuments;
    w.Show();
  });
  steps.act([&] { user::click(w.wh1); });
  EXPECT_TRUE(w.Li2.visible());
  steps.shot(w, QStringLiteral("inventory-documents-kind-list"));
  steps.act([&] { user::select(w.Li2, 0); });
  enter(w.wh3, QStringLiteral("5"));
  enter(w.wh4, QStringLiteral("101"));
  enter(w.wh5, QStringLiteral("张三"));
  line(QStringLiteral("1001"), {"12.5", "4100", "180", "8712.5"});
  // The empty value leaves this line's third cell empty.
  line(QStringLiteral("1002"), {"8", "3950", "", "5372"});
  line(QStringLiteral("1009"), {"40", "312.5", "200", "2125"});
  steps.act([&] { user::type(w.wa21, QString()); });
  steps.shot(w, QStringLiteral("inventory-documents-purchase"));
  steps.act([&] { user::click(w.ah1); });

  steps.act([&] { user::click(w.ah2); });
  steps.act([&] { user::click(w.wh1); });
  // Index 3 is kind 4, whose offersPlannedPrice is true, so wa72 is checked as visible after the
  // quantity.
  steps.act([&] { user::select(w.Li2, 3); });
  enter(w.wh3, QStringLiteral("9"));
  enter(w.wh4, QStringLiteral("S7"));
  enter(w.wh5, QStringLiteral("王芳"));
  EXPECT_TRUE(w.Li3.visible());
  steps.shot(w, QStringLiteral("inventory-documents-shop-list"));
  steps.act([&] { user::select(w.Li3, 0); });
  // Only the code and quantity are entered, so the price cell is still due while the offer is on
  // screen for the shot.
  line(QStringLiteral("1009"), {"30"});
  EXPECT_TRUE(w.wa72.visible());
  steps.shot(w, QStringLiteral("inventory-documents-sale"));
  steps.act([&] { user::click(w.ah1); });

  // Selecting a stored document from Li7 opens it for correction, as docCorrecting confirms.
  steps.act([&] { user::select(w.Li7, 0); });
  EXPECT_TRUE(w.docCorrecting());
  steps.shot(w, QStringLiteral("inventory-documents-opened"));
  steps.act([&] { user::click(w.ah4); });
}

// The detail table of a processed month on screen, and its printout as a
// PDF with its first sheet as PNG.
TEST(InventoryScreens, DetailTable) {
  gui::PdfSession pdf;
  auto& [folder, dialogs, printer, s] = pdf;
  CreateFirstStockMonth(s, QStringLiteral("宏达建筑工程有限公司"));
  FillFirmStock(s);
  StockBook book(s.files, s.st);
  // Item r gets opening quantity 10·r, priced at its planned price. Item 2, planned at 120.5·2 +
  // 0.25 = 241.25, gets 20 and 4,825.
  for (int r = 1; r <= 16; ++r) {
    auto rec = book.item(r);
    rec.openingQty = 10 * r;
    rec.openingAmount = 10 * r * rec.plannedPrice;
    book.putItem(r, rec);
  }
  for (int r = 1; r <= 16; ++r) {
    InventoryDocumentLine l;
    l.documentKind = static_cast<int16_t>(r % 3 == 0 ? 6 : r % 3 == 1 ? 1 : 3);
    l.documentMonth = 3;
    l.documentDay = static_cast<int16_t>(r);
    l.documentNumber = DocumentNumberField(QString::number(r));
    l.itemCode = book.item(r).itemCode;
    l.quantity = 3 + r;
    l.unitPrice = r % 3 == 0 ? 0 : book.item(r).plannedPrice * 1.05;
    s.files.write(FileInventoryDocuments, r, l);
  }
  // The counter is set to 17, one past the sixteen records written, before RunProcessing reads the
  // month.
  book.storeDocumentCounter(17);
  RunProcessing(s.files, s.st);
  auto& w = s.forms.make<qvz14>(s);
  gui::ScreenSteps steps(s.forms);
  steps.act([&] {
    s.st.menuCode = store::MenuInventoryDetailTable;
    w.Show();
  });
  steps.shot(w, QStringLiteral("inventory-detail-table"));
  // A yes answer is queued before dy3 is clicked, and exactly one printout must be recorded.
  dialogs.yes();
  steps.act([&] { user::click(w.dy3); });
  ASSERT_EQ(printer.outcomes().size(), 1u);
  gui::KeepPrintout(printer, QStringLiteral("inventory-detail-table"));
  steps.act([&] { user::click(w.aq1); });
}

}  // namespace
