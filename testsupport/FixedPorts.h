#pragma once
// A port directory for tests: port n opens whatever `devices` says (a pseudo-terminal, a path
// that does not exist), and nothing is known of any adapter.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "PortDirectory.h"

namespace rqn::testsupport {

class FixedPorts final : public PortDirectory {
 public:
  using Devices = std::function<std::optional<std::string>(std::int16_t)>;

  // Lists ports 1 to `count` where `devices` gives them one.
  explicit FixedPorts(Devices devices, std::int16_t count = 2)
      : devices_(std::move(devices)), count_(count) {}

  std::optional<std::string> DeviceFor(std::int16_t n) const override { return devices_(n); }
  std::vector<PortEntry> Ports() const override {
    std::vector<PortEntry> ports;
    for (std::int16_t n = 1; n <= count_; ++n) {
      if (auto device = devices_(n)) ports.push_back({n, *device, {}, *device});
    }
    return ports;
  }
  std::string HowToGetPort() const override { return "Plug one in."; }

 private:
  Devices devices_;
  std::int16_t count_;
};

// Every port number opens `device`.
inline std::unique_ptr<PortDirectory> EveryPortOn(std::string device) {
  return std::make_unique<FixedPorts>(
      [device = std::move(device)](std::int16_t) { return device; });
}

}  // namespace rqn::testsupport
