#pragma once
// Waiting for the window's command: it runs on a thread of the link's, and the window shows its
// result once the result has come back. For the window's tests, the end-to-end tests and the
// Windows ones alike.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "EventWait.h"
#include "frmMain.h"

namespace rqn::testsupport {

// Until the window's command has ended and every thread of the link's has finished, so that
// nothing of one test reaches the next.
inline bool WaitForCommand(const frmMain& window,
                           std::chrono::milliseconds bound = std::chrono::seconds(30)) {
  return WaitUntil([&] { return !window.CommandRunning() && LinkRun::Running() == 0; }, bound);
}

// The longest gap, in milliseconds, that a window which answers the system leaves between two
// turns of its event loop, even on a busy machine. A window held up by a port's opening leaves
// one as long as the opening (the tests make it take seconds), far beyond this.
inline constexpr qint64 kLongestGapOfAnAnsweringWindow = 500;

// The longest gap between two turns of this thread's event loop since it was made, in
// milliseconds: a window that answers the system turns its loop every few milliseconds.
class EventLoopGaps {
 public:
  EventLoopGaps() {
    since_.start();
    QObject::connect(&beat_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, since_.elapsed() - last_);
      last_ = since_.elapsed();
    });
    beat_.start(5);
  }
  qint64 Longest() const { return longest_; }
  qint64 Elapsed() const { return since_.elapsed(); }

 private:
  QElapsedTimer since_;
  QTimer beat_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

// Closes `window` once `closeAfter` has passed, and runs the application's event loop as the
// program's main does, until the last window has closed; how long the loop ran, in milliseconds.
inline qint64 RunUntilClosed(QWidget& window, std::chrono::milliseconds closeAfter) {
  QTimer::singleShot(closeAfter, &window, [&window] { window.close(); });
  QElapsedTimer ran;
  ran.start();
  QApplication::exec();
  return ran.elapsed();
}

}  // namespace rqn::testsupport
