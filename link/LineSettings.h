#pragma once

#include <string>
#include <string_view>

namespace rqn {

// The settings text of the line every RQN+ drive talks on: 19200 baud, even parity, 7 data bits,
// 1 stop bit.
inline constexpr std::string_view kDriveLineSettings = "19200,E,7,1";

// The line settings of a settings text such as "19200,E,7,1".
struct LineSettings {
  enum class Parity { None, Even, Odd, Mark, Space };
  enum class StopBits { One, OneAndHalf, Two };

  int baud = 9600;  // 0 where a device's speed cannot be told
  Parity parity = Parity::None;
  int dataBits = 8;
  StopBits stopBits = StopBits::One;

  bool operator==(const LineSettings&) const = default;
};

// Reads "baud,parity,data bits,stop bits": a positive baud rate, a parity letter N, E, O, M or S
// (either case), 5 to 8 data bits and 1, 1.5 or 2 stop bits, with no blanks.
// Throws CommError (BadSettings) whose message quotes the text and says which field is wrong.
LineSettings ParseSettings(const std::string& text);

// What a device took of the settings `want`, as `took` reads back from it: the settings it did
// not take, named as asked ("7 data bits, even parity"), or empty when it runs as asked. A baud
// rate of 0 in `took` is not compared.
std::string SettingsNotTaken(const LineSettings& want, const LineSettings& took);

}  // namespace rqn
