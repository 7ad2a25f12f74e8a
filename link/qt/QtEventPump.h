#pragma once

#include "EventPump.h"

namespace rqn {

// Qt's event loop as the link's event pump. Needs a QCoreApplication (or QApplication).
class QtEventPump final : public EventPump {
 public:
  void ProcessPendingEvents(std::optional<LinkClock::time_point> sleepUntil) override;
  void Wake() override;
};

}  // namespace rqn
