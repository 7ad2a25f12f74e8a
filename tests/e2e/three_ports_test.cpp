// A computer with a built-in port and two USB adapters, the drive on the third port, as
// tests/e2e/three-ports makes it in a private /dev: the tool's own port rule and adapter key, the
// real window and Qt SerialPort reach the drive through a button's menu and through the search,
// and a restart goes straight to it. Skipped anywhere else.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "Display.h"
#include "QtEventPump.h"
#include "QtLinkParts.h"
#include "QtMSComm.h"
#include "SlowOpeningChecks.h"
#include "WindowWait.h"
#include "frmMain.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

class ThreePorts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("RQN_THREE_PORTS")) {
      // Outside it, the ports are this computer's own: nothing is opened.
      FAIL() << "runs only inside tests/e2e/three-ports";
    }
    QSettings(QStringLiteral("RQN+"), QStringLiteral("Product Info")).clear();
    Start();
  }

  // Where the program keeps its settings (under XDG_CONFIG_HOME, which the script points aside).
  static std::shared_ptr<Remembered> Settings() { return Remembered::OfUser(); }
  void TearDown() override {
    window.reset();
    testsupport::WaitForLink();
  }

  void Start() {
    window.reset();
    LinkSetup link;
    link.make = [] { return QtLinkParts(); };
    window =
        std::make_unique<frmMain>(std::make_unique<Session>(std::move(link), nullptr, Settings()));
    ASSERT_TRUE(testsupport::WaitForLink());  // the ports counted as it starts
  }

  // Presses a button, and waits until the command it starts has ended.
  void Press(QPushButton* button) {
    button->click();
    EXPECT_TRUE(testsupport::WaitForCommand(*window)) << "the command did not end";
  }

  void Pick(int button, const QString& startingWith) {
    window->PortChoices().ShowMenu(button);
    auto* menu = window->findChild<QMenu*>(QString::fromLatin1(kPortMenuName));
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator() && a->text().startsWith(startingWith)) {
        menu->close();
        a->trigger();
        return;
      }
    }
    FAIL() << "no menu entry " << startingWith.toStdString();
  }

  QMessageBox* Message() const {
    return window->findChild<QMessageBox*>(QString::fromLatin1(kFailureMessageName));
  }

  std::unique_ptr<frmMain> window;
};

TEST_F(ThreePorts, TheMenuListsThePortsByTheRuleAndReachesTheDrive) {
  const std::vector<PortEntry> ports = window->session().Buttons().Ports();
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(ports[0].device, "/dev/ttyS0");
  EXPECT_EQ(ports[1].device, "/dev/ttyUSB0");
  EXPECT_EQ(ports[2].device, "/dev/ttyUSB1");
  // What the choice is remembered by: the links udev made for each (a pseudo-terminal has no USB
  // device in sysfs to tell whether it has a serial number).
  EXPECT_EQ(ports[2].key, "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3Z9-if00-port0");
  EXPECT_EQ(ports[1].key, "/dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0");

  Pick(1, QStringLiteral("COM3"));
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM3"));
  Press(window->CommandRefresh);
  EXPECT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
  EXPECT_EQ(Message(), nullptr);

  Start();
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM3"));
  window->OptionCom2->click();
  Press(window->CommandRefresh);
  EXPECT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
}

// A readout belongs to its port: choosing another one, by its button or by a button's menu,
// clears the values on show, the fix and the copy, so that Fix never acts on a drive not seen.
TEST_F(ThreePorts, ChoosingAnotherPortClearsTheReadout) {
  Pick(1, QStringLiteral("COM3"));
  window->OptionCom2->click();
  Press(window->CommandRefresh);
  ASSERT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
  ASSERT_TRUE(window->CopyReadout->isEnabled());

  window->OptionCom1->click();
  EXPECT_TRUE(testsupport::NothingShown(*window));
  EXPECT_TRUE(window->CommandFix->isHidden());
  EXPECT_FALSE(window->CopyReadout->isEnabled());

  window->OptionCom2->click();
  Press(window->CommandRefresh);
  ASSERT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
  Pick(1, QStringLiteral("COM2"));  // the chosen button's menu: another adapter for it
  EXPECT_TRUE(testsupport::NothingShown(*window));
  EXPECT_TRUE(window->CommandFix->isHidden());
  EXPECT_FALSE(window->CopyReadout->isEnabled());
}

TEST_F(ThreePorts, TheMessagesDefaultSearchesAndARestartRemembers) {
  Press(window->CommandRefresh);  // COM1: the silent drive
  QMessageBox* box = Message();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("No drive answered on COM1 (/dev/ttyS0).")))
      << box->text().toStdString();
  ASSERT_NE(box->defaultButton(), nullptr);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();  // the search starts once the message has closed
  ASSERT_TRUE(testsupport::WaitForCommand(*window));  // the search, then the readout it leads to

  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
  EXPECT_FALSE(window->CommandRunning());

  Start();
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_TRUE(window->OptionCom1->toolTip().startsWith(QStringLiteral("COM3: /dev/ttyUSB1")))
      << window->OptionCom1->toolTip().toStdString();
  Press(window->CommandRefresh);
  EXPECT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
}

// The same computer, with the system's opening of ttyS0 (COM1) made to take 20 s from outside the
// program (tests/e2e/slow_open.cpp, preloaded by three-ports), as a Bluetooth serial port's takes
// on Windows. Nothing here waits for that opening: the process ends while it still hangs.
class SlowOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("RQN_SLOW_OPEN")) {
      FAIL() << "runs only inside tests/e2e/three-ports, with the slow opening preloaded";
    }
    LinkSetup link;
    link.make = [] { return QtLinkParts(); };
    // Nothing remembered.
    window =
        std::make_unique<frmMain>(std::make_unique<Session>(std::move(link), nullptr, nullptr));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Its first count of the ports (an earlier case's opening may still hang meanwhile).
    ASSERT_TRUE(testsupport::WaitUntil(
        [this] { return window->session().Buttons().Ports().size() == 3; }, 5s));
  }
  std::unique_ptr<frmMain> window;
};

TEST_F(SlowOpening, TheWindowAnswersWhileCom1OpensAndEscapeEndsTheWait) {
  testsupport::ExpectTheWindowToAnswerWhileCom1Opens(
      *window, QStringLiteral("Opening COM1 (/dev/ttyS0)\u2026"));
}

TEST_F(SlowOpening, TheSearchFindsTheDriveOnAnotherPortWithinAFewSeconds) {
  testsupport::ExpectTheSearchToFindTheDriveElsewhere(*window, 0, window->OptionCom1,
                                                      QStringLiteral("COM3"), 6000ms);
}

TEST_F(SlowOpening, ACloseEndsTheEventLoopAtOnce) {
  testsupport::ExpectACloseToEndTheEventLoopAtOnce(*window);
}

}  // namespace
}  // namespace rqn
