#pragma once
// A computer on scripted lines, for the session's tests and the window's: a simulated drive
// answering every frame on the commands' line, each command running on a thread of the link's,
// as in the program, on parts that hand every call on to one scripted port, pump and clock; the
// fake clock moves on when the link waits, so a second's silence takes no time. An action the
// test schedules on the fake clock (pump->At) runs on the test's thread while the command waits
// for it, as a click or a close during a wait would. Each port of the search is asked on a
// scripted line of its own (probeLines).

#include <QCoreApplication>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "DriveModel.h"
#include "EventWait.h"
#include "ScriptedLine.h"
#include "ScriptedParts.h"
#include "Session.h"

namespace rqn::testsupport {

// Holds an opening back until the test releases it, as a port whose opening hangs in the system.
class OpeningGate {
 public:
  void Hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }
  // Called by the opening: waits while held.
  void Pass() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++waiting_;
    released_.wait(lock, [this] { return !held_; });
    --waiting_;
  }
  // How many openings wait at the gate now.
  int Waiting() {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  int waiting_ = 0;
};

class ScriptedComputer {
 public:
  virtual ~ScriptedComputer() = default;

  // A fresh line on a computer whose serial ports are `listed` (COM1 and COM2 where not given),
  // and how a session reaches it. The drive and its scripted answers stay.
  LinkSetup NewLine(std::optional<std::vector<PortEntry>> listed = std::nullopt) {
    line = std::make_unique<ScriptedLine>();
    clock = &line->clock;
    port = &line->port;
    pump = &line->pump;
    port->listed = std::move(listed);
    port->respond = [this](const std::string& bytes) {
      for (const sim::Frame& frame : splitter.Feed(bytes)) {
        if (!driveConnected) continue;
        if (!drivesOn.empty() && drivesOn.count(port->commPort) == 0) continue;
        std::optional<std::string> answer;
        if (scriptedAnswer) answer = scriptedAnswer(frame);
        port->Arrive(answer ? *answer : drive.Answer(frame), turnaround);
      }
    };
    port->onOpen = [this] { gate.Pass(); };
    // A scheduled action runs on the test's thread; the command waits until it has run.
    pump->runAction = [](const std::function<void()>& action) {
      QMetaObject::invokeMethod(QCoreApplication::instance(), action, Qt::BlockingQueuedConnection);
    };
    {
      std::lock_guard<std::mutex> lock(probeMutex);
      probeLines.clear();
    }
    LinkSetup setup;
    setup.make = [this] { return PartsOn(*line); };
    setup.makeProbe = [this] { return ProbeParts(); };
    setup.searchOpenBound = searchOpenBound;
    return setup;
  }

  // Lets every held opening go, and waits until every thread of the link's has ended.
  void LetGo() {
    gate.Release();
    probeGate.Release();
    WaitForLink();
  }

  // The mnemonics of the frames sent so far, in order ("II", "PB", "!1", "DB", ...).
  std::vector<std::string> Conversation() const {
    std::vector<std::string> mnemonics;
    sim::FrameSplitter s;
    for (const std::string& bytes : port->frames) {
      for (const sim::Frame& f : s.Feed(bytes)) mnemonics.push_back(f.mnemonic);
    }
    return mnemonics;
  }

  int Openings() const {
    return static_cast<int>(std::count(port->log.begin(), port->log.end(), "PortOpen=true"));
  }

  // The port numbers the search asked, in order of number, and the frames each was sent.
  std::map<std::int16_t, std::vector<std::string>> Probed() {
    std::lock_guard<std::mutex> lock(probeMutex);
    std::map<std::int16_t, std::vector<std::string>> probed;
    for (const auto& probe : probeLines) {
      if (probe->port.commPort == 0) continue;
      probed[probe->port.commPort] = probe->port.frames;
    }
    return probed;
  }

  std::unique_ptr<ScriptedLine> line;
  FakeClock* clock = nullptr;
  ScriptedPort* port = nullptr;
  ScriptedPump* pump = nullptr;
  sim::DriveModel drive;
  sim::FrameSplitter splitter;
  bool driveConnected = true;
  // The port numbers where a drive answers; every one where empty.
  std::set<std::int16_t> drivesOn;
  Duration turnaround = std::chrono::milliseconds(3);
  // Returns an answer to use instead of the drive's (an empty string for silence).
  std::function<std::optional<std::string>(const sim::Frame&)> scriptedAnswer;
  // Holds back the commands' openings while held (gate.Hold()), as a port that hangs in its
  // opening; probeGate the search's openings of the ports in `gatedProbes`.
  OpeningGate gate;
  OpeningGate probeGate;
  std::set<std::int16_t> gatedProbes;
  std::chrono::milliseconds searchOpenBound{kSearchOpenBound};

  // The search's lines, one for each port asked. Their drive answers as the commands' does.
  std::mutex probeMutex;
  std::vector<std::unique_ptr<ScriptedLine>> probeLines;

 private:
  LinkParts ProbeParts() {
    auto probe = std::make_unique<ScriptedLine>();
    ScriptedLine& l = *probe;
    l.port.listed = port->listed;
    l.port.deviceOf = port->deviceOf;
    l.port.keyOf = port->keyOf;
    l.port.failingOpenOf = port->failingOpenOf;
    l.port.onOpen = [this, &l] {
      if (gatedProbes.count(l.port.commPort) != 0) probeGate.Pass();
    };
    l.port.respond = [this, &l, splitterOfProbe = std::make_shared<sim::FrameSplitter>()](
                         const std::string& bytes) {
      for (const sim::Frame& frame : splitterOfProbe->Feed(bytes)) {
        if (!driveConnected) continue;
        if (!drivesOn.empty() && drivesOn.count(l.port.commPort) == 0) continue;
        std::lock_guard<std::mutex> lock(probeMutex);
        l.port.Arrive(drive.Answer(frame), turnaround);
      }
    };
    std::lock_guard<std::mutex> lock(probeMutex);
    probeLines.push_back(std::move(probe));
    return {std::make_unique<PortView>(l.port), std::make_unique<PumpView>(l.pump),
            std::make_unique<ClockView>(l.clock)};
  }
};

}  // namespace rqn::testsupport
