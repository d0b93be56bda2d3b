#pragma once
// What the files of the Qt front end share. Included only by QtFrontEnd*.cpp.

#include "ui/Controls.h"

#include <QtGlobal>

namespace vz::ui::qt::frontend {

// A control's or form's pending changes, one bit per property.
constexpr quint32 Bit(Prop p) { return 1u << unsigned(p); }
constexpr quint32 AllBits = 0xffffffffu;

inline bool Has(quint32 bits, Prop p) { return bits & Bit(p); }

// The array's event or the control's own is bound (mouse moves are only
// tracked where a procedure listens).
inline bool ListensToMouseMove(const Control& c) {
  if (c.MouseMove) return true;
  return c.array() && c.array()->MouseMove;
}

}  // namespace vz::ui::qt::frontend
