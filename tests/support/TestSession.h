#pragma once
// Fixtures for window tests: a temporary working folder that is the current
// directory while it lives, and a session on it with scripted dialogs and a
// recording printer.
//
//   vz::test::TestSession t;          // cwd = a fresh empty folder
//   auto& w = t.s.forms.make<qvz1>(t.s);
//   t.dialogs.yes();                  // the answer to the next message box
//   vz::ui::user::type(w.mm3, "abc");

#include "common/PrintTarget.h"
#include "session/Session.h"
#include "ui/Dialogs.h"

#include <QString>
#include <QTemporaryDir>

namespace vz::test {

class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

struct TestSession {
  WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer};
};

}  // namespace vz::test
