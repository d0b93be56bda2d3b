// The chart of accounts window qvz3 through the Qt front end: each of its
// screens on the default chart, with a few real key presses and clicks.
// Screenshots go to <build>/screenshots/accounts-*.png for a person to look at.

#include "QtTestSupport.h"

#include "common/PrintTarget.h"
#include "ledger/accounts/FirstMonth.h"
#include "ledger/accounts/qvz3.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "support/TestSession.h"
#include "ui/Dialogs.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtPrintTarget.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include <memory>

using namespace vz;
namespace gui = vz::test::gui;

namespace {

class AccountsScreens : public ::testing::Test {
 protected:
  AccountsScreens() { gui::EnsureApp(); }

  void SetUp() override {
    auto& st = t.s.st;
    auto& files = t.s.files;
    ledger::testing::OpenFirstMonth(t.s, QStringLiteral("华建第三工程有限公司"));
    const char* units[][3] = {{"1", "华东建材有限公司", "-12500"},
                              {"2", "市第二建筑公司", "48000.5"},
                              {"3", "张明", "1200"}};
    for (int i = 0; i < 3; ++i) {
      store::ManagementRecord r;
      r.unitCode = units[i][0];
      r.unitName = QString::fromUtf8(units[i][1]);
      r.unitOpening = QString::fromLatin1(units[i][2]).toDouble();
      r.unitAddress = QStringLiteral("建设路%1号").arg(10 + i);
      r.unitBank = QStringLiteral("工商银行城东支行");
      r.unitBankAccount = QStringLiteral("62220200%1").arg(1000 + i);
      r.itemCode = QStringLiteral("0%1").arg(i + 1);
      r.itemName = QString::fromUtf8(i == 0 ? "人工费" : i == 1 ? "材料费" : "机械使用费");
      r.itemAccountCode = QStringLiteral("540101");
      files.write(store::FileManagement, i + 1, r);
    }
    st.mgmtUnitNextRec = 4;
    st.mgmtItemNextRec = 4;
    front = std::make_unique<ui::qt::QtFrontEnd>(t.s.forms);
    front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
  }
  void TearDown() override {
    front.reset();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }

  void open(int code) {
    front->run([&] {
      t.s.st.menuCode = code;
      w.Show();
    });
    gui::Settle();
  }
  QWidget* widget(ui::Control& c) { return front->widget(c); }
  QListWidget* list() { return qobject_cast<QListWidget*>(widget(w.Li1)); }
  void shot(const char* name) {
    front->flush();
    gui::Settle();
    gui::SaveShot(*front, w, QString::fromLatin1(name));
  }
  void selectLine(int row) {
    QListWidget* l = list();
    ASSERT_NE(l, nullptr);
    l->scrollToItem(l->item(row));
    gui::Settle();
    gui::Click(l->viewport(), l->visualItemRect(l->item(row)).center());
    gui::Settle();
  }

