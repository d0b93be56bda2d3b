#pragma once
// The thirteen record layouts of the data files.
//
// Each record type lists its fields once, in file order, in `fields(io)`; the
// same list encodes, decodes and describes the layout (RecordCodec.h). Fields
// lie back to back with no gaps; kLength is the sum of the widths.
//
// Field types on disk:
//   Integer  int16_t, 2 bytes little-endian (flags: -1 set, 0 clear)
//   Double   double, 8 bytes IEEE 754 little-endian
//   Date     double, 8 bytes, days since 1899-12-30, 0 = no date
//   text     QString, N bytes of GBK, blank-filled (see Gbk.h: a null QString
//            is written as zero bytes; a field of zero bytes reads as null)
//
// A default-constructed record is the all-zero record, the same as a record
// read beyond the end of a file.
//
// The IO object passed to fields() offers:
//   io.integer(name, int16_t&)   io.real(name, double&)   io.date(name, double&)
//   io.text(name, QString&, width)   io.reals(name, double*, count)

#include <QString>
#include <array>
#include <cstdint>

namespace vz::store {

// lbfs: settings, passwords, company name, voucher categories, common
// summaries and the ledger's month table (record n = ledger month n).
struct SystemRecord {
  static constexpr int kLength = 144;
  static constexpr int kCompanyOrSummaryBytes = 32;
  QString categoryName;          //   0  8  voucher category n (first 3 characters count)
  int16_t categoryLastNumber{};  //   8     last voucher number of category n; record 1 without categories: running number
  int16_t spareInt1{};           //  10
  QString spareText1;            //  12  8
  int16_t spareInt2{};           //  20
  int16_t periodYear{};          //  22     ledger month n: year
  int16_t periodMonth{};         //  24     ledger month n: month; 0 in record 1 = never started
  int16_t settingValue{};        //  26     setting numbered by the record (1: current month record ...)
  QString password;              //  28  6  record 1: login password; record 2: audit/closing password
  QString companyOrSummary;      //  34 32  record 1: company name; records 2..: common summaries
  int16_t accountNextRecord{};   //  66     ledger month n: next free ZH record; 0 = purged
  int16_t voucherNextRecord{};   //  68     ledger month n: next free PZ record; 0 = purged
  int16_t listNextEntry{};       //  70     record 1: categories + 1; record 2: next free summary record
  int16_t spareInt3{};           //  72
  QString spareText2;            //  74 16
  QString spareText3;            //  90  6
  QString spareText4;            //  96  6
  int16_t spareInt4{};           // 102
  int16_t spareInt5{};           // 104
  QString spareText5;            // 106 16
  int16_t spareInt6{};           // 122
  int16_t spareInt7{};           // 124
  QString spareText6;            // 126 16
  int16_t reverseBlocked{};      // 142     record 1: -1 = reverse carry-forward not allowed

  template <class IO> void fields(IO& io) {
    io.text("categoryName", categoryName, 8);
    io.integer("categoryLastNumber", categoryLastNumber);
    io.integer("spareInt1", spareInt1);
    io.text("spareText1", spareText1, 8);
    io.integer("spareInt2", spareInt2);
    io.integer("periodYear", periodYear);
    io.integer("periodMonth", periodMonth);
    io.integer("settingValue", settingValue);
    io.text("password", password, 6);
    io.text("companyOrSummary", companyOrSummary, kCompanyOrSummaryBytes);
    io.integer("accountNextRecord", accountNextRecord);
    io.integer("voucherNextRecord", voucherNextRecord);
    io.integer("listNextEntry", listNextEntry);
    io.integer("spareInt3", spareInt3);
    io.text("spareText2", spareText2, 16);
    io.text("spareText3", spareText3, 6);
    io.text("spareText4", spareText4, 6);
    io.integer("spareInt4", spareInt4);
    io.integer("spareInt5", spareInt5);
    io.text("spareText5", spareText5, 16);
    io.integer("spareInt6", spareInt6);
    io.integer("spareInt7", spareInt7);
    io.text("spareText6", spareText6, 16);
    io.integer("reverseBlocked", reverseBlocked);
  }
};

// gzfy: the asset book's month table (record n = asset month n).
struct AssetMonthRecord {
  static constexpr int kLength = 98;
  int16_t periodYear{};            //  0
  int16_t periodMonth{};           //  2
  int16_t spareInt1{};             //  4
  int16_t currentMonthRecord{};    //  6     record 1: current asset month record; 0 = no table yet
  int16_t spareInt2{};             //  8
  QString adminPassword;           // 10  6  record 1
  QString spareText1;              // 16 30
  QString spareText2;              // 46 30
  double spareDouble1{};           // 76
  double spareDouble2{};           // 84
  int16_t categoryNextRecord{};    // 92     month n: categories + 1
  int16_t departmentNextRecord{};  // 94     month n: departments + 1
  int16_t assetNextRecord{};       // 96     month n: assets + 1; 0 = purged

