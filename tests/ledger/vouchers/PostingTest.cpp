// The posting: leaf sums and balances, the two roll-ups, the voucher order,
// and the same bytes from a second run on the files.

#include <gtest/gtest.h>

#include "ledger/vouchers/Posting.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"
#include "support/TestSession.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using namespace vz;
using namespace vz::ledger;
using store::AccountRecord;
using store::VoucherLine;

namespace {

AccountRecord Account(const char* code, double openDebit = 0, double openCredit = 0,
                      const char* flag = " ") {
  AccountRecord a;
  a.accountCode = QString::fromLatin1(code);
  a.accountName = QStringLiteral("科目") + QString::fromLatin1(code);
  a.openingDebit = openDebit;
  a.openingCredit = openCredit;
  a.priorDebit = 7;
  a.managementFlag = QString::fromLatin1(flag);
  // Stale amounts from an earlier posting: all are recomputed.
  a.monthDebit = a.closingCredit = 999;
  return a;
}

PostingLine Line(const char* code, double debit, double credit, int day = 1, int number = 1,
                 int month = 3) {
  return PostingLine{day, month, number, CodeKey(code, static_cast<int>(strlen(code))), debit, credit};
}

struct Amounts {
  double od, oc, md, mc, cd, cc;
};
Amounts Of(const AccountRecord& a) {
  return {a.openingDebit, a.openingCredit, a.monthDebit, a.monthCredit, a.closingDebit, a.closingCredit};
}
void ExpectAmounts(const AccountRecord& a, Amounts e) {
  SCOPED_TRACE(a.accountCode.toStdString());
  const Amounts g = Of(a);
  EXPECT_DOUBLE_EQ(g.od, e.od);
  EXPECT_DOUBLE_EQ(g.oc, e.oc);
  EXPECT_DOUBLE_EQ(g.md, e.md);
  EXPECT_DOUBLE_EQ(g.mc, e.mc);
  EXPECT_DOUBLE_EQ(g.cd, e.cd);
  EXPECT_DOUBLE_EQ(g.cc, e.cc);
}

// 1001 leaf; 1002 with 100201, 100202 (level-2 leaves); 1122 with 112201
// (level-2 parent over 11220101, 11220102) and 112202 (level-2 leaf).
std::vector<AccountRecord> Chart() {
  return {Account("1001", 100, 0),     Account("1002", 5, 5),           Account("100201", 0, 0),
          Account("100202", 0, 0),     Account("1122", 1, 1),           Account("112201", 3, 3),
          Account("11220101", 300, 0), Account("11220102", 0, 500, "x"), Account("112202", 40, 0)};
}

TEST(Posting, LeavesParentsAndLevelsAsTheRollUpRules) {
  const std::vector<PostingLine> lines = {
      Line("1001", 0, 250),          // a leaf closing on the other side
      Line("100201", 80, 0),         // two children netting in their parent
      Line("100202", 0, 30),
      Line("100201", 20, 0),
      Line("1002", 1000, 0),         // a parent code: posts nowhere
      Line("", 1000, 0),             // a blanked line
      Line("112201", 1000, 0),       // a level-2 parent
      Line("11220101", 10, 0),       // level 3
      Line("11220102", 0, 20),
      Line("9999", 1, 1),            // a code no longer in the chart
  };
  const auto out = PostAccounts(Chart(), lines, 4);
  ASSERT_EQ(out.size(), 9u);
  ExpectAmounts(out[0], {100, 0, 0, 250, 0, 150});
  // 1002's own opening is replaced by its children's net opening (zero).
  ExpectAmounts(out[1], {0, 0, 100, 30, 70, 0});
  ExpectAmounts(out[2], {0, 0, 100, 0, 100, 0});
  ExpectAmounts(out[3], {0, 0, 0, 30, 0, 30});
  // 112201: 300 debit and 500 credit opening net to credit 200; month amounts add.
  ExpectAmounts(out[5], {0, 200, 10, 20, 0, 210});
  ExpectAmounts(out[6], {300, 0, 10, 0, 310, 0});
  ExpectAmounts(out[7], {0, 500, 0, 20, 0, 520});
  ExpectAmounts(out[8], {40, 0, 0, 0, 40, 0});
  // 1122 counts 112201 once (not its level-3 children) and 112202.
  ExpectAmounts(out[4], {0, 160, 10, 20, 0, 170});
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].managementFlag, Chart()[i].managementFlag);
    EXPECT_EQ(out[i].priorDebit, 7);
  }
}

