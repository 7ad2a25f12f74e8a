// What a command's result means for what the window shows: the values on show and what was not
// read, whether the fix is offered and why, what the user is told, the copy for a service report
// and the record of the last correction, one named row for each kind of result.
#include <gtest/gtest.h>

#include "OnShow.h"

namespace rqn {
namespace {

constexpr const char* kNow = "2026-12-31 14:03:22";
constexpr const char* kPort = "COM1 (/dev/ttyUSB0)";
const std::string kBoardB = " 4.0kW 400V B";

// A readout of an RQN+ drive on frame B, its brake switch as `db` ends ("1": Not Fitted).
ReadoutResult FrameB(const std::string& db = "01", std::vector<std::string> unread = {}) {
  ReadoutResult r;
  r.identity = IdentityAnswer::Expected;
  r.frame = "RQN+ Frame B";
  r.rating = " 4.0kW 400V";
  r.language = "English";
  r.frequency = "50Hz";
  r.brakeSwitchValue = db;
  r.brakeSwitch = db.back() == '1' ? "Not Fitted" : "Fitted";
  r.brakeSwitchFitted = db.back() == '0';
  r.board = kBoardB;
  r.unread = std::move(unread);
  return r;
}

ReadoutResult Silent() { return {}; }

RefreshResult Refreshed(ReadoutResult readout,
                        std::optional<UnconfirmedCorrection> unconfirmed = std::nullopt) {
  RefreshResult r;
  r.at.label = kPort;
  r.readout = std::move(readout);
  r.unconfirmed = std::move(unconfirmed);
  return r;
}

RefreshResult Failed() {
  RefreshResult r;
  r.at.label = kPort;
  r.failure = Message{"COM1 (/dev/ttyUSB0) cannot be opened: another program is using it.", {}};
  return r;
}

RefreshResult Stopped() {
  RefreshResult r;
  r.stopped = true;
  return r;
}

// The state a readout of the Not Fitted drive leaves, and a record of a correction before.
OnShow ReadOnce() { return AfterRefresh({}, Refreshed(FrameB()), 0, "2026-12-31 14:00:00").shown; }
OnShow ReadOnceAfterACorrection() {
  OnShow shown = ReadOnce();
  shown.lastCorrection =
      CorrectionRecord{"2026-12-31 13:59:00", kPort, "Not Fitted", "Fitted", true};
  return shown;
}

struct RefreshCase {
  const char* name;
  OnShow before;
  RefreshResult result;
  bool valuesOnShow;
  bool fixOffered;
  bool red;
  std::string told;       // in what the user is told; empty: nothing is told
  bool offersSearch;      // the message offers the search and the choice of a port
  std::string fixReason;  // in the fix's reason; empty: none
  bool correctionKept;    // the record of the last correction stays for the copy
};

void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

class AfterARefresh : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(AfterARefresh, ShowsOnlyWhatThisOpeningRead) {
  const RefreshCase& c = GetParam();
  const AfterCommand after = AfterRefresh(c.before, c.result, 1, kNow);
  const OnShow& shown = after.shown;
  EXPECT_EQ(shown.HasValues(), c.valuesOnShow);
  EXPECT_EQ(shown.FixOffered(), c.fixOffered);
  EXPECT_EQ(shown.BrakeSwitchRed(), c.red);
  const ShownValues values = ValuesOnShow(shown);
  EXPECT_EQ(values.frame.empty(), !c.valuesOnShow) << values.frame;
  EXPECT_EQ(values.brakeSwitch.empty(), !c.valuesOnShow) << values.brakeSwitch;
  if (c.told.empty()) {
    EXPECT_FALSE(after.told) << after.told->message.text;
  } else {
    ASSERT_TRUE(after.told);
    EXPECT_NE(after.told->message.text.find(c.told), std::string::npos) << after.told->message.text;
    EXPECT_EQ(after.told->offerSearch, c.offersSearch);
    EXPECT_EQ(after.told->button, 1);
  }
  const std::string why = FixReason(shown);
  if (c.fixReason.empty()) {
    EXPECT_EQ(why, "");
  } else {
    EXPECT_NE(why.find(c.fixReason), std::string::npos) << why;
  }
  EXPECT_EQ(shown.lastCorrection.has_value(), c.correctionKept);
  EXPECT_FALSE(after.keepWindow) << "a refresh writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    OnShow, AfterARefresh,
    ::testing::Values(
        RefreshCase{"NotFittedOnFrameBIsRedWithTheFix",
                    {},
                    Refreshed(FrameB()),
                    true,
                    true,
                    true,
                    "",
                    false,
                    "",
                    false},
        RefreshCase{"FittedOnFrameBIsNeither", ReadOnce(), Refreshed(FrameB("00")), true, false,
                    false, "", false, "", false},
        // A drive that may be left unlocked is offered the fix again whatever it reads, with
        // when and where.
        RefreshCase{"FittedButLeftUnconfirmedOffersTheFixAgain",
                    {},
                    Refreshed(FrameB("00"), UnconfirmedCorrection{"2026-12-30 09:00:00", kPort}),
                    true,
                    true,
                    false,
                    "",
                    false,
                    "made through COM1 (/dev/ttyUSB0) on 2026-12-30 09:00:00",
                    false},
        RefreshCase{"AValueNotReadIsToldAndStaysUnknown",
                    {},
                    Refreshed(FrameB("01", {"DF"})),
                    true,
                    true,
                    true,
                    "default frequency",
                    false,
                    "",
                    false},
        // No RQN+ drive read: nothing stays on show, and the message offers another port.
        RefreshCase{"SilenceClearsWhatWasOnShow", ReadOnce(), Refreshed(Silent()), false, false,
                    false, "No drive answered", true, "", false},
        RefreshCase{"APortThatCannotBeOpenedClearsIt", ReadOnce(), Failed(), false, false, false,
                    "another program", true, "", false},
        RefreshCase{"AStopClearsItAndTellsNothing", ReadOnce(), Stopped(), false, false, false, "",
                    false, "", false},
        // The record of a correction stays for the copy while its port stays chosen.
        RefreshCase{"TheLastCorrectionStaysForTheCopy", ReadOnceAfterACorrection(),
                    Refreshed(Silent()), false, false, false, "No drive answered", true, "", true}),
    [](const auto& row) { return std::string(row.param.name); });

CorrectionResult Corrected(CorrectionOutcome::Kind kind, std::array<WriteAnswer, 4> answers,
                           std::optional<ReadoutResult> readout) {
  CorrectionResult r;
  r.at.label = kPort;
  r.outcome.kind = kind;
  r.outcome.answers = answers;
  r.readout = std::move(readout);
  return r;
}

using A = WriteAnswer;
using Kind = CorrectionOutcome::Kind;
constexpr std::array<WriteAnswer, 4> kConfirmed{A::Confirmed, A::Confirmed, A::Confirmed,
                                                A::Confirmed};
constexpr std::array<WriteAnswer, 4> kLockUnanswered{A::Confirmed, A::Confirmed, A::Confirmed,
                                                     A::NoAnswer};

struct CorrectionCase {
  const char* name;
  CorrectionResult result;
  bool valuesOnShow;
  std::string brakeSwitchOnShow;  // as read after the correction, or as before
  std::string told;               // empty: nothing is told
  bool keepWindow;
  std::optional<std::string> recordLine;  // the copy's record line; none: no record
};

void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }

class AfterACorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(AfterACorrection, ShowsTheReadoutAfterItAndKeepsItsRecord) {
  const CorrectionCase& c = GetParam();
  const AfterCommand after = AfterCorrection(ReadOnce(), c.result, 0, kNow);
  EXPECT_EQ(after.shown.HasValues(), c.valuesOnShow);
  if (c.valuesOnShow) {
    EXPECT_EQ(ValuesOnShow(after.shown).brakeSwitch, c.brakeSwitchOnShow);
  }
  if (c.told.empty()) {
    EXPECT_FALSE(after.told) << after.told->message.text;
  } else {
    ASSERT_TRUE(after.told);
    EXPECT_NE(after.told->message.text.find(c.told), std::string::npos) << after.told->message.text;
    EXPECT_FALSE(after.told->offerSearch);
  }
  EXPECT_EQ(after.keepWindow, c.keepWindow);
  const std::string copy = CopyText(after.shown, "1.1.0");
  if (c.recordLine) {
    EXPECT_NE(copy.find(*c.recordLine), std::string::npos) << copy;
  } else {
    EXPECT_EQ(copy.find("Correction"), std::string::npos) << copy;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OnShow, AfterACorrection,
    ::testing::Values(
        CorrectionCase{"ConfirmedAndFitted", Corrected(Kind::Written, kConfirmed, FrameB("00")),
                       true, "Fitted", "", false,
                       "Correction 2026-12-31 14:03:22: Not Fitted \u2192 Fitted, confirmed by "
                       "the drive"},
        CorrectionCase{"TheLockUnanswered", Corrected(Kind::Written, kLockUnanswered, FrameB("00")),
                       true, "Fitted", "may be left unlocked", true,
                       "Correction 2026-12-31 14:03:22: Not Fitted \u2192 Fitted, not confirmed: "
                       "its parameters may be left unlocked"},
        // Cut short with no readout after it: the drive the pre-check read stays on show.
        CorrectionCase{
            "CutShortWithNoReadoutAfter",
            Corrected(Kind::CutShort, {A::Confirmed, A::LineFailed, A::NotSent, A::NotSent},
                      std::nullopt),
            true, "Not Fitted", "may be left unlocked", true,
            "Correction 2026-12-31 14:03:22: Not Fitted \u2192 not read, not "
            "confirmed"},
        CorrectionCase{"NotNeededShowsTheFreshReadout",
                       Corrected(Kind::NotNeeded, {}, FrameB("00")), true, "Fitted", "", false,
                       std::nullopt},
        CorrectionCase{"APreCheckWithoutAnswerClearsWhatWasOnShow",
                       Corrected(Kind::PreCheckFailed, {}, std::nullopt), false, "",
                       "nothing was written", false, std::nullopt},
        // Nothing written: the drive is as it was on show, and a close asked for goes on.
        CorrectionCase{"ARecordThatCannotBeKeptWritesNothing",
                       [] {
                         CorrectionResult r = Corrected(Kind::NotKept, {}, std::nullopt);
                         r.outcome.notKept = "The folder /data cannot be written.";
                         return r;
                       }(),
                       true, "Not Fitted", "The folder /data cannot be written.", false,
                       std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Another port chosen: nothing on show, nothing to copy, the record of the other port's
// correction gone with it.
TEST(OnShow, AnotherPortLeavesNothingOnShow) {
  const OnShow shown = ForAnotherPort();
  EXPECT_FALSE(shown.HasValues());
  EXPECT_FALSE(shown.Copyable());
  EXPECT_EQ(CopyText(shown, "1.1.0"), "");
  EXPECT_EQ(ValuesOnShow(shown).frame, "");
}

TEST(OnShow, TheCopyIsTheValuesOnShowWithWhereAndWhen) {
  const std::string copy = CopyText(ReadOnce(), "1.1.0");
  EXPECT_EQ(copy,
            "RQN+ Product Info 1.1.0\n"
            "Read 2026-12-31 14:00:00 on COM1 (/dev/ttyUSB0)\n"
            "Frame: RQN+ Frame B\n"
            "Power rating: 4.0kW 400V\n"
            "Default Language: English\n"
            "Default Frequency: 50Hz\n"
            "Brake Switch: Not Fitted\n");
}

TEST(OnShow, ASearchThatFoundNothingSaysWhatEachPortGave) {
  SearchOutcome none;
  none.probes = {{{3, "COM3", {}, "COM3"}, PortProbe::Result::NoAnswer, {}}};
  const std::optional<Told> told = AfterSearch(none, 1);
  ASSERT_TRUE(told);
  EXPECT_NE(told->message.text.find("COM3: no answer"), std::string::npos) << told->message.text;
  EXPECT_TRUE(told->offerSearch);
  SearchOutcome cancelled;
  cancelled.cancelled = true;
  EXPECT_FALSE(AfterSearch(cancelled, 1)) << "a cancel is the user's own doing";
}

}  // namespace
}  // namespace rqn
