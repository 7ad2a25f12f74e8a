#pragma once
// What each port button stands for: by default the port numbered like it (COM1, COM2), or the
// serial port the user chose for it from its menu, known by what stays with the adapter
// (PortEntry::key), so that a choice never silently leads to another adapter when the ports are
// counted afresh. Pure: the window asks the port directory and keeps the choice.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PortDirectory.h"

namespace rqn {

struct PortChoice {
  std::int16_t defaultNumber = 1;  // the port the button stands for when nothing is chosen
  std::string key;                 // the chosen port's PortEntry::key; empty for the default
  std::string description;         // how the chosen port was described when it was chosen

  bool Chosen() const { return !key.empty(); }
};

// The port `choice` stands for among `ports` as they are now: the chosen port, found by its key,
// or the default number's. Nothing when that port is not there.
std::optional<PortEntry> FindChosenPort(const PortChoice& choice,
                                        const std::vector<PortEntry>& ports);

// A port as its menu entry names it: "COM3 – /dev/ttyUSB1, FT232R USB UART (FTDI), serial
// A10K3Z9" on Linux, "COM3 – USB Serial Port (FTDI), serial A10K3Z9" on Windows, "COM4" where
// nothing more is known.
std::string PortMenuText(const PortEntry& port);

// One entry of a port button's menu: a port of the computer, ticked where the button stands for
// it now.
struct PortMenuEntry {
  std::string text;
  PortEntry port;
  bool current = false;
};

// The entries of a port button's menu, one for each serial port of the computer, by number.
std::vector<PortMenuEntry> PortMenuEntries(const PortChoice& choice,
                                           const std::vector<PortEntry>& ports);

// The choice of `port` for a button whose default is `defaultNumber`.
PortChoice ChoiceOf(std::int16_t defaultNumber, const PortEntry& port);

// What a button's tooltip says of its port: the port as the directory describes it now
// (DescribePortEntry), "COMn: no such serial port on this computer" for a default number that
// leads nowhere, or, for a chosen port that is not plugged in, what it was and that it is absent.
std::string DescribeChoice(const PortChoice& choice, const std::vector<PortEntry>& ports);

}  // namespace rqn
