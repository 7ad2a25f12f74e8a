// The commands on a scripted line, as their thread runs them: which port they go to, that a stop
// opens nothing more and sends nothing more, the readout's values not read, and what is kept of
// a correction before its first write.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BuiltInTables.h"
#include "DriveCommands.h"
#include "DriveModel.h"
#include "Frames.h"
#include "KeptCorrections.h"
#include "ScriptedLine.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

class DriveCommands : public ::testing::Test {
 public:
  void SetUp() override {
    line.port.respond = [this](const std::string& bytes) {
      for (const sim::Frame& frame : splitter.Feed(bytes)) {
        if (silentFor.count(frame.mnemonic) != 0) continue;
        line.port.Arrive(drive.Answer(frame), 3ms);
      }
    };
    memory.onBegin = [this] { framesAtBegin = line.port.frames.size(); };
  }

  RefreshResult Refresh(const PortRequest& request = {{}, 0, "COM1", std::nullopt}) {
    return RunRefresh(comms, request, tables.Get(), Needs());
  }
  CorrectionResult Correct(const PortRequest& request = {{}, 0, "COM1", std::nullopt}) {
    return RunCorrection(comms, request, tables.Get(), Needs());
  }
  CommandNeeds Needs() { return {&openings, &memory, Stages()}; }
  StageSink Stages() {
    return [this](CommandStage stage, const PortEntry& port) {
      stages.emplace_back(stage, port.number);
    };
  }
  std::vector<std::string> Mnemonics() const {
    std::vector<std::string> out;
    sim::FrameSplitter s;
    for (const std::string& bytes : line.port.frames) {
      for (const sim::Frame& f : s.Feed(bytes)) out.push_back(f.mnemonic);
    }
    return out;
  }

  struct CodeTables {
    CodeTable powerBoards = Filled(PowerBoardTexts());
    CodeTable languages = Filled(LanguageTexts());
    CodeTable frequencies = Filled(FrequencyTexts());
    CodeTable brakeSwitch = Filled(BrakeSwitchTexts());
    ReadoutTables Get() const { return {powerBoards, languages, frequencies, brakeSwitch}; }
  } tables;
  testsupport::ScriptedLine line;
  StopRequest stop;
  modComms comms{line.port, line.pump, line.clock, NoTrace(), &stop};
  sim::DriveModel drive;
  sim::FrameSplitter splitter;
  std::set<std::string> silentFor;
  testsupport::KeptCorrections memory;
  PendingOpenings openings;
  std::size_t framesAtBegin = 0;  // the frames sent when the writes began
  std::vector<std::pair<CommandStage, int>> stages;
};

TEST_F(DriveCommands, ARefreshOpensReadsTheDriveAndCloses) {
  const RefreshResult r = Refresh();
  EXPECT_FALSE(r.failure);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(Mnemonics(), (std::vector<std::string>{"II", "PB", "DL", "DF", "DB"}));
  EXPECT_EQ(r.readout.frame, "RQN+ Frame B");
  EXPECT_EQ(r.readout.rating, " 4.0kW 400V");
  EXPECT_EQ(r.readout.brakeSwitch, "Not Fitted");
  EXPECT_TRUE(r.readout.FixCondition());
  EXPECT_TRUE(r.at.counted);
  EXPECT_EQ(r.at.label, "COM1 (/dev/ttyS0)");
  EXPECT_EQ(r.at.deviceKey, "by-id:/dev/ttyS0");
  EXPECT_FALSE(line.port.PortOpen());
  EXPECT_EQ(stages, (std::vector<std::pair<CommandStage, int>>{{CommandStage::Opening, 1},
                                                               {CommandStage::Talking, 1}}));
}

