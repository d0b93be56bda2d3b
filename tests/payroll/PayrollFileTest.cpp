// Writing the payroll book: the organisation, the item table, the
// calculation and the carry-forward, each whole after a stop at any system
// call.

#include "PayrollFixture.h"

#include "payroll/Calculation.h"
#include "payroll/Organisation.h"
#include "payroll/PayrollFile.h"
#include "store/FaultyFileLayer.h"
#include "support/StopPoints.h"
#include "support/TestSession.h"

#include <QDir>

#include <functional>

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;
using namespace vz::store;

namespace {

// A book pairs the record files with the shared state. The default layer is the real file system,
// and the stop tests pass a FaultyFileLayer instead.
struct Book {
  RecordFiles files;
  SharedState st;
  explicit Book(FileLayer& layer = SystemFiles()) : files(layer) {}
};

// What a fresh start of the program sees of the book.
struct Seen {
  // pending holds month record 2's control value, which is the calculation-pending flag.
  int year = 0, month = 0, pending = 0;
  QStringList codes;
  std::vector<std::array<double, 80>> amounts;
  QStringList ages;
  ItemTable items;
  // The book's data, apart from the calculation-pending flag.
  bool sameData(const Seen& o) const {
    return year == o.year && month == o.month && codes == o.codes &&
           amounts == o.amounts && ages == o.ages &&
           LoadItemTableEqual(items, o.items);
  }
  // Only these eight item-table fields are compared.
  static bool LoadItemTableEqual(const ItemTable& a, const ItemTable& b) {
    return a.wageItemNames == b.wageItemNames && a.wageDivisors == b.wageDivisors &&
           a.deductionNames == b.deductionNames && a.taxRates == b.taxRates &&
           a.bracketWidths == b.bracketWidths && a.taxAllowance == b.taxAllowance &&
           a.deductionMethods == b.deductionMethods && a.wageCoefficients == b.wageCoefficients;
  }
};

// Look reads the book through a new Book on the system files, so nothing cached from the run under
// test is reused. It reads as many records as EntryCount reports.
Seen Look() {
  Book b;
  ReopenPayrollBook(b.files, b.st);
  Seen s;
  const int n = EntryCount(b.files, b.st);
  s.year = b.st.payYear;
  s.month = b.st.payMonth;
  s.pending = b.files.read<PayrollMonthRecord>(FilePayrollMonths, 2).controlValue;
  for (const auto& r : ReadRecords(b.files, n)) {
    s.codes << r.entryCode.trimmed();
    s.amounts.push_back(r.amounts);
    s.ages << QString::number(r.age);
  }
  s.items = ReadItemTable(b.files);
  return s;
}

// Org gives entry k the name 名k, age 30, amounts[0] = 3000 + k (so 3001 for the first), 21.75 in
// amounts[1] and 1 in amounts[2]. Units get these values as well as employees.
std::vector<Person> Org(std::initializer_list<const char*> codes) {
  std::vector<Person> e;
  int k = 0;
  for (const char* c : codes) {
    Person p = Entry(c, QStringLiteral("名%1").arg(++k));
    p.age = 30;
    p.amounts[0] = 3000 + k;
    p.amounts[1] = 21.75;
    p.amounts[2] = 1;
    e.push_back(p);
  }
  return e;
}

class PayrollFileTest : public ::testing::Test {
 protected:
  test::WorkFolder folder;

  // Sets up the book (in December when asked) with an organisation.
  void prepare(const std::vector<Person>& entries, int month = 3) {
    // The data folder is removed so that each stop starts from the same files, not from what the
    // previous run left.
    QDir(DataFolder()).removeRecursively();
    Book b;
    OpenPayrollBook(b.files, b.st, month);
    auto m2 = b.files.read<PayrollMonthRecord>(FilePayrollMonths, 2);
    // Text is placed on the flag's record so that a test can check that writing the flag keeps it.
    m2.textValue = QStringLiteral("王会计");  // a signatory name beside the flag
    b.files.write(FilePayrollMonths, 2, m2);
    SaveOrganisation(b.files, b.st, entries);
    // The flag starts at 0, so a change that sets -1 can be told apart.
    WritePendingFlag(b.files, b.st, 0);
  }

