#pragma once
// Where a link thread hands what it found, and what stage it has reached, to an object on the
// session's thread: each post runs there, in order, and those still queued when the object goes
// are dropped by Qt with it. A post after the object has gone does nothing. Any thread may post;
// the object's own thread closes the mailbox as the object goes.

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <mutex>

namespace rqn {

class Mailbox {
 public:
  explicit Mailbox(QObject* receiver) : receiver_(receiver) {}

  // Runs `action` on the receiver's thread, after what was posted before it. False where the
  // receiver has gone: `action` is dropped unrun.
  bool Post(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (receiver_ == nullptr) return false;
    QMetaObject::invokeMethod(receiver_, std::move(action), Qt::QueuedConnection);
    return true;
  }

  // The receiver is going: nothing more reaches it.
  void Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    receiver_ = nullptr;
  }

 private:
  std::mutex mutex_;
  QObject* receiver_;
};

}  // namespace rqn
