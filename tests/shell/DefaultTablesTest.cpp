// The default tables of a new data set, checked byte for byte in the files
// they are written to.

#include "shell/DefaultTables.h"
#include "store/Gbk.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <set>
#include <string>

using namespace vz;
using namespace vz::store;

namespace {

// Each test gets its own working folder and record files. folder_ is declared before files_, so it
// is built first and destroyed last, after TearDown has closed every file.
class DefaultTablesTest : public ::testing::Test {
 protected:
  // The writers write through files_, so the accounts, statement-row and payroll files of March
  // 2010 must be open under their file numbers before WriteAll runs.
  void SetUp() override {
    QDir().mkdir(DataFolder());
    files_.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 3));
    files_.open<StatementRow>(FileStatementRows, MonthFilePath(StemStatementRows, 2010, 3));
    files_.open<PayrollRecord>(FilePayroll, MonthFilePath(StemPayroll, 2010, 3));
  }
  // Closes the files before the members are destroyed, so the working folder is removed with no
  // file still open in it.
  void TearDown() override { files_.closeAll(); }

  // Every test that calls this checks the state left by all four writers together, not by any one
  // of them alone.
  void WriteAll() {
    shell::WriteDefaultStatementCaptions(files_);
    shell::WriteDefaultAccounts(files_);
    shell::WriteDefaultStatementFormulas(files_);
    shell::WriteDefaultPayrollTable(files_);
  }

  // The bytes of record n of a file, as they are on disk.
  std::string Bytes(FileNo file, int n, int length) {
    // The bytes are read through a separate QFile handle on the path files_ reports, not through
    // files_ itself.
    QFile f(files_.path(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray all = f.readAll();
    return std::string(all.constData() + (n - 1) * length, static_cast<size_t>(length));
  }
  qint64 Size(FileNo file) { return QFileInfo(files_.path(file)).size(); }

  // The expected field is a zero-filled buffer of the given width, filled by the same GBK encoder,
  // so any padding matches what EncodeGbkField produces.
  static std::string Text(const char* utf8, int width) {
    std::string out(static_cast<size_t>(width), '\0');
    EncodeGbkField(QString::fromUtf8(utf8), out.data(), width);
    return out;
  }
  static std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
  static std::string Zeros(int n) { return std::string(static_cast<size_t>(n), '\0'); }
  // Copies the double in native byte order. A value of 0 gives eight zero bytes, so a field that
  // is never written compares equal to 0.
  static std::string DoubleBytes(double v) {
    std::string out(8, '\0');
    std::memcpy(out.data(), &v, 8);
    return out;
  }

  test::WorkFolder folder_;  // the current directory while the test runs
  RecordFiles files_;
};

TEST_F(DefaultTablesTest, ChartOfAccountsFirstLastAndSize) {
  WriteAll();
  // 133 records of 98 bytes make 13034 bytes, so there are no records beyond the table.
  EXPECT_EQ(Size(FileAccounts), 133 * 98);
  EXPECT_EQ(shell::kDefaultAccountCount, 133);

  // 1001: code, name, zero amounts, zero spare, journal flag "R", management
  // flag never written (a zero byte).
  std::string first = Bytes(FileAccounts, 1, 98);
  // Account record layout: code at bytes 0–7, name at 8–29, amounts and spare at 30–95, journal
  // flag at 96, management flag at 97.
  EXPECT_EQ(first.substr(0, 8), "1001    ");
  EXPECT_EQ(first.substr(8, 22), Text("库存现金", 22));
  EXPECT_EQ(first.substr(30, 66), Zeros(66));
  EXPECT_EQ(first.substr(96, 2), std::string("R\0", 2));

  std::string last = Bytes(FileAccounts, 133, 98);
  EXPECT_EQ(last.substr(0, 8), "6901    ");
  EXPECT_EQ(last.substr(8, 22), Text("以前年度损益调整", 22));
  // The 68 bytes cover the amounts, the spare and both flags, so the last account carries no flag.
  EXPECT_EQ(last.substr(30, 68), Zeros(68));

  // A level-2 account stands right after its parent.
  auto rec = files_.read<AccountRecord>(FileAccounts, 7);
  EXPECT_EQ(rec.accountCode.trimmed(), "124101");
  EXPECT_EQ(files_.read<AccountRecord>(FileAccounts, 6).accountCode.trimmed(), "1241");
}

TEST_F(DefaultTablesTest, AccountsInCodeOrderWithTheirFlags) {
  WriteAll();
  const std::set<QString> unitManaged = {"1122", "1123", "1231", "2202", "2205",
                                         "220501", "220502", "220503", "2241"};
  const std::set<QString> itemManaged = {"5201", "5401", "540101", "540102", "5402",
                                         "5403", "6401", "6402", "6405", "6601"};
  QString previous;
  for (int r = 1; r <= 133; ++r) {
    std::string raw = Bytes(FileAccounts, r, 98);
    auto a = files_.read<AccountRecord>(FileAccounts, r);
    QString code = a.accountCode.trimmed();
    SCOPED_TRACE(code.toStdString());
    // On the first pass previous is empty, and any non-empty code compares greater than it.
    EXPECT_GT(code, previous);
    // A six-digit code must share its first four digits with the code just before it. For example,
    // 220502 follows 220501 because left(4) is "2205".
    EXPECT_TRUE(code.size() == 4 || (code.size() == 6 && code.startsWith(previous.left(4))));
    previous = code;
    char journal = raw[96], management = raw[97];
    EXPECT_EQ(journal, code == "1001" ? 'R' : '\0');
    // Unit-managed codes expect 'x', item-managed codes expect 'z', and all others expect a zero
    // byte.
    char expected = unitManaged.count(code) ? 'x' : itemManaged.count(code) ? 'z' : '\0';
    EXPECT_EQ(management, expected);
    EXPECT_EQ(raw.substr(30, 66), Zeros(66)) << "no amount is written";
    // The table the screens use is the one written.
    const auto& d = shell::DefaultAccounts()[static_cast<size_t>(r - 1)];
    EXPECT_EQ(d.code, code);
    EXPECT_EQ(d.name, a.accountName.trimmed());
  }
}

TEST_F(DefaultTablesTest, BalanceSheetCaptionsAndFormulas) {
  WriteAll();
  struct Row {
    int record;
    const char* left;
    const char* leftFormula;   // nullptr = not written
    const char* right;
    const char* rightFormula;  // nullptr = not written
  };
  const Row rows[] = {
      {1, "流动资产:", nullptr, "流动负债:", nullptr},
      {2, "  货币资金", "#1001#1002", "  短期借款", nullptr},
      {4, "  应收票据", nullptr, "  应付账款", "+1122+2202"},
      {5, "  应收账款", "+1122+2202", "  预收账款", "+1123+2205"},
      {6, "  减:坏账准备", "#1241", "其中:已结算尚未完工工程款", nullptr},
      {7, "  应收账款净额", nullptr, "  其他应付款", "+1231+2241"},
      {8, "  预付账款", "+1123+2205", "  应付工资", "#2211"},
      {10, "  其他应收款", "+1231+2241", "  应缴税金", "#2221"},
      {11, "  存 货", "#1402#1403#1406#1411#1431#1461", "  应付利润", nullptr},
      {12, "  其中:已完工尚未结算款", "", "  其他应缴款", nullptr},
      {16, "  其他流动资产", nullptr, "", nullptr},
      {26, "  在建工程", "#1604#1607", "递延税项", nullptr},
      {32, "  其他长期资产", "#1616#1617#1618#1619", "  资本公积", "#4002"},
      {33, "  其中:临时设施", "#1616#1617#1618#1619", "  盈余公积", "#4101"},
      {34, "", nullptr, "  其中:公益金", nullptr},
      {35, "  无形资产及其他资产合计", nullptr, "  未分配利润", "#4103#4104"},
      {38, "资产合计", nullptr, "负债及所有者权益合计", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.record);
    // Statement row layout of 266 bytes: left caption 0–27, right caption 56–83, left formula
    // 100–159, right formula 168–227, and a 30-byte field at 228.
    std::string raw = Bytes(FileStatementRows, row.record, 266);
    EXPECT_EQ(raw.substr(0, 28), Text(row.left, 28));
    EXPECT_EQ(raw.substr(56, 28), Text(row.right, 28));
    EXPECT_EQ(raw.substr(100, 60), row.leftFormula ? Text(row.leftFormula, 60) : Zeros(60));
    EXPECT_EQ(raw.substr(168, 60), row.rightFormula ? Text(row.rightFormula, 60) : Zeros(60));
    // The 30 bytes at 228 are blanks in records 1–6 and zeros in every later listed record.
    EXPECT_EQ(raw.substr(228, 30), row.record <= 6 ? Blanks(30) : Zeros(30));
    // Spare texts and year-start amounts are never written.
    EXPECT_EQ(raw.substr(28, 28) + raw.substr(84, 16) + raw.substr(160, 8) + raw.substr(258, 8),
              Zeros(60));
  }
  // Every formula names each account once.
  for (int r = 1; r <= 56; ++r) {
    auto row = files_.read<StatementRow>(FileStatementRows, r);
    for (const QString& f : {row.leftFormula.trimmed(), row.rightFormula.trimmed()}) {
      std::set<QString> seen;
      // A formula is made of 5-character terms: a sign '#', '+' or '-' followed by a 4-digit code.
      // "#1001#1002" yields codes 1001 and 1002. An empty formula makes no terms and passes.
      for (int i = 0; i + 5 <= f.size(); i += 5) {
        EXPECT_TRUE(QString("#+-").contains(f[i])) << f.toStdString();
        EXPECT_TRUE(seen.insert(f.mid(i + 1, 4)).second) << f.toStdString();
      }
      // The loop stops before a partial term, so a trailing fragment is caught only by this check.
      EXPECT_EQ(f.size() % 5, 0) << f.toStdString();
    }
  }
}

TEST_F(DefaultTablesTest, IncomeStatementFormulasAndUnusedRecords) {
  WriteAll();
  // 56 records of 266 bytes make 14896 bytes. The balance sheet uses records 1–38, and the income
  // statement uses 41–56.
  EXPECT_EQ(Size(FileStatementRows), 56 * 266);
  EXPECT_EQ(Bytes(FileStatementRows, 39, 266), Zeros(266));
  EXPECT_EQ(Bytes(FileStatementRows, 40, 266), Zeros(266));
  const std::pair<int, const char*> formulas[] = {
      {41, "+6001"}, {42, "-6401"}, {43, "-6601"}, {44, "-6405"}, {45, nullptr},
      {46, "+6051-6402"}, {47, "-6602"}, {48, "-6603"}, {49, nullptr}, {50, "+6111"},
      {51, nullptr}, {52, "+6301"}, {53, "-6711"}, {54, "+6901"}, {55, nullptr},
      {56, "-6801"}};
  for (auto [record, formula] : formulas) {
    SCOPED_TRACE(record);
    std::string raw = Bytes(FileStatementRows, record, 266);
    if (!formula) {
      EXPECT_EQ(raw, Zeros(266));
      continue;
    }
    EXPECT_EQ(raw.substr(100, 60), Text(formula, 60));
    // The 100 bytes before the left formula and the 106 bytes after it make 206 bytes that must
    // all be zero.
    EXPECT_EQ(raw.substr(0, 100) + raw.substr(160), Zeros(206)) << "captions are not written";
  }
}

TEST_F(DefaultTablesTest, PayrollItemAndTaxTable) {
  WriteAll();
  // 81 records of 757 bytes make 61317 bytes.
  EXPECT_EQ(Size(FilePayroll), 81 * 757);
  struct Item {
    int record;
    const char* label;  // nullptr = not written
    const char* flag;   // nullptr = not written
    // The expected value is compared against DoubleBytes, so 0 stands for eight zero bytes.
    double value;       // 0 = not written
  };
  const Item items[] = {
      {1, "基本工资", "*", 0},    {2, "病假工资", "*", 0}, {3, "加班工资", "*", 0},
      {4, "", "*", 0},            {5, "", "*", 0},         {6, "绩效奖", "-", 0},
      {7, "", nullptr, 0},        {9, "", nullptr, 0},     {10, "交通补助", "1", 0},
      {13, "", "1", 0},           {14, "", "2", 0},        {15, "", "3", 21},
      {16, "住房公积", nullptr, 21}, {17, "医疗保险", nullptr, 21},
      {18, "养老保险", nullptr, 0}, {19, "企业房金", "g", 0}, {20, "所得税", "g", 100},
      {21, "个人欠款", "g", 1},   {22, "", "q", 0},        {24, "", "g", 0},
      {25, nullptr, nullptr, 1},  {26, nullptr, nullptr, 0}, {32, nullptr, nullptr, 0.7},
      {53, nullptr, nullptr, 0.05}, {60, nullptr, nullptr, 0},
      {61, nullptr, nullptr, 0.05}, {62, nullptr, nullptr, 0.1},
      {63, nullptr, nullptr, 0.15}, {64, nullptr, nullptr, 0.2},
      {65, nullptr, nullptr, 0.25}, {66, nullptr, nullptr, 0.3},
      {67, nullptr, nullptr, 0.35}, {68, nullptr, nullptr, 0.4},
      {69, nullptr, nullptr, 0.45}, {70, nullptr, nullptr, 0},
      {71, nullptr, nullptr, 500},  {72, nullptr, nullptr, 1500},
      {73, nullptr, nullptr, 3000}, {74, nullptr, nullptr, 15000},
      {75, nullptr, nullptr, 20000}, {78, nullptr, nullptr, 20000},
      {79, nullptr, nullptr, 0},    {81, nullptr, nullptr, 2000},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.record);
    std::string raw = Bytes(FilePayroll, it.record, 757);
    EXPECT_EQ(raw.substr(0, 8), it.label ? Text(it.label, 8) : Zeros(8));
    EXPECT_EQ(raw.substr(8, 8), DoubleBytes(it.value));  // the double nearest the decimal
    EXPECT_EQ(raw.substr(16, 1), it.flag ? std::string(it.flag) : Zeros(1));
    // Everything from byte 17 to the end, 740 bytes, belongs to the entry columns.
    EXPECT_EQ(raw.substr(17), Zeros(757 - 17)) << "entry columns are not written";
  }
}

TEST_F(DefaultTablesTest, PayrollTableKeepsTheEntriesBesideIt) {
  // The start-up writes the table into a GX that may already hold entries:
  // only the item columns change.
  PayrollRecord entry;
  entry.entryCode = "01";
  entry.entryName = QStringLiteral("工程部");
  // amounts lies beyond byte 17, so this value must survive the table being written over the
  // record.
  entry.amounts[60] = 1234.5;
  entry.itemLabel = QStringLiteral("旧项目");
  // The entry goes in before the table is written, in record 2, which the table labels with 病假工资.
  files_.write(FilePayroll, 2, entry);
  std::string before = Bytes(FilePayroll, 2, 757);

  shell::WriteDefaultPayrollTable(files_);
  std::string after = Bytes(FilePayroll, 2, 757);
  // Only bytes 0–16, the label, value and flag, may differ.
  EXPECT_EQ(after.substr(17), before.substr(17));
  EXPECT_EQ(after.substr(0, 8), Text("病假工资", 8));

  // Written a second time, the table is byte for byte the same.
  QFile f(files_.path(FilePayroll));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray once = f.readAll();
  f.close();
  shell::WriteDefaultPayrollTable(files_);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), once);
}

}  // namespace
