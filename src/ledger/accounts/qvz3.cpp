// qvz3: construction, activation by menu code, the exits of both frames.

#include "ledger/accounts/qvz3.h"

#include "ledger/accounts/ChartFile.h"
#include "ledger/accounts/qvz3_parts.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "ui/WindowKit.h"

namespace vz::ledger {

using namespace qvz3parts;

// Creates the window through the session's form registry.
void RegisterAccountForms(Session& s) { s.forms.make<qvz3>(s); }

// chart_ starts with a level-1 code length of 4. The grid view is built with OpenRow::Yes,
// matching the empty row that ManagementGrid keeps at index size().
qvz3::qvz3(Session& s)
    : Form("qvz3"),
      s_(s),
      chart_(4),
      status_(bq5, QString(), QStringLiteral(" ")),
      amountStatus_(bq5, kStatusIndent, QStringLiteral(" ")),
      gridView_(gd, kGridRows, ui::GridWindow::OpenRow::Yes),
      gridStatus_(wf12, kGridIndent) {
  buildLayout();
  // Grid columns are numbered from 1 through 6.
  for (int c = 1; c <= 6; ++c) gridView_.addColumn(gridColumn(c));
  // The view asks gridCellText for each cell's text instead of holding the text itself.
  gridView_.setCellText([this](int row, int column) { return gridCellText(row, column); });

  on(Li1.Click, &qvz3::Li1_Click);
  on(Li1.KeyDown, &qvz3::Li1_KeyDown);
  on(Li1.GotFocus, &qvz3::Li1_GotFocus);
  on(wb2.KeyDown, &qvz3::wb2_KeyDown);
  on(wb2.LostFocus, &qvz3::wb2_LostFocus);
  on(wb1.KeyDown, &qvz3::wb1_KeyDown);
  on(wb1.LostFocus, &qvz3::wb1_LostFocus);
  on(wb3.KeyDown, &qvz3::wb3_KeyDown);
  on(wb4.KeyDown, &qvz3::wb4_KeyDown);
  on(wb5.KeyDown, &qvz3::wb5_KeyDown);
  on(wb6.KeyDown, &qvz3::wb6_KeyDown);
  on(wb3.LostFocus, &qvz3::wb3_LostFocus);
  on(wb4.LostFocus, &qvz3::wb4_LostFocus);
  on(wb5.LostFocus, &qvz3::wb5_LostFocus);
  on(wb6.LostFocus, &qvz3::wb6_LostFocus);
  on(dx1.Click, &qvz3::dx1_Click);
  on(dx2.Click, &qvz3::dx2_Click);
  on(an1.Click, &qvz3::an1_Click);
  on(an3.Click, &qvz3::an3_Click);
  on(an4.Click, &qvz3::an4_Click);
  on(dy1.Click, &qvz3::dy1_Click);
  on(gd.Change, &qvz3::gd_Change);
  on(we1.KeyDown, &qvz3::we1_KeyDown);
  on(we2.KeyDown, &qvz3::we2_KeyDown);
  on(we3.KeyDown, &qvz3::we3_KeyDown);
  on(we4.KeyDown, &qvz3::we4_KeyDown);
  on(we5.KeyDown, &qvz3::we5_KeyDown);
  on(we6.KeyDown, &qvz3::we6_KeyDown);
  on(we1.LostFocus, &qvz3::we1_LostFocus);
  on(we2.LostFocus, &qvz3::we2_LostFocus);
  on(we3.LostFocus, &qvz3::we3_LostFocus);
  on(we4.LostFocus, &qvz3::we4_LostFocus);
  on(we5.LostFocus, &qvz3::we5_LostFocus);
  on(we6.LostFocus, &qvz3::we6_LostFocus);
  on(an5.Click, &qvz3::an5_Click);
}

// ===================================================================== modes

int qvz3::mode() const { return s_.st.menuCode; }

// acctViewingPast uses -1 to mean true.
bool qvz3::viewingPast() const { return s_.st.acctViewingPast == -1; }

// Opening balances can be typed only at month index 1, and never while a past month is being
// viewed.
bool qvz3::openingBoxesTake() const { return s_.st.acctMonthIndex == 1 && !viewingPast(); }

// Prior-period amounts are accepted in every month except month 1.
bool qvz3::priorBoxesTake() const { return s_.st.acctMonth != 1; }

namespace {
// The menu codes the window serves and the frame each one shows.
enum class Screen { List, Grid };
struct Mode {
  int code;
  Screen screen;
};
// Four menu codes show the list frame fm1 and two show the grid frame Fm2.
const ui::ModeTable<Mode> kModes{
    {store::MenuAccountEdit, Screen::List},     {store::MenuOpeningBalances, Screen::List},
    {store::MenuJournalFlags, Screen::List},    {store::MenuManagementFlags, Screen::List},
    {store::MenuManagementUnits, Screen::Grid}, {store::MenuManagementItems, Screen::Grid},
};
}  // namespace

void qvz3::Form_Activate() {
  const Mode* m = kModes.find(mode());
  // A menu code that is not in the table leaves the window unchanged.
  if (!m) return;
  if (m->screen == Screen::List)
    activateList(m->code);
  else
    activateGrid(m->code);
}

void qvz3::Form_QueryUnload(int& cancel, int) {
  // Closing the window is always cancelled and handled by the exit of whichever frame is visible,
  // so leaving the grid goes through an5_Click and its save.
  cancel = 1;
  if (fm1.visible())
    an3_Click();
  else if (Fm2.visible())
    an5_Click();
  else
    Hide();
}

// ============================================================ exit of fm1

void qvz3::an3_Click() {
  ui::ReturnToMainForm(*this, &fm1, [this] {
    Li1.setVisible(false);
    Li1.clear();
    Li1.setVisible(true);
    clearTyped();
    pickedIndex_ = -1;
    entries_.clear();
    // A fresh Chart with the same level-1 length replaces the loaded one.
    chart_ = Chart(chart_.level1Length());
    hideModeControls();
  });
}

void qvz3::an5_Click() {
  store::SharedState& st = s_.st;
  const bool units = grid_.kind() == GridKind::Units;
  // Nothing is saved while a past month is being viewed. Otherwise the list is cleaned, written,
  // and its SharedState counter is set to the same size() + 1 that write stored.
  if (!viewingPast()) {
    // finish must run before write, because write stores the rows in their current order, and
    // empty or unsorted rows would otherwise reach HG.
    grid_.finish();
    grid_.write(s_.files);
    (units ? st.mgmtUnitNextRec : st.mgmtItemNextRec) = grid_.size() + 1;
  }
  ui::ReturnToMainForm(*this, &Fm2, [this] {
    Li4.clear();
    Li4.setVisible(false);
    wf15.setVisible(false);
    // grid_ goes back to an empty Units grid.
    grid_ = ManagementGrid();
    managementAccounts_.clear();
    wf8.setCaption(QString());
    gridStatus_.clear();
    gridView_.clearCells();
  });
}

}  // namespace vz::ledger
