#pragma once
// Which serial device port number n stands for on Linux: the n-th serial port this computer
// really has, counted in this order:
//   1. the built-in ports /dev/ttyS0, /dev/ttyS1, ... in number order, but only those with a
//      UART behind them: an 8250 port that the kernel lists without a chip (type 0) does not
//      count. A node there whose device number is no 8250's (a pseudo-terminal bound over it)
//      counts as built-in;
//   2. then the adapters /dev/ttyUSB*, /dev/ttyACM* and /dev/ttyAMA*, in the order of the USB
//      sockets they sit in (/dev/serial/by-path), so that the order survives a replug into the
//      same socket; by name where the socket is not known.
// Each device counts once, under its own name: a link with a serial name that leads to another
// node in /dev (a udev SYMLINK+= rule) is no second port, and of nodes with the same device
// number only the first by name counts.
// Where fewer than n ports exist, there is no port n: it does not fall back to a node that is
// no port, so that two port numbers never mean the same device.
// Pure: the scan of /dev and /sys is the adapter's (SerialPortScan.h).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rqn {

// A device node in /dev that may be a serial port.
struct TtyNode {
  std::string name;             // "ttyS0", "ttyUSB0"
  bool uart8250 = false;        // its device number is an 8250 UART's (major 4, minor 64 up)
  std::optional<int> uartType;  // the kernel's /sys/class/tty/<name>/type, where it gives one
  std::optional<unsigned long long> deviceNumber;  // unknown counts apart
  // For a symbolic link that leads to another node in /dev (through any links on the way, such as
  // /dev/serial/by-id), that node's name.
  std::optional<std::string> linksTo;
};

// What the system shows of its serial ports.
struct SerialPortScan {
  std::vector<TtyNode> nodes;  // the candidate nodes that exist in /dev
  // /dev/serial/by-path: each link's name and the node name it leads to. The device database
  // may be missing, or list nodes that no longer exist; only the nodes above count.
  std::vector<std::pair<std::string, std::string>> byPath;
};

// What is known of a serial device node, for what stays with it when the ports are counted
// afresh (DeviceKeyFrom).
struct DeviceKeyFacts {
  std::string device;               // "/dev/ttyUSB0"
  std::vector<std::string> byId;    // the links in /dev/serial/by-id that lead to it
  std::vector<std::string> byPath;  // the links in /dev/serial/by-path that lead to it
  std::string sysfsFolder;          // its own folder in sysfs; empty where it has none
  bool serialNumber = false;        // the USB device it belongs to has a serial number
};

// What stays with a device whatever number it is counted as, so that a choice remembered by it
// never silently leads to another adapter:
//   1. an adapter with a serial number: its /dev/serial/by-id name, which names that serial;
//   2. else its /dev/serial/by-path name, which names the USB socket: two adapters of one make
//      without serial numbers share a by-id name, and udev gives it to whichever came last;
//   3. else a by-id name where there is no by-path one;
//   4. else its sysfs folder (a built-in port's is the same at every start);
//   5. else the device path itself (a pseudo-terminal, or a device that has gone).
// Of several links, the first by name.
std::string DeviceKeyFrom(const DeviceKeyFacts& facts);

// True for the names the order above considers: ttyS, ttyUSB, ttyACM or ttyAMA, then digits.
bool IsSerialNodeName(std::string_view name);

// The serial ports in the order port numbers count them, as device paths ("/dev/ttyUSB0").
std::vector<std::string> SerialPortOrder(const SerialPortScan& scan);

// The device port number n (1, 2, ...) stands for; nothing where the computer has no port n.
std::optional<std::string> DeviceForPortNumber(const SerialPortScan& scan, int n);

}  // namespace rqn
