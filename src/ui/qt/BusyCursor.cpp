/*
 * One lazily created State is shared by every function and Pause. show() sets Qt's override cursor
 * only while a run is timed, no Pause lives and it is not yet shown, so each set is matched by
 * exactly one restore in hide().
 */
#include "ui/qt/BusyCursor.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>

namespace vz::ui::qt::busy {

namespace {

struct State {
  QElapsedTimer running;  // valid while a procedure runs
  bool shown = false;
  int paused = 0;
};

State& S() {
  static State s;
  return s;
}

void show() {
  State& s = S();
  if (s.shown || s.paused > 0 || !s.running.isValid()) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  s.shown = true;
}

void hide() {
  State& s = S();
  if (!s.shown) return;
  QGuiApplication::restoreOverrideCursor();
  s.shown = false;
}

}  // namespace

void begin() {
  State& s = S();
  if (!s.running.isValid()) s.running.start();
}

void end() {
  hide();
  S().running.invalidate();
}

void check() {
  State& s = S();
  if (!s.shown && s.running.isValid() && s.running.elapsed() >= kDelayMs) show();
}

void now() { show(); }

bool shown() { return S().shown; }

// A nested Pause records false, because the outer one already hid the cursor, so only the
// outermost Pause brings it back.
Pause::Pause() : wasShown_(S().shown) {
  hide();
  ++S().paused;
}

Pause::~Pause() {
  --S().paused;
  if (wasShown_) show();
}

}  // namespace vz::ui::qt::busy
