// The company name (frame bq1), the history-years panel Fm3 and the notice
// boxes of the main window.

#include "PanelsFixture.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

class SettingsTest : public NewDataSetPanelsTest {
 protected:
  // The 32 bytes from offset 34 of lbfs, the field the company name is written to; the tests
  // compare it byte for byte, so the blank padding at its end counts as much as the name.
  QByteArray storedName() { return FileBytes(Data("lbfs")).mid(34, 32); }
};

TEST_F(SettingsTest, CompanyNameStoredTrimmedAndReadAfterARestart) {
  nameCompany(QStringLiteral("  华建一公司  "));
  EXPECT_FALSE(main().bq1.visible());
  // 华建一公司 is five double-byte characters, 10 GBK bytes, so 22 blanks fill the 32-byte field, while
  // the state holds 16 characters: the five plus 11 blanks.
  EXPECT_EQ(storedName(), EncodeGbk(QStringLiteral("华建一公司")) + QByteArray(22, ' '));
  EXPECT_EQ(st().companyName, QStringLiteral("华建一公司") + QString(11, ' '));
  EXPECT_EQ(main().lbCompany.caption(), QStringLiteral("华建一公司"));
  EXPECT_EQ(st().menuCode, 0) << "企业名称 stores no menu code";

  // A new run reads the name back from lbfs, so the padded form is what comes back, not the
  // trimmed text that was saved.
  ProgramRun& next = restart();
  next.startAndLogIn();
  EXPECT_EQ(next.s.st.companyName, QStringLiteral("华建一公司") + QString(11, ' '));
}

TEST_F(SettingsTest, LongAndEmptyCompanyNames) {
  // 18 characters: 32 bytes stored, the first 16 characters used.
  const QString name = QStringLiteral("中国建筑第八工程局有限公司第三分公司");
  nameCompany(name);
  // The 18 characters would take 36 bytes; the field keeps the first 32, which end on a character
  // boundary at exactly 16 characters, so no character is split.
  EXPECT_EQ(storedName(), EncodeGbk(name.left(16)));
  EXPECT_EQ(st().companyName, name.left(16));

  // Opening the frame again shows the whole stored name: Enter keeps it.
  run->pick("cd151");
  EXPECT_EQ(main().bq3.text(), name.left(16));
  // Enter on the unchanged box writes the same bytes back, so the cut name does not shrink again.
  user::pressKey(main().bq3, ui::Key::Return);
  EXPECT_EQ(storedName(), EncodeGbk(name.left(16)));

  const QString mixed = QStringLiteral("ABC建筑工程有限公司Shanghai Branch No.2");
  nameCompany(mixed);
  // ABC (3 bytes) and eight double-byte characters (16 bytes) make 19; the cut at 32 then falls
  // inside the single-byte Latin part, so the plain first 32 bytes of the encoding are a
  // whole-character prefix.
  EXPECT_EQ(storedName(), EncodeGbk(mixed).left(32));
  run->pick("cd151");
  user::pressKey(main().bq3, ui::Key::Return);
  EXPECT_EQ(storedName(), EncodeGbk(mixed).left(32)) << "Enter alone changes nothing";

  // Enter on an empty box blanks the name.
  nameCompany(QString());
  // An empty name is padded like any other: 32 blank bytes in the file and 16 blanks in the state.
  EXPECT_EQ(storedName(), QByteArray(32, ' '));
  EXPECT_EQ(st().companyName, QString(16, ' '));
}

