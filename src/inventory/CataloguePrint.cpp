#include "inventory/CataloguePrint.h"

#include "common/Amounts.h"
#include "common/DashRule.h"

namespace vz::inventory {

QString CataloguePriceText(double price) {
  return common::RightAlign(common::PlainAmountText(price), 9);
}

namespace {

constexpr int kHeadCounter = 6;   // the line counter after a page head
constexpr int kPageLimit = 78;    // a new page from this counter on

// 31 "─" from print column 11 (x = 900 twips at 9 points), under the
// code to the end of the price; the line ends after them.
void Rule(common::PageCanvas& c) { common::PrintDashRule(c, 11, 72); }

void PageHead(common::PageCanvas& c, int page) {
  c.printLine(QStringLiteral(" "));
  c.printLine(QStringLiteral(" "));
  c.setFontName(QStringLiteral("宋体"));
  c.setBold(true);
  c.setFontSize(16);
  c.tabTo(12);
  c.printLine(QStringLiteral("存货目录表"));
  c.setBold(false);
  c.setFontSize(9);
  c.tabTo(60);
  c.printText(QStringLiteral("第"));
  c.printNumber(page);
  c.printLine(QStringLiteral("页"));
  Rule(c);
}

}  // namespace

void PrintCatalogue(common::PageCanvas& c, const std::vector<CatalogueRow>& rows) {
  int counter = kHeadCounter;
  int page = 1;
  c.beginDocument();
  PageHead(c, page);
  const size_t n = rows.size();
  for (size_t i = 0; i < n; ++i) {
    const CatalogueRow& r = rows[i];
    c.tabTo(11);
    c.printText(r.code.trimmed());
    c.tabTo(21);
    c.printText(r.name.trimmed());
    c.tabTo(41);
    c.printText(r.spec);
    c.tabTo(58);
    c.printText(r.unit);
    c.tabTo(64);
    c.printText(CataloguePriceText(r.price));
    c.endLine();
    Rule(c);
    counter += 2;
    if (counter >= kPageLimit && i + 2 < n) {
      c.newPage();
      ++page;
      PageHead(c, page);
      counter = kHeadCounter;
    }
  }
  c.newPage();
  c.endDocument();
}

}  // namespace vz::inventory
