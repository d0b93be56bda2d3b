/*
 * Serves two pages of one window, picked by the menu code when the window is activated: the user
 * manual, shown and printable, and the list of voucher categories or common summaries kept in
 * system records. openList reads the records into entries_, with each category's last number in
 * lastNumbers_ and the category of every voucher line in lineCategories_. Enter in bk4 writes a
 * new record at once and raises the next-record counter. A click in bk1 deletes in memory only.
 * writeBack, run by an3_Click and so also by the close box, rewrites the run of records and its
 * count.
 */
#include "shell/qvz6.h"

#include "session/Session.h"
#include "shell/MainMenu.h"
#include "shell/Manual.h"
#include "shell/PlaceholderWindow.h"
#include "store/MenuCodes.h"
#include "store/Records.h"
#include "store/TextToWrite.h"
#include "ui/StyledParts.h"
#include "ui/WindowKit.h"

#include <algorithm>

namespace vz::shell {

// Both pages cover the whole 800 by 600 window; the manual page stays hidden until Form_Activate
// shows it.
qvz6::qvz6(Session& s) : Form(QStringLiteral("qvz6")), s_(s) {
  namespace style = ui::style;
  setCaption(QStringLiteral("会计账务管理"));
  move(0, 0, 800, 600);
  setBackColor(style::Face);

  // The manual under the window's banner.
  fm1.move(0, 0, 800, 600);
  fm1.setBorder(false);
  fm1.setBackColor(style::Face);
  fm1.setVisible(false);
  style::PlaceWindowBanner(fm1Band, fm1Rule, lbTitle, 800, QStringLiteral("使用说明"));
  Li1.move(16, 84, 768, 444);
  Li1.setFontSize(10.5);
  Li1.setBackColor(ui::Colors::WindowBack);
  an2.setCaption(QStringLiteral(" 打 印"));
  an2.move(560, 544, 100, 34);
  an1.setCaption(QStringLiteral("退 出"));
  an1.move(684, 544, 100, 34);
  for (ui::CommandButton* b : {&an2, &an1}) b->setFont(style::ButtonFont);

  on(an1.Click, &qvz6::an1_Click);
  on(an2.Click, &qvz6::an2_Click);

  // The voucher categories and common summaries: a page of the window under
  // its banner, the menu item as its title.
  style::PlacePanel(pz1, 0, 0, 800, 600);
  pz1.setFont(style::BandTitleFont);
  pz1.setBorder(false);
  style::PlaceWindowBanner(pz1Band, pz1Rule, pz1Title, 800);
  style::PlaceBannerCompany(pz1Company, 520);
  bk3.move(56, 84, 300, 26);
  bk3.setFont(style::HeadingFont);
  bk3.setForeColor(style::Heading);
  bk3.setTransparent(true);
  bk2.move(56, 116, 688, 48);
  bk2.setFont(style::TextFont);
  bk2.setForeColor(style::Text);
  bk2.setWordWrap(true);
  bk2.setTransparent(true);
  bk4.move(56, 172, 240, 28);
  bk4.setFont(ui::Font{ui::FixedFontName, 11});
  bk4.setMaxLength(40);
  bk5.move(314, 176, 260, 24);
  bk5.setFont(style::HintFont);
  bk5.setForeColor(style::Muted);
  bk5.setTransparent(true);
  bk5.setCaption(QStringLiteral("(点击列表项可以删除)"));
  bk1.move(56, 212, 440, 340);
  bk1.setFont(ui::Font{ui::FixedFontName, 11});
  bk1.setBackColor(ui::Colors::WindowBack);
  bk1.setClickOnArrowKeys(false);  // only a click deletes, never an arrow key
  an3.move(640, 518, 120, 34);
  an3.setCaption(QStringLiteral("退  出"));
  an3.setFont(style::ButtonFont);
  on(bk4.KeyDown, &qvz6::bk4_KeyDown);
  on(bk1.Click, &qvz6::bk1_Click);
  on(an3.Click, &qvz6::an3_Click);

  // One tab order runs over the controls of both pages.
  setTabOrder({&Li1, &an2, &an1, &bk4, &bk1, &an3});
}

void qvz6::Form_Load() {
  // The manual is filled once, on load; Form_Activate only scrolls and selects, so it never adds
  // the lines twice.
  for (const QString& line : ManualLines()) Li1.addItem(line);
}

void qvz6::Form_Activate() {
  switch (s_.st.menuCode) {
    case store::MenuUserManual:
      // At the top, nothing selected: the text reads as a page, its title
      // as a heading rather than a picked row.
      Li1.setTopIndex(0);
      Li1.selectSilently(-1);
      fm1.setVisible(true);
      Li1.SetFocus();
      break;
    case store::MenuVoucherCategories:
    case store::MenuCommonSummaries:
      openList();
      break;
    // Any other menu code shows neither page.
    default:
      break;
  }
}

void qvz6::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // The close box never unloads the window. It goes back to the main form, and with the list page
  // open it goes through an3_Click, so deletions are written back first.
  cancel = 1;
  if (pz1.visible()) {
    an3_Click();
    return;
  }
  ui::ReturnToMainForm(*this, &fm1);
}

