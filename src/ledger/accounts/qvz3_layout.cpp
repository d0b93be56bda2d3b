// qvz3: geometry, fonts, captions and tab order of both frames.

#include "ledger/accounts/qvz3.h"

#include "ledger/accounts/qvz3_parts.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "ui/StyledParts.h"

namespace vz::ledger {

using namespace qvz3parts;

namespace {

// The units and items grid's heads follow the banner directly; the grid's
// rows start under them.
// The grid's heads: the head font of every grid, on a strip of two lines
// (the written heads break at their blanks into a word and its note).
constexpr int kGridHeadTop = 80;
constexpr int kGridHeadHeight = 40;
// A text box keeps its text this far from its right edge (its border, the
// box's margin and the inset); the balances' head and total end as far in,
// so that head, figures and total share one right edge.
constexpr int kBoxTextRoom = 8;

// The period at the top right of a frame, on its band: year, "年", month, "月".
void PlaceYearMonth(ui::Label& year, ui::Label& yearUnit, ui::Label& month, ui::Label& monthUnit,
                    int top) {
  style::PlaceOnBand(year, 774, top, 44, 24, kTextFont, style::BannerText);
  style::PlaceOnBand(yearUnit, 820, top, 20, 24, kTextFont, style::BannerSubtext,
                     QStringLiteral("年"));
  style::PlaceOnBand(month, 842, top, 26, 24, kTextFont, style::BannerText);
  style::PlaceOnBand(monthUnit, 870, top, 20, 24, kTextFont, style::BannerSubtext,
                     QStringLiteral("月"));
  for (ui::Label* l : {&year, &month}) {
    l->setAlignment(ui::Alignment::Right);
    l->setFontBold(true);
  }
}

}  // namespace

void qvz3::buildLayout() {
  setCaption(QStringLiteral("会计账务管理"));
  move(0, 0, kFormWidth, kFormHeight);
  setCentred(true);
  setBackColor(style::Face);

  // ---- fm1: the account screen -----------------------------------------
  for (ui::Frame* f : {&fm1, &Fm2}) {
    f->move(0, 0, kFormWidth, kFormHeight);
    f->setBorder(false);
    f->setBackColor(style::Face);
    f->setVisible(false);
  }
  // The window's title on its banner, the company and the period under it;
  // the screen under the banner's rule.
  constexpr int kDown = 24;
  style::PlaceWindowBanner(fm1Band, fm1Rule, lbTitle1, kFormWidth, QStringLiteral("会计账务管理"));
  style::PlaceBannerCompany(bq8, 520, kHeadFont);
  style::PlaceBannerLine(Label1, 700, 74, kTextFont, style::BannerSubtext,
                         QStringLiteral("核算期："));
  Label1.setAlignment(ui::Alignment::Right);
  PlaceYearMonth(bb2, bb19, bb3, bb20, style::BannerLineTop);
  bq9.move(24, 53 + kDown, 580, 22);
  bq9.setFont(kTextFont);
  bq9.setForeColor(style::Heading);
  Li1.move(24, 76 + kDown, 584, 568);
  Li1.setFont(kListFont);
  Li1.setToolTip(QStringLiteral("双击确认"));
  Li1.setClickOnArrowKeys(false);

  bq1.move(632, 76 + kDown, 344, 124);
  bq1.setFont(kTextFont);
  bq1.setWordWrap(true);
  bq1.setForeColor(kHelpColor);

  const int labelX = 632, boxX = 750;
  struct Row {
    ui::Label* label;
    ui::TextBox* box;
    const char16_t* caption;
    int top;
    int width;
  } rows[] = {
      {&bq3, &wb2, u"账户编码", 214, 130},     {&bq2, &wb1, u"账户名称", 250, 226},
      {&bq4, &wb3, u"月初借方余额", 296, 160}, {&bq6, &wb4, u"月初贷方余额", 332, 160},
      {&bq10, &wb5, u"累计借方发生额 ", 368, 160}, {&bq11, &wb6, u"累计贷方发生额", 404, 160},
  };
  for (const Row& r : rows) {
    r.label->move(labelX, r.top + 2 + kDown, boxX - labelX - 4, 24);
    r.label->setFont(kTextFont);
    r.label->setCaption(QString::fromUtf16(r.caption));
    r.box->move(boxX, r.top + kDown, r.width, 28);
    r.box->setFont(kBoxFont);
  }
  wb2.setMaxLength(8);
  wb2.setToolTip(QStringLiteral("输入编码后按回车键确认"));
  wb1.setMaxLength(kAccountNameChars);
  wb1.setToolTip(QStringLiteral("名称最长为11个汉字"));
  for (ui::TextBox* b : {&wb3, &wb4, &wb5, &wb6}) b->setAlignment(ui::Alignment::Right);

  dx1.move(labelX, 298 + kDown, 330, 26);
  dx2.move(labelX, 334 + kDown, 330, 26);
  for (ui::CheckBox* c : {&dx1, &dx2}) {
    c->setFont(kTextFont);
    c->setBackColor(style::Face);
  }
  df3.move(labelX, 452 + kDown, 344, 24);
  df4.move(labelX, 478 + kDown, 344, 24);
  for (ui::Label* l : {&df3, &df4}) l->setFont(kListFont);
  df4.setCaption(QStringLiteral("★ 费用损益类账户管理"));

  bq5.move(labelX, 510 + kDown, 344, 48);
  bq5.setFont(kTextFont);
  bq5.setWordWrap(true);
  bq5.setForeColor(kStatusColor);

  an1.move(labelX, 566 + kDown, 104, 34);
  an1.setCaption(QStringLiteral("保 存"));
  an4.move(labelX + 116, 566 + kDown, 104, 34);
  an4.setCaption(QStringLiteral("删 除"));
  an3.move(labelX + 232, 566 + kDown, 104, 34);
  an3.setCaption(QStringLiteral("退 出"));
  dy1.move(labelX, 612 + kDown, 140, 32);
  dy1.setCaption(QStringLiteral("打印科目表"));
  for (ui::CommandButton* b : {&an1, &an4, &an3, &dy1}) b->setFont(kTextFont);


  // ---- Fm2: the units and items grid -------------------------------------
  // The title, the company and the period on a band.
  style::PlaceWindowBanner(Fm2Band, Fm2Rule, wf13, kFormWidth);
  style::PlaceBannerCompany(wf11, 480, kHeadFont);
  PlaceYearMonth(wf9, Label6, wf10, Label7, style::BannerLineTop);
  // The column heads, placed with their columns (layoutGrid): the opening
  // balance's stands right over its amounts, the others left.
  gridHeadBand.setBackColor(style::Tint);
  gridHeadBand.setTransparent(false);
  gridHeadBand.setBorderWidth(0);
  for (ui::Label* l : {&wf1, &wf2, &wf3, &wf4, &wf5, &wf6})
    style::PlaceGridHead(*l, 0, kGridHeadTop, 1, kGridHeadHeight,
                         l == &wf3 ? ui::Alignment::Right : ui::Alignment::Left, QString(), style::GridHeadFont);
  for (int c = 1; c <= 6; ++c)
    gridColumn(c).forEach([](ui::TextBox& b) { b.setFont(kBoxFont); });
  we1.forEach([](ui::TextBox& b) { b.setMaxLength(4); });
  we3.forEach([](ui::TextBox& b) { b.setAlignment(ui::Alignment::Right); });
  gd.setMin(kGridRows);
  gd.setMax(kGridRows);
  gd.setValue(kGridRows);
  wf7.setCaption(QStringLiteral("合 计"));
  wf7.setAlignment(ui::Alignment::Right);
  wf7.setFont(kTextFont);
  wf8.setFont(kBoxFont);
  wf8.setAlignment(ui::Alignment::Right);
  wf12.move(20, 458, 600, 24);
  wf12.setFont(kTextFont);
  wf12.setForeColor(kStatusColor);
  wf14.move(20, 488, 600, 24);
  wf14.setFont(kTextFont);
  wf14.setForeColor(kHelpColor);
  wf14.setCaption(QStringLiteral("注：在相应栏输入、删除或修改。"));
  wf15.move(712, 80, 266, 24);
  wf15.setFont(kTextFont);
  wf15.setCaption(QStringLiteral(" 管理账户编码列表："));
  Li4.move(712, 108, 266, 302);
  Li4.setFont(kListFont);
  an5.move(840, 600, 120, 34);
  an5.setCaption(QStringLiteral(" 退 出"));
  an5.setFont(kTextFont);
  layoutGrid(true);

  // Tab order: the list, the boxes top to bottom, the buttons; then the grid
  // row by row.
  std::vector<ui::Control*> order = {&Li1, &wb2, &wb1, &wb3, &wb4, &wb5, &wb6, &dx1, &dx2,
                                     &an1, &an4, &an3, &dy1};
  for (int k = 1; k <= kGridRows; ++k)
    for (int c = 1; c <= 6; ++c) order.push_back(&gridColumn(c)(k));
  order.push_back(&gd);
  order.push_back(&Li4);
  order.push_back(&an5);
  setTabOrder(order);

  // Every label but the grid's heads stands on the face or the band without
  // a back of its own.
  for (ui::Control* c : controls()) {
    auto* label = c->kind() == ui::Kind::Label ? static_cast<ui::Label*>(c) : nullptr;
    if (label && label->gridPart() != ui::GridPart::Head) label->setTransparent(true);
  }
}

void qvz3::layoutGrid(bool units) {
  // Column widths; a width of 0 hides the column.
  const std::array<int, 6> unitWidths = {100, 190, 140, 196, 160, 150};
  const std::array<int, 6> itemWidths = {100, 170, 0, 130, 250, 0};
  const auto& widths = units ? unitWidths : itemWidths;
  ui::Label* heads[] = {&wf1, &wf2, &wf3, &wf4, &wf5, &wf6};
  const int top = kGridHeadTop + kGridHeadHeight + 2, pitch = 30, height = 28;
  int x = 20;
  for (int c = 1; c <= 6; ++c) {
    const int w = widths[c - 1];
    const int headGap = c == 3 ? kBoxTextRoom - style::CellInset : 0;
    heads[c - 1]->move(x, kGridHeadTop, std::max(w - headGap, 1), kGridHeadHeight);
    heads[c - 1]->setVisible(w > 0);
    gridColumn(c).forEach([&](ui::TextBox& b) {
      b.move(x, top + (b.index() - 1) * pitch, std::max(w, 1), height);
      b.setVisible(w > 0);
    });
    if (c == 3 && units) {
      wf8.move(x - 40, top + kGridRows * pitch + 6, w + 40 - kBoxTextRoom, 24);
      wf7.move(x - 110, top + kGridRows * pitch + 6, 64, 24);
    }
    x += w > 0 ? w + 2 : 0;
  }
  gd.move(x + 2, top, 18, kGridRows * pitch - 2);
  // The heads' tint runs on under the gaps between them.
  gridHeadBand.move(20, kGridHeadTop, x - 2 - 20, kGridHeadHeight);
  // The heads, the rows with their scroll bar and the units' total in one
  // frame.
  const int bottom = units ? wf8.top() + wf8.height() : top + kGridRows * pitch - 2;
  style::PlaceGridOutline(gridOutline, 16, kGridHeadTop - 4, x + 24 - 16, bottom + 4 - (kGridHeadTop - 4));
  wf7.setVisible(units);
  wf8.setVisible(units);
  wf15.setVisible(!units);
  Li4.setVisible(!units);
}

}  // namespace vz::ledger
