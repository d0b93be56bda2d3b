#include "shell/qvz2.h"

#include "shell/DefaultTables.h"
#include "shell/Guards.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/StoreError.h"
#include "ui/StyledParts.h"

#include <initializer_list>
#include <stdexcept>

namespace vz::shell {

using namespace vz::store;

namespace {

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

namespace style = ui::style;

// The cards of the four books, left to right.
constexpr Book kCardBooks[] = {Book::Accounting, Book::Assets, Book::Inventory, Book::Payroll};
constexpr int kCardFootTop = qvz2::kCardTop + 152;  // the strip with the book's month

}  // namespace

// ---------------------------------------------------------------------------
// The window

qvz2::qvz2(Session& s) : Form(QStringLiteral("qvz2")), s_(s) {
  setCaption(style::ProgramName);
  move(0, 0, 1000, 620);
  setBackColor(style::Face);
  BuildFace();
  BuildMenu();
  BuildPanels();
}

qvz2::~qvz2() {
  // Submenu items before the items that hold them.
  while (!menu_.empty()) menu_.pop_back();
}

void qvz2::BuildFace() {
  style::PlaceBanner(shBanner, lnBanner, 1000, 132);
  style::PlaceOnBand(lbTitle, 48, 26, 700, 52, {QStringLiteral("宋体"), 30, true},
                     style::BannerText, style::ProgramName);
  style::PlaceOnBand(
      lbSubtitle, 52, 84, 900, 28, {QStringLiteral("宋体"), 13, false}, style::BannerSubtext,
      QStringLiteral("建筑施工企业财务管理系统　·　会计账务　固定资产　进销存　工资"));

  lbCompany.move(52, 158, 900, 34);
  lbCompany.setFont({QStringLiteral("宋体"), 17, true});
  lbCompany.setForeColor(style::Strong);
  lbCompany.setTransparent(true);

  // The hint: a line for each sentence across the width of the cards.
  lbHint.move(kCardLeft, 204, 3 * kCardStep + kCardWidth, 80);
  lbHint.setFont({QStringLiteral("宋体"), 11, false});
  lbHint.setForeColor(style::Text);
  lbHint.setWordWrap(true);
  lbHint.setTransparent(true);

  // Each card: a bar in the banner's colour, the book's name as a heading,
  // what it keeps, and at its foot the book's month in use.
  const char* const texts[] = {
      "会计科目与期初余额、记账凭证的录入审核与过账、月末结转，账簿查询，资产负债表与损益表。",
      "资产卡片、类别与使用部门，按三种方法计提折旧，折旧表与固定资产台账。",
      "存货目录与收发存单据，月末加权平均成本计算，汇总表、明细表与存货明细账。",
      "单位组织结构、工资与扣款项目及个人所得税，工资计算，工资表与工资条。",
  };
  for (int k = 1; k <= 4; ++k) {
    const int left = kCardLeft + (k - 1) * kCardStep;
    shCard(k).move(left, kCardTop, kCardWidth, kCardHeight);
    shCard(k).setTransparent(false);
    shCard(k).setBackColor(ui::Colors::White);
    shCard(k).setBorderColor(style::CardBorder);
    style::PlaceBand(shCardBar(k), left, kCardTop, kCardWidth, 6);
    lbCardTitle(k).move(left + 18, kCardTop + 24, 180, 28);
    lbCardTitle(k).setCaption(BookCaption(kCardBooks[k - 1]));
    lbCardTitle(k).setFont(style::HeadingFont);
    lbCardTitle(k).setForeColor(style::Heading);
    lbCardTitle(k).setTransparent(true);
    lbCardText(k).move(left + 18, kCardTop + 62, 176, 88);
    lbCardText(k).setCaption(QString::fromUtf8(texts[k - 1]));
    lbCardText(k).setFont({QStringLiteral("宋体"), 10.5, false});
    lbCardText(k).setForeColor(style::Text);
    lbCardText(k).setWordWrap(true);
    lbCardText(k).setTransparent(true);
    shCardFoot(k).move(left + 1, kCardFootTop, kCardWidth - 2, kCardHeight - 153);
    shCardFoot(k).setTransparent(false);
    shCardFoot(k).setBorderWidth(0);
    lbCardMonth(k).setFont({QStringLiteral("宋体"), 10.5, true});
    lbCardMonth(k).setAlignment(ui::Alignment::Center);
    lbCardMonth(k).setTransparent(true);
  }

  // The notice boxes lie in a strip above the footer; hidden until a notice
  // stands in them. They take no typing of their own.
  wz1.move(52, 540, 300, 28);
  bq4.move(370, 540, 380, 28);
  for (ui::TextBox* box : {&wz1, &bq4}) {
    box->setFont({QStringLiteral("宋体"), 11, true});
    box->setForeColor(style::StatusRed);
    box->setBackColor(style::NoticeBack);
    box->setLocked(true);
    box->setVisible(false);
  }

  lbFooter.move(0, 590, 1000, 22);
  lbFooter.setAlignment(ui::Alignment::Center);
  lbFooter.setCaption(
      QStringLiteral("数据保存在本文件夹的“财务数据库”中，请定期将整个文件夹复制备份。"));
  lbFooter.setFont(style::SmallFont);
  lbFooter.setForeColor(style::Muted);
  lbFooter.setTransparent(true);
}

void qvz2::BuildMenu() {
  for (const MenuEntry& e : MainMenuEntries()) {
    std::unique_ptr<ui::MenuItem> item;
    if (e.parent.isEmpty()) {
      item = std::make_unique<ui::MenuItem>(this, e.name, e.caption);
    } else {
      item = std::make_unique<ui::MenuItem>(&menuItem(e.parent), e.name, e.caption);
    }
    if (e.action != MenuAction::Submenu) {
      const MenuEntry* entry = &e;
      item->Click = [this, entry] { MenuItem_Click(*entry); };
    }
    menuByName_[e.name] = item.get();
    menu_.push_back(std::move(item));
  }
}

ui::MenuItem& qvz2::menuItem(const QString& name) const {
  auto it = menuByName_.find(name);
  if (it == menuByName_.end())
    throw std::out_of_range("no menu item " + name.toStdString() + " in qvz2");
  return *it->second;
}

void qvz2::Form_Activate() { ShowFace(); }

void qvz2::ShowFace() {
  const SharedState& st = s_.st;
  const bool started = GuardStarted(startMarker);
  const QString company = st.companyName.trimmed();
  lbCompany.setCaption(company);

  // How to begin: until the data set is started, that the start month comes
  // first; then, while the company has no name, where to give it.
  QString hint = QStringLiteral("请从上方菜单选择要进行的工作。");
  if (!started)
    hint += QStringLiteral(
        "\n初次使用时，请先在“初始设置”菜单中选择“起用年月”，输入账务启用的年份和月份（例如 2010.03）。");
  else if (company.isEmpty())
    hint += QStringLiteral("\n可在“初始设置”菜单中选择“企业名称”，输入本单位的名称。");
  lbHint.setCaption(hint);
  // The company-name frame stands where the name and the hint are: they
  // give way while it is open.
  lbCompany.setVisible(!bq1.visible());
  ShowHint();

  // Each card's foot: the book's month in use; a past month opened for
  // reading stands out in the notice colours.
  for (int k = 1; k <= 4; ++k) {
    const BookMonth m = CurrentBookMonth(kCardBooks[k - 1], st, started);
    const int left = shCardFoot(k).left();
    shCardFoot(k).setBackColor(m.viewingPast ? style::NoticeBack : style::Tint);
    lbCardMonth(k).setForeColor(m.viewingPast ? style::StatusRed : started ? style::Strong : style::Muted);
    lbCardMonth(k).setCaption(m.text);
    // One line sits in the middle of the strip; two lines fill it.
    if (m.viewingPast) lbCardMonth(k).move(left, kCardFootTop + 4, kCardWidth - 2, 40);
    else lbCardMonth(k).move(left, kCardFootTop + 11, kCardWidth - 2, 24);
  }
}

void qvz2::ShowHint() { lbHint.setVisible(!bq1.visible() && !Fm2.visible() && !Fm3.visible()); }

void qvz2::Form_MouseDown(int, int, int, int) { HideNotices(); }

void qvz2::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  cd80_Click();
}

