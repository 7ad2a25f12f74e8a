#pragma once
// Waiting, in this thread's event loop, for what the session's threads hand back: for the
// session's tests, the window's, the end-to-end ones and the Windows ones alike. Qt Core only.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

#include "LinkRun.h"

namespace rqn::testsupport {

// Handles this thread's events until `done` holds, at most `bound`; whether it holds.
template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
  QElapsedTimer elapsed;
  elapsed.start();
  QTimer tick;  // wakes the loop to look again, where nothing else would
  tick.start(5);
  for (;;) {
    if (done()) {
      // What the end posted (a close, a message, a result that starts the next count): done
      // only if it still holds once that has been handled.
      QCoreApplication::processEvents();
      if (done()) return true;
    }
    if (elapsed.elapsed() > bound.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

// Until every thread of the link's has finished (a count of the ports, a command left behind)
// and what it found has been handled.
inline bool WaitForLink(std::chrono::milliseconds bound = std::chrono::seconds(30)) {
  return WaitUntil([] { return LinkRun::Running() == 0; }, bound);
}

}  // namespace rqn::testsupport
