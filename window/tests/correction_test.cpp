// The brake switch correction: the pre-check, the four writes, and the fresh readout.
#include <QMessageBox>

#include "Frames.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::Hex;
using Mnemonics = std::vector<std::string>;

class Correction : public testsupport::WindowFixture {
 protected:
  // Starts from a readout that offers the correction: frame B, "Not Fitted".
  void SetUp() override {
    Refresh();
    ASSERT_TRUE(Shown().fixShown);
    port->frames.clear();
  }
  static Mnemonics Readout() { return {"II", "PB", "DL", "DF", "DB"}; }
  static Mnemonics PreCheck() { return {"II", "PB", "DB"}; }
  static Mnemonics Writes() { return {"!1", "DB", "!3", "!1"}; }
  static Mnemonics Join(std::initializer_list<Mnemonics> parts) {
    Mnemonics all;
    for (const Mnemonics& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
};

TEST_F(Correction, WritesInOrderThenShowsTheDriveFitted) {
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Writes(), Readout()}));
  // The write frames, worked out by hand: "!1>1111", "DB>00", "!3>3333", "!1>0000", each with
  // ETX and the XOR of the text and ETX.
  EXPECT_EQ(port->frames[3], Hex("04 30 30 30 30 02 21 31 3E 31 31 31 31 03 2D"));
  EXPECT_EQ(port->frames[4], Hex("04 30 30 30 30 02 44 42 3E 30 30 03 3B"));
  EXPECT_EQ(port->frames[5], Hex("04 30 30 30 30 02 21 33 3E 33 33 33 33 03 2F"));
  EXPECT_EQ(port->frames[6], Hex("04 30 30 30 30 02 21 31 3E 30 30 30 30 03 2D"));
  EXPECT_EQ(Openings(), 2) << "the whole correction happens within one opening";
  EXPECT_FALSE(window->MSComm1().PortOpen());
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_EQ(Shown().brakeSwitchColour, ButtonText());
}

TEST_F(Correction, EachWriteWaitsForTheAnswerToTheOneBefore) {
  std::vector<std::size_t> framesSentWhenAnswered;
  scriptedAnswer = [&](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write) framesSentWhenAnswered.push_back(port->frames.size());
    return std::nullopt;
  };
  Fix();
  // Write n is answered while it is the last frame sent: nothing went out ahead of its answer.
  EXPECT_EQ(framesSentWhenAnswered, (std::vector<std::size_t>{4, 5, 6, 7}));
}

TEST_F(Correction, NakOrSilenceDoesNotStopTheSequence) {
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind != sim::Frame::Kind::Write) return std::nullopt;
    if (f.writeText == CorrectionWrites()[0]) return Hex("15");  // NAK
    if (f.writeText == CorrectionWrites()[2]) return "";         // silence
    return std::nullopt;
  };
  const auto start = clock->Now();
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Writes(), Readout()}));
  EXPECT_GT(clock->Now() - start, 1s) << "the silent write was waited out";
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
}

struct ChangeCase {
  const char* name;
  std::function<void(testsupport::WindowFixture&)> apply;
};

class ChangedDrive : public Correction, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangedDrive, GetsNoWrite) {
  // The readout offered the correction; by the press, the port leads to a drive that no longer
  // needs it.
  GetParam().apply(*this);
  Fix();
  for (const std::string& frame : port->frames) {
    EXPECT_EQ(frame.find(kStx), std::string::npos) << "a write frame was sent";
  }
  EXPECT_FALSE(window->MSComm1().PortOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Correction, ChangedDrive,
    ::testing::Values(
        ChangeCase{"AlreadyFitted", [](auto& f) { f.drive.values().brakeSwitch = 0; }},
        ChangeCase{"FrameCBoard", [](auto& f) { f.drive.values().powerBoardCode = 31; }},
        ChangeCase{"AnotherIdentity", [](auto& f) { f.drive.values().identity = "0ABC"; }},
        ChangeCase{"SilentDrive", [](auto& f) { f.driveConnected = false; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Correction, RefusedCheckShowsTheFreshReadout) {
  drive.values().powerBoardCode = 31;  // the port now leads to a frame-C drive
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Readout()}));
  EXPECT_EQ(Shown().frame, QStringLiteral("RQN+ Frame C"));
  EXPECT_FALSE(Shown().fixShown);
}

TEST_F(Correction, DriveThatIgnoresTheWriteStillOffersTheFix) {
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write) return Hex("06");  // ACK, but DB stays 1
    return std::nullopt;
  };
  Fix();
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Not Fitted"));
  EXPECT_TRUE(Shown().fixShown);
  EXPECT_EQ(Shown().brakeSwitchColour, QColor(255, 0, 0));
}

TEST_F(Correction, PressingTwiceRunsTheWholeSequenceTwice) {
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write) return Hex("06");
    return std::nullopt;
  };
  Fix();
  Fix();
  EXPECT_EQ(Conversation(),
            Join({PreCheck(), Writes(), Readout(), PreCheck(), Writes(), Readout()}));
}

