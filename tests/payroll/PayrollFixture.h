#pragma once
// A payroll book in its first month (March 2010): gxfs and GX2010.3 open as
// the start-up leaves them, the default item table written, no entries.

#include <gtest/gtest.h>

#include "payroll/PayrollData.h"
#include "shell/DefaultTables.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vz::payroll::testing {

// Creates the data folder's payroll files for a month of 2010 and opens them.
inline void OpenPayrollBook(store::RecordFiles& files, store::SharedState& st, int month = 3) {
  if (!files.folderExists(store::DataFolder())) files.createFolder(store::DataFolder());
  files.open<store::PayrollMonthRecord>(store::FilePayrollMonths,
                                        store::DataPath(store::PayrollMonthsFileName));
  store::PayrollMonthRecord m1;
  m1.periodYear = 2010;
  m1.periodMonth = static_cast<int16_t>(month);
  m1.entryNextRecord = 1;
  m1.controlValue = 1;
  m1.textValue = QStringLiteral("      ");
  files.write(store::FilePayrollMonths, 1, m1);
  st.payMonthIndex = st.payLatestMonthIndex = 1;
  store::OpenPayrollFiles(st, files);
  shell::WriteDefaultPayrollTable(files);
}

// Reopens the book as a new start of the program does.
inline void ReopenPayrollBook(store::RecordFiles& files, store::SharedState& st) {
  files.open<store::PayrollMonthRecord>(store::FilePayrollMonths,
                                        store::DataPath(store::PayrollMonthsFileName));
  const auto m1 = files.read<store::PayrollMonthRecord>(store::FilePayrollMonths, 1);
  st.payMonthIndex = st.payLatestMonthIndex = m1.controlValue;
  st.payCalcPending = files.read<store::PayrollMonthRecord>(store::FilePayrollMonths, 2).controlValue;
  store::OpenPayrollFiles(st, files);
}

inline Person Entry(const QString& code, const QString& name) {
  Person p;
  p.code = code;
  p.name = name;
  return p;
}

inline QStringList Codes(const std::vector<Person>& entries) {
  QStringList out;
  for (const Person& p : entries) out << p.trimmedCode();
  return out;
}

}  // namespace vz::payroll::testing
