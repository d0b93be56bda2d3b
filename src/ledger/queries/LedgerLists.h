#pragma once
// The pick list of the ledger window for each menu code, as a plain list
// built from the month's accounts, units and items (no window code):
//
//   32  level-1 accounts that have a sub-account     code, 5 blanks, name
//   33  level-2 accounts that have a sub-account     code, 3 blanks, full name
//   42  every level-1 account                         code, 2 blanks, name
//   44  leaf accounts without the journal flag "R"    code, blanks, full name
//   45  leaf accounts with the journal flag "R"       code, blanks, full name
//   412 every receivable/payable unit                 code, 1 blank, name
//   414 every management item                         code, 1 blank, account name-item name
//
// Names are the first 11 characters of an account's name, trimmed; units and
// items show the first 12 characters of their name as stored. For 44 and 45
// the blanks after the code (5, 3, 1 for codes of 4, 6, 8 characters) make
// the names of all levels start in one column. Accounts are taken in file
// order, which keeps every parent right before its sub-accounts; leaves are
// found from that order and the code lengths alone.

#include "store/Records.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace vz::ledger {

struct PickEntry {
  QString code;      // accounts trimmed; units and items as stored (4 characters)
  QString name;      // the name handed over (pickedName)
  QString fullName;  // parent names, "-", own name (33, 44, 45)
  QString line;      // the list line
  int record = 0;    // accounts-file record (44, 45)
  double openingDebit = 0, openingCredit = 0;  // 44, 45
  double opening = 0;                          // 412: unit opening; 414: prior debit - prior credit
  double priorDebit = 0, priorCredit = 0;      // 414: the item's prior amounts
  QString address, bank, bankAccount;          // 412, as stored
};

struct PickList {
  std::vector<PickEntry> entries;
  // 412, 414: trimmed account code (GBK) -> name for the account column of
  // the auxiliary ledgers (412: the leaf accounts; 414: every account).
  QHash<QByteArray, QString> accountNames;
};

// An account's name as the lists show it: its first 11 characters, trimmed.
QString ListName(const QString& accountName);

// Account record numbers (1-based) of the leaf accounts, in file order.
std::vector<int> LeafAccounts(const std::vector<store::AccountRecord>& accounts, int level1CodeLength);

PickList BuildPickList(int menuCode, const std::vector<store::AccountRecord>& accounts,
                       const std::vector<store::ManagementRecord>& units,
                       const std::vector<store::ManagementRecord>& items, int level1CodeLength);

}  // namespace vz::ledger
