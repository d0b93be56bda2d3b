// The record files: open, read and write by record number, the file-system
// operations, and how many system calls reads and writes take.

#include "StoreTestSupport.h"

#include "store/FaultyFileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <cstring>

using namespace vz::store;

namespace {

// Fixture for the file tests below; the two plain TEST cases before the first TEST_F only compute
// names and lengths and touch no file.
class RecordFilesTest : public vz::store::testing::InTempFolder {};

// The expected names are the stem, then the year, a dot and the month with no leading zero
// (2010.3, not 2010.03), under the data folder; December gives two month digits.
TEST(Paths, MonthFileNames) {
  EXPECT_EQ(MonthFilePath(StemAccounts, 2011, 1), QStringLiteral("财务数据库/ZH2011.1"));
  EXPECT_EQ(MonthFilePath(StemAccounts, 2010, 12), QStringLiteral("财务数据库/ZH2010.12"));
  EXPECT_EQ(MonthFilePath(StemVouchersTemp, 2010, 3), QStringLiteral("财务数据库/PZB2010.3"));
  EXPECT_EQ(DataPath(SystemFileName), QStringLiteral("财务数据库/lbfs"));
}

TEST(FileNumbers, RecordLengths) {
  EXPECT_EQ(RecordLengthOf(FileAccounts), AccountRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FileVouchers), VoucherLine::kLength);
  EXPECT_EQ(RecordLengthOf(FileSystemRecords), SystemRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FileAssetMonths), AssetMonthRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FileAssets), AssetRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FileStatementRows), StatementRow::kLength);
  EXPECT_EQ(RecordLengthOf(FileInventoryMonths), InventoryMonthRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FileInventoryItems), InventoryItemRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FileInventoryDocuments), InventoryDocumentLine::kLength);
  EXPECT_EQ(RecordLengthOf(FileManagement), ManagementRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FilePayroll), PayrollRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FilePayrollMonths), PayrollMonthRecord::kLength);
  EXPECT_EQ(RecordLengthOf(FileInventoryGroups), InventoryGroupRecord::kLength);
  // This pins FileTempNext's numeric value at 15, so any change in the order of the file numbers
  // shows up here.
  EXPECT_EQ(int(FileTempNext), 15);
}

// Opening the system file creates it with zero length. A read of record 1 then gives a record
// whose numbers are 0 and whose strings are empty, and recordCount stays 0, so reading does not
// grow the file.
TEST_F(RecordFilesTest, FreshSystemFileReadsAsZero) {
  RecordFiles files;
  QString lbfs = DataPath(SystemFileName);
  files.open<SystemRecord>(FileSystemRecords, lbfs);
  EXPECT_TRUE(files.fileExists(lbfs));
  EXPECT_EQ(Bytes(lbfs).size(), 0);
  SystemRecord r = files.read<SystemRecord>(FileSystemRecords, 1);
  EXPECT_EQ(r.periodMonth, 0);
  EXPECT_EQ(r.settingValue, 0);
  EXPECT_TRUE(r.companyOrSummary.isEmpty());
  EXPECT_TRUE(r.password.isEmpty());
  EXPECT_EQ(files.recordCount(FileSystemRecords), 0);
}

// The buffer already holds record 3 when record 5, past the three written, is read into it. Every
// field must then come back reset, so an out-of-range read overwrites the buffer with a zero
// record and keeps none of the old values.
TEST_F(RecordFilesTest, ReadBeyondTheEndGivesZeroRecordWhateverTheBufferHeld) {
  RecordFiles files;
  files.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 3));
  for (int n = 1; n <= 3; ++n) {
    AccountRecord a;
    a.accountCode = QString::number(1000 + n);
    a.accountName = QStringLiteral("现金");
    a.openingDebit = n;
    a.journalFlag = "R";
    files.write(FileAccounts, n, a);
  }
  AccountRecord buf;
  files.read(FileAccounts, 3, buf);
  // The code reads back as "1003    ": text fields are padded with spaces to their fixed width,
  // and read does not strip the padding.
  EXPECT_EQ(buf.accountCode, QStringLiteral("1003    "));
  files.read(FileAccounts, 5, buf);
  EXPECT_TRUE(buf.accountCode.isEmpty());
  EXPECT_TRUE(buf.accountName.isEmpty());
  EXPECT_TRUE(buf.journalFlag.isEmpty());
  EXPECT_EQ(buf.openingDebit, 0);
}

