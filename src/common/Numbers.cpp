#include "common/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace vz::common {

double IntFloor(double x) { return std::floor(x); }

double RoundHalfEven(double x)
{
    if (!std::isfinite(x)) return x;
    const double f = std::floor(x);
    const double d = x - f;  // exact: f and x lie within one unit of each other
    if (d > 0.5) return f + 1.0;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

namespace {

// Int(x * scale + 0.5) / scale, with -0 turned into 0 so that no "-0.00"
// can come out of a display form later.
double RoundPlaces(double x, double scale)
{
    const double r = std::floor(x * scale + 0.5) / scale;
    return r == 0.0 ? 0.0 : r;
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

double WholeCents(double x)
{
    const double r = std::floor(x * 100.0 + 0.5);
    return r == 0.0 ? 0.0 : r;
}

double RoundCents(double x) { return RoundPlaces(x, 100.0); }
bool IsZeroCents(double x) { return WholeCents(x) == 0.0; }
bool SameCents(double a, double b) { return WholeCents(std::fabs(a)) == WholeCents(std::fabs(b)); }
double Round3(double x) { return RoundPlaces(x, 1000.0); }
double Round4(double x) { return RoundPlaces(x, 10000.0); }

namespace {

// A sum far past anything the books reach; an amount beyond it counts as
// this much, and an infinity or a NaN (a damaged figure) as nothing, as a
// Double sum of it shows, so the conversion is never undefined.
constexpr double kLargestCentAmount = 1e30;

Cents::Count CentsOf(double amount)
{
    if (!std::isfinite(amount)) return 0;
    const double x = std::clamp(amount, -kLargestCentAmount, kLargestCentAmount);
    const double p = x * 100.0;
    if (std::fabs(p) < 0x1p52) {
        // floor(x * 100 + 0.5) of the exact product. p - f - 0.5 is exact and,
        // when it is not zero, outweighs the product's rounding error (at most
        // half a unit of p); only a p that lies on a half needs that error,
        // which the fused multiply-add gives exactly.
        const double f = std::floor(p);
        const double g = (p - f) - 0.5;
        const bool up = g > 0 || (g == 0 && std::fma(x, 100.0, -p) >= 0);
        return static_cast<long long>(f) + (up ? 1 : 0);
    }
    // p is a whole number already; the product's error says which neighbour
    // is nearer.
    const double e = std::fma(x, 100.0, -p);  // x * 100 = p + e exactly
    return static_cast<Cents::Count>(p) + static_cast<Cents::Count>(std::floor(e + 0.5));
}

}  // namespace

Cents::Cents(double amount) : count_(amount == 0 ? 0 : CentsOf(amount)) {}

double Cents::value() const
{
    // Below 2^53 cents the count converts exactly and the one division
    // rounds to the Double nearest the exact amount.
    constexpr Count kExact = Count{1} << 53;
    if (count_ == 0) return 0.0;
    if (count_ > -kExact && count_ < kExact) return static_cast<double>(static_cast<long long>(count_)) / 100.0;
    return static_cast<double>(count_) / 100.0;
}

namespace {

// Reads text[i..] as the digits of a whole number in base 8 or 16 (blanks
// skipped), up to the first character that is no such digit.
void ReadBasedDigits(const QString& text, qsizetype& i, int base, LeadingRead& r)
{
    const qsizetype n = text.size();
    double value = 0.0;
    for (;;) {
        while (i < n && IsBlank(text[i])) ++i;
        if (i >= n) break;
        const char16_t c = text[i].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
        if (d < 0 || d >= base) break;
        r.number = true;
        // Past the limit the digits are still read, so that the whole number
        // is passed over, but the value no longer grows.
        if (value <= kLargestReadNumber) value = value * base + d;
        ++i;
    }
    if (value > kLargestReadNumber) r.outOfRange = true;
    else r.value = value;
}

// Whether the letters of word stand at text[i..], in either case, blanks
// skipped; i moves past them when they do.
bool ReadWord(const QString& text, qsizetype& i, const char* word)
{
    qsizetype j = i;
    for (const char* w = word; *w; ++w) {
        while (j < text.size() && IsBlank(text[j])) ++j;
        if (j >= text.size() || text[j].toLower() != QChar(char16_t(*w))) return false;
        ++j;
    }
    i = j;
    return true;
}

// Reads text[i..] as decimal digits with at most one point and an optional
// exponent (one that no digit follows is not part of the number).
void ReadDecimal(const QString& text, qsizetype& i, LeadingRead& r)
{
    const qsizetype n = text.size();
    auto skipBlanks = [&](qsizetype& at) {
        while (at < n && IsBlank(text[at])) ++at;
    };
    std::string digits;  // the digits without the point
    qsizetype pointAt = -1;
    for (;;) {
        skipBlanks(i);
        if (i >= n) break;
        const QChar c = text[i];
        if (IsDigit(c)) digits.push_back(char(c.unicode()));
        else if (c == u'.' && pointAt < 0) pointAt = qsizetype(digits.size());
        else break;
        ++i;
    }
    if (digits.empty()) return;
    r.number = true;
    if (pointAt < 0) pointAt = qsizetype(digits.size());

    long long exponent = 0;
    skipBlanks(i);
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        skipBlanks(j);
        bool minus = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            minus = text[j] == u'-';
            ++j;
        }
        bool expDigits = false;
        for (;;) {
            skipBlanks(j);
            if (j >= n || !IsDigit(text[j])) break;
            // Held far beyond any double's exponent, never overflowing.
            if (exponent < 1000000000LL) exponent = exponent * 10 + (text[j].unicode() - u'0');
            expDigits = true;
            ++j;
        }
        if (expDigits) {
            if (minus) exponent = -exponent;
            i = j;
        } else {
            exponent = 0;
        }
    }

    // The power of ten of the first significant digit decides the range
    // before anything is converted, so that no conversion overflows.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return;  // zero, whatever the exponent
    const long long power = (long long)pointAt - 1 - (long long)first + exponent;
    if (power > 13) {
        r.outOfRange = true;
        return;
    }
    if (power < -300) return;  // far below a cent: zero

    // The significant digits with the exponent that places them; from_chars
    // ignores the desktop's locale.
    std::string s = digits.substr(first);
    s.insert(1, 1, '.');
    s += 'e';
    s += std::to_string(power);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return;
    if (!std::isfinite(value) || value > kLargestReadNumber) r.outOfRange = true;
    else r.value = value;
}

}  // namespace

LeadingRead ReadLeadingNumber(const QString& text)
{
    LeadingRead r;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && IsBlank(text[i])) ++i;
    if (i >= n) {
        r.whole = true;  // nothing typed
        return r;
    }
    bool negative = false;
    if (text[i] == u'+' || text[i] == u'-') {
        negative = text[i] == u'-';
        ++i;
    }
    while (i < n && IsBlank(text[i])) ++i;

    if (ReadWord(text, i, "&h")) ReadBasedDigits(text, i, 16, r);
    else if (ReadWord(text, i, "&o")) ReadBasedDigits(text, i, 8, r);
    else ReadDecimal(text, i, r);
    // Words that a conversion routine would take for a number that is not
    // finite: no number here, but one out of any range.
    if (!r.number && (ReadWord(text, i, "nan") || ReadWord(text, i, "inf"))) r.outOfRange = true;
    while (i < n && IsBlank(text[i])) ++i;
    r.whole = r.number && i >= n;
    if (r.outOfRange) r.value = 0.0;
    if (negative && r.value != 0.0) r.value = -r.value;
    return r;
}

