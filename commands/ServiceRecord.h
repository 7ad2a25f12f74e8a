#pragma once
// The service record: what each readout and each correction leaves in the service log, for the
// report a field engineer writes after a visit (which drives were checked and corrected, when,
// what they read before and after, and whether the drive confirmed). Pure: the entry is made from
// a command's result here, and kept by whatever stands behind ServiceRecord (the SQLite log in
// the program, a list in tests).

#include <optional>
#include <string>
#include <vector>

#include "DriveCommands.h"

namespace rqn {

// One write of a correction, as it went on the line, and the drive's answer: "ACK", "NAK", "EOT",
// "no answer", "garbled", "data reply", "line failed" or "not sent". Data: never translated.
struct LoggedWrite {
  std::string sent;  // "!1>1111"
  std::string answer;
  bool confirmed = false;

  bool operator==(const LoggedWrite&) const = default;
};

// The values of a readout, each as the window shows it in English, or none where the drive did
// not give it.
struct LoggedValues {
  std::optional<std::string> frame;
  std::optional<std::string> rating;
  std::optional<std::string> language;
  std::optional<std::string> frequency;
  std::optional<std::string> brakeSwitch;

  bool operator==(const LoggedValues&) const = default;
};

struct LogEntry {
  enum class Kind { Readout, Correction };

  long long id = 0;           // given by the log; 0 before
  std::string at;             // when, in local time with its offset: "2026-12-31T14:03:22+01:00"
  Kind kind = Kind::Readout;
  std::string port;           // as messages name it: "COM1 (/dev/ttyUSB0)"
  std::string device;         // what stays with the device (MSComm::DeviceKey)
  std::string toolVersion;    // "1.1.0"
  std::string source;         // "window" or "command line"
  // What answered the identity poll: "RQN+ drive", "no answer", "garbled", "another device
  // (...)", or, where the line failed, "line failed: ..." (data, for the report).
  std::string answered;
  LoggedValues values;        // what was read: of the readout, or of the read-back after writes
  // The correction's own: what the brake switch read before, each write, whether the drive
  // confirmed all four, and what the correction came to ("written", "not needed", ...).
  std::string brakeSwitchBefore;
  std::vector<LoggedWrite> writes;
  bool confirmed = false;
  std::string outcome;
  std::string note;           // the engineer's: the site, the serial number, the job

  bool operator==(const LogEntry&) const = default;
};

// Where entries are kept. Append returns at once: an entry is written off the caller's thread,
// and a log that cannot be kept never stops a readout or a correction.
class ServiceRecord {
 public:
  virtual ~ServiceRecord() = default;
  virtual void Append(LogEntry entry) = 0;
  // The note set for the entries still to come (the site or job of the visit); empty for none.
  virtual std::string StandingNote() const = 0;
};

// The entry for a refresh that opened its port; none where it could not open it or was stopped
// before it had read anything.
std::optional<LogEntry> EntryOfRefresh(const RefreshResult& result);
// The entry for a correction that opened its port; `before` is what the brake switch read on the
// window when it was asked for, where the pre-check did not read it.
std::optional<LogEntry> EntryOfCorrection(const CorrectionResult& result,
                                          const std::string& before);

// What a readout found, as the log keeps it.
LoggedValues ValuesOf(const ReadoutResult& readout);
std::string AnsweredOf(const ReadoutResult& readout);

}  // namespace rqn
