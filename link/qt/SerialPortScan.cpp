#include "SerialPortScan.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <set>

#include "PortDirectory.h"
#include "Translate.h"

namespace rqn {

namespace {

namespace fs = std::filesystem;

// The 8250 serial driver's device numbers: major 4, minors from 64 (ttyS0) up.
constexpr unsigned kTtyMajor = 4;
constexpr unsigned kFirstSerialMinor = 64;

std::optional<int> UartType(const fs::path& sysClassTty, const std::string& name) {
  std::ifstream in(sysClassTty / name / "type");
  int type = 0;
  if (in >> type) return type;
  return std::nullopt;
}

// The node directly in `dev` that the symbolic link `link` leads to, every link on the way
// followed, so that an alias made through /dev/serial/by-id leads to the adapter's node; the last
// such node where the way passes several. Nothing when it is no link, or leads out of `dev`.
std::optional<std::string> LinkedNode(const fs::path& link, const fs::path& dev) {
  constexpr int kMaxLinks = 40;  // as the kernel follows at most
  std::optional<std::string> node;
  fs::path at = link;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    fs::path target = fs::read_symlink(at, ec);
    if (ec) break;
    if (target.is_relative()) target = at.parent_path() / target;
    at = target.lexically_normal();
    if (at.parent_path() == dev) node = at.filename().string();
  }
  return node;
}

// The first line of a sysfs attribute, without surrounding blanks; empty when there is none.
std::string Attribute(const fs::path& dir, const char* name) {
  std::ifstream in(dir / name);
  std::string line;
  std::getline(in, line);
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The sysfs folder of the character device numbered `rdev`; empty where sysfs has none.
fs::path SysfsFolder(const fs::path& sys, dev_t rdev) {
  std::error_code ec;
  fs::path dir = fs::canonical(
      sys / "dev" / "char" / (std::to_string(major(rdev)) + ":" + std::to_string(minor(rdev))), ec);
  return ec ? fs::path() : dir;
}

// The USB device that the device with sysfs folder `dir` belongs to: the first folder up from it
// with a vendor number. Empty for a device that is no USB adapter's (a built-in port).
fs::path UsbDeviceFolder(const fs::path& sys, fs::path dir) {
  if (dir.empty()) return {};
  std::error_code ec;
  const fs::path devices = fs::weakly_canonical(sys / "devices", ec);
  const fs::path inside = dir.lexically_relative(devices);
  if (inside.empty() || *inside.begin() == "..") return {};
  for (; dir != devices; dir = dir.parent_path()) {
    if (fs::exists(dir / "idVendor", ec)) return dir;
  }
  return {};
}

}  // namespace

SerialPortScan ScanSerialPorts(const fs::path& dev, const fs::path& sysClassTty) {
  SerialPortScan scan;
  std::set<std::string> present;
  std::error_code ec;
  const fs::path devNormal = (dev / "node").lexically_normal().parent_path();
  for (const fs::directory_entry& entry : fs::directory_iterator(dev, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsSerialNodeName(name)) continue;
    struct stat st {};
    // stat, not lstat: a node bound or linked over the name counts by what it leads to.
    if (stat(entry.path().c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) continue;
    TtyNode node;
    node.name = name;
    node.uart8250 = major(st.st_rdev) == kTtyMajor && minor(st.st_rdev) >= kFirstSerialMinor;
    node.uartType = UartType(sysClassTty, name);
    node.deviceNumber = st.st_rdev;
    node.linksTo = LinkedNode(entry.path(), devNormal);
    scan.nodes.push_back(std::move(node));
    present.insert(name);
  }
  const fs::path byPath = dev / "serial" / "by-path";
  for (const fs::directory_entry& entry : fs::directory_iterator(byPath, ec)) {
    const std::optional<std::string> node = LinkedNode(entry.path(), devNormal);
    if (node && present.count(*node) != 0) {
      scan.byPath.emplace_back(entry.path().filename().string(), *node);
    }
  }
  return scan;
}

std::string AdapterDescription(const fs::path& device, const fs::path& sys) {
  struct stat st {};
  if (stat(device.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return {};
  const fs::path usb = UsbDeviceFolder(sys, SysfsFolder(sys, st.st_rdev));
  if (usb.empty()) return {};
  std::string product = Attribute(usb, "product");
  if (product.empty()) {
    product = Fill(Translate("SerialPortScan", "USB device %1:%2"),
                   {Attribute(usb, "idVendor"), Attribute(usb, "idProduct")});
  }
  return AdapterText(product, Attribute(usb, "manufacturer"), Attribute(usb, "serial"));
}

std::string DeviceKey(const fs::path& device, const fs::path& dev, const fs::path& sys) {
  DeviceKeyFacts facts;
  facts.device = device.string();
  struct stat st {};
  if (stat(device.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return DeviceKeyFrom(facts);
  // By device number, not by name: the same device may be reached by an alias or a bind mount.
  const auto linksTo = [&](const char* folder) {
    std::vector<std::string> links;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dev / "serial" / folder, ec)) {
      struct stat linked {};
      if (stat(entry.path().c_str(), &linked) == 0 && S_ISCHR(linked.st_mode) &&
          linked.st_rdev == st.st_rdev) {
        links.push_back(entry.path().string());
      }
    }
    return links;
  };
  facts.byId = linksTo("by-id");
  facts.byPath = linksTo("by-path");
  const fs::path folder = SysfsFolder(sys, st.st_rdev);
  facts.sysfsFolder = folder.string();
  const fs::path usb = UsbDeviceFolder(sys, folder);
  facts.serialNumber = !usb.empty() && !Attribute(usb, "serial").empty();
  return DeviceKeyFrom(facts);
}

}  // namespace rqn
