#pragma once
// Message boxes and input boxes on the desktop: a QMessageBox and a one-line
// input dialog with Chinese button texts, the window's title and default button. The box is
// modal to the active window of the program. Taking the focus away for a box
// is not a focus move in the window model (the front end ignores the Qt focus
// change that a dialog causes).

#include "ui/Dialogs.h"

#include <functional>

class QWidget;

namespace vz::ui::qt {

class QtDialogs : public Dialogs {
 public:
  MsgReply messageBox(const QString& text, const QString& title, MsgButtons buttons,
                      int defaultButton, MsgIcon icon) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

  // Runs before a box opens (the front end brings its widgets up to date, so
  // the box appears over the window as the procedure has left it so far).
  std::function<void()> beforeShow;
  // Called with each box once it has been answered (for logs and tests).
  std::function<void(const DialogRecord&)> onBox;
  // The window the box is modal to; the active window when not set.
  std::function<QWidget*()> parentWindow;

 private:
  QWidget* parent() const;
  void answered(const DialogRecord& rec) const;
};

// The button text of a reply as the boxes show it: 确定, 取消, 是(Y), 否(N).
QString ButtonText(MsgReply r);

// The title a window or box shows: its own, or the program's name when empty.
QString WindowTitle(const QString& title);

// A critical box with one 确定 button, for an error that ends the program.
void ShowErrorBox(const QString& text);

}  // namespace vz::ui::qt
