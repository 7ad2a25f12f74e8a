#pragma once
// What the tool remembers from one run to the next, in one place with one schema: the port each
// button stands for, the corrections a drive did not confirm, and the language chosen. Kept in
// the user's settings: the registry on Windows (HKEY_CURRENT_USER\Software\RQN+\Product Info),
// ~/.config/RQN+/Product Info.conf elsewhere. Nothing else is kept there.
//
// Two instances of the tool may share these settings (a second start by mistake, two sessions
// of one user). Each change takes a lock that every instance takes, reads afresh what another
// may have written meanwhile, changes only its own part and writes it back before letting go,
// so that no instance loses or revives another's records. A change that cannot be written says
// why and where. Thread-safe: the link's threads note corrections, the session the rest.

#include <QSettings>
#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "CorrectionMemory.h"
#include "PortChoice.h"

namespace rqn {

class Remembered final : public CorrectionMemory {
 public:
  // The user's own settings.
  static std::shared_ptr<Remembered> OfUser();
  // The user's settings of `application` by `organization`, where the platform keeps them.
  static std::shared_ptr<Remembered> Of(const QString& organization, const QString& application);
  // The settings file `file` in INI format (a demo's, a test's); in memory alone where empty.
  explicit Remembered(const QString& file = {});

  // What was remembered: the buttons' ports (a port remembered for a button waits to be found
  // plugged in: ButtonChoices::awaited), and the language chosen ("" for the system's).
  struct Recalled {
    ButtonChoices buttons;
    QString language;
  };
  Recalled Recall() const;

  // Each change returns why it could not be written, and where; nothing where it was.
  std::optional<std::string> RememberPort(int button, const PortChoice& choice);
  std::optional<std::string> RememberLanguage(const QString& choice);

  // CorrectionMemory: looked up afresh at each call, since another instance may have changed it.
  std::optional<UnconfirmedCorrection> Find(const std::string& deviceKey) const override;
  std::optional<std::string> Begin(const std::string& deviceKey,
                                   const std::string& through) override;
  void Confirmed(const std::string& deviceKey) override;
  void PutBack(const std::string& deviceKey,
               const std::optional<UnconfirmedCorrection>& before) override;

  // Where the settings are, for a person: the file, or the registry key.
  QString Where() const;

 private:
  using Corrections = std::map<std::string, UnconfirmedCorrection>;

  Remembered(const QString& file, QSettings::Format format);
  // Runs `change` on the settings as they stand now, under the lock, and writes them back.
  template <typename Change>
  std::optional<std::string> Change(Change change);
  // The settings as they stand now, read afresh.
  std::unique_ptr<QSettings> Fresh() const;
  static Corrections ReadCorrections(QSettings& settings);
  static void WriteCorrections(QSettings& settings, const Corrections& corrections);
  QString LockFile() const;
  bool InRegistry() const;

  QString file_;  // empty: in memory alone
  QSettings::Format format_ = QSettings::IniFormat;
  // One change at a time within this process; the lock file keeps other processes out.
  mutable std::mutex mutex_;
  // In memory alone: what would be kept.
  Corrections corrections_;
};

// Now, as records give it: "2026-12-31 14:03:22", local time.
std::string Timestamp();
// Now, as the service log keeps it: local time with its offset, "2026-12-31T14:03:22+01:00".
std::string LogTimestamp();

}  // namespace rqn
