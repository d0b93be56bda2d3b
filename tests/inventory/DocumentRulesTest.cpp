// The rules of the eleven document kinds: the order of a line's cells, the
// signs each column takes, the line total in whole cents and the stored form
// of a document number.

#include <gtest/gtest.h>

#include "inventory/DocumentRules.h"

#include <QString>

using namespace vz::inventory;

namespace {

// Each row gives one kind, 1 to 11: the cells entered after the quantity, whether a negative
// quantity is kept, whether the VAT keeps its typed sign and whether the planned price is offered.
// The loop checks four functions against each row.
TEST(DocumentKinds, CellsAndSignsByKind) {
  using C = Column;
  struct Case {
    int kind;
    std::vector<C> after;  // cells after the quantity
    // negativeQuantity is what TakeQuantity does with -5, vatSign is what TakeVat does with a
    // negative value, and offer must equal Kind(kind).offersPlannedPrice.
    bool negativeQuantity, vatSign, offer;
  };
  const Case cases[] = {
      {1, {C::Price, C::Extra, C::Vat}, true, true, false},
      {2, {C::Price, C::Extra, C::Vat}, false, false, false},
      {3, {C::Price}, true, true, false},
      {4, {C::Price, C::Extra, C::Vat}, true, true, true},
      {5, {C::Price, C::Extra, C::Vat}, false, false, true},
      {6, {C::Price}, true, true, true},
      {7, {C::Price}, false, true, true},
      {8, {C::Price, C::Extra}, true, true, false},
      {9, {C::Price}, true, true, false},
      {10, {}, false, true, false},
      {11, {C::Price, C::Extra}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The entry order through NextColumn.
    std::vector<C> order;
    C at = C::Quantity, next;
    while (NextColumn(c.kind, at, &next)) order.push_back(at = next);
    EXPECT_EQ(order, c.after);
    // A column is used exactly when it appears in the entry order, so KindUsesColumn and
    // NextColumn cannot disagree.
    for (C col : {C::Price, C::Extra, C::Vat})
      EXPECT_EQ(KindUsesColumn(c.kind, col),
                std::find(c.after.begin(), c.after.end(), col) != c.after.end());
    bool refused = false;
    // With -5 typed and 2 held, a kind that takes negatives returns -5. The other kinds return the
    // held 2 and set refused.
    EXPECT_EQ(TakeQuantity(c.kind, -5, 2, &refused), c.negativeQuantity ? -5 : 2);
    EXPECT_EQ(refused, !c.negativeQuantity);
    // -3.456 is rounded to whole cents, -3.46, and kinds without vatSign drop the sign, giving
    // 3.46.
    EXPECT_EQ(TakeVat(c.kind, -3.456), c.vatSign ? -3.46 : 3.46);
    EXPECT_EQ(Kind(c.kind).offersPlannedPrice, c.offer);
  }
  // Numbers outside 1 to 11 are not kinds, and KindUsesColumn answers false for them.
  EXPECT_FALSE(IsDocumentKind(0));
  EXPECT_FALSE(IsDocumentKind(12));
  EXPECT_FALSE(KindUsesColumn(0, Column::Price));
}

TEST(DocumentKinds, ValuesAndLineTotals) {
  EXPECT_EQ(TakePrice(-12.5), 12.5);
  // -0.125 × 100 + 0.5 is -12, so -0.12 is kept: the half cent goes toward plus, not away from
  // zero.
  EXPECT_EQ(TakeExtra(-0.125), -0.12);  // whole cents: Int(x * 100 + 0.5)
  EXPECT_EQ(TakeExtra(2.675), 2.68);
  // 3 × 0.3333 = 0.9999 becomes 1.00 in whole cents, and the extra 0.5 makes 1.50. OpenedLineTotal
  // keeps the unrounded 0.9999.
  EXPECT_DOUBLE_EQ(LineTotal(3, 0.3333, 0, 0), 1.00);
  EXPECT_DOUBLE_EQ(LineTotal(3, 0.3333, 0.5, 0), 1.50);
  EXPECT_DOUBLE_EQ(OpenedLineTotal(3, 0.3333, 0, 0), 0.9999);
  // 5 × 4,100 = 20,500, plus 50 extra and 3,485 VAT, gives 24,035.
  EXPECT_DOUBLE_EQ(LineTotal(5, 4100, 50, 3485), 24035);
  EXPECT_EQ(TotalText(69000, 14), QStringLiteral("     69,000.00"));
  EXPECT_EQ(TotalText(0, 14), QStringLiteral("          0.00"));
}

// Each CJK character counts as two bytes. 一二三四 therefore keeps three characters, and A中 fills
// three bytes and gets three leading blanks. Blanks around the input are dropped first, and an
// empty number stays empty.
TEST(DocumentNumbers, AreCutToSixBytesAndRightAligned) {
  struct Case { const char16_t* typed; const char16_t* stored; };
  const Case cases[] = {
      {u"12", u"    12"},         {u" 12 ", u"    12"},     {u"ABCDEF", u"ABCDEF"},
      {u"ABCDEFG", u"ABCDEF"},    {u"A中", u"   A中"},     {u"一二三四", u"一二三"},
      {u"一二三四五六", u"一二三"}, {u"", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DocumentNumberField(QString::fromUtf16(c.typed)), QString::fromUtf16(c.stored))
        << QString::fromUtf16(c.typed).toStdString();
  // Numbers of digits sort by value once right-aligned.
  EXPECT_LT(DocumentNumberField("2"), DocumentNumberField("9"));
  // "9" is stored as five blanks and 9, and "10" as four blanks and 10. A blank sorts before a
  // digit, so the string order matches the numeric order.
  EXPECT_LT(DocumentNumberField("9"), DocumentNumberField("10"));
}

}  // namespace
