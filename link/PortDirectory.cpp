#include "PortDirectory.h"

namespace rqn {

namespace {

std::string PortName(std::int16_t n) { return "COM" + std::to_string(n); }

}  // namespace

std::string DescribePortEntry(const PortEntry& port) {
  std::string text = PortName(port.number);
  std::string sep = ": ";
  if (port.device != text) {
    text += sep + port.device;
    sep = ", ";
  }
  if (!port.adapter.empty()) text += sep + port.adapter;
  return text;
}

std::string DescribePortNumber(const PortDirectory& ports, std::int16_t n) {
  const std::optional<std::string> device = ports.DeviceFor(n);
  if (!device) return PortName(n) + ": no such serial port on this computer";
  return DescribePortEntry({n, *device, ports.AdapterOf(*device)});
}

CommError MissingPort(const PortDirectory& ports, std::int16_t n, const std::string& label) {
  std::string have;
  for (const PortEntry& port : ports.Ports()) {
    if (port.number != n) have += "\n  " + DescribePortEntry(port);
  }
  const std::string list =
      have.empty() ? "It has no serial port now." : "The serial ports it has now:" + have;
  return CommError(CommError::Kind::NoSuchPort,
                   label + " cannot be opened: there is no such serial port on this computer.",
                   list + "\n\n" + ports.HowToGetPort(n));
}

}  // namespace rqn
