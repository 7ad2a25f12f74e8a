#pragma once
// The search for the drive: the identity poll alone on every serial port of the computer, all of
// them at once, each opened and closed as a command does. Nothing else goes on the line: no
// parameter is read and nothing is written, so a port whose device is no RQN+ drive hears one
// poll and no more.
//
// Asked side by side, ports cost one wait bound in all, not one each, and a port whose opening
// hangs (a Bluetooth serial port on Windows, a dying adapter) holds back no other. Each port's
// part (ProbePort) runs on a thread of its own; SearchTally keeps what they gave and decides when
// the search has ended. Pure: the window starts the threads and shows the progress and the end.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Message.h"
#include "PendingOpenings.h"
#include "PortDirectory.h"
#include "modComms.h"

namespace rqn {

// How long a port may take to open before the search gives it up. A serial port opens in
// milliseconds; one that takes seconds is trying to reach a paired Bluetooth device, or its
// driver is stuck, and will seldom lead to a drive.
inline constexpr std::chrono::seconds kSearchOpenBound{3};

// What one port gave.
struct PortProbe {
  enum class Result {
    Drive,            // an RQN+ drive answered "0RQN"
    NoAnswer,         // nothing came back
    Garbled,          // characters came, but no readable answer
    OtherDevice,      // a device that is no RQN+ drive answered
    InUse,            // another program holds the port: it was left alone
    NotOpened,        // it could not be opened for another reason
    Failed,           // the line failed during the poll
    NotOpenedInTime,  // its opening had not returned within kSearchOpenBound: given up
    StillOpening,     // an earlier opening of it had not returned yet: not asked
    Stopped,          // the search was cancelled or gave the port up before it was asked
  };
  PortEntry port;
  Result result = Result::NoAnswer;
  std::string detail;            // what another device answered (printable part), or why it failed
  std::string systemWords = {};  // the system's own words on a failed opening, for support
};

// Between a port's opening returning and the search's opening bound passing, whichever comes
// first wins: a port given up at the bound is never polled, whenever its opening returns, and a
// port whose opening has returned is asked and waited for, whatever the bound does meanwhile.
// Thread-safe.
class OpeningRace {
 public:
  // The port's own thread, once its opening has returned: true where it may be asked.
  bool Returned() { return Settle(State::Returned); }
  // The search, at its bound: true where the port is given up.
  bool GiveUp() { return Settle(State::GivenUp); }

 private:
  enum class State { Opening, Returned, GivenUp };
  bool Settle(State to) {
    State expected = State::Opening;
    return state_.compare_exchange_strong(expected, to) || expected == to;
  }
  std::atomic<State> state_{State::Opening};
};

// One port's part of the search, on a link of its own: opens `port` (unless an earlier opening of
// it is still pending in `pending`), settles `race` once the opening has returned, and where it
// won calls `opened` and polls II once; then closes the port. A stop asked of the link (the
// search cancelled) before the opening means no opening; after it, the port is closed unused.
// `pending` and `race` may be null. Never throws.
PortProbe ProbePort(modComms& link, const PortEntry& port, PendingOpenings* pending,
                    OpeningRace* race = nullptr, const std::function<void()>& opened = {});

struct SearchOutcome {
  std::vector<PortProbe> probes;  // in the order of the ports; none where cancelled
  bool cancelled = false;

  // The ports where an RQN+ drive answered.
  std::vector<PortEntry> Drives() const;
};

// What the ports of one search have given so far. Every port is asked from the start; the tally
// takes each port's end as it comes, in any order.
class SearchTally {
 public:
  explicit SearchTally(std::vector<PortEntry> ports);

  std::size_t Count() const { return ports_.size(); }
  const PortEntry& Port(std::size_t i) const { return ports_.at(i); }

  // Port i's opening has returned: it is being asked now.
  void Opened(std::size_t i);
  // Port i's part has ended with `probe`. Ignored for a port given up, and once cancelled.
  void Ended(std::size_t i, PortProbe probe);
  // The opening bound has passed: every port whose opening has not returned, as far as the tally
  // knows, and that `giveUp` gives up (its OpeningRace) is given up as "did not open in time";
  // one whose opening did return meanwhile is being asked. Returns the indexes given up, whose
  // parts are to be stopped.
  std::vector<std::size_t> GiveUpOpenings(const std::function<bool(std::size_t)>& giveUp);
  // The user cancelled, or the window is closing: the search has ended, with nothing found.
  void Cancel();

  // Every port has ended or been given up, or the search was cancelled.
  bool Done() const;
  bool Cancelled() const { return cancelled_; }
  // How many ports have ended, and which are still waited for, in port order.
  std::size_t EndedCount() const;
  std::vector<PortEntry> Waiting() const;
  // Whether port i is still opening (its opening has not returned).
  bool StillOpening(std::size_t i) const;

  SearchOutcome Outcome() const;

 private:
  enum class State { Opening, Asking, Ended };
  std::vector<PortEntry> ports_;
  std::vector<State> states_;
  std::vector<PortProbe> probes_;
  bool cancelled_ = false;
};

// The progress as the dialog says it: how many ports have answered, and which are still waited
// for, each as its menu names it ("COM4 – Standard Serial over Bluetooth link").
std::string SearchProgressText(const SearchTally& tally);

// What the user is told when no drive answered anywhere: what each port gave, one a line, and
// what to do.
Message NoDriveFoundMessage(const SearchOutcome& outcome);

}  // namespace rqn