// Writing record 41 into an empty file makes it 41 * 266 = 10906 bytes, since 266 is the
// StatementRow length these size checks use; records 1 to 40 must be all zero bytes.
TEST_F(RecordFilesTest, WritingBeyondTheEndGrowsTheFileWithZeroRecords) {
  RecordFiles files;
  QString cb = MonthFilePath(StemStatementRows, 2010, 3);
  files.open<StatementRow>(FileStatementRows, cb);
  StatementRow row;
  row.rightFormula = QStringLiteral("一、主营业务收入");
  files.write(FileStatementRows, 41, row);
  QByteArray disk = Bytes(cb);
  ASSERT_EQ(disk.size(), 41 * 266);
  // These are the first 40 * 266 = 10640 bytes, every byte before record 41.
  EXPECT_EQ(disk.left(40 * 266), QByteArray(40 * 266, '\0'));
  for (int n = 1; n <= 40; ++n) {
    StatementRow r = files.read<StatementRow>(FileStatementRows, n);
    ASSERT_TRUE(r.leftCaption.isEmpty() && r.rightFormula.isEmpty() && r.leftYearStart == 0);
  }
  EXPECT_EQ(files.read<StatementRow>(FileStatementRows, 41).rightFormula.trimmed(),
            QStringLiteral("一、主营业务收入"));
  // The records are on disk at once, and a later open sees them.
  files.close(FileStatementRows);
  // A second RecordFiles opens the path after the close, so it can only see record 41 through the
  // file on disk.
  RecordFiles again;
  again.open<StatementRow>(FileStatementRows, cb);
  EXPECT_EQ(again.read<StatementRow>(FileStatementRows, 41).rightFormula.trimmed(),
            QStringLiteral("一、主营业务收入"));
}

// A file's image moves into large-page memory once it passes a quarter
// megabyte; growing across that line, and far past it, keeps every record.
TEST_F(RecordFilesTest, ImagesKeepEveryRecordAsTheyGrowIntoLargeMemory) {
  RecordFiles files;
  QString cb = MonthFilePath(StemStatementRows, 2010, 3);
  files.open<StatementRow>(FileStatementRows, cb);
  const int rows[] = {1, 900, 1000, 20000, 7};  // 239 KB, 266 KB, 5.3 MB
  // Written in this order, the image becomes 266 B, then 900 * 266 = 239,400 B, then 1000 * 266 =
  // 266,000 B, past 262,144 B, then 20000 * 266 = 5,320,000 B. Row 7 falls inside what is already
  // there and leaves the size alone.
  for (int n : rows) {
    StatementRow row;
    row.leftCaption = QStringLiteral("第%1行").arg(n);
    files.write(FileStatementRows, n, row);
  }
  // The in-memory copy must match the disk byte for byte across all 5,320,000 bytes.
  const HeldBytes copy = files.image(FileStatementRows);
  ASSERT_EQ(copy.size(), size_t{20000} * 266);
  EXPECT_EQ(QByteArray(copy.data(), static_cast<qsizetype>(copy.size())), Bytes(cb));
  files.close(FileStatementRows);
  RecordFiles again;
  again.open<StatementRow>(FileStatementRows, cb);
  for (int n : rows)
    EXPECT_EQ(again.read<StatementRow>(FileStatementRows, n).leftCaption.trimmed(), QStringLiteral("第%1行").arg(n));
  // Row 999 was never written, so it lies inside the grown file as zero bytes and reads with an
  // empty caption.
  EXPECT_TRUE(again.read<StatementRow>(FileStatementRows, 999).leftCaption.isEmpty());
}

