// The commands' fault paths, swept: over a refresh and over a correction, the line fails after
// read i for every i the command reaches, and Output fails from frame k on for every k. Each
// time the command ends with the port closed and the cursor restored, no write frame goes out
// without a passing pre-check in the same opening, nothing more is written once the line has
// failed, and a message appears when the identity read fails or when the line fails once the
// correction's writes have begun.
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
  // One run of the command from a clean start: the correction as offered by an earlier readout,
  // on a window that has seen no correction cut short.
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

  static bool IsWrite(const std::string& frame) { return frame[5] == kStx; }
  int WriteFrames(std::size_t from = 0) const {
    return static_cast<int>(std::count_if(port->frames.begin() + static_cast<std::ptrdiff_t>(from),
                                          port->frames.end(), IsWrite));
  }
};

TEST_P(LineFailureSweep, EveryPointEndsTheCommandCleanly) {
  const SweepCase& c = GetParam();
  const bool correction = c.command == Command::Correction;
  // A run on a good line: how far the command reaches, and how many reads its pre-check takes.
  int readsBeforeTheWrites = -1;
  port->respond = [this, respond = port->respond, &readsBeforeTheWrites](const std::string& f) {
    if (IsWrite(f) && readsBeforeTheWrites < 0) readsBeforeTheWrites = port->reads;
    respond(f);
  };
  Run();
  const int reads = port->reads;
  const int frames = static_cast<int>(port->frames.size());
  ASSERT_EQ(WriteFrames(), correction ? 4 : 0);
  ASSERT_EQ(frames, correction ? 12 : 5);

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
    // none once the line has failed.
    const int writes = WriteFrames();
    if (writes > 0) {
      ASSERT_GE(port->frames.size(), 4u);
      EXPECT_EQ(port->frames[0], PollFrame("II"));
      EXPECT_EQ(port->frames[1], PollFrame("PB"));
      EXPECT_EQ(port->frames[2], PollFrame("DB"));
      if (c.failure == Failure::ReadsAfter) {
        EXPECT_GE(i, readsBeforeTheWrites) << "a write without the pre-check's answers";
        if (!port->failedReadsAfter.empty()) {
          EXPECT_EQ(WriteFrames(port->framesBeforeTheFailure), 0)
              << "a write went out after the line failed";
        }
      } else {
        EXPECT_GT(i, 3) << "a write without the pre-check's polls";
        EXPECT_EQ(writes, std::min(4, i - 4)) << "a write went out past the failed frame";
      }
    }

    // A message when the failure reaches the command (in the opening's read that empties the
    // buffer, before any frame, or in the identity read), and whenever the line fails once the
    // correction's writes have begun: the user must know the drive may be left unlocked.
    const auto failedAfter = [this](const std::string& frame) {
      return std::count(port->failedReadsAfter.begin(), port->failedReadsAfter.end(), frame) > 0;
    };
    const bool failedOnceWritesBegan =
        correction && (c.failure == Failure::ReadsAfter
                           ? !port->failedReadsAfter.empty() && i >= readsBeforeTheWrites
                           : i >= 4);
    QMessageBox* box = window->findChild<QMessageBox*>(QStringLiteral("failureMessage"));
    EXPECT_EQ(box != nullptr,
              failedAfter("") || failedAfter(PollFrame("II")) || failedOnceWritesBegan);
    if (box != nullptr && failedOnceWritesBegan && writes > 0 && writes < 4) {
      EXPECT_TRUE(box->text().contains(QStringLiteral("after %1 of its 4 writes").arg(writes)))
          << box->text().toStdString();
      EXPECT_TRUE(box->text().contains(QStringLiteral("may be left unlocked")));
    }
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
