// The Windows build of the whole tool, driven as a user drives it, against simulated drives on
// Wine's COM ports. run-e2e starts the simulated drives (the Linux program) and maps the ports
// before it starts this under Wine; each test suite here expects one mapping:
//   TwoDrives         COM1: a drive that answers, COM2: a drive that never answers
//   Com2LeadsNowhere  COM1: a drive that answers, COM2: mapped to nothing
//   FaultyDrives      COM1: a drive whose cable works loose once it has confirmed DB>00, for
//                     three frames; COM2: a drive that refuses the lock !1>0000
//   OtherDevices      COM1: a device of another identity; COM2: a drive whose line goes away
//                     after a readout, as a pulled adapter
//   OnlyCom3          COM3 alone: a drive that answers
//   Com5AndCom7       COM5: a drive that never answers, COM7: a drive that answers
// RQN_E2E_DRIVE_LOG names the log of the first drive named above (a Windows path), in which it
// writes every frame it received, checked byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>
#include <thread>

#include "Display.h"
#include "QtEventPump.h"
#include "QtLinkParts.h"
#include "QtLinkTrace.h"
#include "QtMSComm.h"
#include "ScriptedParts.h"
#include "SlowOpeningChecks.h"
#include "UiLanguage.h"
#include "WindowWait.h"
#include "frmMain.h"

// Texts as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace rqn {
namespace {

class WindowsEndToEnd : public ::testing::Test {
 protected:
  // The program's own parts: Qt SerialPort on Windows' COM ports, as Windows lists them.
  void SetUp() override { Start(); }

  // A start of the program; with `remembered`, the ports the buttons stand for are kept there.
  void Start(std::shared_ptr<rqn::Remembered> remembered = nullptr) {
    window.reset();
    ASSERT_TRUE(testsupport::WaitForLink());
    LinkSetup link;
    link.make = [] { return QtLinkParts(); };
    // The trace as the program has it: off unless QT_LOGGING_RULES turns it on.
    window = std::make_unique<frmMain>(std::make_unique<Session>(
        std::move(link), std::make_shared<QtLinkTrace>(), std::move(remembered)));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(testsupport::WaitForLink());  // the ports counted as it starts
  }
  void TearDown() override {
    window.reset();
    testsupport::WaitForLink();
  }

  // A click as the user makes it, on the button's middle; a command button's command runs to its
  // end, as a user waits for it.
  void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    if (button == window->CommandRefresh || button == window->CommandFix) {
      EXPECT_TRUE(testsupport::WaitForCommand(*window)) << "the command did not end";
    }
  }

  QMessageBox* Message() const {
    return window->findChild<QMessageBox*>(QString::fromLatin1(kFailureMessageName));
  }
  // Its text as the user reads it, without the invisible joiners that keep write texts whole.
  QString MessageText() const {
    return Message() != nullptr ? Message()->text().remove(QChar(kWordJoiner)) : QString();
  }
  // Closes the message, as the user does before going on.
  void Dismiss() {
    if (QMessageBox* box = Message()) box->close();
    QApplication::processEvents();
  }
  bool NothingShown() const { return testsupport::NothingShown(*window); }

  // The frames the first drive received so far, control characters named ("<EOT>0000II<ENQ>").
  static QStringList FramesReceived() {
    QFile log(qEnvironmentVariable("RQN_E2E_DRIVE_LOG"));
    if (!log.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "cannot read the drive's log " << log.fileName().toStdString() << ": "
                    << log.errorString().toStdString();
      return {};
    }
    QStringList frames;
    for (const QByteArray& line : log.readAll().split('\n')) {
      const qsizetype at = line.indexOf(" <- ");
      if (at >= 0) frames << QString::fromLatin1(line.mid(at + 4));
    }
    return frames;
  }

  void ExpectUsable() {
    EXPECT_FALSE(window->CommandRunning());
    EXPECT_EQ(LinkRun::Running(), 0) << "a command's thread still holds its port";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->CommandRefresh->isEnabled());
  }

  std::unique_ptr<frmMain> window;
};

using TwoDrives = WindowsEndToEnd;

// The frames a refresh sends, as the drive logs them: the polls and nothing else.
const QStringList kReadout = {"<EOT>0000II<ENQ>", "<EOT>0000PB<ENQ>", "<EOT>0000DL<ENQ>",
                              "<EOT>0000DF<ENQ>", "<EOT>0000DB<ENQ>"};

