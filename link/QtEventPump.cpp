#include "QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace rqn {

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

}  // namespace rqn
