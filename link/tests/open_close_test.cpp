// Opening and closing the port around a command.
#include <gtest/gtest.h>

#include <vector>

#include "ScriptedLine.h"
#include "modComms.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::Hex;

class OpenClose : public ::testing::Test {
 protected:
  testsupport::ScriptedLine line;
  StopRequest stop;
  modComms comms{line.port, line.pump, line.clock, NoTrace(), &stop};
};

TEST_F(OpenClose, OpensInOrderPurgesAndSetsOneCharacterReads) {
  line.port.logInput = true;
  line.port.Arrive("stale", 0ns, 0ns);  // left in the buffer from before the command
  EXPECT_TRUE(comms.OpenComms(2, "19200,E,7,1"));
  EXPECT_EQ(line.port.log,
            (std::vector<std::string>{"CommPort=2", "Settings=19200,E,7,1", "PortOpen=true",
                                      "InputLen=0", "Input=stale", "InputLen=1"}));
  // What arrives from now on is read one character at a time, in order.
  line.port.Arrive("abc", 0ns, 0ns);
  EXPECT_EQ(line.port.Input(), "a");
  EXPECT_EQ(line.port.Input(), "b");
  EXPECT_EQ(line.port.Input(), "c");
}

TEST_F(OpenClose, PurgedCharactersNeverBecomePartOfAReply) {
  line.port.Arrive(Hex("06"));
  comms.OpenComms(1, "19200,E,7,1");
  line.port.Arrive(Hex("15"), 2ms);
  EXPECT_EQ(comms.ReceiveReply(), Hex("15"));
}

TEST_F(OpenClose, FailureStopsOpeningAndPassesOn) {
  line.port.failing["Open"] = CommError::Kind::NoSuchPort;
  EXPECT_THROW(comms.OpenComms(1, "19200,E,7,1"), CommError);
  EXPECT_EQ(line.port.log,
            (std::vector<std::string>{"CommPort=1", "Settings=19200,E,7,1", "PortOpen=true"}));
}

TEST_F(OpenClose, CloseReportsFailureAsFalseAndPassesNothingOn) {
  comms.OpenComms(1, "19200,E,7,1");
  EXPECT_TRUE(comms.CloseComms());
  EXPECT_FALSE(line.port.PortOpen());
  comms.OpenComms(1, "19200,E,7,1");
  line.port.failing["Close"] = CommError::Kind::Other;
  bool result = true;
  EXPECT_NO_THROW(result = comms.CloseComms());
  EXPECT_FALSE(result);
}

// A stop is the command's, not the opening's: a port opened after it takes no frame either.
TEST_F(OpenClose, AStopHoldsForEveryLaterOpening) {
  stop.Ask();
  comms.OpenComms(1, "19200,E,7,1");
  line.port.respond = [&](const std::string&) { line.port.Arrive(Hex("06"), 2ms); };
  EXPECT_EQ(comms.WriteParameter("DB>00"), "");
  EXPECT_TRUE(line.port.frames.empty());
}

}  // namespace
}  // namespace rqn