  // Runs `change` stopped at every system call in turn (crash, fail once,
  // fail from then on) until a run completes; after each stop a fresh start
  // must see the book as before or as after. Returns the stops checked.
  int expectWholeAtEveryStop(const std::function<void(Book&)>& change) {
    prepare(initial_, month_);
    const Seen before = Look();
    {
      // One run without faults gives the "after" state. EXPECT_FALSE then makes sure the change
      // really alters data, or the whole-or-nothing check would prove nothing.
      Book b;
      ReopenPayrollBook(b.files, b.st);
      change(b);
    }
    const Seen after = Look();
    EXPECT_FALSE(before.sameData(after)) << "the change changes something";
    return vz::test::ForEachStop(
        {{FaultyFileLayer::Mode::Crash}, {FaultyFileLayer::Mode::FailOnce}, {FaultyFileLayer::Mode::FailFromThenOn}},
        [&](vz::test::StopKind kind, int n) {
          prepare(initial_, month_);
          FaultyFileLayer layer;
          bool fired = false;
          {
            Book b(layer);
            ReopenPayrollBook(b.files, b.st);
            fired = vz::test::RunStoppedAt(layer, n, kind, [&] { change(b); });
          }
          // A stop that was never reached means the run completed, which ends the loop.
          if (!fired) return false;
          // The data is as before or as after. Where it is as after, so is the
          // pending flag; where it is as before, the flag may already be set
          // (a change sets it first), as an exit without edits leaves it.
          const Seen seen = Look();
          EXPECT_TRUE(seen.sameData(before) || seen.sameData(after));
          if (seen.sameData(after)) EXPECT_EQ(seen.pending, after.pending);
          else EXPECT_TRUE(seen.pending == before.pending || seen.pending == -1);
          return !HasFailure();
        });
  }