  template <class IO> void fields(IO& io) {
    io.integer("periodYear", periodYear);
    io.integer("periodMonth", periodMonth);
    io.integer("spareInt1", spareInt1);
    io.integer("currentMonthRecord", currentMonthRecord);
    io.integer("spareInt2", spareInt2);
    io.text("adminPassword", adminPassword, 6);
    io.text("spareText1", spareText1, 30);
    io.text("spareText2", spareText2, 30);
    io.real("spareDouble1", spareDouble1);
    io.real("spareDouble2", spareDouble2);
    io.integer("categoryNextRecord", categoryNextRecord);
    io.integer("departmentNextRecord", departmentNextRecord);
    io.integer("assetNextRecord", assetNextRecord);
  }
};

// lpfs: the inventory book's month table (record n = inventory month n).
struct InventoryMonthRecord {
  static constexpr int kLength = 16;
  int16_t periodYear{};          //  0
  int16_t periodMonth{};         //  2
  QString adminPassword;         //  4  6  record 1
  int16_t itemNextRecord{};      // 10     month n: next free CHM record (holds the totals); 0 = purged
  int16_t documentNextRecord{};  // 12     month n: next free CHD record; 0 = purged
  int16_t controlValue{};        // 14     record 1: current month record; record 2: -1 = processing due

  template <class IO> void fields(IO& io) {
    io.integer("periodYear", periodYear);
    io.integer("periodMonth", periodMonth);
    io.text("adminPassword", adminPassword, 6);
    io.integer("itemNextRecord", itemNextRecord);
    io.integer("documentNextRecord", documentNextRecord);
    io.integer("controlValue", controlValue);
  }
};

// gxfs: the payroll book's month table (record n = payroll month n).
struct PayrollMonthRecord {
  static constexpr int kLength = 73;
  int16_t periodYear{};       //  0
  int16_t periodMonth{};      //  2
  int16_t entryNextRecord{};  //  4     month n: next free GX entry; 0 = purged
  int16_t controlValue{};     //  6     record 1: current month record; record 2: -1 = calculation due
  QString textValue;          //  8  6  record 1: password; records 2, 3, 4: signatory names
  QString spareText1;         // 14  6
  int16_t tableDay{};         // 20     month n: day printed on the pay tables
  double spareDouble1{};      // 22
  double spareDouble2{};      // 30
  double spareDouble3{};      // 38
  double spareDouble4{};      // 46
  QString spareText2;         // 54  8
  QString spareFlag1;         // 62  1
  QString spareFlag2;         // 63  1
  QString spareFlag3;         // 64  1
  double spareDouble5{};      // 65

  template <class IO> void fields(IO& io) {
    io.integer("periodYear", periodYear);
    io.integer("periodMonth", periodMonth);
    io.integer("entryNextRecord", entryNextRecord);
    io.integer("controlValue", controlValue);
    io.text("textValue", textValue, 6);
    io.text("spareText1", spareText1, 6);
    io.integer("tableDay", tableDay);
    io.real("spareDouble1", spareDouble1);
    io.real("spareDouble2", spareDouble2);
    io.real("spareDouble3", spareDouble3);
    io.real("spareDouble4", spareDouble4);
    io.text("spareText2", spareText2, 8);
    io.text("spareFlag1", spareFlag1, 1);
    io.text("spareFlag2", spareFlag2, 1);
    io.text("spareFlag3", spareFlag3, 1);
    io.real("spareDouble5", spareDouble5);
  }
};

// ZH: one account of the chart with its balances.
struct AccountRecord {
  static constexpr int kLength = 98;
  QString accountCode;     //  0  8
  QString accountName;     //  8 22
  double openingDebit{};   // 30
  double openingCredit{};  // 38
  double monthDebit{};     // 46
  double monthCredit{};    // 54
  double priorDebit{};     // 62  start of year to end of previous month
  double priorCredit{};    // 70
  double closingDebit{};   // 78
  double closingCredit{};  // 86
  int16_t spareInt{};      // 94
  QString journalFlag;     // 96  1  "R" = journal account
  QString managementFlag;  // 97  1  "x" unit-managed, "z" item-managed, "Q" during a roll-up

