/*
 * Checks the text forms given to amounts, prices and quantities: two-decimal amounts with and
 * without grouping, fixed decimals, and unit prices whose form depends on their size. It also
 * covers padded widths with an optional blank for zero, balances marked 借 or 贷, text fitted to a
 * GBK byte width, and amounts in capital Chinese words. Each case table is passed through the
 * formatter and compared with the exact expected text, so a changed padding space or rounding
 * digit fails. One test sets a German locale and restores it, to show the forms stay fixed
 * whatever the desktop uses.
 */
#include "common/Amounts.h"

#include "store/Gbk.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cmath>
#include <limits>

using namespace vz::common;

namespace {
// Makes a QString from a UTF-16 literal, so the Chinese expectations compare exactly as written.
QString U(const char16_t* s) { return QString::fromUtf16(s); }
}  // namespace

TEST(Amounts, FixedForms)
{
    struct Case { double x; const char* grouped; const char* plain; };
    // Cents are rounded from the value's 15 significant digits, so 2.675 and 1.005, stored
    // slightly below the half cent, still round up. A negative that rounds to zero cents loses its
    // sign, and NaN and infinity show as 0.00.
    const Case cases[] = {
        {0, "0.00", "0.00"},
        {1234.5, "1,234.50", "1234.50"},
        {-1234.5, "-1,234.50", "-1234.50"},
        {0.5, "0.50", "0.50"},
        {100, "100.00", "100.00"},
        {999999.999, "1,000,000.00", "1000000.00"},
        {1234567.891, "1,234,567.89", "1234567.89"},
        {2.675, "2.68", "2.68"},    // shown from 15 significant digits, as the system does
        {1.005, "1.01", "1.01"},
        {-0.125, "-0.13", "-0.13"},
        {-0.004, "0.00", "0.00"},   // no "-0.00"
        {-1e-17, "0.00", "0.00"},
        {0.1 + 0.2, "0.30", "0.30"},
        {0.285, "0.29", "0.29"},
        // Around 10^13 (a voucher at its limit plus any other amount): the
        // cents stay; below 10^13 the 15 digits still decide a half cent.
        {999999999999.995, "1,000,000,000,000.00", "1000000000000.00"},
        {1234567890123.455, "1,234,567,890,123.46", "1234567890123.46"},
        // 5,000,000,000,000.0146...: its 15 digits end at the cents, as
        // today (the shortest digits, ...000.015, would round up).
        {5000000000000.015, "5,000,000,000,000.01", "5000000000000.01"},
        {9999999999999.99, "9,999,999,999,999.99", "9999999999999.99"},
        {9999999999999.99 + 0.01, "10,000,000,000,000.00", "10000000000000.00"},
        {1e13, "10,000,000,000,000.00", "10000000000000.00"},
        {10000000080000.49, "10,000,000,080,000.49", "10000000080000.49"},
        {-10000000080000.49, "-10,000,000,080,000.49", "-10000000080000.49"},
        {10000000188866.18, "10,000,000,188,866.18", "10000000188866.18"},
        {9999999999999.99 * 2, "19,999,999,999,999.98", "19999999999999.98"},
        {123456789012345.67, "123,456,789,012,345.67", "123456789012345.67"},
        {std::numeric_limits<double>::quiet_NaN(), "0.00", "0.00"},
        {std::numeric_limits<double>::infinity(), "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmountText(c.x), QString::fromLatin1(c.grouped)) << c.x;
        EXPECT_EQ(PlainAmountText(c.x), QString::fromLatin1(c.plain)) << c.x;
    }
    // FixedText takes the number of decimals and whether to group: 12345.6789 with no decimals
    // gives 12,346.
    EXPECT_EQ(FixedText(12345.6789, 0, true), QStringLiteral("12,346"));
    EXPECT_EQ(FixedText(12345678901.2345, 4, false), QStringLiteral("12345678901.2345"));
    // The rounding carries through every digit, so eleven nines become 100,000,000,000.
    EXPECT_EQ(FixedText(-99999999999.99995, 4, true), QStringLiteral("-100,000,000,000.0000"));
    EXPECT_EQ(FixedText(0.00005, 4, false), QStringLiteral("0.0001"));
    // 1e300 is written out in full, with no exponent and no width limit: 301 digits, the point and
    // two decimals make 304 characters.
    EXPECT_EQ(FixedText(1e300, 2, false).size(), 301 + 3);
    // Unit prices below 1000 in size take four decimals, ungrouped, and from 1000 two decimals,
    // grouped. The sign does not change the choice, as -2.5 and -1234.5 show.
    EXPECT_EQ(UnitPriceText(999.99), QStringLiteral("999.9900"));
    EXPECT_EQ(UnitPriceText(1000), QStringLiteral("1,000.00"));
    EXPECT_EQ(UnitPriceText(-2.5), QStringLiteral("-2.5000"));
    EXPECT_EQ(UnitPriceText(-1234.5), QStringLiteral("-1,234.50"));
}

TEST(Amounts, DetailListUnitForms)
{
    struct Case { double x; const char* screen; const char* printed; };
    // Width 13 is the screen column and 10 the printed one. Text is padded on the left and never
    // cut, so 1,234,567.89, with 12 characters, overruns the printed width. Negatives always take
    // four decimals, ungrouped, even at -1500.
    const Case cases[] = {
        {999.5, "     999.5000", "  999.5000"},
        {999.99, "     999.9900", "  999.9900"},
        {1000, "     1,000.00", "  1,000.00"},
        {1234.5, "     1,234.50", "  1,234.50"},
        {123456.78, "   123,456.78", "123,456.78"},
        {1234567.891, " 1,234,567.89", "1,234,567.89"},  // whole beyond the mask
        {-1500, "   -1500.0000", "-1500.0000"},           // negatives: four decimals
        {0, "       0.0000", "    0.0000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetailUnitText(c.x, 13), QString::fromLatin1(c.screen)) << c.x;
        EXPECT_EQ(DetailUnitText(c.x, 10), QString::fromLatin1(c.printed)) << c.x;
    }
}

TEST(Amounts, LedgerAndBalancePrices)
{
    struct Case { double x; const char* ledger; const char* balance; };
    // 999.99995 is below 1000, so the four-decimal form is chosen first and rounding then gives
    // 1000.0000. For -1234.5 the two forms differ: the ledger form goes by the signed value, below
    // 1000, and the balance form by its size, 1234.5.
    const Case cases[] = {
        {999.99, "999.9900", "999.9900"},
        {999.99995, "1000.0000", "1000.0000"},  // decided before rounding
        {1000, "1000.00", "1000.00"},
        {1234.5678, "1234.57", "1234.57"},
        {12.34567, "12.3457", "12.3457"},
        {1234567.891, "1234567.89", "1234567.89"},  // never grouped
        {-1234.5, "-1234.5000", "-1234.50"},        // the value decides, or its size
        {-2.5, "-2.5000", "-2.5000"},
        {0, "0.0000", "0.0000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LedgerPriceText(c.x), QString::fromLatin1(c.ledger)) << c.x;
        EXPECT_EQ(BalancePriceText(c.x), QString::fromLatin1(c.balance)) << c.x;
    }
}

TEST(Amounts, FormsIgnoreTheDesktopLocale)
{
    // A German desktop writes 1.234,50; the system's forms never change.
    const QLocale savedQt;
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Where the German locale is not installed, setlocale fails and the C locale stays, so only
    // the Qt default is then tested.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // where installed
    EXPECT_EQ(AmountText(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(FixedText(0.5, 4, false), QStringLiteral("0.5000"));
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(savedQt);
}

TEST(Amounts, WidthsAndBlankZero)
{
    // RightAlign pads on the left up to the width but keeps longer text whole.
    EXPECT_EQ(RightAlign(QStringLiteral("1.00"), 6), QStringLiteral("  1.00"));
    EXPECT_EQ(RightAlign(QStringLiteral("1,234.00"), 4), QStringLiteral("1,234.00"));
    EXPECT_EQ(AmountInWidth(1234.5, 10), QStringLiteral("  1,234.50"));
    EXPECT_EQ(AmountInWidth(0, 8), QStringLiteral("    0.00"));
    // Zero::Blank blanks the whole width only when the amount rounds to 0.00. So 0.004 is blank
    // while 0.005 shows 0.01, and -0.0049 is blank while -0.005 shows -0.01.
    EXPECT_EQ(AmountInWidth(0.004, 8, Zero::Blank), QString(8, u' '));
    EXPECT_EQ(AmountInWidth(0.005, 8, Zero::Blank), QStringLiteral("    0.01"));
    EXPECT_EQ(PlainAmountInWidth(-1234.5, 10, Zero::Blank), QStringLiteral("  -1234.50"));
    EXPECT_EQ(PlainAmountInWidth(-0.001, 6, Zero::Blank), QString(6, u' '));
    // Blank exactly when the amount would show as zero: -0.005 shows as -0.01.
    EXPECT_EQ(AmountInWidth(-0.005, 8, Zero::Blank), QStringLiteral("   -0.01"));
    EXPECT_EQ(PlainAmountInWidth(-0.005, 8, Zero::Blank), QStringLiteral("   -0.01"));
    EXPECT_EQ(AmountInWidth(-0.0049, 8, Zero::Blank), QString(8, u' '));
}

TEST(Amounts, SidedBalance)
{
    struct Case { double x; SidedForm form; const char16_t* text; };
    // Each form changes one or two settings from the defaults, which are width 13, marker after
    // the number, grouping on, zero blank and the side taken from the exact value.
    const SidedForm byCents{.sideByCents = true};
    const SidedForm shownZero{.zeroBlank = false};
    const SidedForm before{.width = 10, .markBefore = true};
    const SidedForm plain{.width = 10, .grouping = false};
    const SidedForm centsShown{.sideByCents = true, .zeroBlank = false};
    // The marker is (借) for a positive value and (贷) for a negative one, written after the
    // absolute value. By its exact value 0.001 is positive and shown, but with sideByCents it
    // rounds to zero and is blank. A zero shown with blanking off takes 借, as does -0.004 judged
    // in cents.
    const Case cases[] = {
        {5, {}, u"         5.00(借)"},
        {-1234.5, {}, u"     1,234.50(贷)"},
        {0, {}, u"                 "},                 // 13 + 4 blanks
        {0.001, {}, u"         0.00(借)"},             // exact side: not zero
        {0.001, byCents, u"                 "},
        {-0.006, byCents, u"         0.01(贷)"},
        {0, shownZero, u"         0.00(借)"},
        {-0.004, centsShown, u"         0.00(借)"},
        {-7, before, u"(贷)      7.00"},
        {-1234.5, plain, u"   1234.50(贷)"},
        {10000000080000.49, {}, u"10,000,000,080,000.49(借)"},  // longer than the width: whole
    };
    // (借) counts four GBK bytes, so the default blank for zero is 13 + 4 spaces, the same byte
    // width as a shown 5.00(借).
    for (const Case& c : cases) EXPECT_EQ(SidedBalance(c.x, c.form), U(c.text)) << c.x;
    // The blank takes the same half-width cells as a shown balance.
    EXPECT_EQ(vz::store::GbkByteCount(SidedBalance(0)), vz::store::GbkByteCount(SidedBalance(5)));
}

TEST(Amounts, FitByteWidth)
{
    struct Case { const char16_t* text; int bytes; FitCount count; const char16_t* fitted; };
    // Widths count GBK bytes, two for each Chinese character. With FirstWChars, the first 8
    // characters of abc中文defgh are abc中文def, which is 10 bytes, and the expected abc中文d is their
    // 8-byte start. A limit of zero or below gives empty text.
    const Case cases[] = {
        {u"ab中文", 5, FitCount::WholeText, u"ab中"},
        {u"ab中文", 6, FitCount::WholeText, u"ab中文"},
        {u"中中中中中", 5, FitCount::WholeText, u"中中"},  // the count alone would keep 6 bytes
        {u"中中中中中", 8, FitCount::WholeText, u"中中中中"},
        {u"abcdefgh中中中", 8, FitCount::WholeText, u"abcde"},
        {u"abcdefgh中中中", 8, FitCount::FirstWChars, u"abcdefgh"},
        {u"abc中文defgh", 8, FitCount::FirstWChars, u"abc中文d"},
        {u"中文中文中文中文", 8, FitCount::FirstWChars, u"中文中文"},
        {u"a中中中中中", 8, FitCount::WholeText, u"a中中中"},
        {u"", 5, FitCount::WholeText, u""},
        {u"abc", 0, FitCount::WholeText, u""},
        {u"abc", -3, FitCount::WholeText, u""},
    };
    for (const Case& c : cases) {
        const QString fitted = FitByteWidth(U(c.text), c.bytes, c.count);
        EXPECT_EQ(fitted, U(c.fitted)) << U(c.text).toStdString() << " / " << c.bytes;
        // Each fitted text is also checked against the byte limit, with the bound clamped at 0 for
        // the negative limit.
        EXPECT_LE(vz::store::GbkByteCount(fitted), std::max(c.bytes, 0));
    }
}

TEST(Amounts, CapitalAmountText)
{
    struct Case { double x; const char16_t* words; };
    // Capital words drop the sign and round to cents. 0.004 becomes 0 and reads 整 alone, and 整 is
    // left off when fen are present, as in 伍分. 9999999999999.99, with 15 places, is the largest
    // value that gets words. 1e13 and non-finite values give empty text.
    const Case cases[] = {
        {0, u"整"},
        {0.05, u"伍分"},
        {0.5, u"伍角整"},
        {1.5, u"壹元伍角整"},
        {10, u"壹拾元整"},
        {101, u"壹佰零壹元整"},
        {1000.05, u"壹仟元零伍分"},
        {1005.3, u"壹仟零伍元叁角整"},
        {100000, u"壹拾萬元整"},
        {10000005, u"壹仟萬零伍元整"},      // the run through 萬 after 仟萬 ends in 萬
        {1002003.40, u"壹佰萬贰仟零叁元肆角整"},
        {100500000, u"壹亿零伍拾萬元整"},
        {100000005, u"壹亿零伍元整"},       // after a digit above 萬 the run stays one 零
        {10000000000.0, u"壹佰亿元整"},
        {100000000, u"壹亿元整"},
        {100010000, u"壹亿零壹萬元整"},
        {120000000, u"壹亿贰仟萬元整"},
        {1000000000000.0, u"壹萬亿元整"},
        {9999999999999.99, u"玖萬玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖萬玖仟玖佰玖拾玖元玖角玖分"},
        {-1234.56, u"壹仟贰佰叁拾肆元伍角陆分"},
        {0.004, u"整"},
        {1e13, u""},  // 16 places: no words
        {std::numeric_limits<double>::quiet_NaN(), u""},
        {-std::numeric_limits<double>::infinity(), u""},
    };
    for (const Case& c : cases) EXPECT_EQ(CapitalAmountText(c.x), U(c.words)) << c.x;
}

TEST(Amounts, InventoryQuantityForm) {
  struct Case { double x; const char* text; };
  // Quantities show up to four decimals, with trailing zeros dropped. -0.00004 rounds to zero and
  // shows 0 with no sign, while -0.00006 keeps its sign as -0.0001.
  const Case cases[] = {{12.34567, "12.3457"}, {3, "3"}, {-0.00006, "-0.0001"},
                        {-0.00004, "0"},       {0.1 + 0.2, "0.3"}, {1234567.5, "1234567.5"}};
  for (const Case& c : cases) EXPECT_EQ(vz::common::QuantityText(c.x), QString::fromLatin1(c.text)) << c.x;
  // QuantityInWidth right-aligns the same text, here 2.5 in six cells.
  EXPECT_EQ(vz::common::QuantityInWidth(2.5, 6), QStringLiteral("   2.5"));
}
