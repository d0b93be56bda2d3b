#include "ui/qt/QtApplication.h"

#include "ui/qt/QtFonts.h"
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

namespace vz::ui::qt {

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
    QFont f(QString::fromLatin1(SansFamily));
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

}  // namespace

void SetUpApplication(QApplication& app) {
  QApplication::setApplicationName(style::ProgramName);
  // The model ends the program; closing or hiding the last window does not.
  app.setQuitOnLastWindowClosed(false);
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  InstallFontSubstitutions();
  QFont font(QString::fromLatin1(SansFamily));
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

}  // namespace vz::ui::qt
