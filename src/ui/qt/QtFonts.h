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
//
// Printouts draw "宋体" in a copy of Noto Serif CJK SC of their own, "Vozuziru
// Print Serif" (regular and bold), written at build time into fonts/ of the
// build folder (src/ui/qt/gen/MakePrintFont.py). Its glyphs and metrics are
// the installed face's but for its character map and the few glyphs below.
// It lacks the CJK
// radicals (and a few look-alike code points outside GB 2312) that share
// their glyphs with ideographs: Qt's PDF output reads each glyph back as the
// lowest code point the character map gives it, so with the installed face a
// saved PDF would hold "⽬" (U+2F6C) for 目; with the copy it holds the
// character drawn. And it gives the ASCII characters the face's half-width
// glyphs (its OpenType feature hwid), exactly half an em wide, so that each
// fills its half-width cell of a printout and an amount reads back from the
// file as one word. Every other glyph that a GBK character is drawn with and
// that is not as wide as its cells (Greek and Cyrillic letters, ° ± ″ № ...)
// takes the advance of its two cells, its outline centred in them (narrowed
// into them where it is wider), so that an item's size such as "HRB400Φ25"
// also reads back as one word. The screen keeps the installed faces.

#include "ui/Types.h"

#include <QFont>
#include <QStringList>

namespace vz::ui::qt {

inline constexpr const char* SerifFamily = "Noto Serif CJK SC";
inline constexpr const char* SansFamily = "Noto Sans CJK SC";
inline constexpr const char* MonoFamily = "Noto Sans Mono CJK SC";
inline constexpr const char* PrintSerifFamily = "Vozuziru Print Serif";

// Registers the substitutions above (once per process; safe to call again).
void InstallFontSubstitutions();

// Registers the print faces (once per process), from fonts/ beside the
// executable or else the build folder's; false when they are not found, and
// printouts then use the installed faces.
bool InstallPrintFonts();

// The families a printout asks for a font name with: the name and its
// substitutes, the print serif before the installed serif when registered
// (a character the print face lacks, such as a radical, comes from the
// installed face).
QStringList PrintFamilies(const QString& name);

// The Qt font for a model font; fixedPitch forces the mono family.
QFont ToQFont(const Font& f, bool fixedPitch = false);

// The pixel size of a point size at 96 dots per inch (at least 1).
int PixelSizeOf(double points);

}  // namespace vz::ui::qt
