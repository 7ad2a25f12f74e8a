// The port each option button stands for, its menu, what is remembered from one start to the
// next, and the search for the drive, on scripted ports.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QListView>
#include <QMenu>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

#include "Frames.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::Hex;

// A computer with a built-in port and two adapters; the drive hangs on the third.
const std::vector<PortEntry> kThreePorts = {
    {1, "/dev/ttyS0", "", "/sys/devices/pnp0/00:04/tty/ttyS0"},
    {2, "/dev/ttyUSB0", "USB Serial (1a86)", "/dev/serial/by-path/usb-0:1"},
    {3, "/dev/ttyUSB1", "FT232R USB UART (FTDI), serial A10K3Z9",
     "/dev/serial/by-id/usb-FTDI-A10K3Z9"},
};

class PortChoiceWindow : public testsupport::WindowFixture {
 public:
  void SetUp() override {
    drivesOn = {3};
    Start(kThreePorts);
  }

  // A start of the program on a computer with `ports`, with the settings of the starts before.
  void Start(const std::vector<PortEntry>& ports) {
    std::vector<PortEntry> listed = ports;
    Build(listed, std::make_shared<Remembered>(SettingsFile()));
    port->deviceOf = [ports](std::int16_t n) {
      for (const PortEntry& p : ports) {
        if (p.number == n) return p.device;
      }
      return std::string("/dev/none");
    };
    // The key of the device the port opened, as the real adapter works it out.
    port->keyOf = [ports](const std::string& device) {
      for (const PortEntry& p : ports) {
        if (p.device == device) return p.key;
      }
      return device;
    };
  }

  QString SettingsFile() const { return settingsDir.filePath(QStringLiteral("settings.ini")); }

  // Opens a button's menu as the Menu key does, and returns it.
  QMenu* Menu(QRadioButton* button) {
    // A menu that has closed is gone, as the event loop has it deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    button->setFocus();
    window->PortChoices().ShowMenu(button == window->OptionCom1 ? 0 : 1);
    return window->findChild<QMenu*>(QString::fromLatin1(kPortMenuName));
  }
  static QStringList Entries(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
      texts << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return texts;
  }
  static QAction* Entry(QMenu* menu, const QString& startingWith) {
    for (QAction* a : menu->actions()) {
      if (a->text().startsWith(startingWith)) return a;
    }
    return nullptr;
  }
  // Chooses the entry of `button`'s menu that starts with `text`, as a click does: the menu
  // closes, then the entry takes effect.
  void Pick(QRadioButton* button, const QString& text) {
    QMenu* menu = Menu(button);
    ASSERT_NE(menu, nullptr);
    QAction* action = Entry(menu, text);
    ASSERT_NE(action, nullptr);
    menu->close();
    action->trigger();
  }
  // The search starts once the menu has gone, from the event loop.
  void PickSearch(QRadioButton* button) {
    Pick(button, QCoreApplication::translate("rqn::PortButtons", kSearchEntryText));
    EXPECT_FALSE(window->CommandRunning());
    QApplication::processEvents();
  }

  // The port numbers the commands opened, in order (the search's openings are Probed()).
  std::vector<std::string> Opened() const {
    std::vector<std::string> opened;
    for (const std::string& entry : port->log) {
      if (entry.rfind("CommPort=", 0) == 0) opened.push_back(entry.substr(9));
    }
    return opened;
  }

  QTemporaryDir settingsDir;
};

