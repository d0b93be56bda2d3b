// The event semantics that the windows rely on, each checked once, on a probe
// window that logs every event procedure it receives.

#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/UserInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vz::ui {
namespace {

using Log = std::vector<std::string>;

class Probe : public Form {
 public:
  explicit Probe(const QString& name = "probe") : Form(name) {
    for (Control* c : controls()) watch(*c);
    watchArray(arr);
    // Properties set before the form loads (as a designer stores them) raise
    // no event procedure.
    t2.setMaxLength(4);
    li.move(0, 0, 100, 80);
    fr.move(0, 100, 200, 60);  // a place of its own: over none of the form's controls
    for (auto s : {"甲", "乙", "丙", "丁"}) li.addItem(s);
    sb.setMin(1);
    sb.setMax(10);
    sb.setLargeChange(5);
    setTabOrder({&t1, &t2, &b1, &li, &c1, &o1, &o2, &sb, &t3});
  }

  TextBox t1{this, "t1"};
  TextBox t2{this, "t2"};
  CommandButton b1{this, "b1"};
  Label l1{this, "l1"};
  ListBox li{this, "li"};
  CheckBox c1{this, "c1"};
  OptionButton o1{this, "o1"};
  OptionButton o2{this, "o2"};
  VScrollBar sb{this, "sb"};
  Frame fr{this, "fr"};
  TextBox t3{&fr, "t3"};
  Shape sh{&fr, "sh"};
  ControlArray<TextBox> arr{&fr, "arr", 1, 2};
  MenuItem m1{this, "m1", "文件(&F)"};
  MenuItem m11{&m1, "m11", "打开"};

  Log log;
  void clearLog() { log.clear(); }

  void Form_Load() override { log.push_back("Form_Load"); }
  void Form_Activate() override { log.push_back("Form_Activate"); }
  void Form_MouseDown(int, int, int, int) override { log.push_back("Form_MouseDown"); }
  void Form_Click() override { log.push_back("Form_Click"); }

