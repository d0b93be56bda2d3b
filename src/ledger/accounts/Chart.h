#pragma once
// The chart of accounts of one month, held in memory in code order.
//
// Chart is the whole ZH file as a vector of records: entry i (0-based) is ZH
// record i + 1. Every change keeps the entries in ascending order of their
// trimmed codes (compared by character value), so each account is directly
// followed by its sub-accounts. The window works on a Chart and writes back
// only the records a change touched (see ChartFile.h).
//
// Code rules (L = level-1 code length, 4):
//   level 1: L digits; level 2: parent's code + 2 digits; level 3: + 2 more.
// A code is made of the digits 0-9 only.

#include <QString>
#include <QHash>

#include <utility>
#include <vector>

#include "store/Records.h"
#include "store/SharedState.h"

namespace vz::ledger {

// The data model holds at most this many accounts.
inline constexpr int kMaxAccounts = store::kMaxAccounts;
// An account name is at most 11 characters (22 bytes of GBK).
inline constexpr int kAccountNameChars = 11;
inline constexpr int kAccountNameBytes = 22;

// 1, 2 or 3 for a code of L, L + 2 or L + 4 characters, else 0.
int CodeLevel(const QString& code, int level1Length);
// True when every character is one of the ASCII digits 0-9 (and there is one).
bool IsDigitCode(const QString& code);
// A typed account name as it is stored: trimmed, at most 11 characters and
// at most 22 bytes of GBK, never cut inside a character.
QString StoredAccountName(const QString& typed);
// Management flag values.
inline const QString kUnitManaged = QStringLiteral("x");
inline const QString kItemManaged = QStringLiteral("z");
inline const QString kJournal = QStringLiteral("R");
inline const QString kBlankFlag = QStringLiteral(" ");

// The test of a typed code (the first five) and of an addition (all).
enum class AddCheck {
  Ok,
  Empty,
  WrongLength,    // "   编码位数错"
  NotDigits,      // "   编码只能由数字组成"
  Duplicate,      // "   已有相同编码"
  ParentMissing,  // "   上级账户未创建"
  ParentUsed,     // "   上级账户已使用,不能建此下级账户。"
  ChartFull,      // more than kMaxAccounts
};

enum class DeleteCheck {
  Ok,
  UsedOrBalance,  // some account of the subtree has amounts
  InVouchers,     // a voucher line names an account of the subtree
};

class Chart {
 public:
  explicit Chart(int level1Length = 4);

  // Takes the records of ZH 1 .. n in file order. Codes and names are kept
  // as stored; the accessors trim.
  void assign(std::vector<store::AccountRecord> records);
  const std::vector<store::AccountRecord>& records() const { return records_; }

  int level1Length() const { return level1Length_; }
  int size() const { return static_cast<int>(records_.size()); }
  const store::AccountRecord& at(int i) const { return records_[i]; }
  store::AccountRecord& at(int i) { return records_[i]; }

  // Trimmed code of entry i.
  QString code(int i) const;
  // First 11 characters of the name, trimmed.
  QString name(int i) const;
  int level(int i) const { return CodeLevel(code(i), level1Length_); }
  // Entry of the account with this (trimmed) code, or -1.
  int find(const QString& code) const;
  // An account whose code is not the beginning of the code that follows it.
  bool isLeaf(int i) const;
  // Level-1 name, "-", level-2 name, "-", own name (as far as the level goes).
  QString fullName(int i) const;
  // [first, last) of the entries whose code begins with entry i's code: the
  // account and all its sub-accounts.
  std::pair<int, int> subtree(int i) const;

  // The leaf accounts in code order.
  std::vector<int> leaves() const;

  // Checks of a typed code in the code box: length, digits, duplicates
  // (Ok, Empty, WrongLength, NotDigits or Duplicate).
  AddCheck checkCode(const QString& code) const;
  // The whole test of an addition: the code checks, the limit, the parent.
  AddCheck checkAdd(const QString& code) const;
  // Adds a new account (blank flags, zero amounts) in its place in code
  // order. Returns its entry, or -1 when checkAdd refuses it.
  int add(const QString& code, const QString& name);

  void rename(int i, const QString& name);

  // The amounts test of a deletion over the whole subtree of entry i: every
  // account must have an opening balance whose sides agree in whole cents
  // and zero month and year-to-date amounts.
  bool subtreeUnused(int i) const;
  // Removes entry i with its sub-accounts; returns the number removed.
  int remove(int i);

  // Computes every closing balance from the opening balance and the month's
  // amounts, then sums the level-3 accounts into their level-2 parents and
  // the level-2 (and level-1-leaf-less) accounts into their level-1 parents.
  // Opening and closing sums are netted onto one side, month and year-to-date
  // sums are plain sums. Every sum is taken in whole cents (common::Cents:
  // each amount counts as its nearest cent) and stored as the Double
  // nearest its exact cents. The flags are not touched.
  void rollUp();

 private:
  void reindex();
  bool used(int i) const;

  int level1Length_;
  std::vector<store::AccountRecord> records_;
  std::vector<QString> codes_;  // trimmed codes, kept beside the records
  QHash<QString, int> index_;
};

}  // namespace vz::ledger
