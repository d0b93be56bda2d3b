#pragma once
// The banner and band parts every window draws in the shared look (Style.h),
// placed and styled in one call so that each window builds them the same way.
//
//   style::PlaceBanner(shBanner, lnBanner, 1000, 132);  // band and gold rule
//   style::PlaceWindowBanner(band, rule, lbTitle, 1000, "损 益 表");  // a window's banner
//   style::PlaceBannerCompany(lbCompany, 400);          // the company, where every banner has it
//   style::PlaceBannerLine(lbYear, 480, 50, style::TextFont, style::BannerText);
//   style::PlaceOnBand(lbTitle, 48, 26, 700, 52, font, style::BannerText, caption);
//   style::PlacePanelBand(fm1Band, lbTitle, 592);        // a panel's title band
//   style::PlaceOutlinedPanel(fm1, fm1Outline, fm1Band, lbTitle, 24, 20, 592, 356, font);
//   style::PlacePanel(fm1, 370, 220, 360, 226);          // a plain panel, hidden
//   style::PlaceArea(fm2, 330, 200, 520, 220);           // a group on the face, hidden
//   style::PlacePanelLabel(bb1, 32, 88, 110, 24);        // a label on a panel
//   style::PlaceHint(lbHint1, 36, 278, 360, caption);    // small grey hint
//   style::PlaceGridHead(hd(1), 24, 98, 98, 24, ui::Alignment::Left, "存货编码");
//   style::PlaceGridCell(mb(1), 24, 124, 98, 23, ui::Alignment::Right);
//   style::PlaceButton(an3, 64, 170, "确 定");           // a 104 x 34 button
//   style::PlaceLabelButton(sh1, an2, 64, 170, "确 定");  // a label button on a shape
//   style::PlaceNotBuiltNotice(bq2, 32, 156, 528, 60);   // "此项功能尚在建设中..."

#include "ui/Controls.h"
#include "ui/Style.h"

namespace vz::ui::style {

// A filled rectangle in the banner colour with no border: a banner, a title
// band or a card's bar.
void PlaceBand(Shape& band, int left, int top, int width, int height);

// A window's banner across its top: the band, `height` pixels high, and the
// gold rule just under it.
void PlaceBanner(Shape& band, Line& rule, int width, int height);

// The banner every working window has: the band across the whole width,
// BannerHeight high, the gold rule under it and the title centred in the
// window-title font. The company / date / unit line goes on the band under
// the title (PlaceBannerLine); the window's work starts under the rule.
void PlaceWindowBanner(Shape& band, Line& rule, Label& title, int width,
                       const QString& caption = QString());

// A label on the banner's second line, the company / date / unit line: its
// left and width, its font and colour (labels such as "单位:元" in the banner's
// subtext colour, the company and the period in white).
void PlaceBannerLine(Label& label, int left, int width, const Font& font = TextFont,
                     Color color = BannerSubtext, const QString& caption = QString());

// The company at the start of the banner's second line, BannerLineLeft from
// the window's left in every window, `width` pixels wide, in white.
void PlaceBannerCompany(Label& label, int width, const Font& font = CompanyFont);

// A label standing on a band: its place, font and colour, no back colour of
// its own; the caption when one is given.
void PlaceOnBand(Label& label, int left, int top, int width, int height, const Font& font,
                 Color color, const QString& caption = QString());

// A panel's title band across the top of a panel `width` pixels wide, with
// the panel's title in white on it.
void PlacePanelBand(Shape& band, Label& title, int width);

// A panel that shows its caption in a title band rather than on a border of
// its own (a bordered frame would draw the caption over its edge): the frame
// on the panel colour, raised, hidden until a menu item opens it, the outline
// around it and the title band across its top.
void PlaceOutlinedPanel(Frame& frame, Shape& outline, Shape& band, Label& title, int left, int top,
                        int width, int height, const Font& font);

// A panel, hidden until a menu item opens it. A panel at the window's corner
// is a page of the window, on the window's face; any other stands over the
// face in the panel colour and is raised (outlined, with a shadow). Place a raised panel where it
// covers whole cards or groups, never across a line of their text.
void PlacePanel(Frame& frame, int left, int top, int width, int height);

// A group of controls standing on the window's face under its banner, with no
// outline and no shadow of its own: a frame on the face colour, hidden until a
// menu item opens it.
void PlaceArea(Frame& frame, int left, int top, int width, int height);

// A column head of a grid, one look in every window: a tinted strip with the
// head in the heading blue, bold, standing as its column's cells stand (text
// columns left, number columns right). A head too long for one line breaks
// at its blanks only (ui/HeadText.h), and keeps CellInset from its edges.
void PlaceGridHead(Label& head, int left, int top, int width, int height, Alignment align,
                   const QString& caption = QString(), const Font& font = GridHeadFont);

// A cell of a grid: its place, its font (the fixed-pitch font unless another
// is given) and its alignment (text left, numbers right); its text keeps
// CellInset from its edges. Colours stay the window's.
void PlaceGridCell(Label& cell, int left, int top, int width, int height, Alignment align,
                   const Font& font = MonoFont);

// The frame of a grid: an outline round its heads, its rows with their
// scroll bar inside at the right edge, and its totals.
void PlaceGridOutline(Shape& outline, int left, int top, int width, int height);

// A box that holds a number: right-aligned, in the fixed-pitch font at the
// size the box has (set its font first).
void MakeNumberBox(TextBox& box);

// A label standing on a panel, in the panel font unless another is given.
void PlacePanelLabel(Label& label, int left, int top, int width, int height,
                     const Font& font = PanelFont);

// A hint in small grey type; wrapped when it is given more than one line.
void PlaceHint(Label& label, int left, int top, int width, const QString& caption,
               int height = HintHeight);

// A command button of a panel: ButtonWidth x ButtonHeight, the button font.
void PlaceButton(CommandButton& button, int left, int top, const QString& caption);

// A label button of a password panel on its backing shape, one look in every
// module: a ButtonWidth x ButtonHeight rounded rectangle with a grey outline
// in the rest colour of PressFeedback (which recolours it while pressed), the
// caption centred on it in the button font.
void PlaceLabelButton(Shape& back, Label& label, int left, int top, const QString& caption);

// The notice of a function that a later version builds, in a panel that the
// menu opens for it (or beside a button that leads nowhere yet).
inline const QString kNotBuiltNotice =
    QStringLiteral("此项功能尚在建设中，将在以后的版本中提供。");

// The notice, centred and wrapped in the given place, in the panel's text
// colour.
void PlaceNotBuiltNotice(Label& label, int left, int top, int width, int height);

}  // namespace vz::ui::style