// The name is trimmed before it is cut to its field: blanks typed around it
// take none of the field's 32 bytes.
TEST_F(SettingsTest, BlanksAroundTheCompanyNameTakeNoRoomInItsField) {
  const QString full = QStringLiteral("华建第一工程有限责任公司北京分公");  // 32 bytes
  struct Case {
    QString input;
    bool pasted;
    QString kept;
    QString stored;
  };
  // Each case passes 32 bytes once the leading blanks are set aside. Typing refuses only the
  // character that would overflow (司, B) and still takes the blanks after it, while a paste stops
  // at that character. Either way the stored field is the 32 bytes without the blanks.
  const Case cases[] = {
      {QStringLiteral("  华建第一工程有限责任公司北京分公司  "), false, QStringLiteral("  ") + full + QStringLiteral("  "),
       full},
      {QStringLiteral("  华建第一工程有限责任公司北京分公司  "), true, QStringLiteral("  ") + full, full},
      {QStringLiteral("   ") + QString(32, 'A') + QStringLiteral("B "), false,
       QStringLiteral("   ") + QString(32, 'A') + QStringLiteral(" "), QString(32, 'A')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.toStdString() + (c.pasted ? " pasted" : " typed"));
    run->pick("cd151");
    user::clear(main().bq3);
    if (c.pasted) user::editText(main().bq3, c.input, int(c.input.size()));
    else user::type(main().bq3, c.input);
    EXPECT_EQ(main().bq3.text(), c.kept);
    user::pressKey(main().bq3, ui::Key::Return);
    EXPECT_EQ(storedName(), EncodeGbk(c.stored));
    // The state keeps 16 characters whatever their byte width: all of full, but only half of the
    // 32 A's.
    EXPECT_EQ(st().companyName, c.stored.left(16));
  }
}

