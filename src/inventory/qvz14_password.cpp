// The module password panel fm4: 614 gives the password (the module unlocks
// for this run), 615 confirms the old one and 1615 stores the new one.
// The password stays in its plain 6-byte field of lpfs record 1 and is
// compared and stored in the field's form (ui/PasswordStep.h); the box shows
// "*" and is emptied after every step; nothing is logged or shown.

#include "inventory/qvz14.h"

#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/Records.h"
#include "ui/PasswordStep.h"

namespace vz::inventory {

using namespace store;

void qvz14::wb29_KeyDown(int& keyCode, int) {
  // Under 614 every key locks the module until a right entry is confirmed.
  if (s_.st.menuCode == MenuInventoryLogin) s_.st.invAdminUnlocked = 0;
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  passwordStep();
}

void qvz14::an5_Click() { passwordStep(); }

void qvz14::passwordStep() {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;

  if (st.menuCode == MenuInventoryPasswordNew && oldPasswordAccepted_) {
    const auto field = ui::TakeNewPassword(wb29);
    if (!field) {
      lbPwNote.setCaption(ui::kPasswordNotStorable);
      return;
    }
    lbPwNote.setCaption(QString());
    auto rec1 = files.read<InventoryMonthRecord>(FileInventoryMonths, 1);  // afresh
    rec1.adminPassword = *field;
    files.write(FileInventoryMonths, 1, rec1);
    bq6.setFontBold(false);
    oldPasswordAccepted_ = false;
    ui::ReturnToMainForm(*this, &fm4);
    return;
  }
  const auto rec1 = files.read<InventoryMonthRecord>(FileInventoryMonths, 1);
  if (st.menuCode == MenuInventoryLogin) {
    st.invAdminUnlocked = 0;
    if (ui::TakePasswordEntry(wb29, rec1.adminPassword)) {
      st.invAdminUnlocked = -1;
      ui::ReturnToMainForm(*this, &fm4);
    }
  } else if (st.menuCode == MenuInventoryPasswordChange) {
    if (ui::TakePasswordEntry(wb29, rec1.adminPassword)) {
      oldPasswordAccepted_ = true;
      st.menuCode = MenuInventoryPasswordNew;
      bq6.setFontBold(true);
      bq6.setCaption(QStringLiteral("输入新密码"));
      wb29.SetFocus();
    }
  }
}

void qvz14::bq7_Click() { ui::ReturnToMainForm(*this, &fm4); }

}  // namespace vz::inventory
