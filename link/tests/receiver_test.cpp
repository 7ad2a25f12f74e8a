// The reply receiver: first its character-by-character decisions, then the waiting loop over a
// scripted port and a fake clock.
#include <gtest/gtest.h>

#include "Frames.h"
#include "ReplyAssembler.h"
#include "ScriptedLine.h"
#include "modComms.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::DataReply;
using testsupport::Hex;
using State = ReplyAssembler::State;

struct FeedCase {
  const char* name;
  std::string line;      // everything that arrives
  std::string reply;     // the reply text
  std::size_t consumed;  // characters taken before the reply ended
};

class AssemblerCases : public ::testing::TestWithParam<FeedCase> {};

TEST_P(AssemblerCases, EndsWithTheReplyText) {
  const FeedCase& c = GetParam();
  ReplyAssembler a;
  std::size_t taken = 0;
  while (taken < c.line.size() && a.state() != State::Ended) a.Feed(c.line[taken++]);
  ASSERT_EQ(a.state(), State::Ended);
  EXPECT_EQ(a.ReplyText(), c.reply);
  EXPECT_EQ(taken, c.consumed);
}

const std::string kDb = DataReply("DB", "01");  // 02 44 42 30 31 03 + bcc

INSTANTIATE_TEST_SUITE_P(
    Receiver, AssemblerCases,
    ::testing::Values(
        FeedCase{"Ack", Hex("06 41"), Hex("06"), 1}, FeedCase{"Nak", Hex("15 41"), Hex("15"), 1},
        FeedCase{"Eot", Hex("04 41"), Hex("04"), 1},
        FeedCase{"DataReplyGoodBcc", kDb + "X", kDb.substr(0, kDb.size() - 1), kDb.size()},
        FeedCase{"DataReplyBadBcc", kDb.substr(0, kDb.size() - 1) + "X", "", kDb.size()},
        FeedCase{"EmptyDataReply", DataReply("II", ""), Hex("02 49 49 03"), 5},
        // Once a reply has begun, ACK, NAK, EOT, ENQ and STX are ordinary characters.
        FeedCase{"ControlsInside", DataReply("PB", Hex("06 15 04 05 02")),
                 Hex("02 50 42 06 15 04 05 02 03"), 10},
        // A stray character before STX stays at the front; the check starts after the STX.
        FeedCase{"JunkBeforeStx", "~" + kDb, "~" + kDb.substr(0, kDb.size() - 1), kDb.size() + 1},
        // No STX: everything is covered. 41^42^03 = 00
        FeedCase{"NoStx", Hex("41 42 03 00"), Hex("41 42 03"), 4},
        FeedCase{"EtxFirstThenEtx", Hex("03 03"), Hex("03"), 2},
        FeedCase{"EtxFirstThenOther", Hex("03 06"), "", 2},
        // Block check characters that equal control codes are still block checks.
        FeedCase{"BccIsEtx", Hex("02 30 30 03 03"), Hex("02 30 30 03"), 5},   // 30^30^03 = 03
        FeedCase{"BccIsEot", Hex("02 30 37 03 04"), Hex("02 30 37 03"), 5},   // 30^37^03 = 04
        FeedCase{"BccIsAck", Hex("02 30 35 03 06"), Hex("02 30 35 03"), 5},   // 30^35^03 = 06
        FeedCase{"BccIsNak", Hex("02 30 26 03 15"), Hex("02 30 26 03"), 5},   // 30^26^03 = 15
        FeedCase{"BccIsStx", Hex("02 30 31 03 02"), Hex("02 30 31 03"), 5}),  // 30^31^03 = 02
    [](const auto& row) { return std::string(row.param.name); });

TEST(Receiver, EndlessStreamIsCutAtTheLengthLimit) {
  ReplyAssembler a;
  std::size_t fed = 0;
  while (a.state() != State::Ended && fed < 10 * ReplyAssembler::kMaxReplyLength) {
    a.Feed('A');
    ++fed;
  }
  EXPECT_EQ(a.state(), State::Ended);
  EXPECT_EQ(fed, ReplyAssembler::kMaxReplyLength);
  EXPECT_EQ(a.ReplyText(), "");
}

TEST(Receiver, ReplyOfExactlyTheLimitIsKept) {
  std::string data(ReplyAssembler::kMaxReplyLength - 4, '7');  // STX, 2, data, ETX = the limit
  const std::string line = DataReply("PB", data);
  ReplyAssembler a;
  for (char c : line) a.Feed(c);
  EXPECT_EQ(a.ReplyText(), line.substr(0, line.size() - 1));
}

TEST(Receiver, FeedingAfterTheEndChangesNothing) {
  ReplyAssembler a;
  a.Feed(kAck);
  a.Feed(kNak);
  a.GiveUp();
  EXPECT_EQ(a.state(), State::Ended);
  EXPECT_EQ(a.ReplyText(), Hex("06"));
}

// --- The waiting loop ---------------------------------------------------------------------

class ReceiveReplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    line.port.SetPortOpen(true);
    line.port.SetInputLen(1);
  }
  testsupport::ScriptedLine line;
  StopRequest stop;
  modComms comms{line.port, line.pump, line.clock, NoTrace(), &stop};
  // The moment the bound passes: WaitTicks > 200 with 5 ms ticks.
  const LinkClock::duration bound = modComms::kTick * (modComms::kWaitBound + 1);
};

