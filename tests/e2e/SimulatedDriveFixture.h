#pragma once
// The real window, the real link and the Qt SerialPort adapter, with COM1 pointing at the
// simulated drive program on a pseudo-terminal (COM2 at a device that does not exist).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "Display.h"
#include "FixedPorts.h"
#include "QtEventPump.h"
#include "QtLinkParts.h"
#include "QtMSComm.h"
#include "SimulatedDriveProcess.h"
#include "WindowWait.h"
#include "frmMain.h"

namespace rqn::testsupport {

class SimulatedDriveFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    window.reset();
    WaitForLink();
    sim.reset();
    logLines.clear();
  }

  // Starts the simulated drive with `args` and the window with COM1 pointing at it.
  void Start(const QStringList& args) {
    sim = std::make_unique<SimulatedDriveProcess>(QStringLiteral(RQN_DRIVE_SIM),
                                                  QStringList{QStringLiteral("--log")} + args);
    device = sim->device();
    ASSERT_TRUE(device.startsWith(QStringLiteral("/dev/pts/"))) << device.toStdString();
    const QString path = device;
    LinkSetup link;
    link.make = [path] {
      return QtLinkParts(std::make_unique<QtMSComm>(
          std::make_unique<FixedPorts>([path](std::int16_t n) -> std::optional<std::string> {
            if (n == 1) return path.toStdString();
            return std::nullopt;
          })));
    };
    window =
        std::make_unique<frmMain>(std::make_unique<Session>(std::move(link), nullptr, nullptr));
    window->show();
    ASSERT_TRUE(WaitForLink());
  }

  // Presses a button, and waits until the command it starts has ended and its port is closed.
  void Press(QPushButton* button) {
    button->click();
    EXPECT_TRUE(WaitForCommand(*window)) << "the command did not end";
  }

  // Whether a port is held: a command's thread is still at work.
  static bool PortHeld() { return LinkRun::Running() != 0; }

  // The frames the simulated drive received, as it logged them ("<EOT>0000II<ENQ>").
  QStringList Received() {
    logLines += sim->NewLogLines();
    QStringList frames;
    for (const QString& line : logLines) {
      const qsizetype at = line.indexOf(QStringLiteral(" <- "));
      if (at >= 0) frames << line.mid(at + 4);
    }
    return frames;
  }

  // The first line of the simulated drive's log that contains `text`, waiting for it up to ten
  // seconds; empty when none came.
  QString LogLineWith(const QString& text) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
      logLines += sim->NewLogLines();
      for (const QString& line : logLines) {
        if (line.contains(text)) return line;
      }
    }
    return {};
  }

  QMessageBox* FailureMessage() const {
    return window->findChild<QMessageBox*>(QString::fromLatin1(kFailureMessageName));
  }
  // Its text as the user reads it, without the invisible joiners that keep write texts whole.
  QString FailureText() const {
    return FailureMessage() ? FailureMessage()->text().remove(QChar(kWordJoiner)) : QString();
  }

  bool NothingShown() const { return testsupport::NothingShown(*window); }

  std::unique_ptr<SimulatedDriveProcess> sim;
  QString device;
  QStringList logLines;
  std::unique_ptr<frmMain> window;
};

}  // namespace rqn::testsupport
