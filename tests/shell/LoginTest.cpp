// The login window: the first run, the password check, the exit.

#include "ShellFixture.h"

#include "store/StoreError.h"

#include "store/Gbk.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

// Each test writes lbfs through prepare before calling run->start, because the start reads record
// 1 while the login window opens. Tests that call start with no prepare get the first-run folder
// instead.
class LoginTest : public ShellTest {
 protected:
  // A data folder whose lbfs record 1 holds the given start fields and login
  // password (record 2 another password).
  void prepare(int settingValue, int periodMonth, const QString& password,
               const QString& company = QString()) {
    // The folder is made first, so both records written below land inside it.
    MakeDataFolder();
    SystemRecord r1;
    r1.settingValue = static_cast<int16_t>(settingValue);
    // A year is set only when a month is given. So prepare(0, 0, ...) leaves both period fields
    // zero, the never-started shape that the load and exit tests use. prepare(1, 0, ...) gives a
    // started record whose month is damaged.
    r1.periodYear = periodMonth ? 2010 : 0;
    r1.periodMonth = static_cast<int16_t>(periodMonth);
    r1.password = password;
    r1.companyOrSummary = company;
    WriteRecord(Data("lbfs"), 1, r1);
    SystemRecord r2;
    // Record 2 always holds a non-blank password, so a test can tell whether the load blanked it
    // or left it alone.
    r2.password = QStringLiteral("audit");
    WriteRecord(Data("lbfs"), 2, r2);
  }
  // Logged in needs both conditions: the main window shown and the login window gone.
  bool loggedIn() { return run->main().visible() && !run->login().visible(); }
};

TEST_F(LoginTest, FirstRunCreatesTheFolderAndAnyKeyLetsTheUserIn) {
  run->start();
  EXPECT_TRUE(run->login().visible());
  EXPECT_EQ(run->login().caption(), QStringLiteral("vozuziru"));
  const QByteArray lbfs = FileBytes(Data("lbfs"));
  // The first run writes two records of zero bytes. Only the password field of each record is
  // blank-filled: it starts 28 bytes into the record, and record 2 begins at byte 144.
  ASSERT_EQ(lbfs.size(), 2 * SystemRecord::kLength);
  QByteArray expected(2 * SystemRecord::kLength, '\0');
  expected.replace(28, 6, "      ");        // record 1: blank login password
  expected.replace(144 + 28, 6, "      ");  // record 2: blank audit/closing password
  EXPECT_EQ(lbfs, expected);
  EXPECT_TRUE(run->login().bq1.caption().isEmpty());
  EXPECT_FALSE(run->s.files.isOpen(FileSystemRecords)) << "the login closes lbfs";

  // With a blank stored password, one typed character logs the user in at once, with no Return and
  // no comparison.
  user::typeChar(run->login().mm3, QChar('x'));
  EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, StoredPasswordsAreComparedInTheirFieldForm) {
  struct Case {
    const char* stored;  // as the 6-byte field holds it
    const char* typed;
    bool accepted;
  } cases[] = {
      {"abc   ", "abc", true},
      {"abc   ", "abc ", true},   // blank-filled to 6 either way
      {"abc   ", "ABC", false},   // case counts
      {"abc   ", " abc", false},
      {"abc   ", "abcd", false},
      {"abcdef", "abcdef", true},
      {"中文密", "中文密", true},  // 6 bytes, 3 characters
      {"中文密", "中文", false},
      {"ab中文", "ab中文", true},
      {"ab中文", "ab中", false},
      // Compared exactly: a character the field cannot hold is no '?'.
      {"ab?   ", "ab?", true},
      {"ab?   ", "ab😀", false},
      {"ab?   ", "abÆ", false},
      {"ab?   ", "abก", false},
  };
  // Each case starts from an empty folder, so records from one case never carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
    restartOnAnEmptyFolder();
    // settingValue 1 with month 3 makes a started data set, so the stored password survives the
    // load and can be compared.
    prepare(1, 3, QString::fromUtf8(c.stored));
    run->start();
    user::type(run->login().mm3, QString::fromUtf8(c.typed));
    EXPECT_FALSE(loggedIn()) << "typing alone does not log in";
    // The check runs only on Return, and it compares the 6-byte field forms. "abc" and "abc " both
    // pad to "abc   ", while " abc" shifts every byte and fails.
    user::pressKey(run->login().mm3, ui::Key::Return);
    EXPECT_EQ(loggedIn(), c.accepted);
    EXPECT_TRUE(run->login().mm3.text().isEmpty()) << "the box is emptied either way";
    EXPECT_TRUE(run->dialogs.log().empty()) << "no message for a wrong password";
  }
}

