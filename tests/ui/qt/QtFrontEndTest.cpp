// The Qt front end on a window with every kind of control: what it draws from
// the model, and real Qt key and mouse events reaching the window's
// procedures in the model's order.

#include "QtTestForm.h"
#include "QtTestSupport.h"

#include "ui/qt/BusyCursor.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtWidgets.h"
#include "ui/Style.h"
#include "ui/UserInput.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QThread>
#include <QTimer>

using namespace vz;
using namespace vz::test;
using vz::ui::qt::QtFrontEnd;
namespace gui = vz::test::gui;

// Readable failures for QString values.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

class QtFrontEndTest : public ::testing::Test {
 protected:
  QtFrontEndTest() { gui::EnsureApp(); }

  void SetUp() override {
    front = std::make_unique<QtFrontEnd>(forms);
    front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
    front->setStop([this] {
      stopped = true;
      forms.endProgram();
    });
    front->run([this] { f.Show(); });
    gui::Settle();
    f.log.clear();
  }
  void TearDown() override { front.reset(); }

  template <class W>
  W* w(const ui::Control& c) {
    return dynamic_cast<W*>(front->widget(c));
  }
  QListWidget* list() { return w<QListWidget>(f.Li1); }

  ui::FormRegistry forms;
  tst1& f = forms.make<tst1>();
  tst2& g = forms.make<tst2>();
  std::unique_ptr<QtFrontEnd> front;
  QStringList errors;
  bool stopped = false;
};

TEST_F(QtFrontEndTest, DrawsEveryControlAsTheModelHoldsIt) {
  ASSERT_TRUE(front->window(f)->isVisible());
  EXPECT_FALSE(front->window(g)->isVisible());
  EXPECT_EQ(front->window(f)->windowTitle(), "前端测试窗口");
  EXPECT_EQ(front->window(f)->surface()->size(), QSize(560, 400));

  ASSERT_NE(w<QLabel>(f.bq1), nullptr);
  EXPECT_EQ(w<QLabel>(f.bq1)->text(), "建筑施工企业　前端测试");
  EXPECT_EQ(w<QLineEdit>(f.wb1)->geometry(), QRect(90, 42, 120, 22));
  EXPECT_EQ(w<QLineEdit>(f.wb1)->maxLength(), 32767);  // the model keeps the limit
  EXPECT_EQ(w<QLineEdit>(f.wb2)->echoMode(), QLineEdit::Password);
  EXPECT_EQ(list()->count(), 9);
  // Lists, and labels that ask for the fixed font, line up by blanks.
  EXPECT_EQ(QFontInfo(list()->font()).family(), "Noto Sans Mono CJK SC");
  EXPECT_EQ(QFontInfo(w<QLabel>(f.bq4)->font()).family(), "Noto Sans Mono CJK SC");
  EXPECT_EQ(QFontInfo(w<QLabel>(f.bq1)->font()).family(), "Noto Serif CJK SC");  // 宋体
  EXPECT_EQ(QFontInfo(w<QLabel>(f.bq1)->font()).pixelSize(), 16);                // 12 points
  EXPECT_EQ(w<QGroupBox>(f.fm1)->title(), "余额方向");
  // Controls in a frame lie in the frame's widget, at the frame's coordinates.
  EXPECT_EQ(w<QRadioButton>(f.op1)->parentWidget(), front->widget(f.fm1));
  EXPECT_EQ(w<QRadioButton>(f.op1)->pos(), QPoint(16, 28));
  EXPECT_TRUE(w<QRadioButton>(f.op1)->isChecked());
  EXPECT_EQ(w<QScrollBar>(f.gd)->minimum(), 1);
  EXPECT_EQ(w<QScrollBar>(f.gd)->maximum(), 9);
  EXPECT_EQ(w<QPushButton>(f.an2)->text(), "退 出");
  // A backing shape lies under the label drawn on it.
  QWidget* surface = front->window(f)->surface();
  EXPECT_LT(surface->children().indexOf(front->widget(f.sh1)), surface->children().indexOf(front->widget(f.an1)));
  // The menu bar.
  QMenuBar* bar = front->window(f)->menuBar();
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "文件(&F)");
  ASSERT_NE(front->action(f.cd12), nullptr);
  EXPECT_TRUE(front->action(f.cd12)->isSeparator());

  // Changes made by code show at once.
  f.bq1.setCaption("新标题");
  f.wb1.setText("1002");
  f.Li1.setListIndex(3);
  f.dx1.setValue(1);
  f.gd.setValue(5);
  f.an2.setEnabled(false);
  f.bq5.setVisible(false);
  f.op2.setValue(true);
  f.wb1.setBackColor(ui::Rgb(255, 255, 192));
  f.cd11.setEnabled(false);
  f.Li1.addItem("5401  主营业务成本");
  EXPECT_EQ(w<QLabel>(f.bq1)->text(), "新标题");
  EXPECT_EQ(w<QLineEdit>(f.wb1)->text(), "1002");
  EXPECT_EQ(list()->currentRow(), 3);
  EXPECT_EQ(list()->count(), 10);
  EXPECT_EQ(list()->item(9)->text(), "5401  主营业务成本");
  EXPECT_EQ(w<QCheckBox>(f.dx1)->checkState(), Qt::Checked);
  EXPECT_EQ(w<QScrollBar>(f.gd)->value(), 5);
  EXPECT_FALSE(w<QPushButton>(f.an2)->isEnabled());
  EXPECT_FALSE(w<QLabel>(f.bq5)->isVisible());
  EXPECT_TRUE(w<QRadioButton>(f.op2)->isChecked());
  EXPECT_FALSE(w<QRadioButton>(f.op1)->isChecked());
  EXPECT_EQ(w<QLineEdit>(f.wb1)->palette().color(QPalette::Base), QColor(255, 255, 192));
  EXPECT_FALSE(front->action(f.cd11)->isEnabled());

  f.Hide();
  EXPECT_FALSE(front->window(f)->isVisible());
}

