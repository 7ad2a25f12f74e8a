#include "LineSettings.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "CommError.h"
#include "Translate.h"

namespace rqn {

namespace {

[[noreturn]] void Reject(const std::string& text, const std::string& why) {
  throw CommError(CommError::Kind::BadSettings,
                  "The line settings \"" + text + "\" are not valid: " + why +
                      ". They take the form baud,parity,data bits,stop bits, such as 19200,E,7,1.");
}

std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

bool ReadWhole(std::string_view field, int& value) {
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  return ec == std::errc() && ptr == end && !field.empty();
}

}  // namespace

LineSettings ParseSettings(const std::string& text) {
  const std::vector<std::string_view> f = SplitFields(text);
  if (f.size() != 4) Reject(text, "there must be four fields separated by commas");

  LineSettings s;
  if (!ReadWhole(f[0], s.baud) || s.baud <= 0)
    Reject(text, "the baud rate must be a positive number");

  if (f[1].size() != 1) Reject(text, "the parity must be one letter: N, E, O, M or S");
  switch (f[1][0]) {
    case 'N':
    case 'n':
      s.parity = LineSettings::Parity::None;
      break;
    case 'E':
    case 'e':
      s.parity = LineSettings::Parity::Even;
      break;
    case 'O':
    case 'o':
      s.parity = LineSettings::Parity::Odd;
      break;
    case 'M':
    case 'm':
      s.parity = LineSettings::Parity::Mark;
      break;
    case 'S':
    case 's':
      s.parity = LineSettings::Parity::Space;
      break;
    default:
      Reject(text, "the parity must be one letter: N, E, O, M or S");
  }

  if (!ReadWhole(f[2], s.dataBits) || s.dataBits < 5 || s.dataBits > 8) {
    Reject(text, "the data bits must be 5, 6, 7 or 8");
  }

  if (f[3] == "1") {
    s.stopBits = LineSettings::StopBits::One;
  } else if (f[3] == "1.5") {
    s.stopBits = LineSettings::StopBits::OneAndHalf;
  } else if (f[3] == "2") {
    s.stopBits = LineSettings::StopBits::Two;
  } else {
    Reject(text, "the stop bits must be 1, 1.5 or 2");
  }
  return s;
}

std::string SettingsNotTaken(const LineSettings& want, const LineSettings& took) {
  std::vector<std::string> wrong;
  if (took.baud != 0 && took.baud != want.baud) {
    wrong.push_back(Fill(Translate("LineSettings", "%1 baud"), {std::to_string(want.baud)}));
  }
  if (took.dataBits != want.dataBits) {
    wrong.push_back(
        Fill(Translate("LineSettings", "%1 data bits"), {std::to_string(want.dataBits)}));
  }
  if (took.parity != want.parity) {
    switch (want.parity) {
      case LineSettings::Parity::None:
        wrong.push_back(Translate("LineSettings", "no parity"));
        break;
      case LineSettings::Parity::Even:
        wrong.push_back(Translate("LineSettings", "even parity"));
        break;
      case LineSettings::Parity::Odd:
        wrong.push_back(Translate("LineSettings", "odd parity"));
        break;
      case LineSettings::Parity::Mark:
        wrong.push_back(Translate("LineSettings", "mark parity"));
        break;
      case LineSettings::Parity::Space:
        wrong.push_back(Translate("LineSettings", "space parity"));
        break;
    }
  }
  if (took.stopBits != want.stopBits) wrong.push_back(Translate("LineSettings", "the stop bits"));
  std::string text;
  for (const std::string& w : wrong) text += (text.empty() ? "" : ", ") + w;
  return text;
}

}  // namespace rqn
