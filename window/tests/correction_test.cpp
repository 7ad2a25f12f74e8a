// The brake switch correction: the pre-check, the four writes, and the fresh readout.
#include "Frames.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::Hex;
using Mnemonics = std::vector<std::string>;

class Correction : public testsupport::WindowFixture {
 protected:
  // Starts from a readout that offers the correction: frame B, "Not Fitted".
  void SetUp() override {
    Refresh();
    ASSERT_TRUE(Shown().fixShown);
    port->frames.clear();
  }
  static Mnemonics Readout() { return {"II", "PB", "DL", "DF", "DB"}; }
  static Mnemonics PreCheck() { return {"II", "PB", "DB"}; }
  static Mnemonics Writes() { return {"!1", "DB", "!3", "!1"}; }
  static Mnemonics Join(std::initializer_list<Mnemonics> parts) {
    Mnemonics all;
    for (const Mnemonics& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
};

TEST(CorrectionSequence, CommandWordsAreFourDigitsAndTheOuterOnesDiffer) {
  const auto writes = CorrectionWrites();
  EXPECT_EQ(writes[1], "DB>00");
  for (const std::string& w : {writes[0], writes[2], writes[3]}) {
    ASSERT_EQ(w.size(), 7u) << w;
    EXPECT_EQ(w.find_first_not_of("0123456789", 3), std::string::npos) << w;
  }
  EXPECT_EQ(writes[0].substr(0, 3), "!1>");
  EXPECT_EQ(writes[2].substr(0, 3), "!3>");
  EXPECT_EQ(writes[3].substr(0, 3), "!1>");
  EXPECT_NE(writes[0], writes[3]);
}

TEST_F(Correction, WritesInOrderThenShowsTheDriveFitted) {
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Writes(), Readout()}));
  EXPECT_EQ(port->frames[4], Hex("04 30 30 30 30 02 44 42 3E 30 30 03 3B"));
  EXPECT_EQ(port->frames[3], WriteFrame(CorrectionWrites()[0]));
  EXPECT_EQ(port->frames[5], WriteFrame(CorrectionWrites()[2]));
  EXPECT_EQ(port->frames[6], WriteFrame(CorrectionWrites()[3]));
  EXPECT_EQ(Openings(), 2) << "the whole correction happens within one opening";
  EXPECT_FALSE(window->MSComm1().PortOpen());
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_EQ(Shown().brakeSwitchColour, ButtonText());
}

TEST_F(Correction, EachWriteWaitsForTheAnswerToTheOneBefore) {
  std::vector<std::size_t> framesSentWhenAnswered;
  scriptedAnswer = [&](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write) framesSentWhenAnswered.push_back(port->frames.size());
    return std::nullopt;
  };
  Fix();
  // Write n is answered while it is the last frame sent: nothing went out ahead of its answer.
  EXPECT_EQ(framesSentWhenAnswered, (std::vector<std::size_t>{4, 5, 6, 7}));
}

TEST_F(Correction, NakOrSilenceDoesNotStopTheSequence) {
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind != sim::Frame::Kind::Write) return std::nullopt;
    if (f.writeText == CorrectionWrites()[0]) return Hex("15");  // NAK
    if (f.writeText == CorrectionWrites()[2]) return "";         // silence
    return std::nullopt;
  };
  const auto start = clock->Now();
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Writes(), Readout()}));
  EXPECT_GT(clock->Now() - start, 1s) << "the silent write was waited out";
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
}

TEST_F(Correction, DriveThatNoLongerNeedsItGetsNoWrite) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"already fitted", [&] { drive.values().brakeSwitch = 0; }},
      {"frame C board", [&] { drive.values().powerBoardCode = 31; }},
      {"another identity", [&] { drive.values().identity = "0ABC"; }},
      {"silent drive", [&] { driveConnected = false; }},
  };
  for (const Change& change : changes) {
    drive.values() = sim::DriveValues{};
    driveConnected = true;
    Refresh();
    ASSERT_TRUE(Shown().fixShown) << change.what;
    change.apply();
    port->frames.clear();
    Fix();
    for (const std::string& frame : port->frames) {
      EXPECT_EQ(frame.find(kStx), std::string::npos) << change.what << ": a write frame was sent";
    }
    EXPECT_FALSE(window->MSComm1().PortOpen()) << change.what;
  }
}

TEST_F(Correction, RefusedCheckShowsTheFreshReadout) {
  drive.values().powerBoardCode = 31;  // the port now leads to a frame-C drive
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Readout()}));
  EXPECT_EQ(Shown().frame, QStringLiteral("RQN+ Frame C"));
  EXPECT_FALSE(Shown().fixShown);
}

TEST_F(Correction, DriveThatIgnoresTheWriteStillOffersTheFix) {
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write) return Hex("06");  // ACK, but DB stays 1
    return std::nullopt;
  };
  Fix();
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Not Fitted"));
  EXPECT_TRUE(Shown().fixShown);
  EXPECT_EQ(Shown().brakeSwitchColour, QColor(255, 0, 0));
}

TEST_F(Correction, PressingTwiceRunsTheWholeSequenceTwice) {
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write) return Hex("06");
    return std::nullopt;
  };
  Fix();
  Fix();
  EXPECT_EQ(Conversation(),
            Join({PreCheck(), Writes(), Readout(), PreCheck(), Writes(), Readout()}));
}

TEST_F(Correction, UnopenablePortSendsNothingAndChangesNothing) {
  const Display before = Shown();
  port->failing["Open"] = CommError::Kind::Busy;
  Fix();
  EXPECT_TRUE(port->frames.empty());
  EXPECT_EQ(Shown(), before);
}

}  // namespace
}  // namespace rqn