// ---------------------------------------------------------------------------
// Start-up

void qvz2::Form_Load() {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;

  // 1. Reset the state flags.
  startMarker = 0;
  st.continuousPrint = 0;
  st.monthsToLatest = 0;
  st.assetAdminUnlocked = 0;
  st.invAdminUnlocked = 0;
  st.payAdminUnlocked = 0;
  st.payViewingPast = 0;
  st.assetViewingPast = 0;
  st.acctViewingPast = 0;
  st.voucherPreprocessMode = 0;
  st.invViewingPast = 0;
  monthListCount = 0;
  st.acctLatestMonthIndex = 0;

  // 2. lbfs stays open for the whole run.
  files.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  const SystemRecord rec1 = files.read<SystemRecord>(FileSystemRecords, 1);
  st.acctMonthIndex = st.acctLatestMonthIndex = rec1.settingValue;
  if (rec1.settingValue == 0) startMarker = kNotStartedMarker;
  st.companyName = rec1.companyOrSummary.left(16);
  st.voucherCategoryNextRec = CounterOrOne(rec1.listNextEntry);

  // 3. The level-1 code length is always 4; the common summaries begin at
  //    record 2.
  st.level1CodeLength = 4;
  SystemRecord rec2 = files.read<SystemRecord>(FileSystemRecords, 2);
  rec2.settingValue = 4;
  if (rec2.listNextEntry == 0) rec2.listNextEntry = 2;
  st.commonSummaryNextRec = rec2.listNextEntry;
  files.write(FileSystemRecords, 2, rec2);

  // 4. History years; a stored 0 stands for the default, which is not
  //    written back.
  auto setting = [&](int recNo, int byDefault) {
    const int v = files.read<SystemRecord>(FileSystemRecords, recNo).settingValue;
    return v == 0 ? byDefault : v;
  };
  st.historyViewYears = setting(3, 10);
  st.acctKeepYears = setting(4, 10);
  st.assetKeepYears = setting(5, 5);
  st.invKeepYears = setting(6, 5);
  st.payKeepYears = setting(7, 5);

  // 5 .. 10. A started data set: every book's current month.
  if (startMarker != kNotStartedMarker) {
    OpenLedgerFiles(st, files, MonthCheck::StartUp);
    s_.ledgerMonthOpened();
    OpenAssetBook();
    OpenInventoryBook(true);
    OpenPayrollBook(true);
  }

  // 11, 12.
  bq4.setVisible(false);
  PurgeHistory();
  ShowFace();
}

