// What a port button stands for, what its menu lists, and what a choice is remembered by.
#include <gtest/gtest.h>

#include "PortChoice.h"
#include "SerialPortOrder.h"

namespace rqn {
namespace {

// A laptop on Linux: one built-in port and two adapters, as the port rule counts them.
const std::vector<PortEntry> kLinuxPorts = {
    {1, "/dev/ttyS0", "", "/sys/devices/pnp0/00:04/tty/ttyS0"},
    {2, "/dev/ttyUSB0", "USB Serial (1a86)",
     "/dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0"},
    {3, "/dev/ttyUSB1", "FT232R USB UART (FTDI), serial A10K3Z9",
     "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3Z9-if00-port0"},
};
// The same adapters after the first one was pulled: the FTDI adapter is COM2 now.
const std::vector<PortEntry> kLinuxPortsLater = {
    {1, "/dev/ttyS0", "", "/sys/devices/pnp0/00:04/tty/ttyS0"},
    {2, "/dev/ttyUSB1", "FT232R USB UART (FTDI), serial A10K3Z9",
     "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3Z9-if00-port0"},
};
// A laptop on Windows without a built-in port.
const std::vector<PortEntry> kWindowsPorts = {
    {7, "COM7", "Standard Serial over Bluetooth link (Microsoft)", "COM7"},
    {3, "COM3", "USB Serial Port (FTDI), serial A10K3Z9", "COM3"},
};

// The buttons as given: each its choice, the first of them chosen for the test's button.
ButtonChoices Given(std::optional<PortChoice> first = std::nullopt,
                    std::optional<PortChoice> second = std::nullopt) {
  ButtonChoices given;
  if (first) given.choices[0] = *first;
  if (second) given.choices[1] = *second;
  return given;
}

ButtonPorts Counted(const ButtonChoices& given, const std::vector<PortEntry>& ports) {
  ButtonPorts buttons(given);
  buttons.SetPorts(ports, 0);
  return buttons;
}

struct MenuCase {
  const char* name;
  ButtonChoices given;
  int button;
  std::vector<PortEntry> ports;
  std::vector<std::string> texts;
  std::optional<std::size_t> ticked;  // the entry ticked, if any
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class PortMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(PortMenu, ListsEveryPortByNumberAndTicksTheButtonsOwn) {
  const MenuCase& c = GetParam();
  const std::vector<PortMenuEntry> entries = Counted(c.given, c.ports).MenuEntries(c.button);
  std::vector<std::string> texts;
  std::optional<std::size_t> ticked;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    texts.push_back(entries[i].text);
    if (entries[i].current) {
      EXPECT_FALSE(ticked) << "two entries ticked";
      ticked = i;
    }
  }
  EXPECT_EQ(texts, c.texts);
  EXPECT_EQ(ticked, c.ticked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortMenu,
    ::testing::Values(
        MenuCase{"LinuxDefaultCom1",
                 Given(),
                 0,
                 kLinuxPorts,
                 {"COM1 \u2013 /dev/ttyS0", "COM2 \u2013 /dev/ttyUSB0, USB Serial (1a86)",
                  "COM3 \u2013 /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9"},
                 0},
        MenuCase{"LinuxChosenAdapterFollowsItsKeyNotItsNumber",
                 Given(std::nullopt, PortChoice{2, kLinuxPorts[2].key, "COM3: /dev/ttyUSB1"}),
                 1,
                 kLinuxPortsLater,
                 {"COM1 \u2013 /dev/ttyS0",
                  "COM2 \u2013 /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9"},
                 1},
        // A laptop without a COM1: the button stands for the first port there is.
        MenuCase{"WindowsByNumberAndTheFirstPortForAMissingDefault",
                 Given(),
                 0,
                 kWindowsPorts,
                 {"COM3 \u2013 USB Serial Port (FTDI), serial A10K3Z9",
                  "COM7 \u2013 Standard Serial over Bluetooth link (Microsoft)"},
                 0},
        MenuCase{"WindowsTheSecondButtonTakesThePortLeft",
                 Given(),
                 1,
                 kWindowsPorts,
                 {"COM3 \u2013 USB Serial Port (FTDI), serial A10K3Z9",
                  "COM7 \u2013 Standard Serial over Bluetooth link (Microsoft)"},
                 1},
        MenuCase{"ChosenAdapterAbsentTicksNothing",
                 Given(PortChoice{1, "COM5", "COM5: USB Serial Port (FTDI)"}),
                 0,
                 kWindowsPorts,
                 {"COM3 \u2013 USB Serial Port (FTDI), serial A10K3Z9",
                  "COM7 \u2013 Standard Serial over Bluetooth link (Microsoft)"},
                 std::nullopt},
        MenuCase{"NoPortAtAll", Given(), 0, {}, {}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// What each button stands for on a computer: its own number where the computer has it and the
// other button does not stand for it; else the first port the other button does not stand for;
// a chosen port is the adapter it was, or nothing.
struct StandingCase {
  const char* name;
  ButtonChoices given;
  std::vector<std::int16_t> ports;  // the computer's, by number
  std::array<std::optional<std::int16_t>, 2> standsFor;
  std::array<bool, 2> standsIn{};
  std::array<bool, 2> ownTaken{};  // its own number is there, and the other button's
};

void PrintTo(const StandingCase& c, std::ostream* os) { *os << c.name; }

std::vector<PortEntry> Numbered(const std::vector<std::int16_t>& numbers) {
  std::vector<PortEntry> ports;
  for (std::int16_t n : numbers) {
    const std::string name = PortName(n);
    ports.push_back({n, name, {}, name});
  }
  return ports;
}

PortChoice ChosenCom(std::int16_t defaultNumber, std::int16_t n) {
  return {defaultNumber, PortName(n), PortName(n)};
}

class Standing : public ::testing::TestWithParam<StandingCase> {};

TEST_P(Standing, TwoButtonsNeverStandForOnePort) {
  const StandingCase& c = GetParam();
  const std::array<rqn::Standing, 2> standing = StandingOf(c.given, Numbered(c.ports));
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<std::int16_t> number =
        standing[i].port ? std::optional<std::int16_t>(standing[i].port->number) : std::nullopt;
    EXPECT_EQ(number, c.standsFor[i]) << "button " << i + 1;
    EXPECT_EQ(standing[i].standsIn, c.standsIn[i]) << "button " << i + 1;
    EXPECT_EQ(standing[i].ownTaken, c.ownTaken[i]) << "button " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Standing,
    ::testing::Values(
        StandingCase{"BothNumbersThere", Given(), {1, 2, 3}, {1, 2}},
        // A laptop whose only port is a USB adapter numbered COM3 reads it with the first Refresh.
        StandingCase{"OnlyCom3", Given(), {3}, {3, std::nullopt}, {true, false}},
        StandingCase{"NoCom2", Given(), {1, 3}, {1, 3}, {false, true}},
        StandingCase{"NoCom1", Given(), {2, 3}, {3, 2}, {true, false}},
        StandingCase{"NeitherNumbered", Given(), {3, 4}, {3, 4}, {true, true}},
        StandingCase{"ThePortChosenForOneIsNotTheOthersDefault",
                     Given(ChosenCom(1, 2)),
                     {2, 3},
                     {2, 3},
                     {false, true}},
        StandingCase{"AChosenPortNotPluggedInStandsForNothing",
                     Given(ChosenCom(1, 5)),
                     {3},
                     {std::nullopt, 3},
                     {false, true}},
        // The first was given COM2, the only port: the second has nothing of its own left.
        StandingCase{"TheOnlyPortIsTheOthersChoice",
                     Given(ChosenCom(1, 2)),
                     {2},
                     {2, std::nullopt},
                     {false, false},
                     {false, true}},
        // Two copies of the tool gave one adapter to both buttons: the second goes by its number.
        StandingCase{"BothGivenOneAdapter",
                     Given(ChosenCom(1, 3), ChosenCom(2, 3)),
                     {2, 3},
                     {3, 2}},
        StandingCase{"BothGivenOneAdapterAndTheSecondsNumberMissing",
                     Given(ChosenCom(1, 3), ChosenCom(2, 3)),
                     {3, 4},
                     {3, 4},
                     {false, true}},
        StandingCase{"NoPortAtAll", Given(), {}, {std::nullopt, std::nullopt}}),
    [](const auto& row) { return std::string(row.param.name); });

// A port remembered from an earlier run is taken once it is plugged in, and the other button
// makes way for it.
TEST(PortChoice, ARememberedPortIsTakenWhereItIsPluggedIn) {
  ButtonChoices given;
  given.awaited[0] = ChosenCom(1, 3);
  ButtonPorts buttons(given);
  EXPECT_FALSE(buttons.SetPorts(Numbered({1}), 0)) << "still COM1 by default";
  EXPECT_EQ(buttons.Caption(0), "COM1");
  EXPECT_NE(buttons.Description(0).find("(COM3) is not plugged in, so it stands for COM1"),
            std::string::npos)
      << buttons.Description(0);
  EXPECT_TRUE(buttons.SetPorts(Numbered({1, 3}), 0)) << "plugged in: it stands for COM3 now";
  EXPECT_EQ(buttons.Caption(0), "COM3");
  EXPECT_EQ(buttons.StandingOf(1).port->number, 1) << "COM2 is missing: the second has COM1";
  EXPECT_EQ(buttons.Given().choices[0].key, "COM3") << "taken up as the button's choice";
}

TEST(PortChoice, ACaptionAndTooltipSayWhichPortAButtonStandsFor) {
  const ButtonPorts buttons = Counted(Given(), Numbered({3}));
  EXPECT_EQ(buttons.Caption(0), "COM3");
  EXPECT_EQ(buttons.Description(0),
            "This computer has no COM1, so this button stands for its first other port: COM3");
  EXPECT_EQ(buttons.Caption(1), "COM2");
  EXPECT_EQ(buttons.Description(1), "COM2: no such serial port on this computer");
  EXPECT_EQ(buttons.ButtonFor(Numbered({3})[0]), 0);
  // Before the first count only the names are known.
  EXPECT_EQ(ButtonPorts().Description(1), "COM2");
}

// A button whose own number is the other's adapter never describes that adapter as its own.
TEST(PortChoice, AButtonLeftWithoutAPortSaysTheOtherHasIt) {
  const ButtonPorts buttons = Counted(Given(ChosenCom(1, 2)), Numbered({2}));
  EXPECT_EQ(buttons.Caption(1), "COM2");
  EXPECT_EQ(buttons.Description(1),
            "The other button stands for COM2, and this computer has no other serial port for "
            "this one.");
}

TEST(PortChoice, AChosenPortIsFoundByItsKeyWhateverItsNumber) {
  const PortChoice choice = ChoiceOf(1, kLinuxPorts[2]);
  EXPECT_EQ(choice.description, "COM3: /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9");
  ASSERT_TRUE(FindChosenPort(choice, kLinuxPorts));
  EXPECT_EQ(FindChosenPort(choice, kLinuxPorts)->number, 3);
  ASSERT_TRUE(FindChosenPort(choice, kLinuxPortsLater));
  EXPECT_EQ(FindChosenPort(choice, kLinuxPortsLater)->device, "/dev/ttyUSB1");
  EXPECT_EQ(FindChosenPort(choice, kLinuxPortsLater)->number, 2);
  // Pulled out: the choice leads nowhere, and never to the port that has its number now.
  EXPECT_FALSE(FindChosenPort(ChoiceOf(1, kLinuxPorts[1]), kLinuxPortsLater));
  const ButtonPorts buttons = Counted(Given(ChoiceOf(1, kLinuxPorts[1])), kLinuxPortsLater);
  EXPECT_EQ(buttons.Description(0),
            "The port chosen for this button is not plugged in now (COM2: /dev/ttyUSB0, USB "
            "Serial (1a86)).");
  EXPECT_EQ(buttons.Caption(0), "COM1") << "it keeps its last caption";
}

TEST(PortChoice, TheDefaultIsThePortNumberedLikeTheButton) {
  const ButtonPorts buttons = Counted(Given(), kLinuxPortsLater);
  EXPECT_EQ(buttons.StandingOf(1).port->device, "/dev/ttyUSB1");
  EXPECT_EQ(buttons.Description(1), "COM2: /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9");
}

TEST(PortChoice, MessagesNameThePortAndADeviceOfItsOwn) {
  EXPECT_EQ(PortLabelOf(kLinuxPorts[1]), "COM2 (/dev/ttyUSB0)");
  EXPECT_EQ(PortLabelOf(kWindowsPorts[1]), "COM3");
  EXPECT_EQ(PortWithAdapter(kWindowsPorts[0]),
            "COM7 (Standard Serial over Bluetooth link (Microsoft))");
  EXPECT_EQ(PortWithAdapter({4, "COM4", {}, "COM4"}), "COM4");
}

// What a choice is remembered by on Linux.
struct KeyCase {
  const char* name;
  DeviceKeyFacts facts;
  std::string key;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class RememberedKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(RememberedKey, StaysWithTheAdapter) {
  EXPECT_EQ(DeviceKeyFrom(GetParam().facts), GetParam().key);
}

const char* const kById = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3Z9-if00-port0";
const char* const kByIdNoSerial = "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0";
const char* const kByPath = "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0";
const char* const kSysfs =
    "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0";

INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedKey,
    ::testing::Values(
        KeyCase{"SerialNumberGivesById", {"/dev/ttyUSB0", {kById}, {kByPath}, kSysfs, true}, kById},
        // Two adapters of one make without serial numbers share a by-id name: the socket tells
        // them apart.
        KeyCase{"NoSerialNumberGivesByPath",
                {"/dev/ttyUSB0", {kByIdNoSerial}, {kByPath}, kSysfs, false},
                kByPath},
        KeyCase{"NoSerialNumberNoSocketGivesById",
                {"/dev/ttyUSB0", {kByIdNoSerial}, {}, kSysfs, false},
                kByIdNoSerial},
        KeyCase{"SerialNumberButNoByIdGivesByPath",
                {"/dev/ttyUSB0", {}, {kByPath}, kSysfs, true},
                kByPath},
        KeyCase{
            "SeveralLinksGiveTheFirstByName",
            {"/dev/ttyUSB0", {"/dev/serial/by-id/usb-B", "/dev/serial/by-id/usb-A"}, {}, {}, true},
            "/dev/serial/by-id/usb-A"},
        KeyCase{"BuiltInPortGivesItsSysfsFolder",
                {"/dev/ttyS0", {}, {}, "/sys/devices/pnp0/00:04/tty/ttyS0", false},
                "/sys/devices/pnp0/00:04/tty/ttyS0"},
        KeyCase{"NothingElseGivesTheDevice", {"/dev/ttyS0", {}, {}, {}, false}, "/dev/ttyS0"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn
