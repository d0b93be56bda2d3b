#pragma once
// The application's look as the program sets it up before any window: the
// Fusion style, the fonts, the program's name and icon, Qt's own texts in
// Chinese; closing the last window does not end it (the model ends the
// program). The program and the Qt script driver share it, so that the
// driver's windows are laid out as the program's.

class QApplication;

namespace vz::ui::qt {

void SetUpApplication(QApplication& app);

}  // namespace vz::ui::qt
