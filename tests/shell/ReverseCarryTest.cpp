// 反结转至上月: the ledger taken back from its latest month to the month
// before, on folders laid out as a month-end carry-forward leaves them
// (written through the store): January to March 2010, March the latest,
// with March's accounts, statement-row and management files.

#include "PanelsFixture.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

class ReverseCarryTest : public PanelsTest {
 protected:
  // `marchVoucherLines`: voucher lines entered in March.
  void prepare(int marchVoucherLines = 0, int16_t reverseBlocked = 0,
               const QString& auditPassword = QString()) {
    PrepareFolder(2010, 1, 3);
    RecordFiles f;
    f.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
    SystemRecord r1 = f.read<SystemRecord>(FileSystemRecords, 1);
    r1.reverseBlocked = reverseBlocked;
    f.write(FileSystemRecords, 1, r1);
    SystemRecord r2 = f.read<SystemRecord>(FileSystemRecords, 2);
    r2.password = PasswordFieldText(auditPassword);
    f.write(FileSystemRecords, 2, r2);
    if (marchVoucherLines) {
      SystemRecord r3 = f.read<SystemRecord>(FileSystemRecords, 3);
      r3.voucherNextRecord = static_cast<int16_t>(marchVoucherLines + 1);
      f.write(FileSystemRecords, 3, r3);
      VoucherLine line;
      line.summary = QStringLiteral("三月凭证");
      for (int i = 1; i <= marchVoucherLines; ++i)
        WriteRecord(MonthFilePath(StemVouchers, 2010, 3), i, line);
    }
    f.closeAll();
    run->startAndLogIn();
    ASSERT_EQ(st().acctMonth, 3);
  }
  // 反结转至上月 with the password typed, the question answered.
  void reverse(const QString& password, bool yes) {
    run->pick("cd12");
    ASSERT_TRUE(main().fm1.visible());
    if (!password.isEmpty()) user::type(main().ww1, password);
    if (yes) dialogs().yes();
    else dialogs().no();
    user::pressKey(main().ww1, ui::Key::Return);
  }
  bool marchFile(const char* stem) { return Exists(MonthFilePath(QString::fromLatin1(stem), 2010, 3)); }
};

TEST_F(ReverseCarryTest, BackToTheMonthBefore) {
  prepare();
  const QByteArray lbfsBefore = FileBytes(Data("lbfs"));
  reverse(QString(), true);

  const auto& box = dialogs().log().back();
  EXPECT_EQ(box.title, QStringLiteral("要返回上月吗？"));
  EXPECT_EQ(box.prompt,
            QStringLiteral("本月未增删账户操作前可返回上月,账户管理及报表项设置更改将回复上月状态."));
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_FALSE(main().fm1.visible());
  EXPECT_FALSE(main().bq4.visible());

  // lbfs: only record 1's current month and block flag change.
  const QByteArray lbfsAfter = FileBytes(Data("lbfs"));
  EXPECT_EQ(lbfs(1).settingValue, 2);
  EXPECT_EQ(lbfs(1).reverseBlocked, -1);
  QByteArray expected = lbfsBefore;
  expected.replace(26, 2, QByteArray("\x02\x00", 2));
  expected.replace(142, 2, QByteArray("\xff\xff", 2));
  EXPECT_EQ(lbfsAfter, expected);

  // March's files are gone; February is the current and latest month.
  EXPECT_FALSE(marchFile("ZH"));
  EXPECT_FALSE(marchFile("CB"));
  EXPECT_FALSE(marchFile("HG"));
  EXPECT_FALSE(marchFile("PZ"));
  EXPECT_EQ(st().acctYear, 2010);
  EXPECT_EQ(st().acctMonth, 2);
  EXPECT_EQ(st().acctMonthIndex, 2);
  EXPECT_EQ(st().acctLatestMonthIndex, 2);
  EXPECT_EQ(st().accountNextRec, 2);
  EXPECT_EQ(st().voucherLineNextRec, 3);
  EXPECT_EQ(st().mgmtUnitNextRec, 2);
  EXPECT_EQ(OpenAccountsMonth(files()), "2010.2");
  EXPECT_EQ(files().read<VoucherLine>(FileVouchers, 1).summary.trimmed(), "2010.2");
  EXPECT_EQ(files().read<StatementRow>(FileStatementRows, 1).leftCaption.trimmed(), "2010.2");
  EXPECT_EQ(files().path(FileManagement), MonthFilePath(StemManagement, 2010, 2));
  EXPECT_EQ(st().menuCode, MenuReverseCarryForward);
  // The other books keep their months.
  EXPECT_EQ(st().assetMonthIndex, 3);
  EXPECT_EQ(st().invMonthIndex, 3);
  EXPECT_EQ(st().payMonthIndex, 3);
  EXPECT_TRUE(marchFile("GZC"));
  EXPECT_EQ(main().lbCardMonth(1).caption(), QStringLiteral("会计账务 2010年2月"));
  EXPECT_EQ(main().lbCardMonth(2).caption(), QStringLiteral("固定资产 2010年3月"));

  // Going back a second time is refused until the next carry-forward.
  reverse(QString(), true);
  EXPECT_TRUE(main().bq4.visible());
  EXPECT_EQ(main().bq4.text(), QStringLiteral("已调整账户或已跨月，不能反结转。"));
  EXPECT_EQ(FileBytes(Data("lbfs")), lbfsAfter);
  EXPECT_EQ(st().acctMonthIndex, 2);

  // The next start opens February.
  ProgramRun& next = restart();
  next.startAndLogIn();
  EXPECT_EQ(next.s.st.acctMonth, 2);
  EXPECT_EQ(OpenAccountsMonth(next.s.files), "2010.2");
}

