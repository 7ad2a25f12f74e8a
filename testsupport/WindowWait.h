#pragma once
// Waiting for the window's command: it runs on a thread of the link's, and the window shows its
// result once the result has come back. For the window's tests, the end-to-end tests and the
// Windows ones alike.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

#include "LinkTask.h"
#include "frmMain.h"

namespace rqn::testsupport {

// Handles the window's events until `done` holds, at most `bound`; whether it holds.
template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
  QElapsedTimer elapsed;
  elapsed.start();
  QTimer tick;  // wakes the loop to look again, where nothing else would
  tick.start(5);
  while (!done()) {
    if (elapsed.elapsed() > bound.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  QCoreApplication::processEvents();  // what the end posted (a close, a message)
  return true;
}

// Until the window's command has ended and every thread of the link's has finished, so that
// nothing of one test reaches the next.
inline bool WaitForCommand(const frmMain& window,
                           std::chrono::milliseconds bound = std::chrono::seconds(30)) {
  return WaitUntil([&] { return !window.CommandRunning() && LinkTask::Running() == 0; }, bound);
}

// Until every thread of the link's has finished (a count of the ports, a command left behind).
inline bool WaitForLink(std::chrono::milliseconds bound = std::chrono::seconds(30)) {
  return WaitUntil([] { return LinkTask::Running() == 0; }, bound);
}

}  // namespace rqn::testsupport
