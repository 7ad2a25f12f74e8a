// How a command of the command line ended, as the exit status a script reads: one row a way to
// end.
#include <gtest/gtest.h>

#include "CommandLineRun.h"

namespace rqn {
namespace {

using Outcome = CorrectionOutcome::Kind;
using A = WriteAnswer;

CommandEnd Refreshed(bool driveRead, bool portFailed) {
  CommandEnd end;
  end.command = CommandEnd::Command::Refresh;
  end.driveRead = driveRead;
  end.portFailed = portFailed;
  return end;
}

CommandEnd Corrected(Outcome kind, std::array<A, 4> answers = {}, bool driveRead = true) {
  CommandEnd end;
  end.command = CommandEnd::Command::Correction;
  end.driveRead = driveRead;
  CorrectionOutcome outcome;
  outcome.kind = kind;
  outcome.answers = answers;
  end.correction = outcome;
  return end;
}

CommandEnd Searched(std::vector<PortProbe::Result> results) {
  CommandEnd end;
  end.command = CommandEnd::Command::Search;
  std::int16_t n = 1;
  for (PortProbe::Result result : results) {
    end.search.probes.push_back({{n, PortName(n), {}, PortName(n)}, result, {}});
    ++n;
  }
  return end;
}

struct StatusCase {
  const char* name;
  CommandEnd end;
  int status;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, SaysHowTheCommandEnded) {
  EXPECT_EQ(ExitStatusOf(GetParam().end), GetParam().status);
}

constexpr std::array<A, 4> kAllConfirmed{A::Confirmed, A::Confirmed, A::Confirmed, A::Confirmed};

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ExitStatus,
    ::testing::Values(
        StatusCase{"ReadADrive", Refreshed(true, false), kExitDone},
        StatusCase{"ReadSilence", Refreshed(false, false), kExitNoDrive},
        StatusCase{"PortNotOpened", Refreshed(false, true), kExitPortFailed},
        StatusCase{"ReadInPartTheLineFailed", Refreshed(true, true), kExitPortFailed},
        StatusCase{"CorrectedAndConfirmed", Corrected(Outcome::Written, kAllConfirmed), kExitDone},
        StatusCase{"TheLockRefused",
                   Corrected(Outcome::Written,
                             {A::Confirmed, A::Confirmed, A::Confirmed, A::Refused}),
                   kExitUnconfirmed},
        StatusCase{"CutShortByThePort",
                   Corrected(Outcome::CutShort, {A::Confirmed, A::LineFailed, A::NotSent, A::NotSent},
                             false),
                   kExitUnconfirmed},
        StatusCase{"NotAFrameBDriveReadingNotFitted", Corrected(Outcome::NotNeeded), kExitNothingToCorrect},
        StatusCase{"ThePreCheckGotNoUsableAnswer", Corrected(Outcome::PreCheckFailed, {}, false),
                   kExitNoDrive},
        StatusCase{"TheRecordCouldNotBeKept", Corrected(Outcome::NotKept), kExitNotKept},
        StatusCase{"TheCorrectionsPortNotOpened",
                   [] {
                     CommandEnd end = Refreshed(false, true);
                     end.command = CommandEnd::Command::Correction;
                     return end;
                   }(),
                   kExitPortFailed},
        StatusCase{"ASearchThatFoundADrive",
                   Searched({PortProbe::Result::NoAnswer, PortProbe::Result::Drive}), kExitDone},
        StatusCase{"ASearchThatFoundNone",
                   Searched({PortProbe::Result::NoAnswer, PortProbe::Result::OtherDevice}),
                   kExitNoDrive},
        StatusCase{"ASearchOnNoPort", Searched({}), kExitNoDrive}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn
