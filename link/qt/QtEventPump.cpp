#include "QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace rqn {

QtEventPump::QtEventPump() : thread_(QThread::currentThread()) {}

void QtEventPump::ProcessPendingEvents(std::optional<LinkClock::time_point> sleepUntil) {
  using std::chrono::milliseconds;
  const milliseconds left = sleepUntil
                                ? std::chrono::ceil<milliseconds>(*sleepUntil - LinkClock::now())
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
