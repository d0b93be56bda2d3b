/*
 * Builds the comparison tables, the unit summary and the item summary as plain data from account
 * and management records and the month's voucher lines. BuildAccountTable filters accounts by menu
 * code and code length, nets the opening and closing pairs and adds the totals. BuildUnitSummary
 * adds each unit's voucher lines to its opening. The item summary takes two calls:
 * LoadItemSummaryData gathers the item-managed accounts, items and lines once, then
 * BuildItemSummary builds the table for the picked account. Sums are taken in common::Cents and
 * turned back into doubles only when stored.
 */
#include "ledger/queries/ComparisonTables.h"

#include "common/Numbers.h"
#include "ledger/printing/LedgerMonths.h"
#include "ledger/queries/LedgerLists.h"
#include "store/Gbk.h"
#include "store/MenuCodes.h"

#include <QHash>

namespace vz::ledger {

namespace {

using common::Cents;

// Keeps at most one side of a pair, never negative: the difference taken in
// whole cents decides the side and gives the amount.
void Net(double& debit, double& credit) {
  // Example: debit 300.00 against credit 120.50 leaves debit 179.50 and credit 0; equal sides
  // leave both at 0.
  Cents d(debit), c(credit);
  common::NetOntoOneSide(d, c);
  debit = d.value();
  credit = c.value();
}

// The six totals of a table, added in whole cents (common::Cents), so
// that a balanced table's two sides agree at any size.
using Totals = std::array<common::Cents, 6>;

void TakeTotals(ComparisonTable& t, const Totals& totals) {
  for (int k = 0; k < 6; ++k) t.total[k] = totals[k].value();
}

}  // namespace

ComparisonTable BuildAccountTable(int menuCode, const std::vector<store::AccountRecord>& accounts,
                                  const QString& pickedCode, const QString& pickedName,
                                  int level1CodeLength) {
  // A non-positive level-1 length falls back to 4, giving level-2 codes of 6 characters and
  // level-3 codes of 8.
  const int l1 = level1CodeLength > 0 ? level1CodeLength : 4;
  ComparisonTable t;
  t.codeHead = QStringLiteral("账户编码及名称");
  const QString parentTitle = pickedName.trimmed() + QStringLiteral("分类账户本期发生额及余额对照表");
  // Any other menu code leaves the title empty and, below, takes no rows.
  switch (menuCode) {
    case store::MenuLevel1Comparison: t.title = QStringLiteral("总分类账户本期发生额及余额对照表"); break;
    case store::MenuLevel2Comparison:
    case store::MenuLevel3Comparison: t.title = parentTitle; break;
    case store::MenuAllAccountsComparison: t.title = QStringLiteral("全部账户本期发生额及余额对照表"); break;
    default: break;
  }
  bool generalFound = false;
  Totals totals;
  for (const store::AccountRecord& a : accounts) {
    const QString code = a.accountCode.trimmed();
    bool take = false;
    switch (menuCode) {
      // `pickedCode` is compared with trimmed codes, so it must itself be trimmed and have the
      // parent's length: with l1 = 4, a 4-character code for 32 and a 6-character code for 33.
      case store::MenuLevel1Comparison: take = code.size() == l1; break;
      case store::MenuLevel2Comparison: take = code.size() == l1 + 2 && code.left(l1) == pickedCode; break;
      case store::MenuLevel3Comparison:
        take = code.size() == l1 + 4 && code.left(l1 + 2) == pickedCode;
        // During the same scan, 33 keeps the first account whose code equals the picked code's
        // level-1 prefix (1002 for 100201) for the head line, whether it comes before or after the
        // rows.
        if (!generalFound && code == pickedCode.left(l1)) {
          generalFound = true;
          t.generalCode = code;
          t.generalName = ListName(a.accountName);
        }
        break;
      case store::MenuAllAccountsComparison: take = true; break;
      default: break;
    }
    if (!take) continue;
    TableRow r;
    r.code = code;
    r.name = ListName(a.accountName);
    r.amount = {a.openingDebit, a.openingCredit, a.monthDebit, a.monthCredit, a.closingDebit, a.closingCredit};
    Net(r.amount[OpeningDebit], r.amount[OpeningCredit]);
    Net(r.amount[ClosingDebit], r.amount[ClosingCredit]);
    // For 34 every account is listed, but only level-1 rows (l1 characters) enter the totals; the
    // other menus total every row taken. The totals add the netted opening and closing amounts.
    if (menuCode != store::MenuAllAccountsComparison || code.size() == l1)
      for (int k = 0; k < 6; ++k) totals[k] += r.amount[k];
    t.rows.push_back(std::move(r));
  }
  TakeTotals(t, totals);
  if (menuCode == store::MenuLevel3Comparison)
    t.secondLine = QStringLiteral("总账账户:") + t.generalCode.trimmed() + t.generalName.trimmed();
  return t;
}

ComparisonTable BuildUnitSummary(const std::vector<store::ManagementRecord>& units, LedgerMonths& months) {
  ComparisonTable t;
  Totals totals;
  t.codeHead = QStringLiteral("单位编码及名称");
  t.title = QStringLiteral("    应收应付管理单位汇总表");
  QHash<QString, int> first;  // unit code as stored -> first row with it
  for (const store::ManagementRecord& u : units) {
    TableRow r;
    r.code = u.unitCode;
    r.name = u.unitName;
    // A positive opening goes to the debit side and a negative one to the credit side as its
    // magnitude; zero leaves both at 0.
    if (u.unitOpening > 0) r.amount[OpeningDebit] = u.unitOpening;
    if (u.unitOpening < 0) r.amount[OpeningCredit] = -u.unitOpening;
    // Units with duplicate codes each get a row, but only the first row with that code receives
    // the month's lines; later ones close at their opening.
    if (!first.contains(r.code)) first.insert(r.code, static_cast<int>(t.rows.size()));
    t.rows.push_back(std::move(r));
  }
  // Each unit's month, added in whole cents.
  std::vector<std::array<Cents, 2>> period(t.rows.size());
  const VoucherMonth& m = months.vouchers(0);
  // Lines are numbered 1 to lineCount. Missing lines, lines not marked 'x' and lines whose unit
  // code matches no row are skipped.
  for (int i = 1; i <= m.lineCount; ++i) {
    const char* rec = m.line(i);
    if (!rec || line::ManagementKind(rec) != 'x') continue;
    auto it = first.constFind(line::ManagementCode(rec));
    if (it == first.constEnd()) continue;
    auto& p = period[static_cast<size_t>(*it)];
    p[0] += line::Debit(rec);
    p[1] += line::Credit(rec);
  }
  for (size_t i = 0; i < t.rows.size(); ++i) {
    TableRow& r = t.rows[i];
    r.amount[PeriodDebit] = period[i][0].value();
    r.amount[PeriodCredit] = period[i][1].value();
    // The closing: the opening plus the month in whole cents; a unit
    // without lines this month closes at its opening as it stands.
    if (period[i][0].isZero() && period[i][1].isZero()) {
      r.amount[ClosingDebit] = r.amount[OpeningDebit];
      r.amount[ClosingCredit] = r.amount[OpeningCredit];
    } else {
      Cents debit = Cents(r.amount[OpeningDebit]) + period[i][0];
      Cents credit = Cents(r.amount[OpeningCredit]) + period[i][1];
      common::NetOntoOneSide(debit, credit);
      r.amount[ClosingDebit] = debit.value();
      r.amount[ClosingCredit] = credit.value();
    }
    for (int k = 0; k < 6; ++k) totals[k] += r.amount[k];
  }
  TakeTotals(t, totals);
  return t;
}

ItemSummaryData LoadItemSummaryData(const std::vector<store::AccountRecord>& accounts,
                                    const std::vector<store::ManagementRecord>& items,
                                    LedgerMonths& months, int level1CodeLength) {
  const int l1 = level1CodeLength > 0 ? level1CodeLength : 4;
  ItemSummaryData d;
  for (const store::AccountRecord& a : accounts) {
    // Only accounts flagged "z" are item-managed. Each gets a list line whose name starts in one
    // column: with l1 = 4, code plus padding is 8 characters at every level (4 + 4, 6 + 2, 8 + 0).
    // Codes of any other length are left out.
    if (a.managementFlag != QStringLiteral("z")) continue;
    ItemAccount e;
    e.code = a.accountCode.trimmed();
    e.name = ListName(a.accountName);
    if (e.code.size() == l1) e.line = e.code + QStringLiteral("    ") + e.name;
    else if (e.code.size() == l1 + 2) e.line = e.code + QStringLiteral("  ") + e.name;
    else if (e.code.size() == l1 + 4) e.line = e.code + e.name;
    else continue;  // no list line: not offered
    d.accounts.push_back(std::move(e));
  }
  for (const store::ManagementRecord& m : items)
    d.items.push_back({m.itemCode, m.itemName, m.itemAccountCode.left(l1 + 4).trimmed(), m.itemPriorDebit,
                       m.itemPriorCredit});
  const VoucherMonth& m = months.vouchers(0);
  for (int i = 1; i <= m.lineCount; ++i) {
    const char* rec = m.line(i);
    if (!rec || line::ManagementKind(rec) != 'z') continue;
    // The line's account code is taken as raw bytes and decoded from GBK.
    const QByteArray code = line::AccountCodeBytes(rec);
    d.lines.push_back({store::DecodeGbk(code.constData(), static_cast<int>(code.size())),
                       line::ManagementCode(rec), line::Debit(rec), line::Credit(rec)});
  }
  return d;
}

ItemSummary BuildItemSummary(const ItemSummaryData& data, const ItemAccount& account) {
  ItemSummary s;
  s.accountCode = account.code;
  s.accountName = account.name;
  const size_t n = data.items.size();
  std::vector<Cents> debit(n), credit(n);  // each item's month, in whole cents
  QHash<QString, std::vector<int>> byCode;  // items sharing a code each receive the line
  // Items are grouped by code, so a line whose item code several items share adds its full amounts
  // to each of them.
  for (size_t i = 0; i < n; ++i) byCode[data.items[i].code].push_back(static_cast<int>(i));
  for (const ItemLine& l : data.lines) {
    // Only lines on exactly the picked account count; lines with an unknown item code are dropped.
    if (l.accountCode != account.code) continue;
    auto it = byCode.constFind(l.itemCode);
    if (it == byCode.constEnd()) continue;
    for (int i : *it) {
      debit[static_cast<size_t>(i)] += l.debit;
      credit[static_cast<size_t>(i)] += l.credit;
    }
  }
  Cents debitTotal, creditTotal, cumulativeTotal;
  for (size_t i = 0; i < n; ++i) {
    const ItemEntry& e = data.items[i];
    // An item is listed when it is linked to this account or has a non-zero month on it; other
    // items are left out of the rows and the totals.
    if (e.accountCode != account.code && debit[i].isZero() && credit[i].isZero()) continue;
    const Cents net = debit[i] - credit[i];
    // Example: prior debit 1000.00 and prior credit 300.00, with a month debit of 200.00 and
    // credit of 50.00, give net 150.00 and cumulative 850.00.
    const Cents cumulative = Cents(e.priorDebit) - Cents(e.priorCredit) + net;
    ItemRow r;
    r.code = e.code;
    r.name = e.name;
    r.debit = debit[i].value();
    r.credit = credit[i].value();
    r.net = net.value();
    r.cumulative = cumulative.value();
    debitTotal += debit[i];
    creditTotal += credit[i];
    cumulativeTotal += cumulative;
    s.rows.push_back(std::move(r));
  }
  s.totalDebit = debitTotal.value();
  s.totalCredit = creditTotal.value();
  s.totalCumulative = cumulativeTotal.value();
  // The net total is taken from the two cent totals; since each row's net is its debit minus its
  // credit in cents, this equals the sum of the row nets.
  s.totalNet = (debitTotal - creditTotal).value();
  return s;
}

}  // namespace vz::ledger
