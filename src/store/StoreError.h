#pragma once
// The one error the store raises: a file or folder operation that failed.
//
// Every failure to open, read, write, flush, sync, close, delete or rename a
// file, or to create, list or delete a folder, is thrown as StoreError. It
// names the file and the operation; the front end turns it into an orderly
// stop with a message built from userMessage().
//
// Programming faults found by the store (a file number that is not open, a
// record number below 1) are thrown as StoreError too, with operation "read"
// or "write", so that one catch at the event boundary covers every case.

#include <QString>
#include <stdexcept>

namespace vz::store {

struct StoreError : std::runtime_error {
  // operation: "open", "read", "write", "sync", "close", "delete", "rename",
  // "create folder", "delete folder", "list folder", "check", and
  // "damaged" for a file whose contents contradict the files beside it
  // (detail says how; the program stops rather than write over it).
  // errorNumber: the errno of the failed call (0 when there is none).
  StoreError(const QString& operation, const QString& path, int errorNumber = 0,
             const QString& detail = QString());

  QString path;
  QString operation;
  int errorNumber = 0;
  QString detail;

  // A one-line message for the user, naming the file, e.g.
  // "无法写入文件 财务数据库/PZ2010.3（No space left on device）".
  QString userMessage() const;
};

}  // namespace vz::store
