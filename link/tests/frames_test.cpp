// Frames and the block check against golden byte vectors. The vectors are worked out by hand
// from the frame layouts (EOT "0000" mnemonic ENQ; EOT "0000" STX text ETX bcc).
#include "Frames.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ScriptedLine.h"

namespace rqn {
namespace {

using testsupport::Hex;

TEST(Frames, PollFramesAreEightBytes) {
  EXPECT_EQ(PollFrame("II"), Hex("04 30 30 30 30 49 49 05"));
  EXPECT_EQ(PollFrame("PB"), Hex("04 30 30 30 30 50 42 05"));
  // SendPoll's road: EOT and the address in front of a body sent unaltered.
  EXPECT_EQ(PollFrameFromBody(PollBody("DL")), Hex("04 30 30 30 30 44 4C 05"));
  EXPECT_EQ(PollFrameFromBody("?"), Hex("04 30 30 30 30 3F"));
}

TEST(Frames, WriteFrames) {
  // "DB>00" + ETX: 44^42^3E^30^30^03 = 3B (";")
  EXPECT_EQ(WriteFrame("DB>00"), Hex("04 30 30 30 30 02 44 42 3E 30 30 03 3B"));
  // An empty write text: the block check over ETX alone is ETX.
  EXPECT_EQ(WriteFrame(""), Hex("04 30 30 30 30 02 03 03"));
  // "!1>1234" + ETX: 21^31^3E^31^32^33^34^03 = 29 (")")
  EXPECT_EQ(WriteFrame("!1>1234"), Hex("04 30 30 30 30 02 21 31 3E 31 32 33 34 03 29"));
}

struct BccCase {
  const char* name;
  std::string text;
  char expected;
};

class CalcBccCases : public ::testing::TestWithParam<BccCase> {};

TEST_P(CalcBccCases, MatchesHandWorkedValue) {
  EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(CalcBcc(GetParam().text))),
            static_cast<int>(static_cast<unsigned char>(GetParam().expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CalcBccCases,
    ::testing::Values(
        BccCase{"Empty", "", '\x00'}, BccCase{"EtxAlone", Hex("03"), '\x03'},
        BccCase{"StxLastCoversNothing", Hex("41 42 02"), '\x00'},
        BccCase{"NoStxCoversAll", Hex("44 42 3E 30 30 03"), ';'},
        BccCase{"LeadingStxSkipped", Hex("02 44 42 3E 30 30 03"), ';'},
        BccCase{"JunkBeforeStxSkipped", Hex("7E 06 02 44 42 3E 30 30 03"), ';'},
        // Coverage starts after the first STX; the second one (02) takes part: 41^02^42^03 = 02
        BccCase{"SecondStxCovered", Hex("02 41 02 42 03"), '\x02'},
        BccCase{"HighBitKept", Hex("02 80 03"), '\x83'}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Frames, BlockCheckRefusesTextsPastSixteenBitCounters) {
  EXPECT_NO_THROW(CalcBcc(std::string(kMaxBlockCheckText, 'A')));
  EXPECT_THROW(CalcBcc(std::string(kMaxBlockCheckText + 1, 'A')), std::length_error);
  EXPECT_THROW(WriteFrame(std::string(kMaxBlockCheckText, 'A')), std::length_error);
}

struct CutCase {
  std::string reply;
  std::string value;
  std::string identity;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.reply); }

class ReplyCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(ReplyCuts, ValueTextAndIdentityByPosition) {
  EXPECT_EQ(ValueTextOf(GetParam().reply), GetParam().value);
  EXPECT_EQ(DriveIdentityOf(GetParam().reply), GetParam().identity);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ReplyCuts,
    ::testing::Values(CutCase{"", "", ""},                  // no valid reply
                      CutCase{Hex("06"), "", ""},           // single ACK
                      CutCase{Hex("02 49 49 03"), "", ""},  // data reply with empty data
                      CutCase{Hex("02 44 42 31 03"), "1", "\x03"},
                      CutCase{Hex("02 49 49 58 30 52 51 03"), "X0RQ", "0RQ\x03"},
                      CutCase{"\x02II"
                              "X0RQN\x03",
                              "X0RQN", "0RQN"},
                      CutCase{"\x02II"
                              "X0RQNZZ\x03",
                              "X0RQNZZ", "0RQN"},
                      // Cut by position only: neither STX nor mnemonic is checked.
                      CutCase{"zzzABCDEFG\x03", "ABCDEFG", "BCDE"}));

}  // namespace
}  // namespace rqn
