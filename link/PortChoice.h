#pragma once
// What each port button stands for: by default the port numbered like it (COM1, COM2), or the
// serial port the user chose for it from its menu, known by what stays with the adapter
// (PortEntry::key), so that a choice never silently leads to another adapter when the ports are
// counted afresh. A computer without the port a button is numbered for (a laptop whose only port
// is a USB adapter numbered COM3) has that button stand for the first port the other button does
// not stand for, until the user chooses otherwise; two buttons never stand for one port. Pure:
// the ports are counted on the link's thread, and the window shows the captions and menus.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PortDirectory.h"

namespace rqn {

struct PortChoice {
  std::int16_t defaultNumber = 1;  // the port the button is numbered for
  std::string key;                 // the chosen port's PortEntry::key; empty for the default
  std::string description;         // how the chosen port was described when it was chosen

  bool Chosen() const { return !key.empty(); }
  bool operator==(const PortChoice&) const = default;
};

// The port `choice` stands for among `ports` as they are now, taken alone: the chosen port, found
// by its key, or the default number's. Nothing when that port is not there.
std::optional<PortEntry> FindChosenPort(const PortChoice& choice,
                                        const std::vector<PortEntry>& ports);

// A port as its menu entry names it (DescribePortEntry after a dash): "COM3 – /dev/ttyUSB1,
// FT232R USB UART (FTDI), serial A10K3Z9" on Linux, "COM3 – USB Serial Port (FTDI), serial
// A10K3Z9" on Windows, "COM4" where nothing more is known.
std::string PortMenuText(const PortEntry& port);

// One entry of a port button's menu: a port of the computer, ticked where the button stands for
// it now.
struct PortMenuEntry {
  std::string text;
  PortEntry port;
  bool current = false;
};

// The choice of `port` for a button numbered for `defaultNumber`.
PortChoice ChoiceOf(std::int16_t defaultNumber, const PortEntry& port);

// What the two buttons are given: each its choice, and a port remembered for it from an earlier
// run that was not plugged in when the ports were last counted (taken where it is plugged in).
struct ButtonChoices {
  std::array<PortChoice, 2> choices{{{1, {}, {}}, {2, {}, {}}}};
  std::array<std::optional<PortChoice>, 2> awaited{};
};

// What one button stands for among `ports`, by the rules above.
struct Standing {
  std::optional<PortEntry> port;  // none: a chosen port not plugged in, or no port left for it
  bool awaitedTaken = false;      // the remembered port was plugged in, and is taken
  bool chosenAbsent = false;      // the port chosen for it is not plugged in
  bool standsIn = false;          // its own number is not there: it stands for another port
  bool ownTaken = false;  // no port left for it: the other button stands for its own number
};
std::array<Standing, 2> StandingOf(const ButtonChoices& buttons,
                                   const std::vector<PortEntry>& ports);

// The port a command goes to: the buttons as they stood when it was asked for, and which of them
// was chosen. The command counts the ports afresh and takes what that button stands for then;
// or, where `named` is given (the command line's PORT), the port of that name or device.
struct PortRequest {
  ButtonChoices buttons;
  int button = 0;
  std::string buttonName;  // the button's caption, for a message: "COM1"
  std::optional<std::string> named;  // "COM3" (the tool's numbering), or a device: "/dev/ttyUSB0"
};

// The port among `ports` that `name` names: "COMn" by the tool's numbering (any case), else a
// device by its path, or by where a link to it leads (`canonical` gives that, "" where none).
std::optional<PortEntry> FindNamedPort(const std::string& name,
                                       const std::vector<PortEntry>& ports,
                                       const std::function<std::string(const std::string&)>& canonical = {});

// The two buttons and the ports as last counted.
class ButtonPorts {
 public:
  explicit ButtonPorts(ButtonChoices given = {});

  // The ports as counted now: a remembered port found plugged in is taken. True where what
  // `chosenButton` stands for changed.
  bool SetPorts(const std::vector<PortEntry>& ports, int chosenButton);
  const std::vector<PortEntry>& Ports() const { return ports_; }
  bool Counted() const { return counted_; }

  // Gives `port` to `button`; the choice to remember for it.
  PortChoice Choose(int button, const PortEntry& port);
  // The button that stands for `port` now, if either does.
  std::optional<int> ButtonFor(const PortEntry& port) const;
  // What `button` stands for among the ports as last counted.
  Standing StandingOf(int button) const;

  // The button's caption: the name of the port it stands for; a chosen port that has gone keeps
  // its last caption, since the button still means that adapter.
  std::string Caption(int button) const;
  // What its tooltip says of its port.
  std::string Description(int button) const;
  // Its menu: every serial port of the computer by number, the one it stands for ticked.
  std::vector<PortMenuEntry> MenuEntries(int button) const;

  PortRequest Request(int button) const;
  const ButtonChoices& Given() const { return given_; }

 private:
  ButtonChoices given_;
  std::vector<PortEntry> ports_;
  bool counted_ = false;
  std::array<std::string, 2> lastCaption_;
};

}  // namespace rqn
