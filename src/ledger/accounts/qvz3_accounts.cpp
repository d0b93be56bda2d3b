// qvz3 fm1: the account list, adding, renaming and deleting accounts (11),
// the journal and management flags (17, 141) and the printed chart.

#include "ledger/accounts/qvz3.h"

#include "ledger/accounts/ChartFile.h"
#include "ledger/accounts/qvz3_parts.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

namespace vz::ledger {

using namespace qvz3parts;

namespace {

// The status-line message of a refused code or addition; none for Ok and
// for an empty code.
QString RefusalText(AddCheck check) {
  // Each refusal maps to its status-line text; Ok and Empty fall through to an empty string, and
  // wb2_LostFocus reads an empty text as "nothing to refuse", so an empty code box is never
  // refused.
  switch (check) {
    case AddCheck::WrongLength: return QStringLiteral("   编码位数错");
    case AddCheck::NotDigits: return QStringLiteral("   编码只能由数字组成");
    case AddCheck::Duplicate: return QStringLiteral("   已有相同编码");
    case AddCheck::ParentMissing: return QStringLiteral("   上级账户未创建");
    case AddCheck::ParentUsed: return QStringLiteral("   上级账户已使用,不能建此下级账户。");
    case AddCheck::ChartFull: return QStringLiteral("   账户已达3800个，不能再增加。");
    case AddCheck::Ok:
    case AddCheck::Empty: break;
  }
  return {};
}

}  // namespace

// ============================================================ account list

void qvz3::loadChart() {
  // A stored level-1 code length of zero or less falls back to 4 digits.
  const int level1 = s_.st.level1CodeLength > 0 ? s_.st.level1CodeLength : 4;
  // The chart is read whole from the records each time and replaces the copy in memory, so picks
  // and list lines from an earlier load must not be carried across.
  chart_ = LoadChart(s_.files, s_.st.accountNextRec, level1);
}

// Every control that only some modes use is hidden here; activateList calls this first so each
// mode then turns on just its own controls.
void qvz3::hideModeControls() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &bq4, &bq6, &bq10, &bq11, &wb3, &wb4, &wb5, &wb6, &dx1, &dx2, &df3, &df4, &an4, &dy1})
    c->setVisible(false);
}

// Both flags set visibility both ways: the opening pair (wb3, wb4 and their labels) follows
// opening, the year-to-date pair (wb5, wb6) follows prior.
void qvz3::showAmountBoxes(bool opening, bool prior) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&bq4, &bq6, &wb3, &wb4})
    c->setVisible(opening);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&bq10, &bq11, &wb5, &wb6})
    c->setVisible(prior);
}