// A value the drive did not give is shown as not known, never as a table entry made from an
// empty answer ("dummy", "RQN+ Frame y").
TEST_F(DriveCommands, AValueNotReadIsShownAsNotRead) {
  silentFor = {"PB", "DF"};
  const RefreshResult r = Refresh();
  EXPECT_EQ(r.readout.frame, "RQN+ Frame ?");
  EXPECT_EQ(r.readout.rating, "Unknown");
  EXPECT_EQ(r.readout.frequency, "Unknown");
  EXPECT_EQ(r.readout.language, "English");
  EXPECT_FALSE(r.readout.board);
  EXPECT_FALSE(r.readout.FixCondition()) << "no frame letter is made up";
  EXPECT_EQ(r.readout.unread, (std::vector<std::string>{"PB", "DF"}));
  EXPECT_TRUE(r.readout.Unread("PB"));
  EXPECT_FALSE(r.readout.Unread("DL"));
}

TEST_F(DriveCommands, AStopBeforeTheOpeningOpensNothing) {
  stop.Ask();
  const RefreshResult r = Refresh();
  EXPECT_TRUE(r.stopped);
  EXPECT_FALSE(r.at.counted);
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "PortOpen=true"), 0);
  EXPECT_TRUE(line.port.frames.empty());
}

// An opening that returns after the stop was asked (it hung in the system meanwhile): the port is
// closed unused.
TEST_F(DriveCommands, AnOpeningThatReturnsAfterAStopIsClosedUnused) {
  line.port.onOpen = [this] { stop.Ask(); };
  const RefreshResult r = Refresh();
  EXPECT_TRUE(r.stopped);
  EXPECT_TRUE(line.port.frames.empty()) << "nothing was sent on it";
  EXPECT_FALSE(line.port.PortOpen());
  EXPECT_EQ(line.port.log.back(), "PortOpen=false");
}

TEST_F(DriveCommands, AStopDuringTheReadoutEndsItsWaitAndSendsNothingMore) {
  silentFor = {"DL"};
  line.pump.At(300ms, [this] { stop.Ask(); });
  const auto start = line.clock.Now();
  const RefreshResult r = Refresh();
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(line.clock.Now() - start, 300ms);
  EXPECT_EQ(Mnemonics(), (std::vector<std::string>{"II", "PB", "DL"}));
  EXPECT_FALSE(line.port.PortOpen());
}

// The port a remembered adapter stands for is taken where it is plugged in now, and a chosen
// adapter that is not plugged in is told, with nothing opened in its place.
TEST_F(DriveCommands, TheRequestedPortIsFoundByWhatStaysWithIt) {
  line.port.listed = std::vector<PortEntry>{{1, "/dev/ttyS0", {}, "by-id:/dev/ttyS0"},
                                            {2, "/dev/ttyS1", {}, "by-id:/dev/ttyS1"}};
  ButtonChoices buttons;
  buttons.awaited[0] = PortChoice{1, "by-id:/dev/ttyS1", "the adapter"};
  RefreshResult r = Refresh({buttons, 0, "COM1", std::nullopt});
  EXPECT_TRUE(r.at.rememberedTaken);
  EXPECT_EQ(line.port.commPort, 2);
  EXPECT_FALSE(r.failure);

  line.port.Reset();
  buttons = {};
  buttons.choices[0] = PortChoice{1, "by-id:/dev/ttyUSB3", "FT232R, serial A1"};
  r = Refresh({buttons, 0, "COM1", std::nullopt});
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(r.failure->text,
            "The port chosen for the COM1 button is not plugged in now (FT232R, serial A1). Plug "
            "it in again, then press Refresh; or press Search for the drive.");
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "PortOpen=true"), 0);
}

