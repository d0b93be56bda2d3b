/*
 * Moves the statement template between the CB records and the row structs. Loads copy fields into
 * 1-based arrays, trimmed or cut. Saves first read back the whole run from record 1 and change
 * only their own fields. WriteRowsIfChanged then writes the run in one writeRange, only when its
 * encoded bytes differ from the file's. ApplyYearStartRules drives the January roll-over through
 * EvaluateBalanceSheet, then sets the flag in system record 11.
 */
#include "ledger/statements/StatementRows.h"

#include "common/Numbers.h"
#include "store/RecordCodec.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/TextToWrite.h"

#include <vector>

namespace vz::ledger {

using store::FileStatementRows;
using store::StatementRow;
using store::TextToWrite;

namespace {

// Income row r lives in record 40 + r. Record 9 holds the captions mark, and record 11 of the
// system file holds the year-start flag.
constexpr int kIncomeFirstRecord = 41;
constexpr int kMarkRecord = 9;
constexpr int kFlagRecord = 11;

std::vector<StatementRow> ReadRows(const store::RecordFiles& files, int count) {
  std::vector<StatementRow> rows(static_cast<size_t>(count));
  for (int r = 1; r <= count; ++r) files.read(FileStatementRows, r, rows[static_cast<size_t>(r - 1)]);
  return rows;
}

// Rows encode to kLength bytes each, back to back, so two runs compare equal only when every field
// would be written as the file already holds it.
std::vector<char> Encoded(const std::vector<StatementRow>& rows) {
  std::vector<char> bytes(rows.size() * StatementRow::kLength);
  for (size_t i = 0; i < rows.size(); ++i) store::EncodeRecord(rows[i], bytes.data() + i * StatementRow::kLength);
  return bytes;
}

// Writes the run of rows from record 1 unless every field reads as the file
// holds it: a statement only looked at (a past month on view) writes nothing.
void WriteRowsIfChanged(store::RecordFiles& files, const std::vector<StatementRow>& rows) {
  if (Encoded(rows) == Encoded(ReadRows(files, static_cast<int>(rows.size())))) return;
  files.writeRange(FileStatementRows, 1, rows);
}

}  // namespace

// Only ' ' counts as a blank: "  现金 " gives "  现金", an all-blank string gives "", and tabs stay.
QString TrimEnd(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

// The caption is cut before trimming, so blanks that end the first 14 characters are removed too.
QString BalanceCaption(const QString& stored) { return TrimEnd(stored.left(14)); }

BalanceSheetRows LoadBalanceSheetRows(const store::RecordFiles& files) {
  BalanceSheetRows out;
  StatementRow rec;
  for (int r = 1; r <= kBalanceRows; ++r) {
    files.read(FileStatementRows, r, rec);
    out.leftCaptions[r] = BalanceCaption(rec.leftCaption);
    out.rightCaptions[r] = BalanceCaption(rec.rightCaption);
    out.leftYearStart[r] = rec.leftYearStart;
    out.rightYearStart[r] = rec.rightYearStart;
    out.leftFormulas[r] = rec.leftFormula.trimmed();
    out.rightFormulas[r] = rec.rightFormula.trimmed();
    if (r <= 4) out.signatories[static_cast<size_t>(r - 1)] = rec.signatureText.trimmed();
  }
  return out;
}

void SaveBalanceSheetRows(store::RecordFiles& files, const BalanceSheetRows& rows) {
  // Reading the 38 records first keeps every field this save does not set as stored, such as the
  // signature text of records 5 and up.
  auto recs = ReadRows(files, kBalanceRows);
  for (int r = 1; r <= kBalanceRows; ++r) {
    StatementRow& rec = recs[static_cast<size_t>(r - 1)];
    rec.leftCaption = TextToWrite(rows.leftCaptions[r]);
    rec.leftYearStart = rows.leftYearStart[r];
    rec.leftFormula = TextToWrite(rows.leftFormulas[r]);
    rec.rightCaption = TextToWrite(rows.rightCaptions[r]);
    rec.rightYearStart = rows.rightYearStart[r];
    rec.rightFormula = TextToWrite(rows.rightFormulas[r]);
    if (r <= 4) rec.signatureText = TextToWrite(rows.signatories[static_cast<size_t>(r - 1)]);
  }
  WriteRowsIfChanged(files, recs);
}

int ReadYearStartFlag(const store::RecordFiles& files) {
  return files.read<store::SystemRecord>(store::FileSystemRecords, kFlagRecord).settingValue;
}

void WriteYearStartFlag(store::RecordFiles& files, int flag) {
  // The record is read first so its other fields are written back unchanged; the flag is stored in
  // 16 bits.
  auto rec = files.read<store::SystemRecord>(store::FileSystemRecords, kFlagRecord);
  rec.settingValue = static_cast<int16_t>(flag);
  files.write(store::FileSystemRecords, kFlagRecord, rec);
}

bool ApplyYearStartRules(store::RecordFiles& files, int month, bool latestMonth,
                         BalanceSheetRows& rows, const LeafTable& leaves) {
  // Order of checks: a past month does nothing, the latest December resets the flag each time it
  // opens, and only a latest January with flag 0 rebuilds.
  if (!latestMonth) return false;
  if (month == 12) {
    WriteYearStartFlag(files, 0);
    return false;
  }
  if (month != 1 || ReadYearStartFlag(files) != 0) return false;

  BalanceSheetInput in;
  in.leftFormulas = rows.leftFormulas;
  in.rightFormulas = rows.rightFormulas;
  in.leftYearStart = rows.leftYearStart;
  in.rightYearStart = rows.rightYearStart;
  in.yearStartCase = true;
  // yearStartCase lets the evaluation build an amount only for row sides stored as zero to the
  // cent; the others come back as loaded.
  BalanceColumns cols = EvaluateBalanceSheet(in, leaves);
  // Fixed rows are headings and totals and keep no year-start amount, so their computed values are
  // cleared before storing.
  for (int r = 1; r <= kBalanceArrayRows; ++r) {
    if (IsLeftFixedRow(r)) cols.leftYearStart[r] = 0;
    if (IsRightFixedRow(r)) cols.rightYearStart[r] = 0;
  }
  // The deduction rows are stored as positive amounts: only an amount built
  // now is turned round; a stored one is already positive.
  for (int r : {6, 22})
    if (cols.leftBuilt[r]) cols.leftYearStart[r] = -cols.leftYearStart[r];
  // The caller's rows take the amounts as computed; the file copy goes through RoundCents.
  rows.leftYearStart = cols.leftYearStart;
  rows.rightYearStart = cols.rightYearStart;

  // Only the year-start fields change, over the records as read.
  auto recs = ReadRows(files, kBalanceRows);
  for (int r = 1; r <= kBalanceRows; ++r) {
    StatementRow& rec = recs[static_cast<size_t>(r - 1)];
    rec.leftYearStart = common::RoundCents(cols.leftYearStart[r]);
    rec.rightYearStart = common::RoundCents(cols.rightYearStart[r]);
  }
  files.writeRange(FileStatementRows, 1, recs);
  // The rows must be on disk before the flag says they were fixed.
  files.sync(FileStatementRows);
  WriteYearStartFlag(files, kYearStartFixed);
  return true;
}

IncomeStatementRows LoadIncomeStatementRows(const store::RecordFiles& files) {
  IncomeStatementRows out;
  StatementRow rec;
  for (int r = 1; r <= kIncomeRows; ++r) {
    files.read(FileStatementRows, kIncomeFirstRecord - 1 + r, rec);
    out.formulas[r] = rec.leftFormula.trimmed();
    out.captions[r] = rec.rightFormula;
  }
  // The mark is record 9's signature text; the balance-sheet loader reads signature text only from
  // records 1..4.
  out.captionsSaved = files.read<StatementRow>(FileStatementRows, kMarkRecord).signatureText.trimmed() ==
                      QStringLiteral("-1");
  const int sigRecords[4] = {1, 2, 5, 6};
  for (int i = 0; i < 4; ++i)
    out.signatories[static_cast<size_t>(i)] =
        files.read<StatementRow>(FileStatementRows, sigRecords[i]).signatureText.trimmed();
  return out;
}

void SaveIncomeStatementRows(store::RecordFiles& files, const IncomeTexts& formulas,
                             const IncomeTexts& captions, const Signatories& signatories) {
  const int last = kIncomeFirstRecord - 1 + kIncomeRows;
  // Records 1..57 are read, so the balance-sheet rows and records 39 and 40 are rewritten as read.
  auto recs = ReadRows(files, last);
  for (int r = 1; r <= kIncomeRows; ++r) {
    // Index 39 + r is record 40 + r, so row 1 sits at index 40, which is record 41.
    StatementRow& rec = recs[static_cast<size_t>(kIncomeFirstRecord - 2 + r)];
    // A total row's formula is stored blank, as every text written here.
    rec.leftFormula = IsIncomeTotalRow(r) ? QStringLiteral("") : TextToWrite(formulas[r]);
    rec.rightFormula = TextToWrite(captions[r]);
  }
  const int sigRecords[4] = {1, 2, 5, 6};
  for (int i = 0; i < 4; ++i)
    recs[static_cast<size_t>(sigRecords[i] - 1)].signatureText = TextToWrite(signatories[static_cast<size_t>(i)]);
  // Once this mark is written, later loads report captionsSaved.
  recs[kMarkRecord - 1].signatureText = QStringLiteral("-1");
  WriteRowsIfChanged(files, recs);
}

QString DesignIncomeCaption(int row) {
  static const char* const kCaptions[kIncomeRows + 1] = {
      "",
      "一、主营业务收入",
      "       减：主营业务成本",
      "           施工费用 ",
      "           主营业务税金及附加",
      "二、主营业务利润（亏损用“-”号） ",
      "       加：其他业务利润",
      "       减：管理费用",
      "           财务费用",
      "三、营业利润（亏损用“-”号） ",
      "       加：投资收益",
      "           补贴收入",
      "           营业外收入",
      "       减：营业外支出 ",
      "       加：以前年度损益调整 ",
      "四、利润总额（亏损用“-”号） ",
      "       减：所得税 ",
      "五、净利润（亏损用“-”号） ",
  };
  // Row 0 and rows outside 1..17 give an empty string.
  if (row < 1 || row > kIncomeRows) return {};
  return QString::fromUtf8(kCaptions[row]);
}

}  // namespace vz::ledger
