// qvz4: construction and event binding, the activation (the mode dispatch),
// and leaving the voucher screen.

#include "ledger/vouchers/qvz4.h"

#include "common/Numbers.h"
#include "ledger/vouchers/Posting.h"
#include "ledger/vouchers/qvz4_parts.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/FileImage.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <algorithm>

namespace vz::ledger {

using store::FileSystemRecords;
using store::FileVouchers;
using ui::Key::Return;
using namespace qvz4parts;

qvz4::qvz4(Session& s) : Form("qvz4"), s_(s) {
  buildLayout();
  setupGrid();
  bindEvents();
}

void qvz4::bindEvents() {
  on(bq3.KeyDown, &qvz4::bq3_KeyDown);
  on(bq3.LostFocus, &qvz4::bq3_LostFocus);
  on(wb1.KeyDown, &qvz4::wb1_KeyDown);
  on(wb1.LostFocus, &qvz4::wb1_LostFocus);
  on(bk5.Click, &qvz4::bk5_Click);
  on(bk5.KeyDown, &qvz4::bk5_KeyDown);
  on(wb3.KeyDown, &qvz4::wb3_KeyDown);
  on(wb3.LostFocus, &qvz4::wb3_LostFocus);
  for (ui::TextBox* b : {&wb40, &wb42, &wb44, &wb43}) {
    b->KeyDown = [this, b](int& k, int) { signature_KeyDown(*b, k); };
    b->LostFocus = [this, b] { signature_LostFocus(*b); };
  }
  ui::CommandButton* sumButtons[] = {&wd31, &wd32, &wd33, &wd34, &wd35};
  ui::CommandButton* accButtons[] = {&wb61, &wb62, &wb63, &wb64, &wb65};
  ui::CommandButton* mgmtButtons[] = {&wc91, &wc92, &wc93, &wc94, &wc95};
  for (int r = 1; r <= 5; ++r) {
    summaryCell(r).KeyDown = [this, r](int& k, int) { summary_KeyDown(r, k); };
    summaryCell(r).LostFocus = [this, r] { summary_LostFocus(r); };
    codeCell(r).KeyDown = [this, r](int& k, int) { code_KeyDown(r, k); };
    codeCell(r).LostFocus = [this, r] { code_LostFocus(r); };
    sumButtons[r - 1]->Click = [this, r] { summaryButton_Click(r); };
    accButtons[r - 1]->Click = [this, r] { accountButton_Click(r); };
    mgmtButtons[r - 1]->Click = [this, r] { mgmtButton_Click(r); };
    for (ui::CommandButton* b : {sumButtons[r - 1], accButtons[r - 1], mgmtButtons[r - 1]}) {
      // Cyan while the mouse button is down, light grey after.
      press_.push_back(std::make_unique<ui::PressFeedback>(*b, ui::QBColor(7), ui::QBColor(3)));
      press_.back()->bind(*b);
    }
  }
  // An amount out of range is refused in its cell before the column is taken.
  for (bool debit : {true, false}) {
    auto& column = debit ? wb6 : wb7;
    column.KeyDown = [this, debit](int r, int& k, int) {
      if (k == Return && refusesAmount(debit, r)) k = 0;
      else amount_KeyDown(debit, k);
    };
    column.LostFocus = [this, debit](int r) {
      if (!refusesAmount(debit, r)) amount_LostFocus(debit);
    };
  }
  on(gd.Change, &qvz4::gd_Change);
  auto pickKeys = [](ui::ListBox& list, auto pick) {
    list.DblClick = pick;
    list.KeyDown = [pick](int& k, int) {
      if (k == Return) pick();
    };
    list.LostFocus = [&list] { list.setVisible(false); };
  };
  pickKeys(Li2, [this] { Li2_Pick(); });
  pickKeys(Li3, [this] { Li3_Pick(); });
  pickKeys(Li4, [this] { Li4_Pick(); });
  pickKeys(Li5, [this] { Li5_Pick(); });
  on(an1.Click, &qvz4::an1_Click);
  on(an2.Click, &qvz4::an2_Click);
  on(an5.Click, &qvz4::an5_Click);
  on(an3.Click, &qvz4::an3_Click);
  on(an4.Click, &qvz4::an4_Click);
  on(an6.Click, &qvz4::an6_Click);
  on(fm2.MouseMove, &qvz4::fm2_MouseMove);
  on(dy1.Click, &qvz4::dy1_Click);
  on(Li1.Click, &qvz4::Li1_Click);
  on(Li1.KeyDown, &qvz4::Li1_KeyDown);
}

// ---------------------------------------------------------------- activation

void qvz4::an3b() {
  auto& st = s_.st;
  // The chart in one read, decoded from its bytes.
  const int count = std::clamp(st.accountNextRec - 1, 0, store::kMaxRecordNumber);
  constexpr int len = store::AccountRecord::kLength;
  std::vector<char> bytes(static_cast<size_t>(count) * len);
  if (count > 0) s_.files.readRaw(store::FileAccounts, 1, bytes.data(), len, count);
  std::vector<store::AccountRecord> records(static_cast<size_t>(count));
  for (size_t r = 0; r < records.size(); ++r) store::DecodeRecord(bytes.data() + r * len, records[r]);
  chart = VoucherChart::fromRecords(records, st.level1CodeLength);
}

void qvz4::an3a() { PostMonth(s_.files, s_.st); }

void qvz4::Form_Activate() {
  auto& st = s_.st;
  if (st.menuCode == store::MenuVoucherEdit) {
    // A voucher saved just before the program ended (a crash, a power cut)
    // left the month unposted: the ledgers would show the accounts without
    // it. The posting is a recomputation, so the month is posted again on
    // entry (a posted month writes nothing), and the chart is looked up in
    // the accounts it read.
    std::vector<store::AccountRecord> accounts;
    PostMonth(s_.files, st, accounts);
    chart = VoucherChart::fromRecords(accounts, st.level1CodeLength);
  } else {
    an3b();
  }
  if (st.menuCode == store::MenuMonthEnd) {
    showMonthEnd();
    return;
  }
  if (st.menuCode == store::MenuVoucherPreprocess) {
    runPreprocessing();
    return;
  }
  if (st.menuCode != store::MenuVoucherEdit) return;
  fm2.setVisible(false);
  hm1.setVisible(false);
  fm1.setVisible(true);
  La1.setCaption(st.companyName);
  bq2.setCaption(common::PlainNumberText(st.acctYear));
  bq3.setText(common::PlainNumberText(st.acctMonth));
  vouchersChanged = linesDeleted = 0;
  bq24.setCaption(kWordsCaption);
  headMonth = st.acctMonth;

  Li3.clear();
  for (int i = 0; i < chart.size(); ++i) Li3.addItem(chart.listText(i));
  Li4.clear();
  unitCodes.clear();
  unitNames.clear();
  itemCodes.clear();
  itemNames.clear();
  itemAccountCodes.clear();
  const int L = st.level1CodeLength > 0 ? st.level1CodeLength : 4;
  const int mgmtCount = std::max(st.mgmtUnitNextRec, st.mgmtItemNextRec) - 1;
  // HG in one read, decoded from its bytes.
  std::vector<char> hg(static_cast<size_t>(std::max(mgmtCount, 0)) * store::ManagementRecord::kLength);
  if (mgmtCount > 0) s_.files.readRaw(store::FileManagement, 1, hg.data(), store::ManagementRecord::kLength, mgmtCount);
  store::ManagementRecord m;
  for (int n = 1; n <= mgmtCount; ++n) {
    store::DecodeRecord(hg.data() + static_cast<size_t>(n - 1) * store::ManagementRecord::kLength, m);
    if (n < st.mgmtUnitNextRec) {
      unitCodes << m.unitCode.leftJustified(4, u' ').left(4);
      unitNames << m.unitName.left(8);
      Li4.addItem(unitCodes.back() + u' ' + unitNames.back());
    }
    if (n < st.mgmtItemNextRec) {
      itemCodes << m.itemCode.leftJustified(4, u' ').left(4);
      itemNames << m.itemName.left(8);
      itemAccountCodes << m.itemAccountCode.left(L + 4).trimmed();
    }
  }
  Li5.clear();
  pickItemCodes.clear();
  pickItemNames.clear();

  // Categories, running number, the voucher index.
  categoryNames.clear();
  categoryLastNumbers.clear();
  bk5.clear();
  const auto r1 = s_.files.read<store::SystemRecord>(FileSystemRecords, 1);
  const bool cats = st.voucherCategoryNextRec >= 2;
  store::SystemRecord rec;  // kept across the loops: its text buffers are reused
  for (int m = 1; cats && m < st.voucherCategoryNextRec; ++m) {
    s_.files.read(FileSystemRecords, m, rec);
    categoryNames << Category3(rec.categoryName);
    categoryLastNumbers.push_back(rec.categoryLastNumber);
    bk5.addItem(categoryNames.back());
  }
  runningNumber = r1.categoryLastNumber == 0 ? 1 : r1.categoryLastNumber;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&bq4, &bq23, &wb2, &bk5, &lbBk5}) c->setVisible(cats);

  // PZ where the store holds it (no copy); records beyond its end read as
  // zero bytes.
  const int lines = std::clamp(st.voucherLineNextRec - 1, 0, store::kMaxRecordNumber);
  const store::FileImage pz = store::FileImage::Read(s_.files, s_.files.path(FileVouchers), store::VoucherLine::kLength);
  static const char zeros[store::VoucherLine::kLength] = {};
  std::vector<IndexLine> indexLines(static_cast<size_t>(lines));
  for (int k = 0; k < lines; ++k) {
    const char* r = pz.record(k + 1);
    indexLines[static_cast<size_t>(k)] = IndexLineOfBytes(r ? r : zeros);
  }
  index = VoucherIndex::build(indexLines);
  index.order(categoryNames);
  fillList1();

  Li2.clear();
  for (int q = 2; q < st.commonSummaryNextRec; ++q) {
    s_.files.read(FileSystemRecords, q, rec);
    Li2.addItem(rec.companyOrSummary);
  }

  for (ui::ListBox* l : {&Li2, &Li3, &Li4, &Li5}) l->setVisible(false);
  an2_Click();  // an empty voucher, the focus on the day box
  bq3.setText(common::PlainNumberText(headMonth));
}

