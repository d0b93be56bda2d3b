#include "ui/HeadText.h"

#include <vector>

namespace vz::ui {

namespace {

bool OpensBracket(QChar ch) { return ch == QLatin1Char('(') || ch == QChar(0xFF08); }

// A piece of a head and the blanks written before it.
struct Piece {
  QString text;
  QString before;
};

}  // namespace

QStringList HeadLines(const QString& text, int width, const std::function<int(const QString&)>& widthOf) {
  const QString whole = text.trimmed();
  if (whole.isEmpty()) return {};
  if (widthOf(whole) <= width) return {whole};

  std::vector<Piece> pieces;
  QString word, blanks;
  auto endWord = [&] {
    if (word.isEmpty()) return;
    // A word too wide for the column may also break before a bracket that
    // opens a note ("盘盈盘亏额(亏“-”)").
    qsizetype from = 0;
    if (widthOf(word) > width) {
      for (qsizetype i = 1; i < word.size(); ++i) {
        if (!OpensBracket(word[i])) continue;
        pieces.push_back({word.mid(from, i - from), blanks});
        blanks.clear();
        from = i;
      }
    }
    pieces.push_back({word.mid(from), blanks});
    word.clear();
    blanks.clear();
  };
  for (const QChar ch : whole) {
    if (!ch.isSpace()) {
      word += ch;
      continue;
    }
    endWord();
    blanks += ch;
  }
  endWord();

  QStringList lines;
  for (const Piece& p : pieces) {
    if (!lines.isEmpty()) {
      const QString joined = lines.back() + p.before + p.text;
      if (widthOf(joined) <= width) {
        lines.back() = joined;
        continue;
      }
    }
    lines.push_back(p.text);
  }
  return lines;
}

}  // namespace vz::ui
