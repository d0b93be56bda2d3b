/*
 * Implements the menu guards as one-line tests over SharedState fields. GuardStarted tests the
 * start marker instead, and GuardNotStarted reads lbfs record 1. Holds maps a Guard tag to the
 * matching test, and GuardName maps it to that test's name, so a table of tags can be evaluated
 * and reported in one place. Most tests compare a field with a sentinel of -1 or 0, or a
 * next-record counter with 1.
 */
#include "shell/Guards.h"

#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

namespace vz::shell {

using store::SharedState;

// Only the exact marker 99 counts as not started. Any other value, 0 included, passes.
bool GuardStarted(int startMarker) { return startMarker != kNotStartedMarker; }

// Both fields must be 0. A record with only one of them set counts as started here.
bool NeverStarted(const store::SystemRecord& record1) {
  return record1.settingValue == 0 && record1.periodMonth == 0;
}

// Unlike NeverStarted, this tests only settingValue, and it reads record 1 from the files on every
// call.
bool GuardNotStarted(const store::RecordFiles& files) {
  return files.read<store::SystemRecord>(store::FileSystemRecords, 1).settingValue == 0;
}

// Fails only when the field is exactly -1. Every other value, 0 included, passes.
bool GuardNotPreprocessing(const SharedState& st) { return st.voucherPreprocessMode != -1; }
bool GuardAccountingLatest(const SharedState& st) { return st.acctViewingPast != -1; }
// A next-record counter of 1 means record 1 is still free, so nothing has been appended yet. A
// counter of 134, as after the 133 default accounts, passes.
bool GuardAccountsExist(const SharedState& st) { return st.accountNextRec > 1; }
bool GuardVouchersExist(const SharedState& st) { return st.voucherLineNextRec > 1; }
// Month index 1 fails and 2 passes.
bool GuardSecondMonth(const SharedState& st) { return st.acctMonthIndex > 1; }

bool GuardOpeningPeriod(const SharedState& st) {
  // A past month picked for reading is closed: its opening balances must not
  // be rewritten, whichever of the two periods it falls in.
  if (st.acctViewingPast == -1) return false;
  // Worked cases: with acctMonth 4, index 1 passes as the first month, 2 and 3 pass, and 4 fails.
  // With acctMonth 1, only index 1 passes.
  const bool firstMonth = st.acctMonthIndex == 1;
  const bool restOfStartYear = st.acctMonthIndex < st.acctMonth && st.acctMonth != 1;
  return firstMonth || restOfStartYear;
}

bool GuardAssetLatest(const SharedState& st) { return st.assetViewingPast != -1; }
// The sense is inverted here: the logged-in guards pass only on exactly -1, while the latest
// guards fail on -1.
bool GuardAssetLoggedIn(const SharedState& st) { return st.assetAdminUnlocked == -1; }
bool GuardInventoryLatest(const SharedState& st) { return st.invViewingPast != -1; }
bool GuardInventoryLoggedIn(const SharedState& st) { return st.invAdminUnlocked == -1; }
bool GuardCatalogueExists(const SharedState& st) { return st.invItemNextRec > 1; }
bool GuardInventoryProcessed(const SharedState& st) { return st.invProcessingPending == 0; }
bool GuardPayrollLatest(const SharedState& st) { return st.payViewingPast != -1; }
bool GuardPayrollLoggedIn(const SharedState& st) { return st.payAdminUnlocked == -1; }
// Passes once payMonthIndex is non-zero.
bool GuardPayrollStarted(const SharedState& st) { return st.payMonthIndex != 0; }
bool GuardPayrollCalculated(const SharedState& st) { return st.payCalcPending == 0; }

bool Holds(Guard g, const SharedState& st, int startMarker) {
  switch (g) {
    case Guard::Started: return GuardStarted(startMarker);
    case Guard::NotPreprocessing: return GuardNotPreprocessing(st);
    case Guard::AccountingLatest: return GuardAccountingLatest(st);
    case Guard::AccountsExist: return GuardAccountsExist(st);
    case Guard::VouchersExist: return GuardVouchersExist(st);
    case Guard::SecondMonth: return GuardSecondMonth(st);
    case Guard::OpeningPeriod: return GuardOpeningPeriod(st);
    case Guard::AssetLatest: return GuardAssetLatest(st);
    case Guard::AssetLoggedIn: return GuardAssetLoggedIn(st);
    case Guard::InventoryLatest: return GuardInventoryLatest(st);
    case Guard::InventoryLoggedIn: return GuardInventoryLoggedIn(st);
    case Guard::CatalogueExists: return GuardCatalogueExists(st);
    case Guard::InventoryProcessed: return GuardInventoryProcessed(st);
    case Guard::PayrollLatest: return GuardPayrollLatest(st);
    case Guard::PayrollLoggedIn: return GuardPayrollLoggedIn(st);
    case Guard::PayrollStarted: return GuardPayrollStarted(st);
    case Guard::PayrollCalculated: return GuardPayrollCalculated(st);
  }
  // Reached only for a value outside the enumerators, such as a cast integer, which never holds.
  return false;
}

const char* GuardName(Guard g) {
  switch (g) {
    case Guard::Started: return "GuardStarted";
    case Guard::NotPreprocessing: return "GuardNotPreprocessing";
    case Guard::AccountingLatest: return "GuardAccountingLatest";
    case Guard::AccountsExist: return "GuardAccountsExist";
    case Guard::VouchersExist: return "GuardVouchersExist";
    case Guard::SecondMonth: return "GuardSecondMonth";
    case Guard::OpeningPeriod: return "GuardOpeningPeriod";
    case Guard::AssetLatest: return "GuardAssetLatest";
    case Guard::AssetLoggedIn: return "GuardAssetLoggedIn";
    case Guard::InventoryLatest: return "GuardInventoryLatest";
    case Guard::InventoryLoggedIn: return "GuardInventoryLoggedIn";
    case Guard::CatalogueExists: return "GuardCatalogueExists";
    case Guard::InventoryProcessed: return "GuardInventoryProcessed";
    case Guard::PayrollLatest: return "GuardPayrollLatest";
    case Guard::PayrollLoggedIn: return "GuardPayrollLoggedIn";
    case Guard::PayrollStarted: return "GuardPayrollStarted";
    case Guard::PayrollCalculated: return "GuardPayrollCalculated";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

// A fresh QString is built on each call.
QString InventoryNotProcessedNotice() { return QStringLiteral(" 未进行“数据处理”！"); }
QString PayrollNotCalculatedNotice() { return QStringLiteral(" 未进行“工资计算”！"); }

}  // namespace vz::shell