TEST_F(QtFrontEndTest, TypedKeysRunKeyDownKeyPressChangeKeyUpInOrder) {
  gui::Click(front->widget(f.wb1));
  EXPECT_EQ(f.activeControl(), &f.wb1);
  EXPECT_EQ(gui::FocusTarget(), front->widget(f.wb1));
  f.log.clear();

  gui::Type("a1");
  EXPECT_EQ(f.log, QStringList({"wb1.KeyDown 65 0", "wb1.KeyPress 97", "wb1.Change A", "wb1.KeyUp 65 0",
                                "wb1.KeyDown 49 0", "wb1.KeyPress 49", "wb1.Change A1", "wb1.KeyUp 49 0"}));
  EXPECT_EQ(f.wb1.text(), "A1");  // KeyPress turned the letter into a capital
  EXPECT_EQ(w<QLineEdit>(f.wb1)->text(), "A1");

  // The box's own editing: Backspace, and the maximum length.
  f.log.clear();
  gui::Key(nullptr, Qt::Key_Backspace, "\b");
  EXPECT_EQ(f.wb1.text(), "A");
  EXPECT_EQ(f.log.first(), "wb1.KeyDown 8 0");
  EXPECT_TRUE(f.log.contains("wb1.KeyPress 8"));
  gui::Type("bcdefghijk");
  EXPECT_EQ(f.wb1.text(), "ABCDEFGH");
  EXPECT_EQ(f.wb1.selStart(), 8);

  // Text set by code while the user types: the caret goes to the start.
  f.wb1.setText("XY");
  gui::Type("z");
  EXPECT_EQ(f.wb1.text(), "ZXY");
}

TEST_F(QtFrontEndTest, AnInputMethodsTextGoesThroughKeyPressIntoTheBox) {
  gui::Click(front->widget(f.wb1));
  gui::Type("a");
  f.log.clear();
  // What a Chinese input method sends when the user picks 现金.
  QInputMethodEvent preedit(QStringLiteral("xianjin"), {});
  QCoreApplication::sendEvent(front->widget(f.wb1), &preedit);
  EXPECT_EQ(f.wb1.text(), "A");  // composing is not typing yet
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("现金"));
  QCoreApplication::sendEvent(front->widget(f.wb1), &commit);
  gui::Settle();
  EXPECT_EQ(f.wb1.text(), "A现金");
  EXPECT_EQ(w<QLineEdit>(f.wb1)->text(), "A现金");
  EXPECT_EQ(f.log, QStringList({"wb1.KeyDown 229 0", "wb1.KeyPress 29616", "wb1.KeyPress 37329", "wb1.Change A现金",
                                "wb1.KeyUp 229 0"}));
}

