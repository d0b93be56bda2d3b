#pragma once
// The tables a new data set starts with: the balance-sheet captions and
// formulas, the income-statement formulas, the default chart of accounts
// of a construction enterprise, and the payroll item and tax table.
//
// Every record is written by reading it, setting the fields the table names
// and writing it back, so fields a table does not name keep what the record
// held (zero bytes in a new file).
//
// Use (creation of a data set, in this order):
//   WriteDefaultStatementCaptions(files);   // CB records 1..38
//   WriteDefaultAccounts(files);            // ZH records 1..133
//   ... store kDefaultAccountCount + 1 as the ledger's account counter ...
//   WriteDefaultStatementFormulas(files);   // CB records 2..56
//   WriteDefaultPayrollTable(files);        // GX item table (only when the
//                                           // payroll book got its first month)
// The start-up writes WriteDefaultPayrollTable(files) alone when it gives the
// payroll book its first month. Each writer expects its file to be open under
// its fixed number (FileStatementRows, FileAccounts, FilePayroll).

#include <QString>
#include <vector>

namespace vz::store {
class RecordFiles;
}

namespace vz::shell {

// Number of accounts in the default chart; the account counter of the start
// month is this plus one.
inline constexpr int kDefaultAccountCount = 133;

// CB records 1..38: left and right captions (records 1..6 also a blank
// signature text).
void WriteDefaultStatementCaptions(store::RecordFiles& files);

// ZH records 1..133: code, name, journal and management flags.
void WriteDefaultAccounts(store::RecordFiles& files);

// CB: the balance-sheet left and right formulas and the income-statement
// formulas (records 41..56).
void WriteDefaultStatementFormulas(store::RecordFiles& files);

// Captions and then formulas, for a caller that writes nothing in between.
void WriteDefaultStatementRows(store::RecordFiles& files);

// GX item-table columns of records 1..25, 32, 53, 61..69, 71..78 and 81.
void WriteDefaultPayrollTable(store::RecordFiles& files);

// The tables themselves, for screens that offer defaults and for tests.
// An empty flag means "not written".
struct DefaultAccount {
  QString code;
  QString name;
  QString journalFlag;
  QString managementFlag;
};
const std::vector<DefaultAccount>& DefaultAccounts();

}  // namespace vz::shell
