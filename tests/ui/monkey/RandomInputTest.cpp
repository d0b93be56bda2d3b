// A seeded random user on every window of the program, through Qt's own
// events (see Monkey.h). In ctest a fixed seed runs briefly;
// VZ_MONKEY_SEED and VZ_MONKEY_EVENTS run other seeds and longer runs.

#include "FirmDataSet.h"
#include "Monkey.h"

#include "support/TestSession.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace vz::test::monkey {
namespace {

// The application as the program's start sets it up (style, fonts, Qt's
// texts, the program ends only when the model ends it).
void ProgramApp() {
  static const bool once = [] {
    gui::EnsureApp();
    ui::qt::SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    return true;
  }();
  (void)once;
}

constexpr MonkeyOptions kDefaults{.seed = 46, .events = 4000};

// The windows the default run (seed 46, 4,000 events) plays in: every
// window of the program, its menus and its boxes. A change that keeps the
// random user out of one of them (a tour that no longer reaches it, a box
// that no longer opens) fails the run.
const char* const kCovered[] = {
    "qvz1",  "qvz2",  "qvz3",  "qvz4",  "qvz5",  "qvz6",  "qvz7", "qvz8",        "qvz9",     "qvz10",
    "qvz11", "qvz12", "qvz13", "qvz14", "qvz15", "menu", "message box", "input box",
};

TEST(RandomInput, EveryWindowTakesRandomInputWithoutFault) {
  ProgramApp();
  WorkFolder folder;
  MakeFirmDataSet(folder.path());
  const MonkeyOptions options = OptionsFromEnvironment(kDefaults);
  std::printf("random input: seed %llu, %lld events\n", static_cast<unsigned long long>(options.seed),
              static_cast<long long>(options.events));
  const MonkeyReport report = RunMonkey(options);
  std::printf("%s\n", qPrintable(report.summary()));
  EXPECT_FALSE(report.failed) << report.failure.toStdString();
  if (options.seed != kDefaults.seed || options.events != kDefaults.events) return;  // another seed: other windows
  for (const char* w : kCovered)
    EXPECT_TRUE(report.eventsByWindow.count(QString::fromUtf8(w))) << "the run never played in " << w;
}

// The same seed plays the same steps into the same windows, here and in a
// process of its own (so that neither the clock, nor the order of a hash,
// nor where memory lies chooses a step): the replay line a failure prints
// plays the failure again.
TEST(RandomInput, TheSameSeedPlaysTheSameSteps) {
  ProgramApp();
  constexpr qint64 kEvents = 600;
  QStringList here;
  {
    WorkFolder folder;
    MakeFirmDataSet(folder.path());
    const MonkeyReport report = RunMonkey({.seed = kDefaults.seed, .events = kEvents, .record = true});
    ASSERT_FALSE(report.failed) << report.failure.toStdString();
    here = report.steps;
  }

  // The other run: this program's default test, with the trace on.
  QProcess other;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VZ_MONKEY_SEED"), QString::number(kDefaults.seed));
  env.insert(QStringLiteral("VZ_MONKEY_EVENTS"), QString::number(kEvents));
  env.insert(QStringLiteral("VZ_MONKEY_TRACE"), QStringLiteral("1"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  other.setProcessEnvironment(env);
  other.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=RandomInput.EveryWindowTakesRandomInputWithoutFault")});
  ASSERT_TRUE(other.waitForFinished(300000)) << "the second run did not end";
  ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardOutput().toStdString();
  QStringList there;
  for (const QString& line : QString::fromUtf8(other.readAllStandardError()).split(u'\n'))
    if (line.startsWith(u'#')) there << line;

  ASSERT_FALSE(here.isEmpty());
  for (qsizetype i = 0; i < std::min(here.size(), there.size()); ++i)
    ASSERT_EQ(here[i].toStdString(), there[i].toStdString()) << "the two runs of seed " << kDefaults.seed << " part at step " << i + 1;
  EXPECT_EQ(here.size(), there.size());
}

}  // namespace
}  // namespace vz::test::monkey
