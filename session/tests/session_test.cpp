// The commands as the session runs them, on a scripted computer: a cancel or a close at each stage
// of a refresh and of the correction, for each way the drive answers, and what the user is then
// told; an opening that never returns, however often it is cancelled; the search and the ports
// the buttons stand for; what a record that cannot be kept stops.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BrakeSwitchCorrection.h"
#include "SessionFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using Mnemonics = std::vector<std::string>;

const Mnemonics kReadout = {"II", "PB", "DL", "DF", "DB"};
const Mnemonics kPreCheckAndWrites = {"II", "PB", "DB", "!1", "DB", "!3", "!1"};

class Commands : public testsupport::SessionFixture {};

// A stop asked by the user (Cancel, Escape) or by a close of the window, at a point of a command.
struct StopCase {
  const char* name;
  enum class Command { Refresh, Correction } command;
  enum class How { Cancel, Close } how;
  // When: 0 while the port opens (its opening held back), else while the answer to that frame of
  // the command is awaited (counted from 1).
  std::size_t atFrame;
  bool lockAnswered = true;  // false: the drive does not answer the correction's last write
  bool lineFailsAtTheSetting = false;  // the line fails once the brake switch write went out
  // What follows.
  Mnemonics conversation;  // every frame the command sent
  bool endsAtOnce;         // nothing more to wait for once the stop is asked
  bool closeGoesOn;        // for a close: the window may close (at once, or once it has ended)
  std::string told;        // in what the user is told; empty: nothing is told
  bool valuesOnShow;       // the readout on show before the command is still on show
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class Stopping : public Commands, public ::testing::WithParamInterface<StopCase> {
 protected:
  // Asks the stop; whether a close may go on at once.
  bool Ask() {
    if (GetParam().how == StopCase::How::Cancel) {
      session->Stop();
      return false;
    }
    return session->AskClose();
  }
};

TEST_P(Stopping, EndsAsPromisedAndTellsWhatTheDriveMayBeLeftAs) {
  using Command = StopCase::Command;
  const StopCase& c = GetParam();
  Refresh();  // a readout on show, which offers the correction
  ASSERT_TRUE(session->Shown().FixOffered());
  port->Reset();
  told.clear();

  bool closesAtOnce = false;
  bool asked = false;
  bool busyRightAfter = true;
  scriptedAnswer = [&](const sim::Frame& f) -> std::optional<std::string> {
    if (c.atFrame != 0 && port->frames.size() == c.atFrame && !asked) {
      asked = true;
      pump->At(1ms, [&] {
        closesAtOnce = Ask();
        busyRightAfter = session->Busy();
      });
    }
    if (!c.lockAnswered && f.kind == sim::Frame::Kind::Write &&
        f.writeText == CorrectionWrites()[3]) {
      return "";
    }
    if (c.lineFailsAtTheSetting && f.kind == sim::Frame::Kind::Write &&
        f.writeText == CorrectionWrites()[1]) {
      port->failInputAfterReads = port->reads;
      port->failOutputFrom = port->outputs + 1;
    }
    return std::nullopt;
  };
  if (c.atFrame == 0) gate.Hold();
  if (c.command == Command::Refresh) {
    session->Refresh(0);
  } else {
    session->Correct(0);
  }
  if (c.atFrame == 0) {
    ASSERT_TRUE(testsupport::WaitUntil([this] { return gate.Waiting() == 1; }));
    asked = true;
    closesAtOnce = Ask();
    busyRightAfter = session->Busy();
    gate.Release();
  }
  ASSERT_TRUE(Settle()) << "the command did not end";

  ASSERT_TRUE(asked) << "the stop was never asked";
  EXPECT_EQ(Conversation(), c.conversation);
  EXPECT_FALSE(port->PortOpen());
  EXPECT_EQ(!busyRightAfter, c.endsAtOnce);
  if (c.how == StopCase::How::Close) {
    EXPECT_EQ(closesAtOnce || closesReady > 0, c.closeGoesOn);
    EXPECT_LE(closesReady, 1);
  } else {
    EXPECT_EQ(closesReady, 0) << "a cancel closes nothing";
  }
  if (c.told.empty()) {
    EXPECT_TRUE(told.empty()) << ToldText();
  } else {
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(ToldText().find(c.told), std::string::npos) << ToldText();
  }
  EXPECT_EQ(session->Shown().HasValues(), c.valuesOnShow);
}

const Mnemonics kWrittenThenRead = [] {
  Mnemonics all = kPreCheckAndWrites;
  all.insert(all.end(), kReadout.begin(), kReadout.end());
  return all;
}();

using Cmd = StopCase::Command;
using How = StopCase::How;

INSTANTIATE_TEST_SUITE_P(
    Session, Stopping,
    ::testing::Values(
        // A refresh stopped reads nothing, and the values of another opening go.
        StopCase{"RefreshCancelledWhileItOpens",
                 Cmd::Refresh,
                 How::Cancel,
                 0,
                 true,
                 false,
                 {},
                 true,
                 false,
                 "",
                 false},
        StopCase{"RefreshClosedWhileItOpens",
                 Cmd::Refresh,
                 How::Close,
                 0,
                 true,
                 false,
                 {},
                 true,
                 true,
                 "",
                 false},
        StopCase{"RefreshCancelledWhileTheDriveIsAwaited",
                 Cmd::Refresh,
                 How::Cancel,
                 2,
                 true,
                 false,
                 {"II", "PB"},
                 false,
                 false,
                 "",
                 false},
        StopCase{"RefreshClosedWhileTheDriveIsAwaited",
                 Cmd::Refresh,
                 How::Close,
                 2,
                 true,
                 false,
                 {"II", "PB"},
                 false,
                 true,
                 "",
                 false},
        // Before the first write: nothing is written, and the drive on show stays.
        StopCase{"CorrectionCancelledWhileItOpens",
                 Cmd::Correction,
                 How::Cancel,
                 0,
                 true,
                 false,
                 {},
                 true,
                 false,
                 "",
                 true},
        StopCase{"CorrectionCancelledDuringThePreCheck",
                 Cmd::Correction,
                 How::Cancel,
                 2,
                 true,
                 false,
                 {"II", "PB"},
                 false,
                 false,
                 "",
                 true},
        StopCase{"CorrectionClosedDuringThePreCheck",
                 Cmd::Correction,
                 How::Close,
                 2,
                 true,
                 false,
                 {"II", "PB"},
                 false,
                 true,
                 "",
                 true},
        // Once the writes have begun, all four go out; the readout after them is left out.
        StopCase{"CorrectionCancelledDuringTheWrites", Cmd::Correction, How::Cancel, 4, true, false,
                 kPreCheckAndWrites, false, false, "confirmed every step", true},
        StopCase{"CorrectionClosedDuringTheWrites", Cmd::Correction, How::Close, 4, true, false,
                 kPreCheckAndWrites, false, true, "", true},
        StopCase{"CorrectionClosedDuringTheReadoutAfterThem",
                 Cmd::Correction,
                 How::Close,
                 8,
                 true,
                 false,
                 {"II", "PB", "DB", "!1", "DB", "!3", "!1", "II"},
                 false,
                 true,
                 "",
                 true},
        // A drive that may be left unlocked keeps the window for the message that says so,
        // wherever the close came.
        StopCase{"CorrectionClosedAtTheFirstWriteOfAnUnansweredLock", Cmd::Correction, How::Close,
                 4, false, false, kPreCheckAndWrites, false, false, "may be left unlocked", true},
        StopCase{"CorrectionClosedAtAnUnansweredLock", Cmd::Correction, How::Close, 7, false, false,
                 kPreCheckAndWrites, false, false, "may be left unlocked", true},
        StopCase{"CorrectionClosedDuringTheReadoutAfterAnUnansweredLock",
                 Cmd::Correction,
                 How::Close,
                 8,
                 false,
                 false,
                 {"II", "PB", "DB", "!1", "DB", "!3", "!1", "II"},
                 false,
                 false,
                 "may be left unlocked",
                 true},
        StopCase{"CorrectionClosedAtTheLastPollAfterAnUnansweredLock", Cmd::Correction, How::Close,
                 12, false, false, kWrittenThenRead, false, false, "may be left unlocked", true},
        // A line that fails during the writes cuts them short; the window stays to say so.
        StopCase{"CorrectionClosedWhenTheLineFailsDuringTheWrites",
                 Cmd::Correction,
                 How::Close,
                 4,
                 true,
                 true,
                 {"II", "PB", "DB", "!1", "DB"},
                 false,
                 false,
                 "stopped after 2 of its 4 steps",
                 true}),
    [](const auto& row) { return std::string(row.param.name); });

// An opening that never returns, cancelled again and again: one thread stays behind for it, and
// the next command on that port says that it is still opening, never that another program holds
// it. Once it returns, the command waiting for it goes on by itself.
TEST_F(Commands, AnOpeningThatHangsIsLeftBehindOnceHoweverOftenItIsCancelled) {
  gate.Hold();
  for (int i = 0; i < 20; ++i) {
    session->Refresh(0);
    ASSERT_TRUE(testsupport::WaitUntil(
        [this] { return session->Stage() == CommandStage::Opening && gate.Waiting() == 1; }));
    session->Stop();
    ASSERT_FALSE(session->Busy()) << "cancel " << i + 1 << " did not end the command";
    ASSERT_TRUE(testsupport::WaitUntil([] { return LinkRun::Running() <= 1; }))
        << "after cancel " << i + 1;
  }
  EXPECT_EQ(LinkRun::Running(), 1) << "one thread, stuck in the first opening";
  EXPECT_EQ(gate.Waiting(), 1) << "the port was never opened a second time";

  session->Refresh(0);
  ASSERT_TRUE(testsupport::WaitUntil([this] { return session->WaitsForEarlierOpening(); }));
  EXPECT_GE(progressesDue, 1) << "said at once, without the progress's delay";
  EXPECT_TRUE(told.empty()) << "nobody is blamed: " << ToldText();
  EXPECT_EQ(session->StagePort().number, 1);
  gate.Release();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(told.empty()) << ToldText();
  EXPECT_TRUE(session->Shown().HasValues()) << "the waiting refresh read the drive";
  EXPECT_EQ(Conversation(), kReadout) << "nothing went out on the opening left behind";
}

// A laptop whose only serial port is a USB adapter numbered COM3 reads its drive with the first
// Refresh.
TEST_F(Commands, TheFirstRefreshOnALaptopWithOnlyCom3ReadsTheDrive) {
  Start(std::vector<PortEntry>{{3, "/dev/ttyS2", {}, "by-id:/dev/ttyS2"}});
  EXPECT_EQ(session->Buttons().Caption(0), "COM3");
  Refresh();
  EXPECT_TRUE(told.empty()) << ToldText();
  EXPECT_TRUE(session->Shown().HasValues());
  EXPECT_EQ(port->commPort, 3);
}

// The search finds the drive on the port the other button stands for: that button is chosen,
// and neither button's port changes.
TEST_F(Commands, ASearchThatFindsTheDriveOnTheOtherButtonsPortChoosesThatButton) {
  const std::vector<PortEntry> ports = {{3, "/dev/ttyS2", {}, "by-id:/dev/ttyS2"},
                                        {5, "/dev/ttyS4", {}, "by-id:/dev/ttyS4"}};
  Start(ports);
  drivesOn = {3};
  ASSERT_EQ(session->Buttons().Caption(0), "COM3");
  ASSERT_EQ(session->Buttons().Caption(1), "COM5");
  std::vector<int> chosen;
  QObject::connect(session.get(), &Session::buttonChosen, [&](int b) { chosen.push_back(b); });
  session->ChooseButton(1);
  Refresh(1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told.back().offerSearch);
  session->Search(1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(chosen, std::vector<int>{0});
  EXPECT_EQ(session->ChosenButton(), 0);
  EXPECT_EQ(session->Buttons().Caption(0), "COM3");
  EXPECT_EQ(session->Buttons().Caption(1), "COM5") << "two buttons never stand for one port";
  EXPECT_TRUE(session->Shown().HasValues());
}

// A port given up at the search's bound is never polled, whenever its opening returns: while the
// search still ran (the opening hangs at the gate when the bound passes, as it nearly always
// does), or before the opening began.
TEST_F(Commands, APortGivenUpAtTheBoundIsNeverPolledWhenItsOpeningReturns) {
  searchOpenBound = 300ms;
  Start(std::vector<PortEntry>{{1, "/dev/ttyS0", {}, "by-id:/dev/ttyS0"}});
  gatedProbes = {1};
  probeGate.Hold();
  session->Search(0);
  ASSERT_TRUE(testsupport::WaitUntil([this] { return !session->Busy(); }))
      << "the search waited for the opening that hangs";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(ToldText().find("did not open in time"), std::string::npos) << ToldText();
  probeGate.Release();
  ASSERT_TRUE(Settle());
  const auto probed = Probed();
  ASSERT_EQ(probed.count(1), 1u);
  EXPECT_TRUE(probed.at(1).empty()) << "COM1 was polled after it was given up";
}

// A record of the correction that cannot be kept (a settings folder that cannot be written)
// stops it before its first write, and the user is told why and where.
TEST_F(Commands, ACorrectionWhoseRecordCannotBeKeptWritesNothingAndSaysWhere) {
  QTemporaryDir dir;
  // A folder that cannot be made: a file stands where it would be, whoever runs the test.
  QFile blocker(dir.filePath(QStringLiteral("settings")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Start(std::nullopt,
        std::make_shared<Remembered>(dir.filePath(QStringLiteral("settings/settings.ini"))));
  Refresh();
  port->Reset();
  Correct();
  EXPECT_EQ(Conversation(), (Mnemonics{"II", "PB", "DB"})) << "a write reached the drive";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(ToldText().find("nothing was written to the drive"), std::string::npos) << ToldText();
  EXPECT_NE(ToldText().find(
                QDir::toNativeSeparators(dir.filePath(QStringLiteral("settings"))).toStdString()),
            std::string::npos)
      << "where: " << ToldText();
  EXPECT_TRUE(session->Shown().FixOffered()) << "the drive is as it was on show";
}

}  // namespace
}  // namespace rqn
