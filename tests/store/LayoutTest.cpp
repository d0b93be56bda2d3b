// Byte-exact layouts of the thirteen record types: every field's name, offset,
// width and type against the file format's tables, and values landing at their
// offsets in the encoded bytes.

#include "store/RecordCodec.h"
#include "store/Records.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

using namespace vz::store;

namespace {

// One row of a layout table: a field's name, its byte offset, its byte width and its FieldType,
// compared member by member with what RecordLayout<R>() returns.
struct Expected {
  const char* name;
  int offset;
  int width;
  FieldType type;
};

// Short aliases keep the tables narrow. Ds is the type of PayrollRecord's amounts, 640 bytes
// holding the 80 doubles that amounts[0] to amounts[79] reach below.
constexpr FieldType I = FieldType::Integer, D = FieldType::Double, Dt = FieldType::Date,
                    T = FieldType::Text, Ds = FieldType::Doubles;

// Checks kLength first, then each field in table order. A running end, starting at 0, must meet
// each field's offset and finally the length. This catches a gap, an overlap or a field past the
// record's end even where table and layout agree. Example: AccountRecord's accountCode at 0, width
// 8, ends at 8, where accountName must begin.
template <class R>
void CheckLayout(const std::vector<Expected>& table, int length) {
  ASSERT_EQ(R::kLength, length);
  std::vector<FieldInfo> got = RecordLayout<R>();
  // An ASSERT rather than an EXPECT, because the loop indexes got[i] by the table's size. A
  // missing or extra field stops here, before any per-field comparison could read out of range.
  ASSERT_EQ(got.size(), table.size());
  int end = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    // Tags every failure from this iteration with the expected field's name, so a wrong offset
    // says which field it belongs to.
    SCOPED_TRACE(table[i].name);
    EXPECT_STREQ(got[i].name, table[i].name);
    EXPECT_EQ(got[i].offset, table[i].offset);
    EXPECT_EQ(got[i].width, table[i].width);
    EXPECT_EQ(got[i].type, table[i].type);
    // Checked apart from the table's offset, so a table row copied from a wrong layout still fails
    // if it leaves a hole or overlaps the field before it.
    EXPECT_EQ(got[i].offset, end) << "fields must lie back to back";
    end = got[i].offset + got[i].width;
  }
  // The widths must sum to the whole record: a trailing gap before kLength fails here.
  EXPECT_EQ(end, length);
}

// The last field, reverseBlocked, starts at 142 with width 2 and closes the record at 144.
TEST(RecordLayout, SystemRecord) {
  CheckLayout<SystemRecord>(
      {{"categoryName", 0, 8, T}, {"categoryLastNumber", 8, 2, I}, {"spareInt1", 10, 2, I},
       {"spareText1", 12, 8, T}, {"spareInt2", 20, 2, I}, {"periodYear", 22, 2, I},
       {"periodMonth", 24, 2, I}, {"settingValue", 26, 2, I}, {"password", 28, 6, T},
       {"companyOrSummary", 34, 32, T}, {"accountNextRecord", 66, 2, I},
       {"voucherNextRecord", 68, 2, I}, {"listNextEntry", 70, 2, I}, {"spareInt3", 72, 2, I},
       {"spareText2", 74, 16, T}, {"spareText3", 90, 6, T}, {"spareText4", 96, 6, T},
       {"spareInt4", 102, 2, I}, {"spareInt5", 104, 2, I}, {"spareText5", 106, 16, T},
       {"spareInt6", 122, 2, I}, {"spareInt7", 124, 2, I}, {"spareText6", 126, 16, T},
       {"reverseBlocked", 142, 2, I}},
      144);
}