TEST_F(PortChoiceWindow, TheMenuListsEveryPortAndEndsWithTheSearch) {
  QMenu* menu = Menu(window->OptionCom2);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Entries(menu),
            (QStringList{QStringLiteral("COM1 \u2013 /dev/ttyS0"),
                         QStringLiteral("COM2 \u2013 /dev/ttyUSB0, USB Serial (1a86)"),
                         QStringLiteral("COM3 \u2013 /dev/ttyUSB1, FT232R USB UART (FTDI), serial "
                                        "A10K3Z9"),
                         QStringLiteral("--"),
                         QCoreApplication::translate("rqn::PortButtons", kSearchEntryText)}));
  // The button's own port is ticked, and the keyboard starts there.
  EXPECT_TRUE(Entry(menu, QStringLiteral("COM2"))->isChecked());
  EXPECT_FALSE(Entry(menu, QStringLiteral("COM1"))->isChecked());
  EXPECT_EQ(menu->activeAction(), Entry(menu, QStringLiteral("COM2")));
  EXPECT_FALSE(menu->accessibleName().isEmpty());
  // One menu at a time: asking again while it shows opens no second.
  window->PortChoices().ShowMenu(1);
  EXPECT_EQ(window->findChildren<QMenu*>(QString::fromLatin1(kPortMenuName)).size(), 1);
}

TEST_F(PortChoiceWindow, TheMenuKeyShiftF10AndARightClickOpenTheMenu) {
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
    QTest::keyClick(window->OptionCom1, key, modifiers);
    QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(kPortMenuName));
    ASSERT_NE(menu, nullptr) << key;
    delete menu;
  }
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                          window->OptionCom2->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(window->OptionCom2, &click);
  EXPECT_NE(window->findChild<QMenu*>(QString::fromLatin1(kPortMenuName)), nullptr);
}

// The menu opens below its button each time, whichever port is current and wherever the click
// was: its entries never shift under the pointer between openings.
TEST_F(PortChoiceWindow, TheMenuOpensAtTheSamePlaceEachTime) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QRadioButton* button = window->OptionCom1;
  std::vector<QPoint> places;
  for (const char* current : {"COM3", "COM1", "COM2"}) {
    Pick(button, QString::fromLatin1(current));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPoint click : {QPoint(2, 2), QPoint(button->width() - 2, button->height() - 2)}) {
      QContextMenuEvent event(QContextMenuEvent::Mouse, click, button->mapToGlobal(click));
      QApplication::sendEvent(button, &event);
      QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(kPortMenuName));
      ASSERT_NE(menu, nullptr);
      places.push_back(menu->pos());
      delete menu;
    }
  }
  for (const QPoint& place : places) EXPECT_EQ(place, places.front());
  EXPECT_EQ(places.front().y(), button->mapToGlobal(QPoint(0, button->height())).y());
}

TEST_F(PortChoiceWindow, AChosenPortIsTheButtonsAndIsRememberedByItsAdapter) {
  Pick(window->OptionCom1, QStringLiteral("COM3"));
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_TRUE(window->OptionCom1->isChecked());
  EXPECT_EQ(window->OptionCom1->toolTip().toStdString(),
            "COM3: /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9");
  Refresh();
  EXPECT_EQ(Opened(), std::vector<std::string>{"3"});
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());

  // A restart goes straight to it.
  Start(kThreePorts);
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM2"));
  Refresh();
  EXPECT_EQ(Opened(), std::vector<std::string>{"3"});
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());

  // The built-in adapter's neighbour pulled out: the drive's adapter is counted as COM2 now, and
  // the button follows it, not the number.
  const std::vector<PortEntry> later = {
      kThreePorts[0], {2, kThreePorts[2].device, kThreePorts[2].adapter, kThreePorts[2].key}};
  drivesOn = {2};
  Start(later);
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM2"));
  Refresh();
  EXPECT_EQ(Opened(), std::vector<std::string>{"2"});
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());
}