namespace {

// Opens a book's month table and returns its current month record. A table
// without one (a new or deleted file) gets the ledger's current month as the
// book's first month, with a blank administrator password.
//
// A table file is written whole records at a time, and record 1 gets its
// current-month number in the same write that gives the book its first
// month: a file cut inside a record, or one that holds records while its
// current-month number is 0, is damage, and stops the program rather than
// have the book's months written over.
template <class R>
void CheckMonthTable(RecordFiles& files, FileNo table, int16_t R::*current) {
  const long long size = static_cast<long long>(files.image(table).size());
  if (size % R::kLength != 0)
    throw StoreError("damaged", files.path(table), 0,
                     QStringLiteral("长度 %1 字节，不是完整的记录").arg(size));
  if (size > 0 && files.read<R>(table, 1).*current == 0)
    throw StoreError("damaged", files.path(table), 0, QStringLiteral("第 1 条记录的当前月份为 0"));
}

template <class R>
int OpenMonthTable(RecordFiles& files, const SharedState& st, FileNo table, const char* name,
                   int16_t R::*current) {
  files.open<R>(table, DataPath(QString::fromLatin1(name)));
  CheckMonthTable(files, table, current);
  R rec1 = files.read<R>(table, 1);
  if (rec1.*current == 0) {
    rec1.periodYear = static_cast<int16_t>(st.acctYear);
    rec1.periodMonth = static_cast<int16_t>(st.acctMonth);
    rec1.adminPassword = Blanks(6);
    rec1.*current = 1;
    files.write(table, 1, rec1);
  }
  return rec1.*current;
}

}  // namespace

