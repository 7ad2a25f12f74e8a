// The brake switch correction as the window shows it: the pre-check, the four writes, the fresh
// readout, and what the user is told of every answer the drive did not confirm.
#include <QRegularExpression>

#include "BrakeSwitchCorrection.h"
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
    port->Reset();
  }
  static Mnemonics Readout() { return {"II", "PB", "DL", "DF", "DB"}; }
  static Mnemonics PreCheck() { return {"II", "PB", "DB"}; }
  static Mnemonics Writes() { return {"!1", "DB", "!3", "!1"}; }
  static Mnemonics Join(std::initializer_list<Mnemonics> parts) {
    Mnemonics all;
    for (const Mnemonics& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  // The drive answers the frames of the next command from the n-th on (counted from 1) with
  // `answer` instead of its own.
  void FromFrame(std::size_t n, std::string answer) {
    scriptedAnswer = [this, n, answer](const sim::Frame&) -> std::optional<std::string> {
      if (port->frames.size() >= n) return answer;
      return std::nullopt;
    };
  }
  QString FixTooltip() const { return window->CommandFix->toolTip(); }
};

TEST_F(Correction, WritesInOrderThenShowsTheDriveFitted) {
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Writes(), Readout()}));
  EXPECT_EQ(port->frames[4], Hex("04 30 30 30 30 02 44 42 3E 30 30 03 3B"));
  EXPECT_EQ(Openings(), 1) << "the whole correction happens within one opening";
  EXPECT_FALSE(port->PortOpen());
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_EQ(Shown().brakeSwitchColour, ButtonText());
  EXPECT_EQ(Message(), nullptr) << MessageText();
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

// Every outcome of a correction, as the window shows it right after, and on the next readout of
// the same device once the drive answers again as itself.
struct OutcomeCase {
  const char* name;
  // The answer to the n-th frame of the correction (1 to 3 the pre-check, 4 to 7 the writes, 8
  // on the readout) in place of the drive's; nothing for the drive's own.
  std::function<std::optional<std::string>(std::size_t n, const sim::Frame&)> answer;
  std::vector<std::string> says;  // in this order; empty: no message at all
  bool offeredAfter;              // the fix button, right after the correction
  bool offeredOnTheNextReadout;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class Outcomes : public Correction, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcomes, SayWhatTheDriveDidNotConfirmAndOfferTheFixAgain) {
  const OutcomeCase& c = GetParam();
  scriptedAnswer = [this, &c](const sim::Frame& f) { return c.answer(port->frames.size(), f); };
  Fix();

  const Mnemonics said = Conversation();
  EXPECT_LE(std::count(said.begin(), said.end(), "!1"), 2);
  const std::string text = MessageText();
  if (c.says.empty()) {
    EXPECT_EQ(Message(), nullptr) << text;
  }
  std::size_t from = 0;
  for (const std::string& part : c.says) {
    const std::size_t at = text.find(part, from);
    EXPECT_NE(at, std::string::npos) << "missing, or out of order: \"" << part << "\"\n" << text;
    if (at != std::string::npos) from = at + part.size();
  }
  for (const char* code : {"frame", "!1", "!3", "DB>", "ACK", "NAK"}) {
    EXPECT_EQ(text.find(code), std::string::npos) << "protocol words in\n" << text;
  }
  if (!text.empty() && text.find("nothing was written") == std::string::npos) {
    // What went on the line, write by write, is there for support.
    const std::string details = MessageDetails();
    EXPECT_NE(details.find("1. !1>1111: "), std::string::npos) << details;
    EXPECT_NE(details.find("4. !1>0000: "), std::string::npos) << details;
  }
  EXPECT_EQ(Shown().fixShown, c.offeredAfter);
  EXPECT_FALSE(port->PortOpen());

  // The cable is back, and the drive answers as itself.
  DismissMessages();
  scriptedAnswer = nullptr;
  Refresh();
  EXPECT_EQ(Shown().fixShown, c.offeredOnTheNextReadout);
  if (Shown().fixShown && Shown().brakeSwitch == QStringLiteral("Fitted")) {
    // Offered although the drive reads Fitted: the button says why, to the eye and the ear.
    EXPECT_TRUE(FixTooltip().contains(QStringLiteral("did not confirm")))
        << FixTooltip().toStdString();
    EXPECT_TRUE(FixTooltip().contains(QStringLiteral("COM1 (/dev/ttyS0)")));
    EXPECT_TRUE(
        window->CommandFix->accessibleDescription().contains(QStringLiteral("did not confirm")));
  }
}

