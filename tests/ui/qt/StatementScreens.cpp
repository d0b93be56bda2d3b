// The printed balance sheet and income statement of a construction firm's
// month as PDF (and PNG when pdftoppm is installed) in
// <build>/screenshots/statements-*; the windows themselves are pictured on
// a posted month with the other ledger windows (LedgerScreens.cpp).

#include "QtTestSupport.h"

#include "ledger/statements/StatementForms.h"
#include "ledger/statements/StatementsFixture.h"
#include "ledger/statements/qvz12.h"
#include "ledger/statements/qvz13.h"
#include "ui/UserInput.h"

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

// Both printouts, one sheet each, with the signatories typed.
TEST(StatementPrintouts, BothStatementsOnOneSheetEach) {
  for (const char* which : {"qvz12", "qvz13"}) {
    gui::PdfSession pdf;
    auto& [folder, dialogs, printer, s] = pdf;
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
      ASSERT_EQ(printer.outcomes().size(), 1u);
      EXPECT_EQ(printer.outcomes()[0].pages, 1);
      gui::KeepPrintout(printer, QStringLiteral("statements-balance-sheet"));
    } else {
      auto& is = dynamic_cast<ledger::qvz13&>(w);
      ui::user::type(is.wb11, QStringLiteral("王建国"));
      ui::user::type(is.wb14, QStringLiteral("赵制表员"));
      ui::user::click(is.an2);
      ASSERT_EQ(printer.outcomes().size(), 1u);
      EXPECT_EQ(printer.outcomes()[0].pages, 1);
      gui::KeepPrintout(printer, QStringLiteral("statements-income"));
    }
  }
}

}  // namespace
