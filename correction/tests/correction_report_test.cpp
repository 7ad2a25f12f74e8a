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
  std::vector<std::string> says;   // each of these, in this order
  std::vector<std::string> never;  // none of these
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, SaysWhatTheDriveConfirmedAndNoMore) {
  const ReportCase& c = GetParam();
  const std::optional<std::string> text =
      CorrectionMessage(kPort, c.outcome, c.readout ? &*c.readout : nullptr);
  if (c.says.empty()) {
    EXPECT_EQ(text, std::nullopt) << *text;
    return;
  }
  ASSERT_TRUE(text.has_value());
  std::size_t from = 0;
  for (const std::string& part : c.says) {
    const std::size_t at = text->find(part, from);
    EXPECT_NE(at, std::string::npos) << "missing, or out of order: \"" << part << "\"\n" << *text;
    if (at != std::string::npos) from = at + part.size();
  }
  for (const std::string& part : c.never) {
    EXPECT_EQ(text->find(part), std::string::npos) << "\"" << part << "\" in\n" << *text;
  }
  // Words for a person: no protocol jargon.
  EXPECT_EQ(text->find("frame"), std::string::npos) << *text;
}

const std::array<WriteAnswer, 4> kAllConfirmed = {A::Confirmed, A::Confirmed, A::Confirmed,
                                                  A::Confirmed};

