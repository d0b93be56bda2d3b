#pragma once
// Menu codes: the value a main-menu item stores in SharedState::menuCode
// before it opens its panel or window. A module window's activation reads
// menuCode to decide which of its panels to show, and its field and button
// procedures read it to know the mode they work in. menuCode is never
// cleared; it keeps the code of the last item that passed its guards.
//
// The code of an item is the digits of its menu control name (cd21 -> 21),
// except 本年销售汇总表 (693) and 本年领用汇总表 (697). The items 起用年月,
// 企业名称 and 退出 store no code.
//
// The password steps are derived codes: a password panel replaces the
// item's code by its "...New" step once the old password was accepted, so
// the next entry is taken as the new password.

namespace vz::store {

// 初始设置 and top level
inline constexpr int MenuLoginPassword = 153;          // 设置或修改入机密码
inline constexpr int MenuAuditPassword = 154;          // 设置或修改审核结账密码
inline constexpr int MenuUserManual = 155;             // 使用说明
inline constexpr int MenuHistoryYears = 156;           // 历史记录保存与查阅年数

// 会计账务管理
inline constexpr int MenuAccountEdit = 11;             // 会计科目增删
inline constexpr int MenuReverseCarryForward = 12;     // 反结转至上月
inline constexpr int MenuOpeningBalances = 13;         // 初始化余额与累计发生额
inline constexpr int MenuMonthEnd = 16;                // 结转至下月
inline constexpr int MenuJournalFlags = 17;            // 设置或取消日记账账户
inline constexpr int MenuVoucherEdit = 21;             // 记账凭证增删或修改
inline constexpr int MenuVoucherAudit = 22;            // 记账凭证审核
inline constexpr int MenuLevel1Comparison = 31;        // 总分类账户对照表
inline constexpr int MenuLevel2Comparison = 32;        // 明细分类账户对照表
inline constexpr int MenuLevel3Comparison = 33;        // 三级分类账户对照表
inline constexpr int MenuAllAccountsComparison = 34;   // 全部账户对照表
inline constexpr int MenuVoucherBrowse = 35;           // 凭证浏览
inline constexpr int MenuGeneralLedger = 42;           // 总分类账
inline constexpr int MenuSubsidiaryLedger = 44;        // 明细分类账
inline constexpr int MenuJournal = 45;                 // 日记账
inline constexpr int MenuSelectAccountingMonth = 46;   // 选择会计账务管理年月
inline constexpr int MenuManagementFlags = 141;        // 设置或取消账户管理
inline constexpr int MenuManagementUnits = 142;        // 应收应付管理单位增删
inline constexpr int MenuManagementItems = 143;        // 费用损益管理项目增删
inline constexpr int MenuVoucherCategories = 261;      // 凭证类别设置
inline constexpr int MenuCommonSummaries = 262;        // 常用摘要库增删
inline constexpr int MenuVoucherPreprocess = 263;      // 凭证预处理
inline constexpr int MenuBalanceSheet = 361;           // 资产负债表
inline constexpr int MenuIncomeStatement = 363;        // 损益表
inline constexpr int MenuUnitSummary = 411;            // 应收应付管理单位汇总表
inline constexpr int MenuUnitLedger = 412;             // 应收应付辅助账
inline constexpr int MenuItemSummary = 413;            // 费用损益管理汇总表
inline constexpr int MenuItemLedger = 414;             // 管理项目辅助账

// 固定资产管理
inline constexpr int MenuAssetCategories = 511;        // 固定资产分类
inline constexpr int MenuAssetDepartments = 512;       // 使用部门
inline constexpr int MenuAssetLogin = 513;             // 管理员密码
inline constexpr int MenuAssetPasswordChange = 514;    // 设置或修改管理员密码
inline constexpr int MenuAssetMonthEnd = 515;          // 转下月
inline constexpr int MenuAssetAdd = 52;                // 固定资产增加
inline constexpr int MenuAssetEdit = 53;               // 固定资产更改或删除
inline constexpr int MenuDepreciationDetail = 541;     // 折旧明细表
inline constexpr int MenuDepreciationByDepartment = 542;  // 按使用部门折旧表
inline constexpr int MenuDepreciationByCategory = 543;    // 按类别折旧表
inline constexpr int MenuFullyDepreciated = 544;       // 已提足折旧明细表
inline constexpr int MenuAssetLedgerByDepartment = 551;   // 按使用部门固定资产台账
inline constexpr int MenuAssetLedgerByCategory = 552;     // 按类别固定资产台账
inline constexpr int MenuSelectAssetMonth = 553;       // 选择固定资产管理年月

// 进销存管理
inline constexpr int MenuInventoryCategories = 611;    // 存货分类
inline constexpr int MenuIssueDepartments = 612;       // 领用部门增删
inline constexpr int MenuSalesDepartments = 613;       // 销售部门增删
inline constexpr int MenuInventoryLogin = 614;         // 管理员密码
inline constexpr int MenuInventoryPasswordChange = 615;   // 设置或修改管理员密码
inline constexpr int MenuInventoryMonthEnd = 616;      // 结转至下月
inline constexpr int MenuSelectInventoryMonth = 617;   // 选择进销存管理年月
inline constexpr int MenuInventoryCatalogue = 62;      // 存货目录增删或修改
inline constexpr int MenuInventoryDocuments = 631;     // 单据增删或修改
inline constexpr int MenuInventoryProcessing = 632;    // 数据处理
inline constexpr int MenuInventoryDetailTable = 641;   // 进销存明细表
inline constexpr int MenuCategorySummary = 642;        // 进销存分类汇总表
inline constexpr int MenuMonthSalesSummary = 643;      // 本月销售汇总表
inline constexpr int MenuReceiptList = 644;            // 入库明细表
inline constexpr int MenuSalesList = 645;              // 销售明细表
inline constexpr int MenuInventoryItemLedger = 646;    // 存货明细账
inline constexpr int MenuMonthIssueSummary = 647;      // 本月领用汇总表
inline constexpr int MenuIssueList = 648;              // 领用明细表
inline constexpr int MenuYearSalesSummary = 693;       // 本年销售汇总表
inline constexpr int MenuYearIssueSummary = 697;       // 本年领用汇总表

// 工资管理
inline constexpr int MenuPayrollLogin = 71;            // 管理员密码
inline constexpr int MenuPayrollStructure = 721;       // 设置与修改表结构
inline constexpr int MenuPayrollItems = 722;           // 设置与修改表项目
inline constexpr int MenuPersonalData = 731;           // 个人数据录入
inline constexpr int MenuPayrollCalculation = 732;     // 工资计算
inline constexpr int MenuPayrollMonthEnd = 733;        // 转下月
inline constexpr int MenuSelectPayrollMonth = 734;     // 选择工资管理年月
inline constexpr int MenuPayrollPasswordChange = 735;  // 设置或修改管理员密码
inline constexpr int MenuPayrollTable1 = 741;          // 一级表
inline constexpr int MenuPayrollTable2 = 742;          // 二级表
inline constexpr int MenuPayrollTable3 = 743;          // 三级表

// Password steps: the old password was accepted, the next entry is the new one.
inline constexpr int MenuLoginPasswordNew = 1153;      // from MenuLoginPassword
inline constexpr int MenuAuditPasswordNew = 1154;      // from MenuAuditPassword
inline constexpr int MenuAssetPasswordNew = 1514;      // from MenuAssetPasswordChange
inline constexpr int MenuInventoryPasswordNew = 1615;  // from MenuInventoryPasswordChange
inline constexpr int MenuPayrollPasswordNew = 1735;    // from MenuPayrollPasswordChange

}  // namespace vz::store
