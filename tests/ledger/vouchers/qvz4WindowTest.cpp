// Window qvz4 on a month written straight into PZ: what a loaded voucher
// may and may not become. An audited voucher is neither corrected nor
// deleted; a correction never gains a line.

#include "qvz8Fixture.h"

#include "ledger/accounts/ChartFile.h"
#include "ledger/vouchers/qvz4.h"
#include "ledger/vouchers/qvz8Table.h"

#include "store/FaultyFileLayer.h"
#include "store/Gbk.h"

#include <QFile>

#include <algorithm>

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;
namespace user = vz::ui::user;

namespace {

class VoucherEntryWindow : public ::testing::Test {
 protected:
  test::TestSession t;
  qvz4* w = nullptr;
  void SetUp() override {
    RegisterVoucherForms(t.s);
    w = &t.s.forms.get<qvz4>(QStringLiteral("qvz4"));
    OpenVoucherMonth(t.s);
    PutCategories(t.s, {"收", "转"});
    PutLines(t.s, {{"转", 1, "6602", 60, 0, 8, "报销差旅费"},
                   {"转", 1, "1001", 0, 60, 8},
                   {"转", 2, "1001", 500, 0, 9, "收回欠款"},
                   {"转", 2, "1122", 0, 500, 9}});
  }
  void open() {
    t.s.st.menuCode = store::MenuVoucherEdit;
    w->Show();
  }
  void audit(int record) {
    auto l = line(record);
    l.auditor = QStringLiteral("王审核");
    t.s.files.write(store::FileVouchers, record, l);
  }
  // Loads the voucher of the category and number from the list Li1.
  void load(const char* category, int number) {
    for (int i = 0; i < w->index.size(); ++i)
      if (w->index.entry(i).category.trimmed() == QString::fromUtf8(category) && w->index.entry(i).number == number) {
        user::select(w->Li1, i);
        return;
      }
    FAIL() << "voucher not in the list";
  }
  store::VoucherLine line(int r) { return t.s.files.read<store::VoucherLine>(store::FileVouchers, r); }
  QByteArray pz() {
    QFile f(store::MonthFilePath(store::StemVouchers, 2010, 3));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// A summary pasted into a new voucher is stored as the cell shows it, and
// the voucher loaded again shows what was stored.
TEST_F(VoucherEntryWindow, PastedSummaryIsStoredAsTheCellShowsIt) {
  struct Case {
    QString pasted, kept;
  };
  const Case cases[] = {
      {QStringLiteral("收到\t货款\n第二行"), QStringLiteral("收到货款第二行")},
      {QStringLiteral("价€格😀字𠀀尾"), QStringLiteral("价€格字尾")},
      {QStringLiteral("万").repeated(13) + QStringLiteral("😀"), QStringLiteral("万").repeated(13)},
      {QStringLiteral("万").repeated(15), QStringLiteral("万").repeated(14)},
  };
  t.s.st.acctMonthIndex = 1;  // the month record that counts the lines
  open();
  auto enter = [](ui::TextBox& box, const QString& text) {
    if (!text.isEmpty()) user::type(box, text);
    user::pressKey(box, ui::Key::Return);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept.toStdString());
    const int first = t.s.st.voucherLineNextRec;
    enter(w->wb1, QStringLiteral("16"));
    user::select(w->bk5, 1);
    user::pressKey(w->bk5, ui::Key::Return);
    enter(w->wb3, QString());
    user::click(w->wd41);
    user::editText(w->wd41, c.pasted, int(c.pasted.size()));  // Ctrl+V
    EXPECT_EQ(w->wd41.text(), c.kept);
    user::pressKey(w->wd41, ui::Key::Return);
    enter(w->wb51, QStringLiteral("6602"));
    enter(w->wb6(1), QStringLiteral("10"));
    enter(w->wd42, QStringLiteral("."));
    enter(w->wb52, QStringLiteral("1001"));
    enter(w->wb6(2), QString());
    enter(w->wb7(2), QStringLiteral("10"));
    user::click(w->an1);
    ASSERT_EQ(t.s.st.voucherLineNextRec, first + 2);
    for (int r : {first, first + 1}) {
      const QByteArray bytes = pz().mid((r - 1) * store::VoucherLine::kLength + 12, 28);
      EXPECT_EQ(bytes, store::EncodeGbk(c.kept) + QByteArray(28 - store::GbkByteCount(c.kept), ' '));
    }
    user::select(w->Li1, w->Li1.listCount() - 1);
    EXPECT_EQ(w->wd41.text().trimmed(), c.kept);
    user::click(w->an2);  // a new voucher again
  }
}

TEST_F(VoucherEntryWindow, AuditedVoucherIsNeitherCorrectedNorDeleted) {
  audit(3);
  audit(4);
  open();
  load("转", 2);
  ASSERT_EQ(w->wb41.text(), QStringLiteral("王审核"));
  const QByteArray before = pz();

  user::type(w->wd41, QStringLiteral("改过的摘要"));
  user::focus(w->wb6(1));
  t.dialogs.yes();
  user::click(w->an1);
  EXPECT_EQ(w->bq22.caption().trimmed(), QStringLiteral("凭证已经审核,不能修改."));

  user::click(w->an5);
  EXPECT_EQ(w->bq22.caption().trimmed(), QStringLiteral("凭证已经审核,不能删除."));

  user::click(w->an3);  // leaving writes no line: nothing was changed
  EXPECT_EQ(pz(), before);
  EXPECT_EQ(t.s.st.voucherLineNextRec, 5);
  EXPECT_EQ(line(3).summary.trimmed(), QStringLiteral("收回欠款"));
  EXPECT_EQ(line(4).accountCode.trimmed(), QStringLiteral("1122"));
}

// A correction saves the loaded lines only: a line below them is refused
// (from the account list, and the cells past the loaded lines take no
// typing), while a loaded line may take another account.
TEST_F(VoucherEntryWindow, CorrectionChangesLoadedLinesButNeverAddsOne) {
  open();
  load("转", 1);
  ASSERT_EQ(w->wb52.text(), QStringLiteral("1001"));
  EXPECT_TRUE(w->wb53.locked());
  EXPECT_FALSE(user::type(w->wb53, QStringLiteral("1122")) && w->wb53.text() == QStringLiteral("1122"));

  user::click(w->wb63);  // the account list for row 3
  ASSERT_TRUE(w->Li3.visible());
  user::select(w->Li3, 0);
  int enter = ui::Key::Return;
  user::keyDown(w->Li3, enter, 0);
  EXPECT_EQ(w->bq22.caption().trimmed(), QStringLiteral("更正凭证时不能增加分录"));
  EXPECT_EQ(w->wb53.text(), QString());
  EXPECT_NE(w->lineMarks[3], 99);

  // Line 2 takes another account by its code.
  user::clear(w->wb52);
  user::type(w->wb52, QStringLiteral("10020101"));
  enter = ui::Key::Return;
  user::keyDown(w->wb52, enter, 0);
  EXPECT_EQ(w->wb8(2).caption(), QStringLiteral("银行存款-工商银行-基本存款户"));
  t.dialogs.yes();
  user::click(w->an1);
  EXPECT_EQ(line(2).accountCode.trimmed(), QStringLiteral("10020101"));
  EXPECT_DOUBLE_EQ(line(2).credit, 60);
  EXPECT_EQ(line(1).accountCode.trimmed(), QStringLiteral("6602"));
  EXPECT_EQ(t.s.st.voucherLineNextRec, 5);  // no line added
  EXPECT_EQ(line(3).voucherNumber, 2);
}

// An amount no amount can be is refused in its cell, by Enter and by a click
// on 保 存 alike: the cell keeps the focus and the line keeps its amount.
TEST_F(VoucherEntryWindow, AnAmountOutOfRangeIsRefusedInItsCell) {
  open();
  load("转", 1);
  const QByteArray before = pz();
  for (const char* typed : {"1e400", "nan", "inf", "-99999999999999999999", "99999999999999999999", "1e15"}) {
    SCOPED_TRACE(typed);
    user::clear(w->wb6(1));
    user::type(w->wb6(1), QString::fromUtf8(typed));
    user::pressKey(w->wb6(1), ui::Key::Return);
    EXPECT_TRUE(w->wb6(1).hasFocus());
    EXPECT_EQ(w->bq22.caption().trimmed(), QStringLiteral("金额超出允许范围"));
    t.dialogs.yes();
    user::click(w->an1);
    t.dialogs.clearAnswers();
    EXPECT_TRUE(w->wb6(1).hasFocus());
    EXPECT_DOUBLE_EQ(w->lineDebits[1], 60);
  }
  EXPECT_EQ(pz(), before);
  user::clear(w->wb6(1));
  user::type(w->wb6(1), QStringLiteral("&H3C"));  // 60 again, typed in hexadecimal
  t.dialogs.yes();
  user::click(w->an1);
  EXPECT_EQ(w->bq22.caption().trimmed(), QString());
  EXPECT_DOUBLE_EQ(line(1).debit, 60);
}

// A voucher at the largest amount a line takes, its credit split into 23
// lines that add up to the cent: the totals are whole cents however many
// lines a side has, so the voucher shows its totals and words and saves;
// a cent less on one side is still refused.
TEST_F(VoucherEntryWindow, TotalsAddUpToTheCentAtTheLargestAmount) {
  const std::vector<const char*> credits = {
      "9999999999000.00", "33.50", "30.15", "0.44",  "18.38", "7.21",  "0.38",  "21.61",
      "48.71",            "1.34",  "125.64", "14.14", "48.74", "86.30", "94.65", "31.55",
      "75.18",            "167.60", "64.28", "49.34", "27.99", "13.15", "39.71"};
  struct Case {
    const char* lastCredit;
    const char* creditTotal;
    const char* words;  // after 金额大写：
    bool saves;
  } cases[] = {
      {"39.71", "9,999,999,999,999.99", "玖萬玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖萬玖仟玖佰玖拾玖元玖角玖分", true},
      {"39.70", "9,999,999,999,999.98", "整", false},
  };
  // The chart gains the paid-in capital 4001, in code order.
  std::vector<store::AccountRecord> chart;
  for (int r = 1; r < t.s.st.accountNextRec; ++r)
    chart.push_back(t.s.files.read<store::AccountRecord>(store::FileAccounts, r));
  store::AccountRecord capital;
  capital.accountCode = QStringLiteral("4001");
  capital.accountName = QStringLiteral("实收资本");
  chart.insert(std::find_if(chart.begin(), chart.end(), [](const auto& a) { return a.accountCode.trimmed() > "4001"; }),
               capital);
  t.s.files.writeRange(store::FileAccounts, 1, chart);
  t.s.st.accountNextRec = static_cast<int>(chart.size()) + 1;
  t.s.st.acctMonthIndex = 1;  // the month record that counts the lines
  open();
  auto enter = [](ui::TextBox& box, const QString& text) {
    if (!text.isEmpty()) user::type(box, text);
    user::pressKey(box, ui::Key::Return);
  };
  // The grid row that shows a line (the grid keeps the line being typed in
  // view).
  auto rowOf = [&](int n) {
    for (int r = 1; r <= 5; ++r)
      if (w->lineOfRow(r) == n) return r;
    ADD_FAILURE() << "line " << n << " not on show";
    return 1;
  };
  ui::TextBox* const summaries[] = {&w->wd41, &w->wd42, &w->wd43, &w->wd44, &w->wd45};
  ui::TextBox* const codes[] = {&w->wb51, &w->wb52, &w->wb53, &w->wb54, &w->wb55};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastCredit);
    const int first = t.s.st.voucherLineNextRec;
    enter(w->wb1, QStringLiteral("16"));
    user::select(w->bk5, 1);
    user::pressKey(w->bk5, ui::Key::Return);
    enter(w->wb3, QString());
    std::vector<const char*> amounts = {"9999999999999.99"};
    amounts.insert(amounts.end(), credits.begin(), credits.end() - 1);
    amounts.push_back(c.lastCredit);
    for (int n = 1; n <= static_cast<int>(amounts.size()); ++n) {
      const QString amount = QString::fromLatin1(amounts[static_cast<size_t>(n - 1)]);
      int r = rowOf(n);
      enter(*summaries[r - 1], n == 1 ? QStringLiteral("收到投资款") : QStringLiteral("."));
      enter(*codes[r - 1], n == 1 ? QStringLiteral("1001") : QStringLiteral("4001"));
      r = rowOf(n);
      if (n == 1) {
        enter(w->wb6(r), amount);
      } else {
        enter(w->wb6(r), QString());
        enter(w->wb7(r), amount);
      }
      ASSERT_EQ(w->currentLine, n + 1);
    }
    EXPECT_EQ(w->bq12.caption().trimmed(), QStringLiteral("9,999,999,999,999.99"));
    EXPECT_EQ(w->bq13.caption().trimmed(), QString::fromUtf8(c.creditTotal));
    EXPECT_EQ(w->bq24.caption(), QStringLiteral("金额大写：") + QString::fromUtf8(c.words));
    user::click(w->an1);
    if (!c.saves) {
      EXPECT_EQ(w->bq22.caption().trimmed(), QStringLiteral("借方与贷方金额不相等！"));
      EXPECT_EQ(t.s.st.voucherLineNextRec, first);
      user::click(w->an2);  // a new voucher again
      continue;
    }
    EXPECT_EQ(w->bq22.caption().trimmed(), QString());
    ASSERT_EQ(t.s.st.voucherLineNextRec, first + 24);
    EXPECT_EQ(line(first).debit, 9999999999999.99);
    EXPECT_EQ(line(first + 23).credit, 39.71);
    // The review's view of the saved voucher adds its lines the same way.
    const LeafNames names(LoadChart(t.s.files, t.s.st.accountNextRec, 4));
    const ShownVoucher shown = LoadShownVoucher(t.s.files, t.s.st.voucherLineNextRec, first, first + 23,
                                                line(first).category, line(first).voucherNumber, names);
    ASSERT_EQ(shown.lines.size(), 24u);
    EXPECT_EQ(shown.debitTotal, 9999999999999.99);
    EXPECT_EQ(shown.creditTotal, 9999999999999.99);
    user::click(w->an2);
  }
}

