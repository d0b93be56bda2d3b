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
#include <QGlyphRun>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>
#include <exception>

namespace vz::ui::qt {

namespace {

constexpr double kTwipsPerInch = 1440;
// Pen width of line width 1, in twips (about 0.18 mm).
constexpr double kPenTwips = 10;
// The baseline of a text, as a share of its line below the top of the line.
constexpr double kBaseline = common::kBaselineShare;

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
    // The painter's transformation from twips to the device.
    QTransform base;
    bool failed = false;
    bool cancelled = false;
    QString error;

    // One glyph of a character: a face (the font, a narrowed copy of it, or
    // a fallback that has the character), a glyph of it and where it stands
    // from the left of the character's cells on the baseline. A glyph that
    // no narrowed face gives is drawn narrowed by `scale` instead, its
    // offset then counted in the narrowed units.
    struct Piece {
        int face = 0;
        quint32 glyph = 0;
        QPointF offset;
        double scale = 1;
    };
    // How a character is placed: the cells it takes and its glyphs.
    struct Glyph {
        double cells = 0;  // half-width cells it takes
        std::vector<Piece> pieces;
    };
    // The painter's font for a canvas font, with the placement of every
    // character met so far: a report sets one font for thousands of texts and
    // prints the same few hundred characters again and again.
    struct FontCache {
        QFont font;
        double cell = 0;  // the width of a half-width cell
        std::vector<QRawFont> faces;
        std::deque<Glyph> glyphs;  // (a deque: a found glyph stays where it is)
        // Where a character's glyph is in `glyphs` (its number + 1; 0: not
        // found yet): by the high byte of the code, then the low.
        std::vector<std::vector<int>> index;
    };
    QHash<QString, std::shared_ptr<FontCache>> fonts;
    common::CanvasFont lastCanvasFont;  // the font of the last text ...
    FontCache* lastFont = nullptr;      // ... and its cache

    // The operations of a sheet, kept until the document ends. A text's
    // position includes the origin; `baseline` is the y of its baseline.
    struct TextOp {
        double x = 0, baseline = 0;
        FontCache* font = nullptr;
        QString text;
    };
    struct LineOp {
        QLineF line;
        int width = 1;
    };
    struct Sheet {
        std::vector<TextOp> texts;
        std::vector<LineOp> lines;
    };
    std::vector<Sheet> sheets;

    // Glyphs that go out in one call: of one face of a font and one scale.
    struct RunKey {
        FontCache* font = nullptr;
        int face = -1;
        double scale = 1;
        bool operator==(const RunKey&) const = default;
    };
    struct Run {
        RunKey key;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // A glyph of a sheet on its way out: the run it belongs to (an index
    // into the sheet's keys) and where it stands.
    struct PlacedGlyph {
        int key = 0;
        quint32 glyph = 0;
        QPointF at;
    };
    // What drawing a sheet needs again for the next one.
    struct SheetScratch {
        std::vector<RunKey> keys;
        std::vector<Run> plain;  // by key: the texts drawn from one face
        std::vector<PlacedGlyph> text, mixed;
        std::vector<std::pair<std::size_t, std::size_t>> mixedTexts;  // ranges of `mixed`
    } scratch;
    // The run being collected and the painter's horizontal scale.
    Run current;
    double painterScale = 1;

