#include "shell/DataFolderCheck.h"

#include "shell/DefaultTables.h"
#include "store/MemoryFileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/BookFiles.h"
#include "store/FileImage.h"
#include "store/StoreError.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>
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
    const auto& held = files.image(no);
    std::vector<char> bytes(held.begin(), held.end());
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
  const auto& held = probe.image(FileTemp);
  std::vector<char> bytes(held.begin(), held.end());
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

// The first month file of a book (by its stems) in the folder that holds
// data: anything but zero bytes and the bytes a creation writes (the
// default payroll table), or nothing.
std::optional<QString> BookDataIn(RecordFiles& files, const std::vector<QString>& others,
                                  std::initializer_list<const char*> stems) {
  for (const QString& name : others) {
    const auto split = SplitMonthFileName(name);
    if (!split) continue;
    bool ofBook = false;
    for (const char* stem : stems) ofBook = ofBook || split->first == QLatin1String(stem);
    if (!ofBook || files.fileSize(DataPath(name)) <= 0) continue;
    const std::vector<char> bytes = ReadBytes(files, DataPath(name));
    const bool zeros = std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; });
    if (!zeros && !WithinCreation(bytes, CreationBytes(split->first))) return name;
  }
  return std::nullopt;
}

// A book's month table (gzfy, lpfs, gxfs) of a started data set. Missing or
// empty it stands for a book never set up, which the start-up sets up; but
// beside month files of the book that hold data it is damage, and setting
// the book up afresh would orphan them. Present, it holds whole records and
// its record 1 names a current month among them.
template <class R>
std::optional<Damage> ExamineMonthTable(RecordFiles& files, const char* name, int16_t R::*current,
                                        std::initializer_list<const char*> stems,
                                        const std::vector<QString>& others) {
  const QString path = DataPath(QString::fromLatin1(name));
  if (files.folderExists(path)) return Damage{path, FolderInPlaceOfFile()};
  const long long size = files.fileSize(path);
  if (size <= 0) {
    if (const auto held = BookDataIn(files, others, stems))
      return Damage{path, (size < 0 ? QStringLiteral("文件不存在，而 %1 存有数据")
                                    : QStringLiteral("文件为空，而 %1 存有数据"))
                              .arg(*held)};
    return std::nullopt;
  }
  if (size % R::kLength != 0)
    return Damage{path, QStringLiteral("长度 %1 字节，不是完整的记录").arg(size)};
  RecordFiles probe(files.layer());
  probe.open<R>(FileTemp, path);
  const int monthIndex = probe.read<R>(FileTemp, 1).*current;
  probe.close(FileTemp);
  const long long records = size / R::kLength;
  if (monthIndex == 0) return Damage{path, QStringLiteral("第 1 条记录的当前月份为 0")};
  if (monthIndex < 0 || monthIndex > records)
    return Damage{path, QStringLiteral("第 1 条记录的当前月份 %1 不在文件的 %2 条记录之中")
                            .arg(monthIndex)
                            .arg(records)};
  return std::nullopt;
}

std::optional<Damage> ExamineMonthTables(RecordFiles& files, const std::vector<QString>& others) {
  if (auto d = ExamineMonthTable(files, AssetMonthsFileName, &AssetMonthRecord::currentMonthRecord,
                                 {StemAssets}, others))
    return d;
  if (auto d = ExamineMonthTable(files, InventoryMonthsFileName, &InventoryMonthRecord::controlValue,
                                 {StemInventoryItems, StemInventoryDocuments, StemInventoryGroups},
                                 others))
    return d;
  return ExamineMonthTable(files, PayrollMonthsFileName, &PayrollMonthRecord::controlValue,
                           {StemPayroll}, others);
}

std::optional<Damage> Examine(RecordFiles& files, DataFolderState& state) {
  state = DataFolderState::Empty;
  if (!files.folderExists(DataFolder())) return std::nullopt;
  const QString lbfs = DataPath(QString::fromLatin1(SystemFileName));
  std::vector<QString> others;
  for (const QString& name : files.folderEntries(DataFolder()))
    if (name != QLatin1String(SystemFileName)) others.push_back(name);

  if (files.folderExists(lbfs)) return Damage{lbfs, FolderInPlaceOfFile()};
  const long long size = files.fileSize(lbfs);
  if (size < 0) {
    if (others.empty()) return std::nullopt;
    return Damage{lbfs, QStringLiteral("文件不存在，而文件夹中还有其他数据文件")};
  }
  // Read where the book holds it open (the login opens it first), else
  // read-only through the store's file layer.
  const SystemRecord rec1 = FileImage::Read(files, lbfs, kSystemLength).read<SystemRecord>(1);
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
    return ExamineMonthTables(files, others);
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
