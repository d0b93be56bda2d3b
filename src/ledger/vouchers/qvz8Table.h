#pragma once
// The month's vouchers as the voucher situation table (qvz8) and its voucher
// view read them: one row per voucher (a run of consecutive voucher-file
// records with the same category, first three characters, and number), with
// its debit and credit sides chosen from its first two lines; the rows in
// number order, regrouped by the category list; the lines of one voucher;
// and the audit, which writes the auditor into every line of a voucher.
//
//   LeafNames names(LoadChart(files, st.accountNextRec, 4));
//   auto rows = GatherVouchers(files, st.voucherLineNextRec);
//   OrderVoucherRows(rows, categories);
//   CompleteVoucherRow(files, rows[i], st.acctMonth, names);   // rows on show

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vz::store {
class RecordFiles;
}

namespace vz::ledger {

class Chart;

struct VoucherTableRow {
  int month = 0, day = 0;
  QString category;  // the first line's field as read (8 characters)
  int voucherNumber = 0;
  QString summary;   // as read
  QString debitAccount, debitAccountName;
  double debitAmount = 0;
  QString creditAccount, creditAccountName;
  double creditAmount = 0;
  QString auditor;   // as read; blank = not audited
  int lineCount = 0;
  int firstRecord = 0;
  bool complete = false;  // the columns past category and number are filled
};

// Full names (level-1 name, "-", level-2 name, "-", own name) of the leaf
// accounts, by trimmed code; a code that is no leaf has none. Names are
// made when first asked for.
class LeafNames {
 public:
  LeafNames();
  explicit LeafNames(Chart chart);
  ~LeafNames();
  LeafNames(LeafNames&&) noexcept;
  LeafNames& operator=(LeafNames&&) noexcept;
  QString of(const QString& code) const;

 private:
  std::unique_ptr<Chart> chart_;
  mutable QHash<QString, QString> cache_;
};

// One pass over voucher-file records 1 .. lineNextRec - 1 in record order:
// the vouchers with their category, number, first record and line count.
// The other columns are filled by CompleteVoucherRow when a row is shown.
std::vector<VoucherTableRow> GatherVouchers(const store::RecordFiles& files, int lineNextRec);

// Fills the columns of a row from its first two lines: month, day and
// auditor from the second, the summary from the first, the debit and credit
// sides by their amounts. A voucher of one line fills its row from that
// line (its side by its amount). Does nothing to a complete row.
void CompleteVoucherRow(const store::RecordFiles& files, VoucherTableRow& row, int acctMonth,
                        const LeafNames& names);

// Ascending voucher number (stable), then the vouchers of each category of
// the list in list order, then those of no listed category. A category that
// stands twice in the list places its vouchers once, at its first place.
// `categories`: the first three characters of each stored category name.
void OrderVoucherRows(std::vector<VoucherTableRow>& rows, const QStringList& categories);

// The categories of lbfs records 1 .. categoryNextRec - 1 (first three
// characters as read).
QStringList LoadCategoryKeys(const store::RecordFiles& files, int categoryNextRec);

// The shown voucher of the voucher view.
struct VoucherViewLine {
  QString summary, accountCode, accountName, managementName;
  double debit = 0, credit = 0;
};
struct ShownVoucher {
  std::vector<VoucherViewLine> lines;
  QString supervisor, preparer, cashier, auditor;  // from the last line taken
  int attachments = 0;
  double debitTotal = 0, creditTotal = 0;  // the lines' sums, added in whole cents
  int firstTaken = 0, lastTaken = 0;  // records of the lines taken (0: none)
};

// Reads records first .. last (never past the file's last line) and takes
// the lines that belong to the voucher (category, first three characters,
// and number): those before the first one are passed over, the first one
// after it that does not belong ends the reading.
ShownVoucher LoadShownVoucher(const store::RecordFiles& files, int lineNextRec, int first,
                              int last, const QString& category, int number,
                              const LeafNames& names);

// Writes `auditor` into every line the shown voucher took (records
// firstTaken .. lastTaken, one write): the voucher is audited whole or not
// at all. A blank name takes the audit away. Nothing is written when the
// voucher has no line.
void WriteAuditor(store::RecordFiles& files, const ShownVoucher& voucher, const QString& auditor);

}  // namespace vz::ledger