// A key that types a character outside the basic plane (an X key for an emoji
// or a rare Han character: its text is two UTF-16 units) gives KeyPress the
// whole character and runs what the model's own typing of it runs; the box
// does not take a character with no GBK code, and the line edit shows so.
TEST_F(QtFrontEndTest, AKeyForACharacterOutsideTheBasicPlaneGivesKeyPressTheWholeCharacter) {
  gui::Click(front->widget(f.wb1));
  gui::Type("a");
  for (const char32_t ch : {U'\U0001F600', U'\U00020000'}) {
    SCOPED_TRACE(int(ch));
    f.log.clear();
    gui::Key(nullptr, int(ch), QString::fromUcs4(&ch, 1));  // Qt's key code of such a key is the character
    gui::Settle();
    EXPECT_EQ(f.log, QStringList({"wb1.KeyDown 229 0", QStringLiteral("wb1.KeyPress %1").arg(int(ch)), "wb1.KeyUp 229 0"}));
    EXPECT_EQ(f.wb1.text(), "A");
    EXPECT_EQ(w<QLineEdit>(f.wb1)->text(), "A");
    const QStringList byQt = f.log;
    f.log.clear();
    front->run([&] { ui::user::typeChar(f.wb1, ch); });
    EXPECT_EQ(f.log, byQt);
  }
}

// Ctrl+V from the clipboard and an input method's text reach the box's input
// rule, and the line edit then shows what the box took.
TEST_F(QtFrontEndTest, APasteOrAnInputMethodsTextTakesOnlyWhatTheBoxCanStore) {
  gui::Click(front->widget(f.wb1));
  QGuiApplication::clipboard()->setText(QStringLiteral("价\t€😀格1234567"));
  gui::Key(nullptr, Qt::Key_V, {}, Qt::ControlModifier);
  gui::Settle();
  EXPECT_EQ(f.wb1.text(), QStringLiteral("价€格12345"));  // at most 8 characters
  EXPECT_EQ(w<QLineEdit>(f.wb1)->text(), f.wb1.text());
  f.wb1.setText(QString());
  gui::Settle();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("现😀金"));
  QCoreApplication::sendEvent(front->widget(f.wb1), &commit);
  gui::Settle();
  EXPECT_EQ(f.wb1.text(), QStringLiteral("现金"));
  EXPECT_EQ(w<QLineEdit>(f.wb1)->text(), QStringLiteral("现金"));
}

