// A hostile line and faulty hardware, over a real pseudo-terminal with the simulated drive's
// fault modes. Every case ends with the window usable, the port closed, and no write frame
// that the correction's pre-check did not allow.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "PortHolder.h"
#include "SimulatedDriveFixture.h"
#include "SystemErrorText.h"

namespace rqn {
namespace {

class Faults : public testsupport::SimulatedDriveFixture {
 protected:
  // After every case: the port is closed, no command is running, and the window still works.
  void ExpectUsable() {
    EXPECT_FALSE(PortHeld());
    EXPECT_FALSE(window->CommandRunning());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  // The first five characters of each write text the drive received ("!1>11").
  QStringList Writes() {
    QStringList writes;
    for (const QString& frame : Received()) {
      if (frame.contains(QStringLiteral("<STX>"))) writes << frame.mid(14, 5);
    }
    return writes;
  }
  int WriteFrames() {
    int writes = 0;
    for (const QString& frame : Received()) writes += frame.contains(QStringLiteral("<STX>"));
    return writes;
  }
  // Clicks `button` and closes the window `after` into the command; returns how long it took.
  qint64 ClickAndCloseAfter(QPushButton* button, int afterMs) {
    QTimer::singleShot(afterMs, window.get(), [this] { window->close(); });
    QElapsedTimer timer;
    timer.start();
    button->click();
    EXPECT_TRUE(testsupport::WaitUntil([this] { return !window->CommandRunning(); }));
    const qint64 took = timer.elapsed();
    EXPECT_TRUE(testsupport::WaitForLink());  // the command's thread closes its port
    return took;
  }
};

class HangUpBeforeOrDuringTheIdentityReply : public Faults,
                                             public ::testing::WithParamInterface<const char*> {};

TEST_P(HangUpBeforeOrDuringTheIdentityReply, IsReportedByDevice) {
  // The identity read fails, which the user is told about.
  Start({QStringLiteral("--fault"), QString::fromLatin1(GetParam())});
  Press(window->CommandRefresh);
  ASSERT_NE(FailureMessage(), nullptr);
  const QString text = FailureText();
  EXPECT_TRUE(text.contains(device));
  // It says what happened, not what a left-over errno says.
  EXPECT_TRUE(text.contains(QStringLiteral("went away"))) << text.toStdString();
  EXPECT_EQ(testsupport::SystemErrorTextIn(text.toStdString()), "") << text.toStdString();
  EXPECT_TRUE(NothingShown());
  ExpectUsable();
}

INSTANTIATE_TEST_SUITE_P(Faults, HangUpBeforeOrDuringTheIdentityReply,
                         ::testing::Values("hangup-before:II", "hangup:II"), [](const auto& row) {
                           return std::string(row.param) == "hangup:II" ? "During" : "Before";
                         });

TEST_F(Faults, HangUpAfterTheIdentityReplyIsToldWithWhatWasNotRead) {
  // The identity came whole; the parameter reads that follow fail, and the user is told which.
  Start({QStringLiteral("--fault"), QStringLiteral("hangup-after:II")});
  Press(window->CommandRefresh);
  ExpectUsable();
  ASSERT_NE(FailureMessage(), nullptr);
  const QString text = FailureText();
  EXPECT_TRUE(text.contains(device) && text.contains(QStringLiteral("went away")))
      << text.toStdString();
  EXPECT_TRUE(
      text.contains(QStringLiteral("power board, default language, default frequency "
                                   "and brake switch could not be read")))
      << text.toStdString();
  EXPECT_TRUE(window->CommandFix->isHidden());
  EXPECT_NE(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
}

TEST_F(Faults, LineGoneDuringTheWritesIsToldWithWhatWasWritten) {
  // The drive takes !1, DB and !3, and the line goes away while it answers the third.
  Start({QStringLiteral("--fault"), QStringLiteral("hangup:!3")});
  Press(window->CommandRefresh);
  ASSERT_FALSE(window->CommandFix->isHidden());
  Press(window->CommandFix);
  EXPECT_EQ(Writes(), (QStringList{"!1>11", "DB>00", "!3>33"}));
  ASSERT_NE(FailureMessage(), nullptr);
  const QString text = FailureText();
  EXPECT_TRUE(text.contains(QStringLiteral("COM1 (") + device + QLatin1Char(')')))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("after 3 of its 4 steps"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("may be left unlocked")));
  EXPECT_FALSE(window->CommandFix->isHidden()) << "the correction is still offered";
  ExpectUsable();
}

TEST_F(Faults, PortHeldByAnotherProcess) {
  Start({});
  testsupport::PortHolder other(device.toStdString());
  ASSERT_TRUE(other.holding());
  Press(window->CommandRefresh);
  ASSERT_NE(FailureMessage(), nullptr);
  EXPECT_TRUE(FailureText().contains(QStringLiteral("another program")));
  EXPECT_TRUE(Received().isEmpty());
  ExpectUsable();
  other.Release();
  FailureMessage()->close();
  QApplication::processEvents();
  Press(window->CommandRefresh);  // usable again once the other program lets go
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
}

TEST_F(Faults, EndlessStreamWithoutEtxIsCutOff) {
  Start({QStringLiteral("--fault"), QStringLiteral("stream:II")});
  QElapsedTimer timer;
  timer.start();
  Press(window->CommandRefresh);
  // 1024 characters at 0.52 ms, not for ever.
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_TRUE(NothingShown());
  ExpectUsable();
}

TEST_F(Faults, ReplyOfOneHundredThousandCharacters) {
  Start({QStringLiteral("--char-us"), QStringLiteral("0"), QStringLiteral("--value"),
         QStringLiteral("II=") + QString(100000, QLatin1Char('7'))});
  QElapsedTimer timer;
  timer.start();
  Press(window->CommandRefresh);
  EXPECT_LT(timer.elapsed(), 10000);
  EXPECT_TRUE(NothingShown());
  ExpectUsable();
}

struct BadBccCase {
  const char* mnemonic;
  const char* frame;
  const char* language;
  const char* frequency;
  const char* brakeSwitch;
  bool fixOffered;
};

class WrongBlockCheck : public Faults, public ::testing::WithParamInterface<BadBccCase> {};

TEST_P(WrongBlockCheck, ShowsNoWrongValue) {
  // A reply that fails its block check is no reply: the identity check stops the readout, and a
  // value that did not come is shown as not known, never as a real value or a table entry.
  const BadBccCase& c = GetParam();
  Start({QStringLiteral("--fault"), QStringLiteral("bad-bcc:") + c.mnemonic});
  Press(window->CommandRefresh);
  EXPECT_EQ(window->Label9->text(), QString::fromLatin1(c.frame));
  EXPECT_EQ(window->Language->text(), QString::fromLatin1(c.language));
  EXPECT_EQ(window->Frequency->text(), QString::fromLatin1(c.frequency));
  EXPECT_EQ(window->BrakeSwitch->text(), QString::fromLatin1(c.brakeSwitch));
  EXPECT_EQ(!window->CommandFix->isHidden(), c.fixOffered);
  ExpectUsable();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WrongBlockCheck,
    ::testing::Values(BadBccCase{"II", "", "", "", "", false},
                      BadBccCase{"PB", "RQN+ Frame ?", "English", "50Hz", "Not Fitted", false},
                      BadBccCase{"DL", "RQN+ Frame B", "Unknown", "50Hz", "Not Fitted", true},
                      BadBccCase{"DF", "RQN+ Frame B", "English", "Unknown", "Not Fitted", true},
                      BadBccCase{"DB", "RQN+ Frame B", "English", "50Hz", "Unknown", false}),
    [](const auto& row) { return std::string(row.param.mnemonic); });

TEST_F(Faults, WrongBlockCheckInThePreCheckPreventsEveryWrite) {
  Start({});
  Press(window->CommandRefresh);
  ASSERT_FALSE(window->CommandFix->isHidden());
  TearDown();
  // The same drive, now answering DB with a broken block check, and the window still offering
  // the correction from the earlier readout.
  Start({QStringLiteral("--fault"), QStringLiteral("bad-bcc:DB")});
  window->CommandFix->show();
  Press(window->CommandFix);
  EXPECT_EQ(WriteFrames(), 0);
  ExpectUsable();
}

// A close during the correction's writes lets them run to their end, with no readout after them;
// then the window closes, or, where the drive did not confirm them, stays for the message.
struct CloseDuringWritesCase {
  const char* name;
  QStringList sim;
  const char* says;  // in the message; null: the window closes and says nothing
};

void PrintTo(const CloseDuringWritesCase& c, std::ostream* os) { *os << c.name; }

class ClosingDuringTheWrites : public Faults,
                               public ::testing::WithParamInterface<CloseDuringWritesCase> {};

TEST_P(ClosingDuringTheWrites, RunsThemToTheirEndThenClosesOrWarns) {
  Start(GetParam().sim);
  Press(window->CommandRefresh);
  ASSERT_FALSE(window->CommandFix->isHidden());
  window->CommandFix->click();
  // Closed once the first write is on the line (the drive has logged it), whatever the machine's
  // pace: the command runs on a thread of its own meanwhile.
  ASSERT_FALSE(LogLineWith(QStringLiteral("!1>1111")).isEmpty()) << "the first write never came";
  window->close();
  ASSERT_TRUE(testsupport::WaitForCommand(*window));
  EXPECT_EQ(Writes(), (QStringList{"!1>11", "DB>00", "!3>33", "!1>00"}));
  EXPECT_TRUE(Received().last().contains(QStringLiteral("!1>00"))) << "no readout after them";
  if (GetParam().says == nullptr) {
    EXPECT_FALSE(window->isVisible());
  } else {
    EXPECT_TRUE(window->isVisible()) << "closed before the user learnt the drive may be unlocked";
    EXPECT_TRUE(FailureText().contains(QLatin1String(GetParam().says)))
        << FailureText().toStdString();
  }
  ExpectUsable();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ClosingDuringTheWrites,
    ::testing::Values(
        // The drive confirms each !1 only after 300 ms.
        CloseDuringWritesCase{"Confirmed",
                              {QStringLiteral("--fault"), QStringLiteral("slow:!1"),
                               QStringLiteral("--slow-ms"), QStringLiteral("300")},
                              nullptr},
        CloseDuringWritesCase{
            "Unanswered",
            {QStringLiteral("--fault"), QStringLiteral("silence:!1")},
            "did not answer unlocking its parameters and locking its parameters again."}),
    [](const auto& row) { return std::string(row.param.name); });

// What a field engineer meets: a cable that works loose in the middle of the correction, a drive
// that refuses to be locked again. Each is told, and the next readout of that drive, reading
// Fitted, offers the correction again, saying why.
struct UnconfirmedCase {
  const char* name;
  QStringList sim;
  std::vector<const char*> says;
  bool readAgainAfterIt;  // the readout after the writes got the drive's values
};

void PrintTo(const UnconfirmedCase& c, std::ostream* os) { *os << c.name; }

class AnUnconfirmedCorrection : public Faults,
                                public ::testing::WithParamInterface<UnconfirmedCase> {};

TEST_P(AnUnconfirmedCorrection, IsToldAndOfferedAgain) {
  const UnconfirmedCase& c = GetParam();
  Start(c.sim);
  Press(window->CommandRefresh);
  ASSERT_FALSE(window->CommandFix->isHidden());
  Press(window->CommandFix);
  EXPECT_EQ(Writes(), (QStringList{"!1>11", "DB>00", "!3>33", "!1>00"}));
  ASSERT_NE(FailureMessage(), nullptr);
  const QString text = FailureText();
  for (const char* part : c.says) {
    EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
  }
  EXPECT_TRUE(text.contains(QStringLiteral("may be left unlocked"))) << text.toStdString();
  EXPECT_TRUE(text.contains(device)) << text.toStdString();
  EXPECT_EQ(!NothingShown(), c.readAgainAfterIt);
  ExpectUsable();

  FailureMessage()->close();
  QApplication::processEvents();
  Press(window->CommandRefresh);
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Fitted"));
  EXPECT_FALSE(window->CommandFix->isHidden()) << "the unfinished correction is offered again";
  EXPECT_TRUE(window->CommandFix->toolTip().contains(QStringLiteral("did not confirm")));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AnUnconfirmedCorrection,
    ::testing::Values(
        // The drive confirms !1>1111 and DB>00; the next three frames (!3, !1 and the readout's
        // II) go unheard, then the cable is back.
        UnconfirmedCase{"ACableLooseAfterTheBrakeSwitchWrite",
                        {QStringLiteral("--fault"), QStringLiteral("loose-after:DB>00"),
                         QStringLiteral("--loose-for"), QStringLiteral("3")},
                        {"The drive confirmed unlocking its parameters and setting its brake "
                         "switch to Fitted.",
                         "It did not answer saving the new setting and locking its parameters "
                         "again."},
                        false},
        UnconfirmedCase{"ARefusedLock",
                        {QStringLiteral("--fault"), QStringLiteral("nak:!1>0000")},
                        {"It refused locking its parameters again."},
                        true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Faults, ASilentRefreshAfterAGoodOneClearsTheReadoutAndSaysSo) {
  // The drive answers a whole readout, then the cable works loose for the next frame.
  Start({QStringLiteral("--fault"), QStringLiteral("loose-after:DB"), QStringLiteral("--loose-for"),
         QStringLiteral("1")});
  Press(window->CommandRefresh);
  ASSERT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
  Press(window->CommandRefresh);
  EXPECT_TRUE(NothingShown()) << "the drive read before is still on show";
  ASSERT_NE(FailureMessage(), nullptr);
  EXPECT_TRUE(FailureText().startsWith(QStringLiteral("No drive answered on COM1 (") + device +
                                       QLatin1Char(')')))
      << FailureText().toStdString();
  ExpectUsable();
}

struct WaitCase {
  const char* name;
  std::vector<const char*> sim;
  bool correction;
};

class ClosingTheWindow : public Faults, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ClosingTheWindow, EndsTheWaitAndSendsNothingMore) {
  const WaitCase& w = GetParam();
  QStringList args;
  for (const char* a : w.sim) args << QString::fromLatin1(a);
  Start(args);
  if (w.correction) window->CommandFix->show();  // as an earlier readout left it
  const int writesBefore = WriteFrames();
  const qint64 took =
      ClickAndCloseAfter(w.correction ? window->CommandFix : window->CommandRefresh, 400);
  EXPECT_LT(took, 900) << "the wait did not end when the window closed";
  EXPECT_FALSE(window->isVisible());
  ExpectUsable();
  EXPECT_EQ(WriteFrames(), writesBefore) << "nothing goes on the line once the window is closing";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ClosingTheWindow,
    ::testing::Values(WaitCase{"ForTheFirstCharacter", {"--fault", "silence:II"}, false},
                      WaitCase{
                          "InTheMiddleOfAReply", {"--fault", "slow:II", "--slow-ms", "150"}, false},
                      WaitCase{"ForTheBlockCheck", {"--fault", "no-bcc:II"}, false},
                      WaitCase{"DuringTheCorrectionsPreCheck", {"--fault", "silence:DB"}, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn
