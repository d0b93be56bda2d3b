// Message and input boxes on the desktop: Chinese buttons, the default
// button that Enter takes, Escape, the typed reply; screenshots of both.

#include "QtTestSupport.h"

#include "ui/qt/QtDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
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

// A box is as wide as its text: each line of the no-printer notice, the
// PDF's path included, shows whole on one line of the box.
TEST(QtDialogsTest, ABoxShowsEachLineOfItsTextWhole) {
  gui::EnsureApp();
  QtDialogs qt;
  Dialogs& dialogs = qt;
  const QString text = QStringLiteral(
      "未设置打印机，“使用说明”已保存为PDF文件：\n"
      "/home/bookkeeper/财务/打印输出/使用说明-2010-03-31-153012.pdf");
  for (const QString& shown : {text, QStringLiteral("确实要退出吗？")}) {
    int labelWidth = 0, boxWidth = 0, lines = 0;
    QStringList lineWidths;
    WhenOpen([&](QWidget* box) {
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      labelWidth = label->width();
      boxWidth = box->width();
      const QFontMetrics fm(label->font());
      for (const QString& line : shown.split(QLatin1Char('\n')))
        lineWidths << QString::number(fm.horizontalAdvance(line));
      // One line of the label's height per line of text: nothing wrapped.
      lines = label->height() / fm.lineSpacing();
      gui::SaveShot(box->grab().toImage(), shown == text ? "dialog-no-printer" : "dialog-short");
      gui::Key(nullptr, Qt::Key_Return, "\r");
    });
    dialogs.messageBox(shown, QString(), MsgButtons::Ok, 1, MsgIcon::Information);
    for (const QString& w : lineWidths) EXPECT_GE(labelWidth, w.toInt()) << shown.toStdString();
    EXPECT_EQ(lines, shown.count(QLatin1Char('\n')) + 1) << shown.toStdString();
    EXPECT_GE(boxWidth, 240 + 40);  // a short question still gets a comfortable box
  }
}

}  // namespace
