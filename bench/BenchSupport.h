#pragma once
// Set-up shared by the benchmarks: a working folder for a benchmark's files
// and the shape of a full chart of accounts.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace vz::bench {

// A temporary folder that is the current directory while it lives; the
// previous one comes back when it goes.
class BenchFolder {
 public:
  BenchFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~BenchFolder() { QDir::setCurrent(previous_); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// A full chart in file order, 3,800 accounts: 100 level-1 accounts (1000,
// 1010, ...) with 9 level-2 accounts of 3 level-3 accounts each (two digits
// a level), then 100 level-1 accounts without sub-accounts (6000..6099).
// `add` gets each code, whether it is a leaf, and a balance for it: 0 on the
// parents, +-100.25 times the last digit on the level-3 accounts, 7 on the
// plain level-1 ones.
inline void ForEachFullChartAccount(const std::function<void(const QString& code, bool leaf, double balance)>& add) {
  for (int a = 0; a < 100; ++a) {
    const QString l1 = QString::number(1000 + a * 10);
    add(l1, false, 0);
    for (int b = 1; b <= 9; ++b) {
      const QString l2 = l1 + QStringLiteral("%1").arg(b, 2, 10, QChar(u'0'));
      add(l2, false, 0);
      for (int c = 1; c <= 3; ++c)
        add(l2 + QStringLiteral("%1").arg(c, 2, 10, QChar(u'0')), true, (c % 2 ? 1 : -1) * 100.25 * c);
    }
  }
  for (int a = 0; a < 100; ++a) add(QString::number(6000 + a), true, 7);
}

}  // namespace vz::bench
