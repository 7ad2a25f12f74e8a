// The fault engine, a row per mode: what goes on the line for a data reply and for a single ACK.
#include "Faults.h"

#include <gtest/gtest.h>

#include "Protocol.h"

namespace rqn::sim {
namespace {

using Pace = Transmission::Pace;
using Then = Transmission::Then;

// STX "DB" "01" ETX and its block check 44^42^30^31^03 = 04.
const std::string kReply =
    "\x02"
    "DB01\x03\x04";
const std::string kAckAnswer = "\x06";

struct FaultCase {
  const char* name;
  std::optional<FaultKind> fault;
  Transmission forReply;  // the drive's answer is kReply
  Transmission forAck;    // the drive's answer is a single ACK
};

class FaultModes : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultModes, ShapeTheAnswer) {
  const FaultCase& c = GetParam();
  const Frame poll{Frame::Kind::Poll, "DB", "", true,
                   "\x04"
                   "0000DB\x05"};
  EXPECT_EQ(Transmit(poll, kReply, c.fault), c.forReply);
  EXPECT_EQ(Transmit(poll, kAckAnswer, c.fault), c.forAck);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultModes,
    ::testing::Values(FaultCase{"None", std::nullopt, {kReply}, {kAckAnswer}},
                      FaultCase{"Silence", FaultKind::Silence, {""}, {""}},
                      // The block check's lowest bit flipped; a single character has none to break.
                      FaultCase{"BadBcc",
                                FaultKind::BadBcc,
                                {"\x02"
                                 "DB01\x03\x05"},
                                {kAckAnswer}},
                      FaultCase{"Nak", FaultKind::Nak, {"\x15"}, {"\x15"}},
                      FaultCase{"Eot", FaultKind::Eot, {"\x04"}, {"\x04"}},
                      FaultCase{"Garbage", FaultKind::Garbage, {"~" + kReply}, {"~\x06"}},
                      FaultCase{
                          "Slow", FaultKind::Slow, {kReply, Pace::Slow}, {kAckAnswer, Pace::Slow}},
                      FaultCase{"NoBcc",
                                FaultKind::NoBcc,
                                {"\x02"
                                 "DB01\x03"},
                                {kAckAnswer}},
                      FaultCase{"HangUp",
                                FaultKind::HangUp,
                                {"\x02"
                                 "DB",
                                 Pace::Line, Then::HangUp},
                                {"", Pace::Line, Then::HangUp}},
                      FaultCase{"HangUpBefore",
                                FaultKind::HangUpBefore,
                                {"", Pace::Line, Then::HangUp},
                                {"", Pace::Line, Then::HangUp}},
                      FaultCase{"HangUpAfter",
                                FaultKind::HangUpAfter,
                                {kReply, Pace::Line, Then::HangUpOnceReceived},
                                {kAckAnswer, Pace::Line, Then::HangUpOnceReceived}},
                      FaultCase{"Stream",
                                FaultKind::Stream,
                                {"\x02"
                                 "DB",
                                 Pace::Line, Then::StreamUntilNextFrame},
                                {"\x02"
                                 "DB",
                                 Pace::Line, Then::StreamUntilNextFrame}},
                      FaultCase{"LooseAfter",
                                FaultKind::LooseAfter,
                                {kReply, Pace::Line, Then::CableLoose},
                                {kAckAnswer, Pace::Line, Then::CableLoose}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Faults, EveryModeHasANameThatReadsBack) {
  for (int k = 0; k <= static_cast<int>(FaultKind::LooseAfter); ++k) {
    const auto kind = static_cast<FaultKind>(k);
    EXPECT_EQ(FaultNamed(FaultName(kind)), kind) << k;
  }
  EXPECT_EQ(FaultNamed("bad-bcc"), FaultKind::BadBcc);
  EXPECT_EQ(FaultNamed("loud"), std::nullopt);
}

TEST(Faults, TheFirstFaultForTheMnemonicOrForEveryReplyApplies) {
  const std::vector<Fault> faults = {
      {FaultKind::Nak, "PB"}, {FaultKind::Slow, ""}, {FaultKind::Eot, "DB"}};
  const Frame pb{Frame::Kind::Poll, "PB", "", true, ""};
  const Frame db{Frame::Kind::Poll, "DB", "", true, ""};
  EXPECT_EQ(FaultFor(faults, pb), FaultKind::Nak);
  EXPECT_EQ(FaultFor(faults, db), FaultKind::Slow);  // the one for every reply comes first
  EXPECT_EQ(FaultFor({}, db), std::nullopt);
  EXPECT_EQ(FaultFor({{FaultKind::Nak, "PB"}}, db), std::nullopt);
}

TEST(Faults, AFaultForAWriteTextAppliesToThatWriteAlone) {
  const std::vector<Fault> faults = {{FaultKind::Nak, "!1>0000"}, {FaultKind::Silence, "DB"}};
  const Frame unlock{Frame::Kind::Write, "!1", "!1>1111", true, ""};
  const Frame lock{Frame::Kind::Write, "!1", "!1>0000", true, ""};
  const Frame dbWrite{Frame::Kind::Write, "DB", "DB>00", true, ""};
  const Frame dbPoll{Frame::Kind::Poll, "DB", "", true, ""};
  EXPECT_EQ(FaultFor(faults, unlock), std::nullopt);
  EXPECT_EQ(FaultFor(faults, lock), FaultKind::Nak);
  EXPECT_EQ(FaultFor(faults, dbWrite), FaultKind::Silence);  // a mnemonic covers its writes
  EXPECT_EQ(FaultFor(faults, dbPoll), FaultKind::Silence);
  EXPECT_EQ(FaultFor({{FaultKind::Nak, "DB>00"}}, dbPoll), std::nullopt);
}

}  // namespace
}  // namespace rqn::sim
