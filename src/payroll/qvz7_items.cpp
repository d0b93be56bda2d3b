// The item-definition panel fm2 + fm4 (722): the wage items, the deduction
// items with their pickers and the rate and amount editor, and the income-
// tax table. The boxes edit the item table in memory (`items`), each taking
// its value when it loses the focus; only the exit an5 writes the file.
//
// The wage grid and the deduction cells serve the personal-data panel (731)
// too: there they edit the chosen person's own values (qvz7_personal.cpp).

#include "payroll/qvz7.h"

#include "common/Numbers.h"
#include "payroll/NumberForms.h"
#include "payroll/PayrollFile.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/SharedState.h"
#include "ui/Types.h"

namespace vz::payroll {

using common::IntFloor;
using common::IsZeroCents;
using common::LeadingNumber;
using common::RoundCents;
using namespace store;

namespace {

// Rate cap for each tax bracket, read by takeRate as kRateCaps[k] with k counted from 1. A rate
// below zero or above its bracket's cap is refused: for example, 0.35 entered in bracket 1 (cap
// 0.3) is stored as 0 and its box is emptied.
constexpr double kRateCaps[] = {0, 0.3, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.6};

// Turns the stored deduction-object flag into the caption that kd shows; Li4_Click stores the
// reverse mapping. Any flag other than "g" or "q", including an empty one, shows as a blank cell.
QString ObjectText(const QString& flag) {
  if (flag == QLatin1String("g")) return QStringLiteral("个人承担");
  if (flag == QLatin1String("q")) return QStringLiteral("企业承担");
  return {};
}

}  // namespace

// Reads the item table from file into `items` and fills every box from it. On the way it corrects
// the table: an invalid coefficient becomes 1, an unnamed item loses its values, and a deduction
// with base "2" is turned into the income-tax row.
void qvz7::openItems() {
  ItemTable& t = items;
  fm2.setVisible(true);
  fm4.setVisible(true);
  Label4.setVisible(true);
  showSheetCaptions();
  Lb3.setCaption(QStringLiteral(" 扣除基准"));
  lb4.setCaption(QStringLiteral(" 扣除对象"));
  // openPersonal locks the name and deduction arrays and the sheet, so unlocking them here makes
  // every cell of this panel take input again.
  for (auto* a : {&da, &db, &dc, &dd}) a->forEach([](ui::TextBox& b) { b.setLocked(false); });
  for (auto* a : {&ka, &kb, &kc, &kd}) a->forEach([](ui::TextBox& b) { b.setLocked(false); });

  // t is a reference to the member `items`, so each correction below changes the table that the
  // LostFocus handlers later edit and an5 saves.
  t = ReadItemTable(s_.files);
  // Names, taken back from their boxes (a name of items 1..14 or deductions
  // 1..8 longer than 4 characters is cut by the box).
  for (int n = 1; n <= kWageItems; ++n) da(n).setText(t.wageItemNames[n]);
  for (int i = 1; i <= kDeductionItems; ++i) ka(i).setText(t.deductionNames[i]);
  // Reading the text back makes the table hold exactly what the box shows, so a later LostFocus
  // that stores the box text leaves the name unchanged.
  for (int n = 1; n <= kWageItems; ++n) t.wageItemNames[n] = da(n).text().trimmed();
  for (int i = 1; i <= kDeductionItems; ++i) t.deductionNames[i] = ka(i).text().trimmed();
  // Tax table, whatever the values.
  for (int k = 1; k <= kTaxBrackets; ++k) ke(k).setText(TwoDecimalForm(t.taxRates[k]));
  // Widths and the allowance are shown even when zero, unlike the wage values below.
  for (int k = 1; k <= kTaxBrackets; ++k) kf(k).setText(PlainForm(t.bracketWidths[k]));
  kf0.setText(PlainForm(t.taxAllowance));
  // Wage values, blank when zero in whole cents.
  auto show = [](ui::TextBox& b, double v, QString (*form)(double)) {
    // A value that rounds to zero cents leaves the box blank rather than showing a zero.
    b.setText(IsZeroCents(v) ? QString() : form(v));
  };
  for (int n = 1; n <= kWageItems; ++n) show(db(n), t.wageBaseAmounts[n], PlainForm);
  for (int n = 1; n <= kWageItems; ++n) show(dc(n), t.wageDivisors[n], PlainForm);
  for (int n = 1; n <= kWageItems; ++n) show(dd(n), t.wageCoefficients[n], TwoDecimalForm);
  for (int n = 1; n <= kWageItems; ++n) {
    // The coefficient check runs before the name check, so an unnamed item still ends with a
    // coefficient of 0, not 1.
    if (!CoefficientValid(t.wageCoefficients[n])) {
      t.wageCoefficients[n] = 1;
      dd(n).setText(QStringLiteral("1"));
    }
    // An item without a name keeps no base, divisor or coefficient, so a deleted name leaves no
    // stray numbers to be saved.
    if (t.wageItemNames[n].isEmpty()) {
      t.wageCoefficients[n] = t.wageBaseAmounts[n] = t.wageDivisors[n] = 0;
      db(n).setText(QString());
      dc(n).setText(QString());
      dd(n).setText(QString());
    }
  }
  // The cell shows the method character (for example "*" or "-") followed by the signed value
  // rounded to cents.
  for (int i = 1; i <= kDeductionItems; ++i)
    kb(i).setText(t.deductionMethods[i] + SignedPlainForm(RoundCents(t.deductionValues[i])));
  for (int i = 1; i <= kDeductionItems; ++i) kd(i).setText(ObjectText(t.deductionObjects[i]));
  // Base codes "1", "2" and "3" each select a caption for kc; any other code, including an empty
  // one, leaves kc blank. Code "2" also forces the row's name, method "*" and object "g",
  // overriding what was stored.
  for (int i = 1; i <= kDeductionItems; ++i) {
    const QString& base = t.deductionBases[i];
    if (base == QLatin1String("1")) {
      kc(i).setText(QStringLiteral("税前所得"));
    } else if (base == QLatin1String("2")) {
      ka(i).setText(QStringLiteral("所得税"));
      t.deductionNames[i] = QStringLiteral("所得税");
      kc(i).setText(QStringLiteral("应税所得"));
      // Only the box is overwritten here; the stored deductionValues entry of the tax row is kept
      // as read.
      kb(i).setText(QStringLiteral("*"));
      kd(i).setText(QStringLiteral("个人承担"));
      t.deductionObjects[i] = QStringLiteral("g");
    } else if (base == QLatin1String("3")) {
      kc(i).setText(QStringLiteral("税后所得"));
    } else {
      kc(i).setText(QString());
    }
    // This runs after the base step, so a base-2 row, which has just been given a name, survives
    // it. Any other unnamed row loses its method, base, object and value.
    if (t.deductionNames[i].isEmpty()) {
      t.deductionValues[i] = 0;
      t.deductionMethods[i].clear();
      t.deductionBases[i].clear();
      t.deductionObjects[i].clear();
      kb(i).setText(QString());
      kd(i).setText(QString());
      kc(i).setText(QString());
    }
  }
}

// Blanks the value and deduction boxes; the wage names (da) and the tax-table boxes keep their
// text. The in-memory `items` is not touched.
void qvz7::clearItemBoxes() {
  for (auto* a : {&db, &dc, &dd, &kb, &ka, &kc, &kd})
    a->forEach([](ui::TextBox& b) { b.setText(QString()); });
}

// Only this exit writes the item table, and only under the item menu. It saves before clearing the
// boxes, and the clearing does not alter `items`.
void qvz7::an5_Click() {
  if (s_.st.menuCode != MenuPayrollItems) return;
  SaveItemTable(s_.files, s_.st, items);
  clearItemBoxes();
  returnToMainForm();
}

// ---- wage-item boxes --------------------------------------------------------

void qvz7::da_KeyDown(int n, int& keyCode, int) {
  // Enter on a wage name moves to that row's base amount. Setting keyCode to 0 swallows the key.
  if (keyCode != ui::Key::Return || s_.st.menuCode != MenuPayrollItems) return;
  keyCode = 0;
  db(n).SetFocus();
}

// Emptying a name clears that row's three values at once, the same rule that openItems applies on
// load.
void qvz7::da_LostFocus(int n) {
  if (s_.st.menuCode != MenuPayrollItems) return;
  items.wageItemNames[n] = da(n).text().trimmed();
  if (items.wageItemNames[n].isEmpty()) {
    items.wageBaseAmounts[n] = items.wageDivisors[n] = items.wageCoefficients[n] = 0;
    db(n).setText(QString());
    dc(n).setText(QString());
    dd(n).setText(QString());
  }
}

// Under the item menu, Enter walks along a row (base, divisor, coefficient, next name). In
// personal mode it walks down a column, and from the last row it moves to the top of the next
// column. Under any other menu the key is left unhandled.
void qvz7::db_KeyDown(int n, int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  if (s_.st.menuCode == MenuPayrollItems) dc(n).SetFocus();
  else if (personalMode()) (n < kWageItems ? db(n + 1) : dc(1)).SetFocus();
  else return;
  keyCode = 0;
}

void qvz7::dc_KeyDown(int n, int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  if (s_.st.menuCode == MenuPayrollItems) dd(n).SetFocus();
  else if (personalMode()) (n < kWageItems ? dc(n + 1) : dd(1)).SetFocus();
  else return;
  keyCode = 0;
}

void qvz7::dd_KeyDown(int n, int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  // After the last wage row, the item menu continues at the first deduction name, and personal
  // mode continues at the first deduction cell.
  if (s_.st.menuCode == MenuPayrollItems) (n < kWageItems ? da(n + 1) : ka(1)).SetFocus();
  else if (personalMode()) (n < kWageItems ? dd(n + 1) : kb(1)).SetFocus();
  else return;
  keyCode = 0;
}

void qvz7::db_LostFocus(int n) {
  if (s_.st.menuCode != MenuPayrollItems && !(personalMode() && personChosen)) return;
  // When refusesNumber turns the text down, the stored value stays as it was.
  if (refusesNumber(db(n), QStringLiteral("基准金额"))) return;
  const double x = RoundCents(LeadingNumber(db(n).text()));
  if (s_.st.menuCode == MenuPayrollItems) {
    items.wageBaseAmounts[n] = x;
    if (items.wageItemNames[n].isEmpty()) {
      items.wageBaseAmounts[n] = 0;
      db(n).setText(QString());
    }
  } else if (personalMode() && personChosen) {
    // currentSlot is 1-based (choosePerson receives the list index plus one), so the person is
    // found at currentSlot - 1.
    double& v = persons[currentSlot - 1].amounts[WageBase(n)];
    v = x;
    // A nonzero base in the item table overrides the person's entry: the box is rewritten with it
    // and the value is read back from the box. For example, with a table base of 3000, a typed
    // 2800 ends as 3000.
    if (!IsZeroCents(items.wageBaseAmounts[n])) {
      db(n).setText(PlainForm(items.wageBaseAmounts[n]));
      v = RoundCents(LeadingNumber(db(n).text()));
    }
    if (items.wageItemNames[n].isEmpty()) {
      v = 0;
      db(n).setText(QString());
    }
  }
}

void qvz7::dc_LostFocus(int n) {
  double* v = nullptr;
  // The same box is the table's divisor under the item menu and the person's attendance value in
  // personal mode. With neither pointer set, nothing is taken.
  if (s_.st.menuCode == MenuPayrollItems) v = &items.wageDivisors[n];
  else if (personalMode() && personChosen) v = &persons[currentSlot - 1].amounts[WageAttendance(n)];
  if (!v) return;
  if (refusesNumber(dc(n), La3.caption().trimmed())) return;
  *v = LeadingNumber(dc(n).text());
  if (items.wageItemNames[n].isEmpty()) {
    *v = 0;
    dc(n).setText(QString());
  }
}

void qvz7::dd_LostFocus(int n) {
  double* v = nullptr;
  if (s_.st.menuCode == MenuPayrollItems) v = &items.wageCoefficients[n];
  else if (personalMode() && personChosen) v = &persons[currentSlot - 1].amounts[WageCoefficient(n)];
  if (!v) return;
  if (refusesNumber(dd(n), QStringLiteral("计算系数"))) return;
  *v = RoundCents(LeadingNumber(dd(n).text()));
  // An invalid coefficient becomes 1. The name check comes after it, so an unnamed row still ends
  // with 0.
  if (!CoefficientValid(*v)) {
    *v = 1;
    dd(n).setText(QStringLiteral("1"));
  }
  if (items.wageItemNames[n].isEmpty()) {
    *v = 0;
    dd(n).setText(QString());
  }
}

// ---- deduction items and pickers ----------------------------------------

void qvz7::ka_KeyDown(int i, int& keyCode, int) {
  // Enter moves down the deduction names and wraps from the last one back to the first wage name,
  // closing the loop that dd_KeyDown opens.
  if (keyCode != ui::Key::Return || s_.st.menuCode != MenuPayrollItems) return;
  keyCode = 0;
  (i < kDeductionItems ? ka(i + 1) : da(1)).SetFocus();
}

void qvz7::ka_LostFocus(int i) {
  if (s_.st.menuCode != MenuPayrollItems) return;
  items.deductionNames[i] = ka(i).text().trimmed();
  if (items.deductionNames[i].isEmpty()) {
    items.deductionValues[i] = 0;
    items.deductionMethods[i].clear();
    items.deductionBases[i].clear();
    items.deductionObjects[i].clear();
    kb(i).setText(QString());
    kd(i).setText(QString());
    kc(i).setText(QString());
  }
}

// Under the item menu a click opens the method picker. In personal mode only amount ("-") items
// open the editor, preloaded with the person's own input. Unnamed items ignore the click.
void qvz7::kb_Click(int i) {
  if (items.deductionNames[i].isEmpty()) return;
  if (s_.st.menuCode == MenuPayrollItems) {
    currentDeductionCell = i;
    // Clearing the selection means Li2_Click changes nothing until the user actually picks a line.
    Li2.setListIndex(-1);
    Li2.setVisible(true);
    Li2.SetFocus();
  } else if (personalMode() && personChosen && items.deductionMethods[i] == QLatin1String("-")) {
    currentDeductionCell = i;
    lb7.setCaption(QStringLiteral("扣除额："));
    wk1.setText(PlainForm(persons[currentSlot - 1].amounts[DeductionInput(i)]));
    fm221.setVisible(true);
    wk1.SetFocus();
  }
}

void qvz7::kc_Click(int i) {
  if (s_.st.menuCode != MenuPayrollItems || items.deductionNames[i].isEmpty()) return;
  // currentDeductionCell tells the pickers which column is open: 1..9 for kb, 10..18 for kc and
  // 19..27 for kd. For example, kc_Click(3) stores 12, and Li3_Click recovers row 12 - 9 = 3.
  currentDeductionCell = 9 + i;
  Li3.setVisible(true);
  Li3.SetFocus();
}

void qvz7::kd_Click(int i) {
  if (s_.st.menuCode != MenuPayrollItems || items.deductionNames[i].isEmpty()) return;
  currentDeductionCell = 18 + i;
  Li4.setVisible(true);
  Li4.SetFocus();
}

void qvz7::Li2_Click() {
  const int c = currentDeductionCell;
  const int pick = Li2.listIndex();
  // Pick 0 sets the rate method "*" and pick 1 the amount method "-". The stored value is not
  // reset, so it is only checked against the new method when takeEditor runs.
  if (c >= 1 && c <= 9 && (pick == 0 || pick == 1)) {
    items.deductionMethods[c] = items.deductionNames[c].isEmpty()
                                    ? QString()
                                    : QString(pick == 0 ? u'*' : u'-');
    lb7.setCaption(pick == 0 ? QStringLiteral("扣除率：") : QStringLiteral("扣除额："));
    // The editor opens holding the value it edits.
    wk1.setText(PlainForm(items.deductionValues[c]));
    fm221.setVisible(true);
    wk1.SetFocus();
  }
  // The picker hides whether or not a valid line was picked.
  Li2.setVisible(false);
}

void qvz7::Li3_Click() {
  const int c = currentDeductionCell;
  const int pick = Li3.listIndex();
  if (c >= 10 && c <= 18 && pick >= 0 && pick <= 2) {
    const int i = c - 9;
    // The picked line's index plus one becomes the base code, matching the "1"/"2"/"3" mapping in
    // openItems, and kc copies the picked line's text.
    items.deductionBases[i] = QString::number(pick + 1);
    kc(i).setText(Li3.list(pick));
    if (pick == 1) {  // the item becomes the income tax
      ka(i).setText(QStringLiteral("所得税"));
      items.deductionNames[i] = QStringLiteral("所得税");
      kb(i).setText(QStringLiteral("*"));
      items.deductionMethods[i] = QStringLiteral("*");
      kd(i).setText(QStringLiteral("个人承担"));
      items.deductionObjects[i] = QStringLiteral("g");
    }
  }
  Li3.setVisible(false);
}

void qvz7::Li4_Click() {
  const int c = currentDeductionCell;
  const int pick = Li4.listIndex();
  if (c >= 19 && c <= 27 && (pick == 0 || pick == 1)) {
    const int i = c - 18;
    items.deductionObjects[i] = pick == 0 ? QStringLiteral("g") : QStringLiteral("q");
    kd(i).setText(Li4.list(pick));
  }
  Li4.setVisible(false);
}

// Enter in a picker picks as a click does.
void qvz7::Li2_KeyDown(int& keyCode, int) {
  if (keyCode == ui::Key::Return) { keyCode = 0; Li2_Click(); }
}
void qvz7::Li3_KeyDown(int& keyCode, int) {
  if (keyCode == ui::Key::Return) { keyCode = 0; Li3_Click(); }
}
void qvz7::Li4_KeyDown(int& keyCode, int) {
  if (keyCode == ui::Key::Return) { keyCode = 0; Li4_Click(); }
}
// Leaving a picker hides it without changing any value.
void qvz7::Li2_LostFocus() { Li2.setVisible(false); }
void qvz7::Li3_LostFocus() { Li3.setVisible(false); }
void qvz7::Li4_LostFocus() { Li4.setVisible(false); }

// ---- the rate and amount editor ----------------------------------------

void qvz7::takeEditor() {
  const int i = currentDeductionCell;
  // The editor's caption, with its colon removed, names the field in the refusal.
  if (refusesNumber(wk1, QString(lb7.caption()).remove(u'：'))) return;
  const double x = RoundCents(LeadingNumber(wk1.text()));
  if (i >= 1 && i <= 9 && s_.st.menuCode == MenuPayrollItems) {
    double& v = items.deductionValues[i];
    v = x;
    // A rate (method "*") must lie between 0 and 0.2. For example, 0.25 is stored as 0 and the
    // cell shows "*" with a zero value. Amounts ("-") take any sign.
    if (items.deductionMethods[i] == QLatin1String("*") && (v < 0 || v > 0.2)) v = 0;
    kb(i).setText(items.deductionMethods[i] + SignedPlainForm(RoundCents(v)));
  } else if (i >= 1 && i <= 9 && personalMode() && personChosen) {
    double& v = persons[currentSlot - 1].amounts[DeductionInput(i)];
    v = x;
    kb(i).setText(TwoDecimalForm(v));
    // In personal mode a nonzero table value overrides the person's entry, both in memory and in
    // the cell.
    if (!IsZeroCents(items.deductionValues[i])) {
      v = items.deductionValues[i];
      kb(i).setText(TwoDecimalForm(v));
    }
    if (items.deductionNames[i].isEmpty()) {
      v = 0;
      kb(i).setText(QString());
    }
  }
  // Reached only when the number was taken; a refused entry returns early and leaves the editor
  // open for another try.
  fm221.setVisible(false);
}

void qvz7::wk1_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  takeEditor();
}