 private:
  void add(const QString& s) { log.push_back(s.toStdString()); }
  void watch(Control& c) {
    QString n = c.path();
    c.Click = [this, n] { add(n + ".Click"); };
    c.DblClick = [this, n] { add(n + ".DblClick"); };
    c.GotFocus = [this, n] { add(n + ".GotFocus"); };
    c.LostFocus = [this, n] { add(n + ".LostFocus"); };
    c.Change = [this, n] { add(n + ".Change"); };
    c.KeyDown = [this, n](int& k, int s) { add(QStringLiteral("%1.KeyDown(%2,%3)").arg(n).arg(k).arg(s)); };
    c.KeyUp = [this, n](int& k, int s) { add(QStringLiteral("%1.KeyUp(%2,%3)").arg(n).arg(k).arg(s)); };
    c.KeyPress = [this, n](int& a) { add(QStringLiteral("%1.KeyPress(%2)").arg(n).arg(a)); };
    c.MouseDown = [this, n](int, int, int, int) { add(n + ".MouseDown"); };
    c.MouseUp = [this, n](int, int, int, int) { add(n + ".MouseUp"); };
    c.MouseMove = [this, n](int, int, int, int) { add(n + ".MouseMove"); };
  }
  void watchArray(ControlArrayBase& a) {
    QString n = a.name();
    a.Click = [this, n](int i) { add(QStringLiteral("%1.Click[%2]").arg(n).arg(i)); };
    a.GotFocus = [this, n](int i) { add(QStringLiteral("%1.GotFocus[%2]").arg(n).arg(i)); };
    a.LostFocus = [this, n](int i) { add(QStringLiteral("%1.LostFocus[%2]").arg(n).arg(i)); };
    a.Change = [this, n](int i) { add(QStringLiteral("%1.Change[%2]").arg(n).arg(i)); };
    a.KeyDown = [this, n](int i, int& k, int) { add(QStringLiteral("%1.KeyDown[%2](%3)").arg(n).arg(i).arg(k)); };
    a.KeyPress = [this, n](int i, int& k) { add(QStringLiteral("%1.KeyPress[%2](%3)").arg(n).arg(i).arg(k)); };
    a.KeyUp = [this, n](int i, int& k, int) { add(QStringLiteral("%1.KeyUp[%2](%3)").arg(n).arg(i).arg(k)); };
    a.MouseDown = [this, n](int i, int, int, int, int) { add(QStringLiteral("%1.MouseDown[%2]").arg(n).arg(i)); };
    a.MouseUp = [this, n](int i, int, int, int, int) { add(QStringLiteral("%1.MouseUp[%2]").arg(n).arg(i)); };
  }
};

struct WindowModel : ::testing::Test {
  FormRegistry forms;
  Probe& p = forms.make<Probe>();
  void SetUp() override {
    p.Show();
    p.clearLog();
  }
};

TEST_F(WindowModel, LoadOnceThenActivateOnEveryShowByCode) {
  FormRegistry r;
  Probe& a = r.make<Probe>("a");
  Probe& b = r.make<Probe>("b");
  a.Show();
  EXPECT_EQ(a.log, (Log{"Form_Load", "Form_Activate", "t1.GotFocus"}));
  a.clearLog();
  a.Show();  // already the active window: nothing
  b.Show();
  a.Show();  // shown again by another window
  EXPECT_EQ(a.log, (Log{"Form_Activate"}));
  a.Hide();
  a.clearLog();
  a.Show();  // the focus comes back to where it was, without a LostFocus
  EXPECT_EQ(a.log, (Log{"Form_Activate", "t1.GotFocus"}));
  EXPECT_EQ(r.activeForm(), &a);
}

TEST_F(WindowModel, DialogsRaiseNoFocusOrActivateEvents) {
  ScriptedDialogs d;
  p.b1.Click = [&] { d.messageBox("确实要删除吗？", "删除", MsgButtons::YesNo, 2); };
  user::click(p.b1);
  EXPECT_EQ(p.log, (Log{"t1.LostFocus", "b1.GotFocus", "b1.MouseDown", "b1.MouseUp"}));
  ASSERT_EQ(d.log().size(), 1u);
  EXPECT_EQ(d.log()[0].reply, MsgReply::No);  // the default button
}

TEST_F(WindowModel, ClickMovesTheFocusFirstSoLostFocusRunsBeforeTheButtonsClick) {
  user::click(p.b1);
  EXPECT_EQ(p.log, (Log{"t1.LostFocus", "b1.GotFocus", "b1.MouseDown", "b1.MouseUp", "b1.Click"}));
  p.clearLog();
  user::click(p.l1);  // a label takes no focus
  EXPECT_EQ(p.log, (Log{"l1.MouseDown", "l1.MouseUp", "l1.Click"}));
  EXPECT_EQ(p.activeControl(), &p.b1);
  p.clearLog();
  user::click(p.sh);  // a shape passes the click to its frame
  EXPECT_EQ(p.log, (Log{"fr.MouseDown", "fr.MouseUp", "fr.Click"}));
}

TEST_F(WindowModel, FocusMoveAskedInAFocusHandlerRunsAfterTheCurrentMoveAndTheClickFollows) {
  p.t1.LostFocus = [&] {
    p.log.push_back("t1.LostFocus");
    p.t2.SetFocus();  // the cell moves on to the next one, as Enter would
  };
  user::click(p.b1);
  // b1 got the focus first, then lost it to t2; the button still acts.
  EXPECT_EQ(p.log, (Log{"t1.LostFocus", "b1.GotFocus", "b1.LostFocus", "t2.GotFocus", "b1.MouseDown",
                        "b1.MouseUp", "b1.Click"}));
  EXPECT_EQ(p.activeControl(), &p.t2);
  // A key goes to its control only when it holds the focus: the box moved
  // away from in its own LostFocus takes no key.
  p.t2.LostFocus = [&] {
    p.log.push_back("t2.LostFocus");
    p.t1.SetFocus();
  };
  p.t3.setText("ab");
  p.clearLog();
  user::typeChar(p.t3, u'c');
  EXPECT_EQ(p.t3.text(), "ab");
  EXPECT_EQ(p.activeControl(), &p.t1);
  // A focus procedure that hides the clicked control stops the click.
  p.t1.LostFocus = [&] { p.b1.setVisible(false); };
  p.clearLog();
  user::click(p.b1);
  EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "b1.Click"), 0);
}

