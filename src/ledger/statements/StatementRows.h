#pragma once
// The statements' template in the month's statement-row file CB
// (FileStatementRows): records 1..38 the balance-sheet rows, records 41..57
// the income-statement rows, the signatories in records 1..6 and the
// income statement's caption mark in record 9. The balance-sheet year-start
// flag is lbfs record 11 (SystemRecord.settingValue: 0 or 11).
//
// Every save reads the records it touches, changes only its own fields and
// writes the whole run of records in one write, so a save is found whole or
// not at all after a failure; a save that changes no field writes nothing
// (a statement only looked at leaves its month's file as it was).

#include "ledger/statements/BalanceSheet.h"
#include "ledger/statements/IncomeStatement.h"

#include <QString>

#include <array>

namespace vz::store {
class RecordFiles;
}

namespace vz::ledger {

// Signatories: 单位负责人, 财务负责人 (records 1 and 2, shared by both
// statements), then 复核 and 制表 (records 3, 4 for the balance sheet,
// 5, 6 for the income statement).
using Signatories = std::array<QString, 4>;

struct BalanceSheetRows {
  BalanceTexts leftCaptions, rightCaptions;  // first 14 characters, no trailing blanks
  BalanceTexts leftFormulas, rightFormulas;  // trimmed
  BalanceAmounts leftYearStart{}, rightYearStart{};
  Signatories signatories;                   // trimmed
};

// `s` without its trailing blanks (leading blanks are kept: they indent).
QString TrimEnd(const QString& s);

// A caption as the balance sheet shows it: its first 14 characters without
// trailing blanks.
QString BalanceCaption(const QString& stored);

BalanceSheetRows LoadBalanceSheetRows(const store::RecordFiles& files);
// Records 1..38: captions, year-start amounts (as they are), formulas and,
// in records 1..4, the signatories.
void SaveBalanceSheetRows(store::RecordFiles& files, const BalanceSheetRows& rows);

int ReadYearStartFlag(const store::RecordFiles& files);
void WriteYearStartFlag(store::RecordFiles& files, int flag);
inline constexpr int kYearStartFixed = 11;

// The December reset and the January roll-over, run when the balance sheet
// opens on the latest month (latestMonth false: a past month on view, they
// never run). December sets the flag to 0. January with the flag 0 builds
// the year-start amounts of every row side whose stored amount is zero to
// the cent from the leaves' opening balances, stores them in whole cents,
// then sets the flag to 11: the rows are written and synced before the flag,
// and the roll-over run again after a failure between the two gives the same
// rows. `rows` holds the loaded rows and gets the new year-start amounts.
// Returns whether the roll-over ran.
bool ApplyYearStartRules(store::RecordFiles& files, int month, bool latestMonth,
                         BalanceSheetRows& rows, const LeafTable& leaves);

struct IncomeStatementRows {
  IncomeTexts formulas;  // trimmed
  IncomeTexts captions;  // as stored, trailing blanks included
  bool captionsSaved = false;  // record 9 holds "-1"
  Signatories signatories;
};

IncomeStatementRows LoadIncomeStatementRows(const store::RecordFiles& files);
// Records 41..57 (formulas, blank on the total rows; captions), the
// signatories in records 1, 2, 5, 6 and the mark "-1" in record 9.
void SaveIncomeStatementRows(store::RecordFiles& files, const IncomeTexts& formulas,
                             const IncomeTexts& captions, const Signatories& signatories);

// The income statement's captions until they are first saved.
QString DesignIncomeCaption(int row);

}  // namespace vz::ledger
