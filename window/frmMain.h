#pragma once
// The tool's one window: port choice, the refresh command, the product information readout and
// the brake switch correction.

#include <QSettings>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "CodeTable.h"
#include "EventPump.h"
#include "InputHold.h"
#include "LinkTrace.h"
#include "MSComm.h"
#include "PortButtons.h"
#include "ReadoutReport.h"
#include "modComms.h"

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rqn {

// The line settings every command opens the port with.
inline constexpr std::string_view kSettings = "19200,E,7,1";

// The object name of the message a command leaves for the user, by which it is found.
inline constexpr const char* kFailureMessageName = "failureMessage";
// The object names of the search's progress dialog and of the list to pick a drive from.
inline constexpr const char* kSearchProgressName = "searchProgress";
inline constexpr const char* kDrivePickName = "drivePick";
// The caption of the message's button that searches for the drive.
inline constexpr const char* kSearchButtonText = "Search for the drive";

// Put after each "!" of a message, so that a write text such as "!1>0000" is never broken over
// two lines after its "!": invisible, and passed over by screen readers.
inline constexpr char16_t kWordJoiner = u'\u2060';

class frmMain : public QWidget {
  Q_OBJECT

 public:
  // The window owns its port instance MSComm1; the event pump and the clock are how the link
  // waits (Qt's event loop and the steady clock in the program, scripted ones in tests), and
  // `trace` hears the conversation (none when null). `remembered` keeps the port each button
  // stands for from one run to the next (nothing is remembered when null).
  frmMain(std::unique_ptr<MSComm> port, std::unique_ptr<EventPump> events,
          std::unique_ptr<Clock> clock, std::unique_ptr<LinkTrace> trace = nullptr,
          std::unique_ptr<QSettings> remembered = nullptr, QWidget* parent = nullptr);
  ~frmMain() override;

  // The controls, by the names the system gives them.
  QRadioButton* OptionCom1;     // the port choice: COM1
  QRadioButton* OptionCom2;     // the port choice: COM2
  QPushButton* CommandRefresh;  // reads the drive
  QPushButton* CommandFix;      // the brake switch correction, offered by a readout
  QLabel* Label9;               // value: "RQN+ Frame " and the frame letter
  QLabel* Label1;               // value: the power rating and supply voltage
  QLabel* Label3;               // caption "Default Language:"
  QLabel* Language;             // value: the default language
  QLabel* Label4;               // caption "Default Frequency:"
  QLabel* Frequency;            // value: the default supply frequency
  QLabel* Label5;               // caption "Brake Switch:"
  QLabel* BrakeSwitch;          // value: whether the brake switch is fitted
  // Puts the readout on the clipboard as plain text (Ctrl+C, and the window's context menu);
  // offered while a drive's values are on show.
  QAction* CopyReadout;

  const MSComm& MSComm1() const { return *MSComm1_; }
  // The port each option button stands for, and their menus.
  PortButtons& PortChoices() { return *portButtons_; }

  // True while a command runs; presses and port choices then take no action, from whatever
  // source (mouse, keys, a screen reader's actions: InputHold).
  bool CommandRunning() const { return commandRunning_; }

  // Twips to device-independent pixels at the screen's logical resolution.
  int TwipsX(int twips) const;
  int TwipsY(int twips) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void LayOut();
  // The code tables' contents, for the window's load step (the members below, in this order).
  static CodeTable FillPowerBoards();
  static CodeTable FillLanguages();
  static CodeTable FillFrequencies();
  static CodeTable FillBrakeSwitch();

  void CommandRefresh_Click();
  void CommandFix_Click();
  // Opens the port the chosen option button stands for now; throws CommError as OpenComms does,
  // and where a port chosen for the button is not plugged in.
  void OpenChosenPort();
  // Reads the drive and shows what it read, label by label; clears the labels when no RQN+ drive
  // was read, so that no other drive's values stay on show. Returns what it found.
  ReadoutResult ShowProductInfo();
  void ClearReadout();
  void CopyReadout_Triggered();
  // The correction between its opening and closing of the port: what the user is told, if
  // anything.
  std::optional<std::string> RunCorrection();

  // What a command tells the user; `offerSearch` where the drive may be on another port (the
  // port could not be opened, or no RQN+ drive answered there).
  struct Told {
    std::string text;
    bool offerSearch = false;
  };
  // Runs one command between OpenComms and CloseComms, keeping other input out while it waits
  // and telling the user what went wrong. `body` returns what to tell, or nothing. A port that
  // cannot be opened clears the readout and is reported, with the search offered.
  template <typename Body>
  void RunCommand(Body body);
  // Reads the drive (the refresh command's body).
  std::optional<Told> Refresh();
  // Tries every serial port for the drive, then gives the port it is on to option button
  // `button` and reads it.
  void RunSearch(int button);
  void OfferDrives(int button, const std::vector<PortEntry>& drives);
  QString DescribeFailure(const std::exception& failure) const;
  // Shows `text`; with a "Search for the drive" button, the default, that searches for option
  // button `searchFor` where it is given.
  void ShowFailure(const QString& text, std::optional<int> searchFor = std::nullopt);

  // The code tables, filled once in the window's load step, before it first shows and before
  // any link traffic, in this order; they never change after.
  const CodeTable ListPowerBoards = FillPowerBoards();
  const CodeTable ListLanguages = FillLanguages();
  const CodeTable ListFrequencies = FillFrequencies();
  const CodeTable ListBrakeSwitch = FillBrakeSwitch();

  std::unique_ptr<MSComm> MSComm1_;
  std::unique_ptr<EventPump> events_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<LinkTrace> trace_;
  modComms comms_;
  bool commandRunning_ = false;
  bool closeRequested_ = false;
  bool searchCancelled_ = false;
  std::unique_ptr<QSettings> remembered_;
  PortButtons* portButtons_ = nullptr;
  // Where and when the values on show were read; empty while none are.
  std::string readFrom_;
  std::string readAt_;
  InputHold* hold_ = nullptr;  // the controls' stillness during a command
  // The devices (MSComm::DeviceKey: what stays with an adapter, not the number it is counted as)
  // through which a correction went out that the drive did not confirm in full, for as long as
  // the window runs: the drive there may be left unlocked, so a frame-B drive on that device is
  // offered the correction again whatever its brake switch reads. A correction through it that
  // the drive confirms in full clears it.
  std::set<std::string> unconfirmedOn_;
};

}  // namespace rqn