TEST_F(TwoDrives, RefreshShowsTheReadoutAndTheDriveGotEveryByte) {
  const qsizetype before = FramesReceived().size();
  Click(window->CommandRefresh);
  EXPECT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
  EXPECT_TRUE(window->CommandFix->isVisible());
  EXPECT_EQ(FramesReceived().mid(before), kReadout);
  EXPECT_EQ(Message(), nullptr) << Message()->text().toStdString();
  ExpectUsable();
}

TEST_F(TwoDrives, CorrectionSendsItsFourWritesAndShowsFitted) {
  Click(window->CommandRefresh);
  ASSERT_TRUE(window->CommandFix->isVisible());
  const qsizetype before = FramesReceived().size();
  Click(window->CommandFix);
  // The pre-check, the four writes with their block checks (";" for DB>00), then the readout.
  const QStringList expected =
      QStringList{"<EOT>0000II<ENQ>",           "<EOT>0000PB<ENQ>",
                  "<EOT>0000DB<ENQ>",           "<EOT>0000<STX>!1>1111<ETX>-",
                  "<EOT>0000<STX>DB>00<ETX>;",  "<EOT>0000<STX>!3>3333<ETX>/",
                  "<EOT>0000<STX>!1>0000<ETX>-"} +
      kReadout;
  EXPECT_EQ(FramesReceived().mid(before), expected);
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Fitted"));
  EXPECT_FALSE(window->CommandFix->isVisible());
  ExpectUsable();
}

TEST_F(TwoDrives, SilentDriveAfterAGoodOneIsGivenUpAfterTheBoundAndToldOf) {
  Click(window->CommandRefresh);
  ASSERT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
  Click(window->OptionCom2);
  ASSERT_TRUE(window->OptionCom2->isChecked());
  QElapsedTimer timer;
  timer.start();
  Click(window->CommandRefresh);
  const qint64 took = timer.elapsed();
  EXPECT_GE(took, 1005) << "gave up before the wait's bound";
  EXPECT_LT(took, 3000) << "the wait went on past its bound";
  EXPECT_TRUE(NothingShown()) << "the drive on COM1 is still on show";
  EXPECT_TRUE(MessageText().startsWith(QStringLiteral("No drive answered on COM2.")))
      << MessageText().toStdString();
  ExpectUsable();
  // And the other port still works.
  Dismiss();
  Click(window->OptionCom1);
  Click(window->CommandRefresh);
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
}

TEST_F(TwoDrives, ClosingTheWindowMidWaitEndsTheProgramPromptly) {
  Click(window->OptionCom2);
  QTimer::singleShot(300, window.get(),
                     [this] { QTest::mouseClick(window->CommandRefresh, Qt::LeftButton); });
  EXPECT_LT(testsupport::RunUntilClosed(*window, std::chrono::milliseconds(500)), 1000)
      << "the program did not end soon after the close";
  EXPECT_FALSE(window->isVisible());
  ASSERT_TRUE(testsupport::WaitForLink());
  ExpectUsable();
}

using Com2LeadsNowhere = WindowsEndToEnd;

TEST_F(Com2LeadsNowhere, TheTooltipsSayWhatWindowsListsOfEachPort) {
  // Wine lists the ports it has ever mapped, without descriptions (it knows nothing of the
  // devices), so COM2 may stand in its list although it leads nowhere now.
  EXPECT_EQ(QtMSComm().DescribePort(1), "COM1");
  EXPECT_EQ(QtMSComm().DescribePort(42), "COM42: no such serial port on this computer");
}

TEST_F(Com2LeadsNowhere, ItsMessageNamesThePortAndTheWindowStaysUsable) {
  Click(window->OptionCom2);
  Click(window->CommandRefresh);
  QMessageBox* box = Message();
  ASSERT_NE(box, nullptr);
  const QString text = box->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("COM2 cannot be opened"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral(".."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("The serial ports this computer has now:")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(ChooseAnotherPort())) ||
              text.contains(QStringLiteral("This computer has no other serial port now. Plug the "
                                           "adapter in")))
      << text.toStdString();
  // The system's words behind "Show Details...", with its code for support.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^The system says: .+ \\(system error \\d+\\)$"))
                  .match(box->detailedText())
                  .hasMatch())
      << box->detailedText().toStdString();
  ASSERT_NE(box->defaultButton(), nullptr);
  EXPECT_EQ(box->defaultButton()->text(),
            QCoreApplication::translate("rqn::Messages", kSearchButtonText));
  EXPECT_TRUE(window->Label9->text().isEmpty());
  ExpectUsable();
  box->close();
  Click(window->OptionCom1);
  Click(window->CommandRefresh);
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
}