// Two 30-byte texts lie back to back at 16 and 46, and the two spare doubles follow at 76 and 84.
TEST(RecordLayout, AssetMonthRecord) {
  CheckLayout<AssetMonthRecord>(
      {{"periodYear", 0, 2, I}, {"periodMonth", 2, 2, I}, {"spareInt1", 4, 2, I},
       {"currentMonthRecord", 6, 2, I}, {"spareInt2", 8, 2, I}, {"adminPassword", 10, 6, T},
       {"spareText1", 16, 30, T}, {"spareText2", 46, 30, T}, {"spareDouble1", 76, 8, D},
       {"spareDouble2", 84, 8, D}, {"categoryNextRecord", 92, 2, I},
       {"departmentNextRecord", 94, 2, I}, {"assetNextRecord", 96, 2, I}},
      98);
}

// The smallest record: six fields ending at 16.
TEST(RecordLayout, InventoryMonthRecord) {
  CheckLayout<InventoryMonthRecord>(
      {{"periodYear", 0, 2, I}, {"periodMonth", 2, 2, I}, {"adminPassword", 4, 6, T},
       {"itemNextRecord", 10, 2, I}, {"documentNextRecord", 12, 2, I},
       {"controlValue", 14, 2, I}},
      16);
}

// The layout is packed. spareDouble5 starts at 65, and the three one-byte flags at 62 to 64 push
// it off any 8-byte boundary, which is why the length 73 is odd.
TEST(RecordLayout, PayrollMonthRecord) {
  CheckLayout<PayrollMonthRecord>(
      {{"periodYear", 0, 2, I}, {"periodMonth", 2, 2, I}, {"entryNextRecord", 4, 2, I},
       {"controlValue", 6, 2, I}, {"textValue", 8, 6, T}, {"spareText1", 14, 6, T},
       {"tableDay", 20, 2, I}, {"spareDouble1", 22, 8, D}, {"spareDouble2", 30, 8, D},
       {"spareDouble3", 38, 8, D}, {"spareDouble4", 46, 8, D}, {"spareText2", 54, 8, T},
       {"spareFlag1", 62, 1, T}, {"spareFlag2", 63, 1, T}, {"spareFlag3", 64, 1, T},
       {"spareDouble5", 65, 8, D}},
      73);
}

// The two one-byte text flags at 96 and 97 end the record. ValuesLandAtTheirOffsets below writes
// both of them.
TEST(RecordLayout, AccountRecord) {
  CheckLayout<AccountRecord>(
      {{"accountCode", 0, 8, T}, {"accountName", 8, 22, T}, {"openingDebit", 30, 8, D},
       {"openingCredit", 38, 8, D}, {"monthDebit", 46, 8, D}, {"monthCredit", 54, 8, D},
       {"priorDebit", 62, 8, D}, {"priorCredit", 70, 8, D}, {"closingDebit", 78, 8, D},
       {"closingCredit", 86, 8, D}, {"spareInt", 94, 2, I}, {"journalFlag", 96, 1, T},
       {"managementFlag", 97, 1, T}},
      98);
}

// voucherMonth at 127 and orderLink at 123 are int16 fields at odd offsets, after the one-byte
// spareFlag2 at 122. The encoding test reads them with memcpy for that reason.
TEST(RecordLayout, VoucherLine) {
  CheckLayout<VoucherLine>(
      {{"day", 0, 2, I}, {"category", 2, 8, T}, {"voucherNumber", 10, 2, I},
       {"summary", 12, 28, T}, {"accountCode", 40, 8, T}, {"managementCode", 48, 4, T},
       {"managementName", 52, 16, T}, {"managementKind", 68, 1, T}, {"spareFlag1", 69, 1, T},
       {"debit", 70, 8, D}, {"credit", 78, 8, D}, {"cashier", 86, 8, T},
       {"supervisor", 94, 8, T}, {"auditor", 102, 8, T}, {"preparer", 110, 8, T},
       {"attachmentCount", 118, 2, I}, {"spareInt1", 120, 2, I}, {"spareFlag2", 122, 1, T},
       {"orderLink", 123, 2, I}, {"spareInt2", 125, 2, I}, {"voucherMonth", 127, 2, I}},
      129);
}

