// On Linux, COMn is the n-th serial port this computer really has (SerialPortOrder.h), counted
// anew at every question, so that an adapter plugged in meanwhile counts at once.
#include <QCoreApplication>

#include "SerialPortScan.h"
#include "SystemPorts.h"

namespace rqn {

namespace {

class LinuxPorts final : public PortDirectory {
 public:
  std::optional<std::string> DeviceFor(std::int16_t n) const override {
    return DeviceForPortNumber(ScanSerialPorts(), n);
  }

  std::vector<PortEntry> Ports() const override {
    std::vector<PortEntry> ports;
    for (const std::string& device : SerialPortOrder(ScanSerialPorts())) {
      ports.push_back({static_cast<std::int16_t>(ports.size() + 1), device,
                       AdapterDescription(device), DeviceKey(device)});
    }
    return ports;
  }

  // An adapter plugged into a computer without serial ports is its COM1 at once.
  std::string HowToGetPort() const override {
    return QCoreApplication::translate("SystemPorts", "Plug the adapter in, then press Refresh.")
        .toStdString();
  }
};

}  // namespace

std::unique_ptr<PortDirectory> SystemPorts() { return std::make_unique<LinuxPorts>(); }

}  // namespace rqn
