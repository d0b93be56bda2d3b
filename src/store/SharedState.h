#pragma once
// The state the windows share while the program runs: each book's month,
// paths and counters, the state flags, the menu code, the settings, the work
// arrays of the list and report screens and the values handed from one screen
// to the next. One SharedState is owned by the running session and handed to
// every window; everything starts as zero or empty.
//
// Records are not kept here: a window reads a record into a local variable,
// changes it and writes it back. Values that a procedure hands to another are
// arguments.
//
// Integers are int here (their stored forms are 16-bit); flags are -1 (set)
// and 0 (clear) as in the files.

#include <QString>
#include <stdexcept>
#include <vector>

namespace vz::store {

// A list numbered from 1 with the data model's bound. Reading an entry that
// was never set gives the zero value; setting one beyond the bound throws
// std::out_of_range, so a screen checks fits(n) first and refuses the
// addition with a message in its status line.
template <class T>
class WorkArray {
 public:
  explicit WorkArray(int bound) : bound_(bound) {}

  int bound() const { return bound_; }
  bool fits(int i) const { return i >= 1 && i <= bound_; }

  // The entry to set; the list grows as needed, up to the bound.
  T& at(int i) {
    if (!fits(i)) throw std::out_of_range("work array index beyond its bound");
    if (static_cast<size_t>(i) > items_.size()) items_.resize(static_cast<size_t>(i));
    return items_[static_cast<size_t>(i) - 1];
  }
  T& operator()(int i) { return at(i); }
  // The value of an entry; zero or empty when never set.
  T operator()(int i) const { return get(i); }
  T get(int i) const {
    if (i < 1 || static_cast<size_t>(i) > items_.size()) return T{};
    return items_[static_cast<size_t>(i) - 1];
  }
  // Entries set so far (the highest index set).
  int size() const { return static_cast<int>(items_.size()); }
  void clear() { items_.clear(); }

 private:
  int bound_;
  std::vector<T> items_;
};

// Bounds of the data model.
inline constexpr int kMaxAccounts = 3800;          // workCodes .. workAmount6
inline constexpr int kMaxManagementEntries = 2000; // mgmtAmount1 .. 6
inline constexpr int kMaxListEntries = 4800;       // categoryNames .. commonSummaries

// Values of continuousPrint.
inline constexpr int ContinuousAccountLedgers = 88;
inline constexpr int ContinuousItemLedger = 66;

struct SharedState {
  // Ledger.
  int acctYear = 0, acctMonth = 0;
  int acctMonthIndex = 0;        // lbfs record of the ledger month in use
  int acctLatestMonthIndex = 0;  // lbfs record of the latest ledger month
  QString accountFilePath, voucherFilePath, statementFilePath, mgmtFilePath;
  int accountNextRec = 0;
  int voucherLineNextRec = 0;
  int voucherCategoryNextRec = 0;
  int commonSummaryNextRec = 0;  // 2 = no summary
  int mgmtUnitNextRec = 0, mgmtItemNextRec = 0;
  int acctViewingPast = 0;        // -1 = a past month is open for reading
  int voucherPreprocessMode = 0;  // -1 = next month opened by pre-processing
  int acctKeepYears = 0;

  // Fixed assets.
  int assetYear = 0, assetMonth = 0;
  int assetMonthIndex = 0, assetLatestMonthIndex = 0;
  QString assetFilePath;
  int assetNextRec = 0, assetCategoryNextRec = 0, assetDeptNextRec = 0;
  int assetViewingPast = 0;
  int assetAdminUnlocked = 0;
  int assetKeepYears = 0;

  // Inventory.
  int invYear = 0, invMonth = 0;
  int invMonthIndex = 0, invLatestMonthIndex = 0;
  QString invItemFilePath, invDocFilePath, invGroupFilePath;
  int invItemNextRec = 0, invDocLineNextRec = 0;
  int invCategoryNextRec = 0, invIssueDeptNextRec = 0, invSalesDeptNextRec = 0;
  int invProcessingPending = 0;
  int invViewingPast = 0;
  int invAdminUnlocked = 0;
  int invKeepYears = 0;

  // Payroll.
  int payYear = 0, payMonth = 0;
  int payMonthIndex = 0, payLatestMonthIndex = 0;
  QString payFilePath;
  int payEntryNextRec = 0;
  int payCalcPending = 0;
  int payViewingPast = 0;
  int payAdminUnlocked = 0;
  int payKeepYears = 0;

  // Application.
  int menuCode = 0;
  QString companyName;    // first 16 characters of the stored name
  QString loginPassword;  // 6 characters as stored; never shown or logged
  int level1CodeLength = 0;
  int historyViewYears = 0;
  int continuousPrint = 0;  // ContinuousAccountLedgers, ContinuousItemLedger or 0
  int monthsToLatest = 0;

  // Work arrays: filled by a panel when it opens, emptied when it is left.
  WorkArray<QString> workCodes{kMaxAccounts}, workNames{kMaxAccounts};
  WorkArray<QString> listCodes{kMaxAccounts}, listNames{kMaxAccounts};
  WorkArray<double> workAmount1{kMaxAccounts}, workAmount2{kMaxAccounts},
      workAmount3{kMaxAccounts}, workAmount4{kMaxAccounts}, workAmount5{kMaxAccounts},
      workAmount6{kMaxAccounts};
  WorkArray<double> mgmtAmount1{kMaxManagementEntries}, mgmtAmount2{kMaxManagementEntries},
      mgmtAmount3{kMaxManagementEntries}, mgmtAmount4{kMaxManagementEntries},
      mgmtAmount5{kMaxManagementEntries}, mgmtAmount6{kMaxManagementEntries};
  WorkArray<QString> categoryNames{kMaxListEntries};
  WorkArray<int> categoryLastNumbers{kMaxListEntries};
  WorkArray<QString> itemAccountNames{kMaxListEntries};
  WorkArray<QString> commonSummaries{kMaxListEntries};

  // Hand-over values.
  QString pickedCode, pickedName, pickedFullName;
  double pickedOpening = 0, pickedOpeningCredit = 0;

  // Empties every work array.
  void clearWorkArrays();
};

}  // namespace vz::store
