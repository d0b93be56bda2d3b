// The rules of the stock item and document files: code form and order, the
// totals record, deletion, the compactions and the order links, and that
// every multi-step change is whole at whatever system call it stops.

#include "StockFixture.h"

#include "store/FaultyFileLayer.h"
#include "store/StoreError.h"
#include "support/DataFiles.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;

namespace {

TEST(ItemCode, IsCutToEightBytesAndRightAligned) {
  struct Case { const char16_t* typed; const char16_t* stored; };
  const Case cases[] = {
      {u"  12 ", u"      12"},
      {u"中文编码AB", u"中文编码"},
      {u"ABCDEFGHIJ", u"ABCDEFGH"},
      {u"ABCDEFG中", u" ABCDEFG"},
      {u"钢材", u"    钢材"},
      {u"", u"        "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ItemCodeField(QString::fromUtf16(c.typed)), QString::fromUtf16(c.stored))
        << QString::fromUtf16(c.typed).toStdString();
}

// Shorter codes of digits stand before longer ones, so digits go by value;
// a letter goes after the digits of its length.
TEST(ItemCode, OrdersCharacterByCharacterWithBlanksFirst) {
  const QStringList ascending = {"", "1", "2", "10", "12", "99", "A1", "a1", "100", "1001", "1200", "ABCDEFGH"};
  for (int i = 0; i + 1 < ascending.size(); ++i) {
    EXPECT_TRUE(CodeLess(ItemCodeField(ascending[i]), ItemCodeField(ascending[i + 1])))
        << ascending[i].toStdString() << " < " << ascending[i + 1].toStdString();
    EXPECT_FALSE(CodeLess(ItemCodeField(ascending[i + 1]), ItemCodeField(ascending[i])));
  }
}

class StockBookTest : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
  StockBook book{s.files, s.st};
  void SetUp() override { CreateFirstStockMonth(s); }

  InventoryItemRecord totalsWith(double openingAmount) {
    InventoryItemRecord totals;
    totals.openingAmount = openingAmount;
    totals.closingQty = 7;
    return totals;
  }
  int lpfsItemCounter() {
    return s.files.read<InventoryMonthRecord>(FileInventoryMonths, s.st.invMonthIndex).itemNextRecord;
  }
};

TEST_F(StockBookTest, AnAddedItemLeavesTheMonthTotalsAtTheNewCounter) {
  book.addItem(Item("1001"));
  book.putItem(s.st.invItemNextRec, totalsWith(500));  // as processing leaves them

  const int r = book.addItem(Item("2002", QStringLiteral("水泥"), 320.5));
  EXPECT_EQ(r, 2);
  EXPECT_EQ(s.st.invItemNextRec, 3);
  EXPECT_EQ(lpfsItemCounter(), 3);
  const auto added = book.item(2);
  EXPECT_EQ(added.itemCode, QStringLiteral("    2002"));
  EXPECT_EQ(added.itemName.trimmed(), QStringLiteral("水泥"));
  EXPECT_EQ(added.plannedPrice, 320.5);
  EXPECT_EQ(added.sortPosition, 2);
  EXPECT_EQ(added.openingAmount, 0);
  EXPECT_EQ(added.closingQty, 0);
  EXPECT_EQ(book.item(3).openingAmount, 500);  // the totals moved up
  EXPECT_EQ(book.item(3).closingQty, 7);
  EXPECT_TRUE(book.item(3).itemCode.trimmed().isEmpty());
  // The first item took a record never written: its initial-stock flag is a
  // blank, as processing and the month-end leave it, not a zero byte.
  EXPECT_EQ(test::FileBytes(s.files.path(FileInventoryItems)).at(43), ' ');
}

TEST_F(StockBookTest, CompactionDropsDeletedItemsAndKeepsTheTotalsBehindTheLiveOnes) {
  for (const char* c : {"A", "B", "C", "D"}) book.addItem(Item(c));
  book.putItem(5, totalsWith(900));
  book.blankItem(2);
  book.blankItem(4);
  EXPECT_EQ(LiveCodes(s), QStringList({"A", "C"}));
  EXPECT_EQ(s.st.invItemNextRec, 5);  // blanking keeps the counter

  book.compactItems();
  EXPECT_EQ(s.st.invItemNextRec, 3);
  EXPECT_EQ(lpfsItemCounter(), 3);
  EXPECT_EQ(s.files.recordCount(FileInventoryItems), 3);
  EXPECT_EQ(LiveCodes(s), QStringList({"A", "C"}));
  EXPECT_EQ(book.item(3).openingAmount, 900);
  RestartStockBook(s);
  EXPECT_EQ(s.st.invItemNextRec, 3);
  EXPECT_EQ(StockBook(s.files, s.st).item(3).openingAmount, 900);
}

TEST_F(StockBookTest, LinksGiveCodeOrderAndDamagedLinksFallBackToTheCodes) {
  for (const char* c : {"30", "1200", "12", "B7", "2"}) book.addItem(Item(c));
  const std::vector<int> byCode = {5, 3, 1, 4, 2};  // 2, 12, 30, B7, 1200
  EXPECT_EQ(book.itemsSortedByCode(), byCode);
  EXPECT_EQ(book.itemsInLinkOrder(), (std::vector<int>{1, 2, 3, 4, 5}));  // own numbers after adding

  book.writeCodeOrderLinks(byCode);
  EXPECT_EQ(book.itemsInLinkOrder(), byCode);

  // Not a permutation (a repeat, a zero, one beyond the items): from the codes.
  for (int bad : {3, 0, 9}) {
    auto rec = book.item(2);
    rec.sortPosition = static_cast<int16_t>(bad);
    book.putItem(2, rec);
    EXPECT_EQ(book.itemsInLinkOrder(), byCode) << bad;
  }
}

TEST_F(StockBookTest, AnItemIsInUseByItsFiguresOrByALiveDocumentLine) {
  book.addItem(Item("1001"));
  book.addItem(Item("1002"));
  book.addItem(Item("1003"));
  auto withYear = book.item(3);
  withYear.yearIssueCost = 0.01;
  book.putItem(3, withYear);
  AppendLine(s, 6, "1002", 3, 0);
  AppendLine(s, 1, "1001", 5, 10);
  book.blankLine(2);  // a deleted line names no item

  const auto codes = book.codesInDocuments();
  EXPECT_FALSE(book.itemInUse(book.item(1), codes));
  EXPECT_TRUE(book.itemInUse(book.item(2), codes));
  EXPECT_TRUE(book.itemInUse(book.item(3), codes));
}

TEST_F(StockBookTest, DocumentCompactionDropsBlankCodesWhateverTheKind) {
  AppendLine(s, 1, "A", 1, 1, "     1");
  AppendLine(s, 1, "B", 2, 1, "     1");
  AppendLine(s, 4, "C", 3, 1, "     2");
  AppendLine(s, 4, "D", 4, 1, "     2");
  book.blankLine(1);
  auto odd = book.line(3);  // a kind left on a line without code
  odd.itemCode = QStringLiteral("        ");
  s.files.write(FileInventoryDocuments, 3, odd);

  book.compactDocuments();
  EXPECT_EQ(s.st.invDocLineNextRec, 3);
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1).documentNextRecord, 3);
  EXPECT_EQ(book.line(1).itemCode.trimmed(), QStringLiteral("B"));
  EXPECT_EQ(book.line(1).lineRecordNumber, 2);  // copied unchanged
  EXPECT_EQ(book.line(2).itemCode.trimmed(), QStringLiteral("D"));
  EXPECT_EQ(s.files.recordCount(FileInventoryDocuments), 2);
}

