#pragma once
// What the window does while the system's opening of COM1 hangs (a Bluetooth serial port on
// Windows, a dying adapter), checked the same way on Linux, where the opening is slowed from
// outside the program, and under Wine, where the port instance's own opening is: the window
// answers throughout and Escape ends the wait; the search finds the drive on another port within
// a few seconds; a close ends the event loop at once. Nothing here waits for the opening.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <chrono>

#include "Display.h"
#include "WindowWait.h"
#include "frmMain.h"

namespace rqn::testsupport {

inline QProgressDialog* CommandProgress(const frmMain& window) {
  auto* dialog = window.findChild<QProgressDialog*>(QString::fromLatin1(kCommandProgressName));
  return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// A refresh of COM1: the window answers, says after a moment what it waits for (`waitingFor`),
// and Escape ends the wait at once, telling nothing.
inline void ExpectTheWindowToAnswerWhileCom1Opens(frmMain& window, const QString& waitingFor) {
  EventLoopGaps gaps;
  QTest::mouseClick(window.CommandRefresh, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return CommandProgress(window) != nullptr && gaps.Elapsed() > 1500; },
                        std::chrono::seconds(5)));
  EXPECT_LT(gaps.Longest(), kLongestGapOfAnAnsweringWindow)
      << "the window stopped answering while COM1 opened";
  EXPECT_TRUE(window.CommandRunning());
  EXPECT_EQ(CommandProgress(window)->labelText(), waitingFor);
  QTest::keyClick(CommandProgress(window), Qt::Key_Escape);
  EXPECT_FALSE(window.CommandRunning()) << "the wait ended at once";
  EXPECT_EQ(window.findChild<QMessageBox*>(QString::fromLatin1(kFailureMessageName)), nullptr);
}

// The search for button `button`, while COM1's opening hangs: the drive is found elsewhere within
// `within`, and `onButton` shows it as `caption`.
inline void ExpectTheSearchToFindTheDriveElsewhere(frmMain& window, int button,
                                                   const QAbstractButton* onButton,
                                                   const QString& caption,
                                                   std::chrono::milliseconds within) {
  QElapsedTimer took;
  took.start();
  window.session().Search(button);
  ASSERT_TRUE(WaitUntil(
      [&] { return !window.CommandRunning() && !window.Label9->text().isEmpty(); }, 2 * within));
  EXPECT_LT(took.elapsed(), within.count()) << "COM1's opening held the search back";
  EXPECT_EQ(onButton->text(), caption);
  EXPECT_EQ(Shown(window), SimulatedDriveReadout());
}

// As the program's main does: its event loop runs until the last window has closed.
inline void ExpectACloseToEndTheEventLoopAtOnce(frmMain& window) {
  QTest::mouseClick(window.CommandRefresh, Qt::LeftButton);
  EXPECT_LT(RunUntilClosed(window, std::chrono::milliseconds(500)), 1000)
      << "the program did not end soon after the close";
  EXPECT_FALSE(window.isVisible());
}

}  // namespace rqn::testsupport
