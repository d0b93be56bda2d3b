#pragma once
// Names of the data folder and its files.
//
// Paths are relative to the working directory and use the platform's
// separator: DataPath("lbfs") == "财务数据库/lbfs",
// MonthFilePath(StemAccounts, 2010, 3) == "财务数据库/ZH2010.3" (year and month
// in plain decimal, no leading zero or blank).

#include <QString>

namespace vz::store {

QString DataFolder();                     // "财务数据库"
QString DataPath(const QString& name);    // "财务数据库/<name>"
QString MonthFilePath(const QString& stem, int year, int month);

// Control files.
inline constexpr const char* SystemFileName = "lbfs";          // SystemRecord
inline constexpr const char* AssetMonthsFileName = "gzfy";     // AssetMonthRecord
inline constexpr const char* InventoryMonthsFileName = "lpfs"; // InventoryMonthRecord
inline constexpr const char* PayrollMonthsFileName = "gxfs";   // PayrollMonthRecord
// The temporary through which lbfs is replaced whole (the ledger carry-forward).
inline constexpr const char* SystemFileTempName = "lbfsB";

// Month-file stems.
inline constexpr const char* StemAccounts = "ZH";            // AccountRecord
inline constexpr const char* StemVouchers = "PZ";            // VoucherLine
inline constexpr const char* StemStatementRows = "CB";       // StatementRow
inline constexpr const char* StemManagement = "HG";          // ManagementRecord
inline constexpr const char* StemAssets = "GZC";             // AssetRecord
inline constexpr const char* StemInventoryItems = "CHM";     // InventoryItemRecord
inline constexpr const char* StemInventoryDocuments = "CHD"; // InventoryDocumentLine
inline constexpr const char* StemInventoryGroups = "CHB";    // InventoryGroupRecord
inline constexpr const char* StemPayroll = "GX";             // PayrollRecord
// Temporaries of the rewrites.
inline constexpr const char* StemVouchersTemp = "PZB";
inline constexpr const char* StemAssetsTemp = "GZCB";
inline constexpr const char* StemInventoryItemsTemp = "BHM";
inline constexpr const char* StemInventoryDocumentsTemp = "BHD";

}  // namespace vz::store
