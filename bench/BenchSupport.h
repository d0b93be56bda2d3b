#pragma once
// Set-up shared by the benchmarks: a working folder for a benchmark's files,
// the shape of a full chart of accounts and a full month of vouchers.

#include "common/PageCanvas.h"
#include "common/PrintTarget.h"
#include "ledger/vouchers/VoucherForms.h"
#include "session/Session.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

#include "store/FileLayer.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <vector>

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

// March 2010 at the data model's limits on the session's files in the
// current folder: the full chart (names "科目" + code), three voucher
// categories 收 付 转 in lbfs and 32,766 voucher lines, 16,383 two-line
// vouchers numbered downwards from 16383 in file order over days 1..28, each
// on two leaves, unposted. `managed`: the level-3 accounts under odd level-1
// accounts carry the management flag "x", the plain level-1 accounts "z", and
// HG holds 2,000 units and 2,000 items.
inline void OpenFullVoucherMonth(Session& s, bool managed) {
  auto& st = s.st;
  s.files.createFolder(store::DataFolder());
  st.acctYear = 2010;
  st.acctMonth = 3;
  st.level1CodeLength = 4;
  s.files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
  s.files.open<store::AccountRecord>(store::FileAccounts, store::MonthFilePath(store::StemAccounts, 2010, 3));
  s.files.open<store::VoucherLine>(store::FileVouchers, store::MonthFilePath(store::StemVouchers, 2010, 3));
  std::vector<store::AccountRecord> accounts;
  std::vector<QString> leaves;
  ForEachFullChartAccount([&](const QString& code, bool leaf, double) {
    store::AccountRecord r;
    r.accountCode = code;
    r.accountName = QStringLiteral("科目") + code;
    if (managed) {
      const bool odd = code.size() == 8 && (code.left(4).toInt() - 1000) / 10 % 2;
      r.managementFlag = QString::fromLatin1(!leaf ? "" : code.size() == 4 ? "z" : odd ? "x" : "");
    }
    accounts.push_back(r);
    if (leaf) leaves.push_back(code);
  });
  s.files.writeRange(store::FileAccounts, 1, accounts);
  st.accountNextRec = static_cast<int>(accounts.size()) + 1;
  if (managed) {
    s.files.open<store::ManagementRecord>(store::FileManagement,
                                          store::MonthFilePath(store::StemManagement, 2010, 3));
    std::vector<store::ManagementRecord> mgmt(2000);
    for (int n = 0; n < 2000; ++n) {
      store::ManagementRecord& m = mgmt[static_cast<size_t>(n)];
      m.unitCode = QStringLiteral("%1").arg(n + 1, 4, 10, QChar(u'0'));
      m.unitName = QStringLiteral("单位%1").arg(n + 1);
      m.itemCode = QStringLiteral("%1").arg(n + 1, 4, 10, QChar(u'0'));
      m.itemName = QStringLiteral("项目%1").arg(n + 1);
      m.itemAccountCode = QString::number(6000 + n % 100);
    }
    s.files.writeRange(store::FileManagement, 1, mgmt);
    st.mgmtUnitNextRec = st.mgmtItemNextRec = 2001;
  }
  const char* categories[] = {"收", "付", "转"};
  for (int c = 0; c < 3; ++c) {
    store::SystemRecord rec = s.files.read<store::SystemRecord>(store::FileSystemRecords, c + 1);
    rec.categoryName = QString::fromUtf8(categories[c]);
    s.files.write(store::FileSystemRecords, c + 1, rec);
  }
  st.voucherCategoryNextRec = 4;
  std::vector<store::VoucherLine> lines;
  for (int v = 0; v < 16383; ++v) {
    for (int k = 0; k < 2; ++k) {
      store::VoucherLine l;
      l.category = QString::fromUtf8(categories[v % 3]);
      l.voucherNumber = static_cast<int16_t>(16383 - v);
      l.day = static_cast<int16_t>(1 + v % 28);
      l.summary = QStringLiteral("摘要");
      l.accountCode = leaves[static_cast<size_t>((v * 7 + k) % leaves.size())];
      (k == 0 ? l.debit : l.credit) = 100 + v;
      lines.push_back(l);
    }
  }
  s.files.writeRange(store::FileVouchers, 1, lines);
  st.voucherLineNextRec = static_cast<int>(lines.size()) + 1;
}

// A session on the full voucher month (above) in a folder of its own, with
// the voucher windows registered: what the voucher benchmarks open.
struct FullVoucherMonth {
  explicit FullVoucherMonth(bool managed) {
    OpenFullVoucherMonth(s, managed);
    ledger::RegisterVoucherForms(s);
  }
  BenchFolder folder;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer};
};

// The system's file layer, counting the syncs (fsync, fdatasync) and adding
// up the time spent in them: a benchmark with its writes reports both.
class CountedSyncs final : public store::FileLayer {
 public:
  int syncs = 0;
  double seconds = 0;
  void reset() {
    syncs = 0;
    seconds = 0;
  }
  int open(const char* p, int f, mode_t m) override { return in.open(p, f, m); }
  int close(int fd) override { return in.close(fd); }
  ssize_t pread(int fd, void* b, size_t n, off_t o) override { return in.pread(fd, b, n, o); }
  ssize_t pwrite(int fd, const void* b, size_t n, off_t o) override { return in.pwrite(fd, b, n, o); }
  int fsync(int fd) override { return timed([&] { return in.fsync(fd); }); }
  int fdatasync(int fd) override { return timed([&] { return in.fdatasync(fd); }); }
  int fstat(int fd, struct stat* s) override { return in.fstat(fd, s); }
  int fchmod(int fd, mode_t m) override { return in.fchmod(fd, m); }
  int stat(const char* p, struct stat* s) override { return in.stat(p, s); }
  int unlink(const char* p) override { return in.unlink(p); }
  int rename(const char* a, const char* b) override { return in.rename(a, b); }
  int mkdir(const char* p, mode_t m) override { return in.mkdir(p, m); }
  int rmdir(const char* p) override { return in.rmdir(p); }
  int listFolder(const char* p, std::vector<std::string>& n) override { return in.listFolder(p, n); }

 private:
  template <class F> int timed(F f) {
    ++syncs;
    const auto t0 = std::chrono::steady_clock::now();
    const int r = f();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
  }
  store::FileLayer& in = store::SystemFiles();
};

// A canvas that only counts what a layout sends it (texts, their characters,
// lines, sheets): a printout's layout measured without the cost of keeping
// its output, which the recording canvas of the tests spends on text lines.
class CountingCanvas final : public common::PageCanvas {
 public:
  long long texts = 0, characters = 0, rules = 0;
  int sheets = 0;

 protected:
  void onJobOpen() override { sheets = 1; }
  void onSheetStart(int sheet) override { sheets = sheet; }
  void onText(double, double, const QString& text, const common::CanvasFont&) override {
    ++texts;
    characters += text.size();
  }
  void onLine(double, double, double, double, int) override { ++rules; }
  void onJobEnd(int) override {}
};

}  // namespace vz::bench
