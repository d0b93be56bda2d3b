#include "shell/DataFolderCheck.h"

#include "shell/DefaultTables.h"
#include "store/MemoryFileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/StoreError.h"

#include <QRegularExpression>

#include <optional>
#include <vector>

namespace vz::shell {

using namespace vz::store;

namespace {

constexpr int kSystemLength = SystemRecord::kLength;

struct Damage {
  QString path;
  QString why;
};

// The month-file stems in the order names are matched (longer stems first,
// so that CHM is not read as CH + "M...").
constexpr const char* kStems[] = {StemAssets,         StemInventoryItems, StemInventoryDocuments,
                                  StemInventoryGroups, StemAccounts,       StemVouchers,
                                  StemStatementRows,   StemManagement,     StemPayroll};

// The stem and month ("2010.3") of a month file's name, or nothing.
std::optional<std::pair<QString, QString>> SplitMonthFileName(const QString& name) {
  static const QRegularExpression month(QStringLiteral("^[0-9]{4}\\.[0-9]{1,2}$"));
  for (const char* stem : kStems) {
    const QString s = QString::fromLatin1(stem);
    if (name.startsWith(s) && month.match(name.mid(s.size())).hasMatch())
      return std::make_pair(s, name.mid(s.size()));
  }
  return std::nullopt;
}

// The bytes an uninterrupted creation leaves in the month file of `stem`.
std::vector<char> CreationBytes(const QString& stem) {
  auto build = [](FileNo no, int length, void (*writer)(RecordFiles&)) {
    MemoryFileLayer memory;
    RecordFiles files(memory);
    files.open(no, QStringLiteral("image"), length);
    writer(files);
    std::vector<char> bytes = files.image(no);
    files.close(no);
    return bytes;
  };
  if (stem == QLatin1String(StemAccounts))
    return build(FileAccounts, AccountRecord::kLength, WriteDefaultAccounts);
  if (stem == QLatin1String(StemStatementRows))
    return build(FileStatementRows, StatementRow::kLength, WriteDefaultStatementRows);
  if (stem == QLatin1String(StemPayroll))
    return build(FilePayroll, PayrollRecord::kLength, WriteDefaultPayrollTable);
  return {};
}

// A file's bytes, read through a record file of its own on the same layer.
std::vector<char> ReadBytes(RecordFiles& files, const QString& path) {
  RecordFiles probe(files.layer());
  probe.open(FileTemp, path, 1);
  std::vector<char> bytes = probe.image(FileTemp);
  probe.close(FileTemp);
  return bytes;
}

// True when every byte of `bytes` is the creation's own byte at its place or
// still zero (a creation stopped part-way), and there are no more of them.
bool WithinCreation(const std::vector<char>& bytes, const std::vector<char>& creation) {
  if (bytes.size() > creation.size()) return false;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] != 0 && bytes[i] != creation[i]) return false;
  return true;
}

// What in the folder beside a never-started lbfs is not the work of an
// unfinished creation; nothing when all of it is.
std::optional<QString> NotFromACreation(RecordFiles& files, const std::vector<QString>& others) {
  QString month;
  for (const QString& name : others) {
    const QString path = DataPath(name);
    const long long size = files.fileSize(path);
    if (size < 0) return name;  // a folder or something else that is no file
    if (name == QLatin1String(AssetMonthsFileName)) {
      if (size > AssetMonthRecord::kLength) return name;
      continue;
    }
    if (name == QLatin1String(InventoryMonthsFileName)) {
      if (size > InventoryMonthRecord::kLength) return name;
      continue;
    }
    if (name == QLatin1String(PayrollMonthsFileName)) {
      if (size > PayrollMonthRecord::kLength) return name;
      continue;
    }
    const auto split = SplitMonthFileName(name);
    if (!split) return name;
    if (month.isEmpty()) month = split->second;
    if (split->second != month) return name;  // a second month
    if (size == 0) continue;
    if (!WithinCreation(ReadBytes(files, path), CreationBytes(split->first))) return name;
  }
  return std::nullopt;
}

std::optional<Damage> Examine(RecordFiles& files, DataFolderState& state) {
  state = DataFolderState::Empty;
  if (!files.folderExists(DataFolder())) return std::nullopt;
  const QString lbfs = DataPath(QString::fromLatin1(SystemFileName));
  std::vector<QString> others;
  for (const QString& name : files.folderEntries(DataFolder()))
    if (name != QLatin1String(SystemFileName)) others.push_back(name);

  const long long size = files.fileSize(lbfs);
  if (size < 0) {
    if (others.empty()) return std::nullopt;
    return Damage{lbfs, QStringLiteral("文件不存在，而文件夹中还有其他数据文件")};
  }
  SystemRecord rec1;
  {
    RecordFiles probe(files.layer());
    probe.open<SystemRecord>(FileTemp, lbfs);
    rec1 = probe.read<SystemRecord>(FileTemp, 1);
    probe.close(FileTemp);
  }
  const bool whole = size % kSystemLength == 0;
  const bool neverStarted = rec1.settingValue == 0 && rec1.periodMonth == 0;

  if (!neverStarted) {
    if (!whole || size == 0)
      return Damage{lbfs, QStringLiteral("长度 %1 字节，不是完整的记录").arg(size)};
    // The start month and the current-month number are written together.
    if (rec1.settingValue < 1 || rec1.periodMonth < 1 || rec1.periodMonth > 12)
      return Damage{lbfs, QStringLiteral("第 1 条记录的起用月份 %1 或当前月份 %2 不可能")
                              .arg(rec1.periodMonth)
                              .arg(rec1.settingValue)};
    state = DataFolderState::Started;
    return std::nullopt;
  }

  // Never started: beside other files, lbfs holds exactly the login's two
  // records (written before a creation can begin).
  if (!others.empty()) {
    if (size != 2 * kSystemLength)
      return Damage{lbfs, QStringLiteral("长度 %1 字节，不是完整的记录").arg(size)};
    if (const auto name = NotFromACreation(files, others))
      return Damage{lbfs, QStringLiteral("记录为未起用，而文件夹中的 %1 存有数据").arg(*name)};
  }
  state = others.empty() && size == 0 ? DataFolderState::Empty : DataFolderState::NeverStarted;
  return std::nullopt;
}

}  // namespace

DataFolderState CheckDataFolder(RecordFiles& files) {
  DataFolderState state;
  if (const auto damage = Examine(files, state)) throw StoreError("damaged", damage->path, 0, damage->why);
  return state;
}

bool MayRemoveDataFolder(RecordFiles& files) {
  DataFolderState state;
  return !Examine(files, state) && state != DataFolderState::Started;
}

}  // namespace vz::shell
