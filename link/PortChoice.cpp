#include "PortChoice.h"

#include <algorithm>

#include "Translate.h"

namespace rqn {

namespace {

// Between a port's name and what is known of it, in a menu.
constexpr std::string_view kMenuDash = " \u2013 ";

}  // namespace

std::optional<PortEntry> FindChosenPort(const PortChoice& choice,
                                        const std::vector<PortEntry>& ports) {
  const auto found = std::find_if(ports.begin(), ports.end(), [&](const PortEntry& port) {
    return choice.Chosen() ? port.key == choice.key : port.number == choice.defaultNumber;
  });
  if (found == ports.end()) return std::nullopt;
  return *found;
}

std::string PortMenuText(const PortEntry& port) { return DescribePortEntry(port, kMenuDash); }

std::vector<PortMenuEntry> PortMenuEntries(const PortChoice& choice,
                                           const std::vector<PortEntry>& ports) {
  std::vector<PortMenuEntry> entries;
  const std::optional<PortEntry> current = FindChosenPort(choice, ports);
  for (const PortEntry& port : ports) {
    entries.push_back({PortMenuText(port), port, current && current->device == port.device});
  }
  std::sort(entries.begin(), entries.end(), [](const PortMenuEntry& a, const PortMenuEntry& b) {
    return a.port.number < b.port.number;
  });
  return entries;
}

PortChoice ChoiceOf(std::int16_t defaultNumber, const PortEntry& port) {
  return {defaultNumber, port.key, DescribePortEntry(port)};
}

std::string DescribeChoice(const PortChoice& choice, const std::vector<PortEntry>& ports) {
  if (!choice.Chosen()) return DescribePortNumber(ports, choice.defaultNumber);
  if (const std::optional<PortEntry> port = FindChosenPort(choice, ports)) {
    return DescribePortEntry(*port);
  }
  return Fill(
      Translate("PortChoice", "The port chosen for this button is not plugged in now (%1)."),
      {choice.description});
}

}  // namespace rqn
