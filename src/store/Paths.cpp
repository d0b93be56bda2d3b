/*
 * Builds relative paths to the data folder, its files, and month files named by stem, year and
 * month.
 */
#include "store/Paths.h"

#include <QDir>

namespace vz::store {

QString DataFolder() { return QStringLiteral("财务数据库"); }

QString DataPath(const QString& name) {
  return DataFolder() + QDir::separator() + name;
}

QString MonthFilePath(const QString& stem, int year, int month) {
  // For example, stem "GX", year 2010 and month 12 give "财务数据库/GX2010.12"; negative numbers keep
  // their minus sign.
  return DataPath(stem + QString::number(year) + QLatin1Char('.') + QString::number(month));
}

}  // namespace vz::store
