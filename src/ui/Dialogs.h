#pragma once
// Message boxes and input boxes. Windows ask through this interface; the Qt
// front end answers with real dialogs, tests and the script driver with
// ScriptedDialogs. A dialog takes the user's attention but is not a focus
// move: no LostFocus or GotFocus runs because of it.

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace vz::ui {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgReply { Ok, Cancel, Yes, No };

// "ok", "cancel", "yes", "no".
const char* ReplyName(MsgReply r);

// The text on one line, its line breaks written as \n (for transcripts).
QString OneLine(QString s);

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box. defaultButton counts from 1 (the first button of
  // `buttons`: Ok, or Yes); Enter takes it.
  virtual MsgReply messageBox(const QString& text, const QString& title,
                              MsgButtons buttons = MsgButtons::Ok, int defaultButton = 1,
                              MsgIcon icon = MsgIcon::None) = 0;
  // A one-line input box; Cancel gives "".
  virtual QString inputBox(const QString& prompt, const QString& title,
                           const QString& defaultText = {}) = 0;

  // ConfirmBox: a Yes/No (or OK/Cancel) question; true on Yes or OK.
  bool confirm(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::YesNo,
               int defaultButton = 1, MsgIcon icon = MsgIcon::Question);
};

// The buttons of a box in order, and the one that the default button number
// names (the first when the number is out of range).
std::vector<MsgReply> ButtonsOf(MsgButtons b);
MsgReply DefaultReply(MsgButtons b, int defaultButton);

// One box as asked and answered (for the script's transcript, logs and tests).
struct DialogRecord {
  // A message box or an input box as asked, before its reply.
  static DialogRecord Message(const QString& text, const QString& title, MsgButtons buttons, int defaultButton);
  static DialogRecord Input(const QString& prompt, const QString& title, const QString& defaultText);

  bool input = false;          // an input box
  QString title, prompt;
  MsgButtons buttons = MsgButtons::Ok;
  int defaultButton = 1;
  QString defaultText;         // input box
  MsgReply reply = MsgReply::Ok;  // message box: the button; input box: Ok or Cancel
  QString inputText;           // input box: what it returned
  bool byDefault = false;      // no answer was queued: the default button was taken
  QString mismatch;            // the queued answer did not fit the box (what it was)
  // "box: TITLE | PROMPT -> REPLY" (line breaks shown as \n; an input reply in
  // double quotes, or cancel).
  QString transcriptLine() const;
};

// Answers boxes from a queue and records every box. A box with no answer
// queued takes its default button (an input box: OK with its default text).
// A queued answer that does not fit the box (an input text for a message box,
// yes/no for an OK box ...) is taken as near as it goes (yes/ok: the first
// button, no/cancel: the last; input text on a message box: the default) and
// noted in the record's `mismatch`.
class ScriptedDialogs : public Dialogs {
 public:
  struct Answer {
    enum Kind { Yes, No, Ok, Cancel, Input, InputCancel } kind;
    QString text;  // Input
  };

  void queue(Answer a) { answers_.push_back(std::move(a)); }
  void yes() { queue({Answer::Yes, {}}); }
  void no() { queue({Answer::No, {}}); }
  void ok() { queue({Answer::Ok, {}}); }
  void cancel() { queue({Answer::Cancel, {}}); }
  void input(const QString& text) { queue({Answer::Input, text}); }
  void inputCancel() { queue({Answer::InputCancel, {}}); }
  std::size_t pending() const { return answers_.size(); }
  void clearAnswers() { answers_.clear(); }

  const std::vector<DialogRecord>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  // Called with every box as it is answered (the script driver prints it).
  std::function<void(const DialogRecord&)> onBox;

  MsgReply messageBox(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                      int defaultButton = 1, MsgIcon icon = MsgIcon::None) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText = {}) override;

 protected:
  // The answer the queue gives a box (taken off the queue; not yet recorded).
  DialogRecord answerMessage(const QString& text, const QString& title, MsgButtons buttons, int defaultButton);
  DialogRecord answerInput(const QString& prompt, const QString& title, const QString& defaultText);
  // Keeps the box in the log and tells onBox.
  void record(DialogRecord r);

 private:
  std::deque<Answer> answers_;
  std::vector<DialogRecord> log_;
};

}  // namespace vz::ui
