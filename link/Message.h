#pragma once
// What the user is told about a command: the main text, in a field engineer's words (what
// happened to the drive, what it means, what to do), and the details for support: the protocol's
// texts and the system's own words, shown on request.

#include <ostream>
#include <string>

namespace rqn {

struct Message {
  std::string text;
  std::string details;  // empty where there are none

  bool operator==(const Message&) const = default;
};

// The whole message as one text, for a copy into a service report: the details follow the main
// text after a blank line.
inline std::string WholeText(const Message& message) {
  return message.details.empty() ? message.text : message.text + "\n\n" + message.details;
}

inline void PrintTo(const Message& message, std::ostream* os) {
  *os << "text: \"" << message.text << "\", details: \"" << message.details << "\"";
}

}  // namespace rqn
