#pragma once
// One drive at address "0000", as the tool sees it on the line: it answers poll frames with
// data replies and write frames with ACK or NAK. Pure: bytes in, bytes out, no port and no time.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rqn::sim {

struct DriveValues {
  std::string identity = "0RQN";
  int powerBoardCode = 18;  // " 4.0kW 400V B": frame B
  int language = 0;         // English
  int frequency = 0;        // 50Hz
  int brakeSwitch = 1;      // Not Fitted: the correction is offered
  // Value texts sent exactly as given, in place of the ones worked out from the fields above.
  std::map<std::string, std::string> rawValueTexts;
};

// The value texts the drive sends, shaped so that the tool's decoding is exercised for real:
//   II  "1" identity "0110"   (the first data character is not part of the identity)
//   PB  "000000" code "00"    (the code as four hex digits at characters 7 to 10)
//   DL  language "0"          (two decimal digits, then a character the tool drops)
//   DF  "0" frequency, DB "0" brake switch
std::map<std::string, std::string> ValueTexts(const DriveValues& values);

// The drive's data reply: STX mnemonic data ETX block check.
std::string DataReply(std::string_view mnemonic, std::string_view data);

// What one received frame is.
struct Frame {
  enum class Kind { Poll, Write } kind;
  std::string mnemonic;   // poll: the two characters before ENQ; write: the first two of the text
  std::string writeText;  // write frames: everything between STX and ETX
  bool blockCheckOk = true;
  std::string bytes;  // the frame as it came
};

// Cuts frames out of the bytes the tool sends. Bytes outside a frame, or a frame for another
// address, are dropped; a frame is only complete once its last character (ENQ, or the block
// check after ETX) has come.
class FrameSplitter {
 public:
  std::vector<Frame> Feed(std::string_view bytes);

 private:
  std::string pending_;
};

class DriveModel {
 public:
  explicit DriveModel(DriveValues values = {}) : values_(std::move(values)) {}

  // The answer to one frame: a data reply to a poll of a known mnemonic, EOT to an unknown one;
  // ACK to a write with a good block check to !1, !3 or a well-formed "DB>nn" (which sets the
  // brake switch), NAK to anything else.
  std::string Answer(const Frame& frame);

  const DriveValues& values() const { return values_; }
  DriveValues& values() { return values_; }

 private:
  DriveValues values_;
};

// Control characters named, for logs a person reads: "<EOT>0000II<ENQ>".
std::string Readable(std::string_view bytes);

}  // namespace rqn::sim