// A box that narrows to fit shows a text wider than itself in a narrowed
// font, whole inside its frame, but never narrower than half; a text that
// fits, or a box that does not narrow, keeps the model's font.
TEST_F(QtFrontEndTest, ABoxThatNarrowsToFitShowsALongTextWhole) {
  auto* edit = w<QLineEdit>(f.wb1);
  const QString formula = QStringLiteral("#1402#1403#1406#1411#1431#1461");
  const struct {
    bool narrow;
    QString text;
    int stretch;  // 0: the model's font; -1: narrowed to fit
  } cases[] = {{true, formula, -1},
               {true, QStringLiteral("#1001"), 0},
               {true, formula.repeated(4), 50},
               {false, formula, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    front->run([&] {
      f.wb1.setMaxLength(0);
      f.wb1.setNarrowToFit(c.narrow);
      f.wb1.setText(c.text);
    });
    gui::Settle();
    ASSERT_EQ(edit->text(), c.text);
    const int stretch = edit->font().stretch() == 100 ? 0 : edit->font().stretch();
    const int advance = edit->fontMetrics().horizontalAdvance(c.text);
    if (c.stretch < 0) {
      EXPECT_GE(stretch, 50);
      EXPECT_LT(stretch, 100);
      const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
      EXPECT_LE(advance, edit->width() - 2 * frame - 4) << "inside the frame and Qt's margin";
    } else {
      EXPECT_EQ(stretch, c.stretch);
    }
  }
}

TEST_F(QtFrontEndTest, KeyPressCanDropCharactersAndPasswordsShowStars) {
  gui::Click(front->widget(f.wb2));
  gui::Type("12a3b4567");
  EXPECT_EQ(f.wb2.text(), "123456");  // letters dropped, at most 6
  auto* edit = w<QLineEdit>(f.wb2);
  EXPECT_EQ(edit->displayText(), "******");
}

TEST_F(QtFrontEndTest, ReturnAndKeypadEnterAreBothKeyCode13) {
  for (auto [key, mods] : {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
    gui::Click(front->widget(f.wb1));
    f.log.clear();
    gui::Key(nullptr, key, "\r", mods);
    ASSERT_FALSE(f.log.isEmpty());
    EXPECT_EQ(f.log.first(), "wb1.KeyDown 13 0");
    // The procedure moved the focus on; Qt's focus followed.
    EXPECT_EQ(f.activeControl(), &f.wb2);
    EXPECT_EQ(gui::FocusTarget(), front->widget(f.wb2));
    // Enter in the next box reaches its KeyPress as 13.
    f.log.clear();
    gui::Key(nullptr, key, "\r", mods);
    EXPECT_TRUE(f.log.contains("wb2.Enter ")) << f.log.join(" | ").toStdString();
  }
}

TEST_F(QtFrontEndTest, AKeyWhoseKeyDownMovesTheFocusEndsAsInTheModel) {
  // KeyDown of "a" moves the focus on: KeyPress and the character still go
  // to the box the key was pressed in, through Qt as in the model.
  auto moveOnA = [](tst1& t) {
    t.wb1.KeyDown = [&t](int& k, int sh) {
      t.log << QStringLiteral("wb1.KeyDown %1 %2").arg(k).arg(sh);
      if (k == 'A') t.wb2.SetFocus();
    };
  };
  ui::FormRegistry headless;
  tst1& m = headless.make<tst1>();
  moveOnA(m);
  m.Show();
  ui::user::click(m.wb1);
  m.log.clear();
  ui::user::typeChar(m.wb1, u'a');

  moveOnA(f);
  gui::Click(front->widget(f.wb1));
  f.log.clear();
  gui::Type("a");
  EXPECT_EQ(f.log, QStringList({"wb1.KeyDown 65 0", "wb1.LostFocus", "wb2.GotFocus", "wb1.KeyPress 97", "wb1.Change A"}));
  EXPECT_EQ(f.log, m.log);
  EXPECT_EQ(w<QLineEdit>(f.wb1)->text(), "A");
  EXPECT_EQ(gui::FocusTarget(), front->widget(f.wb2));
}

TEST_F(QtFrontEndTest, FixedSizeWindowsListsOfWholeRowsAndAFocusThatShows) {
  const Qt::WindowFlags flags = front->window(f)->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

  // Li1 is 124 pixels high in the model: the list shows its whole rows only,
  // the first a little room below the top border, the last as much above the
  // bottom border where the model's height leaves it the pixels.
  QListWidget* l = list();
  const int row = l->visualItemRect(l->item(0)).height();
  EXPECT_EQ(l->height(), std::min(f.Li1.height(), f.Li1.visibleRows() * row + 2 * l->frameWidth() +
                                                      2 * ui::qt::ListWidget::kLeading));
  EXPECT_EQ(l->viewport()->y(), l->frameWidth() + ui::qt::ListWidget::kLeading);
  EXPECT_LE(l->height(), f.Li1.height());
  EXPECT_EQ(l->width(), f.Li1.width());

  // A button that the model gives the focus (a click, or Enter in a box
  // before it) draws its focus frame, as after a Tab.
  for (ui::Control* c : {static_cast<ui::Control*>(&f.an2), static_cast<ui::Control*>(&f.Li1)}) {
    front->run([c] { c->SetFocus(); });
    QStyleOption opt;
    opt.initFrom(front->widget(*c));
    EXPECT_TRUE(opt.state & QStyle::State_HasFocus) << c->name().toStdString();
    EXPECT_TRUE(opt.state & QStyle::State_KeyboardFocusChange) << c->name().toStdString();
  }
  gui::Click(front->widget(f.an2));
  QStyleOption opt;
  opt.initFrom(front->widget(f.an2));
  EXPECT_TRUE(opt.state & QStyle::State_KeyboardFocusChange);

  // The first row, made current by Qt when the list got the focus, shows
  // as selected once the user picks it.
  front->run([this] { f.Li1.SetFocus(); });
  ASSERT_EQ(l->currentRow(), 0);
  gui::Click(l->viewport(), l->visualItemRect(l->item(0)).center());
  EXPECT_EQ(f.Li1.listIndex(), 0);
  EXPECT_TRUE(l->item(0)->isSelected());
}

// A list's text inset moves its items' text right by that many pixels; a
// selected row stays tinted from the box's left edge.
TEST_F(QtFrontEndTest, AListsTextInsetMovesTheTextNotTheRowsTint) {
  QListWidget* l = list();
  const QRect first = l->visualItemRect(l->item(0));
  // The leftmost column of the first row where the text draws a dark pixel.
  auto textLeft = [&] {
    const QImage img = l->viewport()->grab().toImage();
    for (int x = 0; x < first.width(); ++x)
      for (int y = first.top(); y <= first.bottom(); ++y)
        if (qGray(img.pixel(x, y)) < 100) return x;
    return -1;
  };
  front->run([this] { f.Li1.setTextInset(0); });
  gui::Settle();
  const int plain = textLeft();
  ASSERT_GE(plain, 0);
  front->run([this] { f.Li1.setTextInset(6); });
  gui::Settle();
  EXPECT_EQ(textLeft(), plain + 6);

  front->run([this] { f.Li1.setListIndex(0); });
  gui::Settle();
  const QImage img = l->viewport()->grab().toImage();
  const QColor tint = l->palette().color(QPalette::Highlight);
  EXPECT_EQ(img.pixelColor(first.left() + 1, first.center().y()), tint);
}

TEST_F(QtFrontEndTest, ButtonClickRunsTheTextBoxLostFocusFirst) {
  gui::Click(front->widget(f.wb1));
  gui::Type("7");
  f.log.clear();
  gui::Click(front->widget(f.an2));
  EXPECT_EQ(f.log, QStringList({"wb1.LostFocus", "an2.Click 7"}));
  EXPECT_EQ(f.activeControl(), &f.an2);
}

TEST_F(QtFrontEndTest, TabFollowsTheWindowsTabOrder) {
  gui::Click(front->widget(f.wb1));
  gui::Key(nullptr, Qt::Key_Tab);
  EXPECT_EQ(f.activeControl(), &f.wb2);
  EXPECT_EQ(gui::FocusTarget(), front->widget(f.wb2));
  gui::Key(nullptr, Qt::Key_Backtab, {}, Qt::ShiftModifier);
  EXPECT_EQ(f.activeControl(), &f.wb1);
  EXPECT_EQ(gui::FocusTarget(), front->widget(f.wb1));
  // Tab reaches no procedure.
  EXPECT_FALSE(f.log.join(" ").contains("KeyDown 9"));
}

TEST_F(QtFrontEndTest, FocusTakenByADialogOrAnotherWindowIsNoLostFocus) {
  ui::qt::QtDialogs dialogs;
  dialogs.beforeShow = [this] { front->flush(); };
  gui::Click(front->widget(f.wb1));
  f.log.clear();

  // A message box: Enter takes its default button (here the second, 否).
  gui::WhenOpen([](QWidget*) { gui::Key(nullptr, Qt::Key_Return, "\r"); });
  ui::MsgReply reply = dialogs.messageBox("确实要退出吗？", "退出", ui::MsgButtons::YesNo, 2, ui::MsgIcon::Question);
  EXPECT_EQ(reply, ui::MsgReply::No);
  gui::Settle();

  // An input box; Escape cancels it and gives "".
  gui::WhenOpen([](QWidget*) { gui::Key(nullptr, Qt::Key_Escape); });
  EXPECT_EQ(dialogs.inputBox("输入开始年月：", "建立", "2010.01"), "");
  gui::Settle();

  // Another window of the desktop takes the focus, then gives it back.
  front->window(g)->show();
  front->window(g)->activateWindow();
  gui::Settle();
  front->window(f)->activateWindow();
  gui::Settle();

  EXPECT_FALSE(f.log.join(" ").contains("LostFocus")) << f.log.join(" | ").toStdString();
  EXPECT_FALSE(f.log.join(" ").contains("GotFocus")) << f.log.join(" | ").toStdString();
  EXPECT_EQ(f.activeControl(), &f.wb1);
  front->window(g)->hide();
}

TEST_F(QtFrontEndTest, ListClicksDoubleClicksAndArrowKeys) {
  QWidget* vp = list()->viewport();
  const QPoint item2 = list()->visualItemRect(list()->item(2)).center();
  gui::Click(vp, item2);
  EXPECT_EQ(f.log, QStringList({"wb1.LostFocus", "Li1.Click 2"}));
  EXPECT_EQ(f.activeControl(), &f.Li1);
  EXPECT_EQ(list()->currentRow(), 2);

  f.log.clear();
  gui::Key(nullptr, Qt::Key_Down);
  EXPECT_EQ(f.log, QStringList({"Li1.Click 3"}));
  EXPECT_EQ(list()->currentRow(), 3);

  f.log.clear();
  const QPoint item1 = list()->visualItemRect(list()->item(1)).center();
  gui::DoubleClick(vp, item1);
  EXPECT_EQ(f.log, QStringList({"Li1.Click 1", "Li1.DblClick 1"}));

  // The menu's item empties the list.
  f.log.clear();
  front->action(f.cd11)->trigger();
  EXPECT_EQ(f.log, QStringList({"cd11.Click"}));
  EXPECT_EQ(list()->count(), 0);
}

TEST_F(QtFrontEndTest, BoxesButtonsAndScrollBarsReachTheirProcedures) {
  gui::Click(front->widget(f.dx1));
  EXPECT_EQ(f.log, QStringList({"wb1.LostFocus", "dx1.Click 1"}));
  EXPECT_EQ(w<QCheckBox>(f.dx1)->checkState(), Qt::Checked);

  f.log.clear();
  gui::Click(front->widget(f.op2));
  EXPECT_EQ(f.log, QStringList({"op2.Click"}));
  EXPECT_TRUE(f.op2.value());
  EXPECT_FALSE(f.op1.value());
  EXPECT_FALSE(w<QRadioButton>(f.op1)->isChecked());

  // The user steps the bar down: Change with the new value, the bar focused.
  f.log.clear();
  w<QScrollBar>(f.gd)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(f.log, QStringList({"gd.Change 2"}));
  EXPECT_EQ(f.activeControl(), &f.gd);
  f.log.clear();
  gui::Key(nullptr, Qt::Key_PageDown);
  EXPECT_EQ(f.log, QStringList({"gd.Change 5"}));
  EXPECT_EQ(w<QScrollBar>(f.gd)->value(), 5);
  // A thumb drag: one Change, when it ends.
  f.log.clear();
  auto* bar = w<QScrollBar>(f.gd);
  bar->setSliderDown(true);
  for (int v : {6, 7, 8}) bar->setSliderPosition(v);
  EXPECT_TRUE(f.log.isEmpty());
  bar->setSliderDown(false);
  EXPECT_EQ(f.log, QStringList({"gd.Change 8"}));
  // A click in the track above the thumb moves the bar a page: its large
  // change.
  f.log.clear();
  const QPoint inTrack(bar->width() / 2, bar->width() + 3);
  gui::Mouse(bar, QEvent::MouseButtonPress, inTrack);
  gui::Mouse(bar, QEvent::MouseButtonRelease, inTrack);
  EXPECT_EQ(f.log, QStringList({"gd.Change 5"}));

  // A label used as a button: its backing turns white while pressed.
  f.log.clear();
  QWidget* an1 = front->widget(f.an1);
  gui::Mouse(an1, QEvent::MouseButtonPress, QPoint(5, 5));
  EXPECT_EQ(f.sh1.backColor(), ui::QBColor(15));
  gui::Mouse(an1, QEvent::MouseButtonRelease, QPoint(5, 5));
  EXPECT_EQ(f.sh1.backColor(), ui::QBColor(7));
  EXPECT_EQ(f.log, QStringList({"an1.MouseDown", "an1.MouseUp", "an1.Click"}));

  // A press that is released outside the button is no click.
  f.log.clear();
  QWidget* an2 = front->widget(f.an2);
  gui::Mouse(an2, QEvent::MouseButtonPress, QPoint(5, 5));
  gui::Mouse(an2, QEvent::MouseButtonRelease, QPoint(-20, -20));
  EXPECT_TRUE(f.log.isEmpty()) << f.log.join(" | ").toStdString();
}

TEST_F(QtFrontEndTest, TitleBarCloseAsksTheWindowAndTheLastOneEndsTheProgram) {
  f.keepOpen = true;
  front->window(f)->close();
  EXPECT_EQ(f.log, QStringList({"QueryUnload 0"}));
  EXPECT_TRUE(f.visible());
  EXPECT_TRUE(front->window(f)->isVisible());

  f.keepOpen = false;
  front->window(f)->close();
  EXPECT_FALSE(f.visible());
  EXPECT_FALSE(front->window(f)->isVisible());
  EXPECT_TRUE(front->ended());
  EXPECT_TRUE(forms.ended());
  EXPECT_EQ(front->exitCode(), 0);
}

TEST_F(QtFrontEndTest, AFileErrorInAProcedureStopsTheProgramInOrder) {
  gui::Click(front->widget(f.an3));
  EXPECT_TRUE(f.log.contains("an3.Click"));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("财务数据库/PZ2010.3")) << errors[0].toStdString();
  EXPECT_TRUE(stopped);  // the files were closed through the stop action
  EXPECT_TRUE(front->ended());
  EXPECT_EQ(front->exitCode(), 1);
  EXPECT_FALSE(front->window(f)->isVisible());
  // Nothing more reaches the window.
  f.log.clear();
  gui::Click(front->widget(f.an2));
  EXPECT_TRUE(f.log.isEmpty());
}

namespace {
bool BusyCursorShown() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor;
}
}  // namespace

