// End to end: the real window, the real link and the Qt SerialPort adapter, talking over a real
// pseudo-terminal to the simulated drive program.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "QtEventPump.h"
#include "QtMSComm.h"
#include "frmMain.h"

namespace rqn {
namespace {

class DriveSimEndToEnd : public ::testing::Test {
 protected:
  void TearDown() override {
    window.reset();
    if (sim.state() != QProcess::NotRunning) {
      sim.terminate();
      sim.waitForFinished(5000);
    }
  }

  // Starts the simulated drive with `args` and the window with COM1 pointing at it.
  void Start(const QStringList& args) {
    sim.start(QStringLiteral(RQN_DRIVE_SIM), QStringList{QStringLiteral("--log")} + args);
    ASSERT_TRUE(sim.waitForStarted(5000));
    while (!sim.canReadLine()) ASSERT_TRUE(sim.waitForReadyRead(5000));
    device = QString::fromUtf8(sim.readLine()).trimmed();
    ASSERT_TRUE(device.startsWith(QStringLiteral("/dev/pts/"))) << device.toStdString();
    const QString path = device;
    window = std::make_unique<frmMain>(
        std::make_unique<QtMSComm>([path](std::int16_t n) {
          return n == 1 ? path : QStringLiteral("/dev/ttyRQNnone");
        }),
        std::make_unique<QtEventPump>(), std::make_unique<SteadyClock>());
    window->show();
  }

  // The frames the simulated drive received, as it logged them ("<EOT>0000II<ENQ>").
  QStringList Received() {
    sim.waitForReadyRead(100);
    log += QString::fromUtf8(sim.readAllStandardError());
    QStringList frames;
    for (const QString& line : log.split(QLatin1Char('\n'))) {
      const qsizetype at = line.indexOf(QStringLiteral(" <- "));
      if (at >= 0) frames << line.mid(at + 4);
    }
    return frames;
  }

  QMessageBox* FailureMessage() const {
    return window->findChild<QMessageBox*>(QStringLiteral("failureMessage"));
  }

  bool NothingShown() const {
    return window->Label9->text().isEmpty() && window->Label1->text().isEmpty() &&
           window->BrakeSwitch->text().isEmpty() && window->CommandFix->isHidden();
  }

  QProcess sim;
  QString device;
  QString log;
  std::unique_ptr<frmMain> window;
};

TEST_F(DriveSimEndToEnd, RefreshShowsTheFrameBDriveAndOffersTheFix) {
  Start({});
  window->CommandRefresh->click();
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
  EXPECT_EQ(window->Label1->text(), QStringLiteral(" 4.0kW 400V"));
  EXPECT_EQ(window->Language->text(), QStringLiteral("English"));
  EXPECT_EQ(window->Frequency->text(), QStringLiteral("50Hz"));
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Not Fitted"));
  EXPECT_EQ(window->BrakeSwitch->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_FALSE(window->CommandFix->isHidden());
  EXPECT_FALSE(window->MSComm1().PortOpen());
  EXPECT_EQ(Received(), (QStringList{"<EOT>0000II<ENQ>", "<EOT>0000PB<ENQ>", "<EOT>0000DL<ENQ>",
                                     "<EOT>0000DF<ENQ>", "<EOT>0000DB<ENQ>"}));
}

TEST_F(DriveSimEndToEnd, CorrectionMakesTheBrakeSwitchFitted) {
  Start({QStringLiteral("--language"), QStringLiteral("7"), QStringLiteral("--frequency"),
         QStringLiteral("1")});
  window->CommandRefresh->click();
  ASSERT_FALSE(window->CommandFix->isHidden());
  window->CommandFix->click();
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Fitted"));
  EXPECT_TRUE(window->CommandFix->isHidden());
  EXPECT_EQ(window->Language->text(), QStringLiteral("Portugese"));
  EXPECT_EQ(window->Frequency->text(), QStringLiteral("60Hz"));
  QStringList writes;
  for (const QString& frame : Received()) {
    if (frame.contains(QStringLiteral("<STX>"))) writes << frame.mid(14, 5);
  }
  EXPECT_EQ(writes, (QStringList{"!1>11", "DB>00", "!3>33", "!1>00"}));
}

TEST_F(DriveSimEndToEnd, SilentDriveLeavesTheWindowUnchanged) {
  Start({QStringLiteral("--fault"), QStringLiteral("silence")});
  window->CommandRefresh->click();
  EXPECT_TRUE(NothingShown());
  EXPECT_EQ(Received(), QStringList{"<EOT>0000II<ENQ>"});
  EXPECT_FALSE(window->MSComm1().PortOpen());
}

TEST_F(DriveSimEndToEnd, OtherIdentityLeavesTheWindowUnchanged) {
  Start({QStringLiteral("--identity"), QStringLiteral("0XYZ")});
  window->CommandRefresh->click();
  EXPECT_TRUE(NothingShown());
  EXPECT_EQ(Received(), QStringList{"<EOT>0000II<ENQ>"});
}

TEST_F(DriveSimEndToEnd, WrongBlockCheckLeavesTheWindowUnchanged) {
  Start({QStringLiteral("--fault"), QStringLiteral("bad-bcc")});
  window->CommandRefresh->click();
  EXPECT_TRUE(NothingShown());
}

TEST_F(DriveSimEndToEnd, HangUpMidCommandEndsItWithAMessage) {
  Start({QStringLiteral("--fault"), QStringLiteral("hangup:II")});
  window->CommandRefresh->click();
  QMessageBox* box = FailureMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("COM1 (") + device + QStringLiteral(")")))
      << box->text().toStdString();
  EXPECT_FALSE(window->MSComm1().PortOpen());
  EXPECT_FALSE(window->CommandRunning());
  EXPECT_TRUE(NothingShown());
}

TEST_F(DriveSimEndToEnd, PortThatDoesNotExistIsReported) {
  Start({});
  window->OptionCom2->setChecked(true);
  window->CommandRefresh->click();
  QMessageBox* box = FailureMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("COM2 (/dev/ttyRQNnone)")));
  EXPECT_TRUE(box->text().contains(QStringLiteral("no such serial port")));
  EXPECT_TRUE(Received().isEmpty());
}

}  // namespace
}  // namespace rqn
