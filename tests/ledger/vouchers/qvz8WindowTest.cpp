// Window qvz8: the situation table on screen, the voucher view with its
// line bar and paging, and the audit (with its recall), whole at every stop
// point.

#include "qvz8Fixture.h"

#include "store/FaultyFileLayer.h"
#include "store/StoreError.h"

#include <QFile>

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;
namespace user = vz::ui::user;

namespace {

class VoucherWindow : public ::testing::Test {
 protected:
  test::TestSession t;
  qvz8* w = nullptr;
  void SetUp() override {
    RegisterVoucherForms(t.s);
    w = &t.s.forms.get<qvz8>(QStringLiteral("qvz8"));
    OpenVoucherMonth(t.s);
    PutCategories(t.s, {"收", "转"});
    PutLines(t.s, {{"转", 1, "6602", 60, 0, 8, "报销差旅费"},
                   {"转", 1, "1001", 40, 0, 8},
                   {"转", 1, "10020101", 0, 100, 8},
                   {"收", 1, "1001", 1500.5, 0, 3, "收回货款"},
                   {"收", 1, "1122", 0, 1500.5, 3}});
  }
  void open(int code) {
    t.s.st.menuCode = code;
    w->Show();
  }
  store::VoucherLine line(int r) { return t.s.files.read<store::VoucherLine>(store::FileVouchers, r); }
};

TEST_F(VoucherWindow, TableAndVoucherViewWithPaging) {
  open(store::MenuVoucherBrowse);
  EXPECT_EQ(w->bq12.caption(), QStringLiteral("(点击编号查阅凭证)"));
  EXPECT_FALSE(w->an6.visible());
  EXPECT_FALSE(w->ww41.enabled());
  ASSERT_EQ(w->rows().size(), 2u);
  // 收1 before 转1: the category list's order.
  EXPECT_EQ(w->bq3(1).caption().trimmed(), QStringLiteral("收"));
  EXPECT_EQ(w->wb(1).text(), QStringLiteral("1"));
  EXPECT_EQ(w->bq6(1).caption(), QStringLiteral("1001    库存现金"));
  EXPECT_EQ(w->bq7(1).caption(), QStringLiteral("      1,500.50"));
  EXPECT_EQ(w->bq9(2).caption(), QStringLiteral("          0.00"));  // three lines: credit of line 1
  EXPECT_EQ(w->bq10(2).caption(), QStringLiteral("3"));

  user::click(w->wb(3));  // no voucher there: nothing opens
  EXPECT_TRUE(w->fm1.visible());

  user::click(w->wb(2));
  EXPECT_TRUE(w->fm2.visible());
  EXPECT_EQ(w->shownRow(), 2);
  EXPECT_EQ(w->ww4(1).text().trimmed(), QStringLiteral("报销差旅费"));
  EXPECT_EQ(w->ww8(3).caption(), QStringLiteral("银行存款-工商银行-基本存款户"));
  EXPECT_EQ(w->ww7(3).text(), QStringLiteral("       100.00"));
  EXPECT_EQ(w->ww6(3).text(), QString());
  EXPECT_EQ(w->xh1(7).caption(), QStringLiteral("7"));
  EXPECT_EQ(w->ww4(4).text(), QString());
  EXPECT_EQ(w->bb12.caption(), QStringLiteral("       100.00"));
  EXPECT_EQ(w->bb11.caption(), QStringLiteral("金额大写：壹佰元整"));
  EXPECT_EQ(w->ww42.text().trimmed(), QStringLiteral("李制单"));
  user::scroll(w->gg, 9);  // lines 3 .. 9
  EXPECT_EQ(w->xh1(1).caption(), QStringLiteral("3"));
  EXPECT_EQ(w->ww5(1).text().trimmed(), QStringLiteral("10020101"));
  EXPECT_EQ(w->ww5(2).text(), QString());

  user::click(w->an5);  // previous: 收1, opened on its first lines
  EXPECT_EQ(w->gg.value(), 7);
  EXPECT_EQ(w->ww3.text(), QStringLiteral("1"));
  EXPECT_EQ(w->ww2.text().trimmed(), QStringLiteral("收"));
  EXPECT_EQ(w->shownRow(), 1);
  user::click(w->an5);  // before the first: back to the table
  EXPECT_TRUE(w->fm1.visible());
  EXPECT_FALSE(w->fm2.visible());
  user::click(w->wb(2));
  user::click(w->an1);  // past the last
  EXPECT_TRUE(w->fm1.visible());

  user::click(w->an4);
  EXPECT_FALSE(w->visible());
}

// At the window's first showing the number boxes of rows without a voucher
// hold "双击调阅凭证" (wb1 .. wb20; wb21 and wb22 stay empty); leaving a
// voucher for the table keeps it, and the exit empties the boxes for good.
TEST_F(VoucherWindow, NumberBoxesHoldTheHintUntilTheFirstExit) {
  const QString hint = QStringLiteral("双击调阅凭证");
  auto expectBoxes = [&](const QString& emptyRows) {
    for (int k = 1; k <= qvz8::kTableRows; ++k) {
      const QString expected = k <= 2 ? QString::number(1) : k <= 20 ? emptyRows : QString();
      EXPECT_EQ(w->wb(k).text(), expected) << k;
      EXPECT_EQ(w->wb(k).border(), k <= 2) << k;  // only a number looks like a button
    }
  };
  open(store::MenuVoucherBrowse);
  expectBoxes(hint);
  user::click(w->wb(3));  // the hint opens nothing
  EXPECT_TRUE(w->fm1.visible());
  user::click(w->wb(2));
  user::click(w->an2);
  expectBoxes(hint);
  user::click(w->an4);
  open(store::MenuVoucherAudit);
  expectBoxes(QString());
}

TEST_F(VoucherWindow, AuditWritesEveryLineAndRecallsTheLastName) {
  open(store::MenuVoucherAudit);
  EXPECT_EQ(w->bq12.caption(), QStringLiteral("(点击编号审核凭证)"));
  EXPECT_TRUE(w->an6.visible());
  user::click(w->wb(2));  // 转1: records 1 .. 3
  user::type(w->ww41, QStringLiteral("王审核员五"));
  user::click(w->an6);
  for (int r : {1, 2, 3}) EXPECT_EQ(line(r).auditor.trimmed(), QStringLiteral("王审核员")) << r;
  EXPECT_EQ(line(4).auditor.trimmed(), QString());
  user::click(w->an5);  // 收1: not audited, the box is empty
  EXPECT_EQ(w->ww41.text(), QString());
  user::click(w->ww41);  // the name as typed; the lines keep its first four
  EXPECT_EQ(w->ww41.text(), QStringLiteral("王审核员五"));
  user::click(w->an6);
  EXPECT_EQ(line(5).auditor.trimmed(), QStringLiteral("王审核员"));
  user::click(w->an2);
  EXPECT_EQ(w->bq11(1).caption().trimmed(), QStringLiteral("王审核员五"));
  EXPECT_EQ(w->bq11(2).caption().trimmed(), QStringLiteral("王审核员五"));

  // A blank name takes the audit away; the recall then gives nothing back.
  user::click(w->wb(1));
  user::clear(w->ww41);
  user::click(w->an6);
  EXPECT_EQ(line(4).auditor.trimmed(), QString());
  user::click(w->an1);
  user::clear(w->ww41);
  user::click(w->ww41);
  EXPECT_EQ(w->ww41.text(), QString());

  // Browse mode hides the audit again.
  user::click(w->an2);
  user::click(w->an4);
  open(store::MenuVoucherBrowse);
  EXPECT_FALSE(w->an6.visible());
  EXPECT_EQ(w->bq11(2).caption().trimmed(), QStringLiteral("王审核员"));  // from the file
}

TEST(VoucherWindowFaults, AuditIsWholeAtEveryStopPoint) {
  test::WorkFolder folder;
  const QString pz = store::MonthFilePath(store::StemVouchers, 2010, 3);
  auto prepare = [](Session& s) {
    OpenVoucherMonth(s);
    RegisterVoucherForms(s);
    s.st.voucherLineNextRec = 4;
    s.st.menuCode = store::MenuVoucherAudit;
    auto& w = s.forms.get<qvz8>(QStringLiteral("qvz8"));
    w.Show();
    user::click(w.wb(1));
    user::type(w.ww41, QStringLiteral("王"));
  };
  auto audit = [](Session& s) { user::click(s.forms.get<qvz8>(QStringLiteral("qvz8")).an6); };
  QByteArray before, after;
  {
    ui::ScriptedDialogs d;
    common::RecordingPrintTarget p;
    Session s(d, p);
    OpenVoucherMonth(s);
    PutLines(s, {{"转", 1, "6602", 60, 0}, {"转", 1, "1001", 40, 0}, {"转", 1, "1002", 0, 100}});
  }
  auto bytes = [&] {
    QFile f(pz);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  auto put = [&](const QByteArray& b) {
    QFile f(pz);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
  };
  before = bytes();
  {
    ui::ScriptedDialogs d;
    common::RecordingPrintTarget p;
    Session s(d, p);
    prepare(s);
    audit(s);
  }
  after = bytes();
  ASSERT_NE(before, after);
  int points = 0;
  using Mode = store::FaultyFileLayer::Mode;
  for (Mode mode : {Mode::FailOnce, Mode::FailFromThenOn, Mode::Crash}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << " call " << n);
      put(before);
      bool fired = false;
      {
        store::FaultyFileLayer layer;
        ui::ScriptedDialogs d;
        common::RecordingPrintTarget p;
        Session s(d, p, layer);
        prepare(s);
        layer.arm(n, mode);
        try {
          audit(s);
        } catch (const store::StoreError&) {
        } catch (const store::SimulatedCrash&) {
        }
        fired = layer.fired();
        layer.disarm();
      }
      const QByteArray now = bytes();
      EXPECT_TRUE(now == before || now == after);
      if (!fired) break;
      ++points;
    }
  }
  EXPECT_GE(points, 3);
  RecordProperty("stop_points", points);
}

// A line without a unit or item holds blanks in its management name as a
// save writes it (zero bytes in older files): either way the account's name
// stands centred on the row; above a unit's name it moves up.
TEST_F(VoucherWindow, AnAccountNameStandsCentredUnlessTheLineNamesAUnit) {
  auto first = line(4), second = line(5);
  first.managementName = QStringLiteral("");
  second.managementName = QStringLiteral("宏达公司");
  t.s.files.write(store::FileVouchers, 4, first);
  t.s.files.write(store::FileVouchers, 5, second);
  open(store::MenuVoucherBrowse);
  user::click(w->wb(1));
  ASSERT_TRUE(w->fm2.visible());
  EXPECT_EQ(w->ww9(1).caption().trimmed(), QString());
  EXPECT_EQ(w->ww8(1).height(), w->ww4(1).height() - 4);
  EXPECT_EQ(w->ww9(2).caption().trimmed(), QStringLiteral("宏达公司"));
  EXPECT_EQ(w->ww8(2).height(), 18);
}

}  // namespace