TEST_F(RecordFilesTest, NeverWrittenFieldsStayZeroThroughReadModifyWrite) {
  // HG with 5 units and 2 items: the unit writer reads, sets its own fields
  // and writes back; the item part of records 3 to 5 stays zero bytes.
  RecordFiles files;
  QString hg = MonthFilePath(StemManagement, 2010, 3);
  files.open<ManagementRecord>(FileManagement, hg);
  for (int n = 1; n <= 2; ++n) {
    // Records 1 and 2 do not exist yet, so each read starts from a zero record before the item
    // fields are set.
    ManagementRecord m = files.read<ManagementRecord>(FileManagement, n);
    m.itemCode = QString::number(n);
    m.itemName = QStringLiteral("办公费");
    files.write(FileManagement, n, m);
  }
  for (int n = 1; n <= 5; ++n) {
    ManagementRecord m = files.read<ManagementRecord>(FileManagement, n);
    m.unitCode = QString::number(n);
    m.unitName = QStringLiteral("新华公司");
    m.unitOpening = 100 * n;
    files.write(FileManagement, n, m);
  }
  QByteArray disk = Bytes(hg);
  // Five records of 238 bytes. The unit pass wrote records 3 to 5 for the first time, growing the
  // file from 2 records to 5.
  ASSERT_EQ(disk.size(), 5 * 238);
  for (int n = 3; n <= 5; ++n)
    EXPECT_EQ(disk.mid((n - 1) * 238 + 154, 238 - 154), QByteArray(238 - 154, '\0')) << n;
  // Record 1's item code "1", padded to four bytes at offset 154, survived the unit pass's
  // read-modify-write.
  EXPECT_EQ(disk.mid(154, 4), QByteArray("1   "));
}

TEST_F(RecordFilesTest, OpenAndCloseRules) {
  RecordFiles files;
  // Closing a number that was never opened returns quietly.
  files.close(FileAccounts);  // not open: nothing happens
  files.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 3));
  // A number that is already open refuses a second open, even for another path, and keeps its
  // first path, as the next check shows.
  EXPECT_THROW(files.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 4)),
               StoreError);
  EXPECT_EQ(files.path(FileAccounts), MonthFilePath(StemAccounts, 2010, 3));
  // read's record type must match the type the number was opened with; FileAccounts was opened for
  // AccountRecord.
  EXPECT_THROW(files.read<VoucherLine>(FileAccounts, 1), StoreError);  // wrong record type
  // Record numbers start at 1, so 0 throws.
  EXPECT_THROW(files.read<AccountRecord>(FileAccounts, 0), StoreError);
  EXPECT_THROW(files.read<VoucherLine>(FileVouchers, 1), StoreError);  // not open
  // Record number 32768 is refused, so record numbers are bounded at or below it.
  EXPECT_THROW(files.write(FileAccounts, 32768, AccountRecord{}), StoreError);
  files.close(FileAccounts);
  EXPECT_FALSE(files.isOpen(FileAccounts));
  // After close, path gives an empty string.
  EXPECT_EQ(files.path(FileAccounts), QString());
}

TEST_F(RecordFilesTest, OpenEmptyDiscardsWhatAnEarlierRunLeft) {
  QString next = MonthFilePath(StemAccounts, 2010, 4);
  // The leftover holds five 98-byte account records' worth of 'x' bytes.
  Put(next, QByteArray(5 * 98, 'x'));
  RecordFiles files;
  // openEmpty truncates the file on disk to zero bytes. Any number can carry any record type
  // chosen at open; here FileTempNext carries AccountRecord.
  files.openEmpty<AccountRecord>(FileTempNext, next);
  EXPECT_EQ(files.recordCount(FileTempNext), 0);
  EXPECT_EQ(Bytes(next).size(), 0);
}

