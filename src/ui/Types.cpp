/*
 * Maps the sixteen classic colour numbers to RGB values and gives each control kind a printable
 * name.
 */
#include "ui/Types.h"

namespace vz::ui {

Color QBColor(int n) {
  static constexpr Color table[16] = {
      Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
      Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
      Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255),
  };
  // Any number outside 0..15, negative or 16 and above, falls back to entry 0, black; QBColor(20)
  // gives black.
  return n >= 0 && n < 16 ? table[n] : table[0];
}

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Label: return "Label";
    case Kind::TextBox: return "TextBox";
    case Kind::ListBox: return "ListBox";
    case Kind::Frame: return "Frame";
    case Kind::CommandButton: return "CommandButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::OptionButton: return "OptionButton";
    case Kind::VScrollBar: return "VScrollBar";
    case Kind::Shape: return "Shape";
    case Kind::Line: return "Line";
    case Kind::Menu: return "Menu";
  }
  // The switch covers all eleven kinds, so only a value outside the enumerators, such as a cast
  // integer, reaches this.
  return "?";
}

}  // namespace vz::ui
