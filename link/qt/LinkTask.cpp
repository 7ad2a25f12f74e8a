#include "LinkTask.h"

#include <QThread>
#include <atomic>

namespace rqn {

namespace {
std::atomic<int> running{0};
}  // namespace

bool LinkTask::Stop() {
  const bool committed = stop_.Ask();
  std::lock_guard<std::mutex> lock(mutex_);
  if (events_ != nullptr) events_->Wake();
  return committed;
}

void LinkTask::Attach(EventPump* events) {
  std::lock_guard<std::mutex> lock(mutex_);
  events_ = events;
  // A stop asked before the pump was there finds the link at its first look.
}

int LinkTask::Running() { return running.load(); }

namespace detail {

void RunOnNewThread(std::function<void()> body) {
  running.fetch_add(1);
  QThread* thread = QThread::create(std::move(body));
  thread->setObjectName(QStringLiteral("rqn link"));
  // Deleted on the window's thread once it has finished. A thread still stuck in the system's
  // opening when the program ends is never deleted, so it neither holds nor aborts the exit.
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}

void WorkEnded() { running.fetch_sub(1); }

}  // namespace detail

void PostToWindow(std::function<void()> action) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, std::move(action), Qt::QueuedConnection);
  }
}

}  // namespace rqn
