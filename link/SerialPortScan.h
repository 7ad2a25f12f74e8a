#pragma once
// What this Linux system shows of its serial ports, read without opening any of them: opening a
// port can toggle its modem lines and reset what hangs on it, so the tool opens only the port it
// will use.

#include <filesystem>

#include "SerialPortOrder.h"

namespace rqn {

// The serial device nodes that exist in `dev` (their device numbers, by stat), the kernel's UART
// type of each from `sysClassTty`, and the links of `dev`/serial/by-path. Whatever cannot be read
// is left out; nothing is opened.
SerialPortScan ScanSerialPorts(const std::filesystem::path& dev = "/dev",
                               const std::filesystem::path& sysClassTty = "/sys/class/tty");

}  // namespace rqn
