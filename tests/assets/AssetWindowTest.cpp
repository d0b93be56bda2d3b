// The fixed-asset window as a user drives it: scrolling the list and opening
// an asset from a scrolled page, the table list's keys, the card's limits
// and refusals, the password step.

#include "AssetBookFixture.h"

#include "assets/AssetForms.h"
#include "assets/qvz11.h"
#include "store/MenuCodes.h"
#include "ui/PasswordStep.h"
#include "ui/UserInput.h"

using namespace vz;
using namespace vz::assets;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

class AssetWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        RegisterForms(t.s);
        RecordFiles& files = t.s.files;
        files.open<AssetMonthRecord>(FileAssetMonths, DataPath(AssetMonthsFileName));
        AssetMonthRecord first;
        first.periodYear = 2012;
        first.periodMonth = 3;
        first.currentMonthRecord = 1;
        first.adminPassword = QStringLiteral("      ");
        files.write(FileAssetMonths, 1, first);
        t.s.st.assetMonthIndex = t.s.st.assetLatestMonthIndex = 1;
        OpenAssetFiles(t.s.st, files);
    }
    qvz11& open(int code) {
        t.s.st.menuCode = code;
        auto& w = t.s.forms.get<qvz11>(QStringLiteral("qvz11"));
        w.Show();
        return w;
    }
    void addAssets(int n) {
        for (int i = 1; i <= n; ++i)
            AddAsset(t.s.files, t.s.st, assets::test::Card(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), 1000.0 * i));
    }
    vz::test::TestSession t;
};

TEST_F(AssetWindow, AScrolledListOpensTheAssetOfTheClickedCode) {
    addAssets(40);
    qvz11& w = open(MenuAssetEdit);
    EXPECT_EQ(w.gd.max(), 40);
    user::scroll(w.gd, 40);
    EXPECT_EQ(w.wg(1).caption(), QStringLiteral("A023"));
    EXPECT_EQ(w.wg(18).caption(), QStringLiteral("A040"));
    user::click(w.wg(1));
    ASSERT_TRUE(w.fm1.visible());
    EXPECT_EQ(w.Tx1.text(), QStringLiteral("A023"));
    EXPECT_EQ(w.Tx10.text(), QStringLiteral("23000"));
    // Deleting it: back to the top of a list of 39 rows.
    t.dialogs.yes();
    user::click(w.an2);
    EXPECT_TRUE(w.Fm33.visible());
    EXPECT_EQ(w.gd.max(), 39);
    EXPECT_EQ(w.gd.value(), 18);
    EXPECT_EQ(w.report().rows.size(), 39u);
    user::click(w.an5);  // compaction
    EXPECT_EQ(t.s.st.assetNextRec, 40);
}

TEST_F(AssetWindow, ShortListsLeaveEmptyCellsThatOpenNothing) {
    addAssets(5);
    qvz11& w = open(MenuAssetEdit);
    EXPECT_EQ(w.gd.max(), 18);
    EXPECT_EQ(w.wg(6).caption(), QString());
    user::click(w.wg(6));
    EXPECT_TRUE(w.Fm33.visible());
    EXPECT_FALSE(w.fm1.visible());
    // The press colours the cell while the button is down.
    user::mouseDown(w.wg(2));
    EXPECT_EQ(w.wg(2).backColor(), ui::Colors::LightGrey);
    user::mouseUp(w.wg(2));
    EXPECT_EQ(w.wg(2).backColor(), ui::Colors::White);
}

// The code column's white backing ends with the last row: a short list
// shows it under its rows only, a scrolled long list under every row, and
// the page's exit leaves none.
TEST_F(AssetWindow, TheCodeColumnsBackingEndsWithTheLastRow) {
    addAssets(5);
    qvz11& w = open(MenuAssetEdit);
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(w.wg(i).transparent(), i > 5) << "row " << i;
    user::click(w.an5);
    addAssets(20);
    open(MenuAssetEdit);
    user::scroll(w.gd, 25);
    for (int i = 1; i <= 18; ++i) EXPECT_FALSE(w.wg(i).transparent()) << "row " << i;
    user::click(w.an5);
    for (int i = 1; i <= 18; ++i) EXPECT_TRUE(w.wg(i).transparent()) << "row " << i;
}

TEST_F(AssetWindow, TableListDeletesOnlyOnAClickOrEnter) {
    for (int n : {1, 2, 3}) AddTableEntry(t.s.files, t.s.st, Table::Departments, n, QStringLiteral("部门%1").arg(n));
    qvz11& w = open(MenuAssetDepartments);
    ASSERT_EQ(w.Li1.listCount(), 3);
    w.Li1.SetFocus();
    user::pressKey(w.Li1, ui::Key::Down);
    user::pressKey(w.Li1, ui::Key::Down);
    EXPECT_TRUE(t.dialogs.log().empty());  // arrow keys ask nothing
    t.dialogs.yes();
    user::pressKey(w.Li1, ui::Key::Return);
    ASSERT_EQ(w.Li1.listCount(), 2);
    EXPECT_EQ(LoadTable(t.s.files, t.s.st, Table::Departments).size(), 2u);
    // A number out of range or taken is refused when its box is left.
    user::type(w.Te1, QStringLiteral("1"));
    user::pressKey(w.Te1, ui::Key::Return);
    EXPECT_EQ(w.bq3.caption(), QStringLiteral("类别编号重复"));
    user::type(w.Te1, QStringLiteral("100"));
    user::pressKey(w.Te1, ui::Key::Return);
    user::type(w.Te2, QStringLiteral("车间"));
    user::pressKey(w.Te2, ui::Key::Return);
    EXPECT_EQ(w.bq3.caption(), QStringLiteral("未输入编号或名称"));
    EXPECT_EQ(w.Li1.listCount(), 2);
}

