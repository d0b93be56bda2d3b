// Byte-exact layouts of the thirteen record types: every field's name, offset
// and width against the file format's tables, and values landing at their
// offsets in the encoded bytes.

#include "store/RecordCodec.h"
#include "store/Records.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cstring>
#include <string>
#include <vector>

using namespace vz::store;

namespace {

struct Expected {
  const char* name;
  int offset;
  int width;
};

template <class R>
void CheckLayout(const std::vector<Expected>& table, int length) {
  ASSERT_EQ(R::kLength, length);
  std::vector<FieldInfo> got = RecordLayout<R>();
  ASSERT_EQ(got.size(), table.size());
  int end = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].name);
    EXPECT_STREQ(got[i].name, table[i].name);
    EXPECT_EQ(got[i].offset, table[i].offset);
    EXPECT_EQ(got[i].width, table[i].width);
    EXPECT_EQ(got[i].offset, end) << "fields must lie back to back";
    end = got[i].offset + got[i].width;
  }
  EXPECT_EQ(end, length);
}

TEST(RecordLayout, SystemRecord) {
  CheckLayout<SystemRecord>(
      {{"categoryName", 0, 8}, {"categoryLastNumber", 8, 2}, {"spareInt1", 10, 2},
       {"spareText1", 12, 8}, {"spareInt2", 20, 2}, {"periodYear", 22, 2},
       {"periodMonth", 24, 2}, {"settingValue", 26, 2}, {"password", 28, 6},
       {"companyOrSummary", 34, 32}, {"accountNextRecord", 66, 2},
       {"voucherNextRecord", 68, 2}, {"listNextEntry", 70, 2}, {"spareInt3", 72, 2},
       {"spareText2", 74, 16}, {"spareText3", 90, 6}, {"spareText4", 96, 6},
       {"spareInt4", 102, 2}, {"spareInt5", 104, 2}, {"spareText5", 106, 16},
       {"spareInt6", 122, 2}, {"spareInt7", 124, 2}, {"spareText6", 126, 16},
       {"reverseBlocked", 142, 2}},
      144);
}

TEST(RecordLayout, AssetMonthRecord) {
  CheckLayout<AssetMonthRecord>(
      {{"periodYear", 0, 2}, {"periodMonth", 2, 2}, {"spareInt1", 4, 2},
       {"currentMonthRecord", 6, 2}, {"spareInt2", 8, 2}, {"adminPassword", 10, 6},
       {"spareText1", 16, 30}, {"spareText2", 46, 30}, {"spareDouble1", 76, 8},
       {"spareDouble2", 84, 8}, {"categoryNextRecord", 92, 2},
       {"departmentNextRecord", 94, 2}, {"assetNextRecord", 96, 2}},
      98);
}

TEST(RecordLayout, InventoryMonthRecord) {
  CheckLayout<InventoryMonthRecord>(
      {{"periodYear", 0, 2}, {"periodMonth", 2, 2}, {"adminPassword", 4, 6},
       {"itemNextRecord", 10, 2}, {"documentNextRecord", 12, 2}, {"controlValue", 14, 2}},
      16);
}

TEST(RecordLayout, PayrollMonthRecord) {
  CheckLayout<PayrollMonthRecord>(
      {{"periodYear", 0, 2}, {"periodMonth", 2, 2}, {"entryNextRecord", 4, 2},
       {"controlValue", 6, 2}, {"textValue", 8, 6}, {"spareText1", 14, 6},
       {"tableDay", 20, 2}, {"spareDouble1", 22, 8}, {"spareDouble2", 30, 8},
       {"spareDouble3", 38, 8}, {"spareDouble4", 46, 8}, {"spareText2", 54, 8},
       {"spareFlag1", 62, 1}, {"spareFlag2", 63, 1}, {"spareFlag3", 64, 1},
       {"spareDouble5", 65, 8}},
      73);
}

TEST(RecordLayout, AccountRecord) {
  CheckLayout<AccountRecord>(
      {{"accountCode", 0, 8}, {"accountName", 8, 22}, {"openingDebit", 30, 8},
       {"openingCredit", 38, 8}, {"monthDebit", 46, 8}, {"monthCredit", 54, 8},
       {"priorDebit", 62, 8}, {"priorCredit", 70, 8}, {"closingDebit", 78, 8},
       {"closingCredit", 86, 8}, {"spareInt", 94, 2}, {"journalFlag", 96, 1},
       {"managementFlag", 97, 1}},
      98);
}

