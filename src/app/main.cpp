// The desktop program: starts Qt, builds every window on one session, shows
// the login window and runs until the program ends (an exit item, the login
// window's exit, or an error that stops it in order).
//
// The working directory is the place of the data: the data folder
// "财务数据库" and the print folder "打印输出" lie under it. Before anything
// there is read the program locks the data folder (store/FolderLock.h) and
// holds it until it ends; a second copy on the same folder says so and ends.

#include "app/forms/Forms.h"
#include "session/Session.h"
#include "store/FolderLock.h"
#include "store/LargeMemory.h"
#include "store/Paths.h"
#include "store/StoreError.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtPrintTarget.h"
#include "ui/Style.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

#include <exception>
#include <optional>

namespace {

// The program's icon: a ledger-green tile with the character 账.
QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x6f, 0x5c));
    const qreal r = size / 6.0;
    p.drawRoundedRect(QRectF(0, 0, size, size), r, r);
    QFont f(QString::fromLatin1(vz::ui::qt::SansFamily));
    f.setPixelSize(int(size * 0.68));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("账"));
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName(vz::ui::style::ProgramName);
  // The model ends the program; closing or hiding the last window does not.
  app.setQuitOnLastWindowClosed(false);
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  vz::ui::qt::InstallFontSubstitutions();
  QFont font(QString::fromLatin1(vz::ui::qt::SansFamily));
  font.setPixelSize(13);
  QApplication::setFont(font);
  QApplication::setWindowIcon(ProgramIcon());

  // Qt's own texts (a text box's context menu, standard buttons) in Chinese.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  auto* qtTranslator = new QTranslator(&app);
  if (qtTranslator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(qtTranslator);
}

}  // namespace

int main(int argc, char** argv) {
  vz::store::UseLargePagesForTheHeap();
  QApplication app(argc, argv);
  SetUpApplication(app);

  vz::ui::qt::QtDialogs dialogs;

  // One program per data folder: held until the process ends.
  namespace store = vz::store;
  std::optional<store::FolderLock> lock;
  try {
    lock.emplace(store::FolderLock::Take(store::DataFolder()));
  } catch (const store::StoreError& e) {
    vz::ui::qt::ShowErrorBox(e.userMessage());
    return 1;
  }
  if (lock->state() == store::FolderLock::InUse) {
    dialogs.messageBox(store::FolderInUseText(store::DataFolder()), vz::ui::style::ProgramName,
                       vz::ui::MsgButtons::Ok, 1, vz::ui::MsgIcon::Critical);
    return 1;
  }
  if (lock->state() == store::FolderLock::NotLockable)
    dialogs.messageBox(store::FolderNotLockableText(store::DataFolder()), vz::ui::style::ProgramName,
                       vz::ui::MsgButtons::Ok, 1, vz::ui::MsgIcon::Exclamation);

  vz::ui::qt::QtPrintTarget printer(vz::ui::qt::QtPrintTarget::NotifyThrough(dialogs), {.usePrinter = true, .pdfFolder = {}, .showProgress = true});
  vz::Session session(dialogs, printer);
  try {
    vz::BuildAllForms(session);
  } catch (const std::exception& e) {
    vz::ui::qt::ShowErrorBox(QStringLiteral("程序内部错误：%1").arg(QString::fromLocal8Bit(e.what())));
    return 1;
  }

  vz::ui::qt::QtFrontEnd front(session.forms);
  front.setStop([&session] { session.quit(); });
  dialogs.beforeShow = [&front] { front.flush(); };

  front.run([&session] { vz::StartProgram(session); });
  if (front.ended()) return front.exitCode();
  if (!session.forms.activeForm()) {  // no window is visible
    vz::ui::qt::ShowErrorBox(QStringLiteral("程序没有可显示的窗口。"));
    return 1;
  }
  const int status = app.exec();
  return front.ended() ? front.exitCode() : status;
}
