// The script player (the engine of vozuziru-drive) on the example window.

#include "ExampleForm.h"
#include "support/TestSession.h"
#include "ui/ScriptPlayer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vz::example {
namespace {

using namespace vz::ui;

// Runs the example window as the program: demo1 is its first window; one
// print job of two pages is printed when the window's an2 is confirmed... by a
// hook set here.
class ExampleHost : public ScriptHost {
 public:
  void start() override {
    session = std::make_unique<Session>(dialogs(), printer());
    session->st.companyName = "示例";
    auto& w = session->forms.make<demo1>(*session);
    w.dx1.Click = [this, &w] {
      // a stand-in for a print button: prints two pages when ticked
      if (w.dx1.value() != 1) return;
      auto canvas = session->printer.startJob("示例");
      canvas->beginDocument();
      canvas->printText("第一页");
      canvas->newPage();
      canvas->printText("第二页");
      canvas->endDocument();
    };
    if (setup) setup(w);
    w.Show();
    ++starts;
  }
  void restart() override {
    session.reset();
    if (restartEndsWith) throw ScriptEnd{restartEndsWith};
    start();
  }
  void quit() override { session->quit(); }
  FormRegistry& forms() override { return session->forms; }

  std::unique_ptr<Session> session;
  int starts = 0;
  int restartEndsWith = 0;  // a restart that cannot start again: the status it ends with
  std::function<void(demo1&)> setup;
};

struct ScriptPlayerTest : ::testing::Test {
  test::WorkFolder folder;
  ExampleHost host;
  QString out;
  int play(const QString& script) {
    out.clear();
    QTextStream s(&out);
    ScriptPlayer player(host, s);
    return player.play(script);
  }
  demo1& w() { return host.session->forms.get<demo1>("demo1"); }
};

TEST_F(ScriptPlayerTest, ActionsExpectationsAndTheTranscript) {
  int rc = play(
      "# a comment\n"
      "type demo1.wb1 \"1002\\n\"\r\n"
      "expect-focus demo1.wb2\n"
      "type demo1.wb2 \"12 \\\"x\\\\\"\n"
      "expect demo1.wb2 12\n"
      "select demo1.Li1 \"1122\"\n"
      "expect demo1.wb1 1122\n"
      "select demo1.Li1 0\n"
      "expect demo1.Li1 1001     现金\n"
      "scroll demo1.gd 5\n"
      "expect demo1.xh(1) 3\n"
      "answer  no  # blanks and a comment aside\n"
      "click demo1.an1\n"
      "mousedown demo1.an1\n"
      "show demo1.wb2\n"
      "mouseup demo1.an1\n"
      "show demo1\n"
      "check demo1.dx1\n"
      "print-log\n"
      "expect-visible demo1.wb6(3)\n"
      "menu 文件/清除列表\n"
      "show demo1.Li1\n"
      "answer yes\n"
      "click demo1.an2\n");
  EXPECT_EQ(rc, 0) << out.toStdString();
  EXPECT_EQ(out,
            "box: 保存 | 确实要保存吗？ -> no\n"
            "demo1.wb2 = **\n"
            "demo1.bq1 = 示例\n"
            "demo1.bq2 = 账户编码：\n"
            "demo1.wb1 = 1001\n"
            "demo1.bq3 = 密码：\n"
            "demo1.wb2 = **\n"
            "demo1.Li1[0] = 1001     现金\n"
            "demo1.Li1[1] = 1002     银行存款\n"
            "demo1.Li1[2] = 1122     应收账款\n"
            "demo1.dx1 = 日记账账户\n"
            "demo1.fm1 = 金额\n"
            "demo1.xh(1) = 3\n"
            "demo1.xh(2) = 4\n"
            "demo1.xh(3) = 5\n"
            "demo1.gd = 5\n"
            "demo1.op1 = 借方\n"
            "demo1.op2 = 贷方\n"
            "demo1.an1 =   保 存\n"
            "demo1.an2 = 退 出\n"
            "demo1.bq5 =  \n"
            "print: 2 pages\n"
            "job \"示例\"\n"
            "page 1\n"
            "text 0 0 s9 \"第一页\"\n"
            "page 2\n"
            "text 0 0 s9 \"第二页\"\n"
            "end 2\n"
            "box: 退出 | 确实要退出吗？ -> yes\n"
            "ended\n")
      << out.toStdString();
}

TEST_F(ScriptPlayerTest, AFailedExpectIsReportedAndTheScriptGoesOn) {
  int rc = play(
      "type demo1.wb1 99\n"
      "expect demo1.wb1 98\n"
      "expect-visible demo1.an1\n"
      "expect-focus demo1.Li1\n"
      "key demo1.wb1 Enter\n"
      "expect demo1.bq5 未输入正确账户编码\n");
  EXPECT_EQ(rc, 1);
  EXPECT_TRUE(out.contains("FAILED line 2: expect demo1.wb1 98\n  found \"99\"")) << out.toStdString();
  EXPECT_TRUE(out.contains("FAILED line 4: expect-focus demo1.Li1\n  the focus is on demo1.wb1")) << out.toStdString();
  EXPECT_EQ(out.count("FAILED"), 2);
}

TEST_F(ScriptPlayerTest, UnplayableLinesStopTheScript) {
  const char* bad[] = {
      "jump demo1.wb1",          "type demo9.wb1 x", "type demo1.zz1 x", "menu 文件/没有",
      "select demo1.Li1 7",      "type demo1.bq1 x", "key demo1.wb1 Hyper",
      "type demo1.wb6(1) \"abc", "key demo1.bq1 Enter",
      // keys for controls without the focus (on wb1): no focus is moved for them
      "key demo1.Li1 Down",      "key demo1.dx1 Space", "key demo1.wb2 1",
  };
  for (const char* line : bad) {
    host.session.reset();
    int rc = play(QString::fromUtf8(line) + "\nexpect demo1.wb1 never\n");
    EXPECT_EQ(rc, 2) << line;
    EXPECT_TRUE(out.contains("CANNOT PLAY line 1")) << line << "\n" << out.toStdString();
    EXPECT_FALSE(out.contains("line 2")) << line;
  }
}

TEST_F(ScriptPlayerTest, AKeyWithoutTheFocusSaysWhereTheFocusIsAndRunsNothing) {
  QString procedures;
  QTextStream trace(&procedures);
  out.clear();
  QTextStream s(&out);
  int rc = 0;
  {
    ScriptPlayer player(host, s);
    player.traceProcedures(&trace);
    rc = player.play("select demo1.Li1 1\nkey demo1.wb1 Enter\n");
  }
  trace.flush();
  EXPECT_EQ(rc, 2);
  EXPECT_EQ(out.toStdString(), "CANNOT PLAY line 2: key demo1.wb1 Enter\n  demo1.wb1 does not have the focus (it is on demo1.Li1)\n");
  // The trace: every procedure with its script line and values; none for
  // the key that could not be played.
  EXPECT_EQ(procedures.toStdString(), "1\tdemo1.Li1.Click\n");
}

TEST_F(ScriptPlayerTest, TheTraceNamesEveryProcedureWithItsLineAndValues) {
  // The host says when its windows are built, so the start is traced too.
  host.setup = [this](demo1&) { host.built(host.session->forms); };
  QString procedures;
  QTextStream trace(&procedures);
  out.clear();
  QTextStream s(&out);
  {
    ScriptPlayer player(host, s);
    player.traceProcedures(&trace);
    EXPECT_EQ(player.play("type demo1.wb1 A\n\nkey demo1.wb1 Tab\nkey demo1.wb2 Tab\nselect demo1.Li1 1\n"
                          "restart\ntype demo1.wb6(2) 5\ndblclick demo1\nmousedown demo1\nmousemove demo1\n"),
              0)
        << out.toStdString();
  }
  trace.flush();
  // The window's own procedures with the controls', whether it has one of
  // its own or not (demo1 has Form_Load and Form_Activate only).
  EXPECT_EQ(procedures.toStdString(),
            "0\tdemo1.Form_Load\n"
            "0\tdemo1.Form_Activate\n"
            "1\tdemo1.wb1.KeyDown 16 1\n"  // Shift, pressed first for the capital
            "1\tdemo1.wb1.KeyDown 65 1\n"
            "5\tdemo1.Li1.Click\n"
            "6\tdemo1.Form_Load\n"
            "6\tdemo1.Form_Activate\n"
            "7\tdemo1.wb6.KeyDown 2 53 0\n"
            "8\tdemo1.Form_MouseDown 1 0\n"
            "8\tdemo1.Form_MouseUp 1 0\n"
            "8\tdemo1.Form_Click\n"
            "8\tdemo1.Form_DblClick\n"
            "8\tdemo1.Form_MouseUp 1 0\n"
            "9\tdemo1.Form_MouseDown 1 0\n"
            "10\tdemo1.Form_MouseMove 0 0\n")
      << procedures.toStdString();
}

TEST_F(ScriptPlayerTest, SelectByTextPutsLeadingBlanksAndMarksAside) {
  host.setup = [](demo1& w) { w.Li1.addItem(QStringLiteral("  ★2202   应付账款")); };  // item 0
  int rc = play(
      "select demo1.Li1 \"2202\"\n"
      "expect demo1.Li1 \"  ★2202   应付账款\"\n"
      "select demo1.Li1 1122\n");  // unquoted: an index
  EXPECT_EQ(rc, 2) << out.toStdString();
  EXPECT_TRUE(out.contains("CANNOT PLAY line 3: select demo1.Li1 1122\n  no item 1122 (the list holds 4)"))
      << out.toStdString();
  host.session.reset();
  rc = play(
      "select demo1.Li1 \"100\"\n"  // the first item that begins so
      "expect demo1.Li1 1001     现金\n"
      "select demo1.Li1 \"  ★22\"\n"  // the item's own blanks and marks
      "expect demo1.Li1 \"  ★2202   应付账款\"\n");
  EXPECT_EQ(rc, 0) << out.toStdString();
}

TEST_F(ScriptPlayerTest, RestartStartsAFreshProgramAndFileChecksWork) {
  QDir().mkdir("data");
  QFile f("data/x");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray("\x01\x02\x20\x20", 4));
  f.close();
  int rc = play(
      "type demo1.wb1 1001\n"
      "restart\n"
      "expect demo1.wb1 \"\"\n"
      "expect-file data/x 4\n"
      "expect-file data\\x 4\n"
      "expect-file data folder\n"
      "expect-file data/y missing\n"
      "expect-bytes data/x 1 02 20\n"
      "expect-bytes data/x 0 0000\n");
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(host.starts, 2);
  EXPECT_TRUE(out.contains("FAILED line 9: expect-bytes data/x 0 0000\n  found 01 02")) << out.toStdString();
  EXPECT_EQ(out.count("FAILED"), 1) << out.toStdString();
}

