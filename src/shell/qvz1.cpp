#include "shell/qvz1.h"

#include "session/Session.h"
#include "shell/DataFolderCheck.h"
#include "shell/Guards.h"
#include "store/PasswordField.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "ui/PasswordStep.h"
#include "ui/StyledParts.h"

namespace vz::shell {

using namespace vz::store;
namespace style = ui::style;

qvz1::qvz1(Session& s) : Form(QStringLiteral("qvz1")), s_(s) {
  setCaption(style::ProgramName);
  move(0, 0, 520, 340);
  setBackColor(style::Face);

  style::PlaceBanner(Shape1, Line1, 520, 112);
  style::PlaceOnBand(cxm, 36, 20, 460, 44, style::BannerTitleFont, style::BannerText,
                     QStringLiteral("澄元vozuziru"));
  style::PlaceOnBand(Label1, 38, 70, 460, 24, {QStringLiteral("宋体"), 11, false},
                     style::BannerSubtext,
                     QStringLiteral("建筑施工企业财务管理　账务 · 资产 · 进销存 · 工资"));

  bq1.move(36, 130, 448, 26);
  bq1.setFont({QStringLiteral("宋体"), 13, true});
  bq1.setForeColor(style::Strong);
  bq1.setTransparent(true);

  mm1.move(36, 166, 448, 66);
  mm1.setCaption(QString());
  mm1.setBackColor(style::Panel);
  mm2.move(56, 22, 112, 24);
  mm2.setCaption(QStringLiteral("输入密码：　"));
  mm2.setFont({QStringLiteral("宋体"), 12, false});
  mm2.setForeColor(style::Strong);
  mm2.setTransparent(true);
  mm3.move(172, 20, 180, 28);
  mm3.setFont({QStringLiteral("宋体"), 12, false});
  ui::SetUpPasswordBox(mm3);
  mm3.setToolTip(QStringLiteral("输入密码后按回车键"));

  // Label buttons on their backing shapes (PressFeedback), their captions
  // centred on the shapes.
  sh1.move(140, 252, 104, 34);
  an1.move(140, 252, 104, 34);
  an1.setCaption(QStringLiteral("  确 定"));
  Sh2.move(276, 252, 104, 34);
  an2.move(276, 252, 104, 34);
  an2.setCaption(QStringLiteral("  退 出"));
  for (ui::Shape* sh : {&sh1, &Sh2}) {
    sh->setShape(ui::ShapeKind::RoundedRectangle);
    sh->setTransparent(false);  // its colour: PressFeedback
    sh->setBorderColor(ui::Rgb(128, 128, 128));
  }
  for (ui::Label* b : {&an1, &an2}) {
    b->setFont({QStringLiteral("宋体"), 12, true});
    b->setAlignment(ui::Alignment::Center);
    b->setTransparent(true);
  }

  Label3.move(36, 306, 448, 20);
  Label3.setAlignment(ui::Alignment::Right);
  Label3.setCaption(QStringLiteral("版本 1.0"));
  Label3.setFont(style::SmallFont);
  Label3.setForeColor(style::Muted);
  Label3.setTransparent(true);

  on(mm3.KeyDown, &qvz1::mm3_KeyDown);
  on(an1.Click, &qvz1::an1_Click);
  an1Press_.bind(an1);
  on(an2.Click, &qvz1::an2_Click);
  an2Press_.bind(an2);
  setTabOrder({&mm3});
}

void qvz1::Form_Load() {
  SharedState& st = s_.st;
  RecordFiles& files = s_.files;

  if (!files.folderExists(DataFolder())) files.createFolder(DataFolder());
  // An existing lbfs is opened first and judged where it is held, so that
  // the login reads it once.
  const QString lbfs = DataPath(SystemFileName);
  if (!files.isOpen(FileSystemRecords) && !files.folderExists(lbfs) && files.fileSize(lbfs) >= 0)
    files.open<SystemRecord>(FileSystemRecords, lbfs);
  // A damaged lbfs stops the program here, before the never-started steps
  // below could blank its passwords or an exit remove the folder.
  CheckDataFolder(files);
  if (!files.isOpen(FileSystemRecords)) files.open<SystemRecord>(FileSystemRecords, lbfs);
  SystemRecord rec1 = files.read<SystemRecord>(FileSystemRecords, 1);
  st.acctMonth = rec1.periodMonth;
  st.companyName = rec1.companyOrSummary.left(16);
  bq1.setCaption(st.companyName);

  // A data set that was never started has no passwords. Only the record's
  // two start fields together say so: a started data set keeps its
  // passwords whatever its month field holds.
  if (NeverStarted(rec1)) {
    rec1.password = QString(kPasswordFieldBytes, QLatin1Char(' '));
    files.write(FileSystemRecords, 1, rec1);
    SystemRecord rec2 = files.read<SystemRecord>(FileSystemRecords, 2);
    rec2.password = QString(kPasswordFieldBytes, QLatin1Char(' '));
    files.write(FileSystemRecords, 2, rec2);
    rec1 = files.read<SystemRecord>(FileSystemRecords, 1);
  }
  neverStarted = NeverStarted(rec1);
  st.loginPassword = rec1.password;
  files.close(FileSystemRecords);
}

void qvz1::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  an2_Click();
}

void qvz1::mm3_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return && !PasswordFieldEmpty(s_.st.loginPassword)) return;
  CheckLogin();
}

void qvz1::an1_Click() {
  CheckLogin();
  if (!s_.ended() && visible()) mm3.SetFocus();
}

void qvz1::CheckLogin() {
  const QString entry = mm3.text();
  mm3.setText(QString());
  if (!PasswordFieldEmpty(s_.st.loginPassword) && !PasswordMatches(s_.st.loginPassword, entry))
    return;  // refused: no message, no count
  Hide();
  s_.forms.get(QStringLiteral("qvz2")).Show();
}

void qvz1::an2_Click() {
  // Only a folder that holds nothing of the user's goes (DataFolderCheck.h).
  if (neverStarted) {
    s_.files.close(FileSystemRecords);
    if (MayRemoveDataFolder(s_.files)) s_.files.deleteFolder(DataFolder());
  }
  s_.quit();
}

}  // namespace vz::shell