// Answers for the frames from `first` on; the drive's own before.
auto From(std::size_t first, std::string answer) {
  return [first, answer](std::size_t n, const sim::Frame&) -> std::optional<std::string> {
    if (n >= first) return answer;
    return std::nullopt;
  };
}
auto At(std::size_t which, std::string answer) {
  return [which, answer](std::size_t n, const sim::Frame&) -> std::optional<std::string> {
    if (n == which) return answer;
    return std::nullopt;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Correction, Outcomes,
    ::testing::Values(
        OutcomeCase{"AllConfirmedReadsFitted", At(0, ""), {}, false, false},
        // A drive that acknowledges the writes but keeps its brake switch.
        OutcomeCase{"AllConfirmedStillNotFitted",
                    [](std::size_t, const sim::Frame& f) -> std::optional<std::string> {
                      if (f.kind == sim::Frame::Kind::Write) return Hex("06");
                      return std::nullopt;
                    },
                    {"confirmed every step", "still read Not Fitted"},
                    true,
                    true},
        OutcomeCase{
            "LockRefused",
            At(7, Hex("15")),
            {"may be left unlocked", "It refused locking its parameters again.",
             "its brake switch read Fitted"},
            true,
            true},
        // The cable works loose once the drive has confirmed the brake switch setting.
        OutcomeCase{"SilentAfterTheBrakeSwitchWrite",
                    From(6, ""),
                    {"may be left unlocked", "press Refresh, and run the correction again",
                     "The drive confirmed unlocking its parameters and setting its brake switch "
                     "to Fitted.",
                     "It did not answer saving the new setting and locking its parameters "
                     "again.",
                     "read again afterwards, it did not answer"},
                    false,
                    true},
        OutcomeCase{"FirstWriteGarbled",
                    At(4, "~" + Hex("06")),
                    {"locked its parameters again, but did not confirm every step",
                     "The drive's answer to unlocking its parameters could not be read."},
                    true,
                    true},
        OutcomeCase{
            "BrakeSwitchWriteEndedWithEot",
            At(5, Hex("04")),
            {"The brake switch setting may not have been made",
             "It refused setting its brake switch to Fitted.", "read Not Fitted"},
            true,
            true},
        OutcomeCase{
            "ReadoutUnansweredAfterConfirmedWrites",
            From(8, ""),
            {"confirmed every step", "it did not answer", "press Refresh to see its brake switch"},
            false,
            false},
        OutcomeCase{"PreCheckUnanswered",
                    From(1, ""),
                    {"gave no usable answer", "nothing was written"},
                    false,
                    true}),
    [](const auto& row) { return std::string(row.param.name); });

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
  EXPECT_FALSE(port->PortOpen());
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
  EXPECT_EQ(Message(), nullptr) << MessageText();
}

TEST_F(Correction, AnotherDeviceAtThePressIsNamedAndNothingIsShownOfTheOldDrive) {
  drive.values().identity = "0ABC";
  Fix();
  EXPECT_TRUE(Shown().frame.isEmpty());
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_NE(MessageText().find("is not an RQN+ drive"), std::string::npos) << MessageText();
}

TEST_F(Correction, PressingTwiceRunsTheWholeSequenceTwice) {
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write) return Hex("06");
    return std::nullopt;
  };
  Fix();
  DismissMessages();
  Fix();
  EXPECT_EQ(Conversation(),
            Join({PreCheck(), Writes(), Readout(), PreCheck(), Writes(), Readout()}));
}

TEST_F(Correction, UnopenablePortSendsNothingAndShowsNoOldValues) {
  port->failing["Open"] = CommError::Kind::Busy;
  Fix();
  EXPECT_TRUE(port->frames.empty());
  EXPECT_NE(Message(), nullptr);
  EXPECT_TRUE(Shown().frame.isEmpty() && Shown().brakeSwitch.isEmpty());
  EXPECT_FALSE(Shown().fixShown);
}

// The line goes away, as an unplugged adapter does: every later read and Output fails.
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
    port->Reset();
    DismissMessages();
  }
};