TEST(Posting, ZeroNetGivesTwoZeroSidesAndNoLinesGiveOpeningBalances) {
  auto out = PostAccounts({Account("1001", 100, 0), Account("2001", 0, 40)},
                          std::vector<PostingLine>{Line("1001", 0, 100)}, 4);
  ExpectAmounts(out[0], {100, 0, 0, 100, 0, 0});
  EXPECT_FALSE(std::signbit(out[0].closingCredit));
  ExpectAmounts(out[1], {0, 40, 0, 0, 0, 40});

  out = PostAccounts(Chart(), {}, 4);
  ExpectAmounts(out[0], {100, 0, 0, 0, 100, 0});
  ExpectAmounts(out[4], {0, 160, 0, 0, 0, 160});
}

// Credits split between two children of 4001, against one debit: each
// sum (a leaf's month, its balance, the parent's month and balance) is the
// Double nearest the exact cents, however many lines add up to it.
TEST(Posting, SumsAreExactInCentsAtAnySize) {
  struct Case {
    std::vector<double> credits;  // alternately to 400101 and 400102
    double first, second, total;  // their sums and the parent's
  } cases[] = {
      {{0.1, 0.7, 0.2}, 0.3, 0.7, 1.0},
      // A voucher at the largest amount a line takes, its credit in 23 lines.
      {{9999999999000.00, 33.50, 30.15, 0.44, 18.38, 7.21, 0.38, 21.61, 48.71, 1.34, 125.64, 14.14,
        48.74, 86.30, 94.65, 31.55, 75.18, 167.60, 64.28, 49.34, 27.99, 13.15, 39.71},
       9999999999573.81, 426.18, 9999999999999.99},
      // Two vouchers at the largest amount and fourteen small ones.
      {{9999999999999.99, 9999999999999.99, 1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.01,
        1.01, 1.01, 1.01, 1.01},
       10000000000007.26, 10000000000007.22, 20000000000014.48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.credits.size() << " credits");
    std::vector<PostingLine> lines;
    for (size_t k = 0; k < c.credits.size(); ++k) lines.push_back(Line(k % 2 ? "400102" : "400101", 0, c.credits[k]));
    lines.push_back(Line("1001", c.total, 0));
    const auto out = PostAccounts({Account("1001"), Account("4001"), Account("400101"), Account("400102")}, lines, 4);
    // Exactly: a Double sum lies within a few units of the last place.
    auto expect = [](const AccountRecord& a, double debit, double credit) {
      SCOPED_TRACE(a.accountCode.toStdString());
      EXPECT_EQ(a.monthDebit, debit);
      EXPECT_EQ(a.monthCredit, credit);
      EXPECT_EQ(a.closingDebit, debit);
      EXPECT_EQ(a.closingCredit, credit);
    };
    expect(out[0], c.total, 0);
    expect(out[1], 0, c.total);
    expect(out[2], 0, c.first);
    expect(out[3], 0, c.second);
  }
}

TEST(Posting, VoucherOrderByMonthDayAndNumberKeepsFileOrderOfEqualKeys) {
  const std::vector<PostingLine> lines = {
      Line("1001", 0, 0, 5, 2, 3),  // 1
      Line("1001", 0, 0, 5, 1, 0),  // 2: month 0 reads as 3
      Line("1001", 0, 0, 28, 9, 2), // 3: previous month first
      Line("1001", 0, 0, 5, 2, 3),  // 4: same key as 1, after it
      Line("1001", 0, 0, 1, 7, 3),  // 5
      Line("1001", 0, 0, 5, 1, 3),  // 6: same key as 2
  };
  EXPECT_EQ(VoucherOrder(lines, 3), (std::vector<int>{3, 5, 2, 6, 1, 4}));
  EXPECT_TRUE(VoucherOrder({}, 3).empty());
}