TEST_F(WindowModel, ABoxThatKeepsTheFocusInItsLostFocusStopsTheMoveAndTheClick) {
  bool refuse = true;
  p.t1.LostFocus = [&] {
    p.log.push_back("t1.LostFocus");
    if (refuse) p.keepFocus(p.t1);
  };
  user::click(p.b1);  // the click goes no further, b1 hears nothing
  EXPECT_EQ(p.log, (Log{"t1.LostFocus"}));
  EXPECT_EQ(p.activeControl(), &p.t1);
  p.clearLog();
  user::pressKey(p.t1, Key::Tab);  // nor does Tab move on
  EXPECT_EQ(p.activeControl(), &p.t1);
  p.clearLog();
  p.t2.SetFocus();  // a move by code is refused the same way
  EXPECT_EQ(p.log, (Log{"t1.LostFocus"}));
  EXPECT_EQ(p.activeControl(), &p.t1);
  p.clearLog();
  p.t1.setEnabled(false);  // a box that cannot keep the focus lets it go
  EXPECT_EQ(p.log, (Log{"t1.LostFocus", "t2.GotFocus"}));
  p.t1.setEnabled(true);
  p.keepFocus(p.t1);  // outside a move it does nothing
  refuse = false;
  p.clearLog();
  user::click(p.b1);
  EXPECT_EQ(p.log, (Log{"t2.LostFocus", "b1.GotFocus", "b1.MouseDown", "b1.MouseUp", "b1.Click"}));
}

TEST_F(WindowModel, PaintNowReachesTheObserversOfAWindowOnShow) {
  struct Painter : FormObserver {
    std::vector<QString> painted;
    void paintRequested(Form& f) override { painted.push_back(f.name()); }
  } painter;
  forms.addObserver(&painter);
  p.paintNow();
  p.Hide();
  p.paintNow();  // nothing to paint
  forms.removeObserver(&painter);
  EXPECT_EQ(painter.painted, (std::vector<QString>{"probe"}));
}

TEST_F(WindowModel, TextFromCodeRaisesChangeAndIsCutToMaxLength) {
  p.t2.setText("123456");
  EXPECT_EQ(p.t2.text(), "1234");
  p.t2.setText("1234");  // the same text: no Change
  EXPECT_EQ(p.log, (Log{"t2.Change"}));
}

TEST_F(WindowModel, KeyDownComesBeforeTheCharacterAndKeyPressCanDropIt) {
  p.t1.KeyDown = [&](int& k, int) { p.log.push_back("KeyDown text=" + p.t1.text().toStdString() + " k=" + std::to_string(k)); };
  p.t1.KeyPress = [&](int& a) {
    if (a == 'x') a = 0;
  };
  user::type(p.t1, "axb");
  EXPECT_EQ(p.t1.text(), "ab");
  EXPECT_EQ(p.log, (Log{"t1.MouseDown", "t1.MouseUp", "t1.Click",
                        "KeyDown text= k=65", "t1.Change", "t1.KeyUp(65,0)",
                        "KeyDown text=a k=88", "t1.KeyUp(88,0)",
                        "KeyDown text=a k=66", "t1.Change", "t1.KeyUp(66,0)"}));
}

TEST_F(WindowModel, ControlCharactersAreNoText) {
  for (char16_t ch : {u'\x01', u'\t', u'\x1b', u'\x7f', u'\x80', u'\x9f'}) {
    SCOPED_TRACE(int(ch));
    p.t3.setText("ab");
    user::typeChar(p.t3, QChar(ch));
    EXPECT_EQ(p.t3.text(), "ab");
  }
  user::typeChar(p.t3, QChar(u'\x20ac'));  // the next one is a character again
  EXPECT_EQ(p.t3.text().size(), 3);
}

