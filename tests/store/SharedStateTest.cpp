// The work arrays keep the data model's bounds.

#include "store/SharedState.h"

#include <gtest/gtest.h>

using namespace vz::store;

// Indices run from 1 to bound(): index 0 and bound()+1 both fall outside. A write through the call
// operator grows size() to the highest index written; here one write at 3800 gives size 3800.
TEST(SharedState, WorkArraysAreBoundedAndReadZeroWhenUnset) {
  SharedState st;
  EXPECT_EQ(st.workCodes.bound(), 3800);
  EXPECT_EQ(st.mgmtAmount1.bound(), 2000);
  EXPECT_EQ(st.commonSummaries.bound(), 4800);

  st.workCodes(3800) = QStringLiteral("1001");
  EXPECT_EQ(st.workCodes.size(), 3800);
  EXPECT_TRUE(st.workCodes.fits(3800));
  EXPECT_FALSE(st.workCodes.fits(3801));
  EXPECT_FALSE(st.workCodes.fits(0));
  // Going past the bound throws std::out_of_range on a write as well as a read, and at(0) throws
  // too.
  EXPECT_THROW(st.workCodes(3801) = "x", std::out_of_range);
  EXPECT_THROW(st.workAmount1.at(0), std::out_of_range);

  // Through a const reference, an unset slot reads as the element type's zero: 0.0 for amounts, an
  // empty string for names.
  const SharedState& ro = st;
  EXPECT_EQ(ro.workAmount3(17), 0.0);
  EXPECT_TRUE(ro.workNames(5).isEmpty());
  EXPECT_EQ(ro.workCodes(3800), QStringLiteral("1001"));

  st.workAmount2(3) = 12.5;
  st.categoryLastNumbers(2) = 7;
  // clearWorkArrays resets size to 0 and returns every array used here to zero, the category
  // numbers included.
  st.clearWorkArrays();
  EXPECT_EQ(st.workCodes.size(), 0);
  EXPECT_EQ(ro.workAmount2(3), 0.0);
  EXPECT_EQ(ro.categoryLastNumbers(2), 0);
}
