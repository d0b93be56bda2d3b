#include "ui/qt/script/QtScriptDialogs.h"

#include "ui/qt/script/QtKeyEvents.h"
#include "ui/qt/script/QtScriptInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace vz::ui::qt {

namespace {

// Closes a box as its title bar's close box would (no button pressed).
void CloseBox(QWidget* box) {
  if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
  else box->close();
}

// Looks at the modal box every few milliseconds while the call that shows it
// runs (`running`): once it is open and has the keyboard, `act` answers it.
// A box that has not opened within `waitMs`, or that is still open `waitMs`
// after its answer, is closed unanswered and `late` is told, so that its own
// loop never waits for ever.
void WhenBoxOpen(std::function<void(QWidget*)> act, std::function<void(bool answered)> late,
                 std::shared_ptr<const bool> running, int waitMs, QDeadlineTimer deadline, bool answered = false,
                 int afterMs = 0) {
  QTimer::singleShot(afterMs, [=]() mutable {
    if (!*running) return;
    QWidget* box = QApplication::activeModalWidget();
    QWidget* focus = QApplication::focusWidget();
    const bool open = box && box->isVisible();
    if (!answered && open && focus && box->isAncestorOf(focus)) {
      act(box);
      answered = true;
      deadline = QDeadlineTimer(waitMs);
    } else if (open && deadline.hasExpired()) {
      late(answered);
      CloseBox(box);
      return;
    }
    WhenBoxOpen(std::move(act), std::move(late), std::move(running), waitMs, deadline, answered, 5);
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

QString QtScriptDialogs::takeFault() {
  QString f = fault_;
  fault_.clear();
  return f;
}

void QtScriptDialogs::answerWhenOpen(const QString& title, std::function<void(QWidget*)> act,
                                     const std::function<void()>& show) {
  auto running = std::make_shared<bool>(true);
  const int waitMs = boxWaitMs_;
  WhenBoxOpen(
      std::move(act),
      [this, title, waitMs](bool answered) {
        if (!fault_.isEmpty()) return;
        fault_ = QStringLiteral("the box \"%1\" %2 within %3 ms; closed unanswered")
                     .arg(title, answered ? QStringLiteral("did not close after its answer")
                                          : QStringLiteral("did not open"))
                     .arg(waitMs);
      },
      running, waitMs, QDeadlineTimer(waitMs));
  const GiveBackActivation activation;
  show();
  *running = false;
}

MsgReply QtScriptDialogs::messageBox(const QString& text, const QString& title, MsgButtons buttons,
                                     int defaultButton, MsgIcon icon) {
  DialogRecord r = answerMessage(text, title, buttons, defaultButton);
  const bool byEnter = r.byDefault;
  const QString button = ButtonText(r.reply);
  answerWhenOpen(
      title,
      [byEnter, button](QWidget* box) {
        if (byEnter) SendModelKey(Key::Return, 0);
        else PressButton(box, button);
      },
      [&] { r.reply = boxes_.messageBox(text, title, buttons, defaultButton, icon); });
  record(r);
  return r.reply;
}

QString QtScriptDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  DialogRecord r = answerInput(prompt, title, defaultText);
  const bool typeText = r.reply == MsgReply::Ok && r.inputText != defaultText;
  const QString typed = r.inputText;
  const bool cancel = r.reply == MsgReply::Cancel;
  // The record shows what the box gave.
  MsgReply reply = MsgReply::Cancel;
  answerWhenOpen(
      title,
      [typeText, typed, cancel](QWidget* box) {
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
      },
      [&] {
        boxes_.onBox = [&reply](const DialogRecord& shown) { reply = shown.reply; };
        r.inputText = boxes_.inputBox(prompt, title, defaultText);
        boxes_.onBox = nullptr;
      });
  r.reply = reply;
  record(r);
  return r.inputText;
}

}  // namespace vz::ui::qt