TEST_F(WindowModel, KeyCodesOfTheSpecialKeys) {
  struct {
    int key;
    Log expected;
    QString text;  // from "ab" with the caret at 0
  } cases[] = {
      {Key::Return, {"t1.KeyDown(13,0)", "t1.KeyPress(13)", "t1.KeyUp(13,0)"}, "ab"},
      {Key::Escape, {"t1.KeyDown(27,0)", "t1.KeyPress(27)", "t1.KeyUp(27,0)"}, "ab"},
      {Key::Delete, {"t1.KeyDown(46,0)", "t1.Change", "t1.KeyUp(46,0)"}, "b"},
      {Key::Up, {"t1.KeyDown(38,0)", "t1.KeyUp(38,0)"}, "ab"},
      {Key::Shift, {"t1.KeyDown(16,1)", "t1.KeyUp(16,1)"}, "ab"},
  };
  for (auto& c : cases) {
    p.t1.setText("ab");
    p.clearLog();
    user::pressKey(p.t1, c.key, c.key == Key::Shift ? ShiftMask : 0);
    EXPECT_EQ(p.log, c.expected) << c.key;
    EXPECT_EQ(p.t1.text(), c.text) << c.key;
  }
  p.clearLog();
  user::pressKey(p.t1, Key::Tab);  // Tab moves the focus, no key procedure
  EXPECT_EQ(p.log, (Log{"t1.LostFocus", "t2.GotFocus"}));
}

TEST_F(WindowModel, AKeyStaysWithItsBoxWhenKeyDownMovesTheFocusButNotWhenItHidesIt) {
  // EnterAdvance in KeyDown: KeyPress and the character still go to t1 (as a
  // key message stays with its window), KeyUp to the box that has the focus.
  p.t1.KeyDown = [&](int& k, int) {
    p.log.push_back("t1.KeyDown(" + std::to_string(k) + ")");
    p.t2.SetFocus();
  };
  user::typeChar(p.t1, u'7');
  EXPECT_EQ(p.log, (Log{"t1.KeyDown(55)", "t1.LostFocus", "t2.GotFocus", "t1.KeyPress(55)", "t1.Change",
                        "t2.KeyUp(55,0)"}));
  EXPECT_EQ(p.t1.text(), "7");
  // A KeyDown that hides the box ends the key there, but for KeyUp.
  p.t2.KeyDown = [&](int& k, int) {
    p.log.push_back("t2.KeyDown(" + std::to_string(k) + ")");
    p.t2.setVisible(false);
  };
  p.clearLog();
  user::typeChar(p.t2, u'8');
  EXPECT_EQ(p.log, (Log{"t2.KeyDown(56)", "t2.LostFocus", "b1.GotFocus", "b1.KeyUp(56,0)"}));
  EXPECT_EQ(p.t2.text(), "");
  // A line break typed is the Enter key; keys never reach a label.
  p.t2.setVisible(true);
  p.t2.KeyDown = [&](int& k, int) { p.log.push_back("t2.KeyDown(" + std::to_string(k) + ")"); };
  p.clearLog();
  user::typeChar(p.t2, u'\n');
  user::pressKey(p.l1, Key::Return);
  EXPECT_EQ(p.log, (Log{"b1.LostFocus", "t2.GotFocus", "t2.KeyDown(13)", "t2.KeyPress(13)", "t2.KeyUp(13,0)"}));
}

