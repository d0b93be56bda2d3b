// The personal-data panel fm2 + fm3 + fm5 (731): the person list, the sheet
// of the chosen person and the attributes; its exit writes every listed
// person back. The calculation (732) and the carry-forward (733) run from
// the activation without a panel.

#include "payroll/qvz7.h"

#include "common/Numbers.h"
#include "payroll/NumberForms.h"
#include "payroll/PayrollFile.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/StyledParts.h"
#include "ui/Types.h"

#include <QHash>

namespace vz::payroll {

namespace style = ui::style;
using common::IsZeroCents;
using common::LeadingNumber;
using namespace store;

// Places the list frame, its caption and the attribute panel, and connects their events to the
// handlers below.
void qvz7::layoutPersonal() {
  // The list's caption stands above the list's frame, on the form (shown
  // and hidden with the frame). The frame keeps the item sheet's margin from
  // the window's right side, and the list is wide enough for a person of a
  // group beside its scroll bar ("010102工程部.钢筋班.欧阳文华").
  constexpr int kListTop = 226 + kDown - kSheetUp;
  constexpr int kSheetSide = 8, kListFrameWidth = 208;
  // Right-aligned: the frame's left edge is the window width minus the 8-pixel margin and the
  // 208-pixel frame width.
  const int listFrameLeft = width() - kSheetSide - kListFrameWidth;
  // The frame starts 20 pixels below the caption's top, leaving room for the 18-pixel-high caption
  // placed at +1.
  fm3.move(listFrameLeft, kListTop + 20, kListFrameWidth, 190);
  fm3.setBackColor(style::Panel);
  lb9.move(listFrameLeft, kListTop + 1, kListFrameWidth, 18);
  lb9.setCaption(QStringLiteral("点击列表人员录入工资数据: "));
  lb9.setForeColor(style::Heading);
  lb9.setTransparent(true);
  Li5.move(4, 4, kListFrameWidth - 8, 140);
  Li5.setFont({style::MonoFont.name, 9});
  // The exit button is centred in the frame: (208 - 97) / 2 = 55.
  an6.move((kListFrameWidth - 97) / 2, 154, 97, 25);
  an6.setCaption(QStringLiteral("退   出"));
  an6.setFont(style::ButtonFont);

  fm5.move(8, 368 + kDown - kSheetUp, 620, 60);
  fm5.setBackColor(style::Panel);
  auto caption = [](ui::Label& l, int x, int y, int w, const char* text) {
    l.move(x, y, w, 18);
    l.setCaption(QString::fromUtf8(text));
    l.setForeColor(style::Heading);
    l.setTransparent(true);
  };
  caption(lf1, 4, 6, 64, " 性 别： ");
  df1.move(68, 4, 44, 20);
  df1.setCaption(QStringLiteral("男"));
  df0.move(112, 4, 44, 20);
  df0.setCaption(QStringLiteral("女"));
  // The sex buttons stand on the attributes' panel, in its colour.
  for (ui::OptionButton* b : {&df1, &df0}) b->setBackColor(fm5.backColor());
  caption(lf2, 164, 6, 44, " 年 龄");
  df2.move(208, 3, 56, 22);
  style::MakeNumberBox(df2);
  caption(lf3, 276, 6, 60, "身份证号");
  df3.move(336, 3, 170, 22);
  caption(lf4, 4, 34, 64, " 住 址 ");
  df4.move(68, 31, 270, 22);
  caption(lf5, 348, 34, 48, " 电 话 ");
  df5.move(396, 31, 110, 22);

  on(Li5.Click, &qvz7::Li5_Click);
  on(an6.Click, &qvz7::an6_Click);
  on(df0.Click, &qvz7::df0_Click);
  on(df1.Click, &qvz7::df1_Click);
  on(df2.KeyDown, &qvz7::df2_KeyDown);
  on(df2.LostFocus, &qvz7::df2_LostFocus);
  on(df3.KeyDown, &qvz7::df3_KeyDown);
  on(df3.LostFocus, &qvz7::df3_LostFocus);
  on(df4.KeyDown, &qvz7::df4_KeyDown);
  on(df4.LostFocus, &qvz7::df4_LostFocus);
  on(df5.KeyDown, &qvz7::df5_KeyDown);
  on(df5.LostFocus, &qvz7::df5_LostFocus);
}

// The sex options have no lock, so they are disabled instead; the text boxes are locked.
void qvz7::lockSheet(bool locked) {
  for (auto* a : {&db, &dc, &dd}) a->forEach([&](ui::TextBox& b) { b.setLocked(locked); });
  for (ui::TextBox* b : {&df2, &df3, &df4, &df5}) b->setLocked(locked);
  df0.setEnabled(!locked);
  df1.setEnabled(!locked);
}

void qvz7::openPersonal() {
  fm2.setVisible(true);
  fm3.setVisible(true);
  lb9.setVisible(true);
  fm5.setVisible(true);
  an5.setVisible(false);
  showSheetCaptions();
  // Names show only; until a person is chosen the sheet takes nothing.
  for (auto* a : {&da, &ka, &kb, &kc, &kd}) a->forEach([](ui::TextBox& b) { b.setLocked(true); });
  lockSheet(true);
  persons.clear();
  personRecordNumbers.clear();
  Li5.clear();
  // With a counter problem, the message goes to La9 and no persons are loaded. an6 repeats the
  // same test before saving, so an empty list is never written back.
  const QString problem = CounterProblem(s_.st);
  if (!problem.isEmpty()) {
    La9.setCaption(problem);
    an6.SetFocus();
    return;
  }
  // The table is read fresh from file, so the sheet follows the saved items and not any unsaved
  // edits from the item panel.
  items = ReadItemTable(s_.files);
  for (int n = 1; n <= kWageItems; ++n) da(n).setText(items.wageItemNames[n]);

  const auto records = ReadRecords(s_.files, EntryCount(s_.files, s_.st));
  std::vector<QString> codes;
  codes.reserve(records.size());
  // The first record with a given code supplies that code's unit name. These names prefix the list
  // lines of longer codes below.
  QHash<QString, QString> unitNames;  // code -> first 6 characters of the name, trimmed
  for (const auto& r : records) {
    codes.push_back(r.entryCode.trimmed());
    if (!unitNames.contains(codes.back())) unitNames.insert(codes.back(), r.entryName.left(6).trimmed());
  }
  // WorkingList yields 1-based record numbers (hence records[recNo - 1]). persons[k],
  // personRecordNumbers[k] and list row k all refer to the same person.
  personRecordNumbers = WorkingList(codes);
  persons.reserve(personRecordNumbers.size());
  for (int recNo : personRecordNumbers) {
    const auto& r = records[recNo - 1];
    Person p = PersonFromRecord(r);
    // For an unnamed wage item, the person's whole index range from WageBase(n) through WagePay(n)
    // is zeroed.
    for (int n = 1; n <= kWageItems; ++n)
      if (items.wageItemNames[n].isEmpty())
        for (int ix = WageBase(n); ix <= WagePay(n); ++ix) p.amounts[ix] = 0;
    for (int i = 1; i <= kDeductionItems; ++i)
      if (items.deductionNames[i].isEmpty()) p.amounts[DeductionInput(i)] = p.amounts[DeductionAmount(i)] = 0;
    persons.push_back(p);
    const QString code = r.entryCode.trimmed();
    QString line;
    // A 4-character code is shown with its 2-character unit; a 6-character code with its 2- and
    // 4-character units. For example, "010102" gives unitNames["01"] + "." + unitNames["0102"] +
    // "." + the name. Any other length pads the code and keeps the name untrimmed.
    if (code.size() == 4) line = code + QStringLiteral("  ") + unitNames.value(code.left(2)) + u'.' + r.entryName.trimmed();
    else if (code.size() == 6)
      line = code + unitNames.value(code.left(2)) + u'.' + unitNames.value(code.left(4)) + u'.' +
             r.entryName.trimmed();
    else line = code + QStringLiteral("    ") + r.entryName;
    Li5.addItem(line);
  }
  Li5.SetFocus();
}

void qvz7::choosePerson(int slot) {
  currentSlot = slot;
  personChosen = true;
  Person& p = persons[slot - 1];
  // The caption takes the name from the payroll file record, not from the person kept in memory.
  const auto& rec = s_.files.read<PayrollRecord>(FilePayroll, personRecordNumbers[slot - 1]);
  La9.setCaption(rec.entryName.trimmed());
  // Every box is emptied before filling, so nothing from the previously chosen person remains
  // visible.
  for (auto* a : {&db, &dc, &dd, &kb, &ka}) a->forEach([](ui::TextBox& b) { b.setText(QString()); });
  df0.setValue(false);
  df1.setValue(false);
  for (ui::TextBox* b : {&df2, &df3, &df4, &df5}) b->setText(QString());
  auto& v = p.amounts;
  for (int n = 1; n <= kWageItems; ++n) {
    // A nonzero table base replaces the person's own base in memory as well as in the box.
    if (!IsZeroCents(items.wageBaseAmounts[n])) v[WageBase(n)] = items.wageBaseAmounts[n];
    if (!IsZeroCents(v[WageBase(n)])) db(n).setText(PlainForm(v[WageBase(n)]));
    if (!IsZeroCents(v[WageAttendance(n)])) dc(n).setText(PlainForm(v[WageAttendance(n)]));
    // The person's own coefficient wins; the table's coefficient is used only when the person has
    // none.
    if (!IsZeroCents(v[WageCoefficient(n)])) {
      dd(n).setText(TwoDecimalForm(v[WageCoefficient(n)]));
    } else if (!IsZeroCents(items.wageCoefficients[n])) {
      v[WageCoefficient(n)] = items.wageCoefficients[n];
      dd(n).setText(TwoDecimalForm(v[WageCoefficient(n)]));
    }
    if (items.wageItemNames[n].isEmpty()) {
      v[WageCoefficient(n)] = 0;
      dd(n).setText(QString());
    }
  }
  for (int i = 1; i <= kDeductionItems; ++i) {
    // Only amount ("-") deductions are shown and given a name; rate rows stay blank because ka was
    // emptied above.
    if (items.deductionMethods[i] != QLatin1String("-")) continue;
    ka(i).setText(items.deductionNames[i]);
    if (!IsZeroCents(items.deductionValues[i])) v[DeductionInput(i)] = items.deductionValues[i];
    if (!IsZeroCents(v[DeductionInput(i)])) kb(i).setText(TwoDecimalForm(v[DeductionInput(i)]));
  }
  // The option's own Click stores the sex: set it after the slot is chosen.
  if (p.sex == QLatin1String("o")) df0.setValue(true);
  else if (p.sex == QLatin1String("i")) df1.setValue(true);
  // The age is shown even when it is 0.
  df2.setText(QString::number(p.age));
  df3.setText(p.idNumber.trimmed());
  df4.setText(p.address.trimmed());
  df5.setText(p.phone.trimmed());
  // Unlocking comes last, after every box already holds this person's data.
  lockSheet(false);
}

void qvz7::Li5_Click() {
  const int p = Li5.listIndex();
  // A list index of -1, or one past the persons list, chooses no one.
  if (p < 0 || p >= static_cast<int>(persons.size())) return;
  choosePerson(p + 1);
}

void qvz7::df0_Click() {
  if (personChosen && df0.value()) persons[currentSlot - 1].sex = QStringLiteral("o");
}

void qvz7::df1_Click() {
  if (personChosen && df1.value()) persons[currentSlot - 1].sex = QStringLiteral("i");
}

void qvz7::df2_KeyDown(int& keyCode, int) {
  // When attributesEnter_ handles the key, it is swallowed.
  if (attributesEnter_.key(df2, keyCode)) keyCode = 0;
}
void qvz7::df3_KeyDown(int& keyCode, int) {
  if (attributesEnter_.key(df3, keyCode)) keyCode = 0;
}
void qvz7::df4_KeyDown(int& keyCode, int) {
  if (attributesEnter_.key(df4, keyCode)) keyCode = 0;
}
void qvz7::df5_KeyDown(int& keyCode, int) {
  if (attributesEnter_.key(df5, keyCode)) keyCode = 0;
}

void qvz7::df2_LostFocus() {
  if (!personChosen) return;
  // Out-of-range text is refused before TryInteger16 runs; an empty result from TryInteger16
  // leaves the age unchanged.
  if (refusesNumber(df2, QStringLiteral("年龄"), common::kInteger16Range)) return;
  // An age beyond the 16-bit field keeps the previous age.
  if (const auto age = common::TryInteger16(LeadingNumber(df2.text())))
    persons[currentSlot - 1].age = *age;
}
void qvz7::df3_LostFocus() {
  if (personChosen) persons[currentSlot - 1].idNumber = df3.text().trimmed();
}
void qvz7::df4_LostFocus() {
  if (personChosen) persons[currentSlot - 1].address = df4.text().trimmed();
}
void qvz7::df5_LostFocus() {
  if (personChosen) persons[currentSlot - 1].phone = df5.text().trimmed();
}

void qvz7::an6_Click() {
  fm2.setVisible(false);
  fm3.setVisible(false);
  lb9.setVisible(false);
  fm5.setVisible(false);
  Li5.clear();
  // The person list is saved only under the same counter test as openPersonal. Clearing comes
  // afterwards, so the save uses the full lists.
  if (CounterProblem(s_.st).isEmpty()) SavePersons(s_.files, s_.st, persons, personRecordNumbers);
  persons.clear();
  personRecordNumbers.clear();
  personChosen = false;
  // Every array is unlocked and blanked, returning the boxes to the state the item panel expects.
  for (auto* a : {&db, &dc, &dd, &kb, &ka, &kc, &kd, &da})
    a->forEach([](ui::TextBox& b) { b.setText(QString()); b.setLocked(false); });
  df0.setValue(false);
  df1.setValue(false);
  for (ui::TextBox* b : {&df2, &df3, &df4, &df5}) b->setText(QString());
  lockSheet(false);
  an5.setVisible(true);
  returnToMainForm();
}

void qvz7::calculate() {
  const QString problem = CounterProblem(s_.st);
  if (!problem.isEmpty()) {
    // A counter problem is only reported; in every case the method returns to the main form.
    s_.dialogs.messageBox(problem.trimmed(), QStringLiteral("工资计算"));
  } else if (s_.dialogs.confirm(QStringLiteral("要计算吗？ (个人工资数据已输入)"),
                                QStringLiteral("工资计算"), ui::MsgButtons::YesNo, 1,
                                ui::MsgIcon::None)) {
    CalculateAndSave(s_.files, s_.st);
  }
  returnToMainForm();
}

void qvz7::carryForward() {
  const QString problem = CounterProblem(s_.st);
  if (!problem.isEmpty()) {
    s_.dialogs.messageBox(problem.trimmed(), QStringLiteral("转下月"));
  } else if (s_.dialogs.confirm(QStringLiteral("确实转入下月吗？"),
                                QStringLiteral("本月工资结算已经完成。"), ui::MsgButtons::YesNo, 2,
                                ui::MsgIcon::None)) {
    // Carry-forward runs only after a Yes; otherwise nothing is written.
    CarryForward(s_.files, s_.st);
  }
  returnToMainForm();
}

}  // namespace vz::payroll
