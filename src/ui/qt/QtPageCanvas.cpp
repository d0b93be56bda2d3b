#include "ui/qt/QtPageCanvas.h"

#include "store/Gbk.h"
#include "ui/Style.h"
#include "ui/qt/QtFonts.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <exception>

namespace vz::ui::qt {

namespace {

constexpr double kTwipsPerInch = 1440;
// Pen width of line width 1, in twips (about 0.18 mm).
constexpr double kPenTwips = 10;
// The baseline of a text, as a share of its line below the top of the line.
constexpr double kBaseline = 0.88;

}  // namespace

struct QtPageCanvas::Impl {
    QtPrintOutput out;

    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter painter;
    // The corner of the printable area on the sheet, in twips: the canvas's
    // origin.
    QPointF origin;
    bool failed = false;
    QString error;

    // The painter's font for a canvas font, with the cell placement of every
    // character met so far: a report sets one font for thousands of texts and
    // prints the same few hundred characters again and again.
    struct Glyph {
        QString text;     // the character (one or two UTF-16 units)
        double cells = 0; // half-width cells it takes
        double advance = 0;
        bool drawn = false;  // not blank, printable
    };
    struct FontCache {
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
        QHash<char32_t, Glyph> glyphs;
    };
    QHash<QString, std::shared_ptr<FontCache>> fonts;
    FontCache* painterFont = nullptr;  // the font set on the painter, if any
    common::CanvasFont lastCanvasFont;  // the font of the last text ...
    FontCache* lastFont = nullptr;      // ... and its cache
    bool textPen = false;              // the painter's pen is the text pen

    FontCache& fontFor(const common::CanvasFont& font);
    const Glyph& glyphOf(FontCache& f, char32_t code, const QChar* units, qsizetype n);

    void fail(const QString& why)
    {
        if (!failed) error = why;
        failed = true;
    }