TEST_F(WindowModel, ScrollBarChangeFromUserAndCodeAndReversedRange) {
  p.sb.setValue(4);
  user::scroll(p.sb, 8);  // a thumb drag: Change once, at its end
  user::scroll(p.sb, 8);  // no move, no Change
  EXPECT_EQ(p.log, (Log{"sb.Change", "t1.LostFocus", "sb.GotFocus", "sb.Change"}));
  p.clearLog();
  p.sb.setMax(6);  // the value 8 is moved to 6
  EXPECT_EQ(p.sb.value(), 6);
  p.sb.setMin(20);  // min above max: a reversed bar from 20 at the top to 6
  EXPECT_EQ(p.sb.value(), 6);
  p.sb.setValue(30);
  EXPECT_EQ(p.sb.value(), 20);
  user::pressKey(p.sb, Key::Down);  // toward the bottom end: the maximum
  EXPECT_EQ(p.sb.value(), 19);
  EXPECT_EQ(p.log, (Log{"sb.Change", "sb.Change", "sb.KeyDown(40,0)", "sb.Change", "sb.KeyUp(40,0)"}));
}

TEST_F(WindowModel, ListClickRules) {
  user::select(p.li, 1);
  user::select(p.li, 1);  // the selected item again: Click again
  p.li.setListIndex(2);   // code, a new value: Click
  p.li.setListIndex(2);   // the same value: nothing
  p.li.setListIndex(-1);  // never reaches the window
  p.li.addItem("戊", 0);
  p.li.removeItem(0);
  p.li.clear();
  EXPECT_EQ(p.log, (Log{"t1.LostFocus", "li.GotFocus", "li.MouseDown", "li.Click", "li.MouseUp",
                        "li.MouseDown", "li.Click", "li.MouseUp", "li.Click"}));
  for (auto s : {"甲", "乙", "丙"}) p.li.addItem(s);
  p.clearLog();
  user::pressKey(p.li, Key::Down);  // from no selection to the first item
  user::pressKey(p.li, Key::Down);
  EXPECT_EQ(p.log, (Log{"li.KeyDown(40,0)", "li.Click", "li.KeyUp(40,0)",
                        "li.KeyDown(40,0)", "li.Click", "li.KeyUp(40,0)"}));
  p.li.setClickOnArrowKeys(false);  // a list that picks on a click only
  p.clearLog();
  user::pressKey(p.li, Key::Up);
  EXPECT_EQ(p.log, (Log{"li.KeyDown(38,0)", "li.KeyUp(38,0)"}));
  EXPECT_EQ(p.li.listIndex(), 0);
}

TEST_F(WindowModel, SelectionKeepsToItsItemWhenItemsComeAndGo) {
  p.li.setListIndex(2);  // 丙
  p.li.addItem("戊", 0);
  EXPECT_EQ(p.li.listIndex(), 3);
  p.li.removeItem(1);
  EXPECT_EQ(p.li.listIndex(), 2);
  EXPECT_EQ(p.li.displayText(), "丙");
  p.li.removeItem(2);
  EXPECT_EQ(p.li.listIndex(), -1);
}

TEST_F(WindowModel, CheckAndOptionClickRunAlsoWhenCodeChangesTheValue) {
  p.c1.setValue(1);
  p.c1.setValue(1);
  user::check(p.c1);  // the user clears it
  EXPECT_EQ(p.c1.value(), 0);
  p.o2.setValue(true);  // code: o2 Click, o1 cleared without one
  EXPECT_FALSE(p.o1.value());
  user::check(p.o1);
  EXPECT_FALSE(p.o2.value());
  EXPECT_EQ(p.log, (Log{"c1.Click", "t1.LostFocus", "c1.GotFocus", "c1.MouseDown", "c1.MouseUp", "c1.Click",
                        "o2.Click", "c1.LostFocus", "o1.GotFocus", "o1.MouseDown", "o1.MouseUp", "o1.Click"}));
}

TEST_F(WindowModel, DisablingTheFocusedControlMovesTheFocusOnInTabOrder) {
  user::click(p.t2);
  p.clearLog();
  p.t2.setEnabled(false);
  p.t2.setEnabled(true);
  EXPECT_EQ(p.activeControl(), &p.b1);
  EXPECT_EQ(p.log, (Log{"t2.LostFocus", "b1.GotFocus"}));
  // Hiding the frame that holds the focused control does the same.
  user::click(p.t3);
  p.clearLog();
  p.fr.setVisible(false);
  EXPECT_EQ(p.activeControl(), &p.t1);  // t3 was last: round to the first
  EXPECT_EQ(p.log, (Log{"t3.LostFocus", "t1.GotFocus"}));
  p.clearLog();
  user::click(p.t3);  // unreachable while its frame is hidden
  EXPECT_TRUE(p.log.empty());
}

