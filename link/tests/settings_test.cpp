// Reading the settings text.
#include <gtest/gtest.h>

#include "CommError.h"
#include "LineSettings.h"

namespace rqn {
namespace {

TEST(Settings, ReadsTheDriveLineSettings) {
  const LineSettings s = ParseSettings("19200,E,7,1");
  EXPECT_EQ(s.baud, 19200);
  EXPECT_EQ(s.parity, LineSettings::Parity::Even);
  EXPECT_EQ(s.dataBits, 7);
  EXPECT_EQ(s.stopBits, LineSettings::StopBits::One);
  EXPECT_EQ(ParseSettings("9600,n,8,2"),
            (LineSettings{9600, LineSettings::Parity::None, 8, LineSettings::StopBits::Two}));
}

struct BadCase {
  const char* text;
  const char* saysWhat;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class MalformedSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedSettings, FailureQuotesTheTextAndNamesTheField) {
  try {
    ParseSettings(GetParam().text);
    FAIL() << "accepted " << GetParam().text;
  } catch (const CommError& e) {
    EXPECT_EQ(e.kind(), CommError::Kind::BadSettings);
    const std::string message = e.what();
    EXPECT_NE(message.find(std::string("\"") + GetParam().text + "\""), std::string::npos)
        << message;
    EXPECT_NE(message.find(GetParam().saysWhat), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MalformedSettings,
    ::testing::Values(BadCase{"", "four fields"}, BadCase{"19200,E,7", "four fields"},
                      BadCase{"19200,E,7,1,", "four fields"}, BadCase{"fast,E,7,1", "baud"},
                      BadCase{"-5,E,7,1", "baud"}, BadCase{"19200 ,E,7,1", "baud"},
                      BadCase{"19200,X,7,1", "parity"}, BadCase{"19200,EE,7,1", "parity"},
                      BadCase{"19200,E,9,1", "data bits"}, BadCase{"19200,E,7,3", "stop bits"}));

// What a device read back after opening says of the settings asked for.
struct ReadBackCase {
  const char* name;
  LineSettings took;
  const char* notTaken;
};

void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.name; }

class SettingsReadBack : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(SettingsReadBack, NamesWhatTheDeviceDidNotTake) {
  EXPECT_EQ(SettingsNotTaken(ParseSettings("19200,E,7,1"), GetParam().took), GetParam().notTaken);
}

using P = LineSettings::Parity;
using S = LineSettings::StopBits;
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsReadBack,
    ::testing::Values(ReadBackCase{"AsAsked", {19200, P::Even, 7, S::One}, ""},
                      ReadBackCase{"SpeedUnknown", {0, P::Even, 7, S::One}, ""},
                      // An adapter that keeps 8 data bits and no parity, as some USB chips do.
                      ReadBackCase{
                          "EightNone", {19200, P::None, 8, S::One}, "7 data bits, even parity"},
                      ReadBackCase{"OddParity", {19200, P::Odd, 7, S::One}, "even parity"},
                      ReadBackCase{"Everything",
                                   {9600, P::Mark, 8, S::Two},
                                   "19200 baud, 7 data bits, even parity, the stop bits"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn
