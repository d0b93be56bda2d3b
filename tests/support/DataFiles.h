#pragma once
// Files as bytes, for the tests that compare, damage or put back what is on
// disk: one file, or every file of the data folder.

#include <gtest/gtest.h>

#include "store/Paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>

namespace vz::test {

// The file's bytes; empty where it cannot be read (or does not exist).
inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Writes `bytes` as the whole file (a failure to open it fails the test).
inline void PutFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Every file of the data folder by name.
using DataSnapshot = std::map<QString, QByteArray>;

inline DataSnapshot SnapshotDataFolder() {
  DataSnapshot all;
  for (const QString& name : QDir(store::DataFolder()).entryList(QDir::Files, QDir::Name))
    all[name] = FileBytes(store::DataPath(name));
  return all;
}

// The data folder made to hold exactly the files of `snapshot`.
inline void RestoreDataFolder(const DataSnapshot& snapshot) {
  QDir(store::DataFolder()).removeRecursively();
  QDir().mkpath(store::DataFolder());
  for (const auto& [name, bytes] : snapshot) PutFileBytes(store::DataPath(name), bytes);
}

}  // namespace vz::test
