#pragma once
// A command's parts on a scripted line that the test keeps: each command runs on a thread of its
// own with parts made there (MakeLinkParts), and these hand every call on to the line's one port,
// pump and clock, so that a test sees what every command did in one log. Commands run one at a
// time, so the line is never used by two at once.

#include <memory>

#include "LinkParts.h"
#include "ScriptedLine.h"

namespace rqn::testsupport {

// Hands every call on to `port`; a test's port that changes one step derives from it.
class PortView : public MSComm {
 public:
  explicit PortView(MSComm& port) : port_(port) {}
  void SetCommPort(std::int16_t n) override { port_.SetCommPort(n); }
  void SetSettings(const std::string& s) override { port_.SetSettings(s); }
  void SetPortOpen(bool open) override { port_.SetPortOpen(open); }
  bool PortOpen() const override { return port_.PortOpen(); }
  void SetInputLen(std::int16_t n) override { port_.SetInputLen(n); }
  std::string Input() override { return port_.Input(); }
  void SetOutput(const std::string& text) override { port_.SetOutput(text); }
  int InBufferCount() override { return port_.InBufferCount(); }
  std::string DescribePort(std::int16_t n) const override { return port_.DescribePort(n); }
  std::vector<PortEntry> Ports() const override { return port_.Ports(); }
  std::string PortLabel() const override { return port_.PortLabel(); }
  std::string DeviceKey() const override { return port_.DeviceKey(); }

 private:
  MSComm& port_;
};

class PumpView final : public EventPump {
 public:
  explicit PumpView(EventPump& pump) : pump_(pump) {}
  void ProcessPendingEvents(std::optional<LinkClock::time_point> sleepUntil) override {
    pump_.ProcessPendingEvents(sleepUntil);
  }
  void Wake() override { pump_.Wake(); }

 private:
  EventPump& pump_;
};

class ClockView final : public Clock {
 public:
  explicit ClockView(const Clock& clock) : clock_(clock) {}
  LinkClock::time_point Now() const override { return clock_.Now(); }

 private:
  const Clock& clock_;
};

// Parts that hand every call on to `line`.
inline LinkParts PartsOn(ScriptedLine& line) {
  return {std::make_unique<PortView>(line.port), std::make_unique<PumpView>(line.pump),
          std::make_unique<ClockView>(line.clock)};
}

}  // namespace rqn::testsupport
