#pragma once
// The built-in user manual: its text, one list line per printed line, and
// its printout.
//
//   qvz6.Li1 shows ManualLines(); " 打 印" prints them through
//   PrintManual(*session.printer.startJob(QStringLiteral("使用说明"))).

#include <QString>
#include <QStringList>

namespace vz::common {
class PageCanvas;
}

namespace vz::shell {

// The manual: a blank line, the indented title "使用说明：", a blank line and
// chapters 一 to 十一; 62 lines.
const QStringList& ManualLines();
// The index of the title line in ManualLines().
inline constexpr int kManualTitleLine = 1;

// Prints `lines` as the manual is printed: one empty line; the title (the
// second line) bold in 11 points; every following line in 10 points, each on
// the line below the previous one at the left edge, a full sheet continuing
// at the top of the next; then the end of the document. No page head, page
// number or company name. The lines are a parameter so that a longer text
// can be printed the same way.
void PrintManual(common::PageCanvas& canvas, const QStringList& lines = ManualLines());

}  // namespace vz::shell
