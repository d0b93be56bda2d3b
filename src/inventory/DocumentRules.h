#pragma once
// The eleven kinds of stock document and the rules of their lines: what the
// panel shows for each kind, which value columns a kind uses and in which
// order they are entered, how a typed value is taken into a line, the line
// total, and the stored form of a document number. No widgets here.
//
//   const KindInfo& k = Kind(4);                   // 销售单
//   double q = TakeQuantity(2, -5, 0, &refused);   // returns 0, refused
//   LineTotal(3, 0.3333, 0.5, 0)                   // 1.50

#include <QString>

#include <vector>

namespace vz::inventory {

inline constexpr int kDocumentKinds = 11;
inline constexpr int kDocumentNumberBytes = 6;
inline constexpr int kMaxDocumentLinesOnPanel = 360;

enum class Column { Quantity, Price, Extra, Vat };

// Which department list a kind takes its department from.
enum class DeptList { None, Sales, Issue };

struct KindInfo {
  const char16_t* name;        // the kind picker's item and the kind box
  const char16_t* title;       // wa36
  const char16_t* rule;        // wa37 and wa38
  const char16_t* qtyHead;     // WA18
  const char16_t* priceHead;   // wa11
  const char16_t* extraHead;   // wa14
  const char16_t* vatHead;     // wa19
  const char16_t* hint;        // wa16 when the kind is chosen
  const char16_t* note;        // wa30
  const char16_t* deptCaption; // wa12 of a new document
  DeptList dept;
  // The value columns after the quantity, in their order of entry.
  std::vector<Column> cells;
  bool refusesNegativeQuantity;
  bool vatDropsSign;
  bool offersPlannedPrice;
};

// Kind 1 .. 11; throws std::out_of_range for any other.
const KindInfo& Kind(int kind);
bool IsDocumentKind(int kind);
// Whether a kind takes a value in the column (the quantity always).
bool KindUsesColumn(int kind, Column c);
// The column entered after `c` on a line of this kind; false when `c` is the
// kind's last column (the line is complete).
bool NextColumn(int kind, Column c, Column* next);

// A typed value x taken into a line. A refused negative quantity keeps
// `kept` and sets *refused.
double TakeQuantity(int kind, double x, double kept, bool* refused = nullptr);
double TakePrice(double x);             // the absolute value, not rounded
double TakeExtra(double x);             // whole cents, sign kept
double TakeVat(int kind, double x);     // whole cents; kinds 2 and 5 drop the sign

// RoundCents(quantity x price) + extra + VAT.
double LineTotal(double quantity, double price, double extra, double vat);
// The total of a line of a stored document as it opens: Round4 of the product.
double OpenedLineTotal(double quantity, double price, double extra, double vat);

// A typed document number in its stored form: trimmed, cut to 6 bytes (at
// most three double-byte characters among its first six count) and
// right-aligned with blanks in front ("" stays "").
QString DocumentNumberField(const QString& typed);

// Amounts in the total format: two decimals with grouping, right-aligned.
QString TotalText(double x, int width);

}  // namespace vz::inventory