TEST_F(RecordFilesTest, ShortLastRecordReadsPaddedWithZeros) {
  QString pz = MonthFilePath(StemVouchers, 2010, 3);
  // One full 129-byte voucher line plus 12 bytes of a second. recordCount rounds up to 2, and the
  // missing 117 bytes of record 2 read as zeros.
  QByteArray bytes(129 + 12, '\0');
  // Offset 129 is record 2's first byte, where the check expects the day; offset 131 is where it
  // expects the category.
  bytes[129] = 5;  // day of record 2
  bytes[131] = 'A';
  Put(pz, bytes);
  RecordFiles files;
  files.open<VoucherLine>(FileVouchers, pz);
  EXPECT_EQ(files.recordCount(FileVouchers), 2);
  VoucherLine v = files.read<VoucherLine>(FileVouchers, 2);
  EXPECT_EQ(v.day, 5);
  EXPECT_EQ(v.category, QStringLiteral("A"));
  // debit lies beyond the 12 bytes present, so it reads as 0.
  EXPECT_EQ(v.debit, 0);
}

TEST_F(RecordFilesTest, FileSystemOperations) {
  RecordFiles files;
  QString a = DataPath("a"), b = DataPath("b");
  EXPECT_FALSE(files.fileExists(a));
  Put(a, "123");
  EXPECT_TRUE(files.fileExists(a));
  // fileExists is false for a folder even though the path exists.
  EXPECT_FALSE(files.fileExists(DataFolder()));  // a folder is not a file
  files.renameFile(a, b);
  EXPECT_FALSE(files.fileExists(a));
  EXPECT_EQ(Bytes(b), QByteArray("123"));
  // Renaming from a path that no longer exists throws.
  EXPECT_THROW(files.renameFile(a, b), StoreError);
  files.deleteFile(b);
  EXPECT_FALSE(files.fileExists(b));
  // Deleting a file that is already gone is not an error.
  files.deleteFile(b);  // already gone: nothing to do

  // An open file is never deleted behind its number's back.
  files.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 3));
  // Deleting the path FileAccounts holds open throws.
  EXPECT_THROW(files.deleteFile(MonthFilePath(StemAccounts, 2010, 3)), StoreError);

  // The data folder goes with every file in it, open ones closed first.
  files.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  files.write(FileSystemRecords, 1, SystemRecord{});
  EXPECT_TRUE(files.folderExists(DataFolder()));
  // deleteFolder closes FileSystemRecords, whose file lies in the folder, before removing it, as
  // the isOpen check after it shows.
  files.deleteFolder(DataFolder());
  EXPECT_FALSE(files.folderExists(DataFolder()));
  EXPECT_FALSE(files.isOpen(FileSystemRecords));
  files.createFolder(DataFolder());
  // createFolder on an existing folder returns quietly.
  files.createFolder(DataFolder());  // already there
  EXPECT_TRUE(files.folderExists(DataFolder()));
}