TEST_F(QtFrontEndTest, APaintRequestShowsTheNoticeWithTheBusyCursorBeforeTheRun) {
  QString painted;
  bool busy = false;
  front->run([&] {
    f.bq5.setCaption("数据处理进行中···");
    f.paintNow();
    // Still inside the procedure: the label already shows it.
    painted = w<QLabel>(f.bq5)->text();
    busy = BusyCursorShown();
  });
  EXPECT_EQ(painted, "数据处理进行中···");
  EXPECT_TRUE(busy);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // gone with the procedure
}

TEST_F(QtFrontEndTest, TheCursorTurnsBusyOnceAProcedureRunsLongButNotOverADialog) {
  bool late = false, overDialog = true, afterDialog = false;
  front->run([&] {
    QThread::msleep(ui::qt::busy::kDelayMs + 50);
    f.bq5.setCaption("结转");  // the next change of the model shows it
    late = BusyCursorShown();
    {
      const ui::qt::busy::Pause dialog;
      overDialog = BusyCursorShown();
    }
    afterDialog = BusyCursorShown();
  });
  EXPECT_TRUE(late);
  EXPECT_FALSE(overDialog);
  EXPECT_TRUE(afterDialog);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtFrontEndTest, Screenshot) {
  gui::Click(front->widget(f.wb1));
  gui::Type("1002");
  gui::Click(list()->viewport(), list()->visualItemRect(list()->item(1)).center());
  f.bq5.setCaption("科目编码输入完毕。");
  gui::Settle();
  const QImage shot = front->grab(f);
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width(), 560);
  gui::SaveShot(shot, "qt-test-form");
}

}  // namespace