TEST(RecordLayout, VoucherLine) {
  CheckLayout<VoucherLine>(
      {{"day", 0, 2}, {"category", 2, 8}, {"voucherNumber", 10, 2}, {"summary", 12, 28},
       {"accountCode", 40, 8}, {"managementCode", 48, 4}, {"managementName", 52, 16},
       {"managementKind", 68, 1}, {"spareFlag1", 69, 1}, {"debit", 70, 8},
       {"credit", 78, 8}, {"cashier", 86, 8}, {"supervisor", 94, 8}, {"auditor", 102, 8},
       {"preparer", 110, 8}, {"attachmentCount", 118, 2}, {"spareInt1", 120, 2},
       {"spareFlag2", 122, 1}, {"orderLink", 123, 2}, {"spareInt2", 125, 2},
       {"voucherMonth", 127, 2}},
      129);
}

TEST(RecordLayout, StatementRow) {
  CheckLayout<StatementRow>(
      {{"leftCaption", 0, 28}, {"spareText1", 28, 28}, {"rightCaption", 56, 28},
       {"spareText2", 84, 8}, {"leftYearStart", 92, 8}, {"leftFormula", 100, 60},
       {"rightYearStart", 160, 8}, {"rightFormula", 168, 60}, {"signatureText", 228, 30},
       {"spareDouble", 258, 8}},
      266);
}

TEST(RecordLayout, ManagementRecord) {
  CheckLayout<ManagementRecord>(
      {{"unitCode", 0, 4}, {"unitName", 4, 32}, {"unitOpening", 36, 8},
       {"unitMonthDebit", 44, 8}, {"unitMonthCredit", 52, 8}, {"unitClosing", 60, 8},
       {"unitAddress", 68, 30}, {"unitBank", 98, 28}, {"unitBankAccount", 126, 18},
       {"unitSpareText", 144, 8}, {"unitNextRecord", 152, 2}, {"itemCode", 154, 4},
       {"itemName", 158, 16}, {"itemPriorDebit", 174, 8}, {"itemPriorCredit", 182, 8},
       {"itemSpareText", 190, 28}, {"itemAccountCode", 218, 18}, {"itemNextRecord", 236, 2}},
      238);
}

TEST(RecordLayout, AssetRecord) {
  CheckLayout<AssetRecord>(
      {{"assetCode", 0, 18}, {"assetName", 18, 20}, {"spareText1", 38, 20},
       {"model", 58, 20}, {"categoryNumber", 78, 2}, {"unit", 80, 6}, {"quantity", 86, 8},
       {"purchaseDate", 94, 8}, {"startDate", 102, 8}, {"originalValue", 110, 8},
       {"depreciationMethod", 118, 2}, {"usefulLifeYears", 120, 2},
       {"residualRate", 122, 8}, {"departmentNumber", 130, 2}, {"usageStatus", 132, 2},
       {"notes", 134, 50}, {"spareDouble", 184, 8}, {"spareInt1", 192, 2},
       {"categoryEntryNumber", 194, 2}, {"categoryEntryName", 196, 20},
       {"spareInt2", 216, 2}, {"departmentEntryNumber", 218, 2},
       {"departmentEntryName", 220, 20}, {"spareInt3", 240, 2}, {"spareInt4", 242, 2},
       {"spareText2", 244, 6}},
      250);
  auto layout = RecordLayout<AssetRecord>();
  EXPECT_EQ(layout[7].type, FieldType::Date);
  EXPECT_EQ(layout[8].type, FieldType::Date);
}

TEST(RecordLayout, InventoryItemRecord) {
  std::vector<Expected> t = {{"itemCode", 0, 8},       {"spareInt", 8, 2},
                             {"itemName", 10, 18},     {"specification", 28, 15},
                             {"initialStockFlag", 43, 1}, {"unit", 44, 4},
                             {"plannedPrice", 48, 8}};
  const char* figures[] = {"openingQty", "openingAmount", "purchaseQty", "purchaseAmount",
      "purchaseReturnQty", "purchaseReturnAmount", "estimatedQty", "estimatedAmount",
      "salesQty", "salesCost", "salesAmount", "salesReturnQty", "salesReturnCost",
      "salesReturnAmount", "issueQty", "issueCost", "issueAmount", "issueReturnQty",
      "issueReturnCost", "issueReturnAmount", "productQty", "productAmount", "stocktakeQty",
      "stocktakeAmount", "closingQty", "closingAmount", "countedQty", "countedAmount",
      "yearSalesCost", "yearSalesAmount", "yearIssueCost", "yearIssueAmount",
      "yearReceiptQty", "yearReceiptAmount", "openingEstimatedQty", "openingEstimatedAmount"};
  int off = 56;
  for (const char* f : figures) {
    t.push_back({f, off, 8});
    off += 8;
  }
  ASSERT_EQ(off, 344);
  t.push_back({"sortPosition", 344, 2});
  t.push_back({"spareDouble", 346, 8});
  CheckLayout<InventoryItemRecord>(t, 354);
}

