#pragma once
// The script player's boxes on the desktop: each message or input box is the
// program's real one (QtDialogs), and the script's queued answer is given by
// pressing its buttons and typing into its text field with Qt's input events
// once the box is open (no answer queued: Enter, the default button). Every
// box is recorded as the script driver records it, so the transcript shows
// the same "box: TITLE | PROMPT -> REPLY" lines.

#include "ui/Dialogs.h"
#include "ui/qt/QtDialogs.h"

namespace vz::ui::qt {

class QtScriptDialogs : public ScriptedDialogs {
 public:
  // The real boxes (their beforeShow brings the front end's widgets in step).
  QtDialogs& boxes() { return boxes_; }

  MsgReply messageBox(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                      int defaultButton = 1, MsgIcon icon = MsgIcon::None) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText = {}) override;

 private:
  QtDialogs boxes_;
};

}  // namespace vz::ui::qt
