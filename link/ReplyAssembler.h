#pragma once
// The reply receiver's decisions, one received character at a time, with no port and no clock:
// the loop in modComms only waits, reads and feeds. Kept pure so that it can be checked case by
// case and fuzzed on its own.
//
// Invariants, whatever characters arrive:
//   - the characters taken never grow past kMaxReplyLength, plus the block check;
//   - after an ETX exactly one more character is taken (the block check) and the reply ends;
//   - once Ended, further characters change nothing.

#include <cstddef>
#include <optional>
#include <string>

namespace rqn {

class ReplyAssembler {
 public:
  enum class State { WaitingForCharacter, WaitingForBlockCheck, Ended };

  // How a reception ended, for the trace of the conversation.
  enum class Ending {
    NotYet,
    SingleCharacter,  // a leading ACK, NAK or EOT
    DataReply,        // through ETX, the block check matched
    BlockCheckWrong,  // through ETX, the block check did not match
    TooLong,          // kMaxReplyLength characters without an ETX
    GaveUp,           // a character did not come in time
  };

  // A real data reply is a few tens of characters. A line that keeps sending without an ETX
  // (noise, another device, a stuck transmitter) is cut off here, so it cannot hold a command
  // for ever or grow memory without bound.
  static constexpr std::size_t kMaxReplyLength = 1024;

  // Takes one received character and returns the state it leads to:
  //   - EOT, ACK or NAK as the very first character ends the reply with that character alone;
  //   - later in a reply they, STX, ENQ and everything else are ordinary characters;
  //   - ETX is collected and the next character is taken as the block check, whatever it is;
  //     the reply ends with the collected text when it matches and with the empty text when not;
  //   - a collected text that reaches kMaxReplyLength characters without an ETX ends the reply
  //     with the empty text.
  State Feed(char c);

  // Ends the reception with the empty reply text (a character did not come in time).
  void GiveUp();

  State state() const { return state_; }
  Ending ending() const { return ending_; }

  // The reply text once Ended: empty, a single ACK/NAK/EOT, or everything from the first
  // character through the first ETX, without the block check character.
  const std::string& ReplyText() const { return reply_; }

  // Every character this reception took, in order, the block check included; what a reply that
  // was given up or refused had brought so far.
  std::string Taken() const;

 private:
  void End(Ending ending, std::string reply);

  State state_ = State::WaitingForCharacter;
  Ending ending_ = Ending::NotYet;
  std::string collected_;  // what came before the block check
  std::optional<char> blockCheck_;
  std::string reply_;
};

}  // namespace rqn
