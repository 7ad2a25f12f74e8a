// Which device COM1 and COM2 stand for on Linux, case by case.
#include <gtest/gtest.h>

#include "FixedPorts.h"
#include "PortChoice.h"
#include "PortDirectory.h"
#include "SerialPortOrder.h"

namespace rqn {
namespace {

// Nodes as the scan describes them.
TtyNode Uart(const char* name) { return {name, true, 4, {}, {}}; }     // an 8250 port with a 16550A
TtyNode Phantom(const char* name) { return {name, true, 0, {}, {}}; }  // an 8250 port with no chip
TtyNode Adapter(const char* name) {
  return {name, false, {}, {}, {}};
}  // a USB or platform adapter
TtyNode PtyBoundOver(const char* name) { return {name, false, 0, {}, {}}; }  // another device there
// An adapter with its device number, and a link with a serial name that leads to another node.
TtyNode AdapterNumbered(const char* name, unsigned long long number) {
  return {name, false, {}, number, {}};
}
TtyNode Alias(const char* name, const char* target, unsigned long long number) {
  return {name, false, {}, number, target};
}

using Device = std::optional<std::string>;
const Device kNone = std::nullopt;

struct OrderCase {
  const char* name;
  SerialPortScan scan;
  std::vector<std::string> order;
  Device com1;
  Device com2;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class PortOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PortOrder, CountsTheSerialPortsThisComputerHas) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(SerialPortOrder(c.scan), c.order);
  EXPECT_EQ(DeviceForPortNumber(c.scan, 1), c.com1);
  EXPECT_EQ(DeviceForPortNumber(c.scan, 2), c.com2);
}

const std::pair<std::string, std::string> kSocket1{"pci-0000:00:14.0-usb-0:1:1.0-port0", "ttyUSB1"};
const std::pair<std::string, std::string> kSocket2{"pci-0000:00:14.0-usb-0:2:1.0-port0", "ttyUSB0"};

INSTANTIATE_TEST_SUITE_P(
    Linux, PortOrder,
    ::testing::Values(
        // A laptop: four phantom 8250 ports and one USB adapter. COM2 is a port it lacks, and
        // does not fall back to a phantom node.
        OrderCase{"LaptopWithAdapter",
                  {{Phantom("ttyS0"), Phantom("ttyS1"), Phantom("ttyS2"), Phantom("ttyS3"),
                    Adapter("ttyUSB0")},
                   {{"pci-0000:00:14.0-usb-0:2:1.0-port0", "ttyUSB0"}}},
                  {"/dev/ttyUSB0"},
                  "/dev/ttyUSB0",
                  kNone},
        // A chipless ttyS0 and a UART at ttyS1: COM1 is ttyS1, and COM2 is not ttyS1 again.
        OrderCase{"ChiplessTtyS0RealTtyS1",
                  {{Phantom("ttyS0"), Uart("ttyS1")}, {}},
                  {"/dev/ttyS1"},
                  "/dev/ttyS1",
                  kNone},
        // A udev SYMLINK+= rule names the adapter ttyS5 as well: it is one port, under its own
        // name, not COM1 and COM2 at once.
        OrderCase{"AliasCountsOnce",
                  {{Alias("ttyS5", "ttyUSB0", 0xBC00), AdapterNumbered("ttyUSB0", 0xBC00)}, {}},
                  {"/dev/ttyUSB0"},
                  "/dev/ttyUSB0",
                  kNone},
        // An alias made through /dev/serial/by-id (ln -s /dev/serial/by-id/usb-FTDI_... ttyS5)
        // leads to the second adapter: it swaps nothing, and counts as no built-in port.
        OrderCase{"AliasThroughByIdCountsOnce",
                  {{Alias("ttyS5", "ttyUSB1", 0xBC01), AdapterNumbered("ttyUSB0", 0xBC00),
                    AdapterNumbered("ttyUSB1", 0xBC01)},
                   {kSocket2, kSocket1}},
                  {"/dev/ttyUSB1", "/dev/ttyUSB0"},
                  "/dev/ttyUSB1",
                  "/dev/ttyUSB0"},
        // Two nodes of one device without a link between them (a node made twice): the first
        // by name counts.
        OrderCase{"SameDeviceTwice",
                  {{AdapterNumbered("ttyUSB3", 0xBC03), AdapterNumbered("ttyACM9", 0xBC03),
                    AdapterNumbered("ttyUSB4", 0xBC04)},
                   {}},
                  {"/dev/ttyACM9", "/dev/ttyUSB4"},
                  "/dev/ttyACM9",
                  "/dev/ttyUSB4"},
        // A PC with one real built-in port and an adapter: the built-in port first.
        OrderCase{"PcWithAdapter",
                  {{Uart("ttyS0"), Phantom("ttyS1"), Adapter("ttyUSB0")}, {}},
                  {"/dev/ttyS0", "/dev/ttyUSB0"},
                  "/dev/ttyS0",
                  "/dev/ttyUSB0"},
        // Two adapters: by the socket they sit in, not by the number the kernel gave them.
        OrderCase{"TwoAdaptersBySocket",
                  {{Adapter("ttyUSB0"), Adapter("ttyUSB1")}, {kSocket2, kSocket1}},
                  {"/dev/ttyUSB1", "/dev/ttyUSB0"},
                  "/dev/ttyUSB1",
                  "/dev/ttyUSB0"},
        OrderCase{"PhantomTtyS0Only", {{Phantom("ttyS0")}, {}}, {}, kNone, kNone},
        OrderCase{"NoPortAtAll", {}, {}, kNone, kNone},
        // The demo and the end-to-end tests: a pseudo-terminal bound over a phantom ttyS0.
        OrderCase{"PseudoTerminalOverTtyS0",
                  {{PtyBoundOver("ttyS0"), Phantom("ttyS1"), Adapter("ttyUSB0")}, {}},
                  {"/dev/ttyS0", "/dev/ttyUSB0"},
                  "/dev/ttyS0",
                  "/dev/ttyUSB0"},
        // No device database (a container): the nodes count all the same, by name.
        OrderCase{"NodeMissingFromTheDeviceDatabase",
                  {{Adapter("ttyUSB0"), Adapter("ttyACM0")}, {}},
                  {"/dev/ttyACM0", "/dev/ttyUSB0"},
                  "/dev/ttyACM0",
                  "/dev/ttyUSB0"},
        // Those whose socket is known come first; a database entry for a node that is gone
        // counts for nothing.
        OrderCase{"SocketKnownForOneOnly",
                  {{Adapter("ttyACM0"), Adapter("ttyUSB0")},
                   {{"pci-0000:00:14.0-usb-0:3:1.0", "ttyUSB0"},
                    {"pci-0000:00:14.0-usb-0:1:1.0", "ttyUSB7"}}},
                  {"/dev/ttyUSB0", "/dev/ttyACM0"},
                  "/dev/ttyUSB0",
                  "/dev/ttyACM0"},
        // Numbers count as numbers: ttyS2 before ttyS10, socket usb-0:2 before usb-0:10.
        OrderCase{"NumbersInNamesCountAsNumbers",
                  {{Uart("ttyS10"), Uart("ttyS2"), Adapter("ttyUSB0"), Adapter("ttyUSB1")},
                   {{"pci-0000:00:14.0-usb-0:10:1.0-port0", "ttyUSB0"},
                    {"pci-0000:00:14.0-usb-0:2:1.0-port0", "ttyUSB1"}}},
                  {"/dev/ttyS2", "/dev/ttyS10", "/dev/ttyUSB1", "/dev/ttyUSB0"},
                  "/dev/ttyS2",
                  "/dev/ttyS10"},
        // A platform UART (a Raspberry Pi's) and a built-in port whose type is unknown.
        OrderCase{"PlatformUartAndUnknownType",
                  {{Adapter("ttyAMA0"), TtyNode{"ttyS0", true, std::nullopt, {}, {}}}, {}},
                  {"/dev/ttyS0", "/dev/ttyAMA0"},
                  "/dev/ttyS0",
                  "/dev/ttyAMA0"},
        // Other terminals are no serial ports.
        OrderCase{"OtherTerminalsAreLeftOut",
                  {{Adapter("tty0"), Adapter("ttyUSB"), Adapter("ttySx1"), Adapter("ttyUSB3")}, {}},
                  {"/dev/ttyUSB3"},
                  "/dev/ttyUSB3",
                  kNone}),
    [](const auto& row) { return std::string(row.param.name); });

// What a person reads of a port: the tooltips, the trace and the message for a missing port.
TEST(PortDescription, NamesThePortItsDeviceAndItsAdapter) {
  EXPECT_EQ(DescribePortEntry({1, "/dev/ttyUSB0", "FT232R USB UART (FTDI), serial A10K3Z9", {}}),
            "COM1: /dev/ttyUSB0, FT232R USB UART (FTDI), serial A10K3Z9");
  EXPECT_EQ(DescribePortEntry({2, "/dev/ttyS1", "", {}}), "COM2: /dev/ttyS1");
  // Where the device is the port's own name, as on Windows, it is not said twice.
  EXPECT_EQ(DescribePortEntry({3, "COM3", "USB Serial Port (FTDI), serial A10K3Z9", {}}),
            "COM3: USB Serial Port (FTDI), serial A10K3Z9");
  EXPECT_EQ(DescribePortEntry({4, "COM4", "", {}}), "COM4");
}

// The advice fits the case: another port to choose or search where there is one, and how to get
// a serial port only where the computer has no other.
TEST(PortDescription, AMissingPortListsThePortsThereAreAndHowToReachTheDrive) {
  const testsupport::FixedPorts onlyCom1([](std::int16_t n) -> Device {
    if (n == 1) return "/dev/ttyS1";
    return kNone;
  });
  EXPECT_EQ(DescribePortNumber(onlyCom1.Ports(), 2), "COM2: no such serial port on this computer");
  const CommError missing = MissingPort(onlyCom1, 2, "COM2");
  EXPECT_EQ(missing.kind(), CommError::Kind::NoSuchPort);
  EXPECT_EQ(std::string(missing.what()),
            "COM2 cannot be opened: there is no such serial port on this computer. The serial "
            "ports this computer has now:\n  COM1: /dev/ttyS1\n\n" +
                ChooseAnotherPort());
  EXPECT_EQ(ChooseAnotherPort().find("Plug"), std::string::npos);

  const testsupport::FixedPorts none([](std::int16_t) { return kNone; });
  EXPECT_EQ(MissingPort(none, 1, "COM1").advice(),
            "This computer has no other serial port now. Plug one in.");
  // Port 1 is the only one, and leads nowhere: there is no other to choose.
  EXPECT_EQ(MissingPort(onlyCom1, 1, "COM1").advice(),
            "This computer has no other serial port now. Plug one in.");
}

// Windows' own list as QSerialPortInfo gives it, made up here: Wine lists only the ports it maps.
TEST(PortDescription, WindowsPortsAreDescribedAsDeviceManagerShowsThem) {
  const std::vector<PortEntry> ports = WindowsPortEntries({
      {"COM10", "Prolific USB-to-Serial Comm Port", "Prolific", ""},
      {"COM3", "USB Serial Port", "FTDI", "A10K3Z9"},
      {"COM1", "Communications Port", "(Standard port types)", ""},
      {"LPT1", "Printer Port", "", ""},  // no serial port
      {"COMX", "", "", ""},
      {"COM4", "", "", ""},
      // A phone once paired: the ports whose opening can take half a minute are named as such.
      {"COM5", "Standard Serial over Bluetooth link", "Microsoft", ""},
  });
  ASSERT_EQ(ports.size(), 5u);
  EXPECT_EQ(DescribePortEntry(ports[0]), "COM1: Communications Port (Standard port types)");
  EXPECT_EQ(DescribePortEntry(ports[1]), "COM3: USB Serial Port (FTDI), serial A10K3Z9");
  EXPECT_EQ(DescribePortEntry(ports[2]), "COM4");
  EXPECT_EQ(DescribePortEntry(ports[3]), "COM5: Standard Serial over Bluetooth link (Microsoft)");
  EXPECT_EQ(PortMenuText(ports[3]), "COM5 \u2013 Standard Serial over Bluetooth link (Microsoft)");
  EXPECT_EQ(DescribePortEntry(ports[4]), "COM10: Prolific USB-to-Serial Comm Port");
  // Windows keeps the COM name with the adapter: it is what a choice is remembered by.
  EXPECT_EQ(ports[1].key, "COM3");
  EXPECT_EQ(ports[4].key, "COM10");
}

}  // namespace
}  // namespace rqn
