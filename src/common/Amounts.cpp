#include "common/Amounts.h"

#include "common/Numbers.h"
#include "store/Gbk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vz::common {

QString FixedText(double x, int decimals, bool grouping)
{
    if (!std::isfinite(x)) x = 0;
    decimals = std::clamp(decimals, 0, 15);
    const bool negative = x < 0;
    const double a = std::fabs(x);

    // The digits of the whole part and then exactly `decimals` digits of the
    // fraction, in one buffer (one place kept in front for a carry); the
    // amounts of a report are formatted by the hundred thousand.
    char digits[400];
    char* const all = digits + 1;
    int n = 0;        // digits in `all`
    int whole = 1;    // of them the whole part's
    bool up = false;  // round half away from zero at the wanted decimals
    if (a == 0) {
        all[n++] = '0';
        for (int i = 0; i < decimals; ++i) all[n++] = '0';
    } else {
        // 15 significant digits, d.dddddddddddddde±N, as long as they reach
        // the wanted decimals, so that a sum such as 0.1 + 0.2 or a half cent
        // computed as 2.67499999999999982 rounds as written (2.68). A larger
        // value (from 10^13 on for two decimals) takes the shortest digits
        // that read back as the same value instead: 15 would end before the
        // cents, and 10,000,000,080,000.49 would lose its cents to the
        // rounding at the 15th digit.
        char sci[64];
        auto res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, 14);
        const char* e = std::find(sci, res.ptr, 'e');
        if (std::atoi(e + 1) > 14 - decimals) {
            res = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific);
            e = std::find(sci, res.ptr, 'e');
        }
        char ds[24];
        int nd = 0;
        ds[nd++] = sci[0];
        for (const char* p = sci + 2; p < e; ++p) ds[nd++] = *p;
        int exponent = 0;
        const char* expFrom = e + 1;
        if (expFrom < res.ptr && *expFrom == '+') ++expFrom;
        std::from_chars(expFrom, res.ptr, exponent);
        const int pointPos = exponent + 1;  // digits before the point
        // The fraction's digits as they stand: zeros, then digits of ds.
        int lead = 0, from = 0;
        if (pointPos <= 0) {
            all[n++] = '0';
            lead = -pointPos;
        } else {
            whole = pointPos;
            for (int i = 0; i < pointPos; ++i) all[n++] = i < nd ? ds[i] : '0';
            from = std::min(pointPos, nd);
        }
        const int fracLen = lead + (nd - from);
        auto fracDigit = [&](int i) { return i < lead ? '0' : ds[from + i - lead]; };
        up = fracLen > decimals && fracDigit(decimals) >= '5';
        for (int i = 0; i < decimals; ++i) all[n++] = i < fracLen ? fracDigit(i) : '0';
    }
    char* first = all;
    if (up) {
        int i = n - 1;
        for (; i >= 0 && all[i] == '9'; --i) all[i] = '0';
        if (i >= 0) {
            ++all[i];
        } else {
            *--first = '1';
            ++whole;
            ++n;
        }
    }
    bool isZero = true;
    for (int i = 0; i < n && isZero; ++i) isZero = first[i] == '0';
    int skip = 0;  // the whole part's leading zeros, one kept
    while (skip < whole - 1 && first[skip] == '0') ++skip;

    char out[560];
    int m = 0;
    if (negative && !isZero) out[m++] = '-';
    const int wholeLen = whole - skip;
    for (int i = 0; i < wholeLen; ++i) {
        if (grouping && i > 0 && (wholeLen - i) % 3 == 0) out[m++] = ',';
        out[m++] = first[skip + i];
    }
    if (decimals > 0) {
        out[m++] = '.';
        for (int i = 0; i < decimals; ++i) out[m++] = first[whole + i];
    }
    return QString::fromLatin1(out, m);
}

QString AmountText(double x) { return FixedText(x, 2, true); }
QString PlainAmountText(double x) { return FixedText(x, 2, false); }

QString UnitPriceText(double x)
{
    return std::fabs(x) < 1000 ? FixedText(x, 4, false) : FixedText(x, 2, true);
}

QString LedgerPriceText(double x)
{
    return x < 1000 ? FixedText(x, 4, false) : FixedText(x, 2, false);
}

QString BalancePriceText(double x)
{
    return std::fabs(x) < 1000 ? FixedText(x, 4, false) : FixedText(x, 2, false);
}

