/*
 * Records each canvas event as a text line in a job list that may be shared with a
 * RecordingPrintTarget. Each canvas keeps the indexes of its own documents in mine_, so lines()
 * and jobs() read back only its own documents when several canvases share one list. onJobOpen
 * appends a new document and later events append to current(), which adds one when the list was
 * cleared under it. Text and line events are formatted by LineBuilder, which writes into a
 * 256-unit stack buffer and moves to the heap only for longer lines.
 */
#include "common/RecordingCanvas.h"

#include "common/PrintTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace vz::common {

RecordingCanvas::RecordingCanvas(const QString& reportName)
    : RecordingCanvas(reportName, std::make_shared<RecordedJobs>())
{
}

RecordingCanvas::RecordingCanvas(const QString& reportName, std::shared_ptr<RecordedJobs> jobs)
    : reportName_(reportName), jobs_(std::move(jobs))
{
}

RecordingCanvas::~RecordingCanvas() = default;

QStringList RecordingCanvas::lines() const
{
    QStringList all;
    // Indexes past the end are skipped: clear() on the shared list may have dropped this canvas's
    // documents.
    for (std::size_t i : mine_)
        if (i < jobs_->size()) all += (*jobs_)[i].lines;
    return all;
}

std::vector<RecordedJob> RecordingCanvas::jobs() const
{
    std::vector<RecordedJob> out;
    for (std::size_t i : mine_)
        if (i < jobs_->size()) out.push_back((*jobs_)[i]);
    return out;
}

