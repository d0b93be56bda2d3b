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
//   CentTotal          a sum of amounts taken to the cent and added exactly

#include <QString>

#include <cstdint>
#include <optional>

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

// A total of amounts, each taken to the nearest cent and the cents added
// exactly (up to about 10^17). A plain sum of Doubles from ten thousand
// billion on can end a cent off, and which way depends on the order of the
// adding, so the two sides of a balanced table could disagree; below that
// the total is the one a plain sum shows.
//
//   CentTotal t;  t += 9999999999999.99;  t += 80000.5;  t.value()
class CentTotal {
public:
    CentTotal& operator+=(double amount);
    double value() const;

private:
    long double cents_ = 0;  // a 64-bit mantissa: whole cents stay exact
};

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