// Resets the pick, typed values and status, reloads the chart, then lets the menu code choose the
// list contents (entries_, chart indices) and hints; entries_ must be complete before rebuildList,
// which builds line k from entries_[k].
void qvz3::activateList(int code) {
  const store::SharedState& st = s_.st;
  Fm2.setVisible(false);
  hideModeControls();
  Li1.clear();
  entries_.clear();
  pickedIndex_ = -1;
  accountPicked_ = false;
  amountCase_ = AmountCase::None;
  clearTyped();
  bb2.setCaption(QString::number(st.acctYear));
  bb3.setCaption(QString::number(st.acctMonth));
  bq8.setCaption(st.companyName);
  status_.clear();
  // Each mode sets its own hints; none stays from an earlier mode.
  bq9.setCaption(QString());
  bq1.setCaption(QString());
  loadChart();
  fm1.setVisible(true);
  // The code and name boxes take input only where accounts are added and
  // renamed; elsewhere they show the picked account.
  wb2.setLocked(code != store::MenuAccountEdit);
  wb1.setLocked(code != store::MenuAccountEdit);
  const bool past = viewingPast();
  // In a past month the four amount boxes are locked whatever the mode.
  for (ui::TextBox* b : {&wb3, &wb4, &wb5, &wb6}) b->setLocked(past);

  // 退 出 stands beside 保 存, or beside 删 除 where that is offered.
  an3.move(an1.left() + (code == store::MenuAccountEdit ? 232 : 116), an1.top());
  switch (code) {
    case store::MenuAccountEdit:
      an4.setVisible(true);
      dy1.setVisible(true);
      bq9.setCaption(QStringLiteral("点击列表科目可以修改或删除："));
      // Mode 11 lists the whole chart in order, so list line k is chart entry k; saveAccount and
      // an4_Click rely on this when they use chart indices as list lines.
      for (int i = 0; i < chart_.size(); ++i) entries_.push_back(i);
      bq1.setCaption(QStringLiteral(
          "    会计科目设置分为一级科目与二、三级科目，一级科目编码按财政部门规定的四位编码，"
          "二级科目为2位编码（前面加所属科目4位编码后为6位编码）,三级科目为2位编码（前面加所属"
          "二级科目的6位编码后为8位编码），可按需要增加、修改或删除。"));
      break;
    case store::MenuOpeningBalances: {
      typedOpeningDebit_ = typedOpeningCredit_ = typedPriorDebit_ = typedPriorCredit_ = 0;
      const bool latest = !past;
      // The amount case is chosen from the period: month 5, index 1, latest gives OpeningAndPrior;
      // month 1, index 1, latest gives OpeningOnly; month 5, index 3 gives PriorOnly (also in a
      // past month, where the boxes stay locked); month 5, index 5 matches none and leaves None
      // with no amount boxes shown.
      if (st.acctMonth != 1 && latest && st.acctMonthIndex == 1) {
        amountCase_ = AmountCase::OpeningAndPrior;
        bq9.setCaption(QStringLiteral("点击列表账户初始化余额与发生额："));
        bq1.setCaption(QStringLiteral(
            "    初始化期初余额入机或更正，结转下月后余额不可更改。 "
            "累计发生额为本账户年初至上月末的发生额。"));
        showAmountBoxes(true, true);
      } else if (st.acctMonth == 1 && latest && st.acctMonthIndex == 1) {
        amountCase_ = AmountCase::OpeningOnly;
        bq9.setCaption(QStringLiteral("点击列表账户初始化余额："));
        bq1.setCaption(QStringLiteral("    初始化期初余额入机或更正，结转至下月后余额不可更改。"));
        showAmountBoxes(true, false);
      } else if (st.acctMonthIndex < st.acctMonth && st.acctMonth != 1) {
        amountCase_ = AmountCase::PriorOnly;
        bq9.setCaption(QStringLiteral("点击列表账户输入累计发生额："));
        bq1.setCaption(QStringLiteral(
            "    累计发生额为本账户年初至上月末的发生额。 若起用首月未完全初始化,可在需要时输入。"));
        showAmountBoxes(false, true);
      }
      // Mode 13 lists only leaf accounts.
      entries_ = chart_.leaves();
      break;
    }
    case store::MenuManagementFlags:
      bq9.setCaption(QStringLiteral("点击列表账户设置或取消账户管理："));
      bq1.setCaption(QStringLiteral("    账户管理可按下列二种账户类型点击单选框选择设置或取消。"));
      df3.setCaption(QStringLiteral("● 应收应付类账户管理"));
      df3.setVisible(true);
      df4.setVisible(true);
      dx1.setCaption(QStringLiteral("应收应付类账户管理"));
      dx2.setCaption(QStringLiteral("费用损益类账户管理"));
      dx1.setVisible(true);
      dx2.setVisible(true);
      for (int i = 0; i < chart_.size(); ++i) entries_.push_back(i);
      break;
    case store::MenuJournalFlags:
      bq9.setCaption(QStringLiteral("点击列表账户设置或取消日记账："));
      bq1.setCaption(QStringLiteral("    点击下列单选框选择或去消日记账。"));
      df3.setCaption(QStringLiteral("■ 日记账账户"));
      df3.setVisible(true);
      dx1.setCaption(QStringLiteral("日记账账户"));
      dx1.setVisible(true);
      // Mode 17 lists leaf accounts except those at level 3.
      for (int i : chart_.leaves())
        if (chart_.level(i) != 3) entries_.push_back(i);
      break;
    default:
      break;
  }
  // Every mode but 11 appends the past-month notice to its help text.
  if (past && code != store::MenuAccountEdit) bq1.setCaption(bq1.caption() + kPastMonth);
  rebuildList();
  if (code == store::MenuAccountEdit)
    wb2.SetFocus();
  else
    Li1.SetFocus();
}

