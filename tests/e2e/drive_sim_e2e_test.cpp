// End to end: the real window, the real link and the Qt SerialPort adapter, talking over a real
// pseudo-terminal to the simulated drive program.
#include "SimulatedDriveFixture.h"

namespace rqn {
namespace {

using DriveSimEndToEnd = testsupport::SimulatedDriveFixture;

TEST_F(DriveSimEndToEnd, RefreshShowsTheFrameBDriveAndOffersTheFix) {
  Start({});
  Press(window->CommandRefresh);
  EXPECT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
  EXPECT_FALSE(PortHeld());
  EXPECT_EQ(Received(), (QStringList{"<EOT>0000II<ENQ>", "<EOT>0000PB<ENQ>", "<EOT>0000DL<ENQ>",
                                     "<EOT>0000DF<ENQ>", "<EOT>0000DB<ENQ>"}));
}

TEST_F(DriveSimEndToEnd, CorrectionMakesTheBrakeSwitchFitted) {
  Start({QStringLiteral("--language"), QStringLiteral("7"), QStringLiteral("--frequency"),
         QStringLiteral("1")});
  Press(window->CommandRefresh);
  ASSERT_FALSE(window->CommandFix->isHidden());
  Press(window->CommandFix);
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Fitted"));
  EXPECT_TRUE(window->CommandFix->isHidden());
  EXPECT_EQ(window->Language->text(), QStringLiteral("Portugese"));
  EXPECT_EQ(window->Frequency->text(), QStringLiteral("60Hz"));
  QStringList writes;
  for (const QString& frame : Received()) {
    if (frame.contains(QStringLiteral("<STX>"))) writes << frame.mid(14, 5);
  }
  EXPECT_EQ(writes, (QStringList{"!1>11", "DB>00", "!3>33", "!1>00"}));
}

TEST_F(DriveSimEndToEnd, EverythingWaitingAtOpeningIsDiscarded) {
  // A drive that streamed while the port was closed: more than 16 KB wait when the port opens,
  // far more than one read of the system's queue returns.
  constexpr int kNoise = 17000;
  Start({QStringLiteral("--noise"), QString::number(kNoise)});
  const QString waiting = LogLineWith(QStringLiteral("noise:"));
  ASSERT_FALSE(waiting.isEmpty());
  if (!waiting.contains(QStringLiteral("noise: %1 characters").arg(kNoise))) {
    GTEST_SKIP() << "this system's pseudo-terminals hold less: " << waiting.toStdString();
  }
  Press(window->CommandRefresh);
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
  EXPECT_EQ(window->Label1->text(), QStringLiteral(" 4.0kW 400V"));
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Not Fitted"));
}

struct UnansweredCase {
  const char* name;
  std::vector<const char*> sim;
  const char* says;
};

class NoReadout : public DriveSimEndToEnd, public ::testing::WithParamInterface<UnansweredCase> {};

TEST_P(NoReadout, ShowsNothingAndSaysWhyAfterTheIdentityPoll) {
  QStringList args;
  for (const char* a : GetParam().sim) args << QString::fromLatin1(a);
  Start(args);
  Press(window->CommandRefresh);
  EXPECT_TRUE(NothingShown());
  ASSERT_NE(FailureMessage(), nullptr);
  const QString text = FailureText();
  EXPECT_TRUE(text.contains(QLatin1String(GetParam().says))) << text.toStdString();
  EXPECT_TRUE(text.contains(device)) << text.toStdString();
  EXPECT_EQ(Received(), QStringList{"<EOT>0000II<ENQ>"});
  EXPECT_FALSE(PortHeld());
}

INSTANTIATE_TEST_SUITE_P(
    DriveSimEndToEnd, NoReadout,
    ::testing::Values(
        UnansweredCase{"Silence", {"--fault", "silence"}, "No drive answered on COM1"},
        UnansweredCase{"OtherIdentity",
                       {"--identity", "0XYZ"},
                       "is not an RQN+ drive: it answered with the identity \"0XYZ\""},
        UnansweredCase{"WrongBlockCheck", {"--fault", "bad-bcc"}, "but no readable answer"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DriveSimEndToEnd, HangUpMidCommandEndsItWithAMessage) {
  Start({QStringLiteral("--fault"), QStringLiteral("hangup:II")});
  Press(window->CommandRefresh);
  QMessageBox* box = FailureMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("COM1 (") + device + QStringLiteral(")")))
      << box->text().toStdString();
  EXPECT_FALSE(PortHeld());
  EXPECT_FALSE(window->CommandRunning());
  EXPECT_TRUE(NothingShown());
}

TEST_F(DriveSimEndToEnd, PortThatDoesNotExistIsReported) {
  Start({});
  window->OptionCom2->setChecked(true);
  Press(window->CommandRefresh);
  QMessageBox* box = FailureMessage();
  ASSERT_NE(box, nullptr);
  // It names the port, and the port there is.
  EXPECT_TRUE(box->text().startsWith(
      QStringLiteral("COM2 cannot be opened: there is no such serial port on this computer.")))
      << box->text().toStdString();
  EXPECT_TRUE(box->text().contains(QStringLiteral("COM1: ") + device)) << box->text().toStdString();
  EXPECT_TRUE(Received().isEmpty());
}

}  // namespace
}  // namespace rqn