// A box wholly under a frame or an opaque shape that lies above it is no Tab
// stop, either way round; the controls in that frame are, and a transparent
// shape hides nothing.
TEST(FocusStops, ABoxUnderAFrameOrAnOpaqueShapeAboveItIsPassedOver) {
  struct Covered : Form {
    Covered() : Form("covered") {
      a.move(10, 10, 80, 20);
      under.move(10, 40, 80, 20);
      b.move(10, 70, 80, 20);
      glass.move(0, 65, 120, 30);
      panel.move(0, 30, 200, 35);
      inPanel.move(100, 5, 80, 20);
    }
    TextBox a{this, "a"};
    TextBox under{this, "under"};
    TextBox b{this, "b"};
    Shape glass{this, "glass"};
    Frame panel{this, "panel"};
    TextBox inPanel{&panel, "inPanel"};
  };
  FormRegistry forms;
  auto& f = forms.make<Covered>();
  f.Show();
  auto tab = [&](Control& from, bool back) { return f.nextInTabOrder(&from, back); };
  EXPECT_EQ(f.activeControl(), &f.a);
  EXPECT_EQ(tab(f.a, false), &f.b);  // b under the transparent shape is seen
  EXPECT_EQ(tab(f.b, true), &f.a);
  EXPECT_EQ(tab(f.b, false), &f.inPanel);
  user::pressKey(f.a, Key::Tab);
  EXPECT_EQ(f.activeControl(), &f.b);
  user::pressKey(f.b, Key::Tab, ShiftMask);
  EXPECT_EQ(f.activeControl(), &f.a);

  f.glass.setTransparent(false);
  EXPECT_EQ(tab(f.a, false), &f.inPanel);
  EXPECT_EQ(tab(f.a, true), &f.inPanel);
  f.glass.setTransparent(true);

  f.panel.setVisible(false);
  EXPECT_EQ(tab(f.a, false), &f.under);
  EXPECT_EQ(tab(f.b, true), &f.under);
  user::pressKey(f.a, Key::Tab);
  EXPECT_EQ(f.activeControl(), &f.under);
}

TEST_F(WindowModel, LabelButtonsGetMouseEventsAndFramesMouseMove) {
  user::mouseDown(p.l1);
  user::mouseUp(p.l1);
  user::mouseMove(p.fr);
  user::click(p);  // the form's own surface
  EXPECT_EQ(p.log, (Log{"l1.MouseDown", "l1.MouseUp", "fr.MouseMove", "Form_MouseDown", "Form_Click"}));
}

TEST_F(WindowModel, ControlArraysRaiseTheArraysEventsWithTheIndex) {
  EXPECT_EQ(p.controlAt("arr(2)"), &p.arr(2));
  EXPECT_EQ(p.arr(2).path(), "arr(2)");
  user::type(p.arr(2), "7");
  user::pressKey(p.arr(2), Key::Tab);
  EXPECT_EQ(p.log, (Log{"t1.LostFocus", "arr.GotFocus[2]", "arr.MouseDown[2]", "arr.MouseUp[2]", "arr.Click[2]",
                        "arr.KeyDown[2](55)", "arr.KeyPress[2](55)", "arr.Change[2]", "arr.KeyUp[2](55)",
                        "arr.LostFocus[2]", "t1.GotFocus"}));
  TextBox& third = p.arr.load(3);  // like the original's Load: hidden, looks like element 1
  EXPECT_FALSE(third.visible());
  EXPECT_EQ(&third.form(), &p);
  EXPECT_EQ(third.container(), &p.fr);
  EXPECT_EQ(p.arr.ubound(), 3);
  p.arr.unload(3);
  EXPECT_EQ(p.controlAt("arr(3)"), nullptr);
  EXPECT_THROW(p.arr(3), std::out_of_range);
}

