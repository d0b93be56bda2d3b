/*
 * Answers message and input boxes, and records them for transcripts. ButtonsOf gives each button
 * set as an ordered list of replies, and DefaultReply picks from it by a 1-based number. In
 * ScriptedDialogs, messageBox and inputBox each take at most one answer from the front of the
 * queue. They build a DialogRecord through answerMessage or answerInput, then pass it to record.
 * record appends it to the log before onBox sees it.
 */
#include "ui/Dialogs.h"

#include <algorithm>

namespace vz::ui {

// Only a value outside the four enumerators reaches the "?" fallback.
const char* ReplyName(MsgReply r) {
  switch (r) {
    case MsgReply::Ok: return "ok";
    case MsgReply::Cancel: return "cancel";
    case MsgReply::Yes: return "yes";
    case MsgReply::No: return "no";
  }
  return "?";
}

// The order matters. DefaultReply counts into it from 1, and a mismatched scripted answer takes
// its front (yes/ok) or its back (no/cancel).
std::vector<MsgReply> ButtonsOf(MsgButtons b) {
  switch (b) {
    case MsgButtons::Ok: return {MsgReply::Ok};
    case MsgButtons::OkCancel: return {MsgReply::Ok, MsgReply::Cancel};
    case MsgButtons::YesNo: return {MsgReply::Yes, MsgReply::No};
    case MsgButtons::YesNoCancel: return {MsgReply::Yes, MsgReply::No, MsgReply::Cancel};
  }
  return {MsgReply::Ok};
}

// ButtonsOf never returns an empty list, so front() is always valid. With YesNoCancel, 3 gives
// Cancel, while 0 or 4 fall back to Yes.
MsgReply DefaultReply(MsgButtons b, int defaultButton) {
  auto v = ButtonsOf(b);
  return defaultButton >= 1 && defaultButton <= int(v.size()) ? v[defaultButton - 1] : v.front();
}

bool Dialogs::confirm(const QString& text, const QString& title, MsgButtons buttons, int defaultButton,
                      MsgIcon icon) {
  MsgReply r = messageBox(text, title, buttons, defaultButton, icon);
  // On a YesNoCancel box, Cancel counts as a refusal just like No.
  return r == MsgReply::Yes || r == MsgReply::Ok;
}

// "\r\n" is replaced first so that a Windows line break becomes one \n rather than two; "a\r\nb"
// gives "a\nb".
QString OneLine(QString s) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
  s.replace(u'\n', QStringLiteral("\\n"));
  s.replace(u'\r', QStringLiteral("\\n"));
  return s;
}

DialogRecord DialogRecord::Message(const QString& text, const QString& title, MsgButtons buttons,
                                   int defaultButton) {
  DialogRecord r;
  r.title = title;
  r.prompt = text;
  r.buttons = buttons;
  r.defaultButton = defaultButton;
  // The reply is preset to the default button, so the record is complete even before the queue
  // answers it.
  r.reply = DefaultReply(buttons, defaultButton);
  return r;
}

DialogRecord DialogRecord::Input(const QString& prompt, const QString& title, const QString& defaultText) {
  DialogRecord r;
  r.input = true;
  r.title = title;
  r.prompt = prompt;
  // An input box always has OK/Cancel buttons; its reply stays Ok until an answer sets Cancel.
  r.buttons = MsgButtons::OkCancel;
  r.defaultText = defaultText;
  return r;
}

QString DialogRecord::transcriptLine() const {
  QString reply;
  if (input) {
    // A non-cancelled input is always quoted, so empty text shows as "".
    reply = this->reply == MsgReply::Cancel ? QStringLiteral("cancel")
                                            : QStringLiteral("\"%1\"").arg(OneLine(inputText));
  } else {
    reply = QString::fromLatin1(ReplyName(this->reply));
  }
  return QStringLiteral("box: %1 | %2 -> %3").arg(OneLine(title), OneLine(prompt), reply);
}

MsgReply ScriptedDialogs::messageBox(const QString& text, const QString& title, MsgButtons buttons,
                                     int defaultButton, MsgIcon) {
  // The answer is settled before recording, so onBox and the log see the final reply.
  DialogRecord r = answerMessage(text, title, buttons, defaultButton);
  record(r);
  return r.reply;
}

DialogRecord ScriptedDialogs::answerMessage(const QString& text, const QString& title, MsgButtons buttons,
                                            int defaultButton) {
  DialogRecord r = DialogRecord::Message(text, title, buttons, defaultButton);
  auto offered = ButtonsOf(buttons);
  auto has = [&](MsgReply x) { return std::find(offered.begin(), offered.end(), x) != offered.end(); };
  // An empty queue takes the default button and marks the record byDefault.
  if (answers_.empty()) {
    r.reply = DefaultReply(buttons, defaultButton);
    r.byDefault = true;
  } else {
    Answer a = answers_.front();
    answers_.pop_front();
    MsgReply want = MsgReply::Ok;
    bool affirmative = true;
    switch (a.kind) {
      case Answer::Yes: want = MsgReply::Yes; break;
      case Answer::Ok: want = MsgReply::Ok; break;
      case Answer::No: want = MsgReply::No, affirmative = false; break;
      case Answer::Cancel: want = MsgReply::Cancel, affirmative = false; break;
      // An input answer sent to a message box is still used up. It is noted as a mismatch, and the
      // default button is taken.
      case Answer::Input:
      case Answer::InputCancel:
        r.mismatch = a.kind == Answer::Input ? QStringLiteral("input \"%1\"").arg(a.text)
                                             : QStringLiteral("input-cancel");
        r.reply = DefaultReply(buttons, defaultButton);
        return r;
    }
    if (has(want)) {
      r.reply = want;
    } else {
      r.mismatch = QString::fromLatin1(ReplyName(want));
      // Answer::No on an OkCancel box gives Cancel, and Yes gives Ok. On a plain Ok box, either
      // one gives Ok, since front and back are the same button.
      r.reply = affirmative ? offered.front() : offered.back();
    }
  }
  return r;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  DialogRecord r = answerInput(prompt, title, defaultText);
  record(r);
  // Cancel returns an empty string, as the interface promises.
  return r.reply == MsgReply::Cancel ? QString() : r.inputText;
}

DialogRecord ScriptedDialogs::answerInput(const QString& prompt, const QString& title, const QString& defaultText) {
  DialogRecord r = DialogRecord::Input(prompt, title, defaultText);
  if (answers_.empty()) {
    r.byDefault = true;
    r.reply = MsgReply::Ok;
    // No queued answer means OK with the default text unchanged.
    r.inputText = defaultText;
  } else {
    Answer a = answers_.front();
    answers_.pop_front();
    switch (a.kind) {
      case Answer::Input:
        r.reply = MsgReply::Ok;
        r.inputText = a.text;
        break;
      case Answer::InputCancel:
        r.reply = MsgReply::Cancel;
        break;
      case Answer::Ok:
      case Answer::Yes:
        // Ok and Cancel fit an input box, so only Yes and No are noted as mismatches.
        r.mismatch = a.kind == Answer::Ok ? QString() : QStringLiteral("yes");
        r.reply = MsgReply::Ok;
        r.inputText = defaultText;
        break;
      case Answer::Cancel:
      case Answer::No:
        r.mismatch = a.kind == Answer::Cancel ? QString() : QStringLiteral("no");
        r.reply = MsgReply::Cancel;
        break;
    }
  }
  return r;
}

void ScriptedDialogs::record(DialogRecord r) {
  log_.push_back(r);
  // The callback gets the stored log entry, not the parameter copy.
  if (onBox) onBox(log_.back());
}

}  // namespace vz::ui