namespace {

// Bordered labels, empty and filled by code after the window shows (as a
// grid fills its cells), transparent and opaque, grid cells and plain.
class tst3 : public ui::Form {
 public:
  tst3() : Form("tst3") {
    move(0, 0, 400, 240);
    setBackColor(ui::Rgb(240, 243, 247));
    int y = 10;
    for (ui::Label* l : labels()) {
      l->move(20, y, 200, 26);
      l->setBorder(true);
      l->setFont({"等宽", 10});
      y += 40;
    }
    for (ui::Label* l : {&c1, &c2, &c3, &c4}) l->setGridPart(ui::GridPart::Cell);
    for (ui::Label* l : {&c1, &c2}) l->setTransparent(true);
    for (ui::Label* l : {&c3, &c4, &t1}) l->setBackColor(ui::Rgb(255, 255, 255));
    for (ui::Label* l : {&c4, &t1}) l->setAlignment(ui::Alignment::Right);
  }
  void fill() {
    c2.setCaption("1 城东花园一期");
    c4.setCaption("184,000.00");
    t1.setCaption("11,250.50");
  }
  std::vector<ui::Label*> labels() { return {&c1, &c2, &c3, &c4, &t1}; }
  ui::Label c1{this, "c1"}, c2{this, "c2"}, c3{this, "c3"}, c4{this, "c4"}, t1{this, "t1"};
};

// A bordered label draws its ruled frame on its own edges, whether or not
// it holds text, and its text stays inside the frame.
TEST(QtBorderedLabelTest, KeepsItsFrameOnItsEdgesWhenItHoldsText) {
  gui::EnsureApp();
  ui::FormRegistry forms;
  tst3& f = forms.make<tst3>();
  QtFrontEnd front(forms);
  front.run([&] { f.Show(); });
  gui::Settle();
  front.run([&] { f.fill(); });
  gui::Settle();
  const QImage shot = front.grab(f);
  for (ui::Label* l : f.labels()) {
    SCOPED_TRACE(l->name().toStdString());
    const QLabel* q = dynamic_cast<QLabel*>(front.widget(*l));
    ASSERT_NE(q, nullptr);
    const QRect r(l->left(), l->top(), l->width(), l->height());
    // One ruled line of the outline colour on each of its four edges, from
    // corner to corner, and not beyond them.
    const QRgb rule = ui::qt::ToQColor(ui::style::Outline).rgb();
    for (QPoint edge : {QPoint(r.center().x(), r.top()), QPoint(r.left(), r.center().y()),
                        QPoint(r.center().x(), r.bottom()), QPoint(r.right(), r.center().y()),
                        r.topLeft(), r.bottomRight()})
      EXPECT_EQ(shot.pixel(edge), rule) << edge.x() << "," << edge.y();
    EXPECT_NE(shot.pixel(r.left() + 1, r.top() + 1), rule);
    EXPECT_NE(shot.pixel(r.right() - 1, r.bottom() - 1), rule);
    EXPECT_NE(shot.pixel(r.right() + 1, r.center().y()), rule);
  }
  EXPECT_EQ(dynamic_cast<QLabel*>(front.widget(f.c4))->text(), "184,000.00");
}

}  // namespace

