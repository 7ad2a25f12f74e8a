#include "SerialPortScan.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <set>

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

}  // namespace

SerialPortScan ScanSerialPorts(const fs::path& dev, const fs::path& sysClassTty) {
  SerialPortScan scan;
  std::set<std::string> present;
  std::error_code ec;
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
    scan.nodes.push_back(std::move(node));
    present.insert(name);
  }
  const fs::path byPath = dev / "serial" / "by-path";
  const fs::path devNormal = (dev / "node").lexically_normal().parent_path();
  for (const fs::directory_entry& entry : fs::directory_iterator(byPath, ec)) {
    std::error_code linkError;
    fs::path target = fs::read_symlink(entry.path(), linkError);
    if (linkError) continue;
    if (target.is_relative()) target = byPath / target;
    target = target.lexically_normal();
    const std::string node = target.filename().string();
    if (target.parent_path() == devNormal && present.count(node) != 0) {
      scan.byPath.emplace_back(entry.path().filename().string(), node);
    }
  }
  return scan;
}

}  // namespace rqn