// A readout belongs to its port: choosing another port, by its option button or its menu, clears
// the values on show, hides the fix button and leaves nothing to copy, so that Fix never acts on
// a drive that is not on show.
TEST_F(PortChoiceWindow, ChoosingAnotherPortClearsTheReadout) {
  const auto readOnCom3 = [this] {
    Pick(window->OptionCom1, QStringLiteral("COM3"));
    Refresh();
    ASSERT_EQ(Shown(), testsupport::SimulatedDriveReadout());
    ASSERT_TRUE(window->CopyReadout->isEnabled());
  };
  readOnCom3();
  QTest::mouseClick(window->OptionCom2, Qt::LeftButton);
  ASSERT_TRUE(window->OptionCom2->isChecked());
  EXPECT_TRUE(testsupport::NothingShown(*window)) << "by its option button";
  EXPECT_FALSE(window->CopyReadout->isEnabled());
  QTest::mouseClick(window->OptionCom1, Qt::LeftButton);
  EXPECT_TRUE(testsupport::NothingShown(*window)) << "read again before it is shown";

  readOnCom3();
  Pick(window->OptionCom1, QStringLiteral("COM2"));
  EXPECT_TRUE(testsupport::NothingShown(*window)) << "by its menu";
  EXPECT_FALSE(window->CopyReadout->isEnabled());
}

// What a screen reader says of the buttons, the menu, the message's search and the progress.
TEST_F(PortChoiceWindow, EveryNewPartHasANameForAScreenReader) {
  const auto name = [](QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a != nullptr ? a->text(QAccessible::Name) : QString();
  };
  const auto description = [](QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a != nullptr ? a->text(QAccessible::Description) : QString();
  };
  Pick(window->OptionCom2, QStringLiteral("COM3"));
  EXPECT_EQ(name(window->OptionCom2), QStringLiteral("COM3"));
  EXPECT_TRUE(description(window->OptionCom2)
                  .startsWith(QStringLiteral("COM3: /dev/ttyUSB1, FT232R USB UART")))
      << description(window->OptionCom2).toStdString();
  EXPECT_TRUE(description(window->OptionCom2).contains(QStringLiteral("Menu key")));
  EXPECT_EQ(name(Menu(window->OptionCom1)), QStringLiteral("Port for the COM1 button"));

  window->OptionCom1->setChecked(true);
  Refresh();
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(name(Message()->defaultButton()),
            QCoreApplication::translate("rqn::Messages", kSearchButtonText));
  // COM1's opening hangs, so the search waits for it while the others have answered.
  gatedProbes = {1};
  probeGate.Hold();
  QTest::keyClick(Message(), Qt::Key_Return);
  QApplication::processEvents();  // the search starts once the message has closed
  QProgressDialog* dialog = nullptr;
  ASSERT_TRUE(testsupport::WaitUntil([&] {
    dialog = window->findChild<QProgressDialog*>(QString::fromLatin1(kSearchProgressName));
    return dialog != nullptr && dialog->labelText().startsWith(QStringLiteral("2 of 3"));
  }));
  EXPECT_EQ(name(dialog), QStringLiteral("Search for the drive"));
  EXPECT_EQ(dialog->labelText(),
            QStringLiteral("2 of 3 ports have answered. Waiting for:\n  COM1 \u2013 /dev/ttyS0"));
  probeGate.Release();
  Settle();
}

TEST_F(PortChoiceWindow, AHighPortNumberShowsWhole) {
  Start({kThreePorts[0], {255, "COM255", "USB Serial Port (FTDI)", "COM255"}});
  Pick(window->OptionCom2, QStringLiteral("COM255"));
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM255"));
  EXPECT_GE(window->OptionCom2->width(), window->OptionCom2->sizeHint().width());
  EXPECT_LT(window->OptionCom2->geometry().right(), window->CommandRefresh->geometry().left());
}

TEST_F(PortChoiceWindow, ARememberedAdapterThatIsNotPluggedInLeavesTheButtonOnItsDefault) {
  Pick(window->OptionCom1, QStringLiteral("COM3"));
  Start({kThreePorts[0], kThreePorts[1]});
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM1"));
  const std::string tip = window->OptionCom1->toolTip().toStdString();
  EXPECT_NE(tip.find("COM1: /dev/ttyS0"), std::string::npos) << tip;
  EXPECT_NE(tip.find("The port chosen for this button (COM3: /dev/ttyUSB1, FT232R USB UART "
                     "(FTDI), serial A10K3Z9) is not plugged in, so it stands for COM1."),
            std::string::npos)
      << tip;
  Refresh();
  EXPECT_EQ(Opened(), std::vector<std::string>{"1"});
  // Still remembered: with the adapter back, the next start goes to it.
  Start(kThreePorts);
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
}