// A line is mark, code, padding blanks and full name. Outside 17 and 141 the mark is empty, so
// mode 11 shows level-1 "1001" as "1001" plus 5 blanks plus its name. In 141 an unflagged account
// gets two blanks plus one, the same width as "● ", so codes line up.
QString qvz3::lineText(int i) const {
  const QString code = chart_.code(i);
  const int level = chart_.level(i);
  QString mark;
  int blanks;
  if (mode() == store::MenuJournalFlags) {
    mark = chart_.at(i).journalFlag.trimmed() == kJournal ? QStringLiteral("■")
                                                           : QStringLiteral("  ");
    // Padding for 17: 3 blanks at level 1, 1 at level 2, else 7 minus the code length but at least
    // 1.
    blanks = level == 1 ? 3 : level == 2 ? 1 : std::max(1, 7 - int(code.size()));
  } else {
    if (mode() == store::MenuManagementFlags) {
      const QString flag = chart_.at(i).managementFlag.trimmed();
      mark = flag == kUnitManaged   ? QStringLiteral("●")
             : flag == kItemManaged ? QStringLiteral("★")
                                    : QStringLiteral("  ");
    }
    // Padding elsewhere: 5, 3 and 1 blanks for levels 1 to 3, else 9 minus the code length, at
    // least 1; an 8-digit level-4 code gets 1.
    blanks = level == 1 ? 5 : level == 2 ? 3 : level == 3 ? 1 : std::max(1, 9 - int(code.size()));
  }
  // A mark (or the two blanks of none) stands a blank apart from the code.
  if (!mark.isEmpty()) mark += QLatin1Char(' ');
  return mark + code + Blanks(blanks) + chart_.fullName(i);
}

// The list is hidden while it is refilled, then shown again.
void qvz3::rebuildList() {
  Li1.setVisible(false);
  Li1.clear();
  for (int i : entries_) Li1.addItem(lineText(i));
  Li1.setVisible(true);
}

void qvz3::Li1_Click() { pick(); }

void qvz3::Li1_KeyDown(int& keyCode, int) {
  if (keyCode == ui::Key::Return) pick();
}

void qvz3::Li1_GotFocus() { status_.clear(); }

// Does nothing when the list has no selection or the line lies outside entries_. Otherwise it
// copies the account into the typed fields and boxes, and sets the check boxes or amount boxes
// that the current mode uses.
void qvz3::pick() {
  const int k = Li1.listIndex();
  if (k < 0 || k >= int(entries_.size())) return;
  const int i = entries_[k];
  typedCode_ = chart_.code(i);
  typedName_ = chart_.name(i);
  // pickedIndex_ is a list line, not a chart index; every save maps it through entries_.
  pickedIndex_ = k;
  wb1.setText(typedName_);
  wb2.setText(typedCode_);
  accountPicked_ = true;
  // A note left by an earlier account's box is dropped so it cannot hold back this account's save.
  amountNote_.clear();
  amountNoteBox_ = nullptr;
  const store::AccountRecord& rec = chart_.at(i);
  switch (mode()) {
    case store::MenuManagementFlags: {
      dx1.setValue(0);
      dx2.setValue(0);
      const QString flag = rec.managementFlag.trimmed();
      if (flag == kUnitManaged) dx1.setValue(1);
      if (flag == kItemManaged) dx2.setValue(1);
      break;
    }
    case store::MenuJournalFlags:
      dx1.setValue(0);
      if (rec.journalFlag.trimmed() == kJournal) dx1.setValue(1);
      break;
    case store::MenuOpeningBalances:
      // The typed amounts start as the stored ones, so a box the user never leaves is saved
      // unchanged.
      typedOpeningDebit_ = rec.openingDebit;
      typedOpeningCredit_ = rec.openingCredit;
      typedPriorDebit_ = rec.priorDebit;
      typedPriorCredit_ = rec.priorCredit;
      wb3.setText(AmountBoxText(typedOpeningDebit_));
      wb4.setText(AmountBoxText(typedOpeningCredit_));
      wb5.setText(AmountBoxText(typedPriorDebit_));
      wb6.setText(AmountBoxText(typedPriorCredit_));
      if (amountCase_ == AmountCase::PriorOnly)
        wb5.SetFocus();
      else if (amountCase_ != AmountCase::None)
        wb3.SetFocus();
      break;
    case store::MenuAccountEdit:
      // In mode 11 a pick moves the focus to 删 除, ready to delete.
      an4.SetFocus();
      break;
    default:
      break;
  }
}

// pickedIndex_ is left as it is; callers that end a pick reset it themselves.
void qvz3::clearTyped() {
  typedCode_.clear();
  typedName_.clear();
  amountNote_.clear();
  amountNoteBox_ = nullptr;
  typedOpeningDebit_ = typedOpeningCredit_ = typedPriorDebit_ = typedPriorCredit_ = 0;
  accountPicked_ = false;
  for (ui::TextBox* b : {&wb1, &wb2, &wb3, &wb4, &wb5, &wb6}) b->setText(QString());
}

