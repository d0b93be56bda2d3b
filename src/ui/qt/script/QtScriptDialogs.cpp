#include "ui/qt/script/QtScriptDialogs.h"

#include "ui/qt/script/QtKeyEvents.h"
#include "ui/qt/script/QtScriptInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace vz::ui::qt {

namespace {

// Runs `act` on the modal box once it is open and has the keyboard; tries
// again a little later until then. A box that never opens is left alone
// (its exec has not started, so nothing waits on it).
void WhenBoxOpen(std::function<void(QWidget*)> act, int triesLeft = 500) {
  QTimer::singleShot(triesLeft == 500 ? 0 : 5, [act = std::move(act), triesLeft]() mutable {
    QWidget* box = QApplication::activeModalWidget();
    QWidget* focus = QApplication::focusWidget();
    if (box && box->isVisible() && focus && box->isAncestorOf(focus)) {
      act(box);
      return;
    }
    if (triesLeft > 0) WhenBoxOpen(std::move(act), triesLeft - 1);
  });
}

// A left click in the middle of a button.
void Press(QAbstractButton* b) {
  const QPoint at = b->rect().center();
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), QPointF(b->mapToGlobal(at)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(b, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), QPointF(b->mapToGlobal(at)), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(b, &up);
}

// The button of the box that shows `text`; Enter (the default) when there is
// none.
void PressButton(QWidget* box, const QString& text) {
  for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
    if (b->text() == text && b->isVisible()) {
      Press(b);
      return;
    }
  SendModelKey(Key::Return, 0);
}

}  // namespace

MsgReply QtScriptDialogs::messageBox(const QString& text, const QString& title, MsgButtons buttons,
                                     int defaultButton, MsgIcon icon) {
  DialogRecord r = answerMessage(text, title, buttons, defaultButton);
  const bool byEnter = r.byDefault;
  const QString button = ButtonText(r.reply);
  WhenBoxOpen([byEnter, button](QWidget* box) {
    if (byEnter) SendModelKey(Key::Return, 0);
    else PressButton(box, button);
  });
  const GiveBackActivation activation;
  r.reply = boxes_.messageBox(text, title, buttons, defaultButton, icon);
  record(r);
  return r.reply;
}

QString QtScriptDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  DialogRecord r = answerInput(prompt, title, defaultText);
  const bool typeText = r.reply == MsgReply::Ok && r.inputText != defaultText;
  const QString typed = r.inputText;
  const bool cancel = r.reply == MsgReply::Cancel;
  WhenBoxOpen([typeText, typed, cancel](QWidget* box) {
    if (cancel) {
      PressButton(box, ButtonText(MsgReply::Cancel));
      return;
    }
    if (typeText) {
      // The field's text selected whole, then typed over (an empty answer:
      // deleted).
      SendModelKey('A', CtrlMask);
      if (typed.isEmpty()) SendModelKey(Key::Delete, 0);
      for (char32_t ch : typed.toUcs4()) SendChar(ch);
    }
    PressButton(box, ButtonText(MsgReply::Ok));
  });
  // The record shows what the box gave.
  MsgReply reply = MsgReply::Cancel;
  const GiveBackActivation activation;
  boxes_.onBox = [&reply](const DialogRecord& shown) { reply = shown.reply; };
  r.inputText = boxes_.inputBox(prompt, title, defaultText);
  boxes_.onBox = nullptr;
  r.reply = reply;
  record(r);
  return r.inputText;
}

}  // namespace vz::ui::qt