TEST_F(StockBookTest, TheProcessingFlagChangesOnlyItsFieldOfRecordTwo) {
  auto rec2 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2);
  rec2.periodYear = 2010;
  rec2.periodMonth = 4;
  rec2.itemNextRecord = 9;
  s.files.write(FileInventoryMonths, 2, rec2);

  book.setProcessingDue(true);
  auto after = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2);
  EXPECT_EQ(after.controlValue, -1);
  EXPECT_EQ(s.st.invProcessingPending, -1);
  EXPECT_EQ(after.periodMonth, 4);
  EXPECT_EQ(after.itemNextRecord, 9);
  book.setProcessingDue(false);
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue, 0);
  EXPECT_EQ(s.st.invProcessingPending, 0);
}

// --- Whole after a stop at any system call ---------------------------------

// What a new start finds: the live items, the month totals, the live
// document lines (code, quantity, number), and whether processing is due
// (not part of the comparison: a raised flag over unchanged data only asks
// for a needless run).
struct BookState {
  QStringList codes;
  double totalsOpening = 0;
  int documentLines = 0;
  QStringList lines;
  bool pending = false;
  bool operator==(const BookState& o) const {
    return codes == o.codes && totalsOpening == o.totalsOpening && documentLines == o.documentLines &&
           lines == o.lines;
  }
};
void PrintTo(const BookState& b, std::ostream* os) {
  *os << b.codes.join(',').toStdString() << " totals " << b.totalsOpening << " lines "
      << b.lines.join(',').toStdString() << (b.pending ? " pending" : "");
}

class StopAtEveryCall : public ::testing::Test {
 protected:
  test::WorkFolder folder;

  static BookState Read() {
    ui::ScriptedDialogs dialogs;
    common::RecordingPrintTarget printer;
    Session s(dialogs, printer);
    OpenStockBook(s);
    StockBook book(s.files, s.st);
    BookState b;
    b.codes = LiveCodes(s);
    b.totalsOpening = book.item(s.st.invItemNextRec).openingAmount;
    for (int j = 1; j <= book.lineCount(); ++j) {
      const auto l = book.line(j);
      if (l.itemCode.trimmed().isEmpty()) continue;
      ++b.documentLines;
      b.lines << QStringLiteral("%1:%2:%3").arg(l.itemCode.trimmed()).arg(l.quantity).arg(l.documentNumber.trimmed());
    }
    b.pending = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue == -1;
    return b;
  }

