#pragma once
// The payroll windows through the Qt front end on a month a clerk entered
// and the program calculated (PayrollWindow::enterCalculatedMonth), for the
// screenshot tests of the payroll and the pay tables.

#include "WindowFixture.h"

#include "ui/qt/QtTestSupport.h"

#include <memory>

namespace vz::payroll::testing {

class CalculatedPayrollScreens : public PayrollWindow {
 protected:
  void SetUp() override {
    PayrollWindow::SetUp();
    st().companyName = QStringLiteral("华建第三工程有限公司");
    unlock();
    enterCalculatedMonth();
    steps = std::make_unique<test::gui::ScreenSteps>(s().forms);
  }
  void TearDown() override { steps.reset(); }
  std::unique_ptr<test::gui::ScreenSteps> steps;
};

}  // namespace vz::payroll::testing