TEST_F(RecordFilesTest, ReadsMakeNoSystemCallAndRunsGoOutInOneWrite) {
  // The layer is used here to count: arm(0, Off) sets no fault and restarts the count, and calls()
  // reports the layer calls made since.
  FaultyFileLayer counting;
  RecordFiles files(counting);
  files.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 3));
  std::vector<VoucherLine> lines(500);
  for (int i = 0; i < 500; ++i) {
    lines[i].day = static_cast<int16_t>(1 + i % 28);
    lines[i].summary = QStringLiteral("提现金");
    lines[i].debit = i;
  }
  counting.arm(0, FaultyFileLayer::Mode::Off);
  // All 500 lines of 129 bytes, 64,500 bytes in all, go out in a single layer call.
  files.writeRange(FileVouchers, 1, lines);
  EXPECT_EQ(counting.calls(), 1);

  counting.arm(0, FaultyFileLayer::Mode::Off);
  // Reads are served from the in-memory image, so even records 501 to 600, past the end, make no
  // call.
  for (int n = 1; n <= 600; ++n) (void)files.read<VoucherLine>(FileVouchers, n);
  EXPECT_EQ(counting.calls(), 0);

  counting.arm(0, FaultyFileLayer::Mode::Off);
  {
    // Within the batch, writes to FileVouchers make no call until commit, which sends them in one.
    WriteBatch batch(files, FileVouchers);
    for (int n = 1; n <= 500; ++n) {
      VoucherLine v = files.read<VoucherLine>(FileVouchers, n);
      // This reverses the links: record 1 gets 500 and record 500 gets 1.
      v.orderLink = static_cast<int16_t>(501 - n);
      files.write(FileVouchers, n, v);
    }
    EXPECT_EQ(counting.calls(), 0);
    // Inside the batch, reads see the new records.
    EXPECT_EQ(files.read<VoucherLine>(FileVouchers, 1).orderLink, 500);
    batch.commit();
  }
  EXPECT_EQ(counting.calls(), 1);

  // One field of a run of records: one write, every other byte kept; a
  // failed write leaves the field as it was.
  const std::vector<char> before(files.image(FileVouchers).begin(), files.image(FileVouchers).end());
  const int16_t links[3] = {7, 8, 9};
  counting.arm(0, FaultyFileLayer::Mode::Off);
  // This sets records 10, 11 and 12, two bytes at offset 123 of each, to 7, 8 and 9 from links.
  files.writeField(FileVouchers, 10, 3, 123, 2, reinterpret_cast<const char*>(links));
  EXPECT_EQ(counting.calls(), 1);
  std::vector<char> expected = before;
  // Record 10 starts at 9 * 129 = 1161, so its field is at 1161 + 123 = 1284; records 11 and 12
  // follow 129 bytes apart.
  for (int i = 0; i < 3; ++i) std::memcpy(expected.data() + (9 + i) * VoucherLine::kLength + 123, &links[i], 2);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), files.image(FileVouchers).begin(),
                         files.image(FileVouchers).end()));
  const int16_t others[3] = {1, 2, 3};
  // arm(1, FailOnce) makes the next layer call fail once; here that call is writeField's single
  // write.
  counting.arm(1, FaultyFileLayer::Mode::FailOnce);
  EXPECT_THROW(files.writeField(FileVouchers, 10, 3, 123, 2, reinterpret_cast<const char*>(others)), StoreError);
  // Record 11 still holds 8 from the earlier writeField, so the failed write left the memory image
  // as it was too.
  EXPECT_EQ(files.read<VoucherLine>(FileVouchers, 11).orderLink, 8);
  // Beyond the records the file holds: refused, nothing written.
  EXPECT_THROW(files.writeField(FileVouchers, 500, 2, 123, 2, reinterpret_cast<const char*>(links)), StoreError);
  files.close(FileVouchers);

  RecordFiles again;
  again.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 3));
  // Still 500 records: neither the failed writeField nor the refused one added any.
  EXPECT_EQ(again.recordCount(FileVouchers), 500);
  // The batch's reversed links reached the disk and survive a reopen.
  EXPECT_EQ(again.read<VoucherLine>(FileVouchers, 1).orderLink, 500);
  EXPECT_EQ(again.read<VoucherLine>(FileVouchers, 500).debit, 499);
}

