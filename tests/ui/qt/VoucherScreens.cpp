// The voucher windows through the Qt front end on one month of a
// construction firm (March 2010: fourteen vouchers in the categories 收 付 转,
// a fourth category of the longest kind "转账Ａ" still unused, common summaries, customers kept by unit): voucher entry with each of its
// pick lists open and a loaded voucher, the voucher situation table, the
// voucher view and the audit; and the printed voucher as PDF (and PNG when
// pdftoppm is installed). Everything goes to <build>/screenshots/vouchers-*.

#include "QtTestSupport.h"

#include "ledger/vouchers/qvz4.h"
#include "ledger/vouchers/qvz8Fixture.h"
#include "ui/UserInput.h"
#include "ui/qt/QtPrintTarget.h"

#include <memory>

using namespace vz;
using namespace vz::ledger::testing;
namespace gui = vz::test::gui;
namespace user = vz::ui::user;

namespace {

// Fourteen vouchers of two or three lines as a clerk types them: receipts
// from customers (kept by unit), payments for material, travel expenses.
std::vector<L> MonthLines() {
  std::vector<L> lines;
  const char* summaries[] = {"收回工程款", "支付材料款", "报销差旅费", "提取现金备用", "结转成本"};
  for (int v = 1; v <= 14; ++v) {
    const char* cat = v % 3 == 0 ? "转" : v % 3 == 1 ? "收" : "付";
    const double amount = 1250.5 * v + (v % 4) * 10000;
    const char* summary = summaries[v % 5];
    lines.push_back({cat, (v + 2) / 3, v % 2 ? "10020101" : "1001", amount, 0, v, summary});
    if (v % 4 == 0) {
      lines.push_back({cat, (v + 2) / 3, "6602", 300, 0, v, summary});
      lines.push_back({cat, (v + 2) / 3, "220201", 0, amount + 300, v, summary});
    } else {
      lines.push_back({cat, (v + 2) / 3, v % 2 ? "1122" : "6001", 0, amount, v, summary});
    }
  }
  return lines;
}

// The month's common summaries (lbfs from record 2) and the customers of
// 1122 (HG), which the voucher screen offers in its pick lists.
void PutSummariesAndUnits(Session& s) {
  const char* summaries[] = {"收回工程款", "支付材料款", "报销差旅费", "提取现金备用", "支付工地材料款"};
  int r = 1;
  for (const char* text : summaries) {
    auto rec = s.files.read<store::SystemRecord>(store::FileSystemRecords, ++r);
    rec.companyOrSummary = QString::fromUtf8(text);
    s.files.write(store::FileSystemRecords, r, rec);
  }
  s.st.commonSummaryNextRec = r + 1;
  auto receivable = s.files.read<store::AccountRecord>(store::FileAccounts, 6);
  receivable.managementFlag = QStringLiteral("x");
  s.files.write(store::FileAccounts, 6, receivable);
  s.files.open<store::ManagementRecord>(store::FileManagement,
                                        store::MonthFilePath(store::StemManagement, 2010, 3));
  const char* units[][2] = {{"A01", "华东建材有限公司"}, {"A02", "市第二建筑公司"}, {"B01", "宏远房地产开发公司"}};
  int n = 0;
  for (const auto& u : units) {
    store::ManagementRecord m;
    m.unitCode = QString::fromUtf8(u[0]);
    m.unitName = QString::fromUtf8(u[1]);
    s.files.write(store::FileManagement, ++n, m);
  }
  s.st.mgmtUnitNextRec = n + 1;
}

class VoucherScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ledger::RegisterVoucherForms(t.s);
    OpenVoucherMonth(t.s);
    PutCategories(t.s, {"收", "付", "转", "转账Ａ"});
    PutLines(t.s, MonthLines());
    PutSummariesAndUnits(t.s);
    steps = std::make_unique<gui::ScreenSteps>(t.s.forms);
  }
  void TearDown() override { steps.reset(); }
  void act(const std::function<void()>& a) { steps->act(a); }
  void shot(ui::Form& w, const char* name) { steps->shot(w, QStringLiteral("vouchers-") + QString::fromLatin1(name)); }
  ledger::qvz4& entry() { return t.s.forms.get<ledger::qvz4>(QStringLiteral("qvz4")); }
  ledger::qvz8& review() { return t.s.forms.get<ledger::qvz8>(QStringLiteral("qvz8")); }
  static void enter(ui::TextBox& box, const QString& text) {
    if (!text.isEmpty()) user::type(box, text);
    user::pressKey(box, ui::Key::Return);
  }

  test::TestSession t;
  std::unique_ptr<gui::ScreenSteps> steps;
};

