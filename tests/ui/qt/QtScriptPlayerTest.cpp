// The script player through the Qt front end (the engine of
// vozuziru-drive-qt): each script runs once straight into the window model
// and once as Qt input on the widgets; the window's procedures must run in
// the same order with the same values (the window's own log, and the
// player's trace of every procedure), and the transcripts must agree.

#include "QtTestForm.h"
#include "QtTestSupport.h"

#include "ui/ScriptPlayer.h"
#include "ui/qt/script/QtScriptDialogs.h"
#include "ui/qt/script/QtScriptInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

namespace vz::test {
namespace {

using ui::qt::QtFrontEnd;
using ui::qt::QtScriptDialogs;
using ui::qt::QtScriptInput;

// The test window as the program: straight into the model, or through the
// Qt front end. Its 退 出 button asks two boxes and logs the replies.
class Host : public ui::ScriptHost {
 public:
  explicit Host(bool qt)
      : ScriptHost(qt ? std::make_unique<QtScriptDialogs>() : std::make_unique<ui::ScriptedDialogs>()), qt_(qt) {
    if (qt_) input_.watch(&boxes());
  }
  ~Host() override { front_.reset(); }

  void start() override {
    input_.attach(nullptr);
    front_.reset();
    forms_ = std::make_unique<ui::FormRegistry>();
    tst1& f = forms_->make<tst1>();
    form = &f;
    f.an2.Click = [this, &f] {
      const ui::MsgReply r = dialogs().messageBox("要保存吗？", "保存", ui::MsgButtons::YesNoCancel, 2);
      f.log << QStringLiteral("box %1").arg(QString::fromLatin1(ui::ReplyName(r)));
      f.log << QStringLiteral("input \"%1\"").arg(dialogs().inputBox("编码：", "输入", "1001"));
    };
    if (setup) setup(f);
    built(*forms_);
    if (!qt_) {
      f.Show();
      return;
    }
    front_ = std::make_unique<QtFrontEnd>(*forms_);
    front_->setErrorReporter([](const QString&, const QString&) {});
    boxes().boxes().beforeShow = [this] { front_->flush(); };
    input_.attach(front_.get());
    front_->run([&f] { f.Show(); });
    input_.settle();
  }
  void restart() override {}
  void quit() override { forms_->endProgram(); }
  ui::FormRegistry& forms() override { return *forms_; }
  QtScriptDialogs& boxes() { return static_cast<QtScriptDialogs&>(dialogs()); }
  ui::ScriptInput& input() override { return qt_ ? static_cast<ui::ScriptInput&>(input_) : ScriptHost::input(); }

  tst1* form = nullptr;
  std::function<void(tst1&)> setup;

