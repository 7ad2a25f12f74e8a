// The scan of /dev and /sys, on a made-up tree: which nodes it finds and what it reads of them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "SerialPortScan.h"
#include "TempDir.h"

namespace rqn {
namespace {

namespace fs = std::filesystem;

class SerialPortScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dev / "serial" / "by-path");
    fs::create_directories(sys);
  }

  // A character device at dev/name: a link to one of the system's, whose device number is no
  // serial port's; each a different one, as different ports are.
  void CharacterDevice(const char* name) {
    static constexpr std::array<const char*, 5> kDevices = {"/dev/null", "/dev/zero", "/dev/full",
                                                            "/dev/random", "/dev/urandom"};
    fs::create_symlink(kDevices.at(devices_++), dev / name);
  }
  void UartType(const char* name, int type) {
    fs::create_directories(sys / name);
    std::ofstream(sys / name / "type") << type << "\n";
  }
  void Socket(const char* link, const char* target) {
    fs::create_symlink(target, dev / "serial" / "by-path" / link);
  }

  testsupport::TempDir root;
  const fs::path dev = root.path() / "dev";
  const fs::path sys = root.path() / "sys";

 private:
  std::size_t devices_ = 0;
};

TEST_F(SerialPortScanTest, FindsTheSerialNodesAndTheirSockets) {
  CharacterDevice("ttyUSB0");
  CharacterDevice("ttyACM3");
  CharacterDevice("ttyS0");  // something bound over ttyS0: not an 8250's device number
  UartType("ttyS0", 0);
  CharacterDevice("tty0");                         // a console, no serial port
  std::ofstream(dev / "ttyS1") << "not a device";  // a plain file is no node
  Socket("pci-0000:00:14.0-usb-0:2:1.0-port0", "../../ttyUSB0");
  Socket("pci-0000:00:14.0-usb-0:4:1.0", "../../ttyUSB9");  // listed, but gone from /dev

  SerialPortScan scan = ScanSerialPorts(dev, sys);
  std::sort(scan.nodes.begin(), scan.nodes.end(),
            [](const TtyNode& a, const TtyNode& b) { return a.name < b.name; });
  ASSERT_EQ(scan.nodes.size(), 3u);
  EXPECT_EQ(scan.nodes[0].name, "ttyACM3");
  EXPECT_EQ(scan.nodes[1].name, "ttyS0");
  EXPECT_FALSE(scan.nodes[1].uart8250);
  EXPECT_EQ(scan.nodes[1].uartType, 0);
  EXPECT_EQ(scan.nodes[2].name, "ttyUSB0");
  EXPECT_EQ(scan.nodes[2].uartType, std::nullopt);
  EXPECT_EQ(scan.byPath, (std::vector<std::pair<std::string, std::string>>{
                             {"pci-0000:00:14.0-usb-0:2:1.0-port0", "ttyUSB0"}}));
  // So the pseudo-terminal bound over ttyS0 is COM1, and the adapter COM2.
  EXPECT_EQ(DeviceForPortNumber(scan, 1), "/dev/ttyS0");
  EXPECT_EQ(DeviceForPortNumber(scan, 2), "/dev/ttyUSB0");
}

TEST_F(SerialPortScanTest, AnAliasOfAnAdapterIsNoSecondPort) {
  CharacterDevice("ttyUSB0");
  fs::create_symlink("ttyUSB0", dev / "ttyS5");  // as a udev SYMLINK+="ttyS5" rule makes it
  const SerialPortScan scan = ScanSerialPorts(dev, sys);
  ASSERT_EQ(scan.nodes.size(), 2u);
  EXPECT_EQ(SerialPortOrder(scan), std::vector<std::string>{"/dev/ttyUSB0"});
  EXPECT_EQ(DeviceForPortNumber(scan, 2), std::nullopt);
}

