#include "Remembered.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "Translate.h"

namespace rqn {

namespace {

// The schema: everything the tool keeps, in one place.
//   ports/COM1/key, ports/COM1/description   the port given to the COM1 button (and COM2's)
//   unconfirmedCorrections/<i>/device, when, through
//                                            a correction the drive did not confirm (an array,
//                                            since a device key holds slashes, which a settings
//                                            key cannot)
//   language                                 the language chosen; absent for the system's
constexpr const char* kPortsGroup = "ports/";
constexpr const char* kKey = "key";
constexpr const char* kDescription = "description";
constexpr const char* kCorrections = "unconfirmedCorrections";
constexpr const char* kDevice = "device";
constexpr const char* kWhen = "when";
constexpr const char* kThrough = "through";
constexpr const char* kLanguageKey = "language";

// How long a change waits for another instance's change to end before it gives up. A change
// takes milliseconds; QLockFile takes over a lock whose process has gone.
constexpr int kLockWaitMs = 10000;

QString QS(const std::string& s) { return QString::fromStdString(s); }

QString PortsGroup(int button) {
  return QString::fromLatin1(kPortsGroup) + QS(PortName(static_cast<std::int16_t>(button + 1)));
}

std::string Words(const QString& text) { return text.toStdString(); }

}  // namespace

std::string Timestamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

std::string LogTimestamp() {
  const QDateTime now = QDateTime::currentDateTime();
  return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

std::shared_ptr<Remembered> Remembered::OfUser() {
  return Of(QStringLiteral("RQN+"), QStringLiteral("Product Info"));
}

std::shared_ptr<Remembered> Remembered::Of(const QString& organization,
                                           const QString& application) {
  const QSettings user(organization, application);
  return std::shared_ptr<Remembered>(new Remembered(user.fileName(), user.format()));
}

Remembered::Remembered(const QString& file) : Remembered(file, QSettings::IniFormat) {}

Remembered::Remembered(const QString& file, QSettings::Format format)
    : file_(file), format_(format) {}

QString Remembered::Where() const {
  return file_.isEmpty() ? QString() : QDir::toNativeSeparators(file_);
}

bool Remembered::InRegistry() const {
#ifdef Q_OS_WIN
  return format_ == QSettings::NativeFormat;
#else
  return false;
#endif
}

QString Remembered::LockFile() const {
  // Beside the file; the registry has no folder, so the user's temporary folder holds its lock.
  if (InRegistry()) {
    return QDir::temp().filePath(QStringLiteral("RQN+ Product Info settings.changing"));
  }
  return file_ + QStringLiteral(".changing");
}

std::unique_ptr<QSettings> Remembered::Fresh() const {
  // QSettings tells another process's change by the file's size and time, to the millisecond, so
  // two changes within one tick of the file system's clock look like none. Under the lock, the
  // file's time is first moved past anything a reader may have seen, and so it is read afresh.
  QFile file(file_);
  if (!InRegistry() && file.exists() && file.open(QIODevice::ReadWrite)) {
    const QDateTime was = file.fileTime(QFileDevice::FileModificationTime);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    file.setFileTime(std::max(now, was.addMSecs(1)), QFileDevice::FileModificationTime);
    file.close();
  }
  auto settings = std::make_unique<QSettings>(file_, format_);
  settings->sync();
  return settings;
}

template <typename ChangeOf>
std::optional<std::string> Remembered::Change(ChangeOf change) {
  std::lock_guard<std::mutex> lock(mutex_);
  const QString lockPath = LockFile();
  const QString folder = QFileInfo(lockPath).absolutePath();
  if (!QDir().mkpath(folder)) {
    return Words(QCoreApplication::translate("Remembered", "The folder %1 cannot be made.")
                     .arg(QDir::toNativeSeparators(folder)));
  }
  QLockFile others(lockPath);
  if (!others.tryLock(kLockWaitMs)) {
    if (others.error() == QLockFile::LockFailedError) {
      return Words(
          QCoreApplication::translate(
              "Remembered", "Another copy of the tool kept its settings in %1 locked for too long.")
              .arg(QDir::toNativeSeparators(file_)));
    }
    return Words(QCoreApplication::translate(
                     "Remembered",
                     "The tool cannot write in the folder %1 (it may be read-only, or the disk "
                     "full).")
                     .arg(QDir::toNativeSeparators(folder)));
  }
  std::unique_ptr<QSettings> settings = Fresh();
  change(*settings);
  settings->sync();
  // A format error is the file as it was read; only a failed write leaves the change unkept.
  if (settings->status() == QSettings::AccessError) {
    return Words(QCoreApplication::translate(
                     "Remembered",
                     "The tool cannot write its settings to %1 (the folder may be read-only, or "
                     "the disk full).")
                     .arg(Where()));
  }
  return std::nullopt;
}

Remembered::Recalled Remembered::Recall() const {
  Recalled recalled;
  if (file_.isEmpty()) return recalled;
  QSettings settings(file_, format_);
  for (int i = 0; i < 2; ++i) {
    settings.beginGroup(PortsGroup(i));
    const std::string key = settings.value(QString::fromLatin1(kKey)).toString().toStdString();
    const QString description = settings.value(QString::fromLatin1(kDescription)).toString();
    settings.endGroup();
    if (key.empty()) continue;
    // Taken once a count finds it plugged in; kept in the settings meanwhile, for a later start.
    recalled.buttons.awaited.at(static_cast<std::size_t>(i)) =
        PortChoice{static_cast<std::int16_t>(i + 1), key,
                   description.isEmpty() ? key : description.toStdString()};
  }
  recalled.language = settings.value(QString::fromLatin1(kLanguageKey)).toString();
  return recalled;
}

std::optional<std::string> Remembered::RememberPort(int button, const PortChoice& choice) {
  if (file_.isEmpty()) return std::nullopt;
  return Change([&](QSettings& settings) {
    settings.beginGroup(PortsGroup(button));
    settings.setValue(QString::fromLatin1(kKey), QS(choice.key));
    settings.setValue(QString::fromLatin1(kDescription), QS(choice.description));
    settings.endGroup();
  });
}

std::optional<std::string> Remembered::RememberLanguage(const QString& choice) {
  if (file_.isEmpty()) return std::nullopt;
  return Change([&](QSettings& settings) {
    if (choice.isEmpty()) {
      settings.remove(QString::fromLatin1(kLanguageKey));
    } else {
      settings.setValue(QString::fromLatin1(kLanguageKey), choice);
    }
  });
}

Remembered::Corrections Remembered::ReadCorrections(QSettings& settings) {
  Corrections corrections;
  const int count = settings.beginReadArray(QString::fromLatin1(kCorrections));
  for (int i = 0; i < count; ++i) {
    settings.setArrayIndex(i);
    const std::string device =
        settings.value(QString::fromLatin1(kDevice)).toString().toStdString();
    if (device.empty()) continue;
    corrections[device] = {settings.value(QString::fromLatin1(kWhen)).toString().toStdString(),
                           settings.value(QString::fromLatin1(kThrough)).toString().toStdString()};
  }
  settings.endArray();
  return corrections;
}

void Remembered::WriteCorrections(QSettings& settings, const Corrections& corrections) {
  settings.remove(QString::fromLatin1(kCorrections));
  settings.beginWriteArray(QString::fromLatin1(kCorrections), static_cast<int>(corrections.size()));
  int i = 0;
  for (const auto& [device, correction] : corrections) {
    settings.setArrayIndex(i++);
    settings.setValue(QString::fromLatin1(kDevice), QS(device));
    settings.setValue(QString::fromLatin1(kWhen), QS(correction.when));
    settings.setValue(QString::fromLatin1(kThrough), QS(correction.through));
  }
  settings.endArray();
}

std::optional<UnconfirmedCorrection> Remembered::Find(const std::string& deviceKey) const {
  Corrections corrections;
  if (file_.isEmpty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    corrections = corrections_;
  } else {
    std::lock_guard<std::mutex> lock(mutex_);
    corrections = ReadCorrections(*Fresh());
  }
  const auto it = corrections.find(deviceKey);
  if (it == corrections.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> Remembered::Begin(const std::string& deviceKey,
                                             const std::string& through) {
  const UnconfirmedCorrection correction{Timestamp(), through};
  if (file_.isEmpty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    corrections_[deviceKey] = correction;
    return std::nullopt;
  }
  return Change([&](QSettings& settings) {
    Corrections corrections = ReadCorrections(settings);
    corrections[deviceKey] = correction;
    WriteCorrections(settings, corrections);
  });
}

void Remembered::Confirmed(const std::string& deviceKey) { PutBack(deviceKey, std::nullopt); }

void Remembered::PutBack(const std::string& deviceKey,
                         const std::optional<UnconfirmedCorrection>& before) {
  const auto apply = [&](Corrections& corrections) {
    if (before) {
      corrections[deviceKey] = *before;
    } else {
      corrections.erase(deviceKey);
    }
  };
  if (file_.isEmpty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    apply(corrections_);
    return;
  }
  // A record that cannot be changed stays as it was: the correction is offered once too often,
  // never once too few.
  Change([&](QSettings& settings) {
    Corrections corrections = ReadCorrections(settings);
    apply(corrections);
    WriteCorrections(settings, corrections);
  });
}

}  // namespace rqn
