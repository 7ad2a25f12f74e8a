#pragma once
// A command on a thread of its own. The window never waits on a port: it starts a command here
// and shows the result when it arrives. Each command gets a fresh thread, with a port instance,
// an event pump and a clock made on that thread (MakeLinkParts), so that an opening which hangs
// in the system (a Bluetooth serial port on Windows can take half a minute) holds back nothing
// but its own thread: the window drops it, and the next command runs on a thread of its own.
//
// An idle link costs nothing: a thread exists only while its command runs, and it waits for the
// drive by sleeping in its own event loop (QtEventPump).

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "LinkParts.h"
#include "LinkTrace.h"
#include "StopRequest.h"
#include "modComms.h"

namespace rqn {

class LinkTask {
 public:
  // Asks the command to stop: a wait under way ends at once, and nothing more goes on the line,
  // except within the correction's writes, which run to their end (modComms::BeginUnit). An
  // opening in the system cannot be cut short: it returns in its own time, and the command then
  // closes the port unused. Any thread. True where the command had committed itself to its
  // writes first: it runs them to their end, and its result must be awaited.
  bool Stop();
  bool StopAsked() const { return stop_.Asked(); }

  // Forgets the command: its result never reaches the window. Its thread runs to its end by
  // itself, closing what it opened. The window's thread only.
  void Drop() { dropped_ = true; }
  bool Dropped() const { return dropped_; }

  // How many commands are at work in this process: started, and their result not yet handled on
  // the window's thread (dropped ones until their thread has ended).
  static int Running();

  // For StartLinkTask: the stop the command's link follows, and the event pump to wake while it
  // waits (null once it has gone).
  StopRequest& Request() { return stop_; }
  void Attach(EventPump* events);

 private:
  StopRequest stop_;
  std::mutex mutex_;
  EventPump* events_ = nullptr;
  bool dropped_ = false;
};

namespace detail {
// Runs `body` on a new thread, which deletes itself once done; counted in Running() until
// WorkEnded is called for it.
void RunOnNewThread(std::function<void()> body);
void WorkEnded();
}  // namespace detail

// Runs `action` on the window's thread (the application object's), after what was posted before
// it. Returns at once; any thread.
void PostToWindow(std::function<void()> action);

// Starts `work` on a new thread, with a link on parts that `make` makes there, following the
// task's stop. `done` runs on the window's thread with the result, once the work has ended and
// its parts are gone (the port is closed by then), unless the task was dropped first.
template <typename Result>
std::shared_ptr<LinkTask> StartLinkTask(MakeLinkParts make, std::shared_ptr<LinkTrace> trace,
                                        std::function<Result(modComms&, MSComm&)> work,
                                        std::function<void(Result)> done) {
  auto task = std::make_shared<LinkTask>();
  detail::RunOnNewThread([task, make = std::move(make), trace, work = std::move(work),
                          done = std::move(done)]() mutable {
    std::optional<Result> result;
    {
      LinkParts parts = make();
      modComms link(*parts.port, *parts.events, *parts.clock, trace ? *trace : NoTrace(),
                    &task->Request());
      task->Attach(parts.events.get());
      result.emplace(work(link, *parts.port));
      task->Attach(nullptr);
    }
    PostToWindow([task, done = std::move(done), result = std::move(*result)]() mutable {
      if (!task->Dropped()) done(std::move(result));
      // Counted until its result has been handled: whoever sees no command at work sees what
      // it found on show, and any command that started from it counted.
      detail::WorkEnded();
    });
  });
  return task;
}

}  // namespace rqn
