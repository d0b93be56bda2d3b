// qvz5: building the picked ledger into its row table and showing it in the
// view: 19 rows over the table, the opening row and the footer.

#include "ledger/queries/qvz5.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "ledger/printing/LedgerBuild.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

namespace vz::ledger {

namespace {

constexpr int kAmountWidth = 17;  // debit and credit cells
constexpr int kBalanceWidth = 14; // the amount after the side mark

enum Column { Year = 1, Month, Day, Category, Number, Summary, Account, Debit, Credit, Balance };

// A debit or credit cell: blank when zero in whole cents.
QString AmountCell(double x) {
  return common::IsZeroCents(x) ? QString() : common::RightAlign(common::AmountText(x), kAmountWidth);
}

// A balance cell: the side mark before the amount; blank when zero in whole
// cents.
QString BalanceCell(double x) {
  if (common::IsZeroCents(x)) return {};
  return common::SidedBalance(x, {.width = kBalanceWidth, .markBefore = true, .sideByCents = true});
}

// The opening and closing balances of the footer: the side decided on the
// exact value; only an exact zero is left blank.
QString FooterBalance(double x) {
  if (x == 0) return QString();
  return common::SidedBalance(x, {.width = kBalanceWidth, .markBefore = true, .zeroBlank = false});
}

// A year, month, day or voucher number cell: blank for 0; with the place of
// the sign in front (" 3") when `signPlace`, else plain ("3").
QString NumberCell(int n, bool signPlace) {
  if (n == 0) return {};
  return signPlace ? common::SignPlaceText(n) : common::PlainNumberText(n);
}

}  // namespace

// Builds the ledger of the picked entry (Part of the list click) and shows it.
void qvz5::buildLedger(const PickEntry& e) {
  auto& st = s_.st;
  LedgerMonths months(s_.files, st);
  const bool continuous = st.continuousPrint == store::ContinuousAccountLedgers;
  st.pickedCode = e.code;
  st.pickedName = e.name;
  st.pickedFullName = e.fullName;
  picked_ = e;
  bu1.setCaption({}); bu2.setCaption({}); bu3.setCaption({});
  bu4.setCaption({}); bu5.setCaption({}); bu6.setCaption({});
  bq24.setCaption(common::PlainNumberText(st.acctMonth));
  bq25.setCaption({});
  bb2.setCaption({});
  bq14.setCaption(QStringLiteral("账户名称:"));
  bq32.setCaption(e.code + u' ' + (e.fullName.isEmpty() ? e.name : e.fullName));
  bool totals = false;  // the footer's totals and closing balance
  switch (st.menuCode) {
    case store::MenuGeneralLedger:
      table_ = BuildGeneralLedger(months, e.code);
      bq25.setCaption(QStringLiteral("1"));
      bq28.setCaption(QStringLiteral("期初余额"));
      break;
    case store::MenuSubsidiaryLedger:
    case store::MenuJournal: {
      const auto rec = s_.files.read<store::AccountRecord>(store::FileAccounts, e.record);
      const AccountPick pick{e.code, PickedOpening(e.openingDebit, e.openingCredit), rec.priorDebit,
                             rec.priorCredit};
      if (st.menuCode == store::MenuSubsidiaryLedger) {
        table_ = BuildSubsidiaryLedger(months, pick, continuous);
        bq28.setCaption(QStringLiteral("月初余额"));
        if (continuous) bq25.setCaption(QStringLiteral("1"));
        break;
      }
      JournalDays days;
      const bool latest = st.acctViewingPast != -1;
      if (latest) {
        days.startDay = JournalStartDay(s_.dialogs.inputBox(
            QStringLiteral("日记账起始日？ 无起始日即从月初开始"), QStringLiteral("起始日")));
        days.endDay = JournalEndDay(s_.dialogs.inputBox(QStringLiteral("日记账截止日？ 无截止日即至期末"),
                                                        QStringLiteral("截止日")),
                                    days.startDay);
      }
      table_ = BuildJournal(months, pick, continuous && !latest, latest, days);
      bq28.setCaption(table_.days.startDay == 1 ? QStringLiteral("上月结转")
                                                : QStringLiteral("上日结转"));
      totals = true;
      break;
    }
    case store::MenuUnitLedger:
    case store::MenuItemLedger: {
      const bool unit = st.menuCode == store::MenuUnitLedger;
      table_ = BuildAuxiliaryLedger(
          months, {unit ? AuxKind::Unit : AuxKind::Item, e.code, e.opening}, list_.accountNames, continuous);
      bq28.setCaption(QStringLiteral("前期余额"));
      bb2.setCaption(common::SignPlaceText(st.acctYear));
      bq24.setCaption(common::SignPlaceText(st.acctMonth));
      bq33.setCaption(QStringLiteral("发生账户"));
      if (unit) {
        bq14.setCaption(QStringLiteral("单位:"));
        bq32.setCaption(e.code + u' ' + e.name);
        const QString lines[][2] = {{QStringLiteral("地  址:"), e.address},
                                    {QStringLiteral("开户行:"), e.bank},
                                    {QStringLiteral("账  号:"), e.bankAccount}};
        ui::Label* captions[] = {&bu1, &bu2, &bu3};
        ui::Label* values[] = {&bu4, &bu5, &bu6};
        for (int i = 0; i < 3; ++i) {
          if (lines[i][1].trimmed().isEmpty()) continue;
          captions[i]->setCaption(lines[i][0]);
          values[i]->setCaption(lines[i][1]);
        }
      } else {
        bq14.setCaption(QStringLiteral("项目:"));
        bq32.setCaption(e.name);
      }
      totals = true;
      break;
    }
    default:
      return;
  }
  st.pickedOpening = table_.opening;
  fm2.setVisible(false);
  fm1.setVisible(true);
  showFooter(totals);
  showLedger();
}

// The opening balance in the opening row; with `totals` the totals row too
// (debit, credit, closing balance).
void qvz5::showFooter(bool totals) {
  bq31.setCaption(FooterBalance(table_.opening));
  bq11.setCaption({});
  bq12.setCaption({});
  bq13.setCaption({});
  if (!totals) return;
  const double debit = table_.journal ? table_.windowDebit : table_.monthDebit;
  const double credit = table_.journal ? table_.windowCredit : table_.monthCredit;
  bq13.setCaption(FooterBalance(table_.closing()));
  bq11.setCaption(AmountCell(debit));
  bq12.setCaption(AmountCell(credit));
}

void qvz5::showLedger() {
  grid_.setRowCount(table_.shownCount());
  grid_.scrollToTop();
  scrolled_ = false;
  grid_.show();
}

void qvz5::gd_Change() {
  scrolled_ = true;
  grid_.show();
}

// The text of a cell of a shown row. Total rows show no month, day, number
// or balance; the general ledger shows every row's balance. The number cells
// show the place of the sign in front (" 3") in the auxiliary ledgers and on
// every screen the scroll bar draws; the first screen of the general and
// subsidiary ledgers and the journal shows them plain ("3").
QString qvz5::cellText(int row, int column) const {
  if (row < 0 || row >= table_.shownCount()) return {};
  const LedgerRow& r = table_.shownRow(row);
  const bool total = r.kind == RowKind::MonthTotal || r.kind == RowKind::YearToDate;
  const int code = s_.st.menuCode;
  const bool signPlace = scrolled_ || code == store::MenuUnitLedger || code == store::MenuItemLedger;
  switch (column) {
    case Year: return total ? QString() : NumberCell(r.year, signPlace);
    case Month: return total ? QString() : NumberCell(r.shownMonth, signPlace);
    case Day: return total ? QString() : NumberCell(r.day, signPlace);
    case Category: return r.category;
    case Number: return NumberCell(r.voucherNumber, signPlace);
    case Summary: return r.summary;
    case Account: return r.counterpart;
    case Debit: return AmountCell(r.debit);
    case Credit: return AmountCell(r.credit);
    case Balance: return total ? QString() : BalanceCell(r.balance);
    default: return {};
  }
}

void qvz5::clearView() {
  table_ = LedgerTable{};
  grid_.setRowCount(0);
  grid_.clearCells();
  for (ui::Label* l : {&bq32, &bq33, &bq11, &bq14, &bq12, &bq13, &bq31, &bu1, &bu2, &bu3, &bu4, &bu5, &bu6})
    l->setCaption({});
  auto& st = s_.st;
  st.pickedOpening = 0;
  st.pickedOpeningCredit = 0;
}

}  // namespace vz::ledger
