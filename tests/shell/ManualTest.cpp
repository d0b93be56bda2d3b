// The user manual: its text, the window that shows it and its printout.

#include "shell/Manual.h"
#include "shell/qvz6.h"
#include "store/Gbk.h"
#include "store/MenuCodes.h"
#include "support/PaperCheck.h"
#include "support/TestSession.h"
#include "ui/UserInput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

using namespace vz;
using namespace vz::shell;
namespace user = vz::ui::user;

namespace {

TEST(ManualText, ChaptersInOrderWithTheirLines) {
  const QStringList& lines = ManualLines();
  ASSERT_EQ(lines.size(), 62);
  EXPECT_TRUE(lines[0].isEmpty());
  EXPECT_TRUE(lines[1].startsWith(' '));
  EXPECT_EQ(lines[1].trimmed(), QStringLiteral("使用说明："));
  EXPECT_TRUE(lines[2].isEmpty());

  const QStringList numbers = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一"};
  const int expectedLines[] = {3, 1, 1, 1, 22, 1, 13, 11, 1, 3, 2};
  int chapter = -1;
  std::vector<int> counts;
  for (int i = 3; i < lines.size(); ++i) {
    const QString& line = lines[i];
    SCOPED_TRACE(line.toStdString());
    // Every line fits the list and a printed line of the body font (80
    // half-width cells leave a margin on an A4 sheet at 10 points).
    EXPECT_LE(store::GbkByteCount(line), 82);
    if (chapter + 1 < numbers.size() && line.startsWith(numbers[chapter + 1] + "、")) {
      ++chapter;
      counts.push_back(1);
    } else {
      ASSERT_GE(chapter, 0);
      EXPECT_TRUE(line.startsWith("    ")) << "continuation lines are indented";
      ++counts.back();
    }
  }
  EXPECT_EQ(chapter, 10);
  EXPECT_EQ(counts, std::vector<int>(std::begin(expectedLines), std::end(expectedLines)));
  // A few subjects the chapters must cover.
  QString all = lines.join('\n');
  for (const char* subject : {"财务数据库", "起用年月", "设置或取消账户管理", "★", "凭证预处理",
                              "反结转至上月", "盘点调整单", "盘存单",
                              "所得＝基准金额÷定义月工数或权数×个人实际月工数或权数×计算系数"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(subject))) << subject;
}

class ManualWindowTest : public ::testing::Test {
 protected:
  test::TestSession t;
  ui::Form& main = t.s.forms.make<ui::Form>(QStringLiteral("qvz2"));
  qvz6& w = t.s.forms.make<qvz6>(t.s);

  void Open() {
    t.s.st.menuCode = store::MenuUserManual;
    main.Hide();
    w.Show();
  }
};

TEST_F(ManualWindowTest, ShowsTheManualAndReturns) {
  // A fresh folder: the manual works before any data set exists.
  Open();
  EXPECT_TRUE(w.fm1.shown());
  ASSERT_EQ(w.Li1.listCount(), 62);
  EXPECT_EQ(w.Li1.list(1).trimmed(), QStringLiteral("使用说明："));
  w.Li1.setTopIndex(30);

  user::click(w.an1);
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(main.visible());
  EXPECT_FALSE(w.fm1.visible());

  // Again: the same text, at the top, loaded once.
  Open();
  EXPECT_EQ(w.Li1.listCount(), 62);
  EXPECT_EQ(w.Li1.topIndex(), 0);
  EXPECT_FALSE(QDir("财务数据库").exists()) << "reading the manual writes nothing";
}

TEST_F(ManualWindowTest, TitleBarCloseReturnsToTheMainWindow) {
  Open();
  user::closeWindow(w);
  EXPECT_FALSE(t.s.ended());
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(main.visible());
}

TEST_F(ManualWindowTest, PrintsAfterConfirmation) {
  Open();
  t.dialogs.no();
  user::click(w.an2);
  ASSERT_EQ(t.dialogs.log().size(), 1u);
  const auto& box = t.dialogs.log()[0];
  EXPECT_EQ(box.prompt, QStringLiteral("确实要打印吗？"));
  EXPECT_EQ(box.title, QStringLiteral("使用说明"));
  EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_TRUE(t.printer.jobs().empty());

  t.dialogs.yes();
  user::click(w.an2);
  ASSERT_EQ(t.printer.jobs().size(), 1u);
  const auto& job = t.printer.jobs()[0];
  EXPECT_EQ(job.reportName, QStringLiteral("使用说明"));
  EXPECT_TRUE(job.ended);
  EXPECT_EQ(job.pageCount, 1);
  // An empty line at 9 points, then the title in bold 11 points on the line
  // below it, then the body in 10 points, line after line at the left edge.
  QStringList texts = job.lines.filter(QRegularExpression("^text "));
  ASSERT_EQ(texts.size(), 59 + 1);  // the title and every non-empty line after it
  EXPECT_EQ(texts[0], "text 0 180 s11 bold " + common::RecordingCanvas::quote(ManualLines()[1]));
  EXPECT_EQ(texts[1], "text 0 600 s10 " + common::RecordingCanvas::quote(ManualLines()[3]));
  EXPECT_EQ(texts.last(), "text 0 12200 s10 " + common::RecordingCanvas::quote(ManualLines()[61]));
  EXPECT_FALSE(job.lines.join('\n').contains("page 2"));
}

TEST(ManualPrint, LongerTextContinuesOnTheNextSheetWithoutATitle) {
  // The manual itself fits one sheet; a text twice as long shows how a full
  // sheet flows on.
  QStringList lines = ManualLines();
  lines += ManualLines().mid(3);
  common::RecordingCanvas canvas(QStringLiteral("使用说明"));
  PrintManual(canvas, lines);
  ASSERT_EQ(canvas.jobs().size(), 1u);
  EXPECT_EQ(canvas.pageCount(), 2);
  QStringList recorded = canvas.lines();
  int page2 = recorded.indexOf("page 2");
  ASSERT_GT(page2, 0);
  // The first text of the new sheet stands at its top, in the body font.
  QString first = recorded[page2 + 1];
  EXPECT_TRUE(first.startsWith("text 0 0 s10 ")) << first.toStdString();
  EXPECT_EQ(recorded.filter("bold").size(), 1) << "the title is printed once";
  EXPECT_EQ(recorded.filter(QRegularExpression("^text ")).size(), 60 + 59);
  EXPECT_EQ(recorded.last(), "end 2");
  EXPECT_TRUE(vz::test::OnThePaper(recorded));
}

}  // namespace
