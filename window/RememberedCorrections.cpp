#include "RememberedCorrections.h"

#include <QDateTime>

namespace rqn {

namespace {

// Beside the port choices: an array, since a device key holds slashes, which a settings key
// cannot.
constexpr const char* kArray = "unconfirmedCorrections";
constexpr const char* kDevice = "device";
constexpr const char* kWhen = "when";
constexpr const char* kThrough = "through";

}  // namespace

RememberedCorrections::RememberedCorrections(const QSettings* settings) {
  if (settings == nullptr) return;
  file_ = settings->fileName();
  format_ = settings->format();
  // A settings object of its own, on whichever thread asks: one object is not to be shared.
  QSettings stored(file_, format_);
  const int count = stored.beginReadArray(QString::fromLatin1(kArray));
  for (int i = 0; i < count; ++i) {
    stored.setArrayIndex(i);
    const std::string device = stored.value(QString::fromLatin1(kDevice)).toString().toStdString();
    if (device.empty()) continue;
    unconfirmed_[device] = {stored.value(QString::fromLatin1(kWhen)).toString().toStdString(),
                            stored.value(QString::fromLatin1(kThrough)).toString().toStdString()};
  }
  stored.endArray();
}

std::optional<UnconfirmedCorrection> RememberedCorrections::Find(
    const std::string& deviceKey) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = unconfirmed_.find(deviceKey);
  if (it == unconfirmed_.end()) return std::nullopt;
  return it->second;
}

void RememberedCorrections::Begin(const std::string& deviceKey, const std::string& through) {
  const std::string when =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
  std::lock_guard<std::mutex> lock(mutex_);
  unconfirmed_[deviceKey] = {when, through};
  Store();
}

void RememberedCorrections::Confirmed(const std::string& deviceKey) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (unconfirmed_.erase(deviceKey) == 0) return;
  Store();
}

void RememberedCorrections::PutBack(const std::string& deviceKey,
                                    const std::optional<UnconfirmedCorrection>& before) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (before) {
    unconfirmed_[deviceKey] = *before;
  } else {
    unconfirmed_.erase(deviceKey);
  }
  Store();
}

void RememberedCorrections::Store() const {
  if (file_.isEmpty()) return;
  QSettings stored(file_, format_);
  stored.remove(QString::fromLatin1(kArray));
  stored.beginWriteArray(QString::fromLatin1(kArray), static_cast<int>(unconfirmed_.size()));
  int i = 0;
  for (const auto& [device, correction] : unconfirmed_) {
    stored.setArrayIndex(i++);
    stored.setValue(QString::fromLatin1(kDevice), QString::fromStdString(device));
    stored.setValue(QString::fromLatin1(kWhen), QString::fromStdString(correction.when));
    stored.setValue(QString::fromLatin1(kThrough), QString::fromStdString(correction.through));
  }
  stored.endArray();
  stored.sync();
}

}  // namespace rqn
