#pragma once
// The simulated drive's fault modes as data: a pure function from the drive's answer and the
// fault that applies to the frame to what goes on the line and how it is paced. The program only
// carries the result out on its pseudo-terminal.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DriveModel.h"

namespace rqn::sim {

enum class FaultKind {
  Silence,       // no answer
  BadBcc,        // a data reply whose block check is wrong
  Nak,           // NAK instead of the answer
  Eot,           // EOT instead of the answer
  Garbage,       // a stray character before the answer
  Slow,          // characters further apart than the tool waits
  NoBcc,         // a data reply that stops after its ETX
  HangUp,        // the line goes away halfway through the answer
  HangUpBefore,  // the line goes away instead of answering
  HangUpAfter,   // the line goes away right after the answer
  Stream,        // characters without end and without ETX
  LooseAfter,    // the answer, then the cable works loose: the frames that follow go unheard
};

// The fault's name on the command line ("bad-bcc"), and back; nothing for an unknown name.
std::string_view FaultName(FaultKind kind);
std::optional<FaultKind> FaultNamed(std::string_view name);
// Every fault name, in the order of the enumeration, for the usage text.
std::string FaultNames();

struct Fault {
  FaultKind kind;
  // Empty: every reply. Else a mnemonic ("DB": the poll of DB and every write to it), or a whole
  // write text ("!1>0000": that write alone).
  std::string mnemonic;
};

// The first fault that applies to `frame`: one for its mnemonic or write text, or one for every
// reply.
std::optional<FaultKind> FaultFor(const std::vector<Fault>& faults, const Frame& frame);

// What the drive puts on the line for one frame.
struct Transmission {
  enum class Pace {
    Line,  // a character each character time, like a real line
    Slow,  // a character each slow gap, past the tool's wait
  };
  enum class Then {
    KeepServing,
    HangUp,                // the line goes away after `bytes`, whatever the other end has read
    HangUpOnceReceived,    // the line goes away once the other end has read `bytes` (its next
                           // frame shows it), or after a second
    StreamUntilNextFrame,  // `filler` follows `bytes` without end, until the next frame comes
    CableLoose,            // the frames that come after `bytes` go unheard (SimOptions::looseFor)
  };

  std::string bytes;
  Pace pace = Pace::Line;
  Then then = Then::KeepServing;
  char filler = 'A';

  bool operator==(const Transmission&) const = default;
};

// `answer` is what the drive would send for `frame` (a data reply, ACK, NAK or EOT); `fault` is
// the one that applies, if any.
Transmission Transmit(const Frame& frame, const std::string& answer,
                      std::optional<FaultKind> fault);

}  // namespace rqn::sim
