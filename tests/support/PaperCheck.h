#pragma once
// The paper check: reads what a recording canvas kept of a printout and finds
// what a real sheet would not show as laid out — a text or a rule outside the
// printable area of the A4 sheet, two texts printed over each other, and
// where asked (Rules::Kept), a text run across an upright rule (a figure
// past its column's rule).
//
// A text's box is the ink of its characters at the canvas's fixed metrics:
// from the first to the last character that is not blank, each as wide as
// its half-width cells (size x 10 twips a cell); in height the font's line
// (size x 20 twips, the size the paper canvas draws the glyphs at) less the
// twentieth at its top and foot that a Chinese glyph leaves empty in its
// square. Blanks print nothing, so leading and trailing blanks take no room
// on paper.
// The printable area is the sheet less a common printer's unprintable
// margin on every side; positions start at its corner (PageCanvas.h).

#include "common/PageCanvas.h"
#include "common/RecordingCanvas.h"
#include "store/Gbk.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace vz::test {

struct PaperText {
  int page = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
  QString text;
};

// Boxes touching by less than this many twips do not count as overlapping
// (positions reached by adding cells may differ by rounding).
inline constexpr double kPaperSlack = 1;

// The share of a glyph's square left empty above and below its ink.
inline constexpr double kPaperInkInset = 0.05;

// Reads a quoted text of a recorded line from `from` (at its opening quote).
inline QString PaperUnquote(const QString& line, qsizetype from) {
  QString out;
  for (qsizetype i = from + 1; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u'"') break;
    if (c == u'\\' && i + 1 < line.size()) {
      const QChar e = line[++i];
      out += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
    } else {
      out += c;
    }
  }
  return out;
}

// The ink box of one recorded text line, or nothing for a blank text.
inline bool PaperTextBox(const QString& line, int page, PaperText& box) {
  static const QRegularExpression head(QStringLiteral(R"(^text (-?[\d.]+) (-?[\d.]+) s([\d.]+))"));
  const QRegularExpressionMatch m = head.match(line);
  if (!m.hasMatch()) return false;
  const double x = m.captured(1).toDouble();
  const double y = m.captured(2).toDouble();
  const double size = m.captured(3).toDouble();
  // The text is the last quoted field (a font name may come before it).
  qsizetype q = line.size() - 1;
  for (qsizetype i = line.size() - 2; i >= 0; --i) {
    if (line[i] != u'"') continue;
    qsizetype slashes = 0;
    for (qsizetype k = i - 1; k >= 0 && line[k] == u'\\'; --k) ++slashes;
    if (slashes % 2 == 0) {
      q = i;
      break;
    }
  }
  const QString text = PaperUnquote(line, q);
  auto blank = [](QChar c) { return c == u' ' || c == u'\x3000' || c == u'\t'; };
  qsizetype first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  qsizetype last = text.size();
  while (last > first && blank(text[last - 1])) --last;
  if (first == last) return false;
  const double cell = size * 10;
  box.page = page;
  box.left = x + store::GbkByteCount(text.left(first)) * cell;
  box.right = box.left + store::GbkByteCount(text.mid(first, last - first)) * cell;
  box.top = y + size * 20 * kPaperInkInset;
  box.bottom = y + size * 20 * (1 - kPaperInkInset);
  box.text = text;
  return true;
}

// Whether a text may run across an upright rule.
enum class Rules { Ignored, Kept };

// Every fault of a recorded printout, one readable line each; empty when
// the printout lies whole on its sheets.
inline QStringList PaperFaults(const QStringList& lines, Rules rules = Rules::Ignored) {
  using common::kUsableHeight;
  using common::kUsableWidth;
  QStringList faults;
  std::vector<PaperText> texts;
  int page = 0;
  auto where = [](const PaperText& t) {
    return QStringLiteral("page %1 \"%2\" at %3,%4..%5,%6")
        .arg(t.page)
        .arg(t.text)
        .arg(t.left)
        .arg(t.top)
        .arg(t.right)
        .arg(t.bottom);
  };
  // The upright rules of the page: x, from, to.
  struct Upright {
    double x, from, to;
  };
  std::vector<Upright> uprights;
  auto overlaps = [&faults, &where, &uprights](std::vector<PaperText>& onPage) {
    for (const PaperText& t : onPage)
      for (const Upright& u : uprights)
        if (t.left < u.x - kPaperSlack && u.x + kPaperSlack < t.right && u.from < t.bottom - kPaperSlack &&
            t.top + kPaperSlack < u.to) {
          faults << QStringLiteral("across the rule at x %1: %2").arg(u.x).arg(where(t));
          break;
        }
    uprights.clear();
    std::sort(onPage.begin(), onPage.end(),
              [](const PaperText& a, const PaperText& b) { return a.top < b.top; });
    for (std::size_t i = 0; i < onPage.size(); ++i) {
      const PaperText& a = onPage[i];
      for (std::size_t k = i + 1; k < onPage.size() && onPage[k].top < a.bottom - kPaperSlack; ++k) {
        const PaperText& b = onPage[k];
        if (b.left < a.right - kPaperSlack && a.left < b.right - kPaperSlack)
          faults << QStringLiteral("overlap: %1 and %2").arg(where(a), where(b));
      }
    }
    onPage.clear();
  };
  static const QRegularExpression rule(
      QStringLiteral(R"(^line (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) w)"));
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("page ")) || line.startsWith(QStringLiteral("end "))) {
      overlaps(texts);
      page = line.startsWith(QStringLiteral("page ")) ? line.mid(5).toInt() : 0;
      continue;
    }
    PaperText t;
    if (PaperTextBox(line, page, t)) {
      if (t.left < -kPaperSlack || t.top < -kPaperSlack || t.right > kUsableWidth + kPaperSlack ||
          t.bottom > kUsableHeight + kPaperSlack)
        faults << QStringLiteral("off the paper: %1").arg(where(t));
      texts.push_back(t);
      continue;
    }
    const QRegularExpressionMatch m = rule.match(line);
    if (!m.hasMatch()) continue;
    if (rules == Rules::Kept && m.captured(1).toDouble() == m.captured(3).toDouble())
      uprights.push_back({m.captured(1).toDouble(), std::min(m.captured(2).toDouble(), m.captured(4).toDouble()),
                          std::max(m.captured(2).toDouble(), m.captured(4).toDouble())});
    for (int i = 1; i <= 4; i += 2) {
      const double x = m.captured(i).toDouble();
      const double y = m.captured(i + 1).toDouble();
      if (x < -kPaperSlack || y < -kPaperSlack || x > kUsableWidth + kPaperSlack ||
          y > kUsableHeight + kPaperSlack) {
        faults << QStringLiteral("rule off the paper: page %1 %2").arg(page).arg(line);
        break;
      }
    }
  }
  overlaps(texts);
  return faults;
}

// For EXPECT_TRUE: success when the printout has no fault, else its faults
// (the first twenty).
inline ::testing::AssertionResult OnThePaper(const QStringList& lines, Rules rules = Rules::Ignored) {
  const QStringList faults = PaperFaults(lines, rules);
  if (faults.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << faults.size() << " faults:\n"
                                       << faults.mid(0, 20).join(u'\n').toStdString();
}

}  // namespace vz::test
