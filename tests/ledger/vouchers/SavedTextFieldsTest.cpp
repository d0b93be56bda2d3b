// The bytes a save of the voucher screen writes into a voucher line whose
// texts are empty: every text the save writes is blank-filled; the spare
// flags, which the save does not write, keep their zero bytes.

#include "qvz8Fixture.h"

#include "ledger/vouchers/qvz4.h"

#include <QFile>

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;
namespace user = vz::ui::user;

namespace {

TEST(SavedVoucherLine, EmptyTextsAreBlankFilledAndTheSpareFlagsStayZero) {
  test::TestSession t;
  RegisterVoucherForms(t.s);
  auto& w = t.s.forms.get<qvz4>(QStringLiteral("qvz4"));
  OpenVoucherMonth(t.s);
  t.s.st.acctMonthIndex = 1;  // the save keeps the line counter in lbfs record 1
  t.s.st.menuCode = store::MenuVoucherEdit;
  w.Show();

  // Day 8, the proposed number; line 1 with a summary, line 2 without one;
  // no names in the header, no unit or item on either line.
  const auto enter = [](ui::Control& c) { user::pressKey(c, ui::Key::Return); };
  user::type(w.wb1, QStringLiteral("8"));
  enter(w.wb1);
  enter(w.wb3);
  user::type(w.wd41, QStringLiteral("报销差旅费"));
  enter(w.wd41);
  user::type(w.wb51, QStringLiteral("6602"));
  enter(w.wb51);
  user::type(w.wb6(1), QStringLiteral("60"));
  enter(w.wb6(1));
  ASSERT_TRUE(w.wd42.hasFocus());
  enter(w.wd42);
  user::type(w.wb52, QStringLiteral("1001"));
  enter(w.wb52);
  enter(w.wb6(2));
  user::type(w.wb7(2), QStringLiteral("60"));
  enter(w.wb7(2));
  user::click(w.an1);
  ASSERT_EQ(t.s.st.voucherLineNextRec, 3) << w.bq22.caption().toStdString();

  QFile f(store::MonthFilePath(store::StemVouchers, 2010, 3));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pz = f.readAll();
  ASSERT_EQ(pz.size(), 2 * store::VoucherLine::kLength);
  const auto bytes = [&](int record, int at, int width) {
    return pz.mid((record - 1) * store::VoucherLine::kLength + at, width);
  };
  const auto blanks = [](int n) { return QByteArray(n, ' '); };
  const auto zeros = [](int n) { return QByteArray(n, '\0'); };
  for (int r : {1, 2}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(bytes(r, 2, 8), blanks(8));     // category: none defined
    EXPECT_EQ(bytes(r, 48, 4), blanks(4));    // management code
    EXPECT_EQ(bytes(r, 52, 16), blanks(16));  // management name
    EXPECT_EQ(bytes(r, 68, 1), blanks(1));    // management kind
    EXPECT_EQ(bytes(r, 69, 1), zeros(1));     // spareFlag1: never written
    EXPECT_EQ(bytes(r, 86, 32), blanks(32));  // cashier, supervisor, auditor, preparer
    EXPECT_EQ(bytes(r, 122, 1), zeros(1));    // spareFlag2: not written by a save
  }
  EXPECT_EQ(bytes(1, 12, 28), QByteArray("\xb1\xa8\xcf\xfa\xb2\xee\xc2\xc3\xb7\xd1") + blanks(18));
  EXPECT_EQ(bytes(2, 12, 28), blanks(28));  // the summary left empty
  EXPECT_EQ(bytes(2, 40, 8), QByteArray("1001") + blanks(4));
}

}  // namespace