  template <class IO> void fields(IO& io) {
    io.text("accountCode", accountCode, 8);
    io.text("accountName", accountName, 22);
    io.real("openingDebit", openingDebit);
    io.real("openingCredit", openingCredit);
    io.real("monthDebit", monthDebit);
    io.real("monthCredit", monthCredit);
    io.real("priorDebit", priorDebit);
    io.real("priorCredit", priorCredit);
    io.real("closingDebit", closingDebit);
    io.real("closingCredit", closingCredit);
    io.integer("spareInt", spareInt);
    io.text("journalFlag", journalFlag, 1);
    io.text("managementFlag", managementFlag, 1);
  }
};

// PZ: one line of a voucher (the voucher's header repeated on each line).
struct VoucherLine {
  static constexpr int kLength = 129;
  int16_t day{};              //   0
  QString category;           //   2  8
  int16_t voucherNumber{};    //  10
  QString summary;            //  12 28
  QString accountCode;        //  40  8
  QString managementCode;     //  48  4
  QString managementName;     //  52 16
  QString managementKind;     //  68  1  "x" unit, "z" item
  QString spareFlag1;         //  69  1
  double debit{};             //  70
  double credit{};            //  78
  QString cashier;            //  86  8
  QString supervisor;         //  94  8
  QString auditor;            // 102  8
  QString preparer;           // 110  8
  int16_t attachmentCount{};  // 118
  int16_t spareInt1{};        // 120
  QString spareFlag2;         // 122  1
  int16_t orderLink{};        // 123     record i: record number of the i-th line in voucher order
  int16_t spareInt2{};        // 125
  int16_t voucherMonth{};     // 127     0 = the file's month

  template <class IO> void fields(IO& io) {
    io.integer("day", day);
    io.text("category", category, 8);
    io.integer("voucherNumber", voucherNumber);
    io.text("summary", summary, 28);
    io.text("accountCode", accountCode, 8);
    io.text("managementCode", managementCode, 4);
    io.text("managementName", managementName, 16);
    io.text("managementKind", managementKind, 1);
    io.text("spareFlag1", spareFlag1, 1);
    io.real("debit", debit);
    io.real("credit", credit);
    io.text("cashier", cashier, 8);
    io.text("supervisor", supervisor, 8);
    io.text("auditor", auditor, 8);
    io.text("preparer", preparer, 8);
    io.integer("attachmentCount", attachmentCount);
    io.integer("spareInt1", spareInt1);
    io.text("spareFlag2", spareFlag2, 1);
    io.integer("orderLink", orderLink);
    io.integer("spareInt2", spareInt2);
    io.integer("voucherMonth", voucherMonth);
  }
};

// CB: one row of the balance sheet (records 1..38) or the income statement
// (records 41..57).
struct StatementRow {
  static constexpr int kLength = 266;
  QString leftCaption;      //   0 28
  QString spareText1;       //  28 28
  QString rightCaption;     //  56 28
  QString spareText2;       //  84  8
  double leftYearStart{};   //  92
  QString leftFormula;      // 100 60
  double rightYearStart{};  // 160
  QString rightFormula;     // 168 60  income statement: caption of the row
  QString signatureText;    // 228 30
  double spareDouble{};     // 258

