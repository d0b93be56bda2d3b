// What a text box takes of the user's input, typed or pasted: control
// characters dropped, characters with no GBK code left out and named in the
// panel's status line, the field's characters and bytes never exceeded nor a
// character split.

#include "store/Gbk.h"
#include "ui/Form.h"
#include "ui/UserInput.h"
#include "ui/WindowKit.h"

#include <gtest/gtest.h>

namespace vz::ui {
namespace {

struct Entry : Form {
  Entry() : Form("entry") {
    summary.setMaxLength(14);  // 14 characters in a 28-byte field
    company.setMaxLength(32);  // 32 characters typed, 32 bytes stored
    company.setByteWidth(32);
  }
  Frame fmA{this, "fmA"};
  Label statusA{&fmA, "statusA"};
  TextBox summary{&fmA, "summary"};
  Frame fmB{this, "fmB"};
  TextBox company{&fmB, "company"};
  Label statusB{&fmB, "statusB"};
  StatusLine lineA{statusA, QStringLiteral(" ")};
  StatusLine lineB{statusB};
};

struct TextInput : ::testing::Test {
  FormRegistry forms;
  Entry& w = forms.make<Entry>();
  void SetUp() override { w.Show(); }
};

QString Repeat(const char* piece, int n) { return QString::fromUtf8(piece).repeated(n); }

TEST_F(TextInput, PastedAndTypedTextIsTakenAsItCanBeStored) {
  struct Case {
    const char* what;
    TextBox Entry::*box;
    QString input;
    QString kept;
    QString refused;  // the characters the status line names
  };
  const Case cases[] = {
      {"control characters", &Entry::summary, QStringLiteral("收到\t货款\x7f第二行\x85"), QStringLiteral("收到货款第二行"), {}},
      {"euro sign and characters outside GBK", &Entry::summary, QStringLiteral("价€格😀字𠀀尾😀"),
       QStringLiteral("价€格字尾"), QStringLiteral("😀𠀀")},
      {"a character outside the basic plane at the limit", &Entry::summary, Repeat("万", 13) + QStringLiteral("😀"),
       Repeat("万", 13), QStringLiteral("😀")},
      {"one character over", &Entry::summary, Repeat("万", 15), Repeat("万", 14), {}},
      {"one byte over with a double byte at the limit", &Entry::company, QStringLiteral("a") + Repeat("公", 16),
       QStringLiteral("a") + Repeat("公", 15), {}},
      {"single bytes up to the limit, then a double byte", &Entry::company, Repeat("x", 31) + QStringLiteral("中"),
       Repeat("x", 31), {}},
      {"the euro sign is one byte", &Entry::company, Repeat("€", 33), Repeat("€", 32), {}},
  };
  for (const Case& c : cases) {
    for (const bool pasted : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (pasted ? ", pasted" : ", typed"));
      TextBox& box = w.*c.box;
      w.statusA.setCaption(QString());
      w.statusB.setCaption(QString());
      box.setText(QString());
      if (pasted) {
        user::click(box);
        user::editText(box, c.input, int(c.input.size()));
      } else {
        user::type(box, c.input);
      }
      EXPECT_EQ(box.text(), c.kept);
      EXPECT_LE(store::GbkByteCount(box.text()), c.box == &Entry::summary ? 28 : 32);
      EXPECT_EQ(store::EncodeGbk(box.text()).count('?'), 0);  // stored as shown
      Label& status = c.box == &Entry::summary ? w.statusA : w.statusB;
      if (c.refused.isEmpty()) {
        EXPECT_EQ(status.caption(), QString());
      } else if (pasted) {
        // Once for the paste, in the status line of the box's own panel.
        EXPECT_EQ(status.caption(), (&status == &w.statusA ? QStringLiteral(" ") : QString()) +
                                        InputRefusedText(c.refused));
      } else {
        EXPECT_TRUE(status.caption().endsWith(QStringLiteral("不能保存，已略去")));
      }
    }
  }
}

TEST_F(TextInput, APasteInTheMiddleKeepsTheRestAndTheCaretFollowsWhatWasTaken) {
  user::click(w.summary);
  w.summary.setText(QStringLiteral("摘要"));
  user::editText(w.summary, QStringLiteral("摘\n😀收款要"), 6);
  EXPECT_EQ(w.summary.text(), QStringLiteral("摘收款要"));
  EXPECT_EQ(w.summary.selStart(), 3);
  // A full box takes nothing more, wherever the caret stands; a deletion is
  // always taken.
  w.summary.setText(Repeat("万", 14));
  user::editText(w.summary, QStringLiteral("x") + Repeat("万", 14), 1);
  EXPECT_EQ(w.summary.text(), Repeat("万", 14));
  EXPECT_EQ(w.summary.selStart(), 0);
  user::editText(w.summary, Repeat("万", 13), 13);
  EXPECT_EQ(w.summary.text(), Repeat("万", 13));
}

TEST_F(TextInput, TheNoteGoesToTheNearestStatusLineOnShow) {
  w.statusB.setVisible(false);  // the company panel's own line is not on show
  user::click(w.company);
  user::editText(w.company, QStringLiteral("😀"), 2);
  EXPECT_EQ(w.statusA.caption(), QStringLiteral(" ") + InputRefusedText(QStringLiteral("😀")));
  EXPECT_EQ(w.company.text(), QString());
}

}  // namespace
}  // namespace vz::ui