void qvz6::an1_Click() { ui::ReturnToMainForm(*this, &fm1); }

void qvz6::an2_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("使用说明"),
                          ui::MsgButtons::YesNo, 2))
    return;
  auto canvas = s_.printer.startJob(QStringLiteral("使用说明"));
  PrintManual(*canvas);
}

// ============================================ voucher categories and summaries

namespace {

// Compared directly with keyCode in bk4_KeyDown.
constexpr int kReturn = 13;
constexpr int kCategoryChars = 3;
constexpr int kSummaryChars = 14;
// Record 1's companyOrSummary field holds the company name (qvz2_settings.cpp), so summaries start
// at record 2.
constexpr int kFirstSummaryRecord = 2;

}  // namespace

bool qvz6::categoryMode() const { return s_.st.menuCode == store::MenuVoucherCategories; }

QString qvz6::hint() const {
  return categoryMode() ? QStringLiteral(" 凭证类别在三个字符以内，如“收款”、“付款”、“转账Ａ”等。"
                                         "类别设定，开始录入凭证后即不可修改。")
                        : QStringLiteral(" 常用摘要在14个字符以内");
}

void qvz6::openList() {
  auto& st = s_.st;
  auto& files = s_.files;
  entries_.clear();
  lastNumbers_.clear();
  lineCategories_.clear();
  bk1.clear();
  bk4.setText(QString());
  pz1Title.setCaption(MenuCaptionOf(st.menuCode));
  pz1Company.setCaption(st.companyName);
  bk2.setCaption(hint());
  if (categoryMode()) {
    bk3.setCaption(QStringLiteral("    凭证类别"));
    store::VoucherLine line;
    // Records 1 to voucherLineNextRec - 1; with no voucher lines the loop is empty and any
    // category may be deleted.
    for (int r = 1; r < st.voucherLineNextRec; ++r) {
      files.read(store::FileVouchers, r, line);
      lineCategories_.push_back(line.category);
    }
    store::SystemRecord rec;
    for (int n = 1; n < st.voucherCategoryNextRec; ++n) {
      files.read(store::FileSystemRecords, n, rec);
      // As stored: the first three characters, blanks included.
      entries_.push_back(rec.categoryName.leftJustified(kCategoryChars, u' ', true));
      lastNumbers_.push_back(rec.categoryLastNumber);
    }
  } else {
    bk3.setCaption(QStringLiteral("    常用摘要"));
    store::SystemRecord rec;
    // Records 2 to commonSummaryNextRec - 1.
    for (int n = kFirstSummaryRecord; n < st.commonSummaryNextRec; ++n) {
      files.read(store::FileSystemRecords, n, rec);
      entries_.push_back(rec.companyOrSummary);
    }
  }
  for (const QString& e : entries_) bk1.addItem(e);
  pz1.setVisible(true);
  bk4.SetFocus();
}

