/*
 * Places and styles the shared banner, band, panel, grid and button parts by calling the window
 * model's setters with the colours, fonts and measures of Style.h. The functions build on one
 * another: PlaceWindowBanner goes through PlaceBanner to PlaceBand; PlacePanelBand and
 * PlaceOutlinedPanel reuse PlaceBand and PlaceOnBand; PlaceHint reuses PlacePanelLabel. Each call
 * only sets properties, so calling it again on the same controls restyles them in place.
 */
#include "ui/StyledParts.h"

#include "ui/WindowKit.h"

namespace vz::ui::style {

void PlaceBand(Shape& band, int left, int top, int width, int height) {
  band.move(left, top, width, height);
  band.setTransparent(false);
  band.setBackColor(Banner);
  band.setBorderWidth(0);
}

void PlaceBanner(Shape& band, Line& rule, int width, int height) {
  PlaceBand(band, 0, 0, width, height);
  // The rule lies on the row height + 1, just under the band's last row: for BannerHeight 70 that
  // is y 71, drawn RuleWidth (3) thick across the full width.
  rule.setPoints(0, height + 1, width, height + 1);
  rule.setBorderColor(Accent);
  rule.setBorderWidth(RuleWidth);
}

void PlaceWindowBanner(Shape& band, Line& rule, Label& title, int width, const QString& caption) {
  PlaceBanner(band, rule, width, BannerHeight);
  // The title spans the whole width from left 0, so centring it on the next line puts it in the
  // middle of the window.
  PlaceOnBand(title, 0, BannerTitleTop, width, BannerTitleHeight, WindowTitleFont, BannerText,
              caption);
  title.setAlignment(Alignment::Center);
}

void PlaceBannerLine(Label& label, int left, int width, const Font& font, Color color,
                     const QString& caption) {
  PlaceOnBand(label, left, BannerLineTop, width, BannerLineHeight, font, color, caption);
}

void PlaceBannerCompany(Label& label, int width, const Font& font) {
  // No caption is passed, so the default null QString reaches PlaceOnBand and the label keeps the
  // caption it already has.
  PlaceBannerLine(label, BannerLineLeft, width, font, BannerText);
}

void PlaceOnBand(Label& label, int left, int top, int width, int height, const Font& font,
                 Color color, const QString& caption) {
  label.move(left, top, width, height);
  // Only a null QString skips this; an empty but non-null string still clears the caption.
  if (!caption.isNull()) label.setCaption(caption);
  label.setFont(font);
  label.setForeColor(color);
  label.setTransparent(true);
}

void PlacePanelBand(Shape& band, Label& title, int width) {
  PlaceBand(band, 0, 0, width, BandHeight);
  // The title sits 16 in from each side and 10 down inside the 44-high band; for a width of 592 it
  // is 560 wide and 26 high.
  PlaceOnBand(title, 16, 10, width - 32, 26, BandTitleFont, BannerText);
}

void PlaceOutlinedPanel(Frame& frame, Shape& outline, Shape& band, Label& title, int left, int top,
                        int width, int height, const Font& font) {
  frame.move(left, top, width, height);
  frame.setFont(font);
  frame.setBorder(false);
  frame.setBackColor(Panel);
  frame.setRaised(true);
  frame.setVisible(false);
  // The outline and the band are both placed from 0,0 with the frame's own width.
  outline.move(0, 0, width, height);
  outline.setBorderColor(Outline);
  PlacePanelBand(band, title, width);
}

void PlacePanel(Frame& frame, int left, int top, int width, int height) {
  frame.move(left, top, width, height);
  // A page is the window's face; a raised panel stands on it in the panel
  // colour.
  const bool page = left == 0 && top == 0;
  // For example PlacePanel(fm1, 0, 0, ...) gives the face colour and no raise, while
  // PlacePanel(fm1, 370, 220, ...) gives the panel colour and a raised frame.
  frame.setBackColor(page ? Face : Panel);
  frame.setRaised(!page);
  frame.setVisible(false);
}

void PlaceArea(Frame& frame, int left, int top, int width, int height) {
  frame.move(left, top, width, height);
  // Unlike PlacePanel, the border is turned off and the frame is never raised, wherever it is
  // placed.
  frame.setBorder(false);
  frame.setBackColor(Face);
  frame.setRaised(false);
  frame.setVisible(false);
}

void PlaceGridHead(Label& head, int left, int top, int width, int height, Alignment align,
                   const QString& caption, const Font& font) {
  head.move(left, top, width, height);
  // A null caption leaves the head's caption as it is, as in PlaceOnBand.
  if (!caption.isNull()) head.setCaption(caption);
  head.setFont(font);
  head.setForeColor(Heading);
  head.setBackColor(Tint);
  head.setTransparent(false);
  head.setAlignment(align);
  head.setWordWrap(false);
  head.setGridPart(GridPart::Head);
}

void PlaceGridCell(Label& cell, int left, int top, int width, int height, Alignment align,
                   const Font& font) {
  cell.move(left, top, width, height);
  cell.setFont(font);
  cell.setAlignment(align);
  cell.setGridPart(GridPart::Cell);
}

void PlaceGridOutline(Shape& outline, int left, int top, int width, int height) {
  outline.move(left, top, width, height);
  outline.setBorderColor(Outline);
}

void MakeNumberBox(TextBox& box) {
  // Only the size and bold are carried over; italic and underline fall back to the Font defaults
  // (off).
  box.setFont({FixedFontName, box.font().size, box.font().bold});
  box.setAlignment(Alignment::Right);
}

void PlacePanelLabel(Label& label, int left, int top, int width, int height, const Font& font) {
  label.move(left, top, width, height);
  label.setFont(font);
  label.setTransparent(true);
}

void PlaceHint(Label& label, int left, int top, int width, const QString& caption, int height) {
  PlacePanelLabel(label, left, top, width, height, HintFont);
  label.setCaption(caption);
  label.setForeColor(Text);
  // Wrapping turns on only above HintHeight (22): the default height gives one unwrapped line,
  // while a height of 44 wraps.
  label.setWordWrap(height > HintHeight);
}

void PlaceButton(CommandButton& button, int left, int top, const QString& caption) {
  button.move(left, top, ButtonWidth, ButtonHeight);
  button.setCaption(caption);
  button.setFont(ButtonFont);
}

void PlaceLabelButton(Shape& back, Label& label, int left, int top, const QString& caption) {
  back.move(left, top, ButtonWidth, ButtonHeight);
  back.setShape(ShapeKind::RoundedRectangle);
  back.setTransparent(false);
  // The shape starts in PressFeedback's rest colour. The label over the same rectangle is
  // transparent, so that colour shows under the caption.
  back.setBackColor(PressFeedback::kRest);
  back.setBorderColor(Outline);
  label.move(left, top, ButtonWidth, ButtonHeight);
  label.setCaption(caption);
  label.setFont(ButtonFont);
  label.setForeColor(Strong);
  label.setAlignment(Alignment::Center);
  label.setTransparent(true);
}

void PlaceNotBuiltNotice(Label& label, int left, int top, int width, int height) {
  label.move(left, top, width, height);
  label.setCaption(kNotBuiltNotice);
  label.setFont(PanelFont);
  label.setForeColor(Text);
  label.setAlignment(Alignment::Center);
  label.setWordWrap(true);
  label.setTransparent(true);
}

}  // namespace vz::ui::style
