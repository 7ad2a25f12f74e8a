#pragma once
// What the program gives each command's thread: a port on Qt SerialPort, that thread's event loop
// as the event pump, and the steady clock. Made on the command's own thread (MakeLinkParts).

#include <memory>

#include "LinkParts.h"

namespace rqn {

// `port`, or Qt SerialPort on the system's serial ports where it is null.
LinkParts QtLinkParts(std::unique_ptr<MSComm> port = nullptr);

}  // namespace rqn
