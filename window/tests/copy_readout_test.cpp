// The readout on the clipboard, for a service report: Ctrl+C and the window's context menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

#include "BrakeSwitchCorrection.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using CopyReadout = testsupport::WindowFixture;

TEST_F(CopyReadout, CtrlCPutsTheReadoutOnTheClipboardAsPlainText) {
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_FALSE(window->CopyReadout->isEnabled()) << "nothing read yet";
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

  Refresh();
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  const QString text = QGuiApplication::clipboard()->text();
  const QRegularExpression expected(
      QStringLiteral("^RQN\\+ Product Info \\d+\\.\\d+\\.\\d+\\n"
                     "Read \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d on COM1 \\(/dev/ttyS0\\)\\n"
                     "Frame: RQN\\+ Frame B\\n"
                     "Power rating: 4\\.0kW 400V\\n"
                     "Default Language: English\\n"
                     "Default Frequency: 50Hz\\n"
                     "Brake Switch: Not Fitted\\n$"));
  EXPECT_TRUE(expected.match(text).hasMatch()) << text.toStdString();
}

TEST_F(CopyReadout, TheWindowsContextMenuOffersItOnlyWhileValuesAreOnShow) {
  EXPECT_EQ(window->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_TRUE(window->actions().contains(window->CopyReadout));
  EXPECT_EQ(window->CopyReadout->text(), QStringLiteral("Copy readout"));
  Refresh();
  EXPECT_TRUE(window->CopyReadout->isEnabled());
  window->CopyReadout->trigger();
  EXPECT_TRUE(
      QGuiApplication::clipboard()->text().contains(QStringLiteral("Brake Switch: Not Fitted")));

  // Another port, where nothing answers: the values are cleared, and nothing is offered to copy.
  driveConnected = false;
  window->OptionCom2->setChecked(true);
  Refresh();
  DismissMessages();
  EXPECT_FALSE(window->CopyReadout->isEnabled());
}

TEST_F(CopyReadout, TheValuesCanBeSelectedWithTheMouseAndTheLayoutStays) {
  const QRect before = window->Language->geometry();
  for (QLabel* value :
       {window->Label9, window->Label1, window->Language, window->Frequency, window->BrakeSwitch}) {
    EXPECT_TRUE(value->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(value->focusPolicy(), Qt::NoFocus) << "the tab order stays the controls'";
  }
  EXPECT_EQ(window->Language->geometry(), before);
}

// A service record: after a correction, Copy readout says what the brake switch read before and
// after it, and whether the drive confirmed every write.
TEST_F(CopyReadout, CarriesTheLastCorrection) {
  Refresh();
  Fix();
  window->CopyReadout->trigger();
  const QString text = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(text.contains(QStringLiteral("Brake Switch: Fitted\n"))) << text.toStdString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("\nCorrection \\d{4}-\\d\\d-\\d\\d "
                                                "\\d\\d:\\d\\d:\\d\\d: Not Fitted \u2192 "
                                                "Fitted, confirmed by the drive\n$"))
                  .match(text)
                  .hasMatch())
      << text.toStdString();

  // Another port chosen: neither its values nor its correction are offered.
  window->OptionCom2->setChecked(true);
  EXPECT_FALSE(window->CopyReadout->isEnabled());
}

TEST_F(CopyReadout, CarriesACorrectionTheDriveDidNotConfirm) {
  Refresh();
  DismissMessages();
  // The line goes away once DB>00 is out: no lock, and no readout after it.
  scriptedAnswer = [this](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write && f.writeText == "DB>00") {
      port->failInputAfterReads = port->reads;
      port->failOutputFrom = port->outputs + 1;
    }
    return std::nullopt;
  };
  Fix();
  ASSERT_NE(Message(), nullptr);
  ASSERT_TRUE(window->CopyReadout->isEnabled());
  window->CopyReadout->trigger();
  const QString text = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(
      text.contains(QStringLiteral(": Not Fitted \u2192 not read, not confirmed: its "
                                   "parameters may be left unlocked\n")))
      << text.toStdString();
}

// The text of a message can be copied whole with Ctrl+C, as the user reads it.
TEST_F(CopyReadout, CtrlCOnAMessageCopiesItsText) {
  driveConnected = false;
  Refresh();
  ASSERT_NE(Message(), nullptr);
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  Message()->show();
  QTest::keyClick(Message(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), MessageText());
  EXPECT_TRUE(Message()->textInteractionFlags() & Qt::TextSelectableByMouse)
      << "and selected with the mouse, for its context menu's Copy";
}

// A message with details: the main text in plain words, the details (the writes as they went on
// the line) behind "Show Details...", and Ctrl+C copies both, for support.
TEST_F(CopyReadout, CtrlCOnAMessageWithDetailsCopiesThemToo) {
  Refresh();
  DismissMessages();
  scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write && f.writeText == CorrectionWrites()[3]) {
      return testsupport::Hex("15");  // the lock refused
    }
    return std::nullopt;
  };
  Fix();
  ASSERT_NE(Message(), nullptr);
  const std::string details = MessageDetails();
  EXPECT_NE(details.find("4. !1>0000: refused (NAK)"), std::string::npos) << details;
  EXPECT_EQ(MessageText().find("!1>"), std::string::npos) << MessageText();
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  Message()->show();
  QTest::keyClick(Message(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), MessageText() + "\n\n" + details);
}

}  // namespace
}  // namespace rqn
