// What the user is told after a correction, for each kind of outcome: what the drive confirmed
// and what not, never more than it confirmed, and what to do.
#include <gtest/gtest.h>

#include "CorrectionReport.h"

namespace rqn {
namespace {

using Kind = CorrectionOutcome::Kind;
using A = WriteAnswer;

constexpr const char* kPort = "COM1 (/dev/ttyUSB0)";
const CommError kUnplugged(
    CommError::Kind::LineFailed,
    "COM1 (/dev/ttyUSB0) stopped working: the adapter or the line went away.",
    "Check the cable and the adapter, then try again.");

CorrectionOutcome Outcome(Kind kind, std::array<WriteAnswer, 4> answers = {},
                          std::optional<CommError> failure = std::nullopt) {
  CorrectionOutcome o;
  o.kind = kind;
  o.answers = answers;
  o.failure = std::move(failure);
  return o;
}

ReadoutResult Read(bool fitted) {
  ReadoutResult r;
  r.identity = IdentityAnswer::Expected;
  r.brakeSwitch = fitted ? "Fitted" : "Not Fitted";
  r.brakeSwitchFitted = fitted;
  return r;
}

ReadoutResult Unanswered() { return {}; }

// Read again after the writes: it reads Fitted, but `unread` gave no value.
ReadoutResult FittedButNotAllRead(std::vector<std::string> unread) {
  ReadoutResult r = Read(true);
  r.unread = std::move(unread);
  return r;
}

ReadoutResult LineFailedWhileReading() {
  ReadoutResult r;
  r.lineFailure = kUnplugged.fact();
  return r;
}

struct ReportCase {
  const char* name;
  CorrectionOutcome outcome;
  std::optional<ReadoutResult> readout;
  std::vector<std::string> says;     // each of these in the main text, in this order
  std::vector<std::string> never;    // none of these in the main text
  std::vector<std::string> details;  // each of these in the details, in this order
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t from = 0;
  for (const std::string& part : parts) {
    const std::size_t at = text.find(part, from);
    EXPECT_NE(at, std::string::npos) << "missing, or out of order: \"" << part << "\"\n" << text;
    if (at != std::string::npos) from = at + part.size();
  }
}

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, SaysWhatTheDriveConfirmedAndNoMore) {
  const ReportCase& c = GetParam();
  const std::optional<Message> message =
      CorrectionMessage(kPort, c.outcome, c.readout ? &*c.readout : nullptr);
  if (c.says.empty()) {
    EXPECT_EQ(message, std::nullopt) << message->text;
    return;
  }
  ASSERT_TRUE(message.has_value());
  ExpectInOrder(message->text, c.says);
  ExpectInOrder(message->details, c.details);
  for (const std::string& part : c.never) {
    EXPECT_EQ(message->text.find(part), std::string::npos) << "\"" << part << "\" in\n"
                                                           << message->text;
  }
  // Words for a field engineer: the protocol's texts and the system's words only in the details.
  for (const char* code : {"frame", "!1", "!3", "DB>", "ACK", "NAK", "EOT", "system says"}) {
    EXPECT_EQ(message->text.find(code), std::string::npos) << code << " in\n" << message->text;
  }
}

const std::array<WriteAnswer, 4> kAllConfirmed = {A::Confirmed, A::Confirmed, A::Confirmed,
                                                  A::Confirmed};

const CommError kUnpluggedWithSystemWords(CommError::Kind::LineFailed, kUnplugged.fact(),
                                          kUnplugged.advice(),
                                          "The system says: The device is not connected.");

INSTANTIATE_TEST_SUITE_P(Correction, Report,
                         ::
                             testing::
                                 Values(
                                     ReportCase{"ConfirmedAndFitted",
                                                Outcome(Kind::Written, kAllConfirmed),
                                                Read(true),
                                                {},
                                                {},
                                                {}},
                                     // Confirmed and Fitted, but the readout after the writes did
                                     // not read everything: that is said.
                                     ReportCase{"ConfirmedAndFittedButNotAllRead",
                                                Outcome(Kind::Written, kAllConfirmed),
                                                FittedButNotAllRead({"DL"}),
                                                {"confirmed every step",
                                                 "default language could not be read"},
                                                {"unlocked"},
                                                {"1. !1>1111: confirmed (ACK)",
                                                 "4. !1>0000: confirmed (ACK)"}},
                                     ReportCase{
                                         "ConfirmedButStillNotFitted",
                                         Outcome(Kind::Written, kAllConfirmed),
                                         Read(false),
                                         {"confirmed every step",
                                          "its brake switch still read Not Fitted",
                                          "Run the correction again", "contact RQN+ service"},
                                         {"unlocked"},
                                         {"2. DB>00: confirmed (ACK)"}},
                                     // The cable works loose once the brake switch setting is
                                     // confirmed.
                                     ReportCase{
                                         "SilentAfterTheBrakeSwitchWrite",
                                         Outcome(Kind::Written, {A::Confirmed, A::Confirmed,
                                                                 A::NoAnswer, A::NoAnswer}),
                                         Unanswered(),
                                         {"The parameters of the drive on COM1 (/dev/ttyUSB0) may be "
                                          "left unlocked, that is, open to changes",
                                          "run the correction again",
                                          "If the drive still does not confirm it, contact RQN+ "
                                          "service (F1 in the window says how)",
                                          "The drive confirmed unlocking its parameters and "
                                          "setting its brake switch to Fitted.",
                                          "It did not answer saving the new setting and locking "
                                          "its parameters again.",
                                          "read again afterwards, it did not answer"},
                                         {"every step of", "went through"},
                                         {"1. !1>1111: confirmed (ACK)\n  2. DB>00: confirmed "
                                          "(ACK)\n"
                                          "  3. !3>3333: no answer\n  4. !1>0000: no answer"}},
                                     ReportCase{
                                         "RefusedLock",
                                         Outcome(Kind::Written, {A::Confirmed, A::Confirmed,
                                                                 A::Confirmed, A::Refused}),
                                         Read(true),
                                         {"may be left unlocked",
                                          "run the correction again",
                                          "If the drive refuses it again",
                                          "The drive confirmed unlocking its parameters, setting "
                                          "its brake switch to Fitted and saving the new setting.",
                                          "It refused locking its parameters again.",
                                          "its brake switch read Fitted"},
                                         {"every step of", "the command after", "settings"},
                                         {"4. !1>0000: refused (NAK)"}},
                                     ReportCase{
                                         "AllRefusedThenTheLineFailsWhileReading",
                                         Outcome(Kind::Written,
                                                 {A::Refused, A::Ended, A::Refused, A::Refused}),
                                         LineFailedWhileReading(),
                                         {"may be left unlocked",
                                          "The drive refused unlocking its parameters, setting its "
                                          "brake switch to Fitted, saving the new setting and "
                                          "locking its parameters again.",
                                          "Reading the drive again afterwards failed: COM1 "
                                          "(/dev/ttyUSB0) stopped "
                                          "working"},
                                         {"confirmed", "went through"},
                                         {"1. !1>1111: refused (NAK)", "2. DB>00: refused (EOT)"}},
                                     ReportCase{"UnlockRefusedButLockConfirmed",
               Outcome(Kind::Written, {A::Refused, A::Refused, A::Confirmed, A::Confirmed}),
               Read(false),
               {"The brake switch setting may not have been made on the drive on COM1 "
                "(/dev/ttyUSB0): the drive locked its parameters again, but did not confirm the "
                "new setting.",
                "The drive refused unlocking its parameters and setting its brake switch to Fitted.",
                "its brake switch read Not Fitted"},
               {"unlocked"},
               {"1. !1>1111: refused (NAK)", "4. !1>0000: confirmed (ACK)"}},
    // Nothing refused: no word of a refusal, the plain advice to run it again.
    ReportCase{"AnUnexpectedAnswerIsNoRefusal",
               Outcome(Kind::Written, {A::Confirmed, A::Confirmed, A::Unexpected, A::NoAnswer}),
               std::nullopt,
               {"may be left unlocked", "If the drive still does not confirm it"},
               {"refuse"},
               {"3. !3>3333: a data reply, no confirmation"}},
    ReportCase{"ConfirmedThenTheReadoutUnanswered",
                                                Outcome(Kind::Written, kAllConfirmed),
                                                Unanswered(),
                                                {"confirmed every step", "it did not answer",
                                                 "press Refresh to see its brake switch"},
                                                {"unlocked"},
                                                {}},
                                     ReportCase{
                                         "GarbledAndUnexpectedAnswers",
                                         Outcome(Kind::Written, {A::Garbled, A::Confirmed,
                                                                 A::Unexpected, A::Confirmed}),
                                         Read(true),
                                         {"locked its parameters again, but did not confirm every "
                                          "step of the brake switch correction.",
                                          "The drive's answer to unlocking its parameters could "
                                          "not be read.",
                                          "The drive confirmed setting its brake switch to Fitted "
                                          "and locking its parameters again.",
                                          "It answered saving the new setting with something other "
                                          "than a confirmation."},
                                         {},
                                         {"1. !1>1111: an answer that could not be read",
                                          "3. !3>3333: a data reply, no confirmation"}},
                                     ReportCase{
                                         "PortFailsAwaitingTheThirdAnswer",
                                         Outcome(Kind::CutShort,
                                                 {A::Confirmed, A::Confirmed, A::LineFailed,
                                                  A::NotSent},
                                                 kUnpluggedWithSystemWords),
                                         std::nullopt,
                                         {"may be left unlocked",
                                          "run the correction again",
                                          "COM1 (/dev/ttyUSB0) stopped working",
                                          "stopped after 3 of its 4 steps.",
                                          "The drive confirmed unlocking its parameters and "
                                          "setting its brake switch to Fitted.",
                                          "The line failed before the drive answered saving the "
                                          "new setting.",
                                          "This step was not sent: locking its parameters again."},
                                         {"every step of", "went through"},
                                         {"3. !3>3333: the line failed before an answer came",
                                          "4. !1>0000: not sent",
                                          "The system says: The device is not connected."}},
                                     ReportCase{
                                         "PortFailsAwaitingTheLock",
                                         Outcome(Kind::CutShort,
                                                 {A::Confirmed,
                                                  A::Confirmed, A::Confirmed, A::LineFailed},
                                                 kUnplugged),
                                         std::nullopt,
                                         {"may be left unlocked",
                                          "stopped before the drive answered the last of its 4 "
                                          "steps"},
                                         {"every step of"},
                                         {"4. !1>0000: the line failed"}},
                                     ReportCase{
                                         "PortRefusesTheFirstWrite",
                                         Outcome(Kind::CutShort, {}, kUnplugged),
                                         std::nullopt,
                                         {"stopped working", "nothing went out to the drive",
                                          "it was not changed"},
                                         {"unlocked"},
                                         {"1. !1>1111: not sent"}},
                                     ReportCase{
                                         "PortFailsDuringTheCheck",
                                         Outcome(
                                             Kind::PreCheckFailed, {}, kUnpluggedWithSystemWords),
                                         std::nullopt,
                                         {"COM1 (/dev/ttyUSB0) stopped working",
                                          "nothing was written to the drive", "press Refresh"},
                                         {"unlocked"},
                                         {"The system says: The device is not connected."}},
                                     ReportCase{
                                         "CheckUnanswered",
                                         Outcome(Kind::PreCheckFailed),
                                         std::nullopt,
                                         {"The drive on COM1 (/dev/ttyUSB0) gave no usable answer",
                                          "nothing was written to it", "switched on"},
                                         {"unlocked"},
                                         {}},
                                     ReportCase{
                                         "NotNeededAndReadWhole", Outcome(Kind::NotNeeded), Read(true), {}, {}, {}},
                                     ReportCase{"NotNeededAnotherDevice",
                                                Outcome(Kind::NotNeeded),
                                                [] {
                                                  ReadoutResult r;
                                                  r.identity = IdentityAnswer::OtherDevice;
                                                  r.answered = "the identity \"0XYZ\"";
                                                  return r;
                                                }(),
                                                {"not an RQN+ drive", "the identity \"0XYZ\""},
                                                {"written"},
                                                {}},
                                     ReportCase{"StoppedForAClose",
                                                Outcome(Kind::Stopped),
                                                std::nullopt,
                                                {},
                                                {},
                                                {}},
                                     // A drive that fell silent after a refusal did not answer
                                     // every write: the cable is to be checked.
                                     ReportCase{"RefusedThenSilent",
                                                Outcome(Kind::Written, {A::Confirmed, A::Refused,
                                                                        A::NoAnswer, A::NoAnswer}),
                                                Read(false),
                                                {"Check the cable",
                                                 "refused setting its brake switch to Fitted",
                                                 "did not answer"},
                                                {"does not take this correction"},
                                                {"2. DB>00: refused (NAK)"}},
                                     // An answer that is no confirmation is no refusal either.
                                     ReportCase{"AnUnexpectedAnswerBeforeAConfirmedLockIsNoRefusal",
                                                Outcome(Kind::Written,
                                                        {A::Confirmed, A::Confirmed, A::Unexpected,
                                                         A::Confirmed}),
                                                Read(true),
                                                {"locked its parameters again, but did not "
                                                 "confirm that it saved the new setting.",
                                                 "Check the cable",
                                                 "something other than a confirmation"},
                                                {"refuse"},
                                                {"3. !3>3333: a data reply, no confirmation"}},
                                     ReportCase{"ARecordThatCannotBeKept",
                                                [] {
                                                  CorrectionOutcome o = Outcome(Kind::NotKept);
                                                  o.notKept = "The folder /data cannot be written.";
                                                  return o;
                                                }(),
                                                std::nullopt,
                                                {"nothing was written to the drive on COM1",
                                                 "The folder /data cannot be written."},
                                                {"unlocked"},
                                                {}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StepNames, SayWhatEachWriteDoesToTheDrive) {
  EXPECT_EQ(StepName(0), "unlocking its parameters");
  EXPECT_EQ(StepName(1), "setting its brake switch to Fitted");
  EXPECT_EQ(StepName(2), "saving the new setting");
  EXPECT_EQ(StepName(3), "locking its parameters again");
}

// A correction not confirmed whole says first what the drive may be left with, and names each
// step once: what the drive made of it is said in one place.
TEST(Report, SaysFirstWhatMattersAndEachStepOnce) {
  const std::array<std::array<WriteAnswer, 4>, 4> cases{{
      {A::Confirmed, A::Confirmed, A::Confirmed, A::Refused},
      {A::Confirmed, A::Confirmed, A::NoAnswer, A::NoAnswer},
      {A::Refused, A::Refused, A::Confirmed, A::Confirmed},
      {A::Garbled, A::Confirmed, A::Unexpected, A::Confirmed},
  }};
  const std::array<const char*, 4> first{
      "The parameters of the drive on COM1 (/dev/ttyUSB0) may be left unlocked",
      "The parameters of the drive on COM1 (/dev/ttyUSB0) may be left unlocked",
      "The brake switch setting may not have been made on the drive on COM1",
      "The drive on COM1 (/dev/ttyUSB0) locked its parameters again, but did not confirm"};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ReadoutResult after = Read(true);
    const std::optional<Message> message =
        CorrectionMessage(kPort, Outcome(Kind::Written, cases[i]), &after);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text.rfind(first[i], 0), 0u) << message->text;
    for (std::size_t step = 0; step < 4; ++step) {
      const std::string name = StepName(step);
      const std::size_t at = message->text.find(name);
      EXPECT_NE(at, std::string::npos) << name << " in\n" << message->text;
      EXPECT_EQ(message->text.find(name, at + 1), std::string::npos)
          << name << " twice in\n" << message->text;
    }
  }
}

}  // namespace
}  // namespace rqn
