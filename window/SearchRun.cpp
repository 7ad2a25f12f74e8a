#include "SearchRun.h"

#include "DriveCommands.h"

namespace rqn {

SearchRun::SearchRun(const std::vector<PortEntry>& ports, const MakeLinkParts& make,
                     std::shared_ptr<LinkTrace> trace, std::chrono::milliseconds openBound,
                     QObject* parent)
    : QObject(parent), tally_(ports) {
  openBound_.setSingleShot(true);
  connect(&openBound_, &QTimer::timeout, this, &SearchRun::GiveUpOpenings);
  for (std::size_t i = 0; i < ports.size(); ++i) {
    const PortEntry port = ports[i];
    std::shared_ptr<bool> alive = alive_;
    std::function<PortProbe(modComms&, MSComm&)> work = [this, i, port, alive](modComms& link,
                                                                               MSComm&) {
      return ProbePort(link, port, std::string(kSettings), [this, i, alive] {
        PostToWindow([this, i, alive] {
          if (!*alive) return;
          tally_.Opened(i);
          emit progressed();
        });
      });
    };
    tasks_.push_back(
        StartLinkTask<PortProbe>(make, trace, std::move(work), [this, i](PortProbe probe) {
          tally_.Ended(i, std::move(probe));
          emit progressed();
          EndIfDone();
        }));
  }
  openBound_.start(openBound);
  // A computer without serial ports has ended its search at once; told once the caller listens.
  QMetaObject::invokeMethod(this, &SearchRun::EndIfDone, Qt::QueuedConnection);
}

SearchRun::~SearchRun() {
  *alive_ = false;
  for (const std::shared_ptr<LinkTask>& task : tasks_) {
    task->Stop();
    task->Drop();
  }
}

void SearchRun::GiveUpOpenings() {
  for (std::size_t i : tally_.GiveUpOpenings()) {
    // Its opening goes on in the system; when it returns, the port is closed unused.
    tasks_.at(i)->Stop();
    tasks_.at(i)->Drop();
  }
  emit progressed();
  EndIfDone();
}

void SearchRun::Cancel() {
  tally_.Cancel();
  for (const std::shared_ptr<LinkTask>& task : tasks_) {
    task->Stop();
    task->Drop();
  }
  EndIfDone();
}

void SearchRun::EndIfDone() {
  if (finished_ || !tally_.Done()) return;
  finished_ = true;
  openBound_.stop();
  emit finished();
}

}  // namespace rqn
