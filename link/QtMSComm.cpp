#include "QtMSComm.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace rqn {

namespace {

constexpr const char* kCheckTheCable = "Check the cable and the adapter, then try again.";

// A system's error text as the middle of a sentence: without the full stop that Windows' texts
// end with, so that the message has exactly one.
QString SystemText(const QString& text) {
  QString t = text.trimmed();
  while (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t;
}

QSerialPort::Parity ToQt(LineSettings::Parity p) {
  switch (p) {
    case LineSettings::Parity::Even:
      return QSerialPort::EvenParity;
    case LineSettings::Parity::Odd:
      return QSerialPort::OddParity;
    case LineSettings::Parity::Mark:
      return QSerialPort::MarkParity;
    case LineSettings::Parity::Space:
      return QSerialPort::SpaceParity;
    case LineSettings::Parity::None:
      break;
  }
  return QSerialPort::NoParity;
}

QSerialPort::StopBits ToQt(LineSettings::StopBits s) {
  switch (s) {
    case LineSettings::StopBits::OneAndHalf:
      return QSerialPort::OneAndHalfStop;
    case LineSettings::StopBits::Two:
      return QSerialPort::TwoStop;
    case LineSettings::StopBits::One:
      break;
  }
  return QSerialPort::OneStop;
}

#ifdef Q_OS_UNIX
// A pseudo-terminal slave (UNIX98 majors 136 to 143) has no line: its driver takes neither parity
// nor 7 data bits, and nothing on it is ever sent as bits on a wire. It stands in for a drive
// (the simulated drive, the tests), so it is opened without applying the line settings.
bool IsPseudoTerminal(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  const unsigned m = major(st.st_rdev);
  return m >= 136 && m <= 143;
}

// What the device actually took, described where it differs from the settings asked for;
// empty when the device runs as asked.
QString SettingsNotTaken(int fd, const LineSettings& want) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return QStringLiteral("its settings cannot be read back");
  QStringList wrong;
  const tcflag_t size = tio.c_cflag & CSIZE;
  const tcflag_t wantSize = want.dataBits == 5   ? CS5
                            : want.dataBits == 6 ? CS6
                            : want.dataBits == 7 ? CS7
                                                 : CS8;
  if (size != wantSize) wrong << QStringLiteral("%1 data bits").arg(want.dataBits);
  const bool parity = (tio.c_cflag & PARENB) != 0;
  const bool odd = (tio.c_cflag & PARODD) != 0;
  switch (want.parity) {
    case LineSettings::Parity::None:
      if (parity) wrong << QStringLiteral("no parity");
      break;
    case LineSettings::Parity::Even:
      if (!parity || odd) wrong << QStringLiteral("even parity");
      break;
    case LineSettings::Parity::Odd:
      if (!parity || !odd) wrong << QStringLiteral("odd parity");
      break;
    case LineSettings::Parity::Mark:
    case LineSettings::Parity::Space:
      if (!parity) wrong << QStringLiteral("mark or space parity");
      break;
  }
  const bool two = (tio.c_cflag & CSTOPB) != 0;
  if (two != (want.stopBits != LineSettings::StopBits::One))
    wrong << QStringLiteral("the stop bits");
  return wrong.join(QStringLiteral(", "));
}
#endif

}  // namespace

QtMSComm::QtMSComm(std::unique_ptr<PortDirectory> ports) : ports_(std::move(ports)) {}

QString QtMSComm::PortLabel() const {
  const QString name = QStringLiteral("COM%1").arg(commPort_);
  return device_.isEmpty() || device_ == name ? name : QStringLiteral("%1 (%2)").arg(name, device_);
}

std::string QtMSComm::DescribePort(std::int16_t n) const { return DescribePortNumber(*ports_, n); }

void QtMSComm::SetCommPort(std::int16_t n) {
  if (port_.isOpen()) {
    throw CommError(CommError::Kind::AlreadyOpen,
                    (PortLabel() + QStringLiteral(" is open; the port number cannot change now."))
                        .toStdString());
  }
  if (n < 1) {
    throw CommError(CommError::Kind::BadPortNumber,
                    "There is no serial port number " + std::to_string(n) + ".");
  }
  commPort_ = n;
  device_.clear();
}

void QtMSComm::SetSettings(const std::string& settings) {
  settings_ = ParseSettings(settings);
  settingsText_ = settings;
}

bool QtMSComm::PortOpen() const { return port_.isOpen(); }

void QtMSComm::SetPortOpen(bool open) {
  if (open == port_.isOpen()) {
    if (open) {
      throw CommError(CommError::Kind::AlreadyOpen,
                      (PortLabel() + QStringLiteral(" is already open.")).toStdString());
    }
    return;
  }
  if (open) {
    Open();
    return;
  }
  port_.clearError();
  port_.close();
  if (port_.error() != QSerialPort::NoError) {
    throw CommError(CommError::Kind::Other,
                    (PortLabel() + QStringLiteral(" did not close cleanly: ") + port_.errorString())
                        .toStdString());
  }
}

void QtMSComm::FailOpen(CommError::Kind kind, const QString& why) {
  if (port_.isOpen()) port_.close();
  throw CommError(kind, (PortLabel() + QStringLiteral(" cannot be opened: ") + why).toStdString());
}