TEST_F(RecordFilesTest, FailuresNameTheFileAndTheOperation) {
  FaultyFileLayer faulty;
  RecordFiles files(faulty);
  QString zh = MonthFilePath(StemAccounts, 2010, 3);

  // The first call, the open itself, fails with ENOSPC, and the number must stay unopened.
  faulty.arm(1, FaultyFileLayer::Mode::FailOnce, ENOSPC);
  try {
    files.open<AccountRecord>(FileAccounts, zh);
    FAIL() << "open did not fail";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.operation, QStringLiteral("open"));
    EXPECT_EQ(e.path, zh);
    // userMessage carries the path, so the user learns which file failed.
    EXPECT_TRUE(e.userMessage().contains(zh));
  }
  EXPECT_FALSE(files.isOpen(FileAccounts));

  files.open<AccountRecord>(FileAccounts, zh);
  AccountRecord a;
  a.accountCode = "1001";
  files.write(FileAccounts, 1, a);
  a.accountCode = "1002";
  // The next call is this write's pwrite. The error keeps EIO as its errorNumber, and the record
  // stays "1001".
  faulty.arm(1, FaultyFileLayer::Mode::FailOnce, EIO);
  try {
    files.write(FileAccounts, 1, a);
    FAIL() << "write did not fail";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.operation, QStringLiteral("write"));
    EXPECT_EQ(e.path, zh);
    EXPECT_EQ(e.errorNumber, EIO);
  }
  // A failed write leaves the record as the file holds it.
  EXPECT_EQ(files.read<AccountRecord>(FileAccounts, 1).accountCode.trimmed(), QStringLiteral("1001"));

  faulty.arm(1, FaultyFileLayer::Mode::FailOnce);
  // Even when its call fails, close throws and still frees the number, so the open further down
  // succeeds.
  EXPECT_THROW(files.close(FileAccounts), StoreError);
  EXPECT_FALSE(files.isOpen(FileAccounts));  // the number is free again

  faulty.arm(1, FaultyFileLayer::Mode::FailOnce);
  EXPECT_THROW(files.deleteFile(zh), StoreError);
  faulty.arm(1, FaultyFileLayer::Mode::FailOnce);
  EXPECT_THROW(files.createFolder(DataPath("x")), StoreError);
  faulty.arm(1, FaultyFileLayer::Mode::FailOnce);
  // A failing stat makes fileExists throw instead of answering false.
  EXPECT_THROW(files.fileExists(zh), StoreError);

  // A batch that cannot be written reports it when it ends.
  files.open<AccountRecord>(FileAccounts, zh);
  // The batch holds record 2 without a call, so the fault armed next hits the write made by
  // commit.
  WriteBatch batch(files, FileAccounts);
  files.write(FileAccounts, 2, a);
  faulty.arm(1, FaultyFileLayer::Mode::FailOnce);
  EXPECT_THROW(batch.commit(), StoreError);
}

}  // namespace

namespace {

// Two numbers opened on one path with the same record type share one image, so a write through
// either is read through the other.
TEST_F(RecordFilesTest, NumbersOnOneFileShareItsRecords) {
  RecordFiles files;
  QString zh = MonthFilePath(StemAccounts, 2010, 4);
  files.open<AccountRecord>(FileAccounts, zh);
  files.open<AccountRecord>(FileTempNext, zh);
  AccountRecord a;
  a.accountCode = "1001";
  files.write(FileTempNext, 2, a);
  EXPECT_EQ(files.read<AccountRecord>(FileAccounts, 2).accountCode.trimmed(), QStringLiteral("1001"));
  // A record length other than the shared one is refused on the same path.
  EXPECT_THROW(files.open<VoucherLine>(FileTemp, zh), StoreError);  // another record length
  // A file open under two numbers can be neither renamed nor rewritten through a temporary.
  EXPECT_THROW(files.renameFile(zh, DataPath("x")), StoreError);
  EXPECT_THROW(RewriteThroughTemporary(files, FileAccounts, DataPath("t"), std::vector<int>{1}),
               StoreError);
  // Closing one of the two numbers leaves the other holding the records.
  files.close(FileTempNext);
  EXPECT_EQ(files.read<AccountRecord>(FileAccounts, 2).accountCode.trimmed(), QStringLiteral("1001"));
  files.write(FileAccounts, 3, a);
  // 3 * 98 = 294 bytes: record 3 written through FileAccounts alone grows the shared file.
  EXPECT_EQ(Bytes(zh).size(), 3 * 98);
  // Emptying it under another number empties it for both.
  files.openEmpty<AccountRecord>(FileTempNext, zh);
  EXPECT_EQ(files.recordCount(FileAccounts), 0);
  EXPECT_EQ(Bytes(zh).size(), 0);
  files.write(FileAccounts, 1, a);
  // The file keeps only the one 98-byte record written after the emptying.
  files.closeAll();
  EXPECT_EQ(Bytes(zh).size(), 98);
}

}  // namespace