// A cable that works loose in the middle of the correction (the drive on COM1), a drive that
// refuses to be locked again (COM2): each is told, and the next readout, reading Fitted, offers the
// correction again, saying through which port it was left unconfirmed.
struct UnconfirmedCase {
  const char* name;
  bool onCom2;
  std::vector<const char*> says;
  bool readAgainAfterIt;  // the readout after the writes got the drive's values
};

void PrintTo(const UnconfirmedCase& c, std::ostream* os) { *os << c.name; }

class FaultyDrives : public WindowsEndToEnd,
                     public ::testing::WithParamInterface<UnconfirmedCase> {};

TEST_P(FaultyDrives, AnUnconfirmedCorrectionIsToldAndOfferedAgain) {
  const UnconfirmedCase& c = GetParam();
  const QString port = c.onCom2 ? QStringLiteral("COM2") : QStringLiteral("COM1");
  if (c.onCom2) Click(window->OptionCom2);
  Click(window->CommandRefresh);
  ASSERT_TRUE(window->CommandFix->isVisible());
  EXPECT_TRUE(window->CommandFix->toolTip().isEmpty()) << "nothing left unconfirmed yet";
  Click(window->CommandFix);
  const QString text = MessageText();
  for (const char* part : c.says) {
    EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
  }
  EXPECT_TRUE(text.contains(QStringLiteral("may be left unlocked"))) << text.toStdString();
  EXPECT_TRUE(text.contains(port)) << text.toStdString();
  EXPECT_EQ(!NothingShown(), c.readAgainAfterIt);
  ExpectUsable();
  Dismiss();
  Click(window->CommandRefresh);
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Fitted"));
  EXPECT_TRUE(window->CommandFix->isVisible()) << "the unfinished correction is offered again";
  EXPECT_TRUE(window->CommandFix->toolTip().contains(QStringLiteral("did not confirm")));
  EXPECT_TRUE(window->CommandFix->toolTip().contains(port));
}

INSTANTIATE_TEST_SUITE_P(
    Wine, FaultyDrives,
    ::testing::Values(
        UnconfirmedCase{"ACableLooseAfterTheBrakeSwitchWrite",
                        false,
                        {"The drive confirmed unlocking its parameters and setting its brake "
                         "switch to Fitted.",
                         "It did not answer saving the new setting and locking its parameters "
                         "again."},
                        false},
        UnconfirmedCase{"ARefusedLock", true, {"It refused locking its parameters again."}, true}),
    [](const auto& row) { return std::string(row.param.name); });

using OtherDevices = WindowsEndToEnd;

TEST_F(OtherDevices, AnotherDeviceIsNamedAndNoValuesAreShown) {
  Click(window->CommandRefresh);
  EXPECT_TRUE(NothingShown());
  EXPECT_TRUE(MessageText().contains(
      QStringLiteral("The device on COM1 answered, but it is not an RQN+ drive")))
      << MessageText().toStdString();
  ExpectUsable();
}

TEST_F(OtherDevices, AnAdapterPulledOutIsToldAsGoneInPlainWords) {
  Click(window->OptionCom2);
  Click(window->CommandRefresh);
  ASSERT_EQ(window->Label9->text(), QStringLiteral("RQN+ Frame B"));
  QTest::qWait(1500);  // the line goes away once the drive sees no further frame
  Click(window->CommandRefresh);
  const QString text = MessageText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("COM2 cannot be opened: its adapter has gone")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Invalid function"))) << text.toStdString();
  EXPECT_TRUE(NothingShown());
  ExpectUsable();
}

// A laptop whose adapter Windows numbers COM3 or above: the drive is reached through the search
// and through a button's menu, and a restart goes straight to it. The choice is kept in the
// prefix's registry under a name of the tests' own, emptied first.
class DriveOnAnotherPort : public WindowsEndToEnd {
 protected:
  void SetUp() override {
    Stored().remove(QString());
    Start(Kept());
  }
  void TearDown() override {
    WindowsEndToEnd::TearDown();
    Stored().remove(QString());
  }

