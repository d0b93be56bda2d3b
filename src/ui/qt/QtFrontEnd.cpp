// The Qt front end: set-up, look-ups from the model to its widgets, and the
// error boundary around every event procedure.

#include "ui/qt/QtFrontEnd.h"

#include "store/StoreError.h"
#include "ui/qt/BusyCursor.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/QtFrontEnd_parts.h"
#include "ui/qt/QtWidgets.h"

#include <QAction>
#include <QImage>

#include <exception>

namespace vz::ui::qt {

using namespace frontend;

// ================================================================ set-up

QtFrontEnd::QtFrontEnd(FormRegistry& forms, QObject* parent) : QObject(parent), forms_(forms) {
  InstallFontSubstitutions();
  for (Form* f : forms_.all()) build(*f);
  forms_.addObserver(this);
  ended_ = forms_.ended();
  flush();
}

QtFrontEnd::~QtFrontEnd() {
  forms_.removeObserver(this);
  for (auto& [f, w] : windows_) {
    w->window->allowClose = true;
    w->window->removeEventFilter(this);
  }
  byObject_.clear();
  surfaces_.clear();
  views_.clear();
  windows_.clear();
}

QtFrontEnd::View* QtFrontEnd::viewOf(const Control& c) {
  auto it = views_.find(&c);
  return it == views_.end() ? nullptr : it->second.get();
}

QtFrontEnd::View* QtFrontEnd::viewOfObject(QObject* o) {
  auto it = byObject_.find(o);
  return it == byObject_.end() ? nullptr : viewOf(*it->second);
}

QtFrontEnd::Window* QtFrontEnd::windowOf(const Form& f) {
  auto it = windows_.find(&f);
  return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow* QtFrontEnd::window(const Form& f) const {
  auto it = windows_.find(&f);
  return it == windows_.end() ? nullptr : it->second->window.get();
}

QWidget* QtFrontEnd::widget(const Control& c) const {
  auto it = views_.find(&c);
  return it == views_.end() ? nullptr : it->second->widget;
}

QAction* QtFrontEnd::action(const MenuItem& m) const {
  auto it = views_.find(&m);
  return it == views_.end() ? nullptr : it->second->action;
}

QImage QtFrontEnd::grab(const Form& f) const {
  FormWindow* w = window(f);
  return w ? w->grab().toImage() : QImage();
}

bool QtFrontEnd::alive(const Control* c) const { return c && views_.count(c); }

// ================================================================ the error boundary

bool QtFrontEnd::run(const std::function<void()>& action) {
  // While a window is painted in the middle of a procedure nothing else
  // reaches the model (a timer's key-up, the close box).
  if (pumping_) return false;
  const bool ok = guard(action);
  if (depth_ == 0) flush();
  return ok;
}

bool QtFrontEnd::guard(const std::function<void()>& action) {
  if (ended_ && !failing_) return false;
  if (depth_ == 0) busy::begin();
  ++depth_;
  struct Depth {
    int& d;
    ~Depth() {
      if (--d == 0) busy::end();
    }
  } depth{depth_};
  try {
    action();
    return true;
  } catch (const store::StoreError& e) {
    fail(e.userMessage());
  } catch (const std::exception& e) {
    fail(QStringLiteral("程序内部错误：%1").arg(QString::fromLocal8Bit(e.what())));
  } catch (...) {
    fail(QStringLiteral("程序内部错误。"));
  }
  return false;
}

void QtFrontEnd::fail(const QString& message) {
  if (failing_) return;
  failing_ = true;
  errorMessage_ = message;
  exitCode_ = 1;
  const QString text = message + QStringLiteral("\n\n所有数据文件已关闭，程序将退出。");
  // Hide the windows first: what they show may be half done.
  for (auto& [f, w] : windows_) w->window->hide();
  if (reportError_) {
    reportError_(WindowTitle(QString()), text);
  } else {
    ShowErrorBox(text);
  }
  try {
    if (stop_) stop_();
    else forms_.endProgram();
  } catch (...) {
    // Closing failed as well: the program stops all the same.
  }
  if (!forms_.ended()) forms_.endProgram();
  if (!ended_) programEnded();
  leaveEventLoop();
}

}  // namespace vz::ui::qt
