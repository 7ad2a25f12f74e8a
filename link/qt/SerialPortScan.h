#pragma once
// What this Linux system shows of its serial ports, read without opening any of them: opening a
// port can toggle its modem lines and reset what hangs on it, so the tool opens only the port it
// will use.

#include <filesystem>
#include <string>

#include "SerialPortOrder.h"

namespace rqn {

// The serial device nodes that exist in `dev` (their device numbers, by stat), the kernel's UART
// type of each from `sysClassTty`, and the links of `dev`/serial/by-path. Whatever cannot be read
// is left out; nothing is opened.
SerialPortScan ScanSerialPorts(const std::filesystem::path& dev = "/dev",
                               const std::filesystem::path& sysClassTty = "/sys/class/tty");

// What sysfs tells of the USB adapter behind the device node `device`, found by its device
// number under `sys`/dev/char: "FT232R USB UART (FTDI), serial A10K3Z9" (product, manufacturer
// and serial number of the USB device it belongs to). Empty for a device that is no USB
// adapter's (a built-in port, a pseudo-terminal) or that does not exist. Opens no device.
std::string AdapterDescription(const std::filesystem::path& device,
                               const std::filesystem::path& sys = "/sys");

// What stays with the device node `device` when the ports are counted afresh (an adapter pulled
// or plugged in renumbers them), by the rule of DeviceKeyFrom: its links in `dev`/serial/by-id
// and by-path (those that lead to the same device number), its folder in sysfs found by its
// device number under `sys`/dev/char, and whether its USB device has a serial number. Opens
// nothing.
std::string DeviceKey(const std::filesystem::path& device,
                      const std::filesystem::path& dev = "/dev",
                      const std::filesystem::path& sys = "/sys");

}  // namespace rqn
