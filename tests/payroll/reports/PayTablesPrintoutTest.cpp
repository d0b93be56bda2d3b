// The printed pay table and pay slips of a team, as the program prints them
// where no printer is configured: PDFs kept as <build>/screenshots/
// paytable.pdf and payslips.pdf (with the texts drawn, .texts), and their
// sheets as PNG when poppler's pdftoppm is installed, for a person to look at.

#include "ReportsFixture.h"

#include "support/TestSession.h"
#include "ui/qt/PdfPrintTarget.h"
#include "ui/qt/QtTestSupport.h"

#include <QProcess>
#include <QStandardPaths>

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;
namespace gui = vz::test::gui;

namespace {

// The test saves team 0101 under department 01 with twenty members, calculates the month and opens
// the pay tables window on the level-3 menu. It then fills in the day and two signatories, so both
// printouts carry a filled head and footer.
TEST(PayTablesPrintout, TableAndSlipsOfATeam) {
  gui::EnsureApp();
  test::WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  // PrintoutTextTest reads these files back from the build folder's screenshots directory under
  // the names paytable.pdf and payslips.pdf, so the folder and the names given in the loop below
  // must stay as they are.
  const QString out = QStringLiteral(VZ_BUILD_DIR "/screenshots");
  gui::PdfPrintTarget printer(out);
  Session s{dialogs, printer};
  OpenPayrollBook(s.files, s.st);
  s.st.companyName = QStringLiteral("宏达建筑工程有限公司");
  std::vector<Person> org{Entry("01", "工程部"), Entry("0101", "钢筋班")};
  const QStringList names = {"张伟", "王芳", "李娜", "刘洋", "陈静", "杨帆", "赵磊", "黄敏", "周杰", "吴婷",
                             "徐强", "孙丽", "马超", "朱琳", "胡斌", "郭亮", "何静", "林峰", "高洁", "罗鹏"};
  for (int k = 0; k < names.size(); ++k) {
    // Codes are 0101 plus two digits: k = 0 gives 010101 and k = 19 gives 010120, so every member
    // falls under team 0101.
    Person p = Entry(QStringLiteral("0101%1").arg(k + 1, 2, 10, QChar(u'0')), names[k]);
    p.amounts[WageBase(1)] = 3000 + 100 * k;
    // Attendance of item 1 cycles 21, 20, 19; for k = 4 that gives base 3400 and attendance 20,
    // item 3 attendance 4 and item 6 base 240.
    p.amounts[WageAttendance(1)] = 21 - k % 3;
    p.amounts[WageCoefficient(1)] = 1;
    p.amounts[WageBase(3)] = 50;
    p.amounts[WageAttendance(3)] = k % 5;
    p.amounts[WageCoefficient(3)] = 1;
    p.amounts[WageBase(6)] = 200 + 10 * k;
    p.amounts[WageAttendance(6)] = 21;
    p.amounts[WageCoefficient(6)] = 1;
    org.push_back(p);
  }
  SaveOrganisation(s.files, s.st, org);
  CalculateAndSave(s.files, s.st);
  auto& w = s.forms.make<qvz10>(s);
  s.st.menuCode = store::MenuPayrollTable3;
  w.Show();
  ui::user::select(w.Li7, 0);
  ui::user::clear(w.wb1);
  ui::user::type(w.wb1, QStringLiteral("28"));
  ui::user::clear(w.wb2);
  ui::user::type(w.wb2, QStringLiteral("王经理"));
  ui::user::clear(w.wb4);
  ui::user::type(w.wb4, QStringLiteral("李会计"));
  // Clicking another box moves the focus out of wb4, and leaving a box is what stores its text.
  ui::user::click(w.wb3);

  // The 'yes' answer is queued before each click because printing asks first. dy2 prints the table
  // and dy1 the slips, and the expected page counts are 1 and 2.
  for (auto [button, name, pages] : {std::tuple{&w.dy2, "paytable", 1}, std::tuple{&w.dy1, "payslips", 2}}) {
    dialogs.yes();
    ui::user::click(*button);
    ASSERT_FALSE(printer.outcomes().empty());
    const ui::qt::PrintOutcome& printed = printer.outcomes().back();
    EXPECT_FALSE(printed.failed) << printed.message.toStdString();
    EXPECT_EQ(printed.pages, pages);
    const QString pdf = out + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".pdf");
    gui::KeepPdf(printer, pdf);
    // A fatal failure raised while keeping the PDF ends the test here, so pdftoppm never runs on a
    // file that was not written.
    if (HasFatalFailure()) return;
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Without pdftoppm only the PDF is kept; with it, each sheet is rendered at 80 dpi as a PNG
    // named after the PDF.
    if (!pdftoppm.isEmpty())
      QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                   out + QLatin1Char('/') + QString::fromLatin1(name)});
  }
}

}  // namespace