  template <class IO> void fields(IO& io) {
    io.text("leftCaption", leftCaption, 28);
    io.text("spareText1", spareText1, 28);
    io.text("rightCaption", rightCaption, 28);
    io.text("spareText2", spareText2, 8);
    io.real("leftYearStart", leftYearStart);
    io.text("leftFormula", leftFormula, 60);
    io.real("rightYearStart", rightYearStart);
    io.text("rightFormula", rightFormula, 60);
    io.text("signatureText", signatureText, 30);
    io.real("spareDouble", spareDouble);
  }
};

// HG: receivable/payable unit n beside expense/P&L item n.
struct ManagementRecord {
  static constexpr int kLength = 238;
  QString unitCode;          //   0  4
  QString unitName;          //   4 32
  double unitOpening{};      //  36
  double unitMonthDebit{};   //  44
  double unitMonthCredit{};  //  52
  double unitClosing{};      //  60
  QString unitAddress;       //  68 30
  QString unitBank;          //  98 28
  QString unitBankAccount;   // 126 18
  QString unitSpareText;     // 144  8
  int16_t unitNextRecord{};  // 152     record 1: units + 1
  QString itemCode;          // 154  4
  QString itemName;          // 158 16
  double itemPriorDebit{};   // 174
  double itemPriorCredit{};  // 182
  QString itemSpareText;     // 190 28
  QString itemAccountCode;   // 218 18
  int16_t itemNextRecord{};  // 236     record 1: items + 1

  template <class IO> void fields(IO& io) {
    io.text("unitCode", unitCode, 4);
    io.text("unitName", unitName, 32);
    io.real("unitOpening", unitOpening);
    io.real("unitMonthDebit", unitMonthDebit);
    io.real("unitMonthCredit", unitMonthCredit);
    io.real("unitClosing", unitClosing);
    io.text("unitAddress", unitAddress, 30);
    io.text("unitBank", unitBank, 28);
    io.text("unitBankAccount", unitBankAccount, 18);
    io.text("unitSpareText", unitSpareText, 8);
    io.integer("unitNextRecord", unitNextRecord);
    io.text("itemCode", itemCode, 4);
    io.text("itemName", itemName, 16);
    io.real("itemPriorDebit", itemPriorDebit);
    io.real("itemPriorCredit", itemPriorCredit);
    io.text("itemSpareText", itemSpareText, 28);
    io.text("itemAccountCode", itemAccountCode, 18);
    io.integer("itemNextRecord", itemNextRecord);
  }
};

// GZC: asset n beside asset category n and using department n.
struct AssetRecord {
  static constexpr int kLength = 250;
  QString assetCode;                //   0 18  blank = deleted asset
  QString assetName;                //  18 20
  QString spareText1;               //  38 20
  QString model;                    //  58 20
  int16_t categoryNumber{};         //  78
  QString unit;                     //  80  6
  double quantity{};                //  86
  double purchaseDate{};            //  94     Date
  double startDate{};               // 102     Date
  double originalValue{};           // 110
  int16_t depreciationMethod{};     // 118
  int16_t usefulLifeYears{};        // 120
  double residualRate{};            // 122
  int16_t departmentNumber{};       // 130
  int16_t usageStatus{};            // 132
  QString notes;                    // 134 50
  double spareDouble{};             // 184
  int16_t spareInt1{};              // 192
  int16_t categoryEntryNumber{};    // 194
  QString categoryEntryName;        // 196 20
  int16_t spareInt2{};              // 216
  int16_t departmentEntryNumber{};  // 218
  QString departmentEntryName;      // 220 20
  int16_t spareInt3{};              // 240
  int16_t spareInt4{};              // 242
  QString spareText2;               // 244  6

