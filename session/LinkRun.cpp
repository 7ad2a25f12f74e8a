#include "LinkRun.h"

#include <QThread>

namespace rqn {

namespace {
// Trivially destroyed: a thread left behind by an opening that hangs may count itself out while
// the program ends.
std::atomic<int> running{0};
}  // namespace

LinkRun::Counted::Counted() { running.fetch_add(1); }
LinkRun::Counted::~Counted() { running.fetch_sub(1); }

LinkRun::LinkRun(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>(this)) {}

LinkRun::~LinkRun() {
  shared_->mail.Close();
  Stop();
}

void LinkRun::LetGo() {
  shared_->mail.Close();
  Stop();
  deleteLater();
}

bool LinkRun::Stop() {
  const bool writing = shared_->stop.Ask();
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // A stop asked before the pump was there finds the link at its first look.
  if (shared_->events != nullptr) shared_->events->Wake();
  return writing;
}

int LinkRun::Running() { return running.load(); }

void LinkRun::RunOnNewThread(std::function<void()> body) {
  QThread* thread = QThread::create(std::move(body));
  thread->setObjectName(QStringLiteral("rqn link"));
  // Deleted on the session's thread once it has finished. A thread still stuck in the system's
  // opening when the program ends is never deleted, so it neither holds nor aborts the exit.
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}

}  // namespace rqn