INSTANTIATE_TEST_SUITE_P(Correction, Report,
                         ::
                             testing::Values(ReportCase{"ConfirmedAndFitted",
                                                        Outcome(Kind::Written, kAllConfirmed),
                                                        Read(true),
                                                        {},
                                                        {}},
                                             // Confirmed and Fitted, but the readout after the
                                             // writes did not read everything: that is said.
                                             ReportCase{"ConfirmedAndFittedButNotAllRead",
                                                        Outcome(Kind::Written, kAllConfirmed),
                                                        FittedButNotAllRead({"DL"}),
                                                        {"confirmed all four writes",
                                                         "default language could not be read"},
                                                        {"unlocked"}},
                                             ReportCase{"ConfirmedButStillNotFitted",
                                                        Outcome(Kind::Written, kAllConfirmed),
                                                        Read(false),
                                                        {"confirmed all four writes",
                                                         "still reads Not Fitted",
                                                         "Run the correction again"},
                                                        {"unlocked"}},
                                             // The cable works loose once DB>00 is confirmed.
                                             ReportCase{
                                                 "SilentAfterTheBrakeSwitchWrite",
                                                 Outcome(Kind::Written, {A::Confirmed, A::Confirmed,
                                                                         A::NoAnswer, A::NoAnswer}),
                                                 Unanswered(),
                                                 {"The drive on COM1 (/dev/ttyUSB0) did not "
                                                  "confirm every "
                                                  "write",
                                                  "may be left unlocked",
                                                  "The drive confirmed the unlock !1>1111 and "
                                                  "DB>00.",
                                                  "It did not answer !3>3333 and the lock !1>0000.",
                                                  "read again afterwards, it did not answer",
                                                  "press Refresh, and run the correction again"},
                                                 {"all four", "went through"}},
                                             ReportCase{
                                                 "RefusedLock",
                                                 Outcome(Kind::Written, {A::Confirmed, A::Confirmed,
                                                                         A::Confirmed, A::Refused}),
                                                 Read(true),
                                                 {"may be left unlocked",
                                                  "confirmed the unlock !1>1111, DB>00 and "
                                                  "!3>3333.",
                                                  "It refused the lock !1>0000.",
                                                  "its brake switch reads Fitted",
                                                  "run the correction again"},
                                                 {"all four"}},
                                             ReportCase{
                                                 "AllRefusedThenTheLineFailsWhileReading",
                                                 Outcome(Kind::Written, {A::Refused, A::Ended,
                                                                         A::Refused, A::Refused}),
                                                 LineFailedWhileReading(),
                                                 {"may be left unlocked",
                                                  "The drive refused the unlock !1>1111, DB>00, "
                                                  "!3>3333 and the lock !1>0000.",
                                                  "Reading the drive again afterwards failed: COM1 "
                                                  "(/dev/ttyUSB0) stopped "
                                                  "working"},
                                                 {"confirmed", "went through"}},
                                             ReportCase{
                                                 "ConfirmedThenTheReadoutUnanswered",
                                                 Outcome(Kind::Written, kAllConfirmed),
                                                 Unanswered(),
                                                 {"confirmed all four writes", "it did not answer",
                                                  "press Refresh to see its brake switch"},
                                                 {"unlocked"}},
                                             ReportCase{
                                                 "GarbledAndUnexpectedAnswers",
                                                 Outcome(Kind::Written,
                                                         {A::Garbled, A::Confirmed, A::Unexpected,
                                                          A::Confirmed}),
                                                 Read(true),
                                                 {"The drive answered the unlock !1>1111 with "
                                                  "characters "
                                                  "that could not be read.",
                                                  "It confirmed DB>00 and the lock !1>0000.",
                                                  "It answered !3>3333 with something other than a "
                                                  "confirmation."},
                                                 {"all four"}},
                                             ReportCase{"PortFailsAwaitingTheThirdAnswer",
                                                        Outcome(Kind::CutShort,
                                                                {A::Confirmed, A::Confirmed,
                                                                 A::LineFailed, A::NotSent},
                                                                kUnplugged),
                                                        std::nullopt,
                                                        {"COM1 (/dev/ttyUSB0) stopped working",
                                                         "stopped after 3 of its 4 writes",
                                                         "may be left unlocked",
                                                         "The drive confirmed the unlock !1>1111 "
                                                         "and DB>00.",
                                                         "The line failed before the drive "
                                                         "answered !3>3333.",
                                                         "The lock !1>0000 was not sent.",
                                                         "run the correction again"},
                                                        {"all four", "went through"}},
                                             ReportCase{
                                                 "PortFailsAwaitingTheLock",
                                                 Outcome(Kind::CutShort,
                                                         {A::Confirmed, A::Confirmed, A::Confirmed,
                                                          A::LineFailed},
                                                         kUnplugged),
                                                 std::nullopt,
                                                 {"stopped before the drive answered the last of "
                                                  "its 4 writes",
                                                  "may be left unlocked"},
                                                 {"all four"}},
                                             ReportCase{
                                                 "PortRefusesTheFirstWrite",
                                                 Outcome(Kind::CutShort, {}, kUnplugged),
                                                 std::nullopt,
                                                 {"stopped working", "none of its writes went out",
                                                  "was not changed"},
                                                 {"unlocked"}},
                                             ReportCase{
                                                 "PortFailsDuringTheCheck",
                                                 Outcome(Kind::PreCheckFailed, {}, kUnplugged),
                                                 std::nullopt,
                                                 {"COM1 (/dev/ttyUSB0) stopped working",
                                                  "nothing was written to the drive",
                                                  "press Refresh"},
                                                 {"unlocked"}},
                                             ReportCase{
                                                 "CheckUnanswered",
                                                 Outcome(Kind::PreCheckFailed),
                                                 std::nullopt,
                                                 {"The drive on COM1 (/dev/ttyUSB0) gave no usable "
                                                  "answer",
                                                  "nothing was written to it", "switched on"},
                                                 {"unlocked"}},
                                             ReportCase{"NotNeededAndReadWhole",
                                                        Outcome(Kind::NotNeeded),
                                                        Read(true),
                                                        {},
                                                        {}},
                                             ReportCase{"NotNeededAnotherDevice",
                                                        Outcome(Kind::NotNeeded),
                                                        [] {
                                                          ReadoutResult r;
                                                          r.identity = IdentityAnswer::OtherDevice;
                                                          r.answered = "the identity \"0XYZ\"";
                                                          return r;
                                                        }(),
                                                        {"not an RQN+ drive",
                                                         "the identity \"0XYZ\""},
                                                        {"written"}},
                                             ReportCase{"StoppedForAClose",
                                                        Outcome(Kind::Stopped),
                                                        std::nullopt,
                                                        {},
                                                        {}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WriteNames, SayWhichWriteUnlocksAndWhichLocks) {
  EXPECT_EQ(WriteName(0), "the unlock !1>1111");
  EXPECT_EQ(WriteName(1), "DB>00");
  EXPECT_EQ(WriteName(2), "!3>3333");
  EXPECT_EQ(WriteName(3), "the lock !1>0000");
}

}  // namespace
}  // namespace rqn
