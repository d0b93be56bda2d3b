/*
 * Helpers for the password box and the module password screen. SetUpPasswordBox fixes the box's
 * length and mask. TakePasswordEntry and TakeNewPassword each read the box's text, empty the box,
 * and return the focus to it when they refuse the entry. PlacePasswordScreen lays out the page,
 * banner and card for a window of the given size, then sets up the box through SetUpPasswordBox.
 */
#include "ui/PasswordStep.h"

#include "store/PasswordField.h"
#include "ui/StyledParts.h"

#include <algorithm>

namespace vz::ui {

void SetUpPasswordBox(TextBox& box) {
  box.setMaxLength(store::kPasswordFieldBytes);
  box.setPasswordChar(QChar('*'));
}

bool TakePasswordEntry(TextBox& box, const QString& storedField) {
  // The text is read for the comparison before the box is emptied on the next line. That way the
  // box is cleared whether the entry is accepted or refused.
  const bool accepted = store::PasswordMatches(storedField, box.text());
  box.setText(QString());
  if (!accepted) box.SetFocus();
  return accepted;
}

std::optional<QString> TakeNewPassword(TextBox& box) {
  const QString entry = box.text();
  box.setText(QString());
  // The check runs on the text as typed. The box is already empty at this point, so a refused
  // password does not stay on screen while the focus returns to the box.
  if (!store::PasswordFieldHolds(entry)) {
    box.SetFocus();
    return std::nullopt;
  }
  return store::PasswordFieldText(entry);
}

void PlacePasswordScreen(const PasswordScreen& s, int width, int height) {
  style::PlacePanel(s.page, 0, 0, width, height);
  s.page.setBorder(false);
  style::PlaceWindowBanner(s.band, s.rule, s.title, width);
  style::PlaceBannerLine(s.company, 16, 420, style::CompanyFont, style::BannerText);

  // The card, centred in the room under the banner's rule.
  const int under = style::BannerHeight + style::RuleWidth;
  const int left = (width - kPasswordCardWidth) / 2;
  // The card sits a little above the centre of the space under the rule, but never closer than 24
  // to the rule. Example: with 600 left under the rule, top = under + max(24, (600 - 200) / 2 -
  // 16) = under + 184. With only 200 left, (0 / 2 - 16) gives -16, so the 24 wins.
  const int top = under + std::max(24, (height - under - kPasswordCardHeight) / 2 - 16);
  s.card.move(left, top, kPasswordCardWidth, kPasswordCardHeight);
  s.card.setTransparent(false);
  s.card.setBackColor(style::Panel);
  s.card.setBorderColor(style::CardBorder);

  constexpr int kInside = 48;  // the prompt, box and note keep this far in
  constexpr int kInnerWidth = kPasswordCardWidth - 2 * kInside;
  style::PlacePanelLabel(s.prompt, left + kInside, top + 28, kInnerWidth, 24);
  s.prompt.setForeColor(style::Heading);
  s.box.move(left + kInside, top + 56, kInnerWidth, 28);
  s.box.setFont(style::PanelFont);
  SetUpPasswordBox(s.box);
  style::PlacePanelLabel(s.note, left + kInside, top + 88, kInnerWidth, 40, style::HintFont);
  s.note.setForeColor(style::StatusRed);
  s.note.setWordWrap(true);

  constexpr int kGap = 32;
  // The two buttons and the 32 gap between them are centred as one row on the 400-wide card.
  // Example: with 100-wide buttons, the row starts (400 - 200 - 32) / 2 = 84 in from the card's
  // left edge.
  const int buttonsLeft = left + (kPasswordCardWidth - 2 * style::ButtonWidth - kGap) / 2;
  const int buttonsTop = top + kPasswordCardHeight - style::ButtonHeight - 24;
  style::PlaceLabelButton(s.okBack, s.ok, buttonsLeft, buttonsTop, s.ok.caption());
  style::PlaceLabelButton(s.exitBack, s.exit, buttonsLeft + style::ButtonWidth + kGap, buttonsTop,
                          s.exit.caption());
}

}  // namespace vz::ui
