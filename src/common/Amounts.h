#pragma once
// Display forms of amounts, the sided balance, byte-width cutting and the
// amount in Chinese capital numerals.
//
// Every form uses "," for grouping and "." for decimals whatever the
// desktop's locale. A value is first taken to 15 significant digits (as the
// system always shows a Double) and then rounded half away from zero to the
// decimals of the form, so 2.675 shows as 2.68 and -0.125 as -0.13. Where 15
// digits would end before the decimals (two decimals from 10^13 on), the
// shortest digits that read back as the value are taken
// instead, so that 10,000,000,080,000.49 keeps its cents. A value that
// rounds to zero shows without a sign ("0.00", never "-0.00"); a value that
// is not finite shows as zero.
//
//   FixedText(1234.5, 2, true)        "1,234.50"
//   AmountText(1234.5)                "1,234.50"   mask "#,##0.00"
//   PlainAmountText(1234.5)           "1234.50"    mask "0.00"
//   RightAlign("1.00", 6)             "  1.00"     a longer text stays whole
//   AmountInWidth(0, 6, Zero::Blank)  "      "     blank of the same width
//   SidedBalance(-5, {.width = 8})    "    5.00(贷)"
//   FitByteWidth("ab中文", 5)         "ab中"
//   CapitalAmountText(1005.3)         "壹仟零伍元叁角整"

#include <QString>

namespace vz::common {

// How a zero amount is shown: as "0.00" or as blanks of the column's width.
enum class Zero { Show, Blank };

// x with `decimals` decimals, grouped by "," every three digits when asked.
QString FixedText(double x, int decimals, bool grouping);
// "#,##0.00"
QString AmountText(double x);
// "0.00"
QString PlainAmountText(double x);
// Unit price form of the inventory: four decimals ("0.0000") when |x| is
// below 1000, else two decimals with grouping ("#,##0.00").
QString UnitPriceText(double x);
// Price forms of the stock ledger, without grouping: four decimals below
// 1000, else two. LedgerPriceText decides by the value itself (a negative
// price always takes four decimals), BalancePriceText by its absolute value.
QString LedgerPriceText(double x);
QString BalancePriceText(double x);
// Unit cost or price of the stock detail lists, right-aligned in `width`
// (13 on screen, 10 printed): below 1000 (negatives included) four decimals;
// from 1000 on two decimals with grouping ("     1,234.50" in 13).
QString DetailUnitText(double x, int width);

// Inventory quantity form: the value rounded with Round4 as a plain decimal
// number (no grouping, only the decimals it needs, at most four, "-" when
// negative): 12.34567 -> "12.3457", -0.00006 -> "-0.0001", 3 -> "3".
QString QuantityText(double x);
// The same, padded with blanks on the left to `width` characters.
QString QuantityInWidth(double x, int width);
// Blanks on the left up to `width` characters; a longer text is returned whole.
QString RightAlign(const QString& text, int width);

// Two decimals with grouping (or without: PlainAmountInWidth), right-aligned
// in `width` characters. With Zero::Blank an amount that shows as "0.00"
// gives `width` blanks.
QString AmountInWidth(double x, int width, Zero zero = Zero::Show);
QString PlainAmountInWidth(double x, int width, Zero zero = Zero::Show);

struct SidedForm {
    int width = 13;            // characters for the amount |x|
    bool markBefore = false;   // "(借)" before the amount (ledger window cells)
    bool sideByCents = false;  // decide the side (and zero) on whole cents
    bool zeroBlank = true;     // zero gives blanks of the full width, else "0.00(借)"
    bool grouping = true;      // "#,##0.00" rather than "0.00"
};
// |x| with two decimals right-aligned in form.width characters, with "(借)"
// when x > 0 and "(贷)" when x < 0 (debit positive, credit negative).
// A zero balance is blank (form.width + 4 blanks: the mark takes four
// half-width cells) or, without zeroBlank, "0.00" with "(借)".
QString SidedBalance(double x, const SidedForm& form = {});

// Cuts a text so that it fits `bytes` bytes of code page 936: n = the
// double-byte characters of the text (or, with FitCount::FirstWChars, of its
// first `bytes` characters), capped at bytes / 2; the first bytes - n
// characters stay. Should that still exceed the width (an odd width full of
// double-byte characters), the text is cut further at a character boundary,
// so the result always fits.
enum class FitCount { WholeText, FirstWChars };
QString FitByteWidth(const QString& text, int bytes, FitCount count = FitCount::WholeText);

// The amount |x| rounded to whole fen, Int(|x| * 100 + 0.5), in Chinese
// capital numerals: digits "壹贰叁肆伍陆柒捌玖零", place units
// "分角元拾佰仟萬拾佰仟亿拾佰仟萬". 0 gives "整". The caller marks a negative
// amount ("(红字)"). An amount with more than 15 places (beyond
// 9,999,999,999,999.99) or one that is not finite has no words: "".
QString CapitalAmountText(double x);

}  // namespace vz::common
