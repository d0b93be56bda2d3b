// qvz3 Fm2: the grid of receivable/payable units (142) and expense items (143).

#include "ledger/accounts/qvz3.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "ledger/accounts/qvz3_parts.h"
#include "session/Session.h"
#include "store/Gbk.h"
#include "store/MenuCodes.h"

namespace vz::ledger {

using namespace qvz3parts;

// ================================================== units and items grid

ui::ControlArray<ui::TextBox>& qvz3::gridColumn(int column) {
  // Columns 1 to 5 give we1 to we5; any other number, 0 or 7 included, gives we6.
  switch (column) {
    case 1: return we1;
    case 2: return we2;
    case 3: return we3;
    case 4: return we4;
    case 5: return we5;
    default: return we6;
  }
}

// Linear search of the leaf "z" accounts gathered by activateGrid for 143; under 142 that list is
// empty, so every code gives an empty name, as do an empty or unknown code.
QString qvz3::managementAccountName(const QString& code) const {
  if (code.isEmpty()) return {};
  for (const PrintEntry& e : managementAccounts_)
    if (e.code == code) return e.name;
  return {};
}

// Units fill all six columns. Items show code, name, account code and the looked-up account name
// in columns 1, 2, 4 and 5, and leave 3 and 6 empty.
QString qvz3::gridCellText(int r, int column) const {
  const ManagementRow& row = grid_.row(r);
  const bool units = grid_.kind() == GridKind::Units;
  switch (column) {
    case 1: return row.code;
    case 2: return row.name;
    case 3: return units ? AmountBoxText(row.balance) : QString();
    case 4: return units ? row.address : row.accountCode;
    case 5: return units ? row.bank : managementAccountName(row.accountCode);
    default: return units ? row.bankAccount : QString();
  }
}

void qvz3::showBalanceTotal() {
  if (grid_.kind() != GridKind::Units) return;
  // Only units carry balances; the total is right-aligned to 13 characters.
  wf8.setCaption(common::RightAlign(common::AmountText(grid_.balanceTotal()), 13));
}

// Replaces grid_ with a fresh grid of the menu code's kind, sets the column heads and cell
// lengths, loads its records, then lays out and shows Fm2 from the first row with the focus in the
// first code cell.
void qvz3::activateGrid(int code) {
  const store::SharedState& st = s_.st;
  const bool units = code == store::MenuManagementUnits;
  fm1.setVisible(false);
  grid_ = ManagementGrid(units ? GridKind::Units : GridKind::Items);
  managementAccounts_.clear();
  Li4.clear();
  if (units) {
    wf13.setCaption(QStringLiteral("应收应付类管理单位设置"));
    const char16_t* heads[] = {u"   编码  (4位以内) ", u"    名称          (客户.单位.人员)",
                               u"  月初余额   (贷方加'-'号)", u"地址", u"开户银行", u"银行账号"};
    ui::Label* labels[] = {&wf1, &wf2, &wf3, &wf4, &wf5, &wf6};
    for (int c = 0; c < 6; ++c) labels[c]->setCaption(QString::fromUtf16(heads[c]));
    // The name and address cells get their maximum lengths for units; the items branch below sets
    // 8 for both.
    we2.forEach([](ui::TextBox& b) { b.setMaxLength(16); });
    we4.forEach([](ui::TextBox& b) { b.setMaxLength(30); });
    grid_.load(s_.files, st.mgmtUnitNextRec);
  } else {
    wf13.setCaption(QStringLiteral("费用损益类管理项目设置"));
    wf1.setCaption(QStringLiteral("   编码  (4位以内) "));
    wf2.setCaption(QStringLiteral("  项目名称"));
    wf3.setCaption(QString());
    wf4.setCaption(QStringLiteral("对应管理账户编码"));
    wf5.setCaption(QString());
    wf6.setCaption(QString());
    we2.forEach([](ui::TextBox& b) { b.setMaxLength(8); });
    we4.forEach([](ui::TextBox& b) { b.setMaxLength(8); });
    // The leaf accounts managed by item ("z").
    loadChart();
    // Only leaf accounts flagged item-managed ("z") can be named by an item; each is kept for
    // lookups and listed in Li4.
    for (int i : chart_.leaves()) {
      if (chart_.at(i).managementFlag.trimmed() != kItemManaged) continue;
      managementAccounts_.push_back({chart_.code(i), chart_.name(i)});
      Li4.addItem(chart_.code(i) + u' ' + chart_.name(i));
    }
    // The chart was needed only for this list; an empty chart with the same level-1 length takes
    // its place, and fm1 reloads it when it is next shown.
    chart_ = Chart(chart_.level1Length());
    grid_.load(s_.files, st.mgmtItemNextRec);
  }
  layoutGrid(units);
  wf11.setCaption(st.companyName);
  wf9.setCaption(QString::number(st.acctYear));
  wf10.setCaption(QString::number(st.acctMonth));
  gridStatus_.show(viewingPast() ? kPastMonth : QString());
  wf8.setCaption(QString());
  Fm2.setVisible(true);
  // A past month shows the grid for reading; the items' account names are
  // looked up, not typed.
  gridView_.setReadOnly(viewingPast());
  // Under items column 5 is locked, since its text is the looked-up account name.
  gridView_.setColumnLocked(5, !units);
  gridView_.setRowCount(grid_.size());
  gridView_.scrollToTop();
  gridView_.show();
  showBalanceTotal();
  we1(1).SetFocus();
}

void qvz3::gd_Change() {
  if (gd.value() < kGridRows || !Fm2.visible()) return;
  gridView_.show();
}

// Units cycle through all six columns, 6 % 6 + 1 giving 1 after the last. Items go 1, 2, 4 and
// back to 1. The focus moves to the first screen row of the next column, not to the row being
// typed.
void qvz3::nextColumn(int column) {
  const bool units = grid_.kind() == GridKind::Units;
  int next;
  if (units) {
    next = column % 6 + 1;
  } else {
    switch (column) {
      case 1: next = 2; break;
      case 2: next = 4; break;
      case 4: next = 1; break;
      // Columns 3, 5 and 6 hold no input under items, so Enter there moves nothing.
      default: return;  // not used under items
    }
  }
  gridColumn(next)(1).SetFocus();
}

void qvz3::gridKeyDown(int column, int keyCode) {
  // Any key in a code cell clears the grid's status line.
  if (column == 1) gridStatus_.clear();
  // Only Enter moves on; other keys are left to the cell.
  if (keyCode == ui::Key::Return) nextColumn(column);
}

void qvz3::we1_KeyDown(int, int& keyCode, int) { gridKeyDown(1, keyCode); }
void qvz3::we2_KeyDown(int, int& keyCode, int) { gridKeyDown(2, keyCode); }
void qvz3::we3_KeyDown(int, int& keyCode, int) { gridKeyDown(3, keyCode); }
void qvz3::we4_KeyDown(int, int& keyCode, int) { gridKeyDown(4, keyCode); }
void qvz3::we5_KeyDown(int, int& keyCode, int) { gridKeyDown(5, keyCode); }
void qvz3::we6_KeyDown(int, int& keyCode, int) { gridKeyDown(6, keyCode); }

// Each shown code cell that differs from its row's code goes to setCode; a refused code brings
// back the old text. Growth of the grid means the open row got a code; a removed empty row sends
// the view to the top.
void qvz3::we1_LostFocus(int) {
  if (!Fm2.visible()) return;
  gridStatus_.clear();
  const int first = gridView_.firstShownRow();
  const int before = grid_.size();
  // Screen rows from the top down to the one that shows the empty row.
  for (int r = first; r <= before && r - first < kGridRows; ++r) {
    ui::TextBox& cell = we1(r - first + 1);
    const QString text = cell.text().trimmed();
    const QString old = grid_.row(r).code;
    // Unchanged cells are skipped, so an untouched row is never checked for duplicates.
    if (text == old) continue;
    switch (grid_.setCode(r, text)) {
      case CodeEntry::Duplicate:
        gridStatus_.say(QStringLiteral("已有相同编码"));
        cell.setText(old);
        break;
      case CodeEntry::TooLong:
        gridStatus_.say(QStringLiteral("编码过长（最多4个字母数字或2个汉字）"));
        cell.setText(old);
        break;
      case CodeEntry::Full:
        gridStatus_.say(QStringLiteral("已达2000个，不能再增加。"));
        cell.setText(old);
        break;
      case CodeEntry::Taken:
      case CodeEntry::Ignored:
        break;
    }
  }
  if (grid_.size() > before) {
    // The empty row got a code: offer the next one, scrolling it into view.
    gridView_.setRowCount(grid_.size());
    gridView_.ensureVisible(grid_.size());
  }
  if (grid_.removeFirstEmpty() >= 0) {
    // Emptying a code removes the row; the grid returns to the top.
    gridView_.setRowCount(grid_.size());
    gridView_.scrollToTop();
    gridView_.show();
  }
  // The locks are renewed after the rows may have grown, shrunk or scrolled.
  gridView_.updateLocks();
  showBalanceTotal();
}

// Reads one column of every screen row onto its grid row, the open row (r equal to grid_.size())
// included, cutting text fields to their byte widths and rewriting a cell only when the kept text
// differs from what it shows.
void qvz3::readColumn(int column) {
  if (!Fm2.visible()) return;
  const bool units = grid_.kind() == GridKind::Units;
  for (int k = 1; k <= kGridRows; ++k) {
    const int r = gridView_.rowOf(k);
    if (r < 0 || r > grid_.size()) continue;  // below the empty row: not taken
    ui::TextBox& cell = gridColumn(column)(k);
    ManagementRow& row = grid_.row(r);
    const QString text = cell.text().trimmed();
    auto fit = [&](QString& field, int bytes) {
      field = store::CutToByteWidth(text, bytes);
      if (field != cell.text()) cell.setText(field);
    };
    switch (column) {
      case 2:
        // Names keep up to 32 bytes for units and 16 for items.
        fit(row.name, units ? 32 : 16);
        break;
      case 3: {
        if (!units) break;
        const TypedAmount typed = ReadTypedAmount(text, kGridIndent);
        row.balance = typed.value;
        // A plain amount keeps its text as typed; any other text shows what
        // was read from it (nothing when it gave no amount), with a note.
        if (!typed.problem.isEmpty()) {
          gridStatus_.show(typed.problem);
          cell.setText(AmountBoxText(row.balance));
        } else if (common::IsZeroCents(row.balance)) {
          cell.setText(QString());
        }
        break;
      }
      case 4:
        if (units) {
          fit(row.address, 30);
        } else {
          // An item's account code keeps at most 8 characters and must be a listed "z" leaf
          // account. A match fills column 5 with its name; an unknown code is emptied in the row
          // and both cells, with a note.
          const QString code = text.left(8);
          row.accountCode = code;
          if (code.isEmpty()) {
            we5(k).setText(QString());
          } else if (const QString name = managementAccountName(code); !name.isEmpty()) {
            we5(k).setText(name);
            if (cell.text() != code) cell.setText(code);
          } else {
            row.accountCode.clear();
            cell.setText(QString());
            we5(k).setText(QString());
            gridStatus_.say(QStringLiteral("无此管理账户"));
          }
        }
        break;
      case 5:
        if (units) fit(row.bank, 28);
        break;
      case 6:
        if (units) fit(row.bankAccount, 18);
        break;
      default:
        break;
    }
  }
  // Only balance changes alter the total, so it is redrawn after column 3 alone.
  if (column == 3) showBalanceTotal();
}

void qvz3::we2_LostFocus(int) { readColumn(2); }
void qvz3::we3_LostFocus(int k) {
  // A unit's balance its field cannot hold keeps the focus in its cell.
  if (Fm2.visible() && grid_.kind() == GridKind::Units) {
    const int r = gridView_.rowOf(k);
    // Refused text leaves the row's balance as it was and skips the whole column read.
    if (r >= 0 && r <= grid_.size() && ui::RefuseOutOfRange(we3(k), gridStatus_, QStringLiteral("金额"))) return;
  }
  readColumn(3);
}
void qvz3::we4_LostFocus(int) { readColumn(4); }
void qvz3::we5_LostFocus(int) { readColumn(5); }
void qvz3::we6_LostFocus(int) { readColumn(6); }

}  // namespace vz::ledger
