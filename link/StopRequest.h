#pragma once
// A stop asked of a command from another thread: the user cancelled it, or the window is being
// closed. The command's link looks at it at every wait and before every frame (modComms), and a
// command looks at it before it opens a port and once the opening has returned. Asking is sticky:
// the request stays asked for the rest of the command, whatever port it opens next.
//
// A command may commit itself to a step that a stop must not cut (the correction's writes, which
// the drive takes as one unit): committing and asking exclude each other, so the asker learns
// whether the command will still write, and a command never writes after a stop it could see.

#include <atomic>
#include <mutex>

namespace rqn {

class StopRequest {
 public:
  // Asks for the stop. True where the command had committed itself first: it runs that step to
  // its end, and its result must be awaited.
  bool Ask() {
    std::lock_guard<std::mutex> lock(mutex_);
    asked_.store(true, std::memory_order_release);
    return committed_;
  }
  bool Asked() const { return asked_.load(std::memory_order_acquire); }

  // Commits the command to a step that a stop must not cut; false, and nothing committed, where
  // the stop was asked first.
  bool Commit() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (asked_.load(std::memory_order_acquire)) return false;
    committed_ = true;
    return true;
  }

 private:
  std::mutex mutex_;
  std::atomic<bool> asked_{false};
  bool committed_ = false;
};

}  // namespace rqn