 private:
  bool qt_;
  std::unique_ptr<ui::FormRegistry> forms_;
  std::unique_ptr<QtFrontEnd> front_;
  QtScriptInput input_;
};

struct Played {
  int status = 0;
  QString transcript;
  QStringList log;
  QString procedures;  // the player's trace
};

Played Play(bool qt, const QString& script, const std::function<void(tst1&)>& setup = {},
            const std::function<void(Host&)>& prepare = {}) {
  Host host(qt);
  host.setup = setup;
  if (prepare) prepare(host);
  Played p;
  QTextStream out(&p.transcript);
  QTextStream trace(&p.procedures);
  {
    ui::ScriptPlayer player(host, out);
    player.traceProcedures(&trace);
    p.status = player.play(script);
  }
  out.flush();
  trace.flush();
  p.log = host.form->log;
  return p;
}

// Both players played the script alike: status, transcript, the window's log
// and every procedure.
void ExpectPlayedAlike(const QString& script, int status) {
  SCOPED_TRACE(script.toStdString());
  const Played model = Play(false, script);
  const Played qt = Play(true, script);
  EXPECT_EQ(model.status, status) << model.transcript.toStdString();
  EXPECT_EQ(qt.status, status) << qt.transcript.toStdString();
  EXPECT_EQ(qt.transcript.toStdString(), model.transcript.toStdString());
  EXPECT_EQ(qt.log.join(u'\n').toStdString(), model.log.join(u'\n').toStdString());
  EXPECT_EQ(qt.procedures.toStdString(), model.procedures.toStdString());
}

struct QtScriptPlayerTest : gui::AppFirst, ::testing::Test {};

TEST_F(QtScriptPlayerTest, EveryActionRunsTheSameProceduresAsTheDriver) {
  const char* scripts[] = {
      // Typing: keys with their KeyDown/KeyPress/KeyUp, capitals from
      // KeyPress, Enter moving on, a digits-only box, Chinese through an
      // input method's commit, a box cleared.
      "type tst1.wb1 \"ab1\\n\"\n"
      "type tst1.wb2 \"x12\"\n"
      "expect tst1.wb2 \"12\"\n"
      "expect-focus tst1.wb2\n"
      "type tst1.wb1 现金\n"
      "expect tst1.wb1 AB1现金\n"
      "clear tst1.wb1\n"
      "expect tst1.wb1 \"\"\n"
      // Characters typed with Shift held: a capital, shifted punctuation.
      "type tst1.wb1 \"B+(\"\n",
      // Keys: Tab and Shift+Tab through the tab order, arrows in a list,
      // Shift alone and Ctrl held for a key.
      "type tst1.wb1 1\n"
      "key tst1.wb1 Tab\n"
      "key tst1.wb2 Tab\n"
      "expect-focus tst1.Li1\n"
      "key tst1.Li1 Down\n"
      "key tst1.Li1 Down\n"
      "key tst1.Li1 Shift+Tab\n"
      "expect-focus tst1.wb2\n"
      "key tst1.wb2 Shift+Tab\n"
      "key tst1.wb1 Shift\n"
      "key tst1.wb1 Ctrl+A\n"
      "expect-focus tst1.wb1\n",
      // Lists (an item out of sight scrolled to first), check boxes,
      // options, the scroll bar, labels pressed and let go apart, a click.
      "select tst1.Li1 8\n"
      "dblselect tst1.Li1 1\n"
      "select tst1.Li1 \"1601\"\n"
      "check tst1.dx1\n"
      "check tst1.dx1\n"
      "check tst1.op2\n"
      "scroll tst1.gd 7\n"
      "mousedown tst1.an1\n"
      "mouseup tst1.an1\n"
      "click tst1.an1\n"
      "expect-focus tst1.gd\n",
      // Labels, frames and the window's surface; keys on a check box, an
      // option and the scroll bar.
      "click tst1.bq2\n"
      "click tst1.fm1\n"
      "click tst1\n"
      "dblclick tst1\n"
      "mousedown tst1\n"
      "mouseup tst1\n"
      "mousemove tst1\n"
      "check tst1.dx1\n"
      "key tst1.dx1 Space\n"
      "check tst1.op2\n"
      "key tst1.op2 Space\n"
      "scroll tst1.gd 3\n"
      "key tst1.gd Down\n"
      "key tst1.gd PageDown\n"
      "dblclick tst1.bq2\n",
      // Keys for controls that a user reaches with Tab first: the check box
      // after the list, a button after the scroll bar (its boxes take their
      // defaults).
      "type tst1.wb1 1\n"
      "key tst1.wb1 Tab\n"
      "key tst1.wb2 Tab\n"
      "key tst1.Li1 Tab\n"
      "key tst1.dx1 Space\n"
      "scroll tst1.gd 3\n"
      "key tst1.gd Tab\n"
      "expect-focus tst1.an2\n"
      "key tst1.an2 Space\n",
      // The menu bar, and boxes answered with their buttons: queued
      // answers, then none (the defaults).
      "menu 文件(F)/清除列表\n"
      "show tst1.Li1\n"
      "answer yes\n"
      "answer input \"2202 应付\"\n"
      "click tst1.an2\n"
      "answer cancel\n"
      "answer input-cancel\n"
      "click tst1.an2\n"
      "click tst1.an2\n"
      "answer no\n"
      "answer input \"\"\n"
      "click tst1.an2\n",
  };
  for (const char* s : scripts) ExpectPlayedAlike(QString::fromUtf8(s), 0);
}

TEST_F(QtScriptPlayerTest, AFormProcedureThatRunsUnderOnePlayerOnlyIsCaught) {
  // Under the Qt player only, a click on the label button also runs the
  // window's Form_Click (as a front end that passed the click on to the
  // window would). The window logs nothing for it and the transcripts
  // agree: only the trace of the window's own procedures tells them apart.
  const QString script = "click tst1.an1\nclick tst1\n";
  const Played model = Play(false, script);
  const Played qt = Play(true, script, [](tst1& f) {
    f.an1.Click = [&f, inner = f.an1.Click] {
      inner();
      f.fireClick();
    };
  });
  EXPECT_EQ(qt.status, 0) << qt.transcript.toStdString();
  EXPECT_EQ(qt.transcript, model.transcript);
  EXPECT_EQ(qt.log, model.log);
  EXPECT_TRUE(model.procedures.contains("0\ttst1.Form_Load\n0\ttst1.Form_Activate\n")) << model.procedures.toStdString();
  EXPECT_TRUE(model.procedures.contains("2\ttst1.Form_Click\n")) << model.procedures.toStdString();
  EXPECT_FALSE(model.procedures.contains("1\ttst1.Form_Click\n")) << model.procedures.toStdString();
  EXPECT_TRUE(qt.procedures.contains("1\ttst1.an1.Click\n1\ttst1.Form_Click\n")) << qt.procedures.toStdString();
}

TEST_F(QtScriptPlayerTest, AKeyForAControlWithoutTheFocusCannotBePlayedByEither) {
  // Neither player moves the focus for a key (a click would run the
  // control's Click, Tab every GotFocus on the way): the line stops the
  // script, naming where the focus is, and nothing of the key ran.
  const struct {
    const char* script;
    const char* why;
  } rows[] = {
      {"type tst1.wb1 1\nkey tst1.dx1 Space\n", "CANNOT PLAY line 2: key tst1.dx1 Space\n"
                                                "  tst1.dx1 does not have the focus (it is on tst1.wb1)\n"},
      {"key tst1.Li1 Down\n", "CANNOT PLAY line 1: key tst1.Li1 Down\n"
                              "  tst1.Li1 does not have the focus (it is on tst1.wb1)\n"},
      {"key tst1.an3 Space\n", "CANNOT PLAY line 1: key tst1.an3 Space\n"
                               "  tst1.an3 does not have the focus (it is on tst1.wb1)\n"},
      {"select tst1.Li1 2\nkey tst1.wb2 x\nexpect tst1.wb2 x\n",
       "CANNOT PLAY line 2: key tst1.wb2 x\n  tst1.wb2 does not have the focus (it is on tst1.Li1)\n"},
  };
  for (const auto& row : rows) {
    ExpectPlayedAlike(QString::fromUtf8(row.script), 2);
    EXPECT_EQ(Play(true, QString::fromUtf8(row.script)).transcript.toStdString(), row.why);
  }
}

TEST_F(QtScriptPlayerTest, ABoxThatDoesNotOpenInTimeFailsItsLineAndIsClosed) {
  // A box that never gets the keyboard (a timer takes the focus out of it
  // as soon as it has it): the player's wait runs out, the box is closed
  // unanswered, and the line fails rather than the box waiting for ever.
  QElapsedTimer clock;
  clock.start();
  const Played qt = Play(
      true, "click tst1.an2\nexpect tst1.wb1 never\n",
      [](tst1& f) {
        f.an2.Click = [inner = f.an2.Click] {
          QTimer thief;
          QObject::connect(&thief, &QTimer::timeout, [] {
            QWidget* focus = QApplication::focusWidget();
            if (QApplication::activeModalWidget() && focus) focus->clearFocus();
          });
          thief.start(1);
          inner();
        };
      },
      [](Host& host) { host.boxes().setBoxWait(300); });
  EXPECT_EQ(qt.status, 2);
  EXPECT_TRUE(qt.transcript.contains("CANNOT PLAY line 1: click tst1.an2\n"
                                     "  the box \"保存\" did not open within 300 ms; closed unanswered\n"))
      << qt.transcript.toStdString();
  EXPECT_FALSE(qt.transcript.contains("line 2")) << qt.transcript.toStdString();
  EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(QtScriptPlayerTest, ExpectFocusAlsoAsksQtsFocus) {
  // A procedure that takes Qt's focus away behind the model's back: the
  // model's focus stays on the box, Qt's is nowhere, and the player says so.
  const Played qt = Play(true, "type tst1.wb1 1\nexpect-focus tst1.wb1\nclick tst1.an1\nexpect-focus tst1.wb1\n",
                         [](tst1& f) {
                           f.an1.Click = [] {
                             if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
                           };
                         });
  EXPECT_EQ(qt.status, 1);
  EXPECT_EQ(qt.transcript.toStdString(),
            "FAILED line 4: expect-focus tst1.wb1\n  the model's focus is on tst1.wb1, Qt's on no widget\n");
}

TEST_F(QtScriptPlayerTest, AnErrorInAProcedureStopsTheScript) {
  const QString script = "click tst1.an3\nclick tst1.an2\n";
  const Played model = Play(false, script);
  const Played qt = Play(true, script);
  EXPECT_EQ(qt.status, 1);
  EXPECT_TRUE(qt.transcript.startsWith("stopped: ")) << qt.transcript.toStdString();
  EXPECT_EQ(qt.log, model.log);
  EXPECT_EQ(qt.log.last(), "an3.Click");
}

}  // namespace
}  // namespace vz::test
