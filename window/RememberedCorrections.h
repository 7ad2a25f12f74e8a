#pragma once
// The corrections that the drive did not confirm, kept with the port choices (the registry on
// Windows, the settings file elsewhere) so that the next start still offers the correction on
// that device, and written the moment a correction's writes begin, so that a crash or a flat
// battery a moment later loses nothing. Thread-safe: the link's thread notes a correction's
// begin and its confirmation, the window asks.

#include <QSettings>
#include <QString>
#include <map>
#include <mutex>

#include "CorrectionMemory.h"

namespace rqn {

class RememberedCorrections final : public CorrectionMemory {
 public:
  // Reads what `settings` keeps, and keeps it there from now on; in memory alone where null.
  explicit RememberedCorrections(const QSettings* settings);

  std::optional<UnconfirmedCorrection> Find(const std::string& deviceKey) const override;
  void Begin(const std::string& deviceKey, const std::string& through) override;
  void Confirmed(const std::string& deviceKey) override;
  void PutBack(const std::string& deviceKey,
               const std::optional<UnconfirmedCorrection>& before) override;

 private:
  // Writes the whole list, and waits until it is stored. Under mutex_.
  void Store() const;

  mutable std::mutex mutex_;
  std::map<std::string, UnconfirmedCorrection> unconfirmed_;
  QString file_;  // empty: in memory alone
  QSettings::Format format_ = QSettings::NativeFormat;
};

}  // namespace rqn