TEST_F(VoucherScreens, EntryWithItsPickListsAndALoadedVoucher) {
  ledger::qvz4& w = entry();
  // A voucher of six lines, the grid past its fifth row.
  act([&] {
    t.s.st.menuCode = store::MenuVoucherEdit;
    w.Show();
    enter(w.wb1, QStringLiteral("15"));
    user::select(w.bk5, 2);  // 转: the first number free after 转4
    user::pressKey(w.bk5, ui::Key::Return);
    enter(w.wb3, QString());
    const char* codes[] = {"6602", "6602", "1001", "10020101", "10020102", "220201"};
    const double amounts[] = {860, 2450.5, 300, 1200, 5000};
    ui::TextBox* sums[] = {&w.wd41, &w.wd42, &w.wd43, &w.wd44, &w.wd45};
    ui::TextBox* cds[] = {&w.wb51, &w.wb52, &w.wb53, &w.wb54, &w.wb55};
    for (int i = 0; i < 6; ++i) {
      const int r = std::min(i + 1, 5);
      enter(*sums[r - 1], i == 0 ? QStringLiteral("支付工地材料款") : QStringLiteral("."));
      enter(*cds[r - 1], QString::fromUtf8(codes[i]));
      if (i < 5) {
        enter(w.wb6(r), QString::number(amounts[i]));
      } else {
        enter(w.wb6(r), QString());
        enter(w.wb7(r), QStringLiteral("9810.5"));
      }
    }
    enter(w.wd45, QStringLiteral("预付"));
  });
  EXPECT_EQ(w.wb3.text(), QStringLiteral("5"));
  EXPECT_EQ(w.xh1(5).caption(), QStringLiteral("7"));
  EXPECT_EQ(w.bq24.caption(), QStringLiteral("金额大写：玖仟捌佰壹拾元伍角整"));
  shot(w, "entry-lines");

  // Each pick list open over the grid: summaries, accounts, and the units
  // of 1122 on a line of its own.
  const std::pair<const char*, std::function<ui::ListBox&()>> lists[] = {
      {"entry-summary-list", [&]() -> ui::ListBox& { user::click(w.wd35); return w.Li2; }},
      {"entry-account-list", [&]() -> ui::ListBox& { user::click(w.wb65); return w.Li3; }},
      {"entry-unit-list", [&]() -> ui::ListBox& { enter(w.wb55, QStringLiteral("1122")); return w.Li4; }},
  };
  for (const auto& [name, open] : lists) {
    ui::ListBox* list = nullptr;
    act([&] { list = &open(); });
    ASSERT_TRUE(list->visible()) << name;
    shot(w, name);
    act([&] { list->setVisible(false); });
  }

  act([&] {
    w.an2_Click();
    user::select(w.Li1, 0);
  });
  EXPECT_EQ(w.wb3.text(), QStringLiteral("1"));
  shot(w, "entry-loaded");
}

// A click on 保存 while an earlier line's amount cell has the focus: the
// cell's lost-focus stores the amount and moves on to the next line, and the
// click still saves (with real mouse events through the front end).
TEST_F(VoucherScreens, SaveClickedFromAnEarlierLinesAmountCellSaves) {
  ledger::qvz4& w = entry();
  t.s.st.acctMonthIndex = 1;  // the month record that counts the lines
  act([&] {
    t.s.st.menuCode = store::MenuVoucherEdit;
    w.Show();
    enter(w.wb1, QStringLiteral("16"));
    user::select(w.bk5, 2);
    user::pressKey(w.bk5, ui::Key::Return);
    enter(w.wb3, QString());
    enter(w.wd41, QStringLiteral("报销差旅费"));
    enter(w.wb51, QStringLiteral("6602"));
    enter(w.wb6(1), QStringLiteral("860"));
    enter(w.wd42, QStringLiteral("."));
    enter(w.wb52, QStringLiteral("1001"));
    enter(w.wb6(2), QString());
    enter(w.wb7(2), QStringLiteral("860"));
  });
  const int linesBefore = t.s.st.voucherLineNextRec;
  const int vouchersBefore = w.Li1.listCount();
  gui::Click(steps->front().widget(w.wb7(1)));
  gui::Settle();
  ASSERT_TRUE(w.wb7(1).hasFocus());
  gui::Click(steps->front().widget(w.an1));
  gui::Settle();
  EXPECT_EQ(t.s.st.voucherLineNextRec, linesBefore + 2);
  EXPECT_EQ(w.Li1.listCount(), vouchersBefore + 1);
}

// Keys typed into the grid's cells before the grid takes them (no date yet,
// a cell past the lines, a loaded voucher's empty row) reach the window once
// and change nothing; the program goes on.
TEST_F(VoucherScreens, KeysInCellsTheGridHasNotOpenedChangeNothing) {
  ledger::qvz4& w = entry();
  act([&] {
    t.s.st.menuCode = store::MenuVoucherEdit;
    w.Show();
  });
  auto typeInto = [&](ui::TextBox& cell) {
    gui::Click(steps->front().widget(cell));
    gui::Type("a1");
    gui::Key(nullptr, 0, QString());  // a key with no code and no text
    gui::Settle();
  };
  typeInto(w.wd41);
  EXPECT_EQ(w.wd41.text(), QString());
  act([&] {
    enter(w.wb1, QStringLiteral("16"));
    user::select(w.bk5, 2);
    user::pressKey(w.bk5, ui::Key::Return);
    enter(w.wb3, QString());
  });
  typeInto(w.wd42);
  EXPECT_EQ(w.wd42.text(), QString());
  act([&] {
    w.an2_Click();
    user::select(w.Li1, 0);
  });
  typeInto(w.wd43);
  EXPECT_FALSE(steps->front().ended());
  EXPECT_EQ(QApplication::focusWidget(), steps->front().widget(*w.activeControl()));
}

