// The chart of accounts window qvz3 through the Qt front end: each of its
// screens on the default chart, with a few real key presses and clicks.
// Screenshots go to <build>/screenshots/accounts-*.png for a person to look at.

#include "QtTestSupport.h"

#include "common/PrintTarget.h"
#include "ledger/accounts/ChartFile.h"
#include "ledger/accounts/qvz3.h"
#include "session/Session.h"
#include "shell/DefaultTables.h"
#include "store/MenuCodes.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "support/TestSession.h"
#include "ui/Dialogs.h"
#include "ui/qt/QtFrontEnd.h"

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
    files.createFolder(store::DataFolder());
    st.acctYear = 2010;
    st.acctMonth = 3;
    st.acctMonthIndex = 1;
    st.acctLatestMonthIndex = 1;
    st.level1CodeLength = 4;
    st.companyName = QStringLiteral("华建第三工程有限公司");
    files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
    files.open<store::AccountRecord>(store::FileAccounts,
                                     store::MonthFilePath(store::StemAccounts, 2010, 3));
    files.open<store::VoucherLine>(store::FileVouchers,
                                   store::MonthFilePath(store::StemVouchers, 2010, 3));
    files.open<store::ManagementRecord>(store::FileManagement,
                                        store::MonthFilePath(store::StemManagement, 2010, 3));
    shell::WriteDefaultAccounts(files);
    st.accountNextRec = shell::kDefaultAccountCount + 1;
    ledger::StoreAccountCounter(files, 1, st.accountNextRec);
    st.voucherLineNextRec = 1;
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
    gui::SaveShot(front->grab(w), QString::fromLatin1(name));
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

}  // namespace
