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
  switch (column) {
    case 1: return we1;
    case 2: return we2;
    case 3: return we3;
    case 4: return we4;
    case 5: return we5;
    default: return we6;
  }
}


int qvz3::firstShownRow() const { return gd.value() - kGridRows; }

void qvz3::setGridRange() {
  gd.setMin(kGridRows);
  gd.setMax(grid_.size() >= kGridRows ? grid_.size() + 1 : kGridRows);
}

QString qvz3::managementAccountName(const QString& code) const {
  if (code.isEmpty()) return {};
  for (const PrintEntry& e : managementAccounts_)
    if (e.code == code) return e.name;
  return {};
}

void qvz3::updateGridLocks() {
  const bool units = grid_.kind() == GridKind::Units;
  for (int k = 1; k <= kGridRows; ++k) {
    const bool beyond = firstShownRow() + k - 1 > grid_.size() || viewingPast();
    for (int c = 1; c <= 6; ++c) {
      ui::TextBox& cell = gridColumn(c)(k);
      const bool locked = beyond || (!units && c == 5);
      cell.setLocked(locked);
      cell.setBackColor(locked ? kLockedCell : ui::Colors::WindowBack);
    }
  }
}

void qvz3::showGridRow(int k) {
  const int r = firstShownRow() + k - 1;
  const bool units = grid_.kind() == GridKind::Units;
  for (int c = 1; c <= 6; ++c) gridColumn(c)(k).setText(QString());
  if (r >= 0 && r < grid_.size()) {
    const ManagementRow& row = grid_.row(r);
    we1(k).setText(row.code);
    we2(k).setText(row.name);
    if (units) {
      we3(k).setText(AmountBoxText(row.balance));
      we4(k).setText(row.address);
      we5(k).setText(row.bank);
      we6(k).setText(row.bankAccount);
    } else {
      we4(k).setText(row.accountCode);
      we5(k).setText(managementAccountName(row.accountCode));
    }
  }
}

void qvz3::showGridRows() {
  for (int k = 1; k <= kGridRows; ++k) showGridRow(k);
  updateGridLocks();
}

void qvz3::showBalanceTotal() {
  if (grid_.kind() != GridKind::Units) return;
  wf8.setCaption(common::RightAlign(common::AmountText(grid_.balanceTotal()), 13));
}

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
    for (int i : chart_.leaves()) {
      if (chart_.at(i).managementFlag.trimmed() != kItemManaged) continue;
      managementAccounts_.push_back({chart_.code(i), chart_.name(i)});
      Li4.addItem(chart_.code(i) + u' ' + chart_.name(i));
    }
    chart_ = Chart(chart_.level1Length());
    grid_.load(s_.files, st.mgmtItemNextRec);
  }
  layoutGrid(units);
  wf11.setCaption(st.companyName);
  wf9.setCaption(QString::number(st.acctYear));
  wf10.setCaption(QString::number(st.acctMonth));
  wf12.setCaption(viewingPast() ? kPastMonth : QString());
  wf8.setCaption(QString());
  Fm2.setVisible(true);
  setGridRange();
  gd.setValue(kGridRows);
  showGridRows();
  showBalanceTotal();
  we1(1).SetFocus();
}

void qvz3::gd_Change() {
  if (gd.value() < kGridRows || !Fm2.visible()) return;
  showGridRows();
}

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
      default: return;  // not used under items
    }
  }
  gridColumn(next)(1).SetFocus();
}

void qvz3::gridKeyDown(int column, int keyCode) {
  // Any key in a code cell clears the grid's status line.
  if (column == 1) wf12.setCaption(QString());
  if (keyCode == ui::Key::Return) nextColumn(column);
}

void qvz3::we1_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(1, keyCode); }
void qvz3::we2_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(2, keyCode); }
void qvz3::we3_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(3, keyCode); }
void qvz3::we4_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(4, keyCode); }
void qvz3::we5_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(5, keyCode); }
void qvz3::we6_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(6, keyCode); }

void qvz3::we1_LostFocus(int index) {
  (void)index;
  if (!Fm2.visible()) return;
  wf12.setCaption(QString());
  const int first = firstShownRow();
  const int before = grid_.size();
  // Screen rows from the top down to the one that shows the empty row.
  for (int r = first; r <= before && r - first < kGridRows; ++r) {
    ui::TextBox& cell = we1(r - first + 1);
    const QString text = cell.text().trimmed();
    const QString old = grid_.row(r).code;
    if (text == old) continue;
    switch (grid_.setCode(r, text)) {
      case CodeEntry::Duplicate:
        wf12.setCaption(kGridIndent + QStringLiteral("已有相同编码"));
        cell.setText(old);
        break;
      case CodeEntry::TooLong:
        wf12.setCaption(kGridIndent + QStringLiteral("编码过长（最多4个字母数字或2个汉字）"));
        cell.setText(old);
        break;
      case CodeEntry::Full:
        wf12.setCaption(kGridIndent + QStringLiteral("已达2000个，不能再增加。"));
        cell.setText(old);
        break;
      case CodeEntry::Taken:
      case CodeEntry::Ignored:
        break;
    }
  }
  if (grid_.size() > before) {
    // The empty row got a code: offer the next one, scrolling it into view.
    if (grid_.size() >= kGridRows) {
      gd.setMax(grid_.size() + 1);
      gd.setValue(gd.value() + 1);
    } else {
      gd.setMax(kGridRows);
    }
  }
  if (grid_.removeFirstEmpty() >= 0) {
    // Emptying a code removes the row; the grid returns to the top.
    setGridRange();
    gd.setValue(kGridRows);
    showGridRows();
  }
  updateGridLocks();
  showBalanceTotal();
}

void qvz3::readColumn(int column) {
  if (!Fm2.visible()) return;
  const bool units = grid_.kind() == GridKind::Units;
  const int first = firstShownRow();
  for (int k = 1; k <= kGridRows; ++k) {
    const int r = first + k - 1;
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
        fit(row.name, units ? 32 : 16);
        break;
      case 3: {
        if (!units) break;
        const TypedAmount typed = ReadTypedAmount(text, kGridIndent);
        row.balance = typed.value;
        // A plain amount keeps its text as typed; any other text shows what
        // was read from it (nothing when it gave no amount), with a note.
        if (!typed.problem.isEmpty()) {
          wf12.setCaption(typed.problem);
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
            wf12.setCaption(kGridIndent + QStringLiteral("无此管理账户"));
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
  if (column == 3) showBalanceTotal();
}

void qvz3::we2_LostFocus(int index) { (void)index, readColumn(2); }
void qvz3::we3_LostFocus(int index) { (void)index, readColumn(3); }
void qvz3::we4_LostFocus(int index) { (void)index, readColumn(4); }
void qvz3::we5_LostFocus(int index) { (void)index, readColumn(5); }
void qvz3::we6_LostFocus(int index) { (void)index, readColumn(6); }

}  // namespace vz::ledger
