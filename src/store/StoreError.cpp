/*
 * Turns a failed store operation into two texts: an English what() string that the constructor
 * builds and passes to std::runtime_error, and a one-line user message in Chinese that
 * userMessage() builds on demand from the kept fields.
 */
#include "store/StoreError.h"

#include <cstring>

namespace vz::store {

namespace {

// Puts both detail and the errno text in, e.g. "write failed: a.dat (short record): <strerror
// text>", while userMessage shows only one of them.
std::string BuildWhat(const QString& operation, const QString& path, int errorNumber,
                      const QString& detail) {
  QString s = operation + " failed: " + path;
  if (!detail.isEmpty()) s += " (" + detail + ")";
  if (errorNumber != 0) s += ": " + QString::fromLocal8Bit(std::strerror(errorNumber));
  return s.toStdString();
}

QString OperationText(const QString& operation) {
  if (operation == "open") return QStringLiteral("无法打开文件");
  if (operation == "read") return QStringLiteral("无法读取文件");
  if (operation == "write") return QStringLiteral("无法写入文件");
  if (operation == "sync") return QStringLiteral("无法保存文件");
  if (operation == "close") return QStringLiteral("无法关闭文件");
  if (operation == "delete") return QStringLiteral("无法删除文件");
  if (operation == "rename") return QStringLiteral("无法更名文件");
  if (operation == "create folder") return QStringLiteral("无法建立文件夹");
  if (operation == "delete folder") return QStringLiteral("无法删除文件夹");
  if (operation == "list folder") return QStringLiteral("无法读取文件夹");
  if (operation == "damaged") return QStringLiteral("数据文件已损坏");
  // Any operation not listed above, such as "check", gets this general phrase.
  return QStringLiteral("无法访问文件");
}

}  // namespace

StoreError::StoreError(const QString& op, const QString& p, int err, const QString& det)
    : std::runtime_error(BuildWhat(op, p, err, det)),
      path(p),
      operation(op),
      errorNumber(err),
      detail(det) {}

QString StoreError::userMessage() const {
  QString s = OperationText(operation) + " " + path;
  // The errno text takes precedence, so detail is shown only when errorNumber is 0.
  QString why = errorNumber != 0 ? QString::fromLocal8Bit(std::strerror(errorNumber)) : detail;
  // Full-width parentheses, and none at all when there is no reason to give.
  if (!why.isEmpty()) s += QStringLiteral("（") + why + QStringLiteral("）");
  return s;
}

}  // namespace vz::store
