#include "QtMSComm.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <mutex>
#include <set>

#include "QtMSComm_p.h"

namespace rqn {

namespace {

// The port's messages in the user's language.

QString CheckTheCable() {
  return QCoreApplication::translate("QtMSComm",
                                     "Check the cable and the adapter, then try again.");
}

// Another program holds the port `label` names.
QString InUse(const QString& label) {
  return QCoreApplication::translate(
             "QtMSComm",
             "%1 cannot be opened: another program is using it. Close that program and try again.")
      .arg(label);
}

// The system's own words on the port's last error, with its code where it is known, for a
// message's details: support can look them up, a field engineer need not read them.
QString SystemWords(const QSerialPort& port, int code = 0) {
  const QString text = port.errorString().trimmed();
  if (text.isEmpty()) return {};
  const QString words =
      QCoreApplication::translate("QtMSComm", "The system says: %1")
          .arg(text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.'));
  if (code == 0) return words;
  return QCoreApplication::translate("QtMSComm", "%1 (system error %2)")
      .arg(words, QString::number(code));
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

// The devices that opened in this run, through any port instance (each command has one of its
// own, on a thread of its own): one of them that no longer opens has lost its adapter.
class OpenedDevices {
 public:
  void Add(const QString& device) {
    std::lock_guard<std::mutex> lock(mutex_);
    devices_.insert(device);
  }
  bool Contains(const QString& device) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return devices_.count(device) != 0;
  }

 private:
  mutable std::mutex mutex_;
  std::set<QString> devices_;
};

// Never destroyed: a command's thread left behind by an opening that hangs may return into it
// while the program ends.
OpenedDevices& OpenedBefore() {
  static auto* devices = new OpenedDevices;
  return *devices;
}

}  // namespace

QtMSComm::QtMSComm(std::unique_ptr<PortDirectory> ports) : ports_(std::move(ports)) {
  platform::WakeOnArrival(port_);
}

QtMSComm::~QtMSComm() { Close(); }

void QtMSComm::Close() {
  if (!port_.isOpen()) return;
  if (lowLatencyAsked_) platform::PutBackLatency(port_);
  lowLatencyAsked_ = false;
  port_.close();
}

QString QtMSComm::Label() const {
  return QString::fromStdString(PortLabelOf({commPort_, device_.toStdString(), {}, {}}));
}

std::string QtMSComm::DescribePort(std::int16_t n) const {
  return DescribePortNumber(ports_->Ports(), n);
}

std::string QtMSComm::DeviceKey() const {
  if (device_.isEmpty()) return {};
  if (!deviceKey_) deviceKey_ = platform::DeviceKey(device_);
  return *deviceKey_;
}

void QtMSComm::SetCommPort(std::int16_t n) {
  if (port_.isOpen()) {
    throw CommError(
        CommError::Kind::AlreadyOpen,
        QCoreApplication::translate("QtMSComm", "%1 is open; the port number cannot change now.")
            .arg(Label())
            .toStdString());
  }
  if (n < 1) {
    throw CommError(CommError::Kind::BadPortNumber,
                    QCoreApplication::translate("QtMSComm", "There is no serial port number %1.")
                        .arg(n)
                        .toStdString());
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
                      QCoreApplication::translate("QtMSComm", "%1 is already open.")
                          .arg(Label())
                          .toStdString());
    }
    return;
  }
  if (open) {
    Open();
    return;
  }
  port_.clearError();
  Close();
  if (port_.error() != QSerialPort::NoError) {
    throw CommError(CommError::Kind::Other,
                    QCoreApplication::translate("QtMSComm", "%1 did not close cleanly.")
                        .arg(Label())
                        .toStdString(),
                    {}, SystemWords(port_).toStdString());
  }
}

void QtMSComm::FailOpen(CommError::Kind kind, const QString& sentence, const QString& details) {
  Close();
  throw CommError(kind, sentence.toStdString(), {}, details.toStdString());
}

