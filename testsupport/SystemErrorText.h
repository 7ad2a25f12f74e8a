#pragma once
// Whether a message carries one of the system's error texts ("No such file or directory",
// "Inappropriate ioctl for device", ...), as a message built from a left-over errno would.

#include <cstring>
#include <string>

namespace rqn::testsupport {

// The first system error text found in `message`; empty when there is none.
inline std::string SystemErrorTextIn(const std::string& message) {
  constexpr int kLastErrno = 133;  // Linux's errno values run from 1 to 133
  for (int e = 1; e <= kLastErrno; ++e) {
    const std::string text = std::strerror(e);
    if (text.rfind("Unknown error", 0) == 0) continue;
    if (message.find(text) != std::string::npos) return text;
  }
  return {};
}

}  // namespace rqn::testsupport
