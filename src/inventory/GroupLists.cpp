/*
 * Formats, sorts and stores the three group lists that share the records of the stock group file.
 * Each list keeps its entries in its own columns of those records, described by a ListColumns of
 * member pointers, so that load and save run one loop for every kind. A list's length is kept as a
 * next-record counter of count + 1, both in SharedState and in record 1's column. Load reads
 * records 1 .. count. Save rewrites records 1 .. n in one WriteBatch and then sets the shared
 * counter.
 */
#include "inventory/GroupLists.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "store/Gbk.h"
#include "store/Records.h"
#include "store/TextToWrite.h"

#include <algorithm>

namespace vz::inventory {

using namespace store;

int MaxGroupNumber(GroupKind kind) {
  return kind == GroupKind::Categories ? kMaxCategoryNumber : kMaxDepartmentNumber;
}

int ReadGroupNumber(const QString& text, int max) {
  // NaN fails the range test as well, giving 0. "12.5" rounds to 12, and "0.5" rounds to 0 and is
  // rejected.
  const double n = common::RoundHalfEven(common::LeadingNumber(text));
  if (!(n >= 1 && n <= max)) return 0;
  return static_cast<int>(n);
}

QString CategoryCodeField(const QString& typed) {
  // Padding counts GBK bytes, so "A1" gains 6 blanks and a code of two double-byte characters
  // gains 4.
  QString code = common::FitByteWidth(typed.trimmed(), kCodeRangeBytes);
  if (code.isEmpty()) return code;
  const int bytes = GbkByteCount(code);
  if (bytes < kCodeRangeBytes) code += QString(kCodeRangeBytes - bytes, u' ');
  return code;
}

namespace {

// Counts the units that print double width, so that a name's display width is its length plus this
// count.
int DoubleByteCount(const QString& text) {
  int n = 0;
  for (QChar c : text)
    if (c.unicode() >= 0x80) ++n;
  return n;
}

QString NumberHead(int number) { return u' ' + QString::number(number) + u'．'; }

}  // namespace

// The name is cut to 7 characters and padded to 14 display columns. Four double-byte characters
// take 8 columns and gain 6 blanks. The first code is padded to 8 bytes so that the "---" lines
// up; the last code is trimmed.
QString CategoryLine(const GroupEntry& e) {
  QString name = e.name.left(7).trimmed();
  const int pad = 14 - static_cast<int>(name.size()) - DoubleByteCount(name);
  if (pad > 0) name += QString(pad, u' ');
  QString first = e.firstCode;
  if (first.size() < kCodeRangeBytes && GbkByteCount(first) < kCodeRangeBytes)
    first += QString(kCodeRangeBytes - GbkByteCount(first), u' ');
  return NumberHead(e.number) + name + u'：' + first + QStringLiteral("---") + e.lastCode.trimmed();
}

QString DepartmentLine(const GroupEntry& e) { return NumberHead(e.number) + e.name.left(8); }

QString GroupLine(GroupKind kind, const GroupEntry& e) {
  return kind == GroupKind::Categories ? CategoryLine(e) : DepartmentLine(e);
}

void SortCategories(std::vector<GroupEntry>& list) {
  // Compares by UTF-16 units, case-sensitively. Equal last codes put the larger first code first;
  // entries equal on both keep their order because the sort is stable.
  std::stable_sort(list.begin(), list.end(), [](const GroupEntry& a, const GroupEntry& b) {
    const int last = QString::compare(a.lastCode, b.lastCode, Qt::CaseSensitive);
    if (last != 0) return last < 0;
    return QString::compare(a.firstCode, b.firstCode, Qt::CaseSensitive) > 0;
  });
}

void SortDepartments(std::vector<GroupEntry>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const GroupEntry& a, const GroupEntry& b) { return a.number < b.number; });
}