QString DetailUnitText(double x, int width)
{
    return RightAlign(x < 1000 ? FixedText(x, 4, false) : FixedText(x, 2, true), width);
}

QString RightAlign(const QString& text, int width)
{
    if (text.size() >= width) return text;
    return QString(width - text.size(), u' ') + text;
}

namespace {

// Right-aligned, or blanks when asked and the amount shows as zero (so an
// amount is blanked exactly when its text would read "0.00").
QString InWidth(const QString& text, int width, Zero zero)
{
    if (zero == Zero::Blank && text == QLatin1String("0.00")) return QString(std::max(width, 0), u' ');
    return RightAlign(text, width);
}

}  // namespace

QString AmountInWidth(double x, int width, Zero zero) { return InWidth(AmountText(x), width, zero); }

QString PlainAmountInWidth(double x, int width, Zero zero)
{
    return InWidth(PlainAmountText(x), width, zero);
}

QString SidedBalance(double x, const SidedForm& form)
{
    bool isZero;
    bool negative;
    if (form.sideByCents) {
        const double cents = WholeCents(x);
        isZero = cents == 0;
        negative = cents < 0;
    } else {
        isZero = x == 0;
        negative = x < 0;
    }
    if (isZero && form.zeroBlank) return QString(std::max(form.width, 0) + 4, u' ');
    const double a = negative ? -x : x;
    const QString amount = RightAlign(form.grouping ? AmountText(a) : PlainAmountText(a), form.width);
    const QString mark = negative ? QStringLiteral("(贷)") : QStringLiteral("(借)");
    return form.markBefore ? mark + amount : amount + mark;
}

QString QuantityText(double x)
{
    const double r = Round4(x);
    return PlainNumberText(r == 0 ? 0.0 : r);
}

QString QuantityInWidth(double x, int width) { return RightAlign(QuantityText(x), width); }

QString FitByteWidth(const QString& text, int bytes, FitCount count)
{
    if (bytes <= 0) return {};
    const qsizetype scope = count == FitCount::WholeText ? text.size() : std::min<qsizetype>(text.size(), bytes);
    int wide = 0;
    for (qsizetype i = 0; i < scope; ++i)
        if (text[i].unicode() >= 0x80 && store::GbkByteCount(QString(text[i])) > 1) ++wide;
    wide = std::min(wide, bytes / 2);
    QString kept = text.left(bytes - wide);
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    // An odd width filled with double-byte characters keeps one byte too many
    // by the count alone: cut at the last whole character.
    if (store::GbkByteCount(kept) > bytes) kept = store::CutToByteWidth(kept, bytes);
    return kept;
}

QString CapitalAmountText(double x)
{
    const double fen = std::floor(std::fabs(x) * 100.0 + 0.5);
    if (!std::isfinite(fen) || fen >= 1e15) return {};
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, fen, std::chars_format::fixed, 0);
    const std::string digits(buf, res.ptr);

    static const QString kDigits = QStringLiteral("壹贰叁肆伍陆柒捌玖零");
    static const QString kUnits = QStringLiteral("分角元拾佰仟萬拾佰仟亿拾佰仟萬");
    const QChar kZero = kDigits[9];

    QString words;
    bool zeroPending = false;  // the words end in a 零 written for a run of zeros
    bool yiDigitSeen = false;  // the last digit stood above the 萬 group, or 亿 was written
    const int n = int(digits.size());
    for (int m = 0; m < n; ++m) {
        const int d = digits[std::size_t(m)] - '0';
        const int p = n - m;  // place, 1 = 分
        if (d != 0) {
            if (p > 10) yiDigitSeen = true;
            words += kDigits[d - 1];
            words += kUnits[p - 1];
            zeroPending = false;
            if (p <= 10) yiDigitSeen = false;
        } else if (!zeroPending) {
            words += kZero;
            zeroPending = true;
        }
        if (p == 1 && zeroPending) {
            words.back() = u'整';
            zeroPending = false;
        }
        if (p == 3 && zeroPending) {
            words.back() = u'元';
            zeroPending = false;
        }
        if (p == 7 && zeroPending && !yiDigitSeen) {
            words.back() = u'萬';
            zeroPending = false;
        }
        if (p == 11 && zeroPending) {
            words.back() = u'亿';
            zeroPending = false;
            yiDigitSeen = true;
        }
    }
    return words;
}

}  // namespace vz::common
