// The service log as the engineer meets it in the window: a readout and a correction appear in
// the Service log window, newest first, with the note set for the visit; an entry's note is
// edited there; and what is on show is what is exported.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "LogExport.h"
#include "ServiceLog.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

class ServiceLogWindow : public testsupport::WindowFixture {
 protected:
  void SetUp() override {
    log = std::make_shared<ServiceLog>(folder.filePath(QStringLiteral("service-log.sqlite")));
    Build(std::nullopt, nullptr, log);
  }
  void TearDown() override {
    delete logWindow.data();
    WindowFixture::TearDown();
  }

  LogWindow* OpenLogWindow() {
    window->ShowServiceLog->trigger();
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (shown->objectName() == QLatin1String(kLogWindowName)) logWindow = qobject_cast<LogWindow*>(shown);
    }
    return logWindow;
  }
  template <typename Widget>
  Widget* Part(const char* name) const {
    return logWindow->findChild<Widget*>(QString::fromLatin1(name));
  }
  // Until the window shows `rows` entries, as the log counted them.
  bool Shows(int rows) {
    return QTest::qWaitFor(
        [&] { return logWindow->Model().Total() == rows && logWindow->Model().rowCount() == rows; },
        10000);
  }
  QString Cell(int row, int column) const {
    return logWindow->Model().index(row, column).data().toString();
  }

  QTemporaryDir folder;
  std::shared_ptr<ServiceLog> log;
  QPointer<LogWindow> logWindow;
};

// The Service log window left open keeps no program running once its main window has closed:
// the program's event loop ends by itself, as it does in the program.
TEST_F(ServiceLogWindow, LeftOpenItDoesNotKeepTheProgramRunning) {
  window->show();
  ASSERT_NE(OpenLogWindow(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(logWindow));
  ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
  QTimer::singleShot(0, window.get(), [this] { window->close(); });
  constexpr int kStillRunning = 1;
  QTimer::singleShot(std::chrono::seconds(30), qApp, [] { QCoreApplication::exit(kStillRunning); });
  EXPECT_EQ(QCoreApplication::exec(), 0) << "the program went on with only the log window";
}

// An entry another instance wrote (the command line, at the same bench) is on show once the
// Service log window is come back to.
TEST_F(ServiceLogWindow, ComeBackToItShowsWhatAnotherInstanceWrote) {
  window->show();
  ASSERT_NE(OpenLogWindow(), nullptr);
  ASSERT_TRUE(Shows(0));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  {
    ServiceLog other(log->Path());
    LogEntry entry;
    entry.at = "2026-12-31T14:00:00+01:00";
    entry.port = "COM1";
    entry.device = "/dev/ttyS0";
    entry.toolVersion = "1.1.0";
    entry.source = "command line";
    entry.answered = "RQN+ drive";
    entry.outcome = "read";
    other.Append(entry);
  }
  logWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(logWindow));
  EXPECT_TRUE(Shows(1));
}

TEST_F(ServiceLogWindow, AReadoutAndACorrectionAppearWithTheNoteOfTheVisit) {
  ASSERT_TRUE(window->ShowServiceLog->isEnabled());
  EXPECT_EQ(window->ShowServiceLog->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  ASSERT_NE(OpenLogWindow(), nullptr);
  ASSERT_TRUE(Shows(0));
  Part<QLineEdit>("standingNote")->setText(QStringLiteral("Site Nord, job 12"));
  Part<QPushButton>("setStandingNote")->click();

  Refresh();
  Fix();
  ASSERT_EQ(Shown().brakeSwitch, "Fitted");
  ASSERT_TRUE(Shows(2));
  EXPECT_EQ(Cell(0, LogModel::kKind), KindInWords(LogEntry::Kind::Correction));
  EXPECT_EQ(Cell(1, LogModel::kKind), KindInWords(LogEntry::Kind::Readout));
  EXPECT_EQ(Cell(0, LogModel::kBrakeSwitch), QStringLiteral("Fitted"));
  EXPECT_EQ(Cell(1, LogModel::kBrakeSwitch), QStringLiteral("Not Fitted"));
  for (int row : {0, 1}) {
    EXPECT_EQ(Cell(row, LogModel::kNote), QStringLiteral("Site Nord, job 12"));
    EXPECT_TRUE(Cell(row, LogModel::kPort).startsWith(QStringLiteral("COM1"))) << row;
  }

  // The drive's serial number, from its nameplate, for the readout alone.
  Part<QTableView>("entries")->selectRow(1);
  Part<QLineEdit>("entryNote")->setText(QStringLiteral("SN 4711"));
  Part<QPushButton>("saveNote")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Cell(1, LogModel::kNote) == QStringLiteral("SN 4711"); },
                              10000));
  EXPECT_EQ(Cell(0, LogModel::kNote), QStringLiteral("Site Nord, job 12"));
}

TEST_F(ServiceLogWindow, TheExportHoldsWhatIsOnShow) {
  log->SetStandingNote(QStringLiteral("SN 1001"));
  Refresh();
  log->SetStandingNote(QStringLiteral("SN 2002"));
  Refresh();
  ASSERT_NE(OpenLogWindow(), nullptr);
  ASSERT_TRUE(Shows(2));
  EXPECT_EQ(Part<QLabel>("count")->text(), QStringLiteral("2 entries"));
  Part<QLineEdit>("filterText")->setText(QStringLiteral("2002"));
  ASSERT_TRUE(Shows(1));
  EXPECT_EQ(Part<QLabel>("count")->text(), QStringLiteral("1 entry"));

  Part<QPushButton>("exportCsv")->click();
  auto* dialog = logWindow->findChild<QFileDialog*>();
  ASSERT_NE(dialog, nullptr);
  const QString file = folder.filePath(QStringLiteral("on-show.csv"));
  dialog->selectFile(file);
  static_cast<QDialog*>(dialog)->accept();  // the Save button
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return logWindow->findChild<QWidget*>(QStringLiteral("exportDone")) != nullptr; },
      10000));
  QFile csv(file);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(csv.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("SN 2002"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("SN 1001"))) << text.toStdString();
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2) << "a header and one entry";
}

}  // namespace
}  // namespace rqn