// ================================================= code and name (code 11)

void qvz3::wb2_KeyDown(int& keyCode, int) {
  status_.clear();
  // Enter moves from code to name to 保 存 only in mode 11.
  if (mode() == store::MenuAccountEdit) codeEnter_.key(wb2, keyCode);
}

// Empties the typed and shown code and name together, so a refused code never reaches the save,
// and puts the focus back in the code box.
void qvz3::refuseCode(const QString& message) {
  status_.show(message);
  typedName_.clear();
  typedCode_.clear();
  wb1.setText(QString());
  wb2.setText(QString());
  wb2.SetFocus();
}

void qvz3::wb2_LostFocus() {
  status_.clear();
  if (mode() != store::MenuAccountEdit) return;
  typedCode_ = wb2.text().trimmed();
  accountPicked_ = false;  // a code typed after a pick makes the next save an add
  // A code of the wrong length, with other characters than digits or
  // already in the chart is refused at once.
  if (const QString refusal = RefusalText(chart_.checkCode(typedCode_)); !refusal.isEmpty())
    refuseCode(refusal);
}

void qvz3::wb1_KeyDown(int& keyCode, int) {
  if (mode() == store::MenuAccountEdit) codeEnter_.key(wb1, keyCode);
}

void qvz3::wb1_LostFocus() {
  // typedName_ changes only when the name box loses focus, stored in the form StoredAccountName
  // gives.
  if (mode() == store::MenuAccountEdit) typedName_ = StoredAccountName(wb1.text());
}

// ========================================================== the 保 存 button

void qvz3::an1_Click() {
  // 保 存 does what the menu code's screen needs; other codes do nothing.
  switch (mode()) {
    case store::MenuAccountEdit:
      saveAccount();
      break;
    case store::MenuOpeningBalances:
      saveAmounts();
      break;
    case store::MenuManagementFlags:
    case store::MenuJournalFlags:
      saveFlags();
      break;
    default:
      break;
  }
}

// A picked account with no code typed since is renamed; otherwise a typed code of a known level is
// added. Every path ends with the typed state cleared.
void qvz3::saveAccount() {
  if (viewingPast()) {
    status_.show(kPastMonth);
    clearTyped();
    return;
  }
  store::SharedState& st = s_.st;
  if (accountPicked_ && pickedIndex_ >= 0) {
    // Rename: only the name of the one record changes; the full names of
    // its sub-accounts in the list change with it.
    const int i = entries_[pickedIndex_];
    chart_.rename(i, typedName_);
    SaveAccount(s_.files, chart_, i);
    // The list lines of the account's subtree are redrawn so sub-accounts show the new full name;
    // chart indices serve as list lines because mode 11 lists the whole chart in order.
    const auto [first, last] = chart_.subtree(i);
    for (int j = first; j < last; ++j) Li1.setList(j, lineText(j));
    wb2.SetFocus();
  } else if (CodeLevel(typedCode_, chart_.level1Length()) != 0) {
    if (const AddCheck check = chart_.checkAdd(typedCode_); check != AddCheck::Ok) {
      status_.show(RefusalText(check));
    } else {
      const int pos = chart_.add(typedCode_, typedName_);
      BlockReverseCarryForward(s_.files);
      SaveChart(s_.files, st, chart_);
      // The chart grew by one, so appending its new last index keeps entries_ as 0 .. size-1.
      entries_.push_back(chart_.size() - 1);  // entries are the whole chart
      // The line goes in at the account's place in the chart, so list lines stay in step with
      // chart indices.
      Li1.addItem(lineText(pos), pos);
      Li1.selectSilently(-1);
      // The new account comes into view in the middle of the list.
      Li1.setTopIndex(std::max(0, pos - Li1.visibleRows() / 2));
    }
    wb2.SetFocus();
  }
  // Once saved or refused, nothing stays picked for the next click.
  pickedIndex_ = -1;
  clearTyped();
}

