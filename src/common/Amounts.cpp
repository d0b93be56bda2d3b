#include "common/Amounts.h"

#include "common/Numbers.h"
#include "store/Gbk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vz::common {

namespace {

// Adds one to a string of decimal digits.
void Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

QString FixedText(double x, int decimals, bool grouping)
{
    if (!std::isfinite(x)) x = 0;
    decimals = std::clamp(decimals, 0, 15);
    const bool negative = x < 0;
    const double a = std::fabs(x);

    // 15 significant digits: d.dddddddddddddde±N
    std::string intPart = "0";
    std::string frac;
    if (a != 0) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
        const std::string sci(buf, res.ptr);
        const std::size_t e = sci.find('e');
        std::string ds = sci.substr(0, 1) + sci.substr(2, e - 2);  // the 15 digits
        const int pointPos = std::stoi(sci.substr(e + 1)) + 1;     // digits before the point
        const int nd = int(ds.size());
        if (pointPos <= 0) {
            frac = std::string(std::size_t(-pointPos), '0') + ds;
        } else if (pointPos >= nd) {
            intPart = ds + std::string(std::size_t(pointPos - nd), '0');
        } else {
            intPart = ds.substr(0, std::size_t(pointPos));
            frac = ds.substr(std::size_t(pointPos));
        }
    }

    // Round half away from zero at the wanted decimals.
    const bool up = int(frac.size()) > decimals && frac[std::size_t(decimals)] >= '5';
    frac.resize(std::size_t(decimals), '0');
    std::string all = intPart + frac;
    if (up) Increment(all);
    intPart = all.substr(0, all.size() - frac.size());
    frac = all.substr(all.size() - frac.size());
    const std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
    const bool isZero = all.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (negative && !isZero) out.push_back('-');
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (grouping && i > 0 && (intPart.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(intPart[i]);
    }
    if (decimals > 0) out += "." + frac;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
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
