// The simulated drive's command line.
#include <gtest/gtest.h>

#include "SimOptions.h"

namespace rqn::sim {
namespace {

using namespace std::chrono_literals;

TEST(SimOptions, ValuesReachTheDriveAndThePacing) {
  const ParsedOptions p =
      ParseOptions({"--identity",   "0XYZ",   "--board",         "33",
                    "--language",   "7",      "--frequency",     "1",
                    "--brake",      "0",      "--value",         "DF=471",
                    "--turnaround", "5",      "--char-us",       "0",
                    "--slow-ms",    "150",    "--ignore-writes", "--log-monotonic",
                    "--link",       "/tmp/x", "--noise",         "17000",
                    "--loose-for",  "3"});
  ASSERT_EQ(p.error, "");
  const Options& o = p.options;
  EXPECT_EQ(o.values.identity, "0XYZ");
  EXPECT_EQ(o.values.powerBoardCode, 33);
  EXPECT_EQ(o.values.language, 7);
  EXPECT_EQ(o.values.frequency, 1);
  EXPECT_EQ(o.values.brakeSwitch, 0);
  EXPECT_EQ(o.values.rawValueTexts.at("DF"), "471");
  EXPECT_EQ(o.turnaround, 5ms);
  EXPECT_EQ(o.charTime, 0us);
  EXPECT_EQ(o.slowGap, 150ms);
  EXPECT_TRUE(o.ignoreWrites);
  EXPECT_TRUE(o.log && o.logMonotonic);
  EXPECT_EQ(o.linkPath, "/tmp/x");
  EXPECT_EQ(o.noise, 17000);
  EXPECT_EQ(o.looseFor, 3);
  EXPECT_EQ(ParseOptions({}).options.looseFor, -1) << "a loose cable stays loose unless told";
}

TEST(SimOptions, FaultsForEveryReplyOrOneMnemonicInOrder) {
  const ParsedOptions p = ParseOptions({"--fault", "silence", "--fault", "bad-bcc:DB"});
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.options.faults.size(), 2u);
  EXPECT_EQ(p.options.faults[0].kind, FaultKind::Silence);
  EXPECT_EQ(p.options.faults[0].mnemonic, "");
  EXPECT_EQ(p.options.faults[1].kind, FaultKind::BadBcc);
  EXPECT_EQ(p.options.faults[1].mnemonic, "DB");
}

struct RejectCase {
  std::vector<std::string> args;
  std::string error;  // what the message quotes
};

class Rejected : public ::testing::TestWithParam<RejectCase> {};

TEST_P(Rejected, NamesTheArgumentItCannotUse) {
  EXPECT_EQ(ParseOptions(GetParam().args).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(SimOptions, Rejected,
                         ::testing::Values(RejectCase{{"--loud"}, "--loud"},
                                           RejectCase{{"--board"},
                                                      "--board"},  // the value is missing
                                           RejectCase{{"--board", "-1"}, "--board -1"},
                                           RejectCase{{"--board", "12x"}, "--board 12x"},
                                           RejectCase{{"--fault", "loud:II"}, "--fault loud:II"},
                                           RejectCase{{"--value", "DB01"}, "--value DB01"},
                                           RejectCase{{"--link", ""}, "--link "}));

TEST(SimOptions, HelpStopsAndTheUsageListsEveryFault) {
  EXPECT_TRUE(ParseOptions({"--board", "1", "--help", "--loud"}).help);
  const ParsedOptions version = ParseOptions({"--version", "--loud"});
  EXPECT_TRUE(version.version);
  EXPECT_FALSE(version.help);
  EXPECT_TRUE(version.error.empty());
  const std::string usage = Usage();
  for (const char* text : {"--fault MODE[:MN]", "hangup-before", "stream", "--link PATH"}) {
    EXPECT_NE(usage.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace rqn::sim