TEST_F(SerialPortScanTest, AnAliasThroughByIdLeadsToItsAdapter) {
  // ln -s /dev/serial/by-id/usb-FTDI_... /dev/ttyS5: the alias leads to the adapter through a
  // link that is not in /dev itself.
  CharacterDevice("ttyUSB0");
  CharacterDevice("ttyUSB1");
  fs::create_directories(dev / "serial" / "by-id");
  fs::create_symlink("../../ttyUSB1", dev / "serial" / "by-id" / "usb-FTDI_FT232R_A10K3Z9-if00");
  fs::create_symlink(dev / "serial" / "by-id" / "usb-FTDI_FT232R_A10K3Z9-if00", dev / "ttyS5");
  const SerialPortScan scan = ScanSerialPorts(dev, sys);
  const auto alias = std::find_if(scan.nodes.begin(), scan.nodes.end(),
                                  [](const TtyNode& n) { return n.name == "ttyS5"; });
  ASSERT_NE(alias, scan.nodes.end());
  EXPECT_EQ(alias->linksTo, "ttyUSB1");
  EXPECT_EQ(SerialPortOrder(scan), (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB1"}));
}

TEST_F(SerialPortScanTest, TellsAPhantom8250PortFromARealOne) {
  // Device numbers of the 8250 driver need a node made with mknod, which only root may do.
  if (mknod((dev / "ttyS0").c_str(), S_IFCHR | 0600, makedev(4, 64)) != 0 ||
      mknod((dev / "ttyS1").c_str(), S_IFCHR | 0600, makedev(4, 65)) != 0) {
    GTEST_SKIP() << "cannot make device nodes here (that needs root)";
  }
  UartType("ttyS0", 0);  // no chip behind it
  UartType("ttyS1", 4);  // a 16550A
  const SerialPortScan scan = ScanSerialPorts(dev, sys);
  ASSERT_EQ(scan.nodes.size(), 2u);
  for (const TtyNode& node : scan.nodes) EXPECT_TRUE(node.uart8250) << node.name;
  EXPECT_EQ(SerialPortOrder(scan), std::vector<std::string>{"/dev/ttyS1"});
}

TEST_F(SerialPortScanTest, NothingToReadIsNoPort) {
  EXPECT_TRUE(ScanSerialPorts(root.path() / "missing", root.path() / "missing").nodes.empty());
}

}  // namespace
}  // namespace rqn

namespace rqn {
namespace {

// What sysfs tells of the USB adapter behind a device, on a made-up /sys: the device is found by
// its device number under dev/char, and its USB device is a folder above it.
class AdapterDescriptionTest : public ::testing::Test {
 protected:
  // /sys/dev/char/<number of /dev/zero> leads to a tty under `usbDevice` (relative to devices).
  void TtyUnder(const std::string& usbDevice) {
    struct stat st {};
    ASSERT_EQ(stat("/dev/zero", &st), 0);
    const fs::path tty = sys / "devices" / usbDevice / "1-2:1.0" / "ttyUSB0" / "tty" / "ttyUSB0";
    fs::create_directories(tty);
    fs::create_directories(sys / "dev" / "char");
    fs::create_symlink(
        fs::relative(tty, sys / "dev" / "char"),
        sys / "dev" / "char" /
            (std::to_string(major(st.st_rdev)) + ":" + std::to_string(minor(st.st_rdev))));
  }
  void Attribute(const std::string& dir, const char* name, const char* value) {
    std::ofstream(sys / "devices" / dir / name) << value << "\n";
  }

  testsupport::TempDir root;
  const fs::path sys = root.path() / "sys";
  const std::string usb = "pci0000:00/0000:00:14.0/usb1/1-2";
};

TEST_F(AdapterDescriptionTest, NamesProductMakerAndSerialOfTheUsbDevice) {
  TtyUnder(usb);
  Attribute(usb, "idVendor", "0403");
  Attribute(usb, "idProduct", "6001");
  Attribute(usb, "product", "FT232R USB UART");
  Attribute(usb, "manufacturer", "FTDI");
  Attribute(usb, "serial", "A10K3Z9");
  EXPECT_EQ(AdapterDescription("/dev/zero", sys), "FT232R USB UART (FTDI), serial A10K3Z9");
}

TEST_F(AdapterDescriptionTest, WithoutAProductNameTheUsbNumbersStand) {
  TtyUnder(usb);
  Attribute(usb, "idVendor", "067b");
  Attribute(usb, "idProduct", "2303");
  EXPECT_EQ(AdapterDescription("/dev/zero", sys), "USB device 067b:2303");
}

TEST_F(AdapterDescriptionTest, NothingForADeviceWithoutUsbAbove) {
  TtyUnder("platform/serial8250");  // a built-in port: no USB device above it
  EXPECT_EQ(AdapterDescription("/dev/zero", sys), "");
  EXPECT_EQ(AdapterDescription(root.path() / "missing", sys), "");
  EXPECT_EQ(AdapterDescription("/dev/null", sys), "") << "no dev/char entry for it";
}

}  // namespace
}  // namespace rqn