// The correction is kept as unconfirmed before its first write goes out, so that a crash during
// the writes cannot lose it, and forgotten once the drive confirmed all four.
TEST_F(DriveCommands, ACorrectionIsKeptBeforeItsFirstWriteAndForgottenOnceConfirmed) {
  std::optional<UnconfirmedCorrection> keptDuringWrites;
  line.port.onWrite = [this, &keptDuringWrites](const std::string& frame) {
    if (frame.find(kStx) != std::string::npos && !keptDuringWrites) {
      keptDuringWrites = memory.Find("by-id:/dev/ttyS0");
    }
  };
  const CorrectionResult r = Correct();
  ASSERT_TRUE(keptDuringWrites) << "kept before the first write";
  EXPECT_EQ(keptDuringWrites->through, "COM1 (/dev/ttyS0)");
  EXPECT_EQ(framesAtBegin, 3u) << "after the pre-check's II, PB and DB";
  EXPECT_TRUE(r.outcome.AllConfirmed());
  EXPECT_FALSE(memory.Find("by-id:/dev/ttyS0")) << "forgotten once confirmed";
  ASSERT_TRUE(r.readout);
  EXPECT_EQ(r.readout->brakeSwitch, "Fitted");
  EXPECT_EQ(stages.back().first, CommandStage::Writing);
}

TEST_F(DriveCommands, ACorrectionTheDriveDidNotConfirmStaysKept) {
  silentFor = {"!3"};
  const CorrectionResult r = Correct();
  EXPECT_TRUE(r.outcome.LeftUnconfirmed());
  ASSERT_TRUE(memory.Find("by-id:/dev/ttyS0"));
  EXPECT_EQ(memory.Find("by-id:/dev/ttyS0")->through, "COM1 (/dev/ttyS0)");
}

TEST_F(DriveCommands, AStopBeforeTheWritesWritesNothing) {
  line.pump.At(1ms, [this] { stop.Ask(); });
  const CorrectionResult r = Correct();
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(Mnemonics(), (std::vector<std::string>{"II"}));
  EXPECT_TRUE(memory.kept.empty());
  EXPECT_FALSE(line.port.PortOpen());
}

// Once the writes have begun, a stop cuts none of them: all four go out, the asker learns that
// they run to their end, and the readout after them is left out.
TEST_F(DriveCommands, AStopOnceTheWritesHaveBegunCutsNone) {
  std::optional<bool> committedAtFirstWrite;
  line.port.onWrite = [&](const std::string& frame) {
    if (frame.find(kStx) != std::string::npos && !committedAtFirstWrite) {
      committedAtFirstWrite = stop.Ask();
    }
  };
  const CorrectionResult r = Correct();
  EXPECT_EQ(committedAtFirstWrite, true);
  EXPECT_EQ(Mnemonics(), (std::vector<std::string>{"II", "PB", "DB", "!1", "DB", "!3", "!1"}));
  EXPECT_TRUE(r.outcome.AllConfirmed());
  EXPECT_FALSE(r.readout) << "the readout after the writes was stopped";
  EXPECT_FALSE(line.port.PortOpen());
}

// A record that cannot be kept stops the correction before its first write: a drive left
// unlocked would otherwise be forgotten at the next start.
TEST_F(DriveCommands, ACorrectionWhoseRecordCannotBeKeptWritesNothing) {
  memory.notKept = "The folder /home/engineer/.config/RQN+ cannot be written.";
  const CorrectionResult r = Correct();
  EXPECT_EQ(r.outcome.kind, CorrectionOutcome::Kind::NotKept);
  EXPECT_EQ(r.outcome.notKept, *memory.notKept);
  EXPECT_EQ(r.outcome.WritesSent(), 0);
  EXPECT_EQ(Mnemonics(), (std::vector<std::string>{"II", "PB", "DB"})) << "only the pre-check";
  EXPECT_FALSE(line.port.PortOpen());
}

// An opening of the same device still under way from an earlier command: nothing is opened
// again, and nobody is told that another program holds it.
TEST_F(DriveCommands, APortStillOpeningFromBeforeIsNotOpenedAgain) {
  const PendingOpenings::Held earlier = openings.Begin("/dev/ttyS0", "COM1 (/dev/ttyS0)");
  const RefreshResult r = Refresh();
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(r.failure->text,
            "COM1 (/dev/ttyS0) is still opening from the last attempt: the system has not "
            "finished opening it, so it was not opened again. Wait until it has opened, or "
            "choose another port.");
  EXPECT_EQ(r.stillOpening, "/dev/ttyS0");
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "PortOpen=true"), 0);
  EXPECT_TRUE(line.port.frames.empty());
}

