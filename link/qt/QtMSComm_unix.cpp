// The Qt SerialPort adapter's Linux side: permissions, the advisory lock, and the line settings
// read back through termios.
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>

#include "QtMSComm_p.h"
#include "SerialPortScan.h"
#include "TermiosSettings.h"

namespace rqn::platform {

namespace {

// A pseudo-terminal slave (UNIX98 majors 136 to 143) has no line: its driver takes neither parity
// nor 7 data bits, and nothing on it is ever sent as bits on a wire. It stands in for a drive
// (the simulated drive, the tests), so its settings are not checked.
bool IsPseudoTerminal(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  const unsigned m = major(st.st_rdev);
  return m >= 136 && m <= 143;
}

}  // namespace

bool LacksPermission(const QString& device) {
  // Qt reports both a refused open and a lock held by another program as a permission error;
  // the file's access rights tell them apart.
  return access(device.toLocal8Bit().constData(), R_OK | W_OK) != 0 && errno == EACCES;
}

QString PermissionAdvice() {
  return QCoreApplication::translate(
      "QtMSComm",
      "Your user must be in the group that may open serial devices (dialout on Debian: sudo "
      "adduser $USER dialout, then log out and in again).");
}

bool TakeForThisProgram(QSerialPort& port) {
  // Qt's lock file only keeps out programs that honour lock files; an advisory lock on the
  // device itself keeps out those that lock the device (terminal programs, a second copy of
  // this tool started by another user).
  return flock(static_cast<int>(port.handle()), LOCK_EX | LOCK_NB) == 0;
}

ReadBack ReadSettingsBack(QSerialPort& port) {
  const int fd = static_cast<int>(port.handle());
  if (IsPseudoTerminal(fd)) return {false, std::nullopt};
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return {true, std::nullopt};
  return {true, SettingsOfTermios(tio)};
}

bool AskForLowLatency(QSerialPort& port) {
  const int fd = static_cast<int>(port.handle());
  serial_struct serial{};
  if (ioctl(fd, TIOCGSERIAL, &serial) != 0) return false;  // no serial driver: a pty
  if ((serial.flags & ASYNC_LOW_LATENCY) != 0) return false;
  serial.flags |= ASYNC_LOW_LATENCY;
  return ioctl(fd, TIOCSSERIAL, &serial) == 0;
}

void PutBackLatency(QSerialPort& port) {
  // The adapter may be gone by now; then there is nothing left to put back.
  const int fd = static_cast<int>(port.handle());
  serial_struct serial{};
  if (ioctl(fd, TIOCGSERIAL, &serial) != 0) return;
  serial.flags &= ~ASYNC_LOW_LATENCY;
  ioctl(fd, TIOCSSERIAL, &serial);
}

int LastSystemError() { return errno; }

bool IsLineFailure(QSerialPort::SerialPortError error) {
  // A device that goes away makes a read or a write fail; Qt then reports one of these.
  return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
         error == QSerialPort::WriteError;
}

std::string DeviceKey(const QString& device) { return rqn::DeviceKey(device.toStdString()); }

// A character's arrival wakes the event loop through the port's socket notifier, which ends
// processEvents by itself.
void WakeOnArrival(QSerialPort&) {}

qint64 WaitingInSystem(const QSerialPort& port) {
  int n = 0;
  if (ioctl(static_cast<int>(port.handle()), FIONREAD, &n) == 0) return n;
  return 0;
}

}  // namespace rqn::platform
