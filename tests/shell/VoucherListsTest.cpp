// The list panel of qvz6: voucher categories (261) and common summaries
// (262): adding (cut, duplicates accepted, blank ignored), deleting with the
// confirmation and the in-use refusal, and the exit's write-back, whole at
// every stop point.

#include "ShellFixture.h"

#include "shell/qvz6.h"
#include "store/FaultyFileLayer.h"
#include "store/MenuCodes.h"
#include "store/StoreError.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

// Fixture for the qvz6 list panel: each test runs logged in, inside the started 2010.03 data set,
// and checks both the form's controls and the records stored in FileSystemRecords.
class VoucherLists : public ShellTest {
 protected:
  // Logs in first and then starts the data set, so every test opens the panel inside an active
  // data set.
  void SetUp() override {
    run->startAndLogIn();
    run->startDataSet(QStringLiteral("2010.03"));
  }
  shell::qvz6& w() { return run->s.forms.get<shell::qvz6>(QStringLiteral("qvz6")); }
  void open(const char* item) { run->pick(item); }
  // Clears bk4 before typing so the new text is not appended to what is left in the box; Return
  // then submits it as one entry.
  void add(const QString& text) {
    user::clear(w().bk4);
    user::type(w().bk4, text);
    user::pressKey(w().bk4, ui::Key::Return);
  }
  // Reads record n from the store itself, so checks see what was written to the file, not what the
  // form shows.
  SystemRecord lbfs(int n) { return run->s.files.read<SystemRecord>(FileSystemRecords, n); }
  // Reads the record, changes it and writes it back, so the record's other fields keep their
  // values; the periodMonth check at the end of the deletion test relies on this.
  void putCategory(int n, const char* name, int last) {
    auto rec = lbfs(n);
    rec.categoryName = QString::fromUtf8(name);
    rec.categoryLastNumber = static_cast<int16_t>(last);
    run->s.files.write(FileSystemRecords, n, rec);
  }
  // Writes one voucher line at record r that names the category; only the category matters here,
  // and the voucher number is always 1.
  void putLine(int r, const char* category) {
    VoucherLine l;
    l.category = QString::fromUtf8(category);
    l.voucherNumber = 1;
    run->s.files.write(FileVouchers, r, l);
  }
  // bk1's entries, in list order.
  QStringList items() {
    QStringList out;
    for (int i = 0; i < w().bk1.listCount(); ++i) out << w().bk1.list(i);
    return out;
  }
};

// "  转账凭证 " is trimmed and cut to three characters, giving "转账凭"; "收" is accepted twice, and the
// blank entry is skipped. Each entry is written as soon as it is added, and the count is written
// back only on exit.
TEST_F(VoucherLists, CategoriesAddedCutAndDuplicatesAccepted) {
  open("cd261");
  EXPECT_TRUE(w().pz1.visible());
  EXPECT_EQ(w().bk3.caption(), QStringLiteral("    凭证类别"));
  add(QStringLiteral("  转账凭证 "));
  add(QStringLiteral("收"));
  add(QStringLiteral("收"));
  add(QStringLiteral("   "));  // ignored, the box keeps it
  EXPECT_EQ(w().bk4.text(), QStringLiteral("   "));
  EXPECT_EQ(items(), QStringList({"转账凭", "收", "收"}));
  EXPECT_EQ(lbfs(1).categoryName.trimmed(), QStringLiteral("转账凭"));  // written at once
  // Three entries fill records 1 to 3, so the next free record is 4.
  EXPECT_EQ(run->s.st.voucherCategoryNextRec, 4);
  user::click(w().an3);
  // Exiting through an3 stores the count in record 1's listNextEntry, then returns to the main
  // window.
  EXPECT_EQ(lbfs(1).listNextEntry, 4);
  EXPECT_EQ(lbfs(3).categoryName.trimmed(), QStringLiteral("收"));
  // An added category starts with a last number of 0.
  EXPECT_EQ(lbfs(3).categoryLastNumber, 0);
  EXPECT_TRUE(run->main().visible());
}

TEST_F(VoucherLists, DeletingTheSecondOfThreeMovesTheThirdUp) {
  putCategory(1, "收", 5);
  putCategory(2, "付", 7);
  putCategory(3, "转", 9);
  run->s.st.voucherCategoryNextRec = 4;
  open("cd261");
  // The dialog answer is set before the select that asks for it; cancel keeps all three entries.
  run->dialogs.cancel();
  user::select(w().bk1, 1);
  EXPECT_EQ(items().size(), 3);
  run->dialogs.ok();
  user::select(w().bk1, 1);  // the same item, clicked again
  EXPECT_EQ(items().size(), 2);
  EXPECT_EQ(run->dialogs.log().back().prompt, QStringLiteral("要删除吗？"));
  EXPECT_EQ(run->dialogs.log().back().title, QStringLiteral("凭证类别"));
  user::click(w().an3);
  // Deleting item 1 (record 2) moves record 3's name and last number up into record 2; record 1
  // stays as it was.
  EXPECT_EQ(lbfs(1).categoryName.trimmed(), QStringLiteral("收"));
  EXPECT_EQ(lbfs(1).categoryLastNumber, 5);
  EXPECT_EQ(lbfs(2).categoryName.trimmed(), QStringLiteral("转"));
  EXPECT_EQ(lbfs(2).categoryLastNumber, 9);
  EXPECT_EQ(lbfs(3).categoryName.trimmed(), QStringLiteral("转"));  // beyond the count
  EXPECT_EQ(lbfs(1).listNextEntry, 3);
  // The month table and the company name in the same records are kept.
  EXPECT_EQ(lbfs(1).periodMonth, 3);
}

