#pragma once
// Plays a script of user actions against the windows: the engine of
// vozuziru-drive (headless, straight into the window model) and of
// vozuziru-drive-qt (through the Qt front end's widgets, as real input
// events). The host decides which (ScriptHost::input()).
//
// One action a line; a line whose first non-blank character is # is a
// comment. FORM.CONTROL names a control (qvz4.wb6(2) is element 2 of a control
// array); FORM alone names the window. TEXT is the rest of the line after one
// blank, or a double-quoted string with the escapes \" \\ \n.
//
//   type F.C TEXT        click into the box (caret at the end), type TEXT
//   clear F.C            click into the box, select all, Delete
//   key F.C KEY          Enter Escape Tab Up Down Left Right PageUp PageDown
//                        Home End Delete Backspace Space Shift Ctrl F1..F12,
//                        or one character; "Shift+" or "Ctrl+" may go before.
//                        F.C must hold the focus (in the active window): the
//                        player moves no focus for a key, and a key for a
//                        control without it cannot be played
//   click F.C | F        (and dblclick, mousedown, mouseup, mousemove)
//   select F.LIST N      a click on item N (from 0), or on the first item whose
//   select F.LIST "TEXT" text, leading blanks and marks aside, begins with TEXT
//   dblselect ...        the same with a double click
//   scroll F.BAR VALUE
//   check F.C            a click on a check box or option button
//   menu CAP/CAP...      pick an item of the main window's menu by captions
//   answer yes|no|ok|cancel, answer input TEXT, answer input-cancel
//                        the reply to the next box (none queued: its default)
//   expect F.C TEXT      text (text box) or caption equals TEXT exactly
//   expect-visible F.C | F, expect-hidden F.C | F, expect-focus F.C
//   show F.C | F         print "F.C = TEXT" (a list: "F.L[i] = ITEM" per item;
//                        a form: every visible control whose text is not
//                        empty, and every visible list)
//   restart              end the program as if its process ended, start again
//   print-log            print the canvas lines of print jobs since the last one
//   expect-file PATH BYTES          the file's size (BYTES -1: it must not exist)
//   expect-bytes PATH OFFSET HEX    the bytes at OFFSET (hex digits, blanks allowed)
//
// The transcript shows every box ("box: TITLE | PROMPT -> REPLY"), every print
// job ("print: N pages"), the end of the program ("ended"), what show and
// print-log print, and each failing or unplayable line. play() returns 0 when
// every line ran and every expect held, 1 when an expect failed (the script
// goes on) or the program stopped in order after an error ("stopped: ...";
// the script ends there), 2 for a line that cannot be played (the script
// stops there), or the status a host ends the script with (ScriptEnd).
//
// On request (traceProcedures) the player also writes every event procedure
// the windows run, one a line, tagged with the script line it ran for
// (0: the program's start): "59\tqvz14.wh1.KeyDown 13 0" (the values as the
// procedure got them; an array's procedure has the element's index first; a
// mouse procedure's point, which each player picks for itself, is left
// out). The form's own procedures are written as the window model runs them,
// whether or not the window has one of its own: "0\tqvz1.Form_Load",
// "3\tqvz4.Form_Activate", "7\tqvz2.Form_MouseDown 1 0",
// "8\tqvz2.Form_QueryUnload 0 0". Two players that play a script alike write
// the same lines.

#include "common/PrintTarget.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/ScriptInput.h"

#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

namespace vz::ui {

// Thrown by a host whose program cannot go on, as a restart that finds the
// data folder taken by another program: the script ends there with this exit
// status, and the player asks nothing more of the host (there may be no
// program left). The host has said why.
struct ScriptEnd {
  int status;
};

// What the player needs of the running program. The host owns the scripted
// dialogs and the recording printer that the program's session is given;
// they outlive a restart.
class ScriptHost {
 public:
  ScriptHost() : ScriptHost(std::make_unique<ScriptedDialogs>()) {}
  // Dialogs of a kind of its own (they answer from the same queue).
  explicit ScriptHost(std::unique_ptr<ScriptedDialogs> dialogs) : dialogs_(std::move(dialogs)) {}
  virtual ~ScriptHost() = default;
  virtual void start() = 0;    // build the windows and show the first one
  virtual void restart() = 0;  // end as if the process ended (files closed), start again
  virtual void quit() = 0;     // stop the program in order after an error
  virtual FormRegistry& forms() = 0;
  // How the actions reach the program: straight into the window model
  // unless the host has a front end of its own.
  virtual ScriptInput& input() { return modelInput_; }

  ScriptedDialogs& dialogs() { return *dialogs_; }
  // A host calls this once the windows are built, before the first one shows,
  // so that what the program runs from its start can be traced.
  void built(FormRegistry& forms) {
    ++builds_;
    if (onBuilt) onBuilt(forms);
  }
  std::function<void(FormRegistry&)> onBuilt;
  int builds() const { return builds_; }
  common::RecordingPrintTarget& printer() { return printer_; }
  // Page counts of the print jobs that finished since the last call.
  std::vector<int> takeFinishedPrintJobs();
  // The canvas lines recorded since the last call.
  QStringList takePrintLog();

 private:
  std::unique_ptr<ScriptedDialogs> dialogs_;
  common::RecordingPrintTarget printer_;
  ScriptInput modelInput_;
  std::size_t reportedJobs_ = 0;
  qsizetype loggedLines_ = 0;
  int builds_ = 0;
};

// Wraps every event procedure bound on the windows of `forms` (each control's
// own, each control array's) so that `note` hears "FORM.CONTROL.Event VALUES"
// before it runs, and listens to the forms' own procedures
// (FormRegistry::onFormProcedure) for "FORM.Form_Event VALUES".
void TraceProcedures(FormRegistry& forms, const std::function<void(const QString&)>& note);

class ScriptPlayer {
 public:
  ScriptPlayer(ScriptHost& host, QTextStream& out);
  ~ScriptPlayer();
  // Starts the program and plays every line of the script; the exit status.
  int play(const QString& script);
  // Writes the procedures run to `to` (see above); call before play.
  void traceProcedures(QTextStream* to) { trace_ = to; }

 private:
  enum class Outcome { Ok, Failed, Unplayable };
  Outcome playLine(const QString& line);
  void afterAction();
  void say(const QString& line);
  void fail(const QString& why);          // an expect that did not hold
  Outcome unplayable(const QString& why);  // a line that cannot be played
  // Runs a start or restart of the host, tracing its windows when asked.
  void starting(const std::function<void()>& start);
  // Where the focus is, for a key that could not go to c.
  QString focusElsewhere(const QString& target, Control& c);

  ScriptHost& host_;
  QTextStream& out_;
  int lineNo_ = 0;
  QString line_;
  bool failed_ = false;
  bool endedSaid_ = false;
  QTextStream* trace_ = nullptr;
};

}  // namespace vz::ui
