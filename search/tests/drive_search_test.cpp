// The search for the drive on scripted ports: what each port gave, that only the identity poll
// goes out, and that a cancel ends the wait under way at once.
#include <gtest/gtest.h>

#include <map>

#include "DriveModel.h"
#include "DriveSearch.h"
#include "Frames.h"
#include "ScriptedLine.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using Result = PortProbe::Result;

constexpr const char* kSettings = "19200,E,7,1";

// What hangs on each port number.
enum class Device { Drive, Silent, OtherDevice, Garbled };

class RecordedProgress final : public SearchProgress {
 public:
  void Trying(const PortEntry& port, std::size_t index, std::size_t count) override {
    tried.push_back(port.number);
    EXPECT_EQ(index + 1, tried.size());
    EXPECT_GT(count, index);
  }
  bool Cancelled() const override { return cancelled; }

  std::vector<std::int16_t> tried;
  bool cancelled = false;
};

class DriveSearch : public ::testing::Test {
 public:
  void SetUp() override {
    line.port.respond = [this](const std::string& bytes) {
      for (const sim::Frame& frame : splitter.Feed(bytes)) {
        switch (devices.at(line.port.commPort)) {
          case Device::Drive:
            line.port.Arrive(drive.Answer(frame), 3ms);
            break;
          case Device::OtherDevice:
            line.port.Arrive(other.Answer(frame), 3ms);
            break;
          case Device::Garbled: {
            std::string answer = drive.Answer(frame);
            answer.back() ^= 0x01;  // a wrong block check
            line.port.Arrive(answer, 3ms);
            break;
          }
          case Device::Silent:
            break;
        }
      }
    };
    other.values().identity = "0ABC";
  }

  // Ports COM1 ... COMn, one for each device given.
  void Ports(std::vector<Device> on) {
    std::vector<PortEntry> ports;
    for (std::size_t i = 0; i < on.size(); ++i) {
      const auto n = static_cast<std::int16_t>(i + 1);
      devices[n] = on[i];
      ports.push_back({n, "/dev/ttyUSB" + std::to_string(i), {}, "key" + std::to_string(n)});
    }
    line.port.listed = ports;
  }

  SearchOutcome Search() {
    began = line.clock.Now();
    return SearchForDrive(comms, line.port.Ports(), kSettings, progress);
  }

  static std::vector<Result> Results(const SearchOutcome& outcome) {
    std::vector<Result> results;
    for (const PortProbe& p : outcome.probes) results.push_back(p.result);
    return results;
  }

  testsupport::ScriptedLine line;
  modComms comms{line.port, line.pump, line.clock};
  sim::DriveModel drive;
  sim::DriveModel other;
  sim::FrameSplitter splitter;
  std::map<std::int16_t, Device> devices;
  RecordedProgress progress;
  LinkClock::time_point began;
};

TEST_F(DriveSearch, TriesEachPortInTurnWithTheIdentityPollAloneAndSaysWhatEachGave) {
  Ports({Device::Silent, Device::Drive, Device::OtherDevice, Device::Silent, Device::Garbled});
  line.port.failingOpenOf[4] = CommError::Kind::Busy;

  const SearchOutcome outcome = Search();

  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(progress.tried, (std::vector<std::int16_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Results(outcome),
            (std::vector<Result>{Result::NoAnswer, Result::Drive, Result::OtherDevice,
                                 Result::InUse, Result::Garbled}));
  ASSERT_EQ(outcome.Drives().size(), 1u);
  EXPECT_EQ(outcome.Drives()[0].key, "key2");
  EXPECT_EQ(outcome.probes[2].detail, "II10ABC0110");
  // One identity poll for each port that opened, and nothing else: no read, no write.
  ASSERT_EQ(line.port.frames.size(), 4u);
  for (const std::string& frame : line.port.frames) {
    EXPECT_EQ(frame, testsupport::Hex("04 30 30 30 30 49 49 05"));
  }
  // Each opened and closed as a command does; none left open.
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "PortOpen=true"), 5);
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "PortOpen=false"), 5);
  EXPECT_FALSE(line.port.PortOpen());
  // It costs one wait bound for the silent port, and a poll and a reply for those that answer.
  const auto bound = modComms::kTick * modComms::kWaitBound;
  EXPECT_GE(line.clock.Now() - began, bound);
  EXPECT_LE(line.clock.Now() - began, bound + 4 * 50ms);
}