  // The initial organisation has five entries. 010101, 010102 and 02 have nothing below them.
  std::vector<Person> initial_ = Org({"01", "0101", "010101", "010102", "02"});
  int month_ = 3;
};

TEST_F(PayrollFileTest, AddAndDeleteStayWholeAtEveryStop) {
  int stops = expectWholeAtEveryStop([](Book& b) {
    auto e = ReadRecords(b.files, EntryCount(b.files, b.st));
    std::vector<Person> p;
    for (auto& r : e) p.push_back(PersonFromRecord(r));
    // 0102 is added under 01. The second change deletes index 1, which is 0101, together with
    // 010101 and 010102.
    SaveOrganisation(b.files, b.st, WithEntry(p, "0102", "新班"));
  });
  stops += expectWholeAtEveryStop([](Book& b) {
    auto e = ReadRecords(b.files, EntryCount(b.files, b.st));
    std::vector<Person> p;
    for (auto& r : e) p.push_back(PersonFromRecord(r));
    SaveOrganisation(b.files, b.st, WithoutEntry(p, 1));
  });
  // Requiring more than ten stops ensures the loop actually stopped inside the writes.
  EXPECT_GT(stops, 10);
  RecordProperty("stops", stops);
}

TEST_F(PayrollFileTest, OrganisationKeepsTheItemTableAndSetsTheCounterAndFlag) {
  prepare(initial_);
  Book b;
  ReopenPayrollBook(b.files, b.st);
  const ItemTable items = ReadItemTable(b.files);
  auto e = ReadRecords(b.files, 5);
  std::vector<Person> p;
  for (auto& r : e) p.push_back(PersonFromRecord(r));
  // Only 02 remains, so the next free record is 2 and records 2 to 5 lose their codes. The item
  // rows in those records and the text beside the flag stay unchanged.
  SaveOrganisation(b.files, b.st, WithoutEntry(p, 0));  // 01 and all under it
  EXPECT_EQ(b.st.payEntryNextRec, 2);
  EXPECT_EQ(b.st.payCalcPending, -1);
  const auto m2 = b.files.read<PayrollMonthRecord>(FilePayrollMonths, 2);
  EXPECT_EQ(m2.controlValue, -1);
  EXPECT_EQ(m2.textValue.trimmed(), QStringLiteral("王会计"));
  EXPECT_EQ(b.files.read<PayrollMonthRecord>(FilePayrollMonths, 1).entryNextRecord, 2);
  EXPECT_EQ(b.files.read<PayrollRecord>(FilePayroll, 1).entryCode.trimmed(), QStringLiteral("02"));
  for (int r = 2; r <= 5; ++r) EXPECT_TRUE(b.files.read<PayrollRecord>(FilePayroll, r).entryCode.trimmed().isEmpty());
  EXPECT_TRUE(Seen::LoadItemTableEqual(ReadItemTable(b.files), items));
}

TEST_F(PayrollFileTest, CalculationStaysWholeAtEveryStop) {
  const int stops = expectWholeAtEveryStop([](Book& b) { CalculateAndSave(b.files, b.st); });
  EXPECT_GT(stops, 3);
  RecordProperty("stops", stops);
}

TEST_F(PayrollFileTest, CarryForwardMarchToAprilStaysWholeAtEveryStop) {
  // Going from March to April keeps the codes and the ages, and the March file stays at its month
  // path.
  const int stops = expectWholeAtEveryStop([](Book& b) { CarryForward(b.files, b.st); });
  EXPECT_GT(stops, 5);
  RecordProperty("stops", stops);
  const Seen s = Look();
  EXPECT_EQ(s.month, 4);
  EXPECT_EQ(s.codes, Codes(initial_));
  EXPECT_EQ(s.ages.front(), QStringLiteral("30"));
  EXPECT_TRUE(QFile::exists(MonthFilePath(StemPayroll, 2010, 3)));
}

TEST_F(PayrollFileTest, CarryForwardOfDecemberRaisesAgesAndKeepsRecordTwo) {
  month_ = 12;
  // Entry 5's age is set at the 16-bit limit. After the December carry-forward it stays INT16_MAX,
  // while entry 1 goes from 30 to 31.
  initial_[4].age = INT16_MAX;
  RecordProperty("stops", expectWholeAtEveryStop([](Book& b) { CarryForward(b.files, b.st); }));
  Book b;
  ReopenPayrollBook(b.files, b.st);
  EXPECT_EQ(b.st.payYear, 2011);
  EXPECT_EQ(b.st.payMonth, 1);
  EXPECT_EQ(b.st.payMonthIndex, 2);
  EXPECT_EQ(b.st.payEntryNextRec, 6);
  EXPECT_EQ(b.files.path(FilePayroll), MonthFilePath(StemPayroll, 2011, 1));
  EXPECT_EQ(b.files.read<PayrollRecord>(FilePayroll, 1).age, 31);
  EXPECT_EQ(b.files.read<PayrollRecord>(FilePayroll, 5).age, INT16_MAX);
  const auto m2 = b.files.read<PayrollMonthRecord>(FilePayrollMonths, 2);
  EXPECT_EQ(m2.textValue.trimmed(), QStringLiteral("王会计"));
  EXPECT_EQ(m2.controlValue, 0);
  EXPECT_EQ(m2.periodYear, 2011);
  // The old month is unchanged.
  RecordFiles old;
  old.open<PayrollRecord>(FileTemp, MonthFilePath(StemPayroll, 2010, 12));
  EXPECT_EQ(old.read<PayrollRecord>(FileTemp, 1).age, 30);
}

TEST_F(PayrollFileTest, ACarryForwardReplacesANextMonthFileLeftBehind) {
  prepare(initial_);
  {
    RecordFiles f;
    // A stale April file with record 40 filled is left behind. After the carry-forward, record 40
    // is empty and the file holds 81 records.
    f.open<PayrollRecord>(FileTemp, MonthFilePath(StemPayroll, 2010, 4));
    PayrollRecord stale;
    stale.entryCode = QStringLiteral("99");
    f.write(FileTemp, 40, stale);
  }
  Book b;
  ReopenPayrollBook(b.files, b.st);
  CarryForward(b.files, b.st);
  EXPECT_TRUE(b.files.read<PayrollRecord>(FilePayroll, 40).entryCode.trimmed().isEmpty());
  EXPECT_EQ(b.files.recordCount(FilePayroll), 81);
}

}  // namespace
