#include "common/Numbers.h"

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

double LeadingNumber(const QString& text)
{
    // Collect the characters of the number (blanks dropped), then convert
    // them with from_chars, which ignores the desktop's locale.
    std::string s;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&](qsizetype& at) {
        while (at < n && IsBlank(text[at])) ++at;
    };

    skipBlanks(i);
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (;;) {
        skipBlanks(i);
        if (i >= n) break;
        const QChar c = text[i];
        if (IsDigit(c)) {
            s.push_back(char(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            s.push_back('.');
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0.0;

    // An exponent counts only when at least one digit follows it.
    skipBlanks(i);
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        skipBlanks(j);
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exponent.push_back(char(text[j].unicode()));
            ++j;
        }
        bool expDigits = false;
        for (;;) {
            skipBlanks(j);
            if (j >= n || !IsDigit(text[j])) break;
            exponent.push_back(char(text[j].unicode()));
            expDigits = true;
            ++j;
        }
        if (expDigits) s += exponent;
    }

    if (s.front() == '.') s.insert(s.begin(), '0');
    double value = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return 0.0;
    if (!std::isfinite(value) || std::fabs(value) > kLargestReadNumber) return 0.0;
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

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