// The line goes away once the drive has taken the third write (!3), as an unplugged adapter does:
// every later read and Output fails.
class CutShort : public Correction {
 protected:
  void LineFailsAfterTheWriteTo(const std::string& writeText) {
    scriptedAnswer = [this, writeText](const sim::Frame& f) -> std::optional<std::string> {
      if (f.kind == sim::Frame::Kind::Write && f.writeText == writeText) {
        port->failInputAfterReads = port->reads;
        port->failOutputFrom = port->outputs + 1;
      }
      return std::nullopt;
    };
  }
  void LineComesBack() {
    clock->Advance(1s);  // whatever was under way on the line has come, and is purged at opening
    scriptedAnswer = nullptr;
    port->failInputAfterReads.reset();
    port->failOutputFrom.reset();
    port->frames.clear();
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) delete box;
  }
  QMessageBox* Message() const {
    return window->findChild<QMessageBox*>(QStringLiteral("failureMessage"));
  }
};

TEST_F(CutShort, StopsTheWritesAndSaysTheDriveMayBeLeftUnlocked) {
  const Display before = Shown();
  LineFailsAfterTheWriteTo(CorrectionWrites()[2]);
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), {"!1", "DB", "!3"}})) << "nothing after the failure";
  ASSERT_NE(Message(), nullptr);
  const QString text = Message()->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("COM1 stopped working"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("stopped after 3 of its 4 writes")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("may be left unlocked")));
  EXPECT_TRUE(text.contains(QStringLiteral("press Refresh, and run the correction again")));
  EXPECT_EQ(Shown(), before) << "the window still offers the correction";
  EXPECT_FALSE(window->MSComm1().PortOpen());
}

TEST_F(CutShort, TheCorrectionIsOfferedAgainUntilItIsDone) {
  LineFailsAfterTheWriteTo(CorrectionWrites()[2]);
  Fix();
  LineComesBack();
  // DB>00 went through, so the drive reads Fitted, but it was never locked again.
  ASSERT_EQ(drive.values().brakeSwitch, 0);
  Refresh();
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
  EXPECT_EQ(Shown().brakeSwitchColour, ButtonText()) << "Fitted is not shown as wrong";
  EXPECT_TRUE(Shown().fixShown);
  EXPECT_TRUE(window->CommandFix->toolTip().contains(QStringLiteral("cut short")));
  port->frames.clear();
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Writes(), Readout()}));
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_EQ(Message(), nullptr);
  Refresh();
  EXPECT_FALSE(Shown().fixShown) << "a finished correction is not offered again";
}

TEST_F(CutShort, IsRememberedForItsPortOnly) {
  LineFailsAfterTheWriteTo(CorrectionWrites()[0]);
  Fix();
  LineComesBack();
  drive.values().brakeSwitch = 0;  // as a drive that reads Fitted
  window->OptionCom2->setChecked(true);
  Refresh();  // the same Fitted frame-B drive, on the other port
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
  EXPECT_FALSE(Shown().fixShown);
  window->OptionCom1->setChecked(true);
  Refresh();
  EXPECT_TRUE(Shown().fixShown);
}

TEST_F(CutShort, ALineThatFailsBeforeTheFirstWriteChangedNothing) {
  // The pre-check passes, then the first write frame cannot be sent.
  port->failOutputFrom = port->outputs + 4;
  Fix();
  EXPECT_EQ(Conversation(), PreCheck());
  ASSERT_NE(Message(), nullptr);
  EXPECT_TRUE(Message()->text().contains(QStringLiteral("none of its writes went out")));
  LineComesBack();
  drive.values().brakeSwitch = 0;
  Refresh();
  EXPECT_FALSE(Shown().fixShown) << "no write went out, so nothing is left to finish";
}

TEST_F(CutShort, ALineThatFailsAfterTheWritesSaysTheyWentThrough) {
  LineFailsAfterTheWriteTo(CorrectionWrites()[3]);
  scriptedAnswer = [this](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Poll && f.mnemonic == "II" && port->frames.size() > 4) {
      port->failInputAfterReads = port->reads;  // the readout's identity reply never comes
    }
    return std::nullopt;
  };
  Fix();
  ASSERT_NE(Message(), nullptr);
  EXPECT_TRUE(Message()->text().contains(QStringLiteral("4 writes went through")))
      << Message()->text().toStdString();
  LineComesBack();
  Refresh();
  EXPECT_EQ(Conversation(), Readout());
  EXPECT_FALSE(Shown().fixShown) << "the correction was done";
}

TEST_F(CutShort, AskingToCloseMeanwhileKeepsTheWindowForTheMessage) {
  window->show();
  scriptedAnswer = [this](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write && f.writeText == CorrectionWrites()[1]) {
      window->close();  // asked during the writes: they would run to their end first
      port->failInputAfterReads = port->reads;
      port->failOutputFrom = port->outputs + 1;
    }
    return std::nullopt;
  };
  Fix();
  EXPECT_TRUE(window->isVisible());
  ASSERT_NE(Message(), nullptr);
  EXPECT_TRUE(Message()->text().contains(QStringLiteral("stopped after 2 of its 4 writes")));
  EXPECT_TRUE(window->close()) << "once told, the user can close it";
}

TEST_F(Correction, UnopenablePortSendsNothingAndChangesNothing) {
  const Display before = Shown();
  port->failing["Open"] = CommError::Kind::Busy;
  Fix();
  EXPECT_TRUE(port->frames.empty());
  EXPECT_EQ(Shown(), before);
}

}  // namespace
}  // namespace rqn