TEST_F(CutShort, StopsTheWritesAndSaysTheDriveMayBeLeftUnlocked) {
  const Display before = Shown();
  LineFailsAfterTheWriteTo(CorrectionWrites()[2]);
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), {"!1", "DB", "!3"}})) << "nothing after the failure";
  ASSERT_NE(Message(), nullptr);
  const std::string text = MessageText();
  // What the drive may be left with first, then what to do, then the line's failure.
  EXPECT_EQ(text.rfind("The parameters of the drive on COM1 (/dev/ttyS0) may be left unlocked", 0),
            0u)
      << text;
  const std::size_t todo = text.find("press Refresh, and run the correction again");
  const std::size_t failed = text.find("COM1 stopped working");
  EXPECT_NE(todo, std::string::npos) << text;
  EXPECT_NE(failed, std::string::npos) << text;
  EXPECT_LT(todo, failed) << text;
  EXPECT_NE(text.find("stopped after 3 of its 4 steps"), std::string::npos) << text;
  EXPECT_EQ(Shown(), before) << "the window still offers the correction";
  EXPECT_FALSE(port->PortOpen());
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
  EXPECT_TRUE(FixTooltip().contains(QStringLiteral("did not confirm")));
  port->frames.clear();
  Fix();
  EXPECT_EQ(Conversation(), Join({PreCheck(), Writes(), Readout()}));
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_EQ(Message(), nullptr) << MessageText();
  Refresh();
  EXPECT_FALSE(Shown().fixShown) << "a confirmed correction is not offered again";
  EXPECT_TRUE(FixTooltip().isEmpty());
}

TEST_F(CutShort, IsRememberedForTheDeviceWhateverNumberItIsCountedAs) {
  // Two adapters: drive X on COM1, drive Y on COM2. X's correction is cut short and its adapter
  // pulled out, which renumbers the ports: Y becomes COM1, and X, plugged in again, COM2.
  std::map<std::int16_t, std::string> devices{{1, "/dev/ttyUSB0"}, {2, "/dev/ttyUSB1"}};
  port->deviceOf = [&devices](std::int16_t n) { return devices[n]; };
  LineFailsAfterTheWriteTo(CorrectionWrites()[1]);
  Fix();
  ASSERT_NE(MessageText().find("may be left unlocked"), std::string::npos) << MessageText();
  LineComesBack();
  drive.values().brakeSwitch = 0;  // each drive reads Fitted
  devices = {{1, "/dev/ttyUSB1"}, {2, "/dev/ttyUSB0"}};

  Refresh();  // Y, now COM1
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
  EXPECT_FALSE(Shown().fixShown) << "another drive is offered the fix";
  window->OptionCom2->setChecked(true);
  Refresh();  // X, now COM2
  EXPECT_TRUE(Shown().fixShown);
  // It says through which port the correction went then, and when.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("through COM1 \\(/dev/ttyUSB0\\) on "
                                                "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"))
                  .match(FixTooltip())
                  .hasMatch())
      << FixTooltip().toStdString();
}

TEST_F(CutShort, ALineThatFailsBeforeTheFirstWriteChangedNothing) {
  // The pre-check passes, then the first write frame cannot be sent.
  port->failOutputFrom = port->outputs + 4;
  Fix();
  EXPECT_EQ(Conversation(), PreCheck());
  EXPECT_NE(MessageText().find("nothing went out to the drive"), std::string::npos)
      << MessageText();
  LineComesBack();
  drive.values().brakeSwitch = 0;
  Refresh();
  EXPECT_FALSE(Shown().fixShown) << "no write went out, so nothing is left to finish";
}

TEST_F(CutShort, ALineThatFailsDuringThePreCheckIsToldAndNothingIsWritten) {
  scriptedAnswer = [this](const sim::Frame& f) -> std::optional<std::string> {
    if (f.mnemonic == "PB") port->failInputAfterReads = port->reads;
    return std::nullopt;
  };
  Fix();
  EXPECT_EQ(Conversation(), (Mnemonics{"II", "PB"}));
  EXPECT_NE(MessageText().find("COM1 stopped working"), std::string::npos) << MessageText();
  EXPECT_NE(MessageText().find("nothing was written"), std::string::npos) << MessageText();
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_TRUE(Shown().frame.isEmpty()) << "nothing on show that this opening did not read";
}

TEST_F(CutShort, ALineThatFailsAfterConfirmedWritesSaysSoAndNoMore) {
  scriptedAnswer = [this](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Poll && f.mnemonic == "II" && port->frames.size() > 4) {
      port->failInputAfterReads = port->reads;  // the readout's identity reply never comes
    }
    return std::nullopt;
  };
  Fix();
  const std::string text = MessageText();
  EXPECT_NE(text.find("confirmed every step"), std::string::npos) << text;
  EXPECT_NE(text.find("Reading the drive again afterwards failed: COM1 stopped working"),
            std::string::npos)
      << text;
  LineComesBack();
  Refresh();
  EXPECT_EQ(Conversation(), Readout());
  EXPECT_FALSE(Shown().fixShown) << "the correction was confirmed";
}

}  // namespace
}  // namespace rqn
