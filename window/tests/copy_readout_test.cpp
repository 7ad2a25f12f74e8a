// The readout on the clipboard, for a service report: Ctrl+C and the window's context menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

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

}  // namespace
}  // namespace rqn
