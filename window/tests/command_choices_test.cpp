// What a user sees of failures, and of presses and closing while a command waits.
#include <QMessageBox>
#include <QTest>

#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

class CommandChoices : public testsupport::WindowFixture {
 protected:
  QMessageBox* FailureMessage() const {
    return window->findChild<QMessageBox*>(QStringLiteral("failureMessage"));
  }
};

TEST_F(CommandChoices, UnopenablePortIsReportedByNameAndNothingIsSent) {
  window->show();
  port->failing["Open"] = CommError::Kind::NoSuchPort;
  Refresh();
  QMessageBox* box = FailureMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("COM1"))) << box->text().toStdString();
  EXPECT_TRUE(port->frames.empty());
  EXPECT_FALSE(window->MSComm1().PortOpen());
  EXPECT_TRUE(Shown().frame.isEmpty());
  EXPECT_FALSE(window->CommandRunning());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CommandChoices, FailureDuringTheIdentityReadIsReportedAndThePortClosed) {
  Refresh();
  const Display before = Shown();
  port->failInputAfterReads = port->reads + 2;  // the adapter goes away mid-reply
  Refresh();
  QMessageBox* box = FailureMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("COM1")));
  EXPECT_FALSE(window->MSComm1().PortOpen());
  EXPECT_EQ(Shown(), before);
}

TEST_F(CommandChoices, PressesDuringACommandTakeNoAction) {
  window->show();
  bool busyCursor = false;
  pump->At(1ms, [&] {
    busyCursor = QApplication::overrideCursor() != nullptr &&
                 QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    QTest::mouseClick(window->OptionCom2, Qt::LeftButton);
    QTest::mouseClick(window->CommandRefresh, Qt::LeftButton);
    window->CommandRefresh->click();
    window->CommandFix->click();
  });
  Refresh();
  EXPECT_TRUE(busyCursor);
  EXPECT_EQ(Openings(), 1) << "the port is never opened a second time";
  EXPECT_EQ(Conversation(), (std::vector<std::string>{"II", "PB", "DL", "DF", "DB"}));
  EXPECT_TRUE(window->OptionCom1->isChecked()) << "the port choice did not change mid-command";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Afterwards the controls answer again.
  QTest::mouseClick(window->OptionCom2, Qt::LeftButton);
  EXPECT_TRUE(window->OptionCom2->isChecked());
}

TEST_F(CommandChoices, ClosingDuringAWaitEndsItAtOnceAndClosesThePort) {
  window->show();
  driveConnected = false;
  const auto start = clock->Now();
  pump->At(100ms, [&] { window->close(); });
  Refresh();
  EXPECT_EQ(clock->Now() - start, 100ms) << "the wait ended when the window was closed";
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->MSComm1().PortOpen());
  EXPECT_EQ(FailureMessage(), nullptr);
}

TEST_F(CommandChoices, ClosingDuringTheCorrectionStopsItsWrites) {
  Refresh();
  window->show();
  port->frames.clear();
  // Close while the first write waits for its answer: nothing more goes on the line.
  scriptedAnswer = [&](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write) {
      pump->At(10ms, [&] { window->close(); });
      return "";
    }
    return std::nullopt;
  };
  Fix();
  EXPECT_EQ(Conversation(), (std::vector<std::string>{"II", "PB", "DB", "!1"}));
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->MSComm1().PortOpen());
}

TEST_F(CommandChoices, ClosingWhenIdleClosesAtOnce) {
  window->show();
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace rqn
