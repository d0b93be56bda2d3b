// The ledger's query, statement and list windows through the Qt front end
// on a month the program posted: a data set started in March 2010 (the
// default chart and statements), customers, suppliers and a project kept by
// unit and item, and a construction firm's first month of vouchers saved in
// three categories; the next start posts them. Each menu item of the
// ledger's queries, statements and lists is picked as a user picks it (an
// account or unit chosen from its list where it has one) and its window
// saved as <build>/screenshots/book-*.png.

#include "QtTestSupport.h"

#include "ledger/vouchers/MonthEndFixture.h"
#include "shell/ShellFixture.h"
#include "ui/Controls.h"

#include <QRegularExpression>

#include <memory>

using namespace vz;
using namespace vz::store;
namespace gui = vz::test::gui;

namespace {

struct V {
  const char* category;
  int number, day;
  const char* summary;
  const char* code;
  double debit, credit;
  const char* kind = "";
  const char* mgmt = "";
};

// March: the capital paid in, steel and cement bought, issued to the
// project, wages, a customer's payment and the month's revenue and cost.
const V kVouchers[] = {
    {"收", 1, 1, "收到投资款", "1002", 2000000, 0},       {"收", 1, 1, "收到投资款", "4001", 0, 2000000},
    {"付", 1, 3, "购入钢材", "140301", 186500, 0},        {"付", 1, 3, "购入钢材", "1002", 0, 186500},
    {"转", 1, 3, "购入水泥", "140301", 250000, 0},        {"转", 1, 3, "购入水泥", "2202", 0, 250000, "x", "B01"},
    {"付", 2, 5, "提取现金备用", "1001", 20000, 0},       {"付", 2, 5, "提取现金备用", "1002", 0, 20000},
    {"转", 2, 8, "领用钢材", "540101", 120000, 0, "z", "P01"}, {"转", 2, 8, "领用钢材", "140301", 0, 120000},
    {"付", 3, 12, "报销差旅费", "660201", 1280.4, 0},       {"付", 3, 12, "报销差旅费", "1001", 0, 1280.4},
    {"收", 2, 15, "收回工程款", "1002", 350000, 0},       {"收", 2, 15, "收回工程款", "1122", 0, 350000, "x", "A01"},
    {"转", 3, 20, "确认工程收入", "1122", 580000, 0, "x", "A01"}, {"转", 3, 20, "确认工程收入", "6001", 0, 580000},
    {"付", 4, 25, "发放工资", "2211", 86400, 0},          {"付", 4, 25, "发放工资", "1002", 0, 86400},
    {"转", 4, 25, "分配工资", "540101", 64000, 0, "z", "P01"}, {"转", 4, 25, "分配工资", "660201", 22400, 0},
    {"转", 4, 25, "分配工资", "2211", 0, 86400},          {"付", 5, 28, "支付材料款", "2202", 100000, 0, "x", "B01"},
    {"付", 5, 28, "支付材料款", "1002", 0, 100000},       {"转", 5, 31, "结转工程成本", "6401", 184000, 0, "z", "P02"},
    {"转", 5, 31, "结转工程成本", "540101", 0, 184000, "z", "P01"},
};

// The data set of a firm that starts in March 2010, with what the month's
// lists and vouchers hold written as the program saves them.
void StartFirm() {
  {
    test::ProgramRun run;
    run.startAndLogIn();
    run.startDataSet(QStringLiteral("2010.03"));
  }
  RecordFiles f;
  f.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  const char* categories[] = {"收", "付", "转"};
  const char* summaries[] = {"收回工程款", "支付材料款", "报销差旅费", "提取现金备用", "发放工资"};
  for (int r = 1; r <= 6; ++r) {
    SystemRecord rec = f.read<SystemRecord>(FileSystemRecords, r);
    if (r <= 3) rec.categoryName = QString::fromUtf8(categories[r - 1]);
    if (r >= 2) rec.companyOrSummary = QString::fromUtf8(summaries[r - 2]);
    if (r == 1) {
      rec.companyOrSummary = QStringLiteral("华建第三工程有限公司");
      rec.listNextEntry = 4;
      rec.voucherNextRecord = static_cast<int16_t>(std::size(kVouchers) + 1);
    }
    if (r == 2) rec.listNextEntry = 7;
    f.write(FileSystemRecords, r, rec);
  }
  f.open<ManagementRecord>(FileManagement, MonthFilePath(StemManagement, 2010, 3));
  const char* units[][2] = {{"A01", "宏远房地产开发公司"}, {"B01", "华东建材有限公司"}, {"B02", "市第二建筑公司"}};
  const char* items[][3] = {{"P01", "城东花园一期", "540101"}, {"P02", "城东花园一期", "6401"},
                            {"P03", "机械队", "5403"}};
  for (int n = 1; n <= 3; ++n) {
    ManagementRecord m;
    m.unitCode = QString::fromUtf8(units[n - 1][0]);
    m.unitName = QString::fromUtf8(units[n - 1][1]);
    m.itemCode = QString::fromUtf8(items[n - 1][0]);
    m.itemName = QString::fromUtf8(items[n - 1][1]);
    m.itemAccountCode = QString::fromUtf8(items[n - 1][2]);
    if (n == 1) m.unitNextRecord = m.itemNextRecord = 4;
    f.write(FileManagement, n, m);
  }
  f.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 3));
  int r = 0;
  for (const V& v : kVouchers) {
    VoucherLine l;
    l.category = QString::fromUtf8(v.category);
    l.voucherNumber = static_cast<int16_t>(v.number);
    l.day = static_cast<int16_t>(v.day);
    l.summary = QString::fromUtf8(v.summary);
    l.accountCode = QString::fromLatin1(v.code);
    l.debit = v.debit;
    l.credit = v.credit;
    l.managementKind = QString::fromLatin1(v.kind);
    l.managementCode = QString::fromLatin1(v.mgmt);
    l.preparer = QStringLiteral("李制单");
    l.attachmentCount = 1;
    f.write(FileVouchers, ++r, l);
  }
}

class LedgerScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFirm();
    run = std::make_unique<test::ProgramRun>();
    steps = std::make_unique<gui::ScreenSteps>(run->s.forms);
    steps->act([&] { run->startAndLogIn(); });
  }
  void TearDown() override {
    steps.reset();
    run.reset();
  }
  // Picks `code`'s entry of a window's list (its text begins with the code,
  // after a list mark).
  static bool pickCode(ui::ListBox& list, const char* code) {
    if (!*code && list.listCount() > 0) {
      ui::user::select(list, 0);
      return true;
    }
    static const QRegularExpression mark(QStringLiteral("^[^0-9A-Za-z]*"));
    for (int i = 0; i < list.listCount(); ++i)
      if (list.list(i).remove(mark).startsWith(QString::fromLatin1(code) + u' ')) {
        ui::user::select(list, i);
        return true;
      }
    return false;
  }

  test::WorkFolder folder;
  std::unique_ptr<test::ProgramRun> run;
  std::unique_ptr<gui::ScreenSteps> steps;
};

TEST_F(LedgerScreens, EveryQueryStatementAndListOfAPostedMonth) {
  const struct {
    const char* item;
    const char* list;  // the window's list to pick from, or nullptr
    const char* code;  // the entry picked ("": the first)
    const char* name;
    const char* then = nullptr;  // a button clicked next, for a second picture
  } modes[] = {
      {"cd261", nullptr, nullptr, "categories"},
      {"cd262", nullptr, nullptr, "summaries"},
      {"cd31", nullptr, nullptr, "level1"},
      {"CD32", "bk", "1403", "level2"},
      {"cd33", nullptr, nullptr, "level3-list"},  // the default chart has no third level
      {"cd34", nullptr, nullptr, "all-accounts"},
      {"cd411", nullptr, nullptr, "unit-summary"},
      {"cd413", "Li1", "540101", "item-summary"},
      {"cd42", "bk", "1002", "general-ledger"},
      {"cd44", "bk", "140301", "subsidiary-ledger"},
      {"cd45", "bk", "1001", "journal"},
      {"cd412", "bk", "A01", "unit-ledger"},
      {"cd414", "bk", "P01", "item-ledger"},
      {"cd361", nullptr, nullptr, "balance-sheet", "an3"},
      {"cd363", nullptr, nullptr, "income-statement", "an3"},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(m.name);
    steps->act([&] { run->pick(m.item); });
    ui::Form* shown = run->s.forms.activeForm();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown, &run->main()) << "the menu item opens its window";
    if (m.list) {
      auto* list = dynamic_cast<ui::ListBox*>(shown->controlAt(QString::fromLatin1(m.list)));
      ASSERT_NE(list, nullptr);
      steps->shot(*shown, QStringLiteral("book-") + QString::fromLatin1(m.name) + QStringLiteral("-list"));
      bool picked = false;
      steps->act([&] { picked = pickCode(*list, m.code); });
      ASSERT_TRUE(picked) << m.code;
      shown = run->s.forms.activeForm();
    }
    steps->shot(*shown, QStringLiteral("book-") + QString::fromLatin1(m.name));
    if (m.then) {
      auto* button = dynamic_cast<ui::CommandButton*>(shown->controlAt(QString::fromLatin1(m.then)));
      ASSERT_NE(button, nullptr);
      steps->act([&] { ui::user::click(*button); });
      steps->shot(*shown, QStringLiteral("book-") + QString::fromLatin1(m.name) + QStringLiteral("-preview"));
      // A grid longer than the window, scrolled to its end.
      if (auto* bar = dynamic_cast<ui::VScrollBar*>(shown->controlAt(QStringLiteral("gd")))) {
        steps->act([&] { ui::user::scroll(*bar, bar->max()); });
        steps->shot(*shown, QStringLiteral("book-") + QString::fromLatin1(m.name) + QStringLiteral("-preview-end"));
      }
    }
    steps->act([&] {
      for (int k = 0; k < 4 && !run->main().visible(); ++k)
        if (ui::Form* f = run->s.forms.activeForm()) ui::user::closeWindow(*f);
    });
    ASSERT_TRUE(run->main().visible());
  }
}

}  // namespace
