#pragma once
// Where a link thread hands what it found, and what stage it has reached, to an object on the
// session's thread: each post runs there, in order. Once the mailbox is closed (its receiver is
// letting go of the work, or going), nothing more runs: neither what is posted after, nor what
// was posted before and is still on its way. Any thread may post; the receiver's own thread
// closes the mailbox.

#include <QCoreApplication>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace rqn {

class Mailbox {
 public:
  explicit Mailbox(QObject* receiver) : receiver_(receiver) {}

  // Runs `action` on the receiver's thread, after what was posted before it, unless the mailbox
  // has been closed by then. False where it was closed already: `action` is dropped unrun.
  bool Post(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (receiver_ == nullptr) return false;
    QMetaObject::invokeMethod(
        receiver_,
        [open = open_, action = std::move(action)] {
          if (open->load()) action();
        },
        Qt::QueuedConnection);
    return true;
  }

  // Nothing more reaches the receiver, what is on its way included. The receiver's thread.
  void Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    receiver_ = nullptr;
    open_->store(false);
  }

 private:
  std::mutex mutex_;
  QObject* receiver_;
  // Looked at where a post is delivered, on the receiver's thread.
  std::shared_ptr<std::atomic<bool>> open_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace rqn
