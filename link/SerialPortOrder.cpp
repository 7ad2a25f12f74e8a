#include "SerialPortOrder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

namespace rqn {

namespace {

constexpr std::string_view kBuiltInPrefix = "ttyS";
constexpr std::array<std::string_view, 3> kAdapterPrefixes = {"ttyUSB", "ttyACM", "ttyAMA"};

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasNumberedPrefix(std::string_view name, std::string_view prefix) {
  return name.substr(0, prefix.size()) == prefix && IsDigits(name.substr(prefix.size()));
}

bool IsBuiltIn(std::string_view name) { return HasNumberedPrefix(name, kBuiltInPrefix); }

// Orders names the way a person counts them: "ttyS2" before "ttyS10", "usb-0:2" before
// "usb-0:10". Runs of digits compare by value, everything else by character.
bool NaturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const bool digitA = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
    const bool digitB = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
    if (digitA && digitB) {
      const std::size_t endA = a.find_first_not_of("0123456789", i);
      const std::size_t endB = b.find_first_not_of("0123456789", j);
      std::string_view na = a.substr(i, endA - i);
      std::string_view nb = b.substr(j, endB - j);
      na.remove_prefix(std::min(na.find_first_not_of('0'), na.size()));
      nb.remove_prefix(std::min(nb.find_first_not_of('0'), nb.size()));
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = endA == std::string_view::npos ? a.size() : endA;
      j = endB == std::string_view::npos ? b.size() : endB;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

// A built-in port counts unless it is an 8250 port the kernel lists without a chip behind it.
bool HasUart(const TtyNode& node) { return !(node.uart8250 && node.uartType == 0); }

// The nodes that count, one for each device: an alias (a link to another node that is listed)
// gives way to that node, and of nodes with the same device number the first by name counts.
std::vector<const TtyNode*> OnePerDevice(const std::vector<TtyNode>& nodes) {
  std::set<std::string> names;
  for (const TtyNode& node : nodes) names.insert(node.name);
  std::map<unsigned long long, const TtyNode*> chosen;
  std::vector<const TtyNode*> kept;
  for (const TtyNode& node : nodes) {
    if (!IsSerialNodeName(node.name)) continue;
    if (node.linksTo && *node.linksTo != node.name && names.count(*node.linksTo) != 0) continue;
    if (!node.deviceNumber) {
      kept.push_back(&node);
      continue;
    }
    auto [it, added] = chosen.emplace(*node.deviceNumber, &node);
    if (!added && NaturalLess(node.name, it->second->name)) it->second = &node;
  }
  for (const auto& [number, node] : chosen) kept.push_back(node);
  return kept;
}

}  // namespace

bool IsSerialNodeName(std::string_view name) {
  return IsBuiltIn(name) ||
         std::any_of(kAdapterPrefixes.begin(), kAdapterPrefixes.end(),
                     [name](std::string_view p) { return HasNumberedPrefix(name, p); });
}

std::vector<std::string> SerialPortOrder(const SerialPortScan& scan) {
  std::vector<std::string> builtIn;
  // An adapter's place: its socket where the device database knows it, else its name.
  struct Adapter {
    std::optional<std::string> socket;
    std::string name;
  };
  std::vector<Adapter> adapters;
  std::map<std::string, std::string> socketOf;  // node name -> its first by-path name
  for (const auto& [link, node] : scan.byPath) {
    auto [it, added] = socketOf.emplace(node, link);
    if (!added && NaturalLess(link, it->second)) it->second = link;
  }
  for (const TtyNode* node : OnePerDevice(scan.nodes)) {
    if (IsBuiltIn(node->name)) {
      if (HasUart(*node)) builtIn.push_back(node->name);
      continue;
    }
    const auto socket = socketOf.find(node->name);
    adapters.push_back(
        {socket == socketOf.end() ? std::nullopt : std::optional<std::string>(socket->second),
         node->name});
  }
  std::sort(builtIn.begin(), builtIn.end(),
            [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
  std::sort(adapters.begin(), adapters.end(), [](const Adapter& a, const Adapter& b) {
    if (a.socket.has_value() != b.socket.has_value()) return a.socket.has_value();
    if (a.socket && *a.socket != *b.socket) return NaturalLess(*a.socket, *b.socket);
    return NaturalLess(a.name, b.name);
  });
  std::vector<std::string> order;
  for (const std::string& name : builtIn) order.push_back("/dev/" + name);
  for (const Adapter& a : adapters) order.push_back("/dev/" + a.name);
  return order;
}

std::optional<std::string> DeviceForPortNumber(const SerialPortScan& scan, int n) {
  const std::vector<std::string> order = SerialPortOrder(scan);
  if (n >= 1 && static_cast<std::size_t>(n) <= order.size()) {
    return order[static_cast<std::size_t>(n - 1)];
  }
  return std::nullopt;
}

std::string DeviceKeyFrom(const DeviceKeyFacts& facts) {
  const auto first = [](const std::vector<std::string>& links) {
    return *std::min_element(links.begin(), links.end());
  };
  if (facts.serialNumber && !facts.byId.empty()) return first(facts.byId);
  if (!facts.byPath.empty()) return first(facts.byPath);
  if (!facts.byId.empty()) return first(facts.byId);
  if (!facts.sysfsFolder.empty()) return facts.sysfsFolder;
  return facts.device;
}

}  // namespace rqn
