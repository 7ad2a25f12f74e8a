#pragma once
// Which host device a port number stands for, and what the system knows of the serial ports it
// has: the platform's side of "COM1" and "COM2". SystemPorts.h gives the real one for each
// platform; tests put a fixed table behind the same contract. Nothing here opens a port: opening
// can toggle a port's modem lines and reset what hangs on it, so the tool opens only the port it
// uses.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommError.h"

namespace rqn {

// One serial port as the system shows it.
struct PortEntry {
  std::int16_t number = 0;  // n of "COMn"
  std::string device;       // what opening it opens: "/dev/ttyUSB0", or "COM3" on Windows
  std::string adapter;      // what the system knows of it: "FT232R USB UART (FTDI), serial A10K3Z9"
};

class PortDirectory {
 public:
  virtual ~PortDirectory() = default;

  // The device port number n stands for now; nothing when this computer has no port n.
  virtual std::optional<std::string> DeviceFor(std::int16_t n) const = 0;

  // What the system knows of the adapter behind `device`, for a person; empty when it knows
  // nothing (a built-in port, a pseudo-terminal).
  virtual std::string AdapterOf(const std::string& device) const = 0;

  // The serial ports this computer has now, by port number.
  virtual std::vector<PortEntry> Ports() const = 0;

  // What a user does to get a port n where there is none, as this platform has it done.
  virtual std::string HowToGetPort(std::int16_t n) const = 0;
};

// "COM1: /dev/ttyUSB0, FT232R USB UART (FTDI), serial A10K3Z9"; the device is left out where it
// is the port's own name ("COM3: USB Serial Port (FTDI)"), the adapter where nothing is known of
// it.
std::string DescribePortEntry(const PortEntry& port);

// Port n as the directory has it now, described as above; "COMn: no such serial port on this
// computer" where it has none.
std::string DescribePortNumber(const PortDirectory& ports, std::int16_t n);

// The failure for opening port n (named `label` in the message) where this computer has no such
// port: the serial ports it does have, one a line, and how to get a port n.
CommError MissingPort(const PortDirectory& ports, std::int16_t n, const std::string& label);

}  // namespace rqn
