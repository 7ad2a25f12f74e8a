// The commands' fault paths, swept over a refresh and over a correction: the line fails after
// read i for every i the command reaches, Output fails from frame k on, and the drive falls
// silent from frame k on (a loose cable) or at frame k alone, for every k. Each run shows that it
// reached its point, so that the sweep cannot pass by never getting there. Each time the command
// ends with the port closed and the cursor restored; no write frame goes out without a passing
// pre-check in the same opening, nor once the line has failed; the user is told whenever
// something was not read or not confirmed, in plain words, never claiming more than the drive
// confirmed; and no values stay on show that this command did not read.
#include <QApplication>

#include "Frames.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

enum class Command { Refresh, Correction };
enum class Fault { ReadsFailAfter, OutputFailsFrom, SilentFrom, SilentAt };

struct SweepCase {
  const char* name;
  Command command;
  Fault fault;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class LineFailureSweep : public testsupport::WindowFixture,
                         public ::testing::WithParamInterface<SweepCase> {
 protected:
  // One run of the command, the correction as offered by an earlier readout.
  void Run() {
    // Whatever a reply cut off by the last run still had on the way has come by now, and this
    // opening discards it.
    clock->Advance(10s);
    DismissMessages();
    drive.values() = sim::DriveValues{};
    if (GetParam().command == Command::Correction) OfferTheFix();
    framesAtRead.clear();
    shownBefore = Shown();
    if (GetParam().command == Command::Refresh) {
      Refresh();
    } else {
      Fix();
    }
  }

  // A readout on a good line, which offers the fix; the faults scripted for the run stay set,
  // and the run's counts start after it.
  void OfferTheFix() {
    const auto readsFail = port->failInputAfterReads;
    const auto outputFails = port->failOutputFrom;
    const auto answer = scriptedAnswer;
    port->failInputAfterReads.reset();
    port->failOutputFrom.reset();
    scriptedAnswer = nullptr;
    Refresh();
    ASSERT_TRUE(Shown().fixShown);
    clock->Advance(10s);
    port->Reset();
    port->failInputAfterReads = readsFail;
    port->failOutputFrom = outputFails;
    scriptedAnswer = answer;
  }

  Display shownBefore{};
  // For each read of the run, how many frames had gone out by then.
  std::vector<std::size_t> framesAtRead;

  static bool IsWrite(const std::string& frame) { return frame.size() > 5 && frame[5] == kStx; }
  int WriteFrames(std::size_t from = 0) const {
    if (from >= port->frames.size()) return 0;
    return static_cast<int>(std::count_if(port->frames.begin() + static_cast<std::ptrdiff_t>(from),
                                          port->frames.end(), IsWrite));
  }
};

TEST_P(LineFailureSweep, EveryPointEndsTheCommandCleanlyAndIsTold) {
  const SweepCase& c = GetParam();
  const bool correction = c.command == Command::Correction;
  const bool reads = c.fault == Fault::ReadsFailAfter;
  const bool silent = c.fault == Fault::SilentFrom || c.fault == Fault::SilentAt;

  port->onRead = [this] { framesAtRead.push_back(port->frames.size()); };
  // A run on a good line: how far the command reaches, and for each read how many frames had
  // gone out by then.
  Run();
  ASSERT_EQ(Message(), nullptr) << MessageText();
  const int goodReads = port->reads;
  const std::vector<std::size_t> goodFramesAtRead = framesAtRead;
  const int goodFrames = static_cast<int>(port->frames.size());
  ASSERT_EQ(WriteFrames(), correction ? 4 : 0);
  ASSERT_EQ(goodFrames, correction ? 12 : 5);
  // The frames are II, PB, DB (the pre-check), the four writes, then the readout.
  constexpr std::size_t kPreCheckFrames = 3;
  constexpr std::size_t kLastWrite = 7;

  const int last = reads ? goodReads : goodFrames;
  int runsThatWrote = 0;
  for (int i = reads ? 0 : 1; i <= last; ++i) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(i));
    port->Reset();
    switch (c.fault) {
      case Fault::ReadsFailAfter:
        port->failInputAfterReads = i;
        break;
      case Fault::OutputFailsFrom:
        port->failOutputFrom = i;
        break;
      case Fault::SilentFrom:
      case Fault::SilentAt:
        scriptedAnswer = [this, i, from = c.fault == Fault::SilentFrom](
                             const sim::Frame&) -> std::optional<std::string> {
          const auto n = static_cast<int>(port->frames.size());
          if (n == i || (from && n > i)) return "";
          return std::nullopt;
        };
        break;
    }
    Run();

