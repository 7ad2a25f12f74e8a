#pragma once
// The search for the drive: the identity poll alone, on each serial port of the computer in turn,
// each opened and closed as a command does. Nothing else goes on the line: no parameter is read
// and nothing is written, so a port whose device is no RQN+ drive hears one poll and no more.
// Pure; the window shows the progress and what was found.

#include <cstddef>
#include <string>
#include <vector>

#include "PortDirectory.h"
#include "modComms.h"

namespace rqn {

// What one port gave.
struct PortProbe {
  enum class Result {
    Drive,        // an RQN+ drive answered "0RQN"
    NoAnswer,     // nothing came back
    Garbled,      // characters came, but no readable answer
    OtherDevice,  // a device that is no RQN+ drive answered
    InUse,        // another program holds the port: it was left alone
    NotOpened,    // it could not be opened for another reason
    Failed,       // the line failed during the poll
  };
  PortEntry port;
  Result result = Result::NoAnswer;
  std::string detail;  // what another device answered (printable part), or why it failed
};

// How the search reports its progress and learns of a cancel.
class SearchProgress {
 public:
  virtual ~SearchProgress() = default;
  // Port `index` of `count` is about to be tried.
  virtual void Trying(const PortEntry& port, std::size_t index, std::size_t count) = 0;
  // True once the user has cancelled (or the window is closing). The wait under way is ended by
  // modComms::AbortWait; this tells the search not to go on to the next port.
  virtual bool Cancelled() const = 0;
};

struct SearchOutcome {
  std::vector<PortProbe> probes;  // in the order tried; the port under way at a cancel is left out
  bool cancelled = false;

  // The ports where an RQN+ drive answered.
  std::vector<PortEntry> Drives() const;
};

// Tries `ports` one at a time, in order, with `settings`: opens each, polls II once, closes it.
SearchOutcome SearchForDrive(modComms& link, const std::vector<PortEntry>& ports,
                             const std::string& settings, SearchProgress& progress);

// What the user is told when no drive answered anywhere: what each port gave, one a line, and
// what to do.
std::string NoDriveFoundMessage(const SearchOutcome& outcome);

}  // namespace rqn