TEST_F(ReverseCarryTest, MarchVouchersStayOnDisk) {
  prepare(2);
  reverse(QString(), true);
  EXPECT_EQ(st().acctMonth, 2);
  EXPECT_FALSE(marchFile("ZH"));
  EXPECT_TRUE(marchFile("PZ"));
  EXPECT_EQ(FileBytes(MonthFilePath(StemVouchers, 2010, 3)).size(), 2 * VoucherLine::kLength);
  EXPECT_EQ(lbfs(3).voucherNextRecord, 3) << "the month record keeps its values";
}

TEST_F(ReverseCarryTest, RefusedAfterAnAccountWasAdded) {
  prepare(0, -1);
  const QByteArray lbfsBefore = FileBytes(Data("lbfs"));
  reverse(QString(), true);
  EXPECT_TRUE(main().bq4.visible());
  EXPECT_EQ(main().bq4.text(), QStringLiteral("已调整账户或已跨月，不能反结转。"));
  EXPECT_EQ(FileBytes(Data("lbfs")), lbfsBefore);
  EXPECT_TRUE(marchFile("ZH"));
  EXPECT_TRUE(marchFile("CB"));
  EXPECT_EQ(st().acctMonth, 3);
  EXPECT_EQ(OpenAccountsMonth(files()), "2010.3");
  // The next menu item hides the notice.
  run->pick("cd46");
  EXPECT_FALSE(main().bq4.visible());
}

TEST_F(ReverseCarryTest, WrongPasswordAndNo) {
  prepare(0, 0, QStringLiteral("abc"));
  run->pick("cd12");
  EXPECT_EQ(main().Ll1.caption(), QStringLiteral("  反结转至上月"));
  EXPECT_EQ(main().bb1.caption(), QStringLiteral("输入密码："));
  user::type(main().ww1, QStringLiteral("abd"));
  user::click(main().an3);
  EXPECT_TRUE(main().fm1.visible());
  EXPECT_TRUE(main().ww1.text().isEmpty());
  EXPECT_TRUE(main().ww1.hasFocus());
  EXPECT_TRUE(dialogs().log().empty()) << "no question after a wrong password";

  user::type(main().ww1, QStringLiteral("abc"));
  dialogs().no();
  user::click(main().an3);
  EXPECT_FALSE(main().fm1.visible());
  EXPECT_EQ(lbfs(1).settingValue, 3);
  EXPECT_EQ(st().acctMonth, 3);
  EXPECT_TRUE(marchFile("ZH"));
}

TEST_F(ReverseCarryTest, RefusedWhileTheLatestMonthIsNotInUse) {
  // The panel is open when the next month is opened by voucher
  // pre-processing: its files are not March's, so nothing is deleted.
  prepare();
  run->pick("cd12");
  st().voucherPreprocessMode = -1;
  dialogs().yes();
  user::pressKey(main().ww1, ui::Key::Return);
  EXPECT_TRUE(main().bq4.visible());
  EXPECT_EQ(lbfs(1).settingValue, 3);
  EXPECT_TRUE(marchFile("ZH"));
  EXPECT_TRUE(marchFile("CB"));
  EXPECT_TRUE(marchFile("HG"));
}

}  // namespace
