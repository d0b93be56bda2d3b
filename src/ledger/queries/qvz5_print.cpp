// qvz5: 打 印 prints the ledger on view; 打印全部 prints every listed
// subsidiary ledger (44) or general ledger (42) as one output, each account
// from a fresh sheet.

#include "ledger/queries/qvz5.h"

#include "common/PageCanvas.h"
#include "ledger/printing/LedgerBuild.h"
#include "ledger/printing/LedgerMonths.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"

namespace vz::ledger {

// Ledgers print with a level-1 code length of 4 whenever the session's length is not above zero.
LedgerPrintHead qvz5::printHead() const {
  const auto& st = s_.st;
  return {st.companyName, st.acctYear, st.acctMonth, st.level1CodeLength > 0 ? st.level1CodeLength : 4};
}

// The printed account with the level-1 and level-2 accounts above it, looked
// up afresh for every account (a parent not found prints no name).
PrintedAccount qvz5::printedAccount(const PickEntry& e, double opening) const {
  PrintedAccount a;
  a.code = e.code;
  a.name = e.name;
  a.opening = opening;
  const int l1 = printHead().level1CodeLength;
  // A code no longer than the level-1 length is itself a level-1 account and prints with no
  // parents.
  if (e.code.size() <= l1) return a;
  const QString c1 = e.code.left(l1), c2 = e.code.left(l1 + 2);
  // With a level-1 length of 4, code 100201 looks up only 1002, because found2 starts true; code
  // 10020101 looks up both 1002 and 100201.
  bool found1 = false, found2 = e.code.size() < l1 + 4;
  for (const store::AccountRecord& r : accounts_) {
    const QString code = r.accountCode.trimmed();
    if (!found1 && code == c1) {
      a.parentCode = code;
      a.parentName = ListName(r.accountName);
      found1 = true;
    } else if (!found2 && code == c2) {
      a.subParentCode = code;
      a.subParentName = ListName(r.accountName);
      found2 = true;
    }
    // The scan stops as soon as both wanted parents are found.
    if (found1 && found2) break;
  }
  return a;
}

void qvz5::dy1_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("打印账页"))) return;
  const auto& st = s_.st;
  // The print job is named after the view's title.
  auto canvas = s_.printer.startJob(bt1.caption().trimmed());
  canvas->beginDocument();
  const LedgerPrintHead head = printHead();
  switch (st.menuCode) {
    case store::MenuGeneralLedger:
      PrintGeneralLedger(*canvas, table_, printedAccount(picked_, table_.opening), head);
      break;
    case store::MenuSubsidiaryLedger:
      PrintSubsidiaryLedger(*canvas, table_, printedAccount(picked_, table_.opening), head);
      break;
    case store::MenuJournal:
      PrintJournal(*canvas, table_, printedAccount(picked_, table_.opening), head, st.acctViewingPast != -1);
      break;
    case store::MenuUnitLedger:
    // Unit and item ledgers share one printout, and a.unit tells them apart. The prior amounts
    // come from the picked entry, not from a record read.
    case store::MenuItemLedger: {
      PrintedAux a;
      a.unit = st.menuCode == store::MenuUnitLedger;
      a.code = picked_.code;
      a.name = picked_.name;
      a.opening = table_.opening;
      a.priorDebit = picked_.priorDebit;
      a.priorCredit = picked_.priorCredit;
      PrintAuxiliaryLedger(*canvas, table_, a, head);
      break;
    }
    default:
      break;
  }
  // The job closes with a newPage and then endDocument, as dy2_Click does.
  canvas->newPage();
  canvas->endDocument();
}

void qvz5::dy2_Click() {
  const auto& st = s_.st;
  const bool general = st.menuCode == store::MenuGeneralLedger;
  // Only the general ledger (42) and the subsidiary ledger (44) print all; these are the only
  // codes for which Form_Activate can show dy2.
  if (!general && st.menuCode != store::MenuSubsidiaryLedger) return;
  if (!s_.dialogs.confirm(QStringLiteral("确实要全部打印吗？"),
                          general ? QStringLiteral("打印总分类账") : QStringLiteral("打印明细账"),
                          ui::MsgButtons::YesNo, 2))
    return;
  LedgerMonths months(s_.files, st);
  auto canvas = s_.printer.startJob(general ? QStringLiteral("总分类账") : QStringLiteral("明细分类账"));
  canvas->beginDocument();
  const LedgerPrintHead head = printHead();
  if (general) {
    std::vector<QString> codes;
    for (const PickEntry& e : list_.entries) codes.push_back(e.code);
    // tables[k] is printed with list_.entries[k], so this pairing relies on BuildGeneralLedgers
    // returning one table per code, in list order.
    const std::vector<LedgerTable> tables = BuildGeneralLedgers(months, codes);
    for (size_t k = 0; k < tables.size(); ++k) {
      if (k > 0) canvas->newPage();
      PrintGeneralLedger(*canvas, tables[k], printedAccount(list_.entries[k], tables[k].opening), head);
    }
  } else {
    // The subsidiary ledgers use only the first month's vouchers, grouped by account once for the
    // whole run rather than once per account.
    const VoucherMonth& m = months.vouchers(0);
    const auto groups = LinesByAccount(m);
    const std::vector<int> none;
    for (size_t k = 0; k < list_.entries.size(); ++k) {
      const PickEntry& e = list_.entries[k];
      // The prior debit and credit are read from the account record at the entry's record number,
      // since the pick entry holds only the opening amounts for 44.
      const auto rec = s_.files.read<store::AccountRecord>(store::FileAccounts, e.record);
      const AccountPick pick{e.code, PickedOpening(e.openingDebit, e.openingCredit), rec.priorDebit,
                             rec.priorCredit};
      auto it = groups.constFind(CodeBytes(e.code));
      // An account with no lines in the month is built from the empty list none.
      const LedgerTable t = SubsidiaryLedgerOf(m, it == groups.constEnd() ? none : *it, pick);
      // Every ledger after the first starts on a new sheet.
      if (k > 0) canvas->newPage();
      PrintSubsidiaryLedger(*canvas, t, printedAccount(e, t.opening), head);
    }
  }
  canvas->newPage();
  canvas->endDocument();
}

}  // namespace vz::ledger
