// The module password panel fm4: 614 gives the password (the module unlocks
// for this run), 615 confirms the old one and 1615 stores the new one.
// The password stays in its plain 6-byte field of lpfs record 1 and is
// compared and stored in the field's form (PasswordField.h); the box shows
// "*" and is emptied after every step; nothing is logged or shown.

#include "inventory/qvz14.h"

#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/PasswordField.h"
#include "store/Records.h"

namespace vz::inventory {

using namespace store;

namespace {

// True when the field can hold what was typed: a character that GBK has no
// code for would be stored as '?' and any '?' would then pass for it.
bool FieldHolds(const QString& entry) {
  const QString kept = CutToByteWidth(entry, kPasswordFieldBytes);
  const QByteArray bytes = EncodeGbk(kept);
  return DecodeGbk(bytes.constData(), static_cast<int>(bytes.size())) == kept;
}

}  // namespace

void qvz14::wb29_KeyDown(int& keyCode, int) {
  // Under 614 every key locks the module until a right entry is confirmed.
  if (s_.st.menuCode == MenuInventoryLogin) s_.st.invAdminUnlocked = 0;
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  EnterPasswordStep();
}

void qvz14::an5_Click() { EnterPasswordStep(); }

void qvz14::EnterPasswordStep() {
  SharedState& st = s_.st;
  const QString entry = wb29.text();
  wb29.setText(QString());

  if (st.menuCode == MenuInventoryPasswordNew && oldPasswordAccepted_) {
    if (!FieldHolds(entry)) {
      lbPwNote.setCaption(QStringLiteral("密码中有不能保存的字符，请改用其他字符。"));
      wb29.SetFocus();
      return;
    }
    lbPwNote.setCaption(QString());
    auto rec1 = s_.files.read<InventoryMonthRecord>(FileInventoryMonths, 1);  // read afresh
    rec1.adminPassword = PasswordFieldText(entry);
    s_.files.write(FileInventoryMonths, 1, rec1);
    bq6.setFontBold(false);
    fm4.setVisible(false);
    oldPasswordAccepted_ = false;
    ReturnToMainForm();
    return;
  }
  const auto rec1 = s_.files.read<InventoryMonthRecord>(FileInventoryMonths, 1);
  const bool right = PasswordMatches(rec1.adminPassword, entry);
  if (st.menuCode == MenuInventoryLogin) {
    st.invAdminUnlocked = right ? -1 : 0;
    if (right) {
      fm4.setVisible(false);
      ReturnToMainForm();
    } else {
      wb29.SetFocus();
    }
  } else if (st.menuCode == MenuInventoryPasswordChange) {
    if (right) {
      oldPasswordAccepted_ = true;
      st.menuCode = MenuInventoryPasswordNew;
      bq6.setFontBold(true);
      bq6.setCaption(QStringLiteral("输入新密码"));
    }
    wb29.SetFocus();
  }
}

void qvz14::bq7_Click() {
  fm4.setVisible(false);
  ReturnToMainForm();
}

}  // namespace vz::inventory