// The box counts its six characters as it cuts them: a character outside
// the basic plane that does not fit whole is left out whole.
TEST_F(LoginTest, ThePasswordBoxKeepsWholeCharacters) {
  // The stored password is six bytes and ends in '?'. The emoji would have to fill that sixth
  // place but does not fit whole, so it is dropped and the '?' typed afterwards completes the
  // match.
  prepare(1, 3, QStringLiteral("abcde?"));
  run->start();
  ui::TextBox& box = run->login().mm3;
  user::type(box, QStringLiteral("abcde😀"));
  EXPECT_EQ(box.text(), QStringLiteral("abcde"));
  user::clear(box);
  // Pasting goes through the same cut as typing and keeps the same five characters.
  user::editText(box, QStringLiteral("abcde😀"), 7);  // pasted
  EXPECT_EQ(box.text(), QStringLiteral("abcde"));
  user::typeChar(box, QChar('?'));
  user::pressKey(box, ui::Key::Return);
  EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, ConfirmButtonChecksAndGivesTheFocusBack) {
  prepare(1, 3, QStringLiteral("pw"));
  run->start();
  user::type(run->login().mm3, QStringLiteral("no"));
  // A wrong password through the button leaves the focus on the box, so the user can type again
  // straight away.
  user::click(run->login().an1);
  EXPECT_FALSE(loggedIn());
  EXPECT_EQ(run->login().activeControl(), &run->login().mm3);
  user::type(run->login().mm3, QStringLiteral("pw"));
  user::click(run->login().an1);
  EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, ShiftLogsInOnlyWithoutAPassword) {
  prepare(1, 3, QStringLiteral("pw"));
  run->start();
  // With "pw" stored, Shift alone does nothing.
  user::pressKey(run->login().mm3, ui::Key::Shift);
  EXPECT_FALSE(loggedIn());

  restart();
  // Six spaces is the blank field form that the first run writes.
  prepare(1, 3, QStringLiteral("      "));
  run->start();
  user::pressKey(run->login().mm3, ui::Key::Shift);
  EXPECT_TRUE(loggedIn());
}

TEST_F(LoginTest, PressFeedbackOnTheLabelButtons) {
  run->start();
  auto& w = run->login();
  // The test pairs a press on an1 with sh1's colour and a press on an2 with Sh2's colour: 7 at
  // rest, 15 while held.
  EXPECT_EQ(w.sh1.backColor(), ui::QBColor(7));
  user::mouseDown(w.an1);
  EXPECT_EQ(w.sh1.backColor(), ui::QBColor(15));
  user::mouseUp(w.an1);
  EXPECT_EQ(w.sh1.backColor(), ui::QBColor(7));
  user::mouseDown(w.an2);
  EXPECT_EQ(w.Sh2.backColor(), ui::QBColor(15));
  user::mouseUp(w.an2);
  EXPECT_EQ(w.Sh2.backColor(), ui::QBColor(7));
}

TEST_F(LoginTest, ANeverStartedDataSetLosesItsPasswordsAtEveryLoad) {
  // Setting 0 with month 0 marks the data set as never started. Loading it blanks both passwords
  // but keeps the company name, which the login window then shows.
  prepare(0, 0, QStringLiteral("secret"), QStringLiteral("某某建筑公司"));
  run->start();
  EXPECT_EQ(ReadRecordOf<SystemRecord>(Data("lbfs"), 1).password, QStringLiteral("      "));
  EXPECT_EQ(ReadRecordOf<SystemRecord>(Data("lbfs"), 2).password, QStringLiteral("      "));
  EXPECT_EQ(ReadRecordOf<SystemRecord>(Data("lbfs"), 1).companyOrSummary.trimmed(),
            QStringLiteral("某某建筑公司"));
  EXPECT_EQ(run->login().bq1.caption().trimmed(), QStringLiteral("某某建筑公司"));
}

TEST_F(LoginTest, AStartedDataSetKeepsItsPasswordsWhateverItsMonthFieldHolds) {
  // A damaged month field neither unlocks a started data set nor lets the
  // login in: the program stops naming lbfs, and the passwords stay.
  prepare(1, 0, QStringLiteral("secret"));
  // start is expected to throw StoreError. Reaching the next line means the login went on.
  try {
    run->start();
    ADD_FAILURE() << "the login went on";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.operation, QStringLiteral("damaged"));
    EXPECT_EQ(e.path, Data("lbfs"));
  }
  // After the failed start both passwords read back as prepared.
  EXPECT_EQ(ReadRecordOf<SystemRecord>(Data("lbfs"), 1).password, QStringLiteral("secret"));
  EXPECT_EQ(ReadRecordOf<SystemRecord>(Data("lbfs"), 2).password.trimmed(), QStringLiteral("audit"));
  EXPECT_FALSE(loggedIn());
}

TEST_F(LoginTest, CompanyNameShowsItsFirst16Characters) {
  // The name is exactly sixteen characters, and all of them reach both the caption and the shared
  // state.
  prepare(1, 3, QString(), QStringLiteral("一二三四五六七八九十甲乙丙丁戊己"));
  run->start();
  EXPECT_EQ(run->login().bq1.caption(), QStringLiteral("一二三四五六七八九十甲乙丙丁戊己"));
  EXPECT_EQ(run->s.st.companyName.size(), 16);
}

TEST_F(LoginTest, ExitRemovesTheFolderOnlyWhenRecordOneSaysNeverStarted) {
  struct Case {
    int settingValue, periodMonth;
    bool removed;
  } cases[] = {{0, 0, true}, {1, 3, false}};
  // {0, 0} is never started, so its folder goes on exit; {1, 3} is started, so its folder stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.settingValue << "/" << c.periodMonth);
    restartOnAnEmptyFolder();
    prepare(c.settingValue, c.periodMonth, QString());
    run->start();
    user::click(run->login().an2);
    EXPECT_TRUE(run->s.ended());
    EXPECT_EQ(!QDir(DataFolder()).exists(), c.removed);
    EXPECT_TRUE(run->dialogs.log().empty()) << "the login's exit asks nothing";
  }
}

// With no prepare, the first run leaves record 1 never started. Closing the window therefore
// removes the folder, just as the exit button does.
TEST_F(LoginTest, TitleBarCloseRunsTheExit) {
  run->start();
  user::closeWindow(run->login());
  EXPECT_TRUE(run->s.ended());
  EXPECT_FALSE(QDir(DataFolder()).exists());
}

}  // namespace