void qvz2::OpenAssetBook() {
  SharedState& st = s_.st;
  st.assetMonthIndex = st.assetLatestMonthIndex = OpenMonthTable(
      s_.files, st, FileAssetMonths, AssetMonthsFileName, &AssetMonthRecord::currentMonthRecord);
  OpenAssetFiles(st, s_.files, MonthCheck::StartUp);
}

// The start-up also reads the processing flag of record 2.
void qvz2::OpenInventoryBook(bool readPendingFlag) {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;
  st.invMonthIndex = st.invLatestMonthIndex = OpenMonthTable(
      files, st, FileInventoryMonths, InventoryMonthsFileName, &InventoryMonthRecord::controlValue);
  if (readPendingFlag)
    st.invProcessingPending = files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue;
  OpenInventoryFiles(st, files, MonthCheck::StartUp);
}

// The payroll book's current month. A book without a month table gets the
// ledger's current month and the default item and tax table. The table is
// written before the month record that announces the book, so an
// interrupted run never leaves a payroll month without its table.
//
// At start-up the new record 1 holds only the month, the current-month
// number and a blank password; the creation of the data set changes just
// those fields of what record 1 held.
void qvz2::OpenPayrollBook(bool startUp) {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;
  files.open<PayrollMonthRecord>(FilePayrollMonths, DataPath(PayrollMonthsFileName));
  CheckMonthTable(files, FilePayrollMonths, &PayrollMonthRecord::controlValue);
  const PayrollMonthRecord rec1 = files.read<PayrollMonthRecord>(FilePayrollMonths, 1);
  if (startUp) st.payCalcPending = files.read<PayrollMonthRecord>(FilePayrollMonths, 2).controlValue;

  if (rec1.controlValue != 0) {
    st.payMonthIndex = st.payLatestMonthIndex = rec1.controlValue;
    OpenPayrollFiles(st, files, MonthCheck::StartUp);
    return;
  }

  payrollTableNeeded = -2;
  st.payMonthIndex = st.payLatestMonthIndex = 1;
  st.payYear = st.acctYear;
  st.payMonth = st.acctMonth;
  st.payFilePath = MonthFilePath(StemPayroll, st.payYear, st.payMonth);
  files.open<PayrollRecord>(FilePayroll, st.payFilePath);
  WriteDefaultPayrollTable(files);
  PayrollMonthRecord first = startUp ? PayrollMonthRecord{} : rec1;
  first.periodYear = static_cast<int16_t>(st.payYear);
  first.periodMonth = static_cast<int16_t>(st.payMonth);
  first.controlValue = 1;
  first.textValue = Blanks(6);
  files.write(FilePayrollMonths, 1, first);
  st.payEntryNextRec = CounterOrOne(first.entryNextRecord);
}

// ---------------------------------------------------------------------------
// History purge: the month files of months older than each book keeps. A
// month loses its files only when it lies at least 12 x keep-years month
// records back and in a calendar year before (current year - keep-years);
// its month record stays, with the counters of the deleted files set to 0.
// The arithmetic is done in full integers, so a very large keep-years value
// simply keeps every month; so does a negative one (a damaged setting).

namespace {

// A month file the purge deletes, and the counter of the month record that
// is set to 0 when it was deleted (none for CB, HG and CHB).
template <class R>
struct PurgedFile {
  const char* stem;
  int16_t R::*counter = nullptr;
};

// Examines month records 1 .. monthIndex - 12 x keepYears of one book's
// month table and deletes the listed files of each month that is too old,
// writing the month record back at once after each counter set to 0.
template <class R>
void PurgeBook(RecordFiles& files, QString& purgePath, FileNo monthTable, int monthIndex,
               int currentYear, int keepYears, std::initializer_list<PurgedFile<R>> stems) {
  if (keepYears < 0) return;
  const long long last = static_cast<long long>(monthIndex) - 12LL * keepYears;
  for (long long n = 1; n <= last; ++n) {
    const int r = static_cast<int>(n);
    R rec = files.read<R>(monthTable, r);
    if (static_cast<long long>(rec.periodYear) >= static_cast<long long>(currentYear) - keepYears)
      continue;
    for (const PurgedFile<R>& f : stems) {
      purgePath = MonthFilePath(QString::fromLatin1(f.stem), rec.periodYear, rec.periodMonth);
      if (!files.fileExists(purgePath)) continue;
      files.deleteFile(purgePath);
      if (f.counter) {
        rec.*f.counter = 0;
        files.write(monthTable, r, rec);
      }
    }
  }
}

}  // namespace

