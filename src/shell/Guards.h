#pragma once
// The conditions the main menu tests before an item runs. Each is a plain
// test over the shared state; GuardStarted also needs the main window's
// startMarker (99 while the data set has not been started), and
// GuardNotStarted reads lbfs record 1 itself.
//
// A menu item lists its guards in the order it tests them (MainMenu.h);
// `Holds` evaluates one guard by its tag, so the menu and the tests can walk
// the same table.

#include <QString>

namespace vz::store {
struct SharedState;
struct SystemRecord;
class RecordFiles;
}  // namespace vz::store

namespace vz::shell {

// startMarker value of the main window while no data set has been started.
inline constexpr int kNotStartedMarker = 99;

bool GuardStarted(int startMarker);
// lbfs record 1 says the data set was never started: its current-month
// record number and its month are both 0. Only such a data set may lose its
// passwords at login or its folder at exit.
bool NeverStarted(const store::SystemRecord& record1);
// lbfs record 1's current-month record number is 0 (lbfs open under
// FileSystemRecords).
bool GuardNotStarted(const store::RecordFiles& files);
bool GuardNotPreprocessing(const store::SharedState& st);
bool GuardAccountingLatest(const store::SharedState& st);
bool GuardAccountsExist(const store::SharedState& st);
bool GuardVouchersExist(const store::SharedState& st);
bool GuardSecondMonth(const store::SharedState& st);
// The months in which opening balances may still be entered: the first
// month, or a month of the start year after a start month other than
// January. Never while a past (closed) month is open for reading.
bool GuardOpeningPeriod(const store::SharedState& st);
bool GuardAssetLatest(const store::SharedState& st);
bool GuardAssetLoggedIn(const store::SharedState& st);
bool GuardInventoryLatest(const store::SharedState& st);
bool GuardInventoryLoggedIn(const store::SharedState& st);
bool GuardCatalogueExists(const store::SharedState& st);
bool GuardInventoryProcessed(const store::SharedState& st);
bool GuardPayrollLatest(const store::SharedState& st);
bool GuardPayrollLoggedIn(const store::SharedState& st);
bool GuardPayrollStarted(const store::SharedState& st);
bool GuardPayrollCalculated(const store::SharedState& st);

enum class Guard {
  Started,
  NotPreprocessing,
  AccountingLatest,
  AccountsExist,
  VouchersExist,
  SecondMonth,
  OpeningPeriod,
  AssetLatest,
  AssetLoggedIn,
  InventoryLatest,
  InventoryLoggedIn,
  CatalogueExists,
  InventoryProcessed,  // refused with the notice " 未进行“数据处理”！"
  PayrollLatest,
  PayrollLoggedIn,
  PayrollStarted,
  PayrollCalculated,   // refused with the notice " 未进行“工资计算”！"
};

bool Holds(Guard g, const store::SharedState& st, int startMarker);
const char* GuardName(Guard g);  // "GuardStarted", ...

// The notices of the two guards that tell the user why an item was refused.
QString InventoryNotProcessedNotice();  // " 未进行“数据处理”！"
QString PayrollNotCalculatedNotice();   // " 未进行“工资计算”！"

}  // namespace vz::shell
