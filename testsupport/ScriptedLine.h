#pragma once
// A scripted stand-in for the serial line and the passing of time, for tests that must not
// sleep. The drive's characters arrive at moments on a fake clock; the event pump "sleeps" by
// moving that clock on to the next arrival or to the moment the link wanted to wake up.

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CommError.h"
#include "DriveModel.h"
#include "EventPump.h"
#include "MSComm.h"

namespace rqn::testsupport {

using namespace std::chrono_literals;
using Duration = LinkClock::duration;

class FakeClock final : public Clock {
 public:
  LinkClock::time_point Now() const override { return now_; }
  void AdvanceTo(LinkClock::time_point t) {
    if (t > now_) now_ = t;
  }
  void Advance(Duration d) { now_ += d; }

 private:
  LinkClock::time_point now_{};
};

// The port: records every operation in `log`, and hands out characters once their arrival time
// has come. `respond` is called with every frame sent, to script the drive's answer.
class ScriptedPort final : public MSComm {
 public:
  explicit ScriptedPort(FakeClock& clock) : clock_(clock) {}

  // Characters that arrive one after the other, the first `after` from now, then one each `gap`.
  void Arrive(const std::string& chars, Duration after = 0ns, Duration gap = 520us) {
    LinkClock::time_point t = clock_.Now() + after;
    for (char c : chars) {
      arrivals_.emplace(t, c);  // equal times keep their order
      t += gap;
    }
  }

  std::optional<LinkClock::time_point> NextArrival() const {
    if (arrivals_.empty()) return std::nullopt;
    return arrivals_.begin()->first;
  }

  // Everything written with Output, frame after frame.
  std::string Sent() const {
    std::string all;
    for (const std::string& f : frames) all += f;
    return all;
  }

  void SetCommPort(std::int16_t n) override {
    log.push_back("CommPort=" + std::to_string(n));
    Fail("CommPort");
    commPort = n;
  }
  void SetSettings(const std::string& s) override {
    log.push_back("Settings=" + s);
    Fail("Settings");
  }
  void SetPortOpen(bool open) override {
    // As the system's opening would, this may take its time (a test holds it back here).
    if (open && onOpen) onOpen();
    log.push_back(open ? "PortOpen=true" : "PortOpen=false");
    Fail(open ? "Open" : "Close");
    if (auto it = failingOpenOf.find(commPort); open && it != failingOpenOf.end()) {
      throw CommError(it->second, "COM" + std::to_string(commPort) + " cannot be opened.", {},
                      "The system says: COM" + std::to_string(commPort) + " refused.");
    }
    open_ = open;
  }
  bool PortOpen() const override { return open_; }
  void SetInputLen(std::int16_t n) override {
    log.push_back("InputLen=" + std::to_string(n));
    inputLen_ = n;
  }
  std::string Input() override {
    ++reads;
    if (onRead) onRead();
    if (!open_) throw CommError(CommError::Kind::NotOpen, "COM1 is not open.");
    if (failInputAfterReads && reads > *failInputAfterReads) {
      throw CommError(CommError::Kind::LineFailed, "COM1 stopped working.");
    }
    Deliver();
    const std::size_t n =
        inputLen_ == 0 ? buffer_.size() : std::min<std::size_t>(buffer_.size(), inputLen_);
    std::string out(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(n));
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(n));
    if (logInput) log.push_back("Input=" + out);
    return out;
  }
  void SetOutput(const std::string& text) override {
    log.push_back("Output");
    ++outputs;
    if (!open_) throw CommError(CommError::Kind::NotOpen, "COM1 is not open.");
    Fail("Output");
    if (failOutputFrom && outputs >= *failOutputFrom) {
      throw CommError(CommError::Kind::LineFailed, "COM1 stopped working.");
    }
    frames.push_back(text);
    if (onWrite) onWrite(text);
    if (respond) respond(text);
  }
  std::string DescribePort(std::int16_t n) const override {
    return "COM" + std::to_string(n) + ": " + deviceOf(n);
  }
  std::string PortLabel() const override {
    return "COM" + std::to_string(commPort) + " (" + deviceOf(commPort) + ")";
  }
  std::string DeviceKey() const override { return keyOf(deviceOf(commPort)); }
  std::vector<PortEntry> Ports() const override {
    if (listed) return *listed;
    return {{1, deviceOf(1), {}, keyOf(deviceOf(1))}, {2, deviceOf(2), {}, keyOf(deviceOf(2))}};
  }
  int InBufferCount() override {
    if (!open_) return 0;
    Deliver();
    return static_cast<int>(buffer_.size());
  }