void qvz2::PurgeHistory() {
  const SharedState& st = s_.st;
  RecordFiles& files = s_.files;
  PurgeBook<SystemRecord>(files, purgePath, FileSystemRecords, st.acctMonthIndex, st.acctYear,
                          st.acctKeepYears,
                          {{StemAccounts, &SystemRecord::accountNextRecord},
                           {StemVouchers, &SystemRecord::voucherNextRecord},
                           {StemStatementRows},
                           {StemManagement}});
  PurgeBook<AssetMonthRecord>(files, purgePath, FileAssetMonths, st.assetMonthIndex, st.assetYear,
                              st.assetKeepYears, {{StemAssets, &AssetMonthRecord::assetNextRecord}});
  PurgeBook<InventoryMonthRecord>(files, purgePath, FileInventoryMonths, st.invMonthIndex,
                                  st.invYear, st.invKeepYears,
                                  {{StemInventoryItems, &InventoryMonthRecord::itemNextRecord},
                                   {StemInventoryDocuments, &InventoryMonthRecord::documentNextRecord},
                                   {StemInventoryGroups}});
  PurgeBook<PayrollMonthRecord>(files, purgePath, FilePayrollMonths, st.payMonthIndex, st.payYear,
                                st.payKeepYears, {{StemPayroll, &PayrollMonthRecord::entryNextRecord}});
}

// ---------------------------------------------------------------------------
// Menu

void qvz2::HideNotices() {
  bq4.setVisible(false);
  wz1.setVisible(false);
}

void qvz2::ShowModuleWindow(const QString& window) {
  ui::Form* target = s_.forms.find(window);
  if (!target) return;
  Hide();
  target->Show();
}

void qvz2::MenuItem_Click(const MenuEntry& e) {
  SharedState& st = s_.st;
  ShowFace();  // the face as the state stands before the item acts
  auto storeCode = [&](int code) {
    // A panel opened for the code being replaced must not act under the new one.
    HideCodePanels();
    st.menuCode = code;
  };

  switch (e.action) {
    case MenuAction::Submenu:
      return;
    case MenuAction::Exit:
      cd80_Click();
      return;
    case MenuAction::StartMonth:
      cd152_Click();
      return;
    case MenuAction::HistoryYears:
      // Leaves the notice boxes as they are.
      if (!GuardStarted(startMarker)) return;
      storeCode(e.code);
      ShowHistoryYearsPanel();
      return;
    default:
      break;
  }

  HideNotices();
  for (Guard g : e.guards) {
    if (Holds(g, st, startMarker)) continue;
    if (g == Guard::InventoryProcessed || g == Guard::PayrollCalculated) {
      wz1.setVisible(true);
      wz1.setText(g == Guard::InventoryProcessed ? InventoryNotProcessedNotice()
                                                 : PayrollNotCalculatedNotice());
    }
    return;
  }

  switch (e.action) {
    case MenuAction::CompanyName:
      ShowCompanyNameFrame();  // stores no code
      return;
    case MenuAction::Window:
      storeCode(e.code);
      ShowModuleWindow(e.window);
      return;
    case MenuAction::PasswordPanel:
      storeCode(e.code);
      OpenPasswordPanel(e.code, e.title, e.prompt);
      return;
    case MenuAction::MonthList:
      storeCode(e.code);
      FillMonthList();
      return;
    case MenuAction::PreprocessQuestion:
      storeCode(e.code);
      if (s_.dialogs.confirm(QStringLiteral("上月余额尚未结转而要进行本月凭证处理时使用此方式"),
                             QStringLiteral("要进行预处理吗？"), ui::MsgButtons::YesNo, 2))
        ShowModuleWindow(e.window);
      return;
    default:
      return;
  }
}

}  // namespace vz::shell
