#pragma once
// The year and month of a month-table record (lbfs, gzfy, lpfs, gxfs), for
// tests that prepare month tables.
//
//   auto a = vz::test::MonthRecordOf<store::AssetMonthRecord>(2012, 1);
//   vz::test::SetPeriod(s, 2010, 3);   // a record already read

#include <cstdint>

namespace vz::test {

template <class R>
void SetPeriod(R& rec, int year, int month) {
  rec.periodYear = static_cast<int16_t>(year);
  rec.periodMonth = static_cast<int16_t>(month);
}

template <class R>
R MonthRecordOf(int year, int month) {
  R rec;
  SetPeriod(rec, year, month);
  return rec;
}

}  // namespace vz::test
