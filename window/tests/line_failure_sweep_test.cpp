// The commands' fault paths, swept: over a refresh and over a correction, the line fails after
// read i for every i the command reaches, and Output fails from frame k on for every k. Each
// time the command ends with the port closed and the cursor restored, no write frame goes out
// without a passing pre-check in the same opening, the writes are never left half-done, and a
// message appears only when the identity read fails.
#include <QApplication>
#include <QMessageBox>

#include "Frames.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

enum class Command { Refresh, Correction };
enum class Failure { ReadsAfter, OutputFrom };

struct SweepCase {
  const char* name;
  Command command;
  Failure failure;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class LineFailureSweep : public testsupport::WindowFixture,
                         public ::testing::WithParamInterface<SweepCase> {
 protected:
  // One run of the command from a clean start: the correction as offered by an earlier readout.
  void Run() {
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) delete box;
    port->frames.clear();
    port->failedReadsAfter.clear();
    port->reads = 0;
    port->outputs = 0;
    drive.values() = sim::DriveValues{};
    if (GetParam().command == Command::Refresh) {
      Refresh();
    } else {
      window->CommandFix->show();
      Fix();
    }
  }

  int WriteFrames() const {
    return static_cast<int>(std::count_if(port->frames.begin(), port->frames.end(),
                                          [](const std::string& f) { return f[5] == kStx; }));
  }
};

TEST_P(LineFailureSweep, EveryPointEndsTheCommandCleanly) {
  const SweepCase& c = GetParam();
  // A run on a good line: how far the command reaches, and how many reads its pre-check takes.
  int readsBeforeTheWrites = -1;
  port->respond = [this, respond = port->respond, &readsBeforeTheWrites](const std::string& f) {
    if (f[5] == kStx && readsBeforeTheWrites < 0) readsBeforeTheWrites = port->reads;
    respond(f);
  };
  Run();
  const int reads = port->reads;
  const int frames = static_cast<int>(port->frames.size());
  ASSERT_EQ(WriteFrames(), c.command == Command::Correction ? 4 : 0);
  ASSERT_EQ(frames, c.command == Command::Correction ? 12 : 5);

  const int last = c.failure == Failure::ReadsAfter ? reads : frames;
  for (int i = c.failure == Failure::ReadsAfter ? 0 : 1; i <= last; ++i) {
    SCOPED_TRACE((c.failure == Failure::ReadsAfter ? "reads fail after read "
                                                   : "Output fails "
                                                     "from frame ") +
                 std::to_string(i));
    port->failInputAfterReads.reset();
    port->failOutputFrom.reset();
    if (c.failure == Failure::ReadsAfter) {
      port->failInputAfterReads = i;
    } else {
      port->failOutputFrom = i;
    }
    Run();

    EXPECT_FALSE(window->CommandRunning());
    EXPECT_FALSE(window->MSComm1().PortOpen());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A write frame only after the pre-check's three polls were answered on this opening, and
    // then all four that the line took.
    const int writes = WriteFrames();
    if (writes > 0) {
      ASSERT_GE(port->frames.size(), 4u);
      EXPECT_EQ(port->frames[0], PollFrame("II"));
      EXPECT_EQ(port->frames[1], PollFrame("PB"));
      EXPECT_EQ(port->frames[2], PollFrame("DB"));
      if (c.failure == Failure::ReadsAfter) {
        EXPECT_GE(i, readsBeforeTheWrites) << "a write without the pre-check's answers";
        EXPECT_EQ(writes, 4) << "the writes were left half-done";
      } else {
        EXPECT_GT(i, 3) << "a write without the pre-check's polls";
        EXPECT_EQ(writes, std::min(4, i - 4)) << "a write went out past the failed frame";
      }
    }

    // The message comes from a failure that reaches the command: in the opening (its read that
    // empties the buffer, before any frame) or in the identity read.
    const auto failedAfter = [this](const std::string& frame) {
      return std::count(port->failedReadsAfter.begin(), port->failedReadsAfter.end(), frame) > 0;
    };
    EXPECT_EQ(window->findChild<QMessageBox*>(QStringLiteral("failureMessage")) != nullptr,
              failedAfter("") || failedAfter(PollFrame("II")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LineFailureSweep,
    ::testing::Values(SweepCase{"RefreshReads", Command::Refresh, Failure::ReadsAfter},
                      SweepCase{"RefreshOutput", Command::Refresh, Failure::OutputFrom},
                      SweepCase{"CorrectionReads", Command::Correction, Failure::ReadsAfter},
                      SweepCase{"CorrectionOutput", Command::Correction, Failure::OutputFrom}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn
