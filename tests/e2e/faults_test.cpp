// A hostile line and faulty hardware, over a real pseudo-terminal with the simulated drive's
// fault modes. Every case ends with the window usable, the port closed, and no write frame
// that the correction's pre-check did not allow.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "PortHolder.h"
#include "SimulatedDriveFixture.h"

namespace rqn {
namespace {

class Faults : public testsupport::SimulatedDriveFixture {
 protected:
  // After every case: the port is closed, no command is running, and the window still works.
  void ExpectUsable() {
    EXPECT_FALSE(window->MSComm1().PortOpen());
    EXPECT_FALSE(window->CommandRunning());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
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
    return timer.elapsed();
  }
};

TEST_F(Faults, HangUpBeforeDuringOrAfterTheIdentityReply) {
  // Before and during: the identity read fails, which the user is told about. After: the identity
  // came whole, and the parameter reads that follow fail quietly, as reads do.
  for (const char* mode : {"hangup-before:II", "hangup:II"}) {
    Start({QStringLiteral("--fault"), QString::fromLatin1(mode)});
    window->CommandRefresh->click();
    ASSERT_NE(FailureMessage(), nullptr) << mode;
    EXPECT_TRUE(FailureMessage()->text().contains(device)) << mode;
    EXPECT_TRUE(NothingShown()) << mode;
    ExpectUsable();
    TearDown();
  }
  Start({QStringLiteral("--fault"), QStringLiteral("hangup-after:II")});
  window->CommandRefresh->click();
  ExpectUsable();
  EXPECT_TRUE(window->CommandFix->isHidden());
  EXPECT_NE(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
}

TEST_F(Faults, PortHeldByAnotherProcess) {
  Start({});
  testsupport::PortHolder other(device.toStdString());
  ASSERT_TRUE(other.holding());
  window->CommandRefresh->click();
  ASSERT_NE(FailureMessage(), nullptr);
  EXPECT_TRUE(FailureMessage()->text().contains(QStringLiteral("another program")));
  EXPECT_TRUE(Received().isEmpty());
  ExpectUsable();
  other.Release();
  FailureMessage()->close();
  QApplication::processEvents();
  window->CommandRefresh->click();  // usable again once the other program lets go
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
}

TEST_F(Faults, EndlessStreamWithoutEtxIsCutOff) {
  Start({QStringLiteral("--fault"), QStringLiteral("stream:II")});
  QElapsedTimer timer;
  timer.start();
  window->CommandRefresh->click();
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
  window->CommandRefresh->click();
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

TEST_F(Faults, EveryWrongBlockCheckShowsNoWrongValue) {
  // A reply that fails its block check is no reply: the identity check stops the readout, and a
  // value that did not come is shown as the table's dummy or as Unknown, never as a real value.
  const std::vector<BadBccCase> cases = {
      {"II", "", "", "", "", false},
      {"PB", "RQN+ Frame y", "English", "50Hz", "Not Fitted", false},
      {"DL", "RQN+ Frame B", "Unknown", "50Hz", "Not Fitted", true},
      {"DF", "RQN+ Frame B", "English", "Unknown", "Not Fitted", true},
      {"DB", "RQN+ Frame B", "English", "50Hz", "Unknown", false}};
  for (const BadBccCase& c : cases) {
    Start({QStringLiteral("--fault"), QStringLiteral("bad-bcc:") + c.mnemonic});
    window->CommandRefresh->click();
    EXPECT_EQ(window->Label9->text(), QString::fromLatin1(c.frame)) << c.mnemonic;
    EXPECT_EQ(window->Language->text(), QString::fromLatin1(c.language)) << c.mnemonic;
    EXPECT_EQ(window->Frequency->text(), QString::fromLatin1(c.frequency)) << c.mnemonic;
    EXPECT_EQ(window->BrakeSwitch->text(), QString::fromLatin1(c.brakeSwitch)) << c.mnemonic;
    EXPECT_EQ(!window->CommandFix->isHidden(), c.fixOffered) << c.mnemonic;
    ExpectUsable();
    TearDown();
  }
}

TEST_F(Faults, WrongBlockCheckInThePreCheckPreventsEveryWrite) {
  Start({});
  window->CommandRefresh->click();
  ASSERT_FALSE(window->CommandFix->isHidden());
  TearDown();
  // The same drive, now answering DB with a broken block check, and the window still offering
  // the correction from the earlier readout.
  Start({QStringLiteral("--fault"), QStringLiteral("bad-bcc:DB")});
  window->CommandFix->show();
  window->CommandFix->click();
  EXPECT_EQ(WriteFrames(), 0);
  ExpectUsable();
}

TEST_F(Faults, ClosingTheWindowDuringEachKindOfWait) {
  struct Wait {
    const char* what;
    QStringList sim;
    bool correction;
  };
  const std::vector<Wait> waits = {
      {"for the first character", {"--fault", "silence:II"}, false},
      {"in the middle of a reply", {"--fault", "slow:II", "--slow-ms", "150"}, false},
      {"for the block check", {"--fault", "no-bcc:II"}, false},
      {"for the answer to a write", {"--fault", "silence:!1"}, true},
  };
  for (const Wait& w : waits) {
    Start(w.sim);
    if (w.correction) {
      window->CommandRefresh->click();
      ASSERT_FALSE(window->CommandFix->isHidden()) << w.what;
    }
    const int writesBefore = WriteFrames();
    const qint64 took =
        ClickAndCloseAfter(w.correction ? window->CommandFix : window->CommandRefresh, 400);
    EXPECT_LT(took, 900) << w.what << ": the wait did not end when the window closed";
    EXPECT_FALSE(window->isVisible()) << w.what;
    ExpectUsable();
    // Nothing more goes on the line once the window is closing: at most the write it waited on.
    EXPECT_LE(WriteFrames() - writesBefore, w.correction ? 1 : 0) << w.what;
    TearDown();
  }
}

}  // namespace
}  // namespace rqn