    FontCache& fontFor(const common::CanvasFont& font);
    // The glyphs that drawing `text` in `font` as a text would draw, from the
    // font or the fallback that has it, placed from `left` on the baseline.
    std::vector<Piece> piecesOf(FontCache& f, const QString& text, const QFont& font, double* advance = nullptr);
    const Glyph& glyphOf(FontCache& f, char32_t code, const QChar* units, qsizetype n);
    static QList<QLineF> joinedRules(const std::vector<LineOp>& lines, int width);
    int keyOf(const RunKey& key);
    void placeText(const TextOp& t);
    void add(Run& run);  // takes the run's glyphs
    void add(const RunKey& key, quint32 glyph, QPointF at);
    void flush();
    void drawSheet(const Sheet& sheet);
    void drawDocument();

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
    InstallPrintFonts();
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
    d_->lastFont = nullptr;
    d_->failed = false;
    d_->cancelled = false;
    d_->error.clear();
    d_->release();
    d_->sheets.assign(1, {});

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
        // The printer's own unprintable margins (points: 20 twips each), and
        // never less than a common printer's: a printer that reports none (a
        // PDF queue) gets the same origin as the program's own PDF.
        QPageLayout layout = p.pageLayout();
        layout.setUnits(QPageLayout::Point);
        const QMarginsF m = layout.minimumMargins();
        d_->origin = QPointF(std::max(m.left() * 20, common::kPrintMargin),
                             std::max(m.top() * 20, common::kPrintMargin));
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
    d_->base = d_->painter.transform();
}

void QtPageCanvas::onSheetStart(int)
{
    if (d_->failed || !d_->painter.isActive()) return;
    d_->sheets.emplace_back();
}

QtPageCanvas::Impl::FontCache& QtPageCanvas::Impl::fontFor(const common::CanvasFont& font)
{
    if (lastFont && font == lastCanvasFont) return *lastFont;
    const double em = font.lineHeight();  // the font's size in twips
    const int pixels = std::max(1, int(std::lround(em)));
    const QString key = font.name + u'\x1f' + QString::number(font.size, 'g', 17) + (font.bold ? u'b' : u'r');
    std::shared_ptr<FontCache>& slot = fonts[key];
    if (!slot) {
        slot = std::make_shared<FontCache>();
        QFont& f = slot->font;
        f.setFamilies(PrintFamilies(font.name));
        f.setPixelSize(pixels);
        f.setBold(font.bold);
        f.setKerning(false);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setStyleStrategy(QFont::PreferOutline);
        slot->cell = font.cellWidth();
    }
    lastCanvasFont = font;
    lastFont = slot.get();
    return *slot;
}

// The glyphs of `text` in `font` as a text would draw them, from the font
// or the fallback that has them, placed from the left of the text on the
// baseline; `advance` gets the width of the text.
std::vector<QtPageCanvas::Impl::Piece> QtPageCanvas::Impl::piecesOf(FontCache& f, const QString& text,
                                                                     const QFont& font, double* advance)
{
    std::vector<Piece> pieces;
    QTextLayout layout(text, font, painter.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const double ascent = line.isValid() ? line.ascent() : 0;
    if (advance) *advance = line.isValid() ? line.horizontalAdvance() : 0;
    const QList<QGlyphRun> glyphRuns = layout.glyphRuns();
    for (const QGlyphRun& run : glyphRuns) {
        const QRawFont raw = run.rawFont();
        auto face = std::find(f.faces.begin(), f.faces.end(), raw);
        if (face == f.faces.end()) face = f.faces.insert(f.faces.end(), raw);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            pieces.push_back({int(face - f.faces.begin()), indexes[i], positions[i] + QPointF(0, -ascent)});
    }
    return pieces;
}

const QtPageCanvas::Impl::Glyph& QtPageCanvas::Impl::glyphOf(FontCache& f, char32_t code, const QChar* units,
                                                              qsizetype n)
{
    const std::size_t high = code >> 8, low = code & 0xff;
    if (f.index.size() <= high) f.index.resize(high + 1);
    std::vector<int>& row = f.index[high];
    if (row.empty()) row.assign(256, 0);
    if (row[low]) return f.glyphs[size_t(row[low] - 1)];

    Glyph& g = f.glyphs.emplace_back();
    row[low] = int(f.glyphs.size());
    const QString text(units, n);
    g.cells = store::GbkByteCount(text);
    if (text.trimmed().isEmpty() || !text[0].isPrint()) return g;
    const double cellW = g.cells * f.cell;
    double advance = 0;
    const std::vector<Piece> plain = piecesOf(f, text, f.font, &advance);
    auto shifted = [](std::vector<Piece> pieces, double left) {
        for (Piece& p : pieces) p.offset.rx() += left;
        return pieces;
    };
    if (advance <= cellW || advance <= 0) {
        // Centred in its cells.
        g.pieces = shifted(plain, (cellW - advance) / 2);
        return g;
    }
    // Narrowed to its cells: the font stretched to the nearest whole per
    // cent (Qt's PDF output narrows a stretched font without a change of the
    // page's transformation), what the rounding leaves centred. When the
    // stretched font is not the same face (a fallback font with a condensed
    // style), the glyph is narrowed by the transformation instead.
    const int stretch = std::clamp(int(std::lround(100 * cellW / advance)), 1, 100);
    QFont narrowFont = f.font;
    narrowFont.setStretch(stretch);
    std::vector<Piece> narrow =
        stretch < 100 ? shifted(piecesOf(f, text, narrowFont), (cellW - advance * stretch / 100) / 2) : plain;
    bool sameFaces = narrow.size() == plain.size();
    for (std::size_t i = 0; sameFaces && i < plain.size(); ++i) {
        const QRawFont& a = f.faces[size_t(plain[i].face)];
        const QRawFont& b = f.faces[size_t(narrow[i].face)];
        sameFaces = plain[i].glyph == narrow[i].glyph && a.familyName() == b.familyName() &&
                    a.styleName() == b.styleName();
    }
    if (sameFaces) {
        g.pieces = std::move(narrow);
    } else {
        g.pieces = plain;
        for (Piece& p : g.pieces) p.scale = cellW / advance;
    }
    return g;
}

void QtPageCanvas::onText(double x, double y, const QString& text, const common::CanvasFont& font)
{
    if (d_->failed || !d_->painter.isActive()) return;
    Impl::TextOp op;
    op.x = x + d_->origin.x();
    op.baseline = y + d_->origin.y() + kBaseline * font.lineHeight();
    op.font = &d_->fontFor(font);
    op.text = text;
    d_->sheets.back().texts.push_back(std::move(op));
}

void QtPageCanvas::onLine(double x1, double y1, double x2, double y2, int width)
{
    if (d_->failed || !d_->painter.isActive()) return;
    d_->sheets.back().lines.push_back({QLineF(QPointF(x1, y1) + d_->origin, QPointF(x2, y2) + d_->origin), width});
}

// The lines of one width, with the level and upright rules that lie on one
// line and touch or overlap joined into one: a ruled table draws its
// verticals row by row, and the sheet shows the same either way.
QList<QLineF> QtPageCanvas::Impl::joinedRules(const std::vector<LineOp>& lines, int width)
{
    // A rule as (the line it lies on, from, to); `upright` apart.
    struct Span {
        bool upright;
        double at, from, to;
        bool operator<(const Span& o) const
        {
            return std::tie(upright, at, from, to) < std::tie(o.upright, o.at, o.from, o.to);
        }
    };
    QList<QLineF> out;
    std::vector<Span> spans;
    for (const LineOp& l : lines) {
        if (l.width != width) continue;
        const QLineF& q = l.line;
        if (q.y1() == q.y2())
            spans.push_back({false, q.y1(), std::min(q.x1(), q.x2()), std::max(q.x1(), q.x2())});
        else if (q.x1() == q.x2())
            spans.push_back({true, q.x1(), std::min(q.y1(), q.y2()), std::max(q.y1(), q.y2())});
        else
            out.push_back(q);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 0; i < spans.size();) {
        Span joined = spans[i];
        for (++i; i < spans.size() && spans[i].upright == joined.upright && spans[i].at == joined.at &&
                  spans[i].from <= joined.to;
             ++i)
            joined.to = std::max(joined.to, spans[i].to);
        out.push_back(joined.upright ? QLineF(joined.at, joined.from, joined.at, joined.to)
                                     : QLineF(joined.from, joined.at, joined.to, joined.at));
    }
    return out;
}

int QtPageCanvas::Impl::keyOf(const RunKey& key)
{
    std::vector<RunKey>& keys = scratch.keys;
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) return int(it - keys.begin());
    keys.push_back(key);
    scratch.plain.emplace_back().key = key;
    return int(keys.size()) - 1;
}

// The glyphs of one text, each character in its cells, into `scratch.text`.
void QtPageCanvas::Impl::placeText(const TextOp& t)
{
    std::vector<PlacedGlyph>& out = scratch.text;
    out.clear();
    FontCache& f = *t.font;
    double cellX = t.x;
    const QChar* units = t.text.constData();
    const qsizetype n = t.text.size();
    int key = -1, face = -1;
    double scale = 0;
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype len = 1;
        char32_t code = units[i].unicode();
        if (units[i].isHighSurrogate() && i + 1 < n && units[i + 1].isLowSurrogate()) {
            len = 2;
            code = QChar::surrogateToUcs4(units[i], units[i + 1]);
        }
        const Glyph& g = glyphOf(f, code, units + i, len);
        i += len - 1;
        for (const Piece& p : g.pieces) {
            if (p.face != face || p.scale != scale) {
                face = p.face;
                scale = p.scale;
                key = keyOf({&f, face, scale});
            }
            out.push_back({key, p.glyph, QPointF(cellX / p.scale, t.baseline) + p.offset});
        }
        cellX += g.cells * f.cell;
    }
}

// Puts glyphs out through the run being collected: a glyph of another run
// sends the collected one to the painter first.
void QtPageCanvas::Impl::add(const RunKey& key, quint32 glyph, QPointF at)
{
    if (!(current.key == key)) {
        flush();
        current.key = key;
    }
    current.glyphs.push_back(glyph);
    current.positions.push_back(at);
}

void QtPageCanvas::Impl::add(Run& run)
{
    if (run.glyphs.isEmpty()) return;
    if (!(current.key == run.key)) {
        flush();
        current.key = run.key;
    }
    if (current.glyphs.isEmpty()) {
        std::swap(current.glyphs, run.glyphs);
        std::swap(current.positions, run.positions);
        return;
    }
    current.glyphs.append(run.glyphs);
    current.positions.append(run.positions);
}

void QtPageCanvas::Impl::flush()
{
    if (current.glyphs.isEmpty()) return;
    const RunKey& key = current.key;
    if (key.scale != painterScale) {
        painter.setTransform(key.scale == 1.0 ? base : QTransform::fromScale(key.scale, 1.0) * base);
        painterScale = key.scale;
    }
    QGlyphRun glyphRun;
    glyphRun.setRawFont(key.font->faces[size_t(key.face)]);
    glyphRun.setGlyphIndexes(current.glyphs);
    glyphRun.setPositions(current.positions);
    painter.drawGlyphRun(QPointF(0, 0), glyphRun);
    current.glyphs.clear();
    current.positions.clear();
}

void QtPageCanvas::Impl::drawSheet(const Sheet& sheet)
{
    // Rules: one stroke per line width.
    std::vector<int> widths;
    for (const LineOp& l : sheet.lines)
        if (std::find(widths.begin(), widths.end(), l.width) == widths.end()) widths.push_back(l.width);
    std::sort(widths.begin(), widths.end());
    for (int width : widths) {
        QPen pen(Qt::black);
        pen.setWidthF(width * kPenTwips);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLines(joinedRules(sheet.lines, width));
    }

    // Characters, each in its cells, in as few glyph runs as the sheet
    // allows: every text drawn from one face of its font joins the run of
    // that face. A text whose characters come from several faces (a narrowed
    // character beside plain ones, a fallback font) keeps its pieces one
    // after the other, since a reader of the file takes characters for one
    // word only when they come in a row; such texts are chained so that one
    // ends in the face the next begins with.
    painter.setPen(Qt::black);
    SheetScratch& s = scratch;
    s.keys.clear();
    s.plain.clear();
    s.mixed.clear();
    s.mixedTexts.clear();
    for (const TextOp& t : sheet.texts) {
        placeText(t);
        if (s.text.empty()) continue;
        const int first = s.text.front().key;
        const bool oneFace = std::all_of(s.text.begin(), s.text.end(),
                                         [first](const PlacedGlyph& g) { return g.key == first; });
        if (oneFace) {
            Run& run = s.plain[size_t(first)];
            for (const PlacedGlyph& g : s.text) {
                run.glyphs.push_back(g.glyph);
                run.positions.push_back(g.at);
            }
        } else {
            s.mixedTexts.emplace_back(s.mixed.size(), s.mixed.size() + s.text.size());
            s.mixed.insert(s.mixed.end(), s.text.begin(), s.text.end());
        }
    }

    // The order of the texts of several faces: each next one, where there is
    // one, begins in the face the last ended with; else the first left.
    std::vector<std::size_t> chain;
    chain.reserve(s.mixedTexts.size());
    {
        std::vector<std::vector<std::size_t>> byFirst(s.keys.size());
        for (std::size_t i = s.mixedTexts.size(); i-- > 0;)
            byFirst[size_t(s.mixed[s.mixedTexts[i].first].key)].push_back(i);
        int last = -1;
        while (chain.size() < s.mixedTexts.size()) {
            std::vector<std::size_t>* from = nullptr;
            if (last >= 0 && !byFirst[size_t(last)].empty()) from = &byFirst[size_t(last)];
            if (!from)
                for (auto& q : byFirst)
                    if (!q.empty() && (!from || q.back() < from->back())) from = &q;
            const std::size_t i = from->back();
            from->pop_back();
            chain.push_back(i);
            last = s.mixed[s.mixedTexts[i].second - 1].key;
        }
    }

    // The texts of one face go out around the chain: the run of the face the
    // chain begins with just before it, of the face it ends with just after.
    const int chainFirst = chain.empty() ? -1 : s.mixed[s.mixedTexts[chain.front()].first].key;
    const int chainLast = chain.empty() ? -1 : s.mixed[s.mixedTexts[chain.back()].second - 1].key;
    for (std::size_t k = 0; k < s.plain.size(); ++k)
        if (int(k) != chainFirst && int(k) != chainLast) add(s.plain[k]);
    if (chainFirst >= 0) add(s.plain[size_t(chainFirst)]);
    for (std::size_t i : chain)
        for (std::size_t g = s.mixedTexts[i].first; g < s.mixedTexts[i].second; ++g)
            add(s.keys[size_t(s.mixed[g].key)], s.mixed[g].glyph, s.mixed[g].at);
    if (chainLast >= 0 && chainLast != chainFirst) add(s.plain[size_t(chainLast)]);
    flush();
    current.key = {};
    if (painterScale != 1.0) painter.setTransform(base);
    painterScale = 1.0;
}

void QtPageCanvas::Impl::drawDocument()
{
    if (failed || !painter.isActive()) return;
    const int total = int(sheets.size());
    std::unique_ptr<PrintProgress> progress;
    if (out.progress) progress = out.progress(out.reportName, total);
    for (int i = 0; i < total; ++i) {
        if (i > 0) {
            const bool ok = printer ? printer->newPage() : pdf->newPage();
            if (!ok) {
                fail(QStringLiteral("无法开始新的一页"));
                break;
            }
        }
        drawSheet(sheets[size_t(i)]);
        // A drawn sheet's operations are not needed again.
        sheets[size_t(i)] = {};
        if (progress && !progress->sheetDone(i + 1)) {
            cancelled = true;
            fail(QStringLiteral("已取消"));
            break;
        }
    }
    sheets.clear();
}

void QtPageCanvas::onJobEnd(int sheets) { d_->finish(sheets); }

void QtPageCanvas::Impl::finish(int sheets)
{
    PrintOutcome outcome;
    outcome.reportName = out.reportName;
    outcome.pages = sheets;

    drawDocument();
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
    outcome.cancelled = cancelled;
    if (cancelled) {
        outcome.pdfPath.clear();
        outcome.message = QStringLiteral("已取消打印“%1”，没有输出。").arg(out.reportName);
    } else if (failed) {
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
    sheets.clear();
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

    // The saved pay slips and books are the owner's alone: a folder made here
    // is 0700 and each file 0600 (the umask can only take bits away); a
    // folder that exists keeps its mode.
    const QString folder = QDir(out.pdfFolder).absolutePath();
    const QString above = QFileInfo(folder).absolutePath();
    if (!QFileInfo(folder).isDir() &&
        !(QDir().mkpath(above) && QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) &&
        !QFileInfo(folder).isDir()) {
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
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner);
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
    // A cancel is the user's own choice: told as a plain notice.
    if (out.notify) out.notify(outcome.message, outcome.failed && !outcome.cancelled);
}

}  // namespace vz::ui::qt