  static std::shared_ptr<rqn::Remembered> Kept() {
    return rqn::Remembered::Of(QStringLiteral("RQN+ tests"), QStringLiteral("wine e2e"));
  }
  static QSettings Stored() {
    return QSettings(QStringLiteral("RQN+ tests"), QStringLiteral("wine e2e"));
  }

  // Opens `button`'s menu and chooses the entry that starts with `text`, by the keyboard: the
  // menu's own navigation, then Return.
  void Pick(QRadioButton* button, const QString& text) {
    window->PortChoices().ShowMenu(button == window->OptionCom1 ? 0 : 1);
    auto* menu = window->findChild<QMenu*>(QString::fromLatin1(kPortMenuName));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction* wanted = nullptr;
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator() && a->text().startsWith(text)) wanted = a;
    }
    ASSERT_NE(wanted, nullptr) << "no entry " << text.toStdString();
    menu->setActiveAction(wanted);
    QTest::keyClick(menu, Qt::Key_Return);
  }

  // Waits, as a user does, until the command the last step started has ended.
  void WaitUntilIdle() {
    QElapsedTimer waited;
    waited.start();
    do {
      QTest::qWait(50);
    } while ((window->CommandRunning() || QApplication::activeModalWidget() != nullptr ||
              LinkRun::Running() != 0) &&
             Message() == nullptr && waited.elapsed() < 10000);
  }

  void ExpectReadout() {
    EXPECT_EQ(testsupport::Shown(*window), testsupport::SimulatedDriveReadout());
    EXPECT_EQ(Message(), nullptr) << MessageText().toStdString();
    ExpectUsable();
  }
};

using OnlyCom3 = DriveOnAnotherPort;

// A laptop whose only serial port is its adapter, COM3: the COM1 button stands for it until the
// user chooses otherwise, and the first Refresh reads the drive.
TEST_F(OnlyCom3, TheFirstRefreshReadsTheDriveOnIt) {
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_TRUE(window->OptionCom1->toolTip().contains(QStringLiteral("no COM1")))
      << window->OptionCom1->toolTip().toStdString();
  const qsizetype before = FramesReceived().size();
  Click(window->CommandRefresh);
  ExpectReadout();
  EXPECT_EQ(FramesReceived().mid(before), kReadout) << "nothing else reached the drive";

  Start(Kept());
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM2"));
  Click(window->CommandRefresh);
  ExpectReadout();
}

// COM3 chosen from the other button's menu: the button that stands for it is chosen.
TEST_F(OnlyCom3, TheMenuReachesIt) {
  Click(window->OptionCom2);
  Pick(window->OptionCom2, QStringLiteral("COM3"));
  EXPECT_TRUE(window->OptionCom1->isChecked());
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM2"));
  Click(window->CommandRefresh);
  ExpectReadout();
}

using Com5AndCom7 = DriveOnAnotherPort;

TEST_F(Com5AndCom7, TheSearchGoesPastTheSilentPortAndARestartRemembers) {
  QElapsedTimer took;
  took.start();
  Pick(window->OptionCom2, QCoreApplication::translate("rqn::PortButtons", kSearchEntryText));
  WaitUntilIdle();
  // At most one wait bound for the silent COM5, and a poll and a reply for COM7.
  EXPECT_LT(took.elapsed(), 5000);
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM7"));
  EXPECT_TRUE(window->OptionCom2->isChecked());
  ExpectReadout();

  Start(Kept());
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM7"));
  Click(window->OptionCom2);
  Click(window->CommandRefresh);
  ExpectReadout();
}

// The silent COM5 chosen for the first button; its message's search finds the drive on COM7,
// which the second button stands for: that button is chosen, and each keeps its port.
TEST_F(Com5AndCom7, TheSilentPortChosenFromTheMenuOffersTheSearch) {
  Pick(window->OptionCom1, QStringLiteral("COM5"));
  Click(window->CommandRefresh);
  ASSERT_NE(Message(), nullptr);
  EXPECT_TRUE(MessageText().startsWith(QStringLiteral("No drive answered on COM5.")))
      << MessageText().toStdString();
  ASSERT_NE(Message()->defaultButton(), nullptr);
  QTest::keyClick(Message(), Qt::Key_Return);
  WaitUntilIdle();
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM5"));
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM7"));
  EXPECT_TRUE(window->OptionCom2->isChecked());
  ExpectReadout();
}