TEST_F(PortChoiceWindow, AChosenAdapterPulledOutIsToldAndNoOtherPortIsOpened) {
  Pick(window->OptionCom2, QStringLiteral("COM2"));
  Refresh();
  DismissMessages();
  port->Reset();
  port->listed =
      std::vector<PortEntry>{kThreePorts[0], {2, "/dev/ttyUSB1", "", kThreePorts[2].key}};
  Refresh();
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(MessageText(),
            "The port chosen for the COM2 button is not plugged in now (COM2: /dev/ttyUSB0, USB "
            "Serial (1a86)). Plug it in again, then press Refresh; or press Search for the drive.");
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM2"));
}

// Two buttons never stand for one port: the port the other button stands for, chosen from a
// button's menu, chooses that other button.
TEST_F(PortChoiceWindow, ThePortTheOtherButtonStandsForChoosesThatButton) {
  Pick(window->OptionCom1, QStringLiteral("COM2"));
  EXPECT_TRUE(window->OptionCom2->isChecked());
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM1"));
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM2"));
  Refresh();
  EXPECT_EQ(Opened(), std::vector<std::string>{"2"});
}

// Between the count of the ports and the opening, an adapter plugged in or pulled out may give the
// chosen adapter's number to another: nothing goes to that one.
TEST_F(PortChoiceWindow, APortThatLeadsToAnotherAdapterAtItsOpeningIsSentNothing) {
  Pick(window->OptionCom1, QStringLiteral("COM3"));
  port->keyOf = [](const std::string&) { return std::string("/dev/serial/by-id/usb-other"); };
  Refresh();
  EXPECT_EQ(Opened(), std::vector<std::string>{"3"});
  EXPECT_TRUE(port->frames.empty());
  EXPECT_FALSE(port->PortOpen());
  EXPECT_EQ(MessageText(),
            "COM3 was counted afresh as it opened, and led to another adapter than the one "
            "chosen: nothing was sent. Press Refresh again.");
}

// Beside its search, the message offers to choose the port by hand: the button's menu opens, for
// the button the command ran for.
TEST_F(PortChoiceWindow, TheMessageOffersToChooseAPortFromTheButtonsMenu) {
  window->OptionCom2->setChecked(true);
  Refresh();
  ASSERT_NE(Message(), nullptr);
  QPushButton* choose = nullptr;
  for (QAbstractButton* b : Message()->buttons()) {
    if (b->text() == QCoreApplication::translate("rqn::Messages", kChoosePortButtonText)) {
      choose = qobject_cast<QPushButton*>(b);
    }
  }
  ASSERT_NE(choose, nullptr) << "no button to choose a port";
  EXPECT_NE(Message()->defaultButton(), choose) << "the search stays the default";
  QTest::mouseClick(choose, Qt::LeftButton);
  QApplication::processEvents();  // the menu opens once the message has closed
  auto* menu = window->findChild<QMenu*>(QString::fromLatin1(kPortMenuName));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parentWidget(), window->OptionCom2);
  EXPECT_FALSE(window->CommandRunning());
}