TEST_F(DriveSearch, SeveralDrivesAreAllFound) {
  Ports({Device::Drive, Device::Silent, Device::Drive});
  const SearchOutcome outcome = Search();
  ASSERT_EQ(outcome.Drives().size(), 2u);
  EXPECT_EQ(outcome.Drives()[0].number, 1);
  EXPECT_EQ(outcome.Drives()[1].number, 3);
}

TEST_F(DriveSearch, NoneFoundListsWhatEachPortGave) {
  Ports({Device::Silent, Device::OtherDevice, Device::Silent});
  line.port.failingOpenOf[3] = CommError::Kind::Busy;
  const SearchOutcome outcome = Search();
  EXPECT_TRUE(outcome.Drives().empty());
  EXPECT_EQ(NoDriveFoundMessage(outcome),
            "No RQN+ drive answered on any serial port of this computer:\n"
            "  COM1 (/dev/ttyUSB0): no answer\n"
            "  COM2 (/dev/ttyUSB1): another device answered, with \"II10ABC0110\"\n"
            "  COM3 (/dev/ttyUSB2): in use by another program, so it was left alone\n\n"
            "Check the cable, and that the drive is switched on. A port in use is free once the "
            "program holding it is closed. Then search again.");
}

TEST_F(DriveSearch, APortThatCannotBeOpenedOrFailsIsToldInItsOwnWordsAndTheSearchGoesOn) {
  Ports({Device::Silent, Device::Silent, Device::Drive});
  line.port.failingOpenOf[1] = CommError::Kind::PermissionDenied;
  line.port.onRead = [this] {
    // COM2's line fails once its poll is out.
    if (line.port.commPort == 2 && line.port.PortOpen() && line.port.frames.size() == 1) {
      throw CommError(CommError::Kind::LineFailed, "COM2 stopped working.");
    }
  };
  const SearchOutcome outcome = Search();
  EXPECT_EQ(Results(outcome),
            (std::vector<Result>{Result::NotOpened, Result::Failed, Result::Drive}));
  EXPECT_EQ(outcome.probes[0].detail, "COM1 cannot be opened.");
  EXPECT_EQ(outcome.probes[1].detail, "COM2 stopped working.");
  const std::string message = NoDriveFoundMessage({{outcome.probes[0], outcome.probes[1]}, false});
  EXPECT_NE(message.find("\n  COM1 cannot be opened.\n  COM2 stopped working.\n"),
            std::string::npos)
      << message;
}

TEST_F(DriveSearch, ACancelEndsTheWaitUnderWayAtOnceAndTriesNoFurtherPort) {
  Ports({Device::Drive, Device::Silent, Device::Drive});
  LinkClock::time_point cancelledAt{};
  line.pump.At(500ms, [&] {
    cancelledAt = line.clock.Now();
    progress.cancelled = true;
    comms.AbortWait();
  });

  const SearchOutcome outcome = Search();

  EXPECT_TRUE(outcome.cancelled);
  // COM1's answer stands; the silence that the cancel cut short says nothing of COM2.
  EXPECT_EQ(Results(outcome), (std::vector<Result>{Result::Drive}));
  EXPECT_EQ(progress.tried, (std::vector<std::int16_t>{1, 2}));
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "CommPort=3"), 0);
  EXPECT_FALSE(line.port.PortOpen());
  ASSERT_NE(cancelledAt, LinkClock::time_point{});
  EXPECT_LE(line.clock.Now() - cancelledAt, 100ms);
}

TEST_F(DriveSearch, ACancelBeforeTheFirstPortTriesNone) {
  Ports({Device::Drive});
  progress.cancelled = true;
  const SearchOutcome outcome = Search();
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_TRUE(outcome.probes.empty());
  EXPECT_TRUE(line.port.log.empty());
}

TEST_F(DriveSearch, AComputerWithoutSerialPortsIsToldSo) {
  Ports({});
  const SearchOutcome outcome = Search();
  EXPECT_TRUE(outcome.probes.empty());
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(NoDriveFoundMessage(outcome),
            "No RQN+ drive was found: this computer has no serial port now.\n\nPlug the adapter "
            "in, then search again.");
}

}  // namespace
}  // namespace rqn
