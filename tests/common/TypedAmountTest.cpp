/*
 * Checks small text helpers against fixed tables. ReadTypedAmount turns typed text into a value
 * and a problem code, and AmountProblemText gives the message for each code. AmountBoxText forms
 * the text put in an amount box. DashRuleText and PrintDashRule make a rule of box-drawing marks.
 * Only the last test depends on canvas state: it prints text first, so the rule must start a line
 * down.
 */
#include "common/DashRule.h"
#include "common/RecordingCanvas.h"
#include "common/TypedAmount.h"

#include <gtest/gtest.h>

namespace vz::common {
namespace {

TEST(TypedAmount, ReadsTheLeadingNumberAndSaysWhatWasWrong) {
  struct Row {
    const char* text;
    double value;
    AmountProblem problem;
  };
  // The value is rounded to cents, so 12.345 reads as 12.35. On NotDigits the value is the number
  // read before the first stray character, so "1,000" gives 1 and "&HFF.5" gives 255. &H reads hex
  // and &O reads octal, so -&O17 is -15.
  const Row rows[] = {
      {"", 0, AmountProblem::None},
      {"  ", 0, AmountProblem::None},
      {"12.345", 12.35, AmountProblem::None},
      {" 1 000 ", 1000, AmountProblem::None},  // blanks anywhere are ignored
      {"-5", -5, AmountProblem::None},
      {".5", 0.5, AmountProblem::None},
      {"1,000", 1, AmountProblem::NotDigits},
      {"12元", 12, AmountProblem::NotDigits},
      {"abc", 0, AmountProblem::NotDigits},
      {"1e400", 0, AmountProblem::OutOfRange},
      {"20000000000000", 0, AmountProblem::OutOfRange},
      {"1e400x", 0, AmountProblem::OutOfRange},  // the range before the other characters
      {"-inf", 0, AmountProblem::OutOfRange},
      {"NaN", 0, AmountProblem::OutOfRange},
      {"&H10", 16, AmountProblem::None},
      {"-&O17", -15, AmountProblem::None},
      {"&HFF.5", 255, AmountProblem::NotDigits},
      {"1\r", 1, AmountProblem::NotDigits},  // only blanks, tabs and line feeds are passed over
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const TypedAmount t = ReadTypedAmount(QString::fromUtf8(r.text));
    EXPECT_DOUBLE_EQ(t.value, r.value);
    EXPECT_EQ(t.problem, r.problem);
  }
  EXPECT_EQ(AmountProblemText(AmountProblem::NotDigits), "金额只能由数字组成");
  EXPECT_EQ(AmountProblemText(AmountProblem::OutOfRange), "金额超出允许范围");
  EXPECT_EQ(AmountProblemText(AmountProblem::None), "");
}

TEST(TypedAmount, BoxTextIsPlainAndEmptyForZeroCents) {
  // 0.004 has no whole cent and prints nothing; the other values print plainly, without padding or
  // a second decimal.
  EXPECT_EQ(AmountBoxText(0.004), "");
  EXPECT_EQ(AmountBoxText(1234.5), "1234.5");
  EXPECT_EQ(AmountBoxText(-3), "-3");
}

TEST(DashRule, FillsWholeCellPairsFromTheColumn) {
  EXPECT_EQ(DashRuleText(10), QString(5, QChar(0x2500)));
  EXPECT_EQ(DashRuleText(5), QString(2, QChar(0x2500)));
  EXPECT_EQ(DashRuleText(1), "");
  RecordingCanvas canvas;
  canvas.printText("abc");
  // The five marks expected here are what DashRuleText(10) gives.
  PrintDashRule(canvas, 3, 12);  // past column 3 already: the next line
  // The rule ends its own line, so the canvas stands at the start of the line after it.
  EXPECT_EQ(canvas.y(), 2 * canvas.lineHeight());
  EXPECT_EQ(canvas.x(), 0);
  ASSERT_FALSE(canvas.lines().empty());
  EXPECT_EQ(canvas.lines().back(), "text 180 180 s9 \"" + QString(5, QChar(0x2500)) + "\"");
}

}  // namespace
}  // namespace vz::common
