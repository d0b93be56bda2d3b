#pragma once
// The inventory window qvz14 on a stock book in its first month, with a
// stand-in main window to go back to, and the steps a store keeper takes.

#include "StockFixture.h"

#include "inventory/qvz14.h"
#include "store/MenuCodes.h"
#include "ui/UserInput.h"

namespace vz::inventory::testing {

class MainStandIn : public ui::Form {
 public:
  MainStandIn() : Form(QStringLiteral("qvz2")) {}
};

class InventoryWindow : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
  store::SharedState& st = t.s.st;
  MainStandIn& main = t.s.forms.make<MainStandIn>();
  qvz14& w = t.s.forms.make<qvz14>(t.s);

  void SetUp() override { CreateFirstStockMonth(s); }

  void open(int menuCode) {
    main.Hide();
    st.menuCode = menuCode;
    w.Show();
  }
  bool backAtMain() const { return !w.visible() && main.visible(); }

  void typeInto(ui::TextBox& box, const QString& text) {
    ui::user::clear(box);
    if (!text.isEmpty()) ui::user::type(box, text);
    ui::user::pressKey(box, ui::Key::Return);
  }
  // A new item typed into the five boxes and saved.
  void addItem(const QString& code, const QString& name = QStringLiteral("钢筋"),
               const QString& spec = QStringLiteral("Φ12"), const QString& unit = QStringLiteral("吨"),
               const QString& price = QString()) {
    ui::user::click(w.Tx1);
    typeInto(w.Tx1, code);
    typeInto(w.Tx2, name);
    typeInto(w.Tx3, spec);
    typeInto(w.Tx4, unit);
    typeInto(w.Tx5, price);
    ui::user::click(w.an1);
  }
  StockBook book() { return StockBook(s.files, s.st); }
  QStringList shownCodes() {
    QStringList out;
    for (int r = 1; r <= qvz14::kRows; ++r) out << w.mb(r).caption();
    while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
  }
};

}  // namespace vz::inventory::testing
