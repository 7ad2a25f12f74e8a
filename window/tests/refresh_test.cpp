// The refresh command: port choice, the readout of a drive, and what does not change.
#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::DataReply;
using testsupport::Hex;

class RefreshCommand : public testsupport::WindowFixture {};

TEST_F(RefreshCommand, PortFollowsTheOptionButtonsAnewOnEveryPress) {
  Refresh();
  window->OptionCom2->setChecked(true);
  Refresh();
  // Neither option chosen: port 2.
  window->OptionCom1->setAutoExclusive(false);
  window->OptionCom2->setAutoExclusive(false);
  window->OptionCom1->setChecked(false);
  window->OptionCom2->setChecked(false);
  Refresh();
  std::vector<std::string> ports;
  std::vector<std::string> settings;
  for (const std::string& entry : port->log) {
    if (entry.rfind("CommPort=", 0) == 0) ports.push_back(entry);
    if (entry.rfind("Settings=", 0) == 0) settings.push_back(entry);
  }
  EXPECT_EQ(ports, (std::vector<std::string>{"CommPort=1", "CommPort=2", "CommPort=2"}));
  EXPECT_EQ(settings, std::vector<std::string>(3, "Settings=19200,E,7,1"));
  EXPECT_EQ(Openings(), 3);
  EXPECT_FALSE(port->PortOpen());
}

TEST_F(RefreshCommand, PollsInOrderWithinOneOpening) {
  Refresh();
  EXPECT_EQ(port->log.front(), "CommPort=1");
  EXPECT_EQ(port->log.back(), "PortOpen=false");
  EXPECT_EQ(Openings(), 1);
  ASSERT_EQ(port->frames.size(), 5u);
  EXPECT_EQ(port->frames[0], Hex("04 30 30 30 30 49 49 05"));
  EXPECT_EQ(port->frames[1], Hex("04 30 30 30 30 50 42 05"));
  EXPECT_EQ(port->frames[2], Hex("04 30 30 30 30 44 4C 05"));
  EXPECT_EQ(port->frames[3], Hex("04 30 30 30 30 44 46 05"));
  EXPECT_EQ(port->frames[4], Hex("04 30 30 30 30 44 42 05"));
}

struct DriveCase {
  const char* name;
  sim::DriveValues drive;
  QString frame, rating, language, frequency, brakeSwitch;
  bool fixOffered;
};

class Readouts : public testsupport::WindowFixture,
                 public ::testing::WithParamInterface<DriveCase> {};

TEST_P(Readouts, ShowsTheDecodedDrive) {
  const DriveCase& c = GetParam();
  drive.values() = c.drive;
  Refresh();
  const Display d = Shown();
  EXPECT_EQ(d.frame, c.frame);
  EXPECT_EQ(d.rating, c.rating);
  EXPECT_EQ(d.language, c.language);
  EXPECT_EQ(d.frequency, c.frequency);
  EXPECT_EQ(d.brakeSwitch, c.brakeSwitch);
  EXPECT_EQ(d.fixShown, c.fixOffered);
  EXPECT_EQ(d.brakeSwitchColour, c.fixOffered ? QColor(255, 0, 0) : ButtonText());
}

sim::DriveValues Drive(int code, int language, int frequency, int brake,
                       std::map<std::string, std::string> raw = {}) {
  return {"0RQN", code, language, frequency, brake, std::move(raw)};
}

