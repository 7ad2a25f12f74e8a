// Soak: many refreshes and corrections against simulated drives, some of them faulty, with the
// process's memory and open file descriptors printed at the start and at the end. Prints
// figures; judges nothing.
//
//   soak [refreshes] [corrections]      (default 1000 and 200)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <memory>
#include <vector>

#include "FixedPorts.h"
#include "QtEventPump.h"
#include "QtLinkParts.h"
#include "QtMSComm.h"
#include "SimulatedDriveProcess.h"
#include "WindowWait.h"
#include "frmMain.h"

namespace {

struct Usage {
  long rssKb = 0;
  long fds = 0;
};

Usage Measure() {
  Usage u;
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) u.rssKb = line.mid(6).trimmed().split(' ').value(0).toLong();
    }
  }
  u.fds = static_cast<long>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                .size());
  return u;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int refreshes = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int corrections = argc > 2 ? std::atoi(argv[2]) : 200;

  using rqn::testsupport::SimulatedDriveProcess;
  auto drive = [](const QStringList& faults) {
    return std::make_unique<SimulatedDriveProcess>(
        QStringLiteral(RQN_DRIVE_SIM),
        QStringList{"--char-us", "0", "--turnaround", "0", "--ignore-writes"} + faults);
  };
  std::vector<std::unique_ptr<SimulatedDriveProcess>> drives;
  // Answering; a broken block check on DL; NAK to !1; garbage before PB; EOT to DF; silent.
  drives.push_back(drive(QStringList{}));
  drives.push_back(drive(QStringList{"--fault", "bad-bcc:DL"}));
  drives.push_back(drive(QStringList{"--fault", "nak:!1"}));
  drives.push_back(drive(QStringList{"--fault", "garbage:PB"}));
  drives.push_back(drive(QStringList{"--fault", "eot:DF"}));
  drives.push_back(drive(QStringList{"--fault", "silence:II"}));

  QString device;
  rqn::LinkSetup link;
  link.make = [&device] {
    // On the command's thread, which starts after the device was set for it.
    return rqn::QtLinkParts(
        std::make_unique<rqn::QtMSComm>(std::make_unique<rqn::testsupport::FixedPorts>(
            [path = device.toStdString()](std::int16_t) { return path; })));
  };
  rqn::frmMain window(std::make_unique<rqn::Session>(std::move(link), nullptr, nullptr));
  window.show();
  rqn::testsupport::WaitForLink();

  // The messages the faulty drives bring are closed, as the user closes them.
  auto dismiss = [&window] {
    for (QMessageBox* box : window.findChildren<QMessageBox*>()) box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  auto refreshOn = [&](const SimulatedDriveProcess& d) {
    device = d.device();
    window.CommandRefresh->click();
    rqn::testsupport::WaitForCommand(window);
    dismiss();
  };
  // Warm up: fonts, caches and the first openings, so the start figure is the steady state.
  for (int i = 0; i < 20; ++i) refreshOn(*drives[static_cast<std::size_t>(i % 5)]);
  QApplication::processEvents();
  const Usage start = Measure();
  std::printf("start: RSS %ld kB, %ld open file descriptors\n", start.rssKb, start.fds);

  int silent = 0;
  for (int i = 0; i < refreshes; ++i) {
    // One in 200 refreshes goes to the silent drive (a second's wait each); the rest rotate.
    const std::size_t d = i % 200 == 199 ? 5 : static_cast<std::size_t>(i % 5);
    silent += d == 5;
    refreshOn(*drives[d]);
  }
  for (int i = 0; i < corrections; ++i) {
    refreshOn(*drives[static_cast<std::size_t>(i % 3)]);  // a drive that still needs it
    window.CommandFix->show();
    window.CommandFix->click();
    rqn::testsupport::WaitForCommand(window);
    dismiss();
  }
  QApplication::processEvents();
  const Usage end = Measure();
  std::printf(
      "after %d refreshes (%d to a silent drive) and %d corrections with faults mixed "
      "in:\n",
      refreshes, silent, corrections);
  std::printf("end:   RSS %ld kB, %ld open file descriptors\n", end.rssKb, end.fds);
  std::printf("growth: %+ld kB, %+ld file descriptors\n", end.rssKb - start.rssKb,
              end.fds - start.fds);
  return 0;
}
