// The search for the drive: each port's part on a scripted port (what each port gave, that only
// the identity poll goes out, that a stop at any point sends nothing more), and the tally that
// takes the ports' ends in any order, gives up openings that hang and is never deaf to a cancel.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "DriveModel.h"
#include "DriveSearch.h"
#include "Frames.h"
#include "ScriptedLine.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using Result = PortProbe::Result;

// What hangs on each port number.
enum class Device { Drive, Silent, OtherDevice, Garbled };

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

  // Every port's part, one after the other on the one scripted line (on a computer they run side
  // by side, each on a line of its own), ending in the order of the ports.
  SearchOutcome Search() {
    began = line.clock.Now();
    const std::vector<PortEntry> ports = line.port.Ports();
    SearchTally tally(ports);
    for (std::size_t i = 0; i < ports.size(); ++i) {
      tally.Ended(i, ProbePort(comms, ports[i], &openings, nullptr, [&] {
                    opened.push_back(ports[i].number);
                    tally.Opened(i);
                  }));
    }
    EXPECT_TRUE(tally.Done());
    return tally.Outcome();
  }

  static std::vector<Result> Results(const SearchOutcome& outcome) {
    std::vector<Result> results;
    for (const PortProbe& p : outcome.probes) results.push_back(p.result);
    return results;
  }

  testsupport::ScriptedLine line;
  StopRequest stop;
  modComms comms{line.port, line.pump, line.clock, NoTrace(), &stop};
  sim::DriveModel drive;
  sim::DriveModel other;
  sim::FrameSplitter splitter;
  std::map<std::int16_t, Device> devices;
  std::vector<std::int16_t> opened;
  PendingOpenings openings;
  LinkClock::time_point began;
};

TEST_F(DriveSearch, AsksEachPortWithTheIdentityPollAloneAndSaysWhatEachGave) {
  Ports({Device::Silent, Device::Drive, Device::OtherDevice, Device::Silent, Device::Garbled});
  line.port.failingOpenOf[4] = CommError::Kind::Busy;

  const SearchOutcome outcome = Search();

  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(opened, (std::vector<std::int16_t>{1, 2, 3, 5})) << "told once each opening returned";
  EXPECT_EQ(Results(outcome),
            (std::vector<Result>{Result::NoAnswer, Result::Drive, Result::OtherDevice,
                                 Result::InUse, Result::Garbled}));
  ASSERT_EQ(outcome.Drives().size(), 1u);
  EXPECT_EQ(outcome.Drives()[0].key, "key2");
  EXPECT_EQ(outcome.probes[2].detail, "the identity \"0ABC\"");
  // One identity poll for each port that opened, and nothing else: no read, no write.
  ASSERT_EQ(line.port.frames.size(), 4u);
  for (const std::string& frame : line.port.frames) {
    EXPECT_EQ(frame, testsupport::Hex("04 30 30 30 30 49 49 05"));
  }
  // Each opened and closed as a command does; none left open.
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "PortOpen=true"), 5);
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "PortOpen=false"), 5);
  EXPECT_FALSE(line.port.PortOpen());
  // Each part costs at most one wait bound: a silent port's, and a poll and a reply where the
  // device answers.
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
  EXPECT_EQ(NoDriveFoundMessage(outcome).text,
            "No RQN+ drive answered on any serial port of this computer:\n"
            "  COM1 (/dev/ttyUSB0): no answer\n"
            "  COM2 (/dev/ttyUSB1): another device answered, with the identity \"0ABC\"\n"
            "  COM3 (/dev/ttyUSB2): in use by another program, so it was left alone\n\n"
            "Check the cable, and that the drive is switched on. A port in use is free once the "
            "program holding it is closed. Then search again.");
}

// A port in use is spoken of only where one was.
TEST_F(DriveSearch, NoneFoundWithNoPortInUseSaysNothingOfPortsInUse) {
  Ports({Device::Silent, Device::Garbled});
  const std::string message = NoDriveFoundMessage(Search()).text;
  EXPECT_EQ(message.find("in use"), std::string::npos) << message;
  EXPECT_NE(message.find("  COM2 (/dev/ttyUSB1): characters, but no readable answer\n"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("Then search again."), std::string::npos) << message;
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
  const Message message = NoDriveFoundMessage({{outcome.probes[0], outcome.probes[1]}, false});
  EXPECT_NE(message.text.find("\n  COM1 cannot be opened.\n  COM2 stopped working.\n"),
            std::string::npos)
      << message.text;
  // The system's own words are for support: in the details, with the port they came from.
  EXPECT_EQ(message.text.find("system says"), std::string::npos) << message.text;
  EXPECT_EQ(message.details, "COM1 (/dev/ttyUSB0): The system says: COM1 refused.");
}

// A stop asked of a port's part (the search cancelled, or the port given up) at any point sends
// nothing after it, and the part ends at once with the port closed: before the opening, while it
// opens (it returns after the stop), and during the wait for the answer.
struct StopCase {
  const char* name;
  enum class When { BeforeOpening, WhileOpening, DuringTheWait } when;
  std::size_t framesSent;
};

class StoppingAPort : public DriveSearch, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppingAPort, SendsNothingAfterTheStop) {
  Ports({Device::Silent});
  const PortEntry port = line.port.Ports().front();
  switch (GetParam().when) {
    case StopCase::When::BeforeOpening:
      stop.Ask();
      break;
    case StopCase::When::WhileOpening:
      line.port.onOpen = [this] { stop.Ask(); };
      break;
    case StopCase::When::DuringTheWait:
      line.pump.At(300ms, [this] { stop.Ask(); });
      break;
  }
  const auto start = line.clock.Now();
  const PortProbe probe = ProbePort(comms, port, nullptr);
  EXPECT_EQ(probe.result, Result::Stopped);
  EXPECT_EQ(line.port.frames.size(), GetParam().framesSent);
  EXPECT_FALSE(line.port.PortOpen());
  EXPECT_LE(line.clock.Now() - start, 300ms) << "the wait ended at the stop";
}