void qvz6::bk4_KeyDown(int& keyCode, int) {
  auto& st = s_.st;
  if (categoryMode()) bk2.setCaption(hint());
  if (keyCode != kReturn) return;
  const QString typed = bk4.text().trimmed();
  if (typed.isEmpty()) return;
  const bool categories = categoryMode();
  const int first = categories ? 1 : kFirstSummaryRecord;
  // The record after the last entry, e.g. three categories give record 4 and three summaries give
  // record 5; past kMaxListEntries the entry is refused.
  const int recNo = first + static_cast<int>(entries_.size());
  if (recNo > store::kMaxListEntries) {
    bk2.setCaption(QStringLiteral(" 列表已满，不能再增加。"));
    return;
  }
  // Trimmed first, then cut, so "转账Ａ收入" keeps "转账Ａ" as a category.
  const QString entry = typed.left(categories ? kCategoryChars : kSummaryChars);
  // The new record is written at once; writeBack later rewrites the whole run again.
  auto rec = s_.files.read<store::SystemRecord>(store::FileSystemRecords, recNo);
  if (categories) {
    rec.categoryName = entry;
    rec.categoryLastNumber = 0;  // a new category starts its numbers afresh
    lastNumbers_.push_back(0);
  } else {
    rec.companyOrSummary = entry;
  }
  s_.files.write(store::FileSystemRecords, recNo, rec);
  entries_.push_back(entry);
  bk1.addItem(entry);
  (categories ? st.voucherCategoryNextRec : st.commonSummaryNextRec) = recNo + 1;
  bk4.setText(QString());
}

void qvz6::bk1_Click() {
  const int i = bk1.listIndex();
  if (i < 0 || i >= static_cast<int>(entries_.size())) return;
  const bool categories = categoryMode();
  bool inUse = false;
  if (categories) {
    // Both sides are compared on their first three characters, so the padding added in openList
    // does not stop a match.
    const QString name = entries_[static_cast<size_t>(i)].left(kCategoryChars);
    for (const QString& c : lineCategories_)
      if (c.left(kCategoryChars) == name) {
        inUse = true;
        break;
      }
  }
  // The question comes before the in-use test: for a used category the refusal is shown only after
  // OK.
  if (!s_.dialogs.confirm(QStringLiteral("要删除吗？"),
                          categories ? QStringLiteral("凭证类别") : QStringLiteral("常用摘要"),
                          ui::MsgButtons::OkCancel))
    return;
  if (inUse) {
    bk2.setCaption(QStringLiteral("已录入此类别凭证，　　不可删除。"));
    return;
  }
  // Only the list, the vectors and the counter change here; the later entries move up one place,
  // and the records file is untouched until writeBack.
  bk1.removeItem(i);
  entries_.erase(entries_.begin() + i);
  if (categories) {
    lastNumbers_.erase(lastNumbers_.begin() + i);
    // Down by one, so the counter stays first + entries_.size().
    s_.st.voucherCategoryNextRec -= 1;
  } else {
    s_.st.commonSummaryNextRec -= 1;
  }
}

void qvz6::writeBack() {
  const bool categories = categoryMode();
  const int first = categories ? 1 : kFirstSummaryRecord;
  const int count = static_cast<int>(entries_.size());
  // The entries and the count record: one run of records, one write.
  std::vector<store::SystemRecord> recs(static_cast<size_t>(std::max(count, 1)));
  for (int k = 0; k < static_cast<int>(recs.size()); ++k)
    s_.files.read(store::FileSystemRecords, first + k, recs[static_cast<size_t>(k)]);
  for (int k = 0; k < count; ++k) {
    auto& rec = recs[static_cast<size_t>(k)];
    if (categories) {
      rec.categoryName = store::TextToWrite(entries_[static_cast<size_t>(k)]);
      rec.categoryLastNumber = static_cast<int16_t>(lastNumbers_[static_cast<size_t>(k)]);
    } else {
      rec.companyOrSummary = store::TextToWrite(entries_[static_cast<size_t>(k)]);
    }
  }
  // The count sits in the first record of the run: two summaries give 2 + 2 = 4.
  recs[0].listNextEntry = static_cast<int16_t>(first + count);
  s_.files.writeRange(store::FileSystemRecords, first, recs);
}

void qvz6::an3_Click() {
  writeBack();
  // The lists are emptied as the window returns to the main form, and openList fills them again on
  // the next visit.
  ui::ReturnToMainForm(*this, &pz1, [this] {
    bk1.clear();
    entries_.clear();
    lastNumbers_.clear();
    lineCategories_.clear();
  });
}


}  // namespace vz::shell
