#pragma once
// The first month of a construction firm's ledger (March 2010): customers,
// suppliers and a project kept by unit and item, and a month of vouchers in
// three categories: the capital paid in, steel and cement bought, issued to
// the project, wages, a customer's payment and the month's revenue and cost.

#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

#include <QString>

#include <iterator>
#include <span>

namespace vz::test {

struct FirmVoucher {
  const char* category;
  int number, day;
  const char* summary;
  const char* code;
  double debit, credit;
  const char* kind = "";
  const char* mgmt = "";
};

inline const FirmVoucher kFirmVouchers[] = {
    {"收", 1, 1, "收到投资款", "1002", 2000000, 0},       {"收", 1, 1, "收到投资款", "4001", 0, 2000000},
    {"付", 1, 3, "购入钢材", "140301", 186500, 0},        {"付", 1, 3, "购入钢材", "1002", 0, 186500},
    {"转", 1, 3, "购入水泥", "140301", 250000, 0},        {"转", 1, 3, "购入水泥", "2202", 0, 250000, "x", "B01"},
    {"付", 2, 5, "提取现金备用", "1001", 20000, 0},       {"付", 2, 5, "提取现金备用", "1002", 0, 20000},
    {"转", 2, 8, "领用钢材", "540101", 120000, 0, "z", "P01"}, {"转", 2, 8, "领用钢材", "140301", 0, 120000},
    {"付", 3, 12, "报销差旅费", "660201", 1280.4, 0},       {"付", 3, 12, "报销差旅费", "1001", 0, 1280.4},
    {"收", 2, 15, "收回工程款", "1002", 350000, 0},       {"收", 2, 15, "收回工程款", "1122", 0, 350000, "x", "A01"},
    {"转", 3, 20, "确认工程收入", "1122", 580000, 0, "x", "A01"}, {"转", 3, 20, "确认工程收入", "6001", 0, 580000},
    {"付", 4, 25, "发放工资", "2211", 86400, 0},          {"付", 4, 25, "发放工资", "1002", 0, 86400},
    {"转", 4, 25, "分配工资", "540101", 64000, 0, "z", "P01"}, {"转", 4, 25, "分配工资", "660201", 22400, 0},
    {"转", 4, 25, "分配工资", "2211", 0, 86400},          {"付", 5, 28, "支付材料款", "2202", 100000, 0, "x", "B01"},
    {"付", 5, 28, "支付材料款", "1002", 0, 100000},       {"转", 5, 31, "结转工程成本", "6401", 184000, 0, "z", "P02"},
    {"转", 5, 31, "结转工程成本", "540101", 0, 184000, "z", "P01"},
};

// The same firm's month at the size of the largest voucher amount
// (9,999,999,999,999.99): with any other amount in the same account the sums
// reach ten thousand billion, as in 1002's debit and balance
// 10,000,000,080,000.49 and 6001's credit 10,000,000,188,866.18.
inline const FirmVoucher kFirmVouchersAtTheLimit[] = {
    {"收", 1, 1, "收到投资款", "1002", 9999999999999.99, 0},  {"收", 1, 1, "收到投资款", "4001", 0, 9999999999999.99},
    {"收", 2, 2, "收到投资款", "1002", 80000.5, 0},           {"收", 2, 2, "收到投资款", "4001", 0, 80000.5},
    {"转", 4, 3, "购入钢材", "140301", 9999999999999.99, 0},
    {"转", 4, 3, "购入钢材", "2202", 0, 9999999999999.99, "x", "B01"},
    {"转", 1, 20, "确认工程收入", "1122", 9999999999999.99, 0, "x", "A01"},
    {"转", 1, 20, "确认工程收入", "6001", 0, 9999999999999.99},
    {"转", 2, 21, "确认工程收入", "1122", 188866.19, 0, "x", "A01"}, {"转", 2, 21, "确认工程收入", "6001", 0, 188866.19},
    {"转", 3, 31, "结转工程成本", "6401", 9999999999999.99, 0, "z", "P02"},
    {"转", 3, 31, "结转工程成本", "540101", 0, 9999999999999.99, "z", "P01"},
};

// Writes into a data set started in March 2010 what the month's lists and
// vouchers of the firm hold, as the program saves them; the next start of
// the program posts the vouchers.
inline void WriteFirmMonth(std::span<const FirmVoucher> vouchers = kFirmVouchers) {
  using namespace store;
  RecordFiles f;
  f.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  const char* categories[] = {"收", "付", "转"};
  const char* summaries[] = {"收回工程款", "支付材料款", "报销差旅费", "提取现金备用", "发放工资"};
  for (int r = 1; r <= 6; ++r) {
    SystemRecord rec = f.read<SystemRecord>(FileSystemRecords, r);
    if (r <= 3) rec.categoryName = QString::fromUtf8(categories[r - 1]);
    if (r >= 2) rec.companyOrSummary = QString::fromUtf8(summaries[r - 2]);
    if (r == 1) {
      rec.companyOrSummary = QStringLiteral("华建第三工程有限公司");
      rec.listNextEntry = 4;
      rec.voucherNextRecord = static_cast<int16_t>(vouchers.size() + 1);
    }
    if (r == 2) rec.listNextEntry = 7;
    f.write(FileSystemRecords, r, rec);
  }
  f.open<ManagementRecord>(FileManagement, MonthFilePath(StemManagement, 2010, 3));
  const char* units[][2] = {{"A01", "宏远房地产开发公司"}, {"B01", "华东建材有限公司"}, {"B02", "市第二建筑公司"}};
  const char* items[][3] = {{"P01", "城东花园一期", "540101"}, {"P02", "城东花园一期", "6401"},
                            {"P03", "机械队", "5403"}};
  for (int n = 1; n <= 3; ++n) {
    ManagementRecord m;
    m.unitCode = QString::fromUtf8(units[n - 1][0]);
    m.unitName = QString::fromUtf8(units[n - 1][1]);
    m.itemCode = QString::fromUtf8(items[n - 1][0]);
    m.itemName = QString::fromUtf8(items[n - 1][1]);
    m.itemAccountCode = QString::fromUtf8(items[n - 1][2]);
    if (n == 1) m.unitNextRecord = m.itemNextRecord = 4;
    f.write(FileManagement, n, m);
  }
  f.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 3));
  int r = 0;
  for (const FirmVoucher& v : vouchers) {
    VoucherLine l;
    l.category = QString::fromUtf8(v.category);
    l.voucherNumber = static_cast<int16_t>(v.number);
    l.day = static_cast<int16_t>(v.day);
    l.summary = QString::fromUtf8(v.summary);
    l.accountCode = QString::fromLatin1(v.code);
    l.debit = v.debit;
    l.credit = v.credit;
    l.managementKind = QString::fromLatin1(v.kind);
    l.managementCode = QString::fromLatin1(v.mgmt);
    l.preparer = QStringLiteral("李制单");
    l.attachmentCount = 1;
    f.write(FileVouchers, ++r, l);
  }
}

}  // namespace vz::test