void qvz7::wk1_LostFocus() {
  // The visibility test stops a second take when focus leaves right after Enter has already closed
  // the editor.
  if (fm221.visible()) takeEditor();
}

// ---- the income-tax table ------------------------------------------------

void qvz7::takeRate(int k, bool byEnter) {
  if (refusesNumber(ke(k), QStringLiteral("税率"))) return;
  double& r = items.taxRates[k];
  r = RoundCents(LeadingNumber(ke(k).text()));
  // The range test uses the value after rounding to cents, so the cap applies to the stored value.
  const bool refused = r < 0 || r > kRateCaps[k];
  if (refused) {
    r = 0;
    ke(k).setText(QString());
  }
  // Focus moves on only for an accepted rate taken by Enter; a refused rate keeps the cursor in
  // its box.
  if (byEnter && !refused) taxEnter_.advance(ke(k));
}

std::vector<ui::Control*> qvz7::taxOrder() {
  // The order starts at the allowance box and then alternates each bracket's rate and width: kf0,
  // ke(1), kf(1), ke(2), kf(2) and so on.
  std::vector<ui::Control*> order{&kf0};
  for (int k = 1; k <= kTaxBrackets; ++k) {
    order.push_back(&ke(k));
    order.push_back(&kf(k));
  }
  return order;
}

void qvz7::ke_KeyDown(int k, int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  takeRate(k, true);
}

void qvz7::ke_LostFocus(int k) { takeRate(k, false); }

void qvz7::kf_KeyDown(int k, int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  // Enter only moves the focus; the width itself is stored by kf_LostFocus when the box loses that
  // focus.
  taxEnter_.advance(kf(k));
}

void qvz7::kf_LostFocus(int k) {
  if (refusesNumber(kf(k), QStringLiteral("应税所得"))) return;
  // Widths are kept as whole numbers through IntFloor; for example, 1500.7 is stored as 1500.
  items.bracketWidths[k] = IntFloor(LeadingNumber(kf(k).text()));
}

void qvz7::kf0_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  taxEnter_.advance(kf0);
}

void qvz7::kf0_LostFocus() {
  if (refusesNumber(kf0, QStringLiteral("扣除数"))) return;
  // The allowance is floored to a whole number, the same way as the widths.
  items.taxAllowance = IntFloor(LeadingNumber(kf0.text()));
}

}  // namespace vz::payroll
