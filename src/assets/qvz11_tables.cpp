// The list panel fm2 (the category and department tables; the group pick
// list of the ledgers) and the module password panel fm4.

#include "assets/qvz11.h"

#include "common/Numbers.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "ui/PasswordStep.h"

namespace vz::assets {

using namespace store;

namespace {
// Matches the same two codes as Kind::Ledger in the report code.
bool IsLedger(int code) { return code == MenuAssetLedgerByDepartment || code == MenuAssetLedgerByCategory; }
}  // namespace

// The category menu and the category ledger use the category table; every other code, the
// department ledger included, uses the departments.
Table qvz11::editedTable() const {
  const int code = s_.st.menuCode;
  return code == MenuAssetCategories || code == MenuAssetLedgerByCategory ? Table::Categories : Table::Departments;
}

// The table in Li1: a blank, the number, "．" and the first 10 characters of the name.
void qvz11::listTable() {
  // tableEntries_ is kept item for item with Li1, so list index k is tableEntries_[k] in
  // Li1_Click.
  tableEntries_ = LoadTable(s_.files, s_.st, editedTable());
  Li1.clear();
  for (const TableEntry& e : tableEntries_)
    Li1.addItem(common::SignPlaceText(e.number) + QStringLiteral("．") + e.name.left(10));
}

void qvz11::Te1_KeyDown(int& keyCode, int) {
  tableStatus_.clear();
  if (keyCode == ui::Key::Return) {
    keyCode = 0;
    Te2.SetFocus();
  }
}

void qvz11::Te1_LostFocus() {
  tableStatus_.clear();
  // A number outside 1 to kMaxTableNumber, or one already used, leaves tableEntryNumber_ at 0, and
  // Te2_LostFocus then refuses the entry.
  const double n = common::IntFloor(common::LeadingNumber(Te1.text()));
  if (n < 1 || n > kMaxTableNumber) {
    tableEntryNumber_ = 0;
    Te1.setText(QString());
    return;
  }
  tableEntryNumber_ = static_cast<int>(n);
  for (const TableEntry& e : tableEntries_) {
    if (e.number == tableEntryNumber_) {
      tableEntryNumber_ = 0;
      Te1.setText(QString());
      tableStatus_.show(QStringLiteral("类别编号重复"));
      return;
    }
  }
}

void qvz11::Te2_KeyDown(int& keyCode, int) {
  tableStatus_.clear();
  if (keyCode == ui::Key::Return) {
    keyCode = 0;
    Te1.SetFocus();  // the name box loses the focus: the entry is added
  }
}

void qvz11::Te2_LostFocus() {
  // Nothing is added in a ledger's pick list, or when focus leaves Te2 because the panel was
  // hidden.
  if (IsLedger(s_.st.menuCode) || !fm2.visible()) return;
  tableStatus_.clear();
  const QString name = Te2.text().trimmed();
  if (name.isEmpty() || tableEntryNumber_ < 1 || tableEntryNumber_ > kMaxTableNumber) {
    tableStatus_.show(QStringLiteral("未输入编号或名称"));
    return;
  }
  // The list is reloaded from the file afterwards, so the new entry appears with its number.
  AddTableEntry(s_.files, s_.st, editedTable(), tableEntryNumber_, name);
  tableEntryNumber_ = 0;
  Te1.setText(QString());
  Te2.setText(QString());
  listTable();
}

// A click or Enter on an entry: delete it (tables) or build its ledger.
void qvz11::Li1_Click() {
  const int k = Li1.listIndex();
  // An index of -1, meaning no item is selected, or one outside the loaded entries is ignored.
  if (k < 0 || k >= static_cast<int>(tableEntries_.size())) return;
  if (IsLedger(s_.st.menuCode)) {
    ledgerGroupName_ = tableEntries_[static_cast<size_t>(k)].name;
    fm2.setVisible(false);
    ww20.setCaption(s_.st.menuCode == MenuAssetLedgerByDepartment ? QStringLiteral("使用部门:")
                                                                   : QStringLiteral("类别:"));
    ww21.setCaption(ledgerGroupName_);
    buildLedger(tableEntries_[static_cast<size_t>(k)].number);
    return;
  }
  if (!s_.dialogs.confirm(QStringLiteral("要删除吗？"), QString(), ui::MsgButtons::YesNo, 2)) return;
  // The entry is deleted by its one-based place in the list, not by its number.
  DeleteTableEntry(s_.files, s_.st, editedTable(), k + 1);
  listTable();
  Te1.SetFocus();
}

// Restores the entry controls a ledger's pick list hid, before returning to the main window.
void qvz11::am1_Click() {
  Li1.clear();
  tableEntries_.clear();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&bq11, &bq12, &Te1, &Te2}) c->setVisible(true);
  bq9.setVisible(false);
  ui::ReturnToMainForm(*this, &fm2);
}

// --- the module password ---------------------------------------------------

void qvz11::an6_Click() {
  // The password is kept in record 1 of FileAssetMonths. Login checks the entry against it and
  // sets assetAdminUnlocked to -1. A change first checks the old password, then switches menuCode
  // to MenuAssetPasswordNew with passwordChangeStep_ at -1, and the next call stores the new one.
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;
  AssetMonthRecord rec1 = files.read<AssetMonthRecord>(FileAssetMonths, 1);
  lbPwNote.setCaption(QString());
  if (st.menuCode == MenuAssetLogin) {
    // Cleared before the check, so a wrong entry leaves the module locked.
    st.assetAdminUnlocked = 0;
    if (!ui::TakePasswordEntry(wb29, rec1.adminPassword)) return;
    st.assetAdminUnlocked = -1;
    ui::ReturnToMainForm(*this, &fm4);
  } else if (st.menuCode == MenuAssetPasswordNew && passwordChangeStep_ == -1) {
    const std::optional<QString> field = ui::TakeNewPassword(wb29);
    if (!field) {
      // A password that cannot be stored keeps the panel on the new-password step with a note.
      lbPwNote.setCaption(ui::kPasswordNotStorable);
      return;
    }
    rec1.adminPassword = *field;
    files.write(FileAssetMonths, 1, rec1);
    bq6.setFontBold(false);
    passwordChangeStep_ = 0;
    ui::ReturnToMainForm(*this, &fm4);
  } else if (st.menuCode == MenuAssetPasswordChange) {
    if (!ui::TakePasswordEntry(wb29, rec1.adminPassword)) return;
    passwordChangeStep_ = -1;
    st.menuCode = MenuAssetPasswordNew;
    bq6.setFontBold(true);
    bq6.setCaption(QStringLiteral("输入新密码"));
    wb29.SetFocus();
  }
}

void qvz11::wb29_KeyDown(int& keyCode, int) {
  // A key typed under the login leaves the module locked until a matching
  // entry is confirmed.
  if (s_.st.menuCode == MenuAssetLogin) s_.st.assetAdminUnlocked = 0;
  // Enter confirms the entry as the confirm button does; the key is consumed.
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  an6_Click();
}

void qvz11::bq7_Click() {
  wb29.setText(QString());
  lbPwNote.setCaption(QString());
  bq6.setFontBold(false);
  ui::ReturnToMainForm(*this, &fm4);
}

}  // namespace vz::assets