  // Forgets what was sent, read and logged, and every failure scripted; the scripted drive
  // (respond), the devices and the characters still on their way stay.
  void Reset() {
    failing.clear();
    failInputAfterReads.reset();
    failOutputFrom.reset();
    log.clear();
    frames.clear();
    reads = 0;
    outputs = 0;
  }

  // Operations named here throw CommError when called.
  std::map<std::string, CommError::Kind> failing;
  // Opening these port numbers throws CommError of that kind (another program holds it, ...).
  std::map<std::int16_t, CommError::Kind> failingOpenOf;
  // The serial ports the computer has (Ports); COM1 and COM2 on deviceOf's devices when not set.
  std::optional<std::vector<PortEntry>> listed;
  // The line fails: every read after this many, every Output from this one on (counted from 1).
  std::optional<int> failInputAfterReads;
  std::optional<int> failOutputFrom;
  bool logInput = false;

  std::vector<std::string> log;
  std::vector<std::string> frames;
  std::function<void(const std::string&)> respond;
  std::function<void()> onRead;  // called at every read, before it is answered
  std::function<void()> onOpen;  // called as the port is being opened, before it opens
  std::function<void(const std::string&)> onWrite;  // called with every frame that goes out
  int reads = 0;
  int outputs = 0;
  // What DescribePort names as the device of port n.
  std::function<std::string(std::int16_t)> deviceOf = [](std::int16_t n) {
    return "/dev/ttyS" + std::to_string(n - 1);
  };
  // What stays with a device, given its path: as a by-id name would.
  std::function<std::string(const std::string&)> keyOf = [](const std::string& device) {
    return "by-id:" + device;
  };
  std::int16_t commPort = 0;

 private:
  void Fail(const std::string& op) {
    auto it = failing.find(op);
    if (it != failing.end()) throw CommError(it->second, "COM1: " + op + " failed.");
  }
  void Deliver() {
    while (!arrivals_.empty() && arrivals_.begin()->first <= clock_.Now()) {
      buffer_.push_back(arrivals_.begin()->second);
      arrivals_.erase(arrivals_.begin());
    }
  }

  FakeClock& clock_;
  std::multimap<LinkClock::time_point, char> arrivals_;
  std::string buffer_;
  std::int16_t inputLen_ = 0;
  bool open_ = false;
};

// The event pump: a pass that may sleep moves the clock to the next arrival or to the wake-up
// moment, whichever is first; `at` runs actions (a click, a close) once their moment has come.
class ScriptedPump final : public EventPump {
 public:
  ScriptedPump(FakeClock& clock, ScriptedPort& port) : clock_(clock), port_(port) {}

  void ProcessPendingEvents(std::optional<LinkClock::time_point> sleepUntil) override {
    ++passes;
    if (sleepUntil) {
      ++sleeps;
      LinkClock::time_point wake = *sleepUntil;
      if (auto next = port_.NextArrival(); next && *next < wake) wake = *next;
      if (!actions_.empty() && actions_.begin()->first < wake) wake = actions_.begin()->first;
      clock_.AdvanceTo(wake);
    }
    while (!actions_.empty() && actions_.begin()->first <= clock_.Now()) {
      auto action = std::move(actions_.begin()->second);
      actions_.erase(actions_.begin());
      if (runAction) {
        runAction(action);
      } else {
        action();
      }
    }
    if (onPass) onPass();
  }

  void Wake() override { wakes.fetch_add(1); }  // any thread

  void At(Duration fromNow, std::function<void()> action) {
    actions_.emplace(clock_.Now() + fromNow, std::move(action));
  }

  int passes = 0;
  int sleeps = 0;
  std::atomic<int> wakes{0};
  std::function<void()> onPass;
  // Where an action runs: here, or where the test says (the window's thread, for a command that
  // runs on a thread of its own: the action clicks or closes, and the command waits for it).
  std::function<void(const std::function<void()>&)> runAction;

 private:
  FakeClock& clock_;
  ScriptedPort& port_;
  std::multimap<LinkClock::time_point, std::function<void()>> actions_;
};

// A port, clock and pump wired together.
struct ScriptedLine {
  FakeClock clock;
  ScriptedPort port{clock};
  ScriptedPump pump{clock, port};
};

// "02 44 42" -> the bytes; for golden vectors written as hex.
inline std::string Hex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    i += 2;
  }
  return out;
}

// The data reply a drive sends: the simulated drive's own, worked out apart from the link's
// CalcBcc under test.
using sim::DataReply;

}  // namespace rqn::testsupport