INSTANTIATE_TEST_SUITE_P(
    DriveSearch, StoppingAPort,
    ::testing::Values(StopCase{"BeforeOpening", StopCase::When::BeforeOpening, 0},
                      StopCase{"WhileOpening", StopCase::When::WhileOpening, 0},
                      StopCase{"DuringTheWait", StopCase::When::DuringTheWait, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DriveSearch, AComputerWithoutSerialPortsIsToldSo) {
  Ports({});
  const SearchOutcome outcome = Search();
  EXPECT_TRUE(outcome.probes.empty());
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(NoDriveFoundMessage(outcome).text,
            "No RQN+ drive was found: this computer has no serial port now.\n\nPlug the adapter "
            "in, then search again.");
}

// At the bound, every port that the tally still sees opening is given up.
const std::function<bool(std::size_t)> kEvery = [](std::size_t) { return true; };

// The tally: ports end in any order, and the outcome lists them in port order.
const std::vector<PortEntry> kFour = {{1, "/dev/ttyS0", {}, "k1"},
                                      {2, "COM2", "Standard Serial over Bluetooth link", "k2"},
                                      {3, "/dev/ttyUSB0", {}, "k3"},
                                      {4, "/dev/ttyUSB1", {}, "k4"}};

TEST(SearchTally, TakesEachPortsEndInAnyOrderAndListsThemInPortOrder) {
  SearchTally tally(kFour);
  EXPECT_FALSE(tally.Done());
  tally.Opened(3);
  tally.Ended(3, {kFour[3], Result::Drive, {}});
  tally.Ended(0, {kFour[0], Result::NoAnswer, {}});
  EXPECT_EQ(tally.EndedCount(), 2u);
  EXPECT_FALSE(tally.Done());
  EXPECT_TRUE(tally.StillOpening(1));
  EXPECT_FALSE(tally.StillOpening(3));
  EXPECT_EQ(SearchProgressText(tally),
            "2 of 4 ports have answered. Waiting for:\n"
            "  COM2 \u2013 Standard Serial over Bluetooth link\n"
            "  COM3 \u2013 /dev/ttyUSB0");
  tally.Ended(2, {kFour[2], Result::InUse, "COM3 is in use."});
  tally.Ended(1, {kFour[1], Result::OtherDevice, "the identity \"0ABC\""});
  EXPECT_TRUE(tally.Done());
  const SearchOutcome outcome = tally.Outcome();
  EXPECT_FALSE(outcome.cancelled);
  ASSERT_EQ(outcome.probes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(outcome.probes[i].port.number, kFour[i].number);
  EXPECT_EQ(outcome.probes[3].result, Result::Drive);
  ASSERT_EQ(outcome.Drives().size(), 1u);
  EXPECT_EQ(outcome.Drives()[0].number, 4);
}

// At the opening bound, a port whose opening has not returned is given up and said so; one that
// opened and is being asked is waited for; a late end of a port given up does not count.
TEST(SearchTally, GivesUpTheOpeningsThatHangAtTheBound) {
  SearchTally tally(kFour);
  tally.Opened(0);
  tally.Ended(2, {kFour[2], Result::NoAnswer, {}});
  tally.Opened(3);
  EXPECT_EQ(tally.GiveUpOpenings(kEvery), (std::vector<std::size_t>{1}));
  EXPECT_FALSE(tally.Done()) << "COM1 and COM4 opened and are being asked";
  tally.Ended(1, {kFour[1], Result::Drive, {}});  // too late
  tally.Ended(0, {kFour[0], Result::NoAnswer, {}});
  tally.Ended(3, {kFour[3], Result::NoAnswer, {}});
  ASSERT_TRUE(tally.Done());
  const SearchOutcome outcome = tally.Outcome();
  EXPECT_EQ(outcome.probes[1].result, Result::NotOpenedInTime);
  EXPECT_TRUE(outcome.Drives().empty());
  const std::string text = NoDriveFoundMessage(outcome).text;
  EXPECT_NE(text.find("  COM2: did not open in time, so it was given up\n"), std::string::npos)
      << text;
}

// An opening that returned just before the bound, whose word has not reached the tally yet, is
// not given up: its answer is waited for, and counts.
TEST(SearchTally, APortThatOpenedJustBeforeTheBoundIsWaitedFor) {
  SearchTally tally(kFour);
  for (std::size_t i : {0, 2, 3}) tally.Ended(i, {kFour[i], Result::NoAnswer, {}});
  EXPECT_TRUE(tally.GiveUpOpenings([](std::size_t) { return false; }).empty());
  EXPECT_FALSE(tally.Done());
  tally.Ended(1, {kFour[1], Result::Drive, {}});
  ASSERT_TRUE(tally.Done());
  EXPECT_EQ(tally.Outcome().Drives().size(), 1u);
}

// Between a port's opening and the search's bound, whichever comes first wins, whatever the
// other then says.
TEST(OpeningRace, TheFirstToSettleWins) {
  OpeningRace opened;
  EXPECT_TRUE(opened.Returned());
  EXPECT_FALSE(opened.GiveUp()) << "it opened first: it is asked";
  EXPECT_TRUE(opened.Returned());
  OpeningRace givenUp;
  EXPECT_TRUE(givenUp.GiveUp());
  EXPECT_FALSE(givenUp.Returned()) << "given up first: never polled";
  EXPECT_TRUE(givenUp.GiveUp());
}

// A port given up at the bound while it opened is closed unused when its opening returns, and
// never polled.
TEST_F(DriveSearch, APortGivenUpWhileItOpenedIsNeverPolled) {
  Ports({Device::Drive});
  OpeningRace race;
  line.port.onOpen = [&race] { race.GiveUp(); };
  bool told = false;
  const PortProbe probe =
      ProbePort(comms, line.port.Ports()[0], &openings, &race, [&told] { told = true; });
  EXPECT_EQ(probe.result, Result::Stopped);
  EXPECT_TRUE(line.port.frames.empty());
  EXPECT_FALSE(told);
  EXPECT_FALSE(line.port.PortOpen());
}

// A port whose opening from an earlier command still hangs is not asked, and said so: no other
// program holds it.
TEST_F(DriveSearch, APortStillOpeningFromBeforeIsNotAsked) {
  Ports({Device::Drive, Device::Drive});
  const PendingOpenings::Held earlier = openings.Begin("/dev/ttyUSB0", "COM1 (/dev/ttyUSB0)");
  const SearchOutcome outcome = Search();
  EXPECT_EQ(Results(outcome), (std::vector<Result>{Result::StillOpening, Result::Drive}));
  EXPECT_EQ(opened, (std::vector<std::int16_t>{2}));
  const SearchOutcome none{{outcome.probes[0]}, false};
  EXPECT_NE(NoDriveFoundMessage(none).text.find(
                "  COM1 (/dev/ttyUSB0): still opening from the last attempt, so it was not asked"),
            std::string::npos)
      << NoDriveFoundMessage(none).text;
}

// A cancel at any point of the search ends it at once, with nothing found, and no port's end
// counts after it.
class CancellingTheSearch : public ::testing::TestWithParam<int> {};

TEST_P(CancellingTheSearch, EndsItWithNothingFound) {
  SearchTally tally(kFour);
  const int stepsBefore = GetParam();
  const std::vector<std::function<void()>> steps = {
      [&] { tally.Opened(0); },
      [&] {
        tally.Ended(0, {kFour[0], Result::Drive, {}});
      },
      [&] { tally.Opened(2); },
      [&] { tally.GiveUpOpenings(kEvery); },
      [&] {
        tally.Ended(2, {kFour[2], Result::Drive, {}});
      },
  };
  for (int i = 0; i < stepsBefore; ++i) steps[static_cast<std::size_t>(i)]();
  tally.Cancel();
  for (std::size_t i = static_cast<std::size_t>(stepsBefore); i < steps.size(); ++i) steps[i]();
  tally.Ended(3, {kFour[3], Result::Drive, {}});
  EXPECT_TRUE(tally.Done());
  EXPECT_TRUE(tally.Cancelled());
  const SearchOutcome outcome = tally.Outcome();
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_TRUE(outcome.Drives().empty());
  EXPECT_TRUE(tally.GiveUpOpenings(kEvery).empty()) << "nothing more is given up once cancelled";
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, CancellingTheSearch, ::testing::Range(0, 6));

TEST(SearchTally, AComputerWithoutSerialPortsHasEndedAtOnce) {
  SearchTally tally({});
  EXPECT_TRUE(tally.Done());
  EXPECT_FALSE(tally.Outcome().cancelled);
  EXPECT_EQ(SearchProgressText(tally), "0 of 0 ports have answered.");
}

}  // namespace
}  // namespace rqn
