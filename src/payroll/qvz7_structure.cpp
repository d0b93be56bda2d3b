// The organisation structure panel fm1 (721): departments, teams and
// employees in up to three levels. Every addition or deletion is written at
// once (PayrollFile.h: SaveOrganisation keeps it whole); the exit writes
// nothing.

#include "payroll/qvz7.h"

#include "payroll/Organisation.h"
#include "payroll/PayrollFile.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"
#include "ui/Dialogs.h"
#include "ui/Types.h"

namespace vz::payroll {

using namespace store;

// Shows the panel and turns off the code and name inputs and the add and delete buttons whenever
// CounterProblem reports anything. In that case the list and persons are emptied, the problem is
// shown and focus goes to an3, whose click leaves the panel. Otherwise the entries are loaded and
// focus goes to the code input.
void qvz7::openStructure() {
  fm1.setVisible(true);
  bq8.setCaption(s_.st.companyName);
  status_.show(QString());
  clearStructureInputs();
  const QString problem = CounterProblem(s_.st);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&wb2, &wb1, &an1, &an4})
    c->setEnabled(problem.isEmpty());
  if (!problem.isEmpty()) {
    persons.clear();
    Li1.clear();
    status_.show(problem);
    an3.SetFocus();
    return;
  }
  refreshStructure();
  wb2.SetFocus();
}

// Reads EntryCount records in order, so list line i and persons[i] stay the same entry; Li1_Click
// and an4_Click rely on that index match.
void qvz7::refreshStructure() {
  const int n = EntryCount(s_.files, s_.st);
  persons.clear();
  persons.reserve(n);
  for (const auto& r : ReadRecords(s_.files, n)) persons.push_back(PersonFromRecord(r));
  showStructure();
}

void qvz7::showStructure() {
  // Emptied while hidden, so that a long list is not redrawn line by line.
  Li1.setVisible(false);
  Li1.clear();
  Li1.setVisible(true);
  for (const QString& line : StructureLines(persons)) Li1.addItem(line);
}

// entryPicked 0 means the inputs were typed, and -1 means they were taken from the list. an1_Click
// refuses to add when it is -1, and an4_Click deletes only when it is -1.
void qvz7::clearStructureInputs() {
  entryCodeInput.clear();
  entryNameInput.clear();
  entryPicked = 0;
  wb2.setText(QString());
  wb1.setText(QString());
}

// An empty code does nothing. A rejected code shows its message and clears both inputs. An
// accepted code resets entryPicked to 0, so typing a code after picking a line turns the next
// action into an add rather than a delete.
void qvz7::testCode(bool byEnter) {
  if (s_.st.menuCode != MenuPayrollStructure) return;
  entryCodeInput = wb2.text().trimmed();
  const CodeCheck check = CheckNewCode(persons, entryCodeInput);
  if (check == CodeCheck::Empty) return;
  if (check != CodeCheck::Ok) {
    status_.show(CodeCheckMessage(check));
    clearStructureInputs();
    return;
  }
  entryPicked = 0;
  if (byEnter) wb1.SetFocus();
}

void qvz7::wb2_KeyDown(int& keyCode, int) {
  status_.clear();
  if (keyCode != ui::Key::Return) return;
  // Zeroing the key swallows Return before it moves focus on.
  keyCode = 0;
  testCode(true);
}

void qvz7::wb2_LostFocus() {
  status_.clear();
  testCode(false);
}

void qvz7::wb1_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  an1.SetFocus();
}

void qvz7::wb1_LostFocus() {
  // The name is taken only here, so an1_Click uses whatever was in the box when it last lost
  // focus.
  if (s_.st.menuCode == MenuPayrollStructure) entryNameInput = wb1.text().trimmed();
}

void qvz7::Li1_Click() {
  if (s_.st.menuCode != MenuPayrollStructure) return;
  const int i = Li1.listIndex();
  if (i >= 0 && i < static_cast<int>(persons.size())) {
    entryCodeInput = persons[i].trimmedCode();
    entryNameInput = ShownName(persons[i]).trimmed();
    currentSlot = i + 1;
    wb2.setText(entryCodeInput);
    wb1.setText(entryNameInput);
    entryPicked = -1;
  }
  an4.SetFocus();
}

void qvz7::Li1_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  Li1_Click();
}

void qvz7::Li1_GotFocus() { status_.clear(); }

void qvz7::an1_Click() {
  if (s_.st.menuCode != MenuPayrollStructure) return;
  // The code is checked again because it may not have passed through testCode since it was typed.
  if (entryPicked != -1 && !entryCodeInput.isEmpty() &&
      CheckNewCode(persons, entryCodeInput) == CodeCheck::Ok) {
    const AddCheck check = CheckAdd(persons, entryCodeInput);
    if (check == AddCheck::Ok) {
      persons = WithEntry(std::move(persons), entryCodeInput, entryNameInput);
      // Saved at once, before the list is redrawn, so the file and the screen show the same
      // entries.
      SaveOrganisation(s_.files, s_.st, persons);
      showStructure();
    } else {
      status_.show(AddCheckMessage(check));
    }
  }
  // Both inputs are cleared on every path, including a refused add.
  clearStructureInputs();
  wb2.SetFocus();
}

void qvz7::an4_Click() {
  if (s_.st.menuCode != MenuPayrollStructure || entryPicked != -1) return;
  if (s_.dialogs.confirm(QStringLiteral("确实要删除吗？"), QStringLiteral("警示：删除表同时删除所属项"),
                         ui::MsgButtons::YesNo, 2, ui::MsgIcon::None)) {
    auto remaining = WithoutEntry(persons, currentSlot - 1);
    // An unchanged size means nothing was removed, and then nothing is written.
    if (remaining.size() != persons.size()) {
      persons = std::move(remaining);
      SaveOrganisation(s_.files, s_.st, persons);
      showStructure();
    }
  }
  clearStructureInputs();
  wb2.SetFocus();
}

void qvz7::an3_Click() {
  Li1.clear();
  clearStructureInputs();
  persons.clear();
  // Resets the slot so that the next opening starts from the first entry.
  currentSlot = 1;
  returnToMainForm();
}

}  // namespace vz::payroll
