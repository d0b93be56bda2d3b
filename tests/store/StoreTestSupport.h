/*
 * A fixture base that runs each test in a fresh temporary directory, made current with the data
 * folder created inside it, and restores the previous directory in TearDown. Bytes and Put read
 * and write whole files there.
 */
#pragma once
// A temporary working directory with an empty data folder, for store tests.

#include "store/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vz::store::testing {

class InTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    old_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    ASSERT_TRUE(QDir().mkdir(DataFolder()));
  }
  void TearDown() override { QDir::setCurrent(old_); }

  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    // A missing or unreadable file reads as an empty array.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
  }
  static void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }

 private:
  QTemporaryDir dir_;
  QString old_;
};

}  // namespace vz::store::testing
