#pragma once
// Number rules shared by every window: rounding to cents, whole-number
// conversions and reading a number from typed text.
//
// Every function here is total: a NaN, an infinity or a huge value never
// reaches a cast to an integer type. Functions that return double work on
// doubles only (std::floor and friends); the integer conversions check the
// range first.
//
//   IntFloor(x)        the largest whole number <= x (the toolkit's Int)
//   RoundHalfEven(x)   nearest whole number, a half going to the even one
//   WholeCents(x)      Int(x * 100 + 0.5), as a double
//   RoundCents(x)      Int(x * 100 + 0.5) / 100
//   IsZeroCents(x)     Int(x * 100 + 0.5) = 0
//   SameCents(a, b)    Int(|a| * 100 + 0.5) = Int(|b| * 100 + 0.5)
//   Round3(x)          Int(x * 1000 + 0.5) / 1000
//   Round4(x)          Int(x * 10000 + 0.5) / 10000
//   LeadingNumber(t)   the number a typed text starts with (0 when none)
//   ReadLeadingNumber(t) the same with what followed it and whether it was in range
//   TryInteger16(x)    RoundHalfEven(x) when it fits a 16-bit Integer field
//   ToInteger16(x)     the same, clamped to -32768..32767 (NaN gives 0)
//   ToInt(x)           RoundHalfEven(x) clamped to the int range (NaN gives 0)
//   PlainNumberText(x) plain decimal digits ("2010", "-3", "0.5")
//   SignPlaceText(x)   plain digits after the place of the sign: " 2010", "-3"
//   NumberItemText(x)  a number printed as an item: " 2010 ", "-3 "
//   Cents              an amount as whole cents, for sums that never drift

#include <QString>

#include <cfloat>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

// Whole-cent sums (Cents) need a 128-bit integer and Doubles that are IEEE
// binary64 rounded once per operation.
#if !defined(__SIZEOF_INT128__)
#error "whole-cent sums need a 128-bit integer type"
#endif
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "whole-cent sums need IEEE 754 Doubles");
static_assert(FLT_EVAL_METHOD == 0, "whole-cent sums need Doubles computed without extra precision");

namespace vz::common {

// The largest value LeadingNumber accepts; anything beyond counts as no number.
inline constexpr double kLargestReadNumber = 1e13;

double IntFloor(double x);
double RoundHalfEven(double x);

double WholeCents(double x);
double RoundCents(double x);
bool IsZeroCents(double x);
bool SameCents(double a, double b);
double Round3(double x);
double Round4(double x);

// An amount of money as a whole number of cents, for every sum the books
// take: a sum of Doubles drifts (0.1 + 0.2, or a cent lost near ten thousand
// billion, depending on the order of the adding), a sum of whole cents never
// does. An amount enters as the Double a field or a box holds, taken to the
// cent nearest its exact value (a half cent goes up); it leaves as the Double
// nearest the exact cents, which is what a file stores. A Double the program
// writes is always the nearest to its cents and converts back to them. That Double
// reads back as the same cents for every amount below 2^46 (about
// 7.0·10^13); past that a Double cannot hold every cent.
//
// The count is a 128-bit integer and the entry is exact (the product by 100
// is rounded once, its error found with a fused multiply-add), so the sums
// hold to the cent far past anything the books reach, on every build that
// compiles this (the checks below stop a build where it would not hold).
//
//   Cents total;  total += 9999999999999.99;  total += 0.01;
//   total.value()                   10000000000000.0
//   Cents(0.1) + Cents(0.2) == Cents(0.3)
//   (Cents(a) - Cents(b)).sign()    -1, 0 or 1
class Cents {
public:
    __extension__ typedef __int128 Count;

    constexpr Cents() = default;
    explicit Cents(double amount);
    static constexpr Cents FromCount(Count count) { return Cents(count, 0); }

    Count count() const { return count_; }
    // The Double nearest the exact cents (never a negative zero).
    double value() const;
    bool isZero() const { return count_ == 0; }
    int sign() const { return count_ > 0 ? 1 : count_ < 0 ? -1 : 0; }

    Cents& operator+=(Cents x) { count_ += x.count_; return *this; }
    Cents& operator-=(Cents x) { count_ -= x.count_; return *this; }
    Cents& operator+=(double amount) { return *this += Cents(amount); }
    Cents& operator-=(double amount) { return *this -= Cents(amount); }
    friend Cents operator+(Cents a, Cents b) { return a += b; }
    friend Cents operator-(Cents a, Cents b) { return a -= b; }
    friend Cents operator-(Cents a) { return FromCount(-a.count_); }
    friend bool operator==(Cents a, Cents b) = default;
    friend auto operator<=>(Cents a, Cents b) { return a.count_ <=> b.count_; }

private:
    constexpr Cents(Count count, int) : count_(count) {}
    Count count_ = 0;
};

// a + b and a - b of two amounts, taken in whole cents: the Double nearest
// the exact cents.
inline double CentSum(double a, double b) { return (Cents(a) + Cents(b)).value(); }
inline double CentDifference(double a, double b) { return (Cents(a) - Cents(b)).value(); }

// Puts a balance held as two sums onto one side: the difference stays on
// the debit side when the debit is larger, else on the credit side (two
// equal sums leave two zeros).
inline void NetOntoOneSide(Cents& debit, Cents& credit)
{
    if (debit > credit) {
        debit -= credit;
        credit = Cents();
    } else {
        credit -= debit;
        debit = Cents();
    }
}

// The number at the start of a typed text and what follows it.
struct LeadingRead {
    double value = 0;         // the number; 0 when there is none or it is out of range
    bool number = false;      // the text starts with a number
    bool whole = false;       // nothing but blanks after it (also true for a blank text)
    bool outOfRange = false;  // beyond kLargestReadNumber, or "nan" / "inf"
};

// Reads the number at the start of a typed text: blanks, tabs and line feeds
// are skipped wherever they stand; then an optional sign and either digits
// with at most one decimal point and an optional exponent (E or e, optional
// sign, digits), or &H and hexadecimal digits, or &O and octal digits (either
// letter case), up to the first character that cannot continue the number.
// &H and &O numbers are whole numbers: "&HFF.5" reads 255, "-&O17" -15.
LeadingRead ReadLeadingNumber(const QString& text);

// ReadLeadingNumber's value: a text without a number gives 0, and so does a
// number beyond 1e13. "1,234.50" gives 1; " - 1 2.5x" gives -12.5; "1e400"
// gives 0; "&H10" gives 16.
double LeadingNumber(const QString& text);

std::optional<std::int16_t> TryInteger16(double x);
std::int16_t ToInteger16(double x);
int ToInt(double x);

// Plain decimal text without blanks: whole numbers as their digits, other
// numbers with up to 15 significant digits ("0.5", "-2.25"); -0 gives "0".
QString PlainNumberText(double x);
// Plain decimal text after the place of the sign: one blank before a number
// that is not negative, "-" before a negative one: " 2010", "-3".
QString SignPlaceText(double x);
// A number printed as a number item: one blank (or "-" when negative) before
// the digits and one blank after them: " 2010 ", "-3 ".
QString NumberItemText(double x);

}  // namespace vz::common