    void finish(int sheets);
    void abandon();
    void release();  // drops the printer or the PDF writer of the document
    QString writePdf();
    void report(PrintOutcome outcome);
};

QString QtPageCanvas::pdfFileName(const QString& reportName, const QString& stamp)
{
    QString name = reportName.trimmed();
    for (QChar& c : name)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'_';
    if (name.isEmpty()) name = QStringLiteral("报表");
    return name + u'_' + stamp + QStringLiteral(".pdf");
}

QtPageCanvas::QtPageCanvas(QtPrintOutput output) : d_(std::make_unique<Impl>())
{
    d_->out = std::move(output);
    InstallFontSubstitutions();
}

QtPageCanvas::~QtPageCanvas()
{
    if (!jobOpen()) return;
    if (std::uncaught_exceptions() > 0) d_->abandon();
    else d_->finish(sheetCount());
}

void QtPageCanvas::onJobOpen()
{
    // A new painter starts with its own font and pen; the metrics belong to
    // the device of the last document.
    d_->fonts.clear();
    d_->painterFont = nullptr;
    d_->lastFont = nullptr;
    d_->textPen = false;
    d_->failed = false;
    d_->error.clear();
    d_->release();

    const QPrinterInfo info = d_->out.usePrinter ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (!info.isNull()) {
        d_->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        QPrinter& p = *d_->printer;
        p.setFullPage(true);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setDocName(d_->out.reportName);
        if (!d_->painter.begin(&p)) {
            d_->fail(QStringLiteral("打印机“%1”无法开始打印").arg(info.printerName()));
            return;
        }
        const double scale = p.resolution() / kTwipsPerInch;
        d_->painter.scale(scale, scale);
        // The printer's own unprintable margins (points: 20 twips each).
        QPageLayout layout = p.pageLayout();
        layout.setUnits(QPageLayout::Point);
        const QMarginsF m = layout.minimumMargins();
        d_->origin = QPointF(m.left() * 20, m.top() * 20);
    } else {
        d_->buffer = std::make_unique<QBuffer>();
        d_->buffer->open(QIODevice::WriteOnly);
        d_->pdf = std::make_unique<QPdfWriter>(d_->buffer.get());
        QPdfWriter& w = *d_->pdf;
        w.setResolution(int(kTwipsPerInch));  // one device unit is one twip
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
        w.setTitle(d_->out.reportName);
        w.setCreator(ui::style::ProgramName);
        if (!d_->painter.begin(&w)) {
            d_->fail(QStringLiteral("无法生成PDF文件"));
            return;
        }
        d_->origin = QPointF(common::kPrintMargin, common::kPrintMargin);
    }
    d_->painter.setRenderHint(QPainter::Antialiasing, true);
    d_->painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtPageCanvas::onSheetStart(int)
{
    if (d_->failed || !d_->painter.isActive()) return;
    const bool ok = d_->printer ? d_->printer->newPage() : d_->pdf->newPage();
    if (!ok) d_->fail(QStringLiteral("无法开始新的一页"));
}

QtPageCanvas::Impl::FontCache& QtPageCanvas::Impl::fontFor(const common::CanvasFont& font)
{
    if (lastFont && font == lastCanvasFont) return *lastFont;
    const double em = font.lineHeight();  // the font's size in twips
    const int pixels = std::max(1, int(std::lround(em)));
    const QString key = font.name + u'\x1f' + QString::number(pixels) + (font.bold ? u'b' : u'r');
    std::shared_ptr<FontCache>& slot = fonts[key];
    if (!slot) {
        slot = std::make_shared<FontCache>();
        QFont& f = slot->font;
        f.setFamilies(QStringList{font.name} + QFont::substitutes(font.name));
        f.setPixelSize(pixels);
        f.setBold(font.bold);
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setStyleStrategy(QFont::PreferOutline);
        slot->metrics = std::make_unique<QFontMetricsF>(f, painter.device());
    }
    lastCanvasFont = font;
    lastFont = slot.get();
    return *slot;
}

const QtPageCanvas::Impl::Glyph& QtPageCanvas::Impl::glyphOf(FontCache& f, char32_t code, const QChar* units,
                                                              qsizetype n)
{
    auto it = f.glyphs.find(code);
    if (it == f.glyphs.end()) {
        Glyph g;
        g.text = QString(units, n);
        g.cells = store::GbkByteCount(g.text);
        g.drawn = !g.text.trimmed().isEmpty() && g.text[0].isPrint();
        if (g.drawn) g.advance = f.metrics->horizontalAdvance(g.text);
        it = f.glyphs.insert(code, std::move(g));
    }
    return *it;
}

void QtPageCanvas::onText(double x, double y, const QString& text, const common::CanvasFont& font)
{
    if (d_->failed || !d_->painter.isActive()) return;
    QPainter& painter = d_->painter;
    x += d_->origin.x();
    y += d_->origin.y();

    const double em = font.lineHeight();  // the font's size in twips
    Impl::FontCache& f = d_->fontFor(font);
    if (d_->painterFont != &f) {
        painter.setFont(f.font);
        d_->painterFont = &f;
    }
    if (!d_->textPen) {
        painter.setPen(Qt::black);
        d_->textPen = true;
    }

    const double baseline = y + kBaseline * em;
    double cellX = x;
    const QChar* units = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = 1;
        char32_t code = units[i].unicode();
        if (units[i].isHighSurrogate() && i + 1 < text.size() && units[i + 1].isLowSurrogate()) {
            len = 2;
            code = QChar::surrogateToUcs4(units[i], units[i + 1]);
        }
        const Impl::Glyph& g = d_->glyphOf(f, code, units + i, len);
        i += len - 1;
        const double cellW = g.cells * font.cellWidth();
        if (g.drawn) {
            const double adv = g.advance;
            if (adv > cellW && adv > 0) {
                painter.save();
                painter.translate(cellX, baseline);
                painter.scale(cellW / adv, 1.0);
                painter.drawText(QPointF(0, 0), g.text);
                painter.restore();
            } else {
                painter.drawText(QPointF(cellX + (cellW - adv) / 2, baseline), g.text);
            }
        }
        cellX += cellW;
    }
}

void QtPageCanvas::onLine(double x1, double y1, double x2, double y2, int width)
{
    if (d_->failed || !d_->painter.isActive()) return;
    QPen pen(Qt::black);
    pen.setWidthF(width * kPenTwips);
    pen.setCapStyle(Qt::SquareCap);
    d_->painter.setPen(pen);
    d_->textPen = false;
    d_->painter.drawLine(QPointF(x1, y1) + d_->origin, QPointF(x2, y2) + d_->origin);
}

void QtPageCanvas::onJobEnd(int sheets) { d_->finish(sheets); }

void QtPageCanvas::Impl::finish(int sheets)
{
    PrintOutcome outcome;
    outcome.reportName = out.reportName;
    outcome.pages = sheets;

    if (painter.isActive() && !painter.end()) fail(QStringLiteral("输出未能完成"));
    if (printer) {
        outcome.printerName = printer->printerName();
        if (!failed && printer->printerState() == QPrinter::Error)
            fail(QStringLiteral("打印机“%1”报告错误").arg(outcome.printerName));
        if (failed) printer->abort();
    } else if (!failed) {
        outcome.pdfPath = writePdf();
    }

    outcome.failed = failed;
    if (failed) {
        outcome.pdfPath.clear();
        outcome.message = QStringLiteral("“%1”打印失败：%2").arg(out.reportName, error);
    } else if (printer) {
        outcome.message = QStringLiteral("“%1”已送往打印机：%2").arg(out.reportName, outcome.printerName);
    } else {
        outcome.message = QStringLiteral("未设置打印机，“%1”已保存为PDF文件：\n%2")
                              .arg(out.reportName, QDir::toNativeSeparators(outcome.pdfPath));
    }
    release();
    report(std::move(outcome));
}

void QtPageCanvas::Impl::abandon()
{
    if (painter.isActive()) painter.end();
    if (printer) printer->abort();
    release();
}

void QtPageCanvas::Impl::release()
{
    printer.reset();
    pdf.reset();
    buffer.reset();
}

QString QtPageCanvas::Impl::writePdf()
{
    pdf.reset();  // flushes the document into the buffer
    const QByteArray bytes = buffer->data();
    if (bytes.isEmpty()) {
        fail(QStringLiteral("无法生成PDF文件"));
        return {};
    }

    const QString folder = QDir(out.pdfFolder).absolutePath();
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(folder)));
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString first = pdfFileName(out.reportName, stamp);
    QString path = QDir(folder).filePath(first);
    for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(path + QStringLiteral(".part")); ++n)
        path = QDir(folder).filePath(first.chopped(4) + QStringLiteral("_%1.pdf").arg(n));

    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    ok = ok && file.write(bytes) == bytes.size();
    ok = ok && file.flush();
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    ok = ok && QFile::rename(part, path);
    if (!ok) {
        QFile::remove(part);
        fail(QStringLiteral("无法写入文件 %1").arg(QDir::toNativeSeparators(path)));
        return {};
    }
    return path;
}

void QtPageCanvas::Impl::report(PrintOutcome outcome)
{
    if (out.outcomes) out.outcomes->push_back(outcome);
    if (out.notify) out.notify(outcome.message, outcome.failed);
}

}  // namespace vz::ui::qt
