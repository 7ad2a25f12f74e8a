// On Linux, COMn is the n-th serial port this computer really has (SerialPortOrder.h), counted
// anew at every question, so that an adapter plugged in meanwhile counts at once.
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
      ports.push_back(
          {static_cast<std::int16_t>(ports.size() + 1), device, AdapterDescription(device)});
    }
    return ports;
  }

  std::string HowToGetPort(std::int16_t) const override {
    return "Check that the adapter is plugged in, and choose the port it is: resting the mouse "
           "on COM1 or COM2 shows which device each one means.";
  }
};

}  // namespace

std::unique_ptr<PortDirectory> SystemPorts() { return std::make_unique<LinuxPorts>(); }

}  // namespace rqn
