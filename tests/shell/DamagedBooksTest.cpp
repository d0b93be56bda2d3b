// Damaged month tables and month files of the asset, inventory and payroll
// books (and the ledger's statement-row file): a start (or the month
// selection that opens the damaged month) stops in order naming the damaged
// file, and nothing is created, written or deleted; what does not stop
// leaves every file that holds data where it was after the exit.

#include "PanelsFixture.h"

#include "store/BookFiles.h"
#include "store/StoreError.h"

#include <QtEndian>

#include <functional>

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

// Puts a 16-bit number at a byte offset of a file.
void PutInt16(const char* name, int offset, int value) {
  QFile f(Data(name));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(offset);
  char bytes[2];
  qToLittleEndian(static_cast<qint16>(value), bytes);
  f.write(bytes, 2);
}

void Cut(const char* name, qint64 bytes) { QFile(Data(name)).resize(bytes); }

void Zero(const char* name) {
  const qint64 size = QFileInfo(Data(name)).size();
  QFile f(Data(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(QByteArray(size, '\0'));
}

void MakeFolder(const char* name) {
  QFile::remove(Data(name));
  QDir().mkpath(Data(name));
}

// A month table of a book: its record length, where record 1 keeps the
// current month's number, where a month record keeps the counter of the
// book's first month file, and that file in February 2010.
struct Table {
  const char* name;
  int length;
  int currentOffset;
  int counterOffset;
  const char* monthFile;
};
constexpr Table kTables[] = {
    {"gzfy", AssetMonthRecord::kLength, 6, 96, "GZC2010.2"},
    {"lpfs", InventoryMonthRecord::kLength, 14, 10, "CHM2010.2"},
    {"gxfs", PayrollMonthRecord::kLength, 6, 4, "GX2010.2"},
};

struct Case {
  QString what;
  QString stopsOn;  // the file the stop names; empty: the program runs on
  std::function<void()> damage;
  std::function<void(ProgramRun&)> after;  // what the user does after the start
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Table& t : kTables) {
    const QString name = QString::fromLatin1(t.name);
    auto add = [&](const QString& what, const char* stopsOn, std::function<void()> damage) {
      cases.push_back({name + " " + what, stopsOn ? Data(stopsOn) : QString(), std::move(damage), {}});
    };
    const int month2 = t.length;  // February's record begins here
    add("missing", t.name, [t] { QFile::remove(Data(t.name)); });
    add("cut to 0 bytes", t.name, [t] { Cut(t.name, 0); });
    add("cut to half a record", t.name, [t] { Cut(t.name, t.length / 2); });
    add("zeroed", t.name, [t] { Zero(t.name); });
    add("a folder", t.name, [t] { MakeFolder(t.name); });
    for (int current : {0, -1, 32767, 3})
      add(QStringLiteral("current month %1").arg(current), t.name,
          [t, current] { PutInt16(t.name, t.currentOffset, current); });
    add("counter -1", t.name, [t, month2] { PutInt16(t.name, month2 + t.counterOffset, -1); });
    for (int counter : {32767, 5})
      add(QStringLiteral("counter %1").arg(counter), t.monthFile,
          [t, month2, counter] { PutInt16(t.name, month2 + t.counterOffset, counter); });
    // A counter of 0 reads as an empty list, but costs no record.
    add("counter 0", nullptr, [t, month2] { PutInt16(t.name, month2 + t.counterOffset, 0); });
  }
  cases.push_back({"CHD a folder", Data("CHD2010.2"), [] { MakeFolder("CHD2010.2"); }, {}});
  cases.push_back({"GZC a folder", Data("GZC2010.2"), [] { MakeFolder("GZC2010.2"); }, {}});
  cases.push_back({"CB missing", Data("CB2010.2"), [] { QFile::remove(Data("CB2010.2")); }, {}});
  cases.push_back({"CB empty", Data("CB2010.2"), [] { Cut("CB2010.2", 0); }, {}});
  cases.push_back({"HG cut inside its first record", QString(),
                   [] { Cut("HG2010.2", ManagementRecord::kLength / 2); }, {}});
  // A past month's damage shows when the month selection opens it.
  const auto pickJanuary = [](const char* item) {
    return [item](ProgramRun& r) {
      r.dialogs.yes();  // the inventory asks whether its ledger runs on
      r.pick(item);
      user::select(r.main().Li2, 0);
    };
  };
  cases.push_back({"GX of a past month cut short", Data("GX2010.1"),
                   [] { Cut("GX2010.1", PayrollRecord::kLength / 2); }, pickJanuary("cd734")});
  cases.push_back({"GZC of a past month missing", Data("GZC2010.1"),
                   [] { QFile::remove(Data("GZC2010.1")); }, pickJanuary("cd553")});
  cases.push_back({"CHM of a past month a folder", Data("CHM2010.1"),
                   [] { MakeFolder("CHM2010.1"); }, pickJanuary("cd617")});
  return cases;
}

class DamagedBooksTest : public PanelsTest {};

TEST_F(DamagedBooksTest, StopsNamingTheFileAndLosesNothing) {
  const std::vector<Case> cases = Cases();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what.toStdString());
    run.reset();
    QDir(DataFolder()).removeRecursively();
    // January and February 2010 in every book, each month with its data,
    // lbfs record 2 as every start leaves it.
    PrepareFolder(2010, 1, 2);
    SystemRecord r2 = ReadRecordOf<SystemRecord>(Data("lbfs"), 2);
    r2.settingValue = 4;
    r2.listNextEntry = 2;
    WriteRecord(Data("lbfs"), 2, r2);
    c.damage();
    const auto before = DataSnapshot();

    // Twice: a second run finds the same damage (nothing was papered over).
    for (int attempt = 0; attempt < 2; ++attempt) {
      run = std::make_unique<ProgramRun>();
      try {
        run->startAndLogIn();
        run->s.st.assetAdminUnlocked = run->s.st.invAdminUnlocked = run->s.st.payAdminUnlocked = -1;
        if (c.after) c.after(*run);
        if (!c.stopsOn.isEmpty()) ADD_FAILURE() << "the program went on";
        dialogs().yes();
        run->pick("cd80");
        ASSERT_TRUE(run->s.ended());
      } catch (const StoreError& e) {
        if (c.stopsOn.isEmpty()) {
          ADD_FAILURE() << "stopped: " << e.what();
        } else {
          EXPECT_EQ(e.operation, QStringLiteral("damaged"));
          EXPECT_EQ(e.path, c.stopsOn);
          EXPECT_TRUE(e.userMessage().contains(c.stopsOn)) << e.userMessage().toStdString();
          if (QFileInfo(c.stopsOn).isDir()) {
            EXPECT_EQ(e.detail, FolderInPlaceOfFile());
          }
        }
      }
      run->s.quit();
      run.reset();
      // Every file that held something holds it still, and a stop has
      // deleted nothing and written nothing that holds data; a run that went
      // on may only have added and removed files of its own that hold nothing.
      const auto after = DataSnapshot();
      for (const auto& [name, bytes] : before) {
        const bool empty = bytes.count('\0') == bytes.size();
        if (!empty || !c.stopsOn.isEmpty()) {
          EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name.toStdString();
        }
      }
      if (!c.stopsOn.isEmpty()) {
        for (const auto& [name, bytes] : after)
          EXPECT_TRUE(before.count(name) || bytes.count('\0') == bytes.size()) << name.toStdString();
      }
    }
  }
  std::printf("damaged cases checked: %zu\n", cases.size());
}

}  // namespace
