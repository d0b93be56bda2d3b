#pragma once
// The printed voucher: a ruled accounting-voucher form on A4 through
// PageCanvas, at fixed twip positions (row pitch 420).
//
// A voucher of up to kRowsPerSheet lines prints on one sheet exactly as the
// form is laid out; a longer one continues on further sheets, each with the
// title, the header and the table head again, and the total, the words and
// the signatures after the last line.

#include "common/PrintTarget.h"

#include <QString>

#include <vector>

namespace vz::ledger {

struct PrintedVoucherLine {
  QString summary, accountCode, headName, tailName, mgmtName;
  double debit = 0, credit = 0;
};

struct PrintedVoucher {
  QString companyName;
  int year = 0, month = 0, day = 0, number = 0, attachments = 0;
  QString category, supervisor, auditor, preparer, cashier;
  double debitTotal = 0, creditTotal = 0;
  QString wordsText;
  std::vector<PrintedVoucherLine> lines;
};

// Line rows a sheet holds below the table head, leaving room for the foot.
inline constexpr int kRowsPerSheet = 30;

void PrintVoucher(common::PrintTarget& printer, const PrintedVoucher& v);
void PrintVoucher(common::PageCanvas& canvas, const PrintedVoucher& v);

}  // namespace vz::ledger
