// Polling and writing the drive by mnemonic: what goes on the line and what comes back.
#include <gtest/gtest.h>

#include "Frames.h"
#include "ScriptedLine.h"
#include "ScriptedParts.h"
#include "modComms.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::DataReply;
using testsupport::Hex;

class ParameterAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    line.port.SetPortOpen(true);
    line.port.SetInputLen(1);
  }
  // The drive answers every frame with `reply` 2 ms after it.
  void AnswerWith(const std::string& reply) {
    line.port.respond = [this, reply](const std::string&) { line.port.Arrive(reply, 2ms); };
  }
  testsupport::ScriptedLine line;
  StopRequest stop;
  modComms comms{line.port, line.pump, line.clock, NoTrace(), &stop};
};

// How each operation cuts the reply text, by its length.
struct ResultCase {
  const char* name;
  std::string line;      // what the drive sends back (reply text + block check, or a single char)
  std::string identity;  // ReadIdentity
  std::string value;     // ReadParameter
  std::string written;   // WriteParameter
};

class ResultsTable : public ParameterAccess, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultsTable, EachOperationCutsTheReplyItsOwnWay) {
  const ResultCase& c = GetParam();
  AnswerWith(c.line);
  EXPECT_EQ(comms.ReadIdentity(), c.identity);
  EXPECT_EQ(comms.ReadParameter("II"), c.value);
  EXPECT_EQ(comms.WriteParameter("DB>00"), c.written);
  // Every character the answer brought, and the reply text made of them: silence and a broken
  // answer give the same reply text, but not the same characters.
  EXPECT_EQ(comms.LastAnswer().received, c.line);
  EXPECT_EQ(comms.LastAnswer().reply, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    ParameterAccess, ResultsTable,
    ::testing::Values(
        ResultCase{"Silence", "", "", "", ""},
        ResultCase{"WrongBlockCheck", Hex("02 49 49 31 03 00"), "", "", ""},
        ResultCase{"Ack", Hex("06"), "", "", Hex("06")},
        ResultCase{"Nak", Hex("15"), "", "", Hex("15")},
        ResultCase{"Eot", Hex("04"), "", "", Hex("04")},
        ResultCase{"EmptyData", DataReply("II", ""), "", "", Hex("02 49 49 03")},
        ResultCase{"FiveCharacters", DataReply("II", "1"), Hex("03"), "1", Hex("02 49 49 31 03")},
        ResultCase{"EightCharacters", DataReply("II", "X0RQ"), "0RQ" + Hex("03"), "X0RQ",
                   "\x02IIX0RQ\x03"},
        ResultCase{"NineCharacters", DataReply("II", "X0RQN"), "0RQN", "X0RQN", "\x02IIX0RQN\x03"},
        // A reply for another mnemonic is cut as the identity all the same (the identity poll
        // is the first after the opening's flush, where no late reply waits), but gives no
        // value: it is no answer to the poll.
        ResultCase{"OtherMnemonic", DataReply("DF", "X0RQN12"), "0RQN", "",
                   "\x02"
                   "DFX0RQN12\x03"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ParameterAccess, EachOperationSendsItsOneFrame) {
  AnswerWith(Hex("06"));
  comms.ReadIdentity();
  comms.ReadParameter("PB");
  comms.WriteParameter("DB>00");
  comms.WriteParameter("");
  ASSERT_EQ(line.port.frames.size(), 4u);
  EXPECT_EQ(line.port.frames[0], Hex("04 30 30 30 30 49 49 05"));
  EXPECT_EQ(line.port.frames[1], Hex("04 30 30 30 30 50 42 05"));
  EXPECT_EQ(line.port.frames[2], Hex("04 30 30 30 30 02 44 42 3E 30 30 03 3B"));
  EXPECT_EQ(line.port.frames[3], Hex("04 30 30 30 30 02 03 03"));
}

TEST_F(ParameterAccess, SendPollSendsTheBodyUnalteredAndWaitsForNothing) {
  AnswerWith(Hex("06"));
  EXPECT_TRUE(comms.SendPoll("ZZ?"));
  EXPECT_EQ(line.port.Sent(), Hex("04 30 30 30 30") + "ZZ?");
  EXPECT_EQ(line.port.reads, 0);
}

TEST_F(ParameterAccess, MnemonicOfTheWrongLengthPutsNothingOnTheLine) {
  for (const char* mnemonic : {"", "P", "PBX"}) {
    EXPECT_EQ(comms.ReadParameter(mnemonic), "") << mnemonic;
  }
  EXPECT_TRUE(line.port.frames.empty());
  EXPECT_EQ(line.port.reads, 0);
}

// A frame that cannot go out: every operation gives its failure value at once, without waiting
// for an answer.
struct UnsentCase {
  const char* name;
  void (*apply)(testsupport::ScriptedLine& line, StopRequest& stop);
};

class FrameNotSent : public ParameterAccess, public ::testing::WithParamInterface<UnsentCase> {};

TEST_P(FrameNotSent, GivesFailureValuesWithoutWaiting) {
  AnswerWith(Hex("06"));
  GetParam().apply(line, stop);
  const auto start = line.clock.Now();
  EXPECT_FALSE(comms.SendPoll(PollBody("II")));
  EXPECT_EQ(comms.ReadIdentity(), "");
  EXPECT_EQ(comms.ReadParameter("PB"), "");
  EXPECT_EQ(comms.WriteParameter("DB>00"), "");
  EXPECT_TRUE(line.port.frames.empty());
  EXPECT_EQ(line.port.reads, 0);
  EXPECT_EQ(line.clock.Now(), start);
  EXPECT_EQ(comms.LastAnswer().received, "") << "an answer to a frame that never went out";
}

INSTANTIATE_TEST_SUITE_P(
    ParameterAccess, FrameNotSent,
    ::testing::Values(UnsentCase{"PortNotOpen", [](testsupport::ScriptedLine& l,
                                                   StopRequest&) { l.port.SetPortOpen(false); }},
                      UnsentCase{"OutputFails",
                                 [](testsupport::ScriptedLine& l, StopRequest&) {
                                   l.port.failing["Output"] = CommError::Kind::LineFailed;
                                 }},
                      // A window closed mid-command: nothing more goes on the line.
                      UnsentCase{"AfterAStop", [](testsupport::ScriptedLine&,
                                                  StopRequest& stop) { stop.Ask(); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ParameterAccess, AStopWithinTheWritesWaitsForTheirEnd) {
  // Frames the drive takes as one whole: a close asked for meanwhile lets them finish.
  line.port.respond = [this](const std::string&) {
    line.pump.At(1ms, [this] { EXPECT_TRUE(stop.Ask()) << "the asker learns they run on"; });
    line.port.Arrive(Hex("06"), 5ms);
  };
  ASSERT_TRUE(comms.BeginWrites());
  EXPECT_EQ(comms.WriteParameter("!1>1111"), Hex("06")) << "the wait under way was cut short";
  EXPECT_EQ(comms.WriteParameter("DB>00"), Hex("06"));
  EXPECT_FALSE(comms.Stopped());
  comms.EndWrites();
  EXPECT_TRUE(comms.Stopped());
  EXPECT_EQ(comms.WriteParameter("!3>3333"), "");
  EXPECT_EQ(line.port.frames.size(), 2u) << "nothing goes on the line once the unit has ended";
}

TEST_F(ParameterAccess, ALateReplyIsPassedOverAndTheNextParametersAreRead) {
  // DF answers after its wait gave up, while DB is waited for; DB's own answer comes after it,
  // and so on for the next poll.
  line.port.respond = [this](const std::string& frame) {
    if (frame == PollFrame("DF")) line.port.Arrive(DataReply("DF", "00"), 1100ms);
    if (frame == PollFrame("DB")) line.port.Arrive(DataReply("DB", "01"), 200ms);
    if (frame == PollFrame("PB")) line.port.Arrive(DataReply("PB", "000000001200"), 2ms);
  };
  EXPECT_EQ(comms.ReadParameter("DF"), "");
  EXPECT_EQ(comms.ReadParameter("DB"), "01") << "DF's value shown as DB's, or DB's own lost";
  EXPECT_EQ(comms.ReadParameter("PB"), "000000001200");
}

// Only one late reply is passed over: a drive that answers every poll with another parameter
// gives no value, and the poll is not answered twice over.
// A late reply to another poll is passed over once, and this poll's own reply waited for; a
// second foreign reply in its place is no value either.
TEST_F(ParameterAccess, AReplyForAnotherParameterGivesNoValue) {
  AnswerWith(DataReply("DF", "00") + DataReply("DL", "01"));
  EXPECT_EQ(comms.ReadParameter("DB"), "");
  EXPECT_EQ(line.port.frames.size(), 1u);
}

// Whatever the port throws where a frame cannot go, the line has failed: never a silent drive.
TEST_F(ParameterAccess, AFrameThePortDidNotTakeIsALineFailureWhateverItThrew) {
  class Refusing final : public testsupport::PortView {
   public:
    using PortView::PortView;
    void SetOutput(const std::string&) override {
      throw std::runtime_error("the driver refused it");
    }
  };
  Refusing port(line.port);
  modComms link(port, line.pump, line.clock);
  EXPECT_EQ(link.ReadIdentity(), "");
  ASSERT_TRUE(link.LineFailure()) << "told as the port's failure, not as no answer";
  EXPECT_EQ(link.LineFailure()->fact(), "the driver refused it");
}

TEST_F(ParameterAccess, ReceiveFailurePassesOutOfReadIdentityOnly) {
  line.port.failInputAfterReads = 0;
  AnswerWith(DataReply("II", "X0RQN"));
  EXPECT_THROW(comms.ReadIdentity(), CommError);
  EXPECT_EQ(comms.ReadParameter("PB"), "");
  EXPECT_EQ(comms.WriteParameter("DB>00"), "");
}

TEST_F(ParameterAccess, WriteTextTooLongForTheBlockCheckIsTrappedBeforeSending) {
  EXPECT_EQ(comms.WriteParameter(std::string(kMaxBlockCheckText, 'A')), "");
  EXPECT_TRUE(line.port.frames.empty());
}

}  // namespace
}  // namespace rqn