// The two 60-byte formula texts are the widest fields here. Each one follows the 8-byte year-start
// double of its side.
TEST(RecordLayout, StatementRow) {
  CheckLayout<StatementRow>(
      {{"leftCaption", 0, 28, T}, {"spareText1", 28, 28, T}, {"rightCaption", 56, 28, T},
       {"spareText2", 84, 8, T}, {"leftYearStart", 92, 8, D}, {"leftFormula", 100, 60, T},
       {"rightYearStart", 160, 8, D}, {"rightFormula", 168, 60, T},
       {"signatureText", 228, 30, T}, {"spareDouble", 258, 8, D}},
      266);
}

// Unit fields run from 0 to 153 and item fields from 154 to 237. Each group ends in its own
// two-byte next-record link.
TEST(RecordLayout, ManagementRecord) {
  CheckLayout<ManagementRecord>(
      {{"unitCode", 0, 4, T}, {"unitName", 4, 32, T}, {"unitOpening", 36, 8, D},
       {"unitMonthDebit", 44, 8, D}, {"unitMonthCredit", 52, 8, D},
       {"unitClosing", 60, 8, D}, {"unitAddress", 68, 30, T}, {"unitBank", 98, 28, T},
       {"unitBankAccount", 126, 18, T}, {"unitSpareText", 144, 8, T},
       {"unitNextRecord", 152, 2, I}, {"itemCode", 154, 4, T}, {"itemName", 158, 16, T},
       {"itemPriorDebit", 174, 8, D}, {"itemPriorCredit", 182, 8, D},
       {"itemSpareText", 190, 28, T}, {"itemAccountCode", 218, 18, T},
       {"itemNextRecord", 236, 2, I}},
      238);
}

// Only purchaseDate and startDate use the Date type. They are 8 bytes wide, like the doubles
// around them.
TEST(RecordLayout, AssetRecord) {
  CheckLayout<AssetRecord>(
      {{"assetCode", 0, 18, T}, {"assetName", 18, 20, T}, {"spareText1", 38, 20, T},
       {"model", 58, 20, T}, {"categoryNumber", 78, 2, I}, {"unit", 80, 6, T},
       {"quantity", 86, 8, D}, {"purchaseDate", 94, 8, Dt}, {"startDate", 102, 8, Dt},
       {"originalValue", 110, 8, D}, {"depreciationMethod", 118, 2, I},
       {"usefulLifeYears", 120, 2, I}, {"residualRate", 122, 8, D},
       {"departmentNumber", 130, 2, I}, {"usageStatus", 132, 2, I}, {"notes", 134, 50, T},
       {"spareDouble", 184, 8, D}, {"spareInt1", 192, 2, I},
       {"categoryEntryNumber", 194, 2, I}, {"categoryEntryName", 196, 20, T},
       {"spareInt2", 216, 2, I}, {"departmentEntryNumber", 218, 2, I},
       {"departmentEntryName", 220, 20, T}, {"spareInt3", 240, 2, I},
       {"spareInt4", 242, 2, I}, {"spareText2", 244, 6, T}},
      250);
}

