#pragma once
// The data set the random-input test plays on: a construction firm whose
// books were all started in March 2010, each with something in it, and one
// password for the login and every book, so that the test can type it.

#include <QString>

namespace vz::test::monkey {

// The password of the login, the audit and closing steps and every book.
inline QString KnownPassword() { return QStringLiteral("vz123"); }

// Makes the data folder under `workFolder`: the ledger's first month with
// its vouchers (posted by the next start), fixed assets in use, a stock
// catalogue with purchases, sales and issues processed, and a payroll month
// entered and calculated.
void MakeFirmDataSet(const QString& workFolder);

// Writes the known password into every password field of the data folder
// under the current directory (the test may have changed them on its way).
void ResetPasswords();

}  // namespace vz::test::monkey
