// The month list Fm2: the months of one book still kept and within the
// viewable years; a pick makes that month the book's month in use
// (MonthSelection.h).

#include "shell/qvz2.h"

namespace vz::shell {

void qvz2::FillMonthList() {
  if (Fm2.visible()) ClearMonthList();
  const std::optional<Book> book = BookOfMenuCode(s_.st.menuCode);
  if (!book) return;
  ClosePanelsBut(Fm2);
  Fm2.setVisible(true);
  ShowHint();
  La2.setCaption(BookCaption(*book));
  monthList = ListMonths(*book, s_.st, s_.files);
  monthListCount = static_cast<int>(monthList.size());
  for (const MonthEntry& e : monthList) Li2.addItem(MonthEntryText(e));
  // The month in use stands selected (nothing is picked until a click or
  // Enter), so the arrow keys start from it.
  const int inUse = MonthInUse(*book, s_.st);
  for (int i = 0; i < monthListCount; ++i)
    if (monthList[static_cast<size_t>(i)].record == inUse) {
      Li2.selectSilently(i);
      if (i >= Li2.visibleRows()) Li2.setTopIndex(i - Li2.visibleRows() + 1);
    }
  Li2.SetFocus();
}

void qvz2::ClearMonthList() {
  Li2.clear();
  monthList.clear();
  Fm2.setVisible(false);
  ShowHint();
}

void qvz2::Li2_Click() {
  const int p = Li2.listIndex();
  const std::optional<Book> book = BookOfMenuCode(s_.st.menuCode);
  if (book && p >= 0 && p < static_cast<int>(monthList.size())) {
    const MonthEntry entry = monthList[static_cast<size_t>(p)];
    SelectMonth(*book, entry, s_.st, s_.files, s_.dialogs);
    if (*book == Book::Accounting) s_.ledgerMonthOpened();
  }
  ClearMonthList();
  ShowFace();
}

void qvz2::Li2_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return || Li2.listIndex() < 0) return;
  keyCode = 0;
  Li2_Click();
}

void qvz2::an2_Click() { ClearMonthList(); }

}  // namespace vz::shell
