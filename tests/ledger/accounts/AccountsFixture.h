#pragma once
// A data set in the first month (March 2010) with the default chart of
// accounts, its files open as the main window leaves them, and the chart
// window qvz3 on a test session.

#include <gtest/gtest.h>

#include "FirstMonth.h"
#include "ledger/accounts/qvz3.h"
#include "store/MenuCodes.h"
#include "support/TestSession.h"
#include "ui/UserInput.h"

#include <QStringList>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vz::ledger::testing {

class AccountsWindow : public ::testing::Test {
 protected:
  test::TestSession t;
  store::SharedState& st = t.s.st;
  store::RecordFiles& files = t.s.files;
  qvz3& w = t.s.forms.make<qvz3>(t.s);

  void SetUp() override { OpenFirstMonth(t.s, QStringLiteral("测试建筑公司")); }

  // Opens the window as the main menu does.
  void open(int menuCode) {
    st.menuCode = menuCode;
    w.Show();
  }

  store::AccountRecord account(int recNo) {
    return files.read<store::AccountRecord>(store::FileAccounts, recNo);
  }
  void putAccount(int recNo, const store::AccountRecord& r) {
    files.write(store::FileAccounts, recNo, r);
  }
  // ZH record of an account code, 0 when none.
  int recordOf(const QString& code) {
    for (int r = 1; r < st.accountNextRec; ++r)
      if (account(r).accountCode.trimmed() == code) return r;
    return 0;
  }
  store::AccountRecord byCode(const QString& code) { return account(recordOf(code)); }
  void edit(const QString& code, auto change) {
    const int r = recordOf(code);
    ASSERT_GT(r, 0) << code.toStdString();
    auto rec = account(r);
    change(rec);
    putAccount(r, rec);
  }
  QStringList fileCodes() {
    QStringList out;
    for (int r = 1; r < st.accountNextRec; ++r) out << account(r).accountCode.trimmed();
    return out;
  }
  store::SystemRecord system(int recNo) {
    return files.read<store::SystemRecord>(store::FileSystemRecords, recNo);
  }
  // The list line that shows this code, -1 when none.
  int lineOf(const QString& code) {
    for (int k = 0; k < w.Li1.listCount(); ++k) {
      QString l = w.Li1.list(k);
      l.remove(QStringLiteral("●")).remove(QStringLiteral("★")).remove(QStringLiteral("■"));
      if (l.trimmed().section(u' ', 0, 0) == code) return k;
    }
    return -1;
  }
  void pick(const QString& code) {
    const int k = lineOf(code);
    ASSERT_GE(k, 0) << code.toStdString();
    ui::user::select(w.Li1, k);
  }
  // Types a code and a name and saves, as a user adds an account.
  void addAccount(const QString& code, const QString& name) {
    ui::user::clear(w.wb2);
    ui::user::type(w.wb2, code);
    ui::user::pressKey(w.wb2, ui::Key::Return);
    ui::user::clear(w.wb1);
    ui::user::type(w.wb1, name);
    ui::user::pressKey(w.wb1, ui::Key::Return);
    ui::user::click(w.an1);
  }
  // Opens the account screen, adds the accounts (code, name, code, name ...)
  // and leaves it.
  void addAccounts(const QStringList& codesAndNames) {
    open(store::MenuAccountEdit);
    for (int i = 0; i + 1 < codesAndNames.size(); i += 2)
      addAccount(codesAndNames[i], codesAndNames[i + 1]);
    ui::user::click(w.an3);
  }
  // Picks an account and presses 删 除, answering the confirmation Yes.
  void deleteAccount(const QString& code) {
    pick(code);
    t.dialogs.yes();
    ui::user::click(w.an4);
  }
  QString status() { return w.bq5.caption(); }
};

}  // namespace vz::ledger::testing
