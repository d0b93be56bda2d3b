#include "ledger/vouchers/qvz4.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/TypedAmount.h"
#include "ledger/vouchers/Posting.h"
#include "ledger/vouchers/VoucherPrint.h"
#include "session/Session.h"
#include "store/FileImage.h"
#include "store/BookFiles.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "ui/Dialogs.h"

#include <algorithm>

namespace vz::ledger {

using common::IsZeroCents;
using common::LeadingNumber;
using common::WholeCents;
using store::FileSystemRecords;
using store::FileVouchers;
using ui::Key::Return;

namespace {
const QString kWordsCaption = QStringLiteral("金额大写：");
const QString kBlank3 = QStringLiteral("   ");

// A header box read as a number: the number the text starts with, rounded
// half to even; a value outside the 16-bit range counts as out of range (0).
int BoxNumber(const QString& text) {
  return common::TryInteger16(LeadingNumber(text)).value_or(0);
}
}  // namespace

qvz4::qvz4(Session& s) : Form("qvz4"), s_(s) {
  buildLayout();
  setupGrid();
  bindEvents();
}

int qvz4::lineOfRow(int r) const { return grid_.rowOf(r) + 1; }

// Columns of the grid, in the order gridCellText knows them.
namespace {
enum GridColumn { ColNumber = 1, ColName, ColDebit, ColCredit, ColSummary, ColCode, ColMgmt };
}

void qvz4::setupGrid() {
  grid_.addColumn(xh1);
  grid_.addColumn(wb8);
  grid_.addColumn(wb6);
  grid_.addColumn(wb7);
  grid_.addColumn({&wd41, &wd42, &wd43, &wd44, &wd45});
  grid_.addColumn({&wb51, &wb52, &wb53, &wb54, &wb55});
  grid_.addColumn({&wb91, &wb92, &wb93, &wb94, &wb95});
  grid_.setCellText([this](int row, int column) { return gridCellText(row, column); });
  setGridLines(0);
  grid_.scrollToTop();
}

// A committed line shows everything; the line being typed (currentLine)
// shows its summary, code and unit/item, and its number.
QString qvz4::gridCellText(int row, int column) const {
  const int i = row + 1;
  if (i < 1 || i > kLines) return {};
  const auto li = static_cast<size_t>(i);
  const bool committed = i < currentLine;
  switch (column) {
    case ColNumber:
      return committed || (i == currentLine && editingVoucher != -1) ? common::PlainNumberText(i) : QString();
    case ColName: return committed ? lineAccountNames[li] : QString();
    case ColDebit:
      return committed && !IsZeroCents(lineDebits[li]) ? common::PlainNumberText(lineDebits[li]) : QString();
    case ColCredit:
      return committed && !IsZeroCents(lineCredits[li]) ? common::PlainNumberText(lineCredits[li]) : QString();
    case ColSummary: return lineSummaries[li];
    case ColCode: return lineAccountCodes[li];
    case ColMgmt: return lineMgmtNames[li];
    default: return {};
  }
}

// The lines the grid reaches: entering, the line being typed is the last;
// correcting, the loaded lines. Cells past them are locked.
void qvz4::setGridLines(int lines) {
  grid_.setRowCount(std::min(lines, kLines));
  grid_.updateLocks();
}

ui::TextBox& qvz4::summaryCell(int r) {
  ui::TextBox* c[] = {&wd41, &wd42, &wd43, &wd44, &wd45};
  return *c[r - 1];
}
ui::TextBox& qvz4::codeCell(int r) {
  ui::TextBox* c[] = {&wb51, &wb52, &wb53, &wb54, &wb55};
  return *c[r - 1];
}
ui::Label& qvz4::mgmtLabel(int r) {
  ui::Label* c[] = {&wb91, &wb92, &wb93, &wb94, &wb95};
  return *c[r - 1];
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
  wb6.KeyDown = [this](int, int& k, int) { amount_KeyDown(true, k); };
  wb6.LostFocus = [this](int) { amount_LostFocus(true); };
  wb7.KeyDown = [this](int, int& k, int) { amount_KeyDown(false, k); };
  wb7.LostFocus = [this](int) { amount_LostFocus(false); };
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

// ---------------------------------------------------------------- header

void qvz4::bq3_KeyDown(int& keyCode, int) {
  status_.clear();
  if (keyCode == Return) wb1.SetFocus();
}

void qvz4::bq3_LostFocus() {
  const int m = BoxNumber(bq3.text());
  const int month = s_.st.acctMonth;
  if (m >= month - 1 && m <= month) {
    headMonth = m;
  } else {
    headMonth = month;
    bq3.setText(common::PlainNumberText(month));
  }
}

void qvz4::wb1_KeyDown(int& keyCode, int) {
  status_.clear();
  if (keyCode != Return) return;
  const int d = BoxNumber(wb1.text());
  if (d < 1 || d > 31) {
    wb1.setText(QString());
    headDay = 0;
    return;
  }
  headDay = d;
  if (editingVoucher != -1 && columnState == 0) (withCategories() ? static_cast<ui::Control&>(bk5) : wb3).SetFocus();
}

void qvz4::wb1_LostFocus() {
  const int d = BoxNumber(wb1.text());
  if (d < 1 || d > 31) {
    if (!wb1.text().isEmpty()) wb1.setText(QString());
    headDay = 0;
    return;
  }
  headDay = d;
  if (editingVoucher != -1 && columnState == 0 && !withCategories()) {
    headNumber = runningNumber;
    wb3.setText(common::PlainNumberText(headNumber));
  }
}

void qvz4::bk5_Click() {
  status_.clear();
  if (editingVoucher == -1 || currentLine >= 2) return;
  const int p = bk5.listIndex();
  if (p < 0 || p >= categoryNames.size()) return;
  headCategory = categoryNames[p];
  wb2.setText(headCategory);
  headNumber = categoryLastNumbers[static_cast<size_t>(p)] + 1;
  wb3.setText(common::PlainNumberText(headNumber));
  wb3.SetFocus();
}

void qvz4::bk5_KeyDown(int& keyCode, int) {
  status_.clear();
  if (keyCode == Return) bk5_Click();
}

void qvz4::wb3_KeyDown(int& keyCode, int) {
  status_.clear();
  if (keyCode != Return) return;
  if (editingVoucher == -1)
    an1.SetFocus();
  else
    wd41.SetFocus();
}

void qvz4::wb3_LostFocus() {
  headNumber = BoxNumber(wb3.text());
  if (headDay == 0) {
    wb1.SetFocus();
    status_.say(QStringLiteral("未输入凭证日期！"));
    return;
  }
  if (headNumber < 1 || headNumber > 9999) return;
  if (editingVoucher == -1) {
    if (index.findOther(headCategory, headNumber, loadedListIndex) >= 0) {
      headNumber = loadedNumber;
      wb3.setText(common::PlainNumberText(headNumber));
      status_.say(QStringLiteral("已有相同凭证编号！"));
    }
    return;
  }
  if (index.findOther(headCategory, headNumber) >= 0) {
    headNumber = 0;
    wb3.setText(QString());
    status_.say(QStringLiteral("已有相同凭证编号！"));
    wb3.SetFocus();
    return;
  }
  if (currentLine >= 2) return;
  if (!withCategories()) {
    headCategory = kBlank3;
  } else if (!headCategory.trimmed().isEmpty()) {
    wb2.setText(headCategory);
  } else {
    bk5.SetFocus();
    status_.say(QStringLiteral("未确定凭证类别！"));
    return;
  }
  // Open the grid at line 1.
  columnState = 1;
  gridRow = 1;
  currentLine = 1;
  setGridLines(currentLine);
  grid_.scrollToTop();
  xh1(1).setCaption(QStringLiteral("1"));
  wd41.SetFocus();
}

void qvz4::signature_KeyDown(ui::TextBox& box, int& keyCode) {
  if (keyCode != Return) return;
  if (&box == &wb40) wb42.SetFocus();
  else if (&box == &wb42) wb44.SetFocus();
  else if (&box == &wb44) wb43.SetFocus();
  else an1.SetFocus();
}

void qvz4::signature_LostFocus(ui::TextBox& box) {
  if (&box == &wb40) headSupervisor = box.text().trimmed();
  else if (&box == &wb42) headPreparer = box.text().trimmed();
  else if (&box == &wb44) headCashier = box.text().trimmed();
  else headAttachments = common::ToInteger16(LeadingNumber(box.text()));  // clamped, never wrapped
}

// ---------------------------------------------------------------- the grid

void qvz4::gd_Change() { grid_.show(); }

void qvz4::clearGrid() { grid_.clearCells(); }

void qvz4::ho2() {
  if ((columnState == 1 || columnState == 11) && currentLine < 81 && gridRow >= 1 && gridRow <= 5) {
    grid_.showAtFoot(currentLine - 1);
    (columnState == 1 ? summaryCell(gridRow) : codeCell(gridRow)).SetFocus();
  } else if ((columnState == 33 || columnState == 22) && currentLine < 82 && gridRow >= 2 && gridRow <= 6) {
    grid_.showAtFoot(currentLine - 2);
    (columnState == 33 ? wb6(gridRow - 1) : wb7(gridRow - 1)).SetFocus();
  }
}

void qvz4::recomputeTotals() {
  debitTotal = creditTotal = 0;
  for (int i = 1; i < std::min(currentLine, kLines + 1); ++i) {
    debitTotal += lineDebits[static_cast<size_t>(i)];
    creditTotal += lineCredits[static_cast<size_t>(i)];
  }
  ho1();
}

bool qvz4::balanced() const { return WholeCents(debitTotal) == WholeCents(creditTotal); }

void qvz4::ho1() {
  wordsAmount = 0;
  bq12.setCaption(common::AmountInWidth(debitTotal, 13));
  bq13.setCaption(common::AmountInWidth(creditTotal, 13));
  // Signed totals compared in whole cents: a debit of -50 never balances a
  // credit of 50.
  if (balanced()) wordsAmount = creditTotal;
  wordsText = common::CapitalAmountText(wordsAmount);
  bq24.setCaption((wordsAmount < 0 ? kWordsCaption + QStringLiteral("(红字)") : kWordsCaption) + wordsText);
}

// The checks a new voucher and a correction share before they are written:
// the totals agree and the number is one a voucher can carry.
bool qvz4::balancedAndNumbered() {
  if (!balanced()) {
    status_.say(QStringLiteral("借方与贷方金额不相等！"));
    return false;
  }
  if (headNumber < 1 || headNumber > 9999) {
    wb3.setText(QString());
    headNumber = 0;
    wb3.SetFocus();
    status_.say(QStringLiteral("凭证编号错误！"));
    return false;
  }
  return true;
}

void qvz4::summary_KeyDown(int r, int& keyCode) {
  if (keyCode != Return || currentLine <= 0) return;
  const int L = lineOfRow(r);
  pickLine = L;
  ui::TextBox& cell = summaryCell(r);
  if (r >= 2 && cell.text().trimmed() == QStringLiteral(".") && L >= 2) {
    lineSummaries[static_cast<size_t>(L)] = lineSummaries[static_cast<size_t>(L - 1)];
    cell.setText(lineSummaries[static_cast<size_t>(L)]);
  }
  if (editingVoucher == -1)
    an1.SetFocus();
  else if (currentLine >= 81)
    wb40.SetFocus();
  else if (currentLine == L && columnState == 1)
    codeCell(r).SetFocus();
}

void qvz4::summary_LostFocus(int r) {
  if (currentLine <= 0) return;
  const int L = lineOfRow(r);
  if (L < 1 || L > kLines) return;
  pickLine = L;
  ui::TextBox& cell = summaryCell(r);
  lineSummaries[static_cast<size_t>(L)] = cell.text().trimmed();
  if (r >= 2 && lineSummaries[static_cast<size_t>(L)] == QStringLiteral(".") && L >= 2) {
    lineSummaries[static_cast<size_t>(L)] = lineSummaries[static_cast<size_t>(L - 1)];
    cell.setText(lineSummaries[static_cast<size_t>(L)]);
  }
  if (editingVoucher != -1 && currentLine < 81 && currentLine == L && columnState == 1) {
    status_.clear();
    columnState = 11;
  }
}

void qvz4::takeAccount(int line, int r, int leaf) {
  const VoucherLeaf& l = chart.leaf(leaf);
  const auto i = static_cast<size_t>(line);
  lineAccountCodes[i] = l.code;
  lineAccountNames[i] = l.displayName;
  lineHeadNames[i] = l.headName;
  lineTailNames[i] = u'-' + l.tailName;
  lineMgmtCodes[i].clear();
  lineMgmtNames[i].clear();
  lineMgmtKinds[i].clear();
  lineMarks[i] = 99;
  codeCell(r).setText(l.code);
  wb8(r).setCaption(l.displayName);
  mgmtLabel(r).setCaption(QString());
}

bool qvz4::rebuildItems(const QString& code) {
  Li5.clear();
  pickItemCodes.clear();
  pickItemNames.clear();
  for (int n = 0; n < itemCodes.size(); ++n)
    if (itemAccountCodes[n] == code) {
      pickItemCodes << itemCodes[n];
      pickItemNames << itemNames[n];
      Li5.addItem(itemCodes[n] + u' ' + itemNames[n]);
    }
  return !pickItemCodes.isEmpty();
}

// Opens the unit or item list for the line's account when it has one.
void qvz4::openMgmtList(int line, int r, int leaf, bool& opened) {
  opened = false;
  const QString flag = chart.leaf(leaf).flag;
  if (flag == QStringLiteral("x") && !unitCodes.isEmpty()) {
    pickLine = line;
    pickRowCode = 5 - r;
    Li4.setVisible(true);
    Li4.SetFocus();
    opened = true;
  } else if (flag == QStringLiteral("z") && !itemCodes.isEmpty() && rebuildItems(chart.leaf(leaf).code)) {
    pickLine = line;
    pickRowCode = 5 - r;
    Li5.setVisible(true);
    Li5.SetFocus();
    opened = true;
  }
}

void qvz4::code_KeyDown(int r, int& keyCode) {
  status_.clear();
  if (keyCode != Return || currentLine <= 0) return;
  const int L = lineOfRow(r);
  if (L < 1 || L > kLines) return;
  const auto li = static_cast<size_t>(L);
  pickLine = L;
  pickRowCode = 5 - r;
  const QString typed = codeCell(r).text().trimmed();
  if (editingVoucher == -1 && typed.size() > 0 && L >= loadedLineNext && lineMarks[li] != 99) {
    // A correction saves only the loaded lines: a line below them would be
    // dropped without a word.
    codeCell(r).setText(lineAccountCodes[li]);
    status_.say(QStringLiteral("更正凭证时不能增加分录"));
    return;
  }
  if (typed.isEmpty()) {
    if (L == currentLine && editingVoucher != -1) {
      status_.say(QStringLiteral("未输入正确账户编码"));
    } else {
      lineAccountCodes[li].clear();
      lineAccountNames[li].clear();
      lineMgmtCodes[li].clear();
      lineMgmtNames[li].clear();
      lineMgmtKinds[li].clear();
      lineMarks[li] = 0;
      lineDebits[li] = lineCredits[li] = 0;
      wb8(r).setCaption(QString());
      wb6(r).setText(QString());
      wb7(r).setText(QString());
      mgmtLabel(r).setCaption(QString());
    }
    recomputeTotals();
    return;
  }
  const int leaf = chart.find(typed);
  if (leaf < 0) {
    codeCell(r).setText(lineAccountCodes[li]);
    status_.say(QStringLiteral("未输入正确账户编码"));
    recomputeTotals();
    return;
  }
  takeAccount(L, r, leaf);
  bool moveOn = true;
  if (editingVoucher == -1) {
    bool opened = false;
    openMgmtList(L, r, leaf, opened);
  } else if (currentLine >= 81) {
    wb40.SetFocus();
  } else if (currentLine == L && columnState == 11 && gridRow < 6) {
    ++gridRow;
    ++currentLine;
    columnState = 33;
    setGridLines(currentLine);
    bool opened = false;
    openMgmtList(L, r, leaf, opened);
    moveOn = !opened;
    if (moveOn) ho2();
  } else {
    bool opened = false;
    openMgmtList(L, r, leaf, opened);
    if (!opened) ho2();
  }
  (void)moveOn;
  recomputeTotals();
}

void qvz4::code_LostFocus(int r) {
  const int L = lineOfRow(r);
  if (L >= 1 && L <= kLines) codeCell(r).setText(lineAccountCodes[static_cast<size_t>(L)]);
}

void qvz4::amount_KeyDown(bool debit, int& keyCode) {
  if (keyCode != Return) return;
  if (editingVoucher == -1 || gridRow <= 1) {
    an1.SetFocus();
    return;
  }
  // Enter moves on as the tab order does: the cell loses the focus to the
  // next one, which commits the column and places the focus itself.
  auto& column = debit ? wb6 : wb7;
  for (int k = 1; k <= std::min(gridRow - 1, 5); ++k) {
    column(k).setEnabled(false);
    column(k).setEnabled(true);
  }
}

void qvz4::amount_LostFocus(bool debit) {
  if (currentLine < 1) return;
  auto& mine = debit ? wb6 : wb7;
  auto& other = debit ? wb7 : wb6;
  auto& amounts = debit ? lineDebits : lineCredits;
  auto& others = debit ? lineCredits : lineDebits;
  for (int k = 1; k <= 5; ++k) {
    const int L = lineOfRow(k);
    if (L < 1 || L > currentLine - 1 || L > kLines) continue;
    const auto li = static_cast<size_t>(L);
    amounts[li] = common::ReadTypedAmount(mine(k).text()).value;
    if (lineMarks[li] != 99) {
      amounts[li] = 0;
      mine(k).setText(QString());
    }
    if (!IsZeroCents(amounts[li])) {
      others[li] = 0;
      other(k).setText(QString());
      mine(k).setText(common::PlainNumberText(amounts[li]));
    }
  }
  if (editingVoucher == -1) {
    an1.SetFocus();
  } else if (grid_.screenRowOf(currentLine - 2) == std::min(gridRow - 1, 5) && columnState == (debit ? 33 : 22) &&
             gridRow >= 2) {
    const auto li = static_cast<size_t>(currentLine - 1);
    amounts[li] = common::ReadTypedAmount(mine(std::min(gridRow - 1, 5)).text()).value;
    if (debit && IsZeroCents(amounts[li])) {
      columnState = 22;
      wb7(std::min(gridRow - 1, 5)).SetFocus();
    } else {
      columnState = 1;
      grid_.showAtFoot(currentLine - 1);
      if (gridRow == 6) gridRow = 5;
      xh1(gridRow).setCaption(common::PlainNumberText(currentLine));
      if (currentLine > 80) wb40.SetFocus();
      else ho2();
    }
  } else {
    ho2();
  }
  recomputeTotals();
}

void qvz4::summaryButton_Click(int r) {
  if (currentLine < 1) return;
  pickLine = lineOfRow(r);
  pickRowCode = 5 - r;
  Li2.setVisible(true);
  Li2.SetFocus();
}

void qvz4::accountButton_Click(int r) {
  status_.clear();
  if (currentLine < 1) return;
  pickLine = lineOfRow(r);
  pickRowCode = 5 - r;
  Li3.setVisible(true);
  Li3.SetFocus();
}

void qvz4::mgmtButton_Click(int r) {
  if (currentLine < 1) return;
  const int leaf = chart.find(codeCell(r).text());
  if (leaf < 0) return;
  bool opened = false;
  openMgmtList(lineOfRow(r), r, leaf, opened);
}

// ---------------------------------------------------------------- pick lists

void qvz4::Li2_Pick() {
  status_.clear();
  const int k = Li2.listIndex();
  if (k < 0 || pickLine < 1 || pickLine > kLines) return;
  const int r = 5 - pickRowCode;
  const auto li = static_cast<size_t>(pickLine);
  lineSummaries[li] = summaryCell(r).text().trimmed() + Li2.list(k).trimmed();
  summaryCell(r).setText(lineSummaries[li]);
  Li2.setVisible(false);
  if (currentLine > 80) {
    wb40.SetFocus();
  } else if (editingVoucher == -1) {
    an1.SetFocus();
  } else {
    if (pickLine == currentLine && columnState == 1 && !lineSummaries[li].trimmed().isEmpty()) columnState = 11;
    ho2();
  }
}

void qvz4::Li3_Pick() {
  status_.clear();
  const int k = Li3.listIndex();
  if (k < 0 || k >= chart.size() || pickLine < 1 || pickLine > kLines) return;
  const int r = 5 - pickRowCode;
  const auto li = static_cast<size_t>(pickLine);
  if (editingVoucher == -1 && pickLine >= loadedLineNext && lineMarks[li] != 99) {
    Li3.setVisible(false);
    status_.say(QStringLiteral("更正凭证时不能增加分录"));
    an1.SetFocus();
    return;
  }
  takeAccount(pickLine, r, k);
  accountTaken = -1;
  if (currentLine > 80) {
    wb40.SetFocus();
  } else if (editingVoucher != -1 && columnState == 11 && gridRow < 6 && pickLine == currentLine) {
    columnState = 33;
    ++gridRow;
    ++currentLine;
    setGridLines(currentLine);
  }
  bool opened = false;
  Li3.setVisible(false);
  openMgmtList(pickLine, r, k, opened);
  if (opened) accountTaken = 0;
  if (accountTaken == -1) {
    if (editingVoucher == -1) an1.SetFocus();
    else ho2();
  }
  recomputeTotals();
}

void qvz4::Li4_Pick() {
  const int j = Li4.listIndex();
  if (j < 0 || j >= unitCodes.size() || pickLine < 1 || pickLine > kLines) return;
  const auto li = static_cast<size_t>(pickLine);
  lineMgmtCodes[li] = unitCodes[j];
  lineMgmtNames[li] = unitNames[j];
  lineMgmtKinds[li] = QStringLiteral("x");
  mgmtLabel(5 - pickRowCode).setCaption(lineMgmtNames[li]);
  Li4.setVisible(false);
  if (editingVoucher == -1) an1.SetFocus();
  else ho2();
}

void qvz4::Li5_Pick() {
  const int j = Li5.listIndex();
  if (j < 0 || j >= pickItemCodes.size() || pickLine < 1 || pickLine > kLines) return;
  const auto li = static_cast<size_t>(pickLine);
  lineMgmtCodes[li] = pickItemCodes[j];
  lineMgmtNames[li] = pickItemNames[j];
  lineMgmtKinds[li] = QStringLiteral("z");
  mgmtLabel(5 - pickRowCode).setCaption(lineMgmtNames[li]);
  Li5.setVisible(false);
  if (editingVoucher == -1) an1.SetFocus();
  else ho2();
}

// ---------------------------------------------------------------- save, load, delete

VoucherHead qvz4::head() const {
  VoucherHead h;
  h.month = headMonth;
  h.day = headDay;
  h.category = headCategory;
  h.number = headNumber;
  h.supervisor = headSupervisor;
  h.preparer = headPreparer;
  h.cashier = headCashier;
  h.attachments = headAttachments;
  return h;
}

std::vector<VoucherLineData> qvz4::savedLines(int upTo) const {
  std::vector<VoucherLineData> out;
  for (int i = 1; i < std::min(upTo, kLines + 1); ++i) {
    const auto li = static_cast<size_t>(i);
    if (lineMarks[li] != 99) continue;
    out.push_back({lineSummaries[li], lineAccountCodes[li], lineMgmtCodes[li], lineMgmtNames[li],
                   lineMgmtKinds[li], lineDebits[li], lineCredits[li]});
  }
  return out;
}

void qvz4::clearLines() {
  for (int i = 0; i < kLines + 2; ++i) {
    const auto li = static_cast<size_t>(i);
    lineSummaries[li].clear();
    lineAccountCodes[li].clear();
    lineAccountNames[li].clear();
    lineHeadNames[li].clear();
    lineTailNames[li].clear();
    lineMgmtCodes[li].clear();
    lineMgmtNames[li].clear();
    lineMgmtKinds[li].clear();
    lineDebits[li] = lineCredits[li] = 0;
    lineMarks[li] = lineRecords[li] = 0;
  }
}

// The screen of an empty voucher; the header values are the caller's.
void qvz4::refreshScreen() {
  clearLines();
  clearGrid();
  bq12.setCaption(QString());
  bq13.setCaption(QString());
  status_.clear();
  bq24.setCaption(kWordsCaption);
  debitTotal = creditTotal = 0;
  headAttachments = 0;
  columnState = gridRow = currentLine = 0;
  setGridLines(0);
  grid_.scrollToTop();
  for (ui::ListBox* l : {&Li2, &Li3, &Li4, &Li5}) l->setVisible(false);
}

void qvz4::an1_Click() {
  auto& st = s_.st;
  if (editingVoucher != -1) {
    if (currentLine <= 1) return;
    if (withCategories() && headCategory.trimmed().isEmpty()) {
      bk5.SetFocus();
      status_.say(QStringLiteral("未确定凭证类别！"));
      return;
    }
    if (headDay < 1 || headDay > 31) {
      wb1.SetFocus();
      status_.say(QStringLiteral("凭证日期录入错！"));
      return;
    }
    if (!balancedAndNumbered()) return;
    const auto lines = savedLines(currentLine);
    if (lines.empty()) return;
    const int first = AppendVoucher(s_.files, st, head(), lines);
    if (first == 0) {
      status_.say(QStringLiteral("本月凭证分录已满，不能再保存凭证！"));
      return;
    }
    vouchersChanged = -1;
    index.append({headCategory, headNumber, first, static_cast<int>(lines.size())});
    Li1.addItem(index.entry(index.size() - 1).listText());
    for (int i = 0; i < categoryNames.size(); ++i)
      if (categoryNames[i] == headCategory) categoryLastNumbers[static_cast<size_t>(i)] = headNumber;
    if (!withCategories()) ++runningNumber;
    refreshScreen();
    loadedLineNext = 0;
    wb3.setText(QString());
    wb41.setText(QString());
    wb43.setText(QString());
    wb1.SetFocus();
    return;
  }

  // A correction.
  if (!s_.dialogs.confirm(QStringLiteral("是否保存修改？"), QStringLiteral("记账凭证"))) return;
  if (!headAuditor.trimmed().isEmpty()) {
    status_.say(QStringLiteral("凭证已经审核,不能修改."));
    return;
  }
  if (headDay < 1 || headDay > 31) {
    wb1.SetFocus();
    status_.say(QStringLiteral("凭证日期错！"));
    return;
  }
  if (!balancedAndNumbered()) return;
  std::vector<int> records;
  for (int j = 1; j < loadedLineNext && lineRecords[static_cast<size_t>(j)] != 0; ++j)
    records.push_back(lineRecords[static_cast<size_t>(j)]);
  auto lines = savedLines(loadedLineNext);
  if (lines.size() > records.size()) lines.resize(records.size());
  if (RewriteVoucher(s_.files, records, head(), lines)) linesDeleted = -1;
  vouchersChanged = -1;
  index.entry(loadedListIndex).number = headNumber;
  fillList1();
  an2_Click();
}

void qvz4::an2_Click() {
  refreshScreen();
  headCategory = kBlank3;
  headNumber = headDay = 0;
  headSupervisor.clear();
  headPreparer.clear();
  headCashier.clear();
  headAuditor.clear();
  loadedLineNext = editingVoucher = loadedListIndex = 0;
  for (ui::TextBox* b : {&wb1, &wb2, &wb3, &wb40, &wb41, &wb42, &wb43, &wb44}) b->setText(QString());
  wb1.SetFocus();
}

void qvz4::Li1_Click() {
  const int p = Li1.listIndex();
  if (p < 0 || p >= index.size()) return;
  loadVoucher(p);
}

void qvz4::Li1_KeyDown(int& keyCode, int) {
  if (keyCode == Return) Li1_Click();
}

void qvz4::loadVoucher(int p) {
  const VoucherEntry e = index.entry(p);
  editingVoucher = -1;
  loadedListIndex = p;
  headCategory = Category3(e.category);
  headNumber = loadedNumber = e.number;
  refreshScreen();
  int k = 1;
  store::VoucherLine rec;
  for (int r = e.firstRecord; r < e.firstRecord + e.lineCount && k <= kLines; ++r) {
    s_.files.read(FileVouchers, r, rec);
    if (Category3(rec.category) != headCategory || rec.voucherNumber != headNumber) {
      if (k > 1) break;
      continue;
    }
    const auto li = static_cast<size_t>(k);
    lineSummaries[li] = rec.summary.trimmed();
    lineAccountCodes[li] = rec.accountCode.trimmed();
    const int leaf = chart.find(lineAccountCodes[li]);
    if (leaf >= 0) {
      const VoucherLeaf& l = chart.leaf(leaf);
      lineAccountNames[li] = l.displayName;
      lineHeadNames[li] = l.headName;
      lineTailNames[li] = u'-' + l.tailName;
      if ((l.flag == QStringLiteral("x") && !unitCodes.isEmpty()) ||
          (l.flag == QStringLiteral("z") && !itemCodes.isEmpty())) {
        lineMgmtCodes[li] = rec.managementCode;
        lineMgmtNames[li] = rec.managementName.trimmed();
        lineMgmtKinds[li] = rec.managementKind.trimmed();
      }
    }
    lineDebits[li] = rec.debit;
    lineCredits[li] = rec.credit;
    lineMarks[li] = 99;
    lineRecords[li] = r;
    headDay = rec.day;
    headMonth = rec.voucherMonth == 0 ? s_.st.acctMonth : rec.voucherMonth;
    headSupervisor = rec.supervisor.trimmed();
    headPreparer = rec.preparer.trimmed();
    headCashier = rec.cashier.trimmed();
    headAuditor = rec.auditor.trimmed();
    headAttachments = rec.attachmentCount;
    ++k;
  }
  loadedLineNext = currentLine = k;
  setGridLines(k - 1);
  grid_.scrollToTop();
  bq2.setCaption(common::PlainNumberText(s_.st.acctYear));
  bq3.setText(common::PlainNumberText(headMonth));
  wb1.setText(common::PlainNumberText(headDay));
  wb2.setText(headCategory);
  // The category list follows the loaded voucher (without a Click).
  if (const auto c = categoryNames.indexOf(headCategory); c >= 0) bk5.selectSilently(static_cast<int>(c));
  wb3.setText(common::PlainNumberText(headNumber));
  wb40.setText(headSupervisor);
  wb41.setText(headAuditor);
  wb42.setText(headPreparer);
  wb44.setText(headCashier);
  wb43.setText(common::PlainNumberText(headAttachments));
  gd_Change();
  recomputeTotals();
}

void qvz4::an5_Click() {
  if (editingVoucher != -1) {
    wb1.SetFocus();
    return;
  }
  if (!headAuditor.trimmed().isEmpty()) {
    status_.say(QStringLiteral("凭证已经审核,不能删除."));
    wb1.SetFocus();
    return;
  }
  if (!s_.dialogs.confirm(QStringLiteral("确实要删除吗？"), QStringLiteral("凭证类别"))) {
    wb1.SetFocus();
    return;
  }
  std::vector<int> records;
  for (int i = 1; i < loadedLineNext; ++i)
    if (lineRecords[static_cast<size_t>(i)] != 0) records.push_back(lineRecords[static_cast<size_t>(i)]);
  BlankVoucher(s_.files, records);
  vouchersChanged = linesDeleted = -1;
  index.remove(loadedListIndex);
  fillList1();
  an2_Click();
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

// ---------------------------------------------------------------- printing

void qvz4::dy1_Click() {
  if (editingVoucher == -1 &&
      s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("凭证"), ui::MsgButtons::YesNo, 2)) {
    PrintedVoucher v;
    v.companyName = s_.st.companyName;
    v.year = s_.st.acctYear;
    v.month = headMonth;
    v.day = headDay;
    v.category = headCategory;
    v.number = headNumber;
    v.supervisor = headSupervisor;
    v.auditor = headAuditor;
    v.preparer = headPreparer;
    v.cashier = headCashier;
    v.attachments = headAttachments;
    v.debitTotal = debitTotal;
    v.creditTotal = creditTotal;
    v.wordsText = wordsText;
    for (int n = 1; n < loadedLineNext && n <= kLines; ++n) {
      const auto li = static_cast<size_t>(n);
      v.lines.push_back({lineSummaries[li], lineAccountCodes[li], lineHeadNames[li], lineTailNames[li],
                         lineMgmtNames[li], lineDebits[li], lineCredits[li]});
    }
    PrintVoucher(s_.printer, v);
  }
  Li1.SetFocus();
}

}  // namespace vz::ledger
