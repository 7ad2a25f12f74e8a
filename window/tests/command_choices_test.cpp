// What a user sees of failures, and of presses and closing while a command waits.
#include <QMessageBox>
#include <QTest>

#include "BrakeSwitchCorrection.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

using CommandChoices = testsupport::WindowFixture;

TEST_F(CommandChoices, UnopenablePortIsReportedByNameAndNothingIsSent) {
  window->show();
  port->failing["Open"] = CommError::Kind::NoSuchPort;
  Refresh();
  QMessageBox* box = Message();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("COM1"))) << box->text().toStdString();
  EXPECT_TRUE(port->frames.empty());
  EXPECT_FALSE(port->PortOpen());
  EXPECT_TRUE(Shown().frame.isEmpty());
  EXPECT_FALSE(window->CommandRunning());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CommandChoices, FailureDuringTheIdentityReadIsReportedAndThePortClosed) {
  Refresh();
  port->failInputAfterReads = port->reads + 2;  // the adapter goes away mid-reply
  Refresh();
  QMessageBox* box = Message();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("COM1")));
  EXPECT_FALSE(port->PortOpen());
  EXPECT_TRUE(Shown().frame.isEmpty()) << "values on show that this opening did not read";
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
  EXPECT_FALSE(port->PortOpen());
  EXPECT_EQ(Message(), nullptr);
}

// Closing during the correction: the window closes once the writes it let run are done, and
// stays, with the message, where the drive may be left unlocked. (Every stage and answer is in
// the session's tests; this is what the window does with them.)
struct CloseCase {
  const char* name;
  std::size_t closeAtFrame;  // counted from 1: II, PB, DB, then the writes
  bool lockAnswered;
  std::vector<std::string> conversation;
  bool staysForTheMessage;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ClosingDuringTheCorrection : public CommandChoices,
                                   public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingDuringTheCorrection, ClosesOnceDoneOrStaysToWarn) {
  Refresh();
  window->show();
  port->frames.clear();
  scriptedAnswer = [&](const sim::Frame& f) -> std::optional<std::string> {
    if (port->frames.size() == GetParam().closeAtFrame) pump->At(1ms, [&] { window->close(); });
    if (!GetParam().lockAnswered && f.kind == sim::Frame::Kind::Write &&
        f.writeText == CorrectionWrites()[3]) {
      return "";
    }
    return std::nullopt;
  };
  Fix();
  EXPECT_EQ(Conversation(), GetParam().conversation);
  EXPECT_FALSE(port->PortOpen());
  EXPECT_FALSE(window->CommandRunning());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(window->isVisible(), GetParam().staysForTheMessage);
  if (GetParam().staysForTheMessage) {
    EXPECT_NE(MessageText().find("may be left unlocked"), std::string::npos) << MessageText();
    EXPECT_TRUE(window->close()) << "once told, the user can close it";
  } else {
    EXPECT_EQ(Message(), nullptr) << MessageText();
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandChoices, ClosingDuringTheCorrection,
    ::testing::Values(
        // Before the first write frame: the command ends at once and writes nothing.
        CloseCase{"DuringThePreCheck", 2, true, {"II", "PB"}, false},
        // After it: the other writes follow, then the window closes without the readout.
        CloseCase{
            "DuringConfirmedWrites", 4, true, {"II", "PB", "DB", "!1", "DB", "!3", "!1"}, false},
        CloseCase{"DuringWritesWhoseLockIsUnanswered",
                  4,
                  false,
                  {"II", "PB", "DB", "!1", "DB", "!3", "!1"},
                  true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandChoices, ClosingWhenIdleClosesAtOnce) {
  window->show();
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace rqn