TEST_F(AssetWindow, TheCardRefusesA2801stAssetAndALifeBeyondItsField) {
    t.s.st.assetNextRec = kMaxAssets + 1;
    qvz11& w = open(MenuAssetAdd);
    user::type(w.Tx1, QStringLiteral("X1"));
    user::type(w.Tx9, QStringLiteral("2011-01-01"));
    user::type(w.Tx10, QStringLiteral("5000"));
    user::type(w.Tx12, QStringLiteral("40000"));
    w.Tx13.SetFocus();
    EXPECT_TRUE(w.Tx12.hasFocus());
    EXPECT_EQ(w.bq2.caption(), QStringLiteral("使用年限超出允许范围"));
    user::clear(w.Tx12);
    user::type(w.Tx12, QStringLiteral("4.5"));
    w.Tx13.SetFocus();
    EXPECT_EQ(w.Tx12.text(), QStringLiteral("5"));
    user::click(w.Tx111);
    user::pressKey(w.Li3, ui::Key::Return);
    user::click(w.Tx151);
    user::pressKey(w.Li5, ui::Key::Return);
    user::click(w.an1);
    EXPECT_EQ(w.bq2.caption(), QStringLiteral("本月固定资产已有 2800 项，不能再增加"));
    EXPECT_EQ(t.s.st.assetNextRec, kMaxAssets + 1);
}

TEST_F(AssetWindow, TheCardsNumberBoxesRefuseWhatTheirFieldsCannotHold) {
    qvz11& w = open(MenuAssetAdd);
    const int before = t.s.st.assetNextRec;
    struct Box {
        ui::TextBox& box;
        const char* refusal;
        double (*field)(const AssetRecord&);
    };
    const Box boxes[] = {
        {w.Tx7, "数量超出允许范围", [](const AssetRecord& r) { return r.quantity; }},
        {w.Tx10, "固定资产原值超出允许范围", [](const AssetRecord& r) { return r.originalValue; }},
        {w.Tx12, "使用年限超出允许范围", [](const AssetRecord& r) { return double(r.usefulLifeYears); }},
        {w.Tx13, "净残值率超出允许范围", [](const AssetRecord& r) { return r.residualRate; }},
    };
    for (const Box& b : boxes) {
        user::type(b.box, QStringLiteral("&H0C"));  // a number the field holds: 12
        user::click(w.Tx16);
        ASSERT_EQ(b.field(w.card()), 12) << b.refusal;
        for (const char* typed : {"1e400", "nan", "inf", "-99999999999999999999", "99999999999999999999", "1e15"}) {
            SCOPED_TRACE(std::string(b.refusal) + " " + typed);
            user::clear(b.box);
            user::type(b.box, QString::fromUtf8(typed));
            // Enter and a click on the save button alike: the box keeps the
            // focus, the card keeps what the box held before, nothing is saved.
            user::pressKey(b.box, ui::Key::Return);
            EXPECT_TRUE(b.box.hasFocus());
            user::click(w.an1);
            EXPECT_TRUE(b.box.hasFocus());
            EXPECT_EQ(w.bq2.caption(), QString::fromUtf8(b.refusal));
            EXPECT_EQ(b.field(w.card()), 12);
            EXPECT_EQ(t.s.st.assetNextRec, before);
        }
        user::clear(b.box);
        user::click(w.Tx16);
    }
    EXPECT_FALSE(w.Li3.visible());  // Enter in the value box opened no pick list
}

TEST_F(AssetWindow, PasswordStepRefusesWhatTheFieldCannotHold) {
    qvz11& w = open(MenuAssetPasswordChange);
    user::pressKey(w.wb29, ui::Key::Return);  // no old password
    EXPECT_EQ(w.bq6.caption(), QStringLiteral("输入新密码"));
    user::type(w.wb29, QStringLiteral("ab😀"));
    user::pressKey(w.wb29, ui::Key::Return);
    EXPECT_EQ(w.lbPwNote.caption(), ui::kPasswordNotStorable);
    EXPECT_TRUE(w.fm4.visible());
    user::type(w.wb29, QStringLiteral("abc"));
    user::pressKey(w.wb29, ui::Key::Return);
    EXPECT_FALSE(w.fm4.visible());
    EXPECT_EQ(t.s.files.read<AssetMonthRecord>(FileAssetMonths, 1).adminPassword, QStringLiteral("abc   "));
    // The login: a wrong entry leaves the module locked, the right one opens it.
    qvz11& login = open(MenuAssetLogin);
    user::type(login.wb29, QStringLiteral("ABC"));
    user::pressKey(login.wb29, ui::Key::Return);
    EXPECT_EQ(t.s.st.assetAdminUnlocked, 0);
    EXPECT_EQ(login.wb29.text(), QString());
    user::type(login.wb29, QStringLiteral("abc"));
    user::pressKey(login.wb29, ui::Key::Return);
    EXPECT_EQ(t.s.st.assetAdminUnlocked, -1);
}

}  // namespace
