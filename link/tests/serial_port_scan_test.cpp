// The scan of /dev and /sys, on a made-up tree: which nodes it finds and what it reads of them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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
  // serial port's.
  void CharacterDevice(const char* name) { fs::create_symlink("/dev/null", dev / name); }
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

TEST(SerialPortScan, ThisSystemsPortsExistAsCharacterDevices) {
  for (const std::string& path : SerialPortOrder(ScanSerialPorts())) {
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << path;
  }
}

}  // namespace
}  // namespace rqn