TEST_F(ScriptPlayerTest, ARestartThatCannotStartAgainEndsTheScriptWithTheHostsStatus) {
  host.restartEndsWith = 3;  // as the driver's, on a folder another program took
  int rc = play(
      "show demo1.bq1\n"
      "restart\n"
      "show demo1.bq1\n");
  EXPECT_EQ(rc, 3);
  EXPECT_EQ(out, "demo1.bq1 = 示例\n") << out.toStdString();
}

TEST_F(ScriptPlayerTest, AnErrorInAProcedureStopsTheProgramInOrder) {
  int rc = play(
      "answer yes\n"
      "click demo1.an2\n"
      "click demo1.an1\n");
  EXPECT_EQ(rc, 2);
  EXPECT_TRUE(out.contains("ended\nCANNOT PLAY line 3: click demo1.an1\n  the program has ended")) << out.toStdString();

  host.session.reset();
  rc = play("answer input 3\nclick demo1.an1\n");
  EXPECT_EQ(rc, 1);  // an input answer for a message box
  EXPECT_TRUE(out.contains("the answer input \"3\" does not fit this box")) << out.toStdString();

  host.setup = [](demo1& w) {
    w.wb1.KeyDown = [](int&, int) { throw std::runtime_error("cannot write 财务数据库/lbfs"); };
  };
  // The stop ends the script with status 1; the lines after it are not played.
  rc = play("key demo1.wb1 Enter\nexpect demo1.wb1 x\n");
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(out, "stopped: cannot write 财务数据库/lbfs\nended\n") << out.toStdString();
}

}  // namespace
}  // namespace vz::example
