/*
 * Declares the whole main menu as one flat, ordered vector of MenuEntry, built once on first use,
 * and lets callers look entries up by name or by menu code. Each entry carries its parent's name,
 * so the tree is formed by the parent links. The push order is the item order under each parent,
 * and each submenu is pushed before its children. Leaf entries carry a MenuAction, an optional
 * window name and the guards to test in order. The lookups scan linearly and return pointers into
 * the static vector, which is never changed after construction.
 */
#include "shell/MainMenu.h"

#include "store/MenuCodes.h"

namespace vz::shell {

namespace {

using G = Guard;
using A = MenuAction;
namespace m = store;

// Base builder: every entry starts as a submenu with a name, parent and caption. An empty parent
// puts it at the top level. The other builders replace the action afterwards.
MenuEntry Sub(const char* name, const char* parent, const char* caption) {
  MenuEntry e;
  e.name = QString::fromUtf8(name);
  e.parent = QString::fromUtf8(parent);
  e.caption = QString::fromUtf8(caption);
  e.action = A::Submenu;
  return e;
}

// window defaults to empty for items that open no window. Code 0 is passed by the start-month,
// company-name and exit items.
MenuEntry Item(const char* name, const char* parent, const char* caption, int code, A action,
               std::vector<Guard> guards, const char* window = "") {
  MenuEntry e = Sub(name, parent, caption);
  e.code = code;
  e.action = action;
  e.guards = std::move(guards);
  e.window = QString::fromUtf8(window);
  return e;
}

// Opens the named window. Note the argument order puts window before guards, unlike Item.
MenuEntry Win(const char* name, const char* parent, const char* caption, int code,
              const char* window, std::vector<Guard> guards) {
  return Item(name, parent, caption, code, A::Window, std::move(guards), window);
}

// Adds the panel title and prompt to a password entry. Titles keep their leading blanks as
// written.
MenuEntry Password(const char* name, const char* parent, const char* caption, int code,
                   const char* title, const char* prompt, std::vector<Guard> guards) {
  MenuEntry e = Item(name, parent, caption, code, A::PasswordPanel, std::move(guards));
  e.title = QString::fromUtf8(title);
  e.prompt = QString::fromUtf8(prompt);
  return e;
}

std::vector<MenuEntry> BuildMenu() {
  std::vector<MenuEntry> v;

  // Has no guards, so it runs before any data set is started.
  v.push_back(Win("cd155", "", "使用说明", m::MenuUserManual, "qvz6", {}));

  // 初始设置
  v.push_back(Sub("cd10", "", "初始设置"));
  // Start month is the only setup item without G::Started, so it can run on a data set that has
  // not been started. The other three require Started.
  v.push_back(Item("cd152", "cd10", "起用年月", 0, A::StartMonth, {}));
  v.push_back(Item("cd151", "cd10", "企业名称", 0, A::CompanyName, {G::Started}));
  v.push_back(Item("cd156", "cd10", "历史记录保存与查阅年数", m::MenuHistoryYears, A::HistoryYears,
                   {G::Started}));
  v.push_back(Password("CD153", "cd10", "设置或修改入机密码", m::MenuLoginPassword,
                       "  设置或修改入机密码", "输入原密码", {G::Started}));

  // 会计账务管理
  v.push_back(Sub("cd20", "", "会计账务管理"));
  v.push_back(Sub("cd23", "cd20", "账务设置与初始化"));
  // Shared by four window items and the preprocess question. Its order (Started, NotPreprocessing,
  // AccountingLatest, AccountsExist) is the order the menu tests them in.
  const std::vector<Guard> ledgerSetup = {G::Started, G::NotPreprocessing, G::AccountingLatest,
                                          G::AccountsExist};
  v.push_back(Win("cd11", "cd23", "会计科目增删", m::MenuAccountEdit, "qvz3",
                  {G::Started, G::NotPreprocessing, G::AccountingLatest}));
  // Adds OpeningPeriod in place of AccountingLatest. OpeningPeriod itself fails whenever
  // acctViewingPast is -1.
  v.push_back(Win("cd13", "cd23", "初始化余额与累计发生额", m::MenuOpeningBalances, "qvz3",
                  {G::Started, G::NotPreprocessing, G::AccountsExist, G::OpeningPeriod}));
  v.push_back(Win("cd17", "cd23", "设置或取消日记账账户", m::MenuJournalFlags, "qvz3",
                  {G::Started, G::NotPreprocessing, G::AccountsExist}));
  v.push_back(Win("cd141", "cd23", "设置或取消账户管理", m::MenuManagementFlags, "qvz3", ledgerSetup));
  v.push_back(Win("cd142", "cd23", "应收应付管理单位增删", m::MenuManagementUnits, "qvz3", ledgerSetup));
  v.push_back(Win("cd143", "cd23", "费用损益管理项目增删", m::MenuManagementItems, "qvz3", ledgerSetup));
  v.push_back(Win("cd261", "cd23", "凭证类别设置", m::MenuVoucherCategories, "qvz6", ledgerSetup));
  v.push_back(Password("cd154", "cd23", "设置或修改审核结账密码", m::MenuAuditPassword,
                       " 设置或修改审核结账密码", "输入原密码", {G::Started}));

  v.push_back(Sub("cd26", "cd20", "月度选择与结转"));
  // Built with Item rather than Win because its action is PreprocessQuestion. It still names
  // window qvz4, the one the voucher-edit item opens.
  MenuEntry pre = Item("cd263", "cd26", "凭证预处理", m::MenuVoucherPreprocess, A::PreprocessQuestion,
                       ledgerSetup, "qvz4");
  v.push_back(pre);
  // Lists AccountingLatest before NotPreprocessing, unlike its neighbours, so when both would
  // fail, AccountingLatest is tested first.
  v.push_back(Password("cd16", "cd26", "结转至下月", m::MenuMonthEnd, "  结账结转下月", "输入密码：",
                       {G::Started, G::AccountingLatest, G::NotPreprocessing, G::AccountsExist}));
  v.push_back(Password("cd12", "cd26", "反结转至上月", m::MenuReverseCarryForward, "  反结转至上月",
                       "输入密码：",
                       {G::Started, G::NotPreprocessing, G::AccountingLatest, G::SecondMonth}));
  // Needs only Started and NotPreprocessing, so month selection stays open while a past month is
  // selected.
  v.push_back(Item("cd46", "cd26", "选择会计账务管理年月", m::MenuSelectAccountingMonth, A::MonthList,
                   {G::Started, G::NotPreprocessing}));

  v.push_back(Sub("CDD", "cd20", "记账凭证处理"));
  v.push_back(Win("cd21", "CDD", "记账凭证增删或修改", m::MenuVoucherEdit, "qvz4",
                  {G::Started, G::AccountingLatest, G::AccountsExist}));
  v.push_back(Password("CD22", "CDD", "记账凭证审核", m::MenuVoucherAudit, "  记账凭证审核", "输入密码：",
                       {G::Started, G::AccountingLatest, G::VouchersExist}));
  // Omits AccountingLatest and AccountsExist. It needs only vouchers to exist.
  v.push_back(Win("cd35", "CDD", "凭证浏览", m::MenuVoucherBrowse, "qvz8", {G::Started, G::VouchersExist}));
  v.push_back(Win("cd262", "CDD", "常用摘要库增删", m::MenuCommonSummaries, "qvz6",
                  {G::Started, G::AccountsExist}));

  v.push_back(Sub("cd30", "cd20", "账表查询与打印"));
  const std::vector<Guard> queries = {G::Started, G::AccountsExist};
  // Statements are the query guards plus NotPreprocessing.
  const std::vector<Guard> statements = {G::Started, G::AccountsExist, G::NotPreprocessing};
  v.push_back(Win("cd31", "cd30", "总分类账户对照表", m::MenuLevel1Comparison, "qvz9", queries));
  v.push_back(Win("CD32", "cd30", "明细分类账户对照表", m::MenuLevel2Comparison, "qvz5", queries));
  v.push_back(Win("cd33", "cd30", "三级分类账户对照表", m::MenuLevel3Comparison, "qvz5", queries));
  v.push_back(Win("cd34", "cd30", "全部账户对照表", m::MenuAllAccountsComparison, "qvz9", queries));
  v.push_back(Win("cd42", "cd30", "总分类账", m::MenuGeneralLedger, "qvz5", queries));
  v.push_back(Win("cd44", "cd30", "明细分类账", m::MenuSubsidiaryLedger, "qvz5", queries));
  v.push_back(Win("cd45", "cd30", "日记账", m::MenuJournal, "qvz5", queries));
  v.push_back(Win("cd361", "cd30", "资产负债表", m::MenuBalanceSheet, "qvz12", statements));
  v.push_back(Win("cd363", "cd30", "损益表", m::MenuIncomeStatement, "qvz13", statements));

  v.push_back(Sub("cd41", "cd20", "管理账户查询与打印"));
  v.push_back(Win("cd411", "cd41", "应收应付管理单位汇总表", m::MenuUnitSummary, "qvz9", queries));
  v.push_back(Win("cd412", "cd41", "应收应付辅助账", m::MenuUnitLedger, "qvz5", queries));
  v.push_back(Win("cd413", "cd41", "费用损益管理汇总表", m::MenuItemSummary, "qvz9", queries));
  v.push_back(Win("cd414", "cd41", "管理项目辅助账", m::MenuItemLedger, "qvz5", queries));

  // 固定资产管理
  const std::vector<Guard> assetOpen = {G::Started, G::AssetLatest, G::AssetLoggedIn};
  // assetRead omits AssetLatest, so its items stay open while a past asset month is selected. The
  // assetOpen items do not.
  const std::vector<Guard> assetRead = {G::Started, G::AssetLoggedIn};
  v.push_back(Sub("cd50", "", "固定资产管理"));
  // The login and password-change items need only Started, so they run before the administrator
  // has logged in.
  v.push_back(Win("cd513", "cd50", "管理员密码", m::MenuAssetLogin, "qvz11", {G::Started}));
  v.push_back(Sub("cd51", "cd50", "管理设置与月度结转"));
  v.push_back(Win("cd511", "cd51", "固定资产分类", m::MenuAssetCategories, "qvz11", assetOpen));
  v.push_back(Win("cd512", "cd51", "使用部门", m::MenuAssetDepartments, "qvz11", assetOpen));
  v.push_back(Win("cd515", "cd51", "转下月", m::MenuAssetMonthEnd, "qvz11", assetOpen));
  v.push_back(Win("cd514", "cd51", "设置或修改管理员密码", m::MenuAssetPasswordChange, "qvz11", {G::Started}));
  v.push_back(Item("cd553", "cd51", "选择固定资产管理年月", m::MenuSelectAssetMonth, A::MonthList, assetRead));
  v.push_back(Win("cd52", "cd50", "固定资产增加", m::MenuAssetAdd, "qvz11", assetOpen));
  v.push_back(Win("cd53", "cd50", "固定资产更改或删除", m::MenuAssetEdit, "qvz11", assetRead));
  v.push_back(Sub("cd54", "cd50", "输出账表"));
  v.push_back(Win("CD541", "cd54", "折旧明细表", m::MenuDepreciationDetail, "qvz11", assetRead));
  v.push_back(Win("CD542", "cd54", "按使用部门折旧表", m::MenuDepreciationByDepartment, "qvz11", assetRead));
  v.push_back(Win("cd543", "cd54", "按类别折旧表", m::MenuDepreciationByCategory, "qvz11", assetRead));
  v.push_back(Win("cd544", "cd54", "已提足折旧明细表", m::MenuFullyDepreciated, "qvz11", assetRead));
  v.push_back(Win("cd551", "cd54", "按使用部门固定资产台账", m::MenuAssetLedgerByDepartment, "qvz11",
                  assetRead));
  v.push_back(Win("CD552", "cd54", "按类别固定资产台账", m::MenuAssetLedgerByCategory, "qvz11", assetRead));

  // 进销存管理
  const std::vector<Guard> invOpen = {G::Started, G::InventoryLoggedIn, G::InventoryLatest};
  // Reports need InventoryProcessed but not InventoryLatest. A refusal by InventoryProcessed has
  // its own notice in Guards.
  const std::vector<Guard> invReport = {G::Started, G::InventoryLoggedIn, G::InventoryProcessed};
  v.push_back(Sub("cd60", "", "进销存管理"));
  v.push_back(Win("cd614", "cd60", "管理员密码", m::MenuInventoryLogin, "qvz14", {G::Started}));
  v.push_back(Sub("cd61", "cd60", "管理设置与月度结转"));
  v.push_back(Win("cd611", "cd61", "存货分类", m::MenuInventoryCategories, "qvz14", invOpen));
  v.push_back(Win("CD612", "cd61", "领用部门增删", m::MenuIssueDepartments, "qvz14", invOpen));
  v.push_back(Win("cd613", "cd61", "销售部门增删", m::MenuSalesDepartments, "qvz14", invOpen));
  v.push_back(Win("cd616", "cd61", "结转至下月", m::MenuInventoryMonthEnd, "qvz14",
                  {G::Started, G::InventoryLoggedIn, G::InventoryLatest, G::CatalogueExists}));
  v.push_back(Win("cd615", "cd61", "设置或修改管理员密码", m::MenuInventoryPasswordChange, "qvz14",
                  {G::Started}));
  v.push_back(Item("cd617", "cd61", "选择进销存管理年月", m::MenuSelectInventoryMonth, A::MonthList,
                   {G::Started, G::InventoryLoggedIn}));
  v.push_back(Win("cd62", "cd60", "存货目录增删或修改", m::MenuInventoryCatalogue, "qvz14", invOpen));
  // Document entry omits InventoryLatest, unlike the other invOpen-style items.
  v.push_back(Win("cd631", "cd60", "单据增删或修改", m::MenuInventoryDocuments, "qvz14",
                  {G::Started, G::InventoryLoggedIn}));
  v.push_back(Win("cd632", "cd60", "数据处理", m::MenuInventoryProcessing, "qvz14", invOpen));
  v.push_back(Sub("cd64", "cd60", "查询与打印"));
  v.push_back(Win("cd641", "cd64", "进销存明细表", m::MenuInventoryDetailTable, "qvz14", invReport));
  v.push_back(Win("cd642", "cd64", "进销存分类汇总表", m::MenuCategorySummary, "qvz15", invReport));
  v.push_back(Win("cd643", "cd64", "本月销售汇总表", m::MenuMonthSalesSummary, "qvz15", invReport));
  v.push_back(Win("cd643a", "cd64", "本年销售汇总表", m::MenuYearSalesSummary, "qvz15", invReport));
  v.push_back(Win("cd647", "cd64", "本月领用汇总表", m::MenuMonthIssueSummary, "qvz15", invReport));
  v.push_back(Win("cd647a", "cd64", "本年领用汇总表", m::MenuYearIssueSummary, "qvz15", invReport));
  v.push_back(Win("cd644", "cd64", "入库明细表", m::MenuReceiptList, "qvz15", invReport));
  v.push_back(Win("cd645", "cd64", "销售明细表", m::MenuSalesList, "qvz15", invReport));
  v.push_back(Win("cd648", "cd64", "领用明细表", m::MenuIssueList, "qvz15", invReport));
  v.push_back(Win("cd646", "cd64", "存货明细账", m::MenuInventoryItemLedger, "qvz15", invReport));

  // 工资管理
  const std::vector<Guard> payOpen = {G::Started, G::PayrollLoggedIn, G::PayrollLatest};
  // Payroll tables need PayrollCalculated but not PayrollLatest.
  const std::vector<Guard> payTable = {G::Started, G::PayrollLoggedIn, G::PayrollCalculated};
  v.push_back(Sub("cd70", "", "工资管理"));
  // Unlike the asset and inventory logins, the payroll login also needs PayrollStarted
  // (payMonthIndex non-zero).
  v.push_back(Win("cd71", "cd70", "管理员密码", m::MenuPayrollLogin, "qvz7", {G::Started, G::PayrollStarted}));
  v.push_back(Sub("cd72", "cd70", "管理设置与月度结转"));
  v.push_back(Win("cd721", "cd72", "设置与修改表结构", m::MenuPayrollStructure, "qvz7", payOpen));
  v.push_back(Win("cd722", "cd72", "设置与修改表项目", m::MenuPayrollItems, "qvz7", payOpen));
  // Month end takes the payOpen guards and then PayrollCalculated, tested last.
  v.push_back(Win("cd733", "cd72", "转下月", m::MenuPayrollMonthEnd, "qvz7",
                  {G::Started, G::PayrollLoggedIn, G::PayrollLatest, G::PayrollCalculated}));
  v.push_back(Win("cd735", "cd72", "设置或修改管理员密码", m::MenuPayrollPasswordChange, "qvz7", {G::Started}));
  v.push_back(Item("cd734", "cd72", "选择工资管理年月", m::MenuSelectPayrollMonth, A::MonthList,
                   {G::Started, G::PayrollLoggedIn}));
  v.push_back(Win("cd731", "cd70", "个人数据录入", m::MenuPersonalData, "qvz7", payOpen));
  v.push_back(Win("cd732", "cd70", "工资计算", m::MenuPayrollCalculation, "qvz7", payOpen));
  v.push_back(Sub("cd74", "cd70", "工资表"));
  v.push_back(Win("cd741", "cd74", "一级表", m::MenuPayrollTable1, "qvz10", payTable));
  v.push_back(Win("cd742", "cd74", "二级表", m::MenuPayrollTable2, "qvz10", payTable));
  v.push_back(Win("cd743", "cd74", "三级表", m::MenuPayrollTable3, "qvz10", payTable));

  // Exit has no guards, so it is always allowed.
  v.push_back(Item("cd80", "", "退出", 0, A::Exit, {}));
  return v;
}

}  // namespace

const std::vector<MenuEntry>& MainMenuEntries() {
  // Built on the first call and shared thereafter. Pointers from the lookups below point into this
  // vector.
  static const std::vector<MenuEntry> entries = BuildMenu();
  return entries;
}

// Exact, case-sensitive match. Names mix cases (CD22 beside cd21) and must be passed as written.
// Returns nullptr when no entry has the name.
const MenuEntry* FindMenuEntry(const QString& name) {
  for (const MenuEntry& e : MainMenuEntries())
    if (e.name == name) return &e;
  return nullptr;
}

const MenuEntry* FindMenuEntryByCode(int code) {
  // The five new-password codes are first folded onto the code of their password item, so the
  // second step of a change finds the same entry as the first. For example, MenuAssetPasswordNew
  // finds cd514.
  switch (code) {
    case store::MenuLoginPasswordNew: code = store::MenuLoginPassword; break;
    case store::MenuAuditPasswordNew: code = store::MenuAuditPassword; break;
    case store::MenuAssetPasswordNew: code = store::MenuAssetPasswordChange; break;
    case store::MenuInventoryPasswordNew: code = store::MenuInventoryPasswordChange; break;
    case store::MenuPayrollPasswordNew: code = store::MenuPayrollPasswordChange; break;
    default: break;
  }
  // Code 0 is cut short here rather than matching an entry built with code 0, such as start month,
  // company name or exit.
  if (code == 0) return nullptr;
  // If two entries shared a code, the first in menu order would win.
  for (const MenuEntry& e : MainMenuEntries())
    if (e.code == code) return &e;
  return nullptr;
}

// Returns an empty QString when the code maps to no entry, 0 included.
QString MenuCaptionOf(int code) {
  const MenuEntry* e = FindMenuEntryByCode(code);
  return e ? e->caption : QString();
}

}  // namespace vz::shell
