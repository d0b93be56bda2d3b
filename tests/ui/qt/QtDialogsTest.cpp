// Message and input boxes on the desktop: Chinese buttons, the default
// button that Enter takes, Escape, the typed reply; screenshots of both.

#include "QtTestSupport.h"

#include "ui/qt/QtDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>


using namespace vz::ui;
using vz::ui::qt::QtDialogs;
namespace gui = vz::test::gui;

namespace {

using gui::WhenOpen;

QStringList ButtonTexts(QWidget* box) {
  QStringList r;
  for (auto* b : box->findChildren<QAbstractButton*>())
    if (b->isVisible()) r << b->text();
  return r;
}

TEST(QtDialogsTest, EnterTakesTheDefaultButtonAndEscapeTheLastOne) {
  gui::EnsureApp();
  QtDialogs qt;
  Dialogs& dialogs = qt;  // as the windows call it
  struct Case {
    MsgButtons buttons;
    int defaultButton;
    int key;
    MsgReply reply;
  };
  const Case cases[] = {
      {MsgButtons::YesNo, 1, Qt::Key_Return, MsgReply::Yes},
      {MsgButtons::YesNo, 2, Qt::Key_Return, MsgReply::No},
      {MsgButtons::YesNo, 1, Qt::Key_Escape, MsgReply::No},
      {MsgButtons::OkCancel, 2, Qt::Key_Return, MsgReply::Cancel},
      {MsgButtons::OkCancel, 1, Qt::Key_Escape, MsgReply::Cancel},
      {MsgButtons::Ok, 1, Qt::Key_Escape, MsgReply::Ok},
      {MsgButtons::YesNoCancel, 3, Qt::Key_Return, MsgReply::Cancel},
  };
  for (const Case& c : cases) {
    QStringList texts;
    WhenOpen([&](QWidget* box) {
      texts = ButtonTexts(box);
      // A box has a title and a close box, nothing to resize.
      EXPECT_FALSE(box->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
      EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
      gui::Key(QApplication::focusWidget() ? QApplication::focusWidget() : box, c.key,
               c.key == Qt::Key_Return ? "\r" : "");
    });
    EXPECT_EQ(dialogs.messageBox("确实要打印吗？", "打印", c.buttons, c.defaultButton), c.reply)
        << int(c.buttons) << " default " << c.defaultButton;
    if (c.buttons == MsgButtons::YesNo) {
      EXPECT_EQ(texts, QStringList({"是(&Y)", "否(&N)"}));
    }
    if (c.buttons == MsgButtons::OkCancel) {
      EXPECT_EQ(texts, QStringList({"确定", "取消"}));
    }
  }
}

TEST(QtDialogsTest, InputBoxGivesTheTypedTextOrNothingOnCancel) {
  gui::EnsureApp();
  QtDialogs qt;
  Dialogs& dialogs = qt;
  std::vector<DialogRecord> seen;
  qt.onBox = [&](const DialogRecord& r) { seen.push_back(r); };

  WhenOpen([](QWidget* box) {
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "2010.01");
    EXPECT_EQ(edit->selectedText(), "2010.01");  // typing replaces the default
    gui::Type("2010.03");
    gui::SaveShot(box->grab().toImage(), "dialog-input");
    gui::Key(nullptr, Qt::Key_Return, "\r");
  });
  EXPECT_EQ(dialogs.inputBox("输入电子账务启用年月(****.**)", "vozuziru", "2010.01"), "2010.03");

  WhenOpen([](QWidget*) {
    gui::Type("abc");
    gui::Key(nullptr, Qt::Key_Escape);
  });
  EXPECT_EQ(dialogs.inputBox("输入新的企业名称：", "企业名称"), "");

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].input);
  EXPECT_EQ(seen[0].inputText, "2010.03");
  EXPECT_EQ(seen[1].reply, MsgReply::Cancel);
}

TEST(QtDialogsTest, Screenshot) {
  gui::EnsureApp();
  QtDialogs qt;
  Dialogs& dialogs = qt;
  WhenOpen([](QWidget* box) {
    gui::SaveShot(box->grab().toImage(), "dialog-question");
    gui::Key(nullptr, Qt::Key_Return, "\r");
  });
  dialogs.messageBox("确实要退出吗？", "vozuziru", MsgButtons::YesNo, 1, MsgIcon::Question);
}

}  // namespace