// The message after a port that leads to no drive searches, as its default.
TEST_F(PortChoiceWindow, TheMessagesDefaultSearchesFindsTheDriveAndReadsIt) {
  Refresh();
  ASSERT_NE(Message(), nullptr);
  ASSERT_NE(Message()->defaultButton(), nullptr);
  EXPECT_EQ(Message()->defaultButton()->text(),
            QCoreApplication::translate("rqn::Messages", kSearchButtonText));
  port->Reset();
  QTest::keyClick(Message(), Qt::Key_Return);
  QApplication::processEvents();  // the search starts once the message has closed
  Settle();

  EXPECT_EQ(Message(), nullptr);
  // Every port once with the identity poll alone, then the readout on the one that answered.
  const auto probed = Probed();
  ASSERT_EQ(probed.size(), 3u);
  for (const auto& [number, frames] : probed) {
    EXPECT_EQ(frames, std::vector<std::string>{Hex("04 30 30 30 30 49 49 05")}) << number;
  }
  EXPECT_EQ(Opened(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(Conversation(), (std::vector<std::string>{"II", "PB", "DL", "DF", "DB"}));
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());
  EXPECT_FALSE(window->CommandRunning());
  // Remembered.
  Start(kThreePorts);
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
}

TEST_F(PortChoiceWindow, SeveralDrivesArePickedFromAList) {
  drivesOn = {2, 3};
  PickSearch(window->OptionCom2);
  Settle();
  auto* pick = window->findChild<QDialog*>(QString::fromLatin1(kDrivePickName));
  ASSERT_NE(pick, nullptr);
  auto* list = pick->findChild<QListWidget*>(QStringLiteral("drives"));
  ASSERT_NE(list, nullptr);
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  EXPECT_EQ(items,
            (QStringList{QStringLiteral("COM2 \u2013 /dev/ttyUSB0, USB Serial (1a86)"),
                         QStringLiteral("COM3 \u2013 /dev/ttyUSB1, FT232R USB UART (FTDI), serial "
                                        "A10K3Z9")}));
  EXPECT_EQ(list->currentRow(), 0) << "the first is chosen";
  EXPECT_TRUE(testsupport::NothingShown(*window)) << "nothing is read before the choice";
  // A double-click on the second reads it.
  const QRect second = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QApplication::processEvents();
  Settle();
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM3"));
  EXPECT_TRUE(window->OptionCom2->isChecked());
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());
  EXPECT_EQ(Opened(), std::vector<std::string>{"3"});
}

// Return reads the drive chosen at first, with nothing clicked.
TEST_F(PortChoiceWindow, ReturnReadsTheFirstDriveFound) {
  drivesOn = {2, 3};
  PickSearch(window->OptionCom1);
  Settle();
  auto* pick = window->findChild<QDialog*>(QString::fromLatin1(kDrivePickName));
  ASSERT_NE(pick, nullptr);
  QTest::keyClick(pick->focusWidget() != nullptr ? pick->focusWidget() : pick, Qt::Key_Return);
  QApplication::processEvents();
  Settle();
  // COM2 is the other button's: that one is chosen, and reads it.
  EXPECT_TRUE(window->OptionCom2->isChecked());
  EXPECT_EQ(Opened(), std::vector<std::string>{"2"});
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());
}

TEST_F(PortChoiceWindow, NoDriveAnywhereListsWhatEachPortGave) {
  drivesOn = {9};
  port->failingOpenOf[2] = CommError::Kind::Busy;
  PickSearch(window->OptionCom1);
  Settle();
  EXPECT_EQ(MessageText(),
            "No RQN+ drive answered on any serial port of this computer:\n"
            "  COM1 (/dev/ttyS0): no answer\n"
            "  COM2 (/dev/ttyUSB0): in use by another program, so it was left alone\n"
            "  COM3 (/dev/ttyUSB1): no answer\n\n"
            "Check the cable, and that the drive is switched on. A port in use is free once the "
            "program holding it is closed. Then search again.");
  // It says to search again, and offers the search.
  ASSERT_NE(Message()->defaultButton(), nullptr);
  EXPECT_EQ(Message()->defaultButton()->text(),
            QCoreApplication::translate("rqn::Messages", kSearchButtonText));
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM1"));
}

