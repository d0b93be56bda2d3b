// The face of the main window: the company name, how to begin and each
// book's month in use at the foot of its card, kept up to date as the data
// set is started, the company named and months picked.

#include "PanelsFixture.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

class MainFaceTest : public PanelsTest {
 protected:
  // The four card feet, ledger to payroll.
  QStringList months() {
    QStringList v;
    for (int k = 1; k <= 4; ++k) v << main().lbCardMonth(k).caption();
    return v;
  }
};

const QString kPast = QStringLiteral("\n(查阅以前月份)");

TEST_F(MainFaceTest, BeforeAndAfterTheStartAndWithACompanyName) {
  run->startAndLogIn();
  EXPECT_EQ(months(), QStringList(4, QStringLiteral("尚未起用")));
  EXPECT_EQ(main().lbCompany.caption(), QString());
  EXPECT_TRUE(main().lbHint.caption().contains(QStringLiteral("起用年月")));

  // Refused replies start nothing and change nothing on the face.
  run->startDataSet(QStringLiteral("2010.13"));
  EXPECT_EQ(months(), QStringList(4, QStringLiteral("尚未起用")));

  // Started: every book at the start month, at once; the hint now says
  // where the company is named.
  run->startDataSet(QStringLiteral("2010.03"));
  const QStringList march = {QStringLiteral("会计账务 2010年3月"), QStringLiteral("固定资产 2010年3月"),
                             QStringLiteral("进销存 2010年3月"), QStringLiteral("工资 2010年3月")};
  EXPECT_EQ(months(), march);
  EXPECT_FALSE(main().lbHint.caption().contains(QStringLiteral("起用年月")));
  EXPECT_TRUE(main().lbHint.caption().contains(QStringLiteral("企业名称")));

  // The company-name frame stands where the name and the hint are.
  run->pick("cd151");
  EXPECT_FALSE(main().lbCompany.visible() || main().lbHint.visible());
  nameCompany(QStringLiteral("华建一公司"));
  EXPECT_TRUE(main().lbCompany.visible() && main().lbHint.visible());
  EXPECT_EQ(main().lbCompany.caption(), QStringLiteral("华建一公司"));
  EXPECT_FALSE(main().lbHint.caption().contains(QStringLiteral("企业名称")));

  // Every activation shows the shared state as it stands.
  main().Hide();
  st().companyName = QStringLiteral("华建二公司");
  main().Show();
  EXPECT_EQ(main().lbCompany.caption(), QStringLiteral("华建二公司"));

  // The next start of the program shows the same face.
  restart().startAndLogIn();
  EXPECT_EQ(months(), march);
  EXPECT_EQ(main().lbCompany.caption(), QStringLiteral("华建一公司"));
}

TEST_F(MainFaceTest, APastMonthOpenForReadingSaysSo) {
  // January 2010 to December 2011, every book at December 2011.
  PrepareFolder(2010, 1, 24);
  run->startAndLogIn();
  st().assetAdminUnlocked = st().payAdminUnlocked = -1;
  EXPECT_EQ(months(), (QStringList{QStringLiteral("会计账务 2011年12月"), QStringLiteral("固定资产 2011年12月"),
                                   QStringLiteral("进销存 2011年12月"), QStringLiteral("工资 2011年12月")}));

  // The ledger at March 2010 (the question about continuous ledgers: No).
  run->pick("cd46");
  dialogs().no();
  user::select(main().Li2, 2);
  EXPECT_EQ(main().lbCardMonth(1).caption(), QStringLiteral("会计账务 2010年3月") + kPast);
  EXPECT_EQ(main().lbCardMonth(2).caption(), QStringLiteral("固定资产 2011年12月"));

  // The payroll at June 2011; then the ledger back at its latest month.
  run->pick("cd734");
  user::select(main().Li2, 17);
  EXPECT_EQ(main().lbCardMonth(4).caption(), QStringLiteral("工资 2011年6月") + kPast);
  run->pick("cd46");
  user::select(main().Li2, 23);
  EXPECT_EQ(months(), (QStringList{QStringLiteral("会计账务 2011年12月"), QStringLiteral("固定资产 2011年12月"),
                                   QStringLiteral("进销存 2011年12月"), QStringLiteral("工资 2011年6月") + kPast}));
}

}  // namespace