// Vouchers saved and the program ended before the screen was left (no
// posting): the next entry posts the month; a posted month is not written.
TEST(VoucherEntryPosting, EntryPostsAnUnpostedMonthAndWritesNothingOnceItIs) {
  test::WorkFolder folder;
  store::FaultyFileLayer layer;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s(dialogs, printer, layer);
  RegisterVoucherForms(s);
  OpenVoucherMonth(s);
  PutLines(s, {{"", 1, "6602", 60, 0}, {"", 1, "1001", 0, 60}, {"", 2, "1001", 500, 0}, {"", 2, "1122", 0, 500}});
  auto& w = s.forms.get<qvz4>(QStringLiteral("qvz4"));
  s.st.menuCode = store::MenuVoucherEdit;
  w.Show();
  const auto cash = s.files.read<store::AccountRecord>(store::FileAccounts, 1);  // 1001
  EXPECT_DOUBLE_EQ(cash.monthDebit, 500);
  EXPECT_DOUBLE_EQ(cash.monthCredit, 60);
  EXPECT_DOUBLE_EQ(cash.closingDebit, 440);
  EXPECT_EQ(s.files.read<store::VoucherLine>(store::FileVouchers, 3).orderLink, 3);

  layer.arm(1, store::FaultyFileLayer::Mode::FailFromThenOn, EIO, store::FaultyFileLayer::Call::Write);
  EXPECT_NO_THROW(w.Form_Activate());
  EXPECT_FALSE(layer.fired());
  layer.disarm();
}

}  // namespace