namespace {

// Passes every call to the real file system and notes which files and
// folders were synced (by name, as /proc shows the descriptor).
class SyncLog final : public FileLayer {
 public:
  // Base names of the files and folders passed to fsync or fdatasync, in call order, until take
  // empties the list.
  std::vector<QString> synced;

  // Every call is passed to SystemFiles, so the files really are written and read; only the two
  // sync calls are noted.
  int open(const char* p, int f, mode_t m) override { return SystemFiles().open(p, f, m); }
  int close(int fd) override { return SystemFiles().close(fd); }
  ssize_t pread(int fd, void* b, size_t n, off_t o) override { return SystemFiles().pread(fd, b, n, o); }
  ssize_t pwrite(int fd, const void* b, size_t n, off_t o) override {
    return SystemFiles().pwrite(fd, b, n, o);
  }
  // note runs before the sync, so a sync that fails is still logged.
  int fsync(int fd) override { note(fd); return SystemFiles().fsync(fd); }
  int fdatasync(int fd) override { note(fd); return SystemFiles().fdatasync(fd); }
  int fstat(int fd, struct stat* st) override { return SystemFiles().fstat(fd, st); }
  int fchmod(int fd, mode_t m) override { return SystemFiles().fchmod(fd, m); }
  int stat(const char* p, struct stat* st) override { return SystemFiles().stat(p, st); }
  int unlink(const char* p) override { return SystemFiles().unlink(p); }
  int rename(const char* a, const char* b) override { return SystemFiles().rename(a, b); }
  int mkdir(const char* p, mode_t m) override { return SystemFiles().mkdir(p, m); }
  int rmdir(const char* p) override { return SystemFiles().rmdir(p); }
  int listFolder(const char* p, std::vector<std::string>& n) override { return SystemFiles().listFolder(p, n); }

  // The names synced since the last call, sorted.
  std::vector<QString> take() {
    std::vector<QString> out;
    // The swap leaves synced empty, so each take reports only the syncs since the previous take.
    out.swap(synced);
    // Sorting makes the comparison independent of the order of the syncs.
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  void note(int fd) {
    // Under Linux, /proc/self/fd/N is a symbolic link to the descriptor's file or folder; the last
    // part of its target is what gets recorded.
    QFileInfo link(QStringLiteral("/proc/self/fd/%1").arg(fd));
    synced.push_back(QFileInfo(link.symLinkTarget()).fileName());
  }
};

using Names = std::vector<QString>;

TEST_F(RecordFilesTest, SyncForcesEveryFileWrittenSinceItsLastSyncToDisk) {
  SyncLog log;
  RecordFiles files(log);
  const QString zh = MonthFilePath(StemAccounts, 2010, 3);
  const QString pz = MonthFilePath(StemVouchers, 2010, 3);
  const QString hg = MonthFilePath(StemManagement, 2010, 3);
  const QString folder = DataFolder();
  files.open<AccountRecord>(FileAccounts, zh);
  files.open<VoucherLine>(FileVouchers, pz);
  files.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));

  // Only what was written, each file once, and the folder that holds them.
  files.write(FileAccounts, 1, AccountRecord{});
  files.write(FileAccounts, 2, AccountRecord{});
  // ZH2010.3 is now open under two numbers, yet the expected list has it once.
  files.open<AccountRecord>(FileTempNext, zh);  // the same file under a second number
  files.syncAll();
  EXPECT_EQ(log.take(), (Names{QStringLiteral("ZH2010.3"), folder}));
  files.syncAll();
  files.sync(FileVouchers);
  // The accounts are already synced and the vouchers were never written, so neither call reaches
  // the layer.
  EXPECT_EQ(log.take(), Names{}) << "nothing written since: no system call";

