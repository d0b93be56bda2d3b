// The text fields of the data files as the program leaves them: every text
// field the program writes holds its text blank-filled, never zero bytes,
// in every live record of every book; a reserved text field that nothing
// writes keeps its zero bytes. Each scenario script of tests/scenarios is
// played in a fresh folder, as a user works through the windows, and so is
// one data set with every book built from their steps; the folder each
// leaves is read file by file.

#include "ShellFixture.h"

#include "app/forms/Forms.h"
#include "store/Paths.h"
#include "store/RecordCodec.h"
#include "store/Records.h"
#include "ui/ScriptPlayer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace vz::test {
namespace {

using namespace store;

// The program as vozuziru-drive runs it.
class Host : public ui::ScriptHost {
 public:
  void start() override {
    session_ = std::make_unique<Session>(dialogs(), printer());
    BuildAllForms(*session_);
    StartProgram(*session_);
  }
  void restart() override {
    session_.reset();
    start();
  }
  void quit() override {
    if (session_) session_->quit();
  }
  ui::FormRegistry& forms() override { return session_->forms; }

 private:
  std::unique_ptr<Session> session_;
};

const FieldInfo& Field(const std::vector<FieldInfo>& layout, const char* name) {
  for (const FieldInfo& f : layout)
    if (std::strcmp(f.name, name) == 0) return f;
  ADD_FAILURE() << "no field " << name;
  return layout.front();
}

// One data file's bytes as records of R.
template <class R>
struct File {
  QString name;
  QByteArray bytes;
  std::vector<FieldInfo> layout = RecordLayout<R>();

