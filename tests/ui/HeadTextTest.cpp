// A grid head breaks into lines at its blanks only.

#include "ui/HeadText.h"

#include <gtest/gtest.h>

#include <vector>

namespace vz::ui {
namespace {

// 12 pixels a Chinese character, 6 anything else: the fixed-pitch measure.
int WidthOf(const QString& s) {
  int w = 0;
  for (const QChar ch : s) w += ch.unicode() < 0x2000 ? 6 : 12;
  return w;
}

TEST(HeadLinesTest, BreaksOnlyAtBlanks) {
  struct Case {
    const char16_t* text;
    int width;
    std::vector<const char16_t*> lines;
  } cases[] = {
      // Too long for one line: the blanks decide where, never inside a word.
      {u"  月初库存      数量", 72, {u"月初库存", u"数量"}},
      {u" 本月入库 数量", 72, {u"本月入库", u"数量"}},
      {u" 盘盈 盘亏     数量", 72, {u"盘盈 盘亏", u"数量"}},
      {u"盘盈盘亏金额 (亏“-”)", 88, {u"盘盈盘亏金额", u"(亏“-”)"}},
      // Room enough: one line as written, less the blanks at its ends.
      {u"  月初库存      数量", 120, {u"月初库存      数量"}},
      {u"本    月", 120, {u"本    月"}},
      // The blanks count as written: a long run pushes the next word down.
      {u"盘盈 盘亏     数量", 90, {u"盘盈 盘亏", u"数量"}},
      {u"盘盈 盘亏 数量", 90, {u"盘盈 盘亏 数量"}},
      {u"     金额", 72, {u"金额"}},
      // A word wider than the column stands alone, whole, unless a bracket
      // opens a note in it.
      {u"存货进销存金额", 48, {u"存货进销存金额"}},
      {u"盘盈盘亏额(亏“-”)", 90, {u"盘盈盘亏额", u"(亏“-”)"}},
      {u"盘盈盘亏额(亏“-”)", 120, {u"盘盈盘亏额(亏“-”)"}},
      {u"   ", 72, {}},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    QStringList expected;
    for (const char16_t* line : c.lines) expected.push_back(QString::fromUtf16(line));
    EXPECT_EQ(HeadLines(text, c.width, WidthOf), expected) << text.toStdString();
  }
}

}  // namespace
}  // namespace vz::ui
