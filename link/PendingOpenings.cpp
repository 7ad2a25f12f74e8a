#include "PendingOpenings.h"

#include "LineSettings.h"
#include "Translate.h"
#include "modComms.h"

namespace rqn {

PendingOpenings::Claim::~Claim() { openings_.End(device_); }

PendingOpenings::Held PendingOpenings::Begin(const std::string& device, const std::string& label) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (devices_.insert(device).second) return std::make_unique<Claim>(*this, device);
  }
  throw CommError(
      CommError::Kind::StillOpening,
      Fill(Translate("PendingOpenings",
                     "%1 is still opening from the last attempt: the system has not finished "
                     "opening it, so it was not opened again."),
           {label}),
      Translate("PendingOpenings", "Wait until it has opened, or choose another port."));
}

bool PendingOpenings::Pending(const std::string& device) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return devices_.count(device) != 0;
}

std::size_t PendingOpenings::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return devices_.size();
}

void PendingOpenings::OnEnded(Ended ended) {
  std::lock_guard<std::mutex> lock(mutex_);
  ended_ = std::move(ended);
}

void PendingOpenings::End(const std::string& device) {
  Ended ended;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    devices_.erase(device);
    ended = ended_;
  }
  if (ended) ended(device);
}

std::string OpeningKey(const PortEntry& port) {
  return port.device.empty() ? PortName(port.number) : port.device;
}

void OpenPort(modComms& link, const PortEntry& port, PendingOpenings* pending,
              PendingOpenings::Held& claim) {
  if (pending != nullptr) claim = pending->Begin(OpeningKey(port), PortLabelOf(port));
  link.OpenComms(port.number, std::string(kDriveLineSettings));
}

}  // namespace rqn