TEST_F(ReceiveReplyTest, DataReplyWithoutItsBlockCheck) {
  line.port.Arrive(kDb, 3ms);
  EXPECT_EQ(comms.ReceiveReply(), kDb.substr(0, kDb.size() - 1));
}

TEST_F(ReceiveReplyTest, SilenceEndsAtTheBoundWithoutSpinning) {
  const auto start = line.clock.Now();
  EXPECT_EQ(comms.ReceiveReply(), "");
  EXPECT_EQ(line.clock.Now() - start, bound);
  EXPECT_GT(comms.WaitTicks(), modComms::kWaitBound);
  // It slept until the bound instead of polling through 200 passes.
  EXPECT_LE(line.pump.passes, 2);
}

TEST_F(ReceiveReplyTest, PartialReplyThenSilenceDropsWhatWasCollected) {
  line.port.Arrive(Hex("02 44 42 30"), 2ms);
  const auto start = line.clock.Now();
  EXPECT_EQ(comms.ReceiveReply(), "");
  EXPECT_GT(line.clock.Now() - start, bound);
}

TEST_F(ReceiveReplyTest, CharacterOneTickInsideTheBoundIsTaken) {
  line.port.Arrive(Hex("06"), bound - modComms::kTick);
  EXPECT_EQ(comms.ReceiveReply(), Hex("06"));
}

TEST_F(ReceiveReplyTest, CharacterReadAsTheBoundPassesIsDropped) {
  line.port.Arrive(Hex("06"), bound);
  line.port.Arrive(Hex("15"), bound + 10ms);
  EXPECT_EQ(comms.ReceiveReply(), "");
  // The bound won over the ACK read in the same pass; it does not turn up later either.
  EXPECT_EQ(comms.ReceiveReply(), Hex("15"));
}

TEST_F(ReceiveReplyTest, BoundHoldsForEachCharacterOnItsOwn) {
  // Each character 0.9 s after the one before: 6.3 s in all, every gap within the bound.
  line.port.Arrive(kDb, 900ms, 900ms);
  EXPECT_EQ(comms.ReceiveReply(), kDb.substr(0, kDb.size() - 1));
}

TEST_F(ReceiveReplyTest, BlockCheckThatNeverComesGivesEmptyAfterItsBound) {
  line.port.Arrive(kDb.substr(0, kDb.size() - 1), 1ms);
  const auto start = line.clock.Now();
  EXPECT_EQ(comms.ReceiveReply(), "");
  EXPECT_LE(line.clock.Now() - start, 5ms + modComms::kTick * (modComms::kBlockCheckWaitBound + 1));
}

TEST_F(ReceiveReplyTest, CharactersAfterTheEndAreLeftForTheNextReception) {
  line.port.Arrive(Hex("06") + kDb + Hex("15"), 1ms);
  EXPECT_EQ(comms.ReceiveReply(), Hex("06"));
  EXPECT_EQ(comms.ReceiveReply(), kDb.substr(0, kDb.size() - 1));
  EXPECT_EQ(comms.ReceiveReply(), Hex("15"));
}

TEST_F(ReceiveReplyTest, StreamWithoutEtxEndsAtTheLengthLimit) {
  line.port.Arrive(std::string(5 * ReplyAssembler::kMaxReplyLength, 'A'), 1ms);
  EXPECT_EQ(comms.ReceiveReply(), "");
  EXPECT_EQ(line.port.reads, static_cast<int>(ReplyAssembler::kMaxReplyLength));
}

TEST_F(ReceiveReplyTest, AStopEndsTheWaitAtOnceLikeSilence) {
  line.port.Arrive(Hex("02 44"), 1ms);
  line.pump.At(100ms, [&] { stop.Ask(); });
  const auto start = line.clock.Now();
  EXPECT_EQ(comms.ReceiveReply(), "");
  EXPECT_EQ(line.clock.Now() - start, 100ms);
  // And every later wait of the same command gives up without waiting.
  const auto later = line.clock.Now();
  EXPECT_EQ(comms.ReceiveReply(), "");
  EXPECT_EQ(line.clock.Now(), later);
}

TEST_F(ReceiveReplyTest, WindowEventsAreHandledBeforeEveryRead) {
  int readsSeenByPump = -1;
  bool eventsBeforeEachRead = true;
  line.pump.onPass = [&] {
    if (readsSeenByPump != -1 && line.port.reads != readsSeenByPump + 1)
      eventsBeforeEachRead = false;
    readsSeenByPump = line.port.reads;
  };
  line.port.Arrive(kDb, 1ms);
  comms.ReceiveReply();
  EXPECT_TRUE(eventsBeforeEachRead);
  EXPECT_EQ(line.pump.passes, line.port.reads);
}

TEST_F(ReceiveReplyTest, PortFailureDuringAReadPassesOut) {
  line.port.failInputAfterReads = 2;
  line.port.Arrive(kDb, 1ms);
  EXPECT_THROW(comms.ReceiveReply(), CommError);
}

}  // namespace
}  // namespace rqn