namespace {

// A frame holding a locked cell and an open one, as a grid's rows do: every
// event of the cells is logged.
class tst4 : public ui::Form {
 public:
  tst4() : Form("tst4") {
    setCaption("网格测试窗口");
    move(0, 0, 400, 200);
    fm1.move(10, 10, 380, 120);
    cell1.move(10, 10, 150, 22);
    cell2.move(10, 40, 150, 22);
    cell2.setLocked(true);
    for (ui::TextBox* c : {&cell1, &cell2}) {
      const QString n = c->name();
      c->MouseDown = [this, n](int, int, int, int) { log << n + ".MouseDown"; };
      c->MouseUp = [this, n](int, int, int, int) { log << n + ".MouseUp"; };
      c->Click = [this, n] { log << n + ".Click"; };
      c->DblClick = [this, n] { log << n + ".DblClick"; };
      c->KeyDown = [this, n](int& k, int) { log << n + QStringLiteral(".KeyDown %1").arg(k); };
      c->KeyPress = [this, n](int& k) { log << n + QStringLiteral(".KeyPress %1").arg(k); };
      c->KeyUp = [this, n](int& k, int) { log << n + QStringLiteral(".KeyUp %1").arg(k); };
    }
    fm1.MouseUp = [this](int, int, int, int) { log << "fm1.MouseUp"; };
    fm1.Click = [this] { log << "fm1.Click"; };
  }
  ui::Frame fm1{this, "fm1"};
  ui::TextBox cell1{&fm1, "cell1"};
  ui::TextBox cell2{&fm1, "cell2"};
  QStringList log;
};

class QtFrontEndGridTest : public ::testing::Test {
 protected:
  QtFrontEndGridTest() { gui::EnsureApp(); }
  void SetUp() override {
    front = std::make_unique<QtFrontEnd>(forms);
    front->run([this] { f.Show(); });
    gui::Settle();
    f.log.clear();
  }
  void TearDown() override { front.reset(); }
  ui::FormRegistry forms;
  tst4& f = forms.make<tst4>();
  std::unique_ptr<QtFrontEnd> front;
};

// A click on a text box runs MouseDown, MouseUp and Click, as the window
// model's click does; a double click then DblClick and MouseUp.
TEST_F(QtFrontEndGridTest, AClickOnABoxRunsItsClickAsTheModelDoes) {
  ui::FormRegistry headless;
  tst4& m = headless.make<tst4>();
  m.Show();
  for (ui::TextBox* cell : {&m.cell1, &m.cell2}) ui::user::dblClick(*cell);

  for (ui::TextBox* cell : {&f.cell1, &f.cell2}) gui::DoubleClick(front->widget(*cell));
  EXPECT_EQ(f.log, m.log);
  EXPECT_EQ(f.log.mid(0, 5),
            QStringList({"cell1.MouseDown", "cell1.MouseUp", "cell1.Click", "cell1.DblClick", "cell1.MouseUp"}));
  EXPECT_FALSE(f.log.contains("fm1.MouseUp")) << f.log.join(" | ").toStdString();

  // A press released outside the box is no click.
  f.log.clear();
  QWidget* box = front->widget(f.cell1);
  gui::Mouse(box, QEvent::MouseButtonPress, QPoint(5, 5));
  gui::Mouse(box, QEvent::MouseButtonRelease, QPoint(-30, 5));
  EXPECT_EQ(f.log, QStringList({"cell1.MouseDown", "cell1.MouseUp"}));
}

// A key the line edit leaves unused (a letter in a locked cell) is handed on
// by Qt to the frame around it: it reaches the cell once, and ends there.
TEST_F(QtFrontEndGridTest, AKeyInALockedCellReachesItOnce) {
  gui::Click(front->widget(f.cell2));
  ASSERT_EQ(f.activeControl(), &f.cell2);
  f.log.clear();
  gui::Type("a");
  EXPECT_EQ(f.log, QStringList({"cell2.KeyDown 65", "cell2.KeyPress 97", "cell2.KeyUp 65"}));
  EXPECT_EQ(f.cell2.text(), QString());

  // Qt's focus strays from the model's: the key goes to the model's cell once.
  front->widget(f.cell1)->setFocus();
  f.log.clear();
  gui::Key(front->widget(f.cell1), Qt::Key_B, "b");
  EXPECT_EQ(f.log, QStringList({"cell2.KeyDown 66", "cell2.KeyPress 98", "cell2.KeyUp 66"}));
  EXPECT_EQ(gui::FocusTarget(), front->widget(f.cell2));
  EXPECT_EQ(f.cell1.text(), QString());
}

}  // namespace
