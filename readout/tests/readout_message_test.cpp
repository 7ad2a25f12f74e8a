// What the user is told after a refresh that did not read everything: plain words in the main
// text, the parameters' mnemonics and the line settings in the details.
#include <gtest/gtest.h>

#include "ReadoutReport.h"

namespace rqn {
namespace {

constexpr const char* kPort = "COM1 (/dev/ttyUSB0)";

ReadoutResult Identified(std::vector<std::string> unread) {
  ReadoutResult r;
  r.identity = IdentityAnswer::Expected;
  r.unread = std::move(unread);
  return r;
}

struct MessageCase {
  const char* name;
  ReadoutResult result;
  std::string says;     // in the main text
  std::string never;    // not in the main text
  std::string details;  // the details, whole
};

class ReadoutMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ReadoutMessages, SayItInWordsWithTheCodesInTheDetails) {
  const MessageCase& c = GetParam();
  const std::optional<Message> message = ReadoutMessage(kPort, c.result);
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->text.find(c.says), std::string::npos) << message->text;
  EXPECT_NE(message->text.find(kPort), std::string::npos) << message->text;
  if (!c.never.empty()) {
    EXPECT_EQ(message->text.find(c.never), std::string::npos) << message->text;
  }
  EXPECT_EQ(message->details, c.details);
}

INSTANTIATE_TEST_SUITE_P(
    Readout, ReadoutMessages,
    ::testing::Values(MessageCase{"TwoParametersUnread", Identified({"DF", "DB"}),
                                  "asked for its default frequency and brake switch", "DF",
                                  "Parameters that gave no value: DF and DB."},
                      MessageCase{"Garbled",
                                  [] {
                                    ReadoutResult r;
                                    r.identity = IdentityAnswer::Garbled;
                                    return r;
                                  }(),
                                  "19200 baud, 7 data bits, even parity and 1 stop bit",
                                  "19200,E,7,1", "Line settings used: 19200,E,7,1."},
                      MessageCase{"NoAnswer", ReadoutResult{}, "No drive answered", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadoutMessage, NoneForAReadoutThatReadEverything) {
  EXPECT_EQ(ReadoutMessage(kPort, Identified({})), std::nullopt);
}

}  // namespace
}  // namespace rqn