// A month on the session's files: the chart of Chart() and three lines.
struct PostedFiles {
  test::TestSession t;
  store::RecordFiles& files = t.s.files;
  store::SharedState& st = t.s.st;
  PostedFiles() {
    files.createFolder(store::DataFolder());
    files.open<AccountRecord>(store::FileAccounts, store::MonthFilePath(store::StemAccounts, 2010, 3));
    files.open<VoucherLine>(store::FileVouchers, store::MonthFilePath(store::StemVouchers, 2010, 3));
    files.writeRange(store::FileAccounts, 1, Chart());
    std::vector<VoucherLine> pz(3);
    pz[0].day = 9; pz[0].voucherNumber = 2; pz[0].accountCode = "100201"; pz[0].debit = 80;
    pz[1].day = 9; pz[1].voucherNumber = 1; pz[1].accountCode = "1001"; pz[1].credit = 80;
    pz[2].day = 2; pz[2].voucherNumber = 3; pz[2].accountCode = "1001"; pz[2].debit = 1;
    pz[2].summary = QStringLiteral("摘要不动");
    files.writeRange(store::FileVouchers, 1, pz);
    st.accountNextRec = 10;
    st.voucherLineNextRec = 4;
    st.acctMonth = 3;
    st.level1CodeLength = 4;
  }
  double monthCredit1001() { return files.read<AccountRecord>(store::FileAccounts, 1).monthCredit; }
};

TEST(Posting, PostMonthWritesBalancesAndLinksAndASecondRunChangesNoByte) {
  PostedFiles m;
  auto& files = m.files;
  auto& st = m.st;

  PostMonth(files, st);
  EXPECT_EQ(files.read<VoucherLine>(store::FileVouchers, 1).orderLink, 3);
  EXPECT_EQ(files.read<VoucherLine>(store::FileVouchers, 2).orderLink, 2);
  EXPECT_EQ(files.read<VoucherLine>(store::FileVouchers, 3).orderLink, 1);
  EXPECT_EQ(files.read<VoucherLine>(store::FileVouchers, 3).summary.trimmed(), QStringLiteral("摘要不动"));
  ExpectAmounts(files.read<AccountRecord>(store::FileAccounts, 1), {100, 0, 1, 80, 21, 0});
  ExpectAmounts(files.read<AccountRecord>(store::FileAccounts, 2), {0, 0, 80, 0, 80, 0});
  EXPECT_EQ(files.read<AccountRecord>(store::FileAccounts, 8).managementFlag, QStringLiteral("x"));

  const auto zh = files.image(store::FileAccounts);
  const auto links = files.image(store::FileVouchers);
  PostMonth(files, st);
  EXPECT_EQ(files.image(store::FileAccounts), zh);
  EXPECT_EQ(files.image(store::FileVouchers), links);
}

TEST(Posting, CodeKeyOfAFullFieldTrimsAsTheFieldOfAnyWidth) {
  // The eight-byte field is read a word at a time; any other width byte by
  // byte. Both give the code's bytes, blanks trimmed, up to the first zero.
  const struct {
    const char* field;  // eight bytes
    const char* code;
  } cases[] = {
      {"1001    ", "1001"},     {"10020101", "10020101"}, {"  1001  ", "1001"},  {"1001\0xyz", "1001"},
      {"        ", ""},         {"\0\0\0\0\0\0\0\0", ""},  {" 1 2 3  ", "1 2 3"}, {"\0001001   ", ""},
      {"       9", "9"},        {"9       ", "9"},        {"12 \0 45 ", "12"},     {"\xbf\xc6\xc4\xbf    ", "\xbf\xc6\xc4\xbf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    char wide[9] = {};
    std::memcpy(wide, c.field, 8);
    uint64_t expected = 0;
    std::memcpy(&expected, c.code, strlen(c.code));
    EXPECT_EQ(CodeKey(c.field, 8), expected);
    EXPECT_EQ(CodeKey(wide, 9), expected);
  }
}

TEST(Posting, VoucherOrderIsTheStableSortByMonthDayAndNumber) {
  // Keys over the whole range of the stored fields, many of them equal.
  std::mt19937 rng(7);
  const int values[] = {-32768, -1, 0, 1, 2, 12, 31, 255, 256, 9999, 32767};
  std::vector<PostingLine> lines(3000);
  for (PostingLine& l : lines) {
    l.voucherMonth = rng() % 3 ? 3 : values[rng() % std::size(values)];
    l.day = rng() % 2 ? static_cast<int>(rng() % 31) + 1 : values[rng() % std::size(values)];
    l.voucherNumber = rng() % 2 ? static_cast<int>(rng() % 40) : values[rng() % std::size(values)];
  }
  std::vector<int> expected(lines.size());
  for (size_t g = 0; g < lines.size(); ++g) expected[g] = static_cast<int>(g) + 1;
  auto key = [&](int r) {
    const PostingLine& l = lines[static_cast<size_t>(r - 1)];
    return std::make_tuple(l.voucherMonth == 0 ? 3 : l.voucherMonth, l.day, l.voucherNumber);
  };
  std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return key(a) < key(b); });
  EXPECT_EQ(VoucherOrder(lines, 3), expected);
}

TEST(Posting, AMonthPostedAndUnchangedIsNotPostedAgainButAnyChangeIsPosted) {
  PostedFiles m;
  EXPECT_TRUE(PostMonth(m.files, m.st));
  // Nothing changed: no work, and the accounts handed back are ZH's.
  std::vector<AccountRecord> posted;
  EXPECT_FALSE(PostMonth(m.files, m.st, posted));
  ASSERT_EQ(posted.size(), 9u);
  EXPECT_DOUBLE_EQ(posted[0].monthCredit, 80);

  // A line written through the store.
  VoucherLine l = m.files.read<VoucherLine>(store::FileVouchers, 2);
  l.credit = 50;
  m.files.write(store::FileVouchers, 2, l);
  EXPECT_TRUE(PostMonth(m.files, m.st));
  EXPECT_DOUBLE_EQ(m.monthCredit1001(), 50);

  // A line more counted.
  m.files.write(store::FileVouchers, 4, l);
  m.st.voucherLineNextRec = 5;
  EXPECT_TRUE(PostMonth(m.files, m.st));
  EXPECT_DOUBLE_EQ(m.monthCredit1001(), 100);

  // PZ changed on disk while it was closed: opened again, it is posted again.
  const QString pzPath = m.files.path(store::FileVouchers);
  m.files.close(store::FileVouchers);
  {
    store::RecordFiles other;
    other.open<VoucherLine>(store::FileVouchers, pzPath);
    l.credit = 7;
    other.write(store::FileVouchers, 4, l);
  }
  m.files.open<VoucherLine>(store::FileVouchers, pzPath);
  PostMonth(m.files, m.st);
  EXPECT_DOUBLE_EQ(m.monthCredit1001(), 57);
}

TEST(Posting, PostMonthOnTheBytesGivesWhatThePostingOfTheRecordsGives) {
  // Codes that are not plain ASCII (a GBK character, a byte that is no GBK)
  // are looked up as the program reads them.
  PostedFiles m;
  std::vector<AccountRecord> chart = Chart();
  chart.push_back(Account("6601"));
  chart.back().accountCode = QStringLiteral("6601科");
  chart.push_back(Account("6602"));
  m.files.writeRange(store::FileAccounts, 1, chart);
  char bad[store::AccountRecord::kLength];
  m.files.readRaw(store::FileAccounts, 11, bad, store::AccountRecord::kLength);
  bad[4] = '\x80';
  m.files.writeRaw(store::FileAccounts, 11, bad, store::AccountRecord::kLength);
  m.st.accountNextRec = 12;
  VoucherLine l;
  l.accountCode = QStringLiteral("6601科");
  l.day = 1;
  l.debit = 12;
  m.files.write(store::FileVouchers, 4, l);
  m.st.voucherLineNextRec = 5;

  std::vector<AccountRecord> records(11);
  std::vector<PostingLine> lines(4);
  for (int r = 0; r < 11; ++r) records[static_cast<size_t>(r)] = m.files.read<AccountRecord>(store::FileAccounts, r + 1);
  for (int g = 0; g < 4; ++g) lines[static_cast<size_t>(g)] = PostingLineOf(m.files.read<VoucherLine>(store::FileVouchers, g + 1));
  const std::vector<AccountRecord> expected = PostAccounts(records, lines, 4);
  EXPECT_DOUBLE_EQ(expected[9].monthDebit, 12);
  PostMonth(m.files, m.st);
  for (int r = 0; r < 11; ++r) ExpectAmounts(m.files.read<AccountRecord>(store::FileAccounts, r + 1), Of(expected[static_cast<size_t>(r)]));
}

}  // namespace
