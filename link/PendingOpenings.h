#pragma once
// The openings of serial devices under way in this process: one at most for each device. An
// opening can hang in the system for as long as the system likes (a Bluetooth serial port on
// Windows, a dying adapter's driver); the command that started it is then left behind, and its
// thread with it, until the opening returns. A later command on that device does not open it
// again beside it: it learns that the device is still opening from the last attempt. So threads
// stay bounded however often the user cancels, and nobody is told that another program holds a
// port that this one is still opening. Thread-safe.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "PortDirectory.h"

namespace rqn {

class modComms;

class PendingOpenings {
 public:
  // Called on the opening's own thread each time an opening ends, with its device.
  using Ended = std::function<void(const std::string& device)>;

  // The use of `device`, from Begin to the end of the claim's life: its opening, and what the
  // command does with it until the port is closed again.
  class Claim {
   public:
    Claim(PendingOpenings& openings, std::string device)
        : openings_(openings), device_(std::move(device)) {}
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim();

   private:
    PendingOpenings& openings_;
    std::string device_;
  };
  using Held = std::unique_ptr<Claim>;

  // Claims `device`. Throws CommError (StillOpening) naming the port `label` where an opening of
  // that device, or a command on it, is under way already.
  [[nodiscard]] Held Begin(const std::string& device, const std::string& label);

  bool Pending(const std::string& device) const;
  // How many openings are under way.
  std::size_t Count() const;

  // Heard from then on, whenever an opening ends; one listener.
  void OnEnded(Ended ended);

 private:
  void End(const std::string& device);

  mutable std::mutex mutex_;
  std::set<std::string> devices_;
  Ended ended_;
};

// What a port's device is known by among the pending openings: its device, or its name where the
// device is not known.
std::string OpeningKey(const PortEntry& port);

// Opens `port` on `link` with the drive's line settings, unless an opening of its device is
// still pending from an earlier command (then CommError, StillOpening, and nothing is opened).
// Throws as modComms::OpenComms does. The device is claimed into `claim` before the opening, for
// the caller to let go of once it has closed the port again, however long the system takes.
// `pending` may be null: nothing is claimed then.
void OpenPort(modComms& link, const PortEntry& port, PendingOpenings* pending,
              PendingOpenings::Held& claim);

}  // namespace rqn
