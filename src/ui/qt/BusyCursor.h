#pragma once
// The busy cursor over the program's windows while an event procedure runs
// long. The Qt front end calls begin() when it hands a user action to the
// model and end() when the model gives control back; in between, check() at
// every change of the model turns the cursor busy once the procedure has run
// kDelayMs, and now() turns it busy at once (a window asked to be painted
// before a long run). A dialog opened meanwhile shows the normal cursor
// (Pause). Headless (no windows on a screen) it changes only the override
// cursor Qt keeps, which the tests read.

namespace vz::ui::qt::busy {

inline constexpr int kDelayMs = 250;

void begin();
void end();
void check();
void now();
bool shown();

// While a Pause lives, the normal cursor stands (a dialog the user answers
// during a procedure); the busy one comes back when it ends.
class Pause {
 public:
  Pause();
  ~Pause();
  Pause(const Pause&) = delete;
  Pause& operator=(const Pause&) = delete;

 private:
  bool wasShown_;
};

}  // namespace vz::ui::qt::busy
