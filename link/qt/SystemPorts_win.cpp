// On Windows, COMn is the port Windows calls COMn, as in Device Manager; COM10 and above too. What
// is known of each comes from Windows' own list (QSerialPortInfo reads the SERIALCOMM registry key
// and the device manager's properties, and opens no port).
#include <QCoreApplication>
#include <QSerialPortInfo>

#include "SystemPorts.h"

namespace rqn {

namespace {

class WindowsPorts final : public PortDirectory {
 public:
  // Windows decides at opening whether the port exists: a port missing from its list may still
  // open, and one in the list may lead nowhere (under Wine, say).
  std::optional<std::string> DeviceFor(std::int16_t n) const override {
    return "COM" + std::to_string(n);
  }

  std::vector<PortEntry> Ports() const override {
    std::vector<ListedPort> listed;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
      listed.push_back({info.portName().toStdString(), info.description().toStdString(),
                        info.manufacturer().toStdString(), info.serialNumber().toStdString()});
    }
    return WindowsPortEntries(listed);
  }

  // Windows gives an adapter a COM number of its own, seldom COM1 or COM2; renumbering it would
  // need an administrator.
  std::string HowToGetPort() const override {
    return QCoreApplication::translate("SystemPorts",
                                       "Plug the adapter in, then press Search for the drive, or "
                                       "right-click a port button to choose the COM number "
                                       "Windows gave it.")
        .toStdString();
  }
};

}  // namespace

std::unique_ptr<PortDirectory> SystemPorts() { return std::make_unique<WindowsPorts>(); }

}  // namespace rqn