namespace rqn {
namespace {

// What stays with a device when the ports are counted afresh, on a made-up /dev and /sys.
class DeviceKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dev / "serial" / "by-id");
    fs::create_directories(sys / "dev" / "char");
  }
  // dev/name leads to `target`, a character device of the system's whose number is its own.
  void Node(const char* name, const char* target) { fs::create_symlink(target, dev / name); }
  void ById(const char* link, const char* target) {
    fs::create_symlink(target, dev / "serial" / "by-id" / link);
  }
  // sys/dev/char/<number of `device`> leads to a folder under sys/devices.
  void InSysfs(const char* device, const std::string& folder) {
    struct stat st {};
    ASSERT_EQ(stat(device, &st), 0);
    fs::create_directories(sys / "devices" / folder);
    fs::create_symlink(
        fs::relative(sys / "devices" / folder, sys / "dev" / "char"),
        sys / "dev" / "char" /
            (std::to_string(major(st.st_rdev)) + ":" + std::to_string(minor(st.st_rdev))));
  }
  std::string Key(const char* name) { return DeviceKey(dev / name, dev, sys); }

  testsupport::TempDir root;
  const fs::path dev = root.path() / "dev";
  const fs::path sys = root.path() / "sys";
};

TEST_F(DeviceKeyTest, AnAdapterIsKnownByItsByIdNameWhateverItIsCalledInDev) {
  Node("ttyUSB1", "/dev/zero");
  Node("ttyUSB0", "/dev/null");
  fs::create_symlink("ttyUSB1", dev / "ttyS5");  // an alias of the same adapter
  ById("usb-FTDI_FT232R_USB_UART_A10K3Z9-if00-port0", "../../ttyUSB1");
  ById("usb-Prolific_USB-Serial-if00-port0", "../../ttyUSB0");
  InSysfs("/dev/zero", "pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB1/tty/ttyUSB1");
  const std::string ftdi =
      (dev / "serial" / "by-id" / "usb-FTDI_FT232R_USB_UART_A10K3Z9-if00-port0").string();
  EXPECT_EQ(Key("ttyUSB1"), ftdi) << "by-id comes before sysfs";
  EXPECT_EQ(Key("ttyS5"), ftdi);
  EXPECT_EQ(Key("ttyUSB0"),
            (dev / "serial" / "by-id" / "usb-Prolific_USB-Serial-if00-port0").string());
}

TEST_F(DeviceKeyTest, SeveralByIdNamesGiveTheFirst) {
  Node("ttyUSB0", "/dev/null");
  ById("usb-B-if00", "../../ttyUSB0");
  ById("usb-A-if00", "../../ttyUSB0");
  ById("usb-C-if00", "/dev/zero");  // another device
  EXPECT_EQ(Key("ttyUSB0"), (dev / "serial" / "by-id" / "usb-A-if00").string());
}

TEST_F(DeviceKeyTest, ABuiltInPortIsKnownByItsSysfsFolder) {
  Node("ttyS0", "/dev/full");
  InSysfs("/dev/full", "pnp0/00:04/tty/ttyS0");
  EXPECT_EQ(Key("ttyS0"), fs::canonical(sys / "devices" / "pnp0/00:04/tty/ttyS0").string());
}

TEST_F(DeviceKeyTest, WithNothingElseTheDevicePathStands) {
  Node("ttyS0", "/dev/random");  // as a pseudo-terminal: no by-id name, no sysfs folder
  EXPECT_EQ(Key("ttyS0"), (dev / "ttyS0").string());
  EXPECT_EQ(Key("ttyUSB7"), (dev / "ttyUSB7").string()) << "a device that is gone";
}

}  // namespace
}  // namespace rqn
