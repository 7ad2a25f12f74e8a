#include "PortDirectory.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "Translate.h"

namespace rqn {

std::string AdapterText(const std::string& product, const std::string& maker,
                        const std::string& serial) {
  std::string text = product;
  if (!maker.empty() && text.find(maker) == std::string::npos) {
    // Windows names the maker of built-in ports "(Standard port types)", brackets and all.
    const bool bracketed = maker.front() == '(';
    text += (text.empty() ? "" : " ") + (bracketed ? maker : "(" + maker + ")");
  }
  if (!serial.empty()) {
    text += (text.empty() ? "" : ", ") + Fill(Translate("PortDirectory", "serial %1"), {serial});
  }
  return text;
}

std::string PortName(std::int16_t n) { return "COM" + std::to_string(n); }

std::string DescribePortEntry(const PortEntry& port, std::string_view afterName) {
  std::string text = PortName(port.number);
  std::string sep(afterName);
  if (port.device != text) {
    text += sep + port.device;
    sep = ", ";
  }
  if (!port.adapter.empty()) text += sep + port.adapter;
  return text;
}

std::string PortLabelOf(const PortEntry& port) {
  const std::string name = PortName(port.number);
  if (port.device.empty() || port.device == name) return name;
  return name + " (" + port.device + ")";
}

std::string DescribePortNumber(const std::vector<PortEntry>& ports, std::int16_t n) {
  for (const PortEntry& port : ports) {
    if (port.number == n) return DescribePortEntry(port);
  }
  return Fill(Translate("PortDirectory", "%1: no such serial port on this computer"),
              {PortName(n)});
}

std::string PortWithAdapter(const PortEntry& port) {
  const std::string name = PortName(port.number);
  const std::string described = DescribePortEntry(port, ": ");
  if (described.size() <= name.size() + 2) return name;
  return name + " (" + described.substr(name.size() + 2) + ")";
}

std::vector<PortEntry> WindowsPortEntries(const std::vector<ListedPort>& listed) {
  std::vector<PortEntry> ports;
  for (const ListedPort& l : listed) {
    constexpr std::string_view kPrefix = "COM";
    const std::string_view digits = std::string_view(l.name).substr(
        l.name.compare(0, kPrefix.size(), kPrefix) == 0 ? kPrefix.size() : l.name.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        number < 1 || number > 255) {
      continue;
    }
    // Windows keeps a COM name for each adapter, whatever else is plugged in.
    ports.push_back({static_cast<std::int16_t>(number), l.name,
                     AdapterText(l.description, l.manufacturer, l.serialNumber), l.name});
  }
  std::sort(ports.begin(), ports.end(),
            [](const PortEntry& a, const PortEntry& b) { return a.number < b.number; });
  return ports;
}

std::string PortAdvice(const PortDirectory& ports, std::int16_t n) {
  std::string have;
  for (const PortEntry& port : ports.Ports()) {
    if (port.number != n) have += "\n  " + DescribePortEntry(port);
  }
  if (have.empty()) {
    return Fill(Translate("PortDirectory", "This computer has no other serial port now. %1"),
                {ports.HowToGetPort()});
  }
  return Fill(Translate("PortDirectory", "The serial ports this computer has now:%1\n\n%2"),
              {have, ChooseAnotherPort()});
}

std::string ChooseAnotherPort() {
  return Translate("PortDirectory",
                   "Press Search for the drive to try each of them, or right-click a port button "
                   "(or give it the focus and press the Menu key) to choose the port the drive is "
                   "on.");
}

CommError MissingPort(const PortDirectory& ports, std::int16_t n, const std::string& label) {
  return CommError(CommError::Kind::NoSuchPort,
                   Fill(Translate("PortDirectory",
                                  "%1 cannot be opened: there is no such serial port on this "
                                  "computer."),
                        {label}),
                   PortAdvice(ports, n));
}

}  // namespace rqn
