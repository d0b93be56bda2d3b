#pragma once
// The three lists of the stock group file CHB: stock categories (number,
// name, a range of item codes), issuing departments and sales departments
// (number, name and four amounts). Entry n of each list is record n of CHB;
// each list has its own columns and its own counter in record 1.
//
//   GroupFile chb(s.files, s.st);
//   auto cats = chb.load(GroupKind::Categories);
//   cats.push_back(entry);  SortCategories(cats);
//   chb.save(GroupKind::Categories, cats);   // one write: records 1 .. n
//
// A save writes the list's columns of records 1 .. n and the counter in
// record 1 in a single write, so it is whole; the other lists' columns and
// the records past the new count stay as they were.

#include "store/RecordFiles.h"
#include "store/SharedState.h"

#include <QString>

#include <vector>

namespace vz::inventory {

enum class GroupKind { Categories, IssueDepartments, SalesDepartments };

struct GroupEntry {
  int number = 0;
  QString name;                 // as stored (departments: 16 characters with blanks)
  QString firstCode, lastCode;  // categories: 8 characters, blank-filled on the right
  double monthAmount = 0, monthCost = 0, priorAmount = 0, priorCost = 0;  // departments
};

inline constexpr int kMaxCategoryNumber = 300;
inline constexpr int kMaxDepartmentNumber = 100;
inline constexpr int kCodeRangeBytes = 8;

// The highest number a list takes (300 categories, 100 departments).
int MaxGroupNumber(GroupKind kind);
// A typed number read as the lists take it: the leading number rounded half
// to even; 0 when it lies outside 1 .. max.
int ReadGroupNumber(const QString& text, int max);
// A category code as stored: trimmed, cut to 8 bytes at a character
// boundary, blank-filled on the right to 8 bytes ("" stays "").
QString CategoryCodeField(const QString& typed);

// " 7．原材料        ：1001    ---1999"
QString CategoryLine(const GroupEntry& e);
// " 3．第一项目部"
QString DepartmentLine(const GroupEntry& e);
QString GroupLine(GroupKind kind, const GroupEntry& e);

// Stable: last codes ascending, and among equal last codes first codes
// descending.
void SortCategories(std::vector<GroupEntry>& list);
// Stable: numbers ascending.
void SortDepartments(std::vector<GroupEntry>& list);

class GroupFile {
 public:
  GroupFile(store::RecordFiles& files, store::SharedState& st) : files_(files), st_(st) {}
  int count(GroupKind kind) const;
  std::vector<GroupEntry> load(GroupKind kind) const;
  void save(GroupKind kind, const std::vector<GroupEntry>& list);

 private:
  int& counter(GroupKind kind) const;
  store::RecordFiles& files_;
  store::SharedState& st_;
};

}  // namespace vz::inventory