void QtMSComm::Open() {
  device_.clear();
  deviceKey_.reset();
  const std::optional<std::string> found = ports_->DeviceFor(commPort_);
  if (!found) throw MissingPort(*ports_, commPort_, Label().toStdString());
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
    // Taken at once, before anything else can change it.
    const int code = platform::LastSystemError();
    const QSerialPort::SerialPortError error = port_.error();
    // A device that opened before in this run and now does not: its adapter was pulled out, or
    // stopped working (Windows says "Invalid function", or that there is no such file).
    if (OpenedBefore().Contains(device) &&
        (error == QSerialPort::DeviceNotFoundError || error == QSerialPort::ResourceError ||
         error == QSerialPort::UnknownError)) {
      FailOpen(CommError::Kind::NoSuchPort,
               QCoreApplication::translate(
                   "QtMSComm",
                   "%1 cannot be opened: its adapter has gone since it last opened (it was pulled "
                   "out, or stopped working). Plug it back in, then try again.")
                   .arg(Label()));
    }
    switch (error) {
      case QSerialPort::DeviceNotFoundError:
        // Gone between the scan and the opening: unplugged just then.
        throw MissingPort(*ports_, commPort_, Label().toStdString());
      case QSerialPort::PermissionError:
        if (platform::LacksPermission(device)) {
          FailOpen(
              CommError::Kind::PermissionDenied,
              QCoreApplication::translate("QtMSComm", "%1 cannot be opened: permission denied. %2")
                  .arg(Label(), platform::PermissionAdvice()));
        }
        FailOpen(CommError::Kind::Busy, InUse(Label()));
      case QSerialPort::UnsupportedOperationError:
        FailOpen(CommError::Kind::UnsupportedSettings,
                 QCoreApplication::translate(
                     "QtMSComm",
                     "%1 cannot be opened: it does not take the line settings the drive talks "
                     "with.")
                     .arg(Label()),
                 SettingsAskedFor() + QLatin1Char(' ') + SystemWords(port_, code));
      default:
        // A device there that is no working serial port (under Wine, a COM port that leads
        // nowhere gives "Invalid function"): the ports there are, and how to get one.
        FailOpen(
            CommError::Kind::Other,
            QCoreApplication::translate(
                "QtMSComm", "%1 cannot be opened: no working serial port answers to that name. %2")
                .arg(Label(), QString::fromStdString(PortAdvice(*ports_, commPort_))),
            SystemWords(port_, code));
    }
  }

  if (!platform::TakeForThisProgram(port_)) {
    FailOpen(CommError::Kind::Busy, InUse(Label()));
  }
  // A device may accept settings it cannot run with (some USB adapters keep 8 data bits without
  // parity): what it really took is read back.
  const platform::ReadBack readBack = platform::ReadSettingsBack(port_);
  if (readBack.hasLine) {
    const QString wrong =
        readBack.settings
            ? QString::fromStdString(SettingsNotTaken(settings_, *readBack.settings))
            : QCoreApplication::translate("QtMSComm", "its settings cannot be read back");
    if (!wrong.isEmpty()) {
      FailOpen(CommError::Kind::UnsupportedSettings,
               QCoreApplication::translate(
                   "QtMSComm",
                   "%1 cannot be opened: the device does not take the line settings the drive "
                   "talks with (%2).")
                   .arg(Label(), wrong),
               SettingsAskedFor());
    }
  }
  // Nothing that waited from before this opening belongs to a reply: the system's receive
  // queue, however long (a drive that streamed while the port was closed, an adapter's FIFO),
  // and whatever Qt has buffered.
  port_.clear(QSerialPort::Input);
  OpenedBefore().Add(device);
  lowLatencyAsked_ = platform::AskForLowLatency(port_);
}

QString QtMSComm::SettingsAskedFor() const {
  return QCoreApplication::translate("QtMSComm", "Line settings asked for: %1.")
      .arg(QString::fromStdString(settingsText_));
}

void QtMSComm::SetInputLen(std::int16_t n) { inputLen_ = n < 0 ? std::int16_t{0} : n; }

void QtMSComm::ThrowIfLineFailed(Doing doing) {
  if (!platform::IsLineFailure(port_.error())) return;
  // A read or write that ends because the device went away (an unplugged adapter, a hung-up
  // line) leaves Qt a text from whatever errno or code was left over ("No such file or
  // directory"), which is no cause a person can act on; what happened is said instead.
  const QString what =
      doing == Doing::Sending
          ? QCoreApplication::translate(
                "QtMSComm",
                "%1 stopped working while the tool was sending to the drive: the "
                "adapter or the line went away.")
          : QCoreApplication::translate("QtMSComm",
                                        "%1 stopped working: the adapter or the line went away.");
  throw CommError(CommError::Kind::LineFailed, what.arg(Label()).toStdString(),
                  CheckTheCable().toStdString());
}

std::string QtMSComm::Input() {
  if (!port_.isOpen()) {
    throw CommError(
        CommError::Kind::NotOpen,
        QCoreApplication::translate("QtMSComm", "%1 is not open.").arg(Label()).toStdString());
  }
  // Characters reach Qt's buffer from the event loop; pull in what the system already holds so
  // that a read never misses a character that has arrived.
  if (port_.bytesAvailable() == 0 || inputLen_ == 0) port_.waitForReadyRead(0);
  // Characters that arrived before the line failed are still the drive's: they are handed out
  // first, and the failure is reported once none is left.
  if (port_.bytesAvailable() == 0) ThrowIfLineFailed(Doing::Receiving);
  const qint64 wanted = inputLen_ == 0 ? port_.bytesAvailable() : inputLen_;
  return port_.read(wanted).toStdString();
}

void QtMSComm::SetOutput(const std::string& text) {
  if (!port_.isOpen()) {
    throw CommError(
        CommError::Kind::NotOpen,
        QCoreApplication::translate("QtMSComm", "%1 is not open.").arg(Label()).toStdString());
  }
  ThrowIfLineFailed(Doing::Sending);
  const QByteArray bytes = QByteArray::fromStdString(text);
  if (port_.write(bytes) != bytes.size()) {
    // Whatever Qt calls it, a frame the port did not take did not go: never a silent drive.
    ThrowIfLineFailed(Doing::Sending);
    throw CommError(CommError::Kind::LineFailed,
                    QCoreApplication::translate(
                        "QtMSComm",
                        "%1 stopped working while the tool was sending to the drive: the "
                        "adapter did not take what was sent.")
                        .arg(Label())
                        .toStdString(),
                    CheckTheCable().toStdString(), SystemWords(port_).toStdString());
  }
  port_.flush();
  if (port_.bytesToWrite() > 0) {
    port_.waitForBytesWritten(static_cast<int>(kWriteTimeout.count()));
  }
  ThrowIfLineFailed(Doing::Sending);
  if (port_.bytesToWrite() > 0) {
    throw CommError(CommError::Kind::LineFailed,
                    QCoreApplication::translate(
                        "QtMSComm",
                        "%1 stopped working while the tool was sending to the drive: the "
                        "adapter did not pass it on.")
                        .arg(Label())
                        .toStdString(),
                    CheckTheCable().toStdString());
  }
}

int QtMSComm::InBufferCount() {
  if (!port_.isOpen()) return 0;
  return static_cast<int>(port_.bytesAvailable() + platform::WaitingInSystem(port_));
}

}  // namespace rqn