INSTANTIATE_TEST_SUITE_P(
    Refresh, Readouts,
    ::testing::Values(DriveCase{"Code1", Drive(1, 0, 0, 0), "RQN+ Frame B", "0.37kW 230V",
                                "English", "50Hz", "Fitted", false},
                      DriveCase{"Code7SameAsCode1", Drive(7, 1, 1, 0), "RQN+ Frame B",
                                "0.37kW 230V", "German", "60Hz", "Fitted", false},
                      DriveCase{"Code18LeadingBlankNotFitted", Drive(18, 7, 0, 1), "RQN+ Frame B",
                                " 4.0kW 400V", "Portugese", "50Hz", "Not Fitted", true},
                      DriveCase{"Code33FrameD", Drive(33, 10, 1, 1), "RQN+ Frame D", "  11kW 230V",
                                "Language 10", "60Hz", "Not Fitted", false},
                      DriveCase{"Code44", Drive(44, 2, 0, 1), "RQN+ Frame D", "18.5kW 400V",
                                "French", "50Hz", "Not Fitted", false},
                      DriveCase{"Code70", Drive(70, 3, 0, 0), "RQN+ Frame D", "  15kW 230V",
                                "Spanish", "50Hz", "Fitted", false},
                      DriveCase{"FrameCNotFittedNoFix", Drive(31, 0, 0, 1), "RQN+ Frame C",
                                " 5.5kW 230V", "English", "50Hz", "Not Fitted", false},
                      DriveCase{"FrameFNotFittedNoFix", Drive(61, 0, 0, 1), "RQN+ Frame F",
                                "  55kW 400V", "English", "50Hz", "Not Fitted", false},
                      DriveCase{"ShortPbIsDummy", Drive(18, 0, 0, 1, {{"PB", "00001"}}),
                                "RQN+ Frame y", "dummy", "English", "50Hz", "Not Fitted", false},
                      DriveCase{"CodePastTheTable", Drive(71, 0, 0, 1), "RQN+ Frame ?",
                                "Unknown board 71", "English", "50Hz", "Not Fitted", false},
                      DriveCase{"NegativeCode", Drive(0xFFFF, 0, 0, 1), "RQN+ Frame ?",
                                "Unknown board -1", "English", "50Hz", "Not Fitted", false},
                      DriveCase{"DfOnlyLastCharacterCounts", Drive(1, 0, 0, 0, {{"DF", "471"}}),
                                "RQN+ Frame B", "0.37kW 230V", "English", "60Hz", "Fitted", false},
                      DriveCase{"IndexesOutsideTheirTables", Drive(1, 12, 7, 5), "RQN+ Frame B",
                                "0.37kW 230V", "Unknown (12)", "Unknown (7)", "Unknown (5)", false},
                      DriveCase{"ValuesThatAreNoNumber",
                                Drive(13, 0, 0, 0, {{"DL", "7"}, {"DF", "0x"}, {"DB", ""}}),
                                "RQN+ Frame B", "0.37kW 400V", "Unknown", "Unknown", "Unknown",
                                false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RefreshCommand, LaterReadoutHidesTheFixAgainAndResetsTheColour) {
  Refresh();  // the default drive: frame B, Not Fitted
  ASSERT_TRUE(Shown().fixShown);
  drive.values().brakeSwitch = 0;
  Refresh();
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_EQ(Shown().brakeSwitchColour, ButtonText());
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
}

// A refresh that reads no RQN+ drive, after one that read a drive on COM1: the window shows
// nothing of that drive any more, and says why.
struct NoReadoutCase {
  const char* name;
  std::function<void(testsupport::WindowFixture&)> arrange;
  std::vector<std::string> says;  // in this order
};

void PrintTo(const NoReadoutCase& c, std::ostream* os) { *os << c.name; }

class NoReadout : public testsupport::WindowFixture,
                  public ::testing::WithParamInterface<NoReadoutCase> {};

TEST_P(NoReadout, ClearsThePreviousDriveAndSaysWhy) {
  Refresh();
  ASSERT_TRUE(Shown().fixShown);
  window->OptionCom2->setChecked(true);  // the engineer moves on to the next port
  port->frames.clear();
  GetParam().arrange(*this);
  Refresh();
  EXPECT_TRUE(testsupport::NothingShown(*window)) << "the drive on COM1 still on show";
  EXPECT_EQ(Shown().brakeSwitchColour, ButtonText());
  const std::string text = MessageText();
  std::size_t from = 0;
  for (const std::string& part : GetParam().says) {
    const std::size_t at = text.find(part, from);
    EXPECT_NE(at, std::string::npos) << "missing, or out of order: \"" << part << "\"\n" << text;
    if (at != std::string::npos) from = at + part.size();
  }
  EXPECT_EQ(text.find("frame"), std::string::npos) << "protocol words in\n" << text;
  EXPECT_FALSE(port->PortOpen());
  const std::vector<std::string> said = Conversation();
  EXPECT_TRUE(said.empty() || said.back() == "II") << "a parameter polled without the identity";
}

INSTANTIATE_TEST_SUITE_P(
    Refresh, NoReadout,
    ::testing::Values(
        NoReadoutCase{"NoDriveAnswers",
                      [](auto& f) { f.driveConnected = false; },
                      {"No drive answered on COM2 (/dev/ttyS1).", "the cable", "switched on",
                       "press Refresh", "press Search for the drive"}},
        NoReadoutCase{"AnotherIdentity",
                      [](auto& f) { f.drive.values().identity = "0RQX"; },
                      {"The device on COM2 (/dev/ttyS1) answered, but it is not an RQN+ drive",
                       "it answered with the identity \"0RQX\".", "press Search for the drive"}},
        NoReadoutCase{
            "RefusedTheIdentityPoll",
            [](auto& f) { f.scriptedAnswer = [](const sim::Frame&) { return Hex("15"); }; },
            {"not an RQN+ drive", "only control characters"}},
        // A device that says a lot is named by the identity it gave, not by all it said.
        NoReadoutCase{"AnotherDeviceSaysALot",
                      [](auto& f) {
                        f.scriptedAnswer = [](const sim::Frame&) {
                          return DataReply("II", "\x07" + std::string(60, 'x'));
                        };
                      },
                      {"not an RQN+ drive", "it answered with the identity \"xxxx\"."}},
        NoReadoutCase{
            "GarbledAnswer",
            [](auto& f) {
              f.scriptedAnswer = [](const sim::Frame&) {
                std::string reply = DataReply("II", "10RQN");
                reply.back() ^= 0x01;
                return reply;
              };
            },
            {"Characters came back on COM2 (/dev/ttyS1), but no readable answer", "19200 baud"}},
        NoReadoutCase{
            "LineFailsDuringTheIdentity",
            [](auto& f) { f.port->failInputAfterReads = f.port->reads + 2; },
            {"COM1 stopped working", "Nothing was read from the drive.", "press Refresh"}},
        NoReadoutCase{"PortCannotBeOpened",
                      [](auto& f) { f.port->failing["Open"] = CommError::Kind::NoSuchPort; },
                      {"COM1: Open failed."}}),
    [](const auto& row) { return std::string(row.param.name); });

// A drive that answers its identity but not every parameter: what was read is shown, and the
// user is told which values are not the drive's.
TEST_F(RefreshCommand, UnansweredValuesAreNamed) {
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.mnemonic == "DL" || f.mnemonic == "DB") return "";
    return std::nullopt;
  };
  Refresh();
  EXPECT_EQ(Shown().frame, QStringLiteral("RQN+ Frame B"));
  EXPECT_EQ(Shown().language, QStringLiteral("Unknown"));
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Unknown"));
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_NE(MessageText().find("gave no usable answer when asked for its default language and "
                               "brake switch"),
            std::string::npos)
      << MessageText();
}

TEST_F(RefreshCommand, ALineThatFailsAfterTheIdentityIsTold) {
  scriptedAnswer = [this](const sim::Frame& f) -> std::optional<std::string> {
    if (f.mnemonic == "DF") port->failInputAfterReads = port->reads;
    return std::nullopt;
  };
  Refresh();
  EXPECT_EQ(Shown().language, QStringLiteral("English")) << "what was read is shown";
  EXPECT_NE(MessageText().find("COM1 stopped working"), std::string::npos) << MessageText();
  EXPECT_NE(MessageText().find("its default frequency and brake switch could not be read"),
            std::string::npos)
      << MessageText();
}

TEST_F(RefreshCommand, AReadoutOfEverythingSaysNothing) {
  Refresh();
  EXPECT_EQ(Message(), nullptr) << MessageText();
}

TEST_F(RefreshCommand, BeforeAnyReadoutTheLabelsStayEmpty) {
  driveConnected = false;
  Refresh();
  EXPECT_NE(Message(), nullptr);
  EXPECT_TRUE(testsupport::NothingShown(*window));
}

}  // namespace
}  // namespace rqn
