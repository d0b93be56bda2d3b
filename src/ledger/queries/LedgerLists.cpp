/*
 * Builds the pick lists the ledger window offers for each menu code from the account, unit and
 * item records, plus helpers for list names and for leaf accounts (those without sub-accounts).
 * Parent and leaf tests rely on file order: an account is a parent when the account right after it
 * shares its code prefix. BuildPickList first trims every code, cuts every name and indexes the
 * first account of each code, then fills the entries for the chosen menu code. Parent names are
 * looked up through that index.
 */
#include "ledger/queries/LedgerLists.h"

#include "common/Numbers.h"
#include "store/Gbk.h"
#include "store/MenuCodes.h"

#include <algorithm>

namespace vz::ledger {

namespace {

QString Trimmed(const QString& s) { return s.trimmed(); }

// The first account whose trimmed code is `code`; nullptr when none.
const store::AccountRecord* FirstWithCode(const std::vector<store::AccountRecord>& accounts,
                                          const QHash<QString, int>& firstIndex, const QString& code) {
  auto it = firstIndex.constFind(code);
  return it == firstIndex.constEnd() ? nullptr : &accounts[static_cast<size_t>(*it)];
}

// Accounts whose code has `length` characters and whose next account in the
// file shares its first `length` characters (it has a sub-account); the last
// account is never one.
std::vector<int> ParentsOfLength(const std::vector<QString>& codes, int length) {
  // Example with length 4: 1002 followed by 100201 makes 1002 a parent; 1002 followed by 1003 does
  // not.
  std::vector<int> out;
  for (size_t i = 0; i + 1 < codes.size(); ++i)
    if (codes[i].size() == length && codes[i + 1].left(length) == codes[i].left(length))
      out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace

// The name is cut to 11 characters first and trimmed afterwards, so blanks at the cut point
// disappear too.
QString ListName(const QString& accountName) { return accountName.left(11).trimmed(); }

// The level-1 length is used as given here, with no fallback; BuildPickList passes its defaulted
// value.
std::vector<int> LeafAccounts(const std::vector<store::AccountRecord>& accounts, int level1CodeLength) {
  std::vector<QString> codes;
  codes.reserve(accounts.size());
  for (const auto& a : accounts) codes.push_back(Trimmed(a.accountCode));
  const size_t n = codes.size();
  std::vector<char> parent(n, 0);
  // Two passes, by the level-1 prefix and by the level-2 prefix: an account
  // whose next account shares the prefix is a parent, and the accounts after
  // it with that prefix are not tested in the same pass.
  for (int length : {level1CodeLength, level1CodeLength + 2}) {
    // Example with l1 = 4 and codes 1002, 100201, 10020101, 100202. The first pass marks 1002 and
    // skips to the end of its run. The second pass marks 100201 and skips 10020101. The leaves are
    // records 3 and 4.
    for (size_t i = 0; i + 1 < n; ++i) {
      if (parent[i]) continue;
      const QString prefix = codes[i].left(length);
      if (codes[i + 1].left(length) != prefix) continue;
      parent[i] = 1;
      while (i + 1 < n && codes[i + 1].left(length) == prefix) ++i;
    }
  }
  std::vector<int> leaves;
  for (size_t i = 0; i < n; ++i)
    if (!parent[i]) leaves.push_back(static_cast<int>(i) + 1);
  return leaves;
}

PickList BuildPickList(int menuCode, const std::vector<store::AccountRecord>& accounts,
                       const std::vector<store::ManagementRecord>& units,
                       const std::vector<store::ManagementRecord>& items, int level1CodeLength) {
  PickList out;
  const int l1 = level1CodeLength > 0 ? level1CodeLength : 4;
  std::vector<QString> codes, names;
  QHash<QString, int> firstIndex;  // trimmed code -> first account with it
  for (size_t i = 0; i < accounts.size(); ++i) {
    codes.push_back(Trimmed(accounts[i].accountCode));
    names.push_back(ListName(accounts[i].accountName));
    // Only the first account with a given trimmed code is indexed, so name lookups never reach
    // later duplicates.
    if (!firstIndex.contains(codes.back())) firstIndex.insert(codes.back(), static_cast<int>(i));
  }
  auto nameOf = [&](const QString& code) {
    const store::AccountRecord* a = FirstWithCode(accounts, firstIndex, code);
    // A code with no account gives an empty name, so a full name then begins with the dash.
    return a ? ListName(a->accountName) : QString();
  };
  // Names are keyed by the GBK-encoded trimmed code, and the first account with a code wins.
  auto addName = [&](size_t i) {
    const QByteArray key = store::EncodeGbk(codes[i]);
    if (!out.accountNames.contains(key)) out.accountNames.insert(key, names[i]);
  };

  switch (menuCode) {
    case store::MenuLevel2Comparison:
      // 32 offers each level-1 account followed by a sub-account; 33 does the same one level down
      // and shows the level-1 name, a dash and its own name.
      for (int i : ParentsOfLength(codes, l1)) {
        PickEntry e;
        e.code = codes[static_cast<size_t>(i)];
        e.name = names[static_cast<size_t>(i)];
        e.line = e.code + QStringLiteral("     ") + e.name;
        out.entries.push_back(std::move(e));
      }
      break;
    case store::MenuLevel3Comparison:
      for (int i : ParentsOfLength(codes, l1 + 2)) {
        PickEntry e;
        e.code = codes[static_cast<size_t>(i)];
        e.name = names[static_cast<size_t>(i)];
        e.fullName = nameOf(e.code.left(l1)) + u'-' + e.name;
        e.line = e.code + QStringLiteral("   ") + e.fullName;
        out.entries.push_back(std::move(e));
      }
      break;
    case store::MenuGeneralLedger:
      for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].size() != l1) continue;
        PickEntry e;
        e.code = codes[i];
        e.name = names[i];
        e.line = e.code + QStringLiteral("  ") + e.name;
        out.entries.push_back(std::move(e));
      }
      break;
    case store::MenuSubsidiaryLedger:
    case store::MenuJournal: {
      const bool journal = menuCode == store::MenuJournal;
      for (int rec : LeafAccounts(accounts, l1)) {
        const store::AccountRecord& a = accounts[static_cast<size_t>(rec - 1)];
        // Leaves flagged "R" go only to the journal list and all others only to the subsidiary
        // list; `record` keeps the 1-based record number.
        if ((a.journalFlag == QStringLiteral("R")) != journal) continue;
        PickEntry e;
        e.code = codes[static_cast<size_t>(rec - 1)];
        e.name = names[static_cast<size_t>(rec - 1)];
        e.record = rec;
        e.openingDebit = a.openingDebit;
        e.openingCredit = a.openingCredit;
        if (e.code.size() == l1 + 2)
          e.fullName = nameOf(e.code.left(l1)) + u'-' + e.name;
        else if (e.code.size() == l1 + 4)
          e.fullName = nameOf(e.code.left(l1)) + u'-' + nameOf(e.code.left(l1 + 2)) + u'-' + e.name;
        else
          e.fullName = e.name;
        // Blanks up to the width of a level-3 code and one more.
        const int pad = std::max<int>(1, l1 + 5 - static_cast<int>(e.code.size()));
        e.line = e.code + QString(pad, u' ') + e.fullName;
        out.entries.push_back(std::move(e));
      }
      break;
    }
    case store::MenuUnitLedger:
      // The unit ledger needs only the leaf accounts' names. Units keep their codes as stored and
      // their names cut to 12 characters.
      for (int rec : LeafAccounts(accounts, l1)) addName(static_cast<size_t>(rec - 1));
      for (const auto& u : units) {
        PickEntry e;
        e.code = u.unitCode;
        e.name = u.unitName.left(12);
        e.opening = u.unitOpening;
        e.address = u.unitAddress;
        e.bank = u.unitBank;
        e.bankAccount = u.unitBankAccount;
        e.line = e.code + u' ' + e.name;
        out.entries.push_back(std::move(e));
      }
      break;
    case store::MenuItemLedger:
      for (size_t i = 0; i < codes.size(); ++i) addName(i);
      for (const auto& it : items) {
        PickEntry e;
        e.code = it.itemCode;
        e.name = it.itemName.left(12);
        e.priorDebit = it.itemPriorDebit;
        e.priorCredit = it.itemPriorCredit;
        // The opening is the prior debit minus the prior credit, as computed by
        // common::CentDifference.
        e.opening = common::CentDifference(it.itemPriorDebit, it.itemPriorCredit);
        if (const store::AccountRecord* a =
                FirstWithCode(accounts, firstIndex, it.itemAccountCode.left(8).trimmed()))
          e.name = ListName(a->accountName) + u'-' + e.name;
        e.line = e.code + u' ' + e.name;
        out.entries.push_back(std::move(e));
      }
      break;
    default:
      break;
  }
  return out;
}

}  // namespace vz::ledger
