/*
 * Registers the qvz4 and qvz8 windows and sets the session's month-posting hook to PostMonth.
 */
#include "ledger/vouchers/VoucherForms.h"

#include "ledger/vouchers/Posting.h"
#include "ledger/vouchers/qvz4.h"
#include "ledger/vouchers/qvz8.h"
#include "session/Session.h"

namespace vz::ledger {

void RegisterVoucherForms(Session& s) {
  s.forms.make<qvz4>(s);
  s.forms.make<qvz8>(s);
  s.postLedgerMonth = [&s] { PostMonth(s.files, s.st); };
}

}  // namespace vz::ledger