TEST_F(WindowModel, MenuPickRaisesClickDownThePath) {
  user::pickMenu(p.m11);
  EXPECT_EQ(p.log, (Log{"m1.Click", "m11.Click"}));
  EXPECT_EQ(p.m1.plainCaption(), "文件(F)");
  p.m1.setEnabled(false);
  p.clearLog();
  user::pickMenu(p.m11);
  EXPECT_TRUE(p.log.empty());
}

TEST_F(WindowModel, ClosingTheLastWindowEndsTheProgramUnlessCancelled) {
  struct Keeper : Probe {
    Keeper() : Probe("keeper") {}
    int closes = 0;
    void Form_QueryUnload(int& cancel, int) override { cancel = ++closes == 1; }
  };
  FormRegistry r;
  Keeper& k = r.make<Keeper>();
  k.Show();
  user::closeWindow(k);
  EXPECT_TRUE(k.visible());
  user::closeWindow(k);
  EXPECT_FALSE(k.visible());
  EXPECT_TRUE(r.ended());
  k.clearLog();
  user::click(k.b1);
  k.b1.fireClick();
  EXPECT_TRUE(k.log.empty());  // no procedure runs after the end
}

TEST_F(WindowModel, ObserversHearEveryChangeOfModelState) {
  struct Spy : FormObserver {
    std::vector<std::pair<QString, Prop>> seen;
    void controlChanged(Control& c, Prop p) override { seen.push_back({c.path(), p}); }
    void formChanged(Form& f, Prop p) override { seen.push_back({f.name(), p}); }
  } spy;
  forms.addObserver(&spy);
  quint64 before = p.revision();
  p.t1.setText("x");
  p.l1.setCaption("y");
  p.sb.setMin(3);  // range and the value it moved
  user::click(p.b1);
  p.Hide();
  forms.removeObserver(&spy);
  EXPECT_GT(p.revision(), before);
  using V = std::vector<std::pair<QString, Prop>>;
  EXPECT_EQ(spy.seen, (V{{"t1", Prop::Text}, {"l1", Prop::Caption}, {"sb", Prop::Range}, {"sb", Prop::Value},
                         {"probe", Prop::Focus}, {"probe", Prop::Visible}}));
}

TEST(ScriptedDialogs, AnswersFromTheQueueOrTheDefaultButton) {
  ScriptedDialogs d;
  d.no();
  d.input("2010.3");
  d.inputCancel();
  d.input("x");  // does not fit a message box
  EXPECT_EQ(d.messageBox("确实要退出吗？", "退出", MsgButtons::YesNo, 1, MsgIcon::Question), MsgReply::No);
  EXPECT_EQ(d.inputBox("请输入起始年月", "起用", "2010.1"), "2010.3");
  EXPECT_EQ(d.inputBox("请输入起始年月", "起用", "2010.1"), "");
  EXPECT_EQ(d.messageBox("确实要打印吗？", "打印", MsgButtons::OkCancel, 2, MsgIcon::None), MsgReply::Cancel);
  EXPECT_EQ(d.inputBox("年数", "历史", "5"), "5");  // nothing queued: OK with the default text
  EXPECT_FALSE(d.confirm("确实要删除吗？", "删除", MsgButtons::YesNo, 2));
  ASSERT_EQ(d.log().size(), 6u);
  EXPECT_EQ(d.log()[3].mismatch, "input \"x\"");
  EXPECT_TRUE(d.log()[4].byDefault);
  EXPECT_EQ(d.log()[1].transcriptLine(), "box: 起用 | 请输入起始年月 -> \"2010.3\"");
  EXPECT_EQ(d.log()[2].transcriptLine(), "box: 起用 | 请输入起始年月 -> cancel");
}

}  // namespace
}  // namespace vz::ui