  int records() const { return static_cast<int>(bytes.size() / R::kLength); }
  R record(int n) const {
    if (n < 1 || n > records()) return R{};
    return DecodeRecord<R>(bytes.constData() + static_cast<qsizetype>(n - 1) * R::kLength);
  }
  QByteArray field(int n, const FieldInfo& f) const {
    return bytes.mid(static_cast<qsizetype>(n - 1) * R::kLength + f.offset, f.width);
  }
  // Records `first` .. `last` (those the file holds) write the named fields:
  // not one zero byte in them.
  void written(std::initializer_list<const char*> fields, int first, int last) const {
    for (const char* fieldName : fields) {
      const FieldInfo& f = Field(layout, fieldName);
      for (int n = std::max(first, 1); n <= std::min(last, records()); ++n)
        EXPECT_FALSE(field(n, f).contains('\0'))
            << name.toStdString() << " record " << n << " " << f.name << ": " << field(n, f).toHex(' ').toStdString();
    }
  }
  void written(std::initializer_list<const char*> fields, std::initializer_list<int> recs) const {
    for (int n : recs) written(fields, n, n);
  }
  // Reserved fields that nothing writes: zero bytes in every record.
  void neverWritten(std::initializer_list<const char*> fields) const {
    for (const char* fieldName : fields) {
      const FieldInfo& f = Field(layout, fieldName);
      for (int n = 1; n <= records(); ++n)
        EXPECT_EQ(field(n, f), QByteArray(f.width, '\0')) << name.toStdString() << " record " << n << " " << f.name;
    }
  }
};

template <class R>
File<R> Read(const QString& name) {
  return {name, FileBytes(DataPath(name))};
}

// The record of a book's month table that belongs to the month file `name`
// (its stem followed by year.month); an empty record when none does.
template <class M>
M MonthOf(const File<M>& table, const QString& name) {
  static const QRegularExpression re(QStringLiteral("(\\d+)\\.(\\d+)$"));
  const auto m = re.match(name);
  for (int n = 1; m.hasMatch() && n <= table.records(); ++n) {
    const M rec = table.record(n);
    if (rec.periodYear == m.captured(1).toInt() && rec.periodMonth == m.captured(2).toInt()) return rec;
  }
  return M{};
}

bool Is(const QString& file, const char* stem) {
  static const QRegularExpression month(QStringLiteral("^([A-Z]+)\\d+\\.\\d+$"));
  const auto m = month.match(file);
  return m.hasMatch() && m.captured(1) == QLatin1String(stem);
}

// Every file of the data folder against what its writers write.
void CheckDataFolder() {
  const auto lbfs = Read<SystemRecord>(QString::fromLatin1(SystemFileName));
  const auto gzfy = Read<AssetMonthRecord>(QString::fromLatin1(AssetMonthsFileName));
  const auto lpfs = Read<InventoryMonthRecord>(QString::fromLatin1(InventoryMonthsFileName));
  const auto gxfs = Read<PayrollMonthRecord>(QString::fromLatin1(PayrollMonthsFileName));

  // Control files: the passwords, the voucher categories and common
  // summaries; the company name only once it is named, the signatories of
  // the pay tables only once they are typed.
  lbfs.written({"password"}, {1, 2});
  lbfs.written({"categoryName"}, 1, lbfs.record(1).listNextEntry - 1);
  lbfs.written({"companyOrSummary"}, 2, lbfs.record(2).listNextEntry - 1);
  lbfs.neverWritten({"spareText1", "spareText2", "spareText3", "spareText4", "spareText5", "spareText6"});
  gzfy.written({"adminPassword"}, {1});
  gzfy.neverWritten({"spareText1", "spareText2"});
  lpfs.written({"adminPassword"}, {1});
  gxfs.written({"textValue"}, {1});
  gxfs.neverWritten({"spareText1", "spareText2", "spareFlag1", "spareFlag2", "spareFlag3"});

  for (const QString& name : DataFiles()) {
    SCOPED_TRACE(name.toStdString());
    if (Is(name, StemAccounts)) {
      // The flags of the default chart's other accounts are never written.
      Read<AccountRecord>(name).written({"accountCode", "accountName"}, 1,
                                        MonthOf(lbfs, name).accountNextRecord - 1);
    } else if (Is(name, StemVouchers)) {
      const auto pz = Read<VoucherLine>(name);
      pz.written({"category", "summary", "accountCode", "managementCode", "managementName", "managementKind",
                  "cashier", "supervisor", "auditor", "preparer"},
                 1, MonthOf(lbfs, name).voucherNextRecord - 1);
      pz.neverWritten({"spareFlag1"});
    } else if (Is(name, StemStatementRows)) {
      const auto cb = Read<StatementRow>(name);
      cb.written({"leftCaption", "rightCaption"}, 1, 38);
      cb.written({"signatureText"}, 1, 6);
      cb.neverWritten({"spareText1", "spareText2"});
    } else if (Is(name, StemManagement)) {
      const auto hg = Read<ManagementRecord>(name);
      hg.written({"unitCode", "unitName", "unitAddress", "unitBank", "unitBankAccount"}, 1,
                 hg.record(1).unitNextRecord - 1);
      hg.written({"itemCode", "itemName", "itemAccountCode"}, 1, hg.record(1).itemNextRecord - 1);
      hg.neverWritten({"unitSpareText", "itemSpareText"});
    } else if (Is(name, StemAssets)) {
      const auto gzc = Read<AssetRecord>(name);
      const auto month = MonthOf(gzfy, name);
      gzc.written({"assetCode", "assetName", "model", "unit", "notes"}, 1, month.assetNextRecord - 1);
      gzc.written({"categoryEntryName"}, 1, month.categoryNextRecord - 1);
      gzc.written({"departmentEntryName"}, 1, month.departmentNextRecord - 1);
      gzc.neverWritten({"spareText2"});
    } else if (Is(name, StemInventoryItems)) {
      Read<InventoryItemRecord>(name).written({"itemCode", "itemName", "specification", "initialStockFlag", "unit"},
                                              1, MonthOf(lpfs, name).itemNextRecord - 1);
    } else if (Is(name, StemInventoryDocuments)) {
      Read<InventoryDocumentLine>(name).written({"documentNumber", "handler", "itemCode", "remark"}, 1,
                                                MonthOf(lpfs, name).documentNextRecord - 1);
    } else if (Is(name, StemInventoryGroups)) {
      const auto chb = Read<InventoryGroupRecord>(name);
      const auto counts = chb.record(1);
      chb.written({"categoryName", "categoryFirstCode", "categoryLastCode"}, 1, counts.categoryNextRecord - 1);
      chb.written({"issueDeptName"}, 1, counts.issueDeptNextRecord - 1);
      chb.written({"salesDeptName"}, 1, counts.salesDeptNextRecord - 1);
      chb.neverWritten({"spareText1", "spareText2", "spareText3"});
    } else if (Is(name, StemPayroll)) {
      const auto gx = Read<PayrollRecord>(name);
      gx.written({"entryCode", "entryName", "sex", "idNumber", "address", "phone"}, 1,
                 MonthOf(gxfs, name).entryNextRecord - 1);
      // The item table: the names of the wage and deduction items, and the
      // marks of the deductions (those of deductions 7 to 9 only once the
      // item panel has saved the table).
      gx.written({"itemLabel"}, 1, 24);
      gx.written({"itemFlag"}, 1, 6);
      gx.written({"itemFlag"}, 10, 15);
      gx.written({"itemFlag"}, 19, 24);
    }
  }
}

QStringList ScenarioLines(const char* name) {
  QFile f(QStringLiteral(VZ_SOURCE_DIR "/tests/scenarios/") + QString::fromUtf8(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll()).split(u'\n');
}

// Plays a script in the current folder; false (with a failure) unless every
// line ran and every expect held.
bool Play(const QString& script) {
  QString transcript;
  Host host;
  QTextStream out(&transcript);
  ui::ScriptPlayer player(host, out);
  const int status = player.play(script);
  EXPECT_EQ(status, 0) << transcript.toStdString();
  return status == 0;
}

class WrittenTextFieldsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(WrittenTextFieldsTest, EveryWrittenTextFieldIsBlankFilledAndReservedOnesStayZero) {
  WorkFolder folder;
  ASSERT_TRUE(Play(ScenarioLines(GetParam().c_str()).join(u'\n')));
  if (!QDir(DataFolder()).exists()) return;  // a data set never started is removed
  CheckDataFolder();
}

// One data set that holds every book: the scenarios' steps one after the
// other in one folder (each after the first from the point where its data
// set has been started; their expectations, which count on a folder of their
// own, left out): vouchers, the fixed assets carried into April, stock items
// and documents, a payroll month carried forward, both statements saved,
// voucher categories and summaries, a unit, and the ledger closed twice.
TEST(WrittenTextFields, OneDataSetWithEveryBook) {
  struct Part {
    const char* script;
    const char* from;  // the first line kept begins with this; none: from the top
    const char* to;    // the first line left out begins with this; none: to the end
    // A user's step that this data set needs before each line that begins
    // with `before` (none: no step).
    const char* before = nullptr;
    const char* step = nullptr;
  };
  const Part parts[] = {
      {"vouchers.vzs", nullptr, nullptr},
      {"fixed_assets.vzs", "menu 初始设置/起用年月", nullptr},
      {"inventory-documents.vzs", "menu 初始设置/起用年月", nullptr},
      {"payroll.vzs", "menu 初始设置/起用年月", nullptr},
      {"balance_sheet.vzs", "menu 初始设置/起用年月", nullptr},
      {"income_statement.vzs", "menu 初始设置/起用年月", nullptr},
      {"voucher_lists.vzs", "menu 初始设置/起用年月", nullptr},
      {"chart.vzs", "# ---- a receivable/payable unit", "restart"},
      // With the voucher categories set up above, Enter after the date goes
      // to the category list: a user picks one before the number.
      {"month_end.vzs", "# The audit/closing password", nullptr, "key qvz4.wb3 Enter", "select qvz4.bk5 0"},
  };
  QStringList script;
  for (const Part& p : parts) {
    const QStringList lines = ScenarioLines(p.script);
    qsizetype k = 0;
    if (p.from) {
      while (k < lines.size() && !lines[k].startsWith(QString::fromUtf8(p.from))) ++k;
      ASSERT_LT(k, lines.size()) << p.script;
      if (lines[k].startsWith(QLatin1String("menu"))) ++k;  // the start itself stays out
    }
    for (; k < lines.size(); ++k) {
      if (p.to && lines[k].startsWith(QString::fromUtf8(p.to))) break;
      if (p.before && lines[k].startsWith(QString::fromUtf8(p.before))) script << QString::fromUtf8(p.step);
      if (!lines[k].startsWith(QLatin1String("expect")) && !lines[k].startsWith(QLatin1String("show")) &&
          !lines[k].startsWith(QLatin1String("print-log")))
        script << lines[k];
    }
  }
  WorkFolder folder;
  ASSERT_TRUE(Play(script.join(u'\n')));
  for (const char* stem : {StemAccounts, StemVouchers, StemStatementRows, StemManagement, StemAssets,
                           StemInventoryItems, StemInventoryDocuments, StemInventoryGroups, StemPayroll})
    EXPECT_TRUE(Exists(MonthFilePath(stem, 2010, 3))) << stem;
  EXPECT_TRUE(Exists(MonthFilePath(StemManagement, 2010, 5)));
  CheckDataFolder();
}

std::vector<std::string> Scenarios() {
  std::vector<std::string> v;
  for (const QString& s : QDir(QStringLiteral(VZ_SOURCE_DIR "/tests/scenarios")).entryList({QStringLiteral("*.vzs")}))
    v.push_back(s.toStdString());
  return v;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WrittenTextFieldsTest, ::testing::ValuesIn(Scenarios()),
                         [](const auto& info) {
                           std::string n = info.param.substr(0, info.param.size() - 4);
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
}  // namespace vz::test