namespace {

// Where each list keeps its entries in a CHB record and its counter in the
// shared state. Categories have a code range and no amounts; departments have
// their four amounts and no codes.
struct ListColumns {
  // Member pointers that select one list's columns inside the shared record type.
  int16_t InventoryGroupRecord::*number;
  QString InventoryGroupRecord::*name;
  int16_t InventoryGroupRecord::*nextRecord;
  double InventoryGroupRecord::*amounts[4];  // month amount, month cost, prior amount, prior cost
  int SharedState::*counter;
};

using R = InventoryGroupRecord;
// Categories have null amount pointers; load and save dereference them only for the two department
// lists.
const ListColumns kCategoryColumns{&R::categoryNumber, &R::categoryName, &R::categoryNextRecord,
                                   {nullptr, nullptr, nullptr, nullptr}, &SharedState::invCategoryNextRec};
const ListColumns kIssueColumns{&R::issueDeptNumber, &R::issueDeptName, &R::issueDeptNextRecord,
                                {&R::issueDeptMonthAmount, &R::issueDeptMonthCost, &R::issueDeptPriorAmount,
                                 &R::issueDeptPriorCost},
                                &SharedState::invIssueDeptNextRec};
const ListColumns kSalesColumns{&R::salesDeptNumber, &R::salesDeptName, &R::salesDeptNextRecord,
                                {&R::salesDeptMonthAmount, &R::salesDeptMonthCost, &R::salesDeptPriorAmount,
                                 &R::salesDeptPriorCost},
                                &SharedState::invSalesDeptNextRec};

// Any value other than the first two falls through to the sales departments.
const ListColumns& Columns(GroupKind kind) {
  switch (kind) {
    case GroupKind::Categories: return kCategoryColumns;
    case GroupKind::IssueDepartments: return kIssueColumns;
    case GroupKind::SalesDepartments: break;
  }
  return kSalesColumns;
}

// In the same order as ListColumns::amounts, so index k pairs a record column with an entry field.
double GroupEntry::*const kEntryAmounts[4] = {&GroupEntry::monthAmount, &GroupEntry::monthCost,
                                              &GroupEntry::priorAmount, &GroupEntry::priorCost};

}  // namespace

// Returns a reference into SharedState, so an assignment through it changes the shared counter.
int& GroupFile::counter(GroupKind kind) const { return st_.*Columns(kind).counter; }

int GroupFile::count(GroupKind kind) const {
  // A counter beyond what the lists can hold comes only from a damaged file.
  return std::clamp(counter(kind) - 1, 0, kMaxRecordNumber - 1);
}

std::vector<GroupEntry> GroupFile::load(GroupKind kind) const {
  const ListColumns& c = Columns(kind);
  const bool categories = kind == GroupKind::Categories;
  std::vector<GroupEntry> list;
  const int n = count(kind);
  list.reserve(static_cast<size_t>(n));
  InventoryGroupRecord r;
  for (int i = 1; i <= n; ++i) {
    files_.read(FileInventoryGroups, i, r);
    GroupEntry e;
    e.number = r.*c.number;
    e.name = r.*c.name;
    if (categories) {
      e.firstCode = r.categoryFirstCode;
      e.lastCode = r.categoryLastCode;
    } else {
      for (int k = 0; k < 4; ++k) e.*kEntryAmounts[k] = r.*c.amounts[k];
      // Department names are padded with blanks to 16 GBK bytes, the stored width.
      if (e.name.size() < 16 && GbkByteCount(e.name) < 16) e.name += QString(16 - GbkByteCount(e.name), u' ');
    }
    list.push_back(e);
  }
  return list;
}

void GroupFile::save(GroupKind kind, const std::vector<GroupEntry>& list) {
  const ListColumns& c = Columns(kind);
  const bool categories = kind == GroupKind::Categories;
  const int n = static_cast<int>(list.size());
  // The writes collect in the batch and land together at commit, so a save is applied whole.
  WriteBatch batch(files_, FileInventoryGroups);
  InventoryGroupRecord r;
  // An empty list still rewrites record 1 so that its counter becomes 1. Each record is read
  // before it is written, keeping the other lists' columns.
  for (int i = 1; i <= std::max(n, 1); ++i) {
    files_.read(FileInventoryGroups, i, r);
    if (i <= n) {
      const GroupEntry& e = list[static_cast<size_t>(i) - 1];
      r.*c.number = static_cast<int16_t>(e.number);
      r.*c.name = store::TextToWrite(e.name);
      if (categories) {
        r.categoryFirstCode = store::TextToWrite(e.firstCode);
        r.categoryLastCode = store::TextToWrite(e.lastCode);
      } else {
        for (int k = 0; k < 4; ++k) r.*c.amounts[k] = e.*kEntryAmounts[k];
      }
    }
    // Record 1 alone carries the counter, n + 1.
    if (i == 1) r.*c.nextRecord = static_cast<int16_t>(n + 1);
    files_.write(FileInventoryGroups, i, r);
  }
  batch.commit();
  // The shared counter changes only after the commit has run.
  counter(kind) = n + 1;
}

}  // namespace vz::inventory
