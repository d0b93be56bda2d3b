// The password panel fm1: the audit/closing password in front of the
// reverse carry-forward (12), the month-end (16) and the voucher audit (22),
// and the changes of the login (153) and audit/closing (154) passwords, old
// password first, then the new one (1153, 1154).
//
// Passwords stay in their plain 6-byte fields of lbfs (records 1 and 2);
// an entry is compared and stored in the field's form (PasswordField.h).
// A password is never written anywhere else, shown or logged: the box shows
// "*" and is emptied after every step.

#include "shell/qvz2.h"

#include "store/BookFiles.h"
#include "store/MenuCodes.h"
#include "store/Paths.h"
#include "store/Records.h"
#include "ui/PasswordStep.h"

#include <optional>

namespace vz::shell {

using namespace store;

namespace {
// lbfs records holding the two passwords.
constexpr int kLoginPasswordRecord = 1;
constexpr int kAuditPasswordRecord = 2;

// Tests the entry in ww1 against the password of lbfs record `record` and
// empties the box (the shared password step).
bool TakeEntry(qvz2& w, const RecordFiles& files, int record) {
  return ui::TakePasswordEntry(w.ww1, files.read<SystemRecord>(FileSystemRecords, record).password);
}
}  // namespace

void qvz2::OpenPasswordPanel(int code, const QString& title, const QString& prompt) {
  ClosePanelsBut(fm1);
  ww1.setText(QString());
  lbPwNote.setCaption(QString());
  Ll1.setCaption(title);
  bb1.setCaption(prompt);
  bb1.setFontBold(false);
  if (code == MenuLoginPassword || code == MenuAuditPassword) newPasswordAwaited = 0;
  fm1.setVisible(true);
  ww1.SetFocus();
}

void qvz2::an3_Click() {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;
  const int code = st.menuCode;

  if (code == MenuReverseCarryForward) {
    zz1();
    return;
  }

  // A new password: stored as typed (an empty box removes the password).
  auto storeNew = [&](int record) {
    const std::optional<QString> field = ui::TakeNewPassword(ww1);
    if (!field) {
      lbPwNote.setCaption(ui::kPasswordNotStorable);
      return;
    }
    lbPwNote.setCaption(QString());
    SystemRecord rec = files.read<SystemRecord>(FileSystemRecords, record);
    rec.password = *field;
    files.write(FileSystemRecords, record, rec);
    bb1.setFontBold(false);
    fm1.setVisible(false);
    newPasswordAwaited = 0;
  };
  // The old password: accepted, the next entry is the new one.
  auto checkOld = [&](int record, int nextCode) {
    if (TakeEntry(*this, files, record)) {
      newPasswordAwaited = -1;
      st.menuCode = nextCode;
      bb1.setFontBold(true);
      bb1.setCaption(QStringLiteral("输入新密码"));
      ww1.SetFocus();
    }
  };
  // The audit/closing password in front of a window.
  auto checkAndOpen = [&](const QString& window) {
    if (!TakeEntry(*this, files, kAuditPasswordRecord)) return;
    fm1.setVisible(false);
    ShowModuleWindow(window);
  };

  if (code == MenuLoginPasswordNew && newPasswordAwaited == -1) storeNew(kLoginPasswordRecord);
  else if (code == MenuLoginPassword) checkOld(kLoginPasswordRecord, MenuLoginPasswordNew);
  else if (code == MenuAuditPasswordNew && newPasswordAwaited == -1) storeNew(kAuditPasswordRecord);
  else if (code == MenuAuditPassword) checkOld(kAuditPasswordRecord, MenuAuditPasswordNew);
  else if (code == MenuMonthEnd) checkAndOpen(QStringLiteral("qvz4"));
  else if (code == MenuVoucherAudit) checkAndOpen(QStringLiteral("qvz8"));
}

void qvz2::ww1_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  an3_Click();
}

void qvz2::an1_Click() {
  ww1.setText(QString());
  lbPwNote.setCaption(QString());
  bb1.setFontBold(false);
  fm1.setVisible(false);
}

void qvz2::zz1() {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;

  if (!TakeEntry(*this, files, kAuditPasswordRecord)) return;
  fm1.setVisible(false);
  if (!s_.dialogs.confirm(
          QStringLiteral("本月未增删账户操作前可返回上月,账户管理及报表项设置更改将回复上月状态."),
          QStringLiteral("要返回上月吗？"), ui::MsgButtons::YesNo, 2))
    return;

  SystemRecord rec1 = files.read<SystemRecord>(FileSystemRecords, 1);
  // Refused after an account was added or a reverse carry-forward was made,
  // in the first month, and whenever the month in use is not the latest one
  // (a past month opened for reading, or the next month opened by voucher
  // pre-processing): its files are not the ones to go back from.
  const bool refused = rec1.reverseBlocked == -1 || st.acctMonthIndex <= 1 ||
                       st.acctMonthIndex != st.acctLatestMonthIndex || st.acctViewingPast == -1 ||
                       st.voucherPreprocessMode == -1;
  if (refused) {
    bq4.setText(QStringLiteral("已调整账户或已跨月，不能反结转。"));
    bq4.setVisible(true);
    return;
  }

  // The control record first: from here on month n - 1 is the current month.
  const int n = st.acctMonthIndex;
  st.acctMonthIndex = st.acctLatestMonthIndex = n - 1;
  rec1 = files.read<SystemRecord>(FileSystemRecords, 1);
  rec1.settingValue = static_cast<int16_t>(n - 1);
  rec1.reverseBlocked = -1;
  files.write(FileSystemRecords, 1, rec1);

  CloseLedgerFiles(files);
  files.deleteFile(st.accountFilePath);
  files.deleteFile(st.statementFilePath);
  files.deleteFile(st.mgmtFilePath);
  if (st.voucherLineNextRec == 1) DeleteEmptyMonthFile(files, st.voucherFilePath);
  // Month n - 1's files, its counters from its month record and its HG.
  OpenLedgerFiles(st, files);
  ShowFace();
}

}  // namespace vz::shell