// The program's port instance, whose opening of COM1 takes 20 s in the thread that opens it, as a
// Bluetooth serial port's does on Windows. (Not in the host's open: under Wine that is made by
// Wine's server, for which every thread of the process would wait, which Windows never does.)
// Owned by SlowCom1Port, made before the view on it.
struct OwnsAPort {
  QtMSComm port;
};

class SlowCom1Port final : private OwnsAPort, public testsupport::PortView {
 public:
  SlowCom1Port() : PortView(port) {}
  void SetCommPort(std::int16_t n) override {
    PortView::SetCommPort(n);
    number_ = n;
  }
  void SetPortOpen(bool open) override {
    if (open && number_ == 1) std::this_thread::sleep_for(std::chrono::seconds(20));
    PortView::SetPortOpen(open);
  }

 private:
  std::int16_t number_ = 0;
};

// COM1's opening takes 20 s; the drive is on COM3. Nothing here waits for that opening: the
// process ends while it still hangs.
class SlowCom1 : public WindowsEndToEnd {
 protected:
  void SetUp() override {
    LinkSetup link;
    link.make = [] { return QtLinkParts(std::make_unique<SlowCom1Port>()); };
    window =
        std::make_unique<frmMain>(std::make_unique<Session>(std::move(link), nullptr, nullptr));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Its first count of the ports (an earlier case's opening of COM1 may still hang meanwhile).
    ASSERT_TRUE(
        testsupport::WaitUntil([this] { return window->session().Buttons().Ports().size() >= 2; },
                               std::chrono::seconds(10)));
  }
  void TearDown() override {}
};

TEST_F(SlowCom1, TheWindowAnswersWhileCom1OpensAndEscapeEndsTheWait) {
  testsupport::ExpectTheWindowToAnswerWhileCom1Opens(*window, QStringLiteral("Opening COM1\u2026"));
}

TEST_F(SlowCom1, TheSearchFindsTheDriveOnCom3WithinAFewSeconds) {
  testsupport::ExpectTheSearchToFindTheDriveElsewhere(
      *window, 1, window->OptionCom2, QStringLiteral("COM3"), std::chrono::milliseconds(8000));
}

TEST_F(SlowCom1, ACloseEndsTheProgramPromptly) {
  testsupport::ExpectACloseToEndTheEventLoopAtOnce(*window);
}

// On a Windows whose language is German, the tool speaks German from its first start, Qt's own
// words in its dialogs included; the data stays as the drive gave it.
using GermanSystem = WindowsEndToEnd;

TEST_F(GermanSystem, TheWindowAndItsMessagesSpeakGerman) {
  EXPECT_EQ(SystemLanguage(), QStringLiteral("de"));
  EXPECT_EQ(window->CommandRefresh->text(), QStringLiteral("Aktualisieren"));
  EXPECT_EQ(window->Label4->text(), QStringLiteral("Standardfrequenz:"));
  Click(window->CommandRefresh);
  EXPECT_EQ(window->Label9->text(), QStringLiteral("RQN+ Baugröße B"));
  EXPECT_EQ(window->Label1->text(), QStringLiteral(" 4.0kW 400V"));
  EXPECT_EQ(window->Language->text(), QStringLiteral("Englisch"));
  EXPECT_EQ(window->Frequency->text(), QStringLiteral("50Hz"));
  EXPECT_EQ(window->BrakeSwitch->text(), QStringLiteral("Nicht eingebaut"));
  EXPECT_EQ(window->CommandFix->text(),
            QStringLiteral("Baugröße B: Bremschopper immer eingebaut. Korrigieren"));
  EXPECT_EQ(Message(), nullptr) << MessageText().toStdString();

  Click(window->OptionCom2);
  Click(window->CommandRefresh);
  ASSERT_NE(Message(), nullptr);
  EXPECT_TRUE(MessageText().startsWith(QStringLiteral("COM2 kann nicht geöffnet werden")))
      << MessageText().toStdString();
  QStringList buttons;
  for (QAbstractButton* b : Message()->buttons()) buttons << b->text();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Umrichter suchen")))
      << buttons.join(u'|').toStdString();
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"),
            QStringLiteral("&Kopieren"));
  Dismiss();
}

}  // namespace
}  // namespace rqn