void QtMSComm::Open() {
  device_.clear();
  const std::optional<std::string> found = ports_->DeviceFor(commPort_);
  if (!found) throw MissingPort(*ports_, commPort_, PortLabel().toStdString());
  const QString device = QString::fromStdString(*found);
  device_ = device;
  port_.setPortName(device);
  port_.clearError();
  port_.setBaudRate(settings_.baud);
  port_.setParity(ToQt(settings_.parity));
  port_.setDataBits(static_cast<QSerialPort::DataBits>(settings_.dataBits));
  port_.setStopBits(ToQt(settings_.stopBits));
  port_.setFlowControl(QSerialPort::NoFlowControl);

  if (!port_.open(QIODevice::ReadWrite)) {
    switch (port_.error()) {
      case QSerialPort::DeviceNotFoundError:
        // Gone between the scan and the opening: unplugged just then.
        throw MissingPort(*ports_, commPort_, PortLabel().toStdString());
      case QSerialPort::PermissionError:
#ifdef Q_OS_UNIX
        // Qt reports both a refused open and a lock held by another program as a permission
        // error; the file's access rights tell them apart.
        if (access(device.toLocal8Bit().constData(), R_OK | W_OK) != 0 && errno == EACCES) {
          FailOpen(CommError::Kind::PermissionDenied,
                   QStringLiteral("permission denied. Your user must be in the group that may "
                                  "open serial devices (dialout on Debian: sudo adduser $USER "
                                  "dialout, then log out and in again)."));
        }
#endif
        FailOpen(CommError::Kind::Busy,
                 QStringLiteral("another program is using it. Close that program and try again."));
      case QSerialPort::UnsupportedOperationError:
        FailOpen(CommError::Kind::UnsupportedSettings,
                 QStringLiteral("it does not take the line settings %1 (%2).")
                     .arg(QString::fromStdString(settingsText_), SystemText(port_.errorString())));
      default:
        FailOpen(CommError::Kind::Other, SystemText(port_.errorString()) + QStringLiteral("."));
    }
  }

#ifdef Q_OS_UNIX
  const int fd = static_cast<int>(port_.handle());
  // Qt's lock file only keeps out programs that honour lock files; an advisory lock on the
  // device itself keeps out those that lock the device (terminal programs, a second copy of
  // this tool started by another user).
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    FailOpen(CommError::Kind::Busy,
             QStringLiteral("another program is using it. Close that program and try again."));
  }
  if (!IsPseudoTerminal(fd)) {
    const QString wrong = SettingsNotTaken(fd, settings_);
    if (!wrong.isEmpty()) {
      FailOpen(CommError::Kind::UnsupportedSettings,
               QStringLiteral("the device does not take the line settings %1 (%2).")
                   .arg(QString::fromStdString(settingsText_), wrong));
    }
  }
#endif
  // Nothing that waited from before this opening belongs to a reply: the system's receive
  // queue, however long (a drive that streamed while the port was closed, an adapter's FIFO),
  // and whatever Qt has buffered.
  port_.clear(QSerialPort::Input);
}

void QtMSComm::SetInputLen(std::int16_t n) { inputLen_ = n < 0 ? std::int16_t{0} : n; }

void QtMSComm::ThrowIfLineFailed() {
  switch (port_.error()) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
      // A read that ends because the device went away (an unplugged adapter, a hung-up line)
      // returns nothing, and Qt then takes its text from whatever errno was left over ("No such
      // file or directory"); the system's text is no cause here.
      throw CommError(CommError::Kind::LineFailed,
                      (PortLabel() + QStringLiteral(" stopped working: the adapter or the line "
                                                    "went away."))
                          .toStdString(),
                      kCheckTheCable);
    case QSerialPort::WriteError:
      // A write that the system refused: its reason is the system's.
      throw CommError(CommError::Kind::LineFailed,
                      (PortLabel() + QStringLiteral(" stopped working: the frame could not be "
                                                    "written (%1).")
                                         .arg(SystemText(port_.errorString())))
                          .toStdString(),
                      kCheckTheCable);
    default:
      return;
  }
}

std::int64_t QtMSComm::WaitingInSystem() const {
#ifdef Q_OS_UNIX
  int n = 0;
  if (ioctl(static_cast<int>(port_.handle()), FIONREAD, &n) == 0) return n;
#endif
  return 0;
}

std::string QtMSComm::Input() {
  if (!port_.isOpen()) {
    throw CommError(CommError::Kind::NotOpen,
                    (PortLabel() + QStringLiteral(" is not open.")).toStdString());
  }
  // Characters reach Qt's buffer from the event loop; pull in what the system already holds so
  // that a read never misses a character that has arrived.
  if (port_.bytesAvailable() == 0 || inputLen_ == 0) port_.waitForReadyRead(0);
  // Characters that arrived before the line failed are still the drive's: they are handed out
  // first, and the failure is reported once none is left.
  if (port_.bytesAvailable() == 0) ThrowIfLineFailed();
  const qint64 wanted = inputLen_ == 0 ? port_.bytesAvailable() : inputLen_;
  return port_.read(wanted).toStdString();
}

void QtMSComm::SetOutput(const std::string& text) {
  if (!port_.isOpen()) {
    throw CommError(CommError::Kind::NotOpen,
                    (PortLabel() + QStringLiteral(" is not open.")).toStdString());
  }
  ThrowIfLineFailed();
  const QByteArray bytes = QByteArray::fromStdString(text);
  if (port_.write(bytes) != bytes.size()) ThrowIfLineFailed();
  port_.flush();
  if (port_.bytesToWrite() > 0) {
    port_.waitForBytesWritten(static_cast<int>(kWriteTimeout.count()));
  }
  ThrowIfLineFailed();
  if (port_.bytesToWrite() > 0) {
    throw CommError(
        CommError::Kind::LineFailed,
        (PortLabel() + QStringLiteral(" did not take the frame in time.")).toStdString(),
        kCheckTheCable);
  }
}

int QtMSComm::InBufferCount() {
  if (!port_.isOpen()) return 0;
  return static_cast<int>(port_.bytesAvailable() + WaitingInSystem());
}

}  // namespace rqn
