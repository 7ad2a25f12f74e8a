#pragma once
// One piece of link work on a thread of its own: a refresh, a correction, a count of the ports, or
// one port's part of the search. The session never waits on a port: it starts the work here, and
// what the work reports reaches this object on the session's thread (a Mailbox), so that whatever
// a run that the session has let go of still reports is dropped, what was on its way included.
//
// Each run gets a fresh thread, with a port instance, an event pump and a clock made on that
// thread (MakeLinkParts), so that an opening which hangs in the system (a Bluetooth serial port on
// Windows can take half a minute) holds back nothing but its own thread. Everything the thread
// can still reach once its run is gone it holds a share of: nothing it touches is destroyed under
// it, the program's end included. An idle link costs nothing: a thread exists only while its work
// runs, and it waits for the drive by sleeping in its own event loop.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "LinkParts.h"
#include "LinkTrace.h"
#include "Mailbox.h"
#include "StopRequest.h"
#include "modComms.h"

namespace rqn {

// Runs an action on the session's thread, in the run's name: dropped once the run has gone.
using Post = std::function<void(std::function<void()>)>;

class LinkRun final : public QObject {
  Q_OBJECT

 public:
  // Stops the work (StopRequest) and lets it go: what it still reports is dropped. Its thread runs
  // to its end by itself, closing what it opened.
  ~LinkRun() override;

  // Lets the work go, as the destructor does, and deletes this run once the session's thread is
  // back in its event loop: safe from within what the run reported.
  void LetGo();

  // Asks the work to stop: a wait under way ends at once, and nothing more goes on the line but
  // the correction's writes, which run to their end. An opening in the system cannot be cut
  // short: it returns in its own time, and the work then closes the port unused. True where the
  // writes had begun: the result must be awaited.
  bool Stop();

  // How many link threads are at work in this process: started, and what they found not yet
  // handled or dropped.
  static int Running();

  // Starts `work` on a new thread, on a link of parts that `make` makes there and that follows
  // this run's stop. `done` runs on `parent`'s thread with the result, once the work has ended
  // and its parts are gone (the port is closed by then), unless the run has gone first. `work`
  // may report as it goes through the Post it is given.
  template <typename Result>
  static LinkRun* Start(QObject* parent, MakeLinkParts make, std::shared_ptr<LinkTrace> trace,
                        std::function<Result(modComms&, const Post&)> work,
                        std::function<void(Result)> done);

 private:
  // What the run and its thread share.
  struct Shared {
    explicit Shared(QObject* receiver) : mail(receiver) {}
    StopRequest stop;
    Mailbox mail;
    std::mutex mutex;
    EventPump* events = nullptr;  // the work's, while it runs
    void Attach(EventPump* pump) {
      std::lock_guard<std::mutex> lock(mutex);
      events = pump;
    }
  };
  // Counts a thread from its start until what it found is handled or dropped.
  struct Counted {
    Counted();
    ~Counted();
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
  };

  explicit LinkRun(QObject* parent);
  static void RunOnNewThread(std::function<void()> body);

  std::shared_ptr<Shared> shared_;
};

template <typename Result>
LinkRun* LinkRun::Start(QObject* parent, MakeLinkParts make, std::shared_ptr<LinkTrace> trace,
                        std::function<Result(modComms&, const Post&)> work,
                        std::function<void(Result)> done) {
  auto* run = new LinkRun(parent);
  std::shared_ptr<Shared> shared = run->shared_;
  auto counted = std::make_shared<Counted>();
  RunOnNewThread([shared, counted, make = std::move(make), trace = std::move(trace),
                  work = std::move(work), done = std::move(done)]() mutable {
    const Post post = [shared](std::function<void()> action) {
      shared->mail.Post(std::move(action));
    };
    std::optional<Result> result;
    {
      LinkParts parts = make();
      modComms link(*parts.port, *parts.events, *parts.clock, trace ? *trace : NoTrace(),
                    &shared->stop);
      shared->Attach(parts.events.get());
      result.emplace(work(link, post));
      shared->Attach(nullptr);
    }
    // Counted until what it found has been handled, or dropped with its run: whoever sees no
    // thread at work sees it on show, and any work that started from it counted.
    shared->mail.Post([counted = std::move(counted), done = std::move(done),
                       result = std::move(*result)]() mutable { done(std::move(result)); });
  });
  return run;
}

}  // namespace rqn
