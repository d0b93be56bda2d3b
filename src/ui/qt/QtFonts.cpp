/*
 * Maps the model's font names onto the installed CJK families through Qt's process-wide
 * substitution table, registers the print faces once, and builds QFonts from model fonts.
 * InstallFontSubstitutions must run before ToQFont, so that names such as 宋体 resolve.
 * PrintFamilies registers the print faces itself.
 */
#include "ui/qt/QtFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace vz::ui::qt {

namespace {

bool IsMonoName(const QString& name) {
  return name == FixedFontName || name == QLatin1String(MonoFamily);
}

}  // namespace

void InstallFontSubstitutions() {
  static std::once_flag once;
  std::call_once(once, [] {
    const QString serif = QString::fromLatin1(SerifFamily);
    const QString sans = QString::fromLatin1(SansFamily);
    const QString mono = QString::fromLatin1(MonoFamily);
    for (const char* n : {"宋体", "新宋体", "仿宋", "仿宋_GB2312", "楷体", "楷体_GB2312", "SimSun", "NSimSun"})
      QFont::insertSubstitutions(QString::fromUtf8(n), {serif, sans});
    for (const char* n : {"黑体", "微软雅黑", "SimHei"})
      QFont::insertSubstitutions(QString::fromUtf8(n), {sans, serif});
    QFont::insertSubstitutions(FixedFontName, {mono, sans});
  });
}

bool InstallPrintFonts() {
  // The lambda runs only on the first call, since a function-local static is initialised once and
  // thread-safely. A missing folder therefore warns only once, and the first folder that holds and
  // registers both files wins.
  static const bool installed = [] {
    const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"),
                              QStringLiteral(VZ_PRINT_FONT_DIR)};
    for (const QString& folder : folders) {
      const QDir dir(folder);
      const QString regular = dir.filePath(QStringLiteral("VozuziruPrintSerif-Regular.otf"));
      const QString bold = dir.filePath(QStringLiteral("VozuziruPrintSerif-Bold.otf"));
      if (!QFileInfo::exists(regular) || !QFileInfo::exists(bold)) continue;
      if (QFontDatabase::addApplicationFont(regular) >= 0 && QFontDatabase::addApplicationFont(bold) >= 0)
        return true;
    }
    qWarning("The print fonts (VozuziruPrintSerif-*.otf) were not found in %s: printouts use the installed "
             "fonts, and a saved PDF may read back radicals in place of ideographs.",
             qPrintable(folders.join(QStringLiteral(" or "))));
    return false;
  }();
  return installed;
}

QStringList PrintFamilies(const QString& name) {
  QStringList families = QStringList{name} + QFont::substitutes(name);
  if (InstallPrintFonts()) {
    // (Qt keeps substitutes in lower case.)
    const auto serif = std::find_if(families.begin(), families.end(), [](const QString& f) {
      return f.compare(QLatin1String(SerifFamily), Qt::CaseInsensitive) == 0;
    });
    // The print face goes in before the installed serif, so it is tried first and a glyph it lacks
    // comes from the installed face. With no serif entry the list stays as it is.
    if (serif != families.end()) families.insert(serif, QString::fromLatin1(PrintSerifFamily));
  }
  return families;
}

int PixelSizeOf(double points) {
  // At 96 dpi, 9 pt gives 9*96/72 = 12 px and 10.5 pt gives 14 px; any result that rounds below 1
  // becomes 1.
  const int px = int(std::lround(points * 96.0 / 72.0));
  return px < 1 ? 1 : px;
}

QFont ToQFont(const Font& f, bool fixedPitch) {
  QFont q;
  if (fixedPitch || IsMonoName(f.name)) {
    q.setFamilies({QString::fromLatin1(MonoFamily), QString::fromLatin1(SansFamily)});
    q.setFixedPitch(true);
  } else if (f.name.isEmpty()) {
    q.setFamilies({QString::fromLatin1(SerifFamily)});
  } else {
    // The substitution table (InstallFontSubstitutions) turns system names
    // such as 宋体 into the installed CJK fonts.
    q.setFamilies({f.name, QString::fromLatin1(SerifFamily)});
  }
  // A size of zero or less falls back to 9 points, which is 12 px.
  q.setPixelSize(PixelSizeOf(f.size > 0 ? f.size : 9));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStyleStrategy(QFont::PreferAntialias);
  return q;
}

}  // namespace vz::ui::qt
