#pragma once
// The one way to stop a command: asked from any thread (the user cancelled, the window is being
// closed, the search gave a port up), looked at by the command's link at every wait and before
// every frame (modComms), and by a command before it opens a port and once the opening has
// returned. Asking is sticky: the request stays asked for the rest of the command, whatever port
// it opens next.
//
// A command may enter a step that a stop must not cut (the correction's writes, which the drive
// takes as one unit: the first unlocks its parameters, the last locks them again). Entering it
// and asking exclude each other under one lock, so the asker learns whether the command will
// still write, and a command never writes after a stop it could see. This is the one place that
// knows whether the writes have begun.

#include <mutex>

namespace rqn {

class StopRequest {
 public:
  // Asks for the stop. True where the command's writes have begun: it runs them to their end,
  // and its result (what the drive made of them) must be awaited.
  bool Ask() {
    std::lock_guard<std::mutex> lock(mutex_);
    asked_ = true;
    return phase_ != Phase::Free;
  }
  bool Asked() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_;
  }

  // Whether the command must stop now: asked, and not within the writes.
  bool Stops() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_ && phase_ != Phase::Writing;
  }

  // Enters the writes; false, and nothing entered, where the stop was asked first.
  bool BeginWrites() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (asked_) return false;
    phase_ = Phase::Writing;
    return true;
  }
  // Leaves them: a stop asked meanwhile takes effect from now. The result is still awaited.
  void EndWrites() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (phase_ == Phase::Writing) phase_ = Phase::Written;
  }
  bool WritesBegun() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return phase_ != Phase::Free;
  }

 private:
  enum class Phase { Free, Writing, Written };
  mutable std::mutex mutex_;
  bool asked_ = false;
  Phase phase_ = Phase::Free;
};

}  // namespace rqn