// The device is the command's from its opening until it is closed again: a command left behind
// by a cancel and still talking keeps a later one off the same device.
TEST_F(DriveCommands, TheDeviceIsClaimedUntilThePortIsClosed) {
  std::optional<bool> pendingWhileOpening;
  std::vector<bool> pendingAtWrites;
  line.port.onOpen = [&] { pendingWhileOpening = openings.Pending("/dev/ttyS0"); };
  line.port.onWrite = [&](const std::string&) {
    pendingAtWrites.push_back(openings.Pending("/dev/ttyS0"));
  };
  Refresh();
  EXPECT_EQ(pendingWhileOpening, true);
  ASSERT_FALSE(pendingAtWrites.empty());
  EXPECT_EQ(std::count(pendingAtWrites.begin(), pendingAtWrites.end(), false), 0);
  EXPECT_FALSE(openings.Pending("/dev/ttyS0")) << "let go of once the port is closed";
}

// A laptop whose only port is an adapter numbered COM3: the COM1 button stands for it, and the
// first Refresh reads the drive there.
TEST_F(DriveCommands, AButtonWhosePortIsMissingGoesToTheFirstOther) {
  line.port.listed = std::vector<PortEntry>{{3, "/dev/ttyS2", {}, "by-id:/dev/ttyS2"}};
  const RefreshResult r = Refresh();
  EXPECT_FALSE(r.failure);
  EXPECT_EQ(line.port.commPort, 3);
  EXPECT_EQ(r.readout.frame, "RQN+ Frame B");
}

// The second button's own number is the adapter chosen for the first, and the computer has no
// other port: the command opens nothing rather than the other button's drive.
TEST_F(DriveCommands, AButtonLeftWithoutAPortOpensNotTheOthers) {
  line.port.listed = std::vector<PortEntry>{{2, "/dev/ttyUSB0", {}, "by-id:/dev/ttyUSB0"}};
  ButtonChoices buttons;
  buttons.choices[0] = PortChoice{1, "by-id:/dev/ttyUSB0", "the adapter"};
  const RefreshResult r = Refresh({buttons, 1, "COM2", std::nullopt});
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(r.failure->text,
            "The COM2 button has no port of its own: the other button stands for COM2, and this "
            "computer has no other serial port. Use the other button, or plug in another port.");
  EXPECT_EQ(std::count(line.port.log.begin(), line.port.log.end(), "PortOpen=true"), 0);
}

// A poll the port did not take is the port's failure, never a drive that did not answer.
TEST_F(DriveCommands, AnIdentityPollThatCouldNotBeSentIsTheLinesFailure) {
  line.port.failOutputFrom = 1;
  const RefreshResult r = Refresh();
  EXPECT_EQ(r.readout.lineFailure, "COM1 stopped working.");
  const std::optional<Message> told = ReadoutMessage(r.at.label, r.readout);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->text.find("No drive answered"), std::string::npos) << told->text;
}

// A failure as the user reads it: the port's own sentence, with the system's words kept for the
// details; anything else named by the port it came from.
TEST(DescribeFailure, KeepsThePortsSentenceAndTheSystemsWordsApart) {
  const CommError busy(CommError::Kind::Other, "COM4 cannot be opened: it is gone.",
                       "Plug it in again.", "The system says: Invalid function.");
  EXPECT_EQ(DescribeFailure(busy, "COM4"),
            (Message{"COM4 cannot be opened: it is gone. Plug it in again.",
                     "The system says: Invalid function."}));
  EXPECT_EQ(DescribeFailure(std::runtime_error("out of memory"), "COM4"),
            (Message{"COM4: out of memory", ""}));
}

}  // namespace
}  // namespace rqn
