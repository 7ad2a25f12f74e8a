#pragma once

#include "EventPump.h"

class QThread;

namespace rqn {

// Qt's event loop of the thread that makes it, as the link's event pump. Needs a
// QCoreApplication (or QApplication), and a thread with an event loop (a QThread's, or the
// application's). Wake may be called from any thread.
class QtEventPump final : public EventPump {
 public:
  QtEventPump();
  void ProcessPendingEvents(std::optional<LinkClock::time_point> sleepUntil) override;
  void Wake() override;

 private:
  QThread* thread_;
};

}  // namespace rqn
