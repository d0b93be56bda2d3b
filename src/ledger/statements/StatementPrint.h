#pragma once
// The printed balance sheet and income statement, each on one A4 page,
// placed to the twip through PageCanvas. The windows confirm first, then
// hand what they hold to these layouts. A caption is cut to its printed
// length first (14 characters on the balance sheet, 18 on the income
// statement); what is still wider than its column prints smaller
// (PageCanvas::printFitted), never over the row number.

#include "ledger/statements/BalanceSheet.h"
#include "ledger/statements/IncomeStatement.h"
#include "ledger/statements/StatementRows.h"

#include <QString>

namespace vz::common {
class PageCanvas;
}

namespace vz::ledger {

struct BalanceSheetPrint {
  QString companyName;
  int year = 0, month = 0;
  QString monthEndDay;  // MonthEndDayText
  BalanceTexts leftCaptions, rightCaptions;
  BalanceTexts leftNumbers, rightNumbers;  // row numbers
  BalanceAmounts leftYearStart{}, leftClosing{}, rightYearStart{}, rightClosing{};
  Signatories signatories;
};

// A caption that begins with a blank, as printed and kept afterwards: two
// blanks and the caption trimmed; any other caption stays as it is.
QString IndentedCaption(const QString& caption);

void PrintBalanceSheet(common::PageCanvas& canvas, const BalanceSheetPrint& sheet);

struct IncomeStatementPrint {
  QString companyName;
  int year = 0, month = 0;
  IncomeTexts captions;
  IncomeAmounts thisMonth{}, yearToDate{};
  Signatories signatories;
};

void PrintIncomeStatement(common::PageCanvas& canvas, const IncomeStatementPrint& statement);

}  // namespace vz::ledger