  // One file alone.
  files.write(FileVouchers, 1, VoucherLine{});
  files.write(FileAccounts, 3, AccountRecord{});
  // Only the vouchers and their folder are synced; account record 3 stays pending until a later
  // syncAll.
  files.sync(FileVouchers);
  EXPECT_EQ(log.take(), (Names{QStringLiteral("PZ2010.3"), folder}));

  // Records waiting in a batch go out first; files closed since their writes
  // are synced too, files deleted since are not.
  files.beginBatch(FileSystemRecords);
  // This write is held in the batch and not yet on disk.
  files.write(FileSystemRecords, 1, SystemRecord{});
  files.close(FileAccounts);
  files.close(FileTempNext);
  files.open<ManagementRecord>(FileManagement, hg);
  files.write(FileManagement, 1, ManagementRecord{});
  files.close(FileManagement);
  // hg was written and closed, but deleted before the sync, so it must not appear.
  files.deleteFile(hg);
  files.syncAll();
  // ZH2010.3 is here for record 3, written before its two numbers closed, and lbfs for the batched
  // record.
  EXPECT_EQ(log.take(), (Names{QStringLiteral("ZH2010.3"), QStringLiteral("lbfs"), folder}));
  // syncAll wrote the batched record first, one SystemRecord long, though the batch has not ended.
  EXPECT_EQ(Bytes(DataPath(SystemFileName)).size(), SystemRecord::kLength);
  files.endBatch(FileSystemRecords);

  // A file emptied, or closed unsynced and opened again, still needs its sync.
  files.openEmpty<AccountRecord>(FileTemp, MonthFilePath(StemAccounts, 2010, 4));
  files.write(FileVouchers, 2, VoucherLine{});
  files.close(FileVouchers);
  // The reopen does not clear the sync owed for record 2, written before the close.
  files.open<VoucherLine>(FileVouchers, pz);
  files.syncAll();
  EXPECT_EQ(log.take(), (Names{QStringLiteral("PZ2010.3"), QStringLiteral("ZH2010.4"), folder}));

  // A renamed file's new name is made durable.
  files.close(FileTemp);
  // After the rename, only the new name and the folder holding it are synced.
  files.renameFile(MonthFilePath(StemAccounts, 2010, 4), MonthFilePath(StemAccounts, 2010, 5));
  files.syncAll();
  EXPECT_EQ(log.take(), (Names{QStringLiteral("ZH2010.5"), folder}));
}

TEST_F(RecordFilesTest, AFailedSyncIsNeverRetriedAndTrusted) {
  using Call = FaultyFileLayer::Call;
  using Mode = FaultyFileLayer::Mode;
  const QString zh = MonthFilePath(StemAccounts, 2010, 3);
  // Call 1 is the file's data, call 2 the folder.
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    FaultyFileLayer faulty;
    RecordFiles files(faulty);
    files.open<AccountRecord>(FileAccounts, zh);
    files.write(FileAccounts, 1, AccountRecord{});
    // Call::Sync counts only sync calls, so the nth sync fails: the file's sync for n = 1, the
    // folder's for n = 2.
    faulty.arm(n, Mode::FailOnce, EIO, Call::Sync);
    try {
      files.syncAll();
      FAIL() << "the sync did not fail";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.operation, QStringLiteral("sync"));
      // The path in the error names whichever of the two syncs failed.
      EXPECT_EQ(e.path, n == 1 ? zh : DataFolder());
      EXPECT_EQ(e.errorNumber, EIO);
      EXPECT_TRUE(e.userMessage().contains(e.path));
    }
    // The layer would now report success; the store keeps the failure.
    faulty.arm(0, Mode::Off, EIO, Call::Sync);
    // Both a later syncAll and a sync of this number throw again.
    EXPECT_THROW(files.syncAll(), StoreError);
    EXPECT_THROW(files.sync(FileAccounts), StoreError);
    // With the count restarted before the two calls, zero shows the kept failure was thrown
    // without calling the layer's sync again.
    EXPECT_EQ(faulty.calls(), 0) << "no sync was tried again";
  }
}

}  // namespace
