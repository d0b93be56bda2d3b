#pragma once
// The printed stock catalogue 存货目录表: one line per item in code order
// (code, name, spec, unit, planned price) with a rule under every item, a
// page head on every page, 36 items a page (37 when the 37th is the last).
// Text-flow style: every line moves down one line of the current font;
// columns are print columns, the rules x positions in twips.

#include "common/PageCanvas.h"
#include "inventory/StockFiles.h"

#include <QString>

#include <vector>

namespace vz::inventory {

// The planned price as the list and the print show it: "0.00" right-aligned
// in 9 characters (a longer text whole).
QString CataloguePriceText(double price);

void PrintCatalogue(common::PageCanvas& canvas, const std::vector<CatalogueRow>& rows);

}  // namespace vz::inventory
