// vozuziru-drive-qt [-C DIR] [-P FILE] [SCRIPT]: plays a script of user actions as
// vozuziru-drive does (the same commands, transcript and exit status), but
// through the program's Qt front end: every window is built as the program
// builds it, and every action is real input on its widgets, sent through Qt's
// event system (ui/qt/script/QtScriptInput.h); the boxes are the program's
// own, answered with their buttons (ui/qt/script/QtScriptDialogs.h). Print
// jobs are recorded as by vozuziru-drive. Without a display of its own set
// (QT_QPA_PLATFORM), it runs on Qt's offscreen platform.

#include "app/drive/Driver.h"
#include "app/forms/Forms.h"
#include "store/LargeMemory.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/script/QtScriptDialogs.h"
#include "ui/qt/script/QtScriptInput.h"

#include <QApplication>

#include <memory>

namespace {

namespace qt = vz::ui::qt;

class QtDriveHost : public vz::drive::DriveHost {
 public:
  explicit QtDriveHost(vz::store::FolderLock lock)
      : DriveHost(std::move(lock), std::make_unique<qt::QtScriptDialogs>()) {
    input_.watch(&static_cast<qt::QtScriptDialogs&>(dialogs()));
  }
  ~QtDriveHost() override { ending(); }

  vz::ui::ScriptInput& input() override { return input_; }

 protected:
  void startProgram() override {
    front_ = std::make_unique<qt::QtFrontEnd>(session().forms);
    front_->setStop([this] { session().quit(); });
    // The error is the player's to tell (its "stopped:" line); no box waits.
    front_->setErrorReporter([](const QString&, const QString&) {});
    auto& boxes = static_cast<qt::QtScriptDialogs&>(dialogs()).boxes();
    boxes.beforeShow = [this] {
      if (front_) front_->flush();
    };
    // A box belongs to the active window, as the program's do; a menu is
    // never that window on a desktop (Qt's offscreen platform makes an open
    // menu the active window).
    boxes.parentWindow = [this]() -> QWidget* {
      QWidget* active = QApplication::activeWindow();
      if (active && active->isVisible() && active->windowType() != Qt::Popup) return active;
      vz::ui::Form* f = session().forms.activeForm();
      return f && front_ ? front_->window(*f) : nullptr;
    };
    input_.attach(front_.get());
    front_->run([this] { vz::StartProgram(session()); });
    input_.settle();
  }
  void ending() override {
    input_.attach(nullptr);
    auto& boxes = static_cast<qt::QtScriptDialogs&>(dialogs()).boxes();
    boxes.beforeShow = nullptr;
    boxes.parentWindow = nullptr;
    front_.reset();
  }

 private:
  std::unique_ptr<qt::QtFrontEnd> front_;
  qt::QtScriptInput input_;
};

}  // namespace

int main(int argc, char** argv) {
  vz::store::UseLargePagesForTheHeap();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qt::SetUpApplication(app);
  return vz::drive::RunDriver("vozuziru-drive-qt", app.arguments().mid(1), [](vz::store::FolderLock lock) {
    return std::make_unique<QtDriveHost>(std::move(lock));
  });
}