TEST_F(VoucherLists, ACategoryInUseThisMonthIsRefusedAfterTheConfirmation) {
  putCategory(1, "收款", 2);
  putCategory(2, "付款", 1);
  run->s.st.voucherCategoryNextRec = 3;
  putLine(1, "收款");
  putLine(2, "");  // a blanked line
  run->s.st.voucherLineNextRec = 3;
  open("cd261");
  run->dialogs.ok();
  user::select(w().bk1, 0);
  EXPECT_EQ(w().bk2.caption(), QStringLiteral("已录入此类别凭证，　　不可删除。"));
  EXPECT_EQ(items().size(), 2);
  user::pressKey(w().bk4, 'A');  // the next key brings the hint back
  EXPECT_TRUE(w().bk2.caption().startsWith(QStringLiteral(" 凭证类别在三个字符以内")));
  run->dialogs.ok();
  user::select(w().bk1, 1);
  // Only the unused "付款" is removed; the remaining entry reads back with its trailing blank.
  EXPECT_EQ(items(), QStringList({"收款 "}));
}

// The summary list starts at record 2, so with one entry its count in record 2 is 3, and after
// deleting that entry it falls back to 2.
TEST_F(VoucherLists, SummariesCutToFourteenAndTheOnlyOneDeleted) {
  open("cd262");
  EXPECT_EQ(w().bk3.caption(), QStringLiteral("    常用摘要"));
  add(QStringLiteral("提取现金备用提取现金备用提取现金备用一二"));
  // 20 characters typed are cut to the first 14.
  EXPECT_EQ(items(), QStringList({"提取现金备用提取现金备用提取"}));
  EXPECT_EQ(lbfs(2).companyOrSummary.trimmed(), QStringLiteral("提取现金备用提取现金备用提取"));
  user::click(w().an3);
  EXPECT_EQ(lbfs(2).listNextEntry, 3);

  open("cd262");
  EXPECT_EQ(items().size(), 1);
  run->dialogs.ok();
  user::select(w().bk1, 0);
  EXPECT_TRUE(items().isEmpty());
  user::click(w().an3);
  EXPECT_EQ(lbfs(2).listNextEntry, 2);
  open("cd262");
  EXPECT_TRUE(items().isEmpty());
}

// Takes the lbfs bytes before and after a normal deletion and exit. It then repeats the same exit
// with a fault at write call n, for each mode, and requires that the file is left either entirely
// before or entirely after.
TEST_F(VoucherLists, ExitIsWholeAtEveryStopPoint) {
  putCategory(1, "收", 5);
  putCategory(2, "付", 7);
  putCategory(3, "转", 9);
  auto rec1 = lbfs(1);
  rec1.listNextEntry = 4;
  run->s.files.write(FileSystemRecords, 1, rec1);
  // Ends the fixture's program so that only the runs below use lbfs.
  run.reset();
  const QByteArray before = FileBytes(Data("lbfs"));
  auto openAndDelete = [&](ProgramRun& r) {
    r.startAndLogIn();
    r.pick("cd261");
    r.dialogs.ok();
    user::select(r.s.forms.get<shell::qvz6>(QStringLiteral("qvz6")).bk1, 1);
  };
  QByteArray after;
  {
    ProgramRun r;
    openAndDelete(r);
    user::click(r.s.forms.get<shell::qvz6>(QStringLiteral("qvz6")).an3);
  }
  after = FileBytes(Data("lbfs"));
  ASSERT_NE(before, after);
  int points = 0;
  using Mode = FaultyFileLayer::Mode;
  for (Mode mode : {Mode::FailOnce, Mode::FailFromThenOn, Mode::Crash}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << " call " << n);
      // Each pass restores the bytes taken before the deletion.
      QFile f(Data("lbfs"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(before);
      f.close();
      bool fired = false;
      {
        FaultyFileLayer layer;
        ProgramRun r(layer);
        openAndDelete(r);
        // Armed only after the deletion, so call n counts only the writes done by the exit.
        layer.arm(n, mode);
        try {
          user::click(r.s.forms.get<shell::qvz6>(QStringLiteral("qvz6")).an3);
        } catch (const StoreError&) {
        } catch (const SimulatedCrash&) {
        }
        fired = layer.fired();
        layer.disarm();
      }
      const QByteArray now = FileBytes(Data("lbfs"));
      EXPECT_TRUE(now == before || now == after);
      // If the fault did not fire, the exit makes fewer than n calls, so every stop point of this
      // mode has been tried.
      if (!fired) break;
      ++points;
    }
  }
  // The total counts the stop points across all three modes.
  EXPECT_GE(points, 3);
  RecordProperty("stop_points", points);
}

}  // namespace
