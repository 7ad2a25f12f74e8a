#pragma once

#include <stdexcept>
#include <string>

namespace rqn {

// A failure reported by the serial port. what() is a sentence for a person: it names the port
// and says what went wrong (fact()), then what to do where that is known (advice()). A caller
// that knows better what to do, such as a correction cut short, says the fact with its own advice.
// The system's own words about it, for support, are kept apart (details()).
class CommError : public std::runtime_error {
 public:
  enum class Kind {
    NoSuchPort,           // the device does not exist
    PermissionDenied,     // the user may not open serial devices
    Busy,                 // another program holds the port
    UnsupportedSettings,  // the device refuses the line settings
    BadSettings,          // the settings text is malformed
    BadPortNumber,        // a port number below 1
    AlreadyOpen,          // an operation that needs the port closed
    NotOpen,              // an operation that needs the port open
    LineFailed,           // reading or writing failed (adapter unplugged, line hung up)
    StillOpening,         // an earlier opening of the device has not returned yet
    Other,
  };

  CommError(Kind kind, const std::string& fact, const std::string& advice = {},
            const std::string& details = {})
      : std::runtime_error(advice.empty() ? fact : fact + " " + advice),
        kind_(kind),
        fact_(fact),
        advice_(advice),
        details_(details) {}

  Kind kind() const { return kind_; }
  const std::string& fact() const { return fact_; }
  const std::string& advice() const { return advice_; }
  const std::string& details() const { return details_; }

 private:
  Kind kind_;
  std::string fact_;
  std::string advice_;
  std::string details_;
};

}  // namespace rqn
