// The trace of the conversation: what a person reads when a drive does not answer.
#include <gtest/gtest.h>

#include "LinkTrace.h"
#include "ScriptedLine.h"
#include "modComms.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::DataReply;
using testsupport::Hex;

class RecordingTrace final : public LinkTrace {
 public:
  bool Enabled() const override { return on; }
  void Line(const std::string& line) override { lines.push_back(line); }
  bool on = true;
  std::vector<std::string> lines;
};

TEST(Readable, NamesEveryCharacterThatIsNotPrintable) {
  EXPECT_EQ(Readable(Hex("04 30 30 30 30 49 49 05")), "<EOT>0000II<ENQ>");
  EXPECT_EQ(Readable(Hex("02 44 42 30 31 03 04")), "<STX>DB01<ETX><EOT>");
  EXPECT_EQ(Readable(Hex("06 15 00 1F 7F A0")), "<ACK><NAK><NUL><US><DEL><A0>");
  EXPECT_EQ(Readable(";~ "), ";~ ");  // a printable block check shows as it is
}

TEST(TraceLine, MillisecondsSinceTheCommandBegan) {
  EXPECT_EQ(TraceLine(0ns, "closed"), "     0.0 ms  closed");
  EXPECT_EQ(TraceLine(1005260us, "gave up"), "  1005.3 ms  gave up");
}

class Trace : public ::testing::Test {
 protected:
  // The drive answers each frame with the next of `answers`, 2 ms after it, all at once.
  void Answers(std::vector<std::string> answers) {
    line.port.respond = [this, answers, n = std::size_t{0}](const std::string&) mutable {
      if (n < answers.size()) line.port.Arrive(answers[n++], 2ms, 0ns);
    };
  }
  testsupport::ScriptedLine line;
  RecordingTrace trace;
  StopRequest stop;
  modComms comms{line.port, line.pump, line.clock, trace, &stop};
};

TEST_F(Trace, ALineForEachOpeningFrameReplyAndWaitGivenUp) {
  line.clock.Advance(1h);  // times count from the opening, not from the clock's start
  Answers({DataReply("II", "10RQN0110"), "", DataReply("DF", "01").substr(0, 6) + "X",
           Hex("02 44 42 30"), Hex("06")});
  comms.OpenComms(1, "19200,E,7,1");
  comms.ReadIdentity();
  comms.ReadParameter("PB");  // silence
  comms.ReadParameter("DF");  // a wrong block check
  comms.ReadParameter("DB");  // part of a reply, then silence
  comms.WriteParameter("DB>00");
  comms.CloseComms();
  // STX "II10RQN0110" ETX has the block check "O"; STX "DF01" ETX has <NUL>, not "X".
  EXPECT_EQ(
      trace.lines,
      (std::vector<std::string>{
          "     0.0 ms  opened COM1: /dev/ttyS0 at 19200,E,7,1",
          "     0.0 ms  sent     <EOT>0000II<ENQ>",
          "     2.0 ms  received <STX>II10RQN0110<ETX>O",
          "     2.0 ms  sent     <EOT>0000PB<ENQ>",
          "  1007.0 ms  gave up: nothing came within 1005 ms",
          "  1007.0 ms  sent     <EOT>0000DF<ENQ>",
          "  1009.0 ms  received <STX>DF01<ETX>X  wrong block check (<NUL> expected): no reply",
          "  1009.0 ms  sent     <EOT>0000DB<ENQ>",
          "  2016.0 ms  gave up after <STX>DB0: nothing more came within 1005 ms",
          "  2016.0 ms  sent     <EOT>0000<STX>DB>00<ETX>;",
          "  2018.0 ms  received <ACK>",
          "  2018.0 ms  closed",
      }));
}

TEST_F(Trace, FailuresAreTracedWithTheirReasons) {
  line.port.failing["Open"] = CommError::Kind::NoSuchPort;
  EXPECT_THROW(comms.OpenComms(2, "19200,E,7,1"), CommError);
  comms.CloseComms();  // a port that did not open is not "closed"
  line.port.failing.clear();
  comms.OpenComms(1, "19200,E,7,1");
  line.port.failing["Output"] = CommError::Kind::LineFailed;
  comms.ReadParameter("PB");
  line.port.failing.clear();
  line.port.failInputAfterReads = line.port.reads + 2;
  Answers({DataReply("II", "10RQN0110")});
  EXPECT_THROW(comms.ReadIdentity(), CommError);
  ASSERT_EQ(trace.lines.size(), 5u);
  EXPECT_EQ(trace.lines[0], "     0.0 ms  not opened: COM1: Open failed.");
  EXPECT_EQ(trace.lines[2], "     0.0 ms  not sent <EOT>0000PB<ENQ>: COM1: Output failed.");
  EXPECT_EQ(trace.lines[4],
            "     2.0 ms  failed after <STX>I while receiving: COM1 stopped working.");
}

TEST_F(Trace, AStreamWithoutEtxIsShownShort) {
  Answers({std::string(2000, 'A')});
  comms.OpenComms(1, "19200,E,7,1");
  comms.ReadParameter("PB");
  ASSERT_EQ(trace.lines.size(), 3u);
  EXPECT_EQ(trace.lines[2], "     2.0 ms  received " + std::string(32, 'A') +
                                "... 1024 characters without ETX: no reply");
}

TEST_F(Trace, AReplyForAnotherParameterIsPassedOver) {
  Answers({DataReply("DF", "00")});
  comms.OpenComms(1, "19200,E,7,1");
  comms.ReadParameter("DB");
  ASSERT_EQ(trace.lines.size(), 5u);
  EXPECT_EQ(trace.lines[2], "     2.0 ms  received <STX>DF00<ETX><SOH>");
  EXPECT_EQ(trace.lines[3], "     2.0 ms  not a reply to DB: passed over");
  EXPECT_EQ(trace.lines[4], "  1007.0 ms  gave up: nothing came within 1005 ms");
}

TEST_F(Trace, AStoppedWaitSaysSo) {
  comms.OpenComms(1, "19200,E,7,1");
  line.pump.At(100ms, [this] { stop.Ask(); });
  comms.ReadParameter("PB");
  EXPECT_EQ(trace.lines.back(), "   100.0 ms  stopped waiting: the command was stopped");
}

TEST_F(Trace, NothingIsBuiltWhileNobodyListens) {
  trace.on = false;
  Answers({DataReply("II", "10RQN0110")});
  comms.OpenComms(1, "19200,E,7,1");
  EXPECT_EQ(comms.ReadIdentity(), "0RQN");
  comms.CloseComms();
  EXPECT_TRUE(trace.lines.empty());
}

}  // namespace
}  // namespace rqn
