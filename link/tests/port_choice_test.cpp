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

struct MenuCase {
  const char* name;
  PortChoice choice;
  std::vector<PortEntry> ports;
  std::vector<std::string> texts;
  std::optional<std::size_t> ticked;  // the entry ticked, if any
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class PortMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(PortMenu, ListsEveryPortByNumberAndTicksTheButtonsOwn) {
  const MenuCase& c = GetParam();
  const std::vector<PortMenuEntry> entries = PortMenuEntries(c.choice, c.ports);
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
    ::testing::Values(MenuCase{"LinuxDefaultCom1",
                               {1, {}, {}},
                               kLinuxPorts,
                               {"COM1 \u2013 /dev/ttyS0",
                                "COM2 \u2013 /dev/ttyUSB0, USB Serial (1a86)",
                                "COM3 \u2013 /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9"},
                               0},
                      MenuCase{"LinuxChosenAdapterFollowsItsKeyNotItsNumber",
                               {2, kLinuxPorts[2].key, "COM3: /dev/ttyUSB1"},
                               kLinuxPortsLater,
                               {"COM1 \u2013 /dev/ttyS0",
                                "COM2 \u2013 /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9"},
                               1},
                      MenuCase{"WindowsByNumberAndNothingTickedForAMissingDefault",
                               {1, {}, {}},
                               kWindowsPorts,
                               {"COM3 \u2013 USB Serial Port (FTDI), serial A10K3Z9",
                                "COM7 \u2013 Standard Serial over Bluetooth link (Microsoft)"},
                               std::nullopt},
                      MenuCase{"ChosenAdapterAbsentTicksNothing",
                               {1, "COM5", "COM5: USB Serial Port (FTDI)"},
                               kWindowsPorts,
                               {"COM3 \u2013 USB Serial Port (FTDI), serial A10K3Z9",
                                "COM7 \u2013 Standard Serial over Bluetooth link (Microsoft)"},
                               std::nullopt},
                      MenuCase{"NoPortAtAll", {1, {}, {}}, {}, {}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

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
  EXPECT_EQ(DescribeChoice(ChoiceOf(1, kLinuxPorts[1]), kLinuxPortsLater),
            "The port chosen for this button is not plugged in now (COM2: /dev/ttyUSB0, USB "
            "Serial (1a86)).");
}

TEST(PortChoice, TheDefaultIsThePortNumberedLikeTheButton) {
  const PortChoice com2{2, {}, {}};
  EXPECT_EQ(FindChosenPort(com2, kLinuxPortsLater)->device, "/dev/ttyUSB1");
  EXPECT_EQ(DescribeChoice(com2, kLinuxPortsLater),
            "COM2: /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9");
  EXPECT_FALSE(FindChosenPort(com2, kWindowsPorts));
  EXPECT_EQ(DescribeChoice(com2, kWindowsPorts), "COM2: no such serial port on this computer");
}

TEST(PortChoice, MessagesNameThePortAndADeviceOfItsOwn) {
  EXPECT_EQ(PortLabelOf(kLinuxPorts[1]), "COM2 (/dev/ttyUSB0)");
  EXPECT_EQ(PortLabelOf(kWindowsPorts[1]), "COM3");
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