  template <class IO> void fields(IO& io) {
    io.text("assetCode", assetCode, 18);
    io.text("assetName", assetName, 20);
    io.text("spareText1", spareText1, 20);
    io.text("model", model, 20);
    io.integer("categoryNumber", categoryNumber);
    io.text("unit", unit, 6);
    io.real("quantity", quantity);
    io.date("purchaseDate", purchaseDate);
    io.date("startDate", startDate);
    io.real("originalValue", originalValue);
    io.integer("depreciationMethod", depreciationMethod);
    io.integer("usefulLifeYears", usefulLifeYears);
    io.real("residualRate", residualRate);
    io.integer("departmentNumber", departmentNumber);
    io.integer("usageStatus", usageStatus);
    io.text("notes", notes, 50);
    io.real("spareDouble", spareDouble);
    io.integer("spareInt1", spareInt1);
    io.integer("categoryEntryNumber", categoryEntryNumber);
    io.text("categoryEntryName", categoryEntryName, 20);
    io.integer("spareInt2", spareInt2);
    io.integer("departmentEntryNumber", departmentEntryNumber);
    io.text("departmentEntryName", departmentEntryName, 20);
    io.integer("spareInt3", spareInt3);
    io.integer("spareInt4", spareInt4);
    io.text("spareText2", spareText2, 6);
  }
};

// CHM: one stock item with its month figures; record `invItemNextRec` holds
// the month's totals.
struct InventoryItemRecord {
  static constexpr int kLength = 354;
  static constexpr int kItemNameBytes = 18, kUnitBytes = 4;
  QString itemCode;                  //   0  8  blank-filled on the right; blank = deleted item
  int16_t spareInt{};                //   8
  QString itemName;                  //  10 18
  QString specification;             //  28 15
  QString initialStockFlag;          //  43  1  "1" = opening set from an initial-stock line
  QString unit;                      //  44  4
  double plannedPrice{};             //  48
  double openingQty{};               //  56
  double openingAmount{};            //  64
  double purchaseQty{};              //  72  kind 1
  double purchaseAmount{};           //  80
  double purchaseReturnQty{};        //  88  kind 2
  double purchaseReturnAmount{};     //  96
  double estimatedQty{};             // 104  kind 3
  double estimatedAmount{};          // 112
  double salesQty{};                 // 120  kind 4
  double salesCost{};                // 128
  double salesAmount{};              // 136
  double salesReturnQty{};           // 144  kind 5
  double salesReturnCost{};          // 152
  double salesReturnAmount{};        // 160
  double issueQty{};                 // 168  kind 6
  double issueCost{};                // 176
  double issueAmount{};              // 184
  double issueReturnQty{};           // 192  kind 7
  double issueReturnCost{};          // 200
  double issueReturnAmount{};        // 208
  double productQty{};               // 216  kind 8
  double productAmount{};            // 224
  double stocktakeQty{};             // 232  kind 9
  double stocktakeAmount{};          // 240
  double closingQty{};               // 248
  double closingAmount{};            // 256
  double countedQty{};               // 264  kind 10; -0.111 = no count
  double countedAmount{};            // 272
  double yearSalesCost{};            // 280  January to end of previous month
  double yearSalesAmount{};          // 288
  double yearIssueCost{};            // 296
  double yearIssueAmount{};          // 304
  double yearReceiptQty{};           // 312
  double yearReceiptAmount{};        // 320
  double openingEstimatedQty{};      // 328
  double openingEstimatedAmount{};   // 336
  // Code-order link: in record k, the record number of the k-th item in
  // ascending code order (a permutation spread over the records, not a
  // property of record k). Some notes call it codeOrderLink.
  int16_t sortPosition{};            // 344
  double spareDouble{};              // 346

  template <class IO> void fields(IO& io) {
    io.text("itemCode", itemCode, 8);
    io.integer("spareInt", spareInt);
    io.text("itemName", itemName, kItemNameBytes);
    io.text("specification", specification, 15);
    io.text("initialStockFlag", initialStockFlag, 1);
    io.text("unit", unit, kUnitBytes);
    io.real("plannedPrice", plannedPrice);
    io.real("openingQty", openingQty);
    io.real("openingAmount", openingAmount);
    io.real("purchaseQty", purchaseQty);
    io.real("purchaseAmount", purchaseAmount);
    io.real("purchaseReturnQty", purchaseReturnQty);
    io.real("purchaseReturnAmount", purchaseReturnAmount);
    io.real("estimatedQty", estimatedQty);
    io.real("estimatedAmount", estimatedAmount);
    io.real("salesQty", salesQty);
    io.real("salesCost", salesCost);
    io.real("salesAmount", salesAmount);
    io.real("salesReturnQty", salesReturnQty);
    io.real("salesReturnCost", salesReturnCost);
    io.real("salesReturnAmount", salesReturnAmount);
    io.real("issueQty", issueQty);
    io.real("issueCost", issueCost);
    io.real("issueAmount", issueAmount);
    io.real("issueReturnQty", issueReturnQty);
    io.real("issueReturnCost", issueReturnCost);
    io.real("issueReturnAmount", issueReturnAmount);
    io.real("productQty", productQty);
    io.real("productAmount", productAmount);
    io.real("stocktakeQty", stocktakeQty);
    io.real("stocktakeAmount", stocktakeAmount);
    io.real("closingQty", closingQty);
    io.real("closingAmount", closingAmount);
    io.real("countedQty", countedQty);
    io.real("countedAmount", countedAmount);
    io.real("yearSalesCost", yearSalesCost);
    io.real("yearSalesAmount", yearSalesAmount);
    io.real("yearIssueCost", yearIssueCost);
    io.real("yearIssueAmount", yearIssueAmount);
    io.real("yearReceiptQty", yearReceiptQty);
    io.real("yearReceiptAmount", yearReceiptAmount);
    io.real("openingEstimatedQty", openingEstimatedQty);
    io.real("openingEstimatedAmount", openingEstimatedAmount);
    io.integer("sortPosition", sortPosition);
    io.real("spareDouble", spareDouble);
  }
};

// CHD: one line of a stock document (the header repeated on every line).
struct InventoryDocumentLine {
  static constexpr int kLength = 90;
  int16_t documentKind{};      //  0     1..11; 0 = deleted line
  int16_t documentMonth{};     //  2     0 = the stock month
  int16_t documentDay{};       //  4
  QString documentNumber;      //  6  6  right-aligned
  QString handler;             // 12  8
  int16_t departmentNumber{};  // 20
  QString itemCode;            // 22  8  blank = deleted line
  double unitPrice{};          // 30
  double quantity{};           // 38
  double extraAmount{};        // 46
  double unitCost{};           // 54
  // Code-order link: in record j, the record number of the j-th line in
  // ascending item-code order (a new line holds its own record number until
  // the next data processing). Some notes call it codeOrderLink.
  int16_t lineRecordNumber{};  // 62
  // Date-order link: in record j, the record number of the j-th line in date
  // order (0 on a new line until the next data processing). Some notes call
  // it itemRecordNumber or dateOrderLink.
  int16_t dateOrderRecord{};   // 64
  double vatOrDifference{};    // 66
  QString remark;              // 74 16

  template <class IO> void fields(IO& io) {
    io.integer("documentKind", documentKind);
    io.integer("documentMonth", documentMonth);
    io.integer("documentDay", documentDay);
    io.text("documentNumber", documentNumber, 6);
    io.text("handler", handler, 8);
    io.integer("departmentNumber", departmentNumber);
    io.text("itemCode", itemCode, 8);
    io.real("unitPrice", unitPrice);
    io.real("quantity", quantity);
    io.real("extraAmount", extraAmount);
    io.real("unitCost", unitCost);
    io.integer("lineRecordNumber", lineRecordNumber);
    io.integer("dateOrderRecord", dateOrderRecord);
    io.real("vatOrDifference", vatOrDifference);
    io.text("remark", remark, 16);
  }
};

// CHB: stock category n beside issuing department n and sales department n.
// The category sums are written by the data processing, summed over the items
// whose code lies in the category's range; record `invCategoryNextRec` holds
// the sums of the items in no category's range.
struct InventoryGroupRecord {
  static constexpr int kLength = 310;
  int16_t categoryNumber{};                 //   0
  QString categoryName;                     //   2 16
  QString categoryFirstCode;                //  18  8
  QString categoryLastCode;                 //  26  8
  int16_t categoryNextRecord{};             //  34     record 1: categories + 1
  double categoryOpeningEstimatedAmount{};  //  36  opening estimated stock
  double categoryOpeningStockAmount{};      //  44  opening stock
  double categoryNetReceiptAmount{};        //  52  purchases - purchase returns + product receipts
  double categoryIssueCost{};               //  60  cost of sales and issues, returns netted
  double categoryIssueAmount{};             //  68  settlement of sales and issues, returns netted
  double categoryStocktakeAmount{};         //  76  stocktake gain or loss
  double categoryOtherAmount{};             //  84  the month's estimated receipts
  double categorySpare1{};                  //  92
  double categorySpare2{};                  // 100
  int16_t issueDeptNumber{};                // 108
  QString issueDeptName;                    // 110 16
  int16_t issueDeptNextRecord{};            // 126     record 1: issuing departments + 1
  double issueDeptMonthAmount{};            // 128
  double issueDeptMonthCost{};              // 136
  double issueDeptPriorAmount{};            // 144
  double issueDeptPriorCost{};              // 152
  int16_t salesDeptNumber{};                // 160
  QString salesDeptName;                    // 162 16
  int16_t salesDeptNextRecord{};            // 178     record 1: sales departments + 1
  double salesDeptMonthAmount{};            // 180
  double salesDeptMonthCost{};              // 188
  double salesDeptPriorAmount{};            // 196
  double salesDeptPriorCost{};              // 204
  int16_t spareInt1{};                      // 212
  QString spareText1;                       // 214 16
  int16_t spareInt2{};                      // 230
  double spareDouble1{};                    // 232
  double spareDouble2{};                    // 240
  double spareDouble3{};                    // 248
  double spareDouble4{};                    // 256
  QString spareText2;                       // 264 18
  QString spareText3;                       // 282 28

