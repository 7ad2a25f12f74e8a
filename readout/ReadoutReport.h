#pragma once
// What a readout found, and what the user is told of a readout that did not read everything.
// Pure: the window collects the result as it reads and shows the message these give.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Readout.h"

namespace rqn {

struct ReadoutResult {
  IdentityAnswer identity = IdentityAnswer::NoAnswer;
  std::string answered;             // what another device answered (PrintableExcerpt)
  std::vector<std::string> unread;  // the parameters polled that gave no value text, in order
  std::string brakeSwitch;          // what the window shows for the brake switch
  bool brakeSwitchFitted = false;   // DB was read, and reads "Fitted"
  std::string lineFailure;          // what the port said when the line failed; empty if it did not

  // The drive was identified, and its values are on show.
  bool Shown() const { return identity == IdentityAnswer::Expected; }
  // Everything was read.
  bool Complete() const { return Shown() && unread.empty() && lineFailure.empty(); }
};

// What a person calls the value of parameter `mnemonic` ("DL" is "default language").
std::string ParameterName(std::string_view mnemonic);

// "A", "A and B", "A, B and C".
std::string ListInWords(const std::vector<std::string>& items);

// The end of the advice where the drive may be on another port; the window offers the search
// beside such a message.
inline constexpr std::string_view kSearchTheOtherPorts =
    "Search for the drive to try every port, or right-click a port button to choose one.";

// A readout as "Copy readout" puts it on the clipboard, for a service report.
struct ReadoutCopy {
  std::string version;  // the program's: "1.1.0"
  std::string when;     // when it was read: "2026-12-15 19:20:05"
  std::string port;     // where: "COM3 (/dev/ttyUSB1)"
  std::string frame;    // the window's texts, as shown
  std::string rating;
  std::string language;
  std::string frequency;
  std::string brakeSwitch;
};

// Plain text, one line a value, each with what it is:
//   RQN+ Product Info 1.1.0
//   Read 2026-12-15 19:20:05 on COM3 (/dev/ttyUSB1)
//   Frame: RQN+ Frame B
//   Power rating: 4.0kW 400V
//   Default Language: English
//   Default Frequency: 50Hz
//   Brake Switch: Not Fitted
// Blanks around a value (the rating's table entry has them) are left out.
std::string ReadoutCopyText(const ReadoutCopy& readout);

// The message after a refresh, for a readout that was not complete; nothing for a complete one.
// `port` names the port and its device ("COM1 (/dev/ttyUSB0)"). Each says what happened and what
// to do.
std::optional<std::string> ReadoutMessage(std::string_view port, const ReadoutResult& result);

// Why a readout is not complete, as the end of a sentence ("it did not answer"), for a message
// that tells more around it; empty for a complete readout. A failing line is told apart, by the
// port's own words in `lineFailure`.
std::string ReadoutShortfall(const ReadoutResult& result);

}  // namespace rqn
