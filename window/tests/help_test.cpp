// What the window says beside its readout: a message that leaves the readout in sight, the About
// dialog (F1) with how to reach support and where the settings and the service log are kept, and
// tooltips wrapped to a readable width.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "AboutDialog.h"
#include "ServiceLog.h"
#include "ToolTips.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

class Help : public testsupport::WindowFixture {
 protected:
  // Outlives the window, which the fixture's TearDown lets go of with its log.
  QTemporaryDir folder;
};

// A message after a command sits beside the window, covering none of it, where the screen has
// room: the fresh readout it speaks of stays in sight.
TEST_F(Help, AMessageLeavesTheReadoutInSight) {
  window->move(20, 20);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  driveConnected = false;  // no drive answers: a message says so
  Refresh();
  QMessageBox* message = Message();
  ASSERT_NE(message, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(message));
  ASSERT_TRUE(window->screen()->availableGeometry().width() >
              window->frameGeometry().width() + message->frameGeometry().width())
      << "a screen with room beside the window";
  EXPECT_FALSE(message->frameGeometry().intersects(window->frameGeometry()))
      << "message " << message->frameGeometry().x() << "," << message->frameGeometry().y()
      << " window " << window->frameGeometry().right();
}

// A message may send the user to F1 for support: it works while the message is open.
TEST_F(Help, F1WorksWhileAMessageIsOpen) {
  window->show();
  driveConnected = false;
  Refresh();
  QMessageBox* message = Message();
  ASSERT_NE(message, nullptr);
  message->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(message));
  QTest::keyClick(message, Qt::Key_F1);
  EXPECT_NE(window->findChild<AboutDialog*>(QString::fromLatin1(kAboutName)), nullptr);
}

TEST_F(Help, F1ShowsHowToReachSupportAndWhereThingsAreKept) {
  auto log = std::make_shared<ServiceLog>(folder.filePath(QStringLiteral("service-log.sqlite")));
  Build(std::nullopt,
        std::make_shared<Remembered>(folder.filePath(QStringLiteral("RQN+/Product Info.conf"))),
        log);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F1);
  auto* about = window->findChild<AboutDialog*>(QString::fromLatin1(kAboutName));
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(window->actions().contains(window->ShowAbout)) << "in the context menu";
  const QString text = about->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
  EXPECT_TRUE(text.contains(QStringLiteral("1.1.0"))) << text.toStdString();
  EXPECT_TRUE(text.contains(SupportContact().isEmpty() ? QStringLiteral("the supplier you received "
                                                                        "the tool from")
                                                       : SupportContact().toHtmlEscaped()))
      << text.toStdString();
  EXPECT_TRUE(text.contains(log->Path().toHtmlEscaped())) << text.toStdString();
  EXPECT_TRUE(text.contains(window->session().SettingsWhere().toHtmlEscaped()))
      << text.toStdString();
  const QString terms = about->findChild<QTextBrowser*>(QStringLiteral("terms"))->toPlainText();
  EXPECT_TRUE(terms.startsWith(QStringLiteral("RQN+ Product Info: terms of use"))) << terms.toStdString();
  delete about;
}

// The terms in each language the tool speaks, each translation saying first that the English
// text prevails; a language without a translation of them gets the English.
TEST(AboutTerms, AreInTheLanguageOnShow) {
  const QString english = AboutDialog::Terms(QStringLiteral("en"));
  ASSERT_TRUE(english.startsWith(QStringLiteral("RQN+ Product Info: terms of use")));
  for (const char* code : {"de", "fr", "es", "it", "sv", "pl", "pt"}) {
    const QString terms = AboutDialog::Terms(QString::fromLatin1(code));
    EXPECT_NE(terms, english) << code;
    EXPECT_TRUE(terms.contains(QStringLiteral("RQN+ Product Info"))) << code;
    EXPECT_TRUE(terms.section(QLatin1Char('\n'), 1, 1).isEmpty())
        << code << ": the line on the English text comes first, alone";
  }
  EXPECT_EQ(AboutDialog::Terms(QStringLiteral("ja")), english);
}

TEST(ToolTips, ALongOneIsWrappedAShortOneStaysAsItIs) {
  EXPECT_EQ(WrappedToolTip(QStringLiteral("COM1: /dev/ttyS0")), QStringLiteral("COM1: /dev/ttyS0"));
  const QString longText = QStringLiteral(
      "The drive did not confirm the brake switch correction made through COM1 (/dev/ttyUSB0) "
      "on 2026-12-31 14:03:22: its parameters may be left unlocked <now>.");
  const QString wrapped = WrappedToolTip(longText);
  EXPECT_TRUE(Qt::mightBeRichText(wrapped)) << "shown as rich text, which Qt wraps";
  EXPECT_TRUE(wrapped.contains(QStringLiteral("width=")));
  EXPECT_TRUE(wrapped.contains(QStringLiteral("&lt;now&gt;"))) << "its text escaped";
}

}  // namespace
}  // namespace rqn