void qvz3::an4_Click() {
  // Deleting needs mode 11 and a picked account; anything else is ignored.
  if (mode() != store::MenuAccountEdit || !accountPicked_ || pickedIndex_ < 0) return;
  if (viewingPast()) {
    status_.show(kPastMonth);
    clearTyped();
    return;
  }
  store::SharedState& st = s_.st;
  const int i = entries_[pickedIndex_];
  QString refusal;
  // The checks run in order and only the first failure is shown: a used subtree or nonzero balance
  // first, then vouchers naming the code.
  if (!chart_.subtreeUnused(i))
    refusal = QStringLiteral("  已使用或余额不为零，年内不可删除。");
  else if (VouchersNameAccount(s_.files, st, chart_.code(i)))
    refusal = QStringLiteral("  凭证已使用此账户或其明细账户，不可删除。");
  if (!refusal.isEmpty()) {
    wb2.SetFocus();
    status_.show(refusal);
    pickedIndex_ = -1;
    clearTyped();
    return;
  }
  // Declining leaves the chart as it was and ends the pick.
  if (!s_.dialogs.confirm(QStringLiteral("确实要删除吗？"),
                          QStringLiteral("警示：若是上级账户同时删除所属明细账户"),
                          ui::MsgButtons::YesNo, 2)) {
    pickedIndex_ = -1;
    clearTyped();
    return;
  }
  const auto [first, last] = chart_.subtree(i);
  chart_.remove(i);
  SaveChart(s_.files, st, chart_);
  // Cutting entries_ to the new chart size leaves it as 0 .. size-1, the whole chart in order.
  entries_.resize(static_cast<size_t>(chart_.size()));
  Li1.setVisible(false);
  for (int j = last - 1; j >= first; --j) Li1.removeItem(j);
  Li1.setVisible(true);
  Li1.selectSilently(-1);
  wb2.SetFocus();
  pickedIndex_ = -1;
  clearTyped();
}


// ===================================================== flags (141, 17)

void qvz3::dx1_Click() {
  // In 141 the two boxes exclude each other; in 17 only dx1 is shown, so it clears nothing.
  if (mode() == store::MenuManagementFlags && dx1.value() == 1) dx2.setValue(0);
  an1.SetFocus();
}

void qvz3::dx2_Click() {
  if (dx2.value() == 1) dx1.setValue(0);
  an1.SetFocus();
}

// Writes the picked account's flag from the check boxes, saves only that record and redraws its
// line. With no pick, or in a past month, nothing is written.
void qvz3::saveFlags() {
  if (!accountPicked_ || pickedIndex_ < 0) {
    clearTyped();
    return;
  }
  if (viewingPast()) {
    an3.SetFocus();
    status_.show(kPastMonth);
    clearTyped();
    return;
  }
  const int i = entries_[pickedIndex_];
  store::AccountRecord& rec = chart_.at(i);
  if (mode() == store::MenuManagementFlags) {
    // If both boxes were on, the item flag would win; the click handlers leave at most one on.
    rec.managementFlag = dx2.value() == 1   ? kItemManaged
                         : dx1.value() == 1 ? kUnitManaged
                                            : kBlankFlag;
  } else {
    rec.journalFlag = dx1.value() == 1 ? kJournal : kBlankFlag;
  }
  SaveAccount(s_.files, chart_, i);
  // The line is redrawn at its list position, which is pickedIndex_, from chart index i.
  Li1.setList(pickedIndex_, lineText(i));
  an3.SetFocus();
  clearTyped();
}


// ====================================================== the printed chart

void qvz3::dy1_Click() {
  // Prints the whole chart; units and items are added only when the management file is open,
  // otherwise they print as empty lists.
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("科目表"),
                          ui::MsgButtons::YesNo, 2))
    return;
  std::vector<PrintEntry> accounts, units, items;
  accounts.reserve(static_cast<size_t>(chart_.size()));
  for (int i = 0; i < chart_.size(); ++i) accounts.push_back({chart_.code(i), chart_.name(i)});
  const store::SharedState& st = s_.st;
  if (s_.files.isOpen(store::FileManagement)) {
    // Codes and names read as the units and items grid reads them.
    auto listOf = [&](GridKind kind, int next) {
      ManagementGrid list(kind);
      list.load(s_.files, next);
      std::vector<PrintEntry> out;
      out.reserve(static_cast<size_t>(list.size()));
      for (const ManagementRow& row : list.rows()) out.push_back({row.code, row.name});
      return out;
    };
    units = listOf(GridKind::Units, st.mgmtUnitNextRec);
    items = listOf(GridKind::Items, st.mgmtItemNextRec);
  }
  auto canvas = s_.printer.startJob(QStringLiteral("科目表"));
  PrintChart(*canvas, st.companyName, accounts, units, items);
}

}  // namespace vz::ledger
