// A port whose opening hangs in the system (a Bluetooth serial port on Windows, a dying adapter):
// the window keeps handling its events throughout, says after a moment what it waits for, and
// Cancel, Escape and a close each end the wait at once; the opening, when it returns, is closed
// unused. Real time here, not the fake clock: the point is that the window never waits.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

class BlockedOpening : public testsupport::WindowFixture {
 public:
  // Presses Refresh with the opening held back, and waits, handling the window's events, until
  // the command shows its progress; returns the longest gap between two turns of the event loop
  // meanwhile, in milliseconds.
  qint64 PressAndWaitForTheProgress() {
    gate.Hold();
    window->show();
    testsupport::EventLoopGaps gaps;
    window->CommandRefresh->click();
    EXPECT_TRUE(
        testsupport::WaitUntil([&] { return Progress() != nullptr && gaps.Elapsed() > 700; }));
    EXPECT_EQ(gate.Waiting(), 1) << "the opening is still held back";
    return gaps.Longest();
  }
  QProgressDialog* Progress() const {
    auto* dialog = window->findChild<QProgressDialog*>(QString::fromLatin1(kCommandProgressName));
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
  }
  // Once the held opening returns: it was closed, and nothing went out on it.
  void ExpectClosedUnusedOnceReturned() {
    gate.Release();
    ASSERT_TRUE(testsupport::WaitForLink());
    EXPECT_FALSE(port->PortOpen());
    EXPECT_TRUE(port->frames.empty()) << "nothing is sent on an opening that was abandoned";
    EXPECT_EQ(port->log.back(), "PortOpen=false");
  }
};

TEST_F(BlockedOpening, TheWindowAnswersAndSaysWhatItWaitsFor) {
  const qint64 longestGap = PressAndWaitForTheProgress();
  EXPECT_LT(longestGap, testsupport::kLongestGapOfAnAnsweringWindow)
      << "the window stopped answering while the port opened";
  EXPECT_TRUE(window->CommandRunning());
  QProgressDialog* progress = Progress();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->labelText(), QStringLiteral("Opening COM1 (/dev/ttyS0)\u2026"));
  EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
  EXPECT_FALSE(progress->accessibleName().isEmpty());
  // Nothing else is taken meanwhile.
  window->CommandRefresh->click();
  EXPECT_EQ(gate.Waiting(), 1);
  // Once the opening returns, the command goes on and reads the drive.
  gate.Release();
  Settle();
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());
  EXPECT_EQ(Progress(), nullptr);
}

struct StopCase {
  const char* name;
  enum class How { CancelButton, Escape, Close } how;
};

class StoppingABlockedOpening : public BlockedOpening,
                                public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppingABlockedOpening, EndsTheCommandAtOnce) {
  Refresh();  // a readout on show, which the stopped refresh does not leave standing
  ASSERT_TRUE(Shown().fixShown);
  port->Reset();
  PressAndWaitForTheProgress();
  QProgressDialog* progress = Progress();
  ASSERT_NE(progress, nullptr);
  switch (GetParam().how) {
    case StopCase::How::CancelButton: {
      auto* cancel = progress->findChild<QPushButton*>();
      ASSERT_NE(cancel, nullptr);
      QTest::mouseClick(cancel, Qt::LeftButton);
      break;
    }
    case StopCase::How::Escape:
      QTest::keyClick(progress, Qt::Key_Escape);
      break;
    case StopCase::How::Close:
      EXPECT_TRUE(window->close());
      EXPECT_FALSE(window->isVisible()) << "the window closed at once";
      break;
  }
  EXPECT_FALSE(window->CommandRunning()) << "the command ended at once";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Message(), nullptr) << "the user's own doing: nothing to tell";
  EXPECT_TRUE(testsupport::NothingShown(*window));
  ExpectClosedUnusedOnceReturned();
}

INSTANTIATE_TEST_SUITE_P(BlockedOpening, StoppingABlockedOpening,
                         ::testing::Values(StopCase{"CancelButton", StopCase::How::CancelButton},
                                           StopCase{"Escape", StopCase::How::Escape},
                                           StopCase{"Close", StopCase::How::Close}),
                         [](const auto& row) { return std::string(row.param.name); });

// After a cancel the next command runs on a thread of its own, whatever the abandoned opening
// still does.
TEST_F(BlockedOpening, TheNextCommandIsNotHeldBackByTheAbandonedOpening) {
  PressAndWaitForTheProgress();
  QTest::keyClick(Progress(), Qt::Key_Escape);
  ASSERT_FALSE(window->CommandRunning());
  gate.Release();  // the new command's opening passes; the old one's returns and is closed
  Refresh();
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());
}

// A silent drive keeps the command waiting a second: after a moment it says so, and Cancel ends
// the wait at once.
TEST_F(BlockedOpening, ASilentDrivesWaitCanBeCancelledToo) {
  // The link waits on the fake clock; the pump holds the wait in real time until released.
  driveConnected = false;
  std::atomic<bool> released{false};
  pump->onPass = [&released] {
    while (!released) std::this_thread::sleep_for(1ms);
  };
  window->show();
  window->CommandRefresh->click();
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Progress() != nullptr; }));
  EXPECT_EQ(Progress()->labelText(),
            QStringLiteral("Waiting for the drive on COM1 (/dev/ttyS0)\u2026"));
  QTest::keyClick(Progress(), Qt::Key_Escape);
  released = true;
  ASSERT_TRUE(testsupport::WaitUntil([&] { return !window->CommandRunning(); }, 2s));
  EXPECT_EQ(Message(), nullptr);
  ASSERT_TRUE(testsupport::WaitForLink());
  EXPECT_FALSE(port->PortOpen());
  EXPECT_EQ(Conversation(), std::vector<std::string>{"II"}) << "nothing more after the cancel";
}

}  // namespace
}  // namespace rqn