double LeadingNumber(const QString& text) { return ReadLeadingNumber(text).value; }

std::optional<std::int16_t> TryInteger16(double x)
{
    const double r = RoundHalfEven(x);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::int16_t ToInteger16(double x)
{
    if (std::isnan(x)) return 0;
    const double r = RoundHalfEven(x);
    if (r <= -32768.0) return INT16_MIN;
    if (r >= 32767.0) return INT16_MAX;
    return static_cast<std::int16_t>(r);
}

int ToInt(double x)
{
    if (std::isnan(x)) return 0;
    const double r = RoundHalfEven(x);
    if (r <= double(INT_MIN)) return INT_MIN;
    if (r >= double(INT_MAX)) return INT_MAX;
    return static_cast<int>(r);
}

QString PlainNumberText(double x)
{
    if (x == 0.0 || std::isnan(x)) return QStringLiteral("0");
    char buf[64];
    std::to_chars_result res;
    if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 1e15)
        res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 0);
    else
        res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, res.ptr - buf);
    return s.replace(u'e', u'E');
}

QString SignPlaceText(double x)
{
    const bool negative = x < 0.0;
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + PlainNumberText(negative ? -x : x);
}

QString NumberItemText(double x) { return SignPlaceText(x) + u' '; }

}  // namespace vz::common