TEST_F(SettingsTest, PastedCompanyNameIsStoredAsTheBoxShowsIt) {
  struct Case {
    QString pasted, kept;
    QByteArray stored;
  };
  // In the last case A plus eight 华建 pairs is 33 bytes; the final 建 would end past byte 32, so the
  // box keeps 31 bytes and one blank pads the field to 32.
  const Case cases[] = {
      // Control characters dropped.
      {QStringLiteral("收到\t货款\n第二行"), QStringLiteral("收到货款第二行"),
       QByteArray("\xca\xd5\xb5\xbd\xbb\xf5\xbf\xee\xb5\xda\xb6\xfe\xd0\xd0") + QByteArray(18, ' ')},
      // The euro sign is GBK 0x80; characters with no GBK code are left out.
      {QStringLiteral("价€格😀字𠀀尾"), QStringLiteral("价€格字尾"),
       QByteArray("\xbc\xdb\x80\xb8\xf1\xd7\xd6\xce\xb2") + QByteArray(23, ' ')},
      // One byte over the 32-byte field with a double byte at the limit.
      {QStringLiteral("A") + QStringLiteral("华建").repeated(8), QStringLiteral("A") + QStringLiteral("华建").repeated(7) + QStringLiteral("华"),
       "A" + EncodeGbk(QStringLiteral("华建").repeated(7) + QStringLiteral("华")) + " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept.toStdString());
    run->pick("cd151");
    user::clear(main().bq3);
    user::editText(main().bq3, c.pasted, int(c.pasted.size()));  // Ctrl+V
    EXPECT_EQ(main().bq3.text(), c.kept);
    // Of these cases only the second loses characters on the paste, so only there does the hint
    // carry the note that they were left out.
    EXPECT_EQ(main().lbNameHint.caption().contains(QStringLiteral("不能保存，已略去")), c.pasted.contains(QStringLiteral("😀")));
    user::pressKey(main().bq3, ui::Key::Return);
    EXPECT_EQ(storedName(), c.stored);
    EXPECT_EQ(main().lbNameHint.caption(), shell::qvz2::kCompanyNameHint);  // the save takes the note away
    run->pick("cd151");  // opened again, the box shows what was stored
    EXPECT_EQ(main().bq3.text(), c.kept);
    EXPECT_EQ(main().lbNameHint.caption(), shell::qvz2::kCompanyNameHint);
    // Enter closes the frame again, so the next case opens it from the menu like the first.
    user::pressKey(main().bq3, ui::Key::Return);
  }
}

TEST_F(SettingsTest, HistoryPanelShowsTheDefaults) {
  run->pick("cd156");
  EXPECT_TRUE(main().Fm3.visible());
  EXPECT_EQ(st().menuCode, MenuHistoryYears);
  EXPECT_EQ(main().Li3.text(), "10");
  EXPECT_EQ(main().li11.text(), "10");
  EXPECT_EQ(main().li12.text(), "5");
  EXPECT_EQ(main().li13.text(), "5");
  EXPECT_EQ(main().li14.text(), "5");
  // Records 3 to 7 of lbfs hold the five settings in the order of the boxes; they stay 0 here, and
  // the panel shows its defaults in their place without writing them.
  for (int r = 3; r <= 7; ++r) EXPECT_EQ(lbfs(r).settingValue, 0) << "defaults are not written";
}

TEST_F(SettingsTest, HistoryValuesAsTyped) {
  // Halves go to the even number (2.5 to 2, 3.5 to 4, 0.5 to 0), a number followed by text keeps
  // the number, 40000 is held to 32767 while 1e20 is dropped, and any result of 0 or less leaves
  // the old value.
  struct Case {
    const char* typed;
    int stored;  // 0: the setting keeps its value
  } cases[] = {
      {"3", 3},      {"2.5", 2},    {"3.5", 4},     {"7年", 7},     {" 12 ", 12},
      {"0", 0},      {"-4", 0},     {"abc", 0},     {"", 0},        {"0.4", 0},
      {"0.5", 0},    {"0.6", 1},    {"1e3", 1000},  {"40000", 32767}, {"1e20", 0},
      {"32767", 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case first sets record 4 and the state to 9, so a kept value can be told from both the
    // default 10 and the previous case's result.
    SystemRecord r4 = lbfs(4);
    r4.settingValue = 9;
    setLbfs(4, r4);
    st().acctKeepYears = 9;
    run->pick("cd156");
    user::clear(main().li11);
    // An empty entry types nothing, leaving the box as the clear left it.
    if (*c.typed) user::type(main().li11, QString::fromUtf8(c.typed));
    dialogs().yes();
    user::click(main().an4);
    EXPECT_FALSE(main().Fm3.visible());
    const int expected = c.stored ? c.stored : 9;
    EXPECT_EQ(lbfs(4).settingValue, expected);
    EXPECT_EQ(st().acctKeepYears, expected);
  }
  // Every case is asked the same question, so the last entry of the log stands for all of them.
  const ui::DialogRecord& box = dialogs().log().back();
  EXPECT_EQ(box.prompt, QStringLiteral("再次确认！！是否保存修改？"));
  EXPECT_EQ(box.title, QStringLiteral("历史记录"));
  EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
}

TEST_F(SettingsTest, HistoryYearsWrittenAndReadAfterARestart) {
  run->pick("cd156");
  const std::pair<ui::TextBox*, const char*> typed[] = {
      {&main().Li3, "2"}, {&main().li11, "3"}, {&main().li12, "0"},
      {&main().li13, "8"}, {&main().li14, "6"}};
  for (auto [box, text] : typed) {
    user::clear(*box);
    user::type(*box, QString::fromLatin1(text));
  }
  dialogs().yes();
  user::click(main().an4);
  EXPECT_EQ(lbfs(3).settingValue, 2);
  EXPECT_EQ(lbfs(4).settingValue, 3);
  EXPECT_EQ(lbfs(5).settingValue, 0) << "0 keeps the setting";
  EXPECT_EQ(lbfs(6).settingValue, 8);
  EXPECT_EQ(lbfs(7).settingValue, 6);

  ProgramRun& next = restart();
  next.startAndLogIn();
  EXPECT_EQ(next.s.st.historyViewYears, 2);
  EXPECT_EQ(next.s.st.acctKeepYears, 3);
  // Record 5 still holds 0, so the new run falls back to 5 for the asset book, the same default
  // the reopened panel shows below.
  EXPECT_EQ(next.s.st.assetKeepYears, 5);
  EXPECT_EQ(next.s.st.invKeepYears, 8);
  EXPECT_EQ(next.s.st.payKeepYears, 6);
  next.pick("cd156");
  EXPECT_EQ(next.main().Li3.text(), "2");
  EXPECT_EQ(next.main().li12.text(), "5");
}

TEST_F(SettingsTest, HistoryNoRestoresAndExitStoresNothing) {
  run->pick("cd156");
  user::clear(main().li11);
  user::type(main().li11, QStringLiteral("4"));
  dialogs().no();
  user::click(main().an4);
  EXPECT_TRUE(main().Fm3.visible());
  // Answering No puts the stored value back into the box and leaves the panel open for another
  // try.
  EXPECT_EQ(main().li11.text(), "10");
  EXPECT_EQ(lbfs(4).settingValue, 0);

  user::clear(main().li11);
  user::type(main().li11, QStringLiteral("4"));
  // Leaving through an5 closes the panel without asking and without writing the typed 4.
  user::click(main().an5);
  EXPECT_FALSE(main().Fm3.visible());
  EXPECT_EQ(lbfs(4).settingValue, 0);
  EXPECT_EQ(st().acctKeepYears, 10);
}

TEST_F(SettingsTest, EnterMovesThroughTheHistoryBoxes) {
  run->pick("cd156");
  EXPECT_TRUE(main().Li3.hasFocus());
  for (ui::Control* next : std::initializer_list<ui::Control*>{&main().li11, &main().li12, &main().li13,
                                                               &main().li14, &main().an4}) {
    // Return is pressed on whichever control holds the focus, so each step follows on from the one
    // before.
    user::pressKey(*main().activeControl(), ui::Key::Return);
    EXPECT_TRUE(next->hasFocus()) << next->path().toStdString();
  }
}

TEST_F(SettingsTest, PanelsNeverLieOverEachOther) {
  // Two rectangles overlap when each starts before the other ends on both axes; the strict
  // comparisons let frames that only touch at an edge pass.
  auto overlap = [](const ui::Control& a, const ui::Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
  };
  auto openMiddle = [&] {
    // Names of whichever of the three middle frames are visible, so one comparison shows both
    // which frame opened and that the others closed.
    QStringList v;
    for (const ui::Frame* f : {&main().fm1, &main().Fm2, &main().Fm3})
      if (f->visible()) v << f->name();
    return v;
  };
  // The company-name frame stands beside the other three.
  for (const ui::Frame* f : {&main().fm1, &main().Fm2, &main().Fm3})
    EXPECT_FALSE(overlap(main().bq1, *f)) << f->name().toStdString();

  // The history years give way to the password panel and to the month list,
  // storing nothing typed in them.
  run->pick("cd156");
  user::clear(main().li11);
  user::type(main().li11, QStringLiteral("3"));
  run->pick("CD153");
  EXPECT_EQ(openMiddle(), QStringList{"fm1"});
  run->pick("cd156");
  EXPECT_EQ(openMiddle(), QStringList{"Fm3"});
  // Reopening shows the stored 10 again; the 3 typed before the password panel opened is thrown
  // away.
  EXPECT_EQ(main().li11.text(), QStringLiteral("10"));
  run->pick("cd46");
  EXPECT_EQ(openMiddle(), QStringList{"Fm2"});
  EXPECT_EQ(lbfs(4).settingValue, 0);
  EXPECT_EQ(st().acctKeepYears, 10);

  // The company-name frame stays beside whatever opens, until Enter.
  run->pick("cd151");
  user::type(main().bq3, QStringLiteral("华建"));
  // The name frame is open while Fm2, opened above by cd46, stays open beside it.
  EXPECT_EQ(openMiddle(), QStringList{"Fm2"});
  run->pick("cd156");
  EXPECT_TRUE(main().bq1.visible());
  EXPECT_EQ(openMiddle(), QStringList{"Fm3"});
  // Only Enter closes the name frame, storing what was typed, even while another panel is open.
  user::pressKey(main().bq3, ui::Key::Return);
  EXPECT_FALSE(main().bq1.visible());
  EXPECT_EQ(main().lbCompany.caption(), QStringLiteral("华建"));
}

TEST_F(SettingsTest, NoticeBoxesHideOnAClickOrKey) {
  main().bq4.setText(QStringLiteral("已调整账户或已跨月，不能反结转。"));
  main().bq4.setVisible(true);
  main().wz1.setVisible(true);
  // The click on wz1 hides only wz1; bq4 stays until it is clicked itself, and that click also
  // empties its text.
  user::click(main().wz1);
  EXPECT_FALSE(main().wz1.visible());
  EXPECT_TRUE(main().bq4.visible());
  user::click(main().bq4);
  EXPECT_FALSE(main().bq4.visible());
  EXPECT_TRUE(main().bq4.text().isEmpty());
}

}  // namespace
