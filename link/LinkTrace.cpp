#include "LinkTrace.h"

#include <array>
#include <cstdio>

namespace rqn {

namespace {

class Silent final : public LinkTrace {
 public:
  bool Enabled() const override { return false; }
  void Line(const std::string&) override {}
};

constexpr std::array<std::string_view, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

}  // namespace

LinkTrace& NoTrace() {
  static Silent silent;
  return silent;
}

std::string Readable(std::string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (const char c : chars) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code < 0x7F) {
      out += c;
      continue;
    }
    out += '<';
    if (code < kControlNames.size()) {
      out += kControlNames[code];
    } else if (code == 0x7F) {
      out += "DEL";
    } else {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", code);
      out += hex;
    }
    out += '>';
  }
  return out;
}

std::string TraceLine(std::chrono::nanoseconds sinceCommandBegan, std::string_view what) {
  char time[32];
  std::snprintf(time, sizeof time, "%8.1f ms  ",
                std::chrono::duration<double, std::milli>(sinceCommandBegan).count());
  return time + std::string(what);
}

}  // namespace rqn
