// The small shared steps of the window kit, on a probe window.

#include "common/Numbers.h"
#include "ui/Form.h"
#include "ui/PasswordStep.h"
#include "ui/UserInput.h"
#include "ui/WindowKit.h"

#include <gtest/gtest.h>

namespace vz::ui {
namespace {

// A probe window whose tab order runs wb1, wb2, wb3, an1, an2; sh1, lb1 and status sit in the same
// frame but outside that order, and lostFocus counts the calls of wb1's LostFocus.
struct Panel : Form {
  explicit Panel(const QString& name = "panel") : Form(name) {
    setTabOrder({&wb1, &wb2, &wb3, &an1, &an2});
  }
  Frame fm1{this, "fm1"};
  TextBox wb1{&fm1, "wb1"};
  TextBox wb2{&fm1, "wb2"};
  TextBox wb3{&fm1, "wb3"};
  CommandButton an1{&fm1, "an1"};  // save
  CommandButton an2{&fm1, "an2"};
  Shape sh1{&fm1, "sh1"};
  Label lb1{&fm1, "lb1"};
  Label status{&fm1, "status"};
  int lostFocus = 0;
};

// The registry holds two Panels; the one named qvz2 is the window the return test expects
// ReturnToMainForm to bring on show.
struct WindowKitTest : ::testing::Test {
  FormRegistry forms;
  Panel& w = forms.make<Panel>();
  Form& main = forms.make<Panel>("qvz2");
  void SetUp() override {
    // Counting wb1's LostFocus lets the Enter test tell that Return confirmed the box through its
    // own handler and that Tab did not.
    w.wb1.LostFocus = [this] { ++w.lostFocus; };
    w.Show();
  }
};

// Tab is not taken, so key returns false and the focus stays; Return moves on and returns true.
TEST_F(WindowKitTest, EnterAdvanceConfirmsAndSkipsWhatCannotTakeTheFocus) {
  EnterAdvance enter{{&w.wb1, &w.wb2, &w.wb3}, &w.an1};
  w.wb1.SetFocus();
  EXPECT_FALSE(enter.key(w.wb1, Key::Tab));
  EXPECT_TRUE(w.wb1.hasFocus());
  EXPECT_TRUE(enter.key(w.wb1, Key::Return));
  EXPECT_TRUE(w.wb2.hasFocus());
  EXPECT_EQ(w.lostFocus, 1);  // the box's own LostFocus confirmed it
  // A hidden box cannot take the focus, so next() passes over wb3 to the confirm button given as
  // the second argument.
  w.wb3.setVisible(false);
  EXPECT_EQ(enter.next(w.wb2), &w.an1);  // the last box goes to the save button
  w.wb3.setVisible(true);
  w.wb3.setLocked(true);
  EXPECT_EQ(enter.next(w.wb2), &w.wb3);  // a locked box still takes the focus
  EXPECT_FALSE(enter.advance(w.an2));    // not in the order: nothing moves
  // With the save button disabled as well, nothing after wb3 can take the focus, so next() has
  // nowhere to go.
  w.an1.setEnabled(false);
  EXPECT_EQ(enter.next(w.wb3), nullptr);
}

// With no colours given, the backing rests at QBColor(7) and turns QBColor(15) only while the
// mouse is down on a bound label.
TEST_F(WindowKitTest, PressFeedbackRecoloursTheBackingWhileHeld) {
  PressFeedback press{w.sh1};
  press.bind(w.lb1);
  EXPECT_EQ(w.sh1.backColor(), QBColor(7));
  user::mouseDown(w.lb1);
  EXPECT_EQ(w.sh1.backColor(), QBColor(15));
  EXPECT_TRUE(press.pressed());
  user::mouseUp(w.lb1);
  EXPECT_EQ(w.sh1.backColor(), QBColor(7));
  // Colours can be given for any control, and press and release can be called without the mouse.
  PressFeedback cell{w.wb2, Colors::WindowBack, Colors::LightGrey};
  cell.press();
  EXPECT_EQ(w.wb2.backColor(), Colors::LightGrey);
  cell.release();
  EXPECT_EQ(w.wb2.backColor(), Colors::WindowBack);
}

// say puts the indent before the text ("   " + "编码位数错"), show writes the text as given, and clear
// writes the blank text; a line with no blank text clears to "".
TEST_F(WindowKitTest, StatusLineIndentsRefusalsAndClearsToTheBlankText) {
  StatusLine label{w.status, "   ", " "};
  label.say("编码位数错");
  EXPECT_EQ(w.status.caption(), "   编码位数错");
  label.show("as is");
  EXPECT_EQ(label.text(), "as is");
  label.clear();
  EXPECT_EQ(w.status.caption(), " ");
  StatusLine box{w.wb3, "    "};
  box.say("已有相同编码");
  EXPECT_EQ(w.wb3.text(), "    已有相同编码");
  box.clear();
  EXPECT_EQ(w.wb3.text(), "");
}

// The clearing step runs while the frame still stands, and only then are the panel and its window
// hidden and the main window shown.
TEST_F(WindowKitTest, ReturnToMainFormClearsWhileThePanelStandsThenShowsTheMainWindow) {
  bool panelStoodWhileClearing = false;
  w.wb1.setText("x");
  ReturnToMainForm(w, &w.fm1, [&] {
    panelStoodWhileClearing = w.fm1.visible();
    w.wb1.setText(QString());
  });
  EXPECT_TRUE(panelStoodWhileClearing);
  EXPECT_FALSE(w.fm1.visible());
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(main.visible());
  EXPECT_EQ(w.wb1.text(), "");
}

TEST_F(WindowKitTest, ABoxRefusesANumberOutOfItsFieldsRangeAndKeepsTheFocus) {
  StatusLine status{w.status, "   "};
  int clicks = 0;
  w.an1.Click = [&] { ++clicks; };
  double stored = 7;
  auto take = [&](TextBox& box, common::NumberRange range) {
    // The range is copied into the handler because take's parameter is gone once take returns; a
    // refusal returns early and leaves stored as it was.
    box.LostFocus = [&, range] {
      if (RefuseOutOfRange(box, status, QStringLiteral("数量"), range)) return;
      stored = common::LeadingNumber(box.text());
    };
  };
  take(w.wb2, {});
  take(w.wb3, common::kInteger16Range);
  struct Case {
    TextBox* box;
    const char* text;
    bool refused;
  };
  // The default range refuses infinities, NaN, 1e15 and twenty-digit values but takes 1e13, &H10,
  // "12元" (read as 12) and an empty box; wb3's 16-bit range takes 32767 and refuses 32768.
  const Case cases[] = {
      {&w.wb2, "1e400", true},   {&w.wb2, "nan", true},       {&w.wb2, "-INF", true},
      {&w.wb2, "1e15", true},    {&w.wb2, "-99999999999999999999", true},
      {&w.wb2, "99999999999999999999", true},                 {&w.wb2, "1e13", false},
      {&w.wb2, "&H10", false},   {&w.wb2, "12元", false},     {&w.wb2, "", false},
      {&w.wb3, "32768", true},   {&w.wb3, "-32769", true},    {&w.wb3, "32767", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    status.clear();
    stored = 7;
    clicks = 0;
    user::clear(*c.box);
    user::type(*c.box, QString::fromUtf8(c.text));
    // The click takes the focus off the box, which runs its LostFocus first; a refusal keeps the
    // focus there, so the button's Click never runs and clicks stays 0.
    user::click(w.an1);
    if (c.refused) {
      EXPECT_EQ(w.status.caption(), "   数量超出允许范围");
      EXPECT_TRUE(c.box->hasFocus());
      EXPECT_EQ(c.box->selText(), QString::fromUtf8(c.text));  // ready to be typed over
      EXPECT_EQ(stored, 7);
      EXPECT_EQ(clicks, 0);
      c.box->setText(QString());  // taken as nothing, so that the next case starts afresh
      user::click(w.an1);
    } else {
      EXPECT_EQ(w.status.caption(), "");
      EXPECT_TRUE(w.an1.hasFocus());
      EXPECT_EQ(stored, common::LeadingNumber(QString::fromUtf8(c.text)));
      EXPECT_EQ(clicks, 1);
    }
  }
  // A refused box that is hidden lets the focus go on.
  user::type(w.wb2, QStringLiteral("1e400"));
  // The frame is hidden while wb2 still holds refused text.
  w.fm1.setVisible(false);
  EXPECT_FALSE(w.wb2.hasFocus());
}

// at throws std::out_of_range for a code not in the table, while find answers nullptr and serves
// answers false.
TEST(ModeTable, FindsTheRowOfAMenuCode) {
  struct Mode {
    int code;
    const char* caption;
  };
  const ModeTable<Mode> modes{{11, "科目"}, {13, "余额"}};
  EXPECT_STREQ(modes.at(13).caption, "余额");
  EXPECT_TRUE(modes.serves(11));
  EXPECT_EQ(modes.find(99), nullptr);
  EXPECT_THROW(modes.at(99), std::out_of_range);
}

TEST_F(WindowKitTest, PasswordStepKeepsNothingTyped) {
  SetUpPasswordBox(w.wb2);
  EXPECT_EQ(w.wb2.maxLength(), 6);
  EXPECT_EQ(w.wb2.passwordChar(), QChar('*'));
  // The focus starts on wb1 so that wb2 holding the focus afterwards shows the refusal moved it
  // there.
  w.wb1.SetFocus();
  w.wb2.setText("abc");
  // The stored password is padded to six characters with blanks; the typed "abc" matches it and
  // the box is emptied.
  EXPECT_TRUE(TakePasswordEntry(w.wb2, "abc   "));
  EXPECT_EQ(w.wb2.text(), "");
  w.wb2.setText("abd");
  EXPECT_FALSE(TakePasswordEntry(w.wb2, "abc   "));
  EXPECT_TRUE(w.wb2.hasFocus());  // refused: the focus stays in the box
  EXPECT_TRUE(TakePasswordEntry(w.wb2, ""));  // no password: an empty entry passes

  w.wb2.setText("中文密");
  EXPECT_EQ(TakeNewPassword(w.wb2), std::optional<QString>("中文密"));
  w.wb2.setText("");
  // An empty new password comes back as six blanks.
  EXPECT_EQ(TakeNewPassword(w.wb2), std::optional<QString>("      "));
  w.wb1.SetFocus();
  w.wb2.setText(QStringLiteral("a\U0001F600"));  // no GBK code: it would be stored as '?'
  EXPECT_EQ(TakeNewPassword(w.wb2), std::nullopt);
  EXPECT_EQ(w.wb2.text(), "");
  EXPECT_TRUE(w.wb2.hasFocus());
}

}  // namespace
}  // namespace vz::ui
