#include "inventory/GroupLists.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "store/Gbk.h"
#include "store/Records.h"

#include <algorithm>

namespace vz::inventory {

using namespace store;

int MaxGroupNumber(GroupKind kind) {
  return kind == GroupKind::Categories ? kMaxCategoryNumber : kMaxDepartmentNumber;
}

int ReadGroupNumber(const QString& text, int max) {
  const double n = common::RoundHalfEven(common::LeadingNumber(text));
  if (!(n >= 1 && n <= max)) return 0;
  return static_cast<int>(n);
}

QString CategoryCodeField(const QString& typed) {
  QString code = common::FitByteWidth(typed.trimmed(), kCodeRangeBytes);
  if (code.isEmpty()) return code;
  const int bytes = GbkByteCount(code);
  if (bytes < kCodeRangeBytes) code += QString(kCodeRangeBytes - bytes, u' ');
  return code;
}

namespace {

int DoubleByteCount(const QString& text) {
  int n = 0;
  for (QChar c : text)
    if (c.unicode() >= 0x80) ++n;
  return n;
}

QString NumberHead(int number) { return u' ' + QString::number(number) + u'．'; }

}  // namespace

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

int& GroupFile::counter(GroupKind kind) const {
  switch (kind) {
    case GroupKind::Categories: return st_.invCategoryNextRec;
    case GroupKind::IssueDepartments: return st_.invIssueDeptNextRec;
    case GroupKind::SalesDepartments: break;
  }
  return st_.invSalesDeptNextRec;
}

int GroupFile::count(GroupKind kind) const {
  // A counter beyond what the lists can hold comes only from a damaged file.
  return std::clamp(counter(kind) - 1, 0, kMaxRecordNumber - 1);
}

std::vector<GroupEntry> GroupFile::load(GroupKind kind) const {
  std::vector<GroupEntry> list;
  const int n = count(kind);
  list.reserve(static_cast<size_t>(n));
  InventoryGroupRecord r;
  for (int i = 1; i <= n; ++i) {
    files_.read(FileInventoryGroups, i, r);
    GroupEntry e;
    switch (kind) {
      case GroupKind::Categories:
        e.number = r.categoryNumber;
        e.name = r.categoryName;
        e.firstCode = r.categoryFirstCode;
        e.lastCode = r.categoryLastCode;
        break;
      case GroupKind::IssueDepartments:
        e.number = r.issueDeptNumber;
        e.name = r.issueDeptName;
        e.monthAmount = r.issueDeptMonthAmount;
        e.monthCost = r.issueDeptMonthCost;
        e.priorAmount = r.issueDeptPriorAmount;
        e.priorCost = r.issueDeptPriorCost;
        break;
      case GroupKind::SalesDepartments:
        e.number = r.salesDeptNumber;
        e.name = r.salesDeptName;
        e.monthAmount = r.salesDeptMonthAmount;
        e.monthCost = r.salesDeptMonthCost;
        e.priorAmount = r.salesDeptPriorAmount;
        e.priorCost = r.salesDeptPriorCost;
        break;
    }
    if (kind != GroupKind::Categories && e.name.size() < 16 && GbkByteCount(e.name) < 16)
      e.name += QString(16 - GbkByteCount(e.name), u' ');
    list.push_back(e);
  }
  return list;
}

void GroupFile::save(GroupKind kind, const std::vector<GroupEntry>& list) {
  const int n = static_cast<int>(list.size());
  WriteBatch batch(files_, FileInventoryGroups);
  InventoryGroupRecord r;
  for (int i = 1; i <= std::max(n, 1); ++i) {
    files_.read(FileInventoryGroups, i, r);
    if (i <= n) {
      const GroupEntry& e = list[static_cast<size_t>(i) - 1];
      const auto number = static_cast<int16_t>(e.number);
      switch (kind) {
        case GroupKind::Categories:
          r.categoryNumber = number;
          r.categoryName = e.name;
          r.categoryFirstCode = e.firstCode;
          r.categoryLastCode = e.lastCode;
          break;
        case GroupKind::IssueDepartments:
          r.issueDeptNumber = number;
          r.issueDeptName = e.name;
          r.issueDeptMonthAmount = e.monthAmount;
          r.issueDeptMonthCost = e.monthCost;
          r.issueDeptPriorAmount = e.priorAmount;
          r.issueDeptPriorCost = e.priorCost;
          break;
        case GroupKind::SalesDepartments:
          r.salesDeptNumber = number;
          r.salesDeptName = e.name;
          r.salesDeptMonthAmount = e.monthAmount;
          r.salesDeptMonthCost = e.monthCost;
          r.salesDeptPriorAmount = e.priorAmount;
          r.salesDeptPriorCost = e.priorCost;
          break;
      }
    }
    if (i == 1) {
      const auto next = static_cast<int16_t>(n + 1);
      switch (kind) {
        case GroupKind::Categories: r.categoryNextRecord = next; break;
        case GroupKind::IssueDepartments: r.issueDeptNextRecord = next; break;
        case GroupKind::SalesDepartments: r.salesDeptNextRecord = next; break;
      }
    }
    files_.write(FileInventoryGroups, i, r);
  }
  batch.commit();
  counter(kind) = n + 1;
}

}  // namespace vz::inventory
