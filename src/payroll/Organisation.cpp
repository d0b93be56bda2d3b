/*
 * Checks, adds, removes and lists the entries of the payroll organisation; no state is kept, and
 * each function takes the entry list and returns a result. Codes are compared trimmed. A typed
 * code passes CheckNewCode when the code box is left and CheckAdd on saving, and WithEntry then
 * sorts it into place. WithoutEntry drops a unit together with its members, and StructureLines
 * gives one line per entry, so line k stays entry k.
 */
#include "payroll/Organisation.h"

#include <QHash>

#include <algorithm>

namespace vz::payroll {

namespace {

bool AllDigits(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Codes compare blank-filled to 6 characters, so a unit sorts before the
// longer codes that begin with it.
QString SortKey(const QString& code) { return code.trimmed().leftJustified(6, u' '); }

}  // namespace

CodeCheck CheckNewCode(const std::vector<Person>& entries, const QString& typed) {
  const QString code = typed.trimmed();
  if (code.isEmpty()) return CodeCheck::Empty;
  if (!AllDigits(code)) return CodeCheck::NotDigits;
  // Refusals are tested in order, so "12a" reports NotDigits although its length is also wrong.
  if (code.size() != 2 && code.size() != 4 && code.size() != 6) return CodeCheck::Length;
  for (const Person& p : entries)
    if (p.trimmedCode() == code) return CodeCheck::Duplicate;
  return CodeCheck::Ok;
}

AddCheck CheckAdd(const std::vector<Person>& entries, const QString& code) {
  // Fullness is tested first, so a full list refuses even a new department.
  if (static_cast<int>(entries.size()) >= kMaxEntries) return AddCheck::Full;
  if (code.size() == 2) return AddCheck::Ok;
  // The parent is the code without its last two digits: "010203" looks for "0102" and "0102" looks
  // for "01". Any entry starting with it counts, the parent itself included.
  const QString parent = code.left(code.size() == 4 ? 2 : 4);
  for (const Person& p : entries)
    if (p.trimmedCode().left(parent.size()) == parent) return AddCheck::Ok;
  return AddCheck::NoParent;
}

std::vector<Person> WithEntry(std::vector<Person> entries, const QString& code,
                              const QString& name) {
  Person p;
  p.code = code.trimmed();
  p.name = name.trimmed().left(8);
  entries.push_back(std::move(p));
  // The stable sort keeps equal keys in their old order and puts the new entry after them. "01"
  // sorts before "0101" because a blank precedes every digit.
  std::stable_sort(entries.begin(), entries.end(), [](const Person& a, const Person& b) {
    return SortKey(a.code) < SortKey(b.code);
  });
  return entries;
}

std::vector<Person> WithoutEntry(const std::vector<Person>& entries, int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return entries;
  const QString c = entries[index].trimmedCode();
  std::vector<Person> out;
  out.reserve(entries.size());
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const QString code = entries[i].trimmedCode();
    bool gone = false;
    // Deleting department "01" removes every code beginning with "01", itself included. If the
    // code has any other length, nothing is removed and the list comes back whole.
    if (c.size() == 2 || c.size() == 4) gone = code.left(c.size()) == c;
    else if (c.size() == 6) gone = i == index;
    if (!gone) out.push_back(entries[i]);
  }
  return out;
}

QString ShownName(const Person& p) { return p.name.left(6); }

QStringList StructureLines(const std::vector<Person>& entries) {
  // The name of the first entry with each code, for the paths.
  QHash<QString, QString> names;
  for (const Person& p : entries)
    if (!names.contains(p.trimmedCode())) names.insert(p.trimmedCode(), ShownName(p).trimmed());
  QStringList lines;
  lines.reserve(static_cast<int>(entries.size()));
  for (const Person& p : entries) {
    const QString code = p.trimmedCode();
    // A code of another length (a damaged file) shows like a department, so
    // that line k is always entry k.
    QString path;
    // A team whose department is absent gets an empty name, so its path starts with a bare dot.
    if (code.size() == 4) path = names.value(code.left(2)) + u'.' + ShownName(p).trimmed();
    else if (code.size() == 6)
      path = names.value(code.left(2)) + u'.' + names.value(code.left(4)) + u'.' +
             ShownName(p).trimmed();
    else path = ShownName(p);
    // leftJustified does not cut, so a code longer than 7 characters runs straight into its path.
    lines << code.leftJustified(7, u' ') + path;
  }
  return lines;
}

QString CodeCheckMessage(CodeCheck c) {
  switch (c) {
    case CodeCheck::NotDigits: return QStringLiteral("   编码只能由数字组成");
    case CodeCheck::Length: return QStringLiteral("    编码数位错");
    case CodeCheck::Duplicate: return QStringLiteral("   已有相同编码");
    // Ok and Empty have no message; callers get an empty text.
    default: return {};
  }
}

QString AddCheckMessage(AddCheck c) {
  switch (c) {
    case AddCheck::NoParent: return QStringLiteral("   上级表未创建");
    case AddCheck::Full: return QStringLiteral("   已达1800个，不能再增加。");
    default: return {};
  }
}

}  // namespace vz::payroll
