#include "QtLinkParts.h"

#include "QtEventPump.h"
#include "QtMSComm.h"

namespace rqn {

LinkParts QtLinkParts(std::unique_ptr<MSComm> port) {
  if (!port) port = std::make_unique<QtMSComm>();
  return {std::move(port), std::make_unique<QtEventPump>(), std::make_unique<SteadyClock>()};
}

}  // namespace rqn
