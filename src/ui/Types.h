#pragma once
// Plain value types of the window model: colours, fonts, key codes, mouse
// buttons, control kinds and the property tags of change notifications.

#include <QString>

#include <cstdint>
#include <functional>

namespace vz::ui {

// A colour as 0xRRGGBB.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return (Color(r & 0xff) << 16) | (Color(g & 0xff) << 8) | Color(b & 0xff);
}
constexpr int RedOf(Color c) { return int((c >> 16) & 0xff); }
constexpr int GreenOf(Color c) { return int((c >> 8) & 0xff); }
constexpr int BlueOf(Color c) { return int(c & 0xff); }

// The sixteen classic colours by number (0 black .. 7 light grey, 15 white);
// a number outside 0..15 gives black.
Color QBColor(int n);

namespace Colors {
constexpr Color Black = Rgb(0, 0, 0);
constexpr Color White = Rgb(255, 255, 255);
constexpr Color LightGrey = Rgb(192, 192, 192);      // QBColor(7)
constexpr Color ButtonFace = Rgb(212, 208, 200);     // default back colour of forms, frames, buttons
constexpr Color WindowBack = Rgb(255, 255, 255);     // default back colour of text boxes and lists
constexpr Color WindowText = Rgb(0, 0, 0);
}  // namespace Colors

struct Font {
  QString name = QStringLiteral("宋体");
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};
inline const QString FixedFontName = QStringLiteral("等宽");  // the fixed-pitch font (mono CJK on screen)

enum class Alignment { Left, Right, Center };

// The part a label plays in a grid: a column head (a tinted strip, its text
// kept a small inset from the edges and broken into lines only at its
// blanks) or a cell (its text kept a small inset from the edges).
enum class GridPart { None, Head, Cell };

// Key codes as the event procedures see them (KeyDown / KeyUp). Return and
// keypad Enter are both Return. Letters are their capital ASCII code, the
// digits of the main row their ASCII code.
namespace Key {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
              Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              F1 = 112, F12 = 123,
              ProcessKey = 229;  // a character composed by an input method (Chinese)
}  // namespace Key

// The shift argument of key and mouse events is a sum of these.
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
// The button argument of mouse events.
constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;

enum class Kind {
  Label,
  TextBox,
  ListBox,
  Frame,
  CommandButton,
  CheckBox,
  OptionButton,
  VScrollBar,
  Shape,
  Line,
  Menu,
};

// "TextBox", "Label", ... (for diagnostics and generic front ends).
const char* KindName(Kind k);

// What changed, in a change notification (see FormObserver in Form.h).
enum class Prop {
  Text,        // a text box's text
  Caption,     // caption of a form, label, button, frame, check/option box, menu item
  Visible,     // own visibility (a form's: shown or hidden)
  Enabled,
  Geometry,    // left/top/width/height (a line's end points)
  Font,
  Colors,      // fore, back, fill or border colour, fill/back/border style
  ToolTip,
  Items,       // a list's items (added, removed, cleared, replaced) or top index
  ListIndex,   // a list's selected index
  Value,       // check box, option button or scroll bar value
  Range,       // scroll bar min/max/small/large change
  Selection,   // a text box's caret or selection
  Style,       // any other appearance property (alignment, password char, border, shape kind ...)
  Focus,       // the form's active control (notified on the form)
  Checked,     // a menu item's check mark
  Container,   // the control was moved into another frame
  Active,      // the form became the active window (notified on the form)
};

template <class... A>
using Event = std::function<void(A...)>;

}  // namespace vz::ui
