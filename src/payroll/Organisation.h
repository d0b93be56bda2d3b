#pragma once
// The organisation of the payroll book as the structure panel edits it:
// departments (2-digit codes), teams (4 digits) and employees (6 digits),
// entries in ascending code order so that every unit comes before its
// members.
//
//   CodeCheck c = CheckNewCode(entries, "0101");   // refusals, in order
//   entries = WithEntry(entries, "0101", "一班");   // sorted in
//   entries = WithoutEntry(entries, 3);            // with everything under it
//   QStringList lines = StructureLines(entries);   // the list's lines

#include "payroll/PayrollData.h"

#include <QStringList>

#include <vector>

namespace vz::payroll {

enum class CodeCheck {
  Ok,
  Empty,      // nothing typed: no message
  NotDigits,  // "   编码只能由数字组成"
  Length,     // "    编码数位错"
  Duplicate,  // "   已有相同编码"
};
// The test of a typed code (trimmed) when the code box is left.
CodeCheck CheckNewCode(const std::vector<Person>& entries, const QString& code);

enum class AddCheck {
  Ok,
  NoParent,  // "   上级表未创建"
  Full,      // "   已达1800个，不能再增加。"
};
// The test of 保 存 for an accepted code.
AddCheck CheckAdd(const std::vector<Person>& entries, const QString& code);

// The entries with a new one (code, name cut to 8 characters, nothing
// else), in code order.
std::vector<Person> WithEntry(std::vector<Person> entries, const QString& code,
                              const QString& name);

// The entries without entry `index` (0-based) and, for a department or a
// team, without everything whose code begins with its code.
std::vector<Person> WithoutEntry(const std::vector<Person>& entries, int index);

// The name the list shows of an entry: its first 6 characters.
QString ShownName(const Person& p);
// One line per entry: the code, blanks up to 7 characters, then the path of
// names (department.team.name).
QStringList StructureLines(const std::vector<Person>& entries);

// Refusal messages of the structure panel.
QString CodeCheckMessage(CodeCheck c);
QString AddCheckMessage(AddCheck c);

}  // namespace vz::payroll