// Seventeen (qty, amount) or (qty, cost, amount) runs of doubles fill 48 to 343. sortPosition then
// breaks the 8-byte rhythm at 344.
TEST(RecordLayout, InventoryItemRecord) {
  CheckLayout<InventoryItemRecord>(
      {{"itemCode", 0, 8, T}, {"spareInt", 8, 2, I}, {"itemName", 10, 18, T},
       {"specification", 28, 15, T}, {"initialStockFlag", 43, 1, T}, {"unit", 44, 4, T},
       {"plannedPrice", 48, 8, D}, {"openingQty", 56, 8, D}, {"openingAmount", 64, 8, D},
       {"purchaseQty", 72, 8, D}, {"purchaseAmount", 80, 8, D},
       {"purchaseReturnQty", 88, 8, D}, {"purchaseReturnAmount", 96, 8, D},
       {"estimatedQty", 104, 8, D}, {"estimatedAmount", 112, 8, D}, {"salesQty", 120, 8, D},
       {"salesCost", 128, 8, D}, {"salesAmount", 136, 8, D}, {"salesReturnQty", 144, 8, D},
       {"salesReturnCost", 152, 8, D}, {"salesReturnAmount", 160, 8, D},
       {"issueQty", 168, 8, D}, {"issueCost", 176, 8, D}, {"issueAmount", 184, 8, D},
       {"issueReturnQty", 192, 8, D}, {"issueReturnCost", 200, 8, D},
       {"issueReturnAmount", 208, 8, D}, {"productQty", 216, 8, D},
       {"productAmount", 224, 8, D}, {"stocktakeQty", 232, 8, D},
       {"stocktakeAmount", 240, 8, D}, {"closingQty", 248, 8, D},
       {"closingAmount", 256, 8, D}, {"countedQty", 264, 8, D}, {"countedAmount", 272, 8, D},
       {"yearSalesCost", 280, 8, D}, {"yearSalesAmount", 288, 8, D},
       {"yearIssueCost", 296, 8, D}, {"yearIssueAmount", 304, 8, D},
       {"yearReceiptQty", 312, 8, D}, {"yearReceiptAmount", 320, 8, D},
       {"openingEstimatedQty", 328, 8, D}, {"openingEstimatedAmount", 336, 8, D},
       {"sortPosition", 344, 2, I}, {"spareDouble", 346, 8, D}},
      354);
}

// lineRecordNumber and dateOrderRecord are adjacent int16 links at 62 and 64, between the 8-byte
// unitCost and vatOrDifference.
TEST(RecordLayout, InventoryDocumentLine) {
  // Offset 64 holds the date-order link that the inventory processing writes.
  CheckLayout<InventoryDocumentLine>(
      {{"documentKind", 0, 2, I}, {"documentMonth", 2, 2, I}, {"documentDay", 4, 2, I},
       {"documentNumber", 6, 6, T}, {"handler", 12, 8, T}, {"departmentNumber", 20, 2, I},
       {"itemCode", 22, 8, T}, {"unitPrice", 30, 8, D}, {"quantity", 38, 8, D},
       {"extraAmount", 46, 8, D}, {"unitCost", 54, 8, D}, {"lineRecordNumber", 62, 2, I},
       {"dateOrderRecord", 64, 2, I}, {"vatOrDifference", 66, 8, D}, {"remark", 74, 16, T}},
      90);
}

// The three groups of category, issue-department and sales-department fields each carry their own
// next-record link, at 34, 126 and 178.
TEST(RecordLayout, InventoryGroupRecord) {
  // Offsets 36 to 84 hold the seven category sums in the order the inventory
  // processing writes them.
  CheckLayout<InventoryGroupRecord>(
      {{"categoryNumber", 0, 2, I}, {"categoryName", 2, 16, T},
       {"categoryFirstCode", 18, 8, T}, {"categoryLastCode", 26, 8, T},
       {"categoryNextRecord", 34, 2, I}, {"categoryOpeningEstimatedAmount", 36, 8, D},
       {"categoryOpeningStockAmount", 44, 8, D}, {"categoryNetReceiptAmount", 52, 8, D},
       {"categoryIssueCost", 60, 8, D}, {"categoryIssueAmount", 68, 8, D},
       {"categoryStocktakeAmount", 76, 8, D}, {"categoryOtherAmount", 84, 8, D},
       {"categorySpare1", 92, 8, D}, {"categorySpare2", 100, 8, D},
       {"issueDeptNumber", 108, 2, I}, {"issueDeptName", 110, 16, T},
       {"issueDeptNextRecord", 126, 2, I}, {"issueDeptMonthAmount", 128, 8, D},
       {"issueDeptMonthCost", 136, 8, D}, {"issueDeptPriorAmount", 144, 8, D},
       {"issueDeptPriorCost", 152, 8, D}, {"salesDeptNumber", 160, 2, I},
       {"salesDeptName", 162, 16, T}, {"salesDeptNextRecord", 178, 2, I},
       {"salesDeptMonthAmount", 180, 8, D}, {"salesDeptMonthCost", 188, 8, D},
       {"salesDeptPriorAmount", 196, 8, D}, {"salesDeptPriorCost", 204, 8, D},
       {"spareInt1", 212, 2, I}, {"spareText1", 214, 16, T}, {"spareInt2", 230, 2, I},
       {"spareDouble1", 232, 8, D}, {"spareDouble2", 240, 8, D}, {"spareDouble3", 248, 8, D},
       {"spareDouble4", 256, 8, D}, {"spareText2", 264, 18, T}, {"spareText3", 282, 28, T}},
      310);
}