  template <class IO> void fields(IO& io) {
    io.integer("categoryNumber", categoryNumber);
    io.text("categoryName", categoryName, 16);
    io.text("categoryFirstCode", categoryFirstCode, 8);
    io.text("categoryLastCode", categoryLastCode, 8);
    io.integer("categoryNextRecord", categoryNextRecord);
    io.real("categoryOpeningEstimatedAmount", categoryOpeningEstimatedAmount);
    io.real("categoryOpeningStockAmount", categoryOpeningStockAmount);
    io.real("categoryNetReceiptAmount", categoryNetReceiptAmount);
    io.real("categoryIssueCost", categoryIssueCost);
    io.real("categoryIssueAmount", categoryIssueAmount);
    io.real("categoryStocktakeAmount", categoryStocktakeAmount);
    io.real("categoryOtherAmount", categoryOtherAmount);
    io.real("categorySpare1", categorySpare1);
    io.real("categorySpare2", categorySpare2);
    io.integer("issueDeptNumber", issueDeptNumber);
    io.text("issueDeptName", issueDeptName, 16);
    io.integer("issueDeptNextRecord", issueDeptNextRecord);
    io.real("issueDeptMonthAmount", issueDeptMonthAmount);
    io.real("issueDeptMonthCost", issueDeptMonthCost);
    io.real("issueDeptPriorAmount", issueDeptPriorAmount);
    io.real("issueDeptPriorCost", issueDeptPriorCost);
    io.integer("salesDeptNumber", salesDeptNumber);
    io.text("salesDeptName", salesDeptName, 16);
    io.integer("salesDeptNextRecord", salesDeptNextRecord);
    io.real("salesDeptMonthAmount", salesDeptMonthAmount);
    io.real("salesDeptMonthCost", salesDeptMonthCost);
    io.real("salesDeptPriorAmount", salesDeptPriorAmount);
    io.real("salesDeptPriorCost", salesDeptPriorCost);
    io.integer("spareInt1", spareInt1);
    io.text("spareText1", spareText1, 16);
    io.integer("spareInt2", spareInt2);
    io.real("spareDouble1", spareDouble1);
    io.real("spareDouble2", spareDouble2);
    io.real("spareDouble3", spareDouble3);
    io.real("spareDouble4", spareDouble4);
    io.text("spareText2", spareText2, 18);
    io.text("spareText3", spareText3, 28);
  }
};

// GX: payroll item-table record n (first 17 bytes) beside organisation
// entry n (the rest).
struct PayrollRecord {
  static constexpr int kLength = 757;
  static constexpr int kAmountCount = 80;
  QString itemLabel;                         //   0  8
  double itemValue{};                        //   8
  QString itemFlag;                          //  16  1
  QString entryCode;                         //  17  6  2 digits unit, 4 group, 6 employee
  QString entryName;                         //  23 16
  QString sex;                               //  39  1  "o" female, "i" male
  int16_t age{};                             //  40
  QString idNumber;                          //  42 18
  QString address;                           //  60 32
  QString phone;                             //  92 12
  std::array<double, kAmountCount> amounts{};  // 104 640  v[0]..v[79]
  QString rollupMark;                        // 744  1  "Q" during the calculation's roll-up
  double spareDouble{};                      // 745
  int16_t spareInt1{};                       // 753
  int16_t spareInt2{};                       // 755

  template <class IO> void fields(IO& io) {
    io.text("itemLabel", itemLabel, 8);
    io.real("itemValue", itemValue);
    io.text("itemFlag", itemFlag, 1);
    io.text("entryCode", entryCode, 6);
    io.text("entryName", entryName, 16);
    io.text("sex", sex, 1);
    io.integer("age", age);
    io.text("idNumber", idNumber, 18);
    io.text("address", address, 32);
    io.text("phone", phone, 12);
    io.reals("amounts", amounts.data(), kAmountCount);
    io.text("rollupMark", rollupMark, 1);
    io.real("spareDouble", spareDouble);
    io.integer("spareInt1", spareInt1);
    io.integer("spareInt2", spareInt2);
  }
};

}  // namespace vz::store
