// What a readout and a correction leave in the service log, made from real commands on a scripted
// line: the port and its device, each value or that it was not read, what answered, each write
// with the drive's answer, and whether the drive confirmed. Data, in English whatever the
// language on show: a log read in another language tells it in that language's words.
#include <gtest/gtest.h>

#include <set>

#include "BuiltInTables.h"
#include "DriveModel.h"
#include "Frames.h"
#include "ScriptedLine.h"
#include "ServiceRecord.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

class Record : public ::testing::Test {
 public:
  void SetUp() override {
    line.port.respond = [this](const std::string& bytes) {
      for (const sim::Frame& frame : splitter.Feed(bytes)) {
        if (silentFor.count(frame.mnemonic) != 0) continue;
        line.port.Arrive(drive.Answer(frame), 3ms);
      }
    };
  }
  const PortRequest request{{}, 0, "COM1", std::nullopt};
  ReadoutTables Tables() const { return {powerBoards, languages, frequencies, brakeSwitch}; }
  std::optional<LogEntry> Refresh() {
    return EntryOfRefresh(RunRefresh(comms, request, Tables(), {}));
  }
  std::optional<LogEntry> Correct() {
    return EntryOfCorrection(RunCorrection(comms, request, Tables(), {}), "Not Fitted");
  }

  CodeTable powerBoards = Filled(PowerBoardTexts());
  CodeTable languages = Filled(LanguageTexts());
  CodeTable frequencies = Filled(FrequencyTexts());
  CodeTable brakeSwitch = Filled(BrakeSwitchTexts());
  testsupport::ScriptedLine line;
  modComms comms{line.port, line.pump, line.clock};
  sim::DriveModel drive;
  sim::FrameSplitter splitter;
  std::set<std::string> silentFor;
};

TEST_F(Record, AReadoutKeepsThePortWhatAnsweredAndEachValue) {
  const std::optional<LogEntry> e = Refresh();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->kind, LogEntry::Kind::Readout);
  EXPECT_EQ(e->port, "COM1 (/dev/ttyS0)");
  EXPECT_FALSE(e->device.empty());
  EXPECT_EQ(e->answered, "RQN+ drive");
  EXPECT_EQ(e->values.frame, "RQN+ Frame B");
  EXPECT_EQ(e->values.brakeSwitch, "Not Fitted");
  EXPECT_EQ(e->outcome, "read");
  EXPECT_TRUE(e->writes.empty());
}

// What another device answered is kept as it came, not in the words of the language on show.
TEST_F(Record, AnotherDeviceIsKeptByWhatItAnswered) {
  drive.values().identity = "0XYZ";
  const std::optional<LogEntry> e = Refresh();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->answered, "another device (0XYZ)");
  EXPECT_EQ(e->values, LoggedValues{}) << "nothing of it read as a drive's value";
}

TEST_F(Record, AValueNotGivenIsKeptAsNotRead) {
  silentFor = {"DF"};
  const std::optional<LogEntry> e = Refresh();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->values.frequency, std::nullopt);
  EXPECT_EQ(e->values.language, "English");
  EXPECT_EQ(e->outcome, "not read whole");
}

TEST_F(Record, APortThatDidNotOpenLeavesNoEntry) {
  line.port.failingOpenOf[1] = CommError::Kind::Busy;
  EXPECT_FALSE(Refresh());
  EXPECT_FALSE(Correct());
}

TEST_F(Record, ACorrectionKeepsEachWriteWithTheDrivesAnswer) {
  const std::optional<LogEntry> e = Correct();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->kind, LogEntry::Kind::Correction);
  EXPECT_EQ(e->brakeSwitchBefore, "Not Fitted");
  EXPECT_EQ(e->writes, (std::vector<LoggedWrite>{{"!1>1111", "ACK", true},
                                                 {"DB>00", "ACK", true},
                                                 {"!3>3333", "ACK", true},
                                                 {"!1>0000", "ACK", true}}));
  EXPECT_TRUE(e->confirmed);
  EXPECT_EQ(e->outcome, "written");
  EXPECT_EQ(e->values.brakeSwitch, "Fitted") << "as read back after the writes";
}

TEST_F(Record, AnUnansweredUnlockAndLockAreKeptUnconfirmed) {
  silentFor = {"!1"};
  const std::optional<LogEntry> e = Correct();
  ASSERT_TRUE(e);
  ASSERT_EQ(e->writes.size(), 4u);
  EXPECT_EQ(e->writes[0].answer, "no answer");
  EXPECT_EQ(e->writes[1].answer, "ACK");
  EXPECT_EQ(e->writes[3].answer, "no answer");
  EXPECT_FALSE(e->writes[3].confirmed);
  EXPECT_FALSE(e->confirmed);
}

TEST_F(Record, ACorrectionNotNeededWritesNothingAndSaysSo) {
  drive.values().brakeSwitch = 0;
  const std::optional<LogEntry> e = Correct();
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->writes.empty());
  EXPECT_FALSE(e->confirmed);
  EXPECT_EQ(e->outcome, "not needed");
  EXPECT_EQ(e->brakeSwitchBefore, "Fitted") << "what the pre-check read";
}

}  // namespace
}  // namespace rqn
