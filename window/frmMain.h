#pragma once
// The tool's one window: port choice, the refresh command, the product information readout and
// the brake switch correction.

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
#include "LinkTrace.h"
#include "MSComm.h"
#include "ReadoutReport.h"
#include "modComms.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rqn {

// The line settings every command opens the port with.
inline constexpr std::string_view kSettings = "19200,E,7,1";

// Put after each "!" of a message, so that a write text such as "!1>0000" is never broken over
// two lines after its "!": invisible, and passed over by screen readers.
inline constexpr char16_t kWordJoiner = u'\u2060';

class frmMain : public QWidget {
  Q_OBJECT

 public:
  // The window owns its port instance MSComm1; the event pump and the clock are how the link
  // waits (Qt's event loop and the steady clock in the program, scripted ones in tests), and
  // `trace` hears the conversation (none when null).
  frmMain(std::unique_ptr<MSComm> port, std::unique_ptr<EventPump> events,
          std::unique_ptr<Clock> clock, std::unique_ptr<LinkTrace> trace = nullptr,
          QWidget* parent = nullptr);
  ~frmMain() override;

  // Controls, named by kind and role.
  QRadioButton* OptionCom1;
  QRadioButton* OptionCom2;
  QPushButton* CommandRefresh;
  QPushButton* CommandFix;
  QLabel* Label9;  // frame
  QLabel* Label1;  // rating
  QLabel* Label3;
  QLabel* Language;
  QLabel* Label4;
  QLabel* Frequency;
  QLabel* Label5;
  QLabel* BrakeSwitch;

  // The code tables, filled once before the window first shows.
  CodeTable ListPowerBoards;
  CodeTable ListLanguages;
  CodeTable ListFrequencies;
  CodeTable ListBrakeSwitch;

  const MSComm& MSComm1() const { return *MSComm1_; }

  // True while a command runs; presses and port choices then take no action, from whatever
  // source (mouse, keys, a screen reader's actions).
  bool CommandRunning() const { return commandRunning_; }

  // Twips to device-independent pixels at the screen's logical resolution.
  int TwipsX(int twips) const;
  int TwipsY(int twips) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void LayOut();
  void FillPowerBoards();
  void FillLanguages();
  void FillFrequencies();
  void FillBrakeSwitch();

  void CommandRefresh_Click();
  void CommandFix_Click();
  std::int16_t PortChoice() const;
  // Reads the drive and shows what it read, label by label; clears the labels when no RQN+ drive
  // was read, so that no other drive's values stay on show. Returns what it found.
  ReadoutResult ShowProductInfo();
  void ClearReadout();
  // The correction between its opening and closing of the port: what the user is told, if
  // anything.
  std::optional<std::string> RunCorrection();

  // Runs one command between OpenComms and CloseComms, keeping other input out while it waits
  // and telling the user what went wrong. `body` returns a message for the user, or nothing. A
  // port that cannot be opened clears the readout and is reported.
  template <typename Body>
  void RunCommand(Body body);
  static QString DescribeFailure(std::int16_t port, const std::exception& failure);
  void ShowFailure(const QString& text);

  // What keeps a command's controls still while it runs, against the paths that bypass the event
  // filter: a screen reader's toggle puts the port choice back at once, before anything is
  // painted, and a press that began during a command is dropped when its click comes.
  void KeepPortChoice();
  void NotePress(QAbstractButton* button);
  bool DropsClick(QAbstractButton* button);

  std::unique_ptr<MSComm> MSComm1_;
  std::unique_ptr<EventPump> events_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<LinkTrace> trace_;
  modComms comms_;
  bool commandRunning_ = false;
  bool closeRequested_ = false;
  std::array<bool, 2> choiceAtStart_{};  // OptionCom1 and OptionCom2 as the command found them
  bool keepingChoice_ = false;
  std::set<QAbstractButton*> pressedDuringCommand_;
  // The devices (MSComm::DeviceKey: what stays with an adapter, not the number it is counted as)
  // through which a correction went out that the drive did not confirm in full, for as long as
  // the window runs: the drive there may be left unlocked, so a frame-B drive on that device is
  // offered the correction again whatever its brake switch reads. A correction through it that
  // the drive confirms in full clears it.
  std::set<std::string> unconfirmedOn_;
};

}  // namespace rqn
