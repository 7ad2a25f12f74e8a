#include "QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace rqn {

namespace {

#ifdef Q_OS_WIN
// Qt's Windows serial port learns of arrivals through a notifier that posts no event for one
// that completes while a synchronous look of Qt's at the port is under way (the link's read
// pulls in what has arrived that way); the arrival then waits, unannounced, for the next look.
// So a sleep is cut into slices, each followed by a look, and such an arrival is read within a
// slice instead of at the wait's bound (under Wine a whole reply was seen only after 1 s, then
// taken for the answer to the next poll). Twenty wake-ups a second, and only while a command
// waits for the drive.
constexpr std::chrono::milliseconds kLongestSleep{50};
#else
// Every arrival wakes the loop through the port's socket notifier.
constexpr std::chrono::milliseconds kLongestSleep = std::chrono::milliseconds::max();
#endif

}  // namespace

QtEventPump::QtEventPump() : thread_(QThread::currentThread()) {}

void QtEventPump::ProcessPendingEvents(std::optional<LinkClock::time_point> sleepUntil) {
  using std::chrono::milliseconds;
  const milliseconds left =
      sleepUntil
          ? std::min(std::chrono::ceil<milliseconds>(*sleepUntil - LinkClock::now()), kLongestSleep)
          : milliseconds{0};
  if (left <= milliseconds{0}) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // One alarm at the moment the wait gives up, so the loop wakes then even if nothing else
  // happens; otherwise a character (the port's socket notifier), a click or a repaint wakes it.
  QTimer alarm;
  alarm.setSingleShot(true);
  alarm.setTimerType(Qt::PreciseTimer);
  alarm.start(left);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtEventPump::Wake() {
  // Qt's Windows event loop goes on sleeping after an event it delivered from inside its wait
  // (a timer's, say); a wake-up is a message of its own, so the sleep ends.
  // The pump's own thread's loop, whichever thread asks.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread_)) {
    dispatcher->wakeUp();
  }
}

}  // namespace rqn