    EXPECT_FALSE(window->CommandRunning());
    EXPECT_FALSE(port->PortOpen());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The run reached its point: the read that failed came where the good run had sent as many
    // frames, and the frame refused or left unanswered went out. `at` is the frame whose answer
    // the fault struck (0: the opening's own read).
    bool hit = true;
    std::size_t at = static_cast<std::size_t>(i);
    if (reads) {
      hit = i < goodReads;
      if (hit) {
        // Read i + 1 is the first that fails.
        ASSERT_GT(port->reads, i) << "the failing read never came";
        at = framesAtRead[static_cast<std::size_t>(i)];
        EXPECT_EQ(at, goodFramesAtRead[static_cast<std::size_t>(i)])
            << "the run went another way before its point";
      }
    } else if (c.fault == Fault::OutputFailsFrom) {
      ASSERT_GE(port->outputs, i) << "frame " << i << " was never offered to the port";
    } else {
      ASSERT_GE(static_cast<int>(port->frames.size()), i) << "frame " << i << " never went out";
    }
    const bool inThePreCheck = hit && at <= kPreCheckFrames;
    const bool inTheWrites = hit && at > kPreCheckFrames && at <= kLastWrite;

    // A write frame only after the pre-check's three polls were answered on this opening; all
    // four unless the line failed, and none once it had.
    const int writes = WriteFrames();
    runsThatWrote += writes > 0;
    if (writes > 0) {
      ASSERT_GE(port->frames.size(), 4u);
      EXPECT_EQ(port->frames[0], PollFrame("II"));
      EXPECT_EQ(port->frames[1], PollFrame("PB"));
      EXPECT_EQ(port->frames[2], PollFrame("DB"));
      EXPECT_FALSE(inThePreCheck) << "a write without the pre-check's answers";
    }
    if (reads && hit) {
      EXPECT_EQ(WriteFrames(at), 0) << "a write went out after the line failed";
    }
    if (c.fault == Fault::OutputFailsFrom && correction && (inThePreCheck || inTheWrites)) {
      EXPECT_EQ(port->outputs, i) << "the correction went on sending to a port that had failed";
    }
    if (correction && silent && !inThePreCheck) {
      EXPECT_EQ(writes, 4) << "silence is no reason to stop the writes";
    }

    // Told whenever the fault struck; never in words of the protocol; never more than the drive
    // confirmed.
    const std::string text = MessageText();
    EXPECT_EQ(Message() != nullptr, hit) << text;
    EXPECT_EQ(text.find("frame"), std::string::npos) << text;
    if (correction && writes > 0) {
      if (inTheWrites) {
        // Unlocked, or locked again without every step before it: either way it is said first.
        EXPECT_TRUE(text.rfind("The parameters of the drive on COM1 (/dev/ttyS0) may be left "
                               "unlocked",
                               0) == 0 ||
                    text.rfind("The brake switch setting may not have been made", 0) == 0 ||
                    text.rfind("The drive on COM1 (/dev/ttyS0) locked its parameters again, but "
                               "did not confirm",
                               0) == 0)
            << text;
        EXPECT_EQ(text.find("confirmed every step"), std::string::npos) << text;
      } else {
        EXPECT_EQ(text.find("unlocked"), std::string::npos) << text;
      }
    }

    // Nothing on show that this opening did not read. Values stand where this drive's identity
    // was read (frame 1 of a refresh, frame 8 of a correction: its readout); where a dead line
    // stopped the writes, the drive the pre-check had just read stays on show, with the fix.
    if (correction && inTheWrites && !silent) {
      EXPECT_EQ(Shown(), shownBefore);
    } else {
      bool shown = !hit;
      if (hit && !correction) shown = at >= 2;
      if (hit && correction) {
        shown = inTheWrites ? c.fault == Fault::SilentAt  // a loose cable leaves the readout silent
                            : !inThePreCheck && at >= 9;
      }
      EXPECT_EQ(!Shown().frame.isEmpty(), shown) << Shown().frame.toStdString() << "\n" << text;
      if (!shown) {
        EXPECT_TRUE(Shown().brakeSwitch.isEmpty());
        EXPECT_FALSE(Shown().fixShown);
      }
    }
  }
  if (correction) {
    EXPECT_GT(runsThatWrote, 0) << "no run of the sweep reached the writes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LineFailureSweep,
    ::testing::Values(SweepCase{"RefreshReads", Command::Refresh, Fault::ReadsFailAfter},
                      SweepCase{"RefreshOutput", Command::Refresh, Fault::OutputFailsFrom},
                      SweepCase{"RefreshSilentFrom", Command::Refresh, Fault::SilentFrom},
                      SweepCase{"RefreshSilentAt", Command::Refresh, Fault::SilentAt},
                      SweepCase{"CorrectionReads", Command::Correction, Fault::ReadsFailAfter},
                      SweepCase{"CorrectionOutput", Command::Correction, Fault::OutputFailsFrom},
                      SweepCase{"CorrectionSilentFrom", Command::Correction, Fault::SilentFrom},
                      SweepCase{"CorrectionSilentAt", Command::Correction, Fault::SilentAt}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn
