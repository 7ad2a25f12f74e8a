#pragma once
// The serial ports of the computer the program runs on, as its platform shows them. One file
// for each platform, chosen by the build: SystemPorts_unix.cpp reads Linux's /dev and /sys,
// SystemPorts_win.cpp asks Windows. Neither opens a port.

#include <memory>

#include "PortDirectory.h"

namespace rqn {

std::unique_ptr<PortDirectory> SystemPorts();

}  // namespace rqn
