// A computer with a built-in port and two USB adapters, the drive on the third port, as
// tests/e2e/three-ports makes it in a private /dev: the tool's own port rule and adapter key, the
// real window and Qt SerialPort reach the drive through a button's menu and through the search,
// and a restart goes straight to it. Skipped anywhere else.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include "Display.h"
#include "QtEventPump.h"
#include "QtMSComm.h"
#include "WindowWait.h"
#include "frmMain.h"

namespace rqn {
namespace {

class ThreePorts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("RQN_THREE_PORTS")) {
      GTEST_SKIP() << "runs inside tests/e2e/three-ports";
    }
    Settings()->clear();
    Start();
  }

  // Where the program keeps its settings (under XDG_CONFIG_HOME, which the script points aside).
  static std::unique_ptr<QSettings> Settings() {
    return std::make_unique<QSettings>(QStringLiteral("RQN+"), QStringLiteral("Product Info"));
  }
  void TearDown() override {
    window.reset();
    testsupport::WaitForLink();
  }

  void Start() {
    window.reset();
    LinkSetup link;
    link.make = [] {
      return LinkParts{std::make_unique<QtMSComm>(), std::make_unique<QtEventPump>(),
                       std::make_unique<SteadyClock>()};
    };
    window = std::make_unique<frmMain>(std::move(link), nullptr, Settings());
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
  const std::vector<PortEntry> ports = window->PortChoices().Ports();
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

}  // namespace
}  // namespace rqn
