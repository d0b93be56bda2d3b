#pragma once
// Fonts on screen. The windows name their fonts as the original system did
// ("宋体" at 9 points mostly); this maps them onto the CJK fonts Debian ships
// (fonts-noto-cjk):
//   宋体, 新宋体, 仿宋, 楷体  -> Noto Serif CJK SC (a Song typeface)
//   黑体, 微软雅黑           -> Noto Sans CJK SC
// Lists, and any control whose window asks for the fixed font (ui::FixedFontName,
// "等宽"), use Noto Sans Mono CJK SC, whose Latin letters, digits and blanks
// are exactly half as wide as a Chinese character, so that columns lined up
// by blanks stay lined up.
//
// Sizes are points at 96 dots per inch, the resolution the window geometry is
// laid out for, so a 9-point font is 12 pixels high on any screen.

#include "ui/Types.h"

#include <QFont>

namespace vz::ui::qt {

inline constexpr const char* SerifFamily = "Noto Serif CJK SC";
inline constexpr const char* SansFamily = "Noto Sans CJK SC";
inline constexpr const char* MonoFamily = "Noto Sans Mono CJK SC";

// Registers the substitutions above (once per process; safe to call again).
void InstallFontSubstitutions();

// The Qt font for a model font; fixedPitch forces the mono family.
QFont ToQFont(const Font& f, bool fixedPitch = false);

// The pixel size of a point size at 96 dots per inch (at least 1).
int PixelSizeOf(double points);

}  // namespace vz::ui::qt