// amounts covers 104 to 743 as one Doubles field. The one-byte rollupMark then makes every later
// offset odd.
TEST(RecordLayout, PayrollRecord) {
  CheckLayout<PayrollRecord>(
      {{"itemLabel", 0, 8, T}, {"itemValue", 8, 8, D}, {"itemFlag", 16, 1, T},
       {"entryCode", 17, 6, T}, {"entryName", 23, 16, T}, {"sex", 39, 1, T},
       {"age", 40, 2, I}, {"idNumber", 42, 18, T}, {"address", 60, 32, T},
       {"phone", 92, 12, T}, {"amounts", 104, 640, Ds}, {"rollupMark", 744, 1, T},
       {"spareDouble", 745, 8, D}, {"spareInt1", 753, 2, I}, {"spareInt2", 755, 2, I}},
      757);
}

// --- values at their offsets ---

int16_t Int16At(const char* p) { int16_t v; std::memcpy(&v, p, 2); return v; }
// Both readers copy with memcpy because offsets such as 123 are not aligned for the type. They
// read in host byte order, and the test below pins that to little-endian for int16.
double DoubleAt(const char* p) { double v; std::memcpy(&v, p, 8); return v; }

// Each record is filled partly and encoded, and single values are read back at the offsets the
// layout tables give.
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
  // "1001" takes 4 of accountCode's 8 bytes, so 4 blanks follow.
  EXPECT_EQ(std::string(buf, 8), "1001    ");
  EXPECT_EQ(std::string(buf + 8, 4), "\xCF\xD6\xBD\xF0");  // 现金 in GBK
  // 现金 takes bytes 8 to 11. The other 18 of accountName's 22 bytes are blank-filled.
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
  // -2 as int16 is 0xFFFE, and the low byte is stored first.
  EXPECT_EQ(static_cast<unsigned char>(vb[123]), 0xFE);  // little-endian two's complement
  EXPECT_EQ(static_cast<unsigned char>(vb[124]), 0xFF);

  // Only four of the category sums are set. Checking 36, 44, 52 and 84 ties the first three and
  // the last one to the order in the layout table.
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

  // amounts[79] lands at 104 + 8*79 = 736, the last slot, ending at 744 exactly where rollupMark
  // starts.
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

// The buffer is prefilled with 0x55 so that any byte the encoder skips shows up. Default numbers
// and unset texts must all come out as zero bytes, not blanks.
TEST(RecordEncoding, DefaultRecordIsAllZeroBytes) {
  char buf[PayrollRecord::kLength];
  std::memset(buf, 0x55, sizeof buf);
  EncodeRecord(PayrollRecord{}, buf);
  for (char c : buf) ASSERT_EQ(c, 0);
}

// Fills every field with a random value that fits it.
struct RandomFiller {
  QRandomGenerator rng{42};
  // The upper bound of bounded() is exclusive, so this spans the whole int16 range from -32768 to
  // 32767.
  void integer(const char*, int16_t& v) { v = static_cast<int16_t>(rng.bounded(-32768, 32768)); }
  void real(const char*, double& v) { v = (rng.generateDouble() - 0.5) * 1e9; }
  // Whole days from 0 to 79999 plus a quarter, so the fraction must also survive the 8-byte
  // encoding.
  void date(const char*, double& v) { v = rng.bounded(0, 80000) + 0.25; }
  void reals(const char*, double* v, int n) { for (int i = 0; i < n; ++i) real("", v[i]); }
  // Picks characters until the next one would overflow the width in GBK bytes, or a 1-in-4 draw
  // stops early. Example: width 3 with "a" used, a Chinese character needs 1+2=3 and fits, and a
  // second one would need 5 and ends the loop. An empty pick still becomes all blanks, never null
  // text.
  void text(const char*, QString& v, int width) {
    static const QString pool = QStringLiteral("ab1 现金银行存款应收账款Zz9");
    QString s;
    int used = 0;  // bytes so far: one for ASCII, two for a Chinese character
    while (true) {
      QChar c = pool[static_cast<int>(rng.bounded(pool.size()))];
      int add = c.unicode() < 0x80 ? 1 : 2;
      if (used + add > width || rng.bounded(4) == 0) break;
      s += c;
      used += add;
    }
    // Blank-filled to the width, as a field reads back.
    v = s + QString(width - used, ' ');
  }
};

