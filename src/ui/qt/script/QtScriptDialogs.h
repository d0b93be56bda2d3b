#pragma once
// The script player's boxes on the desktop: each message or input box is the
// program's real one (QtDialogs), and the script's queued answer is given by
// pressing its buttons and typing into its text field with Qt's input events
// once the box is open (no answer queued: Enter, the default button). Every
// box is recorded as the script driver records it, so the transcript shows
// the same "box: TITLE | PROMPT -> REPLY" lines. A box that does not open
// within the player's wait (or stays open after its answer) is closed
// unanswered and noted as a fault (takeFault), which fails the script's line:
// the box's own loop never waits for ever.

#include "ui/Dialogs.h"
#include "ui/qt/QtDialogs.h"

#include <functional>

namespace vz::ui::qt {

class QtScriptDialogs : public ScriptedDialogs {
 public:
  // The real boxes (their beforeShow brings the front end's widgets in step).
  QtDialogs& boxes() { return boxes_; }

  MsgReply messageBox(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                      int defaultButton = 1, MsgIcon icon = MsgIcon::None) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText = {}) override;

  // How long a box may take to open, and to close after its answer.
  void setBoxWait(int ms) { boxWaitMs_ = ms; }
  // The first box that did not open in time since the last call (empty:
  // none). Taken once.
  QString takeFault();

 private:
  // Shows the box (`show` runs its loop), answering it with `act` once it is
  // open.
  void answerWhenOpen(const QString& title, std::function<void(QWidget*)> act, const std::function<void()>& show);

  QtDialogs boxes_;
  int boxWaitMs_ = 20000;
  QString fault_;
};

}  // namespace vz::ui::qt
