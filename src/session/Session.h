#pragma once
// The running program: shared variables, open record files, dialogs, the
// printer and every window by name. Every window's constructor takes the
// Session; windows never call each other's procedures: they show and hide
// each other through `forms` and talk through `st` and the files.
//
//   s.forms.get("qvz2").Show();
//   if (s.dialogs.confirm("确实要退出吗？", "vozuziru")) { ...; s.quit(); return; }
//
// quit() ends the program: it closes every file and stops all further event
// procedures; the procedure that calls it returns right after.

#include "common/PrintTarget.h"
#include "store/FileLayer.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

#include <functional>

namespace vz {

struct Session {
  Session(ui::Dialogs& dialogs, common::PrintTarget& printer,
          store::FileLayer& layer = store::SystemFiles());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  store::SharedState st;         // shared variables
  store::RecordFiles files;      // every open record file
  ui::Dialogs& dialogs;          // message and input boxes
  common::PrintTarget& printer;  // where print jobs go
  ui::FormRegistry forms;        // every window by name (destroyed first)

  // End the program (after the window's own exit steps): close every file,
  // and run no event procedure any more. Failures to close are ignored: the
  // files are written through on every write.
  void quit();
  bool ended() const { return forms.ended(); }

  // Brings the open ledger month's account sums up to its vouchers (set by
  // the vouchers module to the posting, which writes nothing when they
  // already agree). The shell calls ledgerMonthOpened() each time it opens a
  // ledger month for use (start-up, month selection), so that a program
  // ended between a voucher's save and the posting leaves no stale sums for
  // the ledgers and statements to read. The posting judges the month's
  // voucher file first and stops the program (StoreError "damaged") before
  // it writes anything from a damaged one.
  std::function<void()> postLedgerMonth;
  void ledgerMonthOpened() {
    if (postLedgerMonth) postLedgerMonth();
  }
};

}  // namespace vz
