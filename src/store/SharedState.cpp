/*
 * Empties every work array, so the next panel fills them again from index 1.
 */
#include "store/SharedState.h"

namespace vz::store {

void SharedState::clearWorkArrays() {
  // Grouped by element type, because one braced list holds a single pointer type.
  for (auto* a : {&workCodes, &workNames, &listCodes, &listNames, &categoryNames,
                  &itemAccountNames, &commonSummaries})
    a->clear();
  for (auto* a : {&workAmount1, &workAmount2, &workAmount3, &workAmount4, &workAmount5,
                  &workAmount6, &mgmtAmount1, &mgmtAmount2, &mgmtAmount3, &mgmtAmount4,
                  &mgmtAmount5, &mgmtAmount6})
    a->clear();
  // The only int array, so it is cleared on its own.
  categoryLastNumbers.clear();
}

}  // namespace vz::store