// Encode, decode and re-encode, then compare the two byte buffers. 20 rounds share one filler, so
// each round draws fresh values.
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

// One round trip per record type, all thirteen of them.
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

// A record read with only some of its texts and written over the bytes it was
// read from gives the bytes of a full read and write, with the same changes
// to numbers and to the texts read: on bytes of every kind (random bytes, so
// texts with zero bytes and broken characters too).
template <class R>
void PartialRoundTrip(std::initializer_list<const char*> read, void (*change)(R&)) {
  // The popcount check proves every name given matched a distinct text field. An empty list gives
  // a mask with no bits set.
  const uint64_t mask = TextFieldMask<R>(read);
  ASSERT_EQ(std::popcount(mask), static_cast<int>(read.size()));
  QRandomGenerator rng(7);
  for (int round = 0; round < 300; ++round) {
    std::vector<char> bytes(R::kLength);
    for (char& b : bytes) b = static_cast<char>(rng.bounded(256));
    // Every third round rewrites the bytes as pairs, leads 0xB0 to 0xB7 and trails 0xA1 to 0xDC. A
    // pair starting at a multiple of 6 gets a blank trail instead, leaving a lone lead.
    if (round % 3 == 0)  // texts in GBK characters and blanks as well
      for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        bytes[i] = static_cast<char>(0xB0 + rng.bounded(8));
        bytes[i + 1] = static_cast<char>(i % 6 ? 0xA1 + rng.bounded(60) : ' ');
      }
    // The reference path: full decode, the same change, full encode.
    R full = DecodeRecord<R>(bytes.data());
    change(full);
    std::vector<char> expected(R::kLength);
    EncodeRecord(full, expected.data());

    // Only the masked texts are decoded. EncodeRecordOver takes the unread texts from the original
    // bytes, which must come out as a full read and write would give them.
    R part;
    DecodeRecordTexts(bytes.data(), part, mask);
    change(part);
    std::vector<char> got(R::kLength);
    EncodeRecordOver(part, bytes.data(), got.data());
    ASSERT_EQ(got, expected) << "round " << round;
  }
}

TEST(RecordEncoding, TextsNotReadAreWrittenBackAsAFullReadWritesThem) {
  // Changes a number on every round, and a text that was read only when itemCode starts with 'A'.
  PartialRoundTrip<InventoryItemRecord>({"itemCode", "initialStockFlag"}, [](InventoryItemRecord& r) {
    r.closingAmount = 12.5;
    if (r.itemCode.startsWith(QLatin1Char('A'))) r.initialStockFlag = QStringLiteral("1");
  });
  // Odd kinds also assign handler, remark and documentNumber, which were not read. Assigned text
  // must then replace the original bytes.
  PartialRoundTrip<InventoryDocumentLine>({"itemCode"}, [](InventoryDocumentLine& l) {
    l.unitCost = 3;
    if (l.documentKind % 2) {  // blanked, the texts not read included
      l.itemCode = l.handler = l.remark = l.documentNumber = QStringLiteral("");
    }
  });
  // Nothing is read as text. Every text comes from the bytes, and only debit changes.
  PartialRoundTrip<VoucherLine>({}, [](VoucherLine& l) { l.debit = 1; });
}

}  // namespace