TEST(RecordLayout, InventoryDocumentLine) {
  CheckLayout<InventoryDocumentLine>(
      {{"documentKind", 0, 2}, {"documentMonth", 2, 2}, {"documentDay", 4, 2},
       {"documentNumber", 6, 6}, {"handler", 12, 8}, {"departmentNumber", 20, 2},
       {"itemCode", 22, 8}, {"unitPrice", 30, 8}, {"quantity", 38, 8},
       {"extraAmount", 46, 8}, {"unitCost", 54, 8}, {"lineRecordNumber", 62, 2},
       {"dateOrderRecord", 64, 2}, {"vatOrDifference", 66, 8}, {"remark", 74, 16}},
      90);
}

TEST(RecordLayout, InventoryGroupRecord) {
  CheckLayout<InventoryGroupRecord>(
      {{"categoryNumber", 0, 2}, {"categoryName", 2, 16}, {"categoryFirstCode", 18, 8},
       {"categoryLastCode", 26, 8}, {"categoryNextRecord", 34, 2},
       {"categoryOpeningEstimatedAmount", 36, 8}, {"categoryOpeningStockAmount", 44, 8},
       {"categoryNetReceiptAmount", 52, 8}, {"categoryIssueCost", 60, 8},
       {"categoryIssueAmount", 68, 8}, {"categoryStocktakeAmount", 76, 8},
       {"categoryOtherAmount", 84, 8}, {"categorySpare1", 92, 8}, {"categorySpare2", 100, 8},
       {"issueDeptNumber", 108, 2}, {"issueDeptName", 110, 16},
       {"issueDeptNextRecord", 126, 2}, {"issueDeptMonthAmount", 128, 8},
       {"issueDeptMonthCost", 136, 8}, {"issueDeptPriorAmount", 144, 8},
       {"issueDeptPriorCost", 152, 8}, {"salesDeptNumber", 160, 2},
       {"salesDeptName", 162, 16}, {"salesDeptNextRecord", 178, 2},
       {"salesDeptMonthAmount", 180, 8}, {"salesDeptMonthCost", 188, 8},
       {"salesDeptPriorAmount", 196, 8}, {"salesDeptPriorCost", 204, 8},
       {"spareInt1", 212, 2}, {"spareText1", 214, 16}, {"spareInt2", 230, 2},
       {"spareDouble1", 232, 8}, {"spareDouble2", 240, 8}, {"spareDouble3", 248, 8},
       {"spareDouble4", 256, 8}, {"spareText2", 264, 18}, {"spareText3", 282, 28}},
      310);
}

TEST(RecordLayout, PayrollRecord) {
  CheckLayout<PayrollRecord>(
      {{"itemLabel", 0, 8}, {"itemValue", 8, 8}, {"itemFlag", 16, 1}, {"entryCode", 17, 6},
       {"entryName", 23, 16}, {"sex", 39, 1}, {"age", 40, 2}, {"idNumber", 42, 18},
       {"address", 60, 32}, {"phone", 92, 12}, {"amounts", 104, 640},
       {"rollupMark", 744, 1}, {"spareDouble", 745, 8}, {"spareInt1", 753, 2},
       {"spareInt2", 755, 2}},
      757);
}

// --- values at their offsets ---

int16_t Int16At(const char* p) { int16_t v; std::memcpy(&v, p, 2); return v; }
double DoubleAt(const char* p) { double v; std::memcpy(&v, p, 8); return v; }

