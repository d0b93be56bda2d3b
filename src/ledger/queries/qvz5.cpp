// qvz5: construction, activation, the pick list and the exits.

#include "ledger/queries/qvz5.h"

#include "common/Numbers.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

namespace vz::ledger {

const ui::ModeTable<qvz5::Mode> qvz5::kModes{
    {store::MenuLevel2Comparison, u"设明细分类的总分类账户(对照表):", u"", false, false, u"明细分类账户对照表"},
    {store::MenuLevel3Comparison, u"设三级账户的明细分类账户(对照表):", u"", false, false, u"三级分类账户对照表"},
    {store::MenuGeneralLedger, u"总分类账户:", u" 总分类账", true, false},
    {store::MenuSubsidiaryLedger, u"明细分类账账户:", u"明细分类账", true, false},
    {store::MenuJournal, u"日记账账户:", u" 日 记 账", true, false},
    {store::MenuUnitLedger, u"应收应付管理单位:", u"应收应付辅助账", true, true},
    {store::MenuItemLedger, u"管理项目:", u" 辅 助 账", true, true},
};

qvz5::qvz5(Session& s) : Form("qvz5"), s_(s) {
  buildLayout();
  grid_.addColumn(wb0);
  grid_.addColumn(bq1);
  grid_.addColumn(bq2);
  grid_.addColumn(bq3);
  grid_.addColumn(wb4);
  grid_.addColumn(bq5);
  grid_.addColumn(wb9);
  grid_.addColumn(bq6);
  grid_.addColumn(bq7);
  grid_.addColumn(bq8);
  grid_.setReadOnly(true);
  grid_.setCellText([this](int row, int column) { return cellText(row, column); });

  on(bk.Click, &qvz5::bk_Click);
  on(an3.Click, &qvz5::an3_Click);
  on(dy2.Click, &qvz5::dy2_Click);
  on(gd.Change, &qvz5::gd_Change);
  on(an2.Click, &qvz5::an2_Click);
  on(dy1.Click, &qvz5::dy1_Click);
}

const qvz5::Mode& qvz5::mode() const {
  const Mode* m = kModes.find(s_.st.menuCode);
  return m ? *m : kModes.rows().front();
}

// Runs at every showing: from the main menu and when qvz9 returns (32, 33).
void qvz5::Form_Activate() {
  const Mode& m = mode();
  const auto& st = s_.st;
  wb10.setCaption(st.companyName);
  bq36.setCaption(common::SignPlaceText(st.acctYear));
  bq38.setCaption(common::SignPlaceText(st.acctMonth));
  bq.setCaption(QString::fromUtf16(m.listCaption));
  bt1.setCaption(QString::fromUtf16(m.title));
  // A comparison table's picker has no ledger title: its banner names the table.
  lbBanner.setCaption(*m.banner ? QString::fromUtf16(m.banner) : bt1.caption().trimmed());
  const bool generalLedger = st.menuCode == store::MenuGeneralLedger;
  bq37.setVisible(generalLedger);
  dy2.setVisible(generalLedger || (st.menuCode == store::MenuSubsidiaryLedger &&
                                   st.continuousPrint != store::ContinuousAccountLedgers));
  // The year column for the auxiliary ledgers; the period beside the title
  // for the others.
  for (ui::Label* l : {&bb1, &bb2, &bb3}) l->setVisible(m.yearColumn);
  wb0.forEach([&](ui::Label& l) { l.setVisible(m.yearColumn); });
  for (ui::Label* l : {&bq36, &bb4, &bq38, &bb5}) l->setVisible(!m.yearColumn);
  bq33.setVisible(m.yearColumn);
  wb9.forEach([&](ui::Label& l) { l.setVisible(m.yearColumn); });

  loadList();
  fm1.setVisible(false);
  fm2.setVisible(true);
  bk.SetFocus();
}

// Reads the month's accounts, units and items and fills the list.
void qvz5::loadList() {
  const auto& st = s_.st;
  std::vector<store::AccountRecord>& accounts = accounts_;
  accounts.clear();
  for (int r = 1; r < st.accountNextRec; ++r)
    accounts.push_back(s_.files.read<store::AccountRecord>(store::FileAccounts, r));
  std::vector<store::ManagementRecord> units, items;
  if (st.menuCode == store::MenuUnitLedger)
    for (int r = 1; r < st.mgmtUnitNextRec; ++r)
      units.push_back(s_.files.read<store::ManagementRecord>(store::FileManagement, r));
  if (st.menuCode == store::MenuItemLedger)
    for (int r = 1; r < st.mgmtItemNextRec; ++r)
      items.push_back(s_.files.read<store::ManagementRecord>(store::FileManagement, r));
  list_ = BuildPickList(st.menuCode, accounts, units, items, st.level1CodeLength);
  bk.clear();
  for (const PickEntry& e : list_.entries) bk.addItem(e.line);
}

void qvz5::clearList() {
  bk.clear();
  list_ = PickList{};
  accounts_.clear();
}

// One click picks: 32 and 33 hand the account to the comparison table, the
// other codes build the ledger and show it.
void qvz5::bk_Click() {
  const int k = bk.listIndex();
  if (k < 0 || k >= static_cast<int>(list_.entries.size())) return;
  const PickEntry e = list_.entries[static_cast<size_t>(k)];
  if (!mode().showsLedger) {
    s_.st.pickedCode = e.code;
    s_.st.pickedName = e.name;
    clearList();
    Hide();
    s_.forms.get(QStringLiteral("qvz9")).Show();
    return;
  }
  buildLedger(e);
}

// The list's exit: empties the list and returns to the main window.
void qvz5::an3_Click() {
  ui::ReturnToMainForm(*this, &fm2, [this] {
    clearList();
    clearView();
  });
}

// The view's exit: back to the same list.
void qvz5::an2_Click() {
  clearView();
  fm1.setVisible(false);
  fm2.setVisible(true);
  bk.SetFocus();
}

void qvz5::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  an3_Click();
}

}  // namespace vz::ledger
