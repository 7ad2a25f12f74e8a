#include "PortChoice.h"

#include <algorithm>

#include "Translate.h"

namespace rqn {

namespace {

// Between a port's name and what is known of it, in a menu.
constexpr std::string_view kMenuDash = " \u2013 ";

std::vector<PortEntry> ByNumber(std::vector<PortEntry> ports) {
  std::sort(ports.begin(), ports.end(),
            [](const PortEntry& a, const PortEntry& b) { return a.number < b.number; });
  return ports;
}

bool SamePort(const PortEntry& a, const PortEntry& b) {
  return a.number == b.number && a.device == b.device;
}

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

PortChoice ChoiceOf(std::int16_t defaultNumber, const PortEntry& port) {
  return {defaultNumber, port.key, DescribePortEntry(port)};
}

std::array<Standing, 2> StandingOf(const ButtonChoices& buttons,
                                   const std::vector<PortEntry>& ports) {
  std::array<Standing, 2> standing{};
  std::array<PortChoice, 2> choice = buttons.choices;
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<PortChoice>& awaited = buttons.awaited[i];
    if (awaited && FindChosenPort(*awaited, ports)) {
      choice[i] = *awaited;
      standing[i].awaitedTaken = true;
    }
  }
  // Two buttons never stand for one adapter: given the same one (two copies of the tool, each
  // choosing it for another button), the second goes by its number.
  if (choice[0].Chosen() && choice[1].Chosen() && choice[0].key == choice[1].key) {
    if (standing[1].awaitedTaken) {
      standing[1].awaitedTaken = false;
      choice[1] = buttons.choices[1];
    }
    if (choice[1].key == choice[0].key) choice[1] = {choice[1].defaultNumber, {}, {}};
  }
  const auto taken = [&](const PortEntry& port, std::size_t by) {
    const Standing& other = standing[1 - by];
    return other.port && SamePort(*other.port, port);
  };
  // A chosen port first: it is the adapter it was, or nothing.
  for (std::size_t i = 0; i < 2; ++i) {
    if (!choice[i].Chosen()) continue;
    standing[i].port = FindChosenPort(choice[i], ports);
    standing[i].chosenAbsent = !standing[i].port;
  }
  // Then each button's own number, where no other button stands for it.
  for (std::size_t i = 0; i < 2; ++i) {
    if (choice[i].Chosen()) continue;
    const std::optional<PortEntry> own = FindChosenPort(choice[i], ports);
    if (own && !taken(*own, i)) standing[i].port = own;
    standing[i].ownTaken = own && !standing[i].port;
  }
  // Then, in button order, a button without its port takes the first one left.
  for (std::size_t i = 0; i < 2; ++i) {
    if (choice[i].Chosen() || standing[i].port) continue;
    for (const PortEntry& port : ByNumber(ports)) {
      if (taken(port, i)) continue;
      standing[i].port = port;
      standing[i].standsIn = true;
      standing[i].ownTaken = false;
      break;
    }
  }
  return standing;
}

ButtonPorts::ButtonPorts(ButtonChoices given) : given_(std::move(given)) {
  for (std::size_t i = 0; i < 2; ++i) lastCaption_[i] = PortName(given_.choices[i].defaultNumber);
}

bool ButtonPorts::SetPorts(const std::vector<PortEntry>& ports, int chosenButton) {
  const std::optional<PortEntry> before = StandingOf(chosenButton).port;
  const bool firstCount = !counted_;
  ports_ = ports;
  counted_ = true;
  const std::array<Standing, 2> standing = rqn::StandingOf(given_, ports_);
  bool taken = false;
  for (std::size_t i = 0; i < 2; ++i) {
    if (standing[i].awaitedTaken) {
      given_.choices[i] = *given_.awaited[i];
      given_.awaited[i].reset();
      taken = taken || static_cast<int>(i) == chosenButton;
    }
    if (standing[i].port) lastCaption_[i] = PortName(standing[i].port->number);
    if (!standing[i].port && !given_.choices[i].Chosen()) {
      lastCaption_[i] = PortName(given_.choices[i].defaultNumber);
    }
  }
  // Before the first count a button stood for the port it is named for, as far as anyone knew.
  if (firstCount) return taken;
  const std::optional<PortEntry> after = StandingOf(chosenButton).port;
  return before.has_value() != after.has_value() || (before && after && !SamePort(*before, *after));
}

PortChoice ButtonPorts::Choose(int button, const PortEntry& port) {
  PortChoice& choice = given_.choices.at(static_cast<std::size_t>(button));
  choice = ChoiceOf(choice.defaultNumber, port);
  given_.awaited.at(static_cast<std::size_t>(button)).reset();
  lastCaption_.at(static_cast<std::size_t>(button)) = PortName(port.number);
  return choice;
}

std::optional<int> ButtonPorts::ButtonFor(const PortEntry& port) const {
  const std::array<Standing, 2> standing = rqn::StandingOf(given_, ports_);
  for (int i = 0; i < 2; ++i) {
    const std::optional<PortEntry>& own = standing[static_cast<std::size_t>(i)].port;
    if (own && (port.key.empty() ? SamePort(*own, port) : own->key == port.key)) return i;
  }
  return std::nullopt;
}

Standing ButtonPorts::StandingOf(int button) const {
  return rqn::StandingOf(given_, ports_).at(static_cast<std::size_t>(button));
}

std::string ButtonPorts::Caption(int button) const {
  return lastCaption_.at(static_cast<std::size_t>(button));
}

std::string ButtonPorts::Description(int button) const {
  const std::size_t i = static_cast<std::size_t>(button);
  // Until the first count has come back, the button's name is all that is known.
  if (!counted_) return Caption(button);
  const PortChoice& choice = given_.choices.at(i);
  const Standing standing = StandingOf(button);
  std::string text;
  if (standing.chosenAbsent) {
    text =
        Fill(Translate("PortChoice", "The port chosen for this button is not plugged in now (%1)."),
             {choice.description});
  } else if (standing.ownTaken) {
    text = Fill(Translate("PortChoice",
                          "The other button stands for %1, and this computer has no other serial "
                          "port for this one."),
                {PortName(choice.defaultNumber)});
  } else if (!standing.port) {
    text = DescribePortNumber(ports_, choice.defaultNumber);
  } else if (standing.standsIn) {
    text = Fill(Translate("PortChoice",
                          "This computer has no %1, so this button stands for its first other "
                          "port: %2"),
                {PortName(choice.defaultNumber), DescribePortEntry(*standing.port)});
  } else {
    text = DescribePortEntry(*standing.port);
  }
  if (const std::optional<PortChoice>& awaited = given_.awaited.at(i)) {
    text += '\n';
    text += Fill(Translate("PortChoice",
                           "The port chosen for this button (%1) is not plugged in, so it stands "
                           "for %2."),
                 {awaited->description, Caption(button)});
  }
  return text;
}

std::vector<PortMenuEntry> ButtonPorts::MenuEntries(int button) const {
  const std::optional<PortEntry> current = StandingOf(button).port;
  std::vector<PortMenuEntry> entries;
  for (const PortEntry& port : ByNumber(ports_)) {
    entries.push_back({PortMenuText(port), port, current && SamePort(*current, port)});
  }
  return entries;
}

PortRequest ButtonPorts::Request(int button) const {
  return {given_, button, Caption(button), std::nullopt};
}

std::optional<PortEntry> FindNamedPort(const std::string& name,
                                       const std::vector<PortEntry>& ports,
                                       const std::function<std::string(const std::string&)>& canonical) {
  // "COM3", "com3": the tool's own numbering, which on Windows is Windows' own.
  if (name.size() > 3 && (name[0] == 'C' || name[0] == 'c') && (name[1] == 'O' || name[1] == 'o') &&
      (name[2] == 'M' || name[2] == 'm') &&
      name.find_first_not_of("0123456789", 3) == std::string::npos && name.size() <= 6) {
    const int number = std::stoi(name.substr(3));
    for (const PortEntry& port : ports) {
      if (port.number == number) return port;
    }
    return std::nullopt;
  }
  const std::string wanted = canonical ? canonical(name) : std::string();
  for (const PortEntry& port : ports) {
    if (port.device == name) return port;
    if (!wanted.empty() && canonical(port.device) == wanted) return port;
  }
  return std::nullopt;
}

}  // namespace rqn
