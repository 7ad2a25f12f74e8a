#pragma once
// What one command needs to reach the line from a thread of its own: a port instance, a way to
// wait that sleeps in that thread's event loop, and a clock. A command's parts are made on the
// thread that uses them, and only there (a Qt serial port belongs to the thread that made it).

#include <functional>
#include <memory>

#include "EventPump.h"
#include "MSComm.h"

namespace rqn {

struct LinkParts {
  std::unique_ptr<MSComm> port;
  std::unique_ptr<EventPump> events;
  std::unique_ptr<Clock> clock;
};

using MakeLinkParts = std::function<LinkParts()>;

}  // namespace rqn
