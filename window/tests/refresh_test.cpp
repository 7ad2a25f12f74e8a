// The refresh command: port choice, the readout of a drive, and what does not change.
#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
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
  EXPECT_FALSE(window->MSComm1().PortOpen());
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

TEST_F(RefreshCommand, WrongIdentityOrSilenceChangesNothing) {
  Refresh();
  const Display before = Shown();
  ASSERT_TRUE(before.fixShown);

  drive.values().identity = "0RQX";
  Refresh();
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(Conversation().back(), "II") << "no parameter is polled after a wrong identity";

  driveConnected = false;
  Refresh();
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(Conversation().back(), "II");
  EXPECT_FALSE(window->MSComm1().PortOpen());
}

TEST_F(RefreshCommand, BeforeAnyReadoutTheLabelsStayEmpty) {
  driveConnected = false;
  Refresh();
  const Display d = Shown();
  EXPECT_TRUE(d.frame.isEmpty() && d.rating.isEmpty() && d.language.isEmpty() &&
              d.frequency.isEmpty() && d.brakeSwitch.isEmpty());
  EXPECT_FALSE(d.fixShown);
}

}  // namespace
}  // namespace rqn
