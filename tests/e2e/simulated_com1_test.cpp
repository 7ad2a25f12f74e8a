// The demo's set-up (scripts/with-simulated-com1), as scripts/run makes it: the tool's own port
// rule, reading this namespace's /dev and /sys, finds the simulated drive as COM1 and reads it.
// Run by the demo-namespace test inside that set-up; skipped anywhere else.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "QtEventPump.h"
#include "QtLinkParts.h"
#include "QtMSComm.h"
#include "WindowWait.h"
#include "frmMain.h"

namespace rqn {
namespace {

TEST(SimulatedCom1, TheToolsOwnPortRuleFindsTheDriveThereAndReadsIt) {
  if (!qEnvironmentVariableIsSet("RQN_SIMULATED_COM1")) {
    // Outside it, COM1 is this computer's own: nothing is opened.
    FAIL() << "runs only inside scripts/with-simulated-com1 (the demo-namespace test)";
  }
  EXPECT_EQ(QtMSComm().DescribePort(1), "COM1: /dev/ttyS0");
  LinkSetup link;
  link.make = [] { return QtLinkParts(); };
  // The settings the program keeps, as it starts: the demo's own, not the user's.
  std::shared_ptr<Remembered> remembered = Remembered::OfUser();
  if (qEnvironmentVariableIsSet("RQN_DEMO_SETTINGS")) {
    EXPECT_TRUE(remembered->Where().startsWith(qEnvironmentVariable("RQN_DEMO_SETTINGS") +
                                               QLatin1Char('/')))
        << remembered->Where().toStdString();
  }
  frmMain window(std::make_unique<Session>(std::move(link), nullptr, std::move(remembered)));
  window.CommandRefresh->click();
  ASSERT_TRUE(testsupport::WaitForCommand(window));
  EXPECT_EQ(window.Label9->text(), QStringLiteral("RQN+ Frame B"));
  EXPECT_EQ(window.BrakeSwitch->text(), QStringLiteral("Not Fitted"));
}

}  // namespace
}  // namespace rqn
