#pragma once
// Which host device a port number stands for, and what the system knows of the serial ports it
// has: the platform's side of "COM1" and "COM2". SystemPorts.h gives the real one for each
// platform; tests put a fixed table behind the same contract. Nothing here opens a port: opening
// can toggle a port's modem lines and reset what hangs on it, so the tool opens only the port it
// uses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommError.h"

namespace rqn {

// One serial port as the system shows it.
struct PortEntry {
  std::int16_t number = 0;  // n of "COMn"
  std::string device;       // what opening it opens: "/dev/ttyUSB0", or "COM3" on Windows
  std::string adapter;      // what the system knows of it: "FT232R USB UART (FTDI), serial A10K3Z9"
  // What stays with the device whatever number it is counted as (MSComm::DeviceKey): what a
  // choice of this port is remembered by.
  std::string key;
};

class PortDirectory {
 public:
  virtual ~PortDirectory() = default;

  // The device port number n stands for now; nothing when this computer has no port n.
  virtual std::optional<std::string> DeviceFor(std::int16_t n) const = 0;

  // The serial ports this computer has now, by port number, with what the system knows of each.
  virtual std::vector<PortEntry> Ports() const = 0;

  // What a user does to get a serial port on a computer that has none, as this platform has it
  // done.
  virtual std::string HowToGetPort() const = 0;
};

// What the system knows of an adapter, as one text: "FT232R USB UART (FTDI), serial A10K3Z9".
// The maker is left out where the product already names it.
std::string AdapterText(const std::string& product, const std::string& maker,
                        const std::string& serial);

// "COMn".
std::string PortName(std::int16_t n);

// "COM1: /dev/ttyUSB0, FT232R USB UART (FTDI), serial A10K3Z9"; the device is left out where it
// is the port's own name ("COM3: USB Serial Port (FTDI)"), the adapter where nothing is known of
// it. `afterName` stands between the name and the rest (a menu has " – ").
std::string DescribePortEntry(const PortEntry& port, std::string_view afterName = ": ");

// How a message names a port: "COM1 (/dev/ttyUSB0)"; just "COM3" where the device is the port's
// own name (Windows) or is not known.
std::string PortLabelOf(const PortEntry& port);

// How a progress names the port it waits for: "COM4 (Standard Serial over Bluetooth link)",
// "COM1 (/dev/ttyUSB0, FT232R USB UART (FTDI))", or "COM3" where nothing more is known.
std::string PortWithAdapter(const PortEntry& port);

// Port n among `ports`, described as above; "COMn: no such serial port on this computer" where
// there is none.
std::string DescribePortNumber(const std::vector<PortEntry>& ports, std::int16_t n);

// A serial port as Windows lists it (the SERIALCOMM registry key, with what the device manager
// knows of the device).
struct ListedPort {
  std::string name;  // "COM3"
  std::string description;
  std::string manufacturer;
  std::string serialNumber;
};

// The COM ports of such a list, by number, each described as a Windows user knows it from the
// device manager: "USB Serial Port (FTDI), serial A10K3Z9". Names that are no COMn are left out.
std::vector<PortEntry> WindowsPortEntries(const std::vector<ListedPort>& listed);

// What to do about a port n that cannot be used: the serial ports this computer has now, one a
// line (port n left out, for a list that names ports leading nowhere), and how to reach the drive
// on one of them; how to get a serial port only where the computer has no other.
std::string PortAdvice(const PortDirectory& ports, std::int16_t n);

// The advice for a port that leads to no drive, where the computer has others: search them, or
// choose one.
std::string ChooseAnotherPort();

// The failure for opening port n (named `label` in the message) where this computer has no such
// port, with PortAdvice.
CommError MissingPort(const PortDirectory& ports, std::int16_t n, const std::string& label);

}  // namespace rqn
