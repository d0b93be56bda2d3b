// The administrator password panel Fm8: giving the password (71) unlocks the
// payroll menu for this run; its change (735) asks for the current password,
// then (1735) for the new one.
//
// The password stays in its plain 6-byte field of gxfs record 1 (the file
// format); an entry is compared and stored in the field's form
// (PasswordField.h). It is never shown or logged: the box shows "*" and is
// emptied after every step.

#include "payroll/qvz7.h"

#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/Records.h"
#include "ui/PasswordStep.h"
#include "ui/Types.h"

namespace vz::payroll {

using namespace store;

void qvz7::openPassword(const QString& title, const QString& prompt) {
  bq10.setCaption(title);
  lbPwCompany.setCaption(s_.st.companyName);
  bq6.setCaption(prompt);
  bq11.setCaption(QString());
  Fm8.setVisible(true);
  wb29.SetFocus();
}

void qvz7::confirmPassword() {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;
  bq11.setCaption(QString());

  // The new password (tested first, so the press that accepts the current
  // password does not also store a new one).
  if (st.menuCode == MenuPayrollPasswordNew && passwordStep == -1) {
    const auto field = ui::TakeNewPassword(wb29);
    if (!field) {
      bq11.setCaption(ui::kPasswordNotStorable);
      return;
    }
    auto rec = files.read<PayrollMonthRecord>(FilePayrollMonths, 1);
    rec.textValue = *field;
    files.write(FilePayrollMonths, 1, rec);
    files.syncAll();
    bq6.setFontBold(false);
    passwordStep = 0;
    returnToMainForm();
    return;
  }
  const auto rec = files.read<PayrollMonthRecord>(FilePayrollMonths, 1);
  const bool accepted = ui::TakePasswordEntry(wb29, rec.textValue);
  if (st.menuCode == MenuPayrollLogin) {
    st.payAdminUnlocked = 0;
    if (!accepted) return;
    st.payAdminUnlocked = -1;
    returnToMainForm();
  } else if (st.menuCode == MenuPayrollPasswordChange) {
    if (!accepted) return;
    passwordStep = -1;
    st.menuCode = MenuPayrollPasswordNew;
    bq6.setFontBold(true);
    bq6.setCaption(QStringLiteral("输入新密码"));
  }
}

void qvz7::wb29_KeyDown(int& keyCode, int) {
  // Any key under 71 locks the payroll functions until the right password
  // is confirmed.
  if (s_.st.menuCode == MenuPayrollLogin) s_.st.payAdminUnlocked = 0;
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  confirmPassword();
}

void qvz7::an2_Click() {
  if (s_.st.menuCode == MenuPayrollLogin) s_.st.payAdminUnlocked = 0;
  confirmPassword();
}

void qvz7::bq7_Click() {
  bq11.setCaption(QString());
  returnToMainForm();
}

void qvz7::an2_MouseDown(int, int, int, int) { an2Press_.press(); }
void qvz7::an2_MouseUp(int, int, int, int) { an2Press_.release(); }
void qvz7::bq7_MouseDown(int, int, int, int) { bq7Press_.press(); }
void qvz7::bq7_MouseUp(int, int, int, int) { bq7Press_.release(); }

}  // namespace vz::payroll