TEST(RecordEncoding, ValuesLandAtTheirOffsets) {
  AccountRecord a;
  a.accountCode = "1001";
  a.accountName = QStringLiteral("现金");
  a.openingDebit = 1234.5;
  a.closingCredit = -7.25;
  a.journalFlag = "R";
  a.managementFlag = "x";
  char buf[AccountRecord::kLength];
  EncodeRecord(a, buf);
  EXPECT_EQ(std::string(buf, 8), "1001    ");
  EXPECT_EQ(std::string(buf + 8, 4), "\xCF\xD6\xBD\xF0");  // 现金 in GBK
  EXPECT_EQ(std::string(buf + 12, 18), std::string(18, ' '));
  EXPECT_EQ(DoubleAt(buf + 30), 1234.5);
  EXPECT_EQ(DoubleAt(buf + 86), -7.25);
  EXPECT_EQ(buf[96], 'R');
  EXPECT_EQ(buf[97], 'x');

  VoucherLine v;
  v.day = 31;
  v.voucherNumber = 9999;
  v.orderLink = -2;
  v.voucherMonth = 12;
  char vb[VoucherLine::kLength];
  EncodeRecord(v, vb);
  EXPECT_EQ(Int16At(vb), 31);
  EXPECT_EQ(Int16At(vb + 10), 9999);
  EXPECT_EQ(Int16At(vb + 123), -2);
  EXPECT_EQ(Int16At(vb + 127), 12);
  EXPECT_EQ(static_cast<unsigned char>(vb[123]), 0xFE);  // little-endian two's complement
  EXPECT_EQ(static_cast<unsigned char>(vb[124]), 0xFF);

  InventoryGroupRecord g;
  g.categoryOpeningEstimatedAmount = 1;
  g.categoryOpeningStockAmount = 2;
  g.categoryNetReceiptAmount = 3;
  g.categoryOtherAmount = 7;
  char gb[InventoryGroupRecord::kLength];
  EncodeRecord(g, gb);
  EXPECT_EQ(DoubleAt(gb + 36), 1);
  EXPECT_EQ(DoubleAt(gb + 44), 2);
  EXPECT_EQ(DoubleAt(gb + 52), 3);
  EXPECT_EQ(DoubleAt(gb + 84), 7);

  PayrollRecord p;
  p.amounts[0] = 1.5;
  p.amounts[79] = 9876.25;
  p.rollupMark = "Q";
  char pb[PayrollRecord::kLength];
  EncodeRecord(p, pb);
  EXPECT_EQ(DoubleAt(pb + 104), 1.5);
  EXPECT_EQ(DoubleAt(pb + 104 + 8 * 79), 9876.25);
  EXPECT_EQ(pb[744], 'Q');
}

TEST(RecordEncoding, DefaultRecordIsAllZeroBytes) {
  char buf[PayrollRecord::kLength];
  std::memset(buf, 0x55, sizeof buf);
  EncodeRecord(PayrollRecord{}, buf);
  for (char c : buf) ASSERT_EQ(c, 0);
}

// Fills every field with a random value that fits it.
struct RandomFiller {
  QRandomGenerator rng{42};
  void integer(const char*, int16_t& v) { v = static_cast<int16_t>(rng.bounded(-32768, 32768)); }
  void real(const char*, double& v) { v = (rng.generateDouble() - 0.5) * 1e9; }
  void date(const char*, double& v) { v = rng.bounded(0, 80000) + 0.25; }
  void reals(const char*, double* v, int n) { for (int i = 0; i < n; ++i) real("", v[i]); }
  void text(const char*, QString& v, int width) {
    static const QString pool = QStringLiteral("ab1 现金银行存款应收账款Zz9");
    QString s;
    while (true) {
      QChar c = pool[static_cast<int>(rng.bounded(pool.size()))];
      int add = c.unicode() < 0x80 ? 1 : 2;
      int used = 0;
      for (QChar x : s) used += x.unicode() < 0x80 ? 1 : 2;
      if (used + add > width || rng.bounded(4) == 0) break;
      s += c;
    }
    // Blank-filled to the width, as a field reads back.
    int used = 0;
    for (QChar x : s) used += x.unicode() < 0x80 ? 1 : 2;
    v = s + QString(width - used, ' ');
  }
};

template <class R>
void RoundTrip() {
  RandomFiller fill;
  for (int round = 0; round < 20; ++round) {
    R rec;
    rec.fields(fill);
    char a[R::kLength], b[R::kLength];
    EncodeRecord(rec, a);
    R back = DecodeRecord<R>(a);
    EncodeRecord(back, b);
    ASSERT_EQ(std::memcmp(a, b, R::kLength), 0);
    // Every text field reads back exactly as it was set.
    struct Compare {
      std::vector<QString> texts;
      void integer(const char*, int16_t&) {}
      void real(const char*, double&) {}
      void date(const char*, double&) {}
      void reals(const char*, double*, int) {}
      void text(const char*, QString& v, int) { texts.push_back(v); }
    } x, y;
    rec.fields(x);
    back.fields(y);
    ASSERT_EQ(x.texts, y.texts);
  }
}

TEST(RecordEncoding, EveryRecordTypeRoundTrips) {
  RoundTrip<SystemRecord>();
  RoundTrip<AssetMonthRecord>();
  RoundTrip<InventoryMonthRecord>();
  RoundTrip<PayrollMonthRecord>();
  RoundTrip<AccountRecord>();
  RoundTrip<VoucherLine>();
  RoundTrip<StatementRow>();
  RoundTrip<ManagementRecord>();
  RoundTrip<AssetRecord>();
  RoundTrip<InventoryItemRecord>();
  RoundTrip<InventoryDocumentLine>();
  RoundTrip<InventoryGroupRecord>();
  RoundTrip<PayrollRecord>();
}

}  // namespace
