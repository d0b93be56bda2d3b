// What a text box takes of the user's input, typed or pasted: control
// characters dropped, characters with no GBK code left out and named in the
// panel's status line, the field's characters and bytes never exceeded nor a
// character split.

#include "store/Gbk.h"
#include "ui/Form.h"
#include "ui/UserInput.h"
#include "ui/WindowKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace vz::ui {
namespace {

struct Entry : Form {
  Entry() : Form("entry") {
    summary.setMaxLength(14);  // 14 characters in a 28-byte field
    company.setMaxLength(32);  // 32 characters typed, 32 bytes stored
    company.setByteWidth(32);
    name.setByteWidth(8);  // stored trimmed in 8 bytes
    name.setStoredTrimmed(true);
    pin.setMaxLength(6);
    pin.setPasswordChar(QChar('*'));
  }
  Frame fmA{this, "fmA"};
  Label statusA{&fmA, "statusA"};
  TextBox summary{&fmA, "summary"};
  Frame fmB{this, "fmB"};
  TextBox company{&fmB, "company"};
  TextBox name{&fmB, "name"};
  TextBox pin{&fmB, "pin"};
  CommandButton save{&fmB, "save"};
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

// A box whose text is stored trimmed counts its field without the blanks
// around the text; a box never keeps half of a character, whatever it takes.
TEST_F(TextInput, TrimmedFieldsAndWholeCharacters) {
  struct Case {
    const char* what;
    TextBox Entry::*box;
    QString input;
    QString typed, pasted;  // what the box keeps
  };
  const Case cases[] = {
      {"blanks around a full field", &Entry::name, QStringLiteral("  华建工程  "), QStringLiteral("  华建工程  "),
       QStringLiteral("  华建工程  ")},
      {"blanks around one character too many", &Entry::name, QStringLiteral(" 华建工程司 "),
       QStringLiteral(" 华建工程 "), QStringLiteral(" 华建工程")},
      {"a blank inside counts", &Entry::name, QStringLiteral("华建 工程"), QStringLiteral("华建 工"),
       QStringLiteral("华建 工")},
      {"a password box, a pair over its room", &Entry::pin, QStringLiteral("abcde😀"), QStringLiteral("abcde"),
       QStringLiteral("abcde")},
      {"a password box, a pair at its end", &Entry::pin, QStringLiteral("abcd😀"), QStringLiteral("abcd😀"),
       QStringLiteral("abcd😀")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextBox& box = w.*c.box;
    box.setText(QString());
    user::type(box, c.input);
    EXPECT_EQ(box.text(), c.typed);
    box.setText(QString());
    user::editText(box, c.input, int(c.input.size()));
    EXPECT_EQ(box.text(), c.pasted);
    EXPECT_EQ(box.selStart(), c.pasted.size());
  }
  // Text set by code is cut the same way.
  w.pin.setText(QStringLiteral("abcde😀"));
  EXPECT_EQ(w.pin.text(), QStringLiteral("abcde"));
  w.pin.setSelStart(5);
  w.pin.setSelText(QStringLiteral("😀"));
  EXPECT_EQ(w.pin.text(), QStringLiteral("abcde"));
}

// The note about characters left out goes with the next edit or action in
// the window, as a window's own notes go; one written over it since stays.
TEST_F(TextInput, TheNoteGoesWithTheNextEditOrAction) {
  const QString note = InputRefusedText(QStringLiteral("😀"));
  auto refuse = [&] {
    user::click(w.company);
    user::editText(w.company, w.company.text() + QStringLiteral("😀"), int(w.company.text().size()) + 2);
    ASSERT_EQ(w.statusB.caption(), note);
  };
  struct Case {
    const char* what;
    std::function<void()> next;
  };
  const Case cases[] = {
      {"a paste taken whole",
       [&] { user::editText(w.company, w.company.text() + QStringLiteral("款"), int(w.company.text().size()) + 1); }},
      {"a typed character", [&] { user::typeChar(w.company, QChar('x')); }},
      {"a deletion", [&] { user::pressKey(w.company, Key::Back); }},
      {"a click on a button", [&] { user::click(w.save); }},
      {"Enter", [&] { user::pressKey(w.company, Key::Return); }},
      {"an edit in another box", [&] { user::type(w.summary, QStringLiteral("a")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    refuse();
    c.next();
    EXPECT_EQ(w.statusB.caption(), QString());
  }
  // Moving the caret is no edit; a new refusal replaces the note.
  refuse();
  user::pressKey(w.company, Key::Home);
  EXPECT_EQ(w.statusB.caption(), note);
  user::editText(w.company, QStringLiteral("𠀀") + w.company.text(), 2);
  EXPECT_EQ(w.statusB.caption(), InputRefusedText(QStringLiteral("𠀀")));
  // A message the window wrote since stays.
  w.lineB.say(QStringLiteral("已有相同编码"));
  user::typeChar(w.company, QChar('y'));
  EXPECT_EQ(w.statusB.caption(), QStringLiteral("已有相同编码"));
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
