// The company name (frame bq1) and the history years (panel Fm3).

#include "shell/qvz2.h"

#include "common/Numbers.h"
#include "store/Records.h"
#include "store/RecordFiles.h"

#include <cstdint>

namespace vz::shell {

using namespace store;

namespace {

// A history box's value for its 16-bit setting: the leading number of the
// text rounded to a whole number (a half to the even neighbour), or nothing
// when that is not a positive number. A number too large for the field is
// kept at the largest the field holds, which keeps every month.
std::optional<int16_t> HistoryYearsOf(const QString& text) {
  const double v = common::LeadingNumber(text);
  if (!(v > 0)) return std::nullopt;
  const int16_t years = common::ToInteger16(v);  // clamped at 32767
  if (years <= 0) return std::nullopt;           // 0.5 and below round to 0
  return years;
}

}  // namespace

// ---- company name -----------------------------------------------------------

void qvz2::ShowCompanyNameFrame() {
  // The whole stored name, not the 16 characters shown on screens: Enter
  // without a change must store the name as it was.
  const QString stored =
      s_.files.read<SystemRecord>(FileSystemRecords, 1).companyOrSummary.trimmed();
  bq3.setText(stored);
  bq3.setSelStart(static_cast<int>(stored.size()));
  companyNameEntry = stored;
  lbNameHint.setCaption(kCompanyNameHint);
  bq1.setVisible(true);
  ShowFace();  // the frame stands where the name and the hint are
  bq3.SetFocus();
}

void qvz2::bq3_KeyDown(int& keyCode, int) {
  // The text as it stands before this key.
  companyNameEntry = bq3.text().trimmed();
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  RecordFiles& files = s_.files;
  SystemRecord rec = files.read<SystemRecord>(FileSystemRecords, 1);
  // An empty name is stored as blanks, like any other name.
  rec.companyOrSummary = companyNameEntry.isEmpty() ? QStringLiteral(" ") : companyNameEntry;
  files.write(FileSystemRecords, 1, rec);
  s_.st.companyName = files.read<SystemRecord>(FileSystemRecords, 1).companyOrSummary.left(16);
  bq1.setVisible(false);
  ShowFace();
}

// ---- history years -----------------------------------------------------------

void qvz2::ShowHistoryYearsPanel() {
  const SharedState& st = s_.st;
  ClosePanelsBut(Fm3);
  Fm3.setVisible(true);
  ShowHint();
  li11.setText(QString::number(st.acctKeepYears));
  li12.setText(QString::number(st.assetKeepYears));
  li13.setText(QString::number(st.invKeepYears));
  li14.setText(QString::number(st.payKeepYears));
  Li3.setText(QString::number(st.historyViewYears));
  Li3.SetFocus();
}

void qvz2::an4_Click() {
  SharedState& st = s_.st;
  if (!s_.dialogs.confirm(QStringLiteral("再次确认！！是否保存修改？"), QStringLiteral("历史记录"),
                          ui::MsgButtons::YesNo, 1)) {
    ShowHistoryYearsPanel();
    return;
  }
  struct Setting {
    ui::TextBox* box;
    int record;
    int* value;
  };
  const Setting settings[] = {
      {&li11, 4, &st.acctKeepYears}, {&li12, 5, &st.assetKeepYears},
      {&li13, 6, &st.invKeepYears},  {&li14, 7, &st.payKeepYears},
      {&Li3, 3, &st.historyViewYears},
  };
  RecordFiles& files = s_.files;
  for (const Setting& s : settings) {
    const std::optional<int16_t> years = HistoryYearsOf(s.box->text());
    if (!years) continue;
    SystemRecord rec = files.read<SystemRecord>(FileSystemRecords, s.record);
    rec.settingValue = *years;
    files.write(FileSystemRecords, s.record, rec);
    *s.value = *years;
  }
  Fm3.setVisible(false);
  ShowHint();
}

void qvz2::an5_Click() {
  Fm3.setVisible(false);
  ShowHint();
}

void qvz2::HistoryBox_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  // Enter moves on to the next box, the last one to 确定.
  if (ui::Control* box = activeControl()) historyEnter_.advance(*box);
}

}  // namespace vz::shell
