#include "SerialPortScan.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <set>

#include "PortDirectory.h"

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

// Where the symbolic link `link` points, as a path without "." or ".."; nothing when it is no link.
std::optional<fs::path> LinkTarget(const fs::path& link) {
  std::error_code ec;
  fs::path target = fs::read_symlink(link, ec);
  if (ec) return std::nullopt;
  if (target.is_relative()) target = link.parent_path() / target;
  return target.lexically_normal();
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
    if (const std::optional<fs::path> target = LinkTarget(entry.path());
        target && target->parent_path() == devNormal) {
      node.linksTo = target->filename().string();
    }
    scan.nodes.push_back(std::move(node));
    present.insert(name);
  }
  const fs::path byPath = dev / "serial" / "by-path";
  for (const fs::directory_entry& entry : fs::directory_iterator(byPath, ec)) {
    const std::optional<fs::path> target = LinkTarget(entry.path());
    if (!target) continue;
    const std::string node = target->filename().string();
    if (target->parent_path() == devNormal && present.count(node) != 0) {
      scan.byPath.emplace_back(entry.path().filename().string(), node);
    }
  }
  return scan;
}

std::string AdapterDescription(const fs::path& device, const fs::path& sys) {
  struct stat st {};
  if (stat(device.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return {};
  std::error_code ec;
  const fs::path devices = fs::weakly_canonical(sys / "devices", ec);
  fs::path dir = SysfsFolder(sys, st.st_rdev);
  if (dir.empty()) return {};
  const fs::path inside = dir.lexically_relative(devices);
  if (inside.empty() || *inside.begin() == "..") return {};
  // Up from the tty to the USB device it belongs to: the first folder with a vendor number.
  for (; dir != devices; dir = dir.parent_path()) {
    if (!fs::exists(dir / "idVendor", ec)) continue;
    std::string product = Attribute(dir, "product");
    if (product.empty()) {
      product = "USB device " + Attribute(dir, "idVendor") + ":" + Attribute(dir, "idProduct");
    }
    return AdapterText(product, Attribute(dir, "manufacturer"), Attribute(dir, "serial"));
  }
  return {};
}

std::string DeviceKey(const fs::path& device, const fs::path& dev, const fs::path& sys) {
  struct stat st {};
  if (stat(device.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return device.string();
  // By device number, not by name: the same device may be reached by an alias or a bind mount.
  std::error_code ec;
  std::optional<fs::path> byId;
  for (const fs::directory_entry& entry : fs::directory_iterator(dev / "serial" / "by-id", ec)) {
    struct stat linked {};
    if (stat(entry.path().c_str(), &linked) != 0 || !S_ISCHR(linked.st_mode) ||
        linked.st_rdev != st.st_rdev) {
      continue;
    }
    if (!byId || entry.path() < *byId) byId = entry.path();
  }
  if (byId) return byId->string();
  if (const fs::path dir = SysfsFolder(sys, st.st_rdev); !dir.empty()) return dir.string();
  return device.string();
}

}  // namespace rqn
