/*
 * Builds a March 2010 ledger month for the voucher tests. OpenVoucherMonth sets the session's
 * year, month and code length, opens the lbfs, account and voucher files, and writes a ten-account
 * chart. PutLines and PutCategories then fill the voucher and category records from record 1.
 * OpenVoucherMonth goes first, because it opens the files the others write into and resets both
 * next-record counters they set.
 */
#pragma once
// A ledger month (March 2010) with a small chart, voucher lines written
// straight into PZ and the categories in lbfs, for the voucher situation
// table, the voucher view and the audit of qvz8.

#include <gtest/gtest.h>

#include "ledger/vouchers/VoucherForms.h"
#include "ledger/vouchers/qvz8.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "support/TestSession.h"
#include "ui/UserInput.h"

#include <QStringList>

#include <ostream>
#include <vector>

// Lets gtest print QString values as quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vz::ledger::testing {

// A voucher line as a test writes it; day and summary keep 5 and 摘要 unless given, so {"转", 1,
// "1001", 0, 60, 8} gets day 8.
struct L {
  const char* category;
  int number;
  const char* code;
  double debit, credit;
  int day = 5;
  const char* summary = "摘要";
};

inline void OpenVoucherMonth(Session& s) {
  auto& st = s.st;
  auto& files = s.files;
  if (!files.folderExists(store::DataFolder())) files.createFolder(store::DataFolder());
  st.acctYear = 2010;
  st.acctMonth = 3;
  st.level1CodeLength = 4;
  st.companyName = QStringLiteral("宏达建筑公司");
  files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
  files.open<store::AccountRecord>(store::FileAccounts,
                                   store::MonthFilePath(store::StemAccounts, 2010, 3));
  files.open<store::VoucherLine>(store::FileVouchers,
                                 store::MonthFilePath(store::StemVouchers, 2010, 3));
  const char* chart[][2] = {{"1001", "库存现金"},     {"1002", "银行存款"},
                            {"100201", "工商银行"},   {"10020101", "基本存款户"},
                            {"10020102", "一般户"},   {"1122", "应收账款"},
                            {"2202", "应付账款"},     {"220201", "材料款"},
                            {"6001", "主营业务收入"}, {"6602", "管理费用"}};
  // Ten records in code order, parents before children, so accountNextRec ends at 11.
  int n = 0;
  for (const auto& a : chart) {
    store::AccountRecord r;
    r.accountCode = QString::fromUtf8(a[0]);
    r.accountName = QString::fromUtf8(a[1]);
    files.write(store::FileAccounts, ++n, r);
  }
  st.accountNextRec = n + 1;
  st.voucherLineNextRec = 1;
  st.voucherCategoryNextRec = 1;
}

inline void PutLines(Session& s, const std::vector<L>& lines) {
  // Each call writes from record 1, over any earlier lines; four lines leave voucherLineNextRec at
  // 5.
  int r = 0;
  for (const L& l : lines) {
    store::VoucherLine v;
    v.category = QString::fromUtf8(l.category);
    v.voucherNumber = static_cast<int16_t>(l.number);
    v.accountCode = QString::fromUtf8(l.code);
    v.debit = l.debit;
    v.credit = l.credit;
    v.day = static_cast<int16_t>(l.day);
    v.summary = QString::fromUtf8(l.summary);
    v.preparer = QStringLiteral("李制单");
    v.attachmentCount = 2;
    s.files.write(store::FileVouchers, ++r, v);
  }
  s.st.voucherLineNextRec = r + 1;
}

inline void PutCategories(Session& s, const QStringList& names) {
  int n = 0;
  for (const QString& name : names) {
    // The record is read back first so only its category name changes; {"收", "转"} fill records 1
    // and 2 and set the next category record to 3.
    auto rec = s.files.read<store::SystemRecord>(store::FileSystemRecords, ++n);
    rec.categoryName = name;
    s.files.write(store::FileSystemRecords, n, rec);
  }
  s.st.voucherCategoryNextRec = n + 1;
}

}  // namespace vz::ledger::testing
