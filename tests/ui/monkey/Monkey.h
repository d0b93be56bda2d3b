#pragma once
// A seeded random user of the whole desktop program: the program as main()
// puts it together (the real Qt front end and the real message and input
// boxes, on the offscreen platform), played through Qt's own event delivery
// with clicks and double clicks on the controls and anywhere in the window,
// drags, wheel turns, keys of every sort (with and without text), text typed,
// Chinese committed through an input method and pastes of odd text. Boxes
// that open inside a step are answered by the same user from a timer of the
// box's own event loop, so nothing waits for a person.
//
// Every window is reached by a tour of the main menu: in turn each item is
// picked (by its menu action, now and then by the mouse through the menu
// bar), played in for a while, and left by its exit button or the close box.
// The login and the password panels get the known password most times and
// random text the others. When the program ends (its exit, the login's exit,
// the last window closed) it is started again on the same folder.
//
// A seed plays the same steps into the same windows every time: no step is
// chosen by the clock (a box is played from a timer only inside its own
// event loop, a submenu a click opens is waited for), and the window under a
// menu or box is made active again when it closes, as a window manager does.
//
// Checked on the way: no crash (a fatal signal prints the replay
// information), no error that reaches the program's error boundary, no
// event that takes more than a second of processor time, no hang (a watchdog
// prints the replay information and aborts after a minute without
// progress), a window always on screen, and each start on the folder (also
// after the last step) shows the login window and lets the user in.

#include <QString>
#include <QStringList>

#include <map>

namespace vz::test::monkey {

struct MonkeyOptions {
  quint64 seed = 1;
  qint64 events = 2000;    // user actions, those inside boxes included
  qint64 slowCpuMs = 1000;  // the most one Qt event may take
  bool trace = false;       // every step printed as it begins
  bool record = false;      // every step kept in the report as it begins
};
// The defaults, overridden by VZ_MONKEY_SEED, VZ_MONKEY_EVENTS and
// VZ_MONKEY_SLOW_MS where set; VZ_MONKEY_TRACE prints every step.
MonkeyOptions OptionsFromEnvironment(MonkeyOptions defaults);

struct MonkeyReport {
  bool failed = false;
  QString failure;           // what went wrong, the seed, the event and the last events
  qint64 events = 0;
  int starts = 0;            // the program started on the folder (the last check included)
  double seconds = 0;
  double slowestCpuMs = 0;   // the slowest single Qt event
  double slowestWallMs = 0;
  QString slowest;           // the action it belonged to
  std::map<QString, qint64> eventsByWindow;
  QStringList itemsNeverPicked;  // menu items the tour could not reach
  // With `record`: each step's line as the trace prints it (its number, the
  // window, what it does, where Qt's activation and focus are); a seed
  // plays the same lines every time.
  QStringList steps;
  QString summary() const;
};

// Plays on the data folder under the current directory. A QApplication
// must exist.
MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace vz::test::monkey