  test::TestSession t;
  ledger::qvz3& w = t.s.forms.make<ledger::qvz3>(t.s);
  std::unique_ptr<ui::qt::QtFrontEnd> front;
  QStringList errors;
};

TEST_F(AccountsScreens, AccountListAddAndPick) {
  open(store::MenuAccountEdit);
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(list()->count(), 133);
  EXPECT_TRUE(list()->font().family().contains(QStringLiteral("Mono")));
  // A code and a name typed with real keys; Enter moves on, 保 存 adds.
  EXPECT_EQ(gui::FocusTarget(), widget(w.wb2));
  gui::Type(QStringLiteral("1012"));
  gui::Key(nullptr, Qt::Key_Return);
  gui::Settle();
  EXPECT_EQ(gui::FocusTarget(), widget(w.wb1));
  front->run([&] { w.wb1.setText(QStringLiteral("其他货币资金")); });
  gui::Key(nullptr, Qt::Key_Return);
  gui::Settle();
  EXPECT_EQ(gui::FocusTarget(), widget(w.an1));
  gui::Key(nullptr, Qt::Key_Space);
  gui::Settle();
  EXPECT_EQ(list()->count(), 134);
  EXPECT_EQ(list()->item(2)->text(), QStringLiteral("1012     其他货币资金"));
  // A wrong code gets its message in the status line.
  gui::Click(widget(w.wb2));
  gui::Type(QStringLiteral("10"));
  gui::Key(nullptr, Qt::Key_Return);
  gui::Settle();
  EXPECT_EQ(w.bq5.caption(), QStringLiteral("   编码位数错"));
  shot("accounts-edit-refused");
  selectLine(46);
  EXPECT_EQ(w.wb2.text(), QStringLiteral("220501"));
  shot("accounts-edit");
}

TEST_F(AccountsScreens, OpeningBalances) {
  open(store::MenuOpeningBalances);
  selectLine(1);
  EXPECT_EQ(gui::FocusTarget(), widget(w.wb3));
  gui::Type(QStringLiteral("125000"));
  gui::Key(nullptr, Qt::Key_Return);
  gui::Settle();
  EXPECT_EQ(gui::FocusTarget(), widget(w.wb4));
  gui::Key(nullptr, Qt::Key_Return);
  gui::Settle();
  EXPECT_EQ(gui::FocusTarget(), widget(w.wb5));
  gui::Type(QStringLiteral("36000.5"));
  shot("accounts-opening");
  front->run([&] { w.an1_Click(); });
  EXPECT_EQ(t.s.files.read<store::AccountRecord>(store::FileAccounts, 2).openingDebit, 125000);
  front->run([&] { w.an3_Click(); });
  EXPECT_FALSE(w.visible());
}

TEST_F(AccountsScreens, ManagementAndJournalFlags) {
  open(store::MenuManagementFlags);
  selectLine(44);
  EXPECT_EQ(w.dx1.value(), 1);
  shot("accounts-management-flags");
  front->run([&] { w.an3_Click(); });
  open(store::MenuJournalFlags);
  selectLine(0);
  EXPECT_EQ(w.dx1.value(), 1);
  shot("accounts-journal-flags");
}

TEST_F(AccountsScreens, UnitsAndItemsGrids) {
  open(store::MenuManagementUnits);
  EXPECT_EQ(w.we1(2).text(), QStringLiteral("2"));
  gui::Click(widget(w.we1(4)));
  gui::Type(QStringLiteral("12"));
  gui::Key(nullptr, Qt::Key_Return);
  gui::Settle();
  EXPECT_EQ(gui::FocusTarget(), widget(w.we2(1)));
  EXPECT_EQ(w.grid().size(), 4);
  shot("accounts-units");
  front->run([&] { w.an5_Click(); });
  EXPECT_EQ(t.s.st.mgmtUnitNextRec, 5);
  open(store::MenuManagementItems);
  EXPECT_EQ(w.we5(1).text(), QStringLiteral("合同成本"));
  shot("accounts-items");
  front->run([&] { w.an5_Click(); });
}

// Opening balances of two units at the largest amount a box takes: the
// boxes and their total past ten thousand billion stand whole (each picture
// checks that no figure is cut).
TEST_F(AccountsScreens, UnitBalancesPastTenThousandBillionStandWhole) {
  open(store::MenuManagementUnits);
  for (int k : {1, 2}) {
    gui::Click(widget(w.we3(k)));
    qobject_cast<QLineEdit*>(widget(w.we3(k)))->selectAll();  // the amount typed over the old one
    gui::Type(QStringLiteral("9999999999999.99"));
    gui::Key(nullptr, Qt::Key_Return);
    gui::Settle();
  }
  EXPECT_EQ(w.wf12.caption().trimmed(), QString());  // taken as typed, no note
  EXPECT_EQ(w.wf8.caption().trimmed(), QStringLiteral("20,000,000,001,199.98"));  // with the 1,200.00 of the others
  shot("accounts-units-limit");
}

// The printed chart of a small construction company, as the program prints
// it where no printer is configured: a PDF, kept as
// <build>/screenshots/accounts-chart.pdf, and its sheets as
// accounts-chart-N.png when poppler's pdftoppm is installed.
TEST(AccountsPrintout, ChartOfAConstructionCompany) {
  gui::PdfSession pdf;
  auto& [folder, dialogs, printer, s] = pdf;
  ledger::testing::OpenFirstMonth(s, QStringLiteral("宏达建筑工程有限公司"));
  auto& w = s.forms.make<ledger::qvz3>(s);
  s.st.menuCode = store::MenuAccountEdit;
  w.Show();
  auto add = [&](const QString& code, const QString& name) {
    ui::user::clear(w.wb2);
    ui::user::type(w.wb2, code);
    ui::user::pressKey(w.wb2, ui::Key::Return);
    ui::user::type(w.wb1, name);
    ui::user::click(w.an1);
    ASSERT_EQ(w.bq5.caption(), QStringLiteral(" ")) << code.toStdString();
  };
  add("100201", "工商银行");
  add("10020101", "基本存款户");
  add("10020102", "一般存款户");
  add("100202", "建设银行");
  // Suppliers and subcontractors under 应付账款, customers under 应收账款.
  const QStringList towns = {"华东", "鑫源", "宏泰", "中建", "华信", "永安", "金达", "恒通", "瑞丰", "天成"};
  const QStringList trades = {"建材有限公司", "钢材贸易公司", "混凝土公司", "机械租赁站", "水泥厂", "木材加工厂"};
  add("220201", "材料款");
  for (int i = 0; i < 60; ++i)
    add(QStringLiteral("220201%1").arg(i + 1, 2, 10, QChar(u'0')), towns[i % 10] + trades[i / 10]);
  add("220202", "劳务款");
  for (int i = 0; i < 20; ++i)
    add(QStringLiteral("220202%1").arg(i + 1, 2, 10, QChar(u'0')),
        towns[i % 10] + (i < 10 ? QStringLiteral("劳务有限公司") : QStringLiteral("建筑劳务队")));
  for (int i = 0; i < 30; ++i)
    add(QStringLiteral("1122%1").arg(i + 1, 2, 10, QChar(u'0')),
        QStringLiteral("城建集团第%1项目部").arg(i + 1));
  const QStringList costs = {"人工费", "材料费", "机械使用费", "其他直接费", "间接费用"};
  for (int i = 0; i < costs.size(); ++i) add(QStringLiteral("5401010%1").arg(i + 1), costs[i]);
  for (int i = 0; i < 4; ++i) {
    store::ManagementRecord r;
    r.unitCode = QString::number(i + 1);
    r.unitName = towns[i] + trades[i];
    r.itemCode = QStringLiteral("0%1").arg(i + 1);
    r.itemName = costs[i];
    s.files.write(store::FileManagement, i + 1, r);
  }
  s.st.mgmtUnitNextRec = 5;
  s.st.mgmtItemNextRec = 5;

  dialogs.yes();
  ui::user::click(w.dy1);
  ASSERT_EQ(printer.outcomes().size(), 1u);
  const ui::qt::PrintOutcome& printed = printer.outcomes()[0];
  EXPECT_FALSE(printed.failed) << printed.message.toStdString();
  // 133 + 124 accounts: 86 lines, more than one sheet holds.
  EXPECT_EQ(printed.pages, 2);
  gui::KeepPrintout(printer, QStringLiteral("accounts-chart"), 0);
}

}  // namespace