TEST_F(VoucherScreens, ReviewTableViewAndAudit) {
  ledger::qvz8& w = review();
  act([&] {
    t.s.st.menuCode = store::MenuVoucherBrowse;
    w.Show();
  });
  EXPECT_EQ(w.rows().size(), 14u);
  shot(w, "review-table");
  // A real click on a row's number cell opens its voucher.
  gui::Click(steps->front().widget(w.wb(4)));
  gui::Settle();
  EXPECT_TRUE(w.fm2.visible());
  shot(w, "review-view");
  act([&] {
    user::click(w.an2);
    user::click(w.an4);
    t.s.st.menuCode = store::MenuVoucherAudit;
    w.Show();
    user::click(w.wb(1));
    user::type(w.ww41, QStringLiteral("王审核"));
    user::click(w.an6);
  });
  shot(w, "review-audit");
}

// A voucher at the largest amount a line takes, and one more line on each
// side: its totals pass ten thousand billion. Entry and review show every
// figure whole, the wider ones narrowed to their cells (each picture checks
// that no figure is cut).
TEST_F(VoucherScreens, AmountsPastTenThousandBillionStandWholeAndNarrowed) {
  std::vector<L> lines = {{"收", 6, "1002", 9999999999999.99, 0, 28, "收到投资款"},
                          {"收", 6, "4001", 0, 9999999999999.99, 28, "收到投资款"},
                          {"收", 6, "1002", 80000.5, 0, 28, "收到投资款"},
                          {"收", 6, "4001", 0, 80000.5, 28, "收到投资款"}};
  for (const L& l : MonthLines()) lines.push_back(l);
  PutLines(t.s, lines);
  const QString total = QStringLiteral("10,000,000,080,000.49");
  auto narrowed = [&](const ui::Control& c) { return gui::DrawnNarrowed(steps->front(), c); };

  ledger::qvz4& w = entry();
  act([&] {
    t.s.st.menuCode = store::MenuVoucherEdit;
    w.Show();
    for (int i = 0; i < w.Li1.listCount(); ++i)
      if (w.Li1.list(i).simplified() == QStringLiteral("收 6")) user::select(w.Li1, i);
  });
  ASSERT_EQ(w.wb3.text(), QStringLiteral("6"));
  for (ui::Label* l : {&w.bq12, &w.bq13}) {
    EXPECT_EQ(l->caption().trimmed(), total);
    EXPECT_TRUE(narrowed(*l)) << l->name().toStdString();
  }
  shot(w, "entry-limit");

  ledger::qvz8& r = review();
  act([&] {
    t.s.st.menuCode = store::MenuVoucherBrowse;
    r.Show();
  });
  int row = 0;
  for (int k = 1; k <= ledger::qvz8::kTableRows && !row; ++k)
    if (r.wb(k).text() == QStringLiteral("6") && r.bq3(k).caption().trimmed() == QStringLiteral("收")) row = k;
  ASSERT_NE(row, 0);
  EXPECT_EQ(r.bq7(row).caption().trimmed(), QStringLiteral("9,999,999,999,999.99"));
  EXPECT_TRUE(narrowed(r.bq7(row)));
  shot(r, "review-table-limit");
  act([&] { user::click(r.wb(row)); });
  ASSERT_TRUE(r.fm2.visible());
  EXPECT_EQ(r.bb12.caption().trimmed(), total);
  shot(r, "review-view-limit");
}

TEST(VoucherPrintout, PrintedVoucherAsPdf) {
  gui::PdfSession pdf;
  auto& [folder, dialogs, printer, s] = pdf;
  ledger::RegisterVoucherForms(s);
  OpenVoucherMonth(s);
  PutLines(s, {{"", 1, "6602", 1280.4, 0, 8, "报销差旅费"},
               {"", 1, "220201", 300, 0, 8, "预付材料款"},
               {"", 1, "10020101", 0, 1580.4, 8, "报销差旅费"}});
  auto& w = s.forms.get<ledger::qvz4>(QStringLiteral("qvz4"));
  s.st.menuCode = store::MenuVoucherEdit;
  w.Show();
  user::select(w.Li1, 0);
  dialogs.yes();
  user::click(w.dy1);
  gui::KeepPrintout(printer, QStringLiteral("vouchers-entry-printed"));
}

}  // namespace
