#pragma once
// The lines of a grid's column head. A head that fits its column stands on
// one line as it is written, less its blanks at either end. A longer head
// breaks only at its blanks, never inside a word ("数量", "金额" stay whole):
// the words fill each line with the blanks written between them (a long run
// of blanks pushes the next word onto a line of its own, as the heads are
// written for), and the blanks at a break are dropped. A word too wide for
// the column also breaks before a bracket that opens a note.

#include <QString>
#include <QStringList>

#include <functional>

namespace vz::ui {

// The words of `text` gathered greedily into lines no wider than `width` by
// `widthOf` (a word wider than the column stands alone on its line).
QStringList HeadLines(const QString& text, int width, const std::function<int(const QString&)>& widthOf);

}  // namespace vz::ui