  // Runs `change` on the book as `prepare` left it, stopping at call N of
  // each mode in turn, for N = 1, 2, ... until a run completes; after each a
  // new start must find the state before or the state after.
  template <class Prepare, class Change>
  void check(Prepare prepare, Change change) {
    {
      ui::ScriptedDialogs d;
      common::RecordingPrintTarget p;
      Session s(d, p);
      CreateFirstStockMonth(s);
      prepare(s);
    }
    const auto snapshot = DataFiles();
    const BookState before = Read();
    {
      ui::ScriptedDialogs d;
      common::RecordingPrintTarget p;
      Session s(d, p);
      OpenStockBook(s);
      change(s);
    }
    const BookState after = Read();
    ASSERT_NE(before, after);

    using Mode = FaultyFileLayer::Mode;
    for (Mode mode : {Mode::FailOnce, Mode::FailFromThenOn, Mode::Crash}) {
      int stops = 0;
      for (int n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << "mode " << int(mode) << " call " << n);
        RestoreDataFiles(snapshot);
        FaultyFileLayer layer;
        bool completed = false;
        {
          ui::ScriptedDialogs d;
          common::RecordingPrintTarget p;
          Session s(d, p, layer);
          OpenStockBook(s);
          layer.arm(n, mode);
          try {
            change(s);
            completed = !layer.fired();
          } catch (const StoreError&) {
          } catch (const SimulatedCrash&) {
          }
          layer.disarm();
        }
        const BookState found = Read();
        EXPECT_TRUE(found == before || found == after) << ::testing::PrintToString(found);
        if (after.pending && !(found == before)) {
          EXPECT_TRUE(found.pending) << "changed but not due";
        }
        if (completed) break;
        ++stops;
        ASSERT_LT(n, 400);
      }
      EXPECT_GE(stops, 3);
      RecordProperty("stops_mode_" + std::to_string(int(mode)), stops);
    }
  }
};

TEST_F(StopAtEveryCall, AddingAnItem) {
  check(
      [](Session& s) {
        StockBook b(s.files, s.st);
        b.addItem(Item("A"));
        b.addItem(Item("B"));
        auto totals = b.item(3);
        totals.openingAmount = 750;
        b.putItem(3, totals);
      },
      [](Session& s) { StockBook(s.files, s.st).addItem(Item("C")); });
}

TEST_F(StopAtEveryCall, CompactingTheCatalogue) {
  check(
      [](Session& s) {
        StockBook b(s.files, s.st);
        for (const char* c : {"A", "B", "C", "D", "E"}) b.addItem(Item(c));
        auto totals = b.item(6);
        totals.openingAmount = 1200;
        b.putItem(6, totals);
        b.blankItem(2);
        b.blankItem(3);
      },
      [](Session& s) {
        StockBook b(s.files, s.st);
        b.blankItem(5);
        b.compactItems();
        b.writeCodeOrderLinks(b.itemsSortedByCode());
      });
}

TEST_F(StopAtEveryCall, CompactingTheDocuments) {
  check(
      [](Session& s) {
        for (const char* c : {"A", "B", "C", "D"}) AppendLine(s, 1, c, 1, 1);
        StockBook(s.files, s.st).blankLine(2);
        // Deleted lines are blanked in place and change nothing a start sees.
      },
      [](Session& s) {
        StockBook b(s.files, s.st);
        // Drop a second line and compact: the state after has one line fewer.
        b.blankLine(3);
        b.compactDocuments();
      });
}

InventoryDocumentLine DocumentLine(const QString& code, double qty, const QString& number) {
  InventoryDocumentLine l;
  l.documentKind = 1;
  l.documentMonth = 3;
  l.documentDay = 4;
  l.documentNumber = number;
  l.itemCode = ItemCodeField(code);
  l.quantity = qty;
  return l;
}

TEST_F(StopAtEveryCall, SavingADocument) {
  check([](Session& s) { AppendLine(s, 1, "A", 1, 1, QStringLiteral("     1")); },
        [](Session& s) {
          StockBook(s.files, s.st)
              .appendLines({DocumentLine("B", 2, "     2"), DocumentLine("C", 3, "     2"),
                            DocumentLine("D", 4, "     2")});
        });
}

TEST_F(StopAtEveryCall, CorrectingADocument) {
  check(
      [](Session& s) {
        AppendLine(s, 1, "A", 1, 1, QStringLiteral("     1"));
        AppendLine(s, 1, "B", 2, 1, QStringLiteral("     1"));
        AppendLine(s, 1, "C", 3, 1, QStringLiteral("     1"));
      },
      [](Session& s) {
        // Shortened to two lines with new quantities.
        StockBook(s.files, s.st)
            .rewriteLines({1, 2, 3}, {DocumentLine("A", 10, "     5"), DocumentLine("C", 30, "     5")});
      });
}

TEST_F(StopAtEveryCall, DeletingADocument) {
  check(
      [](Session& s) {
        AppendLine(s, 1, "A", 1, 1, QStringLiteral("     1"));
        AppendLine(s, 1, "B", 2, 1, QStringLiteral("     2"));
        AppendLine(s, 1, "C", 3, 1, QStringLiteral("     2"));
      },
      [](Session& s) { StockBook(s.files, s.st).deleteLines({2, 3}); });
}

}  // namespace
