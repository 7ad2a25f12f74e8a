#pragma once
// How the link waits for the drive: before every read it hands control to the event processing of
// the command's thread, and while the line is quiet it sleeps there rather than spinning.

#include <chrono>
#include <optional>

namespace rqn {

using LinkClock = std::chrono::steady_clock;

// Where the link reads the time, so that tests can step it instead of sleeping.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LinkClock::time_point Now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  LinkClock::time_point Now() const override { return LinkClock::now(); }
};

class EventPump {
 public:
  virtual ~EventPump() = default;

  // Handles the events the window has pending and returns. Given `sleepUntil`, and when no event
  // is pending, it first sleeps until the next event arrives (a character on the port, a click,
  // a repaint) or until that moment, whichever comes first. Never busy-waits.
  virtual void ProcessPendingEvents(std::optional<LinkClock::time_point> sleepUntil) = 0;

  // Makes a sleep under way in ProcessPendingEvents end at once, or the next one if none is under
  // way: for a wait that has been asked to stop (a Cancel, a window being closed). Any thread may
  // call it.
  virtual void Wake() = 0;
};

}  // namespace rqn
