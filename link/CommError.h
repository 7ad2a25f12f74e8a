#pragma once

#include <stdexcept>
#include <string>

namespace rqn {

// A failure reported by the serial port. what() is a sentence for a person: it names the port
// and says what went wrong, and what to do where that is known.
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
    Other,
  };

  CommError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace rqn