// A port whose opening hangs holds back no other: the others are asked meanwhile, and it is given
// up at its bound; when its opening returns at last, the port is closed unused.
TEST_F(PortChoiceWindow, AHangingOpeningHoldsBackNoOtherPortAndIsGivenUpAtItsBound) {
  searchOpenBound = 300ms;
  Start(kThreePorts);
  drivesOn = {9};
  gatedProbes = {2};
  probeGate.Hold();
  PickSearch(window->OptionCom1);
  ASSERT_TRUE(testsupport::WaitUntil([&] { return !window->CommandRunning(); }, 5s))
      << "the search waits for no opening beyond its bound";
  EXPECT_NE(MessageText().find("  COM2 (/dev/ttyUSB0): did not open in time, so it was given up\n"),
            std::string::npos)
      << MessageText();
  EXPECT_NE(MessageText().find("  COM1 (/dev/ttyS0): no answer\n"), std::string::npos);
  probeGate.Release();
  ASSERT_TRUE(testsupport::WaitForLink());
  const auto probed = Probed();
  ASSERT_EQ(probed.count(2), 1u);
  EXPECT_TRUE(probed.at(2).empty()) << "nothing was sent on the port given up";
  std::lock_guard<std::mutex> lock(probeMutex);
  for (const auto& probe : probeLines) EXPECT_FALSE(probe->port.PortOpen());
}

// The search's drive is found on the third port while the first port's opening hangs and the
// second is silent: it takes one wait bound in all, not one for each port.
TEST_F(PortChoiceWindow, TheDriveIsFoundWhileAnotherPortHangs) {
  searchOpenBound = 300ms;
  Start(kThreePorts);
  gatedProbes = {1};
  probeGate.Hold();
  PickSearch(window->OptionCom2);
  ASSERT_TRUE(testsupport::WaitUntil([&] { return !window->CommandRunning(); }, 5s));
  EXPECT_EQ(window->OptionCom2->text(), QStringLiteral("COM3"));
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());
  probeGate.Release();
  Settle();
}

TEST_F(PortChoiceWindow, CancelEndsTheSearchAtOnceAndChangesNothing) {
  drivesOn = {3};
  gatedProbes = {1};
  probeGate.Hold();
  PickSearch(window->OptionCom1);
  QProgressDialog* dialog = nullptr;
  ASSERT_TRUE(testsupport::WaitUntil([&] {
    dialog = window->findChild<QProgressDialog*>(QString::fromLatin1(kSearchProgressName));
    return dialog != nullptr && dialog->labelText().startsWith(QStringLiteral("2 of 3"));
  }));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(window->CommandRunning());
  // The busy guard: neither a refresh nor a menu while the search runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window->CommandRefresh->click();
  window->PortChoices().ShowMenu(0);
  const auto* menu = window->findChild<QMenu*>(QString::fromLatin1(kPortMenuName));
  EXPECT_TRUE(menu == nullptr || !menu->isVisible());
  EXPECT_TRUE(port->frames.empty());

  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_FALSE(window->CommandRunning()) << "the search ended at once";
  EXPECT_EQ(Message(), nullptr);
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM1")) << "the drive found is not taken";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<QProgressDialog*>(QString::fromLatin1(kSearchProgressName)), nullptr);
  probeGate.Release();
  ASSERT_TRUE(testsupport::WaitForLink());
  EXPECT_TRUE(Probed()[1].empty()) << "the opening that returned after the cancel was not used";
  EXPECT_TRUE(Opened().empty());
}

TEST_F(PortChoiceWindow, ClosingTheWindowDuringTheSearchEndsIt) {
  gatedProbes = {1};
  probeGate.Hold();
  window->show();
  PickSearch(window->OptionCom1);
  ASSERT_TRUE(testsupport::WaitUntil([&] { return probeGate.Waiting() == 1; }));
  window->close();
  EXPECT_FALSE(window->isVisible()) << "closed at once";
  EXPECT_FALSE(window->CommandRunning());
  probeGate.Release();
  ASSERT_TRUE(testsupport::WaitForLink());
  EXPECT_TRUE(Probed()[1].empty());
}

}  // namespace
}  // namespace rqn
