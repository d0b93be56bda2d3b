#pragma once
// The look every window shares, so that the program reads as one: a light
// face, a dark blue banner or title band with a gold rule under it, headings
// in the banner's blue, running text and hints in grey-blue, refusals and
// status lines in red. Windows take their colours and heading fonts from here
// instead of choosing their own.
//
//   setBackColor(style::Face);
//   band.setBackColor(style::Banner);   title.setFont(style::BandTitleFont);
//   status.setForeColor(style::StatusRed);

#include "ui/Types.h"

namespace vz::ui::style {

// The program's name, written this one way on every title bar and dialog
// that names the program.
inline const QString ProgramName = QStringLiteral("vozuziru");

// ---- colours ----------------------------------------------------------------
constexpr Color Face = Rgb(240, 243, 247);           // back colour of every window and frame
constexpr Color Banner = Rgb(28, 64, 112);           // banner, title bands, card bars
constexpr Color BannerText = Colors::White;          // titles on the banner
constexpr Color BannerSubtext = Rgb(214, 226, 240);  // second lines and values on the banner
constexpr Color Accent = Rgb(214, 170, 64);          // the gold rule under a banner
constexpr Color Heading = Banner;                    // headings on the face
constexpr Color Strong = Rgb(28, 40, 60);            // the company name, values that matter
constexpr Color Text = Rgb(70, 80, 96);              // running text, help and hints
constexpr Color Muted = Rgb(110, 120, 136);          // footers, version, side notes
constexpr Color Panel = Rgb(250, 251, 253);          // panels and cards standing on the face
constexpr Color Outline = Rgb(176, 186, 200);        // outline of a panel
constexpr Color CardBorder = Rgb(200, 208, 220);     // border of a card
constexpr Color Tint = Rgb(232, 238, 246);           // a quiet strip inside a card; locked cells
constexpr Color StatusRed = Rgb(176, 0, 0);          // status lines, notices, refusals
constexpr Color NoticeBack = Rgb(255, 246, 230);     // back of a notice box or a warning strip

// ---- fonts ------------------------------------------------------------------
inline const Font BannerTitleFont{QStringLiteral("宋体"), 24, true};  // product name on a banner
inline const Font WindowTitleFont{QStringLiteral("宋体"), 16, true};  // title of a window's band
inline const Font BandTitleFont{QStringLiteral("宋体"), 12, true};    // title of a panel's band
inline const Font CompanyFont{QStringLiteral("宋体"), 12, true};      // company line of a window
inline const Font HeadingFont{QStringLiteral("宋体"), 14, true};      // a heading on the face
inline const Font TextFont{QStringLiteral("宋体"), 10.5};             // running text, labels
inline const Font HintFont{QStringLiteral("宋体"), 10};               // hints
inline const Font SmallFont{QStringLiteral("宋体"), 9};               // footers, side notes
inline const Font ButtonFont{QStringLiteral("宋体"), 10.5};           // command buttons
inline const Font PanelFont{QStringLiteral("宋体"), 11};              // labels and boxes of a panel
// Lists and amount cells that line up by blanks: the fixed-pitch face, whose
// Latin letters, digits and blanks are exactly half a Chinese character wide
// (the front end maps the name "等宽" to it).
inline const Font MonoFont{FixedFontName, 10.5};
// The column heads of a grid, on their tinted strip (Tint) in the heading blue.
inline const Font GridHeadFont{QStringLiteral("宋体"), 10.5, true};

// ---- measures (pixels) ------------------------------------------------------
constexpr int BannerHeight = 70;    // a window's banner: the title and the company line under it
constexpr int BannerTitleTop = 4;   // the title's place on the banner
constexpr int BannerTitleHeight = 34;
constexpr int BannerLineTop = 40;   // the company / date / unit line on the banner
constexpr int BannerLineHeight = 24;
constexpr int BannerLineLeft = 16;  // where that line starts in every window (240 twips)
constexpr int BandHeight = 44;  // a panel's title band
constexpr int RuleWidth = 3;    // the gold rule under a banner or band
constexpr int ButtonWidth = 104;   // a command button of a panel
constexpr int ButtonHeight = 34;
constexpr int HintHeight = 22;     // one line of hint
constexpr int CellInset = 3;       // the text of a grid's cell or head keeps this far from its edges

}  // namespace vz::ui::style