namespace {

// Builds one recorded line in a stack buffer and makes it a QString with one
// allocation: a report of a thousand sheets records hundreds of thousands of
// lines, and formatting them through QString::arg dominated its layout time.
class LineBuilder {
public:
    // Each byte becomes one UTF-16 unit of the same value, which gives the same text for the ASCII
    // keywords passed here.
    void ascii(const char* s)
    {
        const std::size_t n = std::strlen(s);
        room(qsizetype(n));
        for (std::size_t i = 0; i < n; ++i) *p_++ = char16_t(static_cast<unsigned char>(s[i]));
    }
    void ch(char16_t c)
    {
        room(1);
        *p_++ = c;
    }
    void integer(qint64 v)
    {
        // 24 units cover the 20 digits of the largest 64-bit magnitude and the sign.
        room(24);
        char16_t digits[24];
        int n = 0;
        const bool negative = v < 0;
        // Negating in unsigned arithmetic keeps the smallest qint64 exact: -2^63 becomes 2^63,
        // which no positive qint64 can hold.
        quint64 u = negative ? quint64(0) - quint64(v) : quint64(v);
        // Digits come out lowest first and are written back in reverse; the do loop still writes
        // one digit for 0.
        do {
            digits[n++] = char16_t(u'0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (negative) *p_++ = u'-';
        while (n > 0) *p_++ = digits[--n];
    }
    // A whole twips value of the common kind, 0 .. 4e9.
    void small(quint32 u)
    {
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        // A quint32 has at most 10 digits.
        room(10);
        char16_t digits[10];
        char16_t* const end = digits + 10;
        char16_t* q = end;
        // Two digits per division: for 1730 the step writes 30 and leaves 17, which the branch
        // below writes, giving 1730.
        while (u >= 100) {
            const unsigned pair = 2 * (u % 100);
            u /= 100;
            *--q = char16_t(kPairs[pair + 1]);
            *--q = char16_t(kPairs[pair]);
        }
        if (u >= 10) {
            *--q = char16_t(kPairs[2 * u + 1]);
            *--q = char16_t(kPairs[2 * u]);
        } else {
            *--q = char16_t(u'0' + u);
        }
        while (q < end) *p_++ = *q++;
    }
    void twips(double v)
    {
        // Whole numbers below 1e15 without decimals (-0 as 0), the rest
        // with two decimals.
        if (v >= 0 && v < 4e9) {
            // quint32(v) truncates, so the comparison passes only values without a fraction;
            // 1000.5 falls through to the two-decimal form.
            const quint32 whole = quint32(v);
            if (double(whole) == v) {
                small(whole);
                return;
            }
        }
        // Whole values outside the fast path, negatives or from 4e9 up, go through integer; the
        // bound keeps the qint64 conversion in range.
        if (v > -1e15 && v < 1e15) {
            const qint64 whole = qint64(v);
            if (double(whole) == v) {
                integer(whole);
                return;
            }
        }
        // Fractions, magnitudes from 1e15 and values that are not finite end here, e.g. 1000.5
        // gives "1000.50".
        const QString s = QString::number(v, 'f', 2);
        room(s.size());
        std::memcpy(p_, s.constData(), std::size_t(s.size()) * sizeof(char16_t));
        p_ += s.size();
    }
    void quoted(const QString& text)
    {
        const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype n = text.size();
        // Each character takes at most two units after escaping, plus the two quotes, so one room
        // call covers the whole text.
        room(2 * n + 2);
        *p_++ = u'"';
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = s[i];
            switch (c) {
            case u'"': *p_++ = u'\\'; *p_++ = u'"'; break;
            case u'\\': *p_++ = u'\\'; *p_++ = u'\\'; break;
            case u'\n': *p_++ = u'\\'; *p_++ = u'n'; break;
            case u'\t': *p_++ = u'\\'; *p_++ = u't'; break;
            default: *p_++ = c;
            }
        }
        *p_++ = u'"';
    }
    // Copies the units written so far into a new QString.
    QString take() const { return QString(reinterpret_cast<const QChar*>(begin_), p_ - begin_); }

private:
    // Makes room for n more characters (a long text moves the line to the heap).
    void room(qsizetype n)
    {
        if ((p_ - begin_) + n > capacity_) grow(n);
    }
    Q_NEVER_INLINE void grow(qsizetype n)
    {
        const qsizetype used = p_ - begin_;
        // Doubles the capacity, or takes exactly what is needed when that is more, so repeated
        // appends grow geometrically; the old heap buffer, if any, goes away with bigger after the
        // swap.
        std::vector<char16_t> bigger(std::size_t(std::max(2 * capacity_, used + n)));
        std::memcpy(bigger.data(), begin_, std::size_t(used) * sizeof(char16_t));
        heap_.swap(bigger);
        begin_ = heap_.data();
        p_ = begin_ + used;
        capacity_ = qsizetype(heap_.size());
    }

    char16_t stack_[256];
    std::vector<char16_t> heap_;
    // begin_ points at stack_ until grow moves it to heap_; p_ is the write position and capacity_
    // the size of the buffer in use.
    char16_t* begin_ = stack_;
    char16_t* p_ = stack_;
    qsizetype capacity_ = 256;
};

}  // namespace

QString RecordingCanvas::quote(const QString& text)
{
    LineBuilder b;
    b.quoted(text);
    return b.take();
}

QString RecordingCanvas::twips(double v)
{
    LineBuilder b;
    b.twips(v);
    return b.take();
}

RecordedJob& RecordingCanvas::addJob()
{
    RecordedJob job;
    job.reportName = reportName_;
    jobs_->push_back(std::move(job));
    // The index is kept so lines() and jobs() find this document; the returned reference holds
    // only until the shared vector next grows.
    mine_.push_back(jobs_->size() - 1);
    return jobs_->back();
}

RecordedJob& RecordingCanvas::current()
{
    // The shared list may have been cleared while this canvas was printing.
    if (mine_.empty() || mine_.back() >= jobs_->size()) return addJob();
    return (*jobs_)[mine_.back()];
}

void RecordingCanvas::onJobOpen()
{
    RecordedJob& job = addJob();
    // Sheet 1 is announced here, since onSheetStart comes only for sheets 2 and on.
    job.lines << QStringLiteral("job %1").arg(quote(reportName_)) << QStringLiteral("page 1");
    job.pageCount = 1;
}

void RecordingCanvas::onSheetStart(int sheet)
{
    RecordedJob& job = current();
    job.lines << QStringLiteral("page %1").arg(sheet);
    job.pageCount = sheet;
}

void RecordingCanvas::onText(double x, double y, const QString& text, const CanvasFont& font)
{
    static const QString kDefaultFont = QStringLiteral("宋体");
    LineBuilder b;
    b.ascii("text ");
    b.twips(x);
    b.ch(u' ');
    b.twips(y);
    b.ascii(" s");
    b.twips(font.size);
    if (font.bold) b.ascii(" bold");
    // The default face is left out, so most text lines carry only position, size, bold and text.
    if (font.name != kDefaultFont) {
        b.ascii(" font ");
        b.quoted(font.name);
    }
    b.ch(u' ');
    b.quoted(text);
    // current() adds a document when the shared list was cleared mid-print, so a text never lands
    // in a removed one.
    current().lines.append(b.take());
}

void RecordingCanvas::onLine(double x1, double y1, double x2, double y2, int width)
{
    LineBuilder b;
    b.ascii("line ");
    b.twips(x1);
    b.ch(u' ');
    b.twips(y1);
    b.ch(u' ');
    b.twips(x2);
    b.ch(u' ');
    b.twips(y2);
    b.ascii(" w");
    b.integer(width);
    current().lines.append(b.take());
}

void RecordingCanvas::onJobEnd(int sheets)
{
    RecordedJob& job = current();
    // ended tells a closed document from one that was opened and never reached endDocument.
    job.lines << QStringLiteral("end %1").arg(sheets);
    job.pageCount = sheets;
    job.ended = true;
}

RecordingPrintTarget::RecordingPrintTarget() : jobs_(std::make_shared<RecordedJobs>()) {}

std::unique_ptr<PageCanvas> RecordingPrintTarget::startJob(const QString& reportName)
{
    // Every canvas of this target gets the same list, so the documents of all canvases land in one
    // list in the order they open.
    return std::make_unique<RecordingCanvas>(reportName, jobs_);
}

QStringList RecordingPrintTarget::printLog() const
{
    QStringList all;
    for (const RecordedJob& job : *jobs_) all += job.lines;
    return all;
}

// Drops the documents of every canvas; a canvas still printing starts a fresh document through
// current() at its next event.
void RecordingPrintTarget::clear() { jobs_->clear(); }

}  // namespace vz::common