void qvz4::fillList1() {
  Li1.clear();
  for (int i = 0; i < index.size(); ++i) Li1.addItem(index.entry(i).listText());
}

// ---------------------------------------------------------------- leaving

void qvz4::an3_Click() {
  auto& st = s_.st;
  fm1.setVisible(false);
  if (withCategories())
    StoreVoucherNumbers(s_.files, {categoryNames.begin(), categoryNames.end()}, categoryLastNumbers, 0, true);
  if (linesDeleted == -1) {
    CompactVouchers(s_.files, st);
    linesDeleted = 0;
  }
  if (vouchersChanged == -1) {
    if (!withCategories()) StoreVoucherNumbers(s_.files, {}, {}, runningNumber, false);
    an3a();
  }
  // Vacant numbers.
  // PZ where the store holds it (no copy); records beyond its end read as
  // zero bytes.
  const int lines = std::clamp(st.voucherLineNextRec - 1, 0, store::kMaxRecordNumber);
  const store::FileImage pz = store::FileImage::Read(s_.files, s_.files.path(FileVouchers), store::VoucherLine::kLength);
  static const char zeros[store::VoucherLine::kLength] = {};
  std::vector<IndexLine> indexLines(static_cast<size_t>(lines));
  for (int k = 0; k < lines; ++k) {
    const char* r = pz.record(k + 1);
    indexLines[static_cast<size_t>(k)] = IndexLineOfBytes(r ? r : zeros);
  }
  const QStringList vacant = VacantNumbers(indexLines, categoryNames);
  an2_Click();
  for (ui::ListBox* l : {&Li1, &Li2, &Li3, &Li4, &Li5, &bk5}) l->clear();
  hm3.clear();
  for (const QString& v : vacant) hm3.addItem(v);
  if (vacant.isEmpty()) {
    ui::ReturnToMainForm(*this);
    return;
  }
  // The list stands under its own title, not the carry-forward's.
  lbBanner.setCaption(hm2.caption());
  hm1.setVisible(true);
  an4.SetFocus();
}

// The title-bar close box leaves the panel on show as its 退 出 does.
void qvz4::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  if (fm1.visible())
    an3_Click();
  else if (hm1.visible())
    an4_Click();
  else
    an6_Click();
}

void qvz4::an4_Click() {
  ui::ReturnToMainForm(*this, &hm1, [this] { hm3.clear(); });
}

void qvz4::an6_Click() { ui::ReturnToMainForm(*this, &fm2); }

}  // namespace vz::ledger
